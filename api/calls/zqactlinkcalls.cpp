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

// The parts of an active link's own kind that set and create send.
struct LinkParts {
  ZQWorkflowConnectStruct *connect;
  ZQInternalIdList *groups;
  uint32_t *executeMask;
  ZQInternalId *controlField, *focusField;
};

int CheckParts(const LinkParts &link, const WorkflowParts<ZQActiveLinkActionList> &p, bool create,
               ZQStatusList *status) {
  int r = 0;
  if ((r = CheckConnect(link.connect, status)) >= ZQRETURN_ERROR) return r;
  if (create || link.groups) CheckGroups(link.groups, status);
  if (link.executeMask && *link.executeMask > ZQMAX_EXECUTE_MASK)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_EXECUTE_MASK, nullptr);
  return p.Check(
      create, [](ZQActiveLinkActionList *list, bool, ZQStatusList *s) { return CheckActiveLinkActions(list, s); },
      status);
}

void FillParts(const LinkParts &link, const WorkflowParts<ZQActiveLinkActionList> &p, const ConnectOnWire &connect,
               ZQSetActiveLinkRequest *r) {
  if (link.groups) r->groups = *link.groups;
  r->executeMask = link.executeMask ? *link.executeMask : 0;
  r->controlField = link.controlField ? *link.controlField : 0;
  r->focusField = link.focusField ? *link.focusField : 0;
  p.Fill(connect, r);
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
  const uint32_t wanted = Bit(groupList, zqactlinkcalls::kWantGroups) | Bit(query, zqactlinkcalls::kWantQuery) |
                          Bit(actionList, zqactlinkcalls::kWantIf) | Bit(elseList, zqactlinkcalls::kWantElse) |
                          Bit(helpText, zqactlinkcalls::kWantHelp) | Bit(changeDiary, zqactlinkcalls::kWantDiary) |
                          Bit(objPropList, zqactlinkcalls::kWantProps);
  return GetWorkflowObject<ZQGetActiveLinkResult>(
      control, name, wanted, {helpText, timestamp, owner, lastChanged, changeDiary, objPropList},
      zqactlinkcalls::kGetActiveLink, [&] { RecordGetActiveLinkCall(name); },
      [&] {
        PrintGetActiveLinkOutputs("", order, schemaList, groupList, executeMask, controlField, focusField, enable,
                                  query, actionList, elseList, helpText, timestamp, owner, lastChanged, changeDiary,
                                  objPropList);
      },
      [&](ZQGetActiveLinkResult *r) {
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
      },
      status);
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
  const zqactlinkcalls::LinkParts link{schemaList, groupList, executeMask, controlField, focusField};
  const WorkflowParts<ZQActiveLinkActionList> parts{enable,   query, actionList,  elseList,
                                                    helpText, owner, changeDiary, objPropList};
  if ((result = zqactlinkcalls::CheckParts(link, parts, false, status)) >= ZQRETURN_ERROR) return result;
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
  zqactlinkcalls::FillParts(link, parts, connect, &request);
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
  const zqactlinkcalls::LinkParts link{schemaList, groupList, &executeMask, controlField, focusField};
  const WorkflowParts<ZQActiveLinkActionList> parts{&enable,  query, actionList,  elseList,
                                                    helpText, owner, changeDiary, objPropList};
  if ((result = zqactlinkcalls::CheckParts(link, parts, true, status)) >= ZQRETURN_ERROR) return result;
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
  zqactlinkcalls::FillParts(link, parts, connect, &request);
  result = call.Send(zqactlinkcalls::kCreateActiveLink, &request);
  return reports.Apply(control, name, result < ZQRETURN_ERROR, status);
}

extern "C" int ZQDeleteActiveLink(ZQControlStruct *control, const char *name, uint32_t deleteOption,
                                  ZQStatusList *status) {
  return DeleteDefinition<ZQNameRequest>(control, name, deleteOption, zqactlinkcalls::kDeleteActiveLink,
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
  const uint32_t wanted = Bit(existList, 1) | Bit(linkNames, 2) | Bit(orders, 4) | Bit(schemaLists, 8) |
                          Bit(groupLists, 16) | Bit(executeMasks, 32) | Bit(controlFields, 64) | Bit(focusFields, 128) |
                          Bit(enables, 256) | Bit(queries, 512) | Bit(actionLists, 1024) | Bit(elseLists, 2048) |
                          tail.Wanted(4096);
  return GetMultipleWorkflowObjects<ZQGetMultipleActiveLinksResult>(
      control, changedSince, nameList, wanted, tail, zqactlinkcalls::kGetMultipleActiveLinks,
      [&] { RecordGetMultipleActiveLinksCall(changedSince, nameList); },
      [&] {
        PrintGetMultipleActiveLinksOutputs(existList, linkNames, orders, schemaLists, groupLists, executeMasks,
                                           controlFields, focusFields, enables, queries, actionLists, elseLists,
                                           {helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists});
      },
      [&](ZQGetMultipleActiveLinksResult *r) {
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
      },
      status);
}
