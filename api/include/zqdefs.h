/*
 * zqdefs.h: the definition records of zqapi63: display properties, field
 * limits, character menus, fields and VUIs, permissions, form types,
 * indexes, archive settings, workflow connections, containers and their
 * references, export items, support files and XML object infos.
 * Conventions are those of zqtypes.h.
 */
#ifndef ZQDEFS_H
#define ZQDEFS_H

#include "zqqual.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- display properties ---- */

typedef struct ZQPropStruct {
  uint32_t prop;
  ZQValueStruct value;
} ZQPropStruct;

typedef struct ZQPropList {
  uint32_t numItems;
  ZQPropStruct *items;
} ZQPropList;

typedef struct ZQPropListList {
  uint32_t numItems;
  ZQPropList *items;
} ZQPropListList;

typedef struct ZQDisplayInstanceStruct {
  ZQInternalId vui;
  ZQPropList props;
} ZQDisplayInstanceStruct;

/* Common properties, then one entry per VUI. */
typedef struct ZQDisplayInstanceList {
  ZQPropList commonProps;
  uint32_t numItems;
  ZQDisplayInstanceStruct *items;
} ZQDisplayInstanceList;

typedef struct ZQDisplayInstanceListList {
  uint32_t numItems;
  ZQDisplayInstanceList *items;
} ZQDisplayInstanceListList;

/* ---- field limits ---- */

#define ZQENUM_STYLE_REGULAR 1
#define ZQENUM_STYLE_CUSTOM 2
#define ZQENUM_STYLE_QUERY 3

typedef struct ZQEnumItemStruct {
  ZQNameType itemName;
  uint32_t itemNumber;
} ZQEnumItemStruct;

typedef struct ZQEnumItemList {
  uint32_t numItems;
  ZQEnumItemStruct *items;
} ZQEnumItemList;

typedef struct ZQEnumQueryStruct {
  ZQNameType schema;
  ZQServerNameType server;
  ZQQualifierStruct *qualifier;
  ZQInternalId nameField;
  ZQInternalId numberField;
} ZQEnumQueryStruct;

typedef struct ZQEnumLimitsStruct {
  uint32_t listStyle;
  union {
    ZQNameList regularList;
    ZQEnumItemList customList;
    ZQEnumQueryStruct queryList;
  } u;
} ZQEnumLimitsStruct;

typedef struct ZQCurrencyDetailStruct {
  ZQCurrencyCodeType currencyCode;
  int32_t precision;
} ZQCurrencyDetailStruct;

typedef struct ZQCurrencyDetailList {
  uint32_t numItems;
  ZQCurrencyDetailStruct *items;
} ZQCurrencyDetailList;

typedef struct ZQIntegerLimitsStruct {
  int32_t rangeLow;
  int32_t rangeHigh;
} ZQIntegerLimitsStruct;

typedef struct ZQRealLimitsStruct {
  double rangeLow;
  double rangeHigh;
  int32_t precision;
} ZQRealLimitsStruct;

typedef struct ZQCharLimitsStruct {
  uint32_t maxLength;
  uint32_t menuStyle;
  uint32_t qbeMatchOperation;
  ZQNameType charMenu;
  char *pattern;
  uint32_t fullTextOptions;
} ZQCharLimitsStruct;

typedef struct ZQDiaryLimitsStruct {
  uint32_t fullTextOptions;
} ZQDiaryLimitsStruct;

typedef struct ZQDecimalLimitsStruct {
  char *rangeLow;
  char *rangeHigh;
  int32_t precision;
} ZQDecimalLimitsStruct;

#define ZQATTACH_TYPE_EMBEDDED 1
#define ZQATTACH_TYPE_LINK 2

typedef struct ZQAttachLimitsStruct {
  uint32_t maxSize;
  uint32_t attachType;
} ZQAttachLimitsStruct;

typedef struct ZQCurrencyLimitsStruct {
  char *rangeLow;
  char *rangeHigh;
  int32_t precision;
  ZQCurrencyDetailList functionalCurrencies;
  ZQCurrencyDetailList allowableCurrencies;
} ZQCurrencyLimitsStruct;

