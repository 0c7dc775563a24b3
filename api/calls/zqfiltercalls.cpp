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
struct FilterParts {
  ZQWorkflowConnectStruct *connect;
  uint32_t *opSet, *enable;
  ZQQualifierStruct *query;
  ZQFilterActionList *ifs, *elses;
  const char *owner;
  ZQPropList *props;
};

int CheckParts(const FilterParts &p, bool create, ZQStatusList *status) {
  int r = 0;
  if ((r = CheckConnect(p.connect, status)) >= ZQRETURN_ERROR) return r;
  if (p.opSet && *p.opSet > ZQMAX_FILTER_OPERATION_MASK)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_OPERATION_MASK, nullptr);
  if ((r = CheckEnable(p.enable, status)) >= ZQRETURN_ERROR) return r;
  if ((r = CheckQualifier(p.query, true, status)) >= ZQRETURN_ERROR) return r;
  if ((create || p.ifs) && (r = CheckFilterActions(p.ifs, false, false, status)) >= ZQRETURN_ERROR) return r;
  if (p.elses && p.elses->numItems && (r = CheckFilterActions(p.elses, false, true, status)) >= ZQRETURN_ERROR)
    return r;
  return CheckOwnerAndProps(p.owner, p.props, status);
}

// Fills the request's parts; a part not given travels empty, an enable
// not given as 1.
void FillParts(const FilterParts &p, const ConnectOnWire &connect, ZQSetFilterRequest *r) {
  r->schemas = connect.get();
  r->opSet = p.opSet ? *p.opSet : 0;
  r->enable = p.enable ? *p.enable : 1;
  if (p.query) r->query = *p.query;
  if (p.ifs) r->actions = *p.ifs;
  if (p.elses) r->elseActions = *p.elses;
  r->owner = const_cast<char *>(p.owner);
  if (p.props) r->objProps = *p.props;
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
  const ObjectTail tail{helpText, timestamp, owner, lastChanged, changeDiary, objPropList};
  tail.Empty();
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetFilterCall(name); }, [&] {
    PrintGetFilterOutputs(order, schemaList, opSet, enable, query, actionList, elseList, helpText, timestamp, owner,
                          lastChanged, changeDiary, objPropList);
  });
  ZQObjectGetRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  request.wanted = Bit(query, zqfiltercalls::kWantQuery) | Bit(actionList, zqfiltercalls::kWantIf) |
                   Bit(elseList, zqfiltercalls::kWantElse) | Bit(helpText, zqfiltercalls::kWantHelp) |
                   Bit(changeDiary, zqfiltercalls::kWantDiary) | Bit(objPropList, zqfiltercalls::kWantProps);
  result = call.Send(zqfiltercalls::kGetFilter, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetFilterResult *>(reply);
    if (order) *order = r->order;
    TakeConnect(schemaList, r->schemas, status);
    if (opSet) *opSet = r->opSet;
    if (enable) *enable = r->enable;
    TakeOutput(query, r->query);
    TakeOutput(actionList, r->actions);
    TakeOutput(elseList, r->elseActions);
    tail.Take(r);
    return true;
  });
  int listed = HighestMessageType(status);
  return listed > result ? listed : result;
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
  zqfiltercalls::FilterParts parts{schemaList, opSet, enable, query, actionList, elseList, owner, objPropList};
  if ((result = zqfiltercalls::CheckParts(parts, false, status)) >= ZQRETURN_ERROR) return result;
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
  zqfiltercalls::FillParts(parts, connect, &request);
  request.helpText = const_cast<char *>(helpText);
  request.changeDiary = const_cast<char *>(changeDiary);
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
  zqfiltercalls::FilterParts parts{schemaList, &opSet, &enable, query, actionList, elseList, owner, objPropList};
  if ((result = zqfiltercalls::CheckParts(parts, true, status)) >= ZQRETURN_ERROR) return result;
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
  zqfiltercalls::FillParts(parts, connect, &request);
  request.helpText = const_cast<char *>(helpText);
  request.changeDiary = const_cast<char *>(changeDiary);
  return call.Send(zqfiltercalls::kCreateFilter, &request);
}

extern "C" int ZQDeleteFilter(ZQControlStruct *control, const char *name, uint32_t deleteOption,
                              ZQStatusList *status) {
  return DeleteWorkflowObject(control, name, deleteOption, zqfiltercalls::kDeleteFilter, RecordDeleteFilterCall,
                              status);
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
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (nameList && nameList->numItems && (result = CheckNameList(nameList, true, status)) >= ZQRETURN_ERROR)
    return result;
  call.Record([&] { RecordGetMultipleFiltersCall(changedSince, nameList); }, [&] {
    PrintGetMultipleFiltersOutputs(existList, filterNames, orders, schemaLists, opSets, enables, queries, actionLists,
                                   elseLists, {helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists});
  });
  ZQMultipleGetRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  if (nameList) request.names = *nameList;
  request.wanted = Bit(existList, 1) | Bit(filterNames, 2) | Bit(orders, 4) | Bit(schemaLists, 8) |
                   Bit(opSets, 16) | Bit(enables, 32) | Bit(queries, 64) | Bit(actionLists, 128) |
                   Bit(elseLists, 256) | tail.Wanted(512);
  request.changedSince = changedSince;
  result = call.Send(zqfiltercalls::kGetMultipleFilters, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetMultipleFiltersResult *>(reply);
    TakeOutput(existList, r->exists);
    TakeOutput(filterNames, r->names);
    TakeOutput(orders, r->orders);
    TakeConnects(schemaLists, r->schemas, status);
    TakeOutput(opSets, r->opSets);
    TakeOutput(enables, r->enables);
    TakeOutput(queries, r->queries);
    TakeOutput(actionLists, r->actions);
    TakeOutput(elseLists, r->elseActions);
    tail.Take(r);
    return true;
  });
  return tail.Finish(result, status);
}
