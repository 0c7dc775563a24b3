// The procedure table. Numbers keep their meaning in every version that
// has them; which versions those are follows from the number alone.
#include "zqproctable.h"

#include "zqloginstubs.h"

extern const ZQStubTable kQueryStubs;
extern const ZQStubTable kEntryStubs;
extern const ZQStubTable kSQLStubs;
extern const ZQStubTable kBulkStubs;
extern const ZQStubTable kSessionCallStubs;
extern const ZQStubTable kSchemaStubs;
extern const ZQStubTable kMenuStubs;
extern const ZQStubTable kLocalStubs;
extern const ZQStubTable kUnsentStubs;
extern const ZQStubTable kWorkflowStubs;
extern const ZQStubTable kContainerStubs;
extern const ZQStubTable kAdminStubs;

namespace {

const ZQStubTable kLoginStubs{kLoginStubList, kLoginStubCount};

const ZQStubTable *const kStubTables[] = {
    &kLoginStubs,
    &kQueryStubs,
    &kEntryStubs,
    &kSQLStubs,
    &kBulkStubs,
    &kSessionCallStubs,
    &kSchemaStubs,
    &kMenuStubs,
    &kLocalStubs,
    &kUnsentStubs,
    &kWorkflowStubs,
    &kContainerStubs,
    &kAdminStubs,
};

struct VersionRange {
  uint32_t first, last;
  int oldest, newest;
};

const VersionRange kRanges[] = {
    {1, 25, 7, 11},    {26, 31, 7, 9},    {32, 81, 7, 11},   {82, 88, 8, 11},
    {90, 94, 7, 11},   {95, 99, 8, 11},   {100, 100, 7, 11}, {101, 104, 8, 11},
    {106, 108, 8, 11}, {114, 118, 8, 11}, {119, 123, 9, 11}, {124, 129, 10, 11},
    {132, 134, 10, 11}, {135, 135, 11, 11},
};

constexpr int kVersions = kNewestProtocol - kOldestProtocol + 1;
constexpr uint32_t kLastProcedure = 135;
static_assert(kLastProcedure * kVersions <= kResultBufferSlots, "one reply slot per stub");

template <typename F>
bool ForEachStub(F f) {
  for (const ZQStubTable *table : kStubTables)
    for (size_t i = 0; i < table->count; i++)
      if (f(*table->entries[i])) return true;
  return false;
}

}  // namespace

bool ProcedureExistsInVersion(uint32_t procedure, int version) {
  for (const VersionRange &r : kRanges)
    if (procedure >= r.first && procedure <= r.last) return version >= r.oldest && version <= r.newest;
  return false;
}

int StubSlot(uint32_t procedure, int version) {
  if (!ProcedureExistsInVersion(procedure, version)) return -1;
  return StubSlotOf(procedure, version);
}

ZQClientStub FindStub(uint32_t procedure, int version) {
  ZQClientStub found = nullptr;
  ForEachStub([&](const ZQStub &e) {
    if (e.procedure != procedure || e.version != version) return false;
    found = &e;
    return true;
  });
  return found;
}

bool DescribeStub(ZQClientStub stub, uint32_t *procedure, int *version) {
  return ForEachStub([&](const ZQStub &e) {
    if (&e != stub) return false;
    *procedure = e.procedure;
    *version = e.version;
    return true;
  });
}

ZQStatusList *GetResultStatusList(ZQClientStub stub, void *result) {
  ZQStatusList *status = nullptr;
  ForEachStub([&](const ZQStub &e) {
    if (&e != stub) return false;
    status = ReplyStatusList(stub, result);
    return true;
  });
  return status;
}
