// The user client as an automation server, driven the way other programs
// drive it: the program registered in the test prefix by its own
// "/RegServer s", then scripts run by cscript (On Error Resume Next, Err
// checked after each call, a sentinel line last) against the test server.
// A program started by COM stays unseen, serves a session of its own and
// ends when its last object is released. The program the user runs is
// answered as a person answers it: its login dialogs typed into and
// clicked. (The switch's reading is tested beside the program's classes.)
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "afxdisp.h"
#include "alerttest.h"
#include "dbwinlistener.h"
#include "osdde.h"
#include "roadsteps.h"
#include "roadtest.h"
#include "testpaths.h"

namespace comserverroad {

// Runs the command line; its exit code (-1 when it did not start or end
// in time) and what it wrote.
int RunAndRead(const std::string& commandLine, std::string* pOutput, DWORD ms = 60000)
{
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  CreatePipe(&read, &write, &inherit, 0);
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = write;
  start.hStdError = write;
  PROCESS_INFORMATION process{};
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process);
  CloseHandle(write);
  if (!started) {
    CloseHandle(read);
    return -1;
  }
  std::string output;
  char buffer[512];
  DWORD n = 0;
  while (ReadFile(read, buffer, sizeof buffer, &n, nullptr) && n > 0)
    output.append(buffer, n);
  CloseHandle(read);
  DWORD code = DWORD(-1);
  if (WaitForSingleObject(process.hProcess, ms) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (pOutput)
    *pOutput = output;
  return int(code);
}

// The lines a script wrote, carriage returns dropped.
std::vector<std::string> ScriptLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool WaitForNoProcess(const char* pszExe, DWORD ms)
{
  return road::Road::WaitFor([&] { return road::CountProcessesNamed(pszExe) == 0; }, ms);
}

std::string ClassesRootText(const std::string& key)
{
  char value[MAX_PATH] = "";
  LONG size = sizeof value;
  if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS)
    return "<missing>";
  return value;
}

constexpr char kClassKey[] = "CLSID\\{85F0EE5B-7422-483A-90E7-54F1FBE7CF8C}";

class ComServerTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    road_ = std::make_unique<road::Road>(road::Fixture("twotickets.fixture") + ExtraFixture());
    ASSERT_TRUE(road_->Ready()) << road_->Error();
    ASSERT_TRUE(road_->Prepare(road::Profile()));
    home_ = road_->Home();
    registration_ = std::make_unique<road::AutomationRegistration>(*road_);
    ASSERT_TRUE(registration_->Registered());
  }
  void TearDown() override
  {
    registration_.reset();
    road_.reset();
  }
  virtual std::string ExtraFixture() const { return ""; }
  // The home folder's server list: the test server with its port written
  // by the printf format.
  void WriteServerList(const char* pszPortFormat)
  {
    std::ofstream list(home_ + "\\ZQ", std::ios::binary);
    char port[16];
    snprintf(port, sizeof port, pszPortFormat, road_->Server().port());
    list << "localhost ZQ;;" << port << ";0\r\n";
  }
  // Runs the script's lines after "On Error Resume Next" and a helper
  // that prints a step's error; its exit code and lines.
  int RunScript(const char* pszName, const std::string& body, std::vector<std::string>& lines)
  {
    const std::string path = zqtest::ScratchPath(pszName);
    std::ofstream script(path, std::ios::binary);
    script << "On Error Resume Next\r\n"
              "Sub Say(step)\r\n"
              "  If Err.Number <> 0 Then\r\n"
              "    WScript.Echo step & \" error \" & Err.Description\r\n"
              "  Else\r\n"
              "    WScript.Echo step & \" ok\"\r\n"
              "  End If\r\n"
              "  Err.Clear\r\n"
              "End Sub\r\n"
           << body << "WScript.Echo \"sentinel\"\r\nWScript.Quit 7\r\n";
    script.close();
    std::string output;
    const int code = RunAndRead("cscript.exe //nologo \"" + path + "\"", &output);
    lines = ScriptLines(output);
    return code;
  }

  std::unique_ptr<road::Road> road_;
  std::unique_ptr<road::AutomationRegistration> registration_;
  std::string home_;
};

