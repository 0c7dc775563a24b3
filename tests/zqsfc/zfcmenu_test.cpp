// Character menus read from definition text: list chunks build a nested
// tree and a later top-level chunk appends to the top; every menu kind
// reads; malformed and hostile chunks give their message and leave the menu
// empty and not loaded (nesting stops at fifteen levels); SQL menus are
// refused in plain text from export version 5 and read enciphered; copies
// are deep and free cleanly; the menu list owns its menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zfcenvelope.h"
#include "zfcmenu.h"
#include "zfcmsg.h"
#include "zfcobject.h"
#include "zfcqual.h"

namespace zfcmenutest {

const char kPlain[] = "   char-menu      : ";
const char kEnciphered[] = " encrypt-char-menu: ";
const uint32_t kTimestamp = 1700000000;

// A counted text as the chunks hold it.
std::string C(const std::string& s) { return std::to_string(s.size()) + "\\" + s + "\\"; }

std::string Section(const std::vector<std::string>& chunks, const char* pszKey = kPlain,
                    const std::string& after = "   timestamp      : 5\nend\n")
{
  std::string text = "begin char menu\n   name           : Colours\n   refresh-code   : 3\n"
                     "   timestamp      : " + std::to_string(kTimestamp) + "\n";
  for (const std::string& chunk : chunks)
    text += pszKey + chunk + "\n";
  return text + after;
}

// The same chunks, each enciphered with the key number of the section's
// name and timestamp.
std::string EncipheredSection(const std::vector<std::string>& chunks)
{
  std::vector<std::string> lines;
  for (const std::string& chunk : chunks)
    lines.push_back(MakeEnvelope(chunk, ZQDefinitionKeyNumber("Colours", kTimestamp), false));
  return Section(lines, kEnciphered);
}

bool Parse(CZQMenu& menu, const std::string& text, CZQStatusList& status, const char** ppszRest = nullptr)
{
  const char* p = text.c_str();
  bool bOk = menu.ParseCharMenuDefinition(&p, status);
  if (ppszRest)
    *ppszRest = p;
  return bOk;
}

const ZQCharMenuItemStruct& Item(const ZQCharMenuStruct& menu, uint32_t i) { return menu.u.menuList.items[i]; }

const std::vector<std::string> kTwoLevels = {
  "0\\1\\" + C("Red") + C("r"),
  "0\\1\\" + C("More"),
  "1\\1\\" + C("Blue") + C("b"),
  "1\\1\\" + C("Green") + C("g"),
  "0\\1\\" + C("White") + C("w"),
};

void ExpectTwoLevels(const ZQCharMenuStruct& m)
{
  ASSERT_EQ(m.menuType, uint32_t(ZQCHAR_MENU_LIST));
  ASSERT_EQ(m.u.menuList.numItems, 3u);
  EXPECT_STREQ(Item(m, 0).menuLabel, "Red");
  EXPECT_STREQ(Item(m, 0).u.menuValue, "r");
  EXPECT_STREQ(Item(m, 1).menuLabel, "More");
  ASSERT_EQ(Item(m, 1).menuType, uint32_t(ZQMENU_TYPE_MENU));
  const ZQCharMenuStruct& sub = *Item(m, 1).u.childMenu;
  ASSERT_EQ(sub.u.menuList.numItems, 2u);
  EXPECT_STREQ(Item(sub, 0).menuLabel, "Blue");
  EXPECT_STREQ(Item(sub, 1).u.menuValue, "g");
  EXPECT_STREQ(Item(m, 2).menuLabel, "White");
  EXPECT_EQ(Item(m, 2).menuType, uint32_t(ZQMENU_TYPE_VALUE));
}

// A chain of submenus n levels deep, with a value at the bottom.
std::vector<std::string> Nested(int n)
{
  std::vector<std::string> chunks;
  for (int level = 0; level < n; ++level)
    chunks.push_back(std::to_string(level) + "\\1\\" + C("sub"));
  chunks.push_back(std::to_string(n) + "\\1\\" + C("x") + C("v"));
  return chunks;
}

TEST(CZQMenu, TwoLevelListBuildsTheTreeAndStopsAfterItsLines)
{
  CZQMenu menu;
  CZQStatusList status;
  const char* pRest = nullptr;
  ASSERT_TRUE(Parse(menu, Section(kTwoLevels), status, &pRest));
  EXPECT_EQ(status.GetCount(), 0);
  EXPECT_TRUE(menu.IsLoaded());
  EXPECT_EQ(menu.GetMenuType(), uint32_t(ZQCHAR_MENU_LIST));
  EXPECT_STREQ(menu.GetName(), "Colours");
  EXPECT_TRUE(menu.IsRefreshCode3());
  ExpectTwoLevels(*menu.GetMenu());
  // The timestamp line after the menu lines is not read.
  EXPECT_EQ(menu.GetTimestamp(), kTimestamp);
  EXPECT_STREQ(pRest, "   timestamp      : 5\nend\n");
}

TEST(CZQMenu, ContinuationLinesJoinTheirChunk)
{
  // The second line's value starts with "\": it continues the first.
  std::string text = Section({"0\\1\\3\\Red\\1", "\\\\r\\", "0\\1\\" + C("Blue") + C("b")});
  CZQMenu menu;
  CZQStatusList status;
  ASSERT_TRUE(Parse(menu, text, status));
  ASSERT_EQ(menu.GetMenu()->u.menuList.numItems, 2u);
  EXPECT_STREQ(Item(*menu.GetMenu(), 0).u.menuValue, "r");
  EXPECT_STREQ(Item(*menu.GetMenu(), 1).u.menuValue, "b");
}

TEST(CZQMenu, MalformedChunksGiveTheirMessageAndLeaveNoMenu)
{
  const std::string qual = "4\\1\\1\\8\\2\\4\\3\\abc\\";
  const struct {
    const char* why;
    std::vector<std::string> chunks;
    uint32_t exportVersion;
    int message;
  } kCases[] = {
    {"level 2 after 0", {"0\\1\\" + C("Red") + C("r"), "2\\1\\" + C("x") + C("y")}, 0, kMsgMalformedText},
    {"deeper under a value item", {"0\\1\\" + C("Red") + C("r"), "1\\1\\" + C("x") + C("y")}, 0,
     kMsgMalformedText},
    {"deeper under nothing", {"1\\1\\" + C("x") + C("y")}, 0, kMsgMalformedText},
    {"negative level", {"-1\\1\\" + C("x") + C("y")}, 0, kMsgMalformedText},
    {"menu type 7", {"0\\7\\"}, 0, kMsgMenuBadType},
    {"menu type -1", {"0\\-1\\"}, 0, kMsgMenuBadType},
    {"a query after a list", {"0\\1\\" + C("Red") + C("r"), "0\\2\\" + C("F") + C("@") + "8\\1\\0\\" + qual}, 0,
     kMsgMalformedText},
    {"a second file chunk", {"0\\3\\1\\" + C("a.txt"), "0\\3\\1\\" + C("b.txt")}, 0, kMsgMalformedText},
    {"empty label", {"0\\1\\0\\\\1\\r\\"}, 0, kMsgMalformedText},
    {"label of 255", {"0\\1\\" + C(std::string(255, 'a')) + C("r")}, 0, kMsgMalformedText},
    {"value of 256", {"0\\1\\" + C("a") + C(std::string(256, 'v'))}, 0, kMsgMalformedText},
    {"text shorter than its length", {"0\\1\\10\\Red\\"}, 0, kMsgMalformedText},
    {"huge length", {"0\\1\\99999999999999999999\\Red\\"}, 0, kMsgMalformedText},
    {"no separator after the length", {"0\\1\\3"}, 0, kMsgMalformedText},
    {"no type", {"0"}, 0, kMsgMalformedText},
    {"qualification without its separator", {"0\\2\\" + C("F") + C("@") + "8\\1\\0\\0"}, 0,
     kMsgMenuBadQualifier},
    {"plain SQL at export version 5", {"0\\4\\" + C("srv") + "1\\1\\" + C("select 1")}, 5, kMsgMalformedText},
    {"SQL without a command", {"0\\4\\" + C("srv") + "1\\1\\0\\\\"}, 0, kMsgMalformedText},
    {"field menu without a form", {"0\\6\\" + C("srv") + "1\\2\\2\\4\\0\\\\"}, 0, kMsgMalformedText},
    {"query form name of 255", {"0\\2\\" + C(std::string(255, 'f')) + C("@") + "8\\1\\0\\0\\"}, 0,
     kMsgMalformedText},
    {"file name of 255", {"0\\3\\1\\" + C(std::string(255, 'f'))}, 0, kMsgMalformedText},
    {"SQL without a server", {"0\\4\\0\\\\1\\1\\" + C("select 1")}, 0, kMsgMalformedText},
    {"keyword text of 255", {"0\\5\\" + C("S") + C(std::string(255, 'k')) + C("0\\") + C("") + C("") + C("")}, 0,
     kMsgMalformedText},
    {"server-side form of 255", {"0\\5\\" + C("S") + C("0\\") + C("0\\") + C("") + C("") + C(std::string(255, 'f'))},
     0, kMsgMalformedText},
    {"dictionary without a server", {"0\\6\\0\\\\1\\2\\1\\3\\1\\"}, 0, kMsgMalformedText},
    {"sixteen levels", Nested(15), 0, kMsgMalformedText},
    {"a hundred levels", Nested(100), 0, kMsgMalformedText},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    CZQMenu menu;
    menu.SetExportVersion(c.exportVersion);
    CZQStatusList status;
    EXPECT_FALSE(Parse(menu, Section(c.chunks), status));
    ASSERT_EQ(status.GetCount(), 1);
    EXPECT_EQ(status.GetItem(0)->GetMessageNum(), c.message);
    EXPECT_EQ(status.GetItem(0)->GetMessageType(), ZQRETURN_ERROR);
    EXPECT_FALSE(menu.IsLoaded());
    EXPECT_EQ(menu.GetMenu()->menuType, uint32_t(ZQCHAR_MENU_NONE));
    // A copy of the emptied menu and its end free nothing twice.
    CZQMenu copy(menu);
    EXPECT_FALSE(copy.IsLoaded());
  }
}

TEST(CZQMenu, FifteenLevelsRead)
{
  CZQMenu menu;
  CZQStatusList status;
  ASSERT_TRUE(Parse(menu, Section(Nested(14)), status));
  const ZQCharMenuStruct* p = menu.GetMenu();
  for (int level = 0; level < 14; ++level)
    p = Item(*p, 0).u.childMenu;
  EXPECT_STREQ(Item(*p, 0).u.menuValue, "v");
  CZQMenu copy(menu);
  EXPECT_TRUE(copy.IsLoaded());
}

TEST(CZQMenu, EveryKindReadsAndCopiesDeeply)
{
  const std::string qual = "4\\1\\1\\8\\2\\4\\3\\abc\\";
  CZQMenu query, file, sql, serverSide, formMenu, fieldMenu, none;
  CZQStatusList status;
  ASSERT_TRUE(Parse(query, Section({"0\\2\\" + C("Form1") + C("@") + "8 9\\1\\1\\" + qual}), status));
  ASSERT_TRUE(Parse(file, Section({"0\\3\\2\\" + C("menu.txt")}), status));
  ASSERT_TRUE(Parse(sql, Section({"0\\4\\" + C("srv1") + "1,2\\3\\" + C("select a\x01" "from b")}), status));
  ASSERT_TRUE(Parse(serverSide, Section({"0\\5\\" + C("Search") + C("1\\8\\2\\5\\") + C("0\\") + C("") +
                                         C("srv2") + C("Form2")}),
                    status));
  ASSERT_TRUE(Parse(formMenu, Section({"0\\6\\" + C("srv3") + "1\\2\\1\\3\\1\\"}), status));
  ASSERT_TRUE(Parse(fieldMenu, Section({"0\\6\\" + C("srv3") + "1\\2\\2\\4\\" + C("Form4")}), status));
  ASSERT_TRUE(Parse(none, Section({"0\\0\\"}), status));
  EXPECT_EQ(status.GetCount(), 0);

  CZQNameType form;
  ZQInternalId label = 0, value = 0;
  bool bSort = false;
  ASSERT_TRUE(query.GetQueryInfo(form, label, value, bSort));
  EXPECT_STREQ(form.GetName(), "Form1");
  EXPECT_EQ(label, 8u);
  EXPECT_EQ(query.GetMenu()->u.menuQuery.labelField[1], 9u);
  EXPECT_EQ(value, 1u);
  EXPECT_TRUE(bSort);
  CZQServerNameType server;
  ASSERT_TRUE(query.GetQueryServerName(server));
  EXPECT_STREQ(server.GetName(), "@");
  // A longer server name is cut to the 64 bytes its field holds.
  CZQMenu longServer;
  ASSERT_TRUE(Parse(longServer, Section({"0\\2\\" + C("Form1") + C(std::string(100, 's')) + "8\\1\\0\\" + qual}),
                    status));
  EXPECT_EQ(std::string(longServer.GetMenu()->u.menuQuery.server), std::string(64, 's'));
  CZQQualifier q;
  ASSERT_TRUE(query.GetQueryQualifier(q));
  CGNString display;
  q.GetDisplayText(display);
  EXPECT_STREQ(display, "(8 = \"abc\") ");

  EXPECT_EQ(file.GetMenu()->u.menuFile.fileLocation, 2u);
  EXPECT_STREQ(file.GetMenu()->u.menuFile.filename, "menu.txt");

  CGNString command;
  ASSERT_TRUE(sql.GetSqlCommand(command));
  EXPECT_STREQ(command, "select a\nfrom b");
  EXPECT_EQ(sql.GetMenu()->u.menuSQL.labelIndex[1], 2);
  EXPECT_EQ(sql.GetMenu()->u.menuSQL.valueIndex, 3);
  EXPECT_FALSE(sql.GetQueryFormName(form));

  EXPECT_STREQ(serverSide.GetMenu()->u.menuSS.menuName, "Search");
  ASSERT_EQ(serverSide.GetKeywordList()->numItems, 1u);
  EXPECT_EQ(serverSide.GetKeywordList()->items[0].fieldId, 8u);
  EXPECT_EQ(serverSide.GetParameterList()->numItems, 0u);
  EXPECT_EQ(serverSide.GetFromFieldList()->numItems, 0u);
  EXPECT_STREQ(serverSide.GetMenu()->u.menuSS.server, "srv2");
  ASSERT_TRUE(serverSide.GetServerSideFormName(form));
  EXPECT_STREQ(form.GetName(), "Form2");

  const ZQCharMenuDDStruct& dd = formMenu.GetMenu()->u.menuDD;
  EXPECT_STREQ(dd.server, "srv3");
  EXPECT_EQ(dd.u.formDefn.schemaType, 3u);
  EXPECT_TRUE(dd.u.formDefn.includeHidden);
  EXPECT_STREQ(fieldMenu.GetMenu()->u.menuDD.u.fieldDefn.schema, "Form4");
  EXPECT_EQ(none.GetMenuType(), uint32_t(ZQCHAR_MENU_NONE));
  EXPECT_TRUE(none.IsLoaded());

  // Copies own their structures: the originals change, the copies do not;
  // an assignment over a loaded menu releases what it held.
  query.SetServerName("srvA");
  CZQMenu queryCopy(query);
  EXPECT_STREQ(queryCopy.GetServerName(), "");
  ASSERT_TRUE(query.SetQueryFormName("Other"));
  ASSERT_TRUE(queryCopy.GetQueryFormName(form));
  EXPECT_STREQ(form.GetName(), "Form1");
  for (CZQMenu* pSource : {&file, &sql, &serverSide, &formMenu, &fieldMenu}) {
    CZQMenu copy(*pSource);
    EXPECT_EQ(copy.GetMenuType(), pSource->GetMenuType());
    EXPECT_TRUE(copy.IsLoaded());
    copy = query;
    EXPECT_EQ(copy.GetMenuType(), uint32_t(ZQCHAR_MENU_QUERY));
  }
  CZQMenu sqlCopy(sql);
  sql.GetMenu()->u.menuSQL.sqlCommand[0] = 'X';
  ASSERT_TRUE(sqlCopy.GetSqlCommand(command));
  EXPECT_STREQ(command, "select a\nfrom b");
}

TEST(CZQMenu, SqlMenusFromExportVersionFiveReadOnlyEnciphered)
{
  const std::vector<std::string> kSql = {"0\\4\\" + C("srv1") + "1\\2\\" + C("select 1")};
  static const struct {
    uint32_t exportVersion;
    bool bEnciphered;
    bool bReads;
  } kCases[] = {{4, false, true}, {5, false, false}, {6, false, false}, {5, true, true}, {6, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.exportVersion) + (c.bEnciphered ? " enciphered" : " plain"));
    CZQMenu menu;
    menu.SetExportVersion(c.exportVersion);
    CZQStatusList status;
    EXPECT_EQ(Parse(menu, c.bEnciphered ? EncipheredSection(kSql) : Section(kSql), status), c.bReads);
    CGNString command;
    EXPECT_EQ(menu.GetSqlCommand(command), c.bReads);
    if (c.bReads) {
      EXPECT_STREQ(command, "select 1");
    }
  }

