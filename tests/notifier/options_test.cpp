// The options sheet against the local preference set (a scratch settings
// file): it opens with the loaded values, OK writes all fifteen settings
// ("1"/"0", decimals, the port in force) and loads them back, Cancel writes
// nothing; the start-up value is written or deleted at the click; the log
// and sound file names get their extensions; keywords go in at the caret;
// Test runs the command for the test alert. Runs leave alertgeneral.bmp and
// alertalerts.bmp in the scratch folder (the .png files beside this file
// are copies).
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../util/mbfiles.h"
#include "alerttest.h"
#include "mainfrm.h"
#include "notifyapp.h"
#include "notifyres.h"
#include "osconfig.h"
#include "prefsheet.h"
#include "testpaths.h"
#include "threadwindows.h"
#include "zwutlshot.h"
#include "zwutltest.h"

namespace optionstests {

const char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

class OptionsTestApp : public CNotifierApp {
 public:
  int DoMessageBox(const char* prompt, UINT, UINT) override {
    boxes.emplace_back(prompt);
    return answer;
  }
  std::vector<std::string> boxes;
  int answer = IDYES;
};

std::vector<std::string> g_played;
BOOL WINAPI RecordSound(LPCSTR name, HMODULE, DWORD flags) {
  g_played.push_back(std::string(name) + (flags == (SND_ASYNC | SND_FILENAME | SND_NODEFAULT) ? "" : " ?"));
  return TRUE;
}

std::string RunValue() {
  char value[MAX_PATH] = "";
  DWORD size = sizeof value;
  if (RegGetValueA(HKEY_LOCAL_MACHINE, kRunKey, "ZQ System Alert", RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS)
    return "(none)";
  return value;
}

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zwutltest::ClearEnvironment();
    _putenv("TZ=UTC");
    _tzset();
    ini_ = zqtest::ScratchPath(("alertoptions" + std::to_string(GetTickCount()) + ".ini").c_str());
    app_.m_strProfileName = ini_.c_str();
    app_.m_pPrefSet = std::make_unique<OSLocalPreferenceSet>();
    app_.m_programPath = "C:\\Program Files\\ZQ\\alert.exe";
    app_.m_pfnPlaySound = &RecordSound;
    g_played.clear();
  }
  void TearDown() override {
    sheet_.reset();
    app_.EnableLogging(false);
    DeleteFileA(ini_.c_str());
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kRunKey, "ZQ System Alert");
    _putenv("NTTCPCLIENTPORT=");
    zwutltest::ClearEnvironment();
  }
  void Set(const char* key, const char* value, const char* section = "Alert") {
    WritePrivateProfileStringA(section, key, value, ini_.c_str());
  }
  std::string Get(const char* key, const char* section = "Alert") {
    char value[512] = "";
    GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, ini_.c_str());
    return value;
  }
  // The sheet, modeless, with the application's loaded values.
  void Open() {
    app_.LoadAlertPreferences();
    sheet_ = std::make_unique<CPrefSheet>(LoadText(IDS_ALERT_OPTIONS_CAPTION), nullptr, 0);
    ASSERT_TRUE(sheet_->Create());
    sheet_->ShowWindow(SW_SHOW);
    alerttest::Pump(30);
  }
  CPrefOneDlg& General() { return sheet_->m_generalPage; }
  CPrefTwoDlg& Alerts() {
    sheet_->SetActivePage(1);
    return sheet_->m_alertsPage;
  }
  static void Click(CWnd& page, int id) { SendMessageA(page.GetDlgItem(id), BM_CLICK, 0, 0); }
  static bool Checked(CWnd& page, int id) { return IsDlgButtonChecked(page.m_hWnd, id) == BST_CHECKED; }
  static bool Enabled(CWnd& page, int id) { return IsWindowEnabled(page.GetDlgItem(id)); }
  static std::string Text(CWnd& page, int id) { return static_cast<const char*>(page.GetDlgItemText(id)); }
  static void Type(CWnd& page, int id, const char* text) {
    SetDlgItemTextA(page.m_hWnd, id, text);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(page.GetDlgItem(id)));
  }
  // OK; true when the sheet accepted it (no page current any more).
  bool PressOK() {
    SendMessageA(sheet_->GetDlgItem(IDOK), BM_CLICK, 0, 0);
    return sheet_->SendMessage(PSM_GETCURRENTPAGEHWND) == 0;
  }
  void Close() {
    sheet_->DestroyWindow();
    sheet_.reset();
  }

  OptionsTestApp app_;
  std::string ini_;
  std::unique_ptr<CPrefSheet> sheet_;
};

