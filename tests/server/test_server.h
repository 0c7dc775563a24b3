// Starts the suite's test server (tests/server, a native Linux program) from
// a Windows test under Wine, and stops it. Header-only, for every test
// folder: #include "../server/test_server.h" and link ws2_32.
//
// Wine runs a Linux program named by CreateProcess but gives no handle to
// it (nor a pipe as its standard input): the handles it reports are
// whatever its stack held, so they are never closed here (that closed some
// other handle of the test process, now and then Winsock's own). The
// server's life hangs on a loopback connection instead: the server connects
// to a port that only this object listens on, and exits when that
// connection ends. Stop() closes it,
// and so does the end of the test process however it ends; the server then
// removes its port file, which Stop() waits for. Each server also has a
// lifetime bound. Its output goes to a file beside its script.
//
//   TestServer server;
//   ASSERT_TRUE(server.Start(11, "5 reply 00000000\n")) << server.error();
//   ... connect to 127.0.0.1:server.port() ...
//
// A stateful server holds the forms and entries of a fixture (the format
// is described in tests/server/statefixture.cpp) and answers the entry
// procedures, in the records of the version it speaks, that its script
// does not answer:
//   ASSERT_TRUE(server.StartWithState(11, TestServer::Fixture("entries.txt")));
//
// Files (script, port file, call log) live in a fresh folder under /tmp,
// reached from Windows through drive Z:.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class TestServer {
 public:
  TestServer() = default;
  TestServer(const TestServer &) = delete;
  TestServer &operator=(const TestServer &) = delete;
  ~TestServer() { Stop(); }

  // Starts the server speaking protocol version with the canned-reply
  // script text; extra_args are appended to its command line. Waits until
  // it listens, at most kReadyMs.
  bool Start(unsigned version, const std::string &script, const std::string &extra_args = "") {
    fixture_.clear();
    return StartTwice(version, script, extra_args);
  }

  // Starts a stateful server on the fixture text; the script answers first.
  bool StartWithState(unsigned version, const std::string &fixture, const std::string &script = "",
                      const std::string &extra_args = "") {
    fixture_ = fixture;
    return StartTwice(version, script, extra_args);
  }

  // Stops the server and starts it again on the same fixture and script,
  // as a server restarts: its entries as the fixture has them, a new port.
  bool Restart() {
    const std::string script = ReadText(dir_ + "/script");
    return StartTwice(version_, script, extra_args_);
  }

  // The text of a fixture of tests/server/fixtures.
  static std::string Fixture(const std::string &name) {
    const char *src = getenv("ZQ_SOURCE_DIR");
    return ReadText(std::string(src ? src : "") + "/tests/server/fixtures/" + name);
  }

 private:
  // The lifeline comes before any work; readiness after the fixture's load.
  static constexpr DWORD kLifelineMs = 30000;
  static constexpr DWORD kReadyMs = 120000;

  bool StartTwice(unsigned version, const std::string &script, const std::string &extra_args) {
    version_ = version;
    extra_args_ = extra_args;
    // Under load a server now and then fails to reach its lifeline and
    // exits before it listens; a second server is tried before giving up.
    for (int attempt = 0; attempt < 2; attempt++)
      if (StartOnce(version, script, extra_args)) return true;
    return false;
  }

  bool StartOnce(unsigned version, const std::string &script, const std::string &extra_args) {
    Stop();
    const char *bin = getenv("ZQ_HOST_BIN");
    if (!bin || !*bin) return Fail("ZQ_HOST_BIN is not set");
    static int serial = 0;
    char name[96];
    snprintf(name, sizeof name, "/tmp/zqts-%lu-%d-%lu", GetCurrentProcessId(), ++serial,
             GetTickCount());
    dir_ = name;
    if (!CreateDirectoryA(Win(dir_).c_str(), nullptr)) return Fail("cannot create " + dir_);
    if (!WriteText(dir_ + "/script", script)) return Fail("cannot write the script");
    std::string state;
    if (!fixture_.empty()) {
      if (!WriteText(dir_ + "/fixture", fixture_)) return Fail("cannot write the fixture");
      state = " --state " + dir_ + "/fixture";
    }

    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) return Fail("WSAStartup failed");
    winsock_ = true;
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int len = sizeof a;
    if (listener_ == INVALID_SOCKET || bind(listener_, (sockaddr *)&a, sizeof a) != 0 ||
        listen(listener_, 1) != 0 || getsockname(listener_, (sockaddr *)&a, &len) != 0)
      return Fail("cannot listen for the lifeline: error " + std::to_string(WSAGetLastError()));

    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE out = CreateFileA(Win(dir_ + "/server.out").c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa,
                             CREATE_ALWAYS, 0, nullptr);
    std::string exe = std::string(bin) + "/zqtestserver";
    std::string cmd = exe + " --version " + std::to_string(version) + " --script " + dir_ +
                      "/script --port-file " + PortFile() + " --log " + dir_ +
                      "/calls.log --lifeline " + std::to_string(ntohs(a.sin_port)) + state + " " + extra_args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = si.hStdError = out;
    PROCESS_INFORMATION pi{};
    BOOL ok = CreateProcessA(Win(exe).c_str(), cmd.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &si, &pi);
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    if (!ok) return Fail("cannot start " + exe);
    // The server connects its lifeline first, then loads its fixture and
    // binds its ports, and writes its port file when it is ready; a server
    // that gives up says why on the lifeline and closes it. A large fixture
    // on a loaded machine takes many seconds, so the wait is long, and ends
    // at once on the server's own word.
    const DWORD started = GetTickCount();
    auto readable = [](SOCKET s) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(s, &set);
      timeval tv{0, 100000};
      return select(0, &set, nullptr, nullptr, &tv) == 1;
    };
    while (!readable(listener_))
      if (GetTickCount() - started > kLifelineMs) return Fail("the server did not connect its lifeline: " + ServerOutput());
    lifeline_ = accept(listener_, nullptr, nullptr);
    if (lifeline_ == INVALID_SOCKET)
      return Fail("cannot accept the lifeline: error " + std::to_string(WSAGetLastError()));
    while (port_ == 0) {
      std::ifstream f(Win(PortFile()));
      if (f >> port_) break;
      port_ = 0;
      if (readable(lifeline_)) {
        char why[512];
        const int n = recv(lifeline_, why, sizeof why - 1, 0);
        return Fail("the server stopped before it was ready: " + std::string(why, n > 0 ? size_t(n) : 0));
      }
      if (GetTickCount() - started > kReadyMs) return Fail("the server was not ready within " + std::to_string(kReadyMs / 1000) + " s");
    }
    return true;
  }


 public:
  // Ends the server and waits (at most three seconds) until it is gone.
  void Stop() {
    if (lifeline_ != INVALID_SOCKET) {
      closesocket(lifeline_);
      lifeline_ = INVALID_SOCKET;
    }
    if (listener_ != INVALID_SOCKET) {
      closesocket(listener_);
      listener_ = INVALID_SOCKET;
    }
    if (!dir_.empty()) {
      for (int i = 0; i < 150 && GetFileAttributesA(Win(PortFile()).c_str()) != INVALID_FILE_ATTRIBUTES; i++)
        Sleep(20);
      for (const char *f : {"/script", "/fixture", "/calls.log", "/port", "/port.tmp", "/server.out"})
        DeleteFileA(Win(dir_ + f).c_str());
      RemoveDirectoryA(Win(dir_).c_str());
      dir_.clear();
    }
    port_ = 0;
    if (winsock_) WSACleanup();
    winsock_ = false;
  }

  unsigned short port() const { return static_cast<unsigned short>(port_); }
  const std::string &error() const { return error_; }

  // What the server wrote to its standard output and error.
  std::string ServerOutput() const { return ReadText(dir_ + "/server.out"); }

  // The lines of the server's output that start with prefix, without it
  // (the stateful mode names there what some requests asked).
  std::vector<std::string> OutputLines(const std::string &prefix) const {
    std::istringstream out(ServerOutput());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(out, line))
      if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
  }

  // The calls received so far, one line each: "prog vers proc <hex argument bytes>".
  std::string CallLog() const { return ReadText(dir_ + "/calls.log"); }

  // How many calls of procedure proc the log holds.
  int CallCount(unsigned proc) const {
    std::istringstream log(CallLog());
    std::string line;
    int n = 0;
    unsigned prog, vers, p;
    while (std::getline(log, line))
      if (sscanf(line.c_str(), "%u %u %u", &prog, &vers, &p) == 3 && p == proc) n++;
    return n;
  }

  // The Windows path of a Linux path (drive Z: is the Linux root).
  static std::string Win(const std::string &unix_path) { return "Z:" + unix_path; }

 private:
  std::string PortFile() const { return dir_ + "/port"; }
  bool Fail(const std::string &why) {
    error_ = why;
    return false;
  }
  static std::string ReadText(const std::string &unix_path) {
    std::ifstream f(Win(unix_path), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static bool WriteText(const std::string &unix_path, const std::string &text) {
    std::ofstream f(Win(unix_path), std::ios::binary);
    f << text;
    return static_cast<bool>(f);
  }

  std::string dir_, error_, fixture_, extra_args_;
  unsigned version_ = 0;
  SOCKET listener_ = INVALID_SOCKET, lifeline_ = INVALID_SOCKET;
  bool winsock_ = false;
  unsigned port_ = 0;
};
