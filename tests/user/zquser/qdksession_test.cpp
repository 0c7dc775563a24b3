// The session and the application services behind it, against the
// stateful test server: construction, the default slots, server lists,
// the automation log-in, the take-over of a connection held elsewhere, the
// password switch, cache preferences, central-file state, locale names,
// the window registry, links, the engine library, the dashboard and
// messages. Message boxes are recorded instead of shown.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../zqsfc/zfcserverfixture.h"
#include "cappenv.h"
#include "centralfiles.h"
#include "csmacdata.h"
#include "cspref.h"
#include "cswflog.h"
#include "csworkspace.h"
#include "dashboardlink.h"
#include "gntrace.h"
#include "qdksession.h"
#include "mblocale.h"
#include "osdde.h"
#include "reportwindows.h"
#include "schemawndlist.h"
#include "tempfiles.h"
#include "testpaths.h"
#include "userapp.h"

namespace qdksessiontest {

// A profile of the test program's own, as the other user client tests'.
class TestUserApp : public CUserApp {
public:
  TestUserApp()
  {
    m_strProfileName = zqtest::ScratchPath("zq.ini").c_str();
    DeleteFileA(m_strProfileName);
  }
  std::vector<std::string> boxes;
  int answer = IDYES;
  int DoMessageBox(const char* text, UINT type, UINT) override
  {
    boxes.push_back(std::string(text) + ((type & MB_ICONMASK) == MB_ICONERROR ? " [error]" : ""));
    return answer;
  }
};

std::string NewFolder()
{
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  static int n = 0;
  std::string path = std::string(temp) + "zqsess-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++n);
  CreateDirectoryA(path.c_str(), nullptr);
  return path;
}

std::string ReadText(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteText(const std::string& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> Names(CZQServerNameList& list)
{
  std::vector<std::string> names;
  for (int i = 0; i < list.GetCount(); ++i)
    names.push_back(list.GetItem(i)->GetName());
  return names;
}

// The workflow log on a file of the home folder with all five switches,
// through the application as the logging options page asks for it. The
// global trace is the whole program's: LeaveTraceOff puts it back.
void SwitchAllLogs(CUserPreferences& prefs, const char* pszValue, const std::string& file)
{
  CPreferenceItem* items[] = {&prefs.ActiveLinkLogEnabled, &prefs.MacroLogEnabled, &prefs.FilterLogEnabled,
                              &prefs.SQLLogEnabled, &prefs.APILogEnabled, &prefs.ActiveLinkFile};
  for (CPreferenceItem* p : items) {
    *p = p == &prefs.ActiveLinkFile ? file.c_str() : pszValue;
    p->Save();
  }
}

void LeaveTraceOff()
{
  CGNGlobalTrace* trace = CGNGlobalTrace::Instance();
  trace->ResetOutput(0);
  trace->ResetMask(0);
  trace->EnableFileLine();
}

class SessionTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    home_ = NewFolder();
    session_ = std::make_unique<CQDKSession>(nullptr, 7, nullptr, 1, 1);
    app_.SetDefaultSession(session_.get());
  }
  void TearDown() override
  {
    if (CUserWorkspace* p = session_->GetWorkspace()) {
      CZQStatusList status;
      p->GetSession().Terminate(status);
    }
    session_.reset();
    std::string cmd = "cmd /c rmdir /s /q \"" + home_ + "\" >nul 2>nul";
    WinExec(cmd.c_str(), SW_HIDE);
  }
  // The workspace on the test's home folder with local preferences.
  void UseHome()
  {
    CUserWorkspace& ws = *session_->GetWorkspace();
    ws.SetLocalPreferences(new OSLocalPreferenceSet);
    ws.SetHomeDirectory(CGNString(home_.c_str()));
  }
  // One connection of the session's API session to the test server.
  void Connect(const char* pszServer)
  {
    CZQSession& s = session_->GetWorkspace()->GetSession();
    ASSERT_TRUE(s.SetServerPort(pszServer, server_.port(), 0));
    s.AddServer(s.NewServer(pszServer, "Demo", "pw"));
  }
  void StartServer(const std::string& fixture = "")
  {
    ASSERT_TRUE(server_.StartWithState(11, LoginFixture() + fixture)) << server_.error();
    CZQStatusList status;
    ASSERT_TRUE(session_->GetWorkspace()->Initialize(status, 3, 1));
  }

  TestUserApp app_;
  std::string home_;
  std::unique_ptr<CQDKSession> session_;
  TestServer server_;
};

TEST_F(SessionTest, NewSessionAndCachePreferences)
{
  CQDKSession& s = *session_;
  EXPECT_EQ(s.GetAdapterCounter(), 1);
  EXPECT_EQ(s.NextAdapterNumber(), 1);
  EXPECT_EQ(s.NextAdapterNumber(), 2);
  EXPECT_EQ(s.GetId(), 7);
  EXPECT_TRUE(s.IsInteractive());
  EXPECT_EQ(s.IsLoggedIn(), 0);
  ASSERT_NE(s.GetWorkspace(), nullptr);
  CCSFactory* factories[] = {s.GetSchemaFactory(nullptr, nullptr), s.GetMenuFactory(nullptr, nullptr)};
  for (CCSFactory* f : factories) {
    EXPECT_EQ(f->GetMinAge(), 172800);
    EXPECT_EQ(f->GetMaxAge(), 432000);
    EXPECT_EQ(f->GetUsageThreshold(), 20);
    EXPECT_EQ(f->GetPercentOfMemory(), 50);
    EXPECT_EQ(f->GetOwnerSession(), &s);
  }
  UseHome();
  app_.ApplyCachePreferences(s);
  for (CCSFactory* f : factories) {
    EXPECT_EQ(f->GetMaxAge(), 43200);
    EXPECT_EQ(f->GetMinAge(), 10800);
    EXPECT_EQ(f->GetUsageThreshold(), 3);
    EXPECT_EQ(f->GetPercentOfMemory(), 20);
  }
}

TEST_F(SessionTest, DefaultSlotsAndFactoriesIgnoreArguments)
{
  CAppAdapter& a = *session_;
  EXPECT_TRUE(a.ReloadResults(nullptr, 0));
  EXPECT_FALSE(a.SetDefaultView(CGNString("Main")));
  EXPECT_EQ(a.GetViewForForm(nullptr, "Form", 1), nullptr);
  CZQServer* pAny = reinterpret_cast<CZQServer*>(&a);  // never used by the slots
  CZQStatusList status;
  EXPECT_EQ(a.GetSchemaFactory(pAny, &status), a.GetSchemaFactory(nullptr, nullptr));
  EXPECT_EQ(a.GetMenuFactory(pAny, &status), a.GetMenuFactory(nullptr, nullptr));
  EXPECT_EQ(status.GetCount(), 0);
  // No macro player yet: every name is unknown.
  CGNStringList none(10, 10);
  EXPECT_FALSE(a.RunMacro(CGNString("m"), none, none, status));
  ASSERT_EQ(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 1620);
  EXPECT_EQ(a.WaitForQACommand(), 1);
  EXPECT_FALSE(a.IsQABreakRequested());
}

TEST_F(SessionTest, CommandLineServerComesFirstOnce)
{
  WriteText(home_ + "\\ZQ", "alpha ZQ\nSrvB ZQ\nalert NT\n");
  static const struct {
    const char* app;
    const char* server;
    std::vector<std::string> expected;
  } kCases[] = {
      {"", "", {"alpha", "SrvB"}},
      {"", "srvb", {"alpha", "SrvB"}},        // no application: as listed
      {"App", "srvb", {"srvb", "alpha"}},     // any case, once
      {"App", "other", {"other", "alpha", "SrvB"}},  // not the user's
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.app) + "/" + c.server);
    app_.SetCommandLineApplication(c.app, c.server);
    CZQServerNameList list;
    EXPECT_TRUE(session_->GetServerList(CGNString(home_.c_str()), list));
    EXPECT_EQ(Names(list), c.expected);
  }
  CGNString text("unchanged");
  session_->GetStartupText(text, 20);
  EXPECT_STREQ(text, "App");
  text = "unchanged";
  session_->GetStartupText(text, 22);
  EXPECT_STREQ(text, "unchanged");
}

