// An active link's SQL command and process run by the stateful test
// server, and their redirection to a second server: the command runs there
// only when the session is logged in to it and the text's length matches
// the server name; each refusal runs nothing anywhere.
#include <vector>

#include "stateapi.h"

namespace alsqltest {

constexpr char kSecond[] = "localhost";

class ActiveLinkSQLTest : public StateApiTest {
 protected:
  // The second server answers SQL and processes from its own fixture.
  void StartBoth(const std::string &fixture) {
    Start(fixture);
    ASSERT_TRUE(second_.StartWithState(11, "sqlrow char there\nprocess 3 ran there\n", SessionScript()))
        << second_.error();
    ASSERT_EQ(ZQSetServerPort(&control_, kSecond, second_.port(), 0, &status_), 0);
    secondControl_ = control_;
    strcpy(secondControl_.server, kSecond);
    secondControl_.cacheId = 0;
  }
  // A first call to the second server logs the session in there.
  void LogInToSecond() {
    ZQValueListList rows{};
    ASSERT_EQ(ZQGetListSQL(&secondControl_, "select 0", 0, &rows, nullptr, &status_), 0) << status_.First();
    FreeZQValueListList(&rows, FALSE);
  }
  std::vector<std::string> SecondRan(const char *proc) const { return second_.OutputLines(proc); }

  TestServer second_;
  ZQControlStruct secondControl_{};
};

TEST_F(ActiveLinkSQLTest, SQLAndProcessOnTheServer) {
  Start("sqlrow char a|integer 1\nsqlrow char b|integer 2\nprocess 7 done\n");
  ZQFieldValueStruct keyword{};
  keyword.fieldId = 4;
  keyword.value.dataType = ZQDATA_TYPE_INTEGER;
  ZQFieldValueList keywords{1, &keyword};
  ZQValueListList rows{};
  uint32_t matches = 99;
  char *command = nullptr;
  ASSERT_EQ(ZQGetListSQLForActiveLink(&control_, "AL", 3, -1, 5, &keywords, nullptr, 10, &rows, &matches, &command,
                                      &status_),
            0)
      << status_.First();
  ASSERT_EQ(rows.numItems, 2u);
  EXPECT_STREQ(rows.items[1].items[0].u.charVal, "b");
  EXPECT_EQ(matches, 2u);
  EXPECT_STREQ(command, "AL command");
  FreeZQValueListList(&rows, FALSE);
  ZQFree(command);
  EXPECT_EQ(server_.OutputLines("116 "),
            std::vector<std::string>{"AL 3 -1 time 5 keywords 1 parameters 0 max 10 wanted 3"});

  int32_t exitStatus = -1;
  char *output = nullptr;
  ASSERT_EQ(ZQExecuteProcessForActiveLink(&control_, "AL", 9, 2, 3, 6, nullptr, &keywords, &exitStatus, &output,
                                          nullptr, &status_),
            0)
      << status_.First();
  EXPECT_EQ(exitStatus, 7);
  EXPECT_STREQ(output, "done");
  ZQFree(output);
  EXPECT_EQ(server_.OutputLines("117 "), std::vector<std::string>{"AL 9 2 3 time 6 keywords 0 parameters 1 wanted 1"});

  // Without its rows the SQL call sends nothing; neither call runs without
  // a name.
  Status status;
  EXPECT_EQ(ZQGetListSQLForActiveLink(&control_, "AL", 0, 0, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                                      &status),
            2);
  EXPECT_EQ(status.First(), ZQERR_NO_OUTPUT);
  EXPECT_EQ(ZQExecuteProcessForActiveLink(&control_, "", 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          &status),
            2);
  EXPECT_EQ(status.First(), 102);
  EXPECT_EQ(server_.OutputLines("116 ").size(), 1u);
  EXPECT_EQ(server_.OutputLines("117 ").size(), 1u);
}

TEST_F(ActiveLinkSQLTest, RedirectedToAServerLoggedInTo) {
  StartBoth("redirect 9\\localhost\\select 1\n");
  LogInToSecond();
  ZQValueListList rows{};
  uint32_t matches = 0;
  ASSERT_EQ(ZQGetListSQLForActiveLink(&control_, "AL", 1, 0, 0, nullptr, nullptr, 5, &rows, &matches, nullptr,
                                      &status_),
            0)
      << status_.First();
  ASSERT_EQ(rows.numItems, 1u);
  EXPECT_STREQ(rows.items[0].items[0].u.charVal, "there");
  EXPECT_EQ(matches, 1u);
  EXPECT_FALSE(status_.Has(9100));
  FreeZQValueListList(&rows, FALSE);
  EXPECT_EQ(SecondRan("59 ").back(), "max 5 count 1 select 1");

  int32_t exitStatus = 0;
  char *output = nullptr;
  ASSERT_EQ(ZQExecuteProcessForActiveLink(&control_, "AL", 1, 0, 0, 0, nullptr, nullptr, &exitStatus, &output,
                                          nullptr, &status_),
            0)
      << status_.First();
  EXPECT_EQ(exitStatus, 3);
  EXPECT_STREQ(output, "ran there");
  ZQFree(output);
  EXPECT_EQ(SecondRan("61 "), std::vector<std::string>{"wait 1 select 1"});
  // Nothing ran on the first server.
  EXPECT_TRUE(server_.OutputLines("59 ").empty());
}

TEST_F(ActiveLinkSQLTest, RedirectionRefused) {
  // The server's texts in turn: one to a server never called, then
  // malformed ones.
  static const struct {
    const char *text;
    int message;
  } kCases[] = {
      {"9\\localhost\\select 1", 9102},
      {"8\\localhost\\select 1", 9101},
      {"10\\localhost\\select 1", 9101},
      {"x\\localhost\\select 1", 9101},
      {"9\\localhost", 9101},
      {"0\\\\select 1", 9101},
      {"9localhost\\select 1", 9101},
      {"\\", 9101},
  };
  std::string fixture;
  for (const auto &c : kCases) fixture += std::string("redirect ") + c.text + "\n";
  StartBoth(fixture);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    ZQValueListList rows{};
    Status status;
    EXPECT_EQ(ZQGetListSQLForActiveLink(&control_, "AL", 1, 0, 0, nullptr, nullptr, 5, &rows, nullptr, nullptr,
                                        &status),
              2);
    EXPECT_TRUE(status.Has(c.message));
    EXPECT_TRUE(status.Has(9100));
    EXPECT_EQ(rows.numItems, 0u);
  }
  EXPECT_TRUE(SecondRan("59 ").empty());
  EXPECT_TRUE(server_.OutputLines("59 ").empty());
}

TEST_F(ActiveLinkSQLTest, ProcessRedirectionToAStrangerRunsNothing) {
  StartBoth("redirect 9\\localhost\\rm -r x\n");
  int32_t exitStatus = -1;
  char *output = reinterpret_cast<char *>(1);
  Status status;
  EXPECT_EQ(ZQExecuteProcessForActiveLink(&control_, "AL", 1, 0, 0, 0, nullptr, nullptr, &exitStatus, &output,
                                          nullptr, &status),
            2);
  EXPECT_TRUE(status.Has(9102));
  EXPECT_EQ(output, nullptr);
  EXPECT_EQ(exitStatus, 0);
  EXPECT_TRUE(SecondRan("61 ").empty());
}

}  // namespace alsqltest
