/*
 * zqstatus.h: status lists and the message catalog of zqapi63. Every call
 * reports through a caller-owned ZQStatusList kept ordered by message type,
 * highest first; message texts come from a catalog library per language.
 * All but ZQGetTextForErrorMessage are exported by ordinal only.
 */
#ifndef ZQSTATUS_H
#define ZQSTATUS_H

#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Message numbers the status code itself reports. */
#define ZQERR_NO_MEMORY 154
#define ZQERR_BAD_SESSION 161

/* Adds one entry ahead of every entry of its type or lower (the newest
   first among equals); returns the list's highest type, 3 when memory runs
   out (the list is then unchanged). */
int AddStatus(ZQStatusList *status, uint32_t type, int32_t number, const char *appendedText); /* 806 */
/* AddStatus with the value as appended text ("%lu"). */
int AddStatusNumber(ZQStatusList *status, uint32_t type, int32_t number, uint32_t value); /* 827 */
/* Merges a server's list (a) into the caller's (b): errors and fatal
   errors of both first, the caller's before the server's, then the rest in
   order; a and b are left empty, out takes the result. */
ZQStatusList *MergeStatusLists(ZQStatusList *a, ZQStatusList *b, ZQStatusList *out); /* 841 */
/* The message text of a number into a 256-byte buffer. */
void GetTextForErrorMessage(int32_t number, char *buffer); /* 805 */
/* The same in a new buffer the caller releases with ZQFree; null when it
   cannot be allocated. */
char *ZQGetTextForErrorMessage(int32_t number); /* 78 */
/* The catalog text of (set, number) in the calling thread's session, or
   null (no session, no catalog or no text). */
const char *GetCatalogString(int set, int number); /* 804 */
/* The run-time library's text for the current system error, with the path
   appended as "text : path". */
const char *GetErrnoText(const char *path); /* 807 */
/* A version text as " 6.03.00 patch 001", or the input unchanged. */
const char *FormatVersionString(const char *version); /* 808 */
/* True for the numbers 50-89 and 8031-8200. */
int IsListedMessageNumber(int32_t number); /* 826 */
/* Opens the API's catalog library when it is not open; 0, or -1. */
int OpenApiCatalog(void); /* 854 */

#ifdef __cplusplus
}
#endif

#endif /* ZQSTATUS_H */
