// The control parts, the status records and the status-only result on the
// wire. The reserved members travel empty or zero as the API leaves them;
// in replies they are decoded and ignored.
#include "zqxdrctrl.h"

#include "zqxdrcode.h"
#include "zqxdrnames.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t Localization(XDR *xdrs, char **texts) {
  for (int i = 0; i < ZQ_LOCALIZATION_TEXTS; i++)
    if (!xdr_StringPointer(xdrs, &texts[i], ZQ_XDR_UNBOUNDED)) return FALSE;
  return TRUE;
}

}  // namespace

bool_t xdr_ZQControlStruct(XDR *xdrs, ZQControlPart *c) {
  return CodeInt(xdrs, &c->cacheId) && xdr_ZQTimestamp(xdrs, &c->operationTime) &&
         xdr_ZQAccessNameType(xdrs, c->user) && xdr_ZQAccessNameType(xdrs, c->password) &&
         xdr_ZQByteList(xdrs, &c->clientIdentity) && xdr_ZQAccessNameType(xdrs, c->reservedName) &&
         Localization(xdrs, c->localization) && CodeUnsigned(xdrs, &c->logMask) && CodeUnsigned(xdrs, &c->variable8) &&
         CodeUnsigned(xdrs, &c->clientType) && CodeUnsigned(xdrs, &c->timeout) &&
         xdr_ZQFieldValueList(xdrs, &c->reservedList) && xdr_ZQTimestamp(xdrs, &c->reservedTime) &&
         CodeUnsigned(xdrs, &c->reserved1) && CodeUnsigned(xdrs, &c->reserved2) && CodeUnsigned(xdrs, &c->options) &&
         CodeUnsigned(xdrs, &c->partSize) && CodeInt(xdrs, &c->continuation) && xdr_u_char(xdrs, &c->lastPart);
}

bool_t xdr_ZQControlStructV7(XDR *xdrs, ZQControlPartV7 *c) {
  return CodeInt(xdrs, &c->cacheId) && xdr_ZQTimestamp(xdrs, &c->operationTime) &&
         xdr_ZQAccessNameType(xdrs, c->user) && xdr_ZQAccessNameType(xdrs, c->password) &&
         xdr_ZQLocaleType(xdrs, c->locale) && xdr_ZQByteList(xdrs, &c->clientIdentity) &&
         CodeUnsigned(xdrs, &c->logMask) && CodeUnsigned(xdrs, &c->variable8) && CodeUnsigned(xdrs, &c->clientType) &&
         CodeUnsigned(xdrs, &c->timeout) && xdr_ZQTimestamp(xdrs, &c->reservedTime) &&
         CodeUnsigned(xdrs, &c->reserved1) && CodeUnsigned(xdrs, &c->reserved2) && CodeUnsigned(xdrs, &c->options) &&
         CodeUnsigned(xdrs, &c->partSize) && CodeInt(xdrs, &c->continuation) && xdr_u_char(xdrs, &c->lastPart);
}

bool_t xdr_ZQStatusStruct(XDR *xdrs, ZQStatusStruct *s) {
  return CodeUnsigned(xdrs, &s->messageType) && CodeInt(xdrs, &s->messageNum) &&
         xdr_StringPointer(xdrs, &s->messageText, ZQ_XDR_UNBOUNDED) &&
         xdr_StringPointer(xdrs, &s->appendedText, 256);
}

bool_t xdr_ZQStatusList(XDR *xdrs, ZQStatusList *l) { return CodeList(xdrs, l, xdr_ZQStatusStruct); }

bool_t xdr_StatusOnlyResult(XDR *xdrs, ZQStatusOnlyResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_ZQStatusList(xdrs, &r->status);
}

bool_t xdr_StatusOnlyResultV7(XDR *xdrs, ZQStatusOnlyResultV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQStatusList(xdrs, &r->status);
}

bool_t xdr_ZQFilterStatusStruct(XDR *xdrs, ZQFilterStatusStruct *s) {
  return CodeUnsigned(xdrs, &s->messageType) && CodeInt(xdrs, &s->messageNum) &&
         xdr_StringPointer(xdrs, &s->messageText, 256);
}

bool_t xdr_ZQMessageStruct(XDR *xdrs, ZQMessageStruct *m) {
  return CodeUnsigned(xdrs, &m->messageType) && CodeInt(xdrs, &m->messageNum) &&
         xdr_StringPointer(xdrs, &m->messageText, 4096) && xdr_u_char(xdrs, &m->usePromptingPane);
}
