// The window layout: the exact entries of "WIN-POSITION" read back from
// zq.ini, the order and places of restored windows, the main frame's show
// state, the conversion of the old layout, and the rest of the user's file
// kept byte for byte when the layout is saved.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "formframetest.h"
#include "frameinfo.h"
#include "objlisttest.h"
#include "cspref.h"
#include "csworkspace.h"
#include "testpaths.h"
#include "windowlayout.h"
#include "zwutlshot.h"

namespace windowlayouttest {

using formframetest::FormFrameTest;

class WindowLayoutTest : public FormFrameTest {};

std::string Zeros(int n)
{
  std::string s;
  for (int i = 0; i < n; ++i)
    s += ",0";
  return s;
}

// "FrameInt%d" of a new window of the mode in layout 2002: only the form
// shows, at the size of its view's window; both bars hidden at the bottom.
std::string NewWindowNumbers(int nMode, CUserChildFrame& frame)
{
  int shown = -1, cx = 0, cy = 0;
  frame.GetPane(0, shown, cx, cy);
  EXPECT_EQ(0, shown);
  RECT rc;
  frame.GetFormView()->GetWindowRect(&rc);
  char text[128];
  snprintf(text, sizeof text, "%d,2002,0,%d,%d,1,%d,%d", nMode, cx, cy, int(rc.right - rc.left),
           int(rc.bottom - rc.top));
  return text + Zeros(7) + ",3" + Zeros(7) + ",3";
}

TEST_F(WindowLayoutTest, RecordsWriteTheirEntriesExactly)
{
  CUserChildFrameInfo info;
  info.m_nIndex = 1;
  info.m_form.SetName("Orders");
  info.m_server.SetName("alpha");
  info.m_nKind = kFrameForm;
  info.m_rect = CRect(10, 10, 610, 410);
  info.m_nWindowMode = 2;
  info.m_nPaneLayout = 2002;
  info.m_panes[0] = {1, 0, 0};
  info.m_panes[1] = {1, 0, 0};
  info.m_file = ini_.c_str();
  EXPECT_EQ(1, info.Write());
  EXPECT_EQ("Orders,alpha,1,10,10,610,410,0", IniValue("WIN-POSITION", "Frame1"));
  EXPECT_EQ("2,2002,1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", IniValue("WIN-POSITION", "FrameInt1"));

  CUserChildFrameInfo back;
  back.m_nIndex = 1;
  back.m_file = ini_.c_str();
  ASSERT_TRUE(back.Read());
  EXPECT_STREQ("Orders", back.m_form.GetName());
  EXPECT_STREQ("alpha", back.m_server.GetName());
  EXPECT_EQ(CRect(10, 10, 610, 410), back.m_rect);
  EXPECT_EQ(info.FormatNumbers(), back.FormatNumbers());
}

// A name holding ',' would come back split: such a window is not saved.
TEST_F(WindowLayoutTest, NamesHoldingACommaAreNotSaved)
{
  static const struct {
    const char* form;
    const char* server;
  } kCases[] = {{"Orders, old", "alpha"}, {"Orders", "al,pha"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.form) + "/" + c.server);
    CUserChildFrameInfo info;
    info.m_nIndex = 4;
    info.m_form.SetName(c.form);
    info.m_server.SetName(c.server);
    info.m_file = ini_.c_str();
    EXPECT_EQ(0, info.Write());
    EXPECT_EQ("<none>", IniValue("WIN-POSITION", "Frame4"));
    EXPECT_EQ("<none>", IniValue("WIN-POSITION", "FrameInt4"));
  }
}

