// zqresprint.h: the printers of the structures in result blocks. Each
// prints one API structure as indented lines into the thread's log session
// (zqreslog.h). The prefix, a string of blanks, indents everything a
// printer writes; a nested structure gets the prefix and three more blanks
// until the prefix reaches the printer's limit (50, or 40 for
// qualifications, value lists, statistics and assignments), and then starts
// again at the left margin. Wrapped lists fill lines up to 78 characters.
// Password fields and password items of server information print masked.
#pragma once

#include <stddef.h>

#include "zqactns.h"
#include "zqadmin.h"
#include "zqdefs.h"
#include "zqqual.h"
#include "zqtypes.h"

// The nested prefix of a printer: the prefix and three blanks while it is
// shorter than the limit, else empty.
struct NestedPrefix {
  NestedPrefix(const char *prefix, size_t limit);
  operator const char *() const { return text; }
  char text[64];
};

// A label made of a prefix and a text, on the stack.
struct PrefixedLabel {
  PrefixedLabel(const char *prefix, const char *text);
  operator const char *() const { return text_; }
  char text_[128];
};

// A prefix of count blanks, empty from 50 blanks on.
struct BlankPrefix {
  explicit BlankPrefix(size_t count);
  operator const char *() const { return text; }
  char text[51];
};

// Values and value lists (zqresval.cpp).
void PrintZQValueStruct(const char *prefix, const ZQValueStruct *value);
void PrintZQCurrencyStruct(const char *label, const ZQCurrencyStruct *currency);
void PrintZQValueList(const char *prefix, const ZQValueList *list);
void PrintZQValueListList(const ZQValueListList *list);

// Wrapped lists: the label, the count and the items, broken before column 78
// onto lines that start with the continuation.
void PrintZQInternalIdList(const char *label, const char *continuation, const ZQInternalIdList *list);
void PrintZQNameList(const char *label, const char *continuation, const ZQNameList *list);
void PrintZQAccessNameList(const char *label, const char *continuation, const ZQAccessNameList *list);
void PrintZQServerNameList(const char *label, const char *continuation, const ZQServerNameList *list);
void PrintEnumItemList(const char *label, const char *continuation, const ZQEnumItemList *list);

// Entries and field values (zqresentry.cpp).
void PrintZQFieldValueList(const char *prefix, const ZQFieldValueList *list);
void PrintZQFieldValueStruct(const char *prefix, const ZQFieldValueStruct *item);
void PrintZQFieldValueListList(const ZQFieldValueListList *list);
void PrintZQEntryListList(const ZQEntryListList *list);
void PrintZQEntryListFieldValueList(const ZQEntryListFieldValueList *list);
void PrintZQEntryBlockList(const ZQEntryBlockList *list);
void PrintZQEntryListFieldList(const char *prefix, const ZQEntryListFieldList *list);
void PrintZQSortList(const char *prefix, const ZQSortList *list);
void PrintZQStatisticsResultList(const char *prefix, const ZQStatisticsResultList *list);

// Qualifications (zqresqual.cpp).
void PrintZQQualifierStruct(const char *prefix, const ZQQualifierStruct *qualifier);
void PrintZQRelOpStruct(const char *prefix, const ZQRelOpStruct *operation);
void PrintZQArithOpStruct(const char *prefix, const ZQArithOpStruct *operation);
void PrintZQFieldValueOrArithStruct(const char *prefix, const ZQFieldValueOrArithStruct *operand);

// Form and field definitions (zqresdef.cpp).
void PrintZQCompoundSchema(const char *prefix, const ZQCompoundSchema *schema);
void PrintZQIndexList(const char *prefix, const ZQIndexList *list);
void PrintZQArchiveInfoStruct(const char *prefix, const ZQArchiveInfoStruct *archive);
void PrintFieldMapping(const char *prefix, const ZQFieldMappingStruct *mapping);
void PrintZQFieldLimitStruct(const char *prefix, const ZQFieldLimitStruct *limit);
void PrintZQPropList(const char *prefix, const ZQPropList *list);
void PrintZQDisplayInstanceList(const char *prefix, const ZQDisplayInstanceList *list);
void PrintZQPermissionList(const char *prefix, const ZQPermissionList *list);

// Character menus (zqresmenu.cpp).
void PrintZQCharMenuStruct(const char *prefix, const ZQCharMenuStruct *menu);
void PrintZQCharMenuList(const char *prefix, const ZQCharMenuList *list);
void PrintZQCharMenuSSStruct(const char *prefix, const ZQCharMenuSSStruct *menu);

// Assignments (zqresasn.cpp).
void PrintZQAssignStruct(const char *prefix, const ZQAssignStruct *assign);
void PrintZQAssignFieldStruct(const char *prefix, const ZQAssignFieldStruct *field);
void PrintZQAssignSQLStruct(const char *prefix, const ZQAssignSQLStruct *sql);
void PrintZQArithOpAssignStruct(const char *prefix, const ZQArithOpAssignStruct *operation);
void PrintZQFunctionAssignStruct(const char *prefix, const ZQFunctionAssignStruct *function);
void PrintZQDDEStruct(const char *prefix, const ZQDDEStruct *dde);

// Workflow (zqresflow.cpp): kind names the action list ("Filter If",
// "Escalation Else", "If", ...).
void PrintZQFieldAssignList(const char *prefix, const ZQFieldAssignList *list);
void PrintZQFieldAssignStruct(const char *prefix, const ZQFieldAssignStruct *item);
void PrintZQPushFieldsList(const char *prefix, const ZQPushFieldsList *list);
void PrintZQFilterActionList(const char *prefix, const char *kind, const ZQFilterActionList *list);
void PrintZQFilterActionStruct(const char *prefix, const ZQFilterActionStruct *action);
void PrintZQActiveLinkActionList(const char *prefix, const char *kind, const ZQActiveLinkActionList *list);
void PrintZQActiveLinkActionStruct(const char *prefix, const ZQActiveLinkActionStruct *action);

// Access and containers (zqresadmin.cpp).
void PrintZQGroupInfoList(const ZQGroupInfoList *list);
void PrintZQRoleInfoList(const ZQRoleInfoList *list);
void PrintZQUserInfoList(const ZQUserInfoList *list);
void PrintZQContainerOwnerObjList(const char *prefix, const ZQContainerOwnerObjList *list);
void PrintZQContainerInfoList(const ZQContainerInfoList *list);
void PrintZQReferenceList(const char *prefix, const ZQReferenceList *list);

// Server information and statistics, full-text settings, histories and
// bulk results (zqresinfo.cpp).
void PrintZQServerInfoList(const ZQServerInfoList *list);
void PrintServerStatisticsList(const ZQServerInfoList *list);
void PrintZQFullTextInfoList(const ZQFullTextInfoList *list);
void PrintDiaryText(const char *label, const char *encoded);
void PrintStatusHistoryText(const char *label, const char *encoded);
void PrintZQDiaryList(const char *label, const ZQDiaryList *list);
void PrintZQStatusHistoryList(const char *label, const ZQStatusHistoryList *list);
void PrintZQBulkEntryReturnList(const ZQBulkEntryReturnList *list);
