// The calls on filters: get, set, create, delete, list and get several.
// Each opens as every exported call does, checks its arguments, prepares
// in class 0 (changes) or 1 (reads), both with the normal time-out, and
// takes the step to the server; outputs are emptied first so they are
// defined on every return.
#include <string.h>

#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqschema.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubworkflow.h"
#include "zqworkflowcall.h"

namespace zqfiltercalls {

constexpr ServerCall kGetFilter{CallGetFilterV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kSetFilter{CallSetFilterV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE, kMainClass};
constexpr ServerCall kCreateFilter{CallCreateFilterV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                   kMainClass};
constexpr ServerCall kDeleteFilter{CallDeleteFilterV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                   kMainClass};
constexpr ServerCall kGetListFilter{CallGetListFilterV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                    kFastClass};
constexpr ServerCall kGetMultipleFilters{CallGetMultipleFiltersV11, kFastClass, kNormalTimeout,
                                         ZQERR_TIMEOUT_READ, kFastClass};

enum : uint32_t { kWantQuery = 1, kWantIf = 2, kWantElse = 4, kWantHelp = 8, kWantDiary = 16, kWantProps = 32 };
enum : uint32_t {
  kChangeName = 1, kChangeOrder = 2, kChangeConnect = 4, kChangeOpSet = 8, kChangeEnable = 16, kChangeQuery = 32,
  kChangeIf = 64, kChangeElse = 128, kChangeHelp = 256, kChangeOwner = 512, kChangeDiary = 1024,
  kChangeProps = 2048,
};

// The parts set and create send, checked in the order the server expects.
int CheckParts(const ZQWorkflowConnectStruct *connect, const uint32_t *opSet,
               const WorkflowParts<ZQFilterActionList> &p, bool create, ZQStatusList *status) {
  int r = 0;
  if ((r = CheckConnect(connect, status)) >= ZQRETURN_ERROR) return r;
  if (opSet && *opSet > ZQMAX_FILTER_OPERATION_MASK)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_OPERATION_MASK, nullptr);
  return p.Check(
      create,
      [](ZQFilterActionList *list, bool isElse, ZQStatusList *s) { return CheckFilterActions(list, false, isElse, s); },
      status);
}

}  // namespace zqfiltercalls

extern "C" int ZQGetFilter(ZQControlStruct *control, const char *name, uint32_t *order,
                           ZQWorkflowConnectStruct *schemaList, uint32_t *opSet, uint32_t *enable,
                           ZQQualifierStruct *query, ZQFilterActionList *actionList, ZQFilterActionList *elseList,
                           char **helpText, ZQTimestamp *timestamp, ZQAccessNameType owner,
                           ZQAccessNameType lastChanged, char **changeDiary, ZQPropList *objPropList,
                           ZQStatusList *status) {
  if (order) *order = 0;
  if (schemaList) *schemaList = {};
  if (opSet) *opSet = 0;
  if (enable) *enable = 0;
  if (query) *query = {};
  EmptyOutputs(actionList, elseList);
  const uint32_t wanted = Bit(query, zqfiltercalls::kWantQuery) | Bit(actionList, zqfiltercalls::kWantIf) |
                          Bit(elseList, zqfiltercalls::kWantElse) | Bit(helpText, zqfiltercalls::kWantHelp) |
                          Bit(changeDiary, zqfiltercalls::kWantDiary) | Bit(objPropList, zqfiltercalls::kWantProps);
  return GetWorkflowObject<ZQGetFilterResult>(
      control, name, wanted, {helpText, timestamp, owner, lastChanged, changeDiary, objPropList},
      zqfiltercalls::kGetFilter, [&] { RecordGetFilterCall(name); },
      [&] {
        PrintGetFilterOutputs(order, schemaList, opSet, enable, query, actionList, elseList, helpText, timestamp, owner,
                              lastChanged, changeDiary, objPropList);
      },
      [&](ZQGetFilterResult *r) {
        if (order) *order = r->order;
        TakeConnect(schemaList, r->schemas, status);
        if (opSet) *opSet = r->opSet;
        if (enable) *enable = r->enable;
        TakeOutput(query, r->query);
        TakeOutput(actionList, r->actions);
        TakeOutput(elseList, r->elseActions);
      },
      status);
}

