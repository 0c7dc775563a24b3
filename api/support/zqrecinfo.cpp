// Recorders and result outputs of the server and session calls beside the
// definitions: the user check, localized values, the XML entry calls, the
// process call of active links, export and import, server settings,
// statistics and full-text settings, group and role lists, SQL and process
// commands, and the outputs of the SQL and process calls. The calls not
// exported yet record through these once they are.
#include <string.h>

#include "zqcmdlog.h"
#include "zqrecorders.h"
#include "zqreslog.h"
#include "zqresprint.h"

namespace {

// Active-link process commands the client's workflow engine runs for
// itself; a replay must not repeat them, so they are never recorded.
constexpr uint32_t kWorkflowEngineCommand = 9999;
const char *const kUnrecordedCommands[] = {"ZorvicDeleteAlert", "ZorvicApplicationCommand",
                                           "ZorvicDeleteUserCentralFile"};

bool IsUnrecordedCommand(const char *name, uint32_t action) {
  if (action != kWorkflowEngineCommand || !name || !name[0]) return false;
  for (const char *command : kUnrecordedCommands)
    if (strcmp(name + 1, command) == 0) return true;
  return false;
}

constexpr char kPasswordPlaceholder[] = "<password here>";

// Export items of these types carry the display tag and view type.
bool TakesDisplayTag(uint32_t type) { return type == 3 || type == 103; }

// Lists of item numbers are written like lists of ids.
template <typename List>
void RecordItemNumbers(const List *list) {
  RecordList(list, [](uint32_t item) { RecordNumber(item); });
}

}  // namespace

void RecordVerifyUserCall() { RecordHeader(RecordedCall::kVerifyUser); }

void PrintVerifyUserOutputs(const ZQBoolean *admin, const ZQBoolean *subAdmin, const ZQBoolean *customize) {
  if (admin) PrintBoolean("Admin Flag:", *admin);
  if (subAdmin) PrintBoolean("SubAdmin Flag:", *subAdmin);
  if (customize) PrintBoolean("Customize Flag:", *customize);
}

void RecordGetLocalizedValueCall(const ZQLocalizedRequestStruct *request, const void *value, const void *timestamp) {
  RecordHeader(RecordedCall::kGetLocalizedValue);
  RecordZQLocalizedRequest(request);
  RecordGiven(value);
  RecordGiven(timestamp);
}

void RecordGetMultipleLocalizedValuesCall(const ZQLocalizedRequestList *requests, const void *values,
                                          const void *timestamps) {
  RecordHeader(RecordedCall::kGetMultipleLocalizedValues);
  RecordZQLocalizedRequestList(requests);
  RecordGiven(values);
  RecordGiven(timestamps);
}

void PrintGetLocalizedValueOutputs(const ZQValueStruct *value, const ZQTimestamp *timestamp) {
  if (value) PrintZQValueStruct("Localized ", value);
  if (timestamp) PrintLong("Timestamp:", static_cast<int32_t>(*timestamp));
}

void PrintGetMultipleLocalizedValuesOutputs(const ZQLocalizedRequestList *requests, const ZQValueList *values,
                                            const ZQTimestampList *timestamps) {
  uint32_t count = values && values->items ? values->numItems : 0;
  if (timestamps && timestamps->items && timestamps->numItems > count) count = timestamps->numItems;
  for (uint32_t i = 0; i < count; i++) {
    if (requests && requests->items && i < requests->numItems) {
      PrintText("Message Name:", requests->items[i].name);
      PrintInteger("Message Type:", static_cast<int32_t>(requests->items[i].messageType));
    } else {
      PrintInteger("Index:", static_cast<int32_t>(i));
    }
    if (values && values->items && i < values->numItems) PrintZQValueStruct("   Localized ", &values->items[i]);
    if (timestamps && timestamps->items && i < timestamps->numItems)
      PrintLong("   Timestamp:", static_cast<int32_t>(timestamps->items[i]));
  }
}

void RecordXMLEntryCall(RecordedCall call) { RecordHeader(call); }

