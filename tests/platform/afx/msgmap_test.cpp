// Message maps walked up the class chain, reflected notifications, command
// routing through view, document, child frame, main frame and application,
// and update-UI of menu items and of a child frame's toolbar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxwin.h"

namespace msgmaptest {

std::vector<std::string> g_calls;

class CBaseWnd : public CWnd {
 public:
  void OnA() { g_calls.push_back("base A"); }
  void OnB() { g_calls.push_back("base B"); }
  LRESULT OnApp(WPARAM wp, LPARAM lp) { return LRESULT(wp + lp); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_COMMAND(100, &CBaseWnd::OnA)
  ON_COMMAND(101, &CBaseWnd::OnB)
  ON_MESSAGE(WM_APP, &CBaseWnd::OnApp)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 public:
  void OnB2() { g_calls.push_back("derived B"); }
  void OnRange(UINT id) { g_calls.push_back("range " + std::to_string(id)); }
  void OnClicked() { g_calls.push_back("parent clicked"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_COMMAND(101, &CDerivedWnd::OnB2)
  ON_COMMAND_RANGE(110, 119, &CDerivedWnd::OnRange)
  ON_BN_CLICKED(5, &CDerivedWnd::OnClicked)
  ON_BN_CLICKED(6, &CDerivedWnd::OnClicked)
END_MESSAGE_MAP()

class CReflectButton : public CButton {
 public:
  void OnReflected() { g_calls.push_back("button reflected"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReflectButton, CButton)
  ON_CONTROL_REFLECT(BN_CLICKED, &CReflectButton::OnReflected)
END_MESSAGE_MAP()

TEST(MessageMap, EntriesAreFoundUpTheClassChainDerivedFirst) {
  CDerivedWnd w;
  RECT rc{0, 0, 100, 100};
  ASSERT_TRUE(w.CreateEx(0, nullptr, "maps", WS_OVERLAPPEDWINDOW, rc, nullptr, 0));
  g_calls.clear();
  w.SendMessage(WM_COMMAND, 100);
  w.SendMessage(WM_COMMAND, 101);
  w.SendMessage(WM_COMMAND, 113);
  w.SendMessage(WM_COMMAND, 120);  // no entry: nothing runs
  EXPECT_EQ(g_calls, (std::vector<std::string>{"base A", "derived B", "range 113"}));
  EXPECT_EQ(w.SendMessage(WM_APP, 40, 2), 42);

  // A notification goes to the control's reflected entry when it has one,
  // else to the parent's entry.
  CReflectButton reflecting;
  ASSERT_TRUE(reflecting.CreateEx(0, "BUTTON", "r", WS_CHILD | BS_PUSHBUTTON, rc, &w, 5));
  HWND plain = CreateWindowExA(0, "BUTTON", "p", WS_CHILD | BS_PUSHBUTTON, 0, 0, 10, 10, w.m_hWnd,
                               reinterpret_cast<HMENU>(6), nullptr, nullptr);
  g_calls.clear();
  w.SendMessage(WM_COMMAND, MAKEWPARAM(5, BN_CLICKED), LPARAM(reflecting.m_hWnd));
  w.SendMessage(WM_COMMAND, MAKEWPARAM(6, BN_CLICKED), LPARAM(plain));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"button reflected", "parent clicked"}));
  EXPECT_TRUE(w.DestroyWindow());
  EXPECT_EQ(w.m_hWnd, nullptr);
  EXPECT_EQ(reflecting.m_hWnd, nullptr);
}

// A document, view and frames that each handle their own command.
class TDoc : public CDocument {
  DECLARE_DYNCREATE(TDoc)
 public:
  void OnDoc() { g_calls.push_back("doc"); }
  void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TDoc, CDocument)
BEGIN_MESSAGE_MAP(TDoc, CDocument)
  ON_COMMAND(201, &TDoc::OnDoc)
  ON_COMMAND(200, &TDoc::OnDoc)  // shadowed by the view
  ON_UPDATE_COMMAND_UI(201, &TDoc::OnUpdateChecked)
END_MESSAGE_MAP()

class TView : public CView {
  DECLARE_DYNCREATE(TView)
 public:
  int initial_updates = 0;
  void OnInitialUpdate() override { ++initial_updates; }
  void OnDraw(CDC*) override {}
  void OnView() { g_calls.push_back("view"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TView, CView)
BEGIN_MESSAGE_MAP(TView, CView)
  ON_COMMAND(200, &TView::OnView)
END_MESSAGE_MAP()

class TChild : public CMDIChildWnd {
  DECLARE_DYNCREATE(TChild)
 public:
  void OnChild() { g_calls.push_back("child"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TChild, CMDIChildWnd)
BEGIN_MESSAGE_MAP(TChild, CMDIChildWnd)
  ON_COMMAND(202, &TChild::OnChild)
END_MESSAGE_MAP()

class TMain : public CMDIFrameWnd {
 public:
  void OnMain() { g_calls.push_back("main"); }
  void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TMain, CMDIFrameWnd)
  ON_COMMAND(203, &TMain::OnMain)
  ON_COMMAND(206, &TMain::OnMain)
  ON_UPDATE_COMMAND_UI(206, &TMain::OnUpdateDisabled)
END_MESSAGE_MAP()

class TApp : public CWinApp {
 public:
  void OnApp() { g_calls.push_back("app"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TApp, CWinApp)
  ON_COMMAND(204, &TApp::OnApp)
END_MESSAGE_MAP()

// The state messages a toolbar receives.
WNDPROC g_barProc = nullptr;
int g_stateSends = 0;
LRESULT CALLBACK CountStateSends(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == TB_ENABLEBUTTON || msg == TB_CHECKBUTTON) ++g_stateSends;
  return CallWindowProcA(g_barProc, h, msg, wp, lp);
}

TEST(CommandRouting, ViewDocumentChildMainApplication) {
  TApp app;
  auto* main = new TMain;
  ASSERT_TRUE(main->LoadFrame(1));
  app.m_pMainWnd = main;
  auto* tmpl = new CMultiDocTemplate(2, RUNTIME_CLASS(TDoc), RUNTIME_CLASS(TChild), RUNTIME_CLASS(TView));
  app.AddDocTemplate(tmpl);
  main->ShowWindow(SW_SHOW);
  CDocument* doc = tmpl->OpenDocumentFile(nullptr);
  ASSERT_NE(doc, nullptr);
  POSITION pos = doc->GetFirstViewPosition();
  auto* view = static_cast<TView*>(doc->GetNextView(pos));
  EXPECT_EQ(view->initial_updates, 1);
  EXPECT_EQ(main->GetActiveView(), nullptr);
  EXPECT_EQ(main->GetActiveFrame()->GetActiveView(), view);
  EXPECT_EQ(main->GetActiveDocument(), doc);

  g_calls.clear();
  for (UINT id = 200; id <= 205; ++id) main->SendMessage(WM_COMMAND, id);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"view", "doc", "child", "main", "app"}));

  // Update-UI: handlers set the state; without one an item is enabled
  // exactly when some target handles its command.
  HMENU menu = CreatePopupMenu();
  for (UINT id = 200; id <= 206; ++id) AppendMenuA(menu, MF_STRING, id, "item");
  main->SendMessage(WM_INITMENUPOPUP, WPARAM(menu), 0);
  for (UINT id = 200; id <= 206; ++id) {
    SCOPED_TRACE(id);
    UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    bool enabled = !(state & MF_GRAYED);
    EXPECT_EQ(enabled, id != 205 && id != 206);
    EXPECT_EQ((state & MF_CHECKED) != 0, id == 201);
  }
  DestroyMenu(menu);

  // The active child frame's toolbar follows the same handlers at the main
  // frame's idle update.
  CFrameWnd* child = main->MDIGetActive();
  CToolBar bar;
  ASSERT_TRUE(bar.Create(child, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE810));
  std::vector<TBBUTTON> buttons;
  for (int id : {200, 201, 205}) buttons.push_back(TBBUTTON{I_IMAGENONE, id, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0});
  ASSERT_TRUE(bar.SetButtons(buttons.data(), int(buttons.size())));
  child->AddControlBar(&bar);
  main->SendMessage(WM_IDLEUPDATECMDUI);
  EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONENABLED, 200));
  EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONCHECKED, 200));
  EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONCHECKED, 201));
  EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONENABLED, 205));
  // The update runs at every idle: it sends a state only where the button's
  // differs, and puts back a state changed behind its back.
  g_barProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(bar.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountStateSends)));
  g_stateSends = 0;
  main->SendMessage(WM_IDLEUPDATECMDUI);
  EXPECT_EQ(g_stateSends, 0);
  ::SendMessageA(bar.m_hWnd, TB_CHECKBUTTON, 201, FALSE);
  ::SendMessageA(bar.m_hWnd, TB_ENABLEBUTTON, 205, TRUE);
  g_stateSends = 0;
  main->SendMessage(WM_IDLEUPDATECMDUI);
  EXPECT_EQ(g_stateSends, 2);
  EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONCHECKED, 201));
  EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONENABLED, 205));
  EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONENABLED, 200));
  SetWindowLongPtrA(bar.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_barProc));
  child->RemoveControlBar(&bar);
  bar.DestroyWindow();

  // Closing the child frame closes its document.
  main->MDIGetActive()->SendMessage(WM_CLOSE);
  EXPECT_TRUE(tmpl->GetDocuments().empty());
  EXPECT_EQ(main->MDIGetActive(), nullptr);
  main->DestroyWindow();
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
}