  // An enciphered tree, one chunk a line.
  CZQMenu menu;
  menu.SetExportVersion(6);
  CZQStatusList status;
  ASSERT_TRUE(Parse(menu, EncipheredSection(kTwoLevels), status));
  ExpectTwoLevels(*menu.GetMenu());
  // The wrong key number deciphers into text no chunk reads.
  std::string text = EncipheredSection(kTwoLevels);
  text.replace(text.find("timestamp      : ") + 17, 10, "1700000001");
  CZQMenu wrong;
  EXPECT_FALSE(Parse(wrong, text, status));
  EXPECT_FALSE(wrong.IsLoaded());
}

TEST(CZQMenu, NoTextOtherSectionsAndAReadOverALoadedMenu)
{
  CZQMenu menu;
  CZQStatusList status;
  EXPECT_FALSE(menu.ParseCharMenuDefinition(nullptr, status));
  const char* pNull = nullptr;
  EXPECT_FALSE(menu.ParseCharMenuDefinition(&pNull, status));
  ASSERT_EQ(status.GetCount(), 2);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), kMsgNoMenuText);

  status.RemoveAll(true);
  EXPECT_FALSE(Parse(menu, "begin active link\nend\n", status));
  EXPECT_EQ(status.GetCount(), 0);
  // A section without menu lines ends at "end".
  const char* pRest = nullptr;
  EXPECT_TRUE(Parse(menu, "begin char menu\n   name           : M\nend\nnext\n", status, &pRest));
  EXPECT_STREQ(pRest, "next\n");
  EXPECT_FALSE(menu.IsLoaded());

  // A failed read over a loaded menu releases it once and clears the flag.
  ASSERT_TRUE(Parse(menu, Section(kTwoLevels), status));
  EXPECT_FALSE(Parse(menu, Section({"0\\9\\"}), status));
  EXPECT_FALSE(menu.IsLoaded());
  EXPECT_EQ(menu.GetMenu()->menuType, uint32_t(ZQCHAR_MENU_NONE));
  ASSERT_TRUE(Parse(menu, Section(kTwoLevels), status));
  ExpectTwoLevels(*menu.GetMenu());
}

