// zqstatusops.h: what every call does with the caller's status list: the
// list emptied of what an earlier call left in it, and the call's result
// read from it.
#pragma once

#include "zqfree.h"
#include "zqtypes.h"

// The earlier array is the caller's: it is not freed here, so a list that
// was never initialised, or whose array the caller still holds, is safe.
inline void ResetStatusList(ZQStatusList *status) {
  status->numItems = 0;
  status->items = nullptr;
}

// The highest message type of a list (0 when it is empty); the list is kept
// ordered highest first.
inline int HighestMessageType(const ZQStatusList *status) {
  return status->numItems ? static_cast<int>(status->items[0].messageType) : 0;
}

// The result of a call that failed: 2, or the fatal type already listed.
inline int FailedResult(const ZQStatusList *status) {
  int highest = HighestMessageType(status);
  return highest > ZQRETURN_ERROR ? highest : ZQRETURN_ERROR;
}