TEST_F(SessionTest, LoginUserWithoutHomeChangesNothing)
{
  EXPECT_FALSE(session_->LoginUser(CGNString("NoSuchUser-zq"), CGNString("pw")));
  EXPECT_STREQ(session_->GetWorkspace()->GetUserName(), "");
  EXPECT_EQ(session_->IsLoggedIn(), 0);
}

TEST_F(SessionTest, LoginUserListsConnectionsAndRecordsSetUser)
{
  StartServer();
  char port[16];
  snprintf(port, sizeof port, "%u", server_.port());
  WriteText(home_ + "\\ZQ", std::string("localhost ZQ;;") + port + ";0\n");
  CGNString user("SessTestUser"), home(home_.c_str());
  ASSERT_TRUE(CAppEnv::AddUser(user, home));
  session_->GetMacroRecorder()->Start();
  // With the workflow log on, the log-in is written to it.
  UseHome();
  const std::string file = home_ + "\\wf.log";
  SwitchAllLogs(*session_->GetWorkspace()->GetPreferences(), "1", file);
  ASSERT_TRUE(app_.ApplyLogging(nullptr, false, CGNString(""), CGNString(file.c_str())));
  bool ok = session_->LoginUser(user, CGNString("pw"));
  CAppEnv::DeleteUser(user);
  const std::string log = ReadText(file);
  LeaveTraceOff();
  EXPECT_NE(log.find("<WFLG> Log-in -- SessTestUser"), std::string::npos) << log;
  EXPECT_EQ(log.find("pw"), std::string::npos) << log;
  ASSERT_TRUE(ok) << (app_.boxes.empty() ? "" : app_.boxes[0]);
  EXPECT_EQ(session_->IsLoggedIn(), 1);
  EXPECT_EQ(Names(session_->GetServerNameList()), std::vector<std::string>{"localhost"});
  EXPECT_STREQ(session_->GetWorkspace()->GetUserName(), "SessTestUser");
  const auto& steps = session_->GetMacroRecorder()->GetActions();
  ASSERT_EQ(steps.size(), 1u);
  auto* step = dynamic_cast<CCSMacroSetUserAction*>(steps[0].get());
  ASSERT_NE(step, nullptr);
  EXPECT_STREQ(step->GetUser(), "SessTestUser");
  EXPECT_STREQ(step->GetPassword(), "pw");
  session_->SetLoggedIn(0);
  EXPECT_EQ(session_->GetServerNameList().GetCount(), 0);
}

