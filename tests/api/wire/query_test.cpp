// The query records on the wire: golden bytes of the records that differ by
// protocol (statistics and get-multiple requests, the replies of get-list
// with field values), entry blocks passing their bytes unconverted, and a
// reply whose counts run past its data refused without leftovers.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "zqheap.h"
#include "zqxdrquery.h"

namespace querytest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

template <typename T>
std::string EncodeWith(bool_t (*code)(XDR *, T *), T item) {
  return Encode([&](XDR *x) { return code(x, &item); });
}

template <typename C>
std::string Control(bool_t (*code)(XDR *, C *)) {
  C c{};
  return EncodeWith(code, c);
}

// Statistics of field 8 over a form, grouped by field 7: the protocol-7 form
// bounds the form name at 31 bytes, the later ones at 255.
TEST(WireQuery, StatisticsRequestPerForm) {
  WireState state;
  ZQInternalId group = 7;
  ZQGetEntryStatisticsRequestV7 r{};
  r.schema = const_cast<char *>("Demo");
  r.target.tag = ZQFIELD;
  r.target.u.fieldId = 8;
  r.statistic = 3;
  r.groupBy = {1, &group};
  const std::string tail = " 00000000 00000001 00000008 00000003 00000001 00000007";
  EXPECT_EQ(EncodeWith(xdr_GetEntryStatisticsRequestV7, r),
            Control(xdr_ZQControlStructV7) + " 00000004 44656d6f" + tail);
  EXPECT_EQ(EncodeWith(xdr_GetEntryStatisticsRequestV8, r),
            Control(xdr_ZQControlStructV7) + " 00000004 44656d6f" + tail);
  ZQGetEntryStatisticsRequest r11{};
  r11.schema = const_cast<char *>("Demo");
  r11.target = r.target;
  r11.statistic = 3;
  r11.groupBy = r.groupBy;
  EXPECT_EQ(EncodeWith(xdr_GetEntryStatisticsRequest, r11),
            Control(xdr_ZQControlStruct) + " 00000004 44656d6f" + tail);
}

TEST(WireQuery, MultipleEntriesRoundTrip) {
  WireState state;
  ZQEntryIdType id = "000000000000007";
  ZQEntryIdList ids{1, &id};
  ZQInternalId field = 536870913;
  ZQGetMultipleEntriesRequest r{};
  r.schema = const_cast<char *>("Demo");
  r.entryIds = {1, &ids};
  r.fieldIds = {1, &field};
  r.valuesWanted = 1;
  EXPECT_EQ(EncodeWith(xdr_GetMultipleEntriesRequest, r),
            Control(xdr_ZQControlStruct) + " 00000004 44656d6f 00000001 00000001 " +
                wiretest::Name(id, 16) + " 00000001 20000001 00000001");

  // Reply: one flag, one entry with one integer value, joining words 1 and
  // 2, no status.
  const std::string reply = Control(xdr_ZQControlStructV7) +
                            " 00000001 00000001 00000001 00000001 20000001 00000002 0000002a 00000001 00000002 00000000";
  ZQGetMultipleEntriesResultV7 back{};
  ASSERT_TRUE(Decode(reply, [&](XDR *x) { return xdr_GetMultipleEntriesResultV7(x, &back); }));
  ASSERT_EQ(back.values.numItems, 1u);
  ASSERT_EQ(back.values.items[0].numItems, 1u);
  EXPECT_EQ(back.values.items[0].items[0].value.u.intVal, 42);
  EXPECT_EQ(back.joining[0], 1);
  EXPECT_EQ(back.joining[1], 2);
  EXPECT_EQ(EncodeWith(xdr_GetMultipleEntriesResultV7, back), reply);
  wiretest::Free(xdr_GetMultipleEntriesResultV7, &back);
}

