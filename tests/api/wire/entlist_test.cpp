// Entry lists, sort keys and statistics results on the wire: golden bytes,
// the two forms of the short description's bound, absent against empty
// field values, and replies refused for counts they cannot hold or data
// that runs out, leaving nothing allocated behind.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "zqxdrentlist.h"

namespace entlisttest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

std::string Id(const char *id) { return wiretest::Name(id, sizeof(ZQEntryIdType)); }

template <typename T>
std::string EncodeWith(bool_t (*code)(XDR *, T *), T item) {
  return Encode([&](XDR *x) { return code(x, &item); });
}

// Decodes bytes with code, checks that the result codes the same bytes
// again, and frees it.
template <typename T>
void RoundTrip(bool_t (*code)(XDR *, T *), const std::string &bytes) {
  T back{};
  ASSERT_TRUE(Decode(bytes, [&](XDR *x) { return code(x, &back); }));
  EXPECT_EQ(EncodeWith(code, back), bytes);
  wiretest::Free(code, &back);
}

TEST(WireEntryList, SortKeysAndColumnsInGoldenBytes) {
  WireState state;
  ZQSortStruct keys[2] = {{1, ZQSORT_ASCENDING}, {7, ZQSORT_DESCENDING}};
  ZQSortList sort{2, keys};
  const std::string sortBytes = "00000002 00000001 00000001 00000007 00000002";
  EXPECT_EQ(EncodeWith(xdr_ZQSortList, sort), sortBytes);
  RoundTrip(xdr_ZQSortList, sortBytes);
  ZQSortList perForm[2] = {sort, {}};
  ZQSortListList sortForms{2, perForm};
  const std::string sortFormBytes = "00000002 " + sortBytes + " 00000000";
  EXPECT_EQ(EncodeWith(xdr_ZQSortListList, sortForms), sortFormBytes);
  RoundTrip(xdr_ZQSortListList, sortFormBytes);

  ZQEntryListFieldStruct columns[2] = {{1, 10, " "}, {8, 40, "123456789"}};
  ZQEntryListFieldList list{2, columns};
  const std::string columnBytes =
      "00000002 00000001 0000000a 20000000 00000000 00000000 00000008 00000028 31323334 35363738 39000000";
  EXPECT_EQ(EncodeWith(xdr_ZQEntryListFieldList, list), columnBytes);
  RoundTrip(xdr_ZQEntryListFieldList, columnBytes);
  ZQEntryListFieldListList columnForms{1, &list};
  EXPECT_EQ(EncodeWith(xdr_ZQEntryListFieldListList, columnForms), "00000001 " + columnBytes);
  RoundTrip(xdr_ZQEntryListFieldListList, "00000001 " + columnBytes);
}

// A join entry's id is the list of its members' ids; the short description
// is bounded at 129 bytes in the protocol-7 form and 255 after.
TEST(WireEntryList, HitsWithShortDescriptions) {
  WireState state;
  ZQEntryIdType ids[3] = {"000000000000001", "000000000000002", "000000000000003"};
  ZQEntryListStruct hit{{3, ids}, const_cast<char *>("Demo")};
  const std::string hitBytes = "00000003 " + Id(ids[0]) + " " + Id(ids[1]) + " " + Id(ids[2]) + " 00000004 44656d6f";
  EXPECT_EQ(EncodeWith(xdr_ZQEntryListStruct, hit), hitBytes);
  EXPECT_EQ(EncodeWith(xdr_ZQEntryListStructV7, hit), hitBytes);
  ZQEntryListList hits{1, &hit};
  EXPECT_EQ(EncodeWith(xdr_ZQEntryListList, hits), "00000001 " + hitBytes);
  RoundTrip(xdr_ZQEntryListList, "00000001 " + hitBytes);
  RoundTrip(xdr_ZQEntryListListV7, "00000001 " + hitBytes);

  static const struct {
    size_t length;
    bool inV7, in8;
  } kCases[] = {{129, true, true}, {130, false, true}, {255, false, true}, {256, false, false}};
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.length);
    std::string desc(k.length, 'd');
    ZQEntryListStruct one{{1, ids}, desc.data()};
    std::string bytes = EncodeWith(xdr_ZQEntryListStruct, one);
    EXPECT_EQ(bytes == "FAIL", !k.in8);
    EXPECT_EQ(EncodeWith(xdr_ZQEntryListStructV7, one) != "FAIL", k.inV7);
    if (!k.in8) continue;
    ZQEntryListStruct back{};
    EXPECT_EQ(Decode(bytes, [&](XDR *x) { return xdr_ZQEntryListStructV7(x, &back); }), k.inV7);
    if (k.inV7) {
      EXPECT_EQ(back.shortDesc, desc);
    }
    wiretest::Free(xdr_ZQEntryListStructV7, &back);
    EXPECT_EQ(back.shortDesc, nullptr);
    EXPECT_EQ(back.entryId.items, nullptr);
  }
}

