/*
 * zqtypes.h: the plain C records every call of zqapi63 passes across the
 * library boundary: fixed-width names, the typed value, the basic lists,
 * entries and query results, decoded diaries and status histories, the
 * status list and the control record.
 *
 * Conventions: a list is an unsigned 32-bit count followed by a pointer to a
 * contiguous item array (an empty list is count 0 and a null pointer); texts
 * of unbounded length are owned NUL-terminated pointers (null = absent);
 * fixed-width texts hold one byte more than their longest text. Everything
 * the library hands out lives on its own heap and is released only through
 * the FreeZQ... functions (zqfree.h) or the allocation exports (zqalloc.h).
 * The record layouts are the in-memory forms; the wire forms are the XDR
 * code's business.
 */
#ifndef ZQTYPES_H
#define ZQTYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One-byte flags: 0 or 1. The Free functions take one as their flag. */
typedef unsigned char ZQBoolean;

#define ZQ_MAX_NAME_SIZE 254
#define ZQ_MAX_ACCESS_NAME_SIZE 30
#define ZQ_MAX_SERVER_SIZE 64
#define ZQ_MAX_ENTRYID_SIZE 15
#define ZQ_MAX_CURRENCY_CODE_SIZE 3
#define ZQ_MAX_AUTH_SIZE 254
#define ZQ_MAX_LOCALE_SIZE 64
#define ZQ_MAX_MESSAGE_SIZE 255
#define ZQ_MAX_SHORT_DESC_SIZE 128

typedef char ZQNameType[ZQ_MAX_NAME_SIZE + 1];
typedef char ZQAccessNameType[ZQ_MAX_ACCESS_NAME_SIZE + 1];
typedef char ZQServerNameType[ZQ_MAX_SERVER_SIZE + 1];
typedef char ZQEntryIdType[ZQ_MAX_ENTRYID_SIZE + 1];
typedef char ZQCurrencyCodeType[ZQ_MAX_CURRENCY_CODE_SIZE + 1];
typedef char ZQLocaleType[16];
typedef uint32_t ZQInternalId;
typedef int32_t ZQTimestamp;

/* Data type codes of ZQValueStruct (and of field limits and field kinds). */
#define ZQDATA_TYPE_NULL 0
#define ZQDATA_TYPE_KEYWORD 1
#define ZQDATA_TYPE_INTEGER 2
#define ZQDATA_TYPE_REAL 3
#define ZQDATA_TYPE_CHAR 4
#define ZQDATA_TYPE_DIARY 5
#define ZQDATA_TYPE_ENUM 6
#define ZQDATA_TYPE_TIME 7
#define ZQDATA_TYPE_BITMASK 8
#define ZQDATA_TYPE_BYTES 9
#define ZQDATA_TYPE_DECIMAL 10
#define ZQDATA_TYPE_ATTACH 11
#define ZQDATA_TYPE_CURRENCY 12
#define ZQDATA_TYPE_DATE 13
#define ZQDATA_TYPE_TIME_OF_DAY 14
#define ZQDATA_TYPE_JOIN 30
#define ZQDATA_TYPE_TRIM 31
#define ZQDATA_TYPE_CONTROL 32
#define ZQDATA_TYPE_TABLE 33
#define ZQDATA_TYPE_COLUMN 34
#define ZQDATA_TYPE_PAGE 35
#define ZQDATA_TYPE_PAGE_HOLDER 36
#define ZQDATA_TYPE_ATTACH_POOL 37
#define ZQDATA_TYPE_ULONG 40
#define ZQDATA_TYPE_COORDS 41
#define ZQDATA_TYPE_VIEW 42
#define ZQDATA_TYPE_DISPLAY 43

/* Keyword number of the NULL keyword (all bits set). */
#define ZQKEYWORD_NULL 0xFFFFFFFFu

struct ZQByteList;
struct ZQAttachStruct;
struct ZQCurrencyStruct;
struct ZQCoordList;

typedef struct ZQValueStruct {
  uint32_t dataType;
  union {
    uint32_t keyNum;
    int32_t intVal;
    double realVal;
    char *charVal;
    char *diaryVal;
    uint32_t enumVal;
    ZQTimestamp timeVal;
    uint32_t maskVal;
    struct ZQByteList *byteListVal;
    char *decimalVal;
    struct ZQAttachStruct *attachVal;
    struct ZQCurrencyStruct *currencyVal;
    int32_t dateVal;
    int32_t timeOfDayVal;
    uint32_t ulongVal;
    struct ZQCoordList *coordListVal;
    char *viewVal;
    char *displayVal;
  } u;
} ZQValueStruct;

/* ---- value sub-records ---- */

typedef struct ZQByteList {
  uint32_t type;
  uint32_t numItems;
  unsigned char *bytes;
} ZQByteList;

typedef struct ZQBufStruct {
  uint32_t bufSize;
  unsigned char *buffer;
} ZQBufStruct;

#define ZQLOC_FILENAME 1
#define ZQLOC_BUFFER 2

typedef struct ZQLocStruct {
  uint32_t locType;
  union {
    char *filename;
    ZQBufStruct buf;
  } u;
} ZQLocStruct;

