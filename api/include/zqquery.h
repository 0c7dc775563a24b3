/*
 * zqquery.h: the calls that read many entries at once: queries returning
 * matches with short descriptions, with field values or as compressed entry
 * blocks, one block's entries, statistics over the matches of a
 * qualification, and several known entries by their ids. Large results
 * come back in parts of at most the session's response size; the calls
 * join the parts, values cut by a part boundary included.
 *
 * Every call returns the highest message type of the status list (4 when
 * none is given, 3 without a session); outputs are emptied first and, once
 * filled, belong to the caller, who frees them with the FreeZQ functions.
 */
#ifndef ZQQUERY_H
#define ZQQUERY_H

#include "zqentry.h"
#include "zqqual.h"
#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ZQERR_NO_OUTPUT 105
#define ZQERR_BAD_STATISTIC 126
#define ZQERR_NO_EXISTS_OUTPUT 292
#define ZQERR_BLOCK_INDEX 441
#define ZQERR_NO_BLOCK_LIST 442
#define ZQERR_DECODE_TEXT 9009

/* Statistics of ZQGetEntryStatistics. */
#define ZQSTAT_OP_COUNT 1
#define ZQSTAT_OP_SUM 2
#define ZQSTAT_OP_AVERAGE 3
#define ZQSTAT_OP_MINIMUM 4
#define ZQSTAT_OP_MAXIMUM 5

/* The query arguments: form, qualification (null or operation 0 for all
   entries), result-list columns and sort keys (null for the form's own),
   then words that go to the server unchanged: the first entry to retrieve,
   the largest number to retrieve and the locale flag. */
int ZQGetListEntry(ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                   ZQEntryListFieldList *getListFields, ZQSortList *sortList, uint32_t firstRetrieve,
                   uint32_t maxRetrieve, uint32_t useLocale, ZQEntryListList *entryList,
                   uint32_t *numMatches, ZQStatusList *status);
int ZQGetListEntryWithFields(ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                             ZQEntryListFieldList *getListFields, ZQSortList *sortList,
                             uint32_t firstRetrieve, uint32_t maxRetrieve, uint32_t useLocale,
                             ZQEntryListFieldValueList *entryList, uint32_t *numMatches,
                             ZQStatusList *status);
/* The four words go to the server unchanged: three retrieval words and the
   locale flag. */
int ZQGetListEntryBlocks(ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                         ZQEntryListFieldList *getListFields, ZQSortList *sortList, uint32_t retrieval1,
                         uint32_t retrieval2, uint32_t retrieval3, uint32_t useLocale,
                         ZQEntryBlockList *blocks, uint32_t *numEntries, uint32_t *numMatches,
                         ZQStatusList *status);
/* The entries of one block of a ZQGetListEntryBlocks result; no server call. */
int ZQGetEntryBlock(const ZQEntryBlockList *blocks, uint32_t index, ZQEntryListFieldValueList *entryList,
                    ZQStatusList *status);
/* target: null or tag 0 for none; groupBy: null for no grouping. */
int ZQGetEntryStatistics(ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                         ZQFieldValueOrArithStruct *target, uint32_t statistic, ZQInternalIdList *groupBy,
                         ZQStatisticsResultList *results, ZQStatusList *status);
/* fieldIds: null for every field; values: null when only existence is wanted. */
int ZQGetMultipleEntries(ZQControlStruct *control, const char *schema, ZQEntryIdListList *entryIds,
                         ZQInternalIdList *fieldIds, ZQBooleanList *exists, ZQFieldValueListList *values,
                         ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQQUERY_H */
