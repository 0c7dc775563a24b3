// The child frames the window layout knows (see layoutframes.h).
#include "layoutframes.h"

#include "formview.h"
#include "frameinfo.h"
#include "windowlayout.h"

IMPLEMENT_DYNCREATE(CUserChildFrame, CMDIChildWnd)

CMDIFormView* CUserChildFrame::GetFormView() const
{
  CView* pView = GetActiveView();
  if (!pView)
    pView = dynamic_cast<CView*>(CWnd::FromHandlePermanent(GetClientPane()));
  return dynamic_cast<CMDIFormView*>(pView);
}

void CUserChildFrame::GetPane(int i, int& shown, int& cx, int& cy) const
{
  const int* p = m_panes[i ? 1 : 0];
  shown = p[0];
  cx = p[1];
  cy = p[2];
}

int CUserChildFrame::OnCreate(LPCREATESTRUCTA cs)
{
  if (auto* pInfo = dynamic_cast<CUserChildFrameInfo*>(GetRestoringFrameInfo())) {
    m_nPaneLayout = pInfo->m_nPaneLayout;
    for (int i = 0; i < 2; ++i) {
      m_panes[i][0] = pInfo->m_panes[i].shown;
      m_panes[i][1] = pInfo->m_panes[i].cx;
      m_panes[i][2] = pInfo->m_panes[i].cy;
    }
  }
  return CMDIChildWnd::OnCreate(cs);
}