TEST_F(ComServerTest, RegistersBothProgramIdsAndUnregisters)
{
  const std::string path = zqtest::BesideTest("zquser.exe");
  EXPECT_EQ(ClassesRootText(std::string(kClassKey) + "\\LocalServer32"), "\"" + path + "\"");
  EXPECT_EQ(ClassesRootText(std::string(kClassKey) + "\\ProgID"), "VUZevavo.Vida");
  for (const char* progId : {"VUZevavo.Vida", "Zorvic.User"}) {
    SCOPED_TRACE(progId);
    EXPECT_EQ(ClassesRootText(std::string(progId) + "\\CLSID"), "{85F0EE5B-7422-483A-90E7-54F1FBE7CF8C}");
  }
  ASSERT_EQ(road_->Run("zquser.exe", "/UnRegServer s"), 0);
  EXPECT_EQ(ClassesRootText(kClassKey), "<missing>");
  EXPECT_EQ(ClassesRootText("VUZevavo.Vida"), "<missing>");
  EXPECT_EQ(ClassesRootText("Zorvic.User"), "<missing>");
}

TEST_F(ComServerTest, AScriptDrivesAnUnseenUserClient)
{
  WriteServerList("%d");
  std::vector<std::string> lines;
  const int code = RunScript("unseen.vbs",
                             "Set app = CreateObject(\"Zorvic.User\")\r\n"
                             "Say \"create\"\r\n"
                             "WScript.Echo \"default \" & app.HasDefaultSession()\r\n"
                             "id = app.Login(\"joe\", \"pw\", 0)\r\n"
                             "Say \"login\"\r\n"
                             "WScript.Echo \"id \" & (id > 0)\r\n"
                             "s = app.GetServerList(id)\r\n"
                             "Say \"servers\"\r\n"
                             "WScript.Echo \"servers \" & UBound(s) & \" \" & s(0)\r\n"
                             "f = app.GetFormList(id, \"localhost\")\r\n"
                             "Say \"forms\"\r\n"
                             "WScript.Echo \"forms \" & UBound(f) & \" \" & f(0)\r\n"
                             "Set w = app.OpenForm(id, \"localhost\", \"Tickets\", 7, 0)\r\n"
                             "Say \"mode 7\"\r\n"
                             "Set w = app.OpenForm(99, \"localhost\", \"Tickets\", 2, 0)\r\n"
                             "Say \"session 99\"\r\n"
                             "x = app.Login(\"joe\", \"wrong\", 0)\r\n"
                             "Say \"refused login\"\r\n"
                             "Set w = app.OpenForm(id, \"localhost\", \"Tickets\", 1, 0)\r\n"
                             "Say \"open\"\r\n"
                             "Set f = w.GetField(\"Title\")\r\n"
                             "Say \"field\"\r\n"
                             "f.SetText \"from a script\"\r\n"
                             "Say \"set text\"\r\n"
                             "WScript.Echo \"text \" & f.GetText()\r\n"
                             "w.Submit\r\n"
                             "Say \"submit\"\r\n"
                             "Set q = app.QueryForm(id, \"localhost\", \"Tickets\", Chr(1) & \"8=second ticket\" & "
                             "Chr(1), \"\", 2, 0)\r\n"
                             "Say \"query\"\r\n"
                             "Set l = app.LoadForm(id, \"localhost\", \"Tickets\", \"000000000000001\", 4, 0)\r\n"
                             "Say \"load\"\r\n"
                             "WScript.Echo \"loaded \" & l.GetFieldById(8).GetText()\r\n"
                             "app.Logout id\r\n"
                             "Say \"logout\"\r\n"
                             "Set f = Nothing\r\nSet w = Nothing\r\nSet q = Nothing\r\nSet l = Nothing\r\n"
                             "Set app = Nothing\r\n",
                             lines);
  const std::vector<std::string> expected = {
      "create ok",
      "default 0",
      "login ok",
      "id True",
      "servers ok",
      "servers 0 localhost",
      "forms ok",
      "forms 0 Tickets",
      "mode 7 error A wrong code was passed in the mode parameter.  The requested form window cannot be opened.",
      "session 99 error The session is not found or there is no login to this session yet.",
      "refused login error You could not be logged in.",
      "open ok",
      "field ok",
      "set text ok",
      "text from a script",
      "submit ok",
      "query ok",
      "load ok",
      "loaded first ticket",
      "logout ok",
      "sentinel",
  };
  EXPECT_EQ(code, 7);
  EXPECT_EQ(lines, expected);
  // The submit reached the server.
  const road::ServerLog log = road_->ServerLog();
  EXPECT_EQ(log.Count("3 fields"), 1) << log.Text();
  // Released, the unseen program ends.
  EXPECT_TRUE(WaitForNoProcess("zquser.exe", 15000));
}

