// Recorders and result outputs of the container, user, alert and
// application state calls, the currency ratio sets, entry points, extension
// candidates and the SQL of active links.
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

void RecordGetListApplicationStateCall() { RecordHeader(RecordedCall::kGetListApplicationState); }

void RecordGetApplicationStateCall(const char *application) {
  RecordHeaderWithData(RecordedCall::kGetApplicationState, application);
}

void RecordSetApplicationStateCall(const char *application, const char *state) {
  RecordHeaderWithData(RecordedCall::kSetApplicationState, application);
  RecordText(state);
}

void RecordGetMultipleCurrencyRatioSetsCall(const ZQTimestampList *changedSince) {
  RecordHeader(RecordedCall::kGetMultipleCurrencyRatioSets);
  RecordList(changedSince, [](ZQTimestamp t) { RecordNumber(static_cast<uint32_t>(t)); });
}

void PrintCurrencyRatioSets(const ZQTextStringList *sets) {
  if (!sets) return;
  uint32_t count = sets->items ? sets->numItems : 0;
  PrintToResultLog("Currency Ratio Sets : %u\n", count);
  for (uint32_t i = 0; i < count; i++) PrintText("   Ratio Set:", sets->items[i]);
}

void RecordGetMultipleEntryPointsCall(ZQTimestamp changedSince, const ZQNameList *applications,
                                      const ZQReferenceTypeList *referenceTypes, const char *displayTag,
                                      const int32_t *vuiType, uint32_t selector) {
  RecordHeaderWithNumber(RecordedCall::kGetMultipleEntryPoints, static_cast<uint32_t>(changedSince));
  RecordZQNameList(applications);
  RecordTypeList(referenceTypes);
  RecordOptionalText(displayTag);
  RecordOptional(vuiType, [](const int32_t *type) { RecordSigned(*type); });
  RecordNumber(selector);
}

void PrintEntryPoints(const ZQNameList *names, const ZQUnsignedIntList *types, const ZQTextStringList *labels,
                      const ZQNameList *applications) {
  uint32_t count = names && names->items ? names->numItems : 0;
  PrintToResultLog("Entry Points : %u\n", count);
  for (uint32_t i = 0; i < count; i++) {
    PrintText("   Entry Point Name:", names->items[i]);
    if (auto *type = ItemOf(types, i)) PrintUnsignedLong("   Entry Point Type:", *type);
    if (auto *label = ItemOf(labels, i)) PrintText("   Display Label:", *label);
    if (auto *application = ItemOf(applications, i)) PrintText("   Application:", *application);
  }
}

void RecordGetListExtSchemaCandidatesCall(uint32_t schemaType) {
  RecordHeaderWithNumber(RecordedCall::kGetListExtSchemaCandidates, schemaType);
}

void PrintSchemaCandidates(const ZQCompoundSchemaList *schemas) {
  uint32_t count = schemas && schemas->items ? schemas->numItems : 0;
  PrintToResultLog("Schema Candidates : %u\n", count);
  for (uint32_t i = 0; i < count; i++) PrintZQCompoundSchema("   ", &schemas->items[i]);
}

void RecordGetMultipleExtFieldCandidatesCall(const ZQCompoundSchema *schema) {
  RecordHeader(RecordedCall::kGetMultipleExtFieldCandidates);
  RecordZQCompoundSchema(schema);
}

void PrintFieldCandidates(const ZQFieldMappingList *mappings, const ZQFieldLimitList *limits,
                          const ZQUnsignedIntList *types) {
  uint32_t count = mappings && mappings->items ? mappings->numItems : 0;
  for (uint32_t i = 0; i < count; i++) {
    PrintFieldMapping("", &mappings->items[i]);
    if (auto *limit = ItemOf(limits, i)) PrintZQFieldLimitStruct("", limit);
    if (auto *type = ItemOf(types, i)) PrintUnsignedLong("Datatype: ", *type);
  }
}

void RecordGetListSQLForActiveLinkCall(const char *name, uint32_t action, int32_t selector2, ZQTimestamp time,
                                       const ZQFieldValueList *keywords, const ZQFieldValueList *parameters,
                                       uint32_t maxRows, const void *numMatches, const void *returnedCommand) {
  RecordHeaderWithData(RecordedCall::kGetListSQLForActiveLink, name);
  RecordNumber(action);
  RecordSigned(selector2);
  RecordNumber(static_cast<uint32_t>(time));
  RecordZQFieldValueList(parameters);
  RecordZQFieldValueList(keywords);
  RecordNumber(maxRows);
  RecordGiven(numMatches);
  RecordGiven(returnedCommand);
}

void PrintActiveLinkSQLOutputs(const ZQValueListList *rows, const uint32_t *numMatches,
                               char *const *returnedCommand) {
  if (rows) PrintZQValueListList(rows);
  PrintOptionalInteger("Number of Matches:", numMatches);
  if (returnedCommand) PrintText("Returned Command:", *returnedCommand);
}

void PrintActiveLinkProcessOutputs(const int32_t *returnStatus, char *const *output, char *const *returnedCommand) {
  if (returnStatus) PrintInteger("Return Status:", *returnStatus);
  if (output) PrintText("Process Output:", *output);
  if (returnedCommand) PrintText("Returned Command:", *returnedCommand);
}