TEST_F(OptionsTest, TheSheetShowsTheLoadedValues) {
  Set("Open List", "2");
  Set("Web Server", "web1");
  Set("Popup Windows", "0");
  Set("Beep", "1");
  Set("RunProcess", "1");
  Set("RunProcess File", "c:\\x.exe $MESSAGE$");
  Set("PromptForLogin", "1", "Desktop");
  Set("Listen Port", "-1");
  _putenv("NTTCPCLIENTPORT=4711");
  app_.m_bForbidSave = 1;
  Open();
  EXPECT_EQ(WS_EX_CONTEXTHELP, DWORD(GetWindowLongPtrA(sheet_->m_hWnd, GWL_EXSTYLE)) & ~DWORD(WS_EX_WINDOWEDGE));
  EXPECT_STREQ("Zorvic Alert - Options", sheet_->GetWindowText());
  HWND apply = sheet_->GetDlgItem(0x3021), help = sheet_->GetDlgItem(9);
  EXPECT_TRUE(!apply || !IsWindowVisible(apply));
  EXPECT_TRUE(!help || !IsWindowVisible(help));
  EXPECT_EQ("4711", Text(General(), IDC_ALERT_LISTEN_PORT));
  EXPECT_TRUE(Checked(General(), IDC_ALERT_PROMPT_LOGIN));
  EXPECT_FALSE(Enabled(General(), IDC_ALERT_PROMPT_LOGIN)) << "a server forbids saving the login";
  EXPECT_FALSE(Enabled(General(), IDC_ALERT_LOG_FILE));
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(sheet_->m_hWnd, zqtest::ScratchPath("alertgeneral.bmp").c_str(), &colours));
  EXPECT_GT(colours, 4);
  CPrefTwoDlg& alerts = Alerts();
  alerttest::Pump(30);
  EXPECT_TRUE(Checked(alerts, IDC_ALERT_USE_WEB)) << "any nonzero Open List is the web";
  EXPECT_EQ("web1", Text(alerts, IDC_ALERT_WEB_SERVER));
  EXPECT_TRUE(Enabled(alerts, IDC_ALERT_WEB_SERVER));
  EXPECT_FALSE(Checked(alerts, IDC_ALERT_POPUP_WINDOWS));
  EXPECT_TRUE(Checked(alerts, IDC_ALERT_BEEP));
  EXPECT_FALSE(Enabled(alerts, IDC_ALERT_WAV_FILE));
  EXPECT_FALSE(Enabled(alerts, IDC_ALERT_WAV_PLAY));
  for (int id : {IDC_ALERT_PROCESS_FILE, IDC_ALERT_PROCESS_BROWSE, IDC_ALERT_PROCESS_TEST, IDC_ALERT_KEYWORDS}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Enabled(alerts, id));
  }
  // The Play button takes its bitmap's size.
  RECT play;
  GetClientRect(alerts.GetDlgItem(IDC_ALERT_WAV_PLAY), &play);
  EXPECT_EQ(16, play.right);
  EXPECT_EQ(16, play.bottom);
  EXPECT_TRUE(zwutltest::SaveScreenshot(sheet_->m_hWnd, zqtest::ScratchPath("alertalerts.bmp").c_str(), &colours));
  EXPECT_GT(colours, 4);
  // Choosing the user client without its automation registration warns. A
  // road run earlier in this prefix may have left the client registered.
  RegDeleteTreeA(HKEY_CLASSES_ROOT, "VUZevavo.Vida");
  Click(alerts, IDC_ALERT_USE_CLIENT);
  EXPECT_FALSE(Enabled(alerts, IDC_ALERT_WEB_SERVER));
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ(0u, app_.boxes[0].find("A properly registered Quilldesk was not found")) << app_.boxes[0];
  Close();
}

