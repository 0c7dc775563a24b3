// zqstubsession.h: the client stubs of the session-level procedures,
// cancel (81), signal (100) and the form-cache check (94), one per protocol
// version 7 to 11. Their records are in ../wire/zqxdrsession.h.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrsession.h"

#define ZQ_SESSION_CALL_STUBS(X) \
  X(CallCancelV7, kProcCancel, 7, CancelRequestV7, StatusOnlyResultV7) \
  X(CallCancelV8, kProcCancel, 8, CancelRequestV7, StatusOnlyResultV7) \
  X(CallCancelV9, kProcCancel, 9, CancelRequestV7, StatusOnlyResultV7) \
  X(CallCancelV10, kProcCancel, 10, CancelRequestV7, StatusOnlyResultV7) \
  X(CallCancelV11, kProcCancel, 11, CancelRequest, StatusOnlyResult) \
  X(CallSignalV7, kProcSignal, 7, SignalRequestV7, StatusOnlyResultV7) \
  X(CallSignalV8, kProcSignal, 8, SignalRequestV7, StatusOnlyResultV7) \
  X(CallSignalV9, kProcSignal, 9, SignalRequestV9, StatusOnlyResultV7) \
  X(CallSignalV10, kProcSignal, 10, SignalRequestV9, StatusOnlyResultV7) \
  X(CallSignalV11, kProcSignal, 11, SignalRequest, StatusOnlyResult) \
  X(CallValidateFormCacheV7, kProcValidateFormCache, 7, ValidateFormCacheRequestV7, ValidateFormCacheResultV7) \
  X(CallValidateFormCacheV8, kProcValidateFormCache, 8, ValidateFormCacheRequestV8, ValidateFormCacheResultV8) \
  X(CallValidateFormCacheV9, kProcValidateFormCache, 9, ValidateFormCacheRequestV8, ValidateFormCacheResultV8) \
  X(CallValidateFormCacheV10, kProcValidateFormCache, 10, ValidateFormCacheRequestV8, ValidateFormCacheResultV8) \
  X(CallValidateFormCacheV11, kProcValidateFormCache, 11, ValidateFormCacheRequest, ValidateFormCacheResult)

ZQ_SESSION_CALL_STUBS(ZQ_DECLARE_STUB)
