// zqcheck.h: the argument checks every exported call runs before it
// records, prepares or sends anything. A check adds one or two entries of
// type error to the caller's status list and returns the list's highest
// type, or adds nothing and returns 0. Checks own nothing and free
// nothing; a few repair an argument in place (noted). Text limits count
// characters as the server will (ServerTextLength).
#pragma once

#include <stddef.h>

#include "zqactns.h"
#include "zqadmin.h"

// Byte length of a text once converted to the current server's code set:
// the longer of the text and its converted form; 0 for a null text or
// without a current session.
size_t ServerTextLength(const char *text);

// Basic checks.
int CheckControl(const ZQControlStruct *control, ZQStatusList *status);
int CheckName(const char *name, bool allowEmpty, ZQStatusList *status);
int CheckAccessName(const char *name, bool allowEmpty, ZQStatusList *status);
int CheckServerName(const char *server, bool allowEmpty, ZQStatusList *status);
// Adds nothing: 0, 101 (longer than 15) or 100 (missing).
int CheckEntryIdText(const char *entryId, bool allowEmpty);
int CheckControlAndName(const ZQControlStruct *control, const char *name, bool allowEmpty, ZQStatusList *status);
int CheckControlAndUser(const ZQControlStruct *control, const char *user, bool allowEmpty, ZQStatusList *status);
int CheckControlAndRename(const ZQControlStruct *control, const char *name, const char *newName,
                          ZQStatusList *status);
int CheckControlForList(const ZQControlStruct *control, const char *name, bool outputMissing, ZQStatusList *status);
int CheckControlForGroupList(const ZQControlStruct *control, const char *name, bool outputMissing,
                             ZQStatusList *status);
int CheckNameList(const ZQNameList *list, bool allowEmpty, ZQStatusList *status);
int CheckEntryIdList(const ZQEntryIdList *list, bool allowEmpty, ZQStatusList *status);
int CheckEntryIdListList(const ZQEntryIdListList *list, bool allowEmpty, ZQStatusList *status);
// Repairs a value whose owned pointer is missing into the null value.
int CheckValue(ZQValueStruct *value, ZQStatusList *status);
int CheckFieldValueList(ZQFieldValueList *list, bool allowEmpty, ZQStatusList *status);
int CheckValueSet(ZQValueList *list, ZQStatusList *status);
int CheckPropList(ZQPropList *list, bool allowEmpty, ZQStatusList *status);
int CheckDisplayInstanceList(ZQDisplayInstanceList *list, bool allowEmpty, ZQStatusList *status);
int CheckSignalList(const ZQSignalList *list, ZQStatusList *status);
int CheckEmptyArray(uint32_t count, const void *items, ZQStatusList *status);
int CheckLinkList(uint32_t count, const void *items, ZQStatusList *status);

// Qualifications and operands. A NEGATE's unused left operand is set to
// tag FIELD.
int CheckQualifier(ZQQualifierStruct *qualifier, bool allowEmpty, ZQStatusList *status);
int CheckRelOp(ZQRelOpStruct *relOp, ZQStatusList *status);
int CheckArith(ZQArithOpStruct *arith, ZQStatusList *status);
int CheckOperand(ZQFieldValueOrArithStruct *operand, ZQStatusList *status);
int CheckQueryOperand(ZQQueryValueStruct *query, ZQStatusList *status);

