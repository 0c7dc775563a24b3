// Entry operations and the distributed-server listings of a connection
// against the stateful test server: line ends both ways, how statuses are
// handed on, the two-call read, and what the listings cache.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>

#include "zfcentlst.h"
#include "zfcentry.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zfcserverfixture.h"
#include "zfcsession.h"
#include "zfcsort.h"
#include "zfcvalue.h"

namespace zfcentopstest {

constexpr unsigned kProcGetEntry = 1, kProcGetListEntry = 5, kProcGetMultipleEntries = 67;

class EntryOpsTest : public ConnectedServerTest {
protected:
  static CZQEntryId Id(const char* pszId)
  {
    CZQEntryId id;
    id.SetFromText(CGNString(pszId));
    return id;
  }
  static CZQFieldValueList Values(ZQInternalId field, const char* pszText)
  {
    CZQFieldValueStruct v;
    v.SetFieldId(field);
    v.GetValue().SetChar(pszText);
    CZQFieldValueList list;
    list.Add(v);
    return list;
  }
  static bool Has(CZQStatusList& status, int nMessageNum)
  {
    for (int i = 0; i < status.GetCount(); ++i)
      if (status.GetItem(i)->GetMessageNum() == nMessageNum)
        return true;
    return false;
  }

};

const char kTickets[] =
    "form Tickets\nfield 1 char Request ID\nfield 8 char Name\nfield 536870913 char Notes\n"
    "entry 000000000000001\n8 First\n536870913 a\\nb\n"
    "entry 000000000000002\n8 Second\n536870913 x\n";

TEST_F(EntryOpsTest, LineEndsBetweenClientAndServer)
{
  ASSERT_NO_FATAL_FAILURE(Start(kTickets));
  CZQInternalIdList none;
  CZQFieldValueList values = Values(8, "stale");
  CZQStatusList status;
  ASSERT_TRUE(pServer_->GetEntry(CZQNameType("Tickets"), Id("000000000000001"), none, values,
                                 status));
  bool bFound = false;
  for (int i = 0; i < values.GetCount(); ++i) {
    if (values.GetItem(i)->GetFieldId() == 536870913) {
      EXPECT_STREQ(values.GetItem(i)->GetValue().GetCharValue(), "a\r\nb");
      bFound = true;
    }
  }
  EXPECT_TRUE(bFound);
  EXPECT_GE(values.GetCount(), 3);  // an empty id list asks for every field

  CZQFieldValueList created = Values(536870913, "c\r\nd");
  CZQEntryId newId;
  ASSERT_TRUE(pServer_->CreateEntry(CZQNameType("Tickets"), created, newId, status));
  ASSERT_EQ(newId.GetIds().numItems, 1u);
  // The caller's list is left in the server's form.
  EXPECT_STREQ(created.GetItem(0)->GetValue().GetCharValue(), "c\nd");

  // What the server keeps, read without the wrapper.
  ZQInternalId notes = 536870913;
  ZQInternalIdList ids{1, &notes};
  ZQFieldValueList raw{};
  ZQStatusList rawStatus{};
  ASSERT_LT(ZQGetEntry(pServer_->GetControl(), "Tickets", &newId.GetIds(), &ids, &raw, &rawStatus),
            2);
  ASSERT_EQ(raw.numItems, 1u);
  EXPECT_STREQ(raw.items[0].value.u.charVal, "c\nd");
  FreeZQFieldValueList(&raw, FALSE);
  FreeZQStatusList(&rawStatus, FALSE);

  CZQFieldValueList one;
  CZQInternalIdList only;
  CZQInternalId eight(8);
  only.Add(&eight);
  ASSERT_TRUE(pServer_->GetEntry(CZQNameType("Tickets"), Id("000000000000002"), only, one, status));
  ASSERT_EQ(one.GetCount(), 1);
  EXPECT_STREQ(one.GetItem(0)->GetValue().GetCharValue(), "Second");

  // A failed read leaves the caller's list empty.
  EXPECT_FALSE(pServer_->GetEntry(CZQNameType("Tickets"), Id("000000000000099"), only, one, status));
  EXPECT_EQ(one.GetCount(), 0);
  EXPECT_GT(status.GetCount(), 0);
}

TEST_F(EntryOpsTest, SetAppendsStatusesCreateAndDeleteReplace)
{
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kTickets) + "warn 2 9001\nwarn 3 9002\n"));
  CZQStatusList status;
  status.AddMessage(4711, 1);
  CZQFieldValueList values = Values(8, "Changed");
  ASSERT_TRUE(pServer_->SetEntry(CZQNameType("Tickets"), Id("000000000000001"), values, 0, status));
  EXPECT_TRUE(Has(status, 4711));
  EXPECT_TRUE(Has(status, 9001));

  CZQEntryId id;
  ASSERT_TRUE(pServer_->CreateEntry(CZQNameType("Tickets"), values, id, status));
  EXPECT_FALSE(Has(status, 4711));
  EXPECT_FALSE(Has(status, 9001));
  EXPECT_TRUE(Has(status, 9002));

  status.AddMessage(4711, 1);
  ASSERT_TRUE(pServer_->DeleteEntry(CZQNameType("Tickets"), id, status));
  EXPECT_EQ(status.GetCount(), 0);
  EXPECT_FALSE(pServer_->DeleteEntry(CZQNameType("Tickets"), id, status));
  EXPECT_GT(status.GetCount(), 0);

  CZQFieldValueList read;
  CZQInternalIdList none;
  ASSERT_TRUE(pServer_->GetEntry(CZQNameType("Tickets"), Id("000000000000001"), none, read, status));
  bool bChanged = false;
  for (int i = 0; i < read.GetCount(); ++i)
    bChanged |= read.GetItem(i)->GetFieldId() == 8 &&
                CGNString("Changed") == read.GetItem(i)->GetValue().GetCharValue();
  EXPECT_TRUE(bChanged);
}

