// The container calls end to end against the stateful test server: a
// container with owners and references reads back alone, among several and
// in the list; each part given to set names its own change bit (type and
// references before label and description) and a rename the first; create
// sends its always-zero word after the name; the remove flag travels but
// is no change; bad arguments never reach the server.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "stateapi.h"
#include "zqapi.h"

namespace containertest {

std::string Word(uint32_t w) {
  char b[9];
  snprintf(b, sizeof b, "%08x", w);
  return b;
}

// The parts of the container "Box": owners, a reference to a server object
// and an external one, and the rest of the parts.
struct BoxParts {
  ZQPermissionStruct permissionItems[2] = {{3, ZQPERMISSIONS_VIEW}, {4, ZQPERMISSIONS_CHANGE}};
  ZQPermissionList permissions{2, permissionItems};
  ZQInternalId subAdminItems[1] = {12};
  ZQInternalIdList subAdmins{1, subAdminItems};
  ZQContainerOwnerObj ownerItems[2] = {{2, "Forms App"}, {0, ""}};
  ZQContainerOwnerObjList owners{2, ownerItems};
  ZQInternalId groupItems[2] = {3, 7};
  char url[20] = "http://host/a";
  ZQReferenceStruct referenceItems[2]{};
  ZQReferenceList references{2, referenceItems};
  ZQPropStruct propItems[1]{};
  ZQPropList props{1, propItems};

