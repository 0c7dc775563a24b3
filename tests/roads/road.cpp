// The road's server, profile and program: the test server started on the
// road's fixture, the home folder and registry user made for the profile,
// the program started and ended as a user ends it. Input is in
// roadinput.cpp, what the windows show in roadwindows.cpp.
#include "road.h"

#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "../server/test_server.h"
#include "../server/loginfixture.h"
#include "cappenv.h"
#include "testpaths.h"
#include "notifyres.h"
#include "zwutlres.h"

namespace road {

namespace {

void PrintFault(const std::string& fault) { fprintf(stderr, "road: %s\n", fault.c_str()); }
void (*g_sink)(const std::string&) = PrintFault;
std::string (*g_name)() = nullptr;

// The client environment's registry keys of the Windows user.
void ClearEnvironment()
{
  RegDeleteTreeA(HKEY_CURRENT_USER, "SOFTWARE\\Zorvic");
  // The task launcher's settings (its recent files, its call bound).
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Local AppWizard-Generated Applications\\ZQTask");
  WriteProfileStringA("ZQUser", nullptr, nullptr);
}

// A top-level window of the process of the class, shown or not, that
// `want` takes; null when none.
HWND AnyTopWindow(DWORD pid, const char* cls, bool (*want)(HWND))
{
  struct Find {
    DWORD pid;
    const char* cls;
    bool (*want)(HWND);
    HWND found;
  } f{pid, cls, want, nullptr};
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        auto* f = reinterpret_cast<Find*>(l);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        char cls[16] = "";
        GetClassNameA(w, cls, sizeof cls);
        if (owner != f->pid || strcmp(cls, f->cls) != 0 || !f->want(w))
          return TRUE;
        f->found = w;
        return FALSE;
      },
      LPARAM(&f));
  return f.found;
}

// Whether the process still has its main window, hidden: a user client
// closed while automation clients hold its objects hides and runs on until
// the last of them lets go.
bool MainWindowHidden(DWORD pid)
{
  return AnyTopWindow(pid, "ZqFrame", [](HWND w) { return !IsWindowVisible(w); }) != nullptr;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return bool(out);
}

// Starts the program (beside the test program, or at the whole path it
// names) with the arguments after its quoted path.
bool Launch(const char* program, const std::string& arguments, PROCESS_INFORMATION& started)
{
  const std::string path = strchr(program, '\\') ? std::string(program) : zqtest::BesideTest(program);
  std::string line = "\"" + path + "\"";
  if (!arguments.empty())
    line += " " + arguments;
  STARTUPINFOA start{};
  start.cb = sizeof start;
  if (CreateProcessA(path.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &started))
    return true;
  Fault("cannot start " + path);
  return false;
}

}  // namespace

// The dialog of the process with a menu.
HWND AlertSummary(DWORD pid)
{
  return AnyTopWindow(pid, "#32770", [](HWND w) { return GetMenu(w) != nullptr; });
}

void SetFaultSink(void (*sink)(const std::string&)) { g_sink = sink ? sink : PrintFault; }
void SetRoadNamer(std::string (*name)()) { g_name = name; }
void Fault(const std::string& fault) { g_sink(fault); }
std::string RoadName() { return g_name ? g_name() : "road"; }

std::string FileBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

int CountProcessesNamed(const char* exe)
{
  int n = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    n += lstrcmpiA(entry.szExeFile, exe) == 0;
  CloseHandle(snapshot);
  return n;
}

std::string Fixture(const char* name)
{
  const char* src = getenv("ZQ_SOURCE_DIR");
  std::ifstream in("Z:" + std::string(src ? src : "") + "/tests/roads/fixtures/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (text.str().empty())
    Fault(std::string("no road fixture ") + name);
  return text.str();
}

std::vector<std::string> ServerLog::Lines(const std::string& prefix) const
{
  std::istringstream in(m_text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, prefix.size(), prefix) == 0)
      lines.push_back(line.substr(prefix.size()));
  return lines;
}

