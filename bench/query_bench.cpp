// ZQGetListEntryWithFields returning 10,000 entries of 20 fields from the
// stateful test server on loopback, against the floor of any client of the
// same reply measured in the same run: the raw transfer of the same parts
// (the same requests through the same RPC run time, the pieces only
// copied), inflating the received bytes and taking the result's blocks
// (the records are freed piece by piece, so each entry's arrays and each
// text is a block of its own) from the heap's pool of small blocks. Both
// sides are wall times: the process's CPU time comes in steps of 10 ms
// under Wine, a third of the call, and leaves out the server's share that
// the raw transfer holds. Beside it: the client's CPU time, the first
// reply's time, and the blocks on the run time's heap for comparison. Min
// and median of seven runs; the target is the call within three times the
// floor.
//   tools/bench.sh, or: source tools/wine-env.sh; zq_start_wine;
//   ZQ_HOST_BIN=$PWD/build/host/bin wine build/win/bin/query_bench.exe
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
#include "utlcomp.h"
#include "zqapi.h"
#include "zqheap.h"
#include "zqwirestate.h"
#include "zqxdrgetlist.h"
#include "zqxdrquery.h"

namespace {

constexpr int kEntries = 10000;
constexpr int kRuns = 7;
constexpr uint32_t kPartSize = 500000;

const char *const kFields[] = {
    "1 char Request ID", "2 char Submitter", "3 time Create Date", "4 char Assignee", "5 char Last Changer",
    "6 time Modified Date", "7 selection Status", "8 char Short Description", "1000 integer Integer",
    "1001 real Real", "1002 char Character", "1003 diary Diary", "1004 time Date Time", "1005 bitmask Bitmask",
    "1007 decimal Decimal", "1010 date Date", "1011 timeofday Time Of Day", "1012 unsigned Unsigned",
    "1014 char Category", "1015 integer Priority"};

std::string Fixture() {
  std::string f = "form Bench\n";
  for (const char *field : kFields) f += std::string("field ") + field + "\n";
  return f + "generate " + std::to_string(kEntries) + "\n";
}

// The raw transfer: the parts of one query through the RPC run time,
// copied into one buffer. Returns the wall time; *first gets the time to
// the first reply, *bytes the compressed text.
double RawTransfer(unsigned short port, double *first, std::string *bytes) {
  ZQWireState state{0, 0, false, true, 11};
  SetCurrentWireState(&state);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  SOCKET sock = RPC_ANYSOCK;
  double start = Now();
  CLIENT *client = clnttcp_create(&addr, 390620, 11, &sock, 0, 0);
  if (!client) return -1;
  timeval tv{60, 0};
  clnt_control(client, CLSET_TIMEOUT, reinterpret_cast<char *>(&tv));
  ZQGetListEntryRequest request{};
  request.schema = const_cast<char *>("Bench");
  request.control.partSize = kPartSize;
  request.control.lastPart = 1;
  bytes->clear();
  for (bool last = false; !last;) {
    ZQGetListEntryWithFieldsResult reply{};
    if (clnt_call(client, 73, reinterpret_cast<xdrproc_t>(xdr_GetListEntryRequest), reinterpret_cast<char *>(&request),
                  reinterpret_cast<xdrproc_t>(xdr_GetListEntryWithFieldsResult), reinterpret_cast<char *>(&reply),
                  tv) != RPC_SUCCESS) {
      clnt_destroy(client);
      return -1;
    }
    if (bytes->empty()) *first = Now() - start;
    bytes->append(reply.part ? reply.part : "", reply.partLength);
    last = reply.control.lastPart != 0;
    request.control.continuation = reply.control.continuation;
    request.control.cacheId = reply.control.cacheId;
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_GetListEntryWithFieldsResult), reinterpret_cast<char *>(&reply));
  }
  clnt_destroy(client);
  SetCurrentWireState(nullptr);
  return Now() - start;
}

// The sizes of the blocks a result is made of.
std::vector<size_t> BlockSizes(const ZQEntryListFieldValueList &list) {
  std::vector<size_t> sizes{list.numItems * sizeof(ZQEntryListFieldValueStruct)};
  for (uint32_t e = 0; e < list.numItems; e++) {
    const ZQEntryListFieldValueStruct &entry = list.items[e];
    sizes.push_back(entry.entryId.numItems * sizeof(ZQEntryIdType));
    if (!entry.entryValues) continue;
    sizes.push_back(sizeof(ZQFieldValueList));
    sizes.push_back(entry.entryValues->numItems * sizeof(ZQFieldValueStruct));
    for (uint32_t i = 0; i < entry.entryValues->numItems; i++) {
      const ZQValueStruct &v = entry.entryValues->items[i].value;
      switch (v.dataType) {
        case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL: case ZQDATA_TYPE_VIEW:
        case ZQDATA_TYPE_DISPLAY:
          if (v.u.charVal) sizes.push_back(strlen(v.u.charVal) + 1);
          break;
        default:
          break;
      }
    }
  }
  return sizes;
}

