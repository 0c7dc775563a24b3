// The table of action types: every active-link code reads as the type of
// its workflow-log name, and every filter code that has a type as the same.
#include <gtest/gtest.h>

#include "zfcactn.h"

TEST(ActionKinds, NamesByCode)
{
  static const struct {
    uint32_t linkCode;
    uint32_t filterCode;  // 0: none
    uint32_t type;
    const char* name;
  } kCases[] = {
      {0, 0, 0, ""},
      {1, 0, 7, "Macro"},
      {2, 4, 2, "Set Fields"},
      {3, 5, 3, "Run Process"},
      {4, 2, 1, "Message"},
      {5, 0, 4, "Set Characteristics"},
      {6, 0, 5, "DDE"},
      {7, 6, 9, "Push Fields"},
      {8, 7, 10, "Direct SQL"},
      {9, 0, 14, "Automation"},
      {10, 0, 11, "Open Dialog"},
      {11, 0, 12, "Commit Changes"},
      {12, 0, 13, "Close Window"},
      {13, 9, 16, "Call Guide"},
      {14, 10, 18, "Exit Guide"},
      {15, 11, 15, "Goto Guide Label"},
      {16, 0, 17, "Wait"},
      {17, 8, 19, "Goto EO"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ZQActiveLinkActionStruct link = {};
    link.action = c.linkCode;
    CZQActionStruct fromLink(&link);
    EXPECT_EQ(fromLink.GetType(), c.type);
    EXPECT_STREQ(fromLink.GetTypeName(), c.name);
    if (c.filterCode) {
      ZQFilterActionStruct filter = {};
      filter.action = c.filterCode;
      CZQActionStruct fromFilter(&filter, true);
      EXPECT_EQ(fromFilter.GetType(), c.type);
      EXPECT_STREQ(fromFilter.GetTypeName(), c.name);
    }
  }
  // The process on a named server shares the log name of the plain one.
  CZQActionStruct server;
  server.SetServerProcess("srv", "cmd");
  EXPECT_STREQ(server.GetTypeName(), "Run Process");
}
