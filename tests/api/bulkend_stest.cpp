// Ending a bulk transaction against the stateful test server: five calls
// queued with their own prepared control parts go out as one call whose
// arms are the queued bytes in queueing order, and the results come back in
// that order; discarding, an empty queue, a wrong action and a missing
// transaction send nothing; a failed call closes the transaction all the
// same.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../server/test_server.h"
#include "apistatus.h"
#include "zqapi.h"
#include "zqbulk.h"
#include "zqdispatch.h"
#include "zqprepare.h"
#include "zqsession.h"
#include "../../api/wire/zqxdrentry.h"

namespace bulkendstest {

struct Results : ZQBulkEntryReturnList {
  Results() : ZQBulkEntryReturnList{} {}
  ~Results() { FreeZQBulkEntryReturnList(this, FALSE); }
};

std::string Hex(const char *bytes, uint32_t n) {
  std::string s;
  char b[3];
  for (uint32_t i = 0; i < n; i++) {
    snprintf(b, sizeof b, "%02x", static_cast<unsigned char>(bytes[i]));
    s += b;
  }
  return s;
}

char g_form[] = "ZQ Test Entries";

class BulkEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.StartWithState(11, TestServer::Fixture("entries.txt"), Script())) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.user, "Demo");
    strcpy(control_.server, "127.0.0.1");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
    session_ = static_cast<ApiSession *>(control_.sessionId);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }
  // Canned answers that come before the stateful server's.
  virtual std::string Script() { return ""; }

  // Queues a request with a freshly prepared control part and keeps the
  // bytes it should travel as.
  template <typename R>
  void Queue(uint32_t type, bool_t (*code)(XDR *, R *), R *r) {
    ASSERT_LE(PrepareCall(*session_, &control_, kFastClass, &r->control, &status_), 1);
    ASSERT_EQ(QueueBulkEntryCall(*session_, type, reinterpret_cast<xdrproc_t>(code), r), 0);
    ZQBulkEntryCallList list{};
    ASSERT_TRUE(ListBulkEntryCalls(*session_, &list));
    const ZQBulkEntryCallStruct &last = list.items[list.numItems - 1];
    char word[9];
    snprintf(word, sizeof word, "%08x", last.callType);
    arms_.push_back(word + Hex(last.arm, last.armLength));
    ZQFree(list.items);
  }

  int BulkCalls() {
    std::string log = server_.CallLog();
    int n = 0;
    for (size_t at = log.find(" 11 134 "); at != std::string::npos; at = log.find(" 11 134 ", at + 1)) n++;
    return n;
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
  ApiSession *session_ = nullptr;
  std::vector<std::string> arms_;
};

TEST_F(BulkEndTest, FiveQueuedCallsGoOutAsOneCallAndComeBackInOrder) {
  ASSERT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 0);
  ZQFieldValueStruct values[3] = {{8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("one")}}},
                                  {8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("two")}}},
                                  {1000, {ZQDATA_TYPE_INTEGER, {.intVal = 77}}}};
  ZQCreateEntryRequest create1{}, create2{};
  create1.schema = create2.schema = g_form;
  create1.fieldValues = {1, &values[0]};
  create2.fieldValues = {1, &values[1]};
  Queue(ZQBULK_CREATE, xdr_CreateEntryRequest, &create1);
  ZQEntryIdType two = "000000000000002", three = "000000000000003";
  ZQSetEntryRequest set{};
  set.schema = g_form;
  set.entryId = {1, &two};
  set.fieldValues = {1, &values[2]};
  Queue(ZQBULK_SET, xdr_SetEntryRequest, &set);
  Queue(ZQBULK_CREATE, xdr_CreateEntryRequest, &create2);
  ZQDeleteEntryRequest del{};
  del.schema = g_form;
  del.entryId = {1, &three};
  Queue(ZQBULK_DELETE, xdr_DeleteEntryRequest, &del);
  ZQDeleteEntryRequest missing = del;
  ZQEntryIdType none = "000000000000999";
  missing.entryId = {1, &none};
  Queue(ZQBULK_DELETE, xdr_DeleteEntryRequest, &missing);
  EXPECT_EQ(BulkCalls(), 0);

  Results results;
  int result = ZQEndBulkEntryTransaction(&control_, ZQBULK_END_SEND, &results, &status_);
  EXPECT_EQ(result, 0) << (status_.numItems ? status_.items[0].messageNum : 0);
  EXPECT_FALSE(BulkTransactionOpen(*session_));
  EXPECT_EQ(BulkCalls(), 1);

  // The one call's argument: its control part, the count, then the arms as
  // queued.
  std::string log = server_.CallLog();
  size_t at = log.find(" 11 134 ");
  ASSERT_NE(at, std::string::npos);
  std::string args = log.substr(at + 8, log.find('\n', at) - at - 8);
  std::string expected = "00000005";
  for (const std::string &arm : arms_) expected += arm;
  ASSERT_GT(args.size(), expected.size());
  EXPECT_EQ(args.substr(args.size() - expected.size()), expected);

  ASSERT_EQ(results.numItems, 5u);
  const uint32_t kTypes[] = {ZQBULK_CREATE, ZQBULK_SET, ZQBULK_CREATE, ZQBULK_DELETE, ZQBULK_DELETE};
  for (uint32_t i = 0; i < 5; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results.items[i].callType, kTypes[i]);
  }
  std::string first = results.items[0].u.createReturn.entryId;
  std::string second = results.items[2].u.createReturn.entryId;
  EXPECT_EQ(first.size(), 15u);
  EXPECT_LT(first, second);
  EXPECT_EQ(results.items[0].u.createReturn.status.numItems, 0u);
  EXPECT_EQ(results.items[1].u.status.numItems, 0u);
  EXPECT_EQ(results.items[3].u.status.numItems, 0u);
  ASSERT_EQ(results.items[4].u.status.numItems, 1u);
  EXPECT_EQ(results.items[4].u.status.items[0].messageType, static_cast<uint32_t>(ZQRETURN_ERROR));
}

