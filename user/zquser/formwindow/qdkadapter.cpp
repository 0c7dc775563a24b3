// The schema adapter's form, field and window operations: each reads the
// view it was made for and does nothing (or answers the fixed value) when a
// link from view to document, form view or frame is missing.
#include "qdkadapter.h"

#include <cstdlib>

#include "appsessions.h"
#include "childframe.h"
#include "csfldinst.h"
#include "csschema.h"
#include "formdoc.h"
#include "formview.h"
#include "schemaview.h"
#include "symfonts.h"
#include "symmain.h"
#include "symsession.h"
#include "usrsymlist.h"
#include "querybar.h"
#include "zfcschma.h"
#include "zfcopenwnd.h"

int WindowModeOfServiceMode(int nServiceMode)
{
  switch (nServiceMode) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 3;
    case 3: return 4;
    default: return 0;
  }
}

int ServiceModeOfWindowMode(int nWindowMode)
{
  switch (nWindowMode) {
    case 1: return 1;
    case 3: return 2;
    case 4:
    case 5: return 3;
    default: return 0;
  }
}

CMDIFormDoc* CQDKSchemaAdapter::GetDocument() const { return m_pView ? m_pView->GetDocument() : nullptr; }

CMDIFormView* CQDKSchemaAdapter::GetFormView() const { return dynamic_cast<CMDIFormView*>(m_pView); }

CUserChildFrame* CQDKSchemaAdapter::GetChildFrame() const
{
  return m_pView ? dynamic_cast<CUserChildFrame*>(m_pView->GetParentFrame()) : nullptr;
}

bool CQDKSchemaAdapter::IsDialogView() const { return m_pView && m_pView->GetWindowKind() == 13; }

CGNString CQDKSchemaAdapter::GetFormName()
{
  CMDIFormDoc* pDoc = GetDocument();
  return pDoc && pDoc->GetSchema() ? CGNString(pDoc->GetSchema()->GetSchemaName().GetName()) : CGNString();
}

CGNString CQDKSchemaAdapter::GetServerName()
{
  CMDIFormDoc* pDoc = GetDocument();
  return pDoc ? CGNString(pDoc->GetServerName().GetName()) : CGNString();
}

CCSSchema* CQDKSchemaAdapter::GetSchema()
{
  CMDIFormDoc* pDoc = GetDocument();
  return pDoc ? pDoc->GetSchema() : nullptr;
}

CActiveLinkEngine* CQDKSchemaAdapter::GetActiveLinkEngine()
{
  CMDIFormDoc* pDoc = GetDocument();
  return pDoc ? pDoc->GetActiveLinkEngine() : nullptr;
}

bool CQDKSchemaAdapter::ReopenForm()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !pDoc->GetSchema())
    return false;
  // Copies: the open replaces the form object that holds the names.
  const CGNString form(pDoc->GetSchema()->GetSchemaName().GetName());
  const CGNString server(pDoc->GetServerName().GetName());
  const bool bVisible = m_pView->m_hWnd && m_pView->IsWindowVisible();
  CZQStatusList status;
  return pDoc->OpenForm(form, server, status, bVisible ? 1 : 0, "", false, true, false, false, false, 1, false, false,
                        false, false, nullptr, true, "");
}

void CQDKSchemaAdapter::SetFieldValue(uint32_t fieldId, const CZQValueStruct& value)
{
  if (m_pView)
    m_pView->SetFieldValue(fieldId, value);
}

void CQDKSchemaAdapter::ActivateFrame()
{
  if (CFrameWnd* pFrame = m_pView->GetParentFrame(); auto* pChild = dynamic_cast<CMDIChildWnd*>(pFrame))
    if (pChild->m_hWnd)
      pChild->MDIActivate();
}

void CQDKSchemaAdapter::SetFieldText(uint32_t fieldId, const CGNString& text)
{
  if (!m_pView)
    return;
  ActivateFrame();
  m_pView->SetFieldTextById(fieldId, text);
}

