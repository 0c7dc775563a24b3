// What the connection tests share: a stateful test server's fixture of
// server information that a connection logs in with, and the requests the
// server's output shows.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "../server/loginfixture.h"
#include "../server/test_server.h"
#include "zfcserver.h"
#include "zfcsession.h"

// The sizes of the server-information requests of logins, in order; the
// first-contact requests (which start with item 23) are left out.
inline std::vector<int> LoginRequestSizes(const TestServer& server)
{
  std::vector<int> sizes;
  for (const std::string& line : server.OutputLines("36 items ")) {
    std::istringstream items(line);
    int item = 0, n = 0;
    items >> item;
    if (item == 23)
      continue;
    for (n = 1; items >> item; ++n) {
    }
    sizes.push_back(n);
  }
  return sizes;
}

// One logged-in connection of a session on a stateful test server that
// starts with the login fixture and the test's own lines.
class ConnectedServerTest : public ::testing::Test {
protected:
  // The script answers first (see tests/server/script.h).
  void Start(const std::string& fixture, const char* pszLocale = nullptr, const std::string& script = "")
  {
    ASSERT_TRUE(server_.StartWithState(11, LoginFixture() + fixture, script)) << server_.error();
    CZQStatusList status;
    ASSERT_EQ(session_.Initialize(status, 3, 1), 0);
    ASSERT_TRUE(session_.SetServerPort("localhost", server_.port(), 0));
    pServer_ = session_.AddServer(session_.NewServer("localhost", "Demo", "pw"));
    pServer_->VerifyUser();
    if (pszLocale)
      pServer_->SetLocale(pszLocale);
  }
  void TearDown() override
  {
    CZQStatusList status;
    session_.Terminate(status);
  }

  TestServer server_;
  CZQSession session_;
  CZQServer* pServer_ = nullptr;
};
