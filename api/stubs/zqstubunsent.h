// zqstubunsent.h: the client stubs of procedure 58, which no operation of
// the client sends, one per protocol version 7 to 11. Its records are in
// ../wire/zqxdrunsent.h.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrunsent.h"

#define ZQ_UNSENT_STUBS(X) \
  X(CallUnsent58V7, kProcUnsent58, 7, Unsent58RequestV7, Unsent58ResultV7) \
  X(CallUnsent58V8, kProcUnsent58, 8, Unsent58RequestV7, Unsent58ResultV7) \
  X(CallUnsent58V9, kProcUnsent58, 9, Unsent58RequestV7, Unsent58ResultV7) \
  X(CallUnsent58V10, kProcUnsent58, 10, Unsent58RequestV7, Unsent58ResultV7) \
  X(CallUnsent58V11, kProcUnsent58, 11, Unsent58Request, Unsent58Result)

ZQ_UNSENT_STUBS(ZQ_DECLARE_STUB)
