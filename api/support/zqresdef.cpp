// Result log printers of form and field definitions: compound forms,
// indexes, archive settings, field mappings and limits, display properties
// and permissions.
#include <stdio.h>
#include <string.h>

#include "zqreslog.h"
#include "zqresprint.h"

namespace zqresdef {

constexpr size_t kLimit = 50;
constexpr size_t kPropertyLimit = 44;

// The prefix and extra blanks while the prefix is at most the limit long.
struct Deeper {
  Deeper(const char *prefix, const char *blanks) {
    if (strlen(prefix) > kPropertyLimit) text_[0] = '\0';
    else snprintf(text_, sizeof text_, "%s%s", prefix, blanks);
  }
  operator const char *() const { return text_; }
  char text_[128];
};

void PrintSelectionQuery(const char *label, const char *continuation, const ZQEnumQueryStruct &query) {
  PrintToResultLog("%s\n", label);
  PrintText(PrefixedLabel(continuation, "   Schema Name:"), query.schema);
  PrintText(PrefixedLabel(continuation, "   Server Name:"), query.server);
  if (query.qualifier) PrintZQQualifierStruct(Deeper(continuation, "   "), query.qualifier);
  PrintInteger(PrefixedLabel(continuation, "   Name Field Id:"), static_cast<int32_t>(query.nameField));
  PrintInteger(PrefixedLabel(continuation, "   Number Field Id:"), static_cast<int32_t>(query.numberField));
}

void PrintSelectionLimits(const char *prefix, const char *nested, const ZQEnumLimitsStruct &limits,
                          const char *values, const char *query) {
  char continuation[80];
  snprintf(continuation, sizeof continuation, "%s   ", nested);
  switch (limits.listStyle) {
    case ZQENUM_STYLE_REGULAR: PrintZQNameList(PrefixedLabel(prefix, values), continuation, &limits.u.regularList); break;
    case ZQENUM_STYLE_CUSTOM: PrintEnumItemList(PrefixedLabel(prefix, values), continuation, &limits.u.customList); break;
    case ZQENUM_STYLE_QUERY: PrintSelectionQuery(PrefixedLabel(prefix, query), continuation, limits.u.queryList); break;
    default: break;
  }
}

}  // namespace zqresdef

void PrintZQCompoundSchema(const char *prefix, const ZQCompoundSchema *schema) {
  PrintToResultLog("%sCompound Schema Info: ", prefix);
  switch (schema->schemaType) {
    case ZQSCHEMA_NONE: PrintToResultLog("NONE\n"); break;
    case ZQSCHEMA_REGULAR: PrintToResultLog("REGULAR\n"); break;
    case ZQSCHEMA_JOIN:
      PrintToResultLog("JOIN\n");
      PrintToResultLog("%s   Join member A %s\n", prefix, schema->u.join.memberA);
      PrintToResultLog("%s   Join member B %s\n", prefix, schema->u.join.memberB);
      PrintZQQualifierStruct(NestedPrefix(prefix, zqresdef::kLimit), &schema->u.join.joinQual);
      PrintToResultLog("%s   Join option %d\n", prefix, static_cast<int>(schema->u.join.option));
      break;
    case ZQSCHEMA_VIEW:
      PrintToResultLog("VIEW\n");
      PrintToResultLog("%s   View table name %s\n", prefix, schema->u.view.tableName);
      break;
    case ZQSCHEMA_DIALOG: PrintToResultLog("DIALOG\n"); break;
    case ZQSCHEMA_VENDOR:
      PrintToResultLog("VENDOR\n");
      PrintToResultLog("%s   Vendor name %s\n", prefix, schema->u.vendor.vendorName);
      PrintToResultLog("%s   Vendor table name %s\n", prefix, schema->u.vendor.tableName);
      break;
    default: PrintToResultLog("<undefined schema type = %u>\n", schema->schemaType); break;
  }
}