TEST_F(ComServerTest, LoginReadsThePortAsTheLoginDialogWritesIt)
{
  // The dialog writes the port in decimal; a list written by hand may give
  // it in hexadecimal with "0x".
  static const struct {
    const char* format;
  } kCases[] = {{"%d"}, {"0x%x"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.format);
    WriteServerList(c.format);
    std::vector<std::string> lines;
    const int code = RunScript("login.vbs",
                               "Set app = CreateObject(\"Zorvic.User\")\r\n"
                               "id = app.Login(\"joe\", \"pw\", 0)\r\n"
                               "Say \"login\"\r\n"
                               "f = app.GetFormList(id, \"localhost\")\r\n"
                               "Say \"forms\"\r\n"
                               "app.Logout id\r\n"
                               "Set app = Nothing\r\n",
                               lines);
    EXPECT_EQ(code, 7);
    EXPECT_EQ(lines, (std::vector<std::string>{"login ok", "forms ok", "sentinel"}));
    EXPECT_TRUE(WaitForNoProcess("zquser.exe", 15000));
  }
}

TEST_F(ComServerTest, AnUnknownFormFailsWithAText)
{
  WriteServerList("%d");
  std::vector<std::string> lines;
  const int code = RunScript("unknown.vbs",
                             "Set app = CreateObject(\"Zorvic.User\")\r\n"
                             "id = app.Login(\"joe\", \"pw\", 0)\r\n"
                             "Say \"login\"\r\n"
                             "Set w = app.OpenForm(id, \"localhost\", \"No Such Form\", 2, 0)\r\n"
                             "Say \"open\"\r\n"
                             "app.Logout id\r\n"
                             "Set app = Nothing\r\n",
                             lines);
  EXPECT_EQ(code, 7);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "login ok");
  // "open error " and the reason, never an empty one.
  EXPECT_EQ(lines[1].rfind("open error ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find_first_not_of(' ', 11), std::string::npos) << lines[1];
  EXPECT_TRUE(WaitForNoProcess("zquser.exe", 15000));
}

// The user client the user started, left running by the test's end.
class InteractiveComServerTest : public ComServerTest {
protected:
  void SetUp() override
  {
    ComServerTest::SetUp();
    if (HasFatalFailure())
      return;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Macros of the user's folder: one that does nothing, one that
    // searches Tickets; the program started as the user starts it.
    CreateDirectoryA((home_ + "\\zqcmds").c_str(), nullptr);
    std::ofstream macro(home_ + "\\zqcmds\\daily.zqq", std::ios::binary);
    macro << "Daily\nend\nhelp Daily check\n";
    macro.close();
    std::ofstream search(home_ + "\\zqcmds\\search.zqq", std::ios::binary);
    search << "Search\nSet-schema: Tickets\x01localhost\nQuery: \x01" "8=second ticket\x01\x02\nEntry-list: \nend\n"
              "help Second ticket\n";
    search.close();
    // A macro file the reader refuses: a NUL byte after its steps.
    std::ofstream broken(home_ + "\\zqcmds\\broken.zqq", std::ios::binary);
    broken.write("Broken\nend\n\0x\n", 14);
    broken.close();
    ASSERT_TRUE(road_->Start("zquser.exe"));
  }
  void TearDown() override
  {
    CoUninitialize();
    ComServerTest::TearDown();
  }
  // The server names its alert form (information item 139), which holds
  // an alert on the first ticket.
  std::string ExtraFixture() const override
  {
    return alerttest::AlertForm(
        "entry\n7 0\n4 Action Source\n701 Tickets\n702 000000000000001\n703 @\n704 First ticket changed\n");
  }
};

TEST_F(InteractiveComServerTest, ScriptsAndDdeReachTheUserClientTheUserRuns)
{
  // The user cancels the first login: the program runs without a user.
  ASSERT_TRUE(road_->CancelLogin());

  // The program's own object is in the Running Object Table.
  CLSID clsid{};
  ASSERT_EQ(S_OK, CLSIDFromProgID(L"Zorvic.User", &clsid));
  IUnknown* pRunning = nullptr;
  road_->WaitFor([&] { return GetActiveObject(clsid, nullptr, &pRunning) == S_OK && pRunning; }, 15000);
  ASSERT_NE(pRunning, nullptr);
  IDispatch* pDispatch = nullptr;
  ASSERT_EQ(pRunning->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDispatch)), S_OK);
  pRunning->Release();
  COleDispatchDriver running;
  running.AttachDispatch(pDispatch);
  long hasDefault = -1;
  running.InvokeHelper(8, DISPATCH_METHOD, VT_I4, &hasDefault, nullptr);
  EXPECT_EQ(hasDefault, 0);

  // zcmn63's DDE client runs a macro of one folder ("RunMacro" in any
  // case); what cannot run goes to the debugger output and plays nothing.
  ASSERT_TRUE(OSDDEStartClient());
  DebugOutputListener listener(road_->ProcessId());
  ASSERT_TRUE(listener.IsListening());
  std::vector<std::string> debug;
  std::thread reader([&] { debug = listener.Read(3000); });
  for (const std::string& command : {"[runMACRO(" + home_ + "\\zqcmds,Daily,a=1)]", std::string("[RunMacro(,Daily)]"),
                                     "[RunMacro(" + home_ + ")]", std::string("[Bogus(1)]")}) {
    SCOPED_TRACE(command);
    CGNString result;
    bool bDone = false;
    EXPECT_TRUE(OSDDESend(CGNString("ZQUSER-SERVER"), CGNString("DoExecMacro"), CGNString(""), OS_DDE_EXECUTE,
                          CGNString(""), CGNString(command.c_str()), 5, 20, result, &bDone));
    EXPECT_TRUE(bDone) << static_cast<const char*>(result);
  }
  reader.join();
  const std::vector<std::string> refusals = {"Error: Macro directory is missing.", "Error: Macro name is missing.",
                                             "Error: un-supported command 'Bogus'"};
  EXPECT_EQ(debug, refusals);

  // The script's CreateObject reaches the running program; its logins
  // are answered in the program's dialog as a person would.
  std::vector<std::string> lines;
  int code = -1;
  std::thread script([&] {
    code = RunScript("interactive.vbs",
                     "Set app = CreateObject(\"Zorvic.User\")\r\n"
                     "Say \"create\"\r\n"
                     "WScript.Echo \"default \" & app.HasDefaultSession()\r\n"
                     "id = app.Login2(1)\r\n"
                     "Say \"login2\"\r\n"
                     "WScript.Echo \"id \" & (id > 0)\r\n"
                     "WScript.Echo \"default \" & app.HasDefaultSession()\r\n"
                     "user = \"none\"\r\n"
                     "app.GetUser user\r\n"
                     "Say \"user\"\r\n"
                     "WScript.Echo \"user \" & user\r\n"
                     "app.OpenNotificationList \"\", \"\"\r\n"
                     "Say \"alerts\"\r\n"
                     "app.RunMacro 0, \"Nope\", 0, Empty\r\n"
                     "Say \"unknown macro\"\r\n"
                     "app.RunMacro 0, \"Daily\", 1, Array(\"a=1\")\r\n"
                     "Say \"macro\"\r\n"
                     "app.RunMacro 0, \"Search\", 0, Empty\r\n"
                     "Say \"search macro\"\r\n"
                     "app.RunMacro 0, \"Daily\", 1, Array(\"novalue\")\r\n"
                     "Say \"bad parameter\"\r\n"
                     "x = app.Login2(0)\r\n"
                     "Say \"cancelled login2\"\r\n"
                     "Set w = app.OpenForm(0, \"localhost\", \"Tickets\", 2, 0)\r\n"
                     "Say \"after shut-down\"\r\n"
                     "WScript.Echo \"default \" & app.HasDefaultSession()\r\n"
                     "Set app = Nothing\r\n",
                     lines);
  });
  const bool bSecond = road_->Login();
  HWND third = road_->Window("#32770", "Login");
  // The alert list the script opened is there while the last login asks.
  const HWND alerts = road_->Child(nullptr, nullptr, "Alert List");
  const bool bThird = third && road_->CancelLogin();
  script.join();
  running.ReleaseDispatch();
  ASSERT_TRUE(bSecond);
  ASSERT_TRUE(bThird);
  const std::vector<std::string> expected = {
      "create ok",
      "default 0",
      "login2 ok",
      "id True",
      "default 1",
      "user ok",
      "user joe",
      "alerts ok",
      "unknown macro error Cannot find this macro name in macro list.",
      "macro ok",
      "search macro ok",
      "bad parameter error A macro parameter must be a name, an equal sign and a value: novalue",
      "cancelled login2 error You could not be logged in.",
      "after shut-down error Cannot perform operation because the user has shut down the application.",
      "default 1",
      "sentinel",
  };
  EXPECT_EQ(code, 7);
  EXPECT_EQ(lines, expected);
  EXPECT_NE(alerts, nullptr);
  // The alert list searched the alert form; the macro searched Tickets.
  const road::ServerLog log = road_->ServerLog();
  EXPECT_NE(log.Text().find("Alert Events"), std::string::npos) << log.Text();
  EXPECT_FALSE(log.Count("73 Tickets") == 0 && log.Count("5 Tickets") == 0) << log.Text();
  // Closed by the user and released by its clients, the program ends.
  EXPECT_NE(road_->WaitForEnd(15000), -1);
}

