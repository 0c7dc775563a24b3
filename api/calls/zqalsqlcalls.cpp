// An active link's SQL command or process run by the server on the
// client's behalf: ZQGetListSQLForActiveLink and
// ZQExecuteProcessForActiveLink. Both go out on the list program.
//
// When the command belongs to another server, the reply carries the status
// entry 9100 and, in the first cell (SQL) or the process output, the text
// "<n>\<server of n characters>\<command>". The call then runs the command
// with ZQGetListSQL or ZQExecuteProcess on that server, as the caller's
// user. It does so only for a server the session is already logged in to
// and only when n matches the text: otherwise a server could send the
// caller's login to any host it names, and a miscounted text could run a
// command other than the one meant. Both refusals are errors (9101, 9102)
// beside the server's 9100 entry.
#include <stdlib.h>
#include <string.h>

#include <mutex>
#include <string>

#include "zqadmin.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqlogin.h"
#include "zqquery.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubsql.h"
#include "zqrecorders.h"

namespace zqalsqlcalls {

constexpr ServerCall kGetListSQLForActiveLink{CallGetListSQLForActiveLinkV11, kListClass, kLongTimeout,
                                              ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kExecuteProcessForActiveLink{CallExecuteProcessForActiveLinkV11, kListClass, kNormalTimeout,
                                                  ZQERR_TIMEOUT_CHANGE, kFastClass};

constexpr int32_t kRedirected = 9100;
constexpr int kBadRedirection = 9101;
constexpr int kRedirectedToStranger = 9102;
constexpr uint32_t kWantFirst = 1, kWantCommand = 2;
constexpr char kSeparator = '\\';

bool HasRedirection(const ZQStatusList &server) {
  for (uint32_t i = 0; i < server.numItems && server.items; i++)
    if (server.items[i].messageNum == kRedirected) return true;
  return false;
}

// The session has a login to the control record's server as its user.
bool LoggedIn(ApiSession &session, const ZQControlStruct *control) {
  std::lock_guard<std::recursive_mutex> hold(session.loginLock);
  for (int callClass : {kMainClass, kFastClass, kListClass})
    if (FindLogin(session, callClass, control, true)) return true;
  return false;
}

// The caller's control record for the server the text names (cache id 0)
// and the command after it; 0, or the refusal added to the status list.
int RedirectedCall(ApiCall &call, const std::string &text, ZQControlStruct *target, std::string *command) {
  ZQStatusList *status = call.status();
  size_t digits = strspn(text.c_str(), "0123456789");
  size_t n = digits && digits <= 2 ? strtoul(text.c_str(), nullptr, 10) : 0;
  size_t serverAt = digits + 1;
  if (n == 0 || n > ZQ_MAX_SERVER_SIZE || text.size() <= serverAt + n || text[digits] != kSeparator ||
      text[serverAt + n] != kSeparator || text.find(kSeparator, serverAt) != serverAt + n)
    return AddStatus(status, ZQRETURN_ERROR, kBadRedirection, text.c_str());
  *target = *call.control();
  target->cacheId = 0;
  memcpy(target->server, text.data() + serverAt, n);
  target->server[n] = '\0';
  *command = text.substr(serverAt + n + 1);
  if (!LoggedIn(call.session(), target))
    return AddStatus(status, ZQRETURN_ERROR, kRedirectedToStranger, target->server);
  return 0;
}

// The checks of both calls: the control record and the active link's name.
int CheckActiveLinkRequest(ApiCall &call, const char *name) {
  int rc = CheckControl(call.control(), call.status());
  return rc >= ZQRETURN_ERROR ? rc : CheckName(name, false, call.status());
}

template <typename Request>
void FillActiveLinkRequest(Request *request, const char *name, uint32_t selector1, int32_t selector2,
                           ZQTimestamp time, ZQFieldValueList *keywords, ZQFieldValueList *parameters) {
  strcpy(request->activeLink, name);
  request->actionSelector1 = selector1;
  request->actionSelector2 = selector2;
  request->timestamp = time;
  if (keywords) request->keywordValues = *keywords;
  if (parameters) request->parameterValues = *parameters;
}

// Sends the request. A reply that redirects gives *text what read finds in
// it (true returned); any other reply has its outputs moved out by take.
template <typename Reply, typename Request, typename Read, typename Take>
bool SendOrRedirect(ApiCall &call, const ServerCall &server, Request *request, Read read, Take take, int *rc,
                    std::string *text) {
  bool redirected = false;
  *rc = call.Send(server, request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<Reply *>(reply);
    if ((redirected = HasRedirection(r->status))) {
      if (const char *found = read(r)) *text = found;
    } else {
      take(r);
    }
    return true;
  });
  return redirected;
}

}  // namespace zqalsqlcalls

