// The main frame as the user sees it: the status panes, the standard
// toolbar by window mode, the macro bar beside it with its list, the status
// texts of special menu items, the greying with a minimized form window,
// the form windows' toolbars, and the bar layout it saves as it goes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "flatbtn.h"
#include "mainframetest.h"
#include "menulisttest.h"
#include "qdksession.h"
#include "testpaths.h"
#include "zwutlshot.h"

namespace usermainframetest {

using mainframetest::NewMainFrame;
using mainframetest::Pump;
using mainframetest::RectIn;

class UserMainFrameTest : public mainframetest::MainFrameTest {
protected:
  // A form window of the frame with the form-window menu.
  CMDIChildWnd* NewChild()
  {
    auto* child = new CMDIChildWnd;
    EXPECT_TRUE(child->LoadFrame(IDR_USER_FORMMENU, WS_CHILD | WS_OVERLAPPEDWINDOW, frame_));
    child->m_hMenuShared = child->m_hMenuDefault;
    child->ShowWindow(SW_SHOW);
    child->MDIActivate();
    frame_->SetMenuForChild(child->m_hMenuShared);
    Pump(50);
    return child;
  }
  std::vector<UINT> ToolbarIds()
  {
    std::vector<UINT> ids;
    for (int i = 0; i < frame_->GetToolBar().GetCount(); ++i)
      ids.push_back(frame_->GetToolBar().GetItemID(i));
    return ids;
  }
};

TEST_F(UserMainFrameTest, StatusBarHasAStretchingPaneAnd200150150)
{
  CStatusBar& bar = frame_->GetStatusBar();
  int edges[4] = {};
  ASSERT_EQ(bar.SendMessage(SB_GETPARTS, 4, LPARAM(edges)), 4);
  RECT client;
  bar.GetClientRect(&client);
  int end = client.right - GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(edges[1] - edges[0], 200);
  EXPECT_EQ(edges[2] - edges[1], 150);
  EXPECT_EQ(end - edges[2], 150);
  EXPECT_EQ(edges[3], -1);
  EXPECT_EQ(edges[0], end - 500);  // pane 0 takes the rest
  frame_->SetUserPane("joe");
  frame_->SetServerPane("localhost");
  EXPECT_EQ(std::string(frame_->GetPaneText(2)), "joe");
  EXPECT_EQ(std::string(frame_->GetPaneText(3)), "localhost");
  char text[64] = "";
  bar.SendMessage(SB_GETTEXTA, 2, LPARAM(text));
  EXPECT_STREQ(text, "joe");
}

TEST_F(UserMainFrameTest, ToolbarFollowsTheWindowMode)
{
  const std::vector<UINT> standard{7502, 7322, 0, 7356, 7357, 0, 7302, 7305, 0, 57608, 57609, 0, 7306, 0, 57669};
  EXPECT_EQ(ToolbarIds(), standard);
  static const struct {
    int mode;
    UINT sixth;  // the button after the second separator
  } kCases[] = {{2, 7303}, {1, 7302}, {4, 7302}, {5, 7302}, {6, 7304}, {7, 7304}, {3, 7302}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    frame_->LoadToolbarForMode(c.mode);
    std::vector<UINT> ids = ToolbarIds();
    ASSERT_EQ(ids.size(), standard.size());
    EXPECT_EQ(ids[6], c.sixth);
  }
  // Modes without a toolbar of their own load nothing.
  frame_->LoadToolbarForMode(2);
  frame_->LoadToolbarForMode(9);
  EXPECT_EQ(ToolbarIds()[6], 7303u);
  frame_->LoadReportToolbar();
  EXPECT_EQ(ToolbarIds(), (std::vector<UINT>{7502, 7322, 0, 7356, 7357, 0, 7377, 7370, 0, 7374, 7373, 0, 7306, 0,
                                             57669}));
  // The toolbar's tool tip and fly-by text come from the command's string.
  EXPECT_TRUE(frame_->GetToolBar().GetBarStyle() & CBRS_TOOLTIPS);
  CString status;
  frame_->GetMessageString(7502, status);
  EXPECT_EQ(std::string(status), "Open the home page");
}

TEST_F(UserMainFrameTest, FormWindowsToolbarsLeaveTheFrameLaidOutAsALayoutWould)
{
  // The bar and the client area where a whole layout of the frame puts them.
  auto places = [this] {
    return std::vector<RECT>{RectIn(frame_->GetToolBar().m_hWnd, frame_->m_hWnd),
                             RectIn(frame_->m_hWndMDIClient, frame_->m_hWnd)};
  };
  auto same = [](const std::vector<RECT>& a, const std::vector<RECT>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const RECT& x, const RECT& y) {
             return EqualRect(&x, &y) != 0;
           });
  };
  // Mode toolbars of one extent, then one of fewer buttons and back.
  static const UINT kLoads[] = {IDR_TOOLBAR_SEARCH, IDR_TOOLBAR_MODIFY, IDR_TOOLBAR_SEARCH, IDR_TOOLBAR_MACRO,
                                IDR_TOOLBAR_SUBMIT, IDR_TOOLBAR_SUBMIT};
  for (UINT id : kLoads) {
    SCOPED_TRACE(id);
    frame_->LoadMainToolBar(id);
    const std::vector<RECT> loaded = places();
    frame_->RecalcLayout();
    EXPECT_TRUE(same(loaded, places()));
  }
}

