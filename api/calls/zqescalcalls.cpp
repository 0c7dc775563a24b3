// The calls on escalations: get, set, create, delete, list and get
// several, built as the filter calls are, with the escalation time in
// place of the order and operation mask. A time that cannot fire is
// refused with 247 whatever its fault.
#include <string.h>

#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqescaltime.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqschema.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubworkflow.h"
#include "zqworkflowcall.h"

namespace zqescalcalls {

constexpr ServerCall kGetEscalation{CallGetEscalationV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                    kFastClass};
constexpr ServerCall kSetEscalation{CallSetEscalationV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                    kMainClass};
constexpr ServerCall kCreateEscalation{CallCreateEscalationV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                       kMainClass};
constexpr ServerCall kDeleteEscalation{CallDeleteEscalationV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                       kMainClass};
constexpr ServerCall kGetListEscalation{CallGetListEscalationV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                        kFastClass};
constexpr ServerCall kGetMultipleEscalations{CallGetMultipleEscalationsV11, kFastClass, kNormalTimeout,
                                             ZQERR_TIMEOUT_READ, kFastClass};

enum : uint32_t { kWantQuery = 1, kWantIf = 2, kWantElse = 4, kWantHelp = 8, kWantDiary = 16, kWantProps = 32 };
enum : uint32_t {
  kChangeName = 1, kChangeTime = 2, kChangeConnect = 4, kChangeEnable = 8, kChangeQuery = 16, kChangeIf = 32,
  kChangeElse = 64, kChangeHelp = 128, kChangeOwner = 256, kChangeDiary = 512, kChangeProps = 1024,
};

// The time an escalation set without one sends.
constexpr int32_t kDefaultInterval = 300;

// The parts set and create send, checked in the order the server expects.
int CheckParts(const ZQWorkflowConnectStruct *connect, const WorkflowParts<ZQFilterActionList> &p, bool create,
               ZQStatusList *status) {
  int r = 0;
  if ((r = CheckConnect(connect, status)) >= ZQRETURN_ERROR) return r;
  return p.Check(
      create,
      [](ZQFilterActionList *list, bool isElse, ZQStatusList *s) { return CheckFilterActions(list, true, isElse, s); },
      status);
}

// The time set and create send: the caller's, else the default interval.
ZQEscalationTimeStruct TimeToSend(const ZQEscalationTimeStruct *time) {
  if (time) return *time;
  ZQEscalationTimeStruct interval{};
  interval.escalationTmType = ZQESCALATION_TYPE_INTERVAL;
  interval.u.interval = kDefaultInterval;
  return interval;
}

}  // namespace zqescalcalls

extern "C" int ZQGetEscalation(ZQControlStruct *control, const char *name, ZQEscalationTimeStruct *escalationTime,
                               ZQWorkflowConnectStruct *schemaList, uint32_t *enable, ZQQualifierStruct *query,
                               ZQFilterActionList *actionList, ZQFilterActionList *elseList, char **helpText,
                               ZQTimestamp *timestamp, ZQAccessNameType owner, ZQAccessNameType lastChanged,
                               char **changeDiary, ZQPropList *objPropList, ZQStatusList *status) {
  if (escalationTime) *escalationTime = {};
  if (schemaList) *schemaList = {};
  if (enable) *enable = 0;
  if (query) *query = {};
  EmptyOutputs(actionList, elseList);
  const uint32_t wanted = Bit(query, zqescalcalls::kWantQuery) | Bit(actionList, zqescalcalls::kWantIf) |
                          Bit(elseList, zqescalcalls::kWantElse) | Bit(helpText, zqescalcalls::kWantHelp) |
                          Bit(changeDiary, zqescalcalls::kWantDiary) | Bit(objPropList, zqescalcalls::kWantProps);
  return GetWorkflowObject<ZQGetEscalationResult>(
      control, name, wanted, {helpText, timestamp, owner, lastChanged, changeDiary, objPropList},
      zqescalcalls::kGetEscalation, [&] { RecordGetEscalationCall(name); },
      [&] {
        PrintGetEscalationOutputs(escalationTime, schemaList, enable, query, actionList, elseList, helpText, timestamp,
                                  owner, lastChanged, changeDiary, objPropList);
      },
      [&](ZQGetEscalationResult *r) {
        if (escalationTime) *escalationTime = r->escalationTime;
        TakeConnect(schemaList, r->schemas, status);
        if (enable) *enable = r->enable;
        TakeOutput(query, r->query);
        TakeOutput(actionList, r->actions);
        TakeOutput(elseList, r->elseActions);
      },
      status);
}