Road::Road(const std::string& fixture, unsigned version) : m_server(new TestServer)
{
  if (!m_server->StartWithState(version, LoginFixture() + "info 4 char 7.1.0\ninfo 50 integer 0\npassword joe pw\n" + fixture))
    m_error = "the test server did not start: " + m_server->error();
}

Road::Road() = default;

Road::Road(Road& beside)
    : m_server(beside.m_server), m_bBeside(true), m_error(beside.m_error), m_home(beside.m_home),
      m_profile(beside.m_profile)
{
}

Road::~Road()
{
  if (Running())
    Exit();
  Release();
  if (!m_home.empty() && !m_bBeside)
    ClearEnvironment();
}

bool Road::Prepare(const Profile& profile)
{
  if (!Ready() || !m_server) {
    Fault(m_server ? m_error : "a road without a server has no profile");
    return false;
  }
  m_profile = profile;
  ClearEnvironment();
  m_home = profile.home;
  if (m_home.empty()) {
    static int serial = 0;
    m_home = Scratch(("home" + std::to_string(++serial)).c_str());
  }
  CreateDirectoryA(m_home.c_str(), nullptr);
  CGNString user(profile.user.c_str()), folder(m_home.c_str());
  if (!CAppEnv::AddUser(user, folder)) {
    Fault("the user " + profile.user + " was not added");
    return false;
  }
  if (profile.bRememberLogin && !CAppEnv::SetLastLogin(user, CGNString(profile.password.c_str()))) {
    Fault("the login of " + profile.user + " was not kept");
    return false;
  }
  const std::string port = std::to_string(m_server->port());
  if (profile.bPreferenceServer &&
      !CAppEnv::SetLastUserPrefServer(user, 1, CGNString("localhost"), CGNString(port.c_str()), CGNString("390620"))) {
    Fault("the preference server of " + profile.user + " was not kept");
    return false;
  }
  for (const auto& folder : profile.folders)
    CreateDirectoryA((m_home + "\\" + folder).c_str(), nullptr);
  bool bWritten = WriteFile(m_home + "\\ZQ", "localhost ZQ;NT;" + port + ";;390620\r\n");
  for (const auto& file : profile.files)
    bWritten = WriteFile(m_home + "\\" + file.first, file.second) && bWritten;
  if (!bWritten)
    Fault("the home folder " + m_home + " was not written");
  return bWritten;
}

bool Road::Start(const char* program, const Profile& profile, const std::string& arguments)
{
  if (m_server && m_home.empty() && !Prepare(profile))
    return false;
  Release();
  m_program = program;
  const bool bUserClient = m_program.size() >= 10 && m_program.compare(m_program.size() - 10, 10, "zquser.exe") == 0;
  return Launch(program, bUserClient ? "-testhooks " + arguments : arguments, m_process);
}

bool Road::Adopt(HWND window, const char* program)
{
  Release();
  m_program = program;
  m_process.dwThreadId = GetWindowThreadProcessId(window, &m_process.dwProcessId);
  m_process.hProcess = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE,
                                   m_process.dwProcessId);
  if (!m_process.hProcess)
    Fault("cannot reach the process of [" + Text(window) + "] (" + program + ")");
  return m_process.hProcess != nullptr;
}

void Road::Release()
{
  if (m_process.hThread)
    CloseHandle(m_process.hThread);
  if (m_process.hProcess)
    CloseHandle(m_process.hProcess);
  m_process = PROCESS_INFORMATION{};
}