TEST_F(UserMainFrameTest, MacroBarStartsHiddenThenSitsRightOfTheToolbarWithItsList)
{
  CMacroToolBar& macro = frame_->GetMacroBar();
  EXPECT_FALSE(macro.IsWindowVisible());
  EXPECT_EQ(macro.GetDlgCtrlID(), 0xE805);
  frame_->ShowControlBar(&macro, TRUE);
  Pump(50);
  ASSERT_TRUE(macro.IsWindowVisible());
  RECT tool = RectIn(frame_->GetToolBar().m_hWnd, frame_->m_hWnd);
  RECT bar = RectIn(macro.m_hWnd, frame_->m_hWnd);
  EXPECT_EQ(bar.top, tool.top);
  EXPECT_GE(bar.left, tool.right);
  // The list takes the place of 7318: a gap of 155 pixels; 7319 a thin one.
  int index = macro.CommandToIndex(7318);
  RECT gap;
  macro.GetItemRect(index, &gap);
  EXPECT_EQ(gap.right - gap.left, 155);
  UINT id = 0, style = 0;
  int width = 0;
  macro.GetButtonInfo(macro.CommandToIndex(7319), id, style, width);
  EXPECT_EQ(width, 1);
  EXPECT_TRUE(style & BTNS_SEP);
  HWND list = GetDlgItem(macro.m_hWnd, 9416);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsWindowVisible(list));
  RECT inBar = RectIn(list, macro.m_hWnd);
  EXPECT_GE(inBar.left, gap.left);
  EXPECT_LE(inBar.right, gap.right);
  EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & CBS_DROPDOWNLIST);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_->m_hWnd, zqtest::ScratchPath("zquser_bars.bmp").c_str(), &colours));
  EXPECT_GT(colours, 4);
}

// The list of macros shows whenever its bar does: a bar made visible has
// it at once, a hidden one as it first shows.
TEST_F(UserMainFrameTest, MacroListShowsWithItsBarMadeShownOrHidden)
{
  static const struct {
    const char* name;
    DWORD visible;
  } kCases[] = {{"made shown", WS_VISIBLE}, {"made hidden", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CMacroToolBar bar;
    ASSERT_TRUE(bar.Create(frame_, WS_CHILD | c.visible | CBRS_BOTTOM, 0xE806));
    ASSERT_TRUE(bar.LoadToolBar(IDR_TOOLBAR_MACRO));
    ASSERT_TRUE(bar.CreateMacroList());
    bar.ShowWindow(SW_SHOWNA);
    HWND list = GetDlgItem(bar.m_hWnd, IDC_USER_MACRO_COMBO);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    RECT gap;
    bar.GetItemRect(bar.CommandToIndex(ID_USER_MACRO_LIST), &gap);
    RECT inBar = RectIn(list, bar.m_hWnd);
    EXPECT_EQ(inBar.left, gap.left);
    EXPECT_EQ(inBar.right, gap.right);
    EXPECT_EQ(HFONT(SendMessageA(list, WM_GETFONT, 0, 0)), HFONT(GetStockObject(DEFAULT_GUI_FONT)));
    // Shown again, the bar keeps its one list.
    bar.ShowWindow(SW_HIDE);
    bar.ShowWindow(SW_SHOWNA);
    EXPECT_EQ(GetDlgItem(bar.m_hWnd, IDC_USER_MACRO_COMBO), list);
    EXPECT_EQ(GetWindow(GetWindow(bar.m_hWnd, GW_CHILD), GW_HWNDNEXT), nullptr);
  }
}

TEST_F(UserMainFrameTest, SpecialMenuItemsShowTheirStatusTexts)
{
  static const struct {
    UINT item;
    const char* text;
    UINT string;
  } kCases[] = {{4301, "Open this request", 4300},    {4100, "Create a new request", 4100},
                {4250, "Search for requests", 4200},  {2002, "Position panes", 5161},
                {27400, "Run the predefined search", 5425}, {32088, "View the most recent search", 5480}};
  HMENU menu = GetMenu(frame_->m_hWnd);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.item);
    frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(c.item, MF_STRING), LPARAM(menu));
    EXPECT_EQ(std::string(frame_->GetPaneText(0)), c.text);
    EXPECT_EQ(frame_->GetHelpIdOverride(), int(c.string) + 0x10000);
  }
  // An ordinary item clears the override; help asked while a menu is
  // tracked is answered without a help window.
  frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_USER_OPTIONS, MF_STRING), LPARAM(menu));
  EXPECT_EQ(frame_->GetHelpIdOverride(), -1);
  frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(4301, MF_STRING), LPARAM(menu));
  EXPECT_EQ(frame_->SendMessage(WM_COMMANDHELP, 0, 0), TRUE);
  EXPECT_EQ(frame_->GetHelpIdOverride(), -1);
}

