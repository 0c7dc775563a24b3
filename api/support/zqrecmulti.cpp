// Result outputs of the calls that get several definitions beside forms and
// fields: one group per object, as many as the exists flags; an object's
// items follow only when it exists. Names come from the returned name
// list, "???" when the caller asked for none.
#include <stdio.h>

#include "zqrecorders.h"
#include "zqreslog.h"
#include "zqresprint.h"

namespace {

constexpr char kNested[] = "   ";

uint32_t ObjectCount(const ZQBooleanList *exists) { return exists && exists->items ? exists->numItems : 0; }

void PrintFireTime(const ZQEscalationTimeStruct &time) {
  if (time.escalationTmType == ZQESCALATION_TYPE_INTERVAL) {
    PrintInteger("   Fire Interval:", time.u.interval);
  } else if (time.escalationTmType == ZQESCALATION_TYPE_TIMEMARK) {
    char text[80];
    snprintf(text, sizeof text, "mdy 0x%0*lx wkdy 0x%0*lx hr 0x%0*lx min %u", 8,
             static_cast<unsigned long>(static_cast<uint32_t>(time.u.date.monthday)), 8,
             static_cast<unsigned long>(static_cast<uint32_t>(time.u.date.weekday)), 8,
             static_cast<unsigned long>(static_cast<uint32_t>(time.u.date.hourmask)), time.u.date.minute);
    PrintText("   Fire Times:", text);
  } else {
    PrintInteger("   Unknown Type:", static_cast<int32_t>(time.escalationTmType));
  }
}

// The forms, enable flag, qualification and action lists of one filter or
// escalation.
void PrintFilterParts(uint32_t i, const ZQWorkflowConnectList *connects, const ZQUnsignedIntList *enables,
                      const ZQQualifierList *queries, const ZQFilterActionListList *actions,
                      const ZQFilterActionListList *elseActions, const ZQUnsignedIntList *opSets = nullptr) {
  PrintSchemaList(kNested, ItemOf(connects, i));
  PrintOptionalInteger("   Operations Bitmask:", ItemOf(opSets, i));
  PrintOptionalInteger("   Enable Flag:", ItemOf(enables, i));
  if (const ZQQualifierStruct *query = ItemOf(queries, i)) PrintZQQualifierStruct(kNested, query);
  if (const ZQFilterActionList *list = ItemOf(actions, i)) PrintZQFilterActionList(kNested, "If", list);
  if (const ZQFilterActionList *list = ItemOf(elseActions, i)) PrintZQFilterActionList(kNested, "Else", list);
}

}  // namespace

bool PrintObjectHead(const char *label, const ZQNameList *names, const ZQBooleanList *exists, uint32_t i) {
  const ZQNameType *name = ItemOf(names, i);
  PrintText(label, name ? *name : "???");
  PrintBoolean("   Exists?:", exists->items[i]);
  return exists->items[i] != 0;
}

void ObjectTailLists::Print(uint32_t i) const {
  const ZQAccessNameType *owner = ItemOf(owners, i), *changer = ItemOf(lastChanged, i);
  PrintObjectTail(kNested, ItemOf(helpTexts, i), ItemOf(timestamps, i), owner ? *owner : nullptr,
                  changer ? *changer : nullptr, ItemOf(changeDiaries, i), ItemOf(props, i));
}

void PrintGetMultipleCharMenusOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                      const ZQUnsignedIntList *refreshCodes, const ZQCharMenuStructList *menus,
                                      const ObjectTailLists &tail) {
  for (uint32_t i = 0; i < ObjectCount(exists); i++) {
    if (!PrintObjectHead("Char Menu Name:", names, exists, i)) continue;
    PrintOptionalInteger("   Refresh Code:", ItemOf(refreshCodes, i));
    if (const ZQCharMenuStruct *menu = ItemOf(menus, i)) PrintZQCharMenuStruct(kNested, menu);
    tail.Print(i);
  }
}

void PrintGetMultipleVUIsOutputs(const ZQBooleanList *exists, const ZQInternalIdList *ids, const ZQNameList *names,
                                 const ZQServerNameList *locales, const ZQUnsignedIntList *types,
                                 const ObjectTailLists &tail) {
  for (uint32_t i = 0; i < ObjectCount(exists); i++) {
    if (const ZQInternalId *id = ItemOf(ids, i)) PrintInteger("VUI Id:", static_cast<int32_t>(*id));
    PrintBoolean("   Exists?:", exists->items[i]);
    if (!exists->items[i]) continue;
    const ZQNameType *name = ItemOf(names, i);
    PrintText("VUI Name:", name ? *name : "???");
    PrintOptionalInteger("VUI Type:", ItemOf(types, i));
    if (const ZQServerNameType *locale = ItemOf(locales, i)) PrintText("   Locale:", *locale);
    tail.Print(i);
  }
}

void PrintGetMultipleFiltersOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                    const ZQUnsignedIntList *orders, const ZQWorkflowConnectList *connects,
                                    const ZQUnsignedIntList *opSets, const ZQUnsignedIntList *enables,
                                    const ZQQualifierList *queries, const ZQFilterActionListList *actions,
                                    const ZQFilterActionListList *elseActions, const ObjectTailLists &tail) {
  for (uint32_t i = 0; i < ObjectCount(exists); i++) {
    if (!PrintObjectHead("Filter Name:", names, exists, i)) continue;
    PrintOptionalInteger("   Execution Order:", ItemOf(orders, i));
    PrintFilterParts(i, connects, enables, queries, actions, elseActions, opSets);
    tail.Print(i);
  }
}

void PrintGetMultipleEscalationsOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                        const ZQEscalationTimeList *times, const ZQWorkflowConnectList *connects,
                                        const ZQUnsignedIntList *enables, const ZQQualifierList *queries,
                                        const ZQFilterActionListList *actions,
                                        const ZQFilterActionListList *elseActions, const ObjectTailLists &tail) {
  for (uint32_t i = 0; i < ObjectCount(exists); i++) {
    if (!PrintObjectHead("Escalation Name:", names, exists, i)) continue;
    if (const ZQEscalationTimeStruct *time = ItemOf(times, i)) PrintFireTime(*time);
    PrintFilterParts(i, connects, enables, queries, actions, elseActions);
    tail.Print(i);
  }
}

void PrintGetMultipleActiveLinksOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                        const ZQUnsignedIntList *orders, const ZQWorkflowConnectList *connects,
                                        const ZQInternalIdListList *groups, const ZQUnsignedIntList *executeMasks,
                                        const ZQInternalIdList *controlFields, const ZQInternalIdList *focusFields,
                                        const ZQUnsignedIntList *enables, const ZQQualifierList *queries,
                                        const ZQActiveLinkActionListList *actions,
                                        const ZQActiveLinkActionListList *elseActions, const ObjectTailLists &tail) {
  for (uint32_t i = 0; i < ObjectCount(exists); i++) {
    if (!PrintObjectHead("Active Link Name:", names, exists, i)) continue;
    PrintGetActiveLinkOutputs(kNested, ItemOf(orders, i), ItemOf(connects, i), ItemOf(groups, i),
                              ItemOf(executeMasks, i), ItemOf(controlFields, i), ItemOf(focusFields, i),
                              ItemOf(enables, i), ItemOf(queries, i), ItemOf(actions, i), ItemOf(elseActions, i),
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    tail.Print(i);
  }
}
