// Session variables through the exported calls: each variable's type, what
// it accepts and what it reads back, refused values leaving the session as
// it was, and the narrower lists of the configuration calls.
#include <gtest/gtest.h>

#include <string>

#include "testvalues.h"
#include "sessiontest.h"
#include "zqapi.h"

namespace sessvartest {

using testvalues::Text;
using testvalues::Unsigned;
using testvalues::Integer;

// A value read back as text for comparison: "type:value".
std::string Show(const ZQValueStruct &v) {
  switch (v.dataType) {
    case ZQDATA_TYPE_INTEGER: return "2:" + std::to_string(v.u.intVal);
    case ZQDATA_TYPE_ULONG: return "40:" + std::to_string(v.u.ulongVal);
    case ZQDATA_TYPE_CHAR: return std::string("4:") + (v.u.charVal ? v.u.charVal : "(null)");
  }
  return "type " + std::to_string(v.dataType);
}

class SessionVariableTest : public SessionTest {
 protected:
  std::string Get(int variable) {
    ZQValueStruct v{};
    v.dataType = 99;
    int result = ZQGetSessionVariable(&control_, variable, &v, &status_);
    std::string shown = result == 0 ? Show(v) : "result " + std::to_string(result);
    if (v.dataType == ZQDATA_TYPE_CHAR) ZQFree(v.u.charVal);
    return shown;
  }
};

TEST_F(SessionVariableTest, DefaultsSetAndReadBack) {
  std::string longAddress(200, 'a');
  const struct {
    int variable;
    std::string before;  // as a new session has it
    ZQValueStruct value;
    std::string after;
  } kCases[] = {
      {1, "2:500000", Integer(4096), "2:4096"},
      {2, "2:120", Integer(2), "2:2"},
      {3, "2:300", Integer(7), "2:7"},
      {4, "2:1800", Integer(9), "2:9"},
      {5, "40:0", Unsigned(390699), "40:390699"},  // no range check here
      {6, "2:0", Integer(0x101), "2:1"},              // the low byte only
      {7, "2:0", Integer(21), "2:21"},
      {8, "2:0", Integer(-1), "2:-1"},
      {9, "2:0", Integer(1), "2:1"},
      {1955, "2:1", Integer(0x200), "2:0"},
      {1956, "2:0", Integer(42), "2:42"},
      {1958, "2:0", Integer(1), "2:1"},
      {1959, "40:0", Unsigned(4000000000u), "40:4000000000"},
      {1960, "4:", Text("client.example"), "4:client.example"},
      {1960, "4:client.example", Text(nullptr), "4:"},
      {1960, "4:", Text(longAddress.c_str()), "4:" + std::string(128, 'a')},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.variable);
    EXPECT_EQ(Get(c.variable), c.before);
    EXPECT_EQ(ZQSetSessionVariable(&control_, c.variable, &c.value, &status_), 0);
    EXPECT_EQ(Get(c.variable), c.after);
    EXPECT_EQ(status_.numItems, 0u);
  }
  // Read only: the log names (no recording) and the last entry id.
  for (int variable : {10, 11, 1957}) {
    SCOPED_TRACE(variable);
    EXPECT_EQ(Get(variable), "4:");
  }
}

TEST_F(SessionVariableTest, RefusedSettingsChangeNothingAndAddNothing) {
  const struct {
    int variable;
    ZQValueStruct value;
    std::string kept;
  } kCases[] = {
      {5, Integer(390620), "40:0"},     // integer for the unsigned program
      {2, Unsigned(30), "2:120"},   // unsigned for an integer
      {1960, Integer(5), "4:"},         // integer for the address
      {9, Integer(2), "2:0"},           // only 0 and 1
      {9, Integer(-1), "2:0"},
      {10, Text("cmd.log"), "4:"},  // read only
      {1957, Text("000000000000001"), "4:"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.variable);
    EXPECT_EQ(ZQSetSessionVariable(&control_, c.variable, &c.value, &status_), 2);
    EXPECT_EQ(status_.numItems, 0u);
    EXPECT_EQ(Get(c.variable), c.kept);
  }
  ZQValueStruct one = Integer(1);
  for (int unknown : {0, 12, 1954, 1961, -1}) {
    SCOPED_TRACE(unknown);
    EXPECT_EQ(ZQSetSessionVariable(&control_, unknown, &one, &status_), 2);
    EXPECT_EQ(Get(unknown), "result 2");
    EXPECT_EQ(status_.numItems, 0u);
  }
  EXPECT_EQ(ZQSetSessionVariable(&control_, 2, nullptr, &status_), 2);
}

