// The task launcher and the user client together: zquser registered in the
// test prefix by its own "/RegServer s", the stateful test server behind it,
// its login dialog typed into as a person would. A task file on zquser's own
// command line opens its window too, without the launcher. A guide task
// runs its guide in a window of the guide's form; the alert client's Open
// Alert List shows the alert list in the running user client (runs leave
// alertroad.bmp in the scratch folder; alertroad.png beside this file is
// such, converted).
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../server/test_server.h"
#include "../zqsfc/zfcserverfixture.h"
#include "afxdisp.h"
#include "joehome.h"
#include "processwindows.h"
#include "tasktest.h"
#include "testpaths.h"
#include "zwutlres.h"
#include "zwutlshot.h"
#include "zwutltest.h"

namespace userclienttest {

using tasktest::TaskRun;

// The visible top-level window of the process with the title; null when
// none shows in time.
HWND WaitForShownOf(DWORD pid, const char* pszTitle, DWORD ms)
{
  struct Find {
    DWORD pid;
    const char* title;
    HWND found;
  } f{pid, pszTitle, nullptr};
  for (DWORD start = GetTickCount(); !f.found && GetTickCount() - start < ms; Sleep(100))
    EnumWindows(
        [](HWND w, LPARAM l) -> BOOL {
          auto* f = reinterpret_cast<Find*>(l);
          DWORD owner = 0;
          GetWindowThreadProcessId(w, &owner);
          char title[128] = "";
          GetWindowTextA(w, title, sizeof title);
          if ((f->pid && owner != f->pid) || !IsWindowVisible(w) || strcmp(title, f->title) != 0)
            return TRUE;
          f->found = w;
          return FALSE;
        },
        LPARAM(&f));
  return f.found;
}

void TypeLogin(HWND dialog)
{
  SendMessageA(GetDlgItem(dialog, IDC_ZWUTL_USER), WM_SETTEXT, 0, LPARAM("joe"));
  SendMessageA(GetDlgItem(dialog, IDC_ZWUTL_PASSWORD), WM_SETTEXT, 0, LPARAM("pw"));
  PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

class TaskUserClientTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The server names its alert form and keeps a guide of Tickets.
    ASSERT_NO_FATAL_FAILURE(joehome::PrepareJoesHome(
        "taskhome", home_, server_,
        joehome::AlertFormFixture() + "container Triage 1 owner=2:Tickets ref=5:TriageStep\nactivelink TriageStep Tickets\n"));
    program_ = tasktest::BesideTest("zquser.exe");
    ASSERT_EQ(Run("\"" + program_ + "\" /RegServer s"), 0u);
  }
  void TearDown() override
  {
    if (client_.hProcess) {
      CloseHandle(client_.hThread);
      CloseHandle(client_.hProcess);
    }
    // A user client COM started and nobody closed is closed as a person
    // closes it, so that it takes its class object back from COM.
    for (DWORD pid = FindProcess("zquser.exe"); pid; pid = FindProcess("zquser.exe")) {
      HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
      EnumWindows(
          [](HWND w, LPARAM l) -> BOOL {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == DWORD(l) && IsWindowVisible(w))
              PostMessageA(w, WM_CLOSE, 0, 0);
            return TRUE;
          },
          LPARAM(pid));
      if (WaitForSingleObject(process, 15000) != WAIT_OBJECT_0) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, 5000);
      }
      CloseHandle(process);
    }
    Run("\"" + program_ + "\" /UnRegServer s");
    zwutltest::ClearEnvironment();
  }
  static DWORD Run(std::string line)
  {
    STARTUPINFOA start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process))
      return DWORD(-1);
    DWORD code = DWORD(-1);
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
      GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
  }
  static DWORD FindProcess(const char* pszExe);
  // zquser started by the user with the arguments.
  void StartClient(const std::string& arguments)
  {
    std::string line = "\"" + program_ + "\" " + arguments;
    STARTUPINFOA start{};
    start.cb = sizeof start;
    ASSERT_TRUE(CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &client_));
  }
  std::string TaskFile(const char* leaf, const std::string& keys)
  {
    const std::string path = zqtest::ScratchPath(leaf);
    tasktest::WriteFile(path, "[Shortcut]\n" + keys);
    return path;
  }

  TestServer server_;
  std::string home_, program_;
  PROCESS_INFORMATION client_{};
};

