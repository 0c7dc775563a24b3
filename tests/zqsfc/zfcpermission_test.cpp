// Group permissions: default items, clones, exports and independent copies
// of permission lists.
#include <gtest/gtest.h>

#include <memory>

#include "zfclist.h"

TEST(Permission, DefaultCloneAndExport)
{
  CZQPermissionStruct item;
  ZQPermissionStruct out{99, 99};
  ASSERT_TRUE(item.Export(&out));
  EXPECT_EQ(out.groupId, 0u);
  EXPECT_EQ(out.permissions, 0u);
  EXPECT_FALSE(item.Export(nullptr));

  std::unique_ptr<CZQListItemStruct> fresh(item.Clone(nullptr));
  ASSERT_NE(fresh, nullptr);
  auto* p = static_cast<CZQPermissionStruct*>(fresh.get());
  EXPECT_EQ(p->GetGroupId(), 0u);
  EXPECT_EQ(p->GetPermission(), 0u);

  CZQPermissionStruct source(12, 2);
  std::unique_ptr<CZQListItemStruct> copy(item.Clone(&source));
  ASSERT_TRUE(copy->Export(&out));
  EXPECT_EQ(out.groupId, 12u);
  EXPECT_EQ(out.permissions, 2u);
}

TEST(Permission, AssignedListsAreIndependent)
{
  ZQPermissionStruct raw[] = {{3, 1}, {7, 2}};
  CZQPermissionList first;
  first.Assign(ZQPermissionList{2, raw});
  CZQPermissionList second;
  second = first;
  first.GetItem(0)->SetPermission(9);
  CZQPermissionStruct extra(20, 1);
  first.Add(&extra);

  ASSERT_EQ(second.GetCount(), 2);
  EXPECT_EQ(second.GetItem(0)->GetPermission(), 1u);
  ZQPermissionList out{};
  ASSERT_TRUE(second.Export(&out));
  ASSERT_EQ(out.numItems, 2u);
  EXPECT_EQ(out.items[1].groupId, 7u);
  EXPECT_EQ(out.items[1].permissions, 2u);
  EXPECT_EQ(first.GetCount(), 3);

  // Group ids of ids: permission 1 each, in order.
  CZQInternalIdList ids;
  ids.AssignGroupIds(second);
  CZQPermissionList fromIds;
  fromIds.AssignGroupIds(ids);
  ASSERT_EQ(fromIds.GetCount(), 2);
  EXPECT_EQ(fromIds.GetItem(1)->GetGroupId(), 7u);
  EXPECT_EQ(fromIds.GetItem(1)->GetPermission(), 1u);
}
