/*
 * zqfree.h: the Free functions of every API structure. Each takes the
 * structure and a one-byte flag: FALSE (0) releases what the structure owns
 * and leaves it emptied (count 0 and null pointer, tag 0, null texts), so
 * that releasing it again does nothing; non-zero also releases the
 * structure itself, which must come from the library's heap. A null
 * pointer does nothing. The ordinals are those of the export table.
 */
#ifndef ZQFREE_H
#define ZQFREE_H

#include "zqactns.h"
#include "zqadmin.h"

#ifdef __cplusplus
extern "C" {
#endif

void FreeZQActiveLinkActionList(ZQActiveLinkActionList *value, ZQBoolean freeStruct); /* 501 */
void FreeZQActiveLinkActionStruct(ZQActiveLinkActionStruct *value, ZQBoolean freeStruct); /* 502 */
void FreeZQArithOpAssignStruct(ZQArithOpAssignStruct *value, ZQBoolean freeStruct); /* 503 */
void FreeZQArithOpStruct(ZQArithOpStruct *value, ZQBoolean freeStruct); /* 504 */
void FreeZQAssignFieldStruct(ZQAssignFieldStruct *value, ZQBoolean freeStruct); /* 505 */
void FreeZQAssignSQLStruct(ZQAssignSQLStruct *value, ZQBoolean freeStruct); /* 506 */
void FreeZQAssignStruct(ZQAssignStruct *value, ZQBoolean freeStruct); /* 507 */
void FreeZQBooleanList(ZQBooleanList *value, ZQBoolean freeStruct); /* 508 */
void FreeZQBooleanListList(ZQBooleanListList *value, ZQBoolean freeStruct); /* 509 */
void FreeZQByteList(ZQByteList *value, ZQBoolean freeStruct); /* 510 */
void FreeZQCharMenuItemStruct(ZQCharMenuItemStruct *value, ZQBoolean freeStruct); /* 511 */
void FreeZQCompoundSchema(ZQCompoundSchema *value, ZQBoolean freeStruct); /* 512 */
void FreeZQCoordList(ZQCoordList *value, ZQBoolean freeStruct); /* 513 */
void FreeZQAttachStruct(ZQAttachStruct *value, ZQBoolean freeStruct); /* 514 */
void FreeZQDDEStruct(ZQDDEStruct *value, ZQBoolean freeStruct); /* 515 */
void FreeZQDiaryList(ZQDiaryList *value, ZQBoolean freeStruct); /* 516 */
void FreeZQDisplayInstanceList(ZQDisplayInstanceList *value, ZQBoolean freeStruct); /* 517 */
void FreeZQDisplayList(ZQDisplayList *value, ZQBoolean freeStruct); /* 518 */
void FreeZQEntryIdList(ZQEntryIdList *value, ZQBoolean freeStruct); /* 519 */
void FreeZQEntryIdListList(ZQEntryIdListList *value, ZQBoolean freeStruct); /* 520 */
void FreeZQEntryListFieldList(ZQEntryListFieldList *value, ZQBoolean freeStruct); /* 521 */
void FreeZQEntryListList(ZQEntryListList *value, ZQBoolean freeStruct); /* 522 */
void FreeZQFieldAssignList(ZQFieldAssignList *value, ZQBoolean freeStruct); /* 523 */
void FreeZQFieldAssignStruct(ZQFieldAssignStruct *value, ZQBoolean freeStruct); /* 524 */
void FreeZQFieldLimitStruct(ZQFieldLimitStruct *value, ZQBoolean freeStruct); /* 525 */
void FreeZQFieldValueList(ZQFieldValueList *value, ZQBoolean freeStruct); /* 526 */
void FreeZQFieldValueListList(ZQFieldValueListList *value, ZQBoolean freeStruct); /* 527 */
void FreeZQFieldValueStruct(ZQFieldValueStruct *value, ZQBoolean freeStruct); /* 528 */
void FreeZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct *value, ZQBoolean freeStruct); /* 529 */
void FreeZQFilterActionList(ZQFilterActionList *value, ZQBoolean freeStruct); /* 530 */
void FreeZQFilterActionStruct(ZQFilterActionStruct *value, ZQBoolean freeStruct); /* 531 */
void FreeZQFullTextInfoList(ZQFullTextInfoList *value, ZQBoolean freeStruct); /* 532 */
void FreeZQFullTextInfoRequestList(ZQFullTextInfoRequestList *value, ZQBoolean freeStruct); /* 533 */
void FreeZQFunctionAssignStruct(ZQFunctionAssignStruct *value, ZQBoolean freeStruct); /* 534 */
void FreeZQGroupInfoList(ZQGroupInfoList *value, ZQBoolean freeStruct); /* 535 */
void FreeZQIndexList(ZQIndexList *value, ZQBoolean freeStruct); /* 536 */
void FreeZQInternalIdList(ZQInternalIdList *value, ZQBoolean freeStruct); /* 537 */
void FreeZQNameList(ZQNameList *value, ZQBoolean freeStruct); /* 538 */
void FreeZQPermissionList(ZQPermissionList *value, ZQBoolean freeStruct); /* 539 */
void FreeZQPropList(ZQPropList *value, ZQBoolean freeStruct); /* 540 */
void FreeZQPropStruct(ZQPropStruct *value, ZQBoolean freeStruct); /* 541 */
void FreeZQPushFieldsList(ZQPushFieldsList *value, ZQBoolean freeStruct); /* 542 */
void FreeZQQualifierStruct(ZQQualifierStruct *value, ZQBoolean freeStruct); /* 543 */
void FreeZQRelOpStruct(ZQRelOpStruct *value, ZQBoolean freeStruct); /* 544 */
void FreeZQServerInfoList(ZQServerInfoList *value, ZQBoolean freeStruct); /* 545 */
void FreeZQServerInfoRequestList(ZQServerInfoRequestList *value, ZQBoolean freeStruct); /* 546 */
void FreeZQServerNameList(ZQServerNameList *value, ZQBoolean freeStruct); /* 547 */
void FreeZQSortList(ZQSortList *value, ZQBoolean freeStruct); /* 548 */
void FreeZQSQLStruct(ZQSQLStruct *value, ZQBoolean freeStruct); /* 549 */
void FreeZQStatisticsResultList(ZQStatisticsResultList *value, ZQBoolean freeStruct); /* 550 */
void FreeZQStatusList(ZQStatusList *value, ZQBoolean freeStruct); /* 551 */
void FreeZQStatusHistoryList(ZQStatusHistoryList *value, ZQBoolean freeStruct); /* 552 */
void FreeZQStructItemList(ZQStructItemList *value, ZQBoolean freeStruct); /* 553 */
void FreeZQUserInfoList(ZQUserInfoList *value, ZQBoolean freeStruct); /* 554 */
void FreeZQValueList(ZQValueList *value, ZQBoolean freeStruct); /* 556 */
void FreeZQValueListList(ZQValueListList *value, ZQBoolean freeStruct); /* 557 */
void FreeZQValueStruct(ZQValueStruct *value, ZQBoolean freeStruct); /* 558 */
void FreeZQCharMenuStruct(ZQCharMenuStruct *value, ZQBoolean freeStruct); /* 559 */
void FreeZQCharMenuList(ZQCharMenuList *value, ZQBoolean freeStruct); /* 560 */
void FreeZQEntryListFieldValueList(ZQEntryListFieldValueList *value, ZQBoolean freeStruct); /* 561 */
void FreeZQLocStruct(ZQLocStruct *value, ZQBoolean freeStruct); /* 562 */
void FreeZQReferenceList(ZQReferenceList *value, ZQBoolean freeStruct); /* 563 */
void FreeZQContainerInfoList(ZQContainerInfoList *value, ZQBoolean freeStruct); /* 564 */
void FreeZQWorkflowConnectStruct(ZQWorkflowConnectStruct *value, ZQBoolean freeStruct); /* 565 */
void FreeZQContainerTypeList(ZQContainerTypeList *value, ZQBoolean freeStruct); /* 566 */
void FreeZQSignalList(ZQSignalList *value, ZQBoolean freeStruct); /* 567 */
void FreeZQTimestampList(ZQTimestampList *value, ZQBoolean freeStruct); /* 568 */
void FreeZQTextStringList(ZQTextStringList *value, ZQBoolean freeStruct); /* 569 */
void FreeZQDisplayInstanceListList(ZQDisplayInstanceListList *value, ZQBoolean freeStruct); /* 570 */
void FreeZQFieldLimitList(ZQFieldLimitList *value, ZQBoolean freeStruct); /* 571 */
void FreeZQPermissionListList(ZQPermissionListList *value, ZQBoolean freeStruct); /* 572 */
void FreeZQUnsignedIntList(ZQUnsignedIntList *value, ZQBoolean freeStruct); /* 573 */
void FreeZQFieldMappingList(ZQFieldMappingList *value, ZQBoolean freeStruct); /* 574 */
void FreeZQDisplayInstanceStruct(ZQDisplayInstanceStruct *value, ZQBoolean freeStruct); /* 575 */
void FreeZQWorkflowConnectList(ZQWorkflowConnectList *value, ZQBoolean freeStruct); /* 576 */
void FreeZQPropListList(ZQPropListList *value, ZQBoolean freeStruct); /* 577 */
void FreeZQActiveLinkActionListList(ZQActiveLinkActionListList *value, ZQBoolean freeStruct); /* 578 */
void FreeZQQualifierList(ZQQualifierList *value, ZQBoolean freeStruct); /* 579 */
void FreeZQInternalIdListList(ZQInternalIdListList *value, ZQBoolean freeStruct); /* 580 */
void FreeListZQCharMenuStruct(ZQCharMenuStruct *value, ZQBoolean freeStruct); /* 581 */
void FreeZQCompoundSchemaList(ZQCompoundSchemaList *value, ZQBoolean freeStruct); /* 582 */
void FreeZQContainerOwnerObjList(ZQContainerOwnerObjList *value, ZQBoolean freeStruct); /* 583 */
void FreeZQCharMenuSSStruct(ZQCharMenuSSStruct *value, ZQBoolean freeStruct); /* 584 */
void FreeZQAccessNameList(ZQAccessNameList *value, ZQBoolean freeStruct); /* 585 */
void FreeZQEntryListFieldListList(ZQEntryListFieldListList *value, ZQBoolean freeStruct); /* 586 */
void FreeZQIndexListList(ZQIndexListList *value, ZQBoolean freeStruct); /* 587 */
void FreeZQSortListList(ZQSortListList *value, ZQBoolean freeStruct); /* 588 */
void FreeZQLocalizedRequestList(ZQLocalizedRequestList *value, ZQBoolean freeStruct); /* 589 */
void FreeZQFieldInfoList(ZQFieldInfoList *value, ZQBoolean freeStruct); /* 599 */
void FreeZQVuiInfoList(ZQVuiInfoList *value, ZQBoolean freeStruct); /* 600 */
void FreeZQMacroParmList(ZQMacroParmList *value, ZQBoolean freeStruct); /* 601 */
void FreeZQCOMMethodParmList(ZQCOMMethodParmList *value, ZQBoolean freeStruct); /* 602 */
void FreeZQCOMMethodList(ZQCOMMethodList *value, ZQBoolean freeStruct); /* 603 */
void FreeZQCOMValueStruct(ZQCOMValueStruct *value, ZQBoolean freeStruct); /* 604 */
void FreeZQSupportFileInfoList(ZQSupportFileInfoList *value, ZQBoolean freeStruct); /* 605 */
void FreeZQHostIDTypeList(ZQHostIDTypeList *value, ZQBoolean freeStruct); /* 606 */
void FreeZQReferenceTypeList(ZQReferenceTypeList *value, ZQBoolean freeStruct); /* 607 */
void FreeZQReferenceListList(ZQReferenceListList *value, ZQBoolean freeStruct); /* 608 */
void FreeZQContainerOwnerObjListList(ZQContainerOwnerObjListList *value, ZQBoolean freeStruct); /* 609 */
void FreeZQRoleInfoList(ZQRoleInfoList *value, ZQBoolean freeStruct); /* 610 */
void FreeZQArchiveInfoStruct(ZQArchiveInfoStruct *value, ZQBoolean freeStruct); /* 612 */
void FreeZQFieldInfoStruct(ZQFieldInfoStruct *value, ZQBoolean freeStruct); /* 613 */
void FreeZQObjectInfoStruct(ZQObjectInfoStruct *value, ZQBoolean freeStruct); /* 614 */
void FreeZQObjectInfoList(ZQObjectInfoList *value, ZQBoolean freeStruct); /* 615 */
void FreeZQBulkEntryReturn(ZQBulkEntryReturn *value, ZQBoolean freeStruct); /* 616 */
void FreeZQBulkEntryReturnList(ZQBulkEntryReturnList *value, ZQBoolean freeStruct); /* 617 */
void FreeZQEntryListFieldValueStruct(ZQEntryListFieldValueStruct *value, ZQBoolean freeStruct); /* 618 */
void FreeZQEntryBlockStruct(ZQEntryBlockStruct *value, ZQBoolean freeStruct); /* 619 */
void FreeZQEntryBlockList(ZQEntryBlockList *value, ZQBoolean freeStruct); /* 620 */
void FreeZQCharMenuStructList(ZQCharMenuStructList *value, ZQBoolean freeStruct); /* 621 */
void FreeZQFilterActionListList(ZQFilterActionListList *value, ZQBoolean freeStruct); /* 622 */
void FreeZQArchiveInfoList(ZQArchiveInfoList *value, ZQBoolean freeStruct); /* 623 */
void FreeZQBufStruct(ZQBufStruct *value, ZQBoolean freeStruct); /* 624 */
void FreeZQSchemaLinkList(ZQSchemaLinkList *value, ZQBoolean freeStruct);
void FreeZQSchemaLinkListList(ZQSchemaLinkListList *value, ZQBoolean freeStruct);

#ifdef __cplusplus
}
#endif

#endif /* ZQFREE_H */
