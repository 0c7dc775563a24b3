// The definition file readers: values rejoined over repeated keys, and
// files whose end record holds but whose sections do not read give 1651
// "Incorrect format in the definition file." and are removed.
#include "csfixture.h"

#include "cscachefile.h"
#include "csschema.h"

namespace {

TEST(JoinContinuationLines, RejoinsSplitValues)
{
  static const struct {
    const char* what;
    const char* in;
    const char* out;
  } kCases[] = {
      {"help text", "   help-text      : first \n   help-text      : second\n",
       "   help-text      : first second\n"},
      {"display properties", "   display-prop   : 1\\2\\\n   display-prop   : 3\\\n",
       "   display-prop   : 1\\2\\3\\\n"},
      {"set-field of one assignment", "      set-field   : 4\\abc\n      set-field   : 4\\def\n",
       "      set-field   : 4\\abcdef\n"},
      {"set-field of two assignments", "      set-field   : 4\\abc\n      set-field   : 5\\def\n",
       "      set-field   : 4\\abc\n      set-field   : 5\\def\n"},
      {"display instance after &", " display-instance : a&\n display-instance : b\n",
       " display-instance : ab\n"},
      {"display instance without &", " display-instance : a\n display-instance : b\n",
       " display-instance : a\n display-instance : b\n"},
      {"other repeated keys", "   enum-value     : a\n   enum-value     : b\n",
       "   enum-value     : a\n   enum-value     : b\n"},
      {"a key between", "   help-text      : a\n   name           : n\n   help-text      : b\n",
       "   help-text      : a\n   name           : n\n   help-text      : b\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CGNString text(c.in);
    EXPECT_TRUE(JoinContinuationLines(text));
    EXPECT_STREQ(text, c.out);
  }
}

class ReaderTest : public CacheTest {};

TEST_F(ReaderTest, UnreadableFilesGive1651AndAreRemoved)
{
  const std::string head = "#&localhost Demo\nbegin schema\n   name           : Requests1\n"
                           "   schema-type    : 1\n   admin-sub-perm : 1\n"
                           "vui  {\n   id             : 536870912\n   label          : Main\n}\nend\n";
  static const struct {
    const char* what;
    std::string field, view;  // view empty: the one the server exports
    std::vector<std::string> left;  // in the folder afterwards
  } kCases[] = {
      {"a field of no kind", head + "field {\n   id             : 8\n   datatype       : 999\n}\n", "", {}},
      {"a form section that does not read",
       "#&localhost Demo\nbegin schema\n   name           : Requests1\n   get-list-flds  : 2\\8\n", "", {}},
      {"a view section that does not read", head,
       "#&ADMIN 4\\Main\\5\\en_US\\\nvui  {\n   display-prop   : -1\\\n}\n", {}},
  };
  StartCache();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempHome::Remove(home_ / "Requests");
    CreateDirectoryA((home_ / "Requests").c_str(), nullptr);
    ASSERT_TRUE(WriteTrusted(home_ / "Requests\\Requests.zqf", c.field));
    if (!c.view.empty())
      ASSERT_TRUE(WriteTrusted(home_ / "Requests\\Main.zqv", c.view));
    auto session = NewSession();
    EXPECT_FALSE(Open(*session, "Requests1"));
    bool b1651 = false;
    for (int i = 0; i < status_.GetCount(); ++i)
      b1651 = b1651 || (status_.GetItem(i)->GetMessageNum() == 1651 &&
                        std::string(status_.GetItem(i)->GetMessageText()) ==
                            "Incorrect format in the definition file." &&
                        status_.GetItem(i)->GetMessageType() == 2);
    EXPECT_TRUE(b1651);
    EXPECT_EQ(TempHome::Files(home_ / "Requests"), c.left);
    // The next open exports them again.
    EXPECT_TRUE(Open(*session, "Requests1"));
  }
}

TEST_F(ReaderTest, AViewFileWithoutViewsGetsTheSyntheticView)
{
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  ASSERT_TRUE(WriteTrusted(home_ / "Requests\\Main.zqv", "#&ADMIN 4\\Main\\5\\en_US\\\nend\n"));
  auto session = NewSession();
  auto form = Open(*session, "Requests1");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->GetCurrentVui(), 536870912u);
}

}  // namespace
