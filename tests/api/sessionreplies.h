// What the tests of call preparation and encryption share: the server's
// replies coded by the client's own routines as script hex, a stub of
// procedure 5 that sends through the call wrapper, and a session against a
// protocol-11 test server with a user and a locale.
#pragma once

#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "replyhex.h"
#include "testvalues.h"
#include "apistatus.h"
#include "zqapi.h"
#include "zqloginstubs.h"
#include "zqprepare.h"
#include "zqrpccall.h"
#include "zqservercall.h"

// Each test file has its own copy.
namespace {

using testvalues::Integer;
using testvalues::Text;

inline std::string InfoReply(std::initializer_list<ZQServerInfoStruct> items, int32_t error = 0) {
  ZQServerInfoResult r{};
  std::vector<ZQServerInfoStruct> list(items);
  r.info = {static_cast<uint32_t>(list.size()), list.data()};
  ZQStatusStruct entry{};
  if (error) {
    entry.messageType = ZQRETURN_ERROR;
    entry.messageNum = error;
    r.status = {1, &entry};
  }
  return Hex(xdr_ServerInfoResult, &r);
}

inline std::string CacheIdReply(int32_t cacheId) {
  ZQStatusOnlyResult r{};
  r.control.cacheId = cacheId;
  return Hex(xdr_StatusOnlyResult, &r);
}

// A request of procedure 5 that is its control part alone, sent through the
// call wrapper like every stub's.
inline bool_t XdrControlOnly(XDR *xdrs, ZQControlPart *part) { return xdr_ZQControlStruct(xdrs, part); }
ZQStatusOnlyResult g_reply;
int g_sent = 0;
inline void *SendProc5(const ZQStub &, ApiSession &session, void *request, CLIENT *client) {
  g_sent++;
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_StatusOnlyResult), reinterpret_cast<char *>(&g_reply));
  memset(&g_reply, 0, sizeof g_reply);
  timeval tv{25, 0};
  if (CallRpcProcedure(session, client, 5, reinterpret_cast<xdrproc_t>(XdrControlOnly), request,
                       reinterpret_cast<xdrproc_t>(xdr_StatusOnlyResult), &g_reply, tv) != 0)
    return nullptr;
  return &g_reply;
}
const ZQStub kProc5Stub{5, 11, 0, nullptr, nullptr, kNoStatusList, SendProc5};

// The session of a control record, as the calls pin it.
inline ApiSession &SessionOf(const ZQControlStruct &control) {
  return *static_cast<ApiSession *>(control.sessionId);
}

// A call's preparation and its dispatch as the calls make them; the reply
// record is the session's.
inline int Prepare(ZQControlStruct *control, int callClass, ZQControlPart *part, ZQStatusList *status) {
  return PrepareCall(SessionOf(*control), control, callClass, part, status);
}
inline bool Dispatch(ZQControlStruct *control, ZQClientStub stub, int timeout, int callClass,
                     void *request, void **reply, ZQStatusList *status) {
  *reply = nullptr;
  SessionPin pin(control, status);
  return pin && SendRequest(*pin.get(), control, stub, timeout, ZQERR_TIMEOUT_READ, callClass,
                            request, [reply](void *answer) { *reply = answer; }, status);
}

class ServerSessionTest : public ::testing::Test {
 protected:
  void Start(const std::string &script, const std::string &serverArgs = "") {
    ASSERT_TRUE(server_.Start(11, script, serverArgs)) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    strcpy(control_.locale, "de_DE");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
    session_ = static_cast<ApiSession *>(control_.sessionId);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }
  // One prepared call of procedure 5.
  bool Call(int callClass = kFastClass) {
    ZQControlPart part{};
    if (Prepare(&control_, callClass, &part, &status_) >= ZQRETURN_ERROR) return false;
    void *reply = nullptr;
    if (!Dispatch(&control_, &kProc5Stub, 5, callClass, &part, &reply, &status_)) return false;
    control_.cacheId = static_cast<ZQStatusOnlyResult *>(reply)->control.cacheId;
    RememberConnectionCacheId(*session_, &control_, callClass);
    return true;
  }
  // The argument bytes (hex) of each call the server got, in order.
  std::vector<std::string> Arguments() {
    std::vector<std::string> out;
    std::istringstream log(server_.CallLog());
    std::string prog, vers, proc, hex;
    while (log >> prog >> vers >> proc >> hex) out.push_back(hex);
    return out;
  }
  // The procedures the server was called with, in order.
  std::vector<std::string> Procedures() {
    std::vector<std::string> out;
    std::string log = server_.CallLog();
    size_t at = 0;
    while (at < log.size()) {
      size_t end = log.find('\n', at);
      std::string line = log.substr(at, end - at);
      size_t a = line.find(' '), b = line.find(' ', a + 1), c = line.find(' ', b + 1);
      out.push_back(line.substr(b + 1, c - b - 1) + ":" + line.substr(c + 1, 8));
      at = end + 1;
    }
    return out;
  }

  TestServer server_;
  ZQControlStruct control_{};
  ApiSession *session_ = nullptr;
  Status status_;
};

}  // namespace
