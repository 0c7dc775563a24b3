/*
 * zqworkflow.h: the calls on workflow objects: filters and escalations,
 * which the server runs, and active links, which the client runs. Each
 * kind has get, set, create, delete, list and get several. Conventions are
 * those of zqtypes.h; returned structures belong to the caller
 * (zqfree.h).
 */
#ifndef ZQWORKFLOW_H
#define ZQWORKFLOW_H

#include "zqactns.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Messages of the workflow calls. */
#define ZQWARN_NO_GROUPS 71
#define ZQERR_BAD_OPERATION_MASK 115
#define ZQERR_BAD_ORDER 169
#define ZQERR_BAD_EXECUTE_MASK 187
#define ZQERR_BAD_ESCALATION_TIME 247
#define ZQERR_BAD_ENABLE 251
#define ZQERR_BAD_WORKFLOW_CONNECT 8923

/* Limits of the workflow parts. */
#define ZQMAX_WORKFLOW_ORDER 1000
#define ZQMAX_FILTER_OPERATION_MASK 31
#define ZQMAX_EXECUTE_MASK 0x1FFFFF

/* ---- filters ---- */

int ZQGetFilter(ZQControlStruct *control, const char *name, uint32_t *order, ZQWorkflowConnectStruct *schemaList,
                uint32_t *opSet, uint32_t *enable, ZQQualifierStruct *query, ZQFilterActionList *actionList,
                ZQFilterActionList *elseList, char **helpText, ZQTimestamp *timestamp, ZQAccessNameType owner,
                ZQAccessNameType lastChanged, char **changeDiary, ZQPropList *objPropList, ZQStatusList *status);
int ZQSetFilter(ZQControlStruct *control, const char *name, const char *newName, uint32_t *order,
                ZQWorkflowConnectStruct *schemaList, uint32_t *opSet, uint32_t *enable, ZQQualifierStruct *query,
                ZQFilterActionList *actionList, ZQFilterActionList *elseList, const char *helpText, const char *owner,
                const char *changeDiary, ZQPropList *objPropList, ZQStatusList *status);
int ZQCreateFilter(ZQControlStruct *control, const char *name, uint32_t order, ZQWorkflowConnectStruct *schemaList,
                   uint32_t opSet, uint32_t enable, ZQQualifierStruct *query, ZQFilterActionList *actionList,
                   ZQFilterActionList *elseList, const char *helpText, const char *owner, const char *changeDiary,
                   ZQPropList *objPropList, ZQStatusList *status);
int ZQDeleteFilter(ZQControlStruct *control, const char *name, uint32_t deleteOption, ZQStatusList *status);
int ZQGetListFilter(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince, ZQPropList *objPropList,
                    ZQNameList *nameList, ZQStatusList *status);
int ZQGetMultipleFilters(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *nameList,
                         ZQBooleanList *existList, ZQNameList *filterNames, ZQUnsignedIntList *orders,
                         ZQWorkflowConnectList *schemaLists, ZQUnsignedIntList *opSets, ZQUnsignedIntList *enables,
                         ZQQualifierList *queries, ZQFilterActionListList *actionLists,
                         ZQFilterActionListList *elseLists, ZQTextStringList *helpTexts,
                         ZQTimestampList *timestamps, ZQAccessNameList *owners, ZQAccessNameList *lastChanged,
                         ZQTextStringList *changeDiaries, ZQPropListList *objPropLists, ZQStatusList *status);

/* ---- active links ---- */

int ZQGetActiveLink(ZQControlStruct *control, const char *name, uint32_t *order, ZQWorkflowConnectStruct *schemaList,
                    ZQInternalIdList *groupList, uint32_t *executeMask, ZQInternalId *controlField,
                    ZQInternalId *focusField, uint32_t *enable, ZQQualifierStruct *query,
                    ZQActiveLinkActionList *actionList, ZQActiveLinkActionList *elseList, char **helpText,
                    ZQTimestamp *timestamp, ZQAccessNameType owner, ZQAccessNameType lastChanged,
                    char **changeDiary, ZQPropList *objPropList, ZQStatusList *status);
