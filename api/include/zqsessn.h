/*
 * zqsessn.h: starting and ending an API session, and pinning a server to a
 * port and program. A session lives from ZQInitialization to ZQTermination;
 * its handle travels in the caller's control record.
 */
#ifndef ZQSESSN_H
#define ZQSESSN_H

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

int ZQInitialization(ZQControlStruct *control, ZQStatusList *status);
int ZQInitializationWithLogs(ZQControlStruct *control, const char *commandLog,
                             const char *resultLog, ZQBoolean recordOwnCalls,
                             ZQStatusList *status);
int ZQTermination(ZQControlStruct *control, ZQStatusList *status);
int ZQSetServerPort(ZQControlStruct *control, const char *server, int port,
                    int program, ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQSESSN_H */
