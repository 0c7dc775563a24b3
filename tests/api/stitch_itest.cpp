// Joining transfer parts on the library heap: every block a part brought
// either moves into the collection or is released, and no value that
// arrived is dropped when the values do not reach every entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heapcheck.h"
#include "zqstitch.h"

namespace stitchitest {

ZQEntryListFieldValueStruct Entry(const char *id, const char *value) {
  ZQEntryListFieldValueStruct e{};
  e.entryId.numItems = 1;
  e.entryId.items = NewArray<ZQEntryIdType>(1);
  strcpy(e.entryId.items[0], id);
  e.entryValues = New<ZQFieldValueList>();
  e.entryValues->numItems = 1;
  e.entryValues->items = NewArray<ZQFieldValueStruct>(1);
  e.entryValues->items[0].fieldId = 8;
  e.entryValues->items[0].value.dataType = ZQDATA_TYPE_CHAR;
  e.entryValues->items[0].value.u.charVal = Text(value);
  return e;
}

ZQEntryListFieldValueList Part(std::vector<ZQEntryListFieldValueStruct> items) {
  ZQEntryListFieldValueList l{static_cast<uint32_t>(items.size()), NewArray<ZQEntryListFieldValueStruct>(uint32_t(items.size()))};
  for (size_t i = 0; i < items.size(); i++) l.items[i] = items[i];
  return l;
}

class Stitch : public HeapTest {};

// A part whose entries all move to the collection leaves only its array,
// which must be released as well; a continued entry is released with it.
TEST_F(Stitch, EntryPartsReleaseWhatDoesNotMove) {
  static const struct {
    const char *what;
    const char *secondIds[2];
    uint32_t want;
    const char *firstValue;
  } kCases[] = {
      {"new entries only", {"2", "3"}, 3, "a"},
      {"first entry continued", {"1", "2"}, 2, "ab"},
      {"continued entry only", {"1", nullptr}, 1, "ab"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    const long live = Live();
    ZQEntryListFieldValueList collected{};
    ZQEntryListFieldValueList first = Part({Entry("1", "a")});
    ASSERT_EQ(AppendEntryPart(&collected, &first), 0);
    std::vector<ZQEntryListFieldValueStruct> next;
    for (const char *id : k.secondIds)
      if (id) next.push_back(Entry(id, "b"));
    ZQEntryListFieldValueList second = Part(next);
    ASSERT_EQ(AppendEntryPart(&collected, &second), 0);
    EXPECT_EQ(second.items, nullptr);
    EXPECT_EQ(collected.numItems, k.want);
    EXPECT_STREQ(collected.items[0].entryValues->items[0].value.u.charVal, k.firstValue);
    FreeZQEntryListFieldValueList(&collected, 0);
    EXPECT_EQ(Live(), live);
  }
}

// Without field ids each entry takes an equal share, rounded up, so that
// fewer values than entries still reach the first entries in order.
TEST_F(Stitch, ValuesSplitWithoutFieldIdsKeepEveryValue) {
  static const struct {
    uint32_t values, entries;
    const char *shares;  // values per entry
  } kCases[] = {
      {4, 2, "2 2"}, {2, 3, "1 1 0"}, {1, 4, "1 0 0 0"}, {5, 2, "3 2"}, {0, 2, "0 0"}, {3, 1, "3"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(testing::Message() << k.values << " values, " << k.entries << " entries");
    const long live = Live();
    ZQFieldValueList flat{k.values, k.values ? NewArray<ZQFieldValueStruct>(k.values) : nullptr};
    for (uint32_t i = 0; i < k.values; i++) {
      flat.items[i].fieldId = 100 + i;
      flat.items[i].value.dataType = ZQDATA_TYPE_CHAR;
      flat.items[i].value.u.charVal = Text("v");
    }
    ZQFieldValueListList out{};
    ASSERT_EQ(SplitValues(&flat, k.entries, nullptr, &out), 0);
    EXPECT_EQ(flat.items, nullptr);
    ASSERT_EQ(out.numItems, k.entries);
    std::string shares;
    uint32_t next = 100;
    for (uint32_t e = 0; e < out.numItems; e++) {
      shares += (e ? " " : "") + std::to_string(out.items[e].numItems);
      if (out.items[e].numItems == 0) {
        EXPECT_EQ(out.items[e].items, nullptr);
      }
      for (uint32_t i = 0; i < out.items[e].numItems; i++) EXPECT_EQ(out.items[e].items[i].fieldId, next++);
    }
    EXPECT_EQ(shares, k.shares);
    FreeZQFieldValueListList(&out, 0);
    EXPECT_EQ(Live(), live);
  }
}

}  // namespace stitchitest
