// ZQGetMultipleFields of a 1,000-field form (every field with character
// limits, a default and display properties) from the stateful test server
// on loopback, against a baseline of the same run: the same request through
// the same RPC run time with the reply decoded by the wire routines and
// released, without the call's preparation, status merge and list
// conversions (the reply's size is taken once, outside the times: the call
// walks its reply no second time). The server's share of the wall time is
// large and varies, so the figure is the client's CPU time of the call over
// that of the baseline, with both wall times beside it. The process's CPU
// time comes in steps of 10 ms under Wine, so each sample is ten calls (a
// few hundred milliseconds), and the figures are per call. Min and median
// of seven samples; the target is the call within twice the baseline's
// CPU.
//   tools/bench.sh, or: source tools/wine-env.sh; zq_start_wine;
//   ZQ_HOST_BIN=$PWD/build/host/bin wine build/win/bin/schema_bench.exe
#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/server/test_server.h"
#include "benchrun.h"
#include "benchsession.h"
#include "zqapi.h"
#include "zqwirestate.h"
#include "zqxdrfield.h"

namespace {

constexpr int kFields = 1000;
constexpr int kRuns = 7;
constexpr int kCallsPerSample = 10;

// The baseline: one request of every part, the reply decoded and freed;
// with `bytes` also the reply's encoded size.
double RawTransfer(unsigned short port, size_t *bytes = nullptr) {
  ZQWireState state{0, 0, false, false, 11};
  SetCurrentWireState(&state);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  SOCKET sock = RPC_ANYSOCK;
  CLIENT *client = clnttcp_create(&addr, 390620, 11, &sock, 0, 0);
  if (!client) return -1;
  timeval tv{60, 0};
  // The call's session keeps its connection: the baseline's is made first.
  double start = Now();
  ZQGetMultipleFieldsRequest request{};
  request.schema = const_cast<char *>("Bench");
  request.wanted = 0x7fff;
  ZQGetMultipleFieldsResult reply{};
  bool ok = clnt_call(client, kProcGetMultipleFields, reinterpret_cast<xdrproc_t>(xdr_GetMultipleFieldsRequest),
                      reinterpret_cast<char *>(&request), reinterpret_cast<xdrproc_t>(xdr_GetMultipleFieldsResult),
                      reinterpret_cast<char *>(&reply), tv) == RPC_SUCCESS;
  double took = Now() - start;
  if (bytes) *bytes = xdr_sizeof(reinterpret_cast<xdrproc_t>(xdr_GetMultipleFieldsResult), &reply);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_GetMultipleFieldsResult), reinterpret_cast<char *>(&reply));
  clnt_destroy(client);
  SetCurrentWireState(nullptr);
  return ok ? took : -1;
}

// The call under measure: every part of every field, each list freed.
bool GetEveryField(ZQControlStruct &control, ZQStatusList &status) {
  ZQBooleanList exists{};
  ZQInternalIdList ids{};
  ZQNameList names{};
  ZQFieldMappingList maps{};
  ZQUnsignedIntList types{}, options{}, modes{};
  ZQValueList defaults{};
  ZQPermissionListList permLists{};
  ZQFieldLimitList limits{};
  ZQDisplayInstanceListList displays{};
  ZQTextStringList helps{}, diaries{};
  ZQTimestampList times{};
  ZQAccessNameList owners{}, changers{};
  int rc = ZQGetMultipleFields(&control, "Bench", nullptr, &exists, &ids, &names, &maps, &types, &options, &modes,
                               &defaults, &permLists, &limits, &displays, &helps, &times, &owners, &changers,
                               &diaries, &status);
  const bool ok = rc == 0 && exists.numItems == kFields;
  if (!ok)
    fprintf(stderr, "schema_bench: result %d, %u fields\n", rc, exists.numItems);
  FreeZQBooleanList(&exists, FALSE);
  FreeZQInternalIdList(&ids, FALSE);
  FreeZQNameList(&names, FALSE);
  FreeZQFieldMappingList(&maps, FALSE);
  FreeZQUnsignedIntList(&types, FALSE);
  FreeZQUnsignedIntList(&options, FALSE);
  FreeZQUnsignedIntList(&modes, FALSE);
  FreeZQValueList(&defaults, FALSE);
  FreeZQPermissionListList(&permLists, FALSE);
  FreeZQFieldLimitList(&limits, FALSE);
  FreeZQDisplayInstanceListList(&displays, FALSE);
  FreeZQTextStringList(&helps, FALSE);
  FreeZQTextStringList(&diaries, FALSE);
  FreeZQTimestampList(&times, FALSE);
  FreeZQAccessNameList(&owners, FALSE);
  FreeZQAccessNameList(&changers, FALSE);
  return ok;
}

}  // namespace

