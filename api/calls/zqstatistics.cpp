// Statistics over the entries that meet a qualification, grouped by field
// values when asked (ZQGetEntryStatistics). The call recorder is not
// written yet.
#include <cstring>

#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqquery.h"
#include "zqquerycall.h"
#include "zqstubquery.h"
#include "../wire/zqxdrquery.h"

extern "C" int ZQGetEntryStatistics(ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                                    ZQFieldValueOrArithStruct *target, uint32_t statistic, ZQInternalIdList *groupBy,
                                    ZQStatisticsResultList *results, ZQStatusList *status) {
  // Replies name the login of the fast class.
  static constexpr ServerCall kStatistics{CallGetEntryStatisticsV11, kListClass, kLongTimeout,
                                          ZQERR_TIMEOUT_QUERY, kFastClass};
  if (results) *results = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControlAndName(control, schema, false, status);
  if (rc >= ZQRETURN_ERROR) return rc;
  if ((rc = CheckQualifier(qualifier, true, status)) >= ZQRETURN_ERROR) return rc;
  if (target && target->tag != 0 && (rc = CheckOperand(target, status)) >= ZQRETURN_ERROR) return rc;
  if (statistic < ZQSTAT_OP_COUNT || statistic > ZQSTAT_OP_MAXIMUM)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_STATISTIC, nullptr);
  if (!results) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  call.Record([&] { RecordGetEntryStatisticsCall(schema, qualifier, target, statistic); },
              [&] { PrintZQStatisticsResultList("", results); });

  ZQGetEntryStatisticsRequest request{};
  rc = call.Prepare(kListClass, &request.control);
  if (rc > ZQRETURN_WARNING) return rc;
  request.schema = const_cast<char *>(schema);
  if (qualifier) request.qualifier = *qualifier;
  if (target) request.target = *target;
  request.statistic = statistic;
  if (groupBy) request.groupBy = *groupBy;
  return call.Send(kStatistics, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetEntryStatisticsResult *>(answer);
    *results = reply->results;
    reply->results = {};
    return true;
  });
}