TEST_F(UserMainFrameTest, MinimizedFormWindowGreysMenusDownToTheBarItemsAndTheirButtons)
{
  CMDIChildWnd* child = NewChild();
  child->ShowWindow(SW_MINIMIZE);
  Pump(50);
  HMENU bar = GetMenu(frame_->m_hWnd);
  ASSERT_GE(GetMenuItemCount(bar), 4);
  static const struct {
    const char* title;
    int greyed;      // items greyed from the top
    UINT stays;      // an item after them that keeps its handler's state
  } kCases[] = {{"&Edit", 4, 0}, {"&View", 3, ID_VIEW_TOOLBAR}, {"&Actions", 4, 0}, {"&File", 0, ID_APP_EXIT}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    HMENU popup = menulisttest::Popup(bar, c.title);
    ASSERT_NE(popup, nullptr);
    frame_->SendMessage(WM_INITMENUPOPUP, WPARAM(popup), 0);
    for (int i = 0; i < c.greyed; ++i) {
      if (GetMenuItemID(popup, i) != 0) {
        EXPECT_TRUE(GetMenuState(popup, UINT(i), MF_BYPOSITION) & MF_GRAYED) << i;
      }
    }
    if (c.stays) {
      EXPECT_FALSE(GetMenuState(popup, c.stays, MF_BYCOMMAND) & MF_GRAYED);
    }
  }
  // The buttons of the Actions and View items go grey; Home (no menu item
  // of those) keeps its state.
  frame_->GetToolBar().OnUpdateCmdUI(frame_, TRUE);
  EXPECT_FALSE(frame_->GetToolBar().IsButtonEnabled(ID_FORM_SAVE));
  EXPECT_FALSE(frame_->GetToolBar().IsButtonEnabled(ID_FORM_NEW_REQUEST));
  EXPECT_FALSE(frame_->GetToolBar().IsButtonEnabled(ID_FORM_NEW_SEARCH));
  EXPECT_TRUE(frame_->GetToolBar().IsButtonEnabled(ID_USER_HOME));
  child->DestroyWindow();
}

