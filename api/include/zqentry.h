/*
 * zqentry.h: the calls on single entries: read, change, create, delete and
 * merge one entry of a form, and read one attachment of an entry in chunks.
 * Each returns the highest message type of the status list (4 without a
 * status list, 3 without a session); what they hand out is the caller's, to
 * be released with the Free functions.
 */
#ifndef ZQENTRY_H
#define ZQENTRY_H

#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Message numbers of the entry calls. */
#define ZQERR_UNCOMPRESS 160
#define ZQERR_READ_ATTACHMENT 295
#define ZQERR_WRITE_FILE 301
#define ZQERR_OPEN_FILE 342
#define ZQERR_BAD_LOCATION 8700
#define ZQERR_NEGATIVE_SIZE 8703

/* Fields whose character values travel protected. */
#define ZQFIELD_PASSWORD 102
#define ZQFIELD_ENCRYPTED_TEXT 123

int ZQGetEntry(ZQControlStruct *control, const char *schema, const ZQEntryIdList *entryId,
               const ZQInternalIdList *fieldIds, ZQFieldValueList *fieldValues,
               ZQStatusList *status);
int ZQSetEntry(ZQControlStruct *control, const char *schema, const ZQEntryIdList *entryId,
               ZQFieldValueList *fieldValues, ZQTimestamp timestamp, uint32_t option,
               ZQStatusList *status);
int ZQCreateEntry(ZQControlStruct *control, const char *schema,
                  ZQFieldValueList *fieldValues, ZQEntryIdType entryId,
                  ZQStatusList *status);
int ZQDeleteEntry(ZQControlStruct *control, const char *schema, const ZQEntryIdList *entryId,
                  uint32_t option, ZQStatusList *status);
int ZQMergeEntry(ZQControlStruct *control, const char *schema,
                 ZQFieldValueList *fieldValues, uint32_t mergeType, ZQEntryIdType entryId,
                 ZQStatusList *status);
/* location: type 1 writes the attachment into the named file; type 2
   hands it out in a new buffer (buf.buffer, buf.bufSize). */
int ZQGetEntryBLOB(ZQControlStruct *control, const char *schema, const ZQEntryIdList *entryId,
                   ZQInternalId fieldId, ZQLocStruct *location, ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQENTRY_H */
