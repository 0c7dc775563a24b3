// The view's side of what its field symbols tell it: a pressed button runs
// the field's "On Control" links, a picked menu item "On Menu Choice", a
// changed radio or selection marks the form modified (unless the field
// asks not to) and runs "On Return", a selected page tab becomes the page
// holder's value, Tab from a button window moves the focus as in a field,
// and the mouse over a field shows its help in the prompt bar. A guide that
// waits for the user keeps the keyboard (schemaviewguide.cpp).
//
// Also the services symbol creation asks of the view: the screen-reader
// preference, the editor-button rule (schemaviewdatasym.cpp), the
// application-list field (the tables marked for a refresh are
// schemaviewtables.cpp's).
#include "button.h"
#include "childframe.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csguide.h"
#include "cspref.h"
#include "csschema.h"
#include "csworkspace.h"
#include "editfield.h"
#include "formdoc.h"
#include "formhost.h"
#include "guideme.h"
#include "radiobutton.h"
#include "schemaview.h"
#include "selecteditor.h"
#include "sympage.h"
#include "usrsymlist.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace {

// The field's links of the event; true without an engine or a runner.
bool RunFieldEvent(CMDISchemaView& view, FormEvent event, CCSFieldInstance* pField)
{
  CMDIFormDoc* pDoc = view.GetDocument();
  CActiveLinkEngine* pEngine = pDoc ? pDoc->GetActiveLinkEngine() : nullptr;
  CFormEventRunner* pRunner = GetFormEventRunner();
  return !pEngine || !pRunner || pRunner->RunEvent(*pDoc, *pEngine, event, pField);
}

class CBusyCursor {
public:
  CBusyCursor() : m_hOld(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
  ~CBusyCursor() { ::SetCursor(m_hOld); }
  CBusyCursor(const CBusyCursor&) = delete;
  CBusyCursor& operator=(const CBusyCursor&) = delete;

private:
  HCURSOR m_hOld;
};

}  // namespace

LRESULT CMDISchemaView::OnControlMessage(WPARAM, LPARAM lp)
{
  auto* pSymbol = reinterpret_cast<SymbolBase*>(lp);
  CCSFieldInstance* pField = CUsrSymbolList::FieldOf(pSymbol);
  if (!pField)
    return 0;
  CBusyCursor busy;
  RefreshFieldSymbols(false);
  // A waiting guide answers only the button that holds the focus.
  if (IsGuideWaitingForUser(GetGuide()) && !pSymbol->HasFocus())
    return 0;
  RunFieldEvent(*this, FormEvent::kControl, pField);
  return 1;
}

LRESULT CMDISchemaView::OnChoiceChanged(WPARAM wp, LPARAM lp)
{
  CCSFieldInstance* pField = CUsrSymbolList::FieldOf(reinterpret_cast<SymbolBase*>(lp));
  if (pField && pField->GetField()) {
    int32_t n228 = 0;
    if (pField->GetField()->GetDisplayPropNumber(pField->GetVui(), ZQProp::kNoModifiedMark, n228) != 0)
      n228 = 0;
    if (n228 == 0 && pField->GetField()->IsInCurrentView()) {
      if (CMDIFormDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(TRUE);
      m_bEdited = true;
    }
  }
  return OnReturnMessage(wp, lp);
}

LRESULT CMDISchemaView::OnReturnMessage(WPARAM, LPARAM lp)
{
  CCSFieldInstance* pField = CUsrSymbolList::FieldOf(reinterpret_cast<SymbolBase*>(lp));
  RefreshFieldSymbols(false);
  const bool bRan = pField && RunFieldEvent(*this, FormEvent::kReturn, pField);
  if (pField)
    SearchOnReturn(*pField);
  return bRan ? 1 : 0;
}

LRESULT CMDISchemaView::OnMenuChoiceMessage(WPARAM, LPARAM lp)
{
  CCSFieldInstance* pField = CUsrSymbolList::FieldOf(reinterpret_cast<SymbolBase*>(lp));
  if (!pField)
    return 0;
  CBusyCursor busy;
  RefreshFieldSymbols(false);
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !pDoc->GetActiveLinkEngine())
    return 0;
  return RunFieldEvent(*this, FormEvent::kMenuChoice, pField) ? 1 : 0;
}

LRESULT CMDISchemaView::OnHoverMessage(WPARAM, LPARAM)
{
  auto* pFrame = m_pSymbolList && m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr;
  if (pFrame && pFrame->IsPromptBarVisible()) {
    const POINT origin{0, 0};
    pFrame->ShowFieldPrompt(CHintMouseMove(m_pSymbolList.get(), &origin));
  }
  return 1;
}

LRESULT CMDISchemaView::OnFocusMovedMessage(WPARAM, LPARAM)
{
  if (m_pSymbolList)
    if (SymbolBase* pActive = m_pSymbolList->GetActiveSymbol())
      ScrollSymbolIntoView(pActive);
  return 1;
}

LRESULT CMDISchemaView::OnPageSelected(WPARAM, LPARAM lp)
{
  auto* pHolder = dynamic_cast<SymPageHolder*>(reinterpret_cast<CWnd*>(lp));
  SymPage* pPage = pHolder ? pHolder->GetCurrentPage() : nullptr;
  CCSFieldInstance* pField = pHolder ? CUsrSymbolList::FieldOf(static_cast<SymbolBase*>(pHolder)) : nullptr;
  if (!pPage || !pField)
    return 0;
  pField->SetValueFromText(pPage->GetPageName(), 1);
  return 1;
}

LRESULT CMDISchemaView::OnButtonKey(WPARAM wp, LPARAM lp)
{
  const UINT key = LOWORD(lp), repeat = HIWORD(lp);
  if (key != VK_TAB) {
    OnChar(key, MAKELPARAM(repeat, wp));
    return 1;
  }
  SymbolBase* pFocus = m_pSymbolList ? m_pSymbolList->GetActiveSymbol() : nullptr;
  if (!pFocus)
    return 1;
  const bool bBack = ::GetKeyState(VK_SHIFT) < 0;
  if (bBack || OnTabForward(0, LPARAM(pFocus)))
    pFocus->TabToNext(bBack);
  return 1;
}

void CMDISchemaView::GetAccessibleMode(CGNString& text)
{
  text.Empty();
  CMDIFormDoc* pDoc = GetDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr)
    text = pPrefs->AccessibleMode;
}

bool CMDISchemaView::IsScreenReaderMode()
{
  CGNString mode;
  GetAccessibleMode(mode);
  return mode == "2";
}

void CMDISchemaView::PrepareApplicationList()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  static const char kKeyword[] = "APPLICATION_LIST_FIELD";
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    if (pField->GetFieldId() != 1575)
      continue;
    pField->SetValueFromText(kKeyword, 0);
    pField->SetModified(true);
    pField->SetStateBits(CCSFieldInstance::kChanged, true);
    if (SymbolBase* pSymbol = GetFieldSymbol(pField)) {
      pSymbol->SetValueText(kKeyword);
      pSymbol->Invalidate();
    }
  }
}
