// The multi-server login end to end, under a display: a test host (owner
// and login threads that call ZQVerifyUser under "LoginThreadSemaphore")
// runs BeginCommand against stateful test servers; a driver on a timer
// types into the login dialog and clicks, reads the status window and the
// error dialog; the test application answers the message boxes. Three runs
// leave screenshots in the scratch folder (loginpanel.bmp, loginstatus.bmp,
// loginerror.bmp; the .png files beside this file are such, converted).
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../server/test_server.h"
#include "../zqsfc/zfcserverfixture.h"
#include "cappenv.h"
#include "zlogincmd.h"
#include "zwutlres.h"
#include "zwutlshot.h"
#include "zlogintesthost.h"
#include "zwutltest.h"

namespace zlogintest {

// Logs in as joe with the password: the login dialog's first steps.
Step LoginAs(const char* password) {
  return {"Login", [password](HWND d) {
            Type(d, IDC_ZWUTL_USER, "joe");
            Type(d, IDC_ZWUTL_PASSWORD, password);
          }};
}
Step PressOK() {
  return {"Login", [](HWND d) {
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDOK)));
            Click(d, IDOK);
          }};
}
// Ticks with nothing to do (the panel's slide takes about 0.7 s).
std::vector<Step> Pause(int ticks) { return std::vector<Step>(size_t(ticks), Step{"Login", [](HWND) {}}); }

Step CancelLogin() {
  return {"Login", [](HWND d) { Click(d, IDCANCEL); }};
}

// ---- the fixture ----

class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zwutltest::ClearEnvironment();
    home_ = zqtest::ScratchPath(("home" + std::to_string(++serial_)).c_str());
    CreateDirectoryA(home_.c_str(), nullptr);
    CGNString joe("joe"), folder(home_.c_str());
    ASSERT_EQ(1, CAppEnv::AddUser(joe, folder));
  }
  void TearDown() override { zwutltest::ClearEnvironment(); }

  void StartServer(TestServer& server, const std::string& lines) {
    ASSERT_TRUE(server.StartWithState(11, LoginFixture() + lines)) << server.error();
  }
  void WriteServerFile(const std::string& text) {
    FILE* f = fopen((home_ + "\\ZQ").c_str(), "wb");
    ASSERT_TRUE(f);
    fputs(text.c_str(), f);
    fclose(f);
  }
  static std::string Line(const char* name, int port) {
    return std::string(name) + " ZQ;NT;" + std::to_string(port) + ";;390620\r\n";
  }

  // Runs BeginCommand with the driver's steps; every step must have run.
  int Run(std::vector<Step> steps, int autoLogin = 0, int usePrefList = 1, int noStatus = 0,
          CString password = "", CWnd* parent = nullptr) {
    g_steps = &steps;
    g_next = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
    CString user = autoLogin ? "joe" : "";
    CLoginCommand command(&host_, user, password, usePrefList, autoLogin, parent, noStatus);
    int result = command.BeginCommand();
    KillTimer(nullptr, timer);
    EXPECT_EQ(steps.size(), g_next) << "steps left undone";
    return result;
  }

  zwutltest::TestApp app_;
  TestHost host_;
  std::string home_;
  static int serial_;
};

int LoginTest::serial_ = 0;

TEST_F(LoginTest, TheServersOfTheListInOrder) {
  TestServer a, b, c;
  StartServer(a, "");
  StartServer(b, "");
  StartServer(c, "");
  WriteServerFile(Line("127.0.0.1", a.port()) + Line("localhost", b.port()) + "#off ZQ;;1;;\r\n" +
                  "alertonly ;NT;5;;\r\n" + Line("127.1", c.port()));
  host_.signalsPerThread = 2;
  EXPECT_EQ(1, Run({LoginAs("pw"), PressOK()}));
  EXPECT_EQ((std::vector<std::string>{"thread 127.0.0.1", "thread localhost", "thread 127.1"}), host_.Lines("thread"));
  EXPECT_EQ((std::vector<std::string>{"finish 1 0"}), host_.Lines("finish"));
  // Each thread's signals count from 0.
  EXPECT_EQ((std::vector<std::string>{"signal 0", "signal 1", "signal 0", "signal 1", "signal 0", "signal 1"}),
            host_.Lines("signal"));
  for (TestServer* s : {&a, &b, &c}) EXPECT_EQ(1u, s->OutputLines("32 user joe options 0").size());
  EXPECT_TRUE(app_.boxes.empty());
}

// A slow clean login shows the status window while it lasts, naming the
// server and its thread's line, although the thread starts before the
// window; the command does not wait for the window's end, which follows by
// itself without a pump of the host's.
TEST_F(LoginTest, TheStatusWindowShowsWhileTheLoginLastsAndGoesAfter) {
  TestServer a;
  StartServer(a, "");
  WriteServerFile(Line("localhost", a.port()));
  host_.slowness = 1500;
  HWND status = nullptr;
  std::string server, line;
  bool lasting = false;
  EXPECT_EQ(1, Run({LoginAs("pw"), PressOK(), {"Login Status", [&](HWND w) { status = w; }},
                    // A tick later: the window has had the server's name.
                    {"Login Status", [&](HWND w) {
                       server = TextOf(GetDlgItem(w, IDC_ZWUTL_STATUSSERVER));
                       line = TextOf(GetDlgItem(w, IDC_ZWUTL_STATUSLINE));
                       lasting = host_.Lines("finish").empty() && IsWindowVisible(w);
                     }}}));
  ASSERT_NE(nullptr, status);
  EXPECT_TRUE(lasting);
  EXPECT_EQ("localhost", server);
  EXPECT_EQ(0u, line.find("Logging in to localhost")) << line;
  const DWORD start = GetTickCount();
  while (IsWindow(status) && GetTickCount() - start < 5000) Sleep(10);
  EXPECT_FALSE(IsWindow(status));
  EXPECT_EQ((std::vector<std::string>{"finish 1 0"}), host_.Lines("finish"));
}