DWORD TaskUserClientTest::FindProcess(const char* pszExe)
{
  DWORD pid = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more && !pid; more = Process32Next(snapshot, &entry))
    if (lstrcmpiA(entry.szExeFile, pszExe) == 0)
      pid = entry.th32ProcessID;
  CloseHandle(snapshot);
  return pid;
}

TEST_F(TaskUserClientTest, AnUnseenClientLogsInThroughItsDialogAndALoggedInOneIsNotAsked)
{
  // The user client COM starts runs its own login: cancelled first.
  const std::string ticket =
      TaskFile("Ticket.ZQTask", "Name = Tickets\nServer = localhost\nType = 0\nTicket = 000000000000001\n");
  {
    TaskRun run("\"" + ticket + "\"");
    HWND login = WaitForShownOf(0, "Login", 60000);
    ASSERT_NE(login, nullptr);
    PostMessageA(GetDlgItem(login, IDCANCEL), BM_CLICK, 0, 0);
    // The client's reason, then the launcher gives up.
    std::string boxes;
    for (tasktest::Box box = run.AnswerBox(30000); box.found; box = run.AnswerBox(3000))
      boxes += box.caption + ": " + box.text + "\n";
    EXPECT_EQ(boxes, "Tickets: You could not be logged in.\nTickets: Unable to complete login process.\n");
    EXPECT_TRUE(run.Ends());
  }
  // Again, typed: the request opens, nothing is said.
  {
    TaskRun run("\"" + ticket + "\"");
    HWND login = WaitForShownOf(0, "Login", 60000);
    ASSERT_NE(login, nullptr);
    TypeLogin(login);
    EXPECT_TRUE(run.Ends(60000));
    EXPECT_FALSE(tasktest::FindBoxOf(run.Id()));
  }
  const DWORD client = FindProcess("zquser.exe");
  ASSERT_NE(client, 0u);
  // The client runs on, logged in: a search task is not asked to log in.
  const std::string search = TaskFile("Search.ZQTask", "Name = Tickets\nServer = localhost\nType = 1\n"
                                                       "QBE Data = \x01" "8=second ticket\x01\n");
  TaskRun run("\"" + search + "\"");
  EXPECT_TRUE(run.Ends(60000));
  EXPECT_EQ(WaitForShownOf(client, "Login", 2000), nullptr);
  EXPECT_EQ(FindProcess("zquser.exe"), client);
}

TEST_F(TaskUserClientTest, ATaskFileOnTheClientsCommandLineRunsItsSearch)
{
  const std::string search = TaskFile("Search.ZQTask", "Name = Tickets\nServer = localhost\nType = 1\n"
                                                       "Search String = 'Title' = \"second ticket\"\n");
  StartClient("\"" + search + "\"");
  HWND login = WaitForShownOf(client_.dwProcessId, "Login", 60000);
  ASSERT_NE(login, nullptr);
  TypeLogin(login);
  bool bSearched = false;
  for (DWORD begin = GetTickCount(); !bSearched && GetTickCount() - begin < 60000; Sleep(200))
    bSearched = !server_.OutputLines("73 Tickets").empty() || !server_.OutputLines("5 Tickets").empty();
  std::string log;
  for (const std::string& text : server_.OutputLines(""))
    log += text + "\n";
  EXPECT_TRUE(bSearched) << log;
}

TEST_F(TaskUserClientTest, AGuideTaskRunsTheGuideInAWindowOfItsForm)
{
  const std::string guide = TaskFile("Guide.ZQTask", "Name = Triage\nServer = localhost\nType = 3\n");
  TaskRun run("\"" + guide + "\"");
  HWND login = WaitForShownOf(0, "Login", 60000);
  ASSERT_NE(login, nullptr);
  TypeLogin(login);
  EXPECT_TRUE(run.Ends(60000));
  EXPECT_FALSE(tasktest::FindBoxOf(run.Id()));
  // The guide was read for its form, that form opened, and the guide read
  // again as it started in the form's window.
  std::string log;
  for (const std::string& text : server_.OutputLines(""))
    log += text + "\n";
  EXPECT_EQ(2u, server_.OutputLines("74 wanted Triage").size()) << log;
  const size_t form = log.find(":Tickets");
  EXPECT_NE(form, std::string::npos) << log;
  EXPECT_LT(log.find("74 wanted Triage"), form) << log;
  EXPECT_GT(log.rfind("74 wanted Triage"), form) << log;
}

