// The user client from start to exit, as a person runs it: a home folder
// whose server list names two test servers, the splash screen over the
// start (topmost, no taskbar button, gone after three seconds or at once
// on a key or click), the login dialog typed into over the main window,
// the user in status pane 2, one user check per server, and the bar
// layout written as the program ends. Screenshots of the splash, the login
// over the main window and the main window logged in are kept.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../../server/test_server.h"
#include "../../zqsfc/zfcserverfixture.h"
#include "cappenv.h"
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"
#include "zfcopenwnd.h"
#include "mainframeres.h"
#include "mainframetest.h"
#include "optionsres.h"
#include "oskeepawake.h"
#include "cspref.h"
#include "csworkspace.h"
#include "qdksessionmgr.h"
#include "splash.h"
#include "usermainframe.h"
#include "testhooks.h"
#include "testpaths.h"
#include "zlogintesthost.h"
#include "zwutlres.h"
#include "zwutlshot.h"
#include "zwutltest.h"

namespace userappstarttest {

using mainframetest::Pump;
using mainframetest::PumpUntil;

// The shown splash window of this process (a dialog of the picture's
// size), or null.
HWND FindSplash()
{
  struct Find {
    HWND found;
  } f{nullptr};
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        char cls[16] = "";
        GetClassNameA(w, cls, sizeof cls);
        RECT rc;
        GetWindowRect(w, &rc);
        if (pid != GetCurrentProcessId() || !IsWindowVisible(w) || strcmp(cls, "#32770") ||
            rc.right - rc.left != 400 || rc.bottom - rc.top != 240)
          return TRUE;
        reinterpret_cast<Find*>(l)->found = w;
        return FALSE;
      },
      LPARAM(&f));
  return f.found;
}

std::string ReadText(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class UserAppStartTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    zwutltest::ClearEnvironment();
    home_ = zqtest::ScratchPath(("zquserhome" + std::to_string(GetTickCount())).c_str());
    CreateDirectoryA(home_.c_str(), nullptr);
    CGNString joe("joe"), folder(home_.c_str());
    ASSERT_EQ(1, CAppEnv::AddUser(joe, folder));
  }
  void TearDown() override
  {
    if (app_.m_pMainWnd)
      app_.m_pMainWnd->DestroyWindow();
    app_.ExitInstance();
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    zwutltest::ClearEnvironment();
  }
  // Two servers of the home folder's list, both knowing joe, with the
  // extra fixture lines.
  void StartServers(const std::string& extra = "")
  {
    const std::string fixture = LoginFixture() + "info 4 char 7.1.0\ninfo 50 integer 0\npassword joe pw\n" + extra;
    ASSERT_TRUE(first_.StartWithState(11, fixture)) << first_.error();
    ASSERT_TRUE(second_.StartWithState(11, fixture)) << second_.error();
    std::ofstream list(home_ + "\\ZQ", std::ios::binary);
    list << "localhost ZQ;NT;" << first_.port() << ";;390620\r\n"
         << "127.0.0.1 ZQ;NT;" << second_.port() << ";;390620\r\n";
  }

  // Starts the program, the steps answering its dialogs as they show.
  BOOL StartAnswering(std::vector<Step> steps)
  {
    g_steps = &steps;
    g_next = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
    const BOOL bStarted = app_.InitInstance();
    KillTimer(nullptr, timer);
    return bStarted;
  }

  mainframetest::RecordingApp app_;
  TestServer first_, second_;
  std::string home_;
};

// First in the file: no guard of the process has looked the keep-awake
// machinery up yet. The start's own guard owns it, so its thread lives on
// after the session's and the login's server calls (a call's guard that
// owned it would end it with the call) and goes at the exit.
TEST_F(UserAppStartTest, TheKeepAwakeThreadLivesFromTheStartToTheExit)
{
  ASSERT_EQ(OSKeepAwake::m_bLibraryLoaded, 0) << "a guard came before the start";
  StartServers();
  ASSERT_TRUE(StartAnswering({{"Login", [&](HWND dialog) {
                                 Type(dialog, IDC_ZWUTL_USER, "joe");
                                 Type(dialog, IDC_ZWUTL_PASSWORD, "pw");
                                 Click(dialog, IDOK);
                               }}}));
  EXPECT_EQ(first_.OutputLines("32 user joe").size(), 1u);
  ASSERT_NE(OSKeepAwake::m_thread, nullptr);
  EXPECT_EQ(WaitForSingleObject(OSKeepAwake::m_thread, 0), DWORD(WAIT_TIMEOUT));
  app_.m_pMainWnd->SendMessage(WM_CLOSE);
  app_.ExitInstance();
  EXPECT_EQ(OSKeepAwake::m_thread, nullptr);
}

