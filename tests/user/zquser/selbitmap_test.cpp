// The growable bit set: words per count, all set or all clear, bits past
// the count, growth that clears the new bits, and the edges.
#include <gtest/gtest.h>

#include "selbitmap.h"

namespace selbitmaptest {

TEST(SelectionBitmap, AllocTakesWholeWords) {
  static const struct {
    int count, words;
  } kCases[] = {{1, 1}, {32, 1}, {33, 2}, {64, 2}, {65, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(c.words, SelectionBitmap::WordsFor(c.count));
    SelectionBitmap bits;
    ASSERT_TRUE(bits.Alloc(c.count, true));
    EXPECT_EQ(c.count, bits.CountSet());
    ASSERT_TRUE(bits.Alloc(c.count, false));
    EXPECT_EQ(0, bits.CountSet());
  }
  SelectionBitmap none;
  EXPECT_FALSE(none.Alloc(0, true));
  EXPECT_EQ(0, none.GetCount());
}

TEST(SelectionBitmap, SetTestAndGrow) {
  SelectionBitmap bits;
  ASSERT_TRUE(bits.Alloc(33, true));
  EXPECT_EQ(33, bits.CountSet());
  bits.SetBit(32, false);
  bits.SetBit(0, false);
  EXPECT_FALSE(bits.TestBit(32));
  EXPECT_TRUE(bits.TestBit(31));
  EXPECT_EQ(31, bits.CountSet());
  // Outside the set: ignored.
  bits.SetBit(33, true);
  bits.SetBit(-1, true);
  EXPECT_FALSE(bits.TestBit(33));
  EXPECT_FALSE(bits.TestBit(-1));

  // Growing keeps the old bits and clears the new ones, also those that
  // share the old last word.
  ASSERT_TRUE(bits.Grow(70));
  EXPECT_EQ(70, bits.GetCount());
  EXPECT_EQ(31, bits.CountSet());
  EXPECT_TRUE(bits.TestBit(1));
  EXPECT_FALSE(bits.TestBit(40));
  bits.SetBit(69, true);
  EXPECT_TRUE(bits.TestBit(69));
  // Not above the present count: nothing changes; 0: refused.
  EXPECT_TRUE(bits.Grow(10));
  EXPECT_EQ(70, bits.GetCount());
  EXPECT_FALSE(bits.Grow(0));
  bits.Free();
  EXPECT_EQ(0, bits.GetCount());
  EXPECT_EQ(0, bits.CountSet());
}

}  // namespace selbitmaptest
