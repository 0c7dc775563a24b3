// zqstubunsent.h: the client stubs of the procedures no operation of the
// client sends: 58, one per protocol version 7 to 11, 26 to 31, one per
// protocol version 7 to 9, and 98, the bare envelope, one per protocol
// version 8 to 11. Their records are in ../wire/zqxdrunsent.h (30:
// ../wire/zqxdrmenu.h; 98: ../wire/zqxdrenvelope.h).
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrenvelope.h"
#include "../wire/zqxdrmenu.h"
#include "../wire/zqxdrunsent.h"

#define ZQ_UNSENT_STUBS(X) \
  X(CallUnsent26V7, kProcUnsent26, 7, Unsent26RequestV7, Unsent26ResultV7) \
  X(CallUnsent27V7, kProcUnsent27, 7, Unsent27RequestV7, StatusOnlyResultV7) \
  X(CallUnsent28V7, kProcUnsent28, 7, Unsent28RequestV7, StatusOnlyResultV7) \
  X(CallUnsent29V7, kProcUnsent29, 7, UnsentNameRequestV7, StatusOnlyResultV7) \
  X(CallUnsent30V7, kProcUnsent30, 7, GetListCharMenuRequestV7, GetListCharMenuResultV7) \
  X(CallUnsent31V7, kProcUnsent31, 7, UnsentNameRequestV7, StatusOnlyResultV7) \
  X(CallUnsent26V8, kProcUnsent26, 8, Unsent26RequestV7, Unsent26ResultV7) \
  X(CallUnsent27V8, kProcUnsent27, 8, Unsent27RequestV7, StatusOnlyResultV7) \
  X(CallUnsent28V8, kProcUnsent28, 8, Unsent28RequestV7, StatusOnlyResultV7) \
  X(CallUnsent29V8, kProcUnsent29, 8, UnsentNameRequestV7, StatusOnlyResultV7) \
  X(CallUnsent30V8, kProcUnsent30, 8, GetListCharMenuRequestV7, GetListCharMenuResultV7) \
  X(CallUnsent31V8, kProcUnsent31, 8, UnsentNameRequestV7, StatusOnlyResultV7) \
  X(CallUnsent26V9, kProcUnsent26, 9, Unsent26RequestV7, Unsent26ResultV7) \
  X(CallUnsent27V9, kProcUnsent27, 9, Unsent27RequestV7, StatusOnlyResultV7) \
  X(CallUnsent28V9, kProcUnsent28, 9, Unsent28RequestV7, StatusOnlyResultV7) \
  X(CallUnsent29V9, kProcUnsent29, 9, UnsentNameRequestV7, StatusOnlyResultV7) \
  X(CallUnsent30V9, kProcUnsent30, 9, GetListCharMenuRequestV7, GetListCharMenuResultV7) \
  X(CallUnsent31V9, kProcUnsent31, 9, UnsentNameRequestV7, StatusOnlyResultV7) \
  X(CallUnsent58V7, kProcUnsent58, 7, Unsent58RequestV7, Unsent58ResultV7) \
  X(CallUnsent58V8, kProcUnsent58, 8, Unsent58RequestV7, Unsent58ResultV7) \
  X(CallUnsent58V9, kProcUnsent58, 9, Unsent58RequestV7, Unsent58ResultV7) \
  X(CallUnsent58V10, kProcUnsent58, 10, Unsent58RequestV7, Unsent58ResultV7) \
  X(CallUnsent58V11, kProcUnsent58, 11, Unsent58Request, Unsent58Result) \
  X(CallEnvelopeV8, kProcEnvelope, 8, EncryptedRequest, EncryptedReply) \
  X(CallEnvelopeV9, kProcEnvelope, 9, EncryptedRequest, EncryptedReply) \
  X(CallEnvelopeV10, kProcEnvelope, 10, EncryptedRequest, EncryptedReply) \
  X(CallEnvelopeV11, kProcEnvelope, 11, EncryptedRequest, EncryptedReply)

ZQ_UNSENT_STUBS(ZQ_DECLARE_STUB)
