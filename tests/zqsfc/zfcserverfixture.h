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

#include "../server/test_server.h"
#include "zfcserver.h"
#include "zfcsession.h"

// Every item a login asks for, the first-contact items 23 and 41 among
// them (first contact takes its answers by position). The server's clock
// stands clockBehind seconds behind the client's.
inline std::string LoginFixture(long clockBehind = 90)
{
  std::string f =
      "info 23 char SRV1\ninfo 41 char UNIQUE1\n"
      "info 4 char 4.6.1\ninfo 12 char Linux\ninfo 1 char Oracle\ninfo 27 char 9i\n"
      "info 50 integer 2\ninfo 43 char Mapping Form\ninfo 44 char Pending Form\n"
      "info 48 char zqhost\ninfo 49 char zqhost.example.com\ninfo 55 char de_DE\n"
      "info 101 integer 6\ninfo 103 integer 1\ninfo 104 char Provider\ninfo 105 char /scc\n"
      "info 106 integer 1\ninfo 107 integer 1\ninfo 108 integer 2\ninfo 121 integer 1\n"
      "info 113 integer 77\ninfo 122 integer 1\ninfo 140 integer 1\ninfo 127 char My Pool\n"
      "info 58 integer 0\ninfo 139 char Alert Events\ninfo 149 char Action Source\n"
      "info 150 char Dashboard Source\ninfo 158 char /web\ninfo 62 integer 2020\n"
      "info 167 char Start Form\ninfo 174 char USD\ninfo 175 integer 30\n"
      "info 189 char Home Form\n";
  f += "info 116 integer " + std::to_string(long(time(nullptr)) - clockBehind) + "\n";
  return f;
}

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
