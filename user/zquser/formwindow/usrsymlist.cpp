// The form's root list: colours, focus moves through the form's active
// links and guides, and print requests.
#include "usrsymlist.h"

#include "afxids.h"
#include "childframe.h"
#include "csalengine.h"
#include "csfldinst.h"
#include "csguide.h"
#include "csschema.h"
#include "editfield.h"
#include "formdoc.h"
#include "formhost.h"
#include "guideme.h"
#include "schemaview.h"
#include "symsession.h"

CUsrSymbolList::CUsrSymbolList(CMDISchemaView* view, SymbolSession* session, int windowKind, const char* formName,
                               HWND window, int mode)
    : SymbolMainList(view, session, windowKind, formName, window, mode), m_pView(view)
{
}

CUsrSymbolList::~CUsrSymbolList()
{
  if (m_brush)
    ::DeleteObject(m_brush);
}

CCSFieldInstance* CUsrSymbolList::FieldOf(SymbolBase* symbol)
{
  return symbol ? static_cast<CCSFieldInstance*>(symbol->GetUserData()) : nullptr;
}

COLORREF CUsrSymbolList::GetBackgroundColor()
{
  if (m_pSession->GetAccessibleMode())
    return SymbolMainList::GetBackgroundColor();
  return m_colour;
}

HBRUSH CUsrSymbolList::GetBackgroundBrush()
{
  if (m_pSession->GetAccessibleMode())
    return SymbolMainList::GetBackgroundBrush();
  if (!m_brush)
    m_brush = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
  return m_brush;
}

void CUsrSymbolList::SetBackgroundColor(COLORREF colour)
{
  if (m_brush)
    ::DeleteObject(m_brush);
  m_brush = ::CreateSolidBrush(colour);
  const bool bChanged = colour != m_colour;
  m_colour = colour;
  if (!bChanged)
    return;
  if (HWND window = GetWindow())
    ::InvalidateRect(window, nullptr, TRUE);
  UpdateEditorBackground();
}

void CUsrSymbolList::UpdateEditorBackground()
{
  SymbolBase* active = GetActiveSymbol();
  CCSFieldInstance* pField = FieldOf(active);
  CWnd* pEditor = EditField::GetLiveEditor();
  if (!pField || !pField->GetWindowLink() || !pEditor || !pEditor->m_hWnd)
    return;
  const bool bReadOnly = active->GetAccessMode() == 1 || active->IsReadOnly();
  const COLORREF colour = bReadOnly ? GetBackgroundColor() : ::GetSysColor(COLOR_WINDOW);
  ::SendMessageA(pEditor->m_hWnd, kSetEditorBackground, 0, LPARAM(colour));
}

void CUsrSymbolList::FocusNextSymbol(SymbolBase* from, HWND window, BOOL backward)
{
  CGuideContext* pGuide = m_pView->GetGuide();
  if (!backward && IsGuideWaitingForUser(pGuide)) {
    pGuide->ContinueGuide();
    return;
  }
  // Shift+Tab moves on while the guide waits: the user did not pick a
  // field, so the entry asks nothing.
  m_bTabbing = true;
  SymbolMainList::FocusNextSymbol(from, window, backward);
  m_bTabbing = false;
  if (SymbolBase* active = GetActiveSymbol())
    m_pView->ScrollSymbolIntoView(active);
}