extern "C" int ZQGetListSQLForActiveLink(ZQControlStruct *control, const char *activeLink, uint32_t selector1,
                                         int32_t selector2, ZQTimestamp time, ZQFieldValueList *keywords,
                                         ZQFieldValueList *parameters, uint32_t maxRetrieve, ZQValueListList *rows,
                                         uint32_t *numMatches, char **returnedCommand, ZQStatusList *status) {
  if (rows) *rows = {};
  if (numMatches) *numMatches = 0;
  if (returnedCommand) *returnedCommand = nullptr;
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = zqalsqlcalls::CheckActiveLinkRequest(call, activeLink);
  if (rc >= ZQRETURN_ERROR) return rc;
  if (!rows) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  call.Record([&] {
    RecordGetListSQLForActiveLinkCall(activeLink, selector1, selector2, time, keywords, parameters, maxRetrieve,
                                      numMatches, returnedCommand);
  }, [&] { PrintActiveLinkSQLOutputs(rows, numMatches, returnedCommand); });
  ZQGetListSQLForActiveLinkRequest request{};
  if ((rc = call.Prepare(kListClass, &request.control)) > ZQRETURN_WARNING) return rc;
  zqalsqlcalls::FillActiveLinkRequest(&request, activeLink, selector1, selector2, time, keywords, parameters);
  request.maxRetrieve = maxRetrieve;
  request.outputsWanted =
      (numMatches ? zqalsqlcalls::kWantFirst : 0) | (returnedCommand ? zqalsqlcalls::kWantCommand : 0);
  using Reply = ZQGetListSQLForActiveLinkResult;
  std::string text;
  bool redirected = zqalsqlcalls::SendOrRedirect<Reply>(
      call, zqalsqlcalls::kGetListSQLForActiveLink, &request,
      [](Reply *r) -> const char * {
        const ZQValueList *first = r->rows.numItems && r->rows.items ? &r->rows.items[0] : nullptr;
        return first && first->numItems && first->items[0].dataType == ZQDATA_TYPE_CHAR ? first->items[0].u.charVal
                                                                                         : nullptr;
      },
      [&](Reply *r) {
        TakeOutput(rows, r->rows);
        if (numMatches) *numMatches = r->numMatches;
        TakeOutput(returnedCommand, r->returnedCommand.text);
      },
      &rc, &text);
  ZQControlStruct target;
  std::string command;
  if (!redirected || (rc = zqalsqlcalls::RedirectedCall(call, text, &target, &command))) return rc;
  return ZQGetListSQL(&target, command.c_str(), maxRetrieve, rows, numMatches, status);
}

extern "C" int ZQExecuteProcessForActiveLink(ZQControlStruct *control, const char *activeLink, uint32_t selector1,
                                             int32_t selector2, int32_t selector3, ZQTimestamp time,
                                             ZQFieldValueList *keywords, ZQFieldValueList *parameters,
                                             int32_t *returnStatus, char **output, char **returnedCommand,
                                             ZQStatusList *status) {
  if (returnStatus) *returnStatus = 0;
  if (output) *output = nullptr;
  if (returnedCommand) *returnedCommand = nullptr;
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = zqalsqlcalls::CheckActiveLinkRequest(call, activeLink);
  if (rc >= ZQRETURN_ERROR) return rc;
  call.Record([&] {
    RecordExecuteProcessForActiveLinkCall(activeLink, selector1, selector2, selector3, time, keywords, parameters,
                                          returnStatus, returnedCommand);
  }, [&] { PrintActiveLinkProcessOutputs(returnStatus, output, returnedCommand); });
  ZQExecuteProcessForActiveLinkRequest request{};
  if ((rc = call.Prepare(kListClass, &request.control)) > ZQRETURN_WARNING) return rc;
  zqalsqlcalls::FillActiveLinkRequest(&request, activeLink, selector1, selector2, time, keywords, parameters);
  request.actionSelector3 = selector3;
  request.outputsWanted =
      (returnStatus || output ? zqalsqlcalls::kWantFirst : 0) | (returnedCommand ? zqalsqlcalls::kWantCommand : 0);
  using Reply = ZQExecuteProcessForActiveLinkResult;
  std::string text;
  bool redirected = zqalsqlcalls::SendOrRedirect<Reply>(
      call, zqalsqlcalls::kExecuteProcessForActiveLink, &request, [](Reply *r) { return r->output.text; },
      [&](Reply *r) {
        if (returnStatus) *returnStatus = r->returnStatus;
        TakeOutput(output, r->output.text);
        TakeOutput(returnedCommand, r->returnedCommand.text);
      },
      &rc, &text);
  ZQControlStruct target;
  std::string command;
  if (!redirected || (rc = zqalsqlcalls::RedirectedCall(call, text, &target, &command))) return rc;
  return ZQExecuteProcess(&target, command.c_str(), reinterpret_cast<uint32_t *>(returnStatus), output, status);
}