void CQDKSchemaAdapter::CopyFieldValue(uint32_t targetId, uint32_t sourceId)
{
  if (!m_pView)
    return;
  m_pView->RefreshFieldSymbols(false);
  m_pView->CopyFieldValue(targetId, sourceId);
}

void CQDKSchemaAdapter::ShowField(uint32_t fieldId)
{
  if (m_pView)
    m_pView->ShowField(fieldId);
}

void CQDKSchemaAdapter::HideField(uint32_t fieldId)
{
  if (m_pView)
    m_pView->HideField(fieldId);
}

// The view numbers access for the symbols (0 disabled, 1 read-only, 2
// read/write); the requests leave the field read-only, disabled and
// read/write.
void CQDKSchemaAdapter::SetFieldAccess1(uint32_t fieldId)
{
  if (m_pView)
    m_pView->SetFieldReadOnly(fieldId);
}

void CQDKSchemaAdapter::SetFieldAccess0(uint32_t fieldId)
{
  if (m_pView)
    m_pView->SetFieldDisabled(fieldId);
}

void CQDKSchemaAdapter::SetFieldAccess2(uint32_t fieldId)
{
  if (m_pView)
    m_pView->SetFieldReadWrite(fieldId);
}

void CQDKSchemaAdapter::SetFocusToField(uint32_t fieldId)
{
  if (m_pView)
    m_pView->SetFocusToField(fieldId);
}

void CQDKSchemaAdapter::SetFieldMenu(int, const CGNString&, CCSFieldInstance* pField)
{
  // The symbol shows the field's menu state the next time it draws.
  if (m_pView && pField)
    m_pView->UpdateFieldSymbol(pField, false);
}

void CQDKSchemaAdapter::SetFieldAppearance(uint32_t fieldId, uint32_t value)
{
  if (m_pView)
    m_pView->SetFieldColor(fieldId, COLORREF(value));
}

bool CQDKSchemaAdapter::IsSymbolSessionFlagSet()
{
  if (!m_pView)
    return false;
  CAppSessions* pApp = GetAppSessions();
  SymbolSession* pSession = pApp ? pApp->GetSymbolSession() : nullptr;
  return pSession && pSession->GetAccessibleMode();
}

// Marked: the user works with a screen reader (accessible mode "2").
bool CQDKSchemaAdapter::IsWindowTextMarked() { return m_pView && m_pView->IsScreenReaderMode(); }

bool CQDKSchemaAdapter::ShowStatusHistory() { return m_pView && m_pView->ShowStatusHistory(); }

bool CQDKSchemaAdapter::GetWindowPosition(int& x, int& y, int& width, int& height)
{
  CFrameWnd* pFrame = m_pView ? m_pView->GetParentFrame() : nullptr;
  if (!pFrame || !pFrame->m_hWnd)
    return false;
  RECT rc;
  ::GetWindowRect(pFrame->m_hWnd, &rc);
  POINT topLeft{rc.left, rc.top};
  if (HWND hClient = ::GetParent(pFrame->m_hWnd))
    ::ScreenToClient(hClient, &topLeft);
  x = topLeft.x;
  y = topLeft.y;
  width = rc.right - rc.left;
  height = rc.bottom - rc.top;
  return true;
}

int CQDKSchemaAdapter::ApplyFieldTexts(CFieldIdTextList& texts)
{
  const int nCount = texts.GetCount();
  for (int i = 0; i < nCount; ++i) {
    CZQInternalId id;
    CGNString text;
    if (texts.GetAt(i, id, text))
      SetFieldText(id.GetId(), text);
  }
  return nCount;
}

void CQDKSchemaAdapter::SetWindowMode(int nMode)
{
  if (CMDIFormView* pView = GetFormView(); pView && !IsDialogView())
    pView->SetWindowMode(WindowModeOfServiceMode(nMode));
}

int CQDKSchemaAdapter::GetWindowMode()
{
  if (IsDialogView())
    return 5;
  CMDIFormView* pView = GetFormView();
  return pView ? ServiceModeOfWindowMode(pView->GetWindowMode()) : 0;
}

