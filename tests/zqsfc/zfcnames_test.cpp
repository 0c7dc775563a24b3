// Names, server names, ids and their lists: cutting to the record sizes,
// exports, finding and sorting, and the owning pointer lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zfclist.h"

TEST(Names, CutToRecordSize)
{
  std::string long300(300, 'n');
  CZQNameType name(long300.c_str());
  EXPECT_EQ(name.GetLength(), 254);
  ZQNameType rec;
  memset(rec, 'z', sizeof rec);
  ASSERT_TRUE(name.Export(rec));
  EXPECT_EQ(std::string(rec, 254), std::string(254, 'n'));
  EXPECT_EQ(rec[254], '\0');
  EXPECT_FALSE(name.Export(nullptr));

  CZQServerNameType server(std::string(70, 's').c_str());
  EXPECT_EQ(strlen(server.GetName()), 64u);
  ZQServerNameType srec;
  memset(srec, 'z', sizeof srec);
  server.Export(srec);
  EXPECT_EQ(srec[64], '\0');

  CZQNameType empty(nullptr);
  EXPECT_TRUE(empty.IsEmpty());
  name.SetName(nullptr);
  EXPECT_TRUE(name.IsEmpty());
}

TEST(Names, IdsAndPermissionsExport)
{
  CZQInternalId id(0xdeadbeef);
  uint32_t out = 0;
  ASSERT_TRUE(id.Export(&out));
  EXPECT_EQ(out, 0xdeadbeefu);
  EXPECT_TRUE(CZQInternalId(5) == CZQInternalId(5));

  CZQInternalIdList ids;
  EXPECT_EQ(ids.Find(5), -1);
  EXPECT_TRUE(ids.AddUnique(CZQInternalId(5)));
  EXPECT_TRUE(ids.AddUnique(CZQInternalId(9)));
  EXPECT_TRUE(ids.AddUnique(CZQInternalId(5)));
  EXPECT_EQ(ids.GetCount(), 2);
  EXPECT_EQ(ids.Find(9), 1);
  ZQInternalIdList api{};
  ASSERT_TRUE(ids.Export(&api));
  ASSERT_EQ(api.numItems, 2u);
  EXPECT_EQ(api.items[0], 5u);
  EXPECT_EQ(api.items[1], 9u);

  CZQPermissionList perms;
  perms.AssignGroupIds(ids);
  ZQPermissionList papi{};
  ASSERT_TRUE(perms.Export(&papi));
  ASSERT_EQ(papi.numItems, 2u);
  EXPECT_EQ(papi.items[0].groupId, 5u);
  EXPECT_EQ(papi.items[0].permissions, 1u);
  EXPECT_EQ(papi.items[1].groupId, 9u);

  ZQPermissionStruct raw[] = {{3, 2}, {4, 1}};
  perms.Assign(ZQPermissionList{2, raw});
  CZQPermissionList copy(perms);
  EXPECT_EQ(copy.GetItem(1)->GetGroupId(), 4u);
  CZQInternalIdList groups;
  groups.AssignGroupIds(copy);
  EXPECT_EQ(groups.GetItem(0)->GetId(), 3u);
  groups.AssignGroupIds(ZQPermissionList{2, raw});
  EXPECT_EQ(groups.GetCount(), 2);
  ZQInternalId rawIds[] = {7, 8, 9};
  ids.Assign(ZQInternalIdList{3, rawIds});
  EXPECT_EQ(ids.GetExportArray()[2], 9u);
}

