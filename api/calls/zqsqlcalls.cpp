// An SQL statement or a process run on the server: ZQGetListSQL and
// ZQExecuteProcess. Both go out on the list program; the reply's cache id
// belongs to the fast class.
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqrecorders.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubsql.h"

namespace zqsqlcalls {

constexpr ServerCall kGetListSQL{CallGetListSQLV11, kListClass, kLongTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kExecuteProcess{CallExecuteProcessV11, kListClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                     kFastClass};

constexpr int kNoOutputList = 105;
constexpr int kNoCommand = 117;
constexpr int kEmptySQL = 261;

}  // namespace zqsqlcalls

extern "C" int ZQGetListSQL(ZQControlStruct *control, const char *sqlCommand, uint32_t maxRetrieve,
                            ZQValueListList *rows, uint32_t *numMatches, ZQStatusList *status) {
  if (rows) *rows = {};
  if (numMatches) *numMatches = 0;
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  if (!sqlCommand || !*sqlCommand) return AddStatus(status, ZQRETURN_ERROR, zqsqlcalls::kEmptySQL, nullptr);
  if (!rows) return AddStatus(status, ZQRETURN_ERROR, zqsqlcalls::kNoOutputList, nullptr);
  call.Record([&] { RecordGetListSQLCall(sqlCommand, maxRetrieve, numMatches); },
              [&] { PrintGetListSQLOutputs(rows, numMatches); });
  ZQGetListSQLRequest request{};
  if ((rc = call.Prepare(kListClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.sqlCommand = const_cast<char *>(sqlCommand);
  request.maxRetrieve = maxRetrieve;
  request.numMatchesWanted = numMatches ? 1 : 0;
  return call.Send(zqsqlcalls::kGetListSQL, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetListSQLResult *>(answer);
    *rows = reply->rows;
    reply->rows = {};
    if (numMatches) *numMatches = reply->numMatches;
    return true;
  });
}

extern "C" int ZQExecuteProcess(ZQControlStruct *control, const char *command, uint32_t *returnStatus,
                                char **output, ZQStatusList *status) {
  if (returnStatus) *returnStatus = 0;
  if (output) *output = nullptr;
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  if (!command) return AddStatus(status, ZQRETURN_ERROR, zqsqlcalls::kNoCommand, nullptr);
  call.Record([&] { RecordExecuteProcessCall(command, returnStatus); },
              [&] { PrintExecuteProcessOutputs(returnStatus, output); });
  ZQExecuteProcessRequest request{};
  if ((rc = call.Prepare(kListClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.command = const_cast<char *>(command);
  // The server waits for the process only when the caller takes something.
  request.waitFlag = (returnStatus || output) ? 1 : 0;
  return call.Send(zqsqlcalls::kExecuteProcess, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQExecuteProcessResult *>(answer);
    if (returnStatus) *returnStatus = static_cast<uint32_t>(reply->returnStatus);
    if (output) {
      *output = reply->output.text;
      reply->output = {};
    }
    return true;
  });
}