typedef struct ZQAttachStruct {
  char *name;
  int32_t origSize;
  int32_t compSize;
  ZQLocStruct loc;
} ZQAttachStruct;

typedef struct ZQFuncCurrencyStruct {
  char *value;
  ZQCurrencyCodeType currencyCode;
} ZQFuncCurrencyStruct;

typedef struct ZQFuncCurrencyList {
  uint32_t numItems;
  ZQFuncCurrencyStruct *items;
} ZQFuncCurrencyList;

typedef struct ZQCurrencyStruct {
  char *value;
  ZQCurrencyCodeType currencyCode;
  ZQTimestamp conversionDate;
  ZQFuncCurrencyList funcList;
} ZQCurrencyStruct;

typedef struct ZQCoordStruct {
  int32_t x;
  int32_t y;
} ZQCoordStruct;

typedef struct ZQCoordList {
  uint32_t numItems;
  ZQCoordStruct *items;
} ZQCoordList;

/* ---- lists of plain items ---- */

typedef struct ZQNameList {
  uint32_t numItems;
  ZQNameType *items;
} ZQNameList;

typedef struct ZQAccessNameList {
  uint32_t numItems;
  ZQAccessNameType *items;
} ZQAccessNameList;

typedef struct ZQServerNameList {
  uint32_t numItems;
  ZQServerNameType *items;
} ZQServerNameList;

typedef struct ZQInternalIdList {
  uint32_t numItems;
  ZQInternalId *items;
} ZQInternalIdList;

/* One id for a regular form, one per member form for a join form. */
typedef struct ZQEntryIdList {
  uint32_t numItems;
  ZQEntryIdType *items;
} ZQEntryIdList;

typedef struct ZQBooleanList {
  uint32_t numItems;
  ZQBoolean *items;
} ZQBooleanList;

typedef struct ZQUnsignedIntList {
  uint32_t numItems;
  uint32_t *items;
} ZQUnsignedIntList;

typedef struct ZQTimestampList {
  uint32_t numItems;
  ZQTimestamp *items;
} ZQTimestampList;

typedef struct ZQContainerTypeList {
  uint32_t numItems;
  int32_t *items;
} ZQContainerTypeList;

typedef struct ZQServerInfoRequestList {
  uint32_t numItems;
  uint32_t *items;
} ZQServerInfoRequestList;

typedef struct ZQFullTextInfoRequestList {
  uint32_t numItems;
  uint32_t *items;
} ZQFullTextInfoRequestList;

typedef struct ZQReferenceTypeList {
  uint32_t numItems;
  int32_t *items;
} ZQReferenceTypeList;

#define ZQSORT_ASCENDING 1
#define ZQSORT_DESCENDING 2

typedef struct ZQSortStruct {
  ZQInternalId fieldId;
  uint32_t sortOrder;
} ZQSortStruct;

typedef struct ZQSortList {
  uint32_t numItems;
  ZQSortStruct *items;
} ZQSortList;

typedef struct ZQEntryListFieldStruct {
  ZQInternalId fieldId;
  uint32_t columnWidth;
  char separator[10];
} ZQEntryListFieldStruct;

typedef struct ZQEntryListFieldList {
  uint32_t numItems;
  ZQEntryListFieldStruct *items;
} ZQEntryListFieldList;

/* Display records: nothing of the suite fills them; the client treats one as
   a 540-byte block of two texts followed by 32-bit words. */
typedef struct ZQDisplayStruct {
  char firstText[255];
  char secondText[255];
  uint32_t words[7];
} ZQDisplayStruct;

typedef struct ZQDisplayList {
  uint32_t numItems;
  ZQDisplayStruct *items;
} ZQDisplayList;

typedef struct ZQHostIDType {
  uint32_t idType;
  ZQNameType hostId;
} ZQHostIDType;

typedef struct ZQHostIDTypeList {
  uint32_t numItems;
  ZQHostIDType *items;
} ZQHostIDTypeList;

/* Lists of lists. */
typedef struct ZQEntryIdListList {
  uint32_t numItems;
  ZQEntryIdList *items;
} ZQEntryIdListList;

typedef struct ZQInternalIdListList {
  uint32_t numItems;
  ZQInternalIdList *items;
} ZQInternalIdListList;

typedef struct ZQBooleanListList {
  uint32_t numItems;
  ZQBooleanList *items;
} ZQBooleanListList;

typedef struct ZQSortListList {
  uint32_t numItems;
  ZQSortList *items;
} ZQSortListList;

typedef struct ZQEntryListFieldListList {
  uint32_t numItems;
  ZQEntryListFieldList *items;
} ZQEntryListFieldListList;

/* A list of owned texts; each may be null. */
typedef struct ZQTextStringList {
  uint32_t numItems;
  char **items;
} ZQTextStringList;

/* ---- values and field values ---- */

typedef struct ZQValueList {
  uint32_t numItems;
  ZQValueStruct *items;
} ZQValueList;

/* The rows of an SQL result. */
typedef struct ZQValueListList {
  uint32_t numItems;
  ZQValueList *items;
} ZQValueListList;

