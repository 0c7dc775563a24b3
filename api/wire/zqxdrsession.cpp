// The records of the session-level procedures on the wire (see
// zqxdrsession.h).
#include "zqxdrsession.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"

namespace {

// Form names in requests: 31 bytes in protocol 7, 255 later.
constexpr u_int kAccessNameBytes = 31;
constexpr u_int kNameBytes = 255;

template <typename Request>
bool_t FormCacheRequest(XDR *xdrs, Request *r) {
  return xdr_StringPointer(xdrs, &r->schema, kNameBytes) && CodeInt(xdrs, &r->time1) && CodeInt(xdrs, &r->time2) &&
         CodeInt(xdrs, &r->time3);
}

// The members between the control part and the menus, then the two times
// after them: the same in every protocol.
template <typename Result>
bool_t FormCacheCounts(XDR *xdrs, Result *r) {
  return xdr_ZQTimestamp(xdrs, &r->formLastChanged) && CodeInt(xdrs, &r->numActiveLinks) &&
         CodeInt(xdrs, &r->numChangedActiveLinks);
}

template <typename Result>
bool_t FormCacheTimes(XDR *xdrs, Result *r) {
  return xdr_ZQTimestamp(xdrs, &r->groupsLastChanged) && xdr_ZQTimestamp(xdrs, &r->userLastChanged);
}

template <typename Result>
bool_t FormCacheResult(XDR *xdrs, Result *r) {
  return FormCacheCounts(xdrs, r) && xdr_ZQCountedTextList(xdrs, &r->changedMenus) &&
         FormCacheTimes(xdrs, r) && xdr_ZQCountedTextList(xdrs, &r->changedGuides) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

bool_t xdr_CancelRequest(XDR *xdrs, ZQCancelRequest *r) { return xdr_ZQControlStruct(xdrs, &r->control); }

bool_t xdr_CancelRequestV7(XDR *xdrs, ZQCancelRequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control);
}

bool_t xdr_ZQSignalStruct(XDR *xdrs, ZQSignalStruct *s) {
  return CodeUnsigned(xdrs, &s->signalType) && xdr_StringPointer(xdrs, &s->sigArgument, ZQ_XDR_UNBOUNDED);
}

bool_t xdr_ZQSignalList(XDR *xdrs, ZQSignalList *l) { return CodeList(xdrs, l, xdr_ZQSignalStruct); }

bool_t xdr_ZQSignalTypeList(XDR *xdrs, ZQSignalTypeList *l) { return CodeList(xdrs, l, CodeInt); }

bool_t xdr_SignalRequest(XDR *xdrs, ZQSignalRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_ZQSignalList(xdrs, &r->signals);
}

bool_t xdr_SignalRequestV9(XDR *xdrs, ZQSignalRequestV9 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQSignalList(xdrs, &r->signals);
}

bool_t xdr_SignalRequestV7(XDR *xdrs, ZQSignalRequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQSignalTypeList(xdrs, &r->signals);
}

bool_t xdr_ValidateFormCacheRequest(XDR *xdrs, ZQValidateFormCacheRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && FormCacheRequest(xdrs, r);
}

bool_t xdr_ValidateFormCacheRequestV8(XDR *xdrs, ZQValidateFormCacheRequestV8 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && FormCacheRequest(xdrs, r);
}

bool_t xdr_ValidateFormCacheRequestV7(XDR *xdrs, ZQValidateFormCacheRequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, kAccessNameBytes) &&
         CodeInt(xdrs, &r->time1) && CodeInt(xdrs, &r->time2);
}

bool_t xdr_ValidateFormCacheResult(XDR *xdrs, ZQValidateFormCacheResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && FormCacheResult(xdrs, r);
}

bool_t xdr_ValidateFormCacheResultV8(XDR *xdrs, ZQValidateFormCacheResultV8 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && FormCacheResult(xdrs, r);
}

bool_t xdr_ValidateFormCacheResultV7(XDR *xdrs, ZQValidateFormCacheResultV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && FormCacheCounts(xdrs, r) &&
         xdr_ZQAccessNameList(xdrs, &r->changedMenus) && FormCacheTimes(xdrs, r) &&
         xdr_ZQStatusList(xdrs, &r->status);
}
