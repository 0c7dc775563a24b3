// The query calls through the exported API against the stateful test
// server: a form of 600 entries with a rank and a text that does not
// compress well, so that with the smallest response size the results need
// several parts. A search with a qualification and a sort returns the right
// ids in order, joined from parts whose requests carry the previous reply's
// continuation and cache id; statistics and entry blocks over the same
// qualification agree with it.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "apistatus.h"
#include "stateapi.h"
#include "zqapi.h"

namespace querytest {

constexpr int kEntries = 600;
constexpr int kCacheId = 77;
constexpr int32_t kLowestRank = 300;

int Rank(int n) { return n * 7 % 601; }

std::string Id(int n) {
  char id[16];
  snprintf(id, sizeof id, "%015d", n);
  return id;
}

// 40 hex digits of an entry, from a simple generator: barely compressible.
std::string Noise(int n) {
  static const char kHex[] = "0123456789abcdef";
  uint32_t seed = 2166136261u ^ static_cast<uint32_t>(n);
  std::string s;
  for (int i = 0; i < 40; i++) {
    seed = seed * 1103515245u + 12345u;
    s += kHex[(seed >> 16) & 15];
  }
  return s;
}

std::string Fixture() {
  std::string f = "cacheid " + std::to_string(kCacheId) + "\nform Query\nfield 1 char Request ID\nfield 8 char Text\n"
                  "field 1000 integer Rank\n";
  for (int n = 1; n <= kEntries; n++) f += "entry\n8 " + Noise(n) + "\n1000 " + std::to_string(Rank(n)) + "\n";
  return f;
}

// The entries of rank kLowestRank or more, highest rank first.
std::vector<int> Expected() {
  std::vector<int> n;
  for (int i = 1; i <= kEntries; i++)
    if (Rank(i) >= kLowestRank) n.push_back(i);
  std::sort(n.begin(), n.end(), [](int a, int b) { return Rank(a) > Rank(b); });
  return n;
}

// The session's first contact with a server: no encryption (policy 2), an
// empty profile. Each reply is an all-zero protocol-11 control part (46
// words), the information list and an empty status list.
std::string Preparation() {
  std::string control;
  for (int i = 0; i < 46; i++) control += "00000000 ";
  return "97 reply " + control + "00000001 00000085 00000002 00000002 00000000\n" + "36 reply " + control +
         "00000000 00000000\n";
}

class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.StartWithState(11, Fixture(), Preparation())) << server_.error();
    SetEnvironmentVariableA("ZQRPC_RESPONSE_SIZE", "4096");
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    SetEnvironmentVariableA("ZQRPC_RESPONSE_SIZE", nullptr);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
    rank_.operation = ZQREL_OP_GREATER_EQUAL;
    rank_.operandLeft.tag = ZQFIELD;
    rank_.operandLeft.u.fieldId = 1000;
    rank_.operandRight.tag = ZQVALUE;
    rank_.operandRight.u.value.dataType = ZQDATA_TYPE_INTEGER;
    rank_.operandRight.u.value.u.intVal = kLowestRank;
    qualifier_.operation = ZQCOND_REL_OP;
    qualifier_.u.relOp = &rank_;
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }
  std::vector<ControlWords> Calls(uint32_t procedure) { return ControlsOfCalls(server_, procedure); }
  // Each part after the first asks with the continuation the server gave
  // (never 0) and the cache id of the transfer's first reply.
  void ExpectCarriedOver(const std::vector<ControlWords> &calls) {
    ASSERT_GE(calls.size(), 3u);
    for (size_t i = 0; i < calls.size(); i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ(calls[i].partSize, 4096u);
      EXPECT_EQ(calls[i].lastPart, 1u);
      if (i == 0) {
        EXPECT_EQ(calls[i].continuation, 0u);
      } else {
        EXPECT_NE(calls[i].continuation, 0u);
        EXPECT_NE(calls[i].continuation, calls[i - 1].continuation);
        EXPECT_EQ(calls[i].cacheId, calls[1].cacheId);
      }
    }
    EXPECT_NE(calls[1].cacheId, 0u);
    EXPECT_EQ(static_cast<uint32_t>(control_.cacheId), calls[1].cacheId);
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
  ZQRelOpStruct rank_{};
  ZQQualifierStruct qualifier_{};
  ZQSortStruct byRank_{1000, ZQSORT_DESCENDING};
  ZQSortList sort_{1, &byRank_};
};

