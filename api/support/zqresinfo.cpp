// Result log printers of server information and statistics, full-text
// settings, decoded diaries and status histories, and the results of bulk
// entry transactions.
#include <stdio.h>
#include <string.h>

#include "zqencode.h"
#include "zqfree.h"
#include "zqreslog.h"
#include "zqresprint.h"

namespace zqresinfo {

constexpr size_t kBlankLimit = 50;

struct InfoName {
  uint32_t item;
  const char *name;
};

const InfoName kServerInfoNames[] = {
    {1, "DB TYPE"}, {4, "VERSION"}, {5, "ALLOW GUESTS"}, {6, "USE /etc/passwd"}, {7, "CROSSREF PASSWORDS"},
    {8, "DEBUG MODE"}, {9, "DB NAME"}, {10, "DB PASSWORD"}, {11, "HARDWARE"}, {12, "OS"},
    {13, "SERVER DIRECTORY"}, {14, "DBHOME DIRECTORY"}, {15, "SET FILTER PROCESS TIMEOUT"},
    {16, "EMAIL FROM ADDRESS FOR NOTIFICATIONS"}, {17, "SQL LOG FILENAME"}, {20, "ALLOW UNQUALIFIED QUERIES"},
    {21, "FILTER LOG FILENAME"}, {22, "USER LOG FILENAME"}, {23, "ZQ SYSTEM SERVER ID"},
    {24, "MULTI SERVER FLAG"}, {25, "EMBEDDED SQL FLAG"}, {27, "DB VERSION"}, {28, "MAX ENTRIES PER QUERY"},
    {29, "MAX FAST PROCESSES"}, {30, "MAX LIST PROCESSES"}, {31, "ESCALATION LOG FILENAME"},
    {32, "ESCALATION DAEMON"}, {33, "SUBMITTER MODE"}, {34, "API LOG FILENAME"},
    {41, "UNIQUE SERVER IDENTIFIER"}, {43, "DISTRIBUTED SERVER MAPPING SCHEMA"},
    {44, "DISTRIBUTED SERVER PENDING SCHEMA"}, {45, "DISTRIBUTED SERVER RPC SOCKET"},
    {46, "DISTRIBUTED SERVER LOG FILENAME"}, {47, "SUPPRESSED WARNINGS"}, {48, "SERVER HOSTNAME"},
    {49, "SERVER FULL (DNS) HOSTNAME"}, {50, "SAVE LOGIN"}, {51, "USER CACHE CHANGE TIME"},
    {52, "GROUP CACHE CHANGE TIME"}, {53, "STRUCTURE CHANGE TIME"}, {54, "CASE SENSITIVE"},
    {55, "SERVER LANGUAGE"}, {56, "ADMINISTRATOR ONLY"}, {57, "CACHE LOG FILENAME"},
    {58, "HAVE VISTREL SERVER"}, {59, "THREAD LOG FILENAME"}, {60, "ADMIN TCP PORT"},
    {61, "ESCALATION TCP PORT"}, {62, "FAST TCP PORT"}, {63, "LIST TCP PORT"}, {64, "VISTREL TCP PORT"},
    {65, "TCD TCP PORT"}, {66, "DSO DESTINATION TCP PORT"}, {67, "INFORMIX DB SERVER NAME"},
    {68, "INFORMIX TB CONFIG"}, {69, "INGRES VNODE"}, {70, "ORACLE SID"}, {71, "ORACLE TWO TASK"},
    {72, "SYBASE CHARSET"}, {73, "SYBASE SERVER NAME"}, {74, "SHARED MEMORY"}, {75, "SHARED CACHE"},
    {76, "CACHE SEGMENT SIZE"}, {77, "DATABASE USER NAME"}, {78, "NOTIFIER TCP PORT"},
    {79, "MAXIMUM FILTERS FOR CALL"}, {80, "MAXIMUM FILTER STACK"}, {81, "DEFAULT ORDER BY"},
    {82, "DELAYED CACHE"}, {83, "DSO MERGE STYLE"}, {84, "EMAIL LINE LENGTH"}, {85, "EMAIL SYSTEM"},
    {86, "INFORMIX RELAY MODULE"}, {87, "PRIVATE SERVER SOCKET/PORT"}, {88, "REGISTER PORTMAPPER"},
    {89, "SERVER NAME"}, {90, "DB CONFIG FILE CONTENT"}, {91, "APPLICATION PENDING SCHEMA"},
    {92, "APPROVAL SERVER RPC SOCKET"}, {93, "APPROVAL LOG FILENAME"},
    {94, "APPROVAL DEFINITION CHECK INTERVAL"}, {95, "MAXIMUM LOG FILE SIZE"}, {96, "CLUSTERED INDEX"},
    {97, "ACTIVE LINK RUN PROCESS DIRECTORY"}, {98, "ACTIVE LINK RUN PROCESS SHELL"},
    {99, "USER CACHE UTILITIES"}, {100, "EMAIL TIMEOUT"}, {101, "SERVER EXPORT VERSION"},
    {102, "ENCRYPT ACTIVE LINK SQL EXPORTS"}, {103, "SOURCE CODE CONTROL ENABLED"},
    {104, "SOURCE CODE CONTROL PROVIDER"}, {105, "SOURCE CODE CONTROL TARGET DIRECTORY"},
    {106, "SOURCE CODE CONTROL COMMENT AT CHECKIN"}, {107, "SOURCE CODE CONTROL COMMENT AT CHECKOUT"},
    {108, "SOURCE CODE CONTROL INTEGRATION MODE"}, {109, "ZQEA RPC SOCKET"}, {110, "ZQEA TIMEOUT"},
    {111, "NUMBER USER HASH LISTS"}, {112, "USER INSTANCE TIMEOUT"}, {113, "CLIENT LOGGING GROUP ID"},
    {115, "ZQEA SYNCHRONIZE TIME"}, {116, "CURRENT SERVER TIME"}, {117, "SERVER SECURITY CACHE"},
    {118, "LOG FILE APPEND"}, {119, "MINIMUM API VERSION"}, {120, "MAXIMUM AUDIT LOG FILE SIZE"},
    {121, "CANCEL QUERY"}, {122, "MULTIPLE ASSIGNEE GROUPS"}, {123, "ZQFORK LOG FILENAME"},
    {124, "DSO PLACEHOLDER MODE"}, {125, "DSO POLLING INTERVAL"}, {126, "DSO SOURCE SERVER"},
    {127, "DISTRIBUTED SERVER POOL SCHEMA"}, {128, "DISTRIBUTED SERVER API TIMEOUT"},
    {129, "PUBLIC KEY ENCRYPTION KEY"}, {130, "PUBLIC KEY ENCRYPTION KEY EXPIRES"},
    {131, "PUBLIC KEY ENCRYPTION SESSION EXPIRES"}, {132, "PUBLIC KEY ENCRYPTION DATA ALGORITHM"},
    {133, "PUBLIC KEY ENCRYPTION SECURITY POLICY"}, {134, "PUBLIC KEY ENCRYPTION SESSION HASHES"},
    {135, "DISTRIBUTED SERVER REMOTE PORTS"}, {136, "PRIORITY FOR PREFERENCE SERVER"},
    {137, "ORACLE QUERY ON CLOB"}, {138, "MESSAGE CATALOG SCHEMA"}, {139, "ALERT EVENTS SCHEMA"},
    {140, "LOCALIZED SERVER"}, {141, "SERVER EVENTS LIST"}, {142, "DISABLE ADMIN OPERATIONS"},
    {143, "DISABLE ESCALATIONS"}, {144, "ALERT LOG FILENAME"}, {145, "DISABLE ALERTS"},
    {146, "CHECK ALERT USERS"}, {147, "ALERT SEND TIMEOUT"}, {148, "ALERT OUTBOUND PORT"},
    {149, "ALERT ZONQUEST SOURCE STRING"}, {150, "ALERT VISTRELS SOURCE STRING"}, {151, "DSO USER PASSWORD"},
    {152, "DSO TARGET PASSWORD"}, {153, "APPLICATION SERVICE PASSWORD"}, {154, "MID TIER PASSWORD"},
    {155, "PLUGIN LOG FILENAME"}, {156, "SERVER STATISTICS RECORDING MODE"},
    {157, "SERVER STATISTICS RECORDING INTERVAL"}, {158, "DEFAULT WEB PATH"}, {159, "FILTER API TIMEOUT"},
    {160, "DISABLED CLIENTS"}, {161, "PLUGIN PASSWORD"}, {162, "PLUGIN ALIAS"},
    {163, "PLUGIN TARGET PASSWORD"}, {164, "REMOTE WORKFLOW PASSWORD"},
    {165, "REMOTE WORKFLOW TARGET PASSWORD"}, {166, "EXPORT SERVER OPERATIONS"}, {167, "INITIAL FORM"},
    {168, "PUBLIC KEY ENCRYPTION ALGORITHM"}, {169, "IP NAMES"},
    {170, "DISTRIBUTED SERVER CACHE CHECK INTERVAL"}, {171, "DISTRIBUTED SERVER MARK PENDING RETRY"},
    {172, "DISTRIBUTED SERVER RPC PROGRAM NUMBER"}, {174, "DEFAULT ALLOWABLE CURRENCY LIST"},
    {175, "CURRENCY RATIO CLIENT REFRESH INTERVAL"}, {179, "DEFAULT FUNCTIONAL CURRENCY LIST"},
    {182, "TWO DIGIT YEAR CUTOFF"}, {186, "CURRENCY PART VALUE STRING"}, {187, "CURRENCY PART TYPE STRING"},
    {188, "CURRENCY PART DATE STRING"}, {189, "HOMEPAGE FORM"}, {190, "DISABLE FTS INDEXER"},
    {191, "DISABLE ARCHIVE"}, {192, "SERVER GROUP MEMBER"}, {193, "SERVER GROUP LOG FILENAME"},
    {195, "SERVER GROUP CHECK INTERVAL"}, {196, "JAVA VM OPTIONS"}, {198, "CONFIG FILENAME"},
    {199, "SSTABLE CHUNK SIZE"}, {200, "SERVER GROUP EMAIL STATE"}, {201, "SERVER GROUP VISTRELS STATE"},
    {202, "SERVER GROUP NAME"}, {203, "SERVER GROUP ADMIN SERVER NAME"},
    {204, "SERVER LOCKED OBJECT LOG MODE"}, {205, "ROLE CHANGE TIME"},
    {206, "SERVER GROUP ADMIN SERVER PORT"}, {207, "PLUGIN LOOPBACK RPC SOCKET"},
    {213, "SYSTEM LOGGING OPTIONS"}, {214, "ZQEA RETURN DATA CAPABILITIES"}, {215, "DSO ERROR RETRY OPTION"},
};

const InfoName kServerStatisticsNames[] = {
    {1, "START TIME"}, {2, "NUMBER BAD PASSWORD LOGIN ATTEMPTS"}, {5, "NUMBER CURRENT USERS"},
    {12, "NUMBER API REQUESTS"}, {13, "API SECONDS"}, {14, "ZQxxxEntry SECONDS"}, {15, "RESTRUCTURE SECONDS"},
    {16, "OTHER SECONDS"}, {17, "CACHE SECONDS"}, {18, "NUMBER GET ENTRY"}, {19, "GET ENTRY SECONDS"},
    {20, "NUMBER SET ENTRY"}, {21, "SET ENTRY SECONDS"}, {22, "NUMBER CREATE ENTRY"},
    {23, "CREATE ENTRY SECONDS"}, {24, "NUMBER DELETE ENTRY"}, {25, "DELETE ENTRY SECONDS"},
    {26, "NUMBER MERGE ENTRY"}, {27, "MERGE ENTRY SECONDS"}, {28, "NUMBER GETLIST ENTRY"},
    {29, "GETLIST ENTRY SECONDS"}, {30, "NUMBER ENTRY STATISTICS"}, {31, "ENTRY STATISTICS SECONDS"},
    {32, "NUMBER FILTERS PASSED QUAL"}, {33, "NUMBER FILTERS FAILED QUAL"}, {34, "NUMBER FILTERS DISABLED"},
    {35, "NUMBER FILTER NOTIFY ACTIONS"}, {36, "NUMBER FILTER MESSAGE ACTIONS"},
    {37, "NUMBER FILTER LOG ACTIONS"}, {38, "NUMBER FILTER FIELDS ACTIONS"},
    {39, "NUMBER FILTER PROCESS ACTIONS"}, {40, "FILTER SECONDS"}, {41, "NUMBER ESCALATIONS PASSED QUAL"},
    {42, "NUMBER ESCALATIONS FAILED QUAL"}, {43, "NUMBER ESCALATIONS DISABLED"},
    {44, "NUMBER ESCALATION NOTIFY ACTIONS"}, {45, "NUMBER ESCALATION LOG ACTIONS"},
    {46, "NUMBER ESCALATION FIELDS ACTIONS"}, {47, "NUMBER ESCALATION PROCESS ACTIONS"},
    {48, "ESCALATION SECONDS"}, {49, "TIMES AT LEAST ONE REQUEST IN QUEUE"},
    {50, "TOTAL NUMBER IN QUEUE DURING RUN"}, {51, "CPU TIME FOR SERVER PROCESS"},
    {52, "NUMBER SQL DB OPERTIONS"}, {53, "SQL DB TIME"}, {54, "NUMBER FULLTEXT SEARCH OPERTIONS"},
    {55, "SQL FULLTEXT SEARCH TIME"}, {56, "TIME SINCE START TIME"}, {57, "IDLE TIME"},
    {58, "TIME FOR NETWORK RESPONSE"}, {59, "NUMBER FILTER PUSH FIELDS ACTIONS"},
    {60, "NUMBER ESCALATION PUSH FIELDS ACTIONS"}, {61, "NUMBER FILTER DIRECT SQL ACTIONS"},
    {62, "NUMBER ESCALATION DIRECT SQL ACTIONS"}, {63, "NUMBER OF THREADS"}, {64, "NUMBER FILTER GO TO ACTIONS"},
    {65, "NUMBER FILTER CALL GUIDE ACTIONS"}, {66, "NUMBER FILTER EXIT GUIDE ACTIONS"},
    {67, "NUMBER FILTER GOTO LABEL ACTIONS"}, {68, "NUMBER FILTER FIELDS-SQL ACTIONS"},
    {69, "NUMBER FILTER FIELDS-PROCESS ACTIONS"}, {70, "NUMBER FILTER FIELDS-FILTER API ACTIONS"},
    {71, "NUMBER ESCALATION FIELDS-SQL ACTIONS"}, {72, "NUMBER ESCALATION FIELDS-PROCESS ACTIONS"},
    {73, "NUMBER ESCALATION FIELDS-FILTER API ACTIONS"},
};

template <size_t N>
const char *NameOf(const InfoName (&names)[N], uint32_t item) {
  for (const InfoName &entry : names)
    if (entry.item == item) return entry.name;
  return nullptr;
}

// Server information and statistics print alike, each with its own names;
// an item without a name still prints its value.
template <size_t N>
void PrintInfoList(const ZQServerInfoList *list, const InfoName (&names)[N], bool masked) {
  static const ZQValueStruct kMasked{ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>(kMaskedText)}};
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("Server Info List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQServerInfoStruct &item = list->items[i];
    if (const char *name = NameOf(names, item.operation)) PrintToResultLog("   Server Info Struct: %s\n", name);
    else PrintToResultLog("   Server Info Struct: <undefined operation = %u>\n", item.operation);
    PrintZQValueStruct("      ", masked && IsPasswordInfoItem(item.operation) ? &kMasked : &item.value);
  }
}