// The status window ends after a clean login returns: it must leave the
// parent to the host, which may have disabled it for a box of its own.
TEST_F(LoginTest, AfterACleanLoginTheStatusWindowLeavesTheParentToTheHost) {
  TestServer a;
  StartServer(a, "");
  WriteServerFile(Line("localhost", a.port()));
  host_.slowness = 500;
  CWnd parent;
  parent.Attach(CreateWindowA("STATIC", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                              nullptr, nullptr));
  HWND status = nullptr;
  EXPECT_EQ(1, Run({LoginAs("pw"), PressOK(), {"Login Status", [&](HWND w) { status = w; }}}, 0, 1, 0, "", &parent));
  EXPECT_TRUE(IsWindowEnabled(parent.m_hWnd));
  EnableWindow(parent.m_hWnd, FALSE);
  const DWORD start = GetTickCount();
  while (status && IsWindow(status) && GetTickCount() - start < 5000) Sleep(10);
  EXPECT_FALSE(status && IsWindow(status));
  Sleep(100);
  EXPECT_FALSE(IsWindowEnabled(parent.m_hWnd));
  DestroyWindow(parent.m_hWnd);
  parent.Attach(nullptr);
}

// A window of another program, under the host's: on a thread of its own,
// it counts the times it is activated.
class OtherProgramWindow {
 public:
  OtherProgramWindow() {
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([this, ready] {
      window_ = CreateWindowA("STATIC", "other program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
      SetWindowLongPtrA(window_, GWLP_USERDATA, LONG_PTR(this));
      base_ = WNDPROC(SetWindowLongPtrA(window_, GWLP_WNDPROC, LONG_PTR(&Proc)));
      SetEvent(ready);
      MSG msg;
      while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
      DestroyWindow(window_);
    });
    WaitForSingleObject(ready, 5000);
    CloseHandle(ready);
  }
  ~OtherProgramWindow() {
    PostThreadMessageA(GetWindowThreadProcessId(window_, nullptr), WM_QUIT, 0, 0);
    thread_.join();
  }
  int Activations() const { return activations_; }

 private:
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<OtherProgramWindow*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (msg == WM_ACTIVATE && LOWORD(wp) != WA_INACTIVE) ++self->activations_;
    return CallWindowProcA(self->base_, w, msg, wp, lp);
  }
  std::thread thread_;
  HWND window_ = nullptr;
  WNDPROC base_ = nullptr;
  std::atomic<int> activations_{0};
};

// The host's window, which takes its time to be raised (a busy machine):
// each move in Z order waits that long first.
struct SlowToRaise {
  static inline DWORD delay = 0;
  static inline WNDPROC base = nullptr;
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_WINDOWPOSCHANGING && !(reinterpret_cast<WINDOWPOS*>(lp)->flags & SWP_NOZORDER)) Sleep(delay);
    return CallWindowProcA(base, w, msg, wp, lp);
  }
};

// A clean login just long enough to show the status window: it takes the
// foreground from the parent and is gone a moment later, while the host's
// thread is busy with the login. Once that thread reads its input again, the parent
// must still be in front, taking keys. The parent is disabled until the
// login is over: the status window's end must not hand the foreground to
// the window of another program under it, whose program a person would
// then see active over this one, however late the host raises its window.
TEST_F(LoginTest, AfterAShortCleanLoginTheParentKeepsTheForeground) {
  TestServer a;
  StartServer(a, "");
  WriteServerFile(Line("localhost", a.port()));
  static const struct {
    const char* host;
    DWORD raiseDelay;
  } kCases[] = {{"raising its window at once", 0}, {"slow to raise its window", 300}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.host);
    OtherProgramWindow other;
    CWnd parent;
    parent.Attach(CreateWindowA("STATIC", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                nullptr, nullptr));
    SlowToRaise::delay = c.raiseDelay;
    SlowToRaise::base = WNDPROC(SetWindowLongPtrA(parent.m_hWnd, GWLP_WNDPROC, LONG_PTR(&SlowToRaise::Proc)));
    SetForegroundWindow(parent.m_hWnd);
    host_.slowness = 400;
    bool bShown = false;
    EXPECT_EQ(1, Run({LoginAs("pw"), PressOK(), {"Login Status", [&](HWND) { bShown = true; }}}, 0, 1, 0, "", &parent));
    EXPECT_TRUE(bShown) << "the status window never showed";
    // The host's own loop, until the status window has gone and a while after.
    const DWORD start = GetTickCount();
    DWORD gone = 0;
    while (GetTickCount() - start < 5000 && (!gone || GetTickCount() - gone < 300)) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      if (!gone && !FindWindowA(nullptr, "Login Status")) gone = GetTickCount();
      Sleep(10);
    }
    EXPECT_NE(0u, gone) << "the status window stayed";
    EXPECT_EQ(parent.m_hWnd, GetForegroundWindow());
    EXPECT_EQ(parent.m_hWnd, GetActiveWindow());
    EXPECT_EQ(0, other.Activations()) << "the other program's window was activated";
    SetWindowLongPtrA(parent.m_hWnd, GWLP_WNDPROC, LONG_PTR(SlowToRaise::base));
    DestroyWindow(parent.m_hWnd);
    parent.Attach(nullptr);
  }
}

