// zqworkflowcall.h: what the filter, active link and escalation calls
// share: the attachment (the forms an object is attached to) as it travels
// and as it comes back, the checks and filling of the parts their set and
// create calls send, the get of one and of several objects, and the list
// call, which differs only in its procedure.
#pragma once

#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqworkflow.h"
#include "../wire/zqxdrworkflow.h"

// The attachment as it travels: a copy of the caller's whose form names
// are counted texts, released with its wire coding when the call ends. An
// attachment of type 0 travels as the empty attachment.
class ConnectOnWire {
 public:
  ConnectOnWire() = default;
  ~ConnectOnWire();
  ConnectOnWire(const ConnectOnWire &) = delete;
  ConnectOnWire &operator=(const ConnectOnWire &) = delete;

  // Adds a failure of the copy or its conversion as an error; false then.
  bool Take(const ZQWorkflowConnectStruct *given, ZQStatusList *status);
  const ZQWorkflowConnectStruct &get() const { return wire_; }

 private:
  ZQWorkflowConnectStruct wire_{};
};

// Received attachments into the API's form and out to the caller, when an
// output was given; a failure of the conversion is added as an error and
// the rest handed over.
void TakeConnect(ZQWorkflowConnectStruct *out, ZQWorkflowConnectStruct &received, ZQStatusList *status);
void TakeConnects(ZQWorkflowConnectList *out, ZQWorkflowConnectList &received, ZQStatusList *status);

// Checks shared by the three kinds, in the order the calls run them.
int CheckOrder(uint32_t order, ZQStatusList *status);
// Type 0 or 1 (1 with a valid form-name list); a null attachment passes.
int CheckConnect(const ZQWorkflowConnectStruct *connect, ZQStatusList *status);
// Adds warning 71 for a missing or empty group list and goes on.
int CheckGroups(const ZQInternalIdList *groups, ZQStatusList *status);
int CheckEnable(const uint32_t *enable, ZQStatusList *status);
// Owner (at most 30 characters) and object properties, when given.
int CheckOwnerAndProps(const char *owner, ZQPropList *props, ZQStatusList *status);
// Whether an attachment counts as a part to change.
inline bool ConnectGiven(const ZQWorkflowConnectStruct *connect) { return connect && connect->type != 0; }

// The parts every kind's set and create send after those of its own kind,
// checked after them in the order the server expects (the kind checks its
// action lists with checkActions(list, isElse, status)) and filled into
// the request's members of the same names: a part not given travels
// empty, an enable not given as 1.
template <typename ActionList>
struct WorkflowParts {
  uint32_t *enable;
  ZQQualifierStruct *query;
  ActionList *ifs, *elses;
  const char *helpText, *owner, *changeDiary;
  ZQPropList *props;

  template <typename CheckActions>
  int Check(bool create, CheckActions checkActions, ZQStatusList *status) const {
    int r = 0;
    if ((r = CheckEnable(enable, status)) >= ZQRETURN_ERROR) return r;
    if ((r = CheckQualifier(query, true, status)) >= ZQRETURN_ERROR) return r;
    if ((create || ifs) && (r = checkActions(ifs, false, status)) >= ZQRETURN_ERROR) return r;
    if (elses && elses->numItems && (r = checkActions(elses, true, status)) >= ZQRETURN_ERROR) return r;
    return CheckOwnerAndProps(owner, props, status);
  }
  template <typename Request>
  void Fill(const ConnectOnWire &connect, Request *r) const {
    r->schemas = connect.get();
    r->enable = enable ? *enable : 1;
    if (query) r->query = *query;
    if (ifs) r->actions = *ifs;
    if (elses) r->elseActions = *elses;
    r->helpText = const_cast<char *>(helpText);
    r->owner = const_cast<char *>(owner);
    r->changeDiary = const_cast<char *>(changeDiary);
    if (props) r->objProps = *props;
  }
};

// The get of one object: the kind's own outputs are emptied by its caller
// and taken from the reply by take(reply); the tail is emptied and taken
// here. The result is the highest of the step's and the status list's.
template <typename Reply, typename Recorder, typename Printer, typename Take>
int GetWorkflowObject(ZQControlStruct *control, const char *name, uint32_t wanted, const ObjectTail &tail,
                      const ServerCall &server, Recorder record, Printer print, Take take, ZQStatusList *status) {
  tail.Empty();
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record(record, print);
  ZQObjectGetRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  request.wanted = wanted;
  result = call.Send(server, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<Reply *>(reply);
    take(r);
    tail.Take(r);
    return true;
  });
  int listed = HighestMessageType(status);
  return listed > result ? listed : result;
}

// The get of several objects by name (all when names is empty), built as
// the get of one: the kind's own lists are emptied by its caller and
// taken by take(reply), the tail's here.
template <typename Reply, typename Recorder, typename Printer, typename Take>
int GetMultipleWorkflowObjects(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *names,
                               uint32_t wanted, MultipleTail &tail, const ServerCall &server, Recorder record,
                               Printer print, Take take, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (names && names->numItems && (result = CheckNameList(names, true, status)) >= ZQRETURN_ERROR) return result;
  call.Record(record, print);
  ZQMultipleGetRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  if (names) request.names = *names;
  request.wanted = wanted;
  request.changedSince = changedSince;
  result = call.Send(server, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<Reply *>(reply);
    take(r);
    tail.Take(r);
    return true;
  });
  return tail.Finish(result, status);
}

// The list by procedure, recorded by its kind's recorder; the result block
// prints the names under the label.
int GetListWorkflowObjects(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince,
                           ZQPropList *props, ZQNameList *names, const ServerCall &server,
                           void (*record)(const char *, ZQTimestamp), const char *label, ZQStatusList *status);