typedef struct ZQDateLimitsStruct {
  int32_t minDate;
  int32_t maxDate;
} ZQDateLimitsStruct;

typedef struct ZQTableLimitsStruct {
  uint32_t numColumns;
  ZQQualifierStruct qualifier;
  uint32_t maxRetrieve;
  ZQNameType schema;
  ZQServerNameType server;
  ZQNameType sampleSchema;
  ZQServerNameType sampleServer;
} ZQTableLimitsStruct;

typedef struct ZQColumnLimitsStruct {
  ZQInternalId parent;
  ZQInternalId dataField;
  uint32_t dataSource;
  uint32_t colLength;
} ZQColumnLimitsStruct;

typedef struct ZQViewLimits {
  uint32_t maxLength;
} ZQViewLimits;

typedef struct ZQDisplayLimits {
  uint32_t maxLength;
} ZQDisplayLimits;

/* The limits of one field, selected by data type code (0 = no limits). */
typedef struct ZQFieldLimitStruct {
  uint32_t dataType;
  union {
    ZQIntegerLimitsStruct intLimits;
    ZQRealLimitsStruct realLimits;
    ZQCharLimitsStruct charLimits;
    ZQDiaryLimitsStruct diaryLimits;
    ZQEnumLimitsStruct enumLimits;
    ZQEnumLimitsStruct maskLimits;
    ZQDecimalLimitsStruct decimalLimits;
    ZQAttachLimitsStruct attachLimits;
    ZQCurrencyLimitsStruct currencyLimits;
    ZQDateLimitsStruct dateLimits;
    ZQTableLimitsStruct tableLimits;
    ZQColumnLimitsStruct columnLimits;
    ZQViewLimits viewLimits;
    ZQDisplayLimits displayLimits;
  } u;
} ZQFieldLimitStruct;

typedef struct ZQFieldLimitList {
  uint32_t numItems;
  ZQFieldLimitStruct *items;
} ZQFieldLimitList;

/* ---- character menus ---- */

#define ZQCHAR_MENU_NONE 0
#define ZQCHAR_MENU_LIST 1
#define ZQCHAR_MENU_QUERY 2
#define ZQCHAR_MENU_FILE 3
#define ZQCHAR_MENU_SQL 4
#define ZQCHAR_MENU_SS 5
#define ZQCHAR_MENU_DATA_DICTIONARY 6

#define ZQMENU_TYPE_VALUE 1
#define ZQMENU_TYPE_MENU 2

#define ZQMENU_FILE_SERVER 1
#define ZQMENU_FILE_CLIENT 2

struct ZQCharMenuStruct;

typedef struct ZQCharMenuItemStruct {
  ZQNameType menuLabel;
  uint32_t menuType;
  union {
    char *menuValue;
    struct ZQCharMenuStruct *childMenu;
  } u;
} ZQCharMenuItemStruct;

typedef struct ZQCharMenuList {
  uint32_t numItems;
  ZQCharMenuItemStruct *items;
} ZQCharMenuList;

typedef struct ZQCharMenuQueryStruct {
  ZQNameType schema;
  ZQServerNameType server;
  ZQQualifierStruct qualifier;
  ZQInternalId labelField[5];
  ZQInternalId valueField;
  ZQBoolean sortOnLabel;
  ZQNameType sampleSchema;
  ZQServerNameType sampleServer;
} ZQCharMenuQueryStruct;

typedef struct ZQCharMenuFileStruct {
  uint32_t fileLocation;
  char *filename;
} ZQCharMenuFileStruct;

typedef struct ZQCharMenuSQLStruct {
  ZQServerNameType server;
  char *sqlCommand;
  int32_t labelIndex[5];
  int32_t valueIndex;
} ZQCharMenuSQLStruct;

/* The two trailing texts stay with the menu on the client and are not sent
   when the menu is expanded on the server. */
typedef struct ZQCharMenuSSStruct {
  ZQNameType menuName;
  ZQFieldValueList keywordList;
  ZQFieldValueList parameterList;
  ZQQualifierList externList;
  char *server;
  char *schema;
} ZQCharMenuSSStruct;