// The status window shows only once a login has lasted a quarter of a
// second. A quick automatic login never takes the foreground from the
// parent (which would deactivate it and, at the end, need it raised); a
// slow one shows the window, never sooner than that.
TEST_F(LoginTest, TheStatusWindowShowsOnlyForALoginThatLasts) {
  constexpr DWORD kShowDelay = 250;
  TestServer a;
  StartServer(a, "");
  WriteServerFile(Line("localhost", a.port()));
  static const struct {
    const char* what;
    DWORD slowness;
    bool bShown;
  } kCases[] = {{"quick", 0, false}, {"slow", 800, true}};
  static int s_deactivations = 0;
  static WNDPROC s_base = nullptr;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    host_.slowness = c.slowness;
    CWnd parent;
    parent.Attach(CreateWindowA("STATIC", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                nullptr, nullptr));
    s_base = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        parent.m_hWnd, GWLP_WNDPROC, LONG_PTR(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
          if (m == WM_ACTIVATE && LOWORD(wp) == WA_INACTIVE) ++s_deactivations;
          return CallWindowProcA(s_base, w, m, wp, lp);
        })));
    SetForegroundWindow(parent.m_hWnd);
    zwutl::PumpWaitingMessages();
    s_deactivations = 0;
    DWORD shownAfter = 0;
    const DWORD start = GetTickCount();
    std::vector<Step> steps;
    if (c.bShown) steps.push_back({"Login Status", [&](HWND) { shownAfter = GetTickCount() - start; }});
    EXPECT_EQ(1, Run(steps, 1, 1, 0, "pw", &parent));
    const DWORD took = GetTickCount() - start;
    zwutl::PumpWaitingMessages();
    if (c.bShown) {
      EXPECT_GE(shownAfter, kShowDelay);
      EXPECT_LT(0, s_deactivations);
    } else if (took < kShowDelay - 50) {
      // (A machine too busy to log in within the delay shows the window.)
      EXPECT_EQ(0, s_deactivations) << took << " ms";
      EXPECT_EQ(parent.m_hWnd, GetForegroundWindow());
    }
    EXPECT_EQ((std::vector<std::string>{"finish 1 1"}), host_.Lines("finish"));
    host_.log.clear();
    DestroyWindow(parent.m_hWnd);
    parent.Attach(nullptr);
  }
}

// An automatic login's status window started ahead of BeginCommand shows
// while the host is still busy, its window disabled from then on, and is
// the window the login then uses; a command that never begins takes it
// away and gives the host's window back.
TEST_F(LoginTest, AStatusWindowStartedAheadServesTheAutomaticLoginOrGoesWithTheCommand) {
  TestServer a;
  StartServer(a, "");
  WriteServerFile(Line("localhost", a.port()));
  host_.slowness = 500;
  for (const bool bBegun : {true, false}) {
    SCOPED_TRACE(bBegun ? "begun" : "never begun");
    const size_t logins = a.OutputLines("32 user joe").size();
    CWnd parent;
    parent.Attach(CreateWindowA("STATIC", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                nullptr, nullptr));
    HWND early = nullptr, used = nullptr;
    bool bParentEnabled = true;
    int result = -1;
    {
      CString user = "joe", password = "pw";
      CLoginCommand command(&host_, user, password, 1, 1, &parent, 0);
      command.StartStatusWindow();
      bParentEnabled = IsWindowEnabled(parent.m_hWnd) != FALSE;
      for (const DWORD start = GetTickCount(); !early && GetTickCount() - start < 5000; Sleep(10)) {
        zwutl::PumpWaitingMessages();
        early = FindShown("Login Status");
      }
      if (bBegun) {
        std::vector<Step> steps{{"Login Status", [&](HWND w) { used = w; }}};
        g_steps = &steps;
        g_next = 0;
        UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
        result = command.BeginCommand();
        KillTimer(nullptr, timer);
      }
    }
    ASSERT_NE(nullptr, early);
    EXPECT_FALSE(bParentEnabled);
    if (bBegun) {
      EXPECT_EQ(1, result);
      EXPECT_EQ(early, used);
      EXPECT_EQ(logins + 1, a.OutputLines("32 user joe").size());
    } else {
      EXPECT_EQ(logins, a.OutputLines("32 user joe").size());
    }
    for (const DWORD start = GetTickCount(); IsWindow(early) && GetTickCount() - start < 5000;) Sleep(10);
    EXPECT_FALSE(IsWindow(early));
    EXPECT_TRUE(IsWindowEnabled(parent.m_hWnd));
    DestroyWindow(parent.m_hWnd);
    parent.Attach(nullptr);
  }
}