void CQDKSchemaAdapter::RefreshFields(int nValue)
{
  if (!m_pView)
    return;
  m_pView->RefreshFieldSymbols(false);
  m_pView->RefreshFieldSymbols(true);
  m_pView->RedrawForm(nValue != 0);
}

void CQDKSchemaAdapter::SetFieldsToDefaults()
{
  if (CMDIFormView* pView = GetFormView())
    pView->SetToDefaults(false);
}

void CQDKSchemaAdapter::SaveFormView()
{
  if (!IsDialogView())
    ApplyChanges();
}

// The window's change flag: the view's changed byte and the document's
// modified flag together, as the session's change test reads them.
void CQDKSchemaAdapter::SetModifiedFlag(bool bModified)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !m_pView)
    return;
  m_pView->SetEdited(bModified);
  pDoc->SetModifiedFlag(bModified);
}

bool CQDKSchemaAdapter::CommitView()
{
  return m_pView && m_pView->CommitChanges();
}

bool CQDKSchemaAdapter::SetSymbolListFlag(void*, int nFlag)
{
  // The list keeps no such flag: the answer says whether there is one.
  (void)nFlag;
  return m_pView && m_pView->GetSymbolList();
}

CPromptPaneAdapter* CQDKSchemaAdapter::GetPromptPaneAdapter()
{
  CUserChildFrame* pFrame = GetChildFrame();
  return pFrame && pFrame->IsPromptBarVisible() ? m_pView->GetPromptAdapter() : nullptr;
}

void CQDKSchemaAdapter::RefreshFieldStates()
{
  if (m_pView)
    m_pView->RefreshFieldSymbols(false);
}

CPromptPaneAdapter* CQDKSchemaAdapter::TogglePromptBar()
{
  CUserChildFrame* pFrame = GetChildFrame();
  if (!pFrame)
    return nullptr;
  pFrame->ShowPromptBar(!pFrame->IsPromptBarVisible());
  return m_pView->GetPromptAdapter();
}

void CQDKSchemaAdapter::ShowFieldHelp(CCSFieldInstance* pField)
{
  if (!m_pView || !m_pView->m_hWnd || !pField)
    return;
  if (SymbolBase* pSymbol = m_pView->GetFieldSymbol(pField))
    m_pView->SendMessage(WM_USER + 1011, 0, reinterpret_cast<LPARAM>(pSymbol));
}

void CQDKSchemaAdapter::GetSearchCriteria(CGNString& text)
{
  if (CUserChildFrame* pFrame = GetChildFrame())
    pFrame->GetQueryBarText(text);
}

void CQDKSchemaAdapter::SetSearchCriteria(const CGNString& text, bool bFocus, bool bKeep)
{
  CUserChildFrame* pFrame = GetChildFrame();
  if (!pFrame)
    return;
  CQueryLineBar& bar = pFrame->GetQueryBar();
  bar.Clear();
  // The bar inserts undoably only while shown.
  if (pFrame->IsQueryBarVisible())
    bar.Insert(text);
  else
    bar.SetText(text, false);
  if (bFocus && bar.GetTextBox())
    ::SetFocus(bar.GetTextBox());
  if (bKeep)
    if (CMDIFormDoc* pDoc = GetDocument())
      pDoc->SetSearchText(text);
}

// The view sets it as its own label changes do: a column's header, a
// link control's text kept a link, a trim's text, any other symbol's label.
// The field instance keeps it for the services' reads and a rebuild.
void CQDKSchemaAdapter::SetFieldLabel(CCSFieldInstance* pField, const CGNString& text)
{
  if (m_pView)
    m_pView->SetFieldLabel(pField, text);
}

// A font the font table does not name is the default font (class 0).
void CQDKSchemaAdapter::SetFieldFont(CCSFieldInstance* pField, const CGNString& font)
{
  if (!m_pView || !pField)
    return;
  const int nClass = SymbolFontTable::FindFontClass(font);
  pField->SetFont(SymbolFontTable::GetFontClassName(nClass));
  if (SymbolBase* pSymbol = m_pView->GetFieldSymbol(pField)) {
    pSymbol->SetFontClass(nClass);
    pSymbol->Invalidate();
  }
}

