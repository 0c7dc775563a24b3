// Character menus against the stateful test server: a nested list loads
// and expands without a call; a query menu whose server is "@" is expanded
// on the menu's own server (the server's log names it); failed loads leave
// the menu empty; definition texts the server exports build the tree (a
// level jump gives 402), and at export version 5 a plain SQL menu is
// refused while its enciphered form reads; file, data-dictionary and
// server-side menus are expanded by the server; a load takes the change
// record.
#include "zfcserverfixture.h"

#include <sstream>
#include <string>
#include <vector>

#include "zfcenvelope.h"
#include "zfcmenu.h"
#include "zfcmsg.h"
#include "zfcobject.h"
#include "zfcqual.h"
#include "zqexport.h"
#include "zqmenu.h"

namespace zfcmenuservertest {

constexpr unsigned kProcExpandQueryMenu = 55;
constexpr uint32_t kExportCharMenu = 9;

const char kFixture[] =
    "form Form1\nfield 1 char\nfield 8 char Name\nentry\n8 Alpha\nentry\n8 Beta\n"
    "menu Colours\nitem Red=r\nsubmenu More\nitem Blue=b\nend\nitem White=w\n"
    "querymenu People Form1 8 8\nserverfile colours.txt Red\\nBlue\\n\n";

int CallCount(const TestServer& server)
{
  std::istringstream log(server.CallLog());
  std::string line;
  int n = 0;
  while (std::getline(log, line))
    ++n;
  return n;
}

// A counted text as the chunks hold it.
std::string CountedText(const std::string& s) { return std::to_string(s.size()) + "\\" + s + "\\"; }

bool ParseMenu(CZQMenu& menu, const std::vector<std::string>& chunks, CZQStatusList& status)
{
  std::string text = "begin char menu\n";
  for (const std::string& chunk : chunks)
    text += "   char-menu      : " + chunk + "\n";
  const char* p = text.c_str();
  return menu.ParseCharMenuDefinition(&p, status);
}

// The fixture's char escaping of a definition text.
std::string Escaped(const std::string& text)
{
  std::string out;
  for (char c : text)
    out += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : std::string(1, c);
  return out;
}

class MenuServerTest : public ConnectedServerTest {
protected:
  // The definition text the server exports for the menu.
  std::string Export(const char* pszName)
  {
    ZQStructItemStruct item{};
    item.type = kExportCharMenu;
    snprintf(item.name, sizeof item.name, "%s", pszName);
    ZQStructItemList items{1, &item};
    char* pszText = nullptr;
    ZQStatusList status{};
    int rc = ZQExport(pServer_->GetControl(), &items, "", 0, nullptr, &pszText, &status);
    FreeZQStatusList(&status, FALSE);
    std::string text = rc < ZQRETURN_ERROR && pszText ? pszText : "";
    ZQFree(pszText);
    return text;
  }
};

TEST_F(MenuServerTest, NestedListLoadsAndExpandsWithoutACall)
{
  Start(kFixture);
  CZQMenu menu(CGNString("Colours"));
  CZQStatusList status;
  ASSERT_TRUE(menu.LoadFromServer(*pServer_, status));
  EXPECT_TRUE(menu.IsLoaded());
  EXPECT_STREQ(menu.GetStoredName(), "Colours");
  EXPECT_TRUE(menu.IsRefreshCode1());
  ASSERT_EQ(menu.GetMenuType(), uint32_t(ZQCHAR_MENU_LIST));
  const ZQCharMenuList& top = menu.GetMenu()->u.menuList;
  ASSERT_EQ(top.numItems, 3u);
  ASSERT_EQ(top.items[1].menuType, uint32_t(ZQMENU_TYPE_MENU));
  EXPECT_STREQ(top.items[1].u.childMenu->u.menuList.items[0].u.menuValue, "b");

  int nCalls = CallCount(server_);
  CZQExpandedMenu out;
  ASSERT_TRUE(menu.Expand(*pServer_, out, status));
  EXPECT_EQ(CallCount(server_), nCalls);
  EXPECT_FALSE(out.IsOwned());
  EXPECT_EQ(out.GetMenu(), menu.GetMenu());
  EXPECT_EQ(out.GetList(), &menu.GetMenu()->u.menuList);

  // A copy of the loaded menu lives on after the original.
  auto* pCopy = new CZQMenu(menu);
  menu = CZQMenu();
  EXPECT_EQ(pCopy->GetMenu()->u.menuList.numItems, 3u);
  delete pCopy;
}

TEST_F(MenuServerTest, FailedLoadsLeaveTheMenuEmpty)
{
  Start(kFixture);
  CZQMenu menu(CGNString("Colours"));
  CZQStatusList status;
  ASSERT_TRUE(menu.LoadFromServer(*pServer_, status));
  // A second load of a missing name releases the first one's menu.
  menu.SetName("Missing");
  EXPECT_FALSE(menu.LoadFromServer(*pServer_, status));
  EXPECT_FALSE(menu.IsLoaded());
  EXPECT_EQ(menu.GetMenu()->menuType, uint32_t(ZQCHAR_MENU_NONE));
  ASSERT_GT(status.GetCount(), 0);
  EXPECT_EQ(status.GetItem(0)->GetMessageType(), ZQRETURN_ERROR);

  int nCalls = CallCount(server_);
  CZQMenu unnamed;
  EXPECT_FALSE(unnamed.LoadFromServer(*pServer_, status));
  EXPECT_EQ(CallCount(server_), nCalls);
}

TEST_F(MenuServerTest, QueryMenuOfServerAtIsExpandedOnTheMenusServer)
{
  Start(kFixture);
  CZQMenu menu(CGNString("People"));
  CZQStatusList status;
  ASSERT_TRUE(menu.LoadFromServer(*pServer_, status));
  ASSERT_EQ(menu.GetMenuType(), uint32_t(ZQCHAR_MENU_QUERY));
  CZQServerNameType named;
  ASSERT_TRUE(menu.GetQueryServerName(named));
  EXPECT_STREQ(named.GetName(), "@");
  menu.SetServerName(pServer_->GetServerName());

  // The plain expansion leaves a query menu to its own.
  CZQExpandedMenu out;
  ASSERT_TRUE(menu.Expand(*pServer_, out, status));
  EXPECT_EQ(out.GetMenu(), nullptr);
  EXPECT_EQ(server_.CallCount(kProcExpandQueryMenu), 0);
  EXPECT_FALSE(menu.ExpandSql(*pServer_, out, "select 1", status));
  EXPECT_FALSE(menu.ExpandDataDictionary(*pServer_, out, "srv", "Form1", status));

  CZQQualifier qualifier;
  const char* p = "4\\1\\1\\8\\2\\4\\4\\Beta\\";
  ASSERT_TRUE(qualifier.ParseText(&p, nullptr));
  ASSERT_TRUE(menu.ExpandQuery(*pServer_, out, qualifier, status));
  EXPECT_TRUE(out.IsOwned());
  ASSERT_NE(out.GetList(), nullptr);
  ASSERT_EQ(out.GetList()->numItems, 1u);
  EXPECT_STREQ(out.GetList()->items[0].u.menuValue, "Beta");
  std::vector<std::string> asked = server_.OutputLines("55 query ");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::string("Form1 ") + pServer_->GetServerName());
  // The menu itself keeps "@".
  ASSERT_TRUE(menu.GetQueryServerName(named));
  EXPECT_STREQ(named.GetName(), "@");
}