TEST_F(OptionsTest, OKWritesAllFifteenSettingsAndLoadsThem) {
  Set("Listen Port", "-1");
  Set("Open List", "3");
  _putenv("NTTCPCLIENTPORT=4711");
  Open();
  Click(General(), IDC_ALERT_DISPLAY_SUMMARY);
  Click(General(), IDC_ALERT_PROMPT_LOGIN);
  CPrefTwoDlg& alerts = Alerts();
  Click(alerts, IDC_ALERT_FLASH);
  Click(alerts, IDC_ALERT_WAV);
  SetDlgItemTextA(alerts.m_hWnd, IDC_ALERT_WAV_FILE, "C:\\sounds\\ding.wav");
  Click(alerts, IDC_ALERT_RUN_PROCESS);
  SetDlgItemTextA(alerts.m_hWnd, IDC_ALERT_PROCESS_FILE, "c:\\x.exe $MESSAGE$");
  SetDlgItemTextA(alerts.m_hWnd, IDC_ALERT_WEB_SERVER, "web1");
  ASSERT_TRUE(PressOK());
  EXPECT_EQ("(none)", Get("Flash")) << "written when the sheet goes";
  Close();
  static const struct {
    const char *key, *value, *section;
  } kWritten[] = {{"Open List", "1", "Alert"},
                  {"Flash", "1", "Alert"},
                  {"Beep", "0", "Alert"},
                  {"Wav", "1", "Alert"},
                  {"Wav File", "C:\\sounds\\ding.wav", "Alert"},
                  {"Web Server", "web1", "Alert"},
                  {"RunProcess", "1", "Alert"},
                  {"RunProcess File", "c:\\x.exe $MESSAGE$", "Alert"},
                  {"Popup Windows", "1", "Alert"},
                  {"Log", "0", "Alert"},
                  {"Log File", "", "Alert"},
                  {"Load On Startup", "0", "Alert"},
                  {"PromptForLogin", "1", "Desktop"},
                  {"Display Summary", "1", "Alert"},
                  {"Listen Port", "4711", "Alert"}};
  for (const auto& w : kWritten) {
    SCOPED_TRACE(w.key);
    EXPECT_EQ(w.value, Get(w.key, w.section));
  }
  // Loaded back into the application.
  EXPECT_EQ(1, app_.m_nOpenList);
  EXPECT_EQ(1, app_.m_bFlash);
  EXPECT_STREQ("c:\\x.exe $MESSAGE$", app_.m_runProcessFile);
  EXPECT_EQ(1, app_.m_bDisplaySummary);
  EXPECT_EQ(4711, app_.m_nListenPortSetting);
  EXPECT_TRUE(app_.boxes.empty()) << app_.boxes[0];
}

