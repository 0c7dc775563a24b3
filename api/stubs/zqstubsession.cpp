// The client stubs of cancel, signal and the form-cache check (see
// zqstubsession.h) and their table.
#include "zqstubsession.h"

#include <cstddef>
#include <iterator>

#include "zqproctable.h"
#include "zqstubbase.h"

void *CallCancelV7(void *request, CLIENT *client) {
  return SendStub(kProcCancel, 7, xdr_CancelRequestV7, request, xdr_StatusOnlyResultV7, client);
}
void *CallCancelV8(void *request, CLIENT *client) {
  return SendStub(kProcCancel, 8, xdr_CancelRequestV7, request, xdr_StatusOnlyResultV7, client);
}
void *CallCancelV9(void *request, CLIENT *client) {
  return SendStub(kProcCancel, 9, xdr_CancelRequestV7, request, xdr_StatusOnlyResultV7, client);
}
void *CallCancelV10(void *request, CLIENT *client) {
  return SendStub(kProcCancel, 10, xdr_CancelRequestV7, request, xdr_StatusOnlyResultV7, client);
}
void *CallCancelV11(void *request, CLIENT *client) {
  return SendStub(kProcCancel, 11, xdr_CancelRequest, request, xdr_StatusOnlyResult, client);
}

void *CallSignalV7(void *request, CLIENT *client) {
  return SendStub(kProcSignal, 7, xdr_SignalRequestV7, request, xdr_StatusOnlyResultV7, client);
}
void *CallSignalV8(void *request, CLIENT *client) {
  return SendStub(kProcSignal, 8, xdr_SignalRequestV7, request, xdr_StatusOnlyResultV7, client);
}
void *CallSignalV9(void *request, CLIENT *client) {
  return SendStub(kProcSignal, 9, xdr_SignalRequestV9, request, xdr_StatusOnlyResultV7, client);
}
void *CallSignalV10(void *request, CLIENT *client) {
  return SendStub(kProcSignal, 10, xdr_SignalRequestV9, request, xdr_StatusOnlyResultV7, client);
}
void *CallSignalV11(void *request, CLIENT *client) {
  return SendStub(kProcSignal, 11, xdr_SignalRequest, request, xdr_StatusOnlyResult, client);
}

void *CallValidateFormCacheV7(void *request, CLIENT *client) {
  return SendStub(kProcValidateFormCache, 7, xdr_ValidateFormCacheRequestV7, request,
                  xdr_ValidateFormCacheResultV7, client);
}
void *CallValidateFormCacheV8(void *request, CLIENT *client) {
  return SendStub(kProcValidateFormCache, 8, xdr_ValidateFormCacheRequestV8, request,
                  xdr_ValidateFormCacheResultV8, client);
}
void *CallValidateFormCacheV9(void *request, CLIENT *client) {
  return SendStub(kProcValidateFormCache, 9, xdr_ValidateFormCacheRequestV8, request,
                  xdr_ValidateFormCacheResultV8, client);
}
void *CallValidateFormCacheV10(void *request, CLIENT *client) {
  return SendStub(kProcValidateFormCache, 10, xdr_ValidateFormCacheRequestV8, request,
                  xdr_ValidateFormCacheResultV8, client);
}
void *CallValidateFormCacheV11(void *request, CLIENT *client) {
  return SendStub(kProcValidateFormCache, 11, xdr_ValidateFormCacheRequest, request,
                  xdr_ValidateFormCacheResult, client);
}

namespace {

constexpr ptrdiff_t kStatusOnlyV7 = offsetof(ZQStatusOnlyResultV7, status);
constexpr ptrdiff_t kStatusOnly = offsetof(ZQStatusOnlyResult, status);
constexpr ptrdiff_t kFormCacheV7 = offsetof(ZQValidateFormCacheResultV7, status);
constexpr ptrdiff_t kFormCacheV8 = offsetof(ZQValidateFormCacheResultV8, status);
constexpr ptrdiff_t kFormCache = offsetof(ZQValidateFormCacheResult, status);

const ZQStubEntry kSessionCallStubEntries[] = {
    {kProcCancel, 7, CallCancelV7, kStatusOnlyV7},
    {kProcCancel, 8, CallCancelV8, kStatusOnlyV7},
    {kProcCancel, 9, CallCancelV9, kStatusOnlyV7},
    {kProcCancel, 10, CallCancelV10, kStatusOnlyV7},
    {kProcCancel, 11, CallCancelV11, kStatusOnly},
    {kProcSignal, 7, CallSignalV7, kStatusOnlyV7},
    {kProcSignal, 8, CallSignalV8, kStatusOnlyV7},
    {kProcSignal, 9, CallSignalV9, kStatusOnlyV7},
    {kProcSignal, 10, CallSignalV10, kStatusOnlyV7},
    {kProcSignal, 11, CallSignalV11, kStatusOnly},
    {kProcValidateFormCache, 7, CallValidateFormCacheV7, kFormCacheV7},
    {kProcValidateFormCache, 8, CallValidateFormCacheV8, kFormCacheV8},
    {kProcValidateFormCache, 9, CallValidateFormCacheV9, kFormCacheV8},
    {kProcValidateFormCache, 10, CallValidateFormCacheV10, kFormCacheV8},
    {kProcValidateFormCache, 11, CallValidateFormCacheV11, kFormCache},
};

}  // namespace

extern const ZQStubTable kSessionCallStubs{kSessionCallStubEntries, std::size(kSessionCallStubEntries)};