void PrintZQIndexList(const char *prefix, const ZQIndexList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sIndex List: %u items\n", prefix, count);
  NestedPrefix nested(prefix, zqresdef::kLimit);
  NestedPrefix inner(nested, zqresdef::kLimit);
  for (uint32_t i = 0; i < count; i++) {
    const ZQIndexStruct &index = list->items[i];
    PrintToResultLog("%sIndex Struct:\n", nested.text);
    PrintInteger(PrefixedLabel(inner, "Number of Index Fields:"), static_cast<int32_t>(index.numFields));
    for (uint32_t j = 0; j < index.numFields && j < ZQMAX_INDEX_FIELDS; j++)
      PrintLong(PrefixedLabel(inner, "Field Id:"), static_cast<int32_t>(index.fieldIds[j]));
    PrintBoolean(PrefixedLabel(inner, "Unique Flag:"), index.unique);
  }
}

void PrintZQArchiveInfoStruct(const char *prefix, const ZQArchiveInfoStruct *archive) {
  PrintToResultLog("%sArchive Struct:\n", prefix);
  NestedPrefix q(prefix, zqresdef::kLimit);
  PrintInteger(PrefixedLabel(q, "Type:"), static_cast<int32_t>(archive->archiveType));
  if (archive->archiveType == 0) return;
  PrintInteger(PrefixedLabel(q, "Enable:"), static_cast<int32_t>(archive->enable));
  if (archive->archiveType & ZQARCHIVE_FORM) PrintText(PrefixedLabel(q, "Form:"), archive->u.formName);
  else if (archive->archiveType & (ZQARCHIVE_FILE_XML | ZQARCHIVE_FILE_ZQX)) PrintText(PrefixedLabel(q, "Dir Path:"), archive->u.dirPath);
  PrintInteger(PrefixedLabel(q, "Monthday:"), archive->monthDay);
  PrintInteger(PrefixedLabel(q, "Weekday:"), archive->weekDay);
  PrintInteger(PrefixedLabel(q, "Hourmask:"), archive->hourMask);
  PrintInteger(PrefixedLabel(q, "Minute:"), static_cast<int32_t>(archive->minute));
  PrintZQQualifierStruct(q, &archive->query);
  PrintText(PrefixedLabel(q, "ArchiveFrom:"), archive->archiveFrom);
}

void PrintFieldMapping(const char *prefix, const ZQFieldMappingStruct *mapping) {
  PrintToResultLog("%sField Mapping:\n", prefix);
  PrintToResultLog("%s   Field type: ", prefix);
  switch (mapping->fieldType) {
    case ZQFIELD_MAPPING_NONE: PrintToResultLog("NONE\n"); break;
    case ZQFIELD_MAPPING_REGULAR: PrintToResultLog("REGULAR\n"); break;
    case ZQFIELD_MAPPING_JOIN:
      PrintToResultLog("JOIN\n");
      PrintInteger(PrefixedLabel(prefix, "   Schema Index:"), static_cast<int32_t>(mapping->u.join.schemaIndex));
      PrintUnsignedLong(PrefixedLabel(prefix, "   Field Id:"), mapping->u.join.realId);
      break;
    case ZQFIELD_MAPPING_VIEW:
    case ZQFIELD_MAPPING_VENDOR:
      PrintToResultLog(mapping->fieldType == ZQFIELD_MAPPING_VIEW ? "VIEW\n" : "VENDOR\n");
      PrintText(PrefixedLabel(prefix, "   External Field Name:"), mapping->u.view.fieldName);
      break;
    default: PrintToResultLog("<undefined field type tag = %u>\n", mapping->fieldType); break;
  }
}

