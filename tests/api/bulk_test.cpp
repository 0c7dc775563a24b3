// Bulk entry transactions end to end through the exported API against the
// stateful test server: creates, a set and deletes made while a transaction
// is open reach the server only when it ends, as one call whose five arms
// each carry their own control part, and their results come back in call
// order with the server's changes made in that order; a discarded
// transaction sends nothing and changes nothing.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "statescript.h"
#include "apistatus.h"
#include "zqapi.h"

namespace bulktest {

const char kForm[] = "Bulk Form";

const char kFixture[] =
    "form Bulk Form\n"
    "field 1 char Request ID\n"
    "field 8 char Short Description\n"
    "entry 000000000000001\n8 first\n"
    "entry 000000000000002\n8 second\n";

struct Results : ZQBulkEntryReturnList {
  Results() : ZQBulkEntryReturnList{} {}
  ~Results() { FreeZQBulkEntryReturnList(this, FALSE); }
};

class BulkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.StartWithState(11, kFixture, SessionScript())) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "bulkuser");
    strcpy(control_.password, "pw");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }

  int Create(const char *text, ZQEntryIdType id) {
    ZQFieldValueStruct value{8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>(text)}}};
    ZQFieldValueList values{1, &value};
    return ZQCreateEntry(&control_, kForm, &values, id, &status_);
  }
  // Field 8 of an entry; "(gone)" when the get fails.
  std::string Get(const char *id) {
    ZQEntryIdType ids[1];
    strcpy(ids[0], id);
    ZQEntryIdList entry{1, ids};
    ZQInternalId field = 8;
    ZQInternalIdList fields{1, &field};
    ZQFieldValueList values{};
    Status status;
    if (ZQGetEntry(&control_, kForm, &entry, &fields, &values, &status) != 0 || values.numItems != 1)
      return "(gone)";
    std::string text = values.items[0].value.u.charVal ? values.items[0].value.u.charVal : "";
    FreeZQFieldValueList(&values, FALSE);
    return text;
  }
  // The argument bytes (hex) of every call of a procedure, one per call.
  std::vector<std::string> Calls(int procedure) {
    std::string log = server_.CallLog(), key = " 11 " + std::to_string(procedure) + " ";
    std::vector<std::string> calls;
    for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
      size_t start = at + key.size();
      calls.push_back(log.substr(start, log.find('\n', start) - start));
    }
    return calls;
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};

int Occurrences(const std::string &text, const std::string &what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

// The end of a transaction keeps its reply's cache id for the list login,
// which a server of protocol 7 or later does not get: the fast login's next
// request still carries the cache id it had (0, from first contact).
TEST_F(BulkTest, CacheIdOfTheEndIsTheListLogins) {
  ASSERT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 0);
  ZQEntryIdType id = "";
  EXPECT_EQ(Create("third", id), 0);
  Results results;
  ASSERT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_SEND, &results, &status_), 0)
      << status_.First();
  EXPECT_EQ(control_.cacheId, 1);
  EXPECT_EQ(Get("000000000000001"), "first");
  ASSERT_EQ(Calls(1).size(), 1u);
  EXPECT_EQ(Calls(1)[0].substr(0, 8), "00000000");
}

TEST_F(BulkTest, QueuedCallsGoOutAsOneCallWithResultsInOrder) {
  ASSERT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 0);
  ZQEntryIdType id = "untouched";
  EXPECT_EQ(Create("third", id), 0);
  EXPECT_STREQ(id, "");  // no id before the transaction ends
  ZQEntryIdType ids[2] = {"000000000000001", "000000000000002"};
  ZQEntryIdList first{1, &ids[0]}, second{1, &ids[1]};
  ZQFieldValueStruct changed{8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("changed")}}};
  ZQFieldValueList change{1, &changed};
  EXPECT_EQ(ZQSetEntry(&control_, kForm, &first, &change, 0, 0, &status_), 0);
  EXPECT_EQ(ZQDeleteEntry(&control_, kForm, &second, 0, &status_), 0);
  EXPECT_EQ(Create("fourth", id), 0);
  // Deleted a moment ago in the same transaction: this one fails alone.
  EXPECT_EQ(ZQDeleteEntry(&control_, kForm, &second, 0, &status_), 0);
  for (int procedure : {2, 3, 4, 134}) EXPECT_TRUE(Calls(procedure).empty()) << procedure;

  Results results;
  EXPECT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_SEND, &results, &status_), 0) << status_.First();
  std::vector<std::string> bulk = Calls(134);
  ASSERT_EQ(bulk.size(), 1u);
  for (int procedure : {2, 3, 4}) EXPECT_TRUE(Calls(procedure).empty()) << procedure;
  // The user name heads the request's control part and each arm's own.
  EXPECT_EQ(Occurrences(bulk[0], "62756c6b75736572"), 6);

  ASSERT_EQ(results.numItems, 5u);
  static const struct {
    uint32_t type;
    uint32_t statusItems;
  } kExpected[] = {{ZQBULK_CREATE, 0}, {ZQBULK_SET, 0}, {ZQBULK_DELETE, 0}, {ZQBULK_CREATE, 0},
                   {ZQBULK_DELETE, 1}};
  for (uint32_t i = 0; i < 5; i++) {
    SCOPED_TRACE(i);
    const ZQBulkEntryReturn &r = results.items[i];
    EXPECT_EQ(r.callType, kExpected[i].type);
    const ZQStatusList &s = r.callType == ZQBULK_CREATE ? r.u.createReturn.status : r.u.status;
    EXPECT_EQ(s.numItems, kExpected[i].statusItems);
  }
  EXPECT_EQ(results.items[4].u.status.items[0].messageType, static_cast<uint32_t>(ZQRETURN_ERROR));
  EXPECT_STREQ(results.items[0].u.createReturn.entryId, "000000000000003");
  EXPECT_STREQ(results.items[3].u.createReturn.entryId, "000000000000004");

  EXPECT_EQ(Get("000000000000001"), "changed");
  EXPECT_EQ(Get("000000000000002"), "(gone)");
  EXPECT_EQ(Get("000000000000003"), "third");
  EXPECT_EQ(Get("000000000000004"), "fourth");

  // Closed: calls reach the server again.
  EXPECT_EQ(Create("fifth", id), 0);
  EXPECT_STREQ(id, "000000000000005");
}

TEST_F(BulkTest, DiscardedTransactionSendsNothing) {
  ASSERT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 0);
  ZQEntryIdType id;
  EXPECT_EQ(Create("never", id), 0);
  EXPECT_EQ(Create("never either", id), 0);
  Results results;
  EXPECT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_DISCARD, &results, &status_), 0);
  EXPECT_EQ(results.numItems, 0u);
  EXPECT_TRUE(Calls(134).empty());
  EXPECT_TRUE(Calls(3).empty());
  EXPECT_EQ(Get("000000000000003"), "(gone)");
  // The transaction is closed: ending it again is an error.
  EXPECT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_SEND, &results, &status_), 2);
  EXPECT_EQ(status_.First(), ZQERR_BULK_NOT_OPEN);
}

}  // namespace bulktest
