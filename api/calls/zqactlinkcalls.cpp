// The calls on active links: get, set, create, delete, list and get
// several, built as the filter calls are, with groups, execute mask and
// control and focus fields in place of the operation mask. Get several
// is prepared in class 1 but goes to the class-2 program with the long
// time-out. Report files that actions name on the user's disk go up as
// support files of a stored active link (zqreportfiles.h).
#include <string.h>

#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqrecorders.h"
#include "zqreportfiles.h"
#include "zqresprint.h"
#include "zqschema.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubworkflow.h"
#include "zqworkflowcall.h"

namespace zqactlinkcalls {

constexpr ServerCall kGetActiveLink{CallGetActiveLinkV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                    kFastClass};
constexpr ServerCall kSetActiveLink{CallSetActiveLinkV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                    kMainClass};
constexpr ServerCall kCreateActiveLink{CallCreateActiveLinkV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                       kMainClass};
constexpr ServerCall kDeleteActiveLink{CallDeleteActiveLinkV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                       kMainClass};
constexpr ServerCall kGetListActiveLink{CallGetListActiveLinkV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                        kFastClass};
constexpr ServerCall kGetMultipleActiveLinks{CallGetMultipleActiveLinksV11, kListClass, kLongTimeout,
                                             ZQERR_TIMEOUT_READ, kFastClass};

enum : uint32_t {
  kWantGroups = 1, kWantQuery = 2, kWantIf = 4, kWantElse = 8, kWantHelp = 16, kWantDiary = 32, kWantProps = 64,
};
enum : uint32_t {
  kChangeName = 1, kChangeOrder = 2, kChangeConnect = 4, kChangeGroups = 8, kChangeExecute = 16,
  kChangeControl = 32, kChangeFocus = 64, kChangeEnable = 128, kChangeQuery = 256, kChangeIf = 512,
  kChangeElse = 1024, kChangeHelp = 2048, kChangeOwner = 4096, kChangeDiary = 8192, kChangeProps = 16384,
};

struct LinkParts {
  ZQWorkflowConnectStruct *connect;
  ZQInternalIdList *groups;
  uint32_t *executeMask;
  ZQInternalId *controlField, *focusField;
  uint32_t *enable;
  ZQQualifierStruct *query;
  ZQActiveLinkActionList *ifs, *elses;
  const char *owner;
  ZQPropList *props;
};

int CheckParts(const LinkParts &p, bool create, ZQStatusList *status) {
  int r = 0;
  if ((r = CheckConnect(p.connect, status)) >= ZQRETURN_ERROR) return r;
  if (create || p.groups) CheckGroups(p.groups, status);
  if (p.executeMask && *p.executeMask > ZQMAX_EXECUTE_MASK)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_EXECUTE_MASK, nullptr);
  if ((r = CheckEnable(p.enable, status)) >= ZQRETURN_ERROR) return r;
  if ((r = CheckQualifier(p.query, true, status)) >= ZQRETURN_ERROR) return r;
  if ((create || p.ifs) && (r = CheckActiveLinkActions(p.ifs, status)) >= ZQRETURN_ERROR) return r;
  if (p.elses && p.elses->numItems && (r = CheckActiveLinkActions(p.elses, status)) >= ZQRETURN_ERROR) return r;
  return CheckOwnerAndProps(p.owner, p.props, status);
}

void FillParts(const LinkParts &p, const ConnectOnWire &connect, ZQSetActiveLinkRequest *r) {
  r->schemas = connect.get();
  if (p.groups) r->groups = *p.groups;
  r->executeMask = p.executeMask ? *p.executeMask : 0;
  r->controlField = p.controlField ? *p.controlField : 0;
  r->focusField = p.focusField ? *p.focusField : 0;
  r->enable = p.enable ? *p.enable : 1;
  if (p.query) r->query = *p.query;
  if (p.ifs) r->actions = *p.ifs;
  if (p.elses) r->elseActions = *p.elses;
  r->owner = const_cast<char *>(p.owner);
  if (p.props) r->objProps = *p.props;
}

}  // namespace zqactlinkcalls

