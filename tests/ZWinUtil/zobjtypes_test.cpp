// The server object types without a server: the type table both ways, the
// host kinds' positions, the selection mask and the picker's node data.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "zobjfixture.h"

namespace zobjtypestest {

using OT = CServerUtil::OBJECT_TYPE;

using zobjtest::TestOwner;

TEST(CServerUtil, TypeTableBothWays) {
  static const struct {
    int type;
    const char* name;
    unsigned code, xml;
    int bit;
    int fromCode;  // what the server and XML codes map back to
  } kCases[] = {
      {0, "Form", 1, 0x40000001, 0x1, 0},
      {1, "Form Data", 30, 0x4000001E, 0x2, 1},
      {2, "Active Link", 6, 0x40000006, 0x4, 2},
      {3, "Filter", 5, 0x40000005, 0x8, 3},
      {4, "Escalation", 9, 0x40000009, 0x10, 4},
      {5, "Active Link Guide", 12, 0x4000000C, 0x20, 4095},
      {6, "Filter Guide", 12, 0x4000000C, 0x40, 4095},
      {7, "Application", 12, 0x4000000C, 0x80, 4095},
      {8, "PackingList", 12, 0x4000000C, 0x100, 4095},
      {9, "Menu", 8, 0x40000008, 0x200, 9},
      {10, "Group", 0, 0, 0x400, 4095},
      {11, "DistMap", 10, 0x4000000A, 0x800, 11},
      {12, "DistPool", 13, 0x4000000D, 0x1000, 12},
      {13, "Web Service", 12, 0x4000000C, 0x2000, 4095},
      {255, "Server Object Extension", 0, 0, 0x4000, 4095},
      {4095, "Unknown", 0, 0, 0, 4095},
      {100, "Unknown", 0, 0, 0, 4095},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    OT t = OT(c.type);
    EXPECT_STREQ(CServerUtil::TypeToCharStr(t), c.name);
    EXPECT_EQ(CServerUtil::MapToZQType(t), c.code);
    EXPECT_EQ(CServerUtil::MapToXMLZQType(t), c.xml);
    EXPECT_EQ(CServerUtil::MapTypetoSpecifiedType(t), c.bit);
    if (c.code) {
      EXPECT_EQ(int(CServerUtil::MapFromZQType(c.code)), c.fromCode);
    }
    if (c.xml) {
      EXPECT_EQ(int(CServerUtil::MapFromXMLZQType(c.xml)), c.fromCode);
    }
  }
  // The container codes name five kinds, so none; unknown codes neither.
  EXPECT_EQ(CServerUtil::MapFromZQType(12), CServerUtil::OBJ_UNKNOWN);
  EXPECT_EQ(CServerUtil::MapFromXMLZQType(0x4000000C), CServerUtil::OBJ_UNKNOWN);
  for (unsigned code : {0u, 2u, 31u, 0x40000000u})
    EXPECT_EQ(CServerUtil::MapFromZQType(code), CServerUtil::OBJ_UNKNOWN) << code;
}

TEST(CServerUtil, HostKindsTakePositionsFrom14) {
  TestOwner owner{{100, "Reports"}, {200, "Dashboards"}};
  CServerUtil types(&owner);
  ASSERT_EQ(types.GetExtendedObjectTypeCount(), 2);
  EXPECT_EQ(types.GetExtTypeList().GetCount(), 2);
  EXPECT_EQ(types.GetIconList().GetCount(), 2);
  static const struct {
    unsigned long type;
    int index;
  } kIndexes[] = {{0, 0}, {13, 13}, {14, -1}, {100, 14}, {200, 15}, {300, -1}, {255, -1}};
  for (const auto& c : kIndexes) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(types.GetIndexOfType(c.type), c.index);
  }
  static const struct {
    int position;
    unsigned long type;
  } kTypes[] = {{-1, 4095}, {0, 0}, {13, 13}, {14, 100}, {15, 200}, {16, 4095}};
  for (const auto& c : kTypes) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(types.GetObjectType(c.position), c.type);
  }
  // The host's kinds count only once their bit is loaded.
  EXPECT_EQ(types.GetTotalObjectTypeCount(), 14);
  types.SetObjectTypes(0x4000);
  EXPECT_EQ(types.GetTotalObjectTypeCount(), 16);
  // Without a load there are no lists, not even empty ones.
  EXPECT_EQ(types.GetObjectListAt(14), nullptr);
}

TEST(CServerUtil, SelectionMask) {
  CServerUtil types(nullptr);
  static const struct {
    unsigned mask;
    std::vector<int> selected;
  } kCases[] = {
      {0, {}},
      {0x8 | 0x200, {3, 9}},
      {0x4000, {255}},
      {0xFFFFF, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 255}},
      {0xFFFFFFFF, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 255}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(types.SetObjectTypes(c.mask), 0);
    for (int t : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 255, 4095, 100}) {
      bool expected = std::find(c.selected.begin(), c.selected.end(), t) != c.selected.end();
      EXPECT_EQ(types.HasObjectType(OT(t)) != 0, expected) << t;
      if (t < 14) {
        EXPECT_EQ(types.GetObjectList(OT(t)) != nullptr, expected) << t;
      }
    }
  }
  // An owner that reports nothing adds no kinds, loaded or not.
  EXPECT_EQ(types.GetTotalObjectTypeCount(), 14);
}

TEST(CObjTreeItem, NodeData) {
  CObjTreeItem group;
  EXPECT_EQ(group.GetObjectType(), 4095u);
  EXPECT_EQ(group.isParentNode(), 1);
  CGNString orig("sentinel");
  group.GetOrigString(orig);
  EXPECT_STREQ(orig, "");

  CObjTreeItem item;
  item.Init(CServerUtil::OBJ_FILTER, 0);
  item.SetOrigString("Before Rename");
  CObjTreeItem copy(item);
  CObjTreeItem assigned;
  assigned = item;
  item.SetOrigString("Changed");
  for (const CObjTreeItem* p : {&copy, &assigned}) {
    EXPECT_EQ(p->GetObjectType(), static_cast<unsigned long>(CServerUtil::OBJ_FILTER));
    EXPECT_EQ(p->isParentNode(), 0);
    EXPECT_EQ(p->MapToZQType(), 5u);
    p->GetOrigString(orig);
    EXPECT_STREQ(orig, "Before Rename");
  }
  // A host's kind has no server code.
  item.Init(100000, 0);
  EXPECT_EQ(item.MapToZQType(), 0u);
}

}  // namespace zobjtypestest