TEST_F(SessionTest, ApplyLoggingSwitchesTheLogAndTheServersLogs)
{
  // The login fixture's server is 4.6.1 with client logging group 77.
  static const struct {
    const char* fixture;
    bool may;
  } kCases[] = {
      {"group 1 1 0 Administrator\n", true},
      {"group 77 1 0 Loggers\n", true},
      {"group 3 1 0 Others\n", false},
      {"group 3 1 0 Others\ninfo 4 char 4.4.0\n", true},  // older than 4.5
  };
  bool bFirst = true;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fixture);
    if (!bFirst) {
      TearDown();
      server_.Stop();
      SetUp();
    }
    bFirst = false;
    UseHome();
    StartServer(c.fixture);
    Connect("localhost");
    CZQServer* p = session_->GetWorkspace()->GetServerList().GetItem(0);
    ASSERT_TRUE(p->VerifyUser());
    CUserPreferences& prefs = *session_->GetWorkspace()->GetPreferences();
    const std::string file = home_ + "\\wf.log";
    SwitchAllLogs(prefs, "1", file);
    EXPECT_EQ(app_.MayLogOnServers(), c.may);
    EXPECT_TRUE(app_.ApplyLogging(&prefs, false, CGNString(""), CGNString(file.c_str())));
    EXPECT_STREQ(prefs.WorkflowLogEnabled, "1");
    // A user who may not has the three server-side switches stored off.
    const char* serverSide = c.may ? "1" : "0";
    EXPECT_STREQ(prefs.FilterLogEnabled, serverSide);
    EXPECT_STREQ(prefs.SQLLogEnabled, serverSide);
    EXPECT_STREQ(prefs.APILogEnabled, serverSide);
    EXPECT_STREQ(prefs.MacroLogEnabled, "1");
    const std::string ini = ReadText(home_ + "\\zq.ini");
    EXPECT_NE(ini.find(std::string("SQLLogEnabled=") + serverSide), std::string::npos) << ini;
    // The mask reaches the server with the next request: filter 2, SQL 1,
    // API 16.
    p->RefreshHostNames();
    std::vector<std::string> masks = server_.OutputLines("logmask ");
    const std::vector<std::string> kOn = {"19 proc 36"};
    EXPECT_EQ(masks, c.may ? kOn : std::vector<std::string>());
    EXPECT_TRUE(app_.boxes.empty());

    // Off again: the closing line goes to the file, then the file is let go.
    SwitchAllLogs(prefs, "0", file);
    EXPECT_TRUE(app_.ApplyLogging(&prefs, true, CGNString(file.c_str()), CGNString(file.c_str())));
    EXPECT_STREQ(prefs.WorkflowLogEnabled, "0");
    GetWorkflowLog().WriteActiveLinkTrace("after", 0, true);
    const std::string text = ReadText(file);
    size_t on = text.find("<WFLG> Workflow Trace Log -- ON");
    size_t off = text.find("<WFLG> Workflow Trace Log -- OFF");
    EXPECT_NE(on, std::string::npos) << text;
    EXPECT_NE(off, std::string::npos) << text;
    EXPECT_LT(on, off);
    EXPECT_EQ(text.find("after"), std::string::npos) << text;
    p->RefreshHostNames();
    masks = server_.OutputLines("logmask ");
    const std::vector<std::string> kBoth = {"19 proc 36", "0 proc 36"};
    EXPECT_EQ(masks, c.may ? kBoth : std::vector<std::string>());
    LeaveTraceOff();
  }
}