// Allocates and frees blocks of the given sizes; returns the time of the
// allocations.
double AllocateBlocks(const std::vector<size_t> &sizes, void *(*allocate)(size_t),
                      void (*release)(void *)) {
  std::vector<void *> blocks(sizes.size());
  double start = Now();
  for (size_t i = 0; i < sizes.size(); i++) blocks[i] = allocate(sizes[i]);
  double took = Now() - start;
  for (void *b : blocks) release(b);
  return took;
}

}  // namespace

int main() {
  FindHostTools();
  TestServer server;
  if (!server.StartWithState(11, Fixture(), Preparation())) {
    fprintf(stderr, "query_bench: %s\n", server.error().c_str());
    return 1;
  }
  ZQControlStruct control{};
  ZQStatusList status{};
  ZQInitialization(&control, &status);
  strcpy(control.server, "127.0.0.1");
  strcpy(control.user, "Bench");
  ZQSetServerPort(&control, control.server, server.port(), 0, &status);

  // Seconds of each run, in milliseconds when reported.
  std::vector<double> call, raw, cpu, floor, first;
  double inflateMs = 1e9, blocksMs = 1e9, heapBlocksMs = 1e9;
  std::vector<size_t> blockSizes;
  uint32_t returned = 0, fields = 0;
  size_t compressed = 0, plain = 0;
  for (int run = 0; run < kRuns; run++) {
    ZQEntryListFieldValueList list{};
    uint32_t matches = 0;
    double cpuStart = CpuSeconds(), start = Now();
    int rc = ZQGetListEntryWithFields(&control, "Bench", nullptr, nullptr, nullptr, 0, 0, 0, &list, &matches, &status);
    call.push_back((Now() - start) * 1e3);
    // The client's own time: the wall time is mostly the server's.
    cpu.push_back((CpuSeconds() - cpuStart) * 1e3);
    if (rc != 0 || list.numItems != kEntries) {
      fprintf(stderr, "query_bench: result %d, %u entries, message %d\n", rc, list.numItems,
              status.numItems ? status.items[0].messageNum : 0);
      return 1;
    }
    returned = list.numItems;
    fields = list.items[0].entryValues ? list.items[0].entryValues->numItems : 0;
    if (blockSizes.empty()) blockSizes = BlockSizes(list);
    FreeZQEntryListFieldValueList(&list, FALSE);

    double firstReply = 0;
    std::string bytes;
    double rawSeconds = RawTransfer(server.port(), &firstReply, &bytes);
    if (rawSeconds < 0) {
      fprintf(stderr, "query_bench: the raw transfer failed\n");
      return 1;
    }
    raw.push_back(rawSeconds * 1e3);
    first.push_back(firstReply * 1e3);
    compressed = bytes.size();
    char *out = nullptr;
    unsigned int length = 0;
    start = Now();
    UtlUncompressBuffer(bytes.data(), static_cast<int>(bytes.size()), &out, &length);
    const double inflate = (Now() - start) * 1e3;
    plain = length;
    free(out);
    const double blocks = AllocateBlocks(blockSizes, ZQPoolMalloc, ZQFree) * 1e3;
    inflateMs = std::min(inflateMs, inflate);
    blocksMs = std::min(blocksMs, blocks);
    heapBlocksMs = std::min(heapBlocksMs, AllocateBlocks(blockSizes, malloc, free) * 1e3);
    // What any client must spend on this reply: its transfer, inflating it
    // and taking the result's blocks.
    floor.push_back(rawSeconds * 1e3 + inflate + blocks);
  }
  ZQTermination(&control, &status);
  FreeZQStatusList(&status, FALSE);

  const BenchRuns callRuns = BenchRunsOf(call), rawRuns = BenchRunsOf(raw), cpuRuns = BenchRunsOf(cpu),
                  floorRuns = BenchRunsOf(floor), firstRuns = BenchRunsOf(first);
  printf("entries %u of %u fields; entry-list text %zu bytes, %zu compressed; min and median of %d runs\n", returned,
         fields, plain, compressed, kRuns);
  printf("client CPU per call          %8.1f %8.1f ms\n", cpuRuns.min, cpuRuns.median);
  printf("transfer + inflate + blocks  %8.1f %8.1f ms (the floor of any client)\n", floorRuns.min, floorRuns.median);
  printf("call, wall time              %8.1f %8.1f ms  %10.0f entries/s\n", callRuns.min, callRuns.median,
         returned / callRuns.min * 1e3);
  printf("raw transfer, wall time      %8.1f %8.1f ms\n", rawRuns.min, rawRuns.median);
  printf("first reply (server)         %8.1f %8.1f ms\n", firstRuns.min, firstRuns.median);
  printf("inflate alone %.1f ms; result's blocks %.1f ms on the pool, %.1f on the run time's heap (%zu blocks)\n",
         inflateMs, blocksMs, heapBlocksMs, blockSizes.size());
  BenchReport report("query_bench");
  report.Ratio("call, wall time", "raw transfer + inflate + result blocks", callRuns, floorRuns, 3);
  return report.ExitCode();
}
