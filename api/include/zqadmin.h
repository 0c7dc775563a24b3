/*
 * zqadmin.h: the administration and information records of zqapi63: server
 * information and statistics, full-text settings, users, groups, roles and
 * localized-value requests. Conventions are those of zqtypes.h.
 */
#ifndef ZQADMIN_H
#define ZQADMIN_H

#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Server information tags the library itself asks for. */
#define ZQSERVER_INFO_VERSION 4
#define ZQSERVER_INFO_SERVER_ID 23
#define ZQSERVER_INFO_SERVER_IDENT 41
#define ZQSERVER_INFO_SERVER_LANG 55
#define ZQSERVER_INFO_PUBLIC_KEY 129
#define ZQSERVER_INFO_DATA_ALGORITHM 132
#define ZQSERVER_INFO_SECURITY_POLICY 133
#define ZQSERVER_INFO_ALERT_SCHEMA 139
#define ZQSERVER_INFO_LOCALIZED 140
#define ZQSERVER_INFO_KEY_ALGORITHM 168
#define ZQSERVER_INFO_TWO_DIGIT_YEAR_CUTOFF 182

/* A tag and its value: the layout of ZQFieldValueStruct. */
typedef struct ZQServerInfoStruct {
  uint32_t operation;
  ZQValueStruct value;
} ZQServerInfoStruct;

typedef struct ZQServerInfoList {
  uint32_t numItems;
  ZQServerInfoStruct *items;
} ZQServerInfoList;

#define ZQFULLTEXT_INFO_COLLECTION_DIR 1
#define ZQFULLTEXT_INFO_STOPWORD 2
#define ZQFULLTEXT_INFO_REINDEX 3
#define ZQFULLTEXT_INFO_CASE_SENSITIVE_SRCH 4
#define ZQFULLTEXT_INFO_STATE 5
#define ZQFULLTEXT_INFO_FTS_MATCH_OP 6

typedef struct ZQFullTextInfoStruct {
  uint32_t infoType;
  union {
    ZQValueList valueList; /* tag 2 */
    ZQValueStruct value;   /* tags 1 and 3 to 6 */
  } u;
} ZQFullTextInfoStruct;

typedef struct ZQFullTextInfoList {
  uint32_t numItems;
  ZQFullTextInfoStruct *items;
} ZQFullTextInfoList;

typedef struct ZQUserInfoStruct {
  ZQAccessNameType userName;
  ZQTimestamp connectTime;
  ZQTimestamp lastAccess;
  uint32_t defaultNotifyMech;
  char *emailAddr;
} ZQUserInfoStruct;

typedef struct ZQUserInfoList {
  uint32_t numItems;
  ZQUserInfoStruct *items;
} ZQUserInfoList;

#define ZQGROUP_TYPE_VIEW 1
#define ZQGROUP_TYPE_CHANGE 2

typedef struct ZQGroupInfoStruct {
  ZQInternalId groupId;
  uint32_t groupType;
  ZQAccessNameList groupName;
  uint32_t groupCategory;
} ZQGroupInfoStruct;

typedef struct ZQGroupInfoList {
  uint32_t numItems;
  ZQGroupInfoStruct *items;
} ZQGroupInfoList;

typedef struct ZQRoleInfoStruct {
  ZQInternalId roleId;
  ZQNameType roleName;
  uint32_t roleType;
} ZQRoleInfoStruct;

typedef struct ZQRoleInfoList {
  uint32_t numItems;
  ZQRoleInfoStruct *items;
} ZQRoleInfoList;

/* The four words of a new user; the first always travels as 0. */
typedef struct ZQUserWordsStruct {
  uint32_t words[4];
} ZQUserWordsStruct;

/* The two numbers travel only when the message type is not 0. */
typedef struct ZQLocalizedRequestStruct {
  ZQNameType name;
  uint32_t messageType;
  int32_t number1;
  int32_t number2;
} ZQLocalizedRequestStruct;

typedef struct ZQLocalizedRequestList {
  uint32_t numItems;
  ZQLocalizedRequestStruct *items;
} ZQLocalizedRequestList;

