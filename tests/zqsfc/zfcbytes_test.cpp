// Byte lists: the text form both ways, malformed texts, and counts that
// the text does not back.
#include <gtest/gtest.h>

#include <string>

#include "zfcbytes.h"

TEST(ByteList, TextForms)
{
  const unsigned char bytes[] = {0x00, 0xab, 0x10};
  CZQByteList list;
  ASSERT_TRUE(list.Set(1, 3, bytes));
  EXPECT_STREQ(list.ToText(), "1\\3\\00ab10");
  CZQByteList empty;
  EXPECT_STREQ(empty.ToText(), "0\\0\\");
  CZQByteList negative;
  negative.SetType(0xffffffffu);
  EXPECT_STREQ(negative.ToText(), "-1\\0\\");
}

TEST(ByteList, Parse)
{
  static const struct {
    const char* text;
    bool ok;
    uint32_t type, count;
    const char* bytes;   // expected bytes, hex
    int rest;            // cursor offset after, -1 for null
  } kCases[] = {
      {"1\\3\\00ab10", true, 1, 3, "00ab10", 10},
      {"1\\3\\00ab10\\next", true, 1, 3, "00ab10", 11},
      {"0\\0\\", true, 0, 0, "", 4},
      {"0\\0\\\\x", true, 0, 0, "", 5},
      {"1\\3\\00AB10", false, 1, 3, nullptr, 6},
      {"1\\3\\00ab", false, 1, 0, nullptr, 4},
      {"7\\2\\", false, 7, 0, nullptr, 4},
      {"7", false, 7, 0, nullptr, -1},
      {"1\\-2\\00", false, 1, 0, nullptr, 5},
      {"1\\2000000000\\00", false, 1, 0, nullptr, 13},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQByteList list;
    const char* p = c.text;
    EXPECT_EQ(list.Parse(&p), c.ok);
    EXPECT_EQ(list.GetType(), c.type);
    if (c.rest < 0)
      EXPECT_EQ(p, nullptr);
    else
      EXPECT_EQ(p, c.text + c.rest);
    if (c.ok) {
      EXPECT_EQ(list.GetCount(), c.count);
      std::string text = list.ToText();
      EXPECT_EQ(text.substr(text.rfind('\\') + 1), c.bytes);
    }
  }
  CZQByteList list;
  EXPECT_FALSE(list.Parse(nullptr));
  const char* pNull = nullptr;
  EXPECT_FALSE(list.Parse(&pNull));
}

TEST(ByteList, CopiesAndEquality)
{
  const unsigned char bytes[] = {1, 2, 3};
  CZQByteList a, b;
  a.Set(1, 3, bytes);
  b.Set(2, 3, bytes);
  EXPECT_TRUE(a.IsEqual(b));
  EXPECT_TRUE(a.Assign(a));
  EXPECT_EQ(a.GetCount(), 3u);
  CZQByteList c(a);
  EXPECT_NE(c.GetBytes(), a.GetBytes());
  EXPECT_TRUE(c.IsEqual(a));
  ZQByteList view{};
  ASSERT_TRUE(a.Export(&view));
  EXPECT_EQ(view.bytes, a.GetBytes());
  EXPECT_EQ(view.type, 1u);
  EXPECT_FALSE(a.Export(nullptr));
  EXPECT_EQ(reinterpret_cast<void*>(a.GetZQByteList()), reinterpret_cast<void*>(&a));
  CZQByteList d(view);
  EXPECT_TRUE(d.IsEqual(a));
  a.Clear();
  EXPECT_EQ(a.GetCount(), 0u);
  EXPECT_EQ(a.GetBytes(), nullptr);
  EXPECT_FALSE(d.IsEqual(a));
}
