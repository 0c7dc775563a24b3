// Recorders and result outputs of the definition calls beside forms and
// fields: character menus, views, filters, escalations and active links.
#include <stdio.h>

#include "zqcmdlog.h"
#include "zqrecorders.h"
#include "zqreslog.h"
#include "zqresprint.h"

namespace {

void RecordDeleteCall(RecordedCall call, const char *name, uint32_t option) {
  RecordHeaderWithData(call, name);
  RecordNumber(option);
}

void RecordGetListCall(RecordedCall call, const char *schema, ZQTimestamp changedSince) {
  RecordHeader(call);
  RecordOptionalText(schema);
  RecordNumber(static_cast<uint32_t>(changedSince));
}

void RecordGetMultipleCall(RecordedCall call, ZQTimestamp changedSince, const ZQNameList *names) {
  RecordHeaderWithNumber(call, static_cast<uint32_t>(changedSince));
  RecordZQNameList(names);
}

}  // namespace

// What every set call ends with: the optional help text, owner, change
// diary and properties.
void RecordOptionalObjectTail(const char *helpText, const char *owner, const char *changeDiary,
                              const ZQPropList *props) {
  RecordOptionalLongText(helpText);
  RecordOptionalText(owner);
  RecordOptionalLongText(changeDiary);
  RecordOptional(props, RecordZQPropList);
}

// What every create call ends with.
void RecordObjectTail(const char *helpText, const char *owner, const char *changeDiary, const ZQPropList *props) {
  RecordLongText(helpText);
  RecordText(owner);
  RecordLongText(changeDiary);
  RecordZQPropList(props);
}

void PrintSchemaList(const char *prefix, const ZQWorkflowConnectStruct *connect) {
  if (!connect) return;
  char continuation[64];
  snprintf(continuation, sizeof continuation, "%s   ", prefix);
  const ZQNameList *names = connect->type == ZQWORKFLOW_CONN_SCHEMA_LIST ? connect->u.schemaList : nullptr;
  PrintZQNameList(PrefixedLabel(prefix, "Schema List:"), continuation, names);
}

void PrintOptionalInteger(const char *label, const uint32_t *value) {
  if (value) PrintInteger(label, static_cast<int32_t>(*value));
}

void PrintObjectTail(const char *prefix, char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                     const char *lastChanged, char *const *changeDiary, const ZQPropList *props) {
  if (helpText) PrintText(PrefixedLabel(prefix, "Help Text:"), *helpText);
  if (timestamp) PrintLong(PrefixedLabel(prefix, "Last Update Time:"), static_cast<int32_t>(*timestamp));
  if (owner) PrintText(PrefixedLabel(prefix, "Owner:"), owner);
  if (lastChanged) PrintText(PrefixedLabel(prefix, "Last Changed:"), lastChanged);
  if (changeDiary) PrintDiaryText(PrefixedLabel(prefix, "Change Diary:"), *changeDiary);
  if (props) PrintZQPropList(prefix, props);
}

// ---- character menus ----

void RecordGetCharMenuCall(const char *name) { RecordHeaderWithData(RecordedCall::kGetCharMenu, name); }

void RecordSetCharMenuCall(const char *name, const char *newName, const uint32_t *refreshCode,
                           const ZQCharMenuStruct *menu, const char *helpText, const char *owner,
                           const char *changeDiary, const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kSetCharMenu, name);
  RecordOptionalText(newName);
  RecordOptionalNumber(refreshCode);
  RecordOptional(menu, RecordZQCharMenuStruct);
  RecordOptionalObjectTail(helpText, owner, changeDiary, props);
}

void RecordCreateCharMenuCall(const char *name, uint32_t refreshCode, const ZQCharMenuStruct *menu,
                              const char *helpText, const char *owner, const char *changeDiary,
                              const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kCreateCharMenu, name);
  RecordNumber(refreshCode);
  RecordZQCharMenuStruct(menu);
  RecordObjectTail(helpText, owner, changeDiary, props);
}

void RecordDeleteCharMenuCall(const char *name, uint32_t option) {
  RecordDeleteCall(RecordedCall::kDeleteCharMenu, name, option);
}

void RecordGetListCharMenuCall(ZQTimestamp changedSince) {
  RecordHeaderWithNumber(RecordedCall::kGetListCharMenu, static_cast<uint32_t>(changedSince));
}

void RecordGetMultipleCharMenusCall(ZQTimestamp changedSince, const ZQNameList *names) {
  RecordGetMultipleCall(RecordedCall::kGetMultipleCharMenus, changedSince, names);
}

void RecordExpandCharMenuCall(const ZQCharMenuStruct *menu) {
  RecordHeader(RecordedCall::kExpandCharMenu);
  RecordZQCharMenuStruct(menu);
}