// What an automatic login's window started ahead meets before the threads
// run: a Cancel given in it stops the login (the Login dialog follows), a
// user without data goes with the window gone before the box, and a login
// that shows the Login dialog first gets no window ahead.
TEST_F(LoginTest, AStatusWindowStartedAheadKeepsItsCancelAndGoesBeforeABox) {
  TestServer a;
  StartServer(a, "");
  WriteServerFile(Line("localhost", a.port()));
  static const struct {
    const char* what;
    const char* user;
    int autoLogin;
    bool bCancelAhead;
    const char* box;
  } kCases[] = {
      {"a cancel ahead", "joe", 1, true, nullptr},
      {"no user data", "ann", 1, false, "Could not initialize user data."},
      {"the dialog first", "joe", 0, false, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    host_.log.clear();
    app_.boxes.clear();
    std::vector<bool> statusUnderBox;
    app_.onBox = [&] { statusUnderBox.push_back(FindShown("Login Status") != nullptr); };
    HWND early = nullptr;
    int result = -1;
    {
      CString user = c.user, password = "pw";
      CLoginCommand command(&host_, user, password, 1, c.autoLogin, nullptr, 0);
      command.StartStatusWindow();
      for (const DWORD start = GetTickCount(); !early && GetTickCount() - start < (c.autoLogin ? 5000u : 300u);
           Sleep(10)) {
        zwutl::PumpWaitingMessages();
        early = FindShown("Login Status");
      }
      if (early && c.bCancelAhead) Click(early, IDCANCEL);
      std::vector<Step> steps{CancelLogin()};
      g_steps = &steps;
      g_next = 0;
      UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
      result = command.BeginCommand();
      KillTimer(nullptr, timer);
      EXPECT_EQ(1u, g_next) << "no Login dialog";
    }
    app_.onBox = nullptr;
    EXPECT_EQ(c.autoLogin != 0, early != nullptr);
    EXPECT_EQ(0, result);
    EXPECT_TRUE(host_.Lines("finish").empty());
    EXPECT_EQ(c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}, app_.boxes);
    EXPECT_EQ(std::vector<bool>(app_.boxes.size(), false), statusUnderBox);
  }
}

// An automatic login's first server logs in ahead of BeginCommand, while
// the host still makes its window, and the command takes the attempt over:
// a login answered ahead goes on with the next server; a refusal ahead
// still forgets the credentials and asks again, a user without data still
// gets the box, both only once the command begins; a login still under way
// shows the status window, whose Cancel stops it; a command that never
// begins cancels the thread it started.
TEST_F(LoginTest, AFirstServerStartedAheadIsTakenOverByTheCommand) {
  TestServer a, b;
  StartServer(a, "password joe right\n");
  StartServer(b, "");
  WriteServerFile(Line("localhost", a.port()) + Line("127.0.0.1", b.port()));
  static const struct {
    const char* what;
    const char* user;
    const char* password;
    DWORD slowness;
    bool bBegun;
    int result;
    const char* box;
    bool bAsked;      // the Login dialog came after the attempt
    bool bCancelled;  // the first thread was cancelled
    std::vector<std::string> threads, finish;
  } kCases[] = {
      {"answered ahead", "joe", "right", 0, true, 1, nullptr, false, false, {"thread localhost", "thread 127.0.0.1"},
       {"finish 1 1"}},
      {"refused ahead", "joe", "wrong", 0, true, 0, nullptr, true, true, {"thread localhost"}, {}},
      {"no user data", "ann", "right", 0, true, 0, "Could not initialize user data.", true, false, {}, {}},
      {"cancelled in the window", "joe", "right", 1500, true, 0, nullptr, true, true, {"thread localhost"}, {}},
      {"never begun", "joe", "right", 1500, false, -1, nullptr, false, true, {"thread localhost"}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    host_.log.clear();
    host_.slowness = c.slowness;
    app_.boxes.clear();
    const size_t checks = a.OutputLines("32 user joe").size();
    bool bWindowAhead = false;
    int result = -1;
    {
      CString user = c.user, password = c.password;
      CLoginCommand command(&host_, user, password, 1, 1, nullptr, 0);
      command.StartFirstServer();
      const bool bThread = !c.threads.empty();
      for (const DWORD start = GetTickCount();
           bThread && a.OutputLines("32 user joe").size() == checks && GetTickCount() - start < 5000; Sleep(10))
        zwutl::PumpWaitingMessages();
      EXPECT_EQ(checks + (bThread ? 1 : 0), a.OutputLines("32 user joe").size()) << "the first server ahead";
      bWindowAhead = FindShown("Login Status") || FindShown("Login");
      if (c.bBegun) {
        std::vector<Step> steps;
        if (c.slowness) steps.push_back({"Login Status", [](HWND w) { Click(w, IDCANCEL); }});
        if (c.bAsked) steps.push_back(CancelLogin());
        g_steps = &steps;
        g_next = 0;
        UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
        result = command.BeginCommand();
        KillTimer(nullptr, timer);
        EXPECT_EQ(steps.size(), g_next) << "steps left undone";
      }
    }
    EXPECT_FALSE(bWindowAhead);
    EXPECT_EQ(c.result, result);
    EXPECT_EQ(c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}, app_.boxes);
    EXPECT_EQ(c.bCancelled, !host_.Lines("cancel").empty());
    EXPECT_EQ(c.threads, host_.Lines("thread"));
    EXPECT_EQ(c.finish, host_.Lines("finish"));
    // One user check each, the first one ahead.
    EXPECT_EQ(checks + (c.threads.empty() ? 0 : 1), a.OutputLines("32 user joe").size());
    for (const DWORD start = GetTickCount(); host_.Lines("deleted").size() < c.threads.size() &&
                                             GetTickCount() - start < 5000;)
      Sleep(10);
    EXPECT_EQ(c.threads.size(), host_.Lines("deleted").size()) << "a login thread stayed";
  }
}

