// The records of the procedures no operation sends (see zqxdrunsent.h).
#include "zqxdrunsent.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"

namespace {

template <typename Request>
bool_t Body(XDR *xdrs, Request *r, u_int nameBytes) {
  return CodeUnsigned(xdrs, &r->first) && CodeUnsigned(xdrs, &r->second) &&
         xdr_StringPointer(xdrs, &r->name, nameBytes) && CodeUnsigned(xdrs, &r->id) &&
         xdr_StringPointer(xdrs, &r->text, ZQ_XDR_UNBOUNDED);
}

template <typename Result>
bool_t Answer(XDR *xdrs, Result *r) {
  return xdr_StringPointer(xdrs, &r->text, ZQ_XDR_UNBOUNDED) && xdr_ZQStatusList(xdrs, &r->status);
}

constexpr u_int kShortName = 31;

bool_t String(XDR *xdrs, char **text, u_int n) { return xdr_StringPointer(xdrs, text, n); }

// 27 with the word and short text, 28 without.
bool_t DefinitionRequest(XDR *xdrs, ZQUnsent27RequestV7 *r, bool full) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && String(xdrs, &r->name, kShortName) &&
         (!full || (CodeUnsigned(xdrs, &r->word) && String(xdrs, &r->shortText, kShortName))) &&
         xdr_ZQInternalIdList(xdrs, &r->ids) && String(xdrs, &r->text256, 256) &&
         String(xdrs, &r->text1, ZQ_XDR_UNBOUNDED) && String(xdrs, &r->name2, kShortName) &&
         String(xdrs, &r->text2, ZQ_XDR_UNBOUNDED);
}

}  // namespace

// A record whose decoding fails releases what it took.
#define ZQ_WHOLE(name, Type, body)                                   \
  static bool_t name##Body(XDR *xdrs, Type *r) { return body; } \
  bool_t name(XDR *xdrs, Type *r) { return CodeWhole(xdrs, r, name##Body); }

ZQ_WHOLE(xdr_Unsent26RequestV7, ZQUnsent26RequestV7, xdr_ZQControlStructV7(xdrs, &r->control) && String(xdrs, &r->name, kShortName) && CodeUnsigned(xdrs, &r->word))

ZQ_WHOLE(xdr_Unsent26ResultV7, ZQUnsent26ResultV7, xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQInternalIdList(xdrs, &r->ids) && xdr_CountedText(xdrs, &r->first.text, &r->first.length, 256) && xdr_ZQCountedText(xdrs, &r->second) && CodeInt(xdrs, &r->time) && xdr_ZQAccessNameType(xdrs, r->name1) && xdr_ZQAccessNameType(xdrs, r->name2) && xdr_ZQCountedText(xdrs, &r->third) && xdr_ZQStatusList(xdrs, &r->status))

ZQ_WHOLE(xdr_Unsent27RequestV7, ZQUnsent27RequestV7, DefinitionRequest(xdrs, r, true))
ZQ_WHOLE(xdr_Unsent28RequestV7, ZQUnsent28RequestV7, DefinitionRequest(xdrs, r, false))

ZQ_WHOLE(xdr_UnsentNameRequestV7, ZQUnsentNameRequestV7, xdr_ZQControlStructV7(xdrs, &r->control) && String(xdrs, &r->name, kShortName))

ZQ_WHOLE(xdr_Unsent58Request, ZQUnsent58Request, xdr_ZQControlStruct(xdrs, &r->control) && Body(xdrs, r, 255))

ZQ_WHOLE(xdr_Unsent58RequestV7, ZQUnsent58RequestV7, xdr_ZQControlStructV7(xdrs, &r->control) && Body(xdrs, r, 31))

ZQ_WHOLE(xdr_Unsent58Result, ZQUnsent58Result, xdr_ZQControlStruct(xdrs, &r->control) && Answer(xdrs, r))

ZQ_WHOLE(xdr_Unsent58ResultV7, ZQUnsent58ResultV7, xdr_ZQControlStructV7(xdrs, &r->control) && Answer(xdrs, r))
