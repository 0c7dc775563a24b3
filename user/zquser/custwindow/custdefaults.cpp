// The customize defaults window.
#include "custdefaults.h"

#include "bannerres.h"
#include "centralfiles.h"
#include "csfldinst.h"
#include "csschema.h"
#include "cswfkeyword.h"
#include "custview.h"
#include "custwindowres.h"
#include "formdoc.h"
#include "options/optionsres.h"
#include "zfcform.h"
#include "zfcschma.h"

IMPLEMENT_DYNCREATE(CMDICustDefaultsView, CMDISchemaView)

BEGIN_MESSAGE_MAP(CMDICustDefaultsView, CMDISchemaView)
  ON_WM_CREATE()                                                 // int (LPCREATESTRUCTA)
  ON_COMMAND(ID_CUSTOMIZE_SAVE, &ThisClass::OnSave)               // void ()
  ON_COMMAND(ID_CUSTOMIZE_SAVE_KEY, &ThisClass::OnSave)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_SAVE, &ThisClass::OnUpdateSave)  // void (CCmdUI*)
  ON_COMMAND(ID_WINDOW_NEW, &ThisClass::OnNothing)
  ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &ThisClass::OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_RECORD_MACRO, &ThisClass::OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

// The kind under which a changed defaults file is recorded.
const char kDefaultsFileKind[] = "Customize Default Field";

bool IsAttachmentOrTable(int type) { return type == 11 || type == kFieldTypeTable; }

}  // namespace

CMDICustDefaultsView::CMDICustDefaultsView()
    : m_pBanner(std::make_unique<CPaneButtonBanner>(this)), m_pDefaults(std::make_unique<CFormDefaultsFile>())
{
}

CMDICustDefaultsView::~CMDICustDefaultsView() = default;

void CMDICustDefaultsView::GetDocumentTitle(CGNString& text)
{
  CString title;
  title.LoadString(IDS_CUSTOMIZE_DEFAULTS_TITLE);
  text = static_cast<const char*>(title);
}

int CMDICustDefaultsView::OnCreate(LPCREATESTRUCTA cs)
{
  if (CMDISchemaView::OnCreate(cs) == -1)
    return -1;
  m_pBanner->SetTitleRes(IDS_CLR_CUSTOMIZE_DEFAULTS);
  m_pBanner->SetIconButton(IDB_CUSTOMIZE_DEFAULTS, RGB(255, 0, 255));
  // The banner's room above the client area.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return 0;
}

void CMDICustDefaultsView::OnInitialUpdate()
{
  CMDISchemaView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, CSize(100, 100));
}

void CMDICustDefaultsView::OnActivateView(BOOL bActivate)
{
  SendMessage(WM_NCPAINT, 1);
  CMDISchemaView::OnActivateView(bActivate);
}

LRESULT CMDICustDefaultsView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  return RouteBannerMessage(*m_pBanner, *this, msg, wp, lp,
                            [this](UINT m, WPARAM w, LPARAM l) { return CMDISchemaView::WindowProc(m, w, l); });
}

bool CMDICustDefaultsView::CreateFieldSymbols(bool bRebuild, bool bFieldStates)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (pSchema)
    m_pDefaults->Read(*pSchema);
  const bool bBuilt = CMDISchemaView::CreateFieldSymbols(bRebuild, bFieldStates);
  if (!pSchema)
    return bBuilt;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  if (bBuilt)
    for (int i = 0; i < fields.GetCount(); ++i) {
      CCSFieldInstance& field = *fields.GetItem(i);
      CZQDataField* pData = field.GetField() ? field.GetField()->AsDataField() : nullptr;
      if (pData && pData->GetOption() == CZQDataField::kOptionSystem)
        SetFieldReadOnly(field.GetFieldId());
    }
  ShowDefaults();
  return bBuilt;
}

void CMDICustDefaultsView::ShowDefaults()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  RefreshFieldSymbols(true);
  ::SetCursor(hOld);
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  const uint32_t vui = pSchema->GetVuiId();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& field = *fields.GetItem(i);
    CZQBaseField* pBase = field.GetField();
    CZQDataField* pData = pBase ? pBase->AsDataField() : nullptr;
    SymbolBase* pSymbol = GetFieldSymbol(&field);
    if (!pSymbol || !pBase->HasDisplayInstance(vui) || field.GetFieldId() == 15)
      continue;
    // Tables and attachments hold no default of their own.
    const int type = pBase->GetFieldType();
    if (IsAttachmentOrTable(type))
      SetFieldDisabled(field.GetFieldId());
    else if (field.IsGlobalField())
      SetFieldReadOnly(field.GetFieldId());
    // A selection field shows what its instance holds.
    if (!pData || type == kFieldTypeEnum)
      continue;
    const CZQValueStruct* pDefault = pData->GetDefaultValue();
    CGNString text;
    if (pDefault && pDefault->IsCharOrDiary())
      text = pDefault->GetCharValue();
    else if (pDefault && !pDefault->IsNull())
      CZQValueStruct(*pDefault).FormatForDisplay(text);
    if (text.IsEmpty())
      continue;
    ConvertKeywordReferences(text, false);
    pSymbol->SetValueText(text);
  }
  if (m_pSymbolList)
    if (SymbolBase* pFirst = m_pSymbolList->GetFirstTabSymbol(FALSE))
      m_pSymbolList->ActivateSymbol(m_hWnd, pFirst);
}

void CMDICustDefaultsView::OnUpdateSave(CCmdUI* pCmdUI)
{
  CMDIFormDoc* pDoc = GetDocument();
  pCmdUI->Enable(pDoc && pDoc->IsModified());
}

bool CMDICustDefaultsView::Save()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return false;
  // The typed texts into the field instances, and those of character
  // fields on into their definitions' defaults, which the file keeps for
  // them (keywords by number).
  RefreshFieldSymbols(false);
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& field = *fields.GetItem(i);
    CZQDataField* pData = field.GetField() ? field.GetField()->AsDataField() : nullptr;
    if (!pData || !field.IsCharacterOrDiary())
      continue;
    CGNString text;
    field.GetValueText(text);
    ConvertKeywordReferences(text, true);
    if (text.IsEmpty())
      pData->SetDefaultValue(nullptr);
    else
      pData->SetDefaultValueText(text);
  }
  if (!m_pDefaults->Write(*pSchema)) {
    // The values stay in the window, marked as not saved.
    ShowLastErrorText();
    return false;
  }
  RefreshFieldSymbols(true);
  pDoc->SetModifiedFlag(FALSE);
  ResetEdited();
  StoreCentralCopy();
  return true;
}

void CMDICustDefaultsView::StoreCentralCopy()
{
  CCentralFiles* pCentral = GetCentralFiles();
  if (!pCentral || !pCentral->GetCentralFileServer())
    return;
  const CGNString& path = m_pDefaults->GetPath();
  // The cache base path: the defaults file's without ".zqd".
  CGNString base;
  path.LeftStringInBytes(base, path.GetLength() > 4 ? path.GetLength() - 4 : 0);
  pCentral->MarkLocalModified(kDefaultsFileKind, base);
  pCentral->StoreCentralFile(kCentralFieldDefaults, path);
}