size_t LeadingBlanks(const char *label) {
  size_t n = 0;
  while (label[n] == ' ') n++;
  return n;
}

// The control record of a decoding for the printers: the log's session.
ZQControlStruct LogControl() {
  ZQControlStruct control{};
  control.sessionId = LogSession();
  return control;
}

void PrintBulkStatusList(const char *prefix, const ZQStatusList &status) {
  static const char *const kTypes[] = {"NOTE", "WARNING", "ERROR"};
  uint32_t count = status.items ? status.numItems : 0;
  PrintToResultLog("%sStatus List : %u items\n", prefix, count);
  char label[80];
  for (uint32_t i = 0; i < count; i++) {
    const ZQStatusStruct &entry = status.items[i];
    PrintToResultLog("%sStatus Struct :\n", prefix);
    PrintToResultLog("%s   Message type : %s\n", prefix, entry.messageType <= 2 ? kTypes[entry.messageType] : "<unknown type>");
    snprintf(label, sizeof label, "%s   Message number : ", prefix);
    PrintLong(label, entry.messageNum);
    snprintf(label, sizeof label, "%s   Message: ", prefix);
    PrintText(label, entry.messageText);
    if (entry.appendedText && *entry.appendedText) {
      snprintf(label, sizeof label, "%s   Appended: ", prefix);
      PrintText(label, entry.appendedText);
    }
  }
}

}  // namespace zqresinfo

