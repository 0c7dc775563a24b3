// Role cache lists and the conversions between role names and id texts;
// the roles a connection fetches from the stateful test server and keeps.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>

#include "zfcroles.h"
#include "zfcserver.h"
#include "zfcserverfixture.h"

namespace zfcrolestest {

// Records on the API's heap, as a fetch leaves them.
void Fill(ZQRoleInfoList& roles, std::initializer_list<std::pair<int32_t, const char*>> items)
{
  roles.items = static_cast<ZQRoleInfoStruct*>(ZQCalloc(items.size(), sizeof(ZQRoleInfoStruct)));
  roles.numItems = uint32_t(items.size());
  uint32_t i = 0;
  for (const auto& r : items) {
    roles.items[i].roleId = ZQInternalId(r.first);
    strcpy(roles.items[i].roleName, r.second);
    ++i;
  }
}

TEST(RoleList, ItemsFoundByExactNameAndFreed)
{
  CZQRoleList list;
  for (const char* app : {"Help Desk", "Assets"}) {
    auto* p = new CZQRoleListItem(app);
    Fill(p->GetRoles(), {{-1, "Manager"}});
    ASSERT_TRUE(list.AddItem(p));
  }
  EXPECT_EQ(list.Find("Assets"), list.GetItem(1));
  EXPECT_EQ(list.Find("assets"), nullptr);
  EXPECT_EQ(list.Find(""), nullptr);
  EXPECT_EQ(list.Find(nullptr), nullptr);
  list.RemoveAt(5);
  list.RemoveAt(0);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_STREQ(list.GetItem(0)->GetName(), "Assets");
  list.Free();
  EXPECT_EQ(list.GetCount(), 0);
  list.AddItem(new CZQRoleListItem("Left for the destructor"));
}

TEST(RoleList, NamesAndIdTexts)
{
  ZQRoleInfoList roles{};
  Fill(roles, {{-10001, "Manager"}, {-10002, "Agent"}, {-10003, "Manager"}, {7, "Plain"}});
  static const struct {
    const char* name;
    bool found;
    const char* id;
  } kIds[] = {{"Manager", true, "-10001"}, {"Agent", true, "-10002"}, {"Plain", true, "7"},
              {"manager", false, ""},      {"-1", false, ""},          {nullptr, false, ""}};
  for (const auto& c : kIds) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    CGNString id;
    EXPECT_EQ(zfcroles::FindIdText(roles, c.name, id), c.found);
    EXPECT_STREQ(id, c.id);
  }
  static const struct {
    const char* id;
    bool found;
    const char* name;
  } kNames[] = {{"-10002", true, "Agent"}, {"7", true, "Plain"}, {"-10004", false, "unchanged"},
                {"+7", false, "unchanged"}};
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.id);
    CGNString name("unchanged");
    EXPECT_EQ(zfcroles::FindName(roles, c.id, name), c.found);
    EXPECT_STREQ(name, c.name);
  }
  static const struct {
    const char* text;
    bool id;
  } kLooks[] = {{"-1", true}, {"-12345", true}, {"-", false}, {"-x", false}, {"1", false},
                {"", false},  {nullptr, false}};
  for (const auto& c : kLooks) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(zfcroles::LooksLikeRoleId(c.text), c.id);
  }
  FreeZQRoleInfoList(&roles, 0);
}

constexpr unsigned kProcGetListRole = 126;

const char kRoles[] =
    "role HelpDesk -10001 1 Manager\nrole HelpDesk -10002 1 Agent\nrole Assets -20001 1 Owner\n";

using RolesTest = ConnectedServerTest;