extern "C" int ZQSetFilter(ZQControlStruct *control, const char *name, const char *newName, uint32_t *order,
                           ZQWorkflowConnectStruct *schemaList, uint32_t *opSet, uint32_t *enable,
                           ZQQualifierStruct *query, ZQFilterActionList *actionList, ZQFilterActionList *elseList,
                           const char *helpText, const char *owner, const char *changeDiary,
                           ZQPropList *objPropList, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndRename(control, name, newName, status);
  if (result >= ZQRETURN_ERROR) return result;
  bool rename = newName && newName[0] && strcmp(newName, name) != 0;
  uint32_t mask = Bit(rename ? name : nullptr, zqfiltercalls::kChangeName) | Bit(order, zqfiltercalls::kChangeOrder) |
                  Bit(ConnectGiven(schemaList) ? schemaList : nullptr, zqfiltercalls::kChangeConnect) |
                  Bit(opSet, zqfiltercalls::kChangeOpSet) | Bit(enable, zqfiltercalls::kChangeEnable) |
                  Bit(query, zqfiltercalls::kChangeQuery) | Bit(actionList, zqfiltercalls::kChangeIf) |
                  Bit(elseList, zqfiltercalls::kChangeElse) | Bit(helpText, zqfiltercalls::kChangeHelp) |
                  Bit(owner, zqfiltercalls::kChangeOwner) | Bit(changeDiary, zqfiltercalls::kChangeDiary) |
                  Bit(objPropList, zqfiltercalls::kChangeProps);
  if (order && (result = CheckOrder(*order, status)) >= ZQRETURN_ERROR) return result;
  if (!mask) return AddStatus(status, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE, nullptr);
  const WorkflowParts<ZQFilterActionList> parts{enable,   query, actionList,  elseList,
                                                helpText, owner, changeDiary, objPropList};
  if ((result = zqfiltercalls::CheckParts(schemaList, opSet, parts, false, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordSetFilterCall(name, newName, order, schemaList, opSet, enable, query, actionList, elseList, helpText, owner,
                        changeDiary, objPropList);
  });
  ZQSetFilterRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  ConnectOnWire connect;
  if (!connect.Take(schemaList, status)) return call.Result();
  request.name = const_cast<char *>(name);
  request.changeMask = mask;
  request.newName = const_cast<char *>(rename ? newName : "");
  request.order = order ? *order : 0;
  request.opSet = opSet ? *opSet : 0;
  parts.Fill(connect, &request);
  return call.Send(zqfiltercalls::kSetFilter, &request);
}

extern "C" int ZQCreateFilter(ZQControlStruct *control, const char *name, uint32_t order,
                              ZQWorkflowConnectStruct *schemaList, uint32_t opSet, uint32_t enable,
                              ZQQualifierStruct *query, ZQFilterActionList *actionList,
                              ZQFilterActionList *elseList, const char *helpText, const char *owner,
                              const char *changeDiary, ZQPropList *objPropList, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = CheckOrder(order, status)) >= ZQRETURN_ERROR) return result;
  const WorkflowParts<ZQFilterActionList> parts{&enable,  query, actionList,  elseList,
                                                helpText, owner, changeDiary, objPropList};
  if ((result = zqfiltercalls::CheckParts(schemaList, &opSet, parts, true, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordCreateFilterCall(name, order, schemaList, opSet, enable, query, actionList, elseList, helpText, owner,
                           changeDiary, objPropList);
  });
  ZQCreateFilterRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  ConnectOnWire connect;
  if (!connect.Take(schemaList, status)) return call.Result();
  request.name = const_cast<char *>(name);
  request.order = order;
  request.opSet = opSet;
  parts.Fill(connect, &request);
  return call.Send(zqfiltercalls::kCreateFilter, &request);
}

extern "C" int ZQDeleteFilter(ZQControlStruct *control, const char *name, uint32_t deleteOption,
                              ZQStatusList *status) {
  return DeleteDefinition<ZQNameRequest>(control, name, deleteOption, zqfiltercalls::kDeleteFilter,
                                         RecordDeleteFilterCall, status);
}

extern "C" int ZQGetListFilter(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince,
                               ZQPropList *objPropList, ZQNameList *nameList, ZQStatusList *status) {
  return GetListWorkflowObjects(control, schema, changedSince, objPropList, nameList, zqfiltercalls::kGetListFilter,
                                RecordGetListFilterCall, "Filter List:", status);
}

extern "C" int ZQGetMultipleFilters(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *nameList,
                                    ZQBooleanList *existList, ZQNameList *filterNames, ZQUnsignedIntList *orders,
                                    ZQWorkflowConnectList *schemaLists, ZQUnsignedIntList *opSets,
                                    ZQUnsignedIntList *enables, ZQQualifierList *queries,
                                    ZQFilterActionListList *actionLists, ZQFilterActionListList *elseLists,
                                    ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                                    ZQAccessNameList *owners, ZQAccessNameList *lastChanged,
                                    ZQTextStringList *changeDiaries, ZQPropListList *objPropLists,
                                    ZQStatusList *status) {
  EmptyOutputs(existList, filterNames, orders, schemaLists, opSets, enables, queries, actionLists, elseLists);
  MultipleTail tail(helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists);
  const uint32_t wanted = Bit(existList, 1) | Bit(filterNames, 2) | Bit(orders, 4) | Bit(schemaLists, 8) |
                          Bit(opSets, 16) | Bit(enables, 32) | Bit(queries, 64) | Bit(actionLists, 128) |
                          Bit(elseLists, 256) | tail.Wanted(512);
  return GetMultipleWorkflowObjects<ZQGetMultipleFiltersResult>(
      control, changedSince, nameList, wanted, tail, zqfiltercalls::kGetMultipleFilters,
      [&] { RecordGetMultipleFiltersCall(changedSince, nameList); },
      [&] {
        PrintGetMultipleFiltersOutputs(existList, filterNames, orders, schemaLists, opSets, enables, queries,
                                       actionLists, elseLists,
                                       {helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists});
      },
      [&](ZQGetMultipleFiltersResult *r) {
        TakeOutput(existList, r->exists);
        TakeOutput(filterNames, r->names);
        TakeOutput(orders, r->orders);
        TakeConnects(schemaLists, r->schemas, status);
        TakeOutput(opSets, r->opSets);
        TakeOutput(enables, r->enables);
        TakeOutput(queries, r->queries);
        TakeOutput(actionLists, r->actions);
        TakeOutput(elseLists, r->elseActions);
      },
      status);
}