void PrintZQServerInfoList(const ZQServerInfoList *list) {
  zqresinfo::PrintInfoList(list, zqresinfo::kServerInfoNames, true);
}

void PrintServerStatisticsList(const ZQServerInfoList *list) {
  zqresinfo::PrintInfoList(list, zqresinfo::kServerStatisticsNames, false);
}

void PrintZQFullTextInfoList(const ZQFullTextInfoList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("FullText Info List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQFullTextInfoStruct &item = list->items[i];
    PrintToResultLog("   FullText Info Struct: ");
    switch (item.infoType) {
      case ZQFULLTEXT_INFO_COLLECTION_DIR: PrintToResultLog("COLLECTION DIRECTORY\n"); break;
      case ZQFULLTEXT_INFO_STOPWORD: PrintToResultLog("STOPWORD LIST\n"); break;
      case ZQFULLTEXT_INFO_REINDEX: PrintToResultLog("COLLECTION REINDEX\n"); break;
      case ZQFULLTEXT_INFO_CASE_SENSITIVE_SRCH: PrintToResultLog("CASE INSENSITIVE SEARCH\n"); break;
      case ZQFULLTEXT_INFO_STATE: PrintToResultLog("FULLTEXT OPERATIONS STATE\n"); break;
      case ZQFULLTEXT_INFO_FTS_MATCH_OP: PrintToResultLog("FULLTEXT SEARCH MATCH OPERATOR\n"); break;
      default: PrintToResultLog("<undefined infoType = %u>\n", item.infoType); continue;
    }
    if (item.infoType == ZQFULLTEXT_INFO_STOPWORD) PrintZQValueList("      ", &item.u.valueList);
    else PrintZQValueStruct("      ", &item.u.value);
  }
}

