// Handle records in locked movable global memory, the table of live
// handles, and the API session shared by every connection of the process.
// The table is the one driver-wide value guarded by a lock: it is consulted
// by every call, from whatever thread the application uses.
#include "odbchandles.h"

#include <mutex>
#include <new>
#include <unordered_map>

#include "isamstatus.h"
#include "zqsessn.h"

namespace {

enum class Kind { kEnvironment, kConnection, kStatement };

struct LiveHandles {
  std::mutex lock;
  std::unordered_map<const void *, std::pair<Kind, HGLOBAL>> records;
};

LiveHandles &Live() {
  static LiveHandles *live = new LiveHandles;  // outlives every static destructor
  return *live;
}

template <typename T>
T *NewRecord(Kind kind) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(T));
  if (!memory) return nullptr;
  void *place = GlobalLock(memory);
  if (!place) {
    GlobalFree(memory);
    return nullptr;
  }
  T *record = new (place) T();
  try {
    std::lock_guard<std::mutex> hold(Live().lock);
    Live().records[record] = {kind, memory};
  } catch (const std::bad_alloc &) {
    record->~T();
    GlobalUnlock(memory);
    GlobalFree(memory);
    return nullptr;
  }
  return record;
}

template <typename T>
void DeleteRecord(T *record) {
  if (!record) return;
  HGLOBAL memory = nullptr;
  {
    std::lock_guard<std::mutex> hold(Live().lock);
    auto found = Live().records.find(record);
    if (found == Live().records.end()) return;
    memory = found->second.second;
    Live().records.erase(found);
  }
  record->~T();
  GlobalUnlock(memory);
  GlobalFree(memory);
}

template <typename T>
T *Find(const void *handle, Kind kind) {
  if (!handle) return nullptr;
  std::lock_guard<std::mutex> hold(Live().lock);
  auto found = Live().records.find(handle);
  if (found == Live().records.end() || found->second.first != kind) return nullptr;
  return static_cast<T *>(const_cast<void *>(handle));
}

ZQControlStruct g_control;
int g_environments;

// Session variable 7 tells the server on every request which client calls.
const int kClientTypeVariable = 7;
const int32_t kOdbcClientType = 6;

}  // namespace

EnvironmentRecord *NewEnvironment() { return NewRecord<EnvironmentRecord>(Kind::kEnvironment); }
ConnectionRecord *NewConnection() { return NewRecord<ConnectionRecord>(Kind::kConnection); }
DriverStatement *NewStatement() { return NewRecord<DriverStatement>(Kind::kStatement); }
void DeleteEnvironment(EnvironmentRecord *record) { DeleteRecord(record); }
void DeleteConnection(ConnectionRecord *record) { DeleteRecord(record); }
void DeleteStatement(DriverStatement *record) { DeleteRecord(record); }

EnvironmentRecord *FindEnvironment(SQLHENV handle) { return Find<EnvironmentRecord>(handle, Kind::kEnvironment); }
ConnectionRecord *FindConnection(SQLHDBC handle) { return Find<ConnectionRecord>(handle, Kind::kConnection); }
DriverStatement *FindStatement(SQLHSTMT handle) { return Find<DriverStatement>(handle, Kind::kStatement); }

ZQControlStruct &DriverControl() { return g_control; }

int OpenDriverSession() {
  if (g_environments > 0) {
    ++g_environments;
    return 0;
  }
  Status status;
  int rc = ZQInitialization(&g_control, &status);
  if (rc < 2) {
    ZQValueStruct value{};
    value.dataType = ZQDATA_TYPE_INTEGER;
    value.u.intVal = kOdbcClientType;
    Status configStatus;
    rc = ZQSetSessionConfiguration(&g_control, kClientTypeVariable, &value, &configStatus);
    if (rc >= 2) {
      Status endStatus;
      ZQTermination(&g_control, &endStatus);
    }
  }
  if (rc >= 2) {
    g_control = ZQControlStruct{};
    return rc;
  }
  g_environments = 1;
  return 0;
}

void CloseDriverSession() {
  if (g_environments == 0 || --g_environments > 0) return;
  Status status;
  ZQTermination(&g_control, &status);
  g_control = ZQControlStruct{};
}
