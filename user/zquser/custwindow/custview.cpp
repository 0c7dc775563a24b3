// The customize view: its banner, its symbols in design mode, the arrow
// keys and the switch to another view or back to the saved one.
#include "custview.h"

#include "afxframe.h"
#include "csadapter.h"
#include "csfactry.h"
#include "csfldinst.h"
#include "csschema.h"
#include "custpropedit.h"
#include "custviewnames.h"
#include "custviewframes.h"
#include "custwindowres.h"
#include "bannerres.h"
#include "formdoc.h"
#include "options/optionsres.h"
#include "usrsymlist.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zquserres.h"
#include "zfcvuilist.h"

IMPLEMENT_DYNCREATE(CMDICustomizeView, CMDISchemaView)

BEGIN_MESSAGE_MAP(CMDICustomizeView, CMDISchemaView)
  ON_WM_CREATE()                                                          // int (LPCREATESTRUCTA)
  ON_MESSAGE(WM_KEYDOWN, &ThisClass::OnKeyDownCustom)                     // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_USER + 1014, &ThisClass::OnSymbolSelected)
  ON_MESSAGE(WM_USER + 1017, &ThisClass::OnSymbolTracking)
  ON_COMMAND_RANGE(ID_ALIGN_LEFT, ID_ALIGN_BOTTOM, &ThisClass::OnAlign)  // void (UINT)
  ON_COMMAND(ID_ALIGN_CENTER, &ThisClass::OnAlignCenter)                  // void ()
  ON_UPDATE_COMMAND_UI_RANGE(ID_ALIGN_LEFT, ID_ALIGN_BOTTOM, &ThisClass::OnUpdateAlign)  // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_ALIGN_CENTER, &ThisClass::OnUpdateAlign)
  ON_COMMAND_RANGE(ID_GRID_ALIGN_NONE, ID_GRID_ALIGN_VALUE_RIGHT, &ThisClass::OnGridAlign)
  ON_UPDATE_COMMAND_UI_RANGE(ID_GRID_ALIGN_NONE, ID_GRID_ALIGN_VALUE_RIGHT, &ThisClass::OnUpdateGridAlign)
  ON_COMMAND(ID_BRING_TO_FRONT, &ThisClass::OnBringToFront)
  ON_COMMAND(ID_SEND_TO_BACK, &ThisClass::OnSendToBack)
  ON_UPDATE_COMMAND_UI(ID_BRING_TO_FRONT, &ThisClass::OnUpdateBringToFront)
  ON_UPDATE_COMMAND_UI(ID_SEND_TO_BACK, &ThisClass::OnUpdateSendToBack)
  ON_COMMAND(ID_FORM_SHOW_GRID, &ThisClass::OnShowGrid)
  ON_UPDATE_COMMAND_UI(ID_FORM_SHOW_GRID, &ThisClass::OnUpdateShowGridCustom)
  ON_COMMAND(ID_CUSTOMIZE_SELECT_ALL, &ThisClass::OnSelectAll)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_SELECT_ALL, &ThisClass::OnUpdateEnabled)
  ON_COMMAND(ID_CUSTOMIZE_FORM_VIEWS, &ThisClass::OnFormViews)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_FORM_VIEWS, &ThisClass::OnUpdateEnabled)
  ON_COMMAND(ID_CUSTOMIZE_REVERT, &ThisClass::OnRevert)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_REVERT, &ThisClass::OnUpdateEnabled)
  ON_COMMAND(ID_CUSTOMIZE_VIEW_SIZE, &ThisClass::OnViewSize)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_VIEW_SIZE, &ThisClass::OnUpdateEnabled)
  ON_COMMAND(ID_CUSTOMIZE_SAVE, &ThisClass::OnSave)
  ON_COMMAND(ID_CUSTOMIZE_SAVE_KEY, &ThisClass::OnSave)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_SAVE, &ThisClass::OnUpdateSave)
  ON_COMMAND(ID_WINDOW_NEW, &ThisClass::OnNothing)
  ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &ThisClass::OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI_RANGE(ID_EDIT_CLEAR, ID_EDIT_PASTE, &ThisClass::OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI_RANGE(ID_CUSTOMIZE_EDIT_FIRST, ID_CUSTOMIZE_EDIT_LAST, &ThisClass::OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_RECORD_MACRO, &ThisClass::OnUpdateDisabled)
  ON_COMMAND(ID_CUSTOMIZE_EXPAND, &ThisClass::OnExpand)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_EXPAND, &ThisClass::OnUpdateEnabled)
  ON_COMMAND(ID_CUSTOMIZE_GRID_SIZE, &ThisClass::OnGridSize)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_GRID_SIZE, &ThisClass::OnUpdateEnabled)
  ON_COMMAND(ID_CUSTOMIZE_EDIT_SELECTION, &ThisClass::OnEditSelectionField)
  ON_UPDATE_COMMAND_UI(ID_CUSTOMIZE_EDIT_SELECTION, &ThisClass::OnUpdateEditSelectionField)