// The program's servers start during its login, not after it: while the
// Login dialog of the start still asks, a DDE client is answered (the
// servers start from the dialog's first wait, a moment after it shows).
TEST_F(InteractiveComServerTest, TheServersAnswerWhileTheFirstLoginAsks)
{
  ASSERT_NE(road_->Window("#32770", "Login"), nullptr);
  ASSERT_TRUE(OSDDEStartClient());
  CGNString result;
  bool bDone = false;
  road_->WaitFor(
      [&] {
        return OSDDESend(CGNString("ZQUSER-SERVER"), CGNString("DoExecMacro"), CGNString(""), OS_DDE_EXECUTE,
                         CGNString(""), CGNString("[Bogus(1)]"), 5, 20, result, &bDone) &&
               bDone;
      },
      5000);
  EXPECT_TRUE(bDone) << static_cast<const char*>(result);
  EXPECT_NE(road_->FindWindow("#32770", "Login"), nullptr) << "the login ended before the servers answered";
  ASSERT_TRUE(road_->CancelLogin());
}

// A script's RunMacro of a file the reader refuses comes back at once with
// the reader's message: the call shows no box, which nobody at the script
// would answer.
TEST_F(InteractiveComServerTest, ARefusedMacroFailsTheCallWithoutABox)
{
  ASSERT_TRUE(road_->CancelLogin());
  std::vector<std::string> lines;
  int code = -1;
  std::atomic<bool> bLoggedIn{false}, bEnded{false};
  std::thread script([&] {
    code = RunScript("refused.vbs",
                     "Set app = CreateObject(\"Zorvic.User\")\r\n"
                     "id = app.Login2(1)\r\n"
                     "Say \"login2\"\r\n"
                     "app.RunMacro 0, \"Broken\", 0, Empty\r\n"
                     "Say \"refused macro\"\r\n"
                     "Set app = Nothing\r\n",
                     lines);
    bEnded = true;
  });
  bLoggedIn = road_->Login();
  const DWORD start = GetTickCount();
  const bool bInTime = bLoggedIn && road_->WaitFor([&] { return bEnded.load(); }, 15000);
  const DWORD took = GetTickCount() - start;
  const road::Box box = road_->MessageBox(0);
  road_->Shot("refused-macro");
  // Such a box is answered, so that the script ends either way.
  if (!bInTime && box.window)
    PostMessageA(box.window, WM_COMMAND, IDOK, 0);
  script.join();
  ASSERT_TRUE(bLoggedIn);
  EXPECT_TRUE(bInTime) << took << " ms";
  EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  EXPECT_EQ(code, 7);
  ASSERT_EQ(lines.size(), 3u) << (lines.empty() ? "" : lines[0]);
  EXPECT_EQ(lines[0], "login2 ok");
  EXPECT_EQ(lines[1], "refused macro error The file " + home_ +
                          "\\zqcmds\\broken.zqq is no macro file (larger than 1 MB, a NUL byte or no name line).");
  EXPECT_EQ(lines[2], "sentinel");
  EXPECT_TRUE(road_->Exit());
}

}  // namespace comserverroad
