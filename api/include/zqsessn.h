/*
 * zqsessn.h: starting and ending an API session, pinning a server to a
 * port and program, the session's variables and logging settings, and the
 * calls that act on the session rather than on server data. A session
 * lives from ZQInitialization to ZQTermination; its handle travels in the
 * caller's control record.
 */
#ifndef ZQSESSN_H
#define ZQSESSN_H

#include <stdio.h>

#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Message numbers of session start, the dispatcher and ZQSetServerPort. */
#define ZQWARN_BAD_RPC_PROGRAM 68
#define ZQERR_CREATE_CLIENT 90
#define ZQERR_RPC_FAILED 91
#define ZQERR_TIMEOUT_CHANGE 92
#define ZQERR_TIMEOUT_READ 93
#define ZQERR_TIMEOUT_QUERY 94
#define ZQERR_NO_RPC_CONTEXT 95
#define ZQERR_BAD_PROGRAM 8201
#define ZQERR_BAD_PORT 8202
#define ZQERR_NO_PROGRAM_VERSION 8203
#define ZQERR_ENCRYPTION_REQUIRED 9001
#define ZQERR_KEY_EXCHANGE_FAILED 9002
#define ZQERR_NO_ENCRYPTION_LIBRARY 9010
#define ZQNOTE_SERVER_LOG 8914
#define ZQWARN_SERVER_LOG_WRITE 8915
#define ZQERR_BAD_CONFIGURATION_VARIABLE 8948

/* Session variables (values as ZQValueStruct of the type in brackets). */
#define ZQSESSION_RESPONSE_SIZE 1         /* integer */
#define ZQSESSION_NORMAL_TIMEOUT 2        /* integer, seconds */
#define ZQSESSION_LONG_TIMEOUT 3          /* integer, seconds */
#define ZQSESSION_EXTRA_LONG_TIMEOUT 4    /* integer, seconds */
#define ZQSESSION_FIXED_PROGRAM 5         /* unsigned */
#define ZQSESSION_CALLER_CONNECTION 6     /* integer, low byte */
#define ZQSESSION_CLIENT_TYPE 7           /* integer */
#define ZQSESSION_CLIENT_WORD 8           /* integer */
#define ZQSESSION_REQUEST_FLAG 9          /* integer, 0 or 1 */
#define ZQSESSION_COMMAND_LOG 10          /* character, read only */
#define ZQSESSION_RESULT_LOG 11           /* character, read only */
#define ZQSESSION_FLAG_1955 1955          /* integer, low byte */
#define ZQSESSION_LAST_MATCH_COUNT 1956   /* integer */
#define ZQSESSION_LAST_ENTRY_ID 1957      /* character, read only */
#define ZQSESSION_FIXED_PROGRAM_FLAG 1958 /* integer */
#define ZQSESSION_VALUE_1959 1959         /* unsigned */
#define ZQSESSION_CLIENT_ADDRESS 1960     /* character, at most 128 */

/* Logging options of ZQSetLogging. */
#define ZQLOG_TO_FILE 1
#define ZQLOG_KEEP_IN_STATUS 2

int ZQInitialization(ZQControlStruct *control, ZQStatusList *status);
int ZQInitializationWithLogs(ZQControlStruct *control, const char *commandLog,
                             const char *resultLog, ZQBoolean recordOwnCalls,
                             ZQStatusList *status);
int ZQTermination(ZQControlStruct *control, ZQStatusList *status);
int ZQSetServerPort(ZQControlStruct *control, const char *server, int port,
                    int program, ZQStatusList *status);

/* Text values read back are the caller's, released with ZQFree. */
int ZQSetSessionVariable(ZQControlStruct *control, int variable,
                         const ZQValueStruct *value, ZQStatusList *status);
int ZQGetSessionVariable(ZQControlStruct *control, int variable,
                         ZQValueStruct *value, ZQStatusList *status);
int ZQSetSessionConfiguration(ZQControlStruct *control, int variable,
                              const ZQValueStruct *value, ZQStatusList *status);
int ZQGetSessionConfiguration(ZQControlStruct *control, int variable,
                              ZQValueStruct *value, ZQStatusList *status);
/* The file stays the caller's; it must stay open while calls run. */
int ZQSetLogging(ZQControlStruct *control, uint32_t mask, uint32_t options,
                 FILE *file, ZQStatusList *status);
/* Meant for another thread while a call of the session runs: that call
   returns at once and fails with 93. */
int ZQCloseNetworkConnections(ZQControlStruct *control, ZQStatusList *status);
int ZQCancel(ZQControlStruct *control, ZQStatusList *status);
int ZQSignal(ZQControlStruct *control, const ZQSignalList *signals,
             ZQStatusList *status);
int ZQValidateFormCache(ZQControlStruct *control, const char *schema,
                        int32_t time1, int32_t time2, int32_t time3,
                        ZQTimestamp *formLastChanged, int32_t *numActiveLinks,
                        int32_t *numChangedActiveLinks, ZQNameList *changedMenus,
                        ZQTimestamp *groupsLastChanged,
                        ZQTimestamp *userLastChanged, ZQNameList *changedGuides,
                        ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQSESSN_H */
