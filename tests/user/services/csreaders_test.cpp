// The definition file readers: values rejoined over repeated keys, and
// files whose end record holds but whose sections do not read give 1651
// "Incorrect format in the definition file." and are removed.
#include "csfixture.h"

#include "cscachefile.h"
#include "csmenufactry.h"
#include "csschema.h"
#include "zfcform.h"
#include "zfcmenu.h"

namespace csreaderstest {

// The text the readers take from a file's bytes: values split over lines
// that repeat their key rejoined, CR LF line ends made LF, nothing after a
// NUL, and no text at all from an empty file.
TEST(DefinitionText, RejoinsSplitValuesAndEndsLinesInLF)
{
  static const struct {
    const char* what;
    std::string in;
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
      {"CR LF line ends", "   help-text      : first \r\n   help-text      : second\r\nend\r\n",
       "   help-text      : first second\nend\n"},
      {"a CR inside a line and a last line without LF", "a\rb\r\nc\r", "a\rb\nc\r"},
      {"two CRs before LF", "x\r\r\n", "x\r\n"},
      {"a NUL ends the text", std::string("field {\n\0   id             : 8\n", 30), "field {\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CGNString text = "unset";
    EXPECT_TRUE(MakeDefinitionText(c.in, text));
    EXPECT_STREQ(text, c.out);
  }
  CGNString text = "unset";
  EXPECT_FALSE(MakeDefinitionText(std::string(), text));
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
      {"a character menu that does not read",
       head + "begin char menu\n   name           : Colours\n   char-menu      : 0\\9\\\nend\n", "", {}},
      {"a view section that does not read", head,
       "#&ADMIN 4\\Main\\5\\en_US\\\nvui  {\n   display-prop   : -1\\\n}\n", {}},
      {"a view's active link that does not read", head,
       "#&ADMIN 4\\Main\\5\\en_US\\\nbegin active link\n   actlink-query  : 4\\1\\1\\8\\\n", {}},
  };
  StartCache();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempHome::Remove(home_ / "Requests");
    CreateDirectoryA((home_ / "Requests").c_str(), nullptr);
    ASSERT_TRUE(WriteTrusted(home_ / "Requests\\Requests.zqf", c.field));
    if (!c.view.empty()) {
      ASSERT_TRUE(WriteTrusted(home_ / "Requests\\Main.zqv", c.view));
    }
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
  EXPECT_EQ(form->GetVuiId(), 536870912u);
}

// A form section lacking its type or permission item is completed from the
// server, which gives a user who administers nothing the type alone; items
// the file holds are taken as they are.
TEST_F(ReaderTest, AFormSectionWithoutItsTypeTakesTheServersType)
{
  StartCache("verifyuser 0 0 0\nform Joined\nfield 1 char Request ID\nvui 536870912 Main\n"
             "vuilabel 536870912 Main\ndefaultvui Main\njoinforms Requests1 Requests2\n");
  ASSERT_TRUE(Open(*qdk_, "Joined")) << StatusText();
  const std::string path = home_ / "Joined\\Joined.zqf";
  std::string exported = ReadAll(path);
  exported = exported.substr(0, exported.rfind("#&END "));
  const std::string kType = "   schema-type    : ", kPermission = "   admin-sub-perm : ";
  ASSERT_NE(exported.find(kType), std::string::npos);
  ASSERT_NE(exported.find(kPermission), std::string::npos);
  // The item's whole line, whatever ends it.
  auto without = [](std::string text, const std::string& key) {
    const size_t at = text.find(key);
    return text.erase(at, text.find('\n', at) + 1 - at);
  };
  static const struct {
    const char* what;
    bool type, permission;  // the items left in the file
    bool join;
  } kCases[] = {
      {"both items", true, true, false},
      {"no type item", false, true, true},
      {"no permission item", true, false, false},
      {"neither item", false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // The file's own type item says a regular form, the server a join.
    std::string text = without(exported, kType);
    if (c.type)
      text.insert(text.find(kPermission), kType + "1\n");
    if (!c.permission)
      text = without(text, kPermission);
    ASSERT_TRUE(WriteTrusted(path, text));
    auto session = NewSession();
    auto form = Open(*session, "Joined");
    ASSERT_TRUE(form) << StatusText();
    EXPECT_EQ(form->GetSchema()->IsJoinForm(), c.join);
  }
  // Read from the files, not exported again.
  EXPECT_EQ(Exports().size(), 2u);
}

// A character menu the field file carries is read into a menu object of the
// session's menu factory, used by the window that read it.
TEST_F(ReaderTest, CharacterMenusOfTheFieldFileGoToTheMenuFactory)
{
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  const std::string path = home_ / "Requests\\Requests.zqf";
  std::string text = ReadAll(path);
  text = text.substr(0, text.rfind("#&END ")) +
         "begin char menu\n   name           : Colours\n   refresh-code   : 3\n"
         "   char-menu      : 0\\1\\3\\Red\\1\\r\\\n   char-menu      : 0\\1\\4\\Blue\\1\\b\\\nend\n";
  ASSERT_TRUE(WriteTrusted(path, text));
  auto session = NewSession();
  auto form = Open(*session, "Requests1");
  ASSERT_TRUE(form) << StatusText();
  CCSMenuDefList& menus = session->GetMenuFactory()->GetList();
  ASSERT_EQ(menus.GetCount(), 1);
  CCSMenuDef* pEntry = menus.GetItem(0);
  EXPECT_STREQ(pEntry->GetName().GetName(), "Colours");
  EXPECT_STREQ(pEntry->GetServerName().GetName(), "localhost");
  ASSERT_TRUE(pEntry->GetMenu());
  EXPECT_TRUE(pEntry->GetMenu()->IsLoaded());
  EXPECT_EQ(pEntry->GetMenu()->GetRefreshCode(), 3u);
  EXPECT_TRUE(pEntry->IsUsedBy(form.get()));
  // Closing the window lets the menu go.
  form.reset();
  EXPECT_TRUE(menus.GetCount() == 0 || !menus.GetItem(0)->HasUsers());
}


// Active links without a character menu after them send the walk on to the
// next container; one that lies between two active links is read once and
// the walk ends.
TEST_F(ReaderTest, AContainerBetweenActiveLinksIsReadOnce)
{
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  CCSSchemaDefList& entries = qdk_->GetSchemaFactory()->GetList();
  ASSERT_EQ(entries.GetCount(), 1);
  CCSSchemaDef& entry = *entries.GetItem(0);
  auto link = [](const char* pszName, int order) {
    return std::string("begin active link\n   name           : ") + pszName +
           "\n   timestamp      : 1000\n   actlink-order  : " + std::to_string(order) +
           "\n   schema-name    : Requests1\n   enable         : 1\n"
           "   action {\n      message-type: 2\n      message-num : 10\n   }\nend\n";
  };
  const std::string path = home_ / "Requests\\Links.zqf";
  WriteAll(path, "#&localhost Demo\nbegin schema\n   name           : Requests1\n   schema-type    : 1\n"
                 "   admin-sub-perm : 1\nend\n" +
                     link("Second", 9) + "begin container\n   name           : Box\n"
                     "   owning-obj     : 1\\2\\9\\Requests1\\\nend\n" + link("First", 3));
  CZQStatusList status;
  ASSERT_TRUE(entry.ReadFieldFile("localhost", CGNString(path.c_str()), status, nullptr));
  EXPECT_EQ(status.GetCount(), 0);
  EXPECT_TRUE(entry.FindContainer(CGNString("Box")));
  CZQActiveLinkList& links = entry.GetActiveLinkEngine().GetActiveLinkList();
  ASSERT_EQ(links.GetCount(), 2);
  EXPECT_STREQ(links.GetItem(0)->GetName(), "First");
  EXPECT_STREQ(links.GetItem(1)->GetName(), "Second");
}
}  // namespace csreaderstest