END_MESSAGE_MAP()

CMDICustomizeView::CMDICustomizeView() : m_pBanner(std::make_unique<CPaneButtonBanner>(this)) {}

CMDICustomizeView::~CMDICustomizeView()
{
  // The backup serves only this window's Revert: it goes with the window.
  if (m_hBackup != INVALID_HANDLE_VALUE) {
    CloseHandle(m_hBackup);
    DeleteFileA(m_backupPath);
  }
}

void CMDICustomizeView::SetCacheFiles(const CGNString& cachePath, const CGNString& backupPath, HANDLE hBackup)
{
  m_cachePath = cachePath;
  m_backupPath = backupPath;
  if (m_hBackup != INVALID_HANDLE_VALUE)
    CloseHandle(m_hBackup);
  m_hBackup = hBackup;
}

void CMDICustomizeView::GetDocumentTitle(CGNString& text)
{
  CString title;
  title.LoadString(IDS_CUSTOMIZE_VIEW_TITLE);
  text = static_cast<const char*>(title);
}

bool CMDICustomizeView::CreateFieldSymbols(bool bRebuild, bool bFieldStates)
{
  if (!CMDISchemaView::CreateFieldSymbols(bRebuild, bFieldStates))
    return false;
  // The symbols are moved, not edited.
  if (m_pSymbolList)
    m_pSymbolList->m_mode = 1;
  if (CCustViewPropEditor* pBar = GetPropertyBar())
    pBar->ShowFieldProperties(nullptr);
  RememberShapes();
  return true;
}

int CMDICustomizeView::OnCreate(LPCREATESTRUCTA cs)
{
  if (CMDISchemaView::OnCreate(cs) == -1)
    return -1;
  m_pBanner->SetTitleRes(IDS_CLR_CUSTOMIZE_VIEW);
  m_pBanner->SetIconButton(IDB_CUSTOMIZE_VIEW, RGB(255, 0, 255));
  // The banner's room above the client area.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return 0;
}

void CMDICustomizeView::OnInitialUpdate()
{
  CMDISchemaView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, CSize(100, 100));
}

void CMDICustomizeView::OnActivateView(BOOL bActivate)
{
  SendMessage(WM_NCPAINT, 1);
  CMDISchemaView::OnActivateView(bActivate);
}

LRESULT CMDICustomizeView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  const LRESULT r = RouteBannerMessage(*m_pBanner, *this, msg, wp, lp,
                                       [this](UINT m, WPARAM w, LPARAM l) { return CMDISchemaView::WindowProc(m, w, l); });
  // After a drag the form may have grown.
  if (msg == WM_LBUTTONUP && m_hWnd)
    RecomputeScrollSizes();
  return r;
}

void CMDICustomizeView::RecomputeScrollSizes()
{
  UpdateScrollSizes();
  Invalidate();
}

void CMDICustomizeView::MarkModified()
{
  if (CMDIFormDoc* pDoc = GetDocument())
    pDoc->SetModifiedFlag(TRUE);
}

