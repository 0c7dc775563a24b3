// The query records on the wire. Each routine codes its members in wire
// order in the stream's direction; a decoding that fails releases what it
// took. Entry blocks and pieces of entry-list text are counted bytes that
// the calls send with the conversion-off switch set, so they pass through
// unconverted.
#include "zqxdrquery.h"

#include "zqxdrcode.h"
#include "zqxdrentlist.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t Block(XDR *xdrs, ZQEntryBlockStruct *b) {
  static_assert(sizeof(b->blockSize) == sizeof(uint32_t), "32-bit count");
  return xdr_CountedText(xdrs, reinterpret_cast<char **>(&b->block), reinterpret_cast<uint32_t *>(&b->blockSize),
                         ZQ_XDR_UNBOUNDED);
}
bool_t BlockList(XDR *xdrs, ZQEntryBlockList *l) { return CodeList(xdrs, l, xdr_ZQEntryBlockStruct); }

bool_t Joining(XDR *xdrs, int32_t *words) { return CodeInt(xdrs, &words[0]) && CodeInt(xdrs, &words[1]); }

bool_t ListResult11(XDR *xdrs, ZQGetListEntryResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_ZQEntryListList(xdrs, &r->entries) &&
         CodeUnsigned(xdrs, &r->numMatches) && xdr_ZQStatusList(xdrs, &r->status);
}
bool_t ListResult8(XDR *xdrs, ZQGetListEntryResultV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQEntryListList(xdrs, &r->entries) &&
         CodeUnsigned(xdrs, &r->numMatches) && xdr_ZQStatusList(xdrs, &r->status);
}
bool_t ListResult7(XDR *xdrs, ZQGetListEntryResultV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQEntryListListV7(xdrs, &r->entries) &&
         CodeUnsigned(xdrs, &r->numMatches) && xdr_ZQStatusList(xdrs, &r->status);
}

bool_t FieldsResult11(XDR *xdrs, ZQGetListEntryWithFieldsResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) &&
         xdr_CountedText(xdrs, &r->part, &r->partLength, ZQ_XDR_UNBOUNDED) && xdr_ZQStatusList(xdrs, &r->status);
}
bool_t FieldsResult10(XDR *xdrs, ZQGetListEntryWithFieldsResultV10 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) &&
         xdr_CountedText(xdrs, &r->part, &r->partLength, ZQ_XDR_UNBOUNDED) && xdr_ZQStatusList(xdrs, &r->status);
}
bool_t FieldsResult7(XDR *xdrs, ZQGetListEntryWithFieldsResultV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQEntryListFieldValueList(xdrs, &r->entries) &&
         CodeUnsigned(xdrs, &r->numMatches) && Joining(xdrs, r->joining) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t StatisticsTail(XDR *xdrs, R *r) {
  return CodeUnsigned(xdrs, &r->statistic) && xdr_ZQInternalIdList(xdrs, &r->groupBy);
}
bool_t StatisticsRequest11(XDR *xdrs, ZQGetEntryStatisticsRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, ZQ_XDR_FORM_NAME) &&
         xdr_ZQQualifierStruct(xdrs, &r->qualifier) && xdr_ZQFieldValueOrArithStruct(xdrs, &r->target) &&
         StatisticsTail(xdrs, r);
}
bool_t StatisticsRequest8(XDR *xdrs, ZQGetEntryStatisticsRequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, ZQ_XDR_FORM_NAME) &&
         xdr_ZQQualifierStruct(xdrs, &r->qualifier) && xdr_ZQFieldValueOrArithStruct(xdrs, &r->target) &&
         StatisticsTail(xdrs, r);
}
bool_t StatisticsRequest7(XDR *xdrs, ZQGetEntryStatisticsRequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, ZQ_XDR_FORM_NAME_V7) &&
         xdr_ZQQualifierStructV7(xdrs, &r->qualifier) && xdr_ZQFieldValueOrArithStructV7(xdrs, &r->target) &&
         StatisticsTail(xdrs, r);
}
bool_t StatisticsResult11(XDR *xdrs, ZQGetEntryStatisticsResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_ZQStatisticsResultList(xdrs, &r->results) &&
         xdr_ZQStatusList(xdrs, &r->status);
}
bool_t StatisticsResult7(XDR *xdrs, ZQGetEntryStatisticsResultV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQStatisticsResultList(xdrs, &r->results) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t MultipleTail(XDR *xdrs, R *r) {
  return xdr_ZQEntryIdListList(xdrs, &r->entryIds) && xdr_ZQInternalIdList(xdrs, &r->fieldIds) &&
         CodeUnsigned(xdrs, &r->valuesWanted);
}
bool_t MultipleRequest11(XDR *xdrs, ZQGetMultipleEntriesRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, ZQ_XDR_FORM_NAME) && MultipleTail(xdrs, r);
}
bool_t MultipleRequest8(XDR *xdrs, ZQGetMultipleEntriesRequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, ZQ_XDR_FORM_NAME) && MultipleTail(xdrs, r);
}
bool_t MultipleRequest7(XDR *xdrs, ZQGetMultipleEntriesRequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, ZQ_XDR_FORM_NAME_V7) &&
         MultipleTail(xdrs, r);
}
template <typename R>
bool_t MultipleResultTail(XDR *xdrs, R *r) {
  return xdr_ZQBooleanList(xdrs, &r->exists) && xdr_ZQFieldValueListList(xdrs, &r->values) &&
         Joining(xdrs, r->joining) && xdr_ZQStatusList(xdrs, &r->status);
}
bool_t MultipleResult11(XDR *xdrs, ZQGetMultipleEntriesResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && MultipleResultTail(xdrs, r);
}
bool_t MultipleResult7(XDR *xdrs, ZQGetMultipleEntriesResultV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && MultipleResultTail(xdrs, r);
}