void PrintGetCharMenuOutputs(const uint32_t *refreshCode, const ZQCharMenuStruct *menu, char *const *helpText,
                             const ZQTimestamp *timestamp, const char *owner, const char *lastChanged,
                             char *const *changeDiary, const ZQPropList *props) {
  PrintOptionalInteger("Refresh code:", refreshCode);
  if (menu) PrintZQCharMenuStruct("", menu);
  PrintObjectTail("", helpText, timestamp, owner, lastChanged, changeDiary, props);
}

// ---- views ----

void RecordGetVUICall(const char *schema, ZQInternalId vui) {
  RecordHeaderWithData(RecordedCall::kGetVUI, schema);
  RecordNumber(vui);
}

void RecordSetVUICall(const char *schema, ZQInternalId vui, const char *name, const char *locale,
                      const uint32_t *type, const ZQPropList *props, const char *helpText, const char *owner,
                      const char *changeDiary) {
  RecordHeaderWithData(RecordedCall::kSetVUI, schema);
  RecordNumber(vui);
  RecordOptionalText(name);
  RecordOptionalText(locale);
  RecordOptionalNumber(type);
  RecordOptional(props, RecordZQPropList);
  RecordOptionalLongText(helpText);
  RecordOptionalText(owner);
  RecordOptionalLongText(changeDiary);
}

void RecordCreateVUICall(const char *schema, const ZQInternalId *vui, const char *name, const char *locale,
                         uint32_t type, const ZQPropList *props, const char *helpText, const char *owner,
                         const char *changeDiary) {
  RecordHeaderWithData(RecordedCall::kCreateVUI, schema);
  RecordNumber(vui ? *vui : 0);
  RecordText(name);
  RecordText(locale);
  RecordNumber(type);
  RecordZQPropList(props);
  RecordLongText(helpText);
  RecordText(owner);
  RecordLongText(changeDiary);
}

void RecordDeleteVUICall(const char *schema, ZQInternalId vui) {
  RecordDeleteCall(RecordedCall::kDeleteVUI, schema, vui);
}

void RecordGetListVUICall(const char *schema, ZQTimestamp changedSince) {
  RecordHeaderWithData(RecordedCall::kGetListVUI, schema);
  RecordNumber(static_cast<uint32_t>(changedSince));
}

void RecordGetMultipleVUIsCall(const char *schema, const ZQInternalIdList *vuis, ZQTimestamp changedSince) {
  RecordHeaderWithData(RecordedCall::kGetMultipleVUIs, schema);
  RecordOptional(vuis, RecordZQInternalIdList);
  RecordNumber(static_cast<uint32_t>(changedSince));
}

void PrintGetVUIOutputs(const char *name, const char *locale, const uint32_t *type, const ZQPropList *props,
                        char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                        const char *lastChanged, char *const *changeDiary) {
  if (name) PrintText("VUI Name:", name);
  if (locale) PrintText("Locale:", locale);
  PrintOptionalInteger("VUI Type:", type);
  if (props) PrintZQPropList("", props);
  PrintObjectTail("", helpText, timestamp, owner, lastChanged, changeDiary, nullptr);
}

// ---- filters ----

void RecordGetFilterCall(const char *name) { RecordHeaderWithData(RecordedCall::kGetFilter, name); }

void RecordSetFilterCall(const char *name, const char *newName, const uint32_t *order,
                         const ZQWorkflowConnectStruct *connect, const uint32_t *opSet, const uint32_t *enable,
                         const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                         const ZQFilterActionList *elseActions, const char *helpText, const char *owner,
                         const char *changeDiary, const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kSetFilter, name);
  RecordOptionalText(newName);
  RecordOptionalNumber(order);
  RecordZQWorkflowConnectStruct(connect);
  RecordOptionalNumber(opSet);
  RecordOptionalNumber(enable);
  RecordOptional(query, RecordZQQualifierStruct);
  RecordOptional(actions, RecordZQFilterActionList);
  RecordOptional(elseActions, RecordZQFilterActionList);
  RecordOptionalObjectTail(helpText, owner, changeDiary, props);
}

void RecordCreateFilterCall(const char *name, uint32_t order, const ZQWorkflowConnectStruct *connect,
                            uint32_t opSet, uint32_t enable, const ZQQualifierStruct *query,
                            const ZQFilterActionList *actions, const ZQFilterActionList *elseActions,
                            const char *helpText, const char *owner, const char *changeDiary,
                            const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kCreateFilter, name);
  RecordNumber(order);
  RecordZQWorkflowConnectStruct(connect);
  PrintToCommandLog("%u\n%u\n", opSet, enable);
  RecordZQQualifierStruct(query);
  RecordZQFilterActionList(actions);
  RecordZQFilterActionList(elseActions);
  RecordObjectTail(helpText, owner, changeDiary, props);
}