CCSFieldInstance* CMDICustomizeView::FieldInView(SymbolBase* pSymbol) const
{
  auto* pField = pSymbol ? static_cast<CCSFieldInstance*>(pSymbol->GetUserData()) : nullptr;
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pField || !pSchema || !pField->GetField())
    return nullptr;
  return pField->GetField()->HasDisplayInstance(pSchema->GetVuiId()) ? pField : nullptr;
}

CCustViewPropEditor* CMDICustomizeView::GetPropertyBar() const
{
  auto* pFrame = dynamic_cast<CMDICustViewWnd*>(GetParentFrame());
  return pFrame ? pFrame->GetPropertyBar() : nullptr;
}

LRESULT CMDICustomizeView::OnSymbolSelected(WPARAM, LPARAM lp)
{
  if (CCustViewPropEditor* pBar = GetPropertyBar())
    pBar->ShowFieldProperties(reinterpret_cast<SymbolBase*>(lp));
  return 0;
}

LRESULT CMDICustomizeView::OnSymbolTracking(WPARAM, LPARAM lp)
{
  const RECT* pRect = reinterpret_cast<const RECT*>(lp);
  if (pRect)
    if (CCustViewPropEditor* pBar = GetPropertyBar())
      pBar->ShowTrackingRect(pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top);
  MarkModified();
  return 0;
}

// ---- nudging ----

void CMDICustomizeView::NudgeSelection(int direction)
{
  if (!m_pSymbolList)
    return;
  m_pSymbolList->NudgeSelection(direction);
  MarkModified();
}

LRESULT CMDICustomizeView::OnKeyDownCustom(WPARAM wp, LPARAM lp)
{
  static const struct {
    UINT key;
    int direction;
  } kArrows[] = {{VK_LEFT, kNudgeLeft}, {VK_RIGHT, kNudgeRight}, {VK_UP, kNudgeUp}, {VK_DOWN, kNudgeDown}};
  for (const auto& arrow : kArrows)
    if (wp == arrow.key) {
      NudgeSelection(arrow.direction);
      return 0;
    }
  return OnKeyDownMessage(wp, lp);
}

// ---- other views ----

bool CMDICustomizeView::ConfirmDiscard()
{
  CString text;
  text.LoadString(IDS_CUSTOMIZE_SWITCH_VIEW);
  return AfxMessageBox(text, MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool CMDICustomizeView::ReopenForm(const CGNString& label, const CGNString& locale, bool bReload)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return false;
  const CGNString form = pSchema->GetSchemaName().GetName();
  const CGNString server = pDoc->GetServerName().GetName();
  CGNString previous;
  if (CZQSchema* pDef = pSchema->GetSchema())
    pDef->GetVuiList().GetVuiLabel(pSchema->GetVuiId(), previous);
  // The symbols of the view shown now stay until the new ones are made:
  // a failed open puts them back over the view that opens again.
  std::unique_ptr<SymbolMainList> pPrevious = std::move(m_pSymbolList);
  std::vector<std::pair<SymbolBase*, ZQInternalId>> links;
  RememberFieldLinks(pPrevious.get(), links);
  m_bBuilt = false;
  CZQStatusList status;
  if (pDoc->OpenForm(form, server, status, 1, label, true, true, bReload, false, false, kPropMode, false, true, false,
                     true, nullptr, true, locale))
    return true;
  // The previous view again, quietly (its error is the one shown).
  CZQStatusList again;
  pDoc->OpenForm(form, server, again, 0, previous, true, true, false, false, false, kPropMode, false, true, false, true,
                 nullptr, true, "");
  m_pSymbolList = std::move(pPrevious);
  RelinkFields(links);
  m_bBuilt = true;
  UpdateScrollSizes();
  Invalidate();
  return false;
}

bool CMDICustomizeView::SwitchToView(uint32_t vuiId)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CZQSchema* pDef = pSchema ? pSchema->GetSchema() : nullptr;
  if (!pDef)
    return false;
  if (pDoc->IsModified()) {
    if (!ConfirmDiscard())
      return false;
    pDoc->SetModifiedFlag(FALSE);
  }
  CGNString label, locale;
  pDef->GetVuiList().GetVuiLabel(vuiId, label);
  pDef->GetVuiList().GetVuiLocale(vuiId, locale);
  // Only the administrator's own view is read afresh from the server.
  const bool bAdmin = !label.IsEmpty() && strcmp(label, "Default Administrator View") == 0;
  CCSSchemaFactory* pFactory = pDoc->GetSession() ? pDoc->GetSession()->GetSchemaFactory(nullptr, nullptr) : nullptr;
  if (pFactory && bAdmin)
    pFactory->SetAdminView(true);
  const bool bOpened = ReopenForm(label, locale, bAdmin);
  if (pFactory)
    pFactory->SetAdminView(false);
  if (bOpened)
    MarkModified();
  return bOpened;
}