bool Road::Running() const
{
  return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

int Road::WaitForEnd(DWORD ms)
{
  if (!m_process.hProcess || WaitForSingleObject(m_process.hProcess, ms) != WAIT_OBJECT_0)
    return -1;
  DWORD code = DWORD(-1);
  GetExitCodeProcess(m_process.hProcess, &code);
  return int(code);
}

int Road::Run(const char* program, const std::string& arguments, DWORD ms)
{
  PROCESS_INFORMATION run{};
  if (!Launch(program, arguments, run))
    return -1;
  DWORD code = DWORD(-1);
  if (WaitForSingleObject(run.hProcess, ms) == WAIT_OBJECT_0) {
    GetExitCodeProcess(run.hProcess, &code);
  } else {
    Fault(std::string(program) + " did not end within " + std::to_string(ms) + " ms; killed");
    TerminateProcess(run.hProcess, 1);
  }
  CloseHandle(run.hThread);
  CloseHandle(run.hProcess);
  return int(code);
}

HWND Road::LoginDialog(DWORD ms)
{
  HWND dialog = Window("#32770", "Login", ms);
  if (!dialog) {
    Fault("no Login dialog showed");
    return nullptr;
  }
  // A person waits for the splash screen over the dialog to go.
  WaitFor([&] { return !Splash(); }, 10000);
  Shot("login");
  return dialog;
}

HWND Road::Splash() const
{
  for (HWND w : Shown())
    if ((GetWindowLongA(w, GWL_EXSTYLE) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW)) == (WS_EX_TOPMOST | WS_EX_TOOLWINDOW))
      return w;
  return nullptr;
}

bool Road::WaitUntilGone(HWND window, DWORD ms)
{
  if (WaitFor([&] { return !IsWindow(window); }, ms))
    return true;
  Fault("the " + Text(window) + " dialog stayed");
  return false;
}

bool Road::Login(DWORD ms)
{
  HWND dialog = LoginDialog(ms);
  if (!dialog)
    return false;
  // The user name is the edit box inside the dialog's combo box.
  HWND user = Child(GetDlgItem(dialog, IDC_ZWUTL_USER), "Edit");
  HWND password = GetDlgItem(dialog, IDC_ZWUTL_PASSWORD);
  if (!user || !password) {
    Fault("the Login dialog has no user and password boxes");
    return false;
  }
  TypeInto(user, m_profile.user);
  TypeInto(password, m_profile.password);
  Key(VK_RETURN);
  return WaitUntilGone(dialog, ms);
}

bool Road::CancelLogin(DWORD ms)
{
  HWND dialog = LoginDialog(ms);
  if (!dialog)
    return false;
  Click(GetDlgItem(dialog, IDCANCEL));
  return WaitUntilGone(dialog, ms);
}

bool Road::Exit(DWORD ms)
{
  if (!Running() || m_process.dwProcessId == GetCurrentProcessId())
    return true;
  if (HWND main = FindWindow("ZqFrame", nullptr)) {
    Menu({"File", "Exit"}, main);
  } else if (HWND summary = m_program == "alert.exe" ? AlertSummary(m_process.dwProcessId) : nullptr) {
    // The alert client lives in the notification area: a double click on
    // its icon (what the shell sends its window) shows the summary, whose
    // menu ends it.
    PostMessageA(summary, WM_COMMAND, ID_ALERT_TRAYICON, WM_LBUTTONDBLCLK);
    WaitFor([&] { return IsWindowVisible(summary) != FALSE; }, kWait);
    Settle();
    Menu({"File", "Exit"}, summary);
  } else if (HWND front = Front()) {
    PostMessageA(GetAncestor(front, GA_ROOTOWNER), WM_CLOSE, 0, 0);
  }
  if (WaitForSingleObject(m_process.hProcess, ms) == WAIT_OBJECT_0)
    return true;
  Shot("not-ended");
  Fault(m_program + " did not end within " + std::to_string(ms) + " ms of File > Exit; killed. Shown:" + ShownText() +
        (MainWindowHidden(m_process.dwProcessId) ? " (its main window hidden, not closed)" : ""));
  TerminateProcess(m_process.hProcess, 1);
  WaitForSingleObject(m_process.hProcess, 5000);
  return false;
}

road::ServerLog Road::ServerLog() const { return road::ServerLog(m_server ? m_server->ServerOutput() : ""); }

bool Road::WaitForLog(const std::string& prefix, int count, DWORD ms) const
{
  return WaitFor([&] { return ServerLog().Count(prefix) >= count; }, ms);
}

std::string Road::Scratch(const char* leaf) const { return zqtest::ScratchPath(leaf); }

}  // namespace road
