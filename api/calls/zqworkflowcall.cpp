// The pieces the workflow calls share (see zqworkflowcall.h).
#include "zqworkflowcall.h"

#include "zqcheck.h"
#include "zqcopy.h"
#include "zqfree.h"
#include "zqresprint.h"
#include "zqstatus.h"
#include "../convert/zqcvnames.h"
#include "../wire/zqxdraction.h"
#include "../wire/zqxdrschema.h"
#include "../wire/zqxdrworkflow.h"

ConnectOnWire::~ConnectOnWire() {
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQWorkflowConnectStruct), reinterpret_cast<char *>(&wire_));
}

bool ConnectOnWire::Take(const ZQWorkflowConnectStruct *given, ZQStatusList *status) {
  if (!ConnectGiven(given)) return true;
  int failed = CopyZQWorkflowConnectStruct(&wire_, given);
  if (!failed) failed = ConvertWorkflowConnectToWire(&wire_);
  if (!failed) return true;
  AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
  return false;
}

void TakeConnect(ZQWorkflowConnectStruct *out, ZQWorkflowConnectStruct &received, ZQStatusList *status) {
  if (!out) return;
  if (int failed = ConvertWireWorkflowConnect(&received)) AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
  TakeOutput(out, received);
}

void TakeConnects(ZQWorkflowConnectList *out, ZQWorkflowConnectList &received, ZQStatusList *status) {
  if (!out) return;
  if (int failed = ConvertWireWorkflowConnectList(&received)) AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
  TakeOutput(out, received);
}

int CheckOrder(uint32_t order, ZQStatusList *status) {
  return order > ZQMAX_WORKFLOW_ORDER ? AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_ORDER, nullptr) : 0;
}

int CheckConnect(const ZQWorkflowConnectStruct *connect, ZQStatusList *status) {
  if (!ConnectGiven(connect)) return 0;
  if (connect->type != ZQWORKFLOW_CONN_SCHEMA_LIST)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_WORKFLOW_CONNECT, nullptr);
  const ZQNameList *names = connect->u.schemaList;
  return names && names->numItems ? CheckNameList(names, true, status) : 0;
}

int CheckGroups(const ZQInternalIdList *groups, ZQStatusList *status) {
  if (!groups || !groups->numItems) AddStatus(status, ZQRETURN_WARNING, ZQWARN_NO_GROUPS, nullptr);
  return 0;
}

int CheckEnable(const uint32_t *enable, ZQStatusList *status) {
  return enable && *enable > 1 ? AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_ENABLE, nullptr) : 0;
}

int CheckOwnerAndProps(const char *owner, ZQPropList *props, ZQStatusList *status) {
  int r = 0;
  if (owner && (r = CheckAccessName(owner, true, status)) >= ZQRETURN_ERROR) return r;
  if (props && props->numItems && (r = CheckPropList(props, true, status)) >= ZQRETURN_ERROR) return r;
  return r;
}

int GetListWorkflowObjects(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince,
                           ZQPropList *props, ZQNameList *names, const ServerCall &server,
                           void (*record)(const char *, ZQTimestamp), const char *label, ZQStatusList *status) {
  if (names) *names = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlForList(control, schema, !names, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { record(schema, changedSince); }, [&] { PrintZQNameList(label, "   ", names); });
  ZQObjectListRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema ? schema : "");
  request.changedSince = changedSince;
  if (props) request.objProps = *props;
  ZQCountedTextList wire{};
  result = call.Send(server, &request, [&](void *reply, ReplyWords *) {
    TakeOutput(&wire, static_cast<ZQGetListSchemaResult *>(reply)->names);
    return true;
  });
  if (int failed = ConvertWireNameList(&wire, names)) result = AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
  return result;
}