TEST_F(EntryOpsTest, ListingsAndTheTwoCallRead)
{
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kTickets) + "fail 67 302 2\n"));
  CZQQualifier all;
  CZQEntryListList entries;
  CZQStatusList status;
  uint32_t matches = 0;
  ASSERT_TRUE(pServer_->GetListEntry(CZQNameType("Tickets"), all, entries, status, nullptr, 0,
                                     nullptr, &matches, 1, 0));
  EXPECT_EQ(matches, 2u);
  ASSERT_EQ(entries.GetCount(), 1);  // from the second entry on
  EXPECT_FALSE(pServer_->GetListEntry(CZQNameType("Missing"), all, entries, status, nullptr, 0,
                                      nullptr, nullptr, 0, 0));
  EXPECT_EQ(entries.GetCount(), 0);

  CZQSortList sort;
  CZQEntryListFieldStruct name;
  name.SetFieldId(8);
  CZQEntryListFieldList fields;
  fields.Add(name);
  ZQEntryListFieldValueList rows{};
  ASSERT_TRUE(pServer_->GetEntriesWithFields(CZQNameType("Tickets"), all, matches, rows, sort,
                                             status, &fields, 0));
  EXPECT_EQ(server_.CallCount(kProcGetMultipleEntries), 1);
  ASSERT_EQ(rows.numItems, 2u);
  EXPECT_STREQ(rows.items[1].entryId.items[0], "000000000000002");
  ASSERT_NE(rows.items[1].entryValues, nullptr);
  ASSERT_EQ(rows.items[1].entryValues->numItems, 1u);
  EXPECT_STREQ(rows.items[1].entryValues->items[0].value.u.charVal, "Second");
  FreeZQEntryListFieldValueList(&rows, FALSE);

  // The second call refused: the whole read fails with its status.
  rows = ZQEntryListFieldValueList{};
  EXPECT_FALSE(pServer_->GetEntriesWithFields(CZQNameType("Tickets"), all, matches, rows, sort,
                                              status, &fields, 0));
  EXPECT_EQ(rows.numItems, 0u);
  EXPECT_TRUE(Has(status, 302));

  // No entries: true without the second call.
  CZQQualifier none;
  CZQValueStruct one, two;
  one.SetInteger(1);
  two.SetInteger(2);
  CZQFieldValueOrArith left, right;
  left.SetValue(one);
  right.SetValue(two);
  CZQRelOp op;
  op.SetEqual(left, right);
  none.SetRelOp(op);
  EXPECT_TRUE(pServer_->GetEntriesWithFields(CZQNameType("Tickets"), none, matches, rows, sort,
                                             status, nullptr, 0));
  EXPECT_EQ(rows.numItems, 0u);
  EXPECT_EQ(server_.CallCount(kProcGetMultipleEntries), 2);

  ASSERT_TRUE(pServer_->GetListEntryWithFields(CZQNameType("Tickets"), all, matches, rows, sort,
                                               status, &fields, 1, 0));
  EXPECT_EQ(rows.numItems, 1u);
  FreeZQEntryListFieldValueList(&rows, FALSE);
  EXPECT_GT(server_.CallCount(kProcGetEntry) + server_.CallCount(kProcGetListEntry), 0);
}

const char kPool[] =
    "form My Pool\nfield 1 char Request ID\nfield 8 char Name\nentry\n8 pool b\nentry\n8 pool a\n";