TEST_F(MenuServerTest, ExportVersionFiveRefusesPlainSqlAndReadsItEnciphered)
{
  const std::string kChunk = "0\\4\\4\\srv1\\1\\2\\8\\select 1\\";
  const std::string kHead = "begin char menu\n   name           : Rows\n   timestamp      : 1700000000\n";
  std::string plain = kHead + "   char-menu      : " + kChunk + "\nend\n";
  std::string enciphered = kHead + " encrypt-char-menu: " +
                           MakeEnvelope(kChunk, ZQDefinitionKeyNumber("Rows", 1700000000), true) + "\nend\n";
  Start("info 101 integer 5\nexport 9 Plain " + Escaped(plain) + "\nexport 9 Hidden " + Escaped(enciphered) +
        "\n");
  ASSERT_EQ(pServer_->GetExportVersion(), 5);

  static const struct {
    const char* name;
    bool bReads;
  } kCases[] = {{"Plain", false}, {"Hidden", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string text = Export(c.name);
    ASSERT_FALSE(text.empty());
    CZQMenu menu;
    menu.SetExportVersion(uint32_t(pServer_->GetExportVersion()));
    CZQStatusList status;
    const char* p = text.c_str();
    EXPECT_EQ(menu.ParseCharMenuDefinition(&p, status), c.bReads);
    CGNString command;
    EXPECT_EQ(menu.GetSqlCommand(command), c.bReads);
    if (c.bReads) {
      EXPECT_STREQ(command, "select 1");
    } else {
      ASSERT_EQ(status.GetCount(), 1);
      EXPECT_EQ(status.GetItem(0)->GetMessageNum(), kMsgMalformedText);
    }
  }
}

TEST_F(MenuServerTest, ExportedListTextBuildsTheTreeOrGivesItsMessage)
{
  const std::string kKey = "   char-menu      : ";
  const std::string kHead = "begin char menu\n   name           : Tree\n";
  std::string tree = kHead + kKey + "0\\1\\3\\Red\\1\\r\\\n" + kKey + "0\\1\\4\\More\\\n" + kKey +
                     "1\\1\\4\\Blue\\1\\b\\\n" + kKey + "0\\1\\5\\White\\1\\w\\\nend\n";
  std::string jump = kHead + kKey + "0\\1\\4\\More\\\n" + kKey + "2\\1\\4\\Blue\\1\\b\\\nend\n";
  Start("export 9 Tree " + Escaped(tree) + "\nexport 9 Jump " + Escaped(jump) + "\n");

  CZQMenu menu;
  CZQStatusList status;
  std::string text = Export("Tree");
  const char* p = text.c_str();
  ASSERT_TRUE(menu.ParseCharMenuDefinition(&p, status));
  const ZQCharMenuList& top = menu.GetMenu()->u.menuList;
  ASSERT_EQ(top.numItems, 3u);
  EXPECT_STREQ(top.items[1].u.childMenu->u.menuList.items[0].menuLabel, "Blue");
  EXPECT_STREQ(top.items[2].menuLabel, "White");
  CZQExpandedMenu out;
  ASSERT_TRUE(menu.Expand(*pServer_, out, status));
  EXPECT_FALSE(out.IsOwned());

  text = Export("Jump");
  p = text.c_str();
  EXPECT_FALSE(menu.ParseCharMenuDefinition(&p, status));
  EXPECT_FALSE(menu.IsLoaded());
  ASSERT_EQ(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), kMsgMalformedText);
}

