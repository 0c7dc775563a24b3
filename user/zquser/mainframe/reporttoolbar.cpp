// The main frame's switch of its toolbar for report windows (see
// usermainframe.h).
#include "afxmod.h"
#include "formdoc.h"
#include "formview.h"
#include "mainframetoolbar.h"
#include "usermainframe.h"

namespace {

// Creation's toolbar is that of a submit window.
constexpr int kStandardToolbarMode = 1;

}  // namespace

void CUserMainFrame::ShowReportToolbar(bool bShow, HWND hNext)
{
  auto* pMain = dynamic_cast<CUserMainFrame*>(AfxGetMainWnd());
  // The last report window closing with the program has no bar left to load.
  if (!pMain || !::IsWindow(pMain->GetToolBar().m_hWnd))
    return;
  if (bShow) {
    pMain->LoadReportToolbar();
    return;
  }
  auto* pNext = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hNext));
  auto* pDoc = pNext ? dynamic_cast<CMDIFormDoc*>(pNext->GetActiveDocument()) : nullptr;
  CMDIFormView* pView = pDoc ? pDoc->GetFormView() : nullptr;
  const int nMode = pView ? pView->GetWindowMode() : kStandardToolbarMode;
  pMain->LoadToolbarForMode(CMainFrameToolBar::ToolbarForMode(nMode) ? nMode : kStandardToolbarMode);
}