#define ZQCHAR_MENU_DD_FORM 1
#define ZQCHAR_MENU_DD_FIELD 2

typedef struct ZQCharMenuDDFormStruct {
  uint32_t schemaType;
  ZQBoolean includeHidden;
} ZQCharMenuDDFormStruct;

typedef struct ZQCharMenuDDFieldStruct {
  uint32_t fieldType;
  ZQNameType schema;
} ZQCharMenuDDFieldStruct;

typedef struct ZQCharMenuDDStruct {
  ZQServerNameType server;
  uint32_t nameType;
  uint32_t valueFormat;
  uint32_t structType;
  union {
    ZQCharMenuDDFormStruct formDefn;
    ZQCharMenuDDFieldStruct fieldDefn;
  } u;
} ZQCharMenuDDStruct;

typedef struct ZQCharMenuStruct {
  uint32_t menuType;
  union {
    ZQCharMenuList menuList;
    ZQCharMenuQueryStruct menuQuery;
    ZQCharMenuFileStruct menuFile;
    ZQCharMenuSQLStruct menuSQL;
    ZQCharMenuSSStruct menuSS;
    ZQCharMenuDDStruct menuDD;
  } u;
} ZQCharMenuStruct;

typedef struct ZQCharMenuStructList {
  uint32_t numItems;
  ZQCharMenuStruct *items;
} ZQCharMenuStructList;

/* ---- fields and VUIs ---- */

#define ZQFIELD_MAPPING_NONE 0
#define ZQFIELD_MAPPING_REGULAR 1
#define ZQFIELD_MAPPING_JOIN 2
#define ZQFIELD_MAPPING_VIEW 3
#define ZQFIELD_MAPPING_VENDOR 4
#define ZQFIELD_MAPPING_NAMED 5

typedef struct ZQJoinMappingStruct {
  uint32_t schemaIndex;
  ZQInternalId realId;
} ZQJoinMappingStruct;

typedef struct ZQViewMappingStruct {
  ZQNameType fieldName;
} ZQViewMappingStruct;

typedef struct ZQNamedMappingStruct {
  ZQNameType name;
  uint32_t number1;
  uint32_t number2;
} ZQNamedMappingStruct;

typedef struct ZQFieldMappingStruct {
  uint32_t fieldType;
  union {
    ZQJoinMappingStruct join;
    ZQViewMappingStruct view;
    ZQViewMappingStruct vendor;
    ZQNamedMappingStruct named;
  } u;
} ZQFieldMappingStruct;

typedef struct ZQFieldMappingList {
  uint32_t numItems;
  ZQFieldMappingStruct *items;
} ZQFieldMappingList;

#define ZQPERMISSIONS_NONE 0
#define ZQPERMISSIONS_VIEW 1
#define ZQPERMISSIONS_CHANGE 2

typedef struct ZQPermissionStruct {
  ZQInternalId groupId;
  uint32_t permissions;
} ZQPermissionStruct;

typedef struct ZQPermissionList {
  uint32_t numItems;
  ZQPermissionStruct *items;
} ZQPermissionList;

typedef struct ZQPermissionListList {
  uint32_t numItems;
  ZQPermissionList *items;
} ZQPermissionListList;

typedef struct ZQFieldInfoStruct {
  ZQInternalId fieldId;
  ZQNameType fieldName;
  ZQFieldMappingStruct fieldMap;
  uint32_t dataType;
  uint32_t option;
  uint32_t createMode;
  ZQValueStruct defaultVal;
  ZQPermissionList permList;
  ZQFieldLimitStruct limit;
  ZQDisplayInstanceList dInstanceList;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  char *helpText;
  char *changeDiary;
} ZQFieldInfoStruct;

typedef struct ZQFieldInfoList {
  uint32_t numItems;
  ZQFieldInfoStruct *items;
} ZQFieldInfoList;

typedef struct ZQVuiInfoStruct {
  ZQInternalId vuiId;
  ZQNameType vuiName;
  uint32_t vuiType;
  ZQPropList dProperties;
  ZQLocaleType locale;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  char *helpText;
  char *changeDiary;
} ZQVuiInfoStruct;