void CQDKSchemaAdapter::GetFieldLabel(CCSFieldInstance* pField, CGNString& text)
{
  if (!m_pView || !pField)
    return;
  // A label set while the window runs stands for the view's label.
  if (!pField->GetCurrentLabel().IsEmpty())
    text = pField->GetCurrentLabel();
  else
    pField->GetLabel(text);
}

void CQDKSchemaAdapter::GetFieldFont(CCSFieldInstance* pField, CGNString& font)
{
  if (m_pView && pField)
    font = pField->GetFont();
}

void CQDKSchemaAdapter::GetFieldColor(CCSFieldInstance* pField, CGNString& text)
{
  if (m_pView && pField)
    text.sprintf("%d", int(pField->GetColour()));
}

// The three flags of the form view's field clearing: mark the document
// modified, clear the symbols only, leave the tables.
void CQDKSchemaAdapter::SetFieldsFlags(int nMarkModified, int nSymbolsOnly, int nSkipTables)
{
  if (CMDIFormView* pView = GetFormView())
    pView->ClearFields(nMarkModified != 0, nSymbolsOnly != 0, nSkipTables != 0);
}

void CQDKSchemaAdapter::ClearAllFields()
{
  if (m_pView)
    m_pView->ClearAll();
}

void CQDKSchemaAdapter::RecalcView(int, bool)
{
  if (!m_pView)
    return;
  m_pView->BuildForm(true, false);
  m_pView->UpdateScrollSizes();
}

// The field behind the root list's active symbol, by its id.
int CQDKSchemaAdapter::GetCurrentMenuValue()
{
  SymbolMainList* pList = m_pView ? m_pView->GetSymbolList() : nullptr;
  CCSFieldInstance* pField = pList ? CUsrSymbolList::FieldOf(pList->GetActiveSymbol()) : nullptr;
  return pField ? int(pField->GetFieldId()) : 0;
}

void CQDKSchemaAdapter::RedrawView(bool bErase)
{
  if (m_pView && m_pView->m_hWnd)
    m_pView->Invalidate(bErase);
}

CCSFieldInstance* CQDKSchemaAdapter::FindFieldByName(const char* pszName)
{
  CCSSchema* pForm = GetSchema();
  if (!pForm || !pszName)
    return nullptr;
  const ZQInternalId id = pForm->FindFieldIdByName(pszName);
  return id ? pForm->FindFieldInstance(id) : nullptr;
}

CCSFieldInstance* CQDKSchemaAdapter::FindField(uint32_t fieldId) { return m_pView ? m_pView->FindField(fieldId) : nullptr; }

bool CQDKSchemaAdapter::SetFieldTextOfInstance(CCSFieldInstance* pField, const CGNString& text)
{
  if (!m_pView || !pField || !pField->GetField())
    return false;
  // Table fields and their columns take no text.
  if (pField->GetField()->AsTableField() || pField->GetField()->GetFieldType() == 10)
    return false;
  ActivateFrame();
  m_pView->SetFieldText(pField, text);
  return true;
}

bool CQDKSchemaAdapter::IsFieldHidden(uint32_t fieldId) { return m_pView && m_pView->IsFieldHidden(fieldId); }

bool CQDKSchemaAdapter::IsFieldVisible(uint32_t fieldId) { return m_pView && m_pView->IsFieldVisible(fieldId); }

bool CQDKSchemaAdapter::HasFieldFocus(uint32_t fieldId) { return m_pView && m_pView->IsFieldFocused(fieldId); }

bool CQDKSchemaAdapter::PostWindowCommand(WPARAM value)
{
  if (!m_pView || !m_pView->m_hWnd)
    return false;
  return ::PostMessageA(m_pView->m_hWnd, 2056, value, 0) != 0;
}
