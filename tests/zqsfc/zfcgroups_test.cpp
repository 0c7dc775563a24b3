// The group filter: implicit, public, administrator and category tests, and
// the names and map built from all groups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zfcgroups.h"

namespace {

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

}  // namespace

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
