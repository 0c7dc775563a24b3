// Field help of the view base: the text for the form or a field, and the
// pop-up it shows in.
#include "csadapter.h"
#include "csfldhelp.h"
#include "csfldinst.h"
#include "cspref.h"
#include "csworkspace.h"
#include "afxmod.h"
#include "formdoc.h"
#include "msgwnd.h"
#include "osconfig.h"
#include "osres.h"
#include "schemaview.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "ctlbarres.h"
#include "zquserres.h"

bool CMDISchemaView::ShowsFieldIdentity()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return false;
  CGNString devMode;
  CAppAdapter* pSession = pDoc->GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (pWorkspace && pWorkspace->GetPreferenceSet())
    pWorkspace->GetPreferenceSet()->GetPreferenceValue("AppDevelopmentMode", devMode, "", "Debug",
                                                       pWorkspace->GetUserIniPath());
  CZQSchema* pDef = pSchema->GetSchema();
  return (!devMode.IsEmpty() && atol(devMode) != 0) || (pDef && pDef->GetSubAdminPermission());
}

bool CMDISchemaView::GetFieldHelpBody(CCSFieldInstance& field, CGNString& body)
{
  body.Empty();
  field.GetHelpInfo(body, true);
  if (!body.IsEmpty() || !field.GetField())
    return false;
  const int nKind = GetWindowKind();
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema || !((nKind >= 0 && nKind <= 4) || nKind == 13))
    return false;
  CFieldHelpText(pSchema).Build(nKind == 13 ? 2 : nKind, field.GetField(), body);
  return !body.IsEmpty();
}

void CMDISchemaView::BuildFieldHelpText(SymbolBase* pSymbol, CGNString& text)
{
  text.Empty();
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  if (!pSymbol) {
    pSchema->GetHelpInfo(text, false);
    if (text.IsEmpty())
      OSLoadString(text, IDS_FORM_NO_HELP);
    return;
  }
  CCSFieldInstance* pField = FindFieldBySymbol(pSymbol);
  if (!pField || !pField->GetField())
    return;
  if (ShowsFieldIdentity()) {
    CGNString label, part;
    if (!pField->ReadViewLabel(label) || label.IsEmpty())
      label = pField->GetField()->GetName();
    OSLoadString(part, IDS_FIELD_NAME);
    text += part;
    text += label;
    text += "\n";
    OSLoadString(part, IDS_FIELD_ID);
    text += part;
    part.sprintf("%lu\n\n", static_cast<unsigned long>(pField->GetFieldId()));
    text += part;
  }
  CGNString body;
  // A description stands apart from what follows it.
  if (GetFieldHelpBody(*pField, body))
    body += "\n\n";
  body.Replace('\1', '\n');
  if (!body.IsEmpty()) {
    text += body;
    text += "\n";
  }
  if (text.IsEmpty())
    OSLoadString(text, IDS_FORM_NO_HELP);
}

LRESULT CMDISchemaView::OnFieldHelp(WPARAM, LPARAM lp)
{
  CGNString text;
  BuildFieldHelpText(reinterpret_cast<SymbolBase*>(lp), text);
  if (!text.IsEmpty())
    ShowHelpPopup(text);
  return 0;
}

void CMDISchemaView::ShowHelpPopup(const CGNString& text)
{
  POINT at{};
  ::GetCursorPos(&at);
  CMsgWnd popup;
  if (!popup.Show(text, at.x, at.y, this))
    return;
  ::SetCapture(m_hWnd);
  MSG msg{};
  bool bClick = false;
  for (;;) {
    if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!::GetFocus())
        break;
      ::SleepEx(100, TRUE);
      continue;
    }
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN) {
      bClick = true;
      break;
    }
    if (msg.message == WM_KEYDOWN || !::GetFocus())
      break;
    ::DispatchMessageA(&msg);
  }
  ::ReleaseCapture();
  popup.DestroyWindow();
  if (!bClick)
    return;
  // The click goes on to the window of the program under it.
  POINT screen = msg.pt;
  HWND hUnder = ::WindowFromPoint(screen);
  CWnd* pMain = AfxGetMainWnd();
  if (hUnder && pMain && ::IsChild(pMain->m_hWnd, hUnder)) {
    ::ScreenToClient(hUnder, &screen);
    ::PostMessageA(hUnder, msg.message, msg.wParam, MAKELPARAM(screen.x, screen.y));
  }
}
