// Role cache lists and the conversions between role names and id texts.
#include <gtest/gtest.h>

#include <cstring>

#include "zfcroles.h"

namespace {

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

}  // namespace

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