TEST(CommandRouting, KeysOfTheActiveChildElseTheFrames) {
  TApp app;
  auto* main = new TMain;
  ASSERT_TRUE(main->LoadFrame(1));
  app.m_pMainWnd = main;
  ACCEL frameKeys[] = {{FVIRTKEY, 'M', 203}};
  main->m_hAccelTable = CreateAcceleratorTableA(frameKeys, 1);
  MSG key{main->m_hWnd, WM_KEYDOWN, 'M', 0, 0, {}};
  g_calls.clear();
  EXPECT_TRUE(main->PreTranslateMessage(&key));
  auto* child = new TChild;
  ASSERT_TRUE(child->LoadFrame(3, WS_CHILD | WS_OVERLAPPEDWINDOW, main));
  child->ShowWindow(SW_SHOW);
  child->MDIActivate();
  // A child without keys of its own leaves the frame's.
  EXPECT_TRUE(main->PreTranslateMessage(&key));
  ACCEL childKeys[] = {{FVIRTKEY, 'C', 202}};
  child->m_hAccelTable = CreateAcceleratorTableA(childKeys, 1);
  MSG childKey{main->m_hWnd, WM_KEYDOWN, 'C', 0, 0, {}};
  EXPECT_TRUE(main->PreTranslateMessage(&childKey));
  EXPECT_FALSE(main->PreTranslateMessage(&key));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"main", "main", "child"}));
  DestroyAcceleratorTable(child->m_hAccelTable);
  child->m_hAccelTable = nullptr;
  DestroyAcceleratorTable(main->m_hAccelTable);
  main->m_hAccelTable = nullptr;
  main->DestroyWindow();
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
}

TEST(CommandUI, AMenuItemMadeAPopupOrAnotherCommand) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 300, "item");
  CCmdUI ui;
  ui.m_nID = 300;
  ui.m_pMenu = menu;
  ui.m_nIndex = 0;
  ui.SetCommand(301, "other");
  EXPECT_EQ(GetMenuItemID(menu, 0), 301u);
  HMENU popup = CreatePopupMenu();
  AppendMenuA(popup, MF_STRING, 302, "inner");
  ui.SetPopup(popup, "popup");
  EXPECT_EQ(GetSubMenu(menu, 0), popup);
  char text[32] = "";
  GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "popup");
  DestroyMenu(menu);
}

}  // namespace msgmaptest
