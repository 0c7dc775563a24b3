// Display properties: the type table, defaults through the list getters,
// setter kind checks, text copies, the definition text both ways and the
// exports through the API's copy and Free functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "mbutil.h"
#include "zfcassertcount.h"
#include "zfcprop.h"
#include "zfcsort.h"
#include "zqcopy.h"

namespace zfcproptest {

TEST(PropType, TableAndDefaults)
{
  static const struct {
    uint32_t id;
    uint32_t kind;
  } kCases[] = {{27, 8}, {3, 41}, {60013, 7}, {99, 0}, {20, 4}, {5005, 2}, {100, 9}, {61, 40}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GetDisplayPropertyType(c.id), c.kind);
  }

  // Every id of the table takes its default but these; ids outside the
  // table have none.
  static const uint32_t kWithout[] = {
    14, 228, 230, 232, 233, 234, 235, 236, 237, 238, 240, 241, 243, 245, 258, 265, 266, 267,
    268, 900, 901, 902, 903, 904, 905, 906, 5001, 5026, 5027, 60001, 60002, 60003, 60004,
    60005, 60006, 60007, 60008, 60009, 60010, 60011, 60012, 60013, 60014, 60015, 60016,
    60017, 60021, 90002, 90003, 90007, 90008, 90009, 90010, 90011};
  int nTable = 0;
  for (uint32_t id = 0; id < 100000; ++id) {
    bool bInTable = GetDisplayPropertyType(id) != 0;
    nTable += bInTable;
    bool bWithout = std::find(std::begin(kWithout), std::end(kWithout), id) != std::end(kWithout);
    CZQPropStruct prop;
    if (bInTable || bWithout) {
      EXPECT_EQ(prop.SetDefault(id), bWithout ? -1 : 3) << id;
    }
  }
  EXPECT_EQ(nTable, 215);
  CZQPropStruct prop;
  EXPECT_EQ(prop.SetDefault(90003), -1);
  EXPECT_EQ(prop.SetDefault(5005), 3);
  int32_t n = 9;
  EXPECT_EQ(prop.GetTime(5005, n), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(prop.SetDefault(90005), 3);
  EXPECT_EQ(prop.GetKind(), 0u);
}

TEST(PropList, SettersAndDefaults)
{
  CZQPropList list;
  EXPECT_EQ(list.SetPropText(20, "Status"), 4);
  EXPECT_EQ(list.SetPropText(20, "Status"), 3);
  EXPECT_EQ(list.SetPropText(3, "x"), -1);
  EXPECT_EQ(list.GetCount(), 1);

  CZQPropList empty;
  uint32_t u = 0;
  EXPECT_EQ(empty.GetPropUnsigned(61, u), 1);
  EXPECT_EQ(u, 25u);
  EXPECT_EQ(empty.GetPropUnsigned(14, u), -1);
  int32_t n = 7;
  EXPECT_EQ(empty.GetPropLong(90005, n), 1);
  EXPECT_EQ(n, 0);

  EXPECT_EQ(list.SetPropUnsigned(60, 0x12345), 4);
  EXPECT_EQ(list.GetPropUnsigned(60, u), 0);
  EXPECT_EQ(u, 0x2345u);

  CZQCoordList coords;
  EXPECT_EQ(empty.GetPropCoords(3, coords), 1);
  ASSERT_EQ(coords.GetCount(), 2u);
  EXPECT_EQ(coords.GetPoint(0)->x, 10);
  EXPECT_EQ(coords.GetPoint(0)->y, 10);
  EXPECT_EQ(coords.GetPoint(1)->x, 30);
  EXPECT_EQ(coords.GetPoint(1)->y, 110);
  CZQCoordList none;
  EXPECT_EQ(empty.GetPropCoords(40, none), 1);
  EXPECT_EQ(none.GetCount(), 0u);

  char sz[4] = "zzz";
  EXPECT_EQ(list.GetPropText(20, sz, sizeof sz), 2);
  EXPECT_STREQ(sz, "Sta");
  EXPECT_EQ(list.GetPropText(20, nullptr, 4), -1);
  char* psz = nullptr;
  EXPECT_EQ(list.GetPropTextPtr(20, &psz), 0);
  EXPECT_STREQ(psz, "Status");
  delete[] psz;

  EXPECT_EQ(list.RemoveProp(20), 0);
  EXPECT_EQ(list.RemoveProp(20), 1);
}

TEST(PropList, BitmaskArrivingAsSelection)
{
  ZQPropStruct api[3] = {};
  api[1].prop = 27;
  api[1].value.dataType = ZQDATA_TYPE_ENUM;
  api[1].value.u.enumVal = 5;
  ZQPropList in{3, api};
  CZQPropList list(in);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetItem(0)->GetKind(), 8u);
  uint32_t u = 0;
  EXPECT_EQ(list.GetPropUnsigned(27, u), 0);
  EXPECT_EQ(u, 5u);

