// zqbulk.h: the session's bulk entry transaction: whether one is open, and
// the calls queued while it is, in call order. A queued call keeps its call
// type and its whole request record (control part included, as prepared at
// queueing time) already coded for the wire, so that the caller's record
// can be released at once and the end of the transaction sends the bytes
// as they are. The bulk state has a lock of its own: the entry calls queue
// without taking the session's call lock.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

#include "../wire/zqxdrbulk.h"

struct ApiSession;

// One queued call: its wire item (the coded bytes are the queue's) and the
// next call.
struct BulkEntryCall {
  ZQBulkEntryCallStruct call;
  BulkEntryCall *next;
};

// True while the session has an open bulk entry transaction.
bool BulkTransactionOpen(const ApiSession &session);

// Opens a transaction with an empty queue; false when one is open already.
bool BeginBulkTransaction(ApiSession &session);

// Appends a call to the open transaction's queue: the request record coded
// with requestCoder. Returns 0, or 154 when memory runs out (nothing is
// queued then). A request the coder refuses is not queued either (also 154:
// the coders refuse only what could not be held).
int QueueBulkEntryCall(ApiSession &session, uint32_t callType, xdrproc_t requestCoder,
                       void *request);

// The number of calls queued in the open transaction.
uint32_t QueuedBulkEntryCalls(const ApiSession &session);

// The queued calls, oldest first, as one list whose items share the
// queue's coded bytes: release the item array alone, with ZQFree. False
// when memory runs out.
bool ListBulkEntryCalls(ApiSession &session, ZQBulkEntryCallList *list);

// Closes the transaction and releases its queue (also at session end).
void CloseBulkTransaction(ApiSession &session);