typedef struct ZQVuiInfoList {
  uint32_t numItems;
  ZQVuiInfoStruct *items;
} ZQVuiInfoList;

/* ---- forms ---- */

#define ZQSCHEMA_NONE 0
#define ZQSCHEMA_REGULAR 1
#define ZQSCHEMA_JOIN 2
#define ZQSCHEMA_VIEW 3
#define ZQSCHEMA_DIALOG 4
#define ZQSCHEMA_VENDOR 5

#define ZQ_MAX_TABLENAME_SIZE 255

typedef struct ZQJoinSchema {
  ZQNameType memberA;
  ZQNameType memberB;
  ZQQualifierStruct joinQual;
  uint32_t option;
} ZQJoinSchema;

typedef struct ZQViewSchema {
  char tableName[ZQ_MAX_TABLENAME_SIZE + 1];
  ZQNameType keyField;
} ZQViewSchema;

typedef struct ZQVendorSchema {
  ZQNameType vendorName;
  char tableName[ZQ_MAX_TABLENAME_SIZE + 1];
} ZQVendorSchema;

typedef struct ZQCompoundSchema {
  uint32_t schemaType;
  union {
    ZQJoinSchema join;
    ZQViewSchema view;
    ZQVendorSchema vendor;
  } u;
} ZQCompoundSchema;

typedef struct ZQCompoundSchemaList {
  uint32_t numItems;
  ZQCompoundSchema *items;
} ZQCompoundSchemaList;

/* Related forms of a form as the server reports them; the library passes
   them on without reading them. */
typedef struct ZQRelatedObjectStruct {
  uint32_t kind;
  ZQNameType firstName;
  ZQNameType secondName;
  ZQInternalIdList ids;
  uint32_t further[3];
} ZQRelatedObjectStruct;

typedef struct ZQRelatedObjectList {
  uint32_t numItems;
  ZQRelatedObjectStruct *items;
} ZQRelatedObjectList;

typedef struct ZQSchemaLinkStruct {
  ZQNameType schema;
  ZQBoolean flag;
  uint32_t number;
  ZQRelatedObjectList objects;
} ZQSchemaLinkStruct;

typedef struct ZQSchemaLinkList {
  uint32_t numItems;
  ZQSchemaLinkStruct *items;
} ZQSchemaLinkList;

typedef struct ZQSchemaLinkListList {
  uint32_t numItems;
  ZQSchemaLinkList *items;
} ZQSchemaLinkListList;

#define ZQMAX_INDEX_FIELDS 16

typedef struct ZQIndexStruct {
  uint32_t numFields;
  ZQInternalId fieldIds[ZQMAX_INDEX_FIELDS];
  ZQBoolean unique;
  ZQNameType indexName;
  uint32_t further;
} ZQIndexStruct;

typedef struct ZQIndexList {
  uint32_t numItems;
  ZQIndexStruct *items;
} ZQIndexList;

typedef struct ZQIndexListList {
  uint32_t numItems;
  ZQIndexList *items;
} ZQIndexListList;

/* Archive type bits. */
#define ZQARCHIVE_FORM 1
#define ZQARCHIVE_OTHER 2
#define ZQARCHIVE_FILE_XML 4
#define ZQARCHIVE_FILE_ZQX 8
#define ZQARCHIVE_FROM_MASK 96

typedef struct ZQArchiveInfoStruct {
  uint32_t enable;
  uint32_t archiveType;
  union {
    ZQNameType formName; /* bit 1 */
    char *dirPath;       /* bits 4 and 8 */
  } u;
  int32_t monthDay;
  int32_t weekDay;
  int32_t hourMask;
  uint32_t minute;
  ZQQualifierStruct query;
  ZQNameType archiveFrom;
} ZQArchiveInfoStruct;

typedef struct ZQArchiveInfoList {
  uint32_t numItems;
  ZQArchiveInfoStruct *items;
} ZQArchiveInfoList;