// A login started ahead counts as done before the command begins (the
// host then shows its window only after it) only when its one server
// answered without a word; a refusal, or another server still to log in
// to, leaves the command something to show.
TEST_F(LoginTest, OnlyTheCleanAnswerOfTheOnlyServerIsALoginDoneAhead) {
  TestServer a, b;
  StartServer(a, "password joe right\n");
  StartServer(b, "");
  static const struct {
    const char* what;
    const char* password;
    bool bTwoServers;
    bool bAhead;
  } kCases[] = {{"answered", "right", false, true}, {"refused", "wrong", false, false}, {"another server", "right", true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    app_.boxes.clear();
    WriteServerFile(Line("localhost", a.port()) + (c.bTwoServers ? Line("127.0.0.1", b.port()) : ""));
    CString user = "joe", password = c.password;
    CLoginCommand command(&host_, user, password, 1, 1, nullptr, 0);
    command.StartFirstServer();
    // Given time to end its thread, however busy the machine.
    bool bAhead = false;
    for (const DWORD start = GetTickCount(); !bAhead && GetTickCount() - start < (c.bAhead ? 5000u : 1000u); Sleep(10))
      bAhead = command.IsAnsweredAhead();
    EXPECT_EQ(c.bAhead, bAhead);
    std::vector<Step> steps;
    if (!c.bAhead && !c.bTwoServers) steps.push_back(CancelLogin());
    g_steps = &steps;
    g_next = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
    const int result = command.BeginCommand();
    KillTimer(nullptr, timer);
    EXPECT_EQ(steps.size(), g_next) << "steps left undone";
    EXPECT_EQ(c.password == std::string("right") ? 1 : 0, result);
    if (c.bAhead) EXPECT_TRUE(app_.boxes.empty());
  }
}

TEST_F(LoginTest, AWrongPasswordAndAnUnreachableServerAreReportedTogether) {
  TestServer a;
  StartServer(a, "password joe right\n");
  WriteServerFile(Line("localhost", a.port()) + Line("127.0.0.1", 1));
  ErrorSeen seen;
  EXPECT_EQ(0, Run({LoginAs("wrong"), PressOK(), ReadError("Not Logged In to All Servers", &seen, "loginerror.bmp"), CancelLogin()}));
  EXPECT_EQ("Not Logged In to All Servers", seen.title);
  EXPECT_EQ("One (or more) servers were unavailable for login!", seen.problem);
  EXPECT_EQ("Is the server included in the server list in the Account dialog?", seen.hint);
  EXPECT_EQ(0u, seen.details.find("ZQERR [623] Authentication failed\r\n\tuser: joe,  server: localhost\r\n\r\n"))
      << seen.details;
  EXPECT_NE(std::string::npos, seen.details.find("\r\n\tuser: joe,  server: 127.0.0.1\r\n\r\n")) << seen.details;
  // The server that did not answer is named with its port and the cause.
  EXPECT_NE(std::string::npos,
            seen.details.find("No answer from the server 127.0.0.1 at 127.0.0.1:1: the connection was refused.\r\n"))
      << seen.details;
  EXPECT_NE(std::string::npos, seen.details.find("Unable to successfully log in to any server.\r\n"));
  EXPECT_TRUE(host_.Lines("finish").empty());
}

// The line for a server that could not be reached: its cause from the
// connection's error, host:port (the host alone without a port), and no
// line for a server that answered, whatever else it reported.
TEST(LoginErrorText, AnUnreachableServerIsNamedWithItsPortAndTheCause) {
  static const struct {
    int number;
    const char* appended;
    const char* port;
    const char* line;
  } kCases[] = {
      {90, "srv : RPC: Remote system error - Connection refused", "2020",
       "No answer from the server srv at srv:2020: the connection was refused."},
      {90, "srv : RPC: Timed out", "", "No answer from the server srv at srv: the connection timed out."},
      {90, "srv : RPC: Unknown host", "7", "No answer from the server srv at srv:7: nothing answered."},
      {623, "", "2020", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.appended);
    CZQStatusStruct entry;
    entry.SetMessageType(2);
    entry.SetMessageNum(c.number);
    entry.SetMessageText("text");
    entry.SetAppendedText(c.appended);
    CZQStatusList list;
    list.AddUnique(entry);
    EXPECT_EQ(c.line, std::string(CLoginErrorDlg::UnreachableText(list, "srv", c.port)));
  }
}

TEST_F(LoginTest, NoServerAtAllShowsTheDialogAgain) {
  WriteServerFile("");
  ErrorSeen seen;
  EXPECT_EQ(0, Run({LoginAs("pw"), PressOK(), ReadError("Not Logged In to All Servers", &seen), CancelLogin()}));
  EXPECT_EQ("Unable to successfully log in to any server.\r\n", seen.details);
  EXPECT_TRUE(host_.Lines("thread").empty());
}

TEST_F(LoginTest, WarningsOnlyLogIn) {
  TestServer a;
  StartServer(a, "warn 32 9050\n");
  WriteServerFile(Line("localhost", a.port()));
  ErrorSeen seen;
  EXPECT_EQ(1, Run({LoginAs("pw"), PressOK(), ReadError("Logged In to All Servers", &seen)}));
  EXPECT_EQ("Logged In to All Servers", seen.title);
  EXPECT_EQ("One (or more) servers returned warnings during login!", seen.problem);
  EXPECT_EQ("ZQWARN [9050] Warning of the fixture\r\n\tuser: joe,  server: localhost\r\n\r\n", seen.details);
}

TEST_F(LoginTest, AConnectionElsewhereIsTakenOverOnYes) {
  // No first: a Yes leaves the session's take-over flag on.
  static const struct {
    int answer;
    int result;
  } kCases[] = {{IDNO, 0}, {IDYES, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    TestServer a;
    StartServer(a, "connected joe\n");
    WriteServerFile(Line("localhost", a.port()));
    app_.boxes.clear();
    app_.answer = c.answer;
    ErrorSeen seen;
    std::vector<Step> steps{LoginAs("pw"), PressOK()};
    if (c.answer == IDNO) {
      steps.push_back(ReadError("Not Logged In to All Servers", &seen));
      steps.push_back(CancelLogin());
    }
    EXPECT_EQ(c.result, Run(steps));
    ASSERT_EQ(1u, app_.boxes.size());
    EXPECT_EQ("This user is currently connected from another machine.  Would you like to attempt to override the "
              "existing connection?",
              app_.boxes[0]);
    EXPECT_EQ(UINT(MB_YESNO | MB_ICONQUESTION), app_.types[0]);
    if (c.answer == IDYES) {
      EXPECT_EQ(1u, a.OutputLines("32 user joe options 1").size());
    } else {
      EXPECT_EQ(0u, seen.details.find("ZQERR [9093] User is currently connected from another machine")) << seen.details;
      EXPECT_TRUE(a.OutputLines("32 user joe options 1").empty());
    }
  }
}

TEST_F(LoginTest, APreferenceServerHandsOverItsList) {
  TestServer pref, b;
  StartServer(pref, "");
  StartServer(b, "");
  MemoryPrefSet prefs;
  host_.prefs = &prefs;
  std::string port = std::to_string(pref.port());
  prefs.values["ListOfServers"] =
      ";127.0.0.1;" + std::to_string(b.port()) + ";390620;\n#;c;;;\n;localhost;;;\n";
  bool tabbed = false;
  std::vector<Step> steps{LoginAs("pw"),
                    {"Login", [](HWND d) { Type(d, IDC_ZWUTL_PREFSERVER, "localhost"); }},
                    {"Login", [](HWND) { PressKey(VK_TAB); }},
                    {"Login",
                     [&tabbed, port](HWND d) {
                       HWND focus = GetFocus();
                       tabbed = GetDlgCtrlID(focus) == IDC_ZWUTL_PREFTCP;
                       for (char ch : port) PostMessageA(focus, WM_CHAR, WPARAM(ch), 1);
                       (void)d;
                     }},
                    {"Login", [](HWND) { PressKey(VK_TAB); }},
                    {"Login",
                     [](HWND) {
                       for (char ch : std::string("390620")) PostMessageA(GetFocus(), WM_CHAR, WPARAM(ch), 1);
                     }},
                    };
  for (const Step& s : Pause(20)) steps.push_back(s);
  steps.push_back({"Login",
                     [](HWND d) {
                       int colours = 0;
                       EXPECT_TRUE(zwutltest::SaveScreenArea(d, 120, zqtest::ScratchPath("loginpanel.bmp").c_str(),
                                                             &colours));
                       EXPECT_GT(colours, 3);
                       Click(d, IDOK);
                     }});
  EXPECT_EQ(1, Run(steps));
  EXPECT_TRUE(tabbed);
  EXPECT_EQ((std::vector<std::string>{"thread localhost", "thread 127.0.0.1"}), host_.Lines("thread"));
  EXPECT_EQ((std::vector<std::string>{"prefs set 1"}), host_.Lines("prefs"));
  unsigned char used = 0;
  CGNString server, tcp, rpc;
  ASSERT_EQ(1, CAppEnv::GetLastUserPrefServer(CGNString("joe"), used, server, tcp, rpc));
  EXPECT_EQ(1, used);
  EXPECT_EQ(std::string("localhost"), std::string(server));
  EXPECT_EQ(port, std::string(tcp));
  EXPECT_EQ(std::string("390620"), std::string(rpc));
}

// The dialog alone: buttons follow the user, the user box is case
// sensitive, a typed server brings the panel and "(none)" takes it away
// and clears the server's values on OK.
TEST_F(LoginTest, TheButtonsAndTheUserBoxFollowTheUser) {
  static const struct {
    const char* user;
    bool enabled;
    int selected;
  } kCases[] = {{"", false, -1}, {"joe", true, 0}, {"JOE", true, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.user);
    CString user = c.user, password;
    CLoginDlg dlg(&host_, user, password, nullptr);
    bool ok = !c.enabled, accounts = !c.enabled;
    int selected = -2;
    EXPECT_EQ(IDCANCEL, RunModal(dlg, {{"Login", [&](HWND d) {
                                           ok = IsWindowEnabled(GetDlgItem(d, IDOK));
                                           accounts = IsWindowEnabled(GetDlgItem(d, IDC_ZWUTL_ACCOUNTS));
                                           selected = int(SendDlgItemMessageA(d, IDC_ZWUTL_USER, CB_GETCURSEL, 0, 0));
                                           Click(d, IDCANCEL);
                                         }}}));
    EXPECT_EQ(c.enabled, ok);
    EXPECT_EQ(c.enabled, accounts);
    EXPECT_EQ(c.selected, selected);
  }
}

TEST_F(LoginTest, NoneTakesThePanelAwayAndClearsTheServer) {
  CString user = "joe", password;
  CLoginDlg dlg(&host_, user, password, nullptr);
  bool panelOut = false, panelIn = true;
  std::vector<Step> steps{{"Login", [&](HWND d) { Type(d, IDC_ZWUTL_PREFSERVER, "prefhost"); }}};
  for (const Step& p : Pause(20)) steps.push_back(p);
  steps.push_back({"Login", [&](HWND d) {
                     panelOut = dlg.IsAdvancedShown() != 0;
                     HWND box = GetDlgItem(d, IDC_ZWUTL_PREFSERVER);
                     SendMessageA(box, CB_SETCURSEL, 0, 0);
                     SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_ZWUTL_PREFSERVER, CBN_SELCHANGE), LPARAM(box));
                   }});
  for (const Step& p : Pause(20)) steps.push_back(p);
  steps.push_back({"Login", [&](HWND d) {
                     panelIn = dlg.IsAdvancedShown() != 0;
                     Click(d, IDOK);
                   }});
  EXPECT_EQ(IDOK, RunModal(dlg, steps));
  EXPECT_TRUE(panelOut);
  EXPECT_FALSE(panelIn);
  CString server;
  EXPECT_EQ(0, dlg.GetPrefServer(&server));
  EXPECT_EQ(0, dlg.IsUsingPrefServer());
  EXPECT_TRUE(dlg.GetPrefTCP().IsEmpty());
  EXPECT_TRUE(dlg.GetPrefRPC().IsEmpty());
}

