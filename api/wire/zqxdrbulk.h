// zqxdrbulk.h: the bulk entry transaction on the wire: the list of queued
// calls sent as one request, each item its call type and the call's whole
// request record, control part included.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

// Call types of queued calls.
enum BulkEntryCallType : uint32_t {
  kBulkNone = 0,
  kBulkCreateEntry = 1,
  kBulkSetEntry = 2,
  kBulkDeleteEntry = 3,
  kBulkMergeEntry = 4,
  kBulkXMLCreateEntry = 5,
  kBulkXMLSetEntry = 6,
  kBulkXMLDeleteEntry = 7,
};
constexpr uint32_t kLastBulkCallType = kBulkXMLDeleteEntry;

// One queued call. The request record travels as the bytes its routine
// coded when the call was queued (a whole number of XDR units), so the
// queue needs no deep copy of the caller's record.
typedef struct ZQBulkEntryCallStruct {
  uint32_t callType;
  uint32_t armLength;
  char *arm;
} ZQBulkEntryCallStruct;

typedef struct ZQBulkEntryCallList {
  uint32_t numItems;
  ZQBulkEntryCallStruct *items;
} ZQBulkEntryCallList;