  const char* p = "27\\6\\3\\";
  CZQPropStruct prop;
  ASSERT_TRUE(prop.ParseDefinitionText(&p));
  EXPECT_EQ(prop.GetKind(), 8u);
  EXPECT_STREQ(p, "");
}

// The number kinds (integer, selection, bit mask, unsigned) read as each
// other: a visibility the server stores as an integer hides the field. A
// text property given a number stays unread.
TEST(PropList, NumbersOfAnotherNumberKindReadAsTheirValue)
{
  static const struct {
    uint32_t prop, kind;
    int32_t value;
    int expected;  // what both getters answer
  } kCases[] = {
      {4, ZQDATA_TYPE_INTEGER, 0, 0},   {4, ZQDATA_TYPE_ULONG, 1, 0}, {143, ZQDATA_TYPE_INTEGER, 7, 0},
      {143, ZQDATA_TYPE_ENUM, 3, 0},    {2, ZQDATA_TYPE_INTEGER, 17, 0}, {20, ZQDATA_TYPE_INTEGER, 5, -1},
  };
  AssertCount reports;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.prop << " as kind " << c.kind);
    ZQPropStruct api[1] = {};
    api[0].prop = c.prop;
    api[0].value.dataType = c.kind;
    api[0].value.u.intVal = c.value;
    ZQPropList in{1, api};
    CZQPropList list(in);
    uint32_t u = 99;
    int32_t n = 99;
    EXPECT_EQ(c.expected, list.GetPropUnsigned(c.prop, u));
    EXPECT_EQ(c.expected, list.GetPropLong(c.prop, n));
    if (c.expected == 0) {
      EXPECT_EQ(uint32_t(c.value), u);
      EXPECT_EQ(c.value, n);
    }
  }
}

TEST(PropList, DefinitionText)
{
  CZQPropList list;
  list.SetPropText(20, "Status");
  list.SetPropUnsigned(4, 1);
  const std::string kText = "2\\20\\4\\6\\Status\\4\\6\\1\\";
  EXPECT_EQ(std::string(list.ToDefinitionText()), kText);

  CZQPropList read;
  const char* p = kText.c_str();
  ASSERT_TRUE(read.ParseDefinitionText(&p));
  EXPECT_STREQ(p, "");
  ASSERT_EQ(read.GetCount(), 2);
  EXPECT_TRUE(read.IsEqual(list));

  // Line breaks are written as the character 1 and read back as LF; the
  // stored text keeps its own.
  static const struct {
    const char* stored;
    const char* written;
    const char* read;
  } kBreaks[] = {
    {"a\r\nb", "1\\20\\4\\3\\a\x01" "b\\", "a\nb"},
    {"a\nb", "1\\20\\4\\3\\a\x01" "b\\", "a\nb"},
    {"a\rb\n", "1\\20\\4\\4\\a\x01" "b\x01\\", "a\nb\n"},
  };
  for (const auto& c : kBreaks) {
    SCOPED_TRACE(c.stored);
    CZQPropList one;
    one.SetPropText(20, c.stored);
    EXPECT_EQ(std::string(one.ToDefinitionText()), c.written);
    char* psz = nullptr;
    one.GetPropTextPtr(20, &psz);
    EXPECT_STREQ(psz, c.stored);
    delete[] psz;
    CZQPropList back;
    const char* q = c.written;
    ASSERT_TRUE(back.ParseDefinitionText(&q));
    back.GetPropTextPtr(20, &psz);
    EXPECT_STREQ(psz, c.read);
    delete[] psz;
  }

  // A date-time followed by another property; an empty list.
  const char* q = "2\\60013\\7\\1000\\61\\40\\9\\";
  CZQPropList two;
  ASSERT_TRUE(two.ParseDefinitionText(&q));
  EXPECT_EQ(two.GetCount(), 2);
  CZQPropList empty;
  EXPECT_STREQ(empty.ToDefinitionText(), "0\\");
  q = "0\\\nnext";
  ASSERT_TRUE(empty.ParseDefinitionText(&q));
  EXPECT_STREQ(q, "next");
  EXPECT_EQ(empty.GetCount(), 0);
}