TEST_F(LoginTest, SkipMovesOnAndCancelHandsNothingOver) {
  static const struct {
    const char* name;
    int button;
  } kCases[] = {{"skip", IDC_ZWUTL_SKIP}, {"cancel", IDCANCEL}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    host_.log.clear();
    TestServer b;
    StartServer(b, "");
    int silentPort = 0;
    host_.silent = SilentServer(&silentPort);
    WriteServerFile(Line("localhost", silentPort) + Line("127.0.0.1", b.port()));
    DWORD clicked = 0;
    std::string server, line, title;
    int button = c.button;
    std::vector<Step> steps{LoginAs("pw"), PressOK(),
                            // Two ticks of the status window's clock first.
                            {"Login Status [0:01/0:01]", [&, button](HWND w) {
                               server = TextOf(GetDlgItem(w, IDC_ZWUTL_STATUSSERVER));
                               line = TextOf(GetDlgItem(w, IDC_ZWUTL_STATUSLINE));
                               title = TextOf(w);
                               int colours = 0;
                               if (button == IDC_ZWUTL_SKIP) {
                                 EXPECT_TRUE(zwutltest::SaveScreenshot(
                                     w, zqtest::ScratchPath("loginstatus.bmp").c_str(), &colours));
                               }
                               clicked = GetTickCount();
                               Click(w, button);
                             }}};
    if (c.button == IDCANCEL) steps.push_back(CancelLogin());
    int result = Run(steps);
    DWORD took = GetTickCount() - clicked;
    EXPECT_EQ("localhost", server);
    EXPECT_EQ(0u, line.find("Logging in to localhost")) << line;
    EXPECT_EQ("Login Status [0:01/0:01]", title);
    // Once by the command, once more by the end message of an abandoned thread.
    EXPECT_EQ((std::vector<std::string>{"cancel localhost", "cancel localhost"}), host_.Lines("cancel"));
    if (c.button == IDC_ZWUTL_SKIP) {
      EXPECT_EQ(1, result);
      EXPECT_LT(took, 2000u);
      EXPECT_EQ((std::vector<std::string>{"thread localhost", "thread 127.0.0.1"}), host_.Lines("thread"));
      EXPECT_EQ((std::vector<std::string>{"finish 1 0"}), host_.Lines("finish"));
    } else {
      EXPECT_EQ(0, result);
      EXPECT_EQ((std::vector<std::string>{"thread localhost"}), host_.Lines("thread"));
      EXPECT_TRUE(host_.Lines("finish").empty());
      EXPECT_TRUE(host_.Lines("prefs").empty());
    }
    host_.CloseSilent();
  }
}