void RecordExecuteProcessForActiveLinkCall(const char *name, uint32_t action, int32_t selector2, int32_t selector3,
                                           ZQTimestamp time, const ZQFieldValueList *keywords,
                                           const ZQFieldValueList *parameters, const void *returnStatus,
                                           const void *returnedCommand) {
  if (IsUnrecordedCommand(name, action)) return;
  RecordHeader(RecordedCall::kExecuteProcessForActiveLink);
  PrintToCommandLog("%s\n%u\n%d\n%u\n%u\n", name ? name : "", action, static_cast<int>(selector2),
                    static_cast<uint32_t>(selector3), static_cast<uint32_t>(time));
  RecordZQFieldValueList(parameters);
  RecordZQFieldValueList(keywords);
  RecordGiven(returnStatus);
  RecordGiven(returnedCommand);
}

void RecordExportCall(const ZQStructItemList *items, const char *displayTag, uint32_t vuiType,
                      const ZQWorkflowLockStruct *lock) {
  RecordHeader(RecordedCall::kExport);
  RecordZQStructItemList(items);
  uint32_t count = items && items->items ? items->numItems : 0;
  for (uint32_t i = 0; i < count; i++) {
    if (!TakesDisplayTag(items->items[i].type)) continue;
    RecordText(displayTag);
    RecordNumber(vuiType);
    break;
  }
  if (!lock || lock->lockType == 0) {
    RecordNumber(0);
  } else {
    RecordNumber(static_cast<uint32_t>(lock->lockType));
    RecordText(kMaskedText);
  }
  RecordText("****** FILE NAME ******");
}

void RecordImportCall(RecordedCall call, const ZQStructItemList *items, uint32_t option) {
  RecordHeader(call);
  RecordZQStructItemList(items);
  RecordText("****** FILE NAME ******");
  RecordNumber(option);
}

void RecordSetServerInfoCall(const ZQServerInfoList *info) {
  RecordHeader(RecordedCall::kSetServerInfo);
  RecordZQServerInfoList(info);
}

void RecordGetServerStatisticsCall(const ZQServerInfoRequestList *tags) {
  RecordHeader(RecordedCall::kGetServerStatistics);
  RecordItemNumbers(tags);
}

void RecordGetFullTextInfoCall(const ZQFullTextInfoRequestList *tags) {
  RecordHeader(RecordedCall::kGetFullTextInfo);
  RecordItemNumbers(tags);
}

void RecordSetFullTextInfoCall(const ZQFullTextInfoList *info) {
  RecordHeader(RecordedCall::kSetFullTextInfo);
  RecordZQFullTextInfoList(info);
}

void RecordGetListGroupCall(const char *user, const char *password) {
  RecordHeader(RecordedCall::kGetListGroup);
  RecordOptionalText(user);
  if (user) RecordText(password && *password ? kPasswordPlaceholder : "");
}

void RecordGetListRoleCall(const char *application, const char *user) {
  RecordHeaderWithData(RecordedCall::kGetListRole, application);
  RecordOptionalText(user);
  RecordText(kPasswordPlaceholder);
}

void RecordGetListSQLCall(const char *command, uint32_t maxRows, const void *numMatches) {
  RecordHeaderWithCommand(RecordedCall::kGetListSQL, command);
  RecordNumber(maxRows);
  RecordGiven(numMatches);
}

void RecordExecuteProcessCall(const char *command, const void *returnStatus) {
  RecordHeaderWithCommand(RecordedCall::kExecuteProcess, command);
  RecordGiven(returnStatus);
}

void PrintGetListSQLOutputs(const ZQValueListList *rows, const uint32_t *numMatches) {
  if (rows) PrintZQValueListList(rows);
  PrintMatchesOutput("Number of matches:", numMatches);
}

void PrintExecuteProcessOutputs(const uint32_t *returnStatus, char *const *output) {
  PrintOptionalInteger("Return Status:", returnStatus);
  if (output) PrintText("Process Output:", *output);
}