TEST_F(UserAppStartTest, StartsWithTheSplashLogsInToBothServersAndSavesTheBarsAtExit)
{
  StartServers();
  DWORD started = GetTickCount();
  HWND splash = nullptr;
  LONG splashExStyle = 0;
  DWORD splashGone = 0;
  int colours = 0;
  std::vector<Step> steps{
      {"Login", [&](HWND dialog) {
         // The splash shows over the start and goes by itself.
         splash = FindSplash();
         if (splash) {
           splashExStyle = GetWindowLongA(splash, GWL_EXSTYLE);
           EXPECT_TRUE(zwutltest::SaveScreenshot(splash, zqtest::ScratchPath("zquser_splash.bmp").c_str(), &colours));
           EXPECT_GT(colours, 4);
           PumpUntil([&] { return !IsWindowVisible(splash) || !IsWindow(splash); }, 6000);
           splashGone = GetTickCount();
         }
         Type(dialog, IDC_ZWUTL_USER, "joe");
         Type(dialog, IDC_ZWUTL_PASSWORD, "pw");
         Pump(100);
         EXPECT_TRUE(zwutltest::SaveScreenArea(app_.m_pMainWnd->m_hWnd, 0,
                                               zqtest::ScratchPath("zquser_login.bmp").c_str(), &colours));
         Click(dialog, IDOK);
       }}};
  g_steps = &steps;
  g_next = 0;
  UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
  BOOL started_ok = app_.InitInstance();
  KillTimer(nullptr, timer);
  ASSERT_TRUE(started_ok);
  EXPECT_EQ(g_next, steps.size()) << "steps left undone";

  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splashExStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(splashExStyle & WS_EX_TOOLWINDOW);
  EXPECT_GE(int(splashGone - started), 2500);
  EXPECT_LE(int(splashGone - started), 5000);

  auto* frame = dynamic_cast<CUserMainFrame*>(app_.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  char cls[32] = "";
  GetClassNameA(frame->m_hWnd, cls, sizeof cls);
  EXPECT_STREQ(cls, "ZqFrame");
  EXPECT_EQ(std::string(frame->GetPaneText(2)), "joe");
  // The idle update leaves the program's own panes alone.
  frame->OnIdleUpdateCmdUI();
  char shown[64] = "";
  frame->GetStatusBar().SendMessage(SB_GETTEXTA, 2, LPARAM(shown));
  EXPECT_STREQ(shown, "joe");
  EXPECT_EQ(first_.OutputLines("32 user joe").size(), 1u);
  EXPECT_EQ(second_.OutputLines("32 user joe").size(), 1u);
  CQDKSession* session = app_.GetSessionManager()->GetDefaultSession();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->IsLoggedIn(), 1);
  EXPECT_EQ(session->GetServerNameList().GetCount(), 2);
  EXPECT_EQ(app_.GetDefaultSession(), session);
  Pump(200);
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame->m_hWnd, zqtest::ScratchPath("zquser_main.bmp").c_str(), &colours));
  EXPECT_TRUE(app_.boxes.empty()) << app_.boxes.front();

  frame->SendMessage(WM_CLOSE);
  EXPECT_EQ(app_.m_pMainWnd, nullptr);
  app_.ExitInstance();
  EXPECT_EQ(app_.GetSessionManager(), nullptr);
  std::string ini = ReadText(home_ + "\\zq.ini");
  EXPECT_NE(ini.find("[Toolbars-Summary]"), std::string::npos) << ini;
}

