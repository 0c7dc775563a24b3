/*
 * zqcopy.h: the deep copies of the API structures, exported by ordinal only
 * (the library's own calls keep private copies of what callers pass).
 * Each copies the source into the destination with every owned member
 * allocated afresh on the library's heap, so that the copy is released
 * with the Free function of its type independently of the source. The
 * destination is overwritten, not released first; a null source copies
 * nothing. On failure whatever the copy had allocated is released again
 * and the destination is left empty.
 */
#ifndef ZQCOPY_H
#define ZQCOPY_H

#include "zqactns.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes of the copies. */
#define ZQCOPY_OK 0
#define ZQCOPY_NO_MEMORY 300        /* an allocation failed */
#define ZQCOPY_BAD_MENU_ITEM 131    /* a menu item of a type other than 0 to 2 */
#define ZQCOPY_BAD_MENU 206         /* a menu of a type above 6 */

int32_t CopyZQAssignFilterApiStruct(ZQAssignFilterApiStruct *dst, const ZQAssignFilterApiStruct *src); /* 1001 */
int32_t CopyZQValue(ZQValueStruct *dst, const ZQValueStruct *src); /* 1002 */
int32_t CopyZQPermissionList(ZQPermissionList *dst, const ZQPermissionList *src); /* 1003 */
/* Any list whose items are two 32-bit words, like ZQPermissionList. */
int32_t CopyZQPairList(void *dst, const void *src); /* 1004 */
int32_t CopyZQNameList(ZQNameList *dst, const ZQNameList *src); /* 1005 */
int32_t CopyZQTextStringList(ZQTextStringList *dst, const ZQTextStringList *src); /* 1006 */
int32_t CopyZQInternalIdList(ZQInternalIdList *dst, const ZQInternalIdList *src); /* 1007 */
int32_t CopyZQAccessNameList(ZQAccessNameList *dst, const ZQAccessNameList *src); /* 1008 */
int32_t CopyZQEnumItemList(ZQEnumItemList *dst, const ZQEnumItemList *src); /* 1009 */
int32_t CopyZQFieldLimitStruct(ZQFieldLimitStruct *dst, const ZQFieldLimitStruct *src); /* 1010 */
int32_t CopyZQCompoundSchema(ZQCompoundSchema *dst, const ZQCompoundSchema *src); /* 1011 */
int32_t CopyZQSortList(ZQSortList *dst, const ZQSortList *src); /* 1012 */
int32_t CopyZQIndexList(ZQIndexList *dst, const ZQIndexList *src); /* 1013 */
int32_t CopyZQArchiveInfoStruct(ZQArchiveInfoStruct *dst, const ZQArchiveInfoStruct *src); /* 1014 */
int32_t CopyZQEntryListFieldList(ZQEntryListFieldList *dst, const ZQEntryListFieldList *src); /* 1015 */
int32_t CopyZQPropStruct(ZQPropStruct *dst, const ZQPropStruct *src); /* 1016 */
int32_t CopyZQPropList(ZQPropList *dst, const ZQPropList *src); /* 1017 */
int32_t CopyZQDisplayInstanceStruct(ZQDisplayInstanceStruct *dst, const ZQDisplayInstanceStruct *src); /* 1018 */
int32_t CopyZQDisplayInstanceList(ZQDisplayInstanceList *dst, const ZQDisplayInstanceList *src); /* 1019 */
int32_t CopyZQInternalIdListRounded(ZQInternalIdList *dst, const ZQInternalIdList *src); /* 1020 */
int32_t CopyZQFilterActionNotify(ZQFilterActionNotify *dst, const ZQFilterActionNotify *src); /* 1021 */
int32_t CopyZQFieldValueList(ZQFieldValueList *dst, const ZQFieldValueList *src); /* 1022 */
int32_t CopyZQValueList(ZQValueList *dst, const ZQValueList *src); /* 1023 */
int32_t CopyZQArithOpStruct(ZQArithOpStruct *dst, const ZQArithOpStruct *src); /* 1024 */
int32_t CopyZQQueryValueStruct(ZQQueryValueStruct *dst, const ZQQueryValueStruct *src); /* 1025 */
int32_t CopyZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct *dst, const ZQFieldValueOrArithStruct *src); /* 1026 */
int32_t CopyZQRelOpStruct(ZQRelOpStruct *dst, const ZQRelOpStruct *src); /* 1027 */
int32_t CopyZQQualifierStruct(ZQQualifierStruct *dst, const ZQQualifierStruct *src); /* 1028 */
int32_t CopyZQAssignFieldStruct(ZQAssignFieldStruct *dst, const ZQAssignFieldStruct *src); /* 1029 */
int32_t CopyZQFieldAssignStruct(ZQFieldAssignStruct *dst, const ZQFieldAssignStruct *src); /* 1030 */
int32_t CopyZQArithOpAssignStruct(ZQArithOpAssignStruct *dst, const ZQArithOpAssignStruct *src); /* 1031 */
int32_t CopyZQFunctionAssignStruct(ZQFunctionAssignStruct *dst, const ZQFunctionAssignStruct *src); /* 1032 */
int32_t CopyZQDDEStruct(ZQDDEStruct *dst, const ZQDDEStruct *src); /* 1033 */
int32_t CopyZQAssignSQLStruct(ZQAssignSQLStruct *dst, const ZQAssignSQLStruct *src); /* 1034 */
int32_t CopyZQAssignStruct(ZQAssignStruct *dst, const ZQAssignStruct *src); /* 1035 */
int32_t CopyZQFieldAssignList(ZQFieldAssignList *dst, const ZQFieldAssignList *src); /* 1036 */
int32_t CopyZQPushFieldsStruct(ZQPushFieldsStruct *dst, const ZQPushFieldsStruct *src); /* 1037 */
int32_t CopyZQPushFieldsList(ZQPushFieldsList *dst, const ZQPushFieldsList *src); /* 1038 */
int32_t CopyZQSQLStruct(ZQSQLStruct *dst, const ZQSQLStruct *src); /* 1039 */
int32_t CopyZQFilterActionStruct(ZQFilterActionStruct *dst, const ZQFilterActionStruct *src); /* 1040 */
int32_t CopyZQFilterActionList(ZQFilterActionList *dst, const ZQFilterActionList *src); /* 1041 */
int32_t CopyZQCharMenuItemStruct(ZQCharMenuItemStruct *dst, const ZQCharMenuItemStruct *src); /* 1042 */
int32_t CopyZQCharMenuStruct(ZQCharMenuStruct *dst, const ZQCharMenuStruct *src); /* 1043 */
int32_t CopyZQVuiInfoList(ZQVuiInfoList *dst, const ZQVuiInfoList *src); /* 1045 */
int32_t CopyZQVuiInfoStruct(ZQVuiInfoStruct *dst, const ZQVuiInfoStruct *src); /* 1046 */
int32_t CopyZQFieldInfoList(ZQFieldInfoList *dst, const ZQFieldInfoList *src); /* 1047 */
int32_t CopyZQFieldInfoStruct(ZQFieldInfoStruct *dst, const ZQFieldInfoStruct *src); /* 1048 */
int32_t CopyZQWorkflowConnectStruct(ZQWorkflowConnectStruct *dst, const ZQWorkflowConnectStruct *src); /* 1049 */
int32_t CopyZQActiveLinkActionStruct(ZQActiveLinkActionStruct *dst, const ZQActiveLinkActionStruct *src); /* 1050 */
int32_t CopyZQActiveLinkActionList(ZQActiveLinkActionList *dst, const ZQActiveLinkActionList *src); /* 1051 */
int32_t CopyZQEnumItemListFlat(ZQEnumItemList *dst, const ZQEnumItemList *src); /* 1052 */
int32_t CopyZQReferenceList(ZQReferenceList *dst, const ZQReferenceList *src); /* 1053 */
int32_t CopyZQSupportFileInfoStruct(ZQSupportFileInfoStruct *dst, const ZQSupportFileInfoStruct *src); /* 1054 */
int32_t CopyZQSupportFileInfoList(ZQSupportFileInfoList *dst, const ZQSupportFileInfoList *src); /* 1055 */
int32_t CopyZQStatusStruct(ZQStatusStruct *dst, const ZQStatusStruct *src); /* 1056 */
int32_t CopyZQStatusList(ZQStatusList *dst, const ZQStatusList *src); /* 1057 */
int32_t CopyZQStructItemList(ZQStructItemList *dst, const ZQStructItemList *src); /* 1058 */
int32_t CopyZQStructItemStruct(ZQStructItemStruct *dst, const ZQStructItemStruct *src); /* 1059 */
int32_t CopyZQCurrencyDetailList(ZQCurrencyDetailList *dst, const ZQCurrencyDetailList *src); /* 1060 */
int32_t CopyZQCurrencyStruct(ZQCurrencyStruct *dst, const ZQCurrencyStruct *src); /* 1061 */
int32_t CopyZQFieldValueStruct(ZQFieldValueStruct *dst, const ZQFieldValueStruct *src); /* 1062 */
int32_t CopyZQEntryIdList(ZQEntryIdList *dst, const ZQEntryIdList *src); /* 1065 */
int32_t CopyZQEntryListFieldValueList(ZQEntryListFieldValueList *dst, const ZQEntryListFieldValueList *src); /* 1066 */

#ifdef __cplusplus
}
#endif

#endif /* ZQCOPY_H */
