// Fixture of the object list's tests: the application with a default
// session whose workspace has a scratch home folder and local preferences,
// connected to the stateful test server when a test starts one, and
// stand-ins for the windows the application and its object opener open,
// which record what they were asked to open.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../zqsfc/zfcserverfixture.h"
#include "ctltest.h"
#include "csworkspace.h"
#include "objectopener.h"
#include "objlistitem.h"
#include "qdksession.h"
#include "userapp.h"

namespace objlisttest {

class OpeningApp : public ctltest::TestUserApp {
 public:
  // The customize windows: recorded as "view <name> <server>" or
  // "defaults <name> <server>", opened when `customizeOpens`; the active
  // form window's titles are answered when `formActive`.
  bool OpenCustomizeView(const char* form, const char* server) override {
    opened.push_back(std::string("view ") + form + " " + server);
    return customizeOpens;
  }
  bool OpenCustomizeDefaults(const char* form, const char* server) override {
    opened.push_back(std::string("defaults ") + form + " " + server);
    return customizeOpens;
  }
  bool GetActiveFormTitles(CString& newTitle, CString& searchTitle) override {
    newTitle = titleNew.c_str();
    searchTitle = titleSearch.c_str();
    return formActive;
  }
  std::vector<std::string> opened;
  std::string titleNew, titleSearch;
  bool customizeOpens = true, formActive = true;
  CWnd window;
};

// Stands in for the application's opener: records each opening in the
// application's list as "<kind> <name> <server>" and answers a window.
class OpeningObjects : public CObjectOpener {
 public:
  explicit OpeningObjects(OpeningApp& app) : app_(app) {}
  CWnd* OpenObjectWindow(CObjectListItem& item, const void*, const void*, const char*, CString& newTitle,
                         CString& searchTitle) override {
    app_.opened.push_back(std::to_string(item.m_kind) + " " + item.m_name.str() + " " + item.m_server.str());
    newTitle = app_.titleNew.c_str();
    searchTitle = app_.titleSearch.c_str();
    return AfxGetMainWnd() ? AfxGetMainWnd() : &app_.window;
  }

 private:
  OpeningApp& app_;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ObjectListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    static int n = 0;
    home_ = std::string(temp) + "zqobjl-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++n);
    CreateDirectoryA(home_.c_str(), nullptr);
    session_ = std::make_unique<CQDKSession>(nullptr, 7, nullptr, 1, 1);
    app_.SetDefaultSession(session_.get());
    UseUser("Demo");
  }
  void TearDown() override {
    if (CUserWorkspace* ws = session_->GetWorkspace()) {
      CZQStatusList status;
      ws->GetSession().Terminate(status);
    }
    app_.SetDefaultSession(nullptr);
    session_.reset();
    std::string cmd = "cmd /c rmdir /s /q \"" + home_ + "\" >nul 2>nul";
    WinExec(cmd.c_str(), SW_HIDE);
  }
  void UseUser(const char* user) {
    CUserWorkspace& ws = *session_->GetWorkspace();
    ws.SetUser(user);
    ws.SetLocalPreferences(new OSLocalPreferenceSet);
    ws.SetHomeDirectory(CGNString(home_.c_str()));
  }
  // The server with the login fixture, version 7 unless the fixture says
  // otherwise, connected as "localhost" (and as `second` too when given).
  void StartServer(const std::string& fixture, const char* second = nullptr) {
    ASSERT_TRUE(server_.StartWithState(11, LoginFixture() + "info 4 char 7.1.0\n" + fixture)) << server_.error();
    CZQStatusList status;
    ASSERT_TRUE(session_->GetWorkspace()->Initialize(status, 3, 1));
    Connect("localhost");
    if (second) Connect(second);
  }
  void Connect(const char* name) {
    CZQSession& s = session_->GetWorkspace()->GetSession();
    ASSERT_TRUE(s.SetServerPort(name, server_.port(), 0));
    CZQServer* server = s.AddServer(s.NewServer(name, "Demo", "pw"));
    ASSERT_NE(server, nullptr);
    server->VerifyUser();
    server->SetConnected(true);
  }
  std::string Home(const std::string& file) const { return home_ + "\\" + file; }
  std::string Setting(const char* section, const char* key) {
    CGNString value;
    app_.GetPreferenceSet()->GetPreferenceValue(key, value, "", section, session_->GetWorkspace()->GetUserIniPath());
    return static_cast<const char*>(value);
  }
  void SetSetting(const char* section, const char* key, const char* value) {
    app_.GetPreferenceSet()->SetPreferenceValue(key, CGNString(value), section,
                                                session_->GetWorkspace()->GetUserIniPath());
  }

  OpeningApp app_;
  OpeningObjects objects_{app_};
  std::string home_;
  std::unique_ptr<CQDKSession> session_;
  TestServer server_;
};

}  // namespace objlisttest