// Definition parts.
int CheckCompoundSchema(ZQCompoundSchema *schema, bool allowEmpty, ZQStatusList *status);
int CheckFieldMapping(const ZQFieldMappingStruct *mapping, bool allowEmpty, ZQStatusList *status);
int CheckEntryListFields(const ZQEntryListFieldList *list, ZQStatusList *status);
int CheckSortList(const ZQSortList *list, ZQStatusList *status);
int CheckIndexList(const ZQIndexList *list, ZQStatusList *status);
int CheckArchive(ZQArchiveInfoStruct *archive, ZQStatusList *status);
int CheckGroupPermissions(const ZQPermissionList *list, bool allowEmpty, ZQStatusList *status);
// Repairs a null character pattern into an empty one.
int CheckFieldLimits(ZQFieldLimitStruct *limit, ZQStatusList *status);
int CheckContainerOwners(const ZQContainerOwnerObjList *list, ZQStatusList *status);
int CheckContainerReferences(ZQReferenceList *list, ZQStatusList *status);
int CheckExportItems(const ZQStructItemList *list, bool importing, ZQStatusList *status);

// Character menus; depth counts the nesting, 0 at the top.
int CheckCharMenu(ZQCharMenuStruct *menu, bool allowEmpty, int depth, ZQStatusList *status);
int CheckMenuItems(ZQCharMenuList *items, int depth, ZQStatusList *status);

// Workflow actions. Several repair null texts into empty ones.
int CheckFilterActions(ZQFilterActionList *list, bool escalation, bool elseList, ZQStatusList *status);
int CheckFilterAction(ZQFilterActionStruct *action, bool escalation, bool elseList, ZQStatusList *status);
int CheckActiveLinkActions(ZQActiveLinkActionList *list, ZQStatusList *status);
int CheckActiveLinkAction(ZQActiveLinkActionStruct *action, ZQStatusList *status);
int CheckSetFields(ZQSetFieldsActionStruct *action, ZQStatusList *status);
int CheckAssignList(ZQFieldAssignList *list, ZQStatusList *status);
int CheckAssign(ZQAssignStruct *assign, ZQStatusList *status);
int CheckAssignField(ZQAssignFieldStruct *field, ZQStatusList *status);
int CheckPushFields(ZQPushFieldsActionStruct *action, ZQStatusList *status);
int CheckSqlAssign(const ZQAssignSQLStruct *sql, ZQStatusList *status);
int CheckDirectSql(const ZQSQLStruct *sql, ZQStatusList *status);
int CheckDde(ZQDDEStruct *dde, ZQStatusList *status);
int CheckGoto(const ZQGotoActionStruct *action, ZQStatusList *status);
int CheckCallGuide(ZQCallGuideStruct *action, bool filter, ZQStatusList *status);
int CheckGuideLabel(const char *label, ZQStatusList *status);
int CheckGotoLabel(const char *label, ZQStatusList *status);
int CheckOpenWindow(ZQOpenDlgStruct *action, ZQStatusList *status);
int CheckAutomation(ZQAutomationStruct *action, ZQStatusList *status);
int CheckCOMMethodList(ZQCOMMethodList *list, bool allowEmpty, ZQStatusList *status);
int CheckCOMMethod(ZQCOMMethodStruct *method, ZQStatusList *status);
int CheckCOMMethodParmList(ZQCOMMethodParmList *list, bool allowEmpty, ZQStatusList *status);
int CheckCOMMethodParm(ZQCOMMethodParmStruct *parm, ZQStatusList *status);
int CheckCOMValue(ZQCOMValueStruct *value, ZQStatusList *status);

// Server administration.
int CheckServerInfoRequest(const ZQServerInfoRequestList *list, ZQStatusList *status);
int CheckServerStatRequest(const ZQServerInfoRequestList *list, ZQStatusList *status);
int CheckServerInfoList(ZQServerInfoList *list, ZQStatusList *status);
// Not a check: replaces the password values of the list in place by the
// form a server of that protocol version expects (scrambled below 10,
// encrypted from 10 on). Returns 0 or the failure's highest type.
int ProtectServerInfoPasswords(ZQServerInfoList *list, int32_t protocolVersion, ZQStatusList *status);
int CheckFullTextInfoList(ZQFullTextInfoList *list, ZQStatusList *status);
int CheckFullTextInfoRequest(const ZQFullTextInfoRequestList *list, ZQStatusList *status);