TEST_F(WindowLayoutTest, PaneRecordsNeedExactlyTwentyFourNumbers)
{
  static const struct {
    std::string text;
    bool accepted;
  } kCases[] = {
      {"1,2003" + Zeros(22), true},
      {"1,2003" + Zeros(21), false},
      {"1,2003" + Zeros(23), false},
      {"1, 2003,\t0" + Zeros(21), true},
      {"1,2003" + Zeros(22) + ",", false},
      {"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CUserChildFrameInfo info;
    EXPECT_EQ(c.accepted, info.ParseNumbers(c.text.c_str()));
    if (c.accepted) {
      EXPECT_EQ(2003, info.m_nPaneLayout);
    }
  }
}

TEST_F(WindowLayoutTest, DockSideFollowsTheAlignmentInItsOrder)
{
  static const struct {
    DWORD style;
    int side;
  } kCases[] = {{CBRS_ALIGN_TOP, 1},
                {CBRS_ALIGN_BOTTOM, 3},
                {CBRS_ALIGN_LEFT, 0},
                {CBRS_ALIGN_RIGHT, 2},
                {CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT, 1},
                {CBRS_ALIGN_BOTTOM | CBRS_ALIGN_RIGHT, 3},
                {0, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.style);
    EXPECT_EQ(c.side, DockSideOfStyle(c.style));
  }
}

// Requests1 (A) on top of Requests2 (B), with windows of other modes
// between them that are not saved and take no number.
TEST_F(WindowLayoutTest, SavesFromTheTopAndRestoresTheTopmostLast)
{
  CUserChildFrame* pB = OpenWindow("Requests2", 2);
  ASSERT_NE(pB, nullptr) << StatusText();
  pB->MoveWindow(CRect(200, 120, 600, 420));
  for (int nMode : {3, 4, 5}) {
    CUserChildFrame* pOther = OpenWindow("Requests1", 1);
    ASSERT_NE(pOther, nullptr);
    pOther->GetFormView()->SetWindowMode(nMode);
  }
  CUserChildFrame* pA = OpenWindow("Requests1", 1);
  ASSERT_NE(pA, nullptr);
  pA->MoveWindow(CRect(10, 10, 410, 260));

  // Local preferences lose the entries of windows no longer open.
  SetIniValue("WIN-POSITION", "Frame5", "stale,localhost,1,0,0,1,1,0");
  SaveWindowLayout(ini_.c_str());
  EXPECT_EQ("<none>", IniValue("WIN-POSITION", "Frame5"));
  EXPECT_EQ("Requests1,localhost,1,10,10,410,260,0", IniValue("WIN-POSITION", "Frame1"));
  EXPECT_EQ(NewWindowNumbers(1, *pA), IniValue("WIN-POSITION", "FrameInt1"));
  EXPECT_EQ("Requests2,localhost,1,200,120,600,420,0", IniValue("WIN-POSITION", "Frame2"));
  EXPECT_EQ(NewWindowNumbers(2, *pB), IniValue("WIN-POSITION", "FrameInt2"));
  EXPECT_EQ("3", IniValue("WIN-POSITION", "WinCount"));
  EXPECT_EQ("<none>", IniValue("WIN-POSITION", "Frame3"));
  EXPECT_EQ(0, IniValue("WIN-POSITION", "Frame0").rfind(",,0,", 0));
  EXPECT_EQ(3, GetSavedWindowCount());

  // A's saved panes and prompt bar come back into its new frame: the
  // results list alone, the prompt bar docked on top.
  SetIniValue("WIN-POSITION", "FrameInt1", ("1,2001,1,0,0,0,0,0,1,1" + Zeros(5) + ",1" + Zeros(8)).c_str());
  CloseChildren();
  // The bars follow their "Desktop" switches.
  CUserPreferences& prefs = *qdk_->GetWorkspace()->GetPreferences();
  prefs.ShowToolBar = "1";
  prefs.ShowStatusBar = "1";
  prefs.ShowMacroBar = "0";
  frame_->ShowControlBar(&frame_->GetMacroBar(), TRUE, FALSE);
  frame_->ShowControlBar(&frame_->GetStatusBar(), FALSE, FALSE);
  int nShow = 0;
  RestoreMainFrameLayout(&nShow, ini_.c_str());
  RestoreWindowLayout(ini_.c_str());
  EXPECT_TRUE(frame_->GetToolBar().IsVisible());
  EXPECT_TRUE(frame_->GetStatusBar().IsVisible());
  EXPECT_FALSE(frame_->GetMacroBar().IsVisible());
  EXPECT_EQ((std::vector<std::string>{"Requests1", "Requests2"}), StackedForms());
  CUserChildFrame* pTop = TopChild();
  ASSERT_NE(pTop, nullptr);
  EXPECT_EQ(1, pTop->GetFormView()->GetWindowMode());
  EXPECT_EQ(2001, pTop->GetLayout());
  EXPECT_TRUE(pTop->IsPaneVisible(CUserChildFrame::kResultsPane));
  EXPECT_FALSE(pTop->IsPaneVisible(CUserChildFrame::kDetailsPane));
  EXPECT_TRUE(pTop->IsPromptBarVisible());
  EXPECT_EQ(DWORD(CBRS_ALIGN_TOP), pTop->GetPromptBarSide());
  EXPECT_EQ(CRect(10, 10, 410, 260), mainframetest::RectIn(pTop->m_hWnd, frame_->m_hWndMDIClient));
  HWND hSecond = GetWindow(pTop->m_hWnd, GW_HWNDNEXT);
  EXPECT_EQ(CRect(200, 120, 600, 420), mainframetest::RectIn(hSecond, frame_->m_hWndMDIClient));
  EXPECT_EQ(nullptr, GetRestoringFrameInfo());

  mainframetest::Pump(200);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_->m_hWnd, zqtest::ScratchPath("windowlayout.bmp").c_str(), &colours));
  EXPECT_GT(colours, 4);
}