TEST_F(LoginTest, ARefusedAutomaticLoginForgetsTheCredentials) {
  TestServer a;
  StartServer(a, "password joe right\n");
  WriteServerFile(Line("localhost", a.port()));
  char user[] = "joe", password[] = "wrong", unused[] = "";
  ASSERT_EQ(1, CAppEnv::SetLastUserAndPassword(user, password, unused));
  ASSERT_EQ(1, CAppEnv::SetLastAuthentication(CGNString("joe"), CGNString("realm")));
  std::string passwordShown = "<unread>";
  EXPECT_EQ(0, Run({{"Login",
                     [&](HWND d) {
                       passwordShown = TextOf(GetDlgItem(d, IDC_ZWUTL_PASSWORD));
                       Click(d, IDCANCEL);
                     }}},
                   1, 1, 0, "wrong"));
  EXPECT_EQ("", passwordShown);
  char lastUser[1024] = "x", lastPassword[1024] = "x";
  EXPECT_EQ(0, CAppEnv::GetLastUserAndPassword(lastUser, lastPassword)) << "no last user";
  char stored[64] = "<missing>";
  DWORD size = sizeof stored;
  RegGetValueA(HKEY_CURRENT_USER, "SOFTWARE\\Zorvic\\ZQUser\\Users\\joe", "LastPassword", RRF_RT_REG_SZ, nullptr,
               stored, &size);
  EXPECT_STREQ("", stored);
  CGNString auth("x");
  CAppEnv::GetLastAuthentication(CGNString("joe"), auth);
  EXPECT_TRUE(auth.IsEmpty());
  EXPECT_EQ((std::vector<std::string>{"init joe auto 1"}), host_.Lines("init"));
}