int ZQSetActiveLink(ZQControlStruct *control, const char *name, const char *newName, uint32_t *order,
                    ZQWorkflowConnectStruct *schemaList, ZQInternalIdList *groupList, uint32_t *executeMask,
                    ZQInternalId *controlField, ZQInternalId *focusField, uint32_t *enable, ZQQualifierStruct *query,
                    ZQActiveLinkActionList *actionList, ZQActiveLinkActionList *elseList, const char *helpText,
                    const char *owner, const char *changeDiary, ZQPropList *objPropList, ZQStatusList *status);
int ZQCreateActiveLink(ZQControlStruct *control, const char *name, uint32_t order,
                       ZQWorkflowConnectStruct *schemaList, ZQInternalIdList *groupList, uint32_t executeMask,
                       ZQInternalId *controlField, ZQInternalId *focusField, uint32_t enable,
                       ZQQualifierStruct *query, ZQActiveLinkActionList *actionList,
                       ZQActiveLinkActionList *elseList, const char *helpText, const char *owner,
                       const char *changeDiary, ZQPropList *objPropList, ZQStatusList *status);
int ZQDeleteActiveLink(ZQControlStruct *control, const char *name, uint32_t deleteOption, ZQStatusList *status);
int ZQGetListActiveLink(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince,
                        ZQPropList *objPropList, ZQNameList *nameList, ZQStatusList *status);
int ZQGetMultipleActiveLinks(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *nameList,
                             ZQBooleanList *existList, ZQNameList *linkNames, ZQUnsignedIntList *orders,
                             ZQWorkflowConnectList *schemaLists, ZQInternalIdListList *groupLists,
                             ZQUnsignedIntList *executeMasks, ZQInternalIdList *controlFields,
                             ZQInternalIdList *focusFields, ZQUnsignedIntList *enables, ZQQualifierList *queries,
                             ZQActiveLinkActionListList *actionLists, ZQActiveLinkActionListList *elseLists,
                             ZQTextStringList *helpTexts, ZQTimestampList *timestamps, ZQAccessNameList *owners,
                             ZQAccessNameList *lastChanged, ZQTextStringList *changeDiaries,
                             ZQPropListList *objPropLists, ZQStatusList *status);

/* ---- escalations ---- */

int ZQGetEscalation(ZQControlStruct *control, const char *name, ZQEscalationTimeStruct *escalationTime,
                    ZQWorkflowConnectStruct *schemaList, uint32_t *enable, ZQQualifierStruct *query,
                    ZQFilterActionList *actionList, ZQFilterActionList *elseList, char **helpText,
                    ZQTimestamp *timestamp, ZQAccessNameType owner, ZQAccessNameType lastChanged,
                    char **changeDiary, ZQPropList *objPropList, ZQStatusList *status);
int ZQSetEscalation(ZQControlStruct *control, const char *name, const char *newName,
                    ZQEscalationTimeStruct *escalationTime, ZQWorkflowConnectStruct *schemaList, uint32_t *enable,
                    ZQQualifierStruct *query, ZQFilterActionList *actionList, ZQFilterActionList *elseList,
                    const char *helpText, const char *owner, const char *changeDiary, ZQPropList *objPropList,
                    ZQStatusList *status);
int ZQCreateEscalation(ZQControlStruct *control, const char *name, ZQEscalationTimeStruct *escalationTime,
                       ZQWorkflowConnectStruct *schemaList, uint32_t enable, ZQQualifierStruct *query,
                       ZQFilterActionList *actionList, ZQFilterActionList *elseList, const char *helpText,
                       const char *owner, const char *changeDiary, ZQPropList *objPropList, ZQStatusList *status);
int ZQDeleteEscalation(ZQControlStruct *control, const char *name, uint32_t deleteOption, ZQStatusList *status);
int ZQGetListEscalation(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince,
                        ZQPropList *objPropList, ZQNameList *nameList, ZQStatusList *status);
int ZQGetMultipleEscalations(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *nameList,
                             ZQBooleanList *existList, ZQNameList *escalationNames,
                             ZQEscalationTimeList *escalationTimes, ZQWorkflowConnectList *schemaLists,
                             ZQUnsignedIntList *enables, ZQQualifierList *queries,
                             ZQFilterActionListList *actionLists, ZQFilterActionListList *elseLists,
                             ZQTextStringList *helpTexts, ZQTimestampList *timestamps, ZQAccessNameList *owners,
                             ZQAccessNameList *lastChanged, ZQTextStringList *changeDiaries,
                             ZQPropListList *objPropLists, ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQWORKFLOW_H */