extern "C" int ZQGetActiveLink(ZQControlStruct *control, const char *name, uint32_t *order,
                               ZQWorkflowConnectStruct *schemaList, ZQInternalIdList *groupList,
                               uint32_t *executeMask, ZQInternalId *controlField, ZQInternalId *focusField,
                               uint32_t *enable, ZQQualifierStruct *query, ZQActiveLinkActionList *actionList,
                               ZQActiveLinkActionList *elseList, char **helpText, ZQTimestamp *timestamp,
                               ZQAccessNameType owner, ZQAccessNameType lastChanged, char **changeDiary,
                               ZQPropList *objPropList, ZQStatusList *status) {
  if (order) *order = 0;
  if (schemaList) *schemaList = {};
  if (executeMask) *executeMask = 0;
  if (controlField) *controlField = 0;
  if (focusField) *focusField = 0;
  if (enable) *enable = 0;
  if (query) *query = {};
  EmptyOutputs(groupList, actionList, elseList);
  const ObjectTail tail{helpText, timestamp, owner, lastChanged, changeDiary, objPropList};
  tail.Empty();
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetActiveLinkCall(name); }, [&] {
    PrintGetActiveLinkOutputs("", order, schemaList, groupList, executeMask, controlField, focusField, enable, query,
                              actionList, elseList, helpText, timestamp, owner, lastChanged, changeDiary, objPropList);
  });
  ZQObjectGetRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  request.wanted = Bit(groupList, zqactlinkcalls::kWantGroups) | Bit(query, zqactlinkcalls::kWantQuery) |
                   Bit(actionList, zqactlinkcalls::kWantIf) | Bit(elseList, zqactlinkcalls::kWantElse) |
                   Bit(helpText, zqactlinkcalls::kWantHelp) | Bit(changeDiary, zqactlinkcalls::kWantDiary) |
                   Bit(objPropList, zqactlinkcalls::kWantProps);
  result = call.Send(zqactlinkcalls::kGetActiveLink, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetActiveLinkResult *>(reply);
    if (order) *order = r->order;
    TakeConnect(schemaList, r->schemas, status);
    TakeOutput(groupList, r->groups);
    if (executeMask) *executeMask = r->executeMask;
    if (controlField) *controlField = r->controlField;
    if (focusField) *focusField = r->focusField;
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

extern "C" int ZQSetActiveLink(ZQControlStruct *control, const char *name, const char *newName, uint32_t *order,
                               ZQWorkflowConnectStruct *schemaList, ZQInternalIdList *groupList,
                               uint32_t *executeMask, ZQInternalId *controlField, ZQInternalId *focusField,
                               uint32_t *enable, ZQQualifierStruct *query, ZQActiveLinkActionList *actionList,
                               ZQActiveLinkActionList *elseList, const char *helpText, const char *owner,
                               const char *changeDiary, ZQPropList *objPropList, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndRename(control, name, newName, status);
  if (result >= ZQRETURN_ERROR) return result;
  bool rename = newName && newName[0] && strcmp(newName, name) != 0;
  uint32_t mask = Bit(rename ? name : nullptr, zqactlinkcalls::kChangeName) | Bit(order, zqactlinkcalls::kChangeOrder) |
                  Bit(ConnectGiven(schemaList) ? schemaList : nullptr, zqactlinkcalls::kChangeConnect) |
                  Bit(groupList, zqactlinkcalls::kChangeGroups) | Bit(executeMask, zqactlinkcalls::kChangeExecute) |
                  Bit(controlField, zqactlinkcalls::kChangeControl) | Bit(focusField, zqactlinkcalls::kChangeFocus) |
                  Bit(enable, zqactlinkcalls::kChangeEnable) | Bit(query, zqactlinkcalls::kChangeQuery) |
                  Bit(actionList, zqactlinkcalls::kChangeIf) | Bit(elseList, zqactlinkcalls::kChangeElse) |
                  Bit(helpText, zqactlinkcalls::kChangeHelp) | Bit(owner, zqactlinkcalls::kChangeOwner) |
                  Bit(changeDiary, zqactlinkcalls::kChangeDiary) | Bit(objPropList, zqactlinkcalls::kChangeProps);
  if (order && (result = CheckOrder(*order, status)) >= ZQRETURN_ERROR) return result;
  if (!mask) return AddStatus(status, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE, nullptr);
  zqactlinkcalls::LinkParts parts{schemaList, groupList,  executeMask, controlField, focusField, enable,
                                  query,      actionList, elseList,    owner,        objPropList};
  if ((result = zqactlinkcalls::CheckParts(parts, false, status)) >= ZQRETURN_ERROR) return result;
  ReportFiles reports;
  if ((result = reports.Collect(actionList, elseList, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordSetActiveLinkCall(name, newName, order, schemaList, groupList, executeMask, controlField, focusField, enable,
                            query, actionList, elseList, helpText, owner, changeDiary, objPropList);
  });
  ZQSetActiveLinkRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  ConnectOnWire connect;
  if (!connect.Take(schemaList, status)) return call.Result();
  request.name = const_cast<char *>(name);
  request.changeMask = mask;
  request.newName = const_cast<char *>(rename ? newName : "");
  request.order = order ? *order : 0;
  zqactlinkcalls::FillParts(parts, connect, &request);
  request.helpText = const_cast<char *>(helpText);
  request.changeDiary = const_cast<char *>(changeDiary);
  result = call.Send(zqactlinkcalls::kSetActiveLink, &request);
  return reports.Apply(control, rename ? newName : name, result < ZQRETURN_ERROR, status);
}

extern "C" int ZQCreateActiveLink(ZQControlStruct *control, const char *name, uint32_t order,
                                  ZQWorkflowConnectStruct *schemaList, ZQInternalIdList *groupList,
                                  uint32_t executeMask, ZQInternalId *controlField, ZQInternalId *focusField,
                                  uint32_t enable, ZQQualifierStruct *query, ZQActiveLinkActionList *actionList,
                                  ZQActiveLinkActionList *elseList, const char *helpText, const char *owner,
                                  const char *changeDiary, ZQPropList *objPropList, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = CheckOrder(order, status)) >= ZQRETURN_ERROR) return result;
  zqactlinkcalls::LinkParts parts{schemaList, groupList,  &executeMask, controlField, focusField, &enable,
                                  query,      actionList, elseList,     owner,        objPropList};
  if ((result = zqactlinkcalls::CheckParts(parts, true, status)) >= ZQRETURN_ERROR) return result;
  ReportFiles reports;
  if ((result = reports.Collect(actionList, elseList, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordCreateActiveLinkCall(name, order, schemaList, groupList, executeMask, controlField, focusField, enable,
                               query, actionList, elseList, helpText, owner, changeDiary, objPropList);
  });
  ZQCreateActiveLinkRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  ConnectOnWire connect;
  if (!connect.Take(schemaList, status)) return call.Result();
  request.name = const_cast<char *>(name);
  request.order = order;
  zqactlinkcalls::FillParts(parts, connect, &request);
  request.helpText = const_cast<char *>(helpText);
  request.changeDiary = const_cast<char *>(changeDiary);
  result = call.Send(zqactlinkcalls::kCreateActiveLink, &request);
  return reports.Apply(control, name, result < ZQRETURN_ERROR, status);
}

extern "C" int ZQDeleteActiveLink(ZQControlStruct *control, const char *name, uint32_t deleteOption,
                                  ZQStatusList *status) {
  return DeleteWorkflowObject(control, name, deleteOption, zqactlinkcalls::kDeleteActiveLink,
                              RecordDeleteActiveLinkCall, status);
}

extern "C" int ZQGetListActiveLink(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince,
                                   ZQPropList *objPropList, ZQNameList *nameList, ZQStatusList *status) {
  return GetListWorkflowObjects(control, schema, changedSince, objPropList, nameList,
                                zqactlinkcalls::kGetListActiveLink, RecordGetListActiveLinkCall,
                                "Active Link List:", status);
}

extern "C" int ZQGetMultipleActiveLinks(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *nameList,
                                        ZQBooleanList *existList, ZQNameList *linkNames, ZQUnsignedIntList *orders,
                                        ZQWorkflowConnectList *schemaLists, ZQInternalIdListList *groupLists,
                                        ZQUnsignedIntList *executeMasks, ZQInternalIdList *controlFields,
                                        ZQInternalIdList *focusFields, ZQUnsignedIntList *enables,
                                        ZQQualifierList *queries, ZQActiveLinkActionListList *actionLists,
                                        ZQActiveLinkActionListList *elseLists, ZQTextStringList *helpTexts,
                                        ZQTimestampList *timestamps, ZQAccessNameList *owners,
                                        ZQAccessNameList *lastChanged, ZQTextStringList *changeDiaries,
                                        ZQPropListList *objPropLists, ZQStatusList *status) {
  EmptyOutputs(existList, linkNames, orders, schemaLists, groupLists, executeMasks, controlFields, focusFields,
               enables, queries, actionLists, elseLists);
  MultipleTail tail(helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists);
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (nameList && nameList->numItems && (result = CheckNameList(nameList, true, status)) >= ZQRETURN_ERROR)
    return result;
  call.Record([&] { RecordGetMultipleActiveLinksCall(changedSince, nameList); }, [&] {
    PrintGetMultipleActiveLinksOutputs(existList, linkNames, orders, schemaLists, groupLists, executeMasks,
                                       controlFields, focusFields, enables, queries, actionLists, elseLists,
                                       {helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists});
  });
  ZQMultipleGetRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  if (nameList) request.names = *nameList;
  request.wanted = Bit(existList, 1) | Bit(linkNames, 2) | Bit(orders, 4) | Bit(schemaLists, 8) |
                   Bit(groupLists, 16) | Bit(executeMasks, 32) | Bit(controlFields, 64) | Bit(focusFields, 128) |
                   Bit(enables, 256) | Bit(queries, 512) | Bit(actionLists, 1024) | Bit(elseLists, 2048) |
                   tail.Wanted(4096);
  request.changedSince = changedSince;
  result = call.Send(zqactlinkcalls::kGetMultipleActiveLinks, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetMultipleActiveLinksResult *>(reply);
    TakeOutput(existList, r->exists);
    TakeOutput(linkNames, r->names);
    TakeOutput(orders, r->orders);
    TakeConnects(schemaLists, r->schemas, status);
    TakeOutput(groupLists, r->groups);
    TakeOutput(executeMasks, r->executeMasks);
    TakeOutput(controlFields, r->controlFields);
    TakeOutput(focusFields, r->focusFields);
    TakeOutput(enables, r->enables);
    TakeOutput(queries, r->queries);
    TakeOutput(actionLists, r->actions);
    TakeOutput(elseLists, r->elseActions);
    tail.Take(r);
    return true;
  });
  return tail.Finish(result, status);
}