TEST_F(MenuServerTest, FileMenusAndListsHoldingThemAreExpandedByTheServer)
{
  Start(kFixture);
  const struct {
    const char* why;
    std::vector<std::string> chunks;
    bool bExpands;
  } kCases[] = {
    {"a file menu", {"0\\3\\1\\" + CountedText("colours.txt")}, true},
    {"a list with a file submenu", {"0\\1\\" + CountedText("Files"), "1\\3\\1\\" + CountedText("colours.txt")}, true},
    {"a missing file", {"0\\3\\1\\" + CountedText("missing.txt")}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    CZQMenu menu;
    CZQStatusList status;
    ASSERT_TRUE(ParseMenu(menu, c.chunks, status));
    CZQExpandedMenu out;
    ASSERT_EQ(menu.Expand(*pServer_, out, status), c.bExpands);
    EXPECT_TRUE(out.IsOwned());
    if (!c.bExpands) {
      ASSERT_GT(status.GetCount(), 0);
      continue;
    }
    ZQCharMenuList* pList = out.GetList();
    ASSERT_NE(pList, nullptr);
    if (menu.GetMenuType() == ZQCHAR_MENU_LIST)
      pList = &pList->items[0].u.childMenu->u.menuList;
    ASSERT_EQ(pList->numItems, 2u);
    EXPECT_STREQ(pList->items[0].menuLabel, "Red");
    EXPECT_STREQ(pList->items[1].menuLabel, "Blue");
    // The menu itself stays as it was read.
    EXPECT_EQ(menu.GetMenu()->menuType, menu.GetMenuType());
  }
}

TEST_F(MenuServerTest, DataDictionaryAndServerSideMenusAreSentChanged)
{
  Start(kFixture);
  CZQMenu forms, search, request;
  CZQStatusList status;
  ASSERT_TRUE(ParseMenu(forms, {"0\\6\\" + CountedText("elsewhere") + "1\\2\\1\\3\\1\\"}, status));
  // Name, keyword and parameter lists, from-field list, server and form.
  const std::string none = CountedText("0\\") + CountedText("0\\") + CountedText("") + CountedText("") +
                           CountedText("");
  ASSERT_TRUE(ParseMenu(search, {"0\\5\\" + CountedText("Search") + none}, status));
  ASSERT_TRUE(ParseMenu(request, {"0\\5\\" + CountedText("Colours") + CountedText("1\\8\\2\\5\\") +
                                  CountedText("0\\") + CountedText("") + CountedText("") + CountedText("")},
                        status));

  CZQExpandedMenu out;
  EXPECT_FALSE(forms.ExpandServerSide(*pServer_, out, request, status));
  EXPECT_FALSE(search.ExpandDataDictionary(*pServer_, out, "", "", status));
  // The plain expansion leaves both kinds to their own.
  ASSERT_TRUE(forms.Expand(*pServer_, out, status));
  EXPECT_EQ(out.GetMenu(), nullptr);

  // The server named here replaces the menu's.
  ASSERT_TRUE(forms.ExpandDataDictionary(*pServer_, out, pServer_->GetServerName(), "", status));
  ASSERT_NE(out.GetList(), nullptr);
  ASSERT_EQ(out.GetList()->numItems, 1u);
  EXPECT_STREQ(out.GetList()->items[0].menuLabel, "Form1");
  EXPECT_STREQ(forms.GetMenu()->u.menuDD.server, "elsewhere");

  // The request menu's structure is sent: the server answers with the kept
  // menu of that name.
  ASSERT_TRUE(search.ExpandServerSide(*pServer_, out, request, status));
  EXPECT_EQ(server_.OutputLines("108 "), std::vector<std::string>{"Colours 1 0 0"});
  ASSERT_NE(out.GetList(), nullptr);
  EXPECT_EQ(out.GetList()->numItems, 3u);
}

TEST_F(MenuServerTest, LoadTakesTheChangeRecordHelpAndRefreshCode)
{
  Start(kFixture);
  ZQCharMenuItemStruct item{};
  snprintf(item.menuLabel, sizeof item.menuLabel, "One");
  item.menuType = ZQMENU_TYPE_VALUE;
  char value[] = "1";
  item.u.menuValue = value;
  ZQCharMenuStruct made{};
  made.menuType = ZQCHAR_MENU_LIST;
  made.u.menuList = ZQCharMenuList{1, &item};
  ZQStatusList apiStatus{};
  ASSERT_LT(ZQCreateCharMenu(pServer_->GetControl(), "Made", 3, &made, "Pick one", "Owner1", nullptr, nullptr,
                             &apiStatus),
            ZQRETURN_ERROR);
  FreeZQStatusList(&apiStatus, FALSE);

  CZQMenu menu(CGNString("Made"));
  CZQStatusList status;
  ASSERT_TRUE(menu.LoadFromServer(*pServer_, status));
  EXPECT_TRUE(menu.IsRefreshCode3());
  EXPECT_FALSE(menu.IsRefreshCode1());
  EXPECT_STREQ(menu.GetHelpText(), "Pick one");
  EXPECT_STREQ(menu.GetChangeRecord().GetOwner(), "Owner1");
  EXPECT_STREQ(menu.GetChangeRecord().GetLastChangedBy(), "Demo");
  EXPECT_NE(menu.GetTimestamp(), 0u);
  EXPECT_EQ(menu.GetChangeRecord().GetLastUpdateTime(), menu.GetTimestamp());
  ASSERT_EQ(menu.GetMenu()->u.menuList.numItems, 1u);
  EXPECT_STREQ(menu.GetMenu()->u.menuList.items[0].u.menuValue, "1");

  // Copies take neither the help text nor the change record.
  CZQMenu copy(menu);
  EXPECT_STREQ(copy.GetHelpText(), "");
  EXPECT_STREQ(copy.GetChangeRecord().GetOwner(), "");
  EXPECT_EQ(copy.GetTimestamp(), menu.GetTimestamp());
  EXPECT_TRUE(copy.IsRefreshCode3());
}

}  // namespace zfcmenuservertest
