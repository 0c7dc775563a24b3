// The session's bulk entry transaction and its queue of coded calls.
#include "zqbulk.h"

#include <mutex>

#include "zqheap.h"
#include "zqsession.h"

namespace {

constexpr int kOutOfMemory = 154;

void FreeQueue(BulkEntryCall *call) {
  while (call) {
    BulkEntryCall *next = call->next;
    ZQFree(call->call.arm);
    ZQFree(call);
    call = next;
  }
}

// The request record coded by its routine into bytes of the library's
// heap; null when the routine refuses it or memory runs out.
char *CodeRequest(xdrproc_t requestCoder, void *request, uint32_t *length) {
  u_long size = xdr_sizeof(requestCoder, request);
  if (size == 0 || size > UINT32_MAX) return nullptr;
  char *bytes = static_cast<char *>(ZQMalloc(size));
  if (!bytes) return nullptr;
  XDR xdrs;
  xdrmem_create(&xdrs, bytes, static_cast<u_int>(size), XDR_ENCODE);
  bool coded = requestCoder(&xdrs, request) && XDR_GETPOS(&xdrs) == size;
  XDR_DESTROY(&xdrs);
  if (!coded) {
    ZQFree(bytes);
    return nullptr;
  }
  *length = static_cast<uint32_t>(size);
  return bytes;
}

}  // namespace

bool BulkTransactionOpen(const ApiSession &session) {
  std::lock_guard<std::mutex> hold(session.bulkLock);
  return session.bulkTransactionOpen != 0;
}

bool BeginBulkTransaction(ApiSession &session) {
  std::lock_guard<std::mutex> hold(session.bulkLock);
  if (session.bulkTransactionOpen) return false;
  session.bulkTransactionOpen = 1;
  return true;
}

int QueueBulkEntryCall(ApiSession &session, uint32_t callType, xdrproc_t requestCoder,
                       void *request) {
  // Coded outside the lock: the record is the caller's alone.
  auto *call = static_cast<BulkEntryCall *>(ZQCalloc(1, sizeof(BulkEntryCall)));
  if (!call) return kOutOfMemory;
  call->call.callType = callType;
  call->call.arm = CodeRequest(requestCoder, request, &call->call.armLength);
  if (!call->call.arm) {
    ZQFree(call);
    return kOutOfMemory;
  }
  std::lock_guard<std::mutex> hold(session.bulkLock);
  if (!session.bulkTransactionOpen) {
    // Another thread ended the transaction meanwhile: the call was meant
    // for it and goes with it.
    FreeQueue(call);
    return 0;
  }
  if (session.lastBulkCall)
    session.lastBulkCall->next = call;
  else
    session.bulkCalls = call;
  session.lastBulkCall = call;
  session.bulkCallCount++;
  return 0;
}

uint32_t QueuedBulkEntryCalls(const ApiSession &session) {
  std::lock_guard<std::mutex> hold(session.bulkLock);
  return session.bulkCallCount;
}

bool ListBulkEntryCalls(ApiSession &session, ZQBulkEntryCallList *list) {
  std::lock_guard<std::mutex> hold(session.bulkLock);
  list->numItems = 0;
  list->items = nullptr;
  if (session.bulkCallCount == 0) return true;
  list->items = static_cast<ZQBulkEntryCallStruct *>(
      ZQCalloc(session.bulkCallCount, sizeof(ZQBulkEntryCallStruct)));
  if (!list->items) return false;
  for (BulkEntryCall *call = session.bulkCalls; call; call = call->next)
    list->items[list->numItems++] = call->call;
  return true;
}

void CloseBulkTransaction(ApiSession &session) {
  BulkEntryCall *queue;
  {
    std::lock_guard<std::mutex> hold(session.bulkLock);
    queue = session.bulkCalls;
    session.bulkCalls = session.lastBulkCall = nullptr;
    session.bulkCallCount = 0;
    session.bulkTransactionOpen = 0;
  }
  FreeQueue(queue);
}