TEST(CZQMenuList, OwnsItsMenus)
{
  CZQMenuList list;
  ASSERT_TRUE(list.Add(new CZQMenu(CGNString("b"))));
  ASSERT_TRUE(list.Insert(0, new CZQMenu(CGNString("a"))));
  EXPECT_FALSE(list.Insert(5, new CZQMenu(CGNString("z"))));
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_STREQ(list.GetItem(0)->GetName(), "a");
  CZQStatusList status;
  ASSERT_TRUE(Parse(*list.GetItem(1), Section(kTwoLevels), status));
  list.RemoveAt(-1);
  list.RemoveAt(2);
  EXPECT_EQ(list.GetCount(), 2);
  list.RemoveAt(0);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_STREQ(list.GetItem(0)->GetName(), "Colours");
  list.Free();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(CZQExpandedMenu, OwnsWhatItAllocatesAndOnlyViewsWhatItBorrows)
{
  CZQExpandedMenu out;
  EXPECT_EQ(out.GetMenu(), nullptr);
  ZQCharMenuStruct* p = out.Allocate();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(out.IsOwned());
  EXPECT_EQ(out.GetList(), nullptr);
  p->menuType = ZQCHAR_MENU_LIST;
  EXPECT_EQ(out.GetList(), &p->u.menuList);

  ZQCharMenuStruct kept{};
  out.Borrow(&kept);
  EXPECT_FALSE(out.IsOwned());
  EXPECT_EQ(out.GetMenu(), &kept);
  out.Release();
  EXPECT_EQ(out.GetMenu(), nullptr);
}

}  // namespace zfcmenutest
