// zqcmdlog.h: the command file, a replayable script of the recorded calls.
// A command is a header ("#", "# " and the call's name, "#", the command
// code, and perhaps one data or number line), preceded by a pause command
// when the logging flags ask for pauses, then the call's argument lines:
// one value per line, in the forms below. Structures are written by one
// writer each, wherever they occur. Secrets never reach the file: password
// fields, password items of server information and the password field of
// SQL and process commands are written masked.
//
// Everything here writes into the thread's log session (zqreslog.h) and
// does nothing outside a recording call.
#pragma once

#include <stdint.h>

#include "zqactns.h"
#include "zqadmin.h"
#include "zqdefs.h"
#include "zqqual.h"
#include "zqsession.h"

// One formatted write into the command file, or into the result log when
// the session keeps one file.
void PrintToCommandLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The header writers: each names the current call, writes the pause that
// is due before it, then the header and its data or number line.
void RecordCallHeader(const char *name, const char *code);
void RecordCallHeaderWithData(const char *name, const char *code, const char *data);
void RecordCallHeaderWithNumber(const char *name, const char *code, uint32_t number);
// The data line is an SQL or process command: its password field masked.
void RecordCallHeaderWithCommand(const char *name, const char *code, const char *command);
// Names the current call and stamps its start without writing anything.
void RecordCallName(const char *name);
// The pause command between the end of the previous top-level call and
// the start of this one, when the flags ask for pauses and it rounds above 0.
void RecordPause(int32_t flags, const LogStamp &start, const LogStamp &previousEnd);

// Line forms.
void RecordText(const char *text);
// At most 1023 bytes, line ends turned into blanks: one line.
void RecordLongText(const char *text);
void RecordNumber(uint32_t number);
void RecordSigned(int32_t number);
void RecordFlag(ZQBoolean flag);
void RecordGiven(const void *pointer);
void RecordOptionalText(const char *text);
void RecordOptionalLongText(const char *text);
void RecordOptionalNumber(const uint32_t *number);
// The number of set bits among the first bits, then each set bit's number.
void RecordBitMask(uint32_t mask, int bits);
// A command text that may carry a password field: masked, then long text.
void RecordCommandText(const char *text);

// "T" and the structure's lines, or "F" alone when it is missing.
template <typename T, typename Writer>
void RecordOptional(const T *item, Writer writer) {
  RecordGiven(item);
  if (item) writer(item);
}

// A list: its count (0 for a null list), then each item's lines.
template <typename List, typename Item>
void RecordList(const List *list, Item item) {
  uint32_t count = list && list->items ? list->numItems : 0;
  RecordNumber(count);
  for (uint32_t i = 0; i < count; i++) item(list->items[i]);
}

// Values: the data type line and the value lines; the body alone without
// the data type line. A null value writes nothing.
void RecordZQValueStruct(const ZQValueStruct *value);
void RecordValueBody(const ZQValueStruct *value);

// Lists and structures.
void RecordZQEntryIdList(const ZQEntryIdList *list);
void RecordZQEntryIdListList(const ZQEntryIdListList *list);
void RecordZQNameList(const ZQNameList *list);
void RecordZQInternalIdList(const ZQInternalIdList *list);
void RecordZQValueList(const ZQValueList *list);
void RecordZQFieldValueList(const ZQFieldValueList *list);
void RecordZQEntryListFieldList(const ZQEntryListFieldList *list);
void RecordZQSortList(const ZQSortList *list);
void RecordZQDiaryList(const ZQDiaryList *list);
void RecordZQStatusHistoryList(const ZQStatusHistoryList *list);
void RecordZQSignalList(const ZQSignalList *list);
void RecordZQServerInfoList(const ZQServerInfoList *list);
void RecordAttachmentLocator(const ZQLocStruct *locator);

// Qualifications and assignments (zqcmdqual.cpp).
void RecordZQQualifierStruct(const ZQQualifierStruct *qualifier);
void RecordZQRelOpStruct(const ZQRelOpStruct *operation);
void RecordZQArithOpStruct(const ZQArithOpStruct *operation);
void RecordZQFieldValueOrArithStruct(const ZQFieldValueOrArithStruct *operand);
void RecordZQAssignFieldStruct(const ZQAssignFieldStruct *field);
void RecordZQAssignStruct(const ZQAssignStruct *assign);
void RecordZQDDEStruct(const ZQDDEStruct *dde);

// Definitions (zqcmddef.cpp).
void RecordZQPermissionList(const ZQPermissionList *list);
void RecordZQIndexList(const ZQIndexList *list);
void RecordZQPropList(const ZQPropList *list);
void RecordZQDisplayInstanceList(const ZQDisplayInstanceList *list);
void RecordZQFieldLimitStruct(const ZQFieldLimitStruct *limit);
void RecordFieldMapping(const ZQFieldMappingStruct *mapping);
void RecordZQCompoundSchema(const ZQCompoundSchema *schema);
void RecordZQArchiveInfoStruct(const ZQArchiveInfoStruct *archive);

// Workflow (zqcmdflow.cpp).
void RecordZQFieldAssignList(const ZQFieldAssignList *list);
void RecordZQPushFieldsList(const ZQPushFieldsList *list);
void RecordZQFilterActionStruct(const ZQFilterActionStruct *action);
void RecordZQFilterActionList(const ZQFilterActionList *list);
void RecordZQActiveLinkActionStruct(const ZQActiveLinkActionStruct *action);
void RecordZQActiveLinkActionList(const ZQActiveLinkActionList *list);
void RecordZQWorkflowConnectStruct(const ZQWorkflowConnectStruct *connect);

// Character menus (zqcmdmenu.cpp).
void RecordZQCharMenuStruct(const ZQCharMenuStruct *menu);
void RecordZQCharMenuSSStruct(const ZQCharMenuSSStruct *menu);

// Administration structures (zqcmdadmin.cpp). An export item list starts
// with its form (2 for the newer item types, else 1) when it holds items;
// a null localized request writes "0" and an empty line; a null
// escalation time writes nothing.
void RecordZQContainerOwnerObjList(const ZQContainerOwnerObjList *list);
void RecordZQReferenceList(const ZQReferenceList *list);
void RecordZQStructItemList(const ZQStructItemList *list);
void RecordZQLocalizedRequest(const ZQLocalizedRequestStruct *request);
void RecordZQLocalizedRequestList(const ZQLocalizedRequestList *list);
void RecordZQFullTextInfoList(const ZQFullTextInfoList *list);
void RecordEscalationTime(const ZQEscalationTimeStruct *time);
