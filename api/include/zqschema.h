/*
 * zqschema.h: the calls on form and field definitions: get, set, create,
 * delete, list and get several, for forms and for their fields, and the
 * name list of one name (exported by ordinal only). Conventions are those
 * of zqtypes.h; returned structures belong to the caller (zqfree.h).
 */
#ifndef ZQSCHEMA_H
#define ZQSCHEMA_H

#include "zqdefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Messages of the field calls. */
#define ZQERR_BAD_DATA_TYPE 110
#define ZQERR_BAD_DEFAULT 111
#define ZQERR_BAD_OPTION 118
#define ZQERR_BAD_CREATE_MODE 119
#define ZQERR_DEFAULT_TYPE 166
#define ZQERR_LIMIT_TYPE 167
#define ZQERR_NO_ID_OUTPUT 178
#define ZQERR_DEFAULT_TOO_LONG 180
#define ZQWARN_NOTHING_TO_CHANGE 54

int ZQGetSchema(ZQControlStruct *control, const char *schema, ZQCompoundSchema *compoundSchema,
                ZQSchemaLinkList *linkList, ZQPermissionList *groupList, ZQInternalIdList *subAdminGroups,
                ZQEntryListFieldList *listFields, ZQSortList *sortList, ZQIndexList *indexList,
                ZQArchiveInfoStruct *archiveInfo, ZQNameType defaultVui, char **helpText, ZQTimestamp *timestamp,
                ZQAccessNameType owner, ZQAccessNameType lastChanged, char **changeDiary, ZQPropList *objProps,
                ZQStatusList *status);
int ZQSetSchema(ZQControlStruct *control, const char *schema, const char *newName, ZQCompoundSchema *compoundSchema,
                ZQSchemaLinkList *linkList, ZQPermissionList *groupList, ZQInternalIdList *subAdminGroups,
                ZQEntryListFieldList *listFields, ZQSortList *sortList, ZQIndexList *indexList,
                ZQArchiveInfoStruct *archiveInfo, const char *defaultVui, const char *helpText, const char *owner,
                const char *changeDiary, ZQPropList *objProps, void *unused, ZQStatusList *status);
int ZQCreateSchema(ZQControlStruct *control, const char *schema, ZQCompoundSchema *compoundSchema,
                   ZQSchemaLinkList *linkList, ZQPermissionList *groupList, ZQInternalIdList *subAdminGroups,
                   ZQEntryListFieldList *listFields, ZQSortList *sortList, ZQIndexList *indexList,
                   ZQArchiveInfoStruct *archiveInfo, const char *defaultVui, const char *helpText, const char *owner,
                   const char *changeDiary, ZQPropList *objProps, ZQStatusList *status);
int ZQDeleteSchema(ZQControlStruct *control, const char *schema, uint32_t deleteOption, ZQStatusList *status);
int ZQGetListSchema(ZQControlStruct *control, ZQTimestamp changedSince, uint32_t schemaType, const char *name,
                    ZQInternalIdList *fieldIds, ZQPropList *objProps, ZQNameList *nameList, ZQStatusList *status);
/* The forms and, in the same order, their aliases (aliasList optional). */
int ZQGetListSchemaWithAlias(ZQControlStruct *control, ZQTimestamp changedSince, uint32_t schemaType,
                             const char *schema, ZQInternalIdList *fieldIds, const char *label,
                             ZQPropList *objPropList, ZQNameList *schemaList, ZQNameList *aliasList,
                             ZQStatusList *status);
int ZQGetMultipleSchemas(ZQControlStruct *control, ZQTimestamp changedSince, ZQUnsignedIntList *schemaTypes,
                         ZQNameList *nameList, ZQInternalIdList *fieldIds, ZQBooleanList *existList,
                         ZQNameList *schemaNames, ZQCompoundSchemaList *compoundSchemas,
                         ZQSchemaLinkListList *linkLists, ZQPermissionListList *groupLists,
                         ZQInternalIdListList *subAdminGroups, ZQEntryListFieldListList *listFields,
                         ZQSortListList *sortLists, ZQIndexListList *indexLists, ZQArchiveInfoList *archiveInfos,
                         ZQNameList *defaultVuis, ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                         ZQAccessNameList *owners, ZQAccessNameList *lastChanged, ZQTextStringList *changeDiaries,
                         ZQPropListList *objProps, ZQStatusList *status);

int ZQGetField(ZQControlStruct *control, const char *schema, ZQInternalId fieldId, ZQNameType fieldName,
               ZQFieldMappingStruct *fieldMap, uint32_t *dataType, uint32_t *option, uint32_t *createMode,
               ZQValueStruct *defaultVal, ZQPermissionList *permissions, ZQFieldLimitStruct *limit,
               ZQDisplayInstanceList *dInstanceList, char **helpText, ZQTimestamp *timestamp,
               ZQAccessNameType owner, ZQAccessNameType lastChanged, char **changeDiary, ZQStatusList *status);
int ZQSetField(ZQControlStruct *control, const char *schema, ZQInternalId fieldId, const char *fieldName,
               ZQFieldMappingStruct *fieldMap, uint32_t *option, uint32_t *createMode, ZQValueStruct *defaultVal,
               ZQPermissionList *permissions, ZQFieldLimitStruct *limit, ZQDisplayInstanceList *dInstanceList,
               const char *helpText, const char *owner, const char *changeDiary, ZQStatusList *status);
int ZQCreateField(ZQControlStruct *control, const char *schema, ZQInternalId *fieldId, uint32_t reservedIdOK,
                  const char *fieldName, ZQFieldMappingStruct *fieldMap, uint32_t dataType, uint32_t option,
                  uint32_t createMode, ZQValueStruct *defaultVal, ZQPermissionList *permissions,
                  ZQFieldLimitStruct *limit, ZQDisplayInstanceList *dInstanceList, const char *helpText,
                  const char *owner, const char *changeDiary, ZQStatusList *status);
int ZQDeleteField(ZQControlStruct *control, const char *schema, ZQInternalId fieldId, uint32_t deleteOption,
                  ZQStatusList *status);
int ZQGetListField(ZQControlStruct *control, const char *schema, uint32_t fieldType, ZQTimestamp changedSince,
                   ZQInternalIdList *idList, ZQStatusList *status);
int ZQGetMultipleFields(ZQControlStruct *control, const char *schema, ZQInternalIdList *fieldIds,
                        ZQBooleanList *existList, ZQInternalIdList *fieldIdsOut, ZQNameList *fieldNames,
                        ZQFieldMappingList *fieldMaps, ZQUnsignedIntList *dataTypes, ZQUnsignedIntList *options,
                        ZQUnsignedIntList *createModes, ZQValueList *defaultVals,
                        ZQPermissionListList *permissions, ZQFieldLimitList *limits,
                        ZQDisplayInstanceListList *dInstanceLists, ZQTextStringList *helpTexts,
                        ZQTimestampList *timestamps, ZQAccessNameList *owners, ZQAccessNameList *lastChanged,
                        ZQTextStringList *changeDiaries, ZQStatusList *status);
int ZQDeleteMultipleFields(ZQControlStruct *control, const char *schema, ZQInternalIdList *fieldIds,
                           uint32_t deleteOption, ZQStatusList *status);
int ZQGetNameListForName(ZQControlStruct *control, const char *name, ZQNameList *nameList, ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQSCHEMA_H */
