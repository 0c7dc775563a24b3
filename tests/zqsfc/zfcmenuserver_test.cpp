// Character menus against the stateful test server: a nested list loads
// and expands without a call; a query menu whose server is "@" is expanded
// on the menu's own server (the server's log names it); failed loads leave
// the menu empty; a menu's definition text exported by a server of export
// version 5 refuses a plain SQL menu and reads its enciphered form.
#include "zfcserverfixture.h"

#include <sstream>
#include <string>

#include "zfcenvelope.h"
#include "zfcmenu.h"
#include "zfcmsg.h"
#include "zfcobject.h"
#include "zfcqual.h"
#include "zqexport.h"

namespace {

constexpr unsigned kProcExpandQueryMenu = 55;
constexpr uint32_t kExportCharMenu = 9;

const char kFixture[] =
    "form Form1\nfield 1 char\nfield 8 char Name\nentry\n8 Alpha\nentry\n8 Beta\n"
    "menu Colours\nitem Red=r\nsubmenu More\nitem Blue=b\nend\nitem White=w\n"
    "querymenu People Form1 8 8\n";

int CallCount(const TestServer& server)
{
  std::istringstream log(server.CallLog());
  std::string line;
  int n = 0;
  while (std::getline(log, line))
    ++n;
  return n;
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

}  // namespace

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
