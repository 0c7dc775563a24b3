// Entry lists, sort keys and statistics results on the wire. Each routine
// codes its members in wire order in the stream's direction; a decoding
// that fails releases what it took. Only the layouts the client speaks are
// here: an entry is always named by an id list, never by a single id.
#include "zqxdrentlist.h"

#include "zqxdrcode.h"
#include "zqxdrnames.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t ListField(XDR *xdrs, ZQEntryListFieldStruct *f) {
  return xdr_ZQInternalId(xdrs, &f->fieldId) && CodeUnsigned(xdrs, &f->columnWidth) &&
         xdr_BoundedString(xdrs, f->separator, sizeof(f->separator));
}
bool_t ListFieldList(XDR *xdrs, ZQEntryListFieldList *l) { return CodeList(xdrs, l, xdr_ZQEntryListFieldStruct); }
bool_t ListFieldListList(XDR *xdrs, ZQEntryListFieldListList *l) {
  return CodeList(xdrs, l, xdr_ZQEntryListFieldList);
}

template <u_int kDescBytes>
bool_t Hit(XDR *xdrs, ZQEntryListStruct *e) {
  return xdr_ZQEntryIdList(xdrs, &e->entryId) && xdr_StringPointer(xdrs, &e->shortDesc, kDescBytes);
}
bool_t HitList(XDR *xdrs, ZQEntryListList *l) { return CodeList(xdrs, l, xdr_ZQEntryListStruct); }
bool_t HitListV7(XDR *xdrs, ZQEntryListList *l) { return CodeList(xdrs, l, xdr_ZQEntryListStructV7); }

// Absent field values stay distinct from an empty list: presence word 0
// against presence 1 and count 0.
bool_t ValueHit(XDR *xdrs, ZQEntryListFieldValueStruct *e) {
  return xdr_ZQEntryIdList(xdrs, &e->entryId) && CodeOptional(xdrs, &e->entryValues, xdr_ZQFieldValueList);
}
bool_t ValueHitList(XDR *xdrs, ZQEntryListFieldValueList *l) {
  return CodeList(xdrs, l, xdr_ZQEntryListFieldValueStruct);
}

bool_t Sort(XDR *xdrs, ZQSortStruct *s) { return xdr_ZQInternalId(xdrs, &s->fieldId) && CodeUnsigned(xdrs, &s->sortOrder); }
bool_t SortList(XDR *xdrs, ZQSortList *l) { return CodeList(xdrs, l, xdr_ZQSortStruct); }
bool_t SortListList(XDR *xdrs, ZQSortListList *l) { return CodeList(xdrs, l, xdr_ZQSortList); }

bool_t Statistic(XDR *xdrs, ZQStatisticsResultStruct *s) {
  return xdr_ZQValueList(xdrs, &s->groupByValues) && xdr_ZQValueStruct(xdrs, &s->result);
}
bool_t StatisticList(XDR *xdrs, ZQStatisticsResultList *l) { return CodeList(xdrs, l, xdr_ZQStatisticsResultStruct); }

}  // namespace

bool_t xdr_ZQEntryListFieldStruct(XDR *xdrs, ZQEntryListFieldStruct *f) { return CodeWhole(xdrs, f, ListField); }
bool_t xdr_ZQEntryListFieldList(XDR *xdrs, ZQEntryListFieldList *l) { return CodeWhole(xdrs, l, ListFieldList); }
bool_t xdr_ZQEntryListFieldListList(XDR *xdrs, ZQEntryListFieldListList *l) {
  return CodeWhole(xdrs, l, ListFieldListList);
}
bool_t xdr_ZQEntryListStruct(XDR *xdrs, ZQEntryListStruct *e) { return CodeWhole(xdrs, e, Hit<ZQ_XDR_SHORT_DESC>); }
bool_t xdr_ZQEntryListList(XDR *xdrs, ZQEntryListList *l) { return CodeWhole(xdrs, l, HitList); }
bool_t xdr_ZQEntryListStructV7(XDR *xdrs, ZQEntryListStruct *e) {
  return CodeWhole(xdrs, e, Hit<ZQ_XDR_SHORT_DESC_V7>);
}
bool_t xdr_ZQEntryListListV7(XDR *xdrs, ZQEntryListList *l) { return CodeWhole(xdrs, l, HitListV7); }
bool_t xdr_ZQEntryListFieldValueStruct(XDR *xdrs, ZQEntryListFieldValueStruct *e) {
  return CodeWhole(xdrs, e, ValueHit);
}
bool_t xdr_ZQEntryListFieldValueList(XDR *xdrs, ZQEntryListFieldValueList *l) {
  return CodeWhole(xdrs, l, ValueHitList);
}
bool_t xdr_ZQSortStruct(XDR *xdrs, ZQSortStruct *s) { return CodeWhole(xdrs, s, Sort); }
bool_t xdr_ZQSortList(XDR *xdrs, ZQSortList *l) { return CodeWhole(xdrs, l, SortList); }
bool_t xdr_ZQSortListList(XDR *xdrs, ZQSortListList *l) { return CodeWhole(xdrs, l, SortListList); }
bool_t xdr_ZQStatisticsResultStruct(XDR *xdrs, ZQStatisticsResultStruct *s) { return CodeWhole(xdrs, s, Statistic); }
bool_t xdr_ZQStatisticsResultList(XDR *xdrs, ZQStatisticsResultList *l) { return CodeWhole(xdrs, l, StatisticList); }
