// Recorders and result outputs of the container, user and alert calls. The
// alert calls not exported yet record through these once they are.
#include "zqcmdlog.h"
#include "zqrecorders.h"
#include "zqreslog.h"
#include "zqresprint.h"

namespace {

// Container and reference types travel as numbers, like ids.
template <typename List>
void RecordTypeList(const List *list) {
  RecordList(list, [](int32_t type) { RecordNumber(static_cast<uint32_t>(type)); });
}

}  // namespace

void RecordGetContainerCall(const char *name, const ZQReferenceTypeList *referenceTypes) {
  RecordHeaderWithData(RecordedCall::kGetContainer, name);
  RecordTypeList(referenceTypes);
}

void RecordSetContainerCall(const char *name, const char *newName, const ZQPermissionList *groups,
                            const ZQInternalIdList *subAdmins, const ZQContainerOwnerObjList *owners,
                            const char *label, const char *description, const uint32_t *type,
                            const ZQReferenceList *references, uint32_t removeFlag, const char *helpText,
                            const char *owner, const char *changeDiary, const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kSetContainer, name);
  RecordOptionalText(newName);
  RecordOptional(groups, RecordZQPermissionList);
  RecordOptional(subAdmins, RecordZQInternalIdList);
  RecordOptional(owners, RecordZQContainerOwnerObjList);
  RecordOptionalLongText(label);
  RecordOptionalLongText(description);
  RecordOptionalNumber(type);
  RecordGiven(references);
  if (references) {
    RecordZQReferenceList(references);
    RecordFlag(removeFlag != 0);
  }
  RecordOptionalObjectTail(helpText, owner, changeDiary, props);
}

void RecordCreateContainerCall(const char *name, const ZQPermissionList *groups, const ZQInternalIdList *subAdmins,
                               const ZQContainerOwnerObjList *owners, const char *label, const char *description,
                               uint32_t type, const ZQReferenceList *references, uint32_t removeFlag,
                               const char *helpText, const char *owner, const char *changeDiary,
                               const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kCreateContainer, name);
  RecordZQPermissionList(groups);
  RecordZQInternalIdList(subAdmins);
  RecordZQContainerOwnerObjList(owners);
  RecordLongText(label);
  RecordLongText(description);
  RecordNumber(type);
  RecordZQReferenceList(references);
  RecordFlag(removeFlag != 0);
  RecordObjectTail(helpText, owner, changeDiary, props);
}

void RecordDeleteContainerCall(const char *name, uint32_t option) {
  RecordHeaderWithData(RecordedCall::kDeleteContainer, name);
  RecordNumber(option);
}

void RecordGetListContainerCall(ZQTimestamp changedSince, const ZQContainerTypeList *types, uint32_t selection,
                                const ZQContainerOwnerObjList *owners) {
  RecordHeaderWithNumber(RecordedCall::kGetListContainer, static_cast<uint32_t>(changedSince));
  RecordTypeList(types);
  RecordNumber(selection);
  RecordZQContainerOwnerObjList(owners);
}

void RecordGetMultipleContainersCall(ZQTimestamp changedSince, const ZQNameList *names,
                                     const ZQContainerTypeList *types, uint32_t selection,
                                     const ZQContainerOwnerObjList *owners,
                                     const ZQReferenceTypeList *referenceTypes) {
  RecordHeaderWithNumber(RecordedCall::kGetMultipleContainers, static_cast<uint32_t>(changedSince));
  RecordZQNameList(names);
  RecordTypeList(types);
  RecordNumber(selection);
  RecordZQContainerOwnerObjList(owners);
  RecordTypeList(referenceTypes);
}

void PrintGetContainerOutputs(const ZQPermissionList *groups, const ZQInternalIdList *subAdmins,
                              const ZQContainerOwnerObjList *owners, const char *const *label,
                              const char *const *description, const uint32_t *type,
                              const ZQReferenceList *references, char *const *helpText,
                              const ZQTimestamp *timestamp, const char *owner, const char *lastChanged,
                              char *const *changeDiary, const ZQPropList *props) {
  if (groups) PrintZQPermissionList("", groups);
  if (subAdmins) PrintZQInternalIdList("Sub Admin Group List:", "   ", subAdmins);
  if (owners) PrintZQContainerOwnerObjList("", owners);
  if (label) PrintText("Label:", *label);
  if (description) PrintText("Description:", *description);
  PrintOptionalInteger("Type:", type);
  if (references) PrintZQReferenceList("", references);
  PrintObjectTail("", helpText, timestamp, owner, lastChanged, changeDiary, props);
}

void PrintGetMultipleContainersOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                       const ZQPermissionListList *groups, const ZQInternalIdListList *subAdmins,
                                       const ZQContainerOwnerObjListList *owners, const ZQTextStringList *labels,
                                       const ZQTextStringList *descriptions, const ZQUnsignedIntList *types,
                                       const ZQReferenceListList *references, const ObjectTailLists &tail) {
  uint32_t count = exists && exists->items ? exists->numItems : 0;
  for (uint32_t i = 0; i < count; i++) {
    if (!PrintObjectHead("Container Name:", names, exists, i)) continue;
    if (const ZQPermissionList *permissions = ItemOf(groups, i)) PrintZQPermissionList("Permissions", permissions);
    const ZQAccessNameType *owner = ItemOf(tail.owners, i), *changer = ItemOf(tail.lastChanged, i);
    PrintGetContainerOutputs(nullptr, ItemOf(subAdmins, i), ItemOf(owners, i), ItemOf(labels, i),
                             ItemOf(descriptions, i), ItemOf(types, i), ItemOf(references, i),
                             ItemOf(tail.helpTexts, i), ItemOf(tail.timestamps, i), owner ? *owner : nullptr,
                             changer ? *changer : nullptr, ItemOf(tail.changeDiaries, i), ItemOf(tail.props, i));
  }
}

void RecordGetListUserCall(uint32_t listType, ZQTimestamp changedSince) {
  RecordHeaderWithNumber(RecordedCall::kGetListUser, listType);
  RecordNumber(static_cast<uint32_t>(changedSince));
}

void RecordCreateAlertEventCall(const char *user, const char *text, int32_t priority, const char *sourceTag,
                                const char *server, const char *form, const char *objectId) {
  RecordHeaderWithData(RecordedCall::kCreateAlertEvent, user);
  RecordText(text);
  RecordNumber(static_cast<uint32_t>(priority));
  RecordText(sourceTag);
  RecordText(server);
  RecordText(form);
  RecordText(objectId);
}

void RecordRegisterForAlertsCall(int32_t port, uint32_t flags) {
  RecordHeaderWithNumber(RecordedCall::kRegisterForAlerts, static_cast<uint32_t>(port));
  RecordNumber(flags);
}

void RecordDeregisterForAlertsCall(int32_t port) {
  RecordHeaderWithNumber(RecordedCall::kDeregisterForAlerts, static_cast<uint32_t>(port));
}

void RecordGetListServerCall() { RecordHeader(RecordedCall::kGetListServer); }

void PrintGetListServerOutputs(const ZQServerNameList *servers) {
  PrintZQServerNameList("Server List:", "   ", servers);
}

void RecordGetListAlertUserCall() { RecordHeader(RecordedCall::kGetListAlertUser); }

void RecordGetAlertCountCall(const ZQQualifierStruct *qualifier) {
  RecordHeader(RecordedCall::kGetAlertCount);
  RecordZQQualifierStruct(qualifier);
}