void PrintZQFieldLimitStruct(const char *prefix, const ZQFieldLimitStruct *limit) {
  PrintToResultLog("%sField Limit Struct: ", prefix);
  char nested[80] = "";
  if (strlen(prefix) <= zqresdef::kPropertyLimit) snprintf(nested, sizeof nested, "%s   ", prefix);
  const auto &u = limit->u;
  auto label = [prefix](const char *text) { return PrefixedLabel(prefix, text); };
  switch (limit->dataType) {
    case 0: PrintToResultLog("NO LIMITS\n"); break;
    case ZQDATA_TYPE_INTEGER:
      PrintToResultLog("INTEGER\n");
      PrintLong(label("   Low Range :"), u.intLimits.rangeLow);
      PrintLong(label("   High Range:"), u.intLimits.rangeHigh);
      break;
    case ZQDATA_TYPE_REAL:
      PrintToResultLog("REAL\n");
      PrintReal(label("   Low Range :"), u.realLimits.rangeLow);
      PrintReal(label("   High Range:"), u.realLimits.rangeHigh);
      PrintInteger(label("   Precision:"), u.realLimits.precision);
      break;
    case ZQDATA_TYPE_CHAR:
      PrintToResultLog("CHARACTER\n");
      PrintInteger(label("   Maximum Length:"), static_cast<int32_t>(u.charLimits.maxLength));
      PrintInteger(label("   Menu Style:"), static_cast<int32_t>(u.charLimits.menuStyle));
      PrintInteger(label("   QBE Match Operation:"), static_cast<int32_t>(u.charLimits.qbeMatchOperation));
      PrintText(label("   Character Menu:"), u.charLimits.charMenu);
      PrintText(label("   Pattern:"), u.charLimits.pattern);
      PrintInteger(label("   FullText Options:"), static_cast<int32_t>(u.charLimits.fullTextOptions));
      break;
    case ZQDATA_TYPE_DIARY:
      PrintToResultLog("DIARY\n");
      PrintInteger(label("   FullText Options:"), static_cast<int32_t>(u.diaryLimits.fullTextOptions));
      break;
    case ZQDATA_TYPE_ENUM:
      PrintToResultLog("ENUMERATED\n");
      zqresdef::PrintSelectionLimits(prefix, nested, u.enumLimits, "   Enum values:", "   Enum values query:");
      break;
    case ZQDATA_TYPE_TIME: PrintToResultLog("TIMESTAMP\n"); break;
    case ZQDATA_TYPE_BITMASK:
      PrintToResultLog("BITMASK\n");
      zqresdef::PrintSelectionLimits(prefix, nested, u.maskLimits, "   Bitmask values:", "   Bitmask values query:");
      break;
    case ZQDATA_TYPE_DECIMAL:
    case ZQDATA_TYPE_CURRENCY: {
      bool decimal = limit->dataType == ZQDATA_TYPE_DECIMAL;
      PrintToResultLog(decimal ? "DECIMAL\n" : "CURRENCY\n");
      PrintText(label("   Low Range :"), decimal ? u.decimalLimits.rangeLow : u.currencyLimits.rangeLow);
      PrintText(label("   High Range:"), decimal ? u.decimalLimits.rangeHigh : u.currencyLimits.rangeHigh);
      PrintInteger(label("   Precision:"), decimal ? u.decimalLimits.precision : u.currencyLimits.precision);
      break;
    }
    case ZQDATA_TYPE_ATTACH:
      PrintToResultLog("ATTACHMENT\n");
      PrintLong(label("   Maximum Size:"), static_cast<int32_t>(u.attachLimits.maxSize));
      if (u.attachLimits.attachType == ZQATTACH_TYPE_EMBEDDED) PrintToResultLog("%sAttach Type:EMBEDDED\n", prefix);
      else if (u.attachLimits.attachType == ZQATTACH_TYPE_LINK) PrintToResultLog("%sAttach Type:LINK\n", prefix);
      else PrintToResultLog("%sAttach Type:<undefined attach type = %u>\n", prefix, u.attachLimits.attachType);
      break;
    case ZQDATA_TYPE_DATE:
      PrintToResultLog("DATE\n");
      PrintLong(label("   Minium Date :"), u.dateLimits.minDate);
      PrintLong(label("   Maxium Date :"), u.dateLimits.maxDate);
      break;
    case ZQDATA_TYPE_TIME_OF_DAY: PrintToResultLog("TIMEOFDAY\n"); break;
    case ZQDATA_TYPE_TABLE:
      PrintToResultLog("TABLE\n");
      PrintText(label("   Schema Name:"), u.tableLimits.schema);
      PrintText(label("   Server Name:"), u.tableLimits.server);
      PrintZQQualifierStruct(nested, &u.tableLimits.qualifier);
      PrintInteger(label("   Number of Columns:"), static_cast<int32_t>(u.tableLimits.numColumns));
      PrintInteger(label("   Max Rows to Retrieve:"), static_cast<int32_t>(u.tableLimits.maxRetrieve));
      PrintText(label("   Sample Schema Name:"), u.tableLimits.sampleSchema);
      PrintText(label("   Sample Server Name:"), u.tableLimits.sampleServer);
      break;
    case ZQDATA_TYPE_COLUMN:
      PrintToResultLog("COLUMN\n");
      PrintInteger(label("   Parent Table Field Id:"), static_cast<int32_t>(u.columnLimits.parent));
      PrintInteger(label("   Data Field Id:"), static_cast<int32_t>(u.columnLimits.dataField));
      PrintInteger(label("   Data Source:"), static_cast<int32_t>(u.columnLimits.dataSource));
      PrintInteger(label("   Length to Display:"), static_cast<int32_t>(u.columnLimits.colLength));
      break;
    case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      PrintToResultLog(limit->dataType == ZQDATA_TYPE_VIEW ? "VIEW\n" : "DISPLAY\n");
      PrintInteger(label("   Maximum Length:"), static_cast<int32_t>(u.viewLimits.maxLength));
      break;
    default: PrintToResultLog("<undefined datatype = %u>\n", limit->dataType); break;
  }
}