TEST(NameList, AssignExportFindSort)
{
  ZQNameType raw[3] = {"b", "a", "c"};
  CZQNameList list;
  list.Assign(ZQNameList{3, raw});
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_STREQ(list.GetNameAt(0)->GetName(), "b");

  EXPECT_EQ(list.Find("c", true), 2);
  EXPECT_EQ(list.Find("C", true), -1);
  EXPECT_EQ(list.Find("d", false), -1);
  EXPECT_TRUE(list.Contains("a", false));

  list.Sort();
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  EXPECT_STREQ(list.GetItem(0)->GetName(), "a");
  EXPECT_STREQ(list.GetItem(1)->GetName(), "b");
  EXPECT_STREQ(list.GetItem(2)->GetName(), "c");
  CZQNameType d("d");
  list.Add(&d);  // the tail follows the sort
  EXPECT_STREQ(list.GetItem(3)->GetName(), "d");

  EXPECT_TRUE(list.Remove("b", true));
  EXPECT_FALSE(list.Remove("b", true));
  EXPECT_EQ(list.GetCount(), 3);

  // The second form keeps an export array built before.
  void* pOld = list.BuildExportArray();
  list.Assign(&static_cast<const ZQNameList&>(ZQNameList{1, raw}));
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_STREQ(static_cast<ZQNameType*>(pOld)[0], "a");

  CZQNameList other;
  other.Assign(ZQNameList{3, raw});
  other.SetCurrent(1);
  list.Assign(other);
  EXPECT_EQ(list.GetCurrentIndex(), 1);
  EXPECT_EQ(list.GetCount(), 3);
}

TEST(PointerLists, ServerNames)
{
  CZQServerNameList servers;
  EXPECT_TRUE(servers.AddUnique("alpha", true));
  EXPECT_TRUE(servers.AddUnique("beta", true));
  EXPECT_FALSE(servers.AddUnique("alpha", true));
  EXPECT_EQ(servers.GetCount(), 2);
  EXPECT_TRUE(servers.InsertAt(0, CZQServerNameType("zero")));
  EXPECT_FALSE(servers.InsertAt(4, CZQServerNameType("four")));
  EXPECT_EQ(servers.Find("beta", false), 2);

  CZQServerNameList copy(servers);
  servers.RemoveAt(0);
  servers.RemoveAt(2);  // the count: nothing
  ASSERT_EQ(servers.GetCount(), 2);
  EXPECT_STREQ(servers.GetItem(0)->GetName(), "alpha");
  EXPECT_EQ(copy.GetCount(), 3);
  EXPECT_STREQ(copy.GetItem(0)->GetName(), "zero");
  copy = servers;
  EXPECT_EQ(copy.GetCount(), 2);
}

TEST(PointerLists, SchemasAndNameLists)
{
  CAlertServers schemas;
  EXPECT_TRUE(schemas.Add(CZQSchemaListItem("Form A", "srv1")));
  EXPECT_TRUE(schemas.Add(CZQSchemaListItem("Form B", "srv2")));
  EXPECT_FALSE(schemas.InsertAt(3, CZQSchemaListItem("x", "y")));
  schemas.GetFirstStrings().AddItem("kept");
  CZQSchemaList copy(schemas);
  schemas.RemoveAt(0);
  ASSERT_EQ(schemas.GetCount(), 1);
  EXPECT_STREQ(schemas.GetItem(0)->GetName(), "Form B");
  EXPECT_STREQ(schemas.GetItem(0)->GetServer(), "srv2");
  schemas.Free();
  EXPECT_EQ(schemas.GetCount(), 0);
  EXPECT_EQ(schemas.GetFirstStrings().GetCount(), 1);
  EXPECT_EQ(copy.GetCount(), 2);

  CZQNameList names;
  CZQNameType n("x");
  names.Add(&n);
  CZQNameListList lists;
  EXPECT_TRUE(lists.Add(names));
  EXPECT_TRUE(lists.InsertAt(0, CZQNameList()));
  EXPECT_FALSE(lists.InsertAt(5, names));
  CZQNameListList copyLists(lists);
  lists.RemoveAt(0);
  ASSERT_EQ(lists.GetCount(), 1);
  EXPECT_STREQ(lists.GetItem(0)->GetItem(0)->GetName(), "x");
  EXPECT_EQ(copyLists.GetCount(), 2);
}
