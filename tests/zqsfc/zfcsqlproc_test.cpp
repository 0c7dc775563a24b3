// SQL statements and processes of a connection against the stateful test
// server: the connection's own commands travel signed with the user's
// password (the server checks the signature), an active link's commands go
// unsigned under the link's whole name.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>

#include "zfcserver.h"
#include "zfcserverfixture.h"
#include "zfcvalue.h"

namespace zfcsqlproctest {

constexpr unsigned kProcSQL = 59, kProcProcess = 61, kProcALSQL = 116, kProcALProcess = 117;

class CommandTest : public ConnectedServerTest {
protected:
  static bool Has(CZQStatusList& status, int nMessageNum)
  {
    for (int i = 0; i < status.GetCount(); ++i)
      if (status.GetItem(i)->GetMessageNum() == nMessageNum)
        return true;
    return false;
  }
  std::string LastLine(const std::string& prefix) const
  {
    std::vector<std::string> lines = server_.OutputLines(prefix);
    return lines.empty() ? "(none)" : lines.back();
  }
};

const char kCommands[] = "sqlrow 4 alpha|2 7\nsqlrow 4 beta|2 8\nprocess 3 done\n";

TEST_F(CommandTest, StatementsAndProcessesGoSignedWithThePassword)
{
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kCommands) + "fail 59 552 2\n"));
  CZQServer* pNoPassword = session_.AddServer(session_.NewServer("localhost", "Demo", ""));
  static const struct {
    bool bNoPassword;
    const char* command;
  } kCases[] = {{false, "select a from b"}, {true, "select c"}};
  CZQValueListList rows;
  CZQStatusList status;
  uint32_t matches = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    CZQServer* p = c.bNoPassword ? pNoPassword : pServer_;
    // The second statement is refused: no rows, the server's status.
    bool bRefused = c.bNoPassword;
    EXPECT_EQ(p->GetListSQL(CGNString(c.command), rows, &matches, status, 0), !bRefused);
    EXPECT_EQ(LastLine("signed 59 "), std::string("ok ") + c.command);
    if (bRefused) {
      EXPECT_EQ(rows.GetCount(), 0);
      EXPECT_TRUE(Has(status, 552));
      continue;
    }
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(matches, 2u);
    ASSERT_EQ(rows.GetItem(1)->GetCount(), 2);
    EXPECT_STREQ(rows.GetItem(1)->GetItem(0)->GetCharValue(), "beta");
    EXPECT_EQ(rows.GetItem(1)->GetItem(1)->GetInteger(), 8);
    // The password never travels in the clear.
    EXPECT_EQ(LastLine("59 ").find("pw"), std::string::npos);
  }
  EXPECT_EQ(server_.CallCount(kProcSQL), 2);

  // A process: leading blanks dropped before signing; waiting brings the
  // status and output, not waiting neither.
  int returnStatus = -1;
  CGNString output("stale");
  ASSERT_TRUE(pServer_->ExecuteProcessAndWait(CGNString("  run it"), returnStatus, output, status));
  EXPECT_EQ(LastLine("signed 61 "), "ok run it");
  EXPECT_EQ(returnStatus, 3);
  EXPECT_STREQ(output, "done");
  ASSERT_TRUE(pNoPassword->ExecuteProcessNoWait(CGNString("run later"), status));
  EXPECT_EQ(LastLine("61 wait ").substr(0, 2), "0 ");
  EXPECT_EQ(LastLine("signed 61 "), "ok run later");
  EXPECT_EQ(server_.CallCount(kProcProcess), 2);
  EXPECT_EQ(LastLine("signed 59 bad"), "(none)");
}

TEST_F(CommandTest, ActiveLinkCommandsPassTheWholeName)
{
  ASSERT_NO_FATAL_FAILURE(Start(kCommands));
  const std::string name254(254, 'n');
  CZQValueListList rows;
  CZQStatusList status;
  uint32_t matches = 0;
  CGNString text;
  ZQFieldValueList none{};
  ASSERT_TRUE(pServer_->GetListSQLForActiveLink(name254.c_str(), 9, 2, 6, &none, &none, rows,
                                                &matches, text, status, 5));
  EXPECT_EQ(LastLine("116 "), name254 + " 9 2 time 6 keywords 0 parameters 0 max 5 wanted 3");
  EXPECT_EQ(rows.GetCount(), 2);
  EXPECT_STREQ(text, (name254 + " command").c_str());

  int returnStatus = 0;
  CGNString output, command;
  ASSERT_TRUE(pServer_->ExecuteProcessForActiveLinkAndWait("AL", 9, 2, 3, 6, &none, &none,
                                                           returnStatus, output, command, status));
  EXPECT_EQ(returnStatus, 3);
  EXPECT_STREQ(output, "done");
  EXPECT_STREQ(command, "AL command");
  command = "";
  ASSERT_TRUE(pServer_->ExecuteProcessForActiveLinkNoWait("AL", 9, 2, 3, 6, &none, &none, command,
                                                          status));
  EXPECT_STREQ(command, "AL command");
  EXPECT_EQ(LastLine("117 "), "AL 9 2 3 time 6 keywords 0 parameters 0 wanted 2");
  // Nothing is signed on this path.
  EXPECT_TRUE(server_.OutputLines("signed ").empty());

  // A name over 254 bytes is refused whole, never cut to fit.
  const std::string name255(255, 'n');
  int calls = server_.CallCount(kProcALSQL) + server_.CallCount(kProcALProcess);
  EXPECT_FALSE(pServer_->GetListSQLForActiveLink(name255.c_str(), 9, 2, 6, &none, &none, rows,
                                                 &matches, text, status, 5));
  EXPECT_TRUE(Has(status, 103));
  EXPECT_EQ(rows.GetCount(), 0);
  EXPECT_FALSE(pServer_->ExecuteProcessForActiveLinkAndWait(
      name255.c_str(), 9, 2, 3, 6, &none, &none, returnStatus, output, command, status));
  EXPECT_TRUE(Has(status, 103));
  EXPECT_EQ(server_.CallCount(kProcALSQL) + server_.CallCount(kProcALProcess), calls);
}

}  // namespace zfcsqlproctest
