// CServerUtil::LoadObjects against a stateful test server: every list of a
// full load, what older servers and masks leave out, the first failing list
// and the error text a picker shows for it, the host's own kinds, and a
// second load that starts from empty lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "zobjfixture.h"

namespace zobjloadtest {

using OT = CServerUtil::OBJECT_TYPE;
using zobjtest::Names;
using zobjtest::ServerObjects;
using zobjtest::TestOwner;

constexpr unsigned kProcGetListFilter = 25;

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

class LoadObjectsTest : public ConnectedServerTest {};

TEST_F(LoadObjectsTest, EveryListOfAFullLoad) {
  Start(ServerObjects());
  TestOwner owner{{100, "Reports"}, {200, "Dashboards"}};
  CServerUtil types(&owner);
  // Twice: a second load starts from empty lists.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    ASSERT_EQ(types.LoadObjects(pServer_, CServerUtil::kAllTypes), 0);
    static const struct {
      OT type;
      std::vector<std::string> names;  // sorted
    } kLists[] = {
        // Hidden and join forms too.
        {CServerUtil::OBJ_FORM,
         {"Mapping Form", "My Pool", "OrderParts", "Orders", "OrdersArchive", "Other", "Parts", "Secret"}},
        {CServerUtil::OBJ_FORM_DATA, {}},
        {CServerUtil::OBJ_ACTIVE_LINK, {"ALInGuide", "ALOrders", "ALOther", "ALParts", "ALShared"}},
        {CServerUtil::OBJ_FILTER, {"FOrders", "FParts"}},
        {CServerUtil::OBJ_ESCALATION, {"EOrders"}},
        {CServerUtil::OBJ_AL_GUIDE, {"GuideOrders", "GuideOther", "GuideRemote"}},
        {CServerUtil::OBJ_FILTER_GUIDE, {"FGuideOrders"}},
        {CServerUtil::OBJ_APPLICATION, {"AppOrders"}},
        {CServerUtil::OBJ_PACKING_LIST, {"PackAll"}},
        {CServerUtil::OBJ_MENU, {"ALMenu", "OrderSearch", "OtherSearch", "StatusMenu", "UnusedMenu"}},
        // The special groups stay; 1, 5 and "Customize" do not.
        {CServerUtil::OBJ_GROUP, {"Assignee", "Dynamic", "Public", "Submitter", "Support"}},
        {CServerUtil::OBJ_DIST_MAP, {"MapA", "MapB", "MapC", "MapD"}},
        {CServerUtil::OBJ_DIST_POOL, {"Pool1"}},
        {CServerUtil::OBJ_WEB_SERVICE, {"WSOrders"}},
    };
    for (const auto& l : kLists) {
      SCOPED_TRACE(CServerUtil::TypeToCharStr(l.type));
      EXPECT_TRUE(types.HasObjectType(l.type));
      ASSERT_NE(types.GetObjectList(l.type), nullptr);
      EXPECT_EQ(Sorted(Names(types.GetObjectList(l.type))), l.names);
      EXPECT_EQ(types.GetObjectListAt(l.type), types.GetObjectList(l.type));
    }
    // Each host kind has its own list, asked with the server's name.
    EXPECT_TRUE(types.HasObjectType(CServerUtil::OBJ_EXTENSION));
    EXPECT_EQ(types.GetTotalObjectTypeCount(), 16);
    EXPECT_EQ(Names(types.GetObjectListAt(14)), std::vector<std::string>{"100-localhost"});
    EXPECT_EQ(Names(types.GetObjectListAt(15)), std::vector<std::string>{"200-localhost"});
    EXPECT_EQ(types.GetObjectList(CServerUtil::OBJ_EXTENSION), types.GetObjectListAt(14));
    EXPECT_EQ(types.GetObjectListAt(16), nullptr);
  }
  EXPECT_EQ(owner.asked, (std::vector<std::string>{"localhost 100", "localhost 200", "localhost 100",
                                                   "localhost 200"}));
}

TEST_F(LoadObjectsTest, WhatVersionsAndMasksLeaveOut) {
  const unsigned kContainers = 0x20 | 0x40 | 0x80 | 0x100 | 0x2000 | 0x4000;
  static const struct {
    const char* name;
    const char* version;
    unsigned mask;
    std::vector<int> loaded;
  } kCases[] = {
      {"form data alone on version 5", "5.1.0", 0x2, {}},
      {"form data on version 6", "6.0.0", 0x2, {1}},
      {"version 3: no container kind", "3.2.0", 0xFFFFF, {0, 2, 3, 4, 9, 10, 11, 12}},
      {"packing lists from 4.5, web services from 5.1", "4.5.0", kContainers, {5, 6, 7, 8, 255}},
      {"web services on 5.1", "5.1.0", kContainers, {5, 6, 7, 8, 13, 255}},
      {"nothing selected", "7.0.1", 0, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(ServerObjects(c.version));
    CServerUtil types(nullptr);
    EXPECT_EQ(types.LoadObjects(pServer_, c.mask), 0);
    for (int t : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 255}) {
      bool expected = std::find(c.loaded.begin(), c.loaded.end(), t) != c.loaded.end();
      EXPECT_EQ(types.HasObjectType(OT(t)) != 0, expected) << t;
    }
    // Without an owner the host kinds add nothing.
    EXPECT_EQ(types.GetTotalObjectTypeCount(), 14);
    TearDown();
    server_.Stop();
  }
}