void RecordDeleteFilterCall(const char *name, uint32_t option) {
  RecordDeleteCall(RecordedCall::kDeleteFilter, name, option);
}

void RecordGetListFilterCall(const char *schema, ZQTimestamp changedSince) {
  RecordGetListCall(RecordedCall::kGetListFilter, schema, changedSince);
}

void RecordGetMultipleFiltersCall(ZQTimestamp changedSince, const ZQNameList *names) {
  RecordGetMultipleCall(RecordedCall::kGetMultipleFilters, changedSince, names);
}

void PrintGetFilterOutputs(const uint32_t *order, const ZQWorkflowConnectStruct *connect, const uint32_t *opSet,
                           const uint32_t *enable, const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                           const ZQFilterActionList *elseActions, char *const *helpText,
                           const ZQTimestamp *timestamp, const char *owner, const char *lastChanged,
                           char *const *changeDiary, const ZQPropList *props) {
  PrintOptionalInteger("Filter order:", order);
  PrintSchemaList("", connect);
  PrintOptionalInteger("Operations Bitmask:", opSet);
  PrintOptionalInteger("Enable Flag:", enable);
  if (query) PrintZQQualifierStruct("", query);
  if (actions) PrintZQFilterActionList("", "Filter If", actions);
  if (elseActions) PrintZQFilterActionList("", "Filter Else", elseActions);
  PrintObjectTail("", helpText, timestamp, owner, lastChanged, changeDiary, props);
}

// ---- escalations ----

void RecordGetEscalationCall(const char *name) { RecordHeaderWithData(RecordedCall::kGetEscalation, name); }

void RecordSetEscalationCall(const char *name, const char *newName, const ZQEscalationTimeStruct *time,
                             const ZQWorkflowConnectStruct *connect, const uint32_t *enable,
                             const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                             const ZQFilterActionList *elseActions, const char *helpText, const char *owner,
                             const char *changeDiary, const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kSetEscalation, name);
  RecordOptionalText(newName);
  RecordOptional(time, RecordEscalationTime);
  RecordZQWorkflowConnectStruct(connect);
  RecordOptionalNumber(enable);
  RecordOptional(query, RecordZQQualifierStruct);
  RecordOptional(actions, RecordZQFilterActionList);
  RecordOptional(elseActions, RecordZQFilterActionList);
  RecordOptionalObjectTail(helpText, owner, changeDiary, props);
}

void RecordCreateEscalationCall(const char *name, const ZQEscalationTimeStruct *time,
                                const ZQWorkflowConnectStruct *connect, uint32_t enable,
                                const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                                const ZQFilterActionList *elseActions, const char *helpText, const char *owner,
                                const char *changeDiary, const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kCreateEscalation, name);
  RecordEscalationTime(time);
  RecordZQWorkflowConnectStruct(connect);
  RecordNumber(enable);
  RecordZQQualifierStruct(query);
  RecordZQFilterActionList(actions);
  RecordZQFilterActionList(elseActions);
  RecordObjectTail(helpText, owner, changeDiary, props);
}

void RecordDeleteEscalationCall(const char *name, uint32_t option) {
  RecordDeleteCall(RecordedCall::kDeleteEscalation, name, option);
}

void RecordGetListEscalationCall(const char *schema, ZQTimestamp changedSince) {
  RecordGetListCall(RecordedCall::kGetListEscalation, schema, changedSince);
}

void RecordGetMultipleEscalationsCall(ZQTimestamp changedSince, const ZQNameList *names) {
  RecordGetMultipleCall(RecordedCall::kGetMultipleEscalations, changedSince, names);
}

void PrintGetEscalationOutputs(const ZQEscalationTimeStruct *time, const ZQWorkflowConnectStruct *connect,
                               const uint32_t *enable, const ZQQualifierStruct *query,
                               const ZQFilterActionList *actions, const ZQFilterActionList *elseActions,
                               char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                               const char *lastChanged, char *const *changeDiary, const ZQPropList *props) {
  if (time) {
    PrintInteger("Escalation Interval:", time->u.interval);
    PrintInteger("Escalation Monthday:", time->u.date.monthday);
    PrintInteger("Escalation Weekday:", time->u.date.weekday);
    PrintInteger("Escalation Hourmask:", time->u.date.hourmask);
    PrintInteger("Escalation Minute:", static_cast<int32_t>(time->u.date.minute));
  }
  PrintSchemaList("", connect);
  PrintOptionalInteger("Enable Flag:", enable);
  if (query) PrintZQQualifierStruct("", query);
  if (actions) PrintZQFilterActionList("", "Escalation If", actions);
  if (elseActions) PrintZQFilterActionList("", "Escalation Else", elseActions);
  PrintObjectTail("", helpText, timestamp, owner, lastChanged, changeDiary, props);
}

