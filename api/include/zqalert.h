/*
 * zqalert.h: the alert calls of zqapi63, the recording switches and the
 * small calls: alert events and registrations, reading an alert message a
 * server sent to a registered client, application states, looking a
 * currency ratio up in a ratio set, and the calls known by ordinal only.
 * Conventions are those of zqtypes.h.
 */
#ifndef ZQALERT_H
#define ZQALERT_H

#include "zqtypes.h"
#include "zqqual.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A malformed alert message. */
#define ZQERR_BAD_ALERT_MESSAGE 3317

/* Source types of the server's contact messages, which carry no alert. */
#define ZQALERT_SOURCE_FIRST_CONTACT 3
#define ZQALERT_SOURCE_CHECK_USER 4

/* Reads an alert message (the text form, or the text form compressed
   behind the "2059" header) of length bytes. Every output may be null;
   texts are on the library heap (ZQFree). Version 1 messages carry no
   server address. On failure (3317) every text output is null. */
int ZQDecodeAlertMessage(ZQControlStruct *control, const unsigned char *message, unsigned int length,
                         ZQTimestamp *timestamp, int32_t *sourceType, int32_t *priority, char **alertText,
                         char **sourceTag, char **serverName, char **serverAddress, char **formName,
                         char **objectId, ZQStatusList *status);

/* Creates an alert event for a user (at most 30 characters) on the server:
   an entry of the server's alert events form. The alert text is required
   (162 when missing or empty); the source tag, server, form and object id
   may be null. entryId, when given, receives the new entry's id. */
int ZQCreateAlertEvent(ZQControlStruct *control, const char *user, const char *alertText, int32_t priority,
                       const char *sourceTag, const char *serverName, const char *formName, const char *objectId,
                       ZQEntryIdType entryId, ZQStatusList *status);
/* Registers the client's alert port with the server (the local host's
   address, the port, the flags, the server's address and the client's
   language), or takes the registration back. */
int ZQRegisterForAlerts(ZQControlStruct *control, int32_t clientPort, uint32_t registrationFlags,
                        ZQStatusList *status);
int ZQDeregisterForAlerts(ZQControlStruct *control, int32_t clientPort, ZQStatusList *status);
/* The users registered for alerts; the list is required (105). */
int ZQGetListAlertUser(ZQControlStruct *control, ZQAccessNameList *userList, ZQStatusList *status);
/* The number of alert events that meet the qualification (null or empty:
   every one). */
int ZQGetAlertCount(ZQControlStruct *control, ZQQualifierStruct *qualifier, uint32_t *count, ZQStatusList *status);

/* The server's application states: the names of the states, an
   application's current state (a buffer of at least 255 bytes) and
   changing it. Names of 255 characters or more are refused (103). */
int ZQGetListApplicationState(ZQControlStruct *control, ZQNameList *stateNames, ZQStatusList *status);
int ZQGetApplicationState(ZQControlStruct *control, const char *application, char *currentState,
                          ZQStatusList *status);
int ZQSetApplicationState(ZQControlStruct *control, const char *application, const char *state,
                          ZQStatusList *status);

/* Opens the command and result logs (null names: "zqapicmd.log",
   "zqapires.log") unless open, and switches recording on. 2 without a
   status entry when a log cannot be opened. */
int ZQStartRecording(ZQControlStruct *control, const char *commandLog, const char *resultLog,
                     ZQStatusList *status);
/* Switches recording off and closes both logs. */
int ZQStopRecording(ZQControlStruct *control, ZQStatusList *status);

/* The ratio from one currency to another in a ratio set text ("/"-separated
   entries of two 3-letter codes and the ratio, sorted by the codes): a
   decimal value, or a null value when the pair is not in the set or a code
   is not 3 characters long. */
int ZQGetCurrencyRatio(ZQControlStruct *control, const char *ratioSet, const char *fromCode, const char *toCode,
                       ZQValueStruct *ratio, ZQStatusList *status);

/* Known by ordinal only. The server's two-digit year cutoff (840), kept
   for the date functions when the server has one. */
int ZQGetTwoDigitYearCutoff(ZQControlStruct *control, int32_t *cutoff, ZQStatusList *status);
/* The ids the server answers for a name of at most 254 characters (845
   and 846: procedures 132 and 133). */
int ZQGetEntryIdsForName(ZQControlStruct *control, const char *name, ZQEntryIdList *ids, ZQStatusList *status);
int ZQGetEntryIdsForName2(ZQControlStruct *control, const char *name, ZQEntryIdList *ids, ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQALERT_H */
