// The display property store: one table of look-ups answered the same
// before and after the freeze, the readers' treatment of server counts and
// continued lines, in-place updates, arenas that grow and hostile text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zfcbytes.h"
#include "zfccoord.h"
#include "zfclist.h"
#include "mbutil.h"
#include "zfcprop.h"
#include "zfcpropstore.h"

namespace zfcpropstoretest {

// Field 8 has common properties; field 9 has none; field 0x80000001 checks
// that keys compare unsigned once sorted. The instances come in no order.
const char kCommon8[] = "2\\20\\4\\6\\Common\\1\\6\\3\\\n";
const char kInstances8[] =
    " display-instance : 7\\3\\20\\4\\3\\Own\\27\\6\\5\\3\\41\\2\\1\\2\\3\\4\\\n"
    " display-instance : 5\\2\\100\\9\\1\\2\\00ab\\1\\6\\4\\\n"
    " display-instance : 6\\0\\\n"
    "   next-key       : 1\n";
const char kInstances9[] =
    " display-instance : 5\\1\\20\\4\\7\\a\x01" "b&c\\d\\\n";
const char kInstancesBig[] = " display-instance : 4\\1\\1\\6\\11\\\n";
const char kInstances2[] = " display-instance : 4\\1\\1\\6\\22\\\n";

struct Store {
  CZQPropStore store;
  Store()
  {
    const char* p = kCommon8;
    EXPECT_TRUE(store.ReadCommonProps(8, &p));
    EXPECT_EQ(*p, '\0');
    p = kInstances8;
    CZQStatusList status;
    EXPECT_TRUE(store.ReadDisplayInstances(8, &p, &status));
    EXPECT_STREQ(p, "   next-key       : 1\n");
    p = kInstancesBig;
    EXPECT_TRUE(store.ReadDisplayInstances(0x80000001u, &p, &status));
    p = kInstances9;
    EXPECT_TRUE(store.ReadDisplayInstances(9, &p, &status));
    EXPECT_EQ(*p, '\0');
    p = kInstances2;
    EXPECT_TRUE(store.ReadDisplayInstances(2, &p, &status));
  }
};

TEST(PropStore, LookupsBeforeAndAfterFreeze)
{
  enum Kind { kText, kLong, kUnsigned };
  static const struct {
    uint32_t field, vui, prop;
    Kind kind;
    int result;
    const char* text;
    uint32_t n;
  } kCases[] = {
      {8, 7, 20, kText, 0, "Own", 0},          // own value over the common one
      {8, 5, 20, kText, 0, "Common", 0},       // common value
      {8, 6, 22, kText, 1, "", 0},             // neither: the default
      {8, 0, 20, kText, 0, "Common", 0},       // VUI 0 reads the common properties
      {8, 9, 20, kText, -1, "-", 0},           // no instance for the view
      {8, 5, 1, kUnsigned, 0, nullptr, 4},     // own selection
      {8, 6, 1, kUnsigned, 0, nullptr, 3},     // common selection
      {8, 7, 27, kUnsigned, 0, nullptr, 5},    // 27 read as a bitmask
      {9, 5, 27, kUnsigned, 1, nullptr, 16},   // no common properties: default
      {9, 5, 20, kText, 0, "a\nb&c\\d", 0},    // 0x01 read as a newline; "\\" counted
      {8, 6, 90003, kLong, -1, nullptr, 99},   // an integer without a default
      {0x80000001u, 4, 1, kUnsigned, 0, nullptr, 11},
      {2, 4, 1, kUnsigned, 0, nullptr, 22},
      {3, 4, 1, kUnsigned, -1, nullptr, 99},   // no such field
  };
  Store s;
  for (bool bFrozen : {false, true}) {
    if (bFrozen)
      s.store.FreezePropStore();
    EXPECT_EQ(s.store.IsSorted(), bFrozen);
    for (const auto& c : kCases) {
      SCOPED_TRACE(testing::Message() << "frozen " << bFrozen << " field " << c.field << " vui "
                                      << c.vui << " prop " << c.prop);
      if (c.kind == kText) {
        char sz[16] = "-";
        EXPECT_EQ(s.store.GetPropText(c.field, c.vui, c.prop, sz, sizeof sz), c.result);
        EXPECT_STREQ(sz, c.text);
        char* psz = nullptr;
        EXPECT_EQ(s.store.GetPropTextCopy(c.field, c.vui, c.prop, &psz), c.result);
        if (c.result == 0) {
          EXPECT_STREQ(psz, c.text);
        }
        delete[] psz;
      } else if (c.kind == kUnsigned) {
        uint32_t n = 99;
        EXPECT_EQ(s.store.GetPropUnsigned(c.field, c.vui, c.prop, n), c.result);
        EXPECT_EQ(n, c.n);
      } else {
        int32_t n = 99;
        EXPECT_EQ(s.store.GetPropLong(c.field, c.vui, c.prop, n), c.result);
        EXPECT_EQ(uint32_t(n), c.n);
      }
    }
    CZQCoordList coords;
    ASSERT_EQ(s.store.GetPropCoords(8, 7, 3, coords), 0);
    ASSERT_EQ(coords.GetCount(), 2u);
    EXPECT_EQ(coords.GetPoint(1)->x, 3);
    EXPECT_EQ(coords.GetPoint(1)->y, 4);
    CZQByteList bytes;
    ASSERT_EQ(s.store.GetPropBytes(8, 5, 100, bytes), 0);
    ASSERT_EQ(bytes.GetCount(), 2u);
    EXPECT_EQ(bytes.GetType(), 1u);
    EXPECT_EQ(bytes.GetBytes()[1], 0xab);
    EXPECT_TRUE(s.store.HasDisplayInstance(8, 6));
    EXPECT_FALSE(s.store.HasDisplayInstance(8, 9));
    EXPECT_EQ(s.store.GetPropCount(8, 7), 3);
    EXPECT_EQ(s.store.GetPropCount(8, 6), 0);
    EXPECT_EQ(s.store.GetPropCount(8, 9), -1);
    EXPECT_EQ(s.store.GetFieldCount(), 4);
  }
}

TEST(PropStore, PropStructsAndUpdatesInPlace)
{
  Store s;
  s.store.FreezePropStore();
  CZQPropList list;
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(s.store.GetPropStruct(8, 7, i, list)) << i;
  EXPECT_FALSE(s.store.GetPropStruct(8, 7, 3, list));
  EXPECT_FALSE(s.store.GetPropStruct(8, 7, -1, list));
  EXPECT_FALSE(s.store.GetPropStruct(8, 9, 0, list));
  ASSERT_EQ(list.GetCount(), 3);
  // Sorted by property id.
  EXPECT_EQ(list.GetItem(0)->GetPropId(), 3u);
  EXPECT_EQ(list.GetItem(1)->GetPropId(), 20u);
  EXPECT_EQ(list.GetItem(2)->GetPropId(), 27u);
  char sz[8];
  EXPECT_EQ(list.GetPropText(20, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "Own");

  EXPECT_TRUE(s.store.SetPropLong(8, 5, 1, 9));
  uint32_t n = 0;
  EXPECT_EQ(s.store.GetPropUnsigned(8, 5, 1, n), 0);
  EXPECT_EQ(n, 9u);
  EXPECT_FALSE(s.store.SetPropLong(8, 6, 1, 9));  // only common: nothing stored for VUI 6
  EXPECT_FALSE(s.store.SetPropLong(8, 9, 1, 9));

  CZQCoordList one, three;
  ZQCoordStruct pts[3] = {{7, 8}, {9, 10}, {11, 12}};
  ASSERT_TRUE(one.Copy(ZQCoordList{1, pts}));
  ASSERT_TRUE(three.Copy(ZQCoordList{3, pts}));
  EXPECT_FALSE(s.store.SetPropCoords(8, 7, 3, three));  // longer: unchanged
  CZQCoordList coords;
  ASSERT_EQ(s.store.GetPropCoords(8, 7, 3, coords), 0);
  EXPECT_EQ(coords.GetCount(), 2u);
  EXPECT_TRUE(s.store.SetPropCoords(8, 7, 3, one));
  ASSERT_EQ(s.store.GetPropCoords(8, 7, 3, coords), 0);
  ASSERT_EQ(coords.GetCount(), 1u);
  EXPECT_EQ(coords.GetPoint(0)->x, 7);

  // A frozen store reads nothing more.
  const char* p = kCommon8;
  EXPECT_FALSE(s.store.ReadCommonProps(10, &p));
  s.store.Reset();
  EXPECT_FALSE(s.store.IsSorted());
  EXPECT_EQ(s.store.GetFieldCount(), 0);
  p = kCommon8;
  EXPECT_TRUE(s.store.ReadCommonProps(10, &p));
}

TEST(PropStore, ContinuedLinesAndServerCounts)
{
  CZQPropStore store;
  CZQStatusList status;
  // In Shift-JIS the server counts "Ab" and a half-width katakana as 4
  // bytes (the katakana takes two in its coding); here it takes 3, and the
  // next property still reads.
  InitMbutilExt(5);
  const char kText[] =
      " display-instance : 3\\3\\20\\4\\4\\Ab\xb1\\&\n"
      " display-instance : 1\\6\\4\\&\n"
      " display-instance : 8\\4\\3\\x y\\\n"
      " display-instance : 4\\1\\1\\6\\2\\\n";
  const char* p = kText;
  ASSERT_TRUE(store.ReadDisplayInstances(1, &p, &status));
  EXPECT_EQ(*p, '\0');
  for (bool bFrozen : {false, true}) {
    if (bFrozen)
      store.FreezePropStore();
    char sz[16];
    EXPECT_EQ(store.GetPropText(1, 3, 20, sz, sizeof sz), 0);
    EXPECT_STREQ(sz, "Ab\xb1");
    EXPECT_EQ(store.GetPropText(1, 3, 8, sz, sizeof sz), 0);
    EXPECT_STREQ(sz, "x y");
    uint32_t n = 0;
    EXPECT_EQ(store.GetPropUnsigned(1, 3, 1, n), 0);
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(store.GetPropUnsigned(1, 4, 1, n), 0);
    EXPECT_EQ(n, 2u);
  }
  InitMbutilExt(0);
}

TEST(PropStore, ArenasKeepOffsetsAsTheyGrow)
{
  CZQPropStoreSpecialValueManager arena(nullptr);
  EXPECT_EQ(arena.GetCapacity(), 2048u);
  std::vector<int32_t> offsets;
  for (int i = 0; i < 1000; ++i) {
    std::string text = "text " + std::to_string(i);
    int32_t offset = arena.AddText(text.c_str(), uint32_t(text.size()));
    ASSERT_GE(offset, 0);
    EXPECT_EQ(offset % 4, 0);
    offsets.push_back(offset);
  }
  EXPECT_GT(arena.GetUsed(), 8192u);
  EXPECT_EQ(arena.GetCapacity(), 16384u);
  for (int i = 0; i < 1000; ++i)
    ASSERT_STREQ(arena.GetText(offsets[size_t(i)]), ("text " + std::to_string(i)).c_str());
  arena.Shrink();
  EXPECT_EQ(arena.GetCapacity(), arena.GetUsed());
  EXPECT_STREQ(arena.GetText(offsets.back()), "text 999");
  EXPECT_EQ(arena.GetPointer(-1), nullptr);
  EXPECT_EQ(arena.GetPointer(int32_t(arena.GetUsed())), nullptr);
  arena.Reset();
  EXPECT_EQ(arena.GetUsed(), 0u);
  EXPECT_EQ(arena.GetCapacity(), 2048u);
}

// Number words give what the run time's readers give, whether they are the
// plain digits the server writes or anything else those readers accept.
TEST(PropStore, NumberWordsReadAsTheRunTimeReadsThem)
{
  static const char* const kWords[] = {"0",          "42",         "007",        "123456789", "1234567890",
                                       "4294967295", "4294967296", "99999999999", "-7",       "+5",
                                       " 5",         "12a",        "x"};
  for (const char* word : kWords) {
    SCOPED_TRACE(word);
    const std::string text = std::string(" display-instance : 5\\2\\162\\2\\") + word + "\\1\\6\\" + word + "\\\n";
    CZQPropStore store;
    CZQStatusList status;
    const char* p = text.c_str();
    ASSERT_TRUE(store.ReadDisplayInstances(3, &p, &status));
    int32_t n = 0;
    uint32_t u = 0;
    EXPECT_EQ(store.GetPropLong(3, 5, 162, n), 0);
    EXPECT_EQ(n, int32_t(atol(word)));
    EXPECT_EQ(store.GetPropUnsigned(3, 5, 1, u), 0);
    EXPECT_EQ(u, uint32_t(strtoul(word, nullptr, 10)));
  }
}

TEST(PropStore, HostileTextFailsWithoutReadingPastIt)
{
  static const struct {
    const char* text;
  } kCases[] = {
      {" display-instance : 5\\"},                          // no list
      {" display-instance : 5\\3\\1\\6\\2\\"},              // fewer than counted
      {" display-instance : 5\\99999999\\1\\6\\2\\\n"},     // count far beyond the text
      {" display-instance : 5\\-1\\\n"},                    // negative count
      {" display-instance : 5\\1\\20\\4\\-3\\abc\\\n"},     // negative length
      {" display-instance : 5\\1\\20\\4\\40\\abc\\\n"},     // length beyond the text
      {" display-instance : 5\\1\\20\\4\\40\\abc"},         // cut inside a text
      {" display-instance : 5\\1\\20\\4\\3"},               // cut at a length
      {" display-instance : 5\\1\\1\\77\\2\\\n"},           // unknown type
      {" display-instance : 5\\1\\20\\2\\2\\\n"},           // a word where a text's offset goes
      {" display-instance : 5\\1\\1\\4\\1\\a\\\n"},         // a text where a word goes
      {" display-instance : 5\\1\\100\\9\\1\\99999999\\00\\\n"},  // bytes beyond the text
      {" display-instance : 5\\1\\3\\41\\99999999\\1\\2\\\n"},    // points beyond the text
      {" display-instance : 5\\1\\3\\41\\-2\\1\\2\\\n"},          // negative point count
      {" display-instance : 5\\1\\1&\n"},                         // continued into nothing
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // A copy of exactly the text's size, so that a read past it is caught.
    std::string copy(c.text);
    CZQPropStore store;
    CZQStatusList status;
    const char* p = copy.c_str();
    EXPECT_FALSE(store.ReadDisplayInstances(5, &p, &status));
    ASSERT_EQ(status.GetCount(), 1);
    EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 108);
    const char* q = copy.c_str() + strlen(" display-instance : 5\\");
    EXPECT_FALSE(store.ReadCommonProps(6, &q));
  }
}

}  // namespace zfcpropstoretest