void PrintZQPropList(const char *prefix, const ZQPropList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sProperty List: %u items\n", prefix, count);
  zqresdef::Deeper valuePrefix(prefix, "      Property ");
  for (uint32_t i = 0; i < count; i++) {
    PrintToResultLog("%s   Property Struct:\n", prefix);
    PrintLong(PrefixedLabel(prefix, "      Property Tag:"), static_cast<int32_t>(list->items[i].prop));
    PrintZQValueStruct(valuePrefix, &list->items[i].value);
  }
}

void PrintZQDisplayInstanceList(const char *prefix, const ZQDisplayInstanceList *list) {
  PrintToResultLog("%sDisplay Instance List\n", prefix);
  PrintToResultLog("%s   Common Properties:\n", prefix);
  zqresdef::Deeper common(prefix, "      ");
  PrintZQPropList(common, &list->commonProps);
  uint32_t count = list->items ? list->numItems : 0;
  PrintToResultLog("%s   VUI Specific Properties: %u items\n", prefix, count);
  char perVui[128];
  snprintf(perVui, sizeof perVui, "%s%s", common.text_, common.text_[0] ? "   " : "");
  for (uint32_t i = 0; i < count; i++) {
    PrintLong(PrefixedLabel(prefix, "      For VUI Id:"), static_cast<int32_t>(list->items[i].vui));
    PrintZQPropList(perVui, &list->items[i].props);
  }
}

void PrintZQPermissionList(const char *prefix, const ZQPermissionList *list) {
  static const char *const kWords[] = {"NONE", "VIEW", "CHANGE"};
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sPermission List: %u items\n", prefix, count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQPermissionStruct &item = list->items[i];
    PrintToResultLog("%s   Permission Struct:\n", prefix);
    PrintUnsignedLong(PrefixedLabel(prefix, "      Group id:"), item.groupId);
    if (item.permissions <= 2) PrintToResultLog("%s      Permissions: %s\n", prefix, kWords[item.permissions]);
    else PrintToResultLog("%s      Permissions: <undefined permission = %u>\n", prefix, item.permissions);
  }
}