TEST_F(SessionTest, ApplyLoggingToAFileThatCannotOpen)
{
  UseHome();
  CUserPreferences& prefs = *session_->GetWorkspace()->GetPreferences();
  const std::string file = home_ + "\\missing\\wf.log";
  SwitchAllLogs(prefs, "1", file);
  EXPECT_FALSE(app_.ApplyLogging(nullptr, false, CGNString(""), CGNString(file.c_str())));
  EXPECT_STREQ(prefs.WorkflowLogEnabled, "0");
  ASSERT_EQ(app_.boxes.size(), 1u);
  EXPECT_EQ(app_.boxes[0],
            "The workflow logging file specified in the logging options dialog cannot be opened. [error]");
  // The session's slot takes the same way; shown again.
  session_->ApplyLoggingPreferences(&prefs, false, CGNString(""), CGNString(file.c_str()));
  EXPECT_EQ(app_.boxes.size(), 2u);
  LeaveTraceOff();
}

TEST_F(SessionTest, ApplyLocaleSetsTheZoneAndTheConnections)
{
  StartServer();
  Connect("localhost");
  app_.SetPreferenceValue("DisplayLocale", CGNString("fr_FR"), "Desktop", app_.m_strProfileName);
  app_.SetPreferenceValue("TZ", CGNString("EST5EDT"), "Desktop", app_.m_strProfileName);
  CZQServer* p = session_->GetWorkspace()->GetServerList().GetItem(0);
  app_.ApplyLocale(false);
  EXPECT_STREQ(getenv("TZ"), "EST5EDT");
  EXPECT_STRNE(p->GetControl()->locale, "fr_FR");
  app_.ApplyLocale(true);
  EXPECT_STREQ(p->GetControl()->locale, "fr_FR");
  MBLocaleHdl* pCurrent = mbSetLocaleHdl(nullptr);
  ASSERT_NE(pCurrent, nullptr);
  EXPECT_EQ(std::string(pCurrent->name).substr(0, 5), "fr_FR");
  // Back to the user's own locale for the tests that follow.
  app_.SetPreferenceValue("DisplayLocale", CGNString(""), "Desktop", app_.m_strProfileName);
  app_.SetPreferenceValue("TZ", CGNString(""), "Desktop", app_.m_strProfileName);
  app_.ApplyLocale(true);
  EXPECT_STREQ(p->GetControl()->locale, "");
  _putenv("TZ=");
}

