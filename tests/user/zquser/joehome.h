// The home the tests that start the user client as a program share: user
// "joe" (password "pw") in a new scratch folder, whose server list names
// the stateful test server, which holds the form Tickets with two requests
// (and what a test adds, the alert form say).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../../server/test_server.h"
#include "../../zqsfc/zfcserverfixture.h"
#include "alerttest.h"
#include "cappenv.h"
#include "testpaths.h"
#include "zwutltest.h"

namespace joehome {

// The alert form the test server names (information item 139), holding
// one unread alert on the request 000000000000001 of Tickets.
inline std::string AlertFormFixture()
{
  return alerttest::AlertForm(
      "entry\n7 0\n4 Action Source\n701 Tickets\n702 000000000000001\n703 @\n704 First ticket changed\n");
}

// Check HasFatalFailure() after it. `extra` adds statements to the
// server's fixture.
inline void PrepareJoesHome(const char* pszFolderPrefix, std::string& home, TestServer& server,
                            const std::string& extra = "")
{
  zwutltest::ClearEnvironment();
  home = zqtest::ScratchPath((pszFolderPrefix + std::to_string(GetTickCount())).c_str());
  CreateDirectoryA(home.c_str(), nullptr);
  CGNString joe("joe"), folder(home.c_str());
  ASSERT_EQ(1, CAppEnv::AddUser(joe, folder));
  const std::string fixture = LoginFixture() + "info 4 char 7.1.0\ninfo 50 integer 0\npassword joe pw\n" +
                              "form Tickets\nfield 1 char Request ID\nfield 8 char Title\n"
                              "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
                              "entry\n8 first ticket\nentry\n8 second ticket\n" + extra;
  ASSERT_TRUE(server.StartWithState(11, fixture)) << server.error();
  std::ofstream list(home + "\\ZQ", std::ios::binary);
  list << "localhost ZQ;NT;" << server.port() << ";;390620\r\n";
}

}  // namespace joehome
