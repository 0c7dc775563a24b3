// The screen report's frame (see screenrepframe.h).
#include "screenrepframe.h"

#include "reportwindows.h"

IMPLEMENT_DYNCREATE(CMDIScreenReportWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CMDIScreenReportWnd, CMDIChildWnd)
  ON_WM_MDIACTIVATE()  // void (BOOL, HWND, HWND)
END_MESSAGE_MAP()

void CMDIScreenReportWnd::OnMDIActivate(BOOL bActivate, HWND hActivated, HWND hDeactivated)
{
  CMDIChildWnd::OnMDIActivate(bActivate, hActivated, hDeactivated);
  if (CReportWindows* pReports = GetReportWindows())
    pReports->ShowReportToolbar(bActivate != FALSE, hActivated);
}