// A fresh profile (a home folder with only its server list): the program
// starts with the tool bar and the status bar, the preferences at their
// defaults; what View and Options change is in zq.ini and comes back at
// the next start.
TEST_F(UserAppStartTest, AFreshProfileStartsWithTheBarsAndKeepsItsPreferencesForTheNextStart)
{
  StartServers();
  auto login = [] {
    return std::vector<Step>{{"Login", [](HWND dialog) {
                                Type(dialog, IDC_ZWUTL_USER, "joe");
                                Type(dialog, IDC_ZWUTL_PASSWORD, "pw");
                                Click(dialog, IDOK);
                              }}};
  };
  ASSERT_TRUE(StartAnswering(login()));
  auto* frame = dynamic_cast<CUserMainFrame*>(app_.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  Pump(200);
  EXPECT_TRUE(frame->GetToolBar().IsVisible());
  EXPECT_TRUE(frame->GetStatusBar().IsVisible());
  EXPECT_EQ(std::string(frame->GetPaneText(2)), "joe");
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame->m_hWnd, zqtest::ScratchPath("zquser_fresh.bmp").c_str(), &colours));
  CUserPreferences* prefs = app_.GetDefaultSession()->GetWorkspace()->GetPreferences();
  ASSERT_NE(prefs, nullptr);
  EXPECT_STREQ(static_cast<const char*>(prefs->SchemasToRemember), "5");
  EXPECT_STREQ(static_cast<const char*>(prefs->ShowToolBar), "1");
  EXPECT_STREQ(static_cast<const char*>(prefs->ActiveLinkFile), "workflow.log");

  // View > Toolbar hides it and says so in the profile.
  frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
  Pump(100);
  EXPECT_FALSE(frame->GetToolBar().IsVisible());
  // Options: a new list size, the advanced search bar and the active-link
  // log, OK on the Logging page.
  std::string logFile;
  std::vector<Step> options{{"Options", [&](HWND sheet) {
                               SendMessageA(sheet, PSM_SETCURSEL, 0, 0);
                               HWND general = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                               SetDlgItemTextA(general, IDC_GEN_RECENT_COUNT, "7");
                               SendMessageA(GetDlgItem(general, IDC_GEN_QUERY_BAR), BM_CLICK, 0, 0);
                               HWND tab = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
                               for (int i = 0; i < int(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0)); ++i) {
                                 char title[32] = "";
                                 TCITEMA item{};
                                 item.mask = TCIF_TEXT;
                                 item.pszText = title;
                                 item.cchTextMax = sizeof title;
                                 SendMessageA(tab, TCM_GETITEMA, WPARAM(i), LPARAM(&item));
                                 if (strcmp(title, "Logging")) continue;
                                 SendMessageA(sheet, PSM_SETCURSEL, WPARAM(i), 0);
                                 HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                                 SendMessageA(GetDlgItem(page, IDC_LOG_ACTIVE_LINKS), BM_CLICK, 0, 0);
                                 logFile = TextOf(GetDlgItem(page, IDC_LOG_FILE));
                                 SetDlgItemTextA(page, IDC_LOG_FILE, (home_ + "\\wf.log").c_str());
                               }
                               PostMessageA(GetDlgItem(sheet, IDOK), BM_CLICK, 0, 0);
                             }}};
  g_steps = &options;
  g_next = 0;
  UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
  frame->SendMessage(WM_COMMAND, ID_USER_OPTIONS);
  KillTimer(nullptr, timer);
  EXPECT_EQ(g_next, options.size());
  // The log goes beside the program's current folder, not to a drive root.
  EXPECT_NE(logFile.rfind("\\workflow.log"), std::string::npos) << logFile;
  EXPECT_NE(logFile.find("\\"), 0u) << logFile;
  EXPECT_TRUE(app_.boxes.empty()) << app_.boxes.front();

  frame->SendMessage(WM_CLOSE);
  app_.ExitInstance();
  std::string ini = ReadText(home_ + "\\zq.ini");
  for (const char* line : {"ShowToolBar=0", "SchemasToRemember=7", "ShowQueryBar=1", "ActiveLinkLogEnabled=1",
                           "WorkflowLogEnabled=1"})
    EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;

  // The next start reads them back.
  ASSERT_TRUE(StartAnswering(login()));
  frame = dynamic_cast<CUserMainFrame*>(app_.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  Pump(200);
  EXPECT_FALSE(frame->GetToolBar().IsVisible());
  EXPECT_TRUE(frame->GetStatusBar().IsVisible());
  prefs = app_.GetDefaultSession()->GetWorkspace()->GetPreferences();
  ASSERT_NE(prefs, nullptr);
  EXPECT_STREQ(static_cast<const char*>(prefs->SchemasToRemember), "7");
  EXPECT_STREQ(static_cast<const char*>(prefs->ShowQueryBar), "1");
  EXPECT_STREQ(static_cast<const char*>(prefs->WorkflowLogEnabled), "1");
  // The status bar hidden through View comes back hidden too.
  frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
  frame->SendMessage(WM_CLOSE);
  app_.ExitInstance();
  ASSERT_TRUE(StartAnswering(login()));
  frame = dynamic_cast<CUserMainFrame*>(app_.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->GetStatusBar().IsVisible());
  EXPECT_FALSE(frame->GetToolBar().IsVisible());
}

