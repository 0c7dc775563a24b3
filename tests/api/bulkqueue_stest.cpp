// The session's bulk queue: calls keep their order and their request
// records coded at queueing time; a record its routine refuses is not
// queued; closing empties the queue and a new transaction starts empty.
#include <gtest/gtest.h>

#include <string>

#include "zqalloc.h"
#include "zqbulk.h"
#include "zqsession.h"

namespace bulkqueuestest {

struct Named {
  const char *name;
};

bool_t CodeNamed(XDR *x, Named *n) { return xdr_string(x, const_cast<char **>(&n->name), 8); }

std::string Bytes(const ZQBulkEntryCallStruct &item) { return std::string(item.arm, item.armLength); }

TEST(BulkQueue, KeepsCallsInOrderCodedWhenQueued) {
  ApiSession *session = NewApiSession();
  ASSERT_NE(session, nullptr);
  EXPECT_FALSE(BulkTransactionOpen(*session));
  ASSERT_TRUE(BeginBulkTransaction(*session));
  EXPECT_FALSE(BeginBulkTransaction(*session));
  EXPECT_TRUE(BulkTransactionOpen(*session));

  char first[] = "ab";
  Named a{first}, b{"cdefg"}, tooLong{"123456789"};
  EXPECT_EQ(QueueBulkEntryCall(*session, ZQBULK_CREATE, (xdrproc_t)CodeNamed, &a), 0);
  first[0] = 'X';  // the queue holds what the record was at queueing time
  EXPECT_EQ(QueueBulkEntryCall(*session, ZQBULK_SET, (xdrproc_t)CodeNamed, &tooLong), 154);
  EXPECT_EQ(QueueBulkEntryCall(*session, ZQBULK_XML_DELETE, (xdrproc_t)CodeNamed, &b), 0);
  EXPECT_EQ(QueuedBulkEntryCalls(*session), 2u);

  ZQBulkEntryCallList list{};
  ASSERT_TRUE(ListBulkEntryCalls(*session, &list));
  ASSERT_EQ(list.numItems, 2u);
  EXPECT_EQ(list.items[0].callType, ZQBULK_CREATE);
  EXPECT_EQ(Bytes(list.items[0]), std::string("\0\0\0\2ab\0\0", 8));
  EXPECT_EQ(list.items[1].callType, ZQBULK_XML_DELETE);
  EXPECT_EQ(Bytes(list.items[1]), std::string("\0\0\0\5cdefg\0\0\0", 12));
  ZQFree(list.items);

  CloseBulkTransaction(*session);
  EXPECT_FALSE(BulkTransactionOpen(*session));
  ASSERT_TRUE(BeginBulkTransaction(*session));
  EXPECT_EQ(QueuedBulkEntryCalls(*session), 0u);
  ASSERT_TRUE(ListBulkEntryCalls(*session, &list));
  EXPECT_EQ(list.numItems, 0u);
  EXPECT_EQ(list.items, nullptr);
  CloseBulkTransaction(*session);
  DeleteApiSession(session);
}

}  // namespace bulkqueuestest