TEST_F(QueryTest, SearchWithFieldValuesInPartsReturnsTheIdsInOrder) {
  ZQEntryListFieldValueList list{};
  uint32_t matches = 0;
  ASSERT_EQ(ZQGetListEntryWithFields(&control_, "Query", &qualifier_, nullptr, &sort_, 0, 0, 0, &list, &matches,
                                     &status_),
            0)
      << status_.First();
  std::vector<int> want = Expected();
  EXPECT_EQ(matches, want.size());
  ASSERT_EQ(list.numItems, want.size());
  for (size_t i = 0; i < want.size(); i++) {
    SCOPED_TRACE(i);
    ASSERT_EQ(list.items[i].entryId.numItems, 1u);
    EXPECT_EQ(list.items[i].entryId.items[0], Id(want[i]));
    ZQFieldValueList *v = list.items[i].entryValues;
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->numItems, 3u);
    EXPECT_EQ(v->items[0].fieldId, 1u);
    EXPECT_EQ(std::string(v->items[0].value.u.charVal), Id(want[i]));
    // Values the part boundaries cut through arrive whole.
    EXPECT_EQ(std::string(v->items[1].value.u.charVal), Noise(want[i]));
    EXPECT_EQ(v->items[2].value.u.intVal, Rank(want[i]));
  }
  FreeZQEntryListFieldValueList(&list, FALSE);
  ExpectCarriedOver(Calls(73));
}

TEST_F(QueryTest, SearchWithShortDescriptionsInPartsTakesTheFirstMatchCount) {
  ZQEntryListList list{};
  uint32_t matches = 0;
  ASSERT_EQ(ZQGetListEntry(&control_, "Query", &qualifier_, nullptr, &sort_, 0, 0, 0, &list, &matches, &status_), 0)
      << status_.First();
  std::vector<int> want = Expected();
  EXPECT_EQ(matches, want.size());
  ASSERT_EQ(list.numItems, want.size());
  for (size_t i = 0; i < want.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.items[i].entryId.items[0], Id(want[i]));
    EXPECT_EQ(std::string(list.items[i].shortDesc), Noise(want[i]));
  }
  FreeZQEntryListList(&list, FALSE);
  ExpectCarriedOver(Calls(5));
  // Without the matches output the query asks for no count.
  ASSERT_EQ(ZQGetListEntry(&control_, "Query", &qualifier_, nullptr, &sort_, 10, 5, 0, &list, nullptr, &status_), 0);
  ASSERT_EQ(list.numItems, 5u);
  EXPECT_EQ(list.items[0].entryId.items[0], Id(want[10]));
  FreeZQEntryListList(&list, FALSE);
}

TEST_F(QueryTest, StatisticsOverTheQualification) {
  static const struct {
    uint32_t statistic;
    double want;
  } kCases[] = {{ZQSTAT_OP_COUNT, 301}, {ZQSTAT_OP_MINIMUM, 300}, {ZQSTAT_OP_MAXIMUM, 600}};
  ZQFieldValueOrArithStruct target{};
  target.tag = ZQFIELD;
  target.u.fieldId = 1000;
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.statistic);
    ZQStatisticsResultList results{};
    ASSERT_EQ(ZQGetEntryStatistics(&control_, "Query", &qualifier_, c.statistic == ZQSTAT_OP_COUNT ? nullptr : &target,
                                   c.statistic, nullptr, &results, &status_),
              0)
        << status_.First();
    ASSERT_EQ(results.numItems, 1u);
    EXPECT_EQ(results.items[0].groupByValues.numItems, 0u);
    const ZQValueStruct &v = results.items[0].result;
    double got = v.dataType == ZQDATA_TYPE_REAL ? v.u.realVal : v.u.intVal;
    EXPECT_EQ(got, c.want) << v.dataType;
    FreeZQStatisticsResultList(&results, FALSE);
  }
}