bool_t BlocksRequest(XDR *xdrs, ZQGetListEntryBlocksRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, ZQ_XDR_FORM_NAME) &&
         xdr_ZQQualifierStruct(xdrs, &r->qualifier) && xdr_ZQEntryListFieldList(xdrs, &r->getListFields) &&
         xdr_ZQSortList(xdrs, &r->sortList) && CodeUnsigned(xdrs, &r->retrieval[0]) &&
         CodeUnsigned(xdrs, &r->retrieval[1]) && CodeUnsigned(xdrs, &r->retrieval[2]) &&
         xdr_u_char(xdrs, &r->useLocale) && CodeUnsigned(xdrs, &r->numMatchesWanted);
}
bool_t BlocksResult(XDR *xdrs, ZQGetListEntryBlocksResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_ZQEntryBlockList(xdrs, &r->blocks) &&
         CodeUnsigned(xdrs, &r->numEntries) && CodeUnsigned(xdrs, &r->numMatches) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

bool_t LookupRequest11(XDR *xdrs, ZQEntryIdLookupRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_ZQNameType(xdrs, r->name);
}
bool_t LookupRequest10(XDR *xdrs, ZQEntryIdLookupRequestV10 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQNameType(xdrs, r->name);
}
bool_t LookupResult11(XDR *xdrs, ZQEntryIdLookupResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_ZQEntryIdList(xdrs, &r->ids) &&
         xdr_ZQStatusList(xdrs, &r->status);
}
bool_t LookupResult10(XDR *xdrs, ZQEntryIdLookupResultV10 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_ZQEntryIdList(xdrs, &r->ids) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

bool_t xdr_ZQEntryBlockStruct(XDR *xdrs, ZQEntryBlockStruct *b) { return CodeWhole(xdrs, b, Block); }
bool_t xdr_ZQEntryBlockList(XDR *xdrs, ZQEntryBlockList *l) { return CodeWhole(xdrs, l, BlockList); }

bool_t xdr_GetListEntryResult(XDR *xdrs, ZQGetListEntryResult *r) { return CodeWhole(xdrs, r, ListResult11); }
bool_t xdr_GetListEntryResultV8(XDR *xdrs, ZQGetListEntryResultV7 *r) { return CodeWhole(xdrs, r, ListResult8); }
bool_t xdr_GetListEntryResultV7(XDR *xdrs, ZQGetListEntryResultV7 *r) { return CodeWhole(xdrs, r, ListResult7); }

bool_t xdr_GetListEntryWithFieldsResult(XDR *xdrs, ZQGetListEntryWithFieldsResult *r) {
  return CodeWhole(xdrs, r, FieldsResult11);
}
bool_t xdr_GetListEntryWithFieldsResultV10(XDR *xdrs, ZQGetListEntryWithFieldsResultV10 *r) {
  return CodeWhole(xdrs, r, FieldsResult10);
}
bool_t xdr_GetListEntryWithFieldsResultV7(XDR *xdrs, ZQGetListEntryWithFieldsResultV7 *r) {
  return CodeWhole(xdrs, r, FieldsResult7);
}

bool_t xdr_GetEntryStatisticsRequest(XDR *xdrs, ZQGetEntryStatisticsRequest *r) {
  return CodeWhole(xdrs, r, StatisticsRequest11);
}
bool_t xdr_GetEntryStatisticsRequestV8(XDR *xdrs, ZQGetEntryStatisticsRequestV7 *r) {
  return CodeWhole(xdrs, r, StatisticsRequest8);
}
bool_t xdr_GetEntryStatisticsRequestV7(XDR *xdrs, ZQGetEntryStatisticsRequestV7 *r) {
  return CodeWhole(xdrs, r, StatisticsRequest7);
}
bool_t xdr_GetEntryStatisticsResult(XDR *xdrs, ZQGetEntryStatisticsResult *r) {
  return CodeWhole(xdrs, r, StatisticsResult11);
}
bool_t xdr_GetEntryStatisticsResultV7(XDR *xdrs, ZQGetEntryStatisticsResultV7 *r) {
  return CodeWhole(xdrs, r, StatisticsResult7);
}

bool_t xdr_GetMultipleEntriesRequest(XDR *xdrs, ZQGetMultipleEntriesRequest *r) {
  return CodeWhole(xdrs, r, MultipleRequest11);
}
bool_t xdr_GetMultipleEntriesRequestV8(XDR *xdrs, ZQGetMultipleEntriesRequestV7 *r) {
  return CodeWhole(xdrs, r, MultipleRequest8);
}
bool_t xdr_GetMultipleEntriesRequestV7(XDR *xdrs, ZQGetMultipleEntriesRequestV7 *r) {
  return CodeWhole(xdrs, r, MultipleRequest7);
}
bool_t xdr_GetMultipleEntriesResult(XDR *xdrs, ZQGetMultipleEntriesResult *r) {
  return CodeWhole(xdrs, r, MultipleResult11);
}
bool_t xdr_GetMultipleEntriesResultV7(XDR *xdrs, ZQGetMultipleEntriesResultV7 *r) {
  return CodeWhole(xdrs, r, MultipleResult7);
}

bool_t xdr_GetListEntryBlocksRequest(XDR *xdrs, ZQGetListEntryBlocksRequest *r) {
  return CodeWhole(xdrs, r, BlocksRequest);
}
bool_t xdr_GetListEntryBlocksResult(XDR *xdrs, ZQGetListEntryBlocksResult *r) {
  return CodeWhole(xdrs, r, BlocksResult);
}

bool_t xdr_EntryIdLookupRequest(XDR *xdrs, ZQEntryIdLookupRequest *r) { return CodeWhole(xdrs, r, LookupRequest11); }
bool_t xdr_EntryIdLookupRequestV10(XDR *xdrs, ZQEntryIdLookupRequestV10 *r) {
  return CodeWhole(xdrs, r, LookupRequest10);
}
bool_t xdr_EntryIdLookupResult(XDR *xdrs, ZQEntryIdLookupResult *r) { return CodeWhole(xdrs, r, LookupResult11); }
bool_t xdr_EntryIdLookupResultV10(XDR *xdrs, ZQEntryIdLookupResultV10 *r) {
  return CodeWhole(xdrs, r, LookupResult10);
}