  BoxParts() {
    referenceItems[0] = {const_cast<char *>("Form"), const_cast<char *>("the form"), 32793,
                         ZQREF_DATA_SERVER_OBJECT, {}};
    strcpy(referenceItems[0].u.name, "Alpha");
    referenceItems[1] = {const_cast<char *>("Web"), nullptr, 32795, ZQREF_DATA_EXTERNAL, {}};
    referenceItems[1].u.extRef.permittedGroups = {2, groupItems};
    referenceItems[1].u.extRef.value.dataType = ZQDATA_TYPE_CHAR;
    referenceItems[1].u.extRef.value.u.charVal = url;
    propItems[0].prop = 90;
    propItems[0].value.dataType = ZQDATA_TYPE_INTEGER;
    propItems[0].value.u.intVal = 7;
  }
};

class ContainerTest : public StateApiTest {
 protected:
  void SetUp() override { Start("form Alpha\n"); }
  int CreateBox(const char *name, uint32_t type, ZQStatusList *status) {
    return ZQCreateContainer(&control_, name, &box_.permissions, &box_.subAdmins, &box_.owners, "Label",
                             "Description", type, &box_.references, 1, "Help", "Owner", "First", &box_.props,
                             status);
  }
  BoxParts box_;
};

void ExpectBoxReferences(const ZQReferenceList &refs) {
  ASSERT_EQ(refs.numItems, 2u);
  EXPECT_STREQ(refs.items[0].label, "Form");
  EXPECT_STREQ(refs.items[0].description, "the form");
  EXPECT_EQ(refs.items[0].type, 32793u);
  EXPECT_EQ(refs.items[0].dataType, uint32_t(ZQREF_DATA_SERVER_OBJECT));
  EXPECT_STREQ(refs.items[0].u.name, "Alpha");
  EXPECT_STREQ(refs.items[1].label, "Web");
  EXPECT_EQ(refs.items[1].dataType, uint32_t(ZQREF_DATA_EXTERNAL));
  ASSERT_EQ(refs.items[1].u.extRef.permittedGroups.numItems, 2u);
  EXPECT_EQ(refs.items[1].u.extRef.permittedGroups.items[1], 7u);
  EXPECT_EQ(refs.items[1].u.extRef.value.dataType, uint32_t(ZQDATA_TYPE_CHAR));
  EXPECT_STREQ(refs.items[1].u.extRef.value.u.charVal, "http://host/a");
}

void ExpectBoxOwners(const ZQContainerOwnerObjList &owners) {
  ASSERT_EQ(owners.numItems, 2u);
  EXPECT_EQ(owners.items[0].type, 2u);
  EXPECT_STREQ(owners.items[0].ownerName, "Forms App");
  EXPECT_EQ(owners.items[1].type, 0u);
  EXPECT_STREQ(owners.items[1].ownerName, "");
}

TEST_F(ContainerTest, ContainerWithOwnersAndReferencesRoundTrips) {
  Status status;
  ASSERT_EQ(CreateBox("Box", 2, &status), ZQRETURN_OK) << status.First() << " " << server_.ServerOutput();
  ZQPermissionList permissions{};
  ZQInternalIdList subAdmins{};
  ZQContainerOwnerObjList owners{};
  char *label = nullptr, *description = nullptr, *help = nullptr, *diary = nullptr;
  uint32_t type = 0;
  ZQReferenceList refs{};
  ZQAccessNameType owner, changer;
  ZQTimestamp when = 0;
  ZQPropList props{};
  ASSERT_EQ(ZQGetContainer(&control_, "Box", nullptr, &permissions, &subAdmins, &owners, &label, &description, &type,
                           &refs, &help, owner, &when, changer, &diary, &props, &status),
            ZQRETURN_OK)
      << status.First();
  ASSERT_EQ(permissions.numItems, 2u);
  EXPECT_EQ(permissions.items[1].groupId, 4u);
  EXPECT_EQ(permissions.items[1].permissions, uint32_t(ZQPERMISSIONS_CHANGE));
  ASSERT_EQ(subAdmins.numItems, 1u);
  EXPECT_EQ(subAdmins.items[0], 12u);
  ExpectBoxOwners(owners);
  EXPECT_STREQ(label, "Label");
  EXPECT_STREQ(description, "Description");
  EXPECT_EQ(type, 2u);
  ExpectBoxReferences(refs);
  EXPECT_STREQ(help, "Help");
  EXPECT_STREQ(owner, "Owner");
  EXPECT_STREQ(changer, "Demo");
  EXPECT_NE(when, 0);
  EXPECT_STREQ(diary, "First");
  ASSERT_EQ(props.numItems, 1u);
  EXPECT_EQ(props.items[0].value.u.intVal, 7);
  FreeZQPermissionList(&permissions, FALSE);
  FreeZQInternalIdList(&subAdmins, FALSE);
  FreeZQContainerOwnerObjList(&owners, FALSE);
  FreeZQReferenceList(&refs, FALSE);
  FreeZQPropList(&props, FALSE);
  for (char *t : {label, description, help, diary}) ZQFree(t);

  // Asked reference types select the references.
  int32_t webOnly[] = {32795};
  ZQReferenceTypeList refTypes{1, webOnly};
  ASSERT_EQ(ZQGetContainer(&control_, "Box", &refTypes, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &refs,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  ASSERT_EQ(refs.numItems, 1u);
  EXPECT_STREQ(refs.items[0].label, "Web");
  FreeZQReferenceList(&refs, FALSE);

  // Among several: one element per asked name, the missing one not there.
  ZQNameType asked[2] = {"Box", "Missing"};
  ZQNameList names{2, asked};
  ZQBooleanList exists{};
  ZQContainerOwnerObjListList ownerLists{};
  ZQTextStringList labels{}, descriptions{};
  ZQUnsignedIntList types{};
  ZQReferenceListList refLists{};
  ZQAccessNameList changers{};
  ASSERT_EQ(ZQGetMultipleContainers(&control_, 0, &names, nullptr, 0, nullptr, nullptr, &exists, nullptr, nullptr,
                                    nullptr, &ownerLists, &labels, &descriptions, &types, &refLists, nullptr, nullptr,
                                    nullptr, &changers, nullptr, nullptr, &status),
            ZQRETURN_OK)
      << status.First();
  ASSERT_EQ(exists.numItems, 2u);
  EXPECT_EQ(exists.items[0], 1);
  EXPECT_EQ(exists.items[1], 0);
  ASSERT_EQ(ownerLists.numItems, 2u);
  ExpectBoxOwners(ownerLists.items[0]);
  ASSERT_EQ(labels.numItems, 2u);
  EXPECT_STREQ(labels.items[0], "Label");
  EXPECT_STREQ(descriptions.items[0], "Description");
  EXPECT_EQ(types.items[0], 2u);
  ASSERT_EQ(refLists.numItems, 2u);
  ExpectBoxReferences(refLists.items[0]);
  EXPECT_EQ(refLists.items[1].numItems, 0u);
  ASSERT_EQ(changers.numItems, 2u);
  EXPECT_STREQ(changers.items[0], "Demo");
  FreeZQBooleanList(&exists, FALSE);
  FreeZQContainerOwnerObjListList(&ownerLists, FALSE);
  FreeZQTextStringList(&labels, FALSE);
  FreeZQTextStringList(&descriptions, FALSE);
  FreeZQUnsignedIntList(&types, FALSE);
  FreeZQReferenceListList(&refLists, FALSE);
  FreeZQAccessNameList(&changers, FALSE);

  // The list selects by type and owner.
  ASSERT_EQ(CreateBox("Crate", 5, &status), ZQRETURN_OK);
  static const struct {
    const char *what;
    int32_t type;        // -1: no type list
    const char *owner;   // null: no owner list
    const char *listed;  // names, blank-separated
  } kLists[] = {
      {"everything", -1, nullptr, "Box Crate"},
      {"type 5", 5, nullptr, "Crate"},
      {"type 9", 9, nullptr, ""},
      {"owner Forms App", -1, "Forms App", "Box Crate"},
      {"owner Other", -1, "Other", ""},
  };
  for (const auto &c : kLists) {
    SCOPED_TRACE(c.what);
    int32_t typeItem = c.type;
    ZQContainerTypeList typeList{1, &typeItem};
    ZQContainerOwnerObj ownerItem{2, ""};
    if (c.owner) snprintf(ownerItem.ownerName, sizeof ownerItem.ownerName, "%s", c.owner);
    ZQContainerOwnerObjList ownerList{1, &ownerItem};
    ZQContainerInfoList infos{};
    ASSERT_EQ(ZQGetListContainer(&control_, 0, c.type < 0 ? nullptr : &typeList, 3,
                                 c.owner ? &ownerList : nullptr, nullptr, &infos, &status),
              ZQRETURN_OK)
        << status.First();
    std::string listed;
    for (uint32_t i = 0; i < infos.numItems; i++) listed += (i ? " " : "") + std::string(infos.items[i].name);
    EXPECT_EQ(listed, c.listed);
    if (infos.numItems) ExpectBoxOwners(infos.items[0].ownerList);
    FreeZQContainerInfoList(&infos, FALSE);
  }

  ASSERT_EQ(ZQDeleteContainer(&control_, "Box", 0, &status), ZQRETURN_OK);
  EXPECT_EQ(ZQDeleteContainer(&control_, "Box", 0, &status), ZQRETURN_ERROR);
  EXPECT_EQ(ZQGetContainer(&control_, "Box", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &type, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_ERROR);
}

TEST_F(ContainerTest, EachPartGivenNamesItsChangeBit) {
  Status status;
  ASSERT_EQ(CreateBox("Box", 2, &status), ZQRETURN_OK) << status.First() << " " << server_.ServerOutput();
  // Create: the name, then the word no argument fills, then permissions.
  EXPECT_NE(LastCall(76).find(NameHex("Box") + Word(0) + Word(2) + Word(3)), std::string::npos);
  uint32_t type = 4;
  static const struct {
    const char *what;
    int part;  // the one part given
    uint32_t mask;
  } kCases[] = {
      {"new name", 0, 1},      {"permissions", 1, 2}, {"sub-administrators", 2, 4}, {"owner objects", 3, 8},
      {"type", 4, 16},         {"references", 5, 32}, {"label", 6, 64},            {"description", 7, 128},
      {"help text", 8, 256},   {"owner", 9, 512},     {"change diary", 10, 1024},  {"properties", 11, 2048},
  };
  const char *name = "Box";
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    const char *newName = c.part == 0 ? (strcmp(name, "Box") ? "Box" : "Bin") : nullptr;
    ASSERT_EQ(ZQSetContainer(&control_, name, newName, c.part == 1 ? &box_.permissions : nullptr,
                             c.part == 2 ? &box_.subAdmins : nullptr, c.part == 3 ? &box_.owners : nullptr,
                             c.part == 6 ? "L2" : nullptr, c.part == 7 ? "D2" : nullptr, c.part == 4 ? &type : nullptr,
                             c.part == 5 ? &box_.references : nullptr, 0, c.part == 8 ? "H2" : nullptr,
                             c.part == 9 ? "O2" : nullptr, c.part == 10 ? "Second" : nullptr,
                             c.part == 11 ? &box_.props : nullptr, &status),
              ZQRETURN_OK)
        << status.First();
    EXPECT_NE(LastCall(75).find(NameHex(name) + Word(c.mask)), std::string::npos);
    if (newName) name = newName;
  }
  ZQContainerOwnerObjList owners{};
  char *label = nullptr;
  ASSERT_EQ(ZQGetContainer(&control_, name, nullptr, nullptr, nullptr, &owners, &label, nullptr, &type, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  EXPECT_STREQ(name, "Bin");
  EXPECT_STREQ(label, "L2");
  EXPECT_EQ(type, 4u);
  ExpectBoxOwners(owners);
  FreeZQContainerOwnerObjList(&owners, FALSE);
  ZQFree(label);

  // The remove flag travels with a change: after the references, before
  // the help text (empty).
  ASSERT_EQ(ZQSetContainer(&control_, name, nullptr, nullptr, nullptr, nullptr, "L3", nullptr, nullptr, nullptr, 1,
                           nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  std::string call = LastCall(75);
  EXPECT_NE(call.find(NameHex("L3") + Word(0) + Word(0) + Word(0) + Word(1) + Word(0)), std::string::npos) << call;
}

TEST_F(ContainerTest, RefusalsNeverReachTheServer) {
  ZQInternalIdList noIds{};
  ZQReferenceTypeList noRefTypeArray{1, nullptr};
  ZQContainerTypeList noTypeArray{1, nullptr};
  ZQContainerOwnerObj unnamed{2, ""};
  ZQContainerOwnerObjList unnamedOwner{1, &unnamed};
  ZQReferenceStruct untyped{const_cast<char *>("L"), nullptr, 0, ZQREF_DATA_SERVER_OBJECT, {}};
  ZQReferenceList untypedRefs{1, &untyped};
  ZQContainerInfoList infos{};
  static const struct {
    const char *what;
    int call;  // 0 set, 1 create, 2 get, 3 list, 4 get several
    int result;
    int32_t message;
  } kCases[] = {
      {"only the remove flag", 0, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE},
      {"the same name again", 5, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE},
      {"a named owner without its name", 1, ZQRETURN_ERROR, 8800},
      {"a reference of type 0", 6, ZQRETURN_ERROR, 8802},
      {"reference types without their array", 2, ZQRETURN_ERROR, 165},
      {"container types without their array", 3, ZQRETURN_ERROR, 165},
      {"no place for the list", 7, ZQRETURN_ERROR, ZQERR_NO_OUTPUT},
      {"reference types without their array, several", 4, ZQRETURN_ERROR, 165},
  };
  Status status;
  ASSERT_EQ(CreateBox("Box", 2, &status), ZQRETURN_OK);
  int before = 0;
  for (unsigned p : {74u, 75u, 76u, 78u, 85u}) before += server_.CallCount(p);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    int result = 0;
    switch (c.call) {
      case 0:
      case 5:
        result = ZQSetContainer(&control_, "Box", c.call == 5 ? "Box" : nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr, nullptr, &status);
        break;
      case 1:
      case 6:
        result = ZQCreateContainer(&control_, "Other", nullptr, &noIds, c.call == 1 ? &unnamedOwner : nullptr,
                                   nullptr, nullptr, 0, c.call == 6 ? &untypedRefs : nullptr, 0, nullptr, nullptr,
                                   nullptr, nullptr, &status);
        break;
      case 2:
        result = ZQGetContainer(&control_, "Box", &noRefTypeArray, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
        break;
      case 3:
      case 7:
        result = ZQGetListContainer(&control_, 0, c.call == 3 ? &noTypeArray : nullptr, 0, nullptr, nullptr,
                                    c.call == 3 ? &infos : nullptr, &status);
        break;
      default:
        result = ZQGetMultipleContainers(&control_, 0, nullptr, nullptr, 0, nullptr, &noRefTypeArray, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
    }
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(status.Has(c.message)) << status.First();
  }
  int after = 0;
  for (unsigned p : {74u, 75u, 76u, 78u, 85u}) after += server_.CallCount(p);
  EXPECT_EQ(after, before);
}

}  // namespace containertest
