// Group lists named by the groups of the form's server.
#include "csfixture.h"
#include "csvaluetest.h"

TEST_F(CacheTest, GroupIdsAreNamedWithAForm)
{
  StartCache("group 1 0 0 Administrator\ngroup 2 0 0 Customize\n");
  auto form = Open(*qdk_, "Requests1");
  ASSERT_TRUE(form) << StatusText();
  // Made by kind alone: session and server are the form's.
  CCSGroupValue v;
  v.SetFromText("1;2;99;x;");
  EXPECT_EQ(ToText(v), "1;2;99;x;");
  EXPECT_EQ(ToText(v, form.get()), "Administrator;Customize;99;x;");
  // Without the read flag the ids stay.
  CCSGroupValue unread("localhost", qdk_.get(), false, false);
  unread.SetFromText("1;2;");
  EXPECT_EQ(ToText(unread, form.get()), "1;2;");
}