void PrintDiaryText(const char *label, const char *encoded) {
  ZQControlStruct control = zqresinfo::LogControl();
  ZQDiaryList diary{};
  ZQStatusList status{};
  if (ZQDecodeDiary(&control, encoded, &diary, &status) < ZQRETURN_ERROR) {
    PrintZQDiaryList(label, &diary);
    FreeZQDiaryList(&diary, 0);
  } else {
    PrintToResultLog("%s   DECODE DIARY FAILURE\n", label);
    PrintZQStatusList(&status);
  }
  FreeZQStatusList(&status, 0);
}

void PrintStatusHistoryText(const char *label, const char *encoded) {
  ZQControlStruct control = zqresinfo::LogControl();
  ZQStatusHistoryList history{};
  ZQStatusList status{};
  if (ZQDecodeStatusHistory(&control, encoded, &history, &status) < ZQRETURN_ERROR) {
    PrintZQStatusHistoryList(label, &history);
    FreeZQStatusHistoryList(&history, 0);
  } else {
    PrintToResultLog("%s   DECODE STATUS-HISTORY FAILURE\n", label);
    PrintZQStatusList(&status);
  }
  FreeZQStatusList(&status, 0);
}

void PrintZQDiaryList(const char *label, const ZQDiaryList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  size_t n = zqresinfo::LeadingBlanks(label);
  BlankPrefix entryBlanks(n + 3);
  BlankPrefix textBlanks(n + 3 >= zqresinfo::kBlankLimit ? 3 : n + 6);
  PrintToResultLog("%s %u diary entries\n", label, count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQDiaryStruct &entry = list->items[i];
    PrintToResultLog("%s %ld   %s\n", entryBlanks.text, static_cast<long>(entry.timeVal), entry.user);
    PrintText(textBlanks.text, entry.value);
  }
}

