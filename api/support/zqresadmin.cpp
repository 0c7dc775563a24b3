// Result log printers of access and containers: groups, roles and users,
// container owners, container lists and container references.
#include <stdio.h>
#include <string.h>

#include "zqreslog.h"
#include "zqresprint.h"

namespace zqresadmin {

constexpr size_t kLimit = 50;
constexpr size_t kContinuationLimit = 44;

void PrintExternalReference(const char *label, const char *continuation, const ZQExtReferenceStruct &reference) {
  PrintToResultLog("%s\n", label);
  char groups[128];
  snprintf(groups, sizeof groups, "%sGroup List:", continuation);
  PrintZQInternalIdList(groups, continuation, &reference.permittedGroups);
  PrintZQValueStruct(continuation, &reference.value);
}

}  // namespace zqresadmin

void PrintZQGroupInfoList(const ZQGroupInfoList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("Group Info List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQGroupInfoStruct &group = list->items[i];
    PrintToResultLog("   Group Info Struct:\n");
    PrintUnsignedLong("      Group id:", group.groupId);
    if (group.groupType == ZQGROUP_TYPE_VIEW) PrintToResultLog("      Group type: VIEW\n");
    else if (group.groupType == ZQGROUP_TYPE_CHANGE) PrintToResultLog("      Group type: CHANGE\n");
    else PrintToResultLog("      Group type: <undefined group type = %u>\n", group.groupType);
    PrintZQAccessNameList("      Group name(s):", "      ", &group.groupName);
  }
}

void PrintZQRoleInfoList(const ZQRoleInfoList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("Role Info List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    PrintToResultLog("   Role Info Struct:\n");
    PrintUnsignedLong("      Role id:", list->items[i].roleId);
    PrintText("      Role name:", list->items[i].roleName);
  }
}

void PrintZQUserInfoList(const ZQUserInfoList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("User Info List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQUserInfoStruct &user = list->items[i];
    PrintToResultLog("   User Info Struct:\n");
    PrintText("      User name:", user.userName);
    PrintLong("      Connect time:", static_cast<int32_t>(user.connectTime));
    PrintLong("      Last access:", static_cast<int32_t>(user.lastAccess));
    PrintText("      Email address:", user.emailAddr);
    PrintInteger("      Default notify mechanism:", static_cast<int32_t>(user.defaultNotifyMech));
  }
}

void PrintZQContainerOwnerObjList(const char *prefix, const ZQContainerOwnerObjList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sContainer Owner Object List: %u items\n", prefix, count);
  NestedPrefix nested(prefix, zqresadmin::kLimit);
  for (uint32_t i = 0; i < count; i++) {
    const ZQContainerOwnerObj &owner = list->items[i];
    PrintToResultLog("%sContainer Owner Object:\n", nested.text);
    PrintInteger(PrefixedLabel(nested, "   Type:"), static_cast<int32_t>(owner.type));
    if (owner.type != 0 && owner.type != 1) PrintText(PrefixedLabel(nested, "   Name:"), owner.ownerName);
  }
}

void PrintZQContainerInfoList(const ZQContainerInfoList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("Container Info List: %u items\n", count);
  NestedPrefix nested("   ", zqresadmin::kLimit);
  for (uint32_t i = 0; i < count; i++) {
    const ZQContainerInfo &container = list->items[i];
    PrintToResultLog("   Container Info:\n");
    PrintText(PrefixedLabel(nested, "Name:"), container.name);
    PrintInteger(PrefixedLabel(nested, "Type:"), static_cast<int32_t>(container.type));
    PrintZQContainerOwnerObjList(nested, &container.ownerList);
  }
}

void PrintZQReferenceList(const char *prefix, const ZQReferenceList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sContainer Reference List: %u items\n", prefix, count);
  NestedPrefix nested(prefix, zqresadmin::kLimit);
  char continuation[64] = "";
  if (strlen(nested.text) <= zqresadmin::kContinuationLimit)
    snprintf(continuation, sizeof continuation, "%s      ", nested.text);
  for (uint32_t i = 0; i < count; i++) {
    const ZQReferenceStruct &reference = list->items[i];
    PrintToResultLog("%sContainer Reference Struct:\n", nested.text);
    PrintText(PrefixedLabel(nested, "   Label:"), reference.label);
    PrintText(PrefixedLabel(nested, "   Description:"), reference.description);
    PrintInteger(PrefixedLabel(nested, "   Type:"), static_cast<int32_t>(reference.type));
    PrintInteger(PrefixedLabel(nested, "   Data Type:"), static_cast<int32_t>(reference.dataType));
    if (reference.dataType == ZQREF_DATA_SERVER_OBJECT)
      PrintText(PrefixedLabel(nested, "   ZQ Reference:"), reference.u.name);
    else if (reference.dataType == ZQREF_DATA_EXTERNAL)
      zqresadmin::PrintExternalReference(PrefixedLabel(nested, "   External Reference:"), continuation,
                                         reference.u.extRef);
  }
}
