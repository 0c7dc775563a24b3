// The report window's frame (see reportframe.h).
#include "reportframe.h"

#include <algorithm>

#include "afxbars.h"
#include "afxids.h"
#include "replist.h"
#include "reportwindows.h"
#include "repprevw.h"
#include "reportdoc.h"
#include "zquserres.h"

IMPLEMENT_DYNCREATE(CMDIQueryReportWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CMDIQueryReportWnd, CMDIChildWnd)
  ON_WM_MDIACTIVATE()                                                           // void (BOOL, HWND, HWND)
  ON_COMMAND(ID_WINDOW_NEW, &CMDIQueryReportWnd::OnHeldCommand)                 // void ()
  ON_COMMAND(ID_EDIT_CLEAR, &CMDIQueryReportWnd::OnHeldCommand)                 // void ()
  ON_COMMAND(ID_EDIT_COPY, &CMDIQueryReportWnd::OnHeldCommand)                  // void ()
  ON_COMMAND(ID_EDIT_CUT, &CMDIQueryReportWnd::OnHeldCommand)                   // void ()
  ON_COMMAND(ID_EDIT_PASTE, &CMDIQueryReportWnd::OnHeldCommand)                 // void ()
  ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &CMDIQueryReportWnd::OnUpdateHeldCommand) // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, &CMDIQueryReportWnd::OnUpdateHeldCommand) // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CMDIQueryReportWnd::OnUpdateHeldCommand)  // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CMDIQueryReportWnd::OnUpdateHeldCommand)   // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CMDIQueryReportWnd::OnUpdateHeldCommand) // void (CCmdUI*)
END_MESSAGE_MAP()

CMDIQueryReportWnd::~CMDIQueryReportWnd() = default;

BOOL CMDIQueryReportWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext* context)
{
  if (!m_splitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
    return FALSE;
  if (!context || !m_splitter.CreateView(1, 0, RUNTIME_CLASS(CRepPrevw), CSize(640, 0), context))
    return FALSE;
  CString title;
  title.LoadString(IDS_REPORT_PREVIEW_PANE);
  m_splitter.GetPane(1, 0)->SetWindowText(title);
  if (!m_splitter.CreateView(0, 0, RUNTIME_CLASS(CRepList), CSize(640, 238), context))
    return FALSE;
  title.LoadString(IDS_REPORT_LIST_PANE);
  CWnd* pList = m_splitter.GetPane(0, 0);
  pList->SetWindowText(title);
  m_pCommandTarget = pList;
  // The template's number names another window's keys: the frame takes its
  // own table, which the main window translates while this one is active.
  static const HACCEL s_keys = ::LoadAcceleratorsA(
      AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_REPORT_KEYS), RT_ACCELERATOR), MAKEINTRESOURCEA(IDR_REPORT_KEYS));
  m_hAccelTable = s_keys;
  PostMessage(kMsgMinimumSize, kMinimumWidth, kMinimumHeight);
  SetActiveView(static_cast<CView*>(pList), FALSE);
  return TRUE;
}

LRESULT CMDIQueryReportWnd::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  if (msg == kMsgMinimumSize) {
    RECT client{}, window{};
    GetClientRect(&client);
    if (client.right < int(wp) || client.bottom < int(lp)) {
      GetWindowRect(&window);
      // The frame's border stays as it is: the client grows.
      const int cx = window.right - window.left + std::max(0, int(wp) - int(client.right));
      const int cy = window.bottom - window.top + std::max(0, int(lp) - int(client.bottom));
      SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  return CMDIChildWnd::WindowProc(msg, wp, lp);
}

BOOL CMDIQueryReportWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
  if (m_pCommandTarget && m_pCommandTarget->OnCmdMsg(id, code, extra, info))
    return TRUE;
  return CMDIChildWnd::OnCmdMsg(id, code, extra, info);
}

void CMDIQueryReportWnd::OnClose()
{
  auto* pList = dynamic_cast<CRepList*>(m_pCommandTarget);
  if (pList && !pList->CanClose())
    return;
  // The list has had its say: the document asks nothing more.
  if (CDocument* pDoc = GetActiveDocument())
    pDoc->SetModifiedFlag(FALSE);
  CMDIChildWnd::OnClose();
}

void CMDIQueryReportWnd::OnUpdateHeldCommand(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(FALSE);
}

void CMDIQueryReportWnd::OnMDIActivate(BOOL bActivate, HWND hActivated, HWND hDeactivated)
{
  CMDIChildWnd::OnMDIActivate(bActivate, hActivated, hDeactivated);
  CFrameWnd* pMain = GetMDIFrame();
  if (!pMain)
    return;
  if (CReportWindows* pReports = GetReportWindows())
    pReports->ShowReportToolbar(bActivate != FALSE, hActivated);
  RepaintBanners();
  if (!bActivate) {
    // The window's menu goes with it: a window without a menu of its own
    // leaves the bar as it finds it.
    if (m_hMenuShared && ::GetMenu(pMain->m_hWnd) == m_hMenuShared) {
      ::SetMenu(pMain->m_hWnd, nullptr);
      ::DrawMenuBar(pMain->m_hWnd);
    }
    pMain->SetMessageText("");
    if (auto* pStatus = dynamic_cast<CStatusBar*>(pMain->GetControlBar(AFX_IDW_STATUS_BAR)))
      pStatus->SetPaneText(1, "");
  } else if (auto* pDoc = dynamic_cast<CMDIQueryReportDoc*>(GetActiveDocument())) {
    pDoc->ShowReportStatus();
  }
}

void CMDIQueryReportWnd::RepaintBanners()
{
  // The banners live in the panes' non-client strips, which activation
  // leaves as they were.
  if (!m_splitter.m_hWnd)
    return;
  for (int nRow = 0; nRow < 2; ++nRow)
    if (CWnd* pPane = m_splitter.GetPane(nRow, 0))
      ::RedrawWindow(pPane->m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}