BOOL CUsrSymbolList::CanFocusLeave(SymbolBase* leaving, SymbolBase* entering)
{
  // A workflow message shown with hold gives way to the next field's help.
  if (auto* pFrame = m_pView->m_hWnd ? dynamic_cast<CUserChildFrame*>(m_pView->GetParentFrame()) : nullptr)
    if (pFrame->GetPromptBar().m_hWnd)
      pFrame->GetPromptBar().SetLockedFlag(FALSE);
  CMDIFormDoc* pDoc = m_pView->GetDocument();
  CActiveLinkEngine* pEngine = pDoc ? pDoc->GetActiveLinkEngine() : nullptr;
  if (!pEngine)
    return TRUE;
  if (!leaving)
    return FALSE;
  CGuideContext* pGuide = m_pView->GetGuide();
  if (IsGuideWaitingForUser(pGuide))
    m_pGuideReturn = leaving;
  m_pLastLeft = leaving;
  pEngine->SetFocusSetByWorkflow(false);
  CCSFieldInstance* pField = FieldOf(leaving);
  if (!pField)
    return TRUE;
  if (m_pLeaveGuard == leaving) {
    pEngine->SetFocusSetByWorkflow(false);
    return TRUE;
  }
  if (!m_pLeaveGuard)
    m_pLeaveGuard = leaving;
  if (!m_pView->StoreLeavingField(pField)) {
    if (m_pLeaveGuard == leaving)
      m_pLeaveGuard = nullptr;
    return FALSE;
  }
  CFormEventRunner* pRunner = GetFormEventRunner();
  const bool bPassed = !pRunner || pRunner->RunEvent(*pDoc, *pEngine, FormEvent::kLoseFocus, pField);
  if (m_pLeaveGuard == leaving)
    m_pLeaveGuard = nullptr;
  if (!bPassed)
    return FALSE;
  if (!pEngine->IsFocusSetByWorkflow())
    return TRUE;
  // The links sent the focus to a field: only that field may take it.
  CCSFieldInstance* pTarget = pDoc->GetSchema()->FindFieldInstance(pEngine->GetFocusFieldId());
  const bool bAllowed = pTarget && entering && pTarget->GetWindowLink() == entering;
  pEngine->SetFocusSetByWorkflow(false);
  return bAllowed;
}

void CUsrSymbolList::RestoreLastLeft(HWND window, SymbolBase* entering)
{
  entering->KillFocus(window);
  if (SymbolBase* last = m_pLastLeft) {
    SetActiveSymbol(last);
    last->SetFocus(window);
    if (last->GetKind() == 4)
      if (SymbolList* holder = last->AsSymbolList())
        if (SymbolList* page = holder->AsPageHolder())
          page->SelectPage(nullptr);
  }
  m_pLastLeft = nullptr;
}

BOOL CUsrSymbolList::OnSymbolFocused(SymbolBase* entering)
{
  CMDIFormDoc* pDoc = m_pView->GetDocument();
  HWND window = GetWindow();
  CGuideContext* pGuide = m_pView->GetGuide();
  // A page holder's tab change asks its own question (the view's answer
  // to the holder), so the click that gives the holder the focus does not.
  if (!m_bTabbing && (!entering || entering->GetKind() != 4) && IsGuideWaitingForUser(pGuide)) {
    if (AskGuideMe(window) == 1) {
      if (entering && entering->GetKind() != 3) {
        entering->KillFocus(window);
        if (SymbolBase* back = m_pGuideReturn) {
          back->SetFocus(window);
          m_pGuideReturn = nullptr;
        }
      }
      return FALSE;
    }
    pGuide->ExitGuide();
    m_pGuideReturn = nullptr;
    // A turned-off guide leaves the focus in the clicked field: the entry
    // goes on and is accepted when its links pass.
  }
  CActiveLinkEngine* pEngine = pDoc ? pDoc->GetActiveLinkEngine() : nullptr;
  if (!pEngine)
    return TRUE;
  if (!entering)
    return FALSE;
  if (CCSFieldInstance* pField = FieldOf(entering)) {
    m_pView->RefreshFieldSymbols(false);
    CFormEventRunner* pRunner = GetFormEventRunner();
    const bool bPassed = !pRunner || pRunner->RunEvent(*pDoc, *pEngine, FormEvent::kGainFocus, pField);
    UpdateEditorBackground();
    if (!bPassed) {
      RestoreLastLeft(window, entering);
      return FALSE;
    }
    if (GetActiveSymbol() != entering)
      return FALSE;
  }
  return TRUE;
}

bool CUsrSymbolList::CanChangePage()
{
  if (GetDesignMode() != 0)
    return true;
  SymbolBase* active = GetActiveSymbol();
  return active && active->GetKind() == 4;
}

void CUsrSymbolList::Print(BOOL preview)
{
  if (HWND window = GetWindow())
    ::PostMessageA(window, WM_COMMAND, preview ? ID_FILE_PRINT_PREVIEW : ID_FILE_PRINT, 0);
}