TEST_F(EntryOpsTest, DistributedNamesAreTrimmedSortedAndCached)
{
  // The last mapping entry has a name of 300 bytes.
  ASSERT_NO_FATAL_FAILURE(Start("form Mapping Form\nfield 1 char Request ID\nfield 8 char Name\n"
                                "entry\n8 zebra   \nentry\n8 Alpha\nentry\n8 mango\nentry\n8 " +
                                std::string(300, 'l') + "\n" + kPool));
  CZQNameList names;
  ASSERT_TRUE(pServer_->GetDistributedMappingNames(names, false));
  ASSERT_EQ(names.GetCount(), 4);
  EXPECT_STREQ(names.GetItem(0)->GetName(), "Alpha");
  // The server cuts the one column to the width asked: field 8, 128 wide.
  EXPECT_EQ(std::string(names.GetItem(1)->GetName()), std::string(128, 'l'));
  EXPECT_STREQ(names.GetItem(3)->GetName(), "zebra");
  int calls = server_.CallCount(kProcGetListEntry);
  CZQNameList again;
  ASSERT_TRUE(pServer_->GetDistributedMappingNames(again, false));
  EXPECT_EQ(again.GetCount(), 4);
  EXPECT_EQ(server_.CallCount(kProcGetListEntry), calls);
  ASSERT_TRUE(pServer_->GetDistributedMappingNames(again, true));
  EXPECT_EQ(server_.CallCount(kProcGetListEntry), calls + 1);

  CZQNameList pools;
  ASSERT_TRUE(pServer_->GetDistributedPoolNames(pools, false));
  ASSERT_EQ(pools.GetCount(), 2);
  EXPECT_STREQ(pools.GetItem(0)->GetName(), "pool a");
  EXPECT_TRUE(pServer_->IsDistributedPoolAvailable());
}

TEST_F(EntryOpsTest, FailuresOfTheDistributedListings)
{
  // No mapping form on this server; the pool call fails once on the way.
  ASSERT_NO_FATAL_FAILURE(Start("form My Pool\nfield 1 char Request ID\nfield 8 char Name\nentry\n8 p\n"
        "fail 5 91 1\n"));
  CZQNameList names;
  CZQNameType kept("kept");
  names.Add(&kept);
  // A call that never reached the server is asked again.
  EXPECT_FALSE(pServer_->IsDistributedPoolAvailable());
  EXPECT_TRUE(pServer_->IsDistributedPoolAvailable());
  int calls = server_.CallCount(kProcGetListEntry);
  EXPECT_TRUE(pServer_->IsDistributedPoolAvailable());
  EXPECT_EQ(server_.CallCount(kProcGetListEntry), calls);

  EXPECT_FALSE(pServer_->GetDistributedMappingNames(names, false));
  ASSERT_EQ(names.GetCount(), 1);
  EXPECT_STREQ(names.GetItem(0)->GetName(), "kept");
  EXPECT_GT(pServer_->GetStatusList().GetCount(), 0);

  // Without a user name: false and no call.
  CZQServer* pNoUser = session_.AddServer(session_.NewServer("localhost", "", ""));
  calls = server_.CallCount(kProcGetListEntry);
  EXPECT_FALSE(pNoUser->GetDistributedMappingNames(names, true));
  EXPECT_FALSE(pNoUser->GetDistributedPoolNames(names, true));
  EXPECT_FALSE(pNoUser->IsDistributedPoolAvailable());
  EXPECT_EQ(server_.CallCount(kProcGetListEntry), calls);
}

TEST_F(EntryOpsTest, PoolAnswerFalseIsKept)
{
  ASSERT_NO_FATAL_FAILURE(Start("info 127 char No Such Pool\n"));
  EXPECT_FALSE(pServer_->IsDistributedPoolAvailable());
  int calls = server_.CallCount(kProcGetListEntry);
  EXPECT_FALSE(pServer_->IsDistributedPoolAvailable());
  EXPECT_EQ(server_.CallCount(kProcGetListEntry), calls);
}

TEST_F(EntryOpsTest, TheTwoCallReadFailsWhenAnEntryVanishedBetween)
{
  // The second entry is deleted once the listing was answered.
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kTickets) + "vanish 5 000000000000002\n"));
  CZQQualifier all;
  CZQSortList sort;
  CZQStatusList status;
  uint32_t matches = 0;
  ZQEntryListFieldValueList rows{};
  EXPECT_FALSE(pServer_->GetEntriesWithFields(CZQNameType("Tickets"), all, matches, rows, sort,
                                              status, nullptr, 0));
  EXPECT_EQ(matches, 2u);
  EXPECT_EQ(rows.numItems, 0u);
  EXPECT_EQ(rows.items, nullptr);
  EXPECT_EQ(server_.CallCount(kProcGetMultipleEntries), 1);
}

TEST_F(EntryOpsTest, PoolNamesAreCutTo254Bytes)
{
  // The pool listing asks for the server's default columns, which bring
  // the whole short description: at most 255 bytes on the wire.
  ASSERT_NO_FATAL_FAILURE(Start("form My Pool\nfield 1 char Request ID\nfield 8 char Name\nentry\n8 " +
                                std::string(255, 'p') + "\n"));
  CZQNameList pools;
  ASSERT_TRUE(pServer_->GetDistributedPoolNames(pools, false));
  ASSERT_EQ(pools.GetCount(), 1);
  EXPECT_EQ(std::string(pools.GetItem(0)->GetName()), std::string(254, 'p'));
}

}  // namespace zfcentopstest