TEST_F(RolesTest, NamesAndIdsAnsweredFromOneFetch)
{
  ASSERT_NO_FATAL_FAILURE(Start(kRoles));
  static const struct {
    const char* name;
    bool bKnown;          // RoleNameToId
    const char* idText;   // RoleNameToId's out text
    const char* idOrName; // GetRoleIdText
  } kNames[] = {
      {"Agent", true, "-10002", "-10002"},
      {"-1", true, "-1", "-1"},               // minus and one digit stands for itself
      {"-12345", false, "", "-12345"},        // only the id text keeps a longer one
      {"Nobody", false, "", ""},
      {"agent", false, "", ""},
  };
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.name);
    CGNString id("stale");
    EXPECT_EQ(pServer_->RoleNameToId(c.name, id, "HelpDesk", false), c.bKnown);
    EXPECT_STREQ(id, c.idText);
    EXPECT_STREQ(pServer_->GetRoleIdText(c.name, "HelpDesk"), c.idOrName);
  }
  static const struct {
    const char* text;
    bool bById, bRole;
  } kRolesAsked[] = {{"Agent", false, true}, {"-10002", false, true}, {"-10002", true, true},
                     {"Agent", true, false}, {"-20001", false, false}, {"Owner", false, false}};
  for (const auto& c : kRolesAsked) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(pServer_->IsApplicationRole(c.text, "HelpDesk", c.bById), c.bRole);
  }
  CGNString name;
  pServer_->RoleIdToName("-10001", name, "HelpDesk");
  EXPECT_STREQ(name, "Manager");
  pServer_->RoleIdToName("-5", name, "HelpDesk");
  EXPECT_STREQ(name, "-5");
  CGNStringList names(10, 10);
  ASSERT_TRUE(pServer_->GetRoleNames(names, "HelpDesk", false));
  ASSERT_EQ(names.GetCount(), 2);
  EXPECT_STREQ(*names.GetItem(1), "Agent");
  EXPECT_EQ(server_.OutputLines("126 app "), std::vector<std::string>{"HelpDesk user - password - encrypted 0"});

  // A refresh asks again; an empty application asks nothing.
  ASSERT_TRUE(pServer_->GetRoleNames(names, "HelpDesk", true));
  EXPECT_EQ(server_.CallCount(kProcGetListRole), 2);
  ZQRoleInfoList* pRoles = nullptr;
  EXPECT_FALSE(pServer_->GetRoleInfoList(pRoles, "", false));
  CGNString id;
  EXPECT_FALSE(pServer_->RoleNameToId("-1", id, "", false));
  EXPECT_STREQ(pServer_->GetRoleIdText("-1", ""), "");
  EXPECT_EQ(server_.CallCount(kProcGetListRole), 2);
}

TEST_F(RolesTest, TheUsersRolesAndFailedFetches)
{
  // The first fetch of each kind fails.
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kRoles) + "fail 126 552 1 2\n"));
  // Application roles: the failed fetch leaves an empty item until a refresh.
  ZQRoleInfoList* pRoles = nullptr;
  EXPECT_FALSE(pServer_->GetRoleInfoList(pRoles, "HelpDesk", false));
  ASSERT_NE(pRoles, nullptr);
  EXPECT_EQ(pRoles->numItems, 0u);
  CGNStringList names(10, 10);
  // The user's roles: nothing kept after a failure, asked again.
  names.AddItem("stale");
  EXPECT_FALSE(pServer_->GetUserRoleNames(names, "HelpDesk"));
  EXPECT_EQ(names.GetCount(), 0);
  ASSERT_TRUE(pServer_->GetUserRoleNames(names, "HelpDesk"));
  EXPECT_EQ(names.GetCount(), 2);
  EXPECT_EQ(server_.OutputLines("126 app HelpDesk user Demo ").back(),
            "password pw encrypted 1");
  CGNStringList texts(10, 10);
  ASSERT_TRUE(pServer_->GetUserRoleIdTexts(texts, "HelpDesk"));
  ASSERT_EQ(texts.GetCount(), 2);
  EXPECT_STREQ(*texts.GetItem(0), "-10001");
  CZQInternalIdList ids;
  ASSERT_TRUE(pServer_->GetUserRoleIds(ids, "HelpDesk"));
  ASSERT_EQ(ids.GetCount(), 2);
  EXPECT_EQ(int32_t(ids.GetItem(1)->GetId()), -10002);
  EXPECT_EQ(server_.CallCount(kProcGetListRole), 3);
  ASSERT_TRUE(pServer_->GetRoleInfoList(pRoles, "HelpDesk", false));
  EXPECT_EQ(pRoles->numItems, 0u);
  ASSERT_TRUE(pServer_->GetRoleInfoList(pRoles, "HelpDesk", true));
  EXPECT_EQ(pRoles->numItems, 2u);

  // An application without roles for the user: an empty list, kept.
  CZQInternalId stale(5);
  ids.Add(&stale);
  ASSERT_TRUE(pServer_->GetUserRoleIds(ids, "Nothing"));
  EXPECT_EQ(ids.GetCount(), 0);
  ASSERT_TRUE(pServer_->GetUserRoleIds(ids, "Nothing"));
  EXPECT_EQ(server_.CallCount(kProcGetListRole), 5);

  // The raw call hands over the API's answer.
  ZQRoleInfoList raw{};
  ZQStatusList rawStatus{};
  EXPECT_EQ(pServer_->GetListRole(raw, "Assets", rawStatus), 0);
  EXPECT_EQ(raw.numItems, 1u);
  FreeZQRoleInfoList(&raw, FALSE);
  FreeZQStatusList(&rawStatus, FALSE);
}

}  // namespace zfcrolestest