TEST_F(QueryTest, EntryBlocksHoldTheMatchesInOrder) {
  ZQEntryBlockList blocks{};
  uint32_t count = 0, matches = 0;
  ASSERT_EQ(ZQGetListEntryBlocks(&control_, "Query", &qualifier_, nullptr, &sort_, 0, 0, 100, 0, &blocks, &count,
                                 &matches, &status_),
            0)
      << status_.First();
  std::vector<int> want = Expected();
  EXPECT_EQ(count, want.size());
  EXPECT_EQ(matches, want.size());
  ASSERT_EQ(blocks.numItems, 4u);
  size_t at = 0;
  for (uint32_t b = 0; b < blocks.numItems; b++) {
    ZQEntryListFieldValueList entries{};
    ASSERT_EQ(ZQGetEntryBlock(&blocks, b, &entries, &status_), 0) << status_.First();
    for (uint32_t i = 0; i < entries.numItems; i++, at++)
      EXPECT_EQ(entries.items[i].entryId.items[0], Id(want[at])) << at;
    FreeZQEntryListFieldValueList(&entries, FALSE);
  }
  EXPECT_EQ(at, want.size());
  ZQEntryListFieldValueList none{};
  EXPECT_EQ(ZQGetEntryBlock(&blocks, blocks.numItems, &none, &status_), ZQRETURN_ERROR);
  EXPECT_EQ(status_.First(), ZQERR_BLOCK_INDEX);
  FreeZQEntryBlockList(&blocks, FALSE);
}

// A reply's cache id is kept in the login of the class each call names:
// statistics keep it for the fast login, whose next request carries it;
// entry blocks keep it for the list login, which a server of protocol 7 or
// later does not get (list calls go out in the fast class), so the fast
// login's cache id stays as it was.
TEST_F(QueryTest, CacheIdKeptForTheClassEachCallNames) {
  ZQEntryIdType ids[1];
  strcpy(ids[0], Id(1).c_str());
  ZQEntryIdList entry{1, ids};
  auto nextRequestCacheId = [&] {
    EXPECT_EQ(ZQGetEntry(&control_, "Query", &entry, nullptr, nullptr, &status_), 0) << status_.First();
    return Calls(1).back().cacheId;
  };
  ZQEntryBlockList blocks{};
  uint32_t count = 0;
  ASSERT_EQ(ZQGetListEntryBlocks(&control_, "Query", &qualifier_, nullptr, &sort_, 0, 0, 100, 0, &blocks, &count,
                                 nullptr, &status_),
            0)
      << status_.First();
  FreeZQEntryBlockList(&blocks, FALSE);
  EXPECT_EQ(control_.cacheId, kCacheId);
  EXPECT_EQ(nextRequestCacheId(), 0u);

  ZQStatisticsResultList results{};
  ASSERT_EQ(ZQGetEntryStatistics(&control_, "Query", &qualifier_, nullptr, ZQSTAT_OP_COUNT, nullptr, &results,
                                 &status_),
            0)
      << status_.First();
  FreeZQStatisticsResultList(&results, FALSE);
  EXPECT_EQ(nextRequestCacheId(), static_cast<uint32_t>(kCacheId));
}

TEST_F(QueryTest, ArgumentsCheckedBeforeAnyCall) {
  ZQEntryListList list{};
  EXPECT_EQ(ZQGetListEntry(&control_, "Query", &qualifier_, nullptr, &sort_, 0, 0, 0, &list, nullptr, nullptr),
            ZQRETURN_BAD_STATUS);
  EXPECT_EQ(ZQGetListEntry(&control_, "Query", &qualifier_, nullptr, &sort_, 0, 0, 0, nullptr, nullptr, &status_),
            ZQRETURN_ERROR);
  EXPECT_EQ(status_.First(), ZQERR_NO_OUTPUT);
  ZQBooleanList exists{};
  EXPECT_EQ(ZQGetMultipleEntries(&control_, "Query", nullptr, nullptr, &exists, nullptr, &status_), 0);
  EXPECT_EQ(ZQGetMultipleEntries(&control_, "Query", nullptr, nullptr, nullptr, nullptr, &status_), ZQRETURN_ERROR);
  EXPECT_EQ(status_.First(), ZQERR_NO_EXISTS_OUTPUT);
  EXPECT_EQ(server_.CallLog().find(" 11 5 "), std::string::npos);
  EXPECT_EQ(server_.CallLog().find(" 11 67 "), std::string::npos);
}

