// The driver tests' stand-in for a driver manager (Wine's odbc32 cannot
// load a Windows driver): it loads zqodbc63.dll, calls its exports in a
// driver manager's order, and maps the ODBC 3 calls applications make
// (SQLAllocHandle, SQLFreeHandle, SQLGetDiagRec, SQLColAttribute) onto the
// driver's 2.x exports as a driver manager does. The fixture adds the
// stateful test server and data sources in Wine's ODBC.INI.
//
//   ZQ_CALL(SQLConnect)(dbc_, ...)   calls the driver's export
#pragma once

#include <winsock2.h>
#include <windows.h>
#include <odbcinst.h>
#include <sqlext.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../api/statescript.h"
#include "../server/test_server.h"

class OdbcDriver {
 public:
  OdbcDriver() : module_(LoadLibraryA("zqodbc63.dll")) {}
  ~OdbcDriver() {
    if (module_) FreeLibrary(module_);
  }
  OdbcDriver(const OdbcDriver &) = delete;
  OdbcDriver &operator=(const OdbcDriver &) = delete;

  HMODULE module() const { return module_; }
  FARPROC Proc(const char *name) const { return GetProcAddress(module_, name); }
  template <typename F>
  F Fn(const char *name) const {
    return reinterpret_cast<F>(Proc(name));
  }

 private:
  HMODULE module_;
};

#define ZQ_CALL(name) driver_.Fn<decltype(&::name)>(#name)

// Runs steps against a dialog of this thread while a modal call waits: a
// thread timer finds the window by its title and gives it to the next step
// until every step has run (a step answering false is tried again on the
// next tick). Each step sees the dialog as a user would leave it.
class DialogSteps {
 public:
  using Step = std::function<bool(HWND)>;
  DialogSteps(const char *title, std::vector<Step> steps) : title_(title), steps_(std::move(steps)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 50, Tick);
  }
  ~DialogSteps() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  bool done() const { return next_ == steps_.size(); }
  bool seen() const { return seen_; }

  static void Type(HWND dialog, int id, const char *text) { SetDlgItemTextA(dialog, id, text); }
  static void Click(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
  static std::string Text(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    DialogSteps *self = current_;
    if (!self || self->done() || self->running_) return;
    HWND dialog = FindWindowA(nullptr, self->title_.c_str());
    if (!dialog) return;
    self->seen_ = true;
    self->running_ = true;
    if (self->steps_[self->next_](dialog)) ++self->next_;
    self->running_ = false;
  }

  static inline DialogSteps *current_ = nullptr;
  std::string title_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  UINT_PTR timer_ = 0;
  bool seen_ = false, running_ = false;
};

// What every message of the driver starts with, after its SQLSTATE.
inline const std::string kDriverPrefix = "[Halberon Zorvic, Inc.][ZQ System ODBC Driver]";

// One SQLError answer.
struct Diagnostic {
  SQLRETURN rc;
  std::string state;
  SQLINTEGER native;
  std::string text;
  SQLSMALLINT length;
};

class OdbcTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(driver_.module()) << "zqodbc63.dll did not load"; }
  void TearDown() override {
    if (env_) FreeHandle(SQL_HANDLE_ENV, env_);
    for (const std::string &dsn : dsns_) SQLRemoveDSNFromIni(dsn.c_str());
  }

  // The driver manager's SQLAllocHandle and SQLFreeHandle.
  SQLRETURN AllocHandle(SQLSMALLINT type, SQLHANDLE in, SQLHANDLE *out) {
    switch (type) {
      case SQL_HANDLE_ENV: return ZQ_CALL(SQLAllocEnv)(out);
      case SQL_HANDLE_DBC: return ZQ_CALL(SQLAllocConnect)(in, out);
      default: return ZQ_CALL(SQLAllocStmt)(in, out);
    }
  }
  SQLRETURN FreeHandle(SQLSMALLINT type, SQLHANDLE h) {
    SQLRETURN rc;
    switch (type) {
      case SQL_HANDLE_ENV: rc = ZQ_CALL(SQLFreeEnv)(h); break;
      case SQL_HANDLE_DBC: rc = ZQ_CALL(SQLFreeConnect)(h); break;
      default: rc = ZQ_CALL(SQLFreeStmt)(h, SQL_DROP); break;
    }
    if (type == SQL_HANDLE_ENV && h == env_ && rc == SQL_SUCCESS) env_ = nullptr;
    return rc;
  }
  // SQLGetDiagRec's first record, through SQLError.
  Diagnostic GetDiagRec(SQLSMALLINT type, SQLHANDLE h, SQLSMALLINT size = 512) {
    SQLCHAR state[6] = "?????";
    std::vector<SQLCHAR> text(size_t(size > 0 ? size : 1), '#');
    Diagnostic d{};
    d.native = -1;
    d.rc = ZQ_CALL(SQLError)(type == SQL_HANDLE_ENV ? h : nullptr, type == SQL_HANDLE_DBC ? h : nullptr,
                             type == SQL_HANDLE_STMT ? h : nullptr, state, &d.native, text.data(), size,
                             &d.length);
    d.state = reinterpret_cast<char *>(state);
    d.text.assign(reinterpret_cast<char *>(text.data()), strnlen(reinterpret_cast<char *>(text.data()), text.size()));
    return d;
  }

  // An environment and a connection, as SQLConnect's callers have them.
  void AllocConnection() {
    ASSERT_EQ(AllocHandle(SQL_HANDLE_ENV, nullptr, &env_), SQL_SUCCESS);
    ASSERT_EQ(AllocHandle(SQL_HANDLE_DBC, env_, &dbc_), SQL_SUCCESS);
  }

  // The stateful server with forms; the fixture lines are appended to the
  // server information a login asks for.
  void StartServer(const std::string &forms, const std::string &login = "verifyuser 0 0 0\n") {
    ASSERT_TRUE(server_.StartWithState(11,
                                       "info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\n"
                                       "info 140 integer 0\ninfo 4 char 7.1\n" +
                                           login + forms,
                                       SessionScriptServingInfo()))
        << server_.error();
    port_ = std::to_string(server_.port());
  }
  std::string ServerKeys() const { return "ZQServer=127.0.0.1;ZQServerPort=" + port_; }

  // A data source of the driver in ODBC.INI, removed after the test.
  void WriteDsn(const std::string &name, const std::map<std::string, std::string> &keys) {
    ASSERT_TRUE(SQLWriteDSNToIni(name.c_str(), "ZQ System ODBC Driver"));
    dsns_.push_back(name);
    for (const auto &k : keys)
      ASSERT_TRUE(SQLWritePrivateProfileString(name.c_str(), k.first.c_str(), k.second.c_str(), "ODBC.INI"));
  }
  std::string ReadDsnKey(const std::string &name, const char *key) {
    char text[256] = {};
    SQLGetPrivateProfileString(name.c_str(), key, "", text, sizeof text, "ODBC.INI");
    return text;
  }

  // The stateful server with forms, and dbc_ connected to it.
  void ConnectToForms(const std::string &forms) {
    ASSERT_NO_FATAL_FAILURE(StartServer(forms));
    AllocConnection();
    ConnectDirect();
  }

  // Connects dbc_ without a dialog to the running server as user Demo.
  void ConnectDirect() {
    std::string in = "DRIVER={ZQ};" + ServerKeys() + ";UID=Demo;PWD=pw;ZQAuthentication=";
    SQLCHAR out[512];
    SQLSMALLINT length = 0;
    ASSERT_EQ(ZQ_CALL(SQLDriverConnect)(dbc_, nullptr, (SQLCHAR *)in.c_str(), SQL_NTS, out, sizeof out, &length,
                                        SQL_DRIVER_NOPROMPT),
              SQL_SUCCESS)
        << GetDiagRec(SQL_HANDLE_DBC, dbc_).text;
  }

  OdbcDriver driver_;
  TestServer server_;
  std::string port_;
  SQLHENV env_ = nullptr;
  SQLHDBC dbc_ = nullptr;
  std::vector<std::string> dsns_;
};