TEST_F(OptionsTest, TheMainWindowsOptionsCommandRunsTheSheetModally) {
  Set("Listen Port", "4712");
  app_.LoadAlertPreferences();
  auto* frame = new CMainFrame;
  app_.m_pMainWnd = frame;
  ASSERT_TRUE(frame->Create(IDD_ALERT_SUMMARY));
  // OK clicked once the sheet shows, from inside its modal loop.
  zqtest::WhenWindowAppears("Zorvic Alert - Options",
                            [](HWND sheet) { SendMessageA(GetDlgItem(sheet, IDOK), BM_CLICK, 0, 0); });
  frame->SendMessage(WM_COMMAND, ID_ALERT_OPTIONS, 0);
  zqtest::CancelAppear();
  EXPECT_EQ("4712", Get("Listen Port"));
  EXPECT_EQ("1", Get("Popup Windows"));
  EXPECT_EQ("0", Get("PromptForLogin", "Desktop"));
  frame->DestroyWindow();
  MSG msg;
  PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

TEST_F(OptionsTest, CancelWritesNothingAndTheRunValueFollowsEachClick) {
  Open();
  Click(General(), IDC_ALERT_AUTOSTART);
  EXPECT_EQ("\"C:\\Program Files\\ZQ\\alert.exe\"", RunValue());
  Click(General(), IDC_ALERT_AUTOSTART);
  EXPECT_EQ("(none)", RunValue());
  Click(General(), IDC_ALERT_AUTOSTART);
  Click(General(), IDC_ALERT_DISPLAY_SUMMARY);
  SendMessageA(sheet_->GetDlgItem(IDCANCEL), BM_CLICK, 0, 0);
  Close();
  EXPECT_EQ("\"C:\\Program Files\\ZQ\\alert.exe\"", RunValue());
  EXPECT_EQ("(none)", Get("Load On Startup"));
  EXPECT_EQ("(none)", Get("Display Summary"));
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(OptionsTest, ARunValueThatCannotBeWrittenIsReportedAndTheBoxReset) {
  Open();
  General().m_runKey = "SOFTWARE\\No Such Vendor\\No Such Key";
  Click(General(), IDC_ALERT_AUTOSTART);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ(0u, app_.boxes[0].find("Windows cannot be set to start Zorvic Alert: ")) << app_.boxes[0];
  EXPECT_FALSE(Checked(General(), IDC_ALERT_AUTOSTART));
  EXPECT_EQ("(none)", RunValue());
  Close();
}

TEST_F(OptionsTest, LoggingWantsAFileNameAndPortsOutsideTheRangeAreRefused) {
  Open();
  Click(General(), IDC_ALERT_LOG);
  EXPECT_TRUE(Enabled(General(), IDC_ALERT_LOG_FILE));
  EXPECT_TRUE(Enabled(General(), IDC_ALERT_LOG_BROWSE));
  EXPECT_EQ(General().GetDlgItem(IDC_ALERT_LOG_FILE), GetFocus());
  Alerts();
  ASSERT_FALSE(PressOK());
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("Workflow log file missing - please enter one.", app_.boxes[0]);
  EXPECT_EQ(0, sheet_->GetActiveIndex()) << "the General page comes to the front";
  // A name without a dot gets ".log" as the edit loses the focus (the
  // log then opens in the current folder).
  std::string log = "alertoptionslog";
  Type(General(), IDC_ALERT_LOG_FILE, log.c_str());
  EXPECT_EQ(log + ".log", Text(General(), IDC_ALERT_LOG_FILE));
  static const struct {
    const char* port;
    bool accepted;
  } kPorts[] = {{"65536", false}, {"65535", true}};
  for (const auto& p : kPorts) {
    SCOPED_TRACE(p.port);
    SetDlgItemTextA(General().m_hWnd, IDC_ALERT_LISTEN_PORT, p.port);
    EXPECT_EQ(p.accepted, PressOK());
  }
  Close();
  EXPECT_EQ("1", Get("Log"));
  EXPECT_EQ(log + ".log", Get("Log File"));
  EXPECT_EQ("65535", Get("Listen Port"));
  EXPECT_EQ(1, app_.m_bLogging);
  app_.EnableLogging(false);
  DeleteFileA((log + ".log").c_str());
}

TEST_F(OptionsTest, BeepAndSoundExcludeEachOtherAndASoundFileIsLookedForInTheMediaFolder) {
  Open();
  CPrefTwoDlg& alerts = Alerts();
  Click(alerts, IDC_ALERT_BEEP);
  Click(alerts, IDC_ALERT_WAV);
  EXPECT_FALSE(Checked(alerts, IDC_ALERT_BEEP));
  EXPECT_TRUE(Enabled(alerts, IDC_ALERT_WAV_FILE));
  EXPECT_TRUE(Enabled(alerts, IDC_ALERT_WAV_PLAY));
  Click(alerts, IDC_ALERT_BEEP);
  EXPECT_FALSE(Checked(alerts, IDC_ALERT_WAV));
  EXPECT_FALSE(Enabled(alerts, IDC_ALERT_WAV_FILE));
  Click(alerts, IDC_ALERT_WAV);
  // Not in the media folder: asked, and kept on Yes.
  Type(alerts, IDC_ALERT_WAV_FILE, "nosuchsound");
  EXPECT_EQ("nosuchsound.wav", Text(alerts, IDC_ALERT_WAV_FILE));
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("Cannot find the file specified.\nWould you still like to use this file?", app_.boxes[0]);
  // A file in the Windows folder's media folder is found by its name.
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, sizeof windows);
  std::string media = std::string(windows) + "\\media";
  CreateDirectoryA(media.c_str(), nullptr);
  std::string sound = media + "\\alerttest.wav";
  FILE* f = fopen(sound.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fclose(f);
  Type(alerts, IDC_ALERT_WAV_FILE, "alerttest");
  EXPECT_EQ(1u, app_.boxes.size());
  DeleteFileA(sound.c_str());
  // Play takes the text as shown.
  SetDlgItemTextA(alerts.m_hWnd, IDC_ALERT_WAV_FILE, "C:\\shown.wav");
  Click(alerts, IDC_ALERT_WAV_PLAY);
  EXPECT_EQ(std::vector<std::string>{"C:\\shown.wav"}, g_played);
  Close();
}

TEST_F(OptionsTest, KeywordsGoInAtTheCaretOneAfterTheOther) {
  // Outside the scratch folder, whose name holds the test program's
  // ".exe": the run would take the program to end there.
  char temp[MAX_PATH] = "";
  GetTempPathA(MAX_PATH, temp);
  std::string program = std::string(temp) + "alertkw" + std::to_string(GetCurrentProcessId()) + ".exe";
  FILE* f = fopen(program.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fclose(f);
  Set("RunProcess", "1");
  Set("RunProcess File", (program + " -v").c_str());
  Open();
  CPrefTwoDlg& alerts = Alerts();
  alerttest::Pump(30);
  HWND edit = alerts.GetDlgItem(IDC_ALERT_PROCESS_FILE);
  static const struct {
    int caret;  // -1: the edit never had the focus
    std::vector<UINT> items;
    const char* tail;
  } kCases[] = {
      {-1, {2215}, " -v $MESSAGE$"},
      {0, {2213, 2221}, " $ENTRYID$ $UTCSECONDS$ -v"},
      {3, {2222}, " -v $UTCTIMESTAMP$"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tail);
    SetWindowTextA(edit, (program + " -v").c_str());
    if (c.caret < 0) {
      alerts.OnKillActive();  // leaving the page forgets the caret
    } else {
      int at = int(program.size()) + c.caret;
      SendMessageA(edit, EM_SETSEL, WPARAM(at), LPARAM(at));
      alerts.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALERT_PROCESS_FILE, EN_KILLFOCUS), LPARAM(edit));
    }
    for (UINT item : c.items) alerts.SendMessage(WM_COMMAND, item, 0);
    EXPECT_EQ(program + c.tail, Text(alerts, IDC_ALERT_PROCESS_FILE));
  }
  EXPECT_TRUE(app_.boxes.empty()) << app_.boxes[0];
  Close();
  DeleteFileA(program.c_str());
}

// Leaving the command for OK: a program found where its start looks for
// it (on the path) asks nothing; one found nowhere asks, and kept, the one
// click on OK closes the sheet: the question does not take it.
TEST_F(OptionsTest, OneClickOnOKLeavesTheCommandAndClosesTheSheet) {
  static const struct {
    const char* command;
    bool asked;
  } kCases[] = {{"cmd.exe /c echo $MESSAGE$", false}, {"  nowhere-at-all.exe -v", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    app_.boxes.clear();
    Set("RunProcess", "1");
    Set("RunProcess File", c.command);
    Open();
    CPrefTwoDlg& alerts = Alerts();
    alerttest::Pump(30);
    ::SetFocus(alerts.GetDlgItem(IDC_ALERT_PROCESS_FILE));
    // The click's first step: the button takes the focus.
    ::SetFocus(sheet_->GetDlgItem(IDOK));
    EXPECT_EQ(c.asked, !app_.boxes.empty());
    if (c.asked) {
      EXPECT_TRUE(alerttest::PumpUntil([&] { return sheet_->SendMessage(PSM_GETCURRENTPAGEHWND) == 0; }))
          << "the sheet waits for a second OK";
    } else {
      EXPECT_TRUE(PressOK());
    }
    EXPECT_EQ(c.asked ? 1u : 0u, app_.boxes.size());
    Close();
  }
}

TEST_F(OptionsTest, TestRunsTheCommandForTheTestAlert) {
  std::string out = zqtest::ScratchPath(("alerttestbutton" + std::to_string(GetTickCount()) + ".txt").c_str());
  _putenv(("ALERTARGS_OUT=" + out).c_str());
  app_.m_user = "joe";
  Set("RunProcess", "1");
  Set("RunProcess File", (alerttest::BesideTest("alertargs.exe") + " $TIMESTAMP$ $UTCSECONDS$ $MESSAGE$ $USER$").c_str());
  Open();
  CPrefTwoDlg& alerts = Alerts();
  alerttest::Pump(30);
  Click(alerts, IDC_ALERT_PROCESS_TEST);
  std::string got;
  ASSERT_TRUE(alerttest::PumpUntil([&] { return (got = Read(out)).find("[joe]") != std::string::npos; }));
  EXPECT_EQ(got.substr(got.find('\n') + 1), "[Fri Jan 19 02:09:52 2001\n]\n[979870192]\n[Test Message]\n[joe]\n");
  DeleteFileA(out.c_str());
  EXPECT_TRUE(app_.boxes.empty());
  Close();
}

}  // namespace optionstests