// Every kind of value the entry-list text carries, against the values of the
// first entry of the suite's fixture, selected by its integer field.
TEST(QueryValueTest, EveryDataTypeOfTheEntryListText) {
  TestServer server;
  ASSERT_TRUE(server.StartWithState(11, TestServer::Fixture("entries.txt"), Preparation())) << server.error();
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  strcpy(control.server, "127.0.0.1");
  strcpy(control.user, "Demo");
  ASSERT_EQ(ZQSetServerPort(&control, control.server, server.port(), 0, &status), 0);
  ZQRelOpStruct equal{};
  equal.operation = ZQREL_OP_EQUAL;
  equal.operandLeft.tag = ZQFIELD;
  equal.operandLeft.u.fieldId = 1000;
  equal.operandRight.tag = ZQVALUE;
  equal.operandRight.u.value.dataType = ZQDATA_TYPE_INTEGER;
  equal.operandRight.u.value.u.intVal = 30;
  ZQQualifierStruct qualifier{};
  qualifier.operation = ZQCOND_REL_OP;
  qualifier.u.relOp = &equal;
  static const ZQInternalId kFields[] = {1, 7, 8, 1000, 1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012};
  std::vector<ZQEntryListFieldStruct> columns;
  for (ZQInternalId id : kFields) columns.push_back({id, 10, " "});
  ZQEntryListFieldList columnList{static_cast<uint32_t>(columns.size()), columns.data()};
  ZQEntryListFieldValueList list{};
  ASSERT_EQ(ZQGetListEntryWithFields(&control, "ZQ Test Entries", &qualifier, &columnList, nullptr, 0, 0, 0, &list,
                                     nullptr, &status),
            0)
      << status.First();
  ASSERT_EQ(list.numItems, 1u);
  ZQFieldValueList *values = list.items[0].entryValues;
  ASSERT_EQ(values->numItems, std::size(kFields));
  auto value = [&](ZQInternalId id) -> const ZQValueStruct & {
    for (uint32_t i = 0; i < values->numItems; i++)
      if (values->items[i].fieldId == id) return values->items[i].value;
    ADD_FAILURE() << "no field " << id;
    return values->items[0].value;
  };
  static const struct {
    ZQInternalId field;
    uint32_t type;
    int32_t number;
    const char *text;
  } kCases[] = {
      {7, ZQDATA_TYPE_ENUM, 0, nullptr},          {8, ZQDATA_TYPE_CHAR, 0, "First entry"},
      {1000, ZQDATA_TYPE_INTEGER, 30, nullptr},   {1004, ZQDATA_TYPE_TIME, 1700003600, nullptr},
      {1005, ZQDATA_TYPE_BITMASK, 5, nullptr},    {1007, ZQDATA_TYPE_DECIMAL, 0, "10.25"},
      {1010, ZQDATA_TYPE_DATE, 2460300, nullptr}, {1011, ZQDATA_TYPE_TIME_OF_DAY, 3600, nullptr},
      {1003, ZQDATA_TYPE_DIARY, 0, nullptr},      {1012, ZQDATA_TYPE_ULONG, 0, nullptr},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.field);
    const ZQValueStruct &v = value(c.field);
    EXPECT_EQ(v.dataType, c.type);
    if (c.text) {
      ASSERT_NE(v.u.charVal, nullptr);
      EXPECT_STREQ(v.u.charVal, c.text);
    } else if (c.type != ZQDATA_TYPE_DIARY && c.type != ZQDATA_TYPE_ULONG) {
      EXPECT_EQ(v.u.intVal, c.number);
    } else {
      EXPECT_EQ(v.u.charVal, nullptr);  // no value in the text for these kinds
    }
  }
  EXPECT_EQ(std::string(value(1).u.charVal), list.items[0].entryId.items[0]);
  EXPECT_DOUBLE_EQ(value(1001).u.realVal, 2.5);
  const ZQByteList *bytes = value(1006).u.byteListVal;
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes->type, 7u);
  ASSERT_EQ(bytes->numItems, 4u);
  EXPECT_EQ(bytes->bytes[0], 0xde);
  const ZQAttachStruct *attach = value(1008).u.attachVal;
  ASSERT_NE(attach, nullptr);
  EXPECT_STREQ(attach->name, "notes.txt");
  EXPECT_EQ(attach->origSize, 25);
  const ZQCurrencyStruct *money = value(1009).u.currencyVal;
  ASSERT_NE(money, nullptr);
  EXPECT_STREQ(money->value, "12.50");
  EXPECT_STREQ(money->currencyCode, "USD");
  EXPECT_EQ(money->conversionDate, 1700000000);
  ASSERT_EQ(money->funcList.numItems, 1u);
  EXPECT_STREQ(money->funcList.items[0].value, "11.00");
  EXPECT_STREQ(money->funcList.items[0].currencyCode, "EUR");
  FreeZQEntryListFieldValueList(&list, FALSE);
  ZQTermination(&control, &status);
}

}  // namespace querytest