TEST_F(BulkEndTest, EndsThatSendNothing) {
  Results results;
  // No transaction open.
  EXPECT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_SEND, &results, &status_), 2);
  ASSERT_EQ(status_.numItems, 1u);
  EXPECT_EQ(status_.items[0].messageNum, ZQERR_BULK_NOT_OPEN);

  // Opened twice: the second fails and the first keeps its queue.
  ASSERT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 0);
  ZQFieldValueStruct value = {8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("x")}}};
  ZQCreateEntryRequest create{};
  create.schema = g_form;
  create.fieldValues = {1, &value};
  Queue(ZQBULK_CREATE, xdr_CreateEntryRequest, &create);
  EXPECT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 2);
  EXPECT_EQ(status_.items[0].messageNum, ZQERR_BULK_ALREADY_OPEN);
  EXPECT_EQ(QueuedBulkEntryCalls(*session_), 1u);

  // Another action keeps the transaction and its queue.
  EXPECT_EQ(ZQEndBulkEntryTransaction(&control_, 3, &results, &status_), 2);
  EXPECT_EQ(status_.items[0].messageNum, ZQERR_BULK_BAD_ACTION);
  EXPECT_EQ(QueuedBulkEntryCalls(*session_), 1u);

  // Discarding closes it without a call.
  EXPECT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_DISCARD, &results, &status_), 0);
  EXPECT_FALSE(BulkTransactionOpen(*session_));
  EXPECT_EQ(results.numItems, 0u);

  // So does sending an empty queue.
  ASSERT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 0);
  EXPECT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_SEND, &results, &status_), 0);
  EXPECT_FALSE(BulkTransactionOpen(*session_));
  EXPECT_EQ(BulkCalls(), 0);

  EXPECT_EQ(ZQBeginBulkEntryTransaction(&control_, nullptr), 4);
  EXPECT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_SEND, &results, nullptr), 4);
}

class BulkEndFailureTest : public BulkEndTest {
  std::string Script() override { return "134 system_err\n"; }
};

// A call that fails still ends the transaction: its queue is gone.
TEST_F(BulkEndFailureTest, FailedCallClosesTheTransaction) {
  ASSERT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 0);
  ZQFieldValueStruct value = {8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("x")}}};
  ZQCreateEntryRequest create{};
  create.schema = g_form;
  create.fieldValues = {1, &value};
  Queue(ZQBULK_CREATE, xdr_CreateEntryRequest, &create);
  Results results;
  EXPECT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_SEND, &results, &status_), 2);
  EXPECT_EQ(BulkCalls(), 1);
  EXPECT_EQ(results.numItems, 0u);
  EXPECT_FALSE(BulkTransactionOpen(*session_));
  EXPECT_EQ(QueuedBulkEntryCalls(*session_), 0u);
}

}  // namespace bulkendstest