// Saving the layout rewrites its own section only: every other line of the
// user's file keeps its bytes, comments, lines without "=" and sections the
// program does not know included; the section's own stale and malformed
// lines go with it (local preferences keep only the windows now open).
TEST_F(WindowLayoutTest, SavingTheLayoutKeepsTheRestOfTheFile)
{
  // (Blank lines are the system's profile writer's to keep or drop.)
  const std::string head = "; the user's own note\r\n[Desktop]\r\nShowToolBar=1\r\nnot a setting\r\n";
  const std::string layout = "[WIN-POSITION]\r\nWinCount=7\r\nFrame3=stale\r\nFrameInt3=1,2,x\r\ngarbage\r\n";
  const std::string tail = "[Later Version]\r\nColour=red\r\n=no key\r\n";
  objlisttest::WriteFile(ini_, head + layout + tail);
  CUserChildFrame* pOne = OpenWindow("Requests1", 1);
  ASSERT_NE(pOne, nullptr) << StatusText();
  pOne->MoveWindow(CRect(10, 10, 410, 260));
  SaveWindowLayout(ini_.c_str());
  const std::string after = objlisttest::ReadFile(ini_);
  EXPECT_EQ(head, after.substr(0, head.size())) << after;
  EXPECT_NE(std::string::npos, after.find(tail)) << after;
  for (const char* gone : {"Frame3=", "FrameInt3=", "garbage", "WinCount=7"})
    EXPECT_EQ(std::string::npos, after.find(gone)) << gone << "\n" << after;
  EXPECT_EQ("Requests1,localhost,1,10,10,410,260,0", IniValue("WIN-POSITION", "Frame1"));
  EXPECT_EQ("2", IniValue("WIN-POSITION", "WinCount"));
}

// A window whose pane record is missing or malformed is left closed; it
// does not open with the values of the window restored before it.
TEST_F(WindowLayoutTest, WindowsWithoutAValidPaneRecordAreSkipped)
{
  SetIniValue("WIN-POSITION", "Frame0", ",,0,0,0,800,600,0");
  SetIniValue("WIN-POSITION", "Frame1", "Requests1,localhost,1,0,0,300,200,0");
  SetIniValue("WIN-POSITION", "Frame2", "Requests2,localhost,1,0,0,300,200,0");
  SetIniValue("WIN-POSITION", "FrameInt2", ("2,2002" + Zeros(21)).c_str());
  SetIniValue("WIN-POSITION", "Frame3", "Requests1,localhost,1,0,0,300,200,0");
  SetIniValue("WIN-POSITION", "FrameInt3", ("2,2002" + Zeros(22)).c_str());
  SetIniValue("WIN-POSITION", "Frame4", "Requests2,,1,0,0,300,200,0");
  SetIniValue("WIN-POSITION", "FrameInt4", ("2,2002" + Zeros(22)).c_str());
  SetIniValue("WIN-POSITION", "WinCount", "5");
  RestoreWindowLayout(ini_.c_str());
  EXPECT_EQ((std::vector<std::string>{"Requests1"}), StackedForms());
  EXPECT_EQ(5, GetSavedWindowCount());
}

TEST_F(WindowLayoutTest, CustomizeWindowsOpenByKind)
{
  SetIniValue("WIN-POSITION", "Frame1", "Requests1,localhost,2,0,0,300,200,0");
  SetIniValue("WIN-POSITION", "Frame2", "Requests2,localhost,3,0,0,300,200,0");
  SetIniValue("WIN-POSITION", "Frame3", "Requests2,localhost,0,0,0,300,200,0");
  SetIniValue("WIN-POSITION", "WinCount", "4");
  RestoreWindowLayout(ini_.c_str());
  EXPECT_EQ((std::vector<std::string>{"defaults Requests2 localhost", "view Requests1 localhost"}), app_.customize);
  EXPECT_TRUE(StackedForms().empty());
}

// Started for an application, only windows of its forms on its server
// come back; an application without forms keeps every window closed.
TEST_F(WindowLayoutTest, AnApplicationsProgramSkipsOtherWindows)
{
  SetIniValue("WIN-POSITION", "Frame1", "Requests1,localhost,1,0,0,300,200,0");
  SetIniValue("WIN-POSITION", "FrameInt1", ("2,2002" + Zeros(22)).c_str());
  SetIniValue("WIN-POSITION", "WinCount", "2");
  app_.SetCommandLineApplication("Helpdesk", "localhost");
  RestoreWindowLayout(ini_.c_str());
  app_.SetCommandLineApplication("", "");
  EXPECT_TRUE(StackedForms().empty());
  RestoreWindowLayout(ini_.c_str());
  EXPECT_EQ((std::vector<std::string>{"Requests1"}), StackedForms());
}