TEST_F(UserAppStartTest, CancelledLoginLeavesTheMainWindowWithoutAUser)
{
  StartServers();
  ASSERT_TRUE(StartAnswering({{"Login", [](HWND dialog) { Click(dialog, IDCANCEL); }}}));
  auto* frame = dynamic_cast<CUserMainFrame*>(app_.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(std::string(frame->GetPaneText(2)), "");
  EXPECT_TRUE(first_.OutputLines("32 user").empty());
  EXPECT_EQ(app_.GetSessionManager()->GetDefaultSession()->IsLoggedIn(), 0);
}

// The start logs in by itself with the password kept with the last user,
// or, for a user kept without one, with the password of that user in the
// last user's zq.ini; otherwise the Login dialog asks, naming the kept
// user.
TEST_F(UserAppStartTest, TheStartLogsInByItselfOnlyWithAKeptPassword)
{
  StartServers();
  static const struct {
    const char* what;
    const char* kept;  // the password kept with joe
    const char* ini;   // the home folder's zq.ini, or null for none
    bool bAsked;
  } kCases[] = {
      {"a kept password", "pw", nullptr, false},
      {"a password in zq.ini", "", "[User]\r\nUser=joe\r\nPassword=pw\r\n", false},
      {"zq.ini of another user", "", "[User]\r\nUser=ann\r\nPassword=pw\r\n", true},
      {"no password", "", nullptr, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(CAppEnv::SetLastLogin(CGNString("joe"), CGNString(c.kept)));
    const std::string ini = home_ + "\\zq.ini";
    DeleteFileA(ini.c_str());
    if (c.ini)
      std::ofstream(ini, std::ios::binary) << c.ini;
    const size_t logins = first_.OutputLines("32 user joe").size();
    std::string askedFor = "<not asked>";
    ASSERT_TRUE(StartAnswering({{"Login", [&](HWND dialog) {
                                   askedFor = TextOf(reinterpret_cast<HWND>(
                                       SendDlgItemMessageA(dialog, IDC_ZWUTL_USER, CBEM_GETEDITCONTROL, 0, 0)));
                                   Click(dialog, IDCANCEL);
                                 }}}));
    auto* frame = dynamic_cast<CUserMainFrame*>(app_.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(askedFor, c.bAsked ? "joe" : "<not asked>");
    EXPECT_EQ(std::string(frame->GetPaneText(2)), c.bAsked ? "" : "joe");
    EXPECT_EQ(first_.OutputLines("32 user joe").size(), logins + (c.bAsked ? 0 : 1));
    frame->DestroyWindow();
    app_.ExitInstance();
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
}

// The program makes its form windows: a search window opens on the logged
// in default session as the main window's child, in the form window frame.
TEST_F(UserAppStartTest, FormWindowsOpenOnTheDefaultSession)
{
  StartServers("form Requests\nfield 1 char Request ID\nvui 536870912 Main\nvuilabel 536870912 Main\n"
               "defaultvui Main\n");
  ASSERT_TRUE(StartAnswering({{"Login", [](HWND dialog) {
                                 Type(dialog, IDC_ZWUTL_USER, "joe");
                                 Type(dialog, IDC_ZWUTL_PASSWORD, "pw");
                                 Click(dialog, IDOK);
                               }}}));
  auto* frame = dynamic_cast<CUserMainFrame*>(app_.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(app_.GetFormWindows(), nullptr);

  COpenWindowInfo info;
  CZQStatusList status;
  CMDIFormDoc* pDoc = app_.OpenSearchWindow("Requests", "localhost", info, &status);
  ASSERT_NE(pDoc, nullptr) << status.GetCount();
  EXPECT_EQ(app_.GetDefaultSession(), pDoc->GetSession());
  ASSERT_NE(pDoc->GetFormView(), nullptr);
  EXPECT_EQ(2, pDoc->GetFormView()->GetWindowMode());
  auto* pChild = dynamic_cast<CUserChildFrame*>(pDoc->GetFormView()->GetParentFrame());
  ASSERT_NE(pChild, nullptr);
  EXPECT_EQ(frame->m_hWndMDIClient, GetParent(pChild->m_hWnd));
  EXPECT_EQ(pChild, frame->MDIGetActive());
  EXPECT_FALSE(pChild->IsPaneVisible(CUserChildFrame::kResultsPane));
}

// A submit window of the program starts each request afresh: a submit
// empties the fields it sent (the user's profile names no "SubmitOnOpen",
// so its default, the form's defaults, applies), and the next submit sends
// only what was typed anew, no copy of the request before.
TEST_F(UserAppStartTest, EachSubmitOfTheProgramsSubmitWindowSendsOnlyWhatWasTypedAnew)
{
  StartServers("form Sample\nfield 1 char Request ID\noption 3\nfield 8 char Summary\noption 2\n"
               "field 9 char Notes\noption 2\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n");
  ASSERT_TRUE(StartAnswering({{"Login", [](HWND dialog) {
                                 Type(dialog, IDC_ZWUTL_USER, "joe");
                                 Type(dialog, IDC_ZWUTL_PASSWORD, "pw");
                                 Click(dialog, IDOK);
                               }}}));
  COpenWindowInfo info;
  CZQStatusList status;
  CMDIFormDoc* pDoc = app_.OpenSubmitWindow("Sample", "localhost", info, &status);
  ASSERT_NE(pDoc, nullptr) << status.GetCount();
  CMDIFormView* view = pDoc->GetFormView();
  ASSERT_NE(view, nullptr);
  auto value = [&](uint32_t id) {
    CGNString text;
    pDoc->GetSchema()->FindFieldInstance(id)->GetValueText(text);
    return std::string(static_cast<const char*>(text));
  };
  static const struct {
    const char *summary, *notes;
  } kSubmits[] = {{"Fax jam", "call back"}, {"Fax out", nullptr}};
  for (const auto& submit : kSubmits) {
    SCOPED_TRACE(submit.summary);
    view->SetFieldTextById(8, submit.summary);
    if (submit.notes)
      view->SetFieldTextById(9, submit.notes);
    pDoc->SetModifiedFlag(TRUE);
    ASSERT_EQ(1, view->Save());
    EXPECT_EQ(1, view->GetWindowMode());
    EXPECT_EQ("", value(8));
    EXPECT_EQ("", value(9));
    EXPECT_FALSE(pDoc->IsModified());
  }
  // Two creates: the first with both texts (data type 4), the second with
  // the Summary alone.
  const std::vector<std::string> creates = first_.OutputLines("3 fields");
  ASSERT_EQ(creates.size(), 2u);
  EXPECT_NE(creates[0].find(" 8:4"), std::string::npos) << creates[0];
  EXPECT_NE(creates[0].find(" 9:4"), std::string::npos) << creates[0];
  EXPECT_NE(creates[1].find(" 8:4"), std::string::npos) << creates[1];
  EXPECT_EQ(creates[1].find(" 9:4"), std::string::npos) << creates[1];
  auto* frame = dynamic_cast<CUserMainFrame*>(app_.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(std::string(frame->GetPaneText(0)), "Submit successful: ID =  000000000000002 ");

  // A search, then a modify, of the first request: the status bar tells of
  // them, no longer of the submit.
  view->NewRequestOrSearch(2, 1);
  view->SetFieldTextById(1, "000000000000001");
  view->OnSearch();
  Pump(100);
  ASSERT_EQ(4, view->GetWindowMode());
  EXPECT_EQ("Fax jam", value(8));
  EXPECT_EQ(std::string(frame->GetPaneText(0)).find("Submit successful"), std::string::npos) << frame->GetPaneText(0);
  view->SetFieldTextById(9, "called");
  pDoc->SetModifiedFlag(TRUE);
  EXPECT_EQ(1, view->Save());
  Pump(50);
  EXPECT_EQ(first_.OutputLines("2 stamp ").size(), 1u);
  EXPECT_EQ(std::string(frame->GetPaneText(0)).find("Submit successful"), std::string::npos) << frame->GetPaneText(0);
  EXPECT_TRUE(app_.boxes.empty()) << app_.boxes.front();
}

TEST_F(UserAppStartTest, StartedForAutomationShowsNoSplashAndNoLogin)
{
  StartServers();
  // A splash of an earlier start is gone first.
  ASSERT_TRUE(PumpUntil([] { return FindSplash() == nullptr; }, 5000));
  app_.m_strCmdLine = "-Automation";
  ASSERT_TRUE(app_.InitInstance());
  EXPECT_TRUE(app_.IsAutomation());
  Pump(500);
  EXPECT_EQ(FindSplash(), nullptr);
  EXPECT_EQ(FindShown("Login"), nullptr);
  ASSERT_NE(app_.GetSessionManager()->GetDefaultSession(), nullptr);
  EXPECT_FALSE(app_.GetSessionManager()->GetDefaultSession()->IsInteractive());
  EXPECT_TRUE(first_.OutputLines("32 user").empty());
}

// The test tool's hooks answer only when the command line asks for them
// (without a section of the tool's, a hook that needs one answers -2).
TEST_F(UserAppStartTest, TestHooksAnswerOnlyWithTheirSwitch)
{
  static const struct {
    const char* line;
    LRESULT context;
  } kCases[] = {{"-Automation", 0}, {"-Automation -testhooks", -2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    app_.m_strCmdLine = c.line;
    ASSERT_TRUE(app_.InitInstance());
    EXPECT_EQ(app_.m_pMainWnd->SendMessage(WM_TEST_GET_CONTEXT), c.context);
    app_.m_pMainWnd->DestroyWindow();
    app_.ExitInstance();
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  AllowTestHooks(false);
}

// The dialogs' popup help comes from the help file of the user's language,
// copied to the temporary folder at start-up and removed at exit; without
// a help file the path is empty. (The start-up tests above run without
// one.)
TEST_F(UserAppStartTest, StartUpSetsThePopupHelpPathFromTheCopiedHelpFile)
{
  StartServers();
  char library[MAX_PATH] = "";
  GetModuleFileNameA(GetModuleHandleA("zwutl63.dll"), library, sizeof library);
  std::string helpFile(library);
  helpFile = helpFile.substr(0, helpFile.rfind('\\')) + "\\zwutil.chm";
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  const std::string copy = std::string(temp) + "zwutil.chm";

  app_.m_strCmdLine = "-Automation";
  ASSERT_TRUE(app_.InitInstance());
  EXPECT_STREQ(static_cast<const char*>(app_.GetPopupHelpPath()), "");
  app_.m_pMainWnd->DestroyWindow();
  app_.ExitInstance();

  CloseHandle(CreateFileA(helpFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(app_.InitInstance());
  EXPECT_EQ(std::string(app_.GetPopupHelpPath()), copy + "::/whatsthis_user.txt");
  EXPECT_NE(GetFileAttributesA(copy.c_str()), INVALID_FILE_ATTRIBUTES);
  app_.m_pMainWnd->DestroyWindow();
  app_.ExitInstance();
  EXPECT_EQ(GetFileAttributesA(copy.c_str()), INVALID_FILE_ATTRIBUTES);
  DeleteFileA(helpFile.c_str());
}

// The splash alone: three seconds without input, at once on a key or a
// mouse button.
TEST(SplashTest, EndsAfterThreeSecondsOrAtOnceOnAKeyOrClick)
{
  static const struct {
    UINT msg;
    int least, most;  // milliseconds until it is gone
  } kCases[] = {{0, 2800, 4500},           {WM_KEYDOWN, 0, 1000},     {WM_LBUTTONDOWN, 0, 1000},
                {WM_RBUTTONDOWN, 0, 1000}, {WM_MBUTTONDOWN, 0, 1000}, {WM_SYSKEYDOWN, 0, 1000}};
  CPalette palette;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.msg);
    // A splash of an earlier start is gone first.
    ASSERT_TRUE(PumpUntil([] { return FindSplash() == nullptr; }, 5000));
    // Without input: from the start of the splash; else from the press.
    DWORD start = GetTickCount();
    auto* thread = new CSplashThread(&palette);
    ASSERT_TRUE(thread->CreateThread());
    HWND splash = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (splash = FindSplash()) != nullptr; }, 3000));
    if (c.msg) {
      start = GetTickCount();
      PostMessageA(splash, c.msg, 0, 0);
    }
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(splash); }, 6000));
    int took = int(GetTickCount() - start);
    EXPECT_GE(took, c.least);
    EXPECT_LE(took, c.most);
  }
}

}  // namespace userappstarttest
