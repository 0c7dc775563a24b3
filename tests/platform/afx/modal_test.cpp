// Modal runs of frames: the loop and its end, the owner a modal window
// gets, the main frame's modeless windows switched off and on, the
// single-document template and two-text formatting.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "afxtest.h"
#include "afxwin.h"

namespace modaltest {

std::function<void()> g_onTimer;

void CALLBACK FireOnce(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (g_onTimer) g_onTimer();
}

// A hidden top-level frame.
CFrameWnd* NewFrame(DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr) {
  auto* frame = new CFrameWnd;
  if (!frame->CreateEx(0, nullptr, "frame", style, CRect(10, 10, 300, 200), parent, 0)) return nullptr;
  return frame;
}

HWND NewPopup(HWND owner, BOOL enabled) {
  HWND h = CreateWindowExA(0, "STATIC", "popup", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, nullptr, nullptr,
                           nullptr);
  EnableWindow(h, enabled);
  return h;
}

TEST(ModalLoop, RunsUntilEndModalLoopAndShowsOnIdle) {
  TestApp app;
  CFrameWnd* frame = NewFrame();
  ASSERT_NE(frame, nullptr);
  BOOL continuing = FALSE;
  BOOL visible = FALSE;
  g_onTimer = [&] {
    continuing = frame->ContinueModal();
    visible = frame->IsWindowVisible();
    frame->EndModalLoop(7);
    frame->EndModalLoop(8);  // the first end counts
  };
  SetTimer(nullptr, 0, 30, FireOnce);
  EXPECT_EQ(7, frame->RunModalLoop(MLF_SHOWONIDLE));
  EXPECT_TRUE(continuing);
  EXPECT_TRUE(visible);
  EXPECT_FALSE(frame->ContinueModal());
  frame->DestroyWindow();
}

TEST(ModalLoop, QuitEndsTheLoopAndReachesTheOuterLoop) {
  TestApp app;
  CFrameWnd* frame = NewFrame();
  ASSERT_NE(frame, nullptr);
  g_onTimer = [] { PostQuitMessage(3); };
  SetTimer(nullptr, 0, 30, FireOnce);
  EXPECT_EQ(-1, frame->RunModalLoop());
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  frame->DestroyWindow();
}

TEST(ModalLoop, SafeOwnerIsTheTopLevelWindow) {
  TestApp app;
  CFrameWnd* main = NewFrame();
  ASSERT_NE(main, nullptr);
  app.m_pMainWnd = main;
  HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, main->m_hWnd, nullptr, nullptr, nullptr);
  CFrameWnd* popup = NewFrame(WS_POPUP | WS_CAPTION, main);
  ASSERT_NE(popup, nullptr);

  // A child's owner is its top-level window, with nothing above it.
  HWND top = HWND(1);
  EXPECT_EQ(main->m_hWnd, CWnd::GetSafeOwner(child, &top));
  EXPECT_EQ(nullptr, top);
  // An owned popup owns; the window above it is disabled and handed back.
  EXPECT_EQ(popup->m_hWnd, CWnd::GetSafeOwner(popup->m_hWnd, &top));
  EXPECT_EQ(main->m_hWnd, top);
  EXPECT_FALSE(IsWindowEnabled(main->m_hWnd));
  // A disabled window above is left alone and not handed back.
  EXPECT_EQ(popup->m_hWnd, CWnd::GetSafeOwner(popup->m_hWnd, &top));
  EXPECT_EQ(nullptr, top);
  EnableWindow(main->m_hWnd, TRUE);
  // Without a parent: the main window's last active popup.
  EXPECT_EQ(GetLastActivePopup(main->m_hWnd), CWnd::GetSafeOwner());
  popup->DestroyWindow();
  app.m_pMainWnd = nullptr;
  main->DestroyWindow();
}

TEST(ModalLoop, ModelessWindowsComeBackAsTheyWere) {
  TestApp app;
  CFrameWnd* main = NewFrame();
  ASSERT_NE(main, nullptr);
  app.m_pMainWnd = main;
  main->ShowWindow(SW_SHOW);
  HWND enabled = NewPopup(main->m_hWnd, TRUE);
  HWND disabled = NewPopup(main->m_hWnd, FALSE);
  app.EnableModeless(FALSE);
  app.EnableModeless(FALSE);
  EXPECT_FALSE(IsWindowEnabled(enabled));
  app.EnableModeless(TRUE);
  EXPECT_FALSE(IsWindowEnabled(enabled));  // calls nest
  app.EnableModeless(TRUE);
  EXPECT_TRUE(IsWindowEnabled(enabled));
  EXPECT_FALSE(IsWindowEnabled(disabled));  // not switched off here, not switched on
  app.EnableModeless(TRUE);                 // an unmatched TRUE changes nothing
  EXPECT_FALSE(IsWindowEnabled(disabled));
  EXPECT_TRUE(IsWindowEnabled(main->m_hWnd));
  DestroyWindow(enabled);
  DestroyWindow(disabled);
  app.m_pMainWnd = nullptr;
  main->DestroyWindow();
}

class SdiDoc : public CDocument {
  DECLARE_DYNCREATE(SdiDoc)
 public:
  int news = 0;
  BOOL OnNewDocument() override { return ++news, TRUE; }
};
IMPLEMENT_DYNCREATE(SdiDoc, CDocument)

class SdiView : public CView {
  DECLARE_DYNCREATE(SdiView)
 protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(SdiView, CView)

TEST(SingleDocTemplate, KeepsOneDocumentInOneFrame) {
  TestApp app;
  CSingleDocTemplate tmpl(IDS_BOTH, RUNTIME_CLASS(SdiDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(SdiView));
  EXPECT_EQ(nullptr, tmpl.GetOnlyDocument());
  auto* doc = static_cast<SdiDoc*>(tmpl.OpenDocumentFile(nullptr, FALSE));
  ASSERT_NE(doc, nullptr);
  POSITION pos = doc->GetFirstViewPosition();
  CFrameWnd* frame = doc->GetNextView(pos)->GetParentFrame();
  EXPECT_EQ(doc, tmpl.OpenDocumentFile(nullptr, FALSE));
  EXPECT_EQ(2, doc->news);
  EXPECT_EQ(1u, tmpl.GetDocuments().size());
  EXPECT_EQ(1, doc->CountFrames());
  EXPECT_STREQ("Untitled", doc->GetTitle());
  // The frame takes its view and the document with it.
  frame->DestroyWindow();
  EXPECT_EQ(nullptr, tmpl.GetOnlyDocument());
}

TEST(FormatString, BothTextsInOnePass) {
  TestApp app;
  EXPECT_STREQ("[%1] before a, a again, %3 stays", AfxFormatString2(IDS_TWO_TEXTS, "a", "[%1]"));
}

}  // namespace modaltest