extern "C" int ZQSetEscalation(ZQControlStruct *control, const char *name, const char *newName,
                               ZQEscalationTimeStruct *escalationTime, ZQWorkflowConnectStruct *schemaList,
                               uint32_t *enable, ZQQualifierStruct *query, ZQFilterActionList *actionList,
                               ZQFilterActionList *elseList, const char *helpText, const char *owner,
                               const char *changeDiary, ZQPropList *objPropList, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndRename(control, name, newName, status);
  if (result >= ZQRETURN_ERROR) return result;
  bool rename = newName && newName[0] && strcmp(newName, name) != 0;
  uint32_t mask = Bit(rename ? name : nullptr, zqescalcalls::kChangeName) |
                  Bit(escalationTime, zqescalcalls::kChangeTime) |
                  Bit(ConnectGiven(schemaList) ? schemaList : nullptr, zqescalcalls::kChangeConnect) |
                  Bit(enable, zqescalcalls::kChangeEnable) | Bit(query, zqescalcalls::kChangeQuery) |
                  Bit(actionList, zqescalcalls::kChangeIf) | Bit(elseList, zqescalcalls::kChangeElse) |
                  Bit(helpText, zqescalcalls::kChangeHelp) | Bit(owner, zqescalcalls::kChangeOwner) |
                  Bit(changeDiary, zqescalcalls::kChangeDiary) | Bit(objPropList, zqescalcalls::kChangeProps);
  if (!mask) return AddStatus(status, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE, nullptr);
  if (CheckEscalationTime(escalationTime)) return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_ESCALATION_TIME, nullptr);
  const WorkflowParts<ZQFilterActionList> parts{enable,   query, actionList,  elseList,
                                                helpText, owner, changeDiary, objPropList};
  if ((result = zqescalcalls::CheckParts(schemaList, parts, false, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordSetEscalationCall(name, newName, escalationTime, schemaList, enable, query, actionList, elseList, helpText,
                            owner, changeDiary, objPropList);
  });
  ZQSetEscalationRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  ConnectOnWire connect;
  if (!connect.Take(schemaList, status)) return call.Result();
  request.name = const_cast<char *>(name);
  request.changeMask = mask;
  request.newName = const_cast<char *>(rename ? newName : "");
  request.escalationTime = zqescalcalls::TimeToSend(escalationTime);
  parts.Fill(connect, &request);
  return call.Send(zqescalcalls::kSetEscalation, &request);
}

extern "C" int ZQCreateEscalation(ZQControlStruct *control, const char *name, ZQEscalationTimeStruct *escalationTime,
                                  ZQWorkflowConnectStruct *schemaList, uint32_t enable, ZQQualifierStruct *query,
                                  ZQFilterActionList *actionList, ZQFilterActionList *elseList,
                                  const char *helpText, const char *owner, const char *changeDiary,
                                  ZQPropList *objPropList, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (!escalationTime || CheckEscalationTime(escalationTime))
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_ESCALATION_TIME, nullptr);
  const WorkflowParts<ZQFilterActionList> parts{&enable,  query, actionList,  elseList,
                                                helpText, owner, changeDiary, objPropList};
  if ((result = zqescalcalls::CheckParts(schemaList, parts, true, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordCreateEscalationCall(name, escalationTime, schemaList, enable, query, actionList, elseList, helpText, owner,
                               changeDiary, objPropList);
  });
  ZQCreateEscalationRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  ConnectOnWire connect;
  if (!connect.Take(schemaList, status)) return call.Result();
  request.name = const_cast<char *>(name);
  request.escalationTime = zqescalcalls::TimeToSend(escalationTime);
  parts.Fill(connect, &request);
  return call.Send(zqescalcalls::kCreateEscalation, &request);
}

extern "C" int ZQDeleteEscalation(ZQControlStruct *control, const char *name, uint32_t deleteOption,
                                  ZQStatusList *status) {
  return DeleteDefinition<ZQNameRequest>(control, name, deleteOption, zqescalcalls::kDeleteEscalation,
                                         RecordDeleteEscalationCall, status);
}

extern "C" int ZQGetListEscalation(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince,
                                   ZQPropList *objPropList, ZQNameList *nameList, ZQStatusList *status) {
  return GetListWorkflowObjects(control, schema, changedSince, objPropList, nameList, zqescalcalls::kGetListEscalation,
                                RecordGetListEscalationCall, "Escalation List:", status);
}

extern "C" int ZQGetMultipleEscalations(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *nameList,
                                        ZQBooleanList *existList, ZQNameList *escalationNames,
                                        ZQEscalationTimeList *escalationTimes, ZQWorkflowConnectList *schemaLists,
                                        ZQUnsignedIntList *enables, ZQQualifierList *queries,
                                        ZQFilterActionListList *actionLists, ZQFilterActionListList *elseLists,
                                        ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                                        ZQAccessNameList *owners, ZQAccessNameList *lastChanged,
                                        ZQTextStringList *changeDiaries, ZQPropListList *objPropLists,
                                        ZQStatusList *status) {
  EmptyOutputs(existList, escalationNames, escalationTimes, schemaLists, enables, queries, actionLists, elseLists);
  MultipleTail tail(helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists);
  const uint32_t wanted = Bit(existList, 1) | Bit(escalationNames, 2) | Bit(escalationTimes, 4) | Bit(schemaLists, 8) |
                          Bit(enables, 16) | Bit(queries, 32) | Bit(actionLists, 64) | Bit(elseLists, 128) |
                          tail.Wanted(256);
  return GetMultipleWorkflowObjects<ZQGetMultipleEscalationsResult>(
      control, changedSince, nameList, wanted, tail, zqescalcalls::kGetMultipleEscalations,
      [&] { RecordGetMultipleEscalationsCall(changedSince, nameList); },
      [&] {
        PrintGetMultipleEscalationsOutputs(existList, escalationNames, escalationTimes, schemaLists, enables, queries,
                                           actionLists, elseLists,
                                           {helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists});
      },
      [&](ZQGetMultipleEscalationsResult *r) {
        TakeOutput(existList, r->exists);
        TakeOutput(escalationNames, r->names);
        TakeOutput(escalationTimes, r->escalationTimes);
        TakeConnects(schemaLists, r->schemas, status);
        TakeOutput(enables, r->enables);
        TakeOutput(queries, r->queries);
        TakeOutput(actionLists, r->actions);
        TakeOutput(elseLists, r->elseActions);
      },
      status);
}