// Get-list with field values answers in three forms: structured hits with
// the joining words (protocols 7 to 9), and a piece of compressed text behind
// either control part (10 and 11).
TEST(WireQuery, ListWithFieldsRepliesPerForm) {
  WireState state;
  ZQEntryIdType id = "000000000000001";
  ZQEntryListFieldValueStruct hit{{1, &id}, nullptr};
  ZQGetListEntryWithFieldsResultV7 old{};
  old.entries = {1, &hit};
  old.numMatches = 9;
  old.joining[0] = -1;
  EXPECT_EQ(EncodeWith(xdr_GetListEntryWithFieldsResultV7, old),
            Control(xdr_ZQControlStructV7) + " 00000001 00000001 " + wiretest::Name(id, 16) +
                " 00000000 00000009 ffffffff 00000000 00000000");
  char piece[] = "\x1f\x8c\x02";
  ZQGetListEntryWithFieldsResult r{};
  r.part = piece;
  r.partLength = 3;
  EXPECT_EQ(EncodeWith(xdr_GetListEntryWithFieldsResult, r), Control(xdr_ZQControlStruct) + " 00000003 1f8c0200 00000000");
  ZQGetListEntryWithFieldsResultV10 r10{};
  r10.part = piece;
  r10.partLength = 3;
  EXPECT_EQ(EncodeWith(xdr_GetListEntryWithFieldsResultV10, r10),
            Control(xdr_ZQControlStructV7) + " 00000003 1f8c0200 00000000");
}

// Entry blocks are binary: with different code sets and the conversion-off
// switch set, their bytes pass as they are.
TEST(WireQuery, EntryBlocksPassUnconverted) {
  WireState state(4, 5);
  state->noTextConversion = true;
  unsigned char bytes[] = {0x1f, 0x8c, 0x00, 0xa4, 0xff};
  ZQEntryBlockStruct blocks[2] = {{5, bytes}, {0, nullptr}};
  ZQGetListEntryBlocksResult r{};
  r.blocks = {2, blocks};
  r.numEntries = 3;
  r.numMatches = 4;
  const std::string want = Control(xdr_ZQControlStruct) + " 00000002 00000005 1f8c00a4 ff000000 00000000 00000003 00000004 00000000";
  EXPECT_EQ(EncodeWith(xdr_GetListEntryBlocksResult, r), want);
  ZQGetListEntryBlocksResult back{};
  ASSERT_TRUE(Decode(want, [&](XDR *x) { return xdr_GetListEntryBlocksResult(x, &back); }));
  ASSERT_EQ(back.blocks.numItems, 2u);
  EXPECT_EQ(back.blocks.items[0].blockSize, 5);
  EXPECT_EQ(memcmp(back.blocks.items[0].block, bytes, 5), 0);
  wiretest::Free(xdr_GetListEntryBlocksResult, &back);
}

// A reply that promises more items than it carries fails and keeps nothing.
TEST(WireQuery, TruncatedRepliesAreRefused) {
  WireState state;
  static const struct {
    const char *what;
    std::string tail;
  } kCases[] = {
      {"hits", " 00000002 00000001 " + wiretest::Name("1", 16) + " 00000000"},
      {"id lookup", " 00000003 " + wiretest::Name("1", 16)},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    long live = ZQHeapLiveBlocks();
    ZQGetListEntryResult r{};
    EXPECT_FALSE(Decode(Control(xdr_ZQControlStruct) + c.tail, [&](XDR *x) { return xdr_GetListEntryResult(x, &r); }));
    EXPECT_EQ(r.entries.items, nullptr);
    ZQEntryIdLookupResult l{};
    EXPECT_FALSE(Decode(Control(xdr_ZQControlStruct) + c.tail, [&](XDR *x) { return xdr_EntryIdLookupResult(x, &l); }));
    EXPECT_EQ(l.ids.items, nullptr);
    EXPECT_EQ(ZQHeapLiveBlocks(), live);
  }
}

}  // namespace querytest
