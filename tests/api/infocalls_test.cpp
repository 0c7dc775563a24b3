// Server information, the user check and localized values end to end
// against the stateful test server: what reaches the server (its output
// names each request's items) and what the calls hand back.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "apistatus.h"
#include "stateapi.h"
#include "zqapi.h"

namespace infocallstest {

// First contact takes its six answers by position: the fixture has them all.
std::string Fixture(bool localized)
{
  return std::string("info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\ninfo 4 char 7.1\n") +
         "info 140 integer " + (localized ? "1" : "0") + "\ninfo 12 char Linux\n" +
         "verifyuser 1 0 1\nlocalized 0 150 Server text 150\nlocalized 1 Menu Menu text\n";
}

class InfoCallsTest : public ::testing::Test {
protected:
  void Start(bool localized)
  {
    ASSERT_TRUE(server_.StartWithState(11, Fixture(localized))) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
  void TearDown() override
  {
    if (control_.sessionId)
      ZQTermination(&control_, &status_);
  }
  std::vector<std::string> Output(const std::string& prefix) { return server_.OutputLines(prefix); }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};

TEST_F(InfoCallsTest, ServerInformationInRequestOrder)
{
  Start(true);
  uint32_t items[] = {12, 4, 99};
  ZQServerInfoRequestList request{3, items};
  ZQServerInfoList info{};
  ASSERT_EQ(ZQGetServerInfo(&control_, &request, &info, &status_), 0) << status_.First();
  ASSERT_EQ(info.numItems, 2u);  // the server does not know 99
  EXPECT_EQ(info.items[0].operation, 12u);
  EXPECT_STREQ(info.items[0].value.u.charVal, "Linux");
  EXPECT_EQ(info.items[1].operation, 4u);
  EXPECT_STREQ(info.items[1].value.u.charVal, "7.1");
  FreeZQServerInfoList(&info, FALSE);
  EXPECT_EQ(Output("36 items ").back(), "12 4 99");

  // A bad request list is refused before anything is sent.
  uint32_t zero = 0;
  ZQServerInfoRequestList bad{1, &zero};
  size_t sent = Output("36 items ").size();
  EXPECT_EQ(ZQGetServerInfo(&control_, &bad, &info, &status_), 2);
  EXPECT_EQ(status_.First(), 123);
  EXPECT_EQ(ZQGetServerInfo(&control_, nullptr, &info, &status_), 2);
  EXPECT_EQ(status_.First(), 122);
  EXPECT_EQ(Output("36 items ").size(), sent);
}

TEST_F(InfoCallsTest, UserCheckFlags)
{
  Start(true);
  ZQBoolean admin = 7, subAdmin = 7, customize = 7;
  ASSERT_EQ(ZQVerifyUser(&control_, &admin, &subAdmin, &customize, &status_), 0) << status_.First();
  EXPECT_EQ(admin, 1);
  EXPECT_EQ(subAdmin, 0);
  EXPECT_EQ(customize, 1);
  // Without outputs the call still goes; the flags of a refused check are 0.
  ASSERT_EQ(ZQVerifyUser(&control_, nullptr, nullptr, nullptr, &status_), 0);
  EXPECT_EQ(server_.CallCount(32), 2);
}

TEST_F(InfoCallsTest, LocalizedValue)
{
  Start(true);
  static const struct {
    const char* name;
    uint32_t type;
    const char* text;       // null: a null value
    const char* request;    // what reached the server, null: nothing
  } kCases[] = {
      {"150", 0, "Server text 150", "0 150"},
      {"Menu", 1, "Menu text", "1 Menu"},
      {"151", 0, nullptr, "0 151"},
      // Connection failures "90" to "94" of type 0 are the client's own.
      {"93", 0, nullptr, nullptr},
      {"90", 0, nullptr, nullptr},
      {"93", 1, nullptr, "1 93"},
      {"95", 0, nullptr, "0 95"},
      {"9", 0, nullptr, "0 9"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.type));
    ZQLocalizedRequestStruct request{};
    strcpy(request.name, c.name);
    request.messageType = c.type;
    ZQValueStruct value{};
    value.dataType = ZQDATA_TYPE_INTEGER;
    ZQTimestamp timestamp = 5;
    size_t before = Output("99 ").size();
    ASSERT_EQ(ZQGetLocalizedValue(&control_, &request, &value, &timestamp, &status_), 0) << status_.First();
    if (c.text) {
      ASSERT_EQ(value.dataType, uint32_t(ZQDATA_TYPE_CHAR));
      EXPECT_STREQ(value.u.charVal, c.text);
    } else {
      EXPECT_EQ(value.dataType, uint32_t(ZQDATA_TYPE_NULL));
    }
    EXPECT_EQ(timestamp, 0);
    FreeZQValueStruct(&value, FALSE);
    std::vector<std::string> sent = Output("99 ");
    ASSERT_EQ(sent.size(), before + (c.request ? 1 : 0));
    if (c.request) {
      EXPECT_EQ(sent.back(), c.request);
    }
  }
  // The request is required; no status entry is added.
  EXPECT_EQ(ZQGetLocalizedValue(&control_, nullptr, nullptr, nullptr, &status_), 4);
  EXPECT_EQ(status_.numItems, 0u);
}

TEST_F(InfoCallsTest, MultipleLocalizedValues)
{
  Start(true);
  ZQLocalizedRequestStruct requests[3] = {};
  strcpy(requests[0].name, "150");
  strcpy(requests[1].name, "Menu");
  requests[1].messageType = 1;
  strcpy(requests[2].name, "151");
  ZQLocalizedRequestList list{3, requests};
  ZQValueList values{};
  ZQTimestampList times{};
  ASSERT_EQ(ZQGetMultipleLocalizedValues(&control_, &list, &values, &times, &status_), 0) << status_.First();
  ASSERT_EQ(values.numItems, 3u);
  EXPECT_STREQ(values.items[0].u.charVal, "Server text 150");
  EXPECT_STREQ(values.items[1].u.charVal, "Menu text");
  EXPECT_EQ(values.items[2].dataType, uint32_t(ZQDATA_TYPE_NULL));
  EXPECT_EQ(times.numItems, 3u);
  FreeZQValueList(&values, FALSE);
  FreeZQTimestampList(&times, FALSE);
  EXPECT_EQ(Output("114 "), std::vector<std::string>{"0 150 | 1 Menu | 0 151"});
}

// The request's last word says which outputs are wanted: 1 the values, 2
// the times.
TEST_F(InfoCallsTest, LocalizedRequestsSayWhatIsWanted)
{
  Start(true);
  ZQLocalizedRequestStruct request{};
  strcpy(request.name, "150");
  ZQLocalizedRequestList list{1, &request};
  static const struct {
    bool values, times;
    const char *word;
  } kCases[] = {
      {false, false, "00000000"},
      {true, false, "00000001"},
      {false, true, "00000002"},
      {true, true, "00000003"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.values ? "values " : "") + (c.times ? "times" : ""));
    ZQValueStruct value{};
    ZQTimestamp timestamp = 0;
    ASSERT_EQ(ZQGetLocalizedValue(&control_, &request, c.values ? &value : nullptr, c.times ? &timestamp : nullptr,
                                  &status_),
              0)
        << status_.First();
    FreeZQValueStruct(&value, FALSE);
    std::string call = LastCall(server_, 99);
    ASSERT_GE(call.size(), 8u);
    EXPECT_EQ(call.substr(call.size() - 8), c.word);
    ZQValueList values{};
    ZQTimestampList times{};
    ASSERT_EQ(ZQGetMultipleLocalizedValues(&control_, &list, c.values ? &values : nullptr,
                                           c.times ? &times : nullptr, &status_),
              0)
        << status_.First();
    FreeZQValueList(&values, FALSE);
    FreeZQTimestampList(&times, FALSE);
    call = LastCall(server_, 114);
    ASSERT_GE(call.size(), 8u);
    EXPECT_EQ(call.substr(call.size() - 8), c.word);
  }
}

TEST_F(InfoCallsTest, ServerThatIsNotLocalized)
{
  Start(false);
  ZQLocalizedRequestStruct request{};
  strcpy(request.name, "150");
  ZQValueStruct value{};
  EXPECT_EQ(ZQGetLocalizedValue(&control_, &request, &value, nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 9056);
  EXPECT_EQ(value.dataType, uint32_t(ZQDATA_TYPE_NULL));
  ZQLocalizedRequestList list{1, &request};
  EXPECT_EQ(ZQGetMultipleLocalizedValues(&control_, &list, nullptr, nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 9056);
  EXPECT_TRUE(Output("99 ").empty());
  EXPECT_TRUE(Output("114 ").empty());
}

}  // namespace infocallstest