TEST_F(WindowLayoutTest, MaximizeSwitchWinsOverTheSavedPlace)
{
  static const struct {
    const char* maximize;
    int command;
    bool zoomed;
  } kCases[] = {{"1", SW_MAXIMIZE, true}, {"0", SW_RESTORE, false}, {"", SW_RESTORE, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.maximize);
    frame_->ShowWindow(SW_RESTORE);
    // A normal main frame saved at (20, 30)-(620, 470).
    SetIniValue("WIN-POSITION", "Frame0", ",,0,20,30,620,470,0");
    qdk_->GetWorkspace()->GetPreferences()->Maximize_ZQ = c.maximize;
    int nShow = 0;
    RestoreMainFrameLayout(&nShow, ini_.c_str());
    EXPECT_EQ(c.command, nShow);
    EXPECT_EQ(c.zoomed, IsZoomed(frame_->m_hWnd) != FALSE);
    if (!c.zoomed) {
      RECT rc;
      GetWindowRect(frame_->m_hWnd, &rc);
      EXPECT_EQ(CRect(20, 30, 620, 470), CRect(rc));
    }
  }
}

TEST_F(WindowLayoutTest, OldLayoutConvertsOnce)
{
  SetIniValue("WIN-POSTIONS", "WIN_0", "5 6 700 500 2");
  SetIniValue("Open Query Windows", "Open0", "My Form Name serverA 10 20 300 1 2");
  SetIniValue("Open Query Windows", "Open1", "not a window");
  SetIniValue("Open Query Windows", "Open2", "Requests1  localhost  1 2 300 200 1");
  SetIniValue("Open Submit Windows", "Open0", "Requests2 localhost 0 0 100 100 0");
  SetIniValue("WIN-POSITION", "Frame7", "stale,localhost,1,0,0,1,1,0");
  MigrateOldWindowLayout(ini_.c_str());

  EXPECT_EQ(",,0,5,6,705,506,2", IniValue("WIN-POSITION", "Frame0"));
  EXPECT_EQ("My Form Name,serverA,1,10,20,310,50,2", IniValue("WIN-POSITION", "Frame1"));
  EXPECT_EQ("2,2002" + Zeros(22), IniValue("WIN-POSITION", "FrameInt1"));
  EXPECT_EQ("Requests1,localhost,1,1,2,301,202,1", IniValue("WIN-POSITION", "Frame2"));
  EXPECT_EQ("Requests2,localhost,1,0,0,100,100,0", IniValue("WIN-POSITION", "Frame3"));
  EXPECT_EQ("1,2002" + Zeros(22), IniValue("WIN-POSITION", "FrameInt3"));
  EXPECT_EQ("4", IniValue("WIN-POSITION", "WinCount"));
  EXPECT_EQ("<none>", IniValue("WIN-POSITION", "Frame7"));
  EXPECT_EQ("", IniValue("WIN-POSTIONS", "WIN_0"));
  EXPECT_EQ("<none>", IniValue("Open Query Windows", "Open0"));
  EXPECT_EQ("<none>", IniValue("Open Submit Windows", "Open0"));

  // The old key is cleared: a second run changes nothing.
  SetIniValue("Open Query Windows", "Open0", "Other serverB 1 1 1 1 0");
  MigrateOldWindowLayout(ini_.c_str());
  EXPECT_EQ("My Form Name,serverA,1,10,20,310,50,2", IniValue("WIN-POSITION", "Frame1"));
}

// Closing the main window saves the layout to the user's ini file when
// "SaveWindowsOnExit" is "1".
TEST_F(WindowLayoutTest, ClosingTheMainWindowSavesWhenAsked)
{
  CUserWorkspace& workspace = *qdk_->GetWorkspace();
  workspace.GetPreferences()->SaveWindowsOnExit = "1";
  const std::string userIni = static_cast<const char*>(workspace.GetUserIniPath());
  ASSERT_FALSE(userIni.empty());
  frame_->SendMessage(WM_CLOSE);
  char buffer[64];
  GetPrivateProfileStringA("WIN-POSITION", "WinCount", "<none>", buffer, sizeof buffer, userIni.c_str());
  EXPECT_STREQ("1", buffer);
  GetPrivateProfileStringA("WIN-POSITION", "Frame0", "<none>", buffer, sizeof buffer, userIni.c_str());
  EXPECT_EQ(0, std::string(buffer).rfind(",,0,", 0)) << buffer;
}

}  // namespace windowlayouttest