void CMDICustomizeView::OnFormViews()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CZQSchema* pDef = pSchema ? pSchema->GetSchema() : nullptr;
  if (!pDef)
    return;
  // The question first: a refusal shows no list.
  if (pDoc->IsModified()) {
    if (!ConfirmDiscard())
      return;
    pDoc->SetModifiedFlag(FALSE);
  }
  CSchemaViewNames dialog(pDef->GetVuiList(), int32_t(pSchema->GetVuiId()), this);
  if (dialog.DoModal() == IDOK)
    SwitchToView(uint32_t(dialog.m_chosenId));
}

void CMDICustomizeView::OnUpdateSave(CCmdUI* pCmdUI)
{
  CMDIFormDoc* pDoc = GetDocument();
  pCmdUI->Enable(pDoc && pDoc->IsModified());
}

bool CMDICustomizeView::RevertToSaved()
{
  // An empty backup stands for a form that had no view file of its own.
  WIN32_FILE_ATTRIBUTE_DATA backup{};
  const bool bEmpty = GetFileAttributesExA(m_backupPath, GetFileExInfoStandard, &backup) &&
                      backup.nFileSizeLow == 0 && backup.nFileSizeHigh == 0;
  const bool bCopied = bEmpty ? (DeleteFileA(m_cachePath) || GetLastError() == ERROR_FILE_NOT_FOUND)
                              : CopyFileA(m_backupPath, m_cachePath, FALSE) != FALSE;
  if (!bCopied) {
    ShowLastErrorText();
    return false;
  }
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CZQSchema* pDef = pSchema ? pSchema->GetSchema() : nullptr;
  if (!pDef)
    return false;
  CGNString label;
  pDef->GetVuiList().GetVuiLabel(pSchema->GetVuiId(), label);
  const bool bOpened = ReopenForm(label, "", true);
  MarkModified();
  return bOpened;
}

void ShowLastErrorText()
{
  const DWORD error = GetLastError();
  char* pszText = nullptr;
  FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 error, 0, reinterpret_cast<char*>(&pszText), 0, nullptr);
  AfxMessageBox(pszText ? pszText : "", MB_OK | MB_ICONEXCLAMATION);
  LocalFree(pszText);
}

void CMDICustomizeView::RememberFieldLinks(SymbolMainList* pList, std::vector<std::pair<SymbolBase*, ZQInternalId>>& links)
{
  links.clear();
  if (!pList)
    return;
  SymbolBase* pSymbol = nullptr;
  for (SymbolNode* p = pList->GetNextSymbol(nullptr, &pSymbol); p; p = pList->GetNextSymbol(p, &pSymbol))
    if (auto* pField = static_cast<CCSFieldInstance*>(pSymbol->GetUserData()))
      links.emplace_back(pSymbol, pField->GetFieldId());
}

void CMDICustomizeView::RelinkFields(const std::vector<std::pair<SymbolBase*, ZQInternalId>>& links)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  for (const auto& link : links) {
    CCSFieldInstance* pField = pSchema ? pSchema->FindFieldInstance(link.second) : nullptr;
    link.first->SetUserData(pField);
    if (pField)
      pField->SetWindowLink(link.first);
  }
}