/* Server information, the user check and localized values. */
int ZQGetServerInfo(ZQControlStruct *control, const ZQServerInfoRequestList *request,
                    ZQServerInfoList *info, ZQStatusList *status);
int ZQVerifyUser(ZQControlStruct *control, ZQBoolean *adminFlag, ZQBoolean *subAdminFlag,
                 ZQBoolean *customizeFlag, ZQStatusList *status);
/* Message requests "90" to "94" of type 0 are answered at once, with no
   value; other requests need a localized server (else 9056). */
int ZQGetLocalizedValue(ZQControlStruct *control, const ZQLocalizedRequestStruct *request,
                        ZQValueStruct *value, ZQTimestamp *timestamp, ZQStatusList *status);
int ZQGetMultipleLocalizedValues(ZQControlStruct *control, const ZQLocalizedRequestList *requests,
                                 ZQValueList *values, ZQTimestampList *timestamps,
                                 ZQStatusList *status);

/* Server settings. Password settings are sent in the form the server's
   protocol expects. */
int ZQSetServerInfo(ZQControlStruct *control, const ZQServerInfoList *info, ZQStatusList *status);
int ZQGetFullTextInfo(ZQControlStruct *control, const ZQFullTextInfoRequestList *wanted, ZQFullTextInfoList *info,
                      ZQStatusList *status);
int ZQSetFullTextInfo(ZQControlStruct *control, const ZQFullTextInfoList *info, ZQStatusList *status);
int ZQGetServerStatistics(ZQControlStruct *control, const ZQServerInfoRequestList *wanted,
                          ZQServerInfoList *statistics, ZQStatusList *status);

/* Groups and users. A password is sent as the server expects it: plain or
   encrypted, by its protocol and version. */
int ZQGetListGroup(ZQControlStruct *control, const char *userName, const char *password,
                   ZQGroupInfoList *groupList, ZQStatusList *status);
int ZQGetListUser(ZQControlStruct *control, uint32_t listType, ZQTimestamp changedSince,
                  ZQUserInfoList *userList, ZQStatusList *status);
/* An SQL statement (the rows and, when a place is given, the number of
   matches) and a process run on the server; the process is waited for only
   when its status or output is asked for. */
int ZQGetListSQL(ZQControlStruct *control, const char *sqlCommand, uint32_t maxRetrieve, ZQValueListList *rows,
                 uint32_t *numMatches, ZQStatusList *status);
int ZQExecuteProcess(ZQControlStruct *control, const char *command, uint32_t *returnStatus, char **output,
                     ZQStatusList *status);

/* User and group administration on a server named by name and port (0:
   the default), each in a session of its own. Texts longer than their
   fields (first text 15 characters, names 30, server 64) are refused
   with 103; the first of the four words always travels as 0. */
int ZQCreateUser(const char *server, int port, const char *firstText, const char *userName, const char *secondName,
                 const char *text, const ZQInternalIdList *groups, uint32_t word, const ZQUserWordsStruct *words,
                 const char *lastText1, const char *lastName, const char *lastText2, ZQStatusList *status);
int ZQDeleteUser(const char *server, int port, const char *firstText, const char *userName, ZQStatusList *status);
int ZQCreateGroup(const char *server, int port, const char *firstText, const char *groupName, uint32_t groupId,
                  uint32_t groupType, uint32_t groupCategory, const char *text, ZQStatusList *status);
int ZQDeleteGroup(const char *server, int port, const char *firstText, const char *groupName, ZQStatusList *status);
/* The servers named by the registry's "ServerList"; a name over 64
   characters is left out. No value: an empty list and 0. */
int ZQGetListServer(ZQControlStruct *control, ZQServerNameList *serverList, ZQStatusList *status);
/* Sends the name (at most 30 characters) to the server's three call
   classes in turn; stops with 2 at the first that fails. Ordinal only. */
int ZQBroadcastName(ZQControlStruct *control, const char *name, ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQADMIN_H */