// Threads that signal and complete at once: no event may be lost. A bare
// "LoginCancelled" (another program's) cancels nothing.
TEST_F(LoginTest, ThreadsThatSignalAndCompleteAtOnceNeverHangTheCommand) {
  std::string list;
  for (int i = 0; i < 40; ++i) list += "s" + std::to_string(i) + " ZQ;;;;\r\n";
  WriteServerFile(list);
  host_.instant = true;
  host_.signalsPerThread = 1;
  HANDLE other = CreateEventA(nullptr, TRUE, TRUE, "LoginCancelled");
  EXPECT_NE(std::string::npos, std::string(CLoginThread::LoginObjectName("LoginCancelled"))
                                   .find(std::to_string(GetCurrentProcessId())));
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    for (int i = 0; i < 600 && !done; ++i) Sleep(50);
    if (!done) {
      ADD_FAILURE() << "the command hangs";
      fflush(stdout);
      ExitProcess(3);
    }
  });
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    host_.log.clear();
    CString password = "pw";
    EXPECT_EQ(1, Run({}, 1, 1, round == 2 ? 0 : 1, password));
    EXPECT_EQ(40u, host_.Lines("thread").size());
    EXPECT_EQ(40u, host_.Lines("signal 0").size());
  }
  done = true;
  watchdog.join();
  CloseHandle(other);
}

// With the profile trace on, the password is in no file, profile, registry
// value or server log.
bool Contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

std::string ReadAll(const std::string& path) {
  std::string text;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
  }
  return text;
}

void FilesBelow(const std::string& dir, std::vector<std::string>& files) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = fd.cFileName;
    if (name == "." || name == "..") continue;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) FilesBelow(dir + "\\" + name, files);
    else files.push_back(dir + "\\" + name);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
}

void RegistryValues(HKEY root, const std::string& path, std::string& all) {
  HKEY key;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  char name[512];
  BYTE data[4096];
  for (DWORD i = 0;; ++i) {
    DWORD n = sizeof name, size = sizeof data - 1, type = 0;
    if (RegEnumValueA(key, i, name, &n, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
    all += std::string(name) + "=" + std::string(reinterpret_cast<char*>(data), size) + "\n";
  }
  for (DWORD i = 0;; ++i) {
    DWORD n = sizeof name;
    if (RegEnumKeyExA(key, i, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    RegistryValues(root, path + "\\" + name, all);
  }
  RegCloseKey(key);
}

TEST_F(LoginTest, ThePasswordIsWrittenNowhere) {
  WritePrivateProfileStringA("Debug", "Trace", "1", app_.m_strProfileName);
  const std::string secret = "Sesame-Secret-17";
  TestServer a;
  StartServer(a, "password joe " + secret + "\n");
  WriteServerFile(Line("localhost", a.port()));
  EXPECT_EQ(1, Run({LoginAs(secret.c_str()), PressOK()}));
  EXPECT_EQ(std::string(secret), std::string(host_.passwordSeen));
  std::string hex;
  for (unsigned char ch : secret) {
    char two[3];
    snprintf(two, sizeof two, "%02x", ch);
    hex += two;
  }
  std::vector<std::string> files;
  FilesBelow(zqtest::ScratchDir(), files);
  ASSERT_FALSE(files.empty());
  for (const std::string& f : files) EXPECT_FALSE(Contains(ReadAll(f), secret)) << f;
  EXPECT_TRUE(Contains(ReadAll(std::string(app_.m_strProfileName)), ":Enter")) << "the trace is on";
  std::string registry;
  RegistryValues(HKEY_CURRENT_USER, "SOFTWARE\\Zorvic", registry);
  EXPECT_FALSE(Contains(registry, secret)) << registry;
  for (const std::string& log : {a.ServerOutput(), a.CallLog()}) {
    EXPECT_FALSE(Contains(log, secret));
    EXPECT_FALSE(Contains(log, hex));
  }
  EXPECT_EQ(1u, a.OutputLines("32 user joe options 0").size());
}

}  // namespace zlogintest
