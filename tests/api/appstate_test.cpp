// Application states and the id look-ups by name (ordinals 845 and 846)
// end to end against the stateful test server: what the server keeps and
// answers, what reached it, and the names refused before anything is sent.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "logfiles.h"
#include "stateapi.h"

namespace appstatetest {

const char kFixture[] =
    "appstates Idle Busy Maintenance\n"
    "appstate Payroll Idle\n"
    "form Parts\nfield 8 char Name\nentry\n8 bolt\nentry\n8 nut\n"
    "form Empty\nfield 8 char Name\n";

class AppStateTest : public StateApiTest {
 protected:
  void StartStates() { Start(kFixture); }
  std::vector<std::string> Output(const std::string &prefix) { return server_.OutputLines(prefix); }
  std::string State(const char *application) {
    char state[255];
    memset(state, 'x', sizeof state);
    EXPECT_EQ(ZQGetApplicationState(&control_, application, state, &status_), 0) << status_.First();
    return state;
  }
};

TEST_F(AppStateTest, StateNames) {
  StartStates();
  ZQNameList names{};
  ASSERT_EQ(ZQGetListApplicationState(&control_, &names, &status_), 0) << status_.First();
  ASSERT_EQ(names.numItems, 3u);
  EXPECT_STREQ(names.items[0], "Idle");
  EXPECT_STREQ(names.items[1], "Busy");
  EXPECT_STREQ(names.items[2], "Maintenance");
  FreeZQNameList(&names, FALSE);
  // Without an output the call still goes.
  EXPECT_EQ(ZQGetListApplicationState(&control_, nullptr, &status_), 0);
  EXPECT_EQ(server_.CallCount(127), 2);
}

TEST_F(AppStateTest, SetStateIsKept) {
  StartStates();
  EXPECT_EQ(State("Payroll"), "Idle");
  ASSERT_EQ(ZQSetApplicationState(&control_, "Payroll", "Busy", &status_), 0) << status_.First();
  EXPECT_EQ(State("Payroll"), "Busy");
  ASSERT_EQ(ZQSetApplicationState(&control_, "Ledger", "Maintenance", &status_), 0) << status_.First();
  EXPECT_EQ(State("Ledger"), "Maintenance");
  EXPECT_EQ(Output("129 "), (std::vector<std::string>{"Payroll Busy", "Ledger Maintenance"}));
  EXPECT_EQ(Output("128 "), (std::vector<std::string>{"Payroll", "Payroll", "Ledger"}));

  // The server's refusals come back; the buffer is left empty.
  EXPECT_EQ(ZQSetApplicationState(&control_, "Payroll", "Gone", &status_), 2);
  EXPECT_EQ(status_.First(), 8808);
  char state[255] = "sentinel";
  EXPECT_EQ(ZQGetApplicationState(&control_, "Unknown", state, &status_), 2);
  EXPECT_EQ(status_.First(), 8810);
  EXPECT_STREQ(state, "");
  EXPECT_EQ(State("Payroll"), "Busy");
}

// A name of 255 characters or more would be cut into another name: it is
// refused and nothing is sent.
TEST_F(AppStateTest, NamesTooLongAreRefused) {
  StartStates();
  const std::string longest(254, 'a'), tooLong(255, 'a');
  static const struct {
    const char *what;
    bool set;
    const std::string *application, *state;
  } kCases[] = {
      {"get", false, &tooLong, nullptr},
      {"set: application", true, &tooLong, &longest},
      {"set: state", true, &longest, &tooLong},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    char state[255] = "sentinel";
    int rc = c.set ? ZQSetApplicationState(&control_, c.application->c_str(), c.state->c_str(), &status_)
                   : ZQGetApplicationState(&control_, c.application->c_str(), state, &status_);
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(status_.First(), 103);
    if (!c.set) {
      EXPECT_STREQ(state, "");
    }
  }
  EXPECT_EQ(server_.CallCount(128), 0);
  EXPECT_EQ(server_.CallCount(129), 0);
  // 254 characters travel whole.
  ASSERT_EQ(ZQSetApplicationState(&control_, longest.c_str(), "Idle", &status_), 0) << status_.First();
  EXPECT_EQ(State(longest.c_str()), "Idle");
}

// Each call writes its command and, after its status, its outputs.
TEST_F(AppStateTest, CallsRecordThemselves) {
  StartStates();
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  const std::string base = std::string(dir) + "zqstaterec-" + std::to_string(GetCurrentProcessId()) + "-";
  const std::string cmd = base + "cmd.log", res = base + "res.log";
  ASSERT_EQ(ZQStartRecording(&control_, cmd.c_str(), res.c_str(), &status_), 0);
  ZQNameList names{};
  ASSERT_EQ(ZQGetListApplicationState(&control_, &names, &status_), 0);
  FreeZQNameList(&names, FALSE);
  ASSERT_EQ(ZQSetApplicationState(&control_, "Payroll", "Busy", &status_), 0);
  EXPECT_EQ(State("Payroll"), "Busy");
  ASSERT_EQ(ZQStopRecording(&control_, &status_), 0);
  std::string commands = ReadAll(cmd), results = ReadAll(res);
  DeleteFileA(cmd.c_str());
  DeleteFileA(res.c_str());
  for (const char *expected : {"# ZQGetListApplicationState\n#\nglas\n", "# ZQSetApplicationState\n#\nsas\nPayroll\nBusy\n",
                               "# ZQGetApplicationState\n#\ngas\nPayroll\n"}) {
    SCOPED_TRACE(expected);
    EXPECT_NE(commands.find(Crlf(expected)), std::string::npos) << commands;
  }
  for (const char *expected : {"State Name List: (3)  Idle, Busy, Maintenance", "Current State: Busy"}) {
    SCOPED_TRACE(expected);
    EXPECT_NE(results.find(expected), std::string::npos) << results;
  }
}

TEST_F(AppStateTest, EntryIdsForName) {
  StartStates();
  static const struct {
    const char *name;
    std::vector<std::string> ids;
    int result;
  } kCases[] = {
      {"Parts", {"000000000000001", "000000000000002"}, 0},
      {"Empty", {}, 0},
      {"Nothing", {}, 2},
  };
  for (auto call : {ZQGetEntryIdsForName, ZQGetEntryIdsForName2}) {
    for (const auto &c : kCases) {
      SCOPED_TRACE(c.name);
      ZQEntryIdList ids{};
      EXPECT_EQ(call(&control_, c.name, &ids, &status_), c.result);
      if (c.result) {
        EXPECT_EQ(status_.First(), 8801);
      }
      std::vector<std::string> got;
      for (uint32_t i = 0; i < ids.numItems; i++) got.push_back(ids.items[i]);
      EXPECT_EQ(got, c.ids);
      FreeZQEntryIdList(&ids, FALSE);
    }
  }
  EXPECT_EQ(Output("132 "), (std::vector<std::string>{"Parts", "Empty", "Nothing"}));
  EXPECT_EQ(Output("133 "), (std::vector<std::string>{"Parts", "Empty", "Nothing"}));
}

}  // namespace appstatetest