TEST_F(SessionTest, ConnectedElsewhereAskedAndOverridden)
{
  StartServer("connected Demo\n");
  Connect("localhost");
  CZQServer* p = session_->GetWorkspace()->GetServerList().GetItem(0);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->VerifyUser());
  CZQStatusList status;
  status.AddMessage(9093, 2);
  status.AddMessage(1650, 1);

  app_.answer = IDNO;
  EXPECT_FALSE(session_->HandleConnectedElsewhere(status, true));
  EXPECT_EQ(status.GetCount(), 2);
  ASSERT_EQ(app_.boxes.size(), 1u);
  EXPECT_NE(app_.boxes[0].find("currently connected from another machine"), std::string::npos);

  app_.boxes.clear();
  app_.answer = IDYES;
  EXPECT_TRUE(session_->HandleConnectedElsewhere(status, true));
  ASSERT_EQ(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 1650);
  ASSERT_EQ(app_.boxes.size(), 2u);
  EXPECT_EQ(app_.boxes[1], "Please try your operation again.");
  // The retry carries the take-over and passes.
  EXPECT_TRUE(p->VerifyUser());

  // Without 9093 nothing is asked.
  app_.boxes.clear();
  EXPECT_FALSE(session_->HandleConnectedElsewhere(status, true));
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(SessionTest, ChangedPasswordAsksOnlyWithTwoServers)
{
  StartServer();
  Connect("localhost");
  app_.answer = IDNO;
  EXPECT_TRUE(session_->UseChangedPassword(CGNString("new1")));
  EXPECT_TRUE(app_.boxes.empty());
  EXPECT_STREQ(session_->GetWorkspace()->GetPassword(), "new1");
  Connect("second");
  EXPECT_FALSE(session_->UseChangedPassword(CGNString("new2")));
  EXPECT_EQ(app_.boxes.size(), 1u);
  EXPECT_STREQ(session_->GetWorkspace()->GetPassword(), "new1");
  app_.answer = IDYES;
  EXPECT_TRUE(session_->UseChangedPassword(CGNString("new2")));
  EXPECT_STREQ(session_->GetWorkspace()->GetPassword(), "new2");
  EXPECT_STREQ(session_->GetWorkspace()->GetServerList().GetItem(1)->GetPassword(), "new2");
}

TEST_F(SessionTest, MessagesFollowTheInteractiveFlag)
{
  EXPECT_EQ(session_->ShowMessage(CGNString("Saved."), 2), IDYES);
  ASSERT_EQ(app_.boxes.size(), 1u);
  EXPECT_EQ(app_.boxes[0], "Saved. [error]");
  session_->SetInteractive(false);
  EXPECT_EQ(session_->ShowMessage(CGNString("Hidden."), 0), 3);
  EXPECT_EQ(app_.boxes.size(), 1u);
}

TEST_F(SessionTest, LocalModifiedRecordAndCentralRows)
{
  UseHome();
  const long before = long(time(nullptr));
  ASSERT_TRUE(GetCentralFiles()->MarkLocalModified("Search Files", CGNString((home_ + "\\my.srh").c_str())));
  std::string text = ReadText(home_ + "\\ZQFile.ini");
  size_t at = text.find("[Search Files]");
  ASSERT_NE(at, std::string::npos) << text;
  // The full path is the key, as the central-file list reads it.
  const std::string keyText = home_ + "\\my.srh=";
  size_t key = text.find(keyText, at);
  ASSERT_NE(key, std::string::npos) << text;
  long t = atol(text.c_str() + key + keyText.size());
  EXPECT_GE(t, before);
  EXPECT_NE(text.find(std::to_string(t) + ",LOCAL_MODIFIED", key), std::string::npos) << text;

  GetCentralFiles()->LoadCentralFileSettings();
  static const struct {
    const char* section;
    const char* extension;
    int setting;
    bool home;
  } kRows[] = {{"Macros", "zqq", 1, false},         {"ZQ Reports", "zqr", 1, false},
               {"Crystal Reports", "rpt", 1, false}, {"Search Files", "srh", 0, true},
               {"User Data Files", "dat", 0, true},  {"Customized Field Defaults", "zqd", 1, true}};
  for (int i = 0; i < kCentralFileKinds; ++i) {
    SCOPED_TRACE(i);
    const CentralFileType& row = GetCentralFiles()->CentralFileSettings()[i];
    EXPECT_EQ(row.type, i);
    EXPECT_STREQ(row.sectionName, kRows[i].section);
    EXPECT_STREQ(row.extension, kRows[i].extension);
    EXPECT_EQ(row.refreshSetting, kRows[i].setting);
    EXPECT_EQ(row.storeSetting, kRows[i].setting);
    if (kRows[i].home) {
      EXPECT_STREQ(row.localFolder, home_.c_str());
    }
  }
}