TEST_F(SessionVariableTest, ConfigurationCallsTakeTheirOwnListsAndReport8948) {
  ZQValueStruct timeout = Integer(17), address = Text("10.1.2.3");
  EXPECT_EQ(ZQSetSessionConfiguration(&control_, 2, &timeout, &status_), 0);
  EXPECT_EQ(ZQSetSessionConfiguration(&control_, 1960, &address, &status_), 0);
  ZQValueStruct v{};
  EXPECT_EQ(ZQGetSessionConfiguration(&control_, 2, &v, &status_), 0);
  EXPECT_EQ(Show(v), "2:17");
  EXPECT_EQ(ZQGetSessionConfiguration(&control_, 11, &v, &status_), 0);
  EXPECT_EQ(Show(v), "4:");
  ZQFree(v.u.charVal);
  // A wrong type is refused as by the variable call: 2, no entry.
  EXPECT_EQ(ZQSetSessionConfiguration(&control_, 2, &address, &status_), 2);
  EXPECT_EQ(status_.numItems, 0u);

  const struct {
    bool set;
    int variable;
  } kRefused[] = {{true, 10}, {true, 1955}, {true, 1956}, {false, 1957}, {false, 1955}, {false, 12}};
  for (const auto &c : kRefused) {
    SCOPED_TRACE(c.variable);
    ZQValueStruct value = Integer(1);
    int result = c.set ? ZQSetSessionConfiguration(&control_, c.variable, &value, &status_)
                       : ZQGetSessionConfiguration(&control_, c.variable, &value, &status_);
    EXPECT_EQ(result, 2);
    ASSERT_EQ(status_.numItems, 1u);
    EXPECT_EQ(status_.items[0].messageType, 2u);
    EXPECT_EQ(status_.items[0].messageNum, ZQERR_BAD_CONFIGURATION_VARIABLE);
    EXPECT_STREQ(status_.items[0].appendedText, std::to_string(c.variable).c_str());
  }
  EXPECT_EQ(Get(1955), "2:1");
}

TEST(SessionVariableCalls, NoStatusListAndNoSession) {
  ZQControlStruct none{};
  ZQValueStruct v = Integer(1);
  Status status;
  EXPECT_EQ(ZQSetSessionVariable(&none, 2, &v, nullptr), 4);
  EXPECT_EQ(ZQSetSessionVariable(&none, 2, &v, &status), 3);
  EXPECT_EQ(ZQGetSessionVariable(&none, 2, &v, &status), 3);
  EXPECT_EQ(ZQSetSessionConfiguration(&none, 2, &v, &status), 3);
  EXPECT_EQ(ZQGetSessionConfiguration(&none, 2, &v, &status), 3);
  EXPECT_EQ(ZQSetLogging(&none, 1, 1, nullptr, &status), 3);
  EXPECT_EQ(ZQCloseNetworkConnections(&none, &status), 3);
  EXPECT_EQ(ZQCancel(&none, &status), 3);
  EXPECT_EQ(ZQSignal(&none, nullptr, &status), 3);
  ASSERT_EQ(status.numItems, 1u);
  EXPECT_EQ(status.items[0].messageNum, ZQERR_BAD_SESSION);
  EXPECT_EQ(ZQValidateFormCache(&none, "F", 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, &status),
            3);
}

}  // namespace sessvartest
