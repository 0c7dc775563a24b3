// The main window's macro commands that open the macro dialogs: Save Macro
// while a recording is under way, Run Macro, whose chosen macro plays once
// the dialog has closed, and Manage Macros. The macro bar's list of macros:
// filled with every macro's name as it drops down (as wide as the widest
// name); a chosen macro is read (parameters asked by dialog) and played on
// the active form window, the first message it left in the status bar.
#include <algorithm>

#include "appsessions.h"
#include "csadapter.h"
#include "csfilelists.h"
#include "csmacplay.h"
#include "csworkspace.h"
#include "ddemacro.h"
#include "deletemacrodlg.h"
#include "mainframeres.h"
#include "mainframetoolbar.h"
#include "qdkadapter.h"
#include "runmacrodlg.h"
#include "schemaview.h"
#include "stoprecdlg.h"
#include "usermainframe.h"

namespace {

CAppAdapter* MacroSession()
{
  CAppSessions* pApp = GetAppSessions();
  return pApp ? pApp->GetDefaultSession() : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CMacroToolBar, CToolBar)
  ON_CONTROL(CBN_DROPDOWN, IDC_USER_MACRO_COMBO, &CMacroToolBar::OnMacroListDropDown)
  ON_CONTROL(CBN_SELCHANGE, IDC_USER_MACRO_COMBO, &CMacroToolBar::OnMacroChosen)
  ON_MESSAGE(WM_SHOWWINDOW, &CMacroToolBar::OnShowBar)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

void CUserMainFrame::OnSaveMacro()
{
  if (!IsMacroRecording())
    return;
  CStopRecordingDlg dialog(this, MacroSession());
  dialog.DoModal();
}

void CUserMainFrame::OnUpdateSaveMacro(CCmdUI* pUI) { pUI->Enable(IsMacroRecording()); }

void CUserMainFrame::OnRunMacro()
{
  CAppAdapter* pSession = MacroSession();
  CRunMacroDlg dialog(this, pSession);
  if (dialog.DoModal() != IDOK)
    return;
  std::unique_ptr<CCSMacroPlayer> pPlayer = dialog.TakePlayer();
  if (!pPlayer)
    return;
  CWaitCursor busy;
  if (CMDISchemaView* pView = GetActiveFormView())
    pView->RefreshFieldSymbols(false);
  CZQStatusList status;
  pPlayer->PlayMacro(status, nullptr, pSession, false);
}

void CUserMainFrame::OnManageMacros()
{
  DeleteMacroDlg dialog(this, MacroSession());
  dialog.DoModal();
}

void CMacroToolBar::OnMacroListDropDown()
{
  m_macros.ResetContent();
  CAppAdapter* pSession = MacroSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return;
  pWorkspace->RefreshMacroLists();
  CMacroFileList& macros = pWorkspace->GetMacroFileList();
  HDC dc = ::GetDC(m_macros.m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, HGDIOBJ(m_macros.SendMessage(WM_GETFONT)));
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc, &metrics);
  int nWidest = 0;
  for (int i = 0; i < macros.GetCount(); ++i) {
    const int nItem = m_macros.AddString(macros.GetName(i));
    m_macros.SendMessage(CB_SETITEMDATA, WPARAM(nItem), LPARAM(i));
    // A trailing blank keeps the name off the edge.
    CString measured(macros.GetName(i));
    measured += " ";
    SIZE size{};
    ::GetTextExtentPoint32A(dc, measured, measured.GetLength(), &size);
    nWidest = std::max(nWidest, int(size.cx));
  }
  ::SelectObject(dc, old);
  ::ReleaseDC(m_macros.m_hWnd, dc);
  // Room for the scroll bar when the items do not fit the drop-down.
  RECT rc;
  m_macros.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&rc));
  const int nItemHeight = int(m_macros.SendMessage(CB_GETITEMHEIGHT, 0, 0));
  if (nItemHeight > 0 && macros.GetCount() * nItemHeight > rc.bottom - rc.top)
    nWidest += 2 * metrics.tmAveCharWidth;
  m_macros.SendMessage(CB_SETDROPPEDWIDTH, WPARAM(nWidest), 0);
}

void CMacroToolBar::OnMacroChosen()
{
  const int nItem = m_macros.GetCurSel();
  CAppAdapter* pSession = MacroSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (nItem >= 0 && pWorkspace) {
    const int nMacro = int(m_macros.SendMessage(CB_GETITEMDATA, WPARAM(nItem), 0));
    RefreshCentralMacro(pSession, nMacro);
    auto* pFrame = dynamic_cast<CUserMainFrame*>(AfxGetMainWnd());
    CMDISchemaView* pView = pFrame ? pFrame->GetActiveFormView() : nullptr;
    CZQStatusList status;
    bool bRead = false;
    CWaitCursor busy;
    if (pView)
      pView->RefreshFieldSymbols(false);
    PlayListedMacro(pWorkspace->GetMacroFileList(), nMacro, pSession, nullptr, nullptr, status, bRead,
                    pView ? pView->GetSchemaAdapter() : nullptr);
    if (bRead && pFrame && status.GetCount() > 0)
      pFrame->SetMessageText(status.GetItem(0)->GetMessageText());
  }
  m_macros.SetCurSel(-1);
}