// Absent field values (presence 0) and an empty list (presence 1, count 0)
// stay apart both ways.
TEST(WireEntryList, HitsWithFieldValues) {
  WireState state;
  ZQEntryIdType id[1] = {"000000000000009"};
  ZQFieldValueStruct field{1, {}};
  field.value.dataType = ZQDATA_TYPE_INTEGER;
  field.value.u.intVal = 3;
  ZQFieldValueList values{1, &field}, none{};
  ZQEntryListFieldValueStruct hits[3] = {{{1, id}, &values}, {{1, id}, nullptr}, {{1, id}, &none}};
  static const char *const kWant[] = {"00000001 00000001 00000001 00000002 00000003", "00000000", "00000001 00000000"};
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    std::string bytes = "00000001 " + Id(id[0]) + " " + kWant[i];
    EXPECT_EQ(EncodeWith(xdr_ZQEntryListFieldValueStruct, hits[i]), bytes);
    ZQEntryListFieldValueStruct back{};
    ASSERT_TRUE(Decode(bytes, [&](XDR *x) { return xdr_ZQEntryListFieldValueStruct(x, &back); }));
    EXPECT_EQ(back.entryValues == nullptr, hits[i].entryValues == nullptr);
    if (back.entryValues) {
      EXPECT_EQ(back.entryValues->numItems, hits[i].entryValues->numItems);
    }
    wiretest::Free(xdr_ZQEntryListFieldValueStruct, &back);
  }
  ZQEntryListFieldValueList list{3, hits};
  std::string listBytes = EncodeWith(xdr_ZQEntryListFieldValueList, list);
  ASSERT_NE(listBytes, "FAIL");
  RoundTrip(xdr_ZQEntryListFieldValueList, listBytes);
}

TEST(WireEntryList, StatisticsResults) {
  WireState state;
  ZQValueStruct group{};
  group.dataType = ZQDATA_TYPE_ENUM;
  group.u.enumVal = 2;
  ZQStatisticsResultStruct results[2] = {{{1, &group}, {}}, {{0, nullptr}, {}}};
  results[0].result.dataType = ZQDATA_TYPE_INTEGER;
  results[0].result.u.intVal = 12;
  results[1].result.dataType = ZQDATA_TYPE_REAL;
  results[1].result.u.realVal = 1.5;
  ZQStatisticsResultList list{2, results};
  // The second group was asked without grouping: an empty value list.
  const std::string bytes =
      "00000002 00000001 00000006 00000002 00000002 0000000c 00000000 00000003 3ff80000 00000000";
  EXPECT_EQ(EncodeWith(xdr_ZQStatisticsResultList, list), bytes);
  RoundTrip(xdr_ZQStatisticsResultList, bytes);
}

// Every list count is checked against what the reply holds before anything
// is allocated, and a reply that runs out part-way releases what it took.
TEST(WireEntryList, BrokenRepliesAreRefusedAndReleased) {
  WireState state;
  const std::string twoIds = "00000002 " + Id("000000000000001") + " " + Id("000000000000002");
  static const char kAbsurd[] = "7fffffff 00000001 00000001";
  static const char kEmpty[] = "";
  struct Case {
    const char *what;
    std::string bytes;
  };
  const Case kCases[] = {{"absurd count", kAbsurd}, {"no count", kEmpty}};
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    ZQSortList sort{};
    EXPECT_FALSE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQSortList(x, &sort); }));
    EXPECT_EQ(sort.items, nullptr);
    ZQSortListList sorts{};
    EXPECT_FALSE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQSortListList(x, &sorts); }));
    EXPECT_EQ(sorts.items, nullptr);
    ZQEntryListFieldList columns{};
    EXPECT_FALSE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQEntryListFieldList(x, &columns); }));
    EXPECT_EQ(columns.items, nullptr);
    ZQEntryListList hits{};
    EXPECT_FALSE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQEntryListList(x, &hits); }));
    EXPECT_EQ(hits.items, nullptr);
    ZQEntryListFieldValueList valueHits{};
    EXPECT_FALSE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQEntryListFieldValueList(x, &valueHits); }));
    EXPECT_EQ(valueHits.items, nullptr);
    ZQStatisticsResultList stats{};
    EXPECT_FALSE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQStatisticsResultList(x, &stats); }));
    EXPECT_EQ(stats.items, nullptr);
  }
  // Two hits announced, the second one's description cut short.
  ZQEntryListList hits{};
  std::string cut = "00000002 " + twoIds + " 00000001 41000000 " + twoIds + " 00000009 41424344";
  EXPECT_FALSE(Decode(cut, [&](XDR *x) { return xdr_ZQEntryListList(x, &hits); }));
  EXPECT_EQ(hits.items, nullptr);
  // An absurd id count inside the second hit with values.
  ZQEntryListFieldValueList valueHits{};
  std::string absurd = "00000002 " + twoIds + " 00000000 7fffffff 00000000";
  EXPECT_FALSE(Decode(absurd, [&](XDR *x) { return xdr_ZQEntryListFieldValueList(x, &valueHits); }));
  EXPECT_EQ(valueHits.items, nullptr);
}

}  // namespace entlisttest
