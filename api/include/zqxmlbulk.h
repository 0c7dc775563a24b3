/*
 * zqxmlbulk.h: bulk entry transactions. While a transaction is open, the
 * entry-changing calls queue their requests instead of calling the server;
 * ending it sends the queue as one call and hands back one result per
 * queued call, in call order. The XML entry calls are not offered yet.
 */
#ifndef ZQXMLBULK_H
#define ZQXMLBULK_H

#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Actions of ZQEndBulkEntryTransaction. */
#define ZQBULK_END_SEND 1
#define ZQBULK_END_DISCARD 2

#define ZQERR_BULK_ALREADY_OPEN 9710
#define ZQERR_BULK_NOT_OPEN 9711
#define ZQERR_BULK_BAD_ACTION 9712

int ZQBeginBulkEntryTransaction(ZQControlStruct *control, ZQStatusList *status);
int ZQEndBulkEntryTransaction(ZQControlStruct *control, int32_t action,
                              ZQBulkEntryReturnList *results, ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQXMLBULK_H */