#define ZQWORKFLOW_CONN_SCHEMA_LIST 1

typedef struct ZQWorkflowConnectStruct {
  uint32_t type;
  union {
    ZQNameList *schemaList;
  } u;
} ZQWorkflowConnectStruct;

typedef struct ZQWorkflowConnectList {
  uint32_t numItems;
  ZQWorkflowConnectStruct *items;
} ZQWorkflowConnectList;

/* Schedule of archive and escalation times. */
typedef struct ZQDayStruct {
  int32_t monthday;
  int32_t weekday;
  int32_t hourmask;
  uint32_t minute;
} ZQDayStruct;

/* When an escalation fires: every interval seconds (type 1, above 0) or
   at the times of a schedule (type 2). */
#define ZQESCALATION_TYPE_INTERVAL 1
#define ZQESCALATION_TYPE_TIMEMARK 2

typedef struct ZQEscalationTimeStruct {
  uint32_t escalationTmType;
  union {
    int32_t interval;
    ZQDayStruct date;
  } u;
} ZQEscalationTimeStruct;

typedef struct ZQEscalationTimeList {
  uint32_t numItems;
  ZQEscalationTimeStruct *items;
} ZQEscalationTimeList;

/* ---- containers ---- */

typedef struct ZQContainerOwnerObj {
  uint32_t type; /* types 0 and 1 carry no name */
  ZQNameType ownerName;
} ZQContainerOwnerObj;

typedef struct ZQContainerOwnerObjList {
  uint32_t numItems;
  ZQContainerOwnerObj *items;
} ZQContainerOwnerObjList;

typedef struct ZQContainerOwnerObjListList {
  uint32_t numItems;
  ZQContainerOwnerObjList *items;
} ZQContainerOwnerObjListList;

typedef struct ZQContainerInfo {
  ZQNameType name;
  uint32_t type;
  ZQContainerOwnerObjList ownerList;
} ZQContainerInfo;

typedef struct ZQContainerInfoList {
  uint32_t numItems;
  ZQContainerInfo *items;
} ZQContainerInfoList;

#define ZQREF_DATA_SERVER_OBJECT 0
#define ZQREF_DATA_EXTERNAL 1

typedef struct ZQExtReferenceStruct {
  ZQInternalIdList permittedGroups;
  ZQValueStruct value;
} ZQExtReferenceStruct;

typedef struct ZQReferenceStruct {
  char *label;
  char *description;
  uint32_t type;
  uint32_t dataType;
  union {
    ZQNameType name;
    ZQExtReferenceStruct extRef;
  } u;
} ZQReferenceStruct;

typedef struct ZQReferenceList {
  uint32_t numItems;
  ZQReferenceStruct *items;
} ZQReferenceList;

typedef struct ZQReferenceListList {
  uint32_t numItems;
  ZQReferenceList *items;
} ZQReferenceListList;

/* An object named to the export calls. */
typedef struct ZQStructItemStruct {
  uint32_t type;
  ZQNameType name;
  ZQNameList selectedElements;
} ZQStructItemStruct;

typedef struct ZQStructItemList {
  uint32_t numItems;
  ZQStructItemStruct *items;
} ZQStructItemList;

/* ---- support files and XML object infos (filled by the XML library) ---- */

typedef struct ZQSupportFileInfoStruct {
  uint32_t fileType;
  uint32_t fileId;
  uint32_t fileFlags;
  unsigned char *bytes;
  uint32_t numBytes;
} ZQSupportFileInfoStruct;

typedef struct ZQSupportFileInfoList {
  uint32_t numItems;
  ZQSupportFileInfoStruct *items;
} ZQSupportFileInfoList;

struct ZQObjectInfoStruct;

typedef struct ZQObjectInfoList {
  uint32_t numItems;
  struct ZQObjectInfoStruct *items;
} ZQObjectInfoList;

typedef struct ZQObjectInfoStruct {
  uint32_t type;
  ZQNameType name;
  ZQObjectInfoList subObjects;
} ZQObjectInfoStruct;

#ifdef __cplusplus
}
#endif

#endif /* ZQDEFS_H */