// The alert client's Open Alert List against the user client the user
// runs: the running object of the same user, a session there, then
// OpenNotificationList with two empty texts.
TEST_F(TaskUserClientTest, TheAlertClientsAlertListOpensInTheUserClient)
{
  StartClient("");
  HWND login = WaitForShownOf(client_.dwProcessId, "Login", 60000);
  ASSERT_NE(login, nullptr);
  TypeLogin(login);
  for (DWORD begin = GetTickCount(); IsWindow(login) && GetTickCount() - begin < 30000;)
    Sleep(100);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    CLSID clsid;
    ASSERT_EQ(S_OK, CLSIDFromProgID(L"VUZevavo.Vida", &clsid));
    COleDispatchDriver driver;
    for (DWORD begin = GetTickCount(); !driver.m_lpDispatch && GetTickCount() - begin < 30000; Sleep(200))
      AfxBindRunningObject(driver, clsid);
    ASSERT_TRUE(driver.m_lpDispatch);
    static const VARTYPE kNoParams[] = {0};
    static const VARTYPE kTextOut[] = {VT_BSTR | VT_BYREF, 0};
    static const VARTYPE kTwoTexts[] = {VT_BSTR, VT_BSTR, 0};
    CString user;
    driver.InvokeHelper(12, DISPATCH_METHOD, VT_EMPTY, nullptr, kTextOut, &user);
    EXPECT_STREQ("joe", user);
    long hasSession = 0;
    driver.InvokeHelper(8, DISPATCH_METHOD, VT_I4, &hasSession, kNoParams);
    EXPECT_EQ(1, hasSession);
    driver.InvokeHelper(14, DISPATCH_METHOD, VT_EMPTY, nullptr, kTwoTexts, "", "");
  }
  CoUninitialize();
  // The list shows the alert, in the program's main window.
  HWND list = nullptr;
  for (DWORD begin = GetTickCount(); !list && GetTickCount() - begin < 30000; Sleep(200))
    list = processwindows::FindChildTitled(client_.dwProcessId, "Alert List");
  ASSERT_NE(list, nullptr);
  HWND rows = processwindows::FindChildTitled(client_.dwProcessId, "ResultsView", list);
  ASSERT_NE(rows, nullptr);
  HWND listView = FindWindowExA(rows, nullptr, "SysListView32", nullptr);
  ASSERT_NE(listView, nullptr);
  EXPECT_EQ(1, int(SendMessageA(listView, LVM_GETITEMCOUNT, 0, 0)));
  Sleep(500);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenArea(GetAncestor(list, GA_ROOT), 0, zqtest::ScratchPath("alertroad.bmp").c_str(),
                                        &colours));
  EXPECT_GT(colours, 4);
  EXPECT_FALSE(server_.OutputLines("73 Alert Events").empty() && server_.OutputLines("5 Alert Events").empty());
}

TEST_F(TaskUserClientTest, AFileOnTheClientsCommandLineThatIsNoTaskIsSaidSo)
{
  const std::string bad = TaskFile("Bad.ZQTask", "Name = Tickets\n");
  StartClient("\"" + bad + "\"");
  HWND login = WaitForShownOf(client_.dwProcessId, "Login", 60000);
  ASSERT_NE(login, nullptr);
  TypeLogin(login);
  for (DWORD begin = GetTickCount(); IsWindow(login) && GetTickCount() - begin < 30000;)
    Sleep(100);
  const tasktest::Box box = tasktest::AnswerBox(client_.dwProcessId, 60000);
  EXPECT_NE(box.text.find("Bad.ZQTask cannot be opened"), std::string::npos) << box.caption << "/" << box.text;
}

}  // namespace userclienttest
