// Statistics over the entries that meet a qualification, grouped by field
// values when asked (ZQGetEntryStatistics). The call recorder is not
// written yet.
#include <cstring>

#include "zqdispatch.h"
#include "zqprepare.h"
#include "zqquery.h"
#include "zqquerycall.h"
#include "zqstubquery.h"
#include "../wire/zqxdrquery.h"

extern "C" int ZQGetEntryStatistics(ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                                    ZQFieldValueOrArithStruct *target, uint32_t statistic, ZQInternalIdList *groupBy,
                                    ZQStatisticsResultList *results, ZQStatusList *status) {
  if (results) *results = {};
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  ApiSession *session = GetSessionFromControl(control, status);
  if (!session) return ZQRETURN_FATAL;
  int rc = CheckControlAndName(control, schema, false, status);
  if (rc >= ZQRETURN_ERROR) return rc;
  if ((rc = CheckQualifier(qualifier, true, status)) >= ZQRETURN_ERROR) return rc;
  if (target && target->tag != 0 && (rc = CheckOperand(target, status)) >= ZQRETURN_ERROR) return rc;
  if (statistic < ZQSTAT_OP_COUNT || statistic > ZQSTAT_OP_MAXIMUM)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_STATISTIC, nullptr);
  if (!results) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);

  ZQGetEntryStatisticsRequest request{};
  rc = PrepareCall(control, kListClass, &request.control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  request.schema = const_cast<char *>(schema);
  if (qualifier) request.qualifier = *qualifier;
  if (target) request.target = *target;
  request.statistic = statistic;
  if (groupBy) request.groupBy = *groupBy;

  bool ok = DispatchCallAndTake(control, CallGetEntryStatisticsV11, {}, session->longTimeout, ZQERR_TIMEOUT_QUERY,
                                kListClass, &request, [&](void *answer) {
                                  auto *reply = static_cast<ZQGetEntryStatisticsResult *>(answer);
                                  ReplyGuard guard(xdr_GetEntryStatisticsResult, reply);
                                  control->cacheId = reply->control.cacheId;
                                  control->operationTime = reply->control.operationTime;
                                  *results = reply->results;
                                  reply->results = {};
                                  MergeReplyStatus(&reply->status, status);
                                }, status);
  if (!ok) return FailedResult(status);
  RememberConnectionCacheId(control, kFastClass);
  return HighestMessageType(status);
}