// A text ending in a lead byte is written with the count of that byte
// alone; the separator after it, a valid trail byte in Big5 and Shift-JIS,
// must not swallow it nor the properties that follow.
TEST(PropList, TextEndingInALeadByteReadsBack)
{
  static const struct {
    int codeSet;
    const char* text;
    const char* written;
  } kCases[] = {
    {9, "a\xa3", "2\\20\\4\\2\\a\xa3\\4\\6\\1\\"},
    {5, "a\x82", "2\\20\\4\\2\\a\x82\\4\\6\\1\\"},
    {5, "\x95\x5c\x82", "2\\20\\4\\3\\\x95\x5c\x82\\4\\6\\1\\"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.codeSet << " " << testing::PrintToString(std::string(c.text)));
    InitMbutilExt(c.codeSet);
    CZQPropList list;
    list.SetPropText(20, c.text);
    list.SetPropUnsigned(4, 1);
    EXPECT_EQ(std::string(list.ToDefinitionText()), c.written);
    CZQPropList back;
    const char* p = c.written;
    EXPECT_TRUE(back.ParseDefinitionText(&p));
    EXPECT_STREQ(p, "");
    ASSERT_EQ(back.GetCount(), 2);
    char* psz = nullptr;
    back.GetPropTextPtr(20, &psz);
    EXPECT_STREQ(psz, c.text);
    delete[] psz;
    EXPECT_EQ(std::string(back.ToDefinitionText()), c.written);
  }
  InitMbutilExt(0);
}

// A real of any size is written whole, with the separator after it, so the
// properties after it read back too.
TEST(PropList, LargeRealReadsBack)
{
  const char* kText = "2\\20\\3\\-2e+58\\4\\6\\1\\";
  CZQPropList list;
  const char* p = kText;
  ASSERT_TRUE(list.ParseDefinitionText(&p));
  const std::string written = list.ToDefinitionText();
  ASSERT_GT(written.size(), 70u);
  EXPECT_EQ(written.substr(written.size() - 7), "\\4\\6\\1\\");
  CZQPropList back;
  p = written.c_str();
  ASSERT_TRUE(back.ParseDefinitionText(&p));
  EXPECT_STREQ(p, "");
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(std::string(back.ToDefinitionText()), written);
}

TEST(PropList, BadTextIsBounded)
{
  static const char* const kBad[] = {
    "1\\20\\",             // no value
    "1\\20\\4\\",          // no text after the count
    "1\\20\\4\\-5\\ab\\",  // negative count
    "1\\20\\12\\5\\",      // currency is no property kind
    "2\\20\\4\\1\\a\\",    // a second property missing
  };
  for (const char* text : kBad) {
    SCOPED_TRACE(text);
    CZQPropList list;
    const char* p = text;
    EXPECT_FALSE(list.ParseDefinitionText(&p));
  }
  // A count far beyond the text is cut at the text's end.
  const char* p = "1\\20\\4\\99999999\\ab";
  CZQPropList list;
  ASSERT_TRUE(list.ParseDefinitionText(&p));
  char sz[8];
  EXPECT_EQ(list.GetPropText(20, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "ab");
}

TEST(PropList, ExportsRoundTripThroughTheApi)
{
  CZQPropList list;
  list.SetPropText(20, "Status");
  list.SetPropUnsigned(4, 1);
  CZQCoordList coords;
  coords.SetPositionAndSize(1, 2, 3, 4);
  list.SetPropCoords(3, coords);
  CZQByteList bytes;
  const unsigned char kBytes[] = {1, 2, 3};
  bytes.Set(7, 3, kBytes);
  list.SetPropBytes(100, bytes);

  ZQPropList view{};
  ASSERT_TRUE(list.Export(&view));
  ASSERT_EQ(view.numItems, 4u);
  ZQPropList copy{};
  ASSERT_EQ(CopyZQPropList(&copy, &view), 0);
  CZQPropList back(copy);
  EXPECT_TRUE(back.IsEqual(list));
  FreeZQPropList(&copy, 0);

  ZQPropList deep{};
  ASSERT_TRUE(list.CopyTo(&deep));
  ASSERT_EQ(deep.numItems, 4u);
  EXPECT_STREQ(deep.items[0].value.u.charVal, "Status");
  EXPECT_NE(deep.items[0].value.u.charVal, view.items[0].value.u.charVal);
  CZQPropList fromDeep(deep);
  EXPECT_TRUE(fromDeep.IsEqual(list));
  FreeZQPropList(&deep, 0);
}

TEST(NamedSearchList, PropertyText)
{
  CZQNamedSearchList searches;
  CZQPropList props;
  ASSERT_TRUE(searches.WriteToPropList(props, 212, nullptr));
  char sz[8];
  EXPECT_EQ(props.GetPropText(212, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "0\\");
  CZQPropList none;
  EXPECT_TRUE(searches.ReadFromPropList(none, 212, nullptr));
  EXPECT_EQ(searches.GetCount(), 0);

  CZQNamedSearch search("Open", "", CZQQualifier());
  ASSERT_TRUE(searches.AddCopy(search));
  ASSERT_TRUE(searches.WriteToPropList(props, 212, nullptr));
  CZQNamedSearchList back;
  ASSERT_TRUE(back.ReadFromPropList(props, 212, nullptr));
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_STREQ(back.GetItem(0)->GetName(), "Open");
}

}  // namespace zfcproptest