int main() {
  FindHostTools();
  TestServer server;
  if (!server.StartWithState(11, "form Bench\n", Preparation())) {
    fprintf(stderr, "schema_bench: %s\n", server.error().c_str());
    return 1;
  }
  ZQControlStruct control{};
  ZQStatusList status{};
  ZQInitialization(&control, &status);
  strcpy(control.server, "127.0.0.1");
  strcpy(control.user, "Bench");
  ZQSetServerPort(&control, control.server, server.port(), 0, &status);

  ZQPermissionStruct perm{3, ZQPERMISSIONS_CHANGE};
  ZQPermissionList perms{1, &perm};
  ZQPropStruct props[] = {{20, {ZQDATA_TYPE_INTEGER, {.intVal = 1}}},
                          {21, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("Label of the field")}}}};
  ZQDisplayInstanceStruct views[] = {{1, {2, props}}, {2, {1, props}}};
  ZQDisplayInstanceList display{{2, props}, 2, views};
  ZQFieldLimitStruct limit{};
  limit.dataType = ZQDATA_TYPE_CHAR;
  limit.u.charLimits = {128, 1, 1, "Menu", const_cast<char *>("%[a-z]%"), 0};
  ZQValueStruct def{ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("Default")}};
  for (int i = 0; i < kFields; i++) {
    ZQInternalId id = 536870913 + i;
    std::string name = "Field " + std::to_string(i);
    if (ZQCreateField(&control, "Bench", &id, 1, name.c_str(), nullptr, ZQDATA_TYPE_CHAR, 1, 1, &def, &perms, &limit,
                      &display, "Help of the field", "Bench", "Created", &status) >= ZQRETURN_ERROR) {
      fprintf(stderr, "schema_bench: create field %d: message %d\n", i, status.numItems ? status.items[0].messageNum : 0);
      return 1;
    }
  }

  std::vector<double> callWall, callCpu, rawWall, rawCpu;
  size_t bytes = 0;
  if (RawTransfer(server.port(), &bytes) < 0) {
    fprintf(stderr, "schema_bench: the raw transfer failed\n");
    return 1;
  }
  for (int run = 0; run < kRuns; run++) {
    double start = Now(), cpu = CpuSeconds();
    for (int call = 0; call < kCallsPerSample; call++)
      if (!GetEveryField(control, status)) return 1;
    callCpu.push_back((CpuSeconds() - cpu) * 1e3 / kCallsPerSample);
    callWall.push_back((Now() - start) * 1e3 / kCallsPerSample);
    start = Now();
    cpu = CpuSeconds();
    for (int call = 0; call < kCallsPerSample; call++)
      if (RawTransfer(server.port()) < 0) {
        fprintf(stderr, "schema_bench: the raw transfer failed\n");
        return 1;
      }
    rawCpu.push_back((CpuSeconds() - cpu) * 1e3 / kCallsPerSample);
    rawWall.push_back((Now() - start) * 1e3 / kCallsPerSample);
  }
  ZQTermination(&control, &status);
  FreeZQStatusList(&status, FALSE);
  const BenchRuns call = BenchRunsOf(callCpu), raw = BenchRunsOf(rawCpu), wall = BenchRunsOf(callWall),
                  rawWallRuns = BenchRunsOf(rawWall);
  printf("fields %d; reply %zu bytes; min and median of %d samples of %d calls, per call\n", kFields, bytes, kRuns,
         kCallsPerSample);
  printf("ZQGetMultipleFields, client CPU   %8.2f %8.2f ms  (wall %8.2f %8.2f ms)\n", call.min, call.median, wall.min,
         wall.median);
  printf("raw transfer, client CPU          %8.2f %8.2f ms  (wall %8.2f %8.2f ms)\n", raw.min, raw.median,
         rawWallRuns.min, rawWallRuns.median);
  BenchReport report("schema_bench");
  report.Ratio("client CPU of the call", "raw transfer's client CPU", call, raw, 2);
  return report.ExitCode();
}
