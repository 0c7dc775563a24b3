// Result log printers of entries: field values, entry lists, blocks,
// columns, sort lists and statistics.
#include <stdio.h>
#include <string.h>

#include "zqreslog.h"
#include "zqresprint.h"

namespace zqresentry {

constexpr size_t kLimit = 50;
constexpr size_t kStatisticsLimit = 40;
constexpr ZQInternalId kStatusHistoryField = 15;

void PrintEntryIds(const char *format, const ZQEntryIdList &ids) {
  PrintToResultLog(format, ids.items[0]);
  for (uint32_t i = 1; i < ids.numItems; i++) PrintToResultLog("|%s", ids.items[i]);
  PrintToResultLog("\n");
}

}  // namespace zqresentry

void PrintZQFieldValueList(const char *prefix, const ZQFieldValueList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sField Value List: %u items\n", prefix, count);
  NestedPrefix nested(prefix, zqresentry::kLimit);
  for (uint32_t i = 0; i < count; i++) PrintZQFieldValueStruct(nested, &list->items[i]);
}

void PrintZQFieldValueStruct(const char *prefix, const ZQFieldValueStruct *item) {
  PrintToResultLog("%sField Value Struct:\n", prefix);
  NestedPrefix nested(prefix, zqresentry::kLimit);
  char label[80];
  snprintf(label, sizeof label, "%sField Id:", nested.text);
  PrintUnsignedLong(label, item->fieldId);
  if (IsPasswordField(item->fieldId)) {
    static const ZQValueStruct kMasked{ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>(kMaskedText)}};
    return PrintZQValueStruct(nested, &kMasked);
  }
  if (item->fieldId == zqresentry::kStatusHistoryField && item->value.dataType == ZQDATA_TYPE_CHAR) {
    snprintf(label, sizeof label, "%sValue:", nested.text);
    return PrintStatusHistoryText(label, item->value.u.charVal);
  }
  PrintZQValueStruct(nested, &item->value);
}

void PrintZQFieldValueListList(const ZQFieldValueListList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("Field Value List List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) PrintZQFieldValueList("   ", &list->items[i]);
}

void PrintZQEntryListList(const ZQEntryListList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("Entry List List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQEntryListStruct &entry = list->items[i];
    PrintToResultLog("   Entry List Struct:\n");
    if (!entry.entryId.numItems || !entry.entryId.items) continue;
    zqresentry::PrintEntryIds("      Entry Id: %s", entry.entryId);
    PrintText("      Short Description:", entry.shortDesc);
  }
}

void PrintZQEntryListFieldValueList(const ZQEntryListFieldValueList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("Entry List Field Value List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQEntryListFieldValueStruct &entry = list->items[i];
    PrintToResultLog("Entry List Struct:\n");
    if (!entry.entryId.numItems || !entry.entryId.items) continue;
    zqresentry::PrintEntryIds("   Entry Id: %s", entry.entryId);
    PrintToResultLog("   Entry Field/Value List:\n");
    PrintZQFieldValueList("   ", entry.entryValues);
  }
}

void PrintZQEntryBlockList(const ZQEntryBlockList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("Entry Block List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    PrintToResultLog("Entry Block:\n");
    PrintToResultLog("   Block size: %d\n", list->items[i].blockSize);
  }
}

void PrintZQEntryListFieldList(const char *prefix, const ZQEntryListFieldList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sEntry List Field List: %u items\n", prefix, count);
  NestedPrefix nested(prefix, zqresentry::kLimit);
  char label[80];
  for (uint32_t i = 0; i < count; i++) {
    const ZQEntryListFieldStruct &column = list->items[i];
    PrintToResultLog("%sEntry List Field Struct:\n", nested.text);
    snprintf(label, sizeof label, "%s   Field Id:", nested.text);
    PrintLong(label, static_cast<int32_t>(column.fieldId));
    snprintf(label, sizeof label, "%s   Column Width:", nested.text);
    PrintInteger(label, static_cast<int32_t>(column.columnWidth));
    char separator[sizeof column.separator + 1];
    snprintf(separator, sizeof separator, "%.*s", static_cast<int>(sizeof column.separator), column.separator);
    snprintf(label, sizeof label, "%s   Separator:", nested.text);
    PrintText(label, separator);
  }
}

void PrintZQSortList(const char *prefix, const ZQSortList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sSort List: %u items\n", prefix, count);
  char label[80];
  snprintf(label, sizeof label, "%s      Field Id:", prefix);
  for (uint32_t i = 0; i < count; i++) {
    const ZQSortStruct &item = list->items[i];
    PrintToResultLog("%s   Sort Struct:\n", prefix);
    PrintLong(label, static_cast<int32_t>(item.fieldId));
    if (item.sortOrder == ZQSORT_ASCENDING) PrintToResultLog("%s      Sort Order: ASCENDING\n", prefix);
    else if (item.sortOrder == ZQSORT_DESCENDING) PrintToResultLog("%s      Sort Order: DESCENDING\n", prefix);
    else PrintToResultLog("%s      Sort Order: <undefined sort order = %u>\n", prefix, item.sortOrder);
  }
}

void PrintZQStatisticsResultList(const char *prefix, const ZQStatisticsResultList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sStatistics Result List: %u items\n", prefix, count);
  NestedPrefix nested(prefix, zqresentry::kStatisticsLimit);
  bool margin = strlen(nested.text) >= zqresentry::kStatisticsLimit;
  char label[80];
  for (uint32_t i = 0; i < count; i++) {
    const ZQStatisticsResultStruct &result = list->items[i];
    for (uint32_t j = 0; j < result.groupByValues.numItems && result.groupByValues.items; j++) {
      snprintf(label, sizeof label, "%s%s", margin ? "" : nested.text, j == 0 ? "Grouped by " : " then by ");
      PrintZQValueStruct(label, &result.groupByValues.items[j]);
    }
    snprintf(label, sizeof label, "%s   Stat ", margin ? "" : nested.text);
    PrintZQValueStruct(label, &result.result);
  }
}
