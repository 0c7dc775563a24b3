// The group filter: implicit, public, administrator and category tests, and
// the names and map built from all groups; the groups a connection fetches
// from the stateful test server and keeps.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zfcgroups.h"
#include "zfcserver.h"
#include "zfcserverfixture.h"

namespace zfcgroupstest {

using zfcgroups::GroupFilter;

struct Groups {
  std::vector<std::vector<ZQAccessNameType>> names;
  std::vector<ZQGroupInfoStruct> items;

  void Add(ZQInternalId id, std::vector<const char*> groupNames, uint32_t category = 1)
  {
    names.emplace_back(groupNames.size());
    for (size_t i = 0; i < groupNames.size(); ++i)
      strcpy(names.back()[i], groupNames[i]);
    ZQGroupInfoStruct g{};
    g.groupId = id;
    g.groupType = ZQGROUP_TYPE_CHANGE;
    g.groupCategory = category;
    items.push_back(g);
  }
  ZQGroupInfoList List()
  {
    for (size_t i = 0; i < items.size(); ++i)
      items[i].groupName = ZQAccessNameList{uint32_t(names[i].size()), names[i].data()};
    return ZQGroupInfoList{uint32_t(items.size()), items.data()};
  }
};

TEST(GroupFilter, WhichGroupsAreKept)
{
  static const struct {
    ZQInternalId id;
    uint32_t category;
    bool implicit, admin, pub, skip2, keep2;
    bool kept;
  } kCases[] = {
      {0, 1, false, false, true, false, false, true},       // public kept by include-public
      {3, 1, false, false, true, false, false, false},
      {4, 1, false, false, true, false, false, false},
      {7, 1, false, false, true, false, false, false},
      {60500, 1, false, false, true, false, false, false},
      {61000, 1, false, false, true, false, false, true},
      {60000, 1, false, false, false, false, false, false},
      {60999, 1, true, false, false, false, false, true},
      {0, 1, false, false, false, false, false, false},
      {1, 1, true, false, false, false, false, false},      // administrators
      {5, 1, true, false, false, false, false, false},
      {5, 1, true, true, false, false, false, true},
      {2000, 2, false, false, false, true, false, false},   // category 2 skipped
      {2000, 2, false, false, false, true, true, true},     // unless kept
      {2000, 2, false, false, false, false, false, true},
      {2000, 1, false, false, false, true, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "group " << c.id << " category " << c.category);
    GroupFilter f;
    f.bIncludeImplicit = c.implicit;
    f.bIncludeAdministrator = c.admin;
    f.bIncludePublic = c.pub;
    f.bSkipCategory2 = c.skip2;
    f.bKeepCategory2 = c.keep2;
    ZQGroupInfoStruct g{};
    g.groupId = c.id;
    g.groupCategory = c.category;
    EXPECT_EQ(f.Keeps(g), c.kept);
  }
}

TEST(GroupFilter, NamesAndMapFromAllGroups)
{
  Groups groups;
  groups.Add(0, {"Public"});
  groups.Add(3, {"Submitter"});
  groups.Add(1, {"Administrator"});
  groups.Add(20, {"Support", "Helpdesk"});
  groups.Add(21, {"Support"});
  groups.Add(61000, {"Dynamic"});
  ZQGroupInfoList list = groups.List();
  GroupFilter filter;
  filter.bIncludePublic = true;

  CGNStringList names;
  names.AddItem("stale");
  zfcgroups::FilterGroupNames(list, filter, names);
  std::vector<std::string> got;
  for (int i = 0; i < names.GetCount(); ++i)
    got.push_back(static_cast<const char*>(*names.GetItem(i)));
  EXPECT_EQ(got, (std::vector<std::string>{"Public", "Support", "Helpdesk", "Support", "Dynamic"}));

  zfcgroups::GroupMap map;
  map.emplace(CGNString("stale"), 99);
  zfcgroups::FilterGroupMap(list, filter, map);
  EXPECT_EQ(map.size(), 4u);
  EXPECT_EQ(map.count(CGNString("stale")), 0u);
  EXPECT_EQ(map[CGNString("Support")], 20u);  // the first id stays
  EXPECT_EQ(map[CGNString("Helpdesk")], 20u);
  EXPECT_EQ(map[CGNString("Public")], 0u);
}

constexpr unsigned kProcGetListGroup = 33;

// Implicit, administrator and category-2 groups, and one with two names.
const char kGroups[] =
    "group 0 1 1 Public\ngroup 1 2 1 Administrator\ngroup 3 2 1 Submitter\n"
    "group 4 2 1 Assignee\ngroup 7 2 1 Assignee-Group\ngroup 60500 2 1 Dynamic\n"
    "group 61000 2 1 Big\ngroup 2000 2 2 Computed\ngroup 3000 2 1 Support Helpdesk\n";

using GroupsTest = ConnectedServerTest;

std::vector<std::string> Names(const CGNStringList& list)
{
  std::vector<std::string> names;
  for (int i = 0; i < list.GetCount(); ++i)
    names.push_back(static_cast<const char*>(*list.GetItem(i)));
  return names;
}

TEST_F(GroupsTest, AllGroupsFetchedOnceFilteredIntoNamesAndMap)
{
  ASSERT_NO_FATAL_FAILURE(Start(kGroups));
  ZQGroupInfoList* pGroups = nullptr;
  ASSERT_TRUE(pServer_->LoadGroups(pGroups, false));
  ASSERT_NE(pGroups, nullptr);
  EXPECT_EQ(pGroups->numItems, 9u);
  // Include-implicit off, include-public on: 0 stays, 3, 4, 7 and 60500 go.
  CGNStringList* pNames = nullptr;
  ASSERT_TRUE(pServer_->GetGroupNames(pNames, false, false, false, true, false, false));
  EXPECT_EQ(Names(*pNames),
            (std::vector<std::string>{"Public", "Big", "Computed", "Support", "Helpdesk"}));
  zfcgroups::GroupMap* pMap = nullptr;
  ASSERT_TRUE(pServer_->GetGroupMap(pMap, false, false, false, true, true, false));
  EXPECT_EQ(pMap->size(), 4u);  // category 2 skipped
  EXPECT_EQ(pMap->at(CGNString("Support")), 3000u);
  EXPECT_EQ(pMap->at(CGNString("Helpdesk")), 3000u);
  EXPECT_EQ(server_.OutputLines("33 user "), std::vector<std::string>{" password  encrypted 0"});

  // Built lists answer without a call; a refresh fetches and rebuilds.
  ASSERT_TRUE(pServer_->GetGroupNames(pNames, true, true, false, false, false, false));
  EXPECT_EQ(pNames->GetCount(), 5);
  ASSERT_TRUE(pServer_->GetGroupNames(pNames, true, true, true, false, false, false));
  EXPECT_EQ(pNames->GetCount(), 10);
  EXPECT_EQ(server_.CallCount(kProcGetListGroup), 2);
}

TEST_F(GroupsTest, TheUsersGroupsAndFailures)
{
  // The first fetch of all groups and the first of the user's fail.
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kGroups) + "fail 33 552 1 2\n"));
  CGNStringList* pNames = nullptr;
  EXPECT_FALSE(pServer_->GetGroupNames(pNames, false, false, false, false, false, false));
  EXPECT_EQ(pNames, nullptr);
  EXPECT_GT(pServer_->GetStatusList().GetCount(), 0);
  CGNStringList userNames(10, 10);
  userNames.AddItem("stale");
  EXPECT_FALSE(pServer_->GetUserGroupNames(userNames));
  EXPECT_EQ(userNames.GetCount(), 0);
  // Both asked again; the user's groups are then kept.
  ASSERT_TRUE(pServer_->GetGroupNames(pNames, false, false, false, false, false, false));
  EXPECT_EQ(pNames->GetCount(), 4);
  ASSERT_TRUE(pServer_->GetUserGroupNames(userNames));
  ASSERT_EQ(userNames.GetCount(), 9);
  EXPECT_STREQ(*userNames.GetItem(8), "Support");  // the first name only
  CZQInternalIdList ids;
  ASSERT_TRUE(pServer_->GetListGroup(ids));
  ASSERT_EQ(ids.GetCount(), 9);
  EXPECT_EQ(ids.GetItem(6)->GetId(), 61000u);
  EXPECT_EQ(server_.CallCount(kProcGetListGroup), 4);
  EXPECT_EQ(server_.OutputLines("33 user Demo ").back(), "password pw encrypted 1");

  // The raw call keeps nothing and leaves the connection's status alone.
  ZQGroupInfoList raw{};
  ZQStatusList rawStatus{};
  EXPECT_EQ(pServer_->GetListGroupForUser(raw, rawStatus), 0);
  EXPECT_EQ(raw.numItems, 9u);
  FreeZQGroupInfoList(&raw, FALSE);
  FreeZQStatusList(&rawStatus, FALSE);

  // Without a user name: false and no call.
  CZQServer* pNoUser = session_.AddServer(session_.NewServer("localhost", "", ""));
  int calls = server_.CallCount(kProcGetListGroup);
  ZQGroupInfoList* pGroups = nullptr;
  EXPECT_FALSE(pNoUser->LoadGroups(pGroups, true));
  EXPECT_FALSE(pNoUser->GetUserGroupNames(userNames));
  EXPECT_FALSE(pNoUser->GetListGroup(ids));
  EXPECT_EQ(server_.CallCount(kProcGetListGroup), calls);
}

}  // namespace zfcgroupstest