// ---- active links ----

void RecordGetActiveLinkCall(const char *name) { RecordHeaderWithData(RecordedCall::kGetActiveLink, name); }

void RecordSetActiveLinkCall(const char *name, const char *newName, const uint32_t *order,
                             const ZQWorkflowConnectStruct *connect, const ZQInternalIdList *groups,
                             const uint32_t *executeMask, const ZQInternalId *controlField,
                             const ZQInternalId *focusField, const uint32_t *enable, const ZQQualifierStruct *query,
                             const ZQActiveLinkActionList *actions, const ZQActiveLinkActionList *elseActions,
                             const char *helpText, const char *owner, const char *changeDiary,
                             const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kSetActiveLink, name);
  RecordOptionalText(newName);
  RecordOptionalNumber(order);
  RecordZQWorkflowConnectStruct(connect);
  RecordOptional(groups, RecordZQInternalIdList);
  RecordOptionalNumber(executeMask);
  RecordOptionalNumber(controlField);
  RecordOptionalNumber(focusField);
  RecordOptionalNumber(enable);
  RecordOptional(query, RecordZQQualifierStruct);
  RecordOptional(actions, RecordZQActiveLinkActionList);
  RecordOptional(elseActions, RecordZQActiveLinkActionList);
  RecordOptionalObjectTail(helpText, owner, changeDiary, props);
}

void RecordCreateActiveLinkCall(const char *name, uint32_t order, const ZQWorkflowConnectStruct *connect,
                                const ZQInternalIdList *groups, uint32_t executeMask,
                                const ZQInternalId *controlField, const ZQInternalId *focusField, uint32_t enable,
                                const ZQQualifierStruct *query, const ZQActiveLinkActionList *actions,
                                const ZQActiveLinkActionList *elseActions, const char *helpText,
                                const char *owner, const char *changeDiary, const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kCreateActiveLink, name);
  RecordNumber(order);
  RecordZQWorkflowConnectStruct(connect);
  RecordZQInternalIdList(groups);
  RecordNumber(executeMask);
  RecordNumber(controlField ? *controlField : 0);
  RecordNumber(focusField ? *focusField : 0);
  RecordNumber(enable);
  RecordZQQualifierStruct(query);
  RecordZQActiveLinkActionList(actions);
  RecordZQActiveLinkActionList(elseActions);
  RecordObjectTail(helpText, owner, changeDiary, props);
}

void RecordDeleteActiveLinkCall(const char *name, uint32_t option) {
  RecordDeleteCall(RecordedCall::kDeleteActiveLink, name, option);
}

void RecordGetListActiveLinkCall(const char *schema, ZQTimestamp changedSince) {
  RecordGetListCall(RecordedCall::kGetListActiveLink, schema, changedSince);
}

void RecordGetMultipleActiveLinksCall(ZQTimestamp changedSince, const ZQNameList *names) {
  RecordGetMultipleCall(RecordedCall::kGetMultipleActiveLinks, changedSince, names);
}

void PrintGetActiveLinkOutputs(const char *prefix, const uint32_t *order, const ZQWorkflowConnectStruct *connect,
                               const ZQInternalIdList *groups, const uint32_t *executeMask,
                               const ZQInternalId *controlField, const ZQInternalId *focusField,
                               const uint32_t *enable, const ZQQualifierStruct *query,
                               const ZQActiveLinkActionList *actions, const ZQActiveLinkActionList *elseActions,
                               char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                               const char *lastChanged, char *const *changeDiary, const ZQPropList *props) {
  char continuation[16];
  snprintf(continuation, sizeof continuation, "%s   ", prefix);
  PrintOptionalInteger(PrefixedLabel(prefix, "Execution order:"), order);
  PrintSchemaList(prefix, connect);
  if (groups) PrintZQInternalIdList(PrefixedLabel(prefix, "Group List:"), continuation, groups);
  PrintOptionalInteger(PrefixedLabel(prefix, "Execute Bitmask:"), executeMask);
  if (controlField) PrintUnsignedLong(PrefixedLabel(prefix, "Control Field:"), *controlField);
  if (focusField) PrintUnsignedLong(PrefixedLabel(prefix, "Focus Field:"), *focusField);
  PrintOptionalInteger(PrefixedLabel(prefix, "Enable Flag:"), enable);
  if (query) PrintZQQualifierStruct(prefix, query);
  if (actions) PrintZQActiveLinkActionList(prefix, "If", actions);
  if (elseActions) PrintZQActiveLinkActionList(prefix, "Else", elseActions);
  PrintObjectTail(prefix, helpText, timestamp, owner, lastChanged, changeDiary, props);
}