TEST_F(UserMainFrameTest, FormWindowBarWithoutButtonsIsNeverShown)
{
  CMDIChildWnd* first = NewChild();
  CToolBar withButtons;
  ASSERT_TRUE(withButtons.Create(frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE810));
  ASSERT_TRUE(withButtons.LoadToolBar(IDR_TOOLBAR_MACRO));
  withButtons.EnableDocking(CBRS_ALIGN_ANY);
  frame_->DockControlBar(&withButtons, AFX_IDW_DOCKBAR_TOP);
  frame_->RegisterUserBar(first, &withButtons);
  EXPECT_TRUE(withButtons.IsWindowVisible());
  EXPECT_TRUE(frame_->IsUserBarVisible(first));

  CMDIChildWnd* second = NewChild();
  CToolBar empty;
  ASSERT_TRUE(empty.Create(frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE811));
  frame_->RegisterUserBar(second, &empty);
  frame_->ShowUserBarOf(second, false);
  EXPECT_FALSE(empty.IsWindowVisible());
  EXPECT_FALSE(frame_->IsUserBarVisible(second));
  // Activating the window without buttons hid the previous window's bar.
  EXPECT_FALSE(withButtons.IsWindowVisible());
  frame_->ShowUserBarOf(first, false);
  EXPECT_TRUE(withButtons.IsWindowVisible());
  frame_->UnregisterUserBar(first);
  frame_->UnregisterUserBar(second);
  EXPECT_FALSE(withButtons.IsWindowVisible());
  second->DestroyWindow();
  first->DestroyWindow();
}

// Timer 101 drops the hot state of the banner button under the cursor
// once the cursor has left the button's window, and keeps it before.
TEST_F(UserMainFrameTest, TimerDropsTheHotBannerButtonOnceTheCursorLeftItsWindow)
{
  CFlatButton button(frame_, nullptr);
  button.SetHot(TRUE);
  g_pHotFlatButton = &button;
  RECT window;
  frame_->GetWindowRect(&window);
  const struct {
    const char* where;
    POINT cursor;
    bool hot;
  } kCases[] = {
      {"inside", {(window.left + window.right) / 2, (window.top + window.bottom) / 2}, true},
      {"left", {window.right + 30, window.bottom + 30}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where);
    SetCursorPos(c.cursor.x, c.cursor.y);
    frame_->SendMessage(WM_TIMER, 101);
    EXPECT_EQ(button.IsHot() != FALSE, c.hot);
    EXPECT_EQ(g_pHotFlatButton, c.hot ? &button : nullptr);
  }
}

TEST_F(UserMainFrameTest, DestroyWritesTheToolbarLayoutEvenWithoutWindowSaving)
{
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  std::string ini = std::string(temp) + "zqframe" + std::to_string(GetCurrentProcessId()) + ".ini";
  DeleteFileA(ini.c_str());
  app_.m_strProfileName = ini.c_str();
  frame_->SendMessage(WM_CLOSE);
  EXPECT_EQ(app_.m_pMainWnd, nullptr);
  std::ifstream in(ini);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("[Toolbars-Summary]"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("[Toolbars-Bar0]"), std::string::npos);
  DeleteFileA(ini.c_str());
}

TEST_F(UserMainFrameTest, RecordingChangesTheRecordTextAndAskedNoToExitKeepsEverything)
{
  CQDKSession session(nullptr, 2, nullptr, 1, 0);
  app_.SetDefaultSession(&session);
  CString text;
  frame_->GetMessageString(ID_USER_RECORD_MACRO, text);
  EXPECT_EQ(std::string(text), "Record a macro");
  session.GetMacroRecorder()->Start();
  frame_->GetMessageString(ID_USER_RECORD_MACRO, text);
  EXPECT_EQ(std::string(text), "Cancel macro recording");
  app_.answer = IDNO;
  frame_->SendMessage(WM_CLOSE);
  ASSERT_EQ(app_.boxes.size(), 1u);
  EXPECT_EQ(app_.boxes[0].rfind("There is a recording operation in progress.\n", 0), 0u);
  EXPECT_EQ(app_.m_pMainWnd, frame_);
  EXPECT_TRUE(session.GetMacroRecorder()->IsRecording());
  // Yes ends the recording and the frame.
  app_.answer = IDYES;
  frame_->SendMessage(WM_CLOSE);
  EXPECT_EQ(app_.m_pMainWnd, nullptr);
  EXPECT_FALSE(session.GetMacroRecorder()->IsRecording());
  app_.SetDefaultSession(nullptr);
}

TEST_F(UserMainFrameTest, RealizesTheProgramsPaletteWhenOneWasMade)
{
  EXPECT_EQ(frame_->SendMessage(WM_QUERYNEWPALETTE), 0);
  CBitmap picture;
  ASSERT_TRUE(picture.LoadBitmap(IDB_SPLASH, app_.GetPalette()));
  EXPECT_EQ(app_.GetPalette()->GetEntryCount(), 256);
  EXPECT_EQ(frame_->SendMessage(WM_QUERYNEWPALETTE), TRUE);
}

}  // namespace usermainframetest