TEST_F(LoadObjectsTest, ASubAdministratorsListsAndMissingMappings) {
  constexpr unsigned kProcGetListActiveLink = 42;
  // A sub-administrator whom the mapping and pool forms refuse.
  Start(ServerObjects() + "verifyuser 0 1 0\nfail 5 8950\n");
  ASSERT_TRUE(pServer_->IsSubAdministrator());
  CServerUtil types(nullptr);
  ASSERT_EQ(types.LoadObjects(pServer_, 0x1 | 0x4 | 0x800 | 0x1000), 0);
  // The active links of each form, each once.
  EXPECT_EQ(server_.CallCount(kProcGetListActiveLink), 8);
  EXPECT_EQ(Sorted(Names(types.GetObjectList(CServerUtil::OBJ_ACTIVE_LINK))),
            (std::vector<std::string>{"ALInGuide", "ALOrders", "ALOther", "ALParts", "ALShared"}));
  // No mappings is no error for a sub-administrator; without a pool form
  // that answers there are no pools.
  EXPECT_TRUE(types.HasObjectType(CServerUtil::OBJ_DIST_MAP));
  EXPECT_TRUE(Names(types.GetObjectList(CServerUtil::OBJ_DIST_MAP)).empty());
  EXPECT_FALSE(types.HasObjectType(CServerUtil::OBJ_DIST_POOL));
  // For anyone else the refused mapping list fails the load.
  TearDown();
  server_.Stop();
  Start(ServerObjects() + "fail 5 8950\n");
  EXPECT_EQ(types.LoadObjects(pServer_, 0x1 | 0x4 | 0x800 | 0x1000), 1007);
}

TEST_F(LoadObjectsTest, AFailingListStopsTheLoadAndNamesItsHost) {
  Start(ServerObjects() + "fail 25 8950\n");
  CServerUtil types(nullptr);
  ASSERT_EQ(types.LoadObjects(pServer_, CServerUtil::kAllTypes), 1003);
  EXPECT_EQ(server_.CallCount(kProcGetListFilter), 1);
  // The lists before it stay; the failed one and those after it are empty.
  EXPECT_TRUE(types.HasObjectType(CServerUtil::OBJ_FORM));
  EXPECT_TRUE(types.HasObjectType(CServerUtil::OBJ_ACTIVE_LINK));
  EXPECT_EQ(Names(types.GetObjectList(CServerUtil::OBJ_ACTIVE_LINK)).size(), 5u);
  for (OT t : {CServerUtil::OBJ_FILTER, CServerUtil::OBJ_ESCALATION, CServerUtil::OBJ_MENU,
               CServerUtil::OBJ_GROUP, CServerUtil::OBJ_AL_GUIDE, CServerUtil::OBJ_EXTENSION}) {
    EXPECT_FALSE(types.HasObjectType(t)) << t;
    EXPECT_EQ(types.GetObjectList(t), nullptr) << t;
  }
  // The picker's text: the server's status, then the list and the host
  // name the server reports.
  ASSERT_GT(pServer_->GetStatusList().GetCount(), 0);
  EXPECT_EQ(pServer_->GetStatusList().GetItem(0)->GetMessageNum(), 8950);
  CGNString status;
  pServer_->GetStatusList().ToText(status);
  status.ServerFormat();
  EXPECT_STREQ(CServerUtil::FormatLoadError(*pServer_, 1003),
               (std::string(status) + "Error getting filter list on server zqhost.").c_str());
  // Codes without a text give the server's status alone.
  static const struct {
    int code;
    const char* message;
  } kCodes[] = {
      {1000, "Error getting form list on server zqhost."},
      {1001, "Error getting form list on server zqhost."},
      {1005, "Error gettting menu list on server zqhost."},
      {1009, ""},
      {1012, ""},
      {1013, ""},
  };
  for (const auto& c : kCodes) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(CServerUtil::FormatLoadError(*pServer_, c.code), (std::string(status) + c.message).c_str());
  }
}

}  // namespace zobjloadtest