TEST_F(SessionTest, LocaleNameAndEngineLibrary)
{
  CGNString name;
  app_.GetLocaleName(name, true, false);
  EXPECT_STREQ(name, "en_US");
  app_.GetLocaleName(name, true, true);
  EXPECT_STREQ(name, "en_US.1252");
  session_->GetStartupText(name, 21);
  EXPECT_STREQ(name, "en_US");
  // The engine library beside the program, never one of the current
  // folder.
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  SetCurrentDirectoryA(home_.c_str());
  CopyFileA("C:\\windows\\system32\\version.dll", (home_ + "\\crpe32.dll").c_str(), FALSE);
  HMODULE hEngine = GetReportWindows()->LoadCrystalEngine();
  ASSERT_NE(hEngine, nullptr);
  EXPECT_NE(GetProcAddress(hEngine, "PEOpenEngine"), nullptr);
  SetCurrentDirectoryA(current);
}

TEST_F(SessionTest, TemporaryFilesGoAtTheEnd)
{
  std::string path = home_ + "\\report.tmp";
  WriteText(path, "x");
  GetTemporaryFiles()->GetFiles().AddItem(path.c_str());
  GetTemporaryFiles()->DeleteTemporaryFiles();
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetTemporaryFiles()->GetFiles().GetCount(), 0);
}

TEST(SchemaWndList, RegistryOfWindows)
{
  CSchemaWndList list;
  static const struct {
    const char* name;
    const char* parent;
    bool added;
  } kAdds[] = {{"Main", "", true}, {"Child1", "Main", true}, {"Child2", "Main", true},
               {"Main", "", false}, {"", "Main", false},     {"Orphan", "Gone", true}};
  for (const auto& c : kAdds) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(list.Add(c.name, c.parent, 1) != nullptr, c.added);
  }
  EXPECT_EQ(list.GetCount(), 4);
  ASSERT_NE(list.Find("Main"), nullptr);
  EXPECT_EQ(list.Find("main"), nullptr);  // exact names
  EXPECT_EQ(list.Find("Main")->GetChildren().size(), 2u);
  EXPECT_STREQ(list.Find("Orphan")->GetParentName(), "Gone");
  EXPECT_TRUE(list.RemoveChild("Main", "Child1"));
  EXPECT_FALSE(list.RemoveChild("Main", "Child1"));
  EXPECT_TRUE(list.Remove("Child2"));
  EXPECT_TRUE(list.Find("Main")->GetChildren().empty());
  EXPECT_FALSE(list.Remove("Child2"));
  list.SetCurrentName("Main");
  EXPECT_STREQ(list.GetCurrentName(), "Main");
}

TEST(UserAppLinks, OnlyWebAndMailLinksOpen)
{
  static const struct {
    const char* url;
    bool web;
  } kCases[] = {{"http://x.example/", true}, {"HTTPS://x.example", true}, {"mailto:a@b", true},
                {"ftp://f.example/a", true},  {"C:\\windows\\notepad.exe", false},
                {"file:///c:/x.txt", false},  {"calc", false},
                {"", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsWebLink(c.url), c.web);
  }
}

TEST_F(SessionTest, DashboardOverDde)
{
  WriteProfileStringA("VISTRELS", "Service", "ZQTESTDDE");
  WriteProfileStringA("VISTRELS", "Topic", "T");
  WriteProfileStringA("VISTRELS", "Program", nullptr);
  // Without a server that answers: an error code.
  EXPECT_NE(OpenDashboard(CGNString("Form"), CGNString("srv"), 1), 0);

  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string helper(exe);
  helper = helper.substr(0, helper.find_last_of('\\') + 1) + "zcmnhelper.exe";
  if (GetFileAttributesA(helper.c_str()) == INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "zcmnhelper.exe not beside the test";
  std::string cmd = "\"" + helper + "\" dde 20";
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  int rc = -1;
  for (int i = 0; i < 50 && rc != 0; ++i) {
    Sleep(100);
    rc = OpenDashboard(CGNString("Form \"A\""), CGNString("srv"), 1);
  }
  EXPECT_EQ(rc, 0);
  CGNString reply;
  OSDDESend("ZQTESTDDE", "T", "last", OS_DDE_REQUEST, "", "", 0, 5, reply);
  EXPECT_STREQ(reply, "execute:[Open(\"Form \"\"A\"\"\",\"srv\",1)]");
  OSDDESend("ZQTESTDDE", "T", "", OS_DDE_EXECUTE, "", "[quit]", 0, 5, reply);
  WaitForSingleObject(pi.hProcess, 5000);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  WriteProfileStringA("VISTRELS", nullptr, nullptr);
}

}  // namespace qdksessiontest
