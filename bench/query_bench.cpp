// ZQGetListEntryWithFields returning 10,000 entries of 20 fields from the
// stateful test server on loopback, best of a few runs, against a baseline
// of the same run: the raw transfer of the same parts (the same requests
// through the same RPC run time, the pieces only copied, neither inflated
// nor parsed). Prints entries per second, the call's time over the raw
// transfer's, the share of the call that the client spends beyond the
// transfer (joining, inflating, parsing), the share of inflating alone,
// the share of allocating the result's blocks alone (the records are freed
// piece by piece, so each entry's arrays and each text is a block of its
// own: the floor of any parser) on the heap's pool of small blocks and, for
// comparison, on the run time's heap, the client's CPU time over the call's
// wall time, and the time to the first reply (the server generating and
// compressing the whole text).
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

double CpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto s = [](FILETIME t) { return (double(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7; };
  return s(kernel) + s(user);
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

  double bestCall = 1e9, bestRaw = 1e9, bestInflate = 1e9, bestBlocks = 1e9, bestHeapBlocks = 1e9, firstReply = 1e9, cpuShare = 0,
         bestCpu = 1e9;
  std::vector<size_t> blockSizes;
  uint32_t returned = 0, fields = 0;
  size_t compressed = 0, plain = 0;
  for (int run = 0; run < kRuns; run++) {
    ZQEntryListFieldValueList list{};
    uint32_t matches = 0;
    double cpu = CpuSeconds(), start = Now();
    int rc = ZQGetListEntryWithFields(&control, "Bench", nullptr, nullptr, nullptr, 0, 0, 0, &list, &matches, &status);
    double wall = Now() - start;
    cpu = CpuSeconds() - cpu;
    // The client's own time, steadier than the wall time's share, which
    // swings with the server's load.
    bestCpu = std::min(bestCpu, cpu);
    if (rc != 0 || list.numItems != kEntries) {
      fprintf(stderr, "query_bench: result %d, %u entries, message %d\n", rc, list.numItems,
              status.numItems ? status.items[0].messageNum : 0);
      return 1;
    }
    returned = list.numItems;
    fields = list.items[0].entryValues ? list.items[0].entryValues->numItems : 0;
    if (blockSizes.empty()) blockSizes = BlockSizes(list);
    FreeZQEntryListFieldValueList(&list, FALSE);
    if (wall < bestCall) {
      bestCall = wall;
      cpuShare = cpu / wall;
    }

    double first = 0;
    std::string bytes;
    double raw = RawTransfer(server.port(), &first, &bytes);
    if (raw < 0) {
      fprintf(stderr, "query_bench: the raw transfer failed\n");
      return 1;
    }
    bestRaw = std::min(bestRaw, raw);
    firstReply = std::min(firstReply, first);
    compressed = bytes.size();
    char *out = nullptr;
    unsigned int length = 0;
    start = Now();
    UtlUncompressBuffer(bytes.data(), static_cast<int>(bytes.size()), &out, &length);
    bestInflate = std::min(bestInflate, Now() - start);
    plain = length;
    free(out);
    bestBlocks = std::min(bestBlocks, AllocateBlocks(blockSizes, ZQPoolMalloc, ZQFree));
    bestHeapBlocks = std::min(bestHeapBlocks, AllocateBlocks(blockSizes, malloc, free));
  }
  ZQTermination(&control, &status);
  FreeZQStatusList(&status, FALSE);

  printf("entries %u of %u fields; entry-list text %zu bytes, %zu compressed; best of %d\n", returned, fields, plain,
         compressed, kRuns);
  printf("ZQGetListEntryWithFields  %8.1f ms  %10.0f entries/s\n", bestCall * 1e3, returned / bestCall);
  printf("raw transfer (baseline)   %8.1f ms  %10.0f entries/s\n", bestRaw * 1e3, returned / bestRaw);
  printf("call / raw transfer       %8.2f\n", bestCall / bestRaw);
  printf("client beyond transfer    %8.1f %% of the call (join, inflate, parse)\n",
         100.0 * (bestCall - bestRaw) / bestCall);
  printf("inflate alone             %8.1f %% of the call\n", 100.0 * bestInflate / bestCall);
  printf("result's blocks alone     %8.1f %% of the call (%zu blocks allocated)\n", 100.0 * bestBlocks / bestCall,
         blockSizes.size());
  printf("  on the run time's heap  %8.1f %% of the call (%.1f times the pool's)\n", 100.0 * bestHeapBlocks / bestCall,
         bestHeapBlocks / bestBlocks);
  printf("client CPU / call wall    %8.1f %%\n", 100.0 * cpuShare);
  printf("client CPU per call       %8.1f ms  (%.2f times the raw transfer's wall time)\n", bestCpu * 1e3,
         bestCpu / bestRaw);
  printf("first reply (server generates and compresses) %6.1f ms, %4.1f %% of the call\n", firstReply * 1e3,
         100.0 * firstReply / bestCall);
  return 0;
}