void PrintZQStatusHistoryList(const char *label, const ZQStatusHistoryList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  BlankPrefix blanks(zqresinfo::LeadingBlanks(label) + 3);
  PrintToResultLog("%s %u stat hist items\n", label, count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQStatusHistoryStruct &item = list->items[i];
    if (item.user[0])
      PrintToResultLog("%s %d - %ld   %s\n", blanks.text, static_cast<int>(i), static_cast<long>(item.timeVal), item.user);
    else
      PrintToResultLog("%s %d - \n", blanks.text, static_cast<int>(i));
  }
}

void PrintZQBulkEntryReturnList(const ZQBulkEntryReturnList *list) {
  if (!list) return;
  uint32_t count = list->items ? list->numItems : 0;
  PrintToResultLog("Bulk Entry Result List : %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQBulkEntryReturn &result = list->items[i];
    PrintToResultLog("   Entry Call Type : %u\n", result.callType);
    switch (result.callType) {
      case ZQBULK_CREATE:
      case ZQBULK_MERGE:
        PrintText("      Entry id: ", result.u.createReturn.entryId);
        zqresinfo::PrintBulkStatusList("      ", result.u.createReturn.status);
        break;
      case ZQBULK_XML_CREATE:
      case ZQBULK_XML_SET:
        PrintToResultLog("      %s\n", result.u.xmlReturn.document ? result.u.xmlReturn.document : "");
        zqresinfo::PrintBulkStatusList("      ", result.u.xmlReturn.status);
        break;
      case ZQBULK_SET:
      case ZQBULK_DELETE:
      case ZQBULK_XML_DELETE:
        zqresinfo::PrintBulkStatusList("      ", result.u.status);
        break;
      default: break;
    }
  }
}
