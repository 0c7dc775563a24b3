// The SQL, process, XML entry and bulk stubs in the procedure table: one
// stub for each version that has the procedure and none below, and the
// status list found where each reply keeps it (before the results in the
// bulk reply).
#include <gtest/gtest.h>

#include "zqproctable.h"
#include "zqstubbulk.h"
#include "zqstubsql.h"

TEST(SqlBulkStubs, OneStubPerVersionThatHasTheProcedure) {
  static const struct {
    uint32_t procedure;
    int oldest;
  } kCases[] = {
      {kProcGetListSQL, 7},         {kProcExecuteProcess, 7},  {kProcGetListSQLForActiveLink, 8},
      {kProcExecuteProcessForActiveLink, 8}, {kProcXMLCreateEntry, 9}, {kProcXMLSetEntry, 9},
      {kProcXMLGetEntry, 9},        {kProcXMLDeleteEntry, 9},  {kProcEndBulkEntryTransaction, 10},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.procedure);
    for (int v = 7; v <= 11; v++) EXPECT_EQ(FindStub(c.procedure, v) != nullptr, v >= c.oldest) << v;
  }
  EXPECT_EQ(FindStub(kProcXMLCreateEntry, 11), CallXMLCreateEntryV11);
  EXPECT_EQ(FindStub(kProcEndBulkEntryTransaction, 10), CallEndBulkEntryTransactionV10);
}

TEST(SqlBulkStubs, StatusListWhereTheReplyKeepsIt) {
  ZQEndBulkEntryTransactionResult bulk{};
  EXPECT_EQ(GetResultStatusList(CallEndBulkEntryTransactionV11, &bulk), &bulk.status);
  ZQEndBulkEntryTransactionResultV10 bulk10{};
  EXPECT_EQ(GetResultStatusList(CallEndBulkEntryTransactionV10, &bulk10), &bulk10.status);
  ZQGetListSQLForActiveLinkResultV8 sql{};
  EXPECT_EQ(GetResultStatusList(CallGetListSQLForActiveLinkV8, &sql), &sql.status);
  ZQExecuteProcessForActiveLinkResult process{};
  EXPECT_EQ(GetResultStatusList(CallExecuteProcessForActiveLinkV11, &process), &process.status);
  ZQStatusOnlyResultV7 deleted{};
  EXPECT_EQ(GetResultStatusList(CallXMLDeleteEntryV9, &deleted), &deleted.status);
}