typedef struct ZQFieldValueStruct {
  ZQInternalId fieldId;
  ZQValueStruct value;
} ZQFieldValueStruct;

typedef struct ZQFieldValueList {
  uint32_t numItems;
  ZQFieldValueStruct *items;
} ZQFieldValueList;

typedef struct ZQFieldValueListList {
  uint32_t numItems;
  ZQFieldValueList *items;
} ZQFieldValueListList;

/* ---- entries and query results ---- */

typedef struct ZQEntryListStruct {
  ZQEntryIdList entryId;
  char *shortDesc;
} ZQEntryListStruct;

typedef struct ZQEntryListList {
  uint32_t numItems;
  ZQEntryListStruct *items;
} ZQEntryListList;

typedef struct ZQEntryListFieldValueStruct {
  ZQEntryIdList entryId;
  ZQFieldValueList *entryValues;
} ZQEntryListFieldValueStruct;

typedef struct ZQEntryListFieldValueList {
  uint32_t numItems;
  ZQEntryListFieldValueStruct *items;
} ZQEntryListFieldValueList;

typedef struct ZQStatisticsResultStruct {
  ZQValueList groupByValues;
  ZQValueStruct result;
} ZQStatisticsResultStruct;

typedef struct ZQStatisticsResultList {
  uint32_t numItems;
  ZQStatisticsResultStruct *items;
} ZQStatisticsResultList;

typedef struct ZQEntryBlockStruct {
  int32_t blockSize;
  unsigned char *block;
} ZQEntryBlockStruct;

typedef struct ZQEntryBlockList {
  uint32_t numItems;
  ZQEntryBlockStruct *items;
} ZQEntryBlockList;

typedef struct ZQSignalStruct {
  uint32_t signalType;
  char *sigArgument;
} ZQSignalStruct;

typedef struct ZQSignalList {
  uint32_t numItems;
  ZQSignalStruct *items;
} ZQSignalList;

/* ---- decoded diaries and status histories ---- */

typedef struct ZQDiaryStruct {
  ZQAccessNameType user;
  ZQTimestamp timeVal;
  char *value;
} ZQDiaryStruct;

typedef struct ZQDiaryList {
  uint32_t numItems;
  ZQDiaryStruct *items;
} ZQDiaryList;

/* An empty user and time 0 mark a status value never reached. */
typedef struct ZQStatusHistoryStruct {
  ZQAccessNameType user;
  ZQTimestamp timeVal;
} ZQStatusHistoryStruct;

typedef struct ZQStatusHistoryList {
  uint32_t numItems;
  ZQStatusHistoryStruct *items;
} ZQStatusHistoryList;

/* ---- status list ---- */

#define ZQRETURN_OK 0
#define ZQRETURN_WARNING 1
#define ZQRETURN_ERROR 2
#define ZQRETURN_FATAL 3
#define ZQRETURN_BAD_STATUS 4

typedef struct ZQStatusStruct {
  uint32_t messageType;
  int32_t messageNum;
  char *messageText;
  char *appendedText;
} ZQStatusStruct;

/* Kept ordered by message type, highest first. */
typedef struct ZQStatusList {
  uint32_t numItems;
  ZQStatusStruct *items;
} ZQStatusList;

/* Call types of a bulk entry transaction. */
#define ZQBULK_CREATE 1
#define ZQBULK_SET 2
#define ZQBULK_DELETE 3
#define ZQBULK_MERGE 4
#define ZQBULK_XML_CREATE 5
#define ZQBULK_XML_SET 6
#define ZQBULK_XML_DELETE 7

typedef struct ZQBulkEntryReturn {
  uint32_t callType;
  union {
    struct {
      ZQEntryIdType entryId;
      ZQStatusList status;
    } createReturn; /* 1 and 4 */
    ZQStatusList status; /* 2, 3 and 7 */
    struct {
      char *document;
      ZQStatusList status;
    } xmlReturn; /* 5 and 6 */
  } u;
} ZQBulkEntryReturn;

typedef struct ZQBulkEntryReturnList {
  uint32_t numItems;
  ZQBulkEntryReturn *items;
} ZQBulkEntryReturnList;

/* ---- control record ---- */

/* Filled by the caller and handed to every call against one server. */
typedef struct ZQControlStruct {
  int32_t cacheId;
  ZQTimestamp operationTime;
  ZQAccessNameType user;
  ZQAccessNameType password;
  char locale[ZQ_MAX_LOCALE_SIZE + 1];
  char localeText2[16];
  char localeText3[16];
  char localeText4[33];
  char localeText5[33];
  char localeText6[19];
  void *sessionId;
  char authString[ZQ_MAX_AUTH_SIZE + 1];
  ZQServerNameType server;
} ZQControlStruct;

/* The workflow lock a definition export hands to the server: its type (0
   none) and key. */
typedef struct ZQWorkflowLockStruct {
  int32_t lockType;
  ZQAccessNameType lockKey;
} ZQWorkflowLockStruct;

#ifdef __cplusplus
}
#endif

#endif /* ZQTYPES_H */
