// Slot names of the cache files and their first lines.
#include <gtest/gtest.h>

#include "csslot.h"

TEST(SlotName, CandidatesOfNames)
{
  static const struct {
    const char* name;
    const char* first;  // candidate 0
    const char* second; // candidate 1
  } kCases[] = {
      {"Requests1", "Requests", "Reque001"},
      {"Requests2", "Requests", "Reque001"},
      {"Req", "Req", "Req001"},
      {"1st Form", "xstxForm", "xstxF001"},
      {"A-B_C", "AxBxC", "AxBxC001"},
      {"", "x", "x001"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const CCSSlotName slot = MakeSlotName(c.name);
    CGNString out;
    ASSERT_TRUE(SlotCandidate(slot, 0, out));
    EXPECT_STREQ(out, c.first);
    ASSERT_TRUE(SlotCandidate(slot, 1, out));
    EXPECT_STREQ(out, c.second);
  }
  CGNString out;
  EXPECT_TRUE(SlotCandidate(MakeSlotName("Requests"), 999, out));
  EXPECT_STREQ(out, "Reque999");
  EXPECT_FALSE(SlotCandidate(MakeSlotName("Requests"), 1000, out));
}

TEST(SlotName, FirstLines)
{
  EXPECT_STREQ(FieldFileFirstLine("srv", "Demo"), "#&srv Demo\n");
  EXPECT_STREQ(ViewFileFirstLine("Main", "en_US"), "#&ADMIN 4\\Main\\5\\en_US\\\n");
}
