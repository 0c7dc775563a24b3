// Command lines of form and field definitions: permissions, indexes,
// display properties, field limits and mappings, compound forms and
// archive settings.
#include "zqcmdlog.h"

namespace {

void RecordEnumLimits(const ZQEnumLimitsStruct &limits) {
  switch (limits.listStyle) {
    case ZQENUM_STYLE_REGULAR: RecordZQNameList(&limits.u.regularList); break;
    case ZQENUM_STYLE_CUSTOM:
      RecordList(&limits.u.customList, [](const ZQEnumItemStruct &item) {
        RecordText(item.itemName);
        RecordNumber(item.itemNumber);
      });
      break;
    case ZQENUM_STYLE_QUERY: {
      const ZQEnumQueryStruct &query = limits.u.queryList;
      RecordText(query.schema);
      RecordText(query.server);
      RecordZQQualifierStruct(query.qualifier);
      PrintToCommandLog("%lu\n%lu\n", static_cast<unsigned long>(query.nameField),
                        static_cast<unsigned long>(query.numberField));
      break;
    }
    default: break;
  }
}

}  // namespace

void RecordZQPermissionList(const ZQPermissionList *list) {
  RecordList(list, [](const ZQPermissionStruct &item) {
    RecordSigned(static_cast<int32_t>(item.groupId));
    RecordSigned(static_cast<int32_t>(item.permissions));
  });
}

void RecordZQIndexList(const ZQIndexList *list) {
  RecordList(list, [](const ZQIndexStruct &index) {
    uint32_t count = index.numFields < ZQMAX_INDEX_FIELDS ? index.numFields : ZQMAX_INDEX_FIELDS;
    RecordNumber(index.numFields);
    for (uint32_t i = 0; i < count; i++) RecordNumber(index.fieldIds[i]);
    RecordFlag(index.unique);
  });
}

void RecordZQPropList(const ZQPropList *list) {
  RecordList(list, [](const ZQPropStruct &prop) {
    RecordNumber(prop.prop);
    RecordZQValueStruct(&prop.value);
  });
}

void RecordZQDisplayInstanceList(const ZQDisplayInstanceList *list) {
  if (!list) return PrintToCommandLog("0\n0\n");
  RecordZQPropList(&list->commonProps);
  RecordList(list, [](const ZQDisplayInstanceStruct &instance) {
    RecordNumber(instance.vui);
    RecordZQPropList(&instance.props);
  });
}

void RecordZQFieldLimitStruct(const ZQFieldLimitStruct *limit) {
  if (!limit || limit->dataType == 0) return RecordText("T");
  RecordText("F");
  const auto &u = limit->u;
  switch (limit->dataType) {
    case ZQDATA_TYPE_INTEGER:
      RecordSigned(u.intLimits.rangeLow);
      RecordSigned(u.intLimits.rangeHigh);
      break;
    case ZQDATA_TYPE_REAL:
      PrintToCommandLog("%f\n%f\n", u.realLimits.rangeLow, u.realLimits.rangeHigh);
      RecordSigned(u.realLimits.precision);
      break;
    case ZQDATA_TYPE_CHAR:
      PrintToCommandLog("%u\n%u\n%u\n%s\n%s\n%u\n", u.charLimits.maxLength, u.charLimits.menuStyle,
                        u.charLimits.qbeMatchOperation, u.charLimits.charMenu,
                        u.charLimits.pattern ? u.charLimits.pattern : "", u.charLimits.fullTextOptions);
      break;
    case ZQDATA_TYPE_DIARY: RecordNumber(u.diaryLimits.fullTextOptions); break;
    case ZQDATA_TYPE_ENUM: RecordEnumLimits(u.enumLimits); break;
    case ZQDATA_TYPE_BITMASK: RecordEnumLimits(u.maskLimits); break;
    case ZQDATA_TYPE_DECIMAL:
      RecordText(u.decimalLimits.rangeLow);
      RecordText(u.decimalLimits.rangeHigh);
      RecordSigned(u.decimalLimits.precision);
      break;
    case ZQDATA_TYPE_CURRENCY:
      RecordText(u.currencyLimits.rangeLow);
      RecordText(u.currencyLimits.rangeHigh);
      RecordSigned(u.currencyLimits.precision);
      break;
    case ZQDATA_TYPE_DATE:
      RecordSigned(u.dateLimits.minDate);
      RecordSigned(u.dateLimits.maxDate);
      break;
    case ZQDATA_TYPE_TABLE:
      RecordText(u.tableLimits.schema);
      RecordText(u.tableLimits.server);
      RecordZQQualifierStruct(&u.tableLimits.qualifier);
      RecordNumber(u.tableLimits.maxRetrieve);
      RecordNumber(u.tableLimits.numColumns);
      RecordText(u.tableLimits.sampleSchema);
      RecordText(u.tableLimits.sampleServer);
      break;
    case ZQDATA_TYPE_COLUMN:
      RecordNumber(u.columnLimits.parent);
      RecordNumber(u.columnLimits.dataField);
      RecordSigned(static_cast<int32_t>(u.columnLimits.dataSource));
      RecordNumber(u.columnLimits.colLength);
      break;
    case ZQDATA_TYPE_VIEW: RecordNumber(u.viewLimits.maxLength); break;
    case ZQDATA_TYPE_DISPLAY: RecordNumber(u.displayLimits.maxLength); break;
    default: break;
  }
}

void RecordFieldMapping(const ZQFieldMappingStruct *mapping) {
  if (!mapping) return RecordText(nullptr);
  RecordNumber(mapping->fieldType);
  switch (mapping->fieldType) {
    case ZQFIELD_MAPPING_JOIN: PrintToCommandLog("%u\n%u\n", mapping->u.join.schemaIndex, mapping->u.join.realId); break;
    case ZQFIELD_MAPPING_VIEW: RecordText(mapping->u.view.fieldName); break;
    case ZQFIELD_MAPPING_VENDOR: RecordText(mapping->u.vendor.fieldName); break;
    default: break;
  }
}

void RecordZQCompoundSchema(const ZQCompoundSchema *schema) {
  if (!schema) return RecordNumber(1);
  RecordNumber(schema->schemaType);
  switch (schema->schemaType) {
    case ZQSCHEMA_JOIN:
      RecordText(schema->u.join.memberA);
      RecordText(schema->u.join.memberB);
      RecordZQQualifierStruct(&schema->u.join.joinQual);
      RecordNumber(schema->u.join.option);
      break;
    case ZQSCHEMA_VIEW:
      RecordLongText(schema->u.view.tableName);
      RecordText(schema->u.view.keyField);
      break;
    case ZQSCHEMA_VENDOR:
      RecordLongText(schema->u.vendor.vendorName);
      RecordLongText(schema->u.vendor.tableName);
      break;
    default: break;
  }
}

void RecordZQArchiveInfoStruct(const ZQArchiveInfoStruct *archive) {
  if (!archive) return;
  RecordNumber(archive->archiveType);
  if (archive->archiveType & ZQARCHIVE_FORM) RecordText(archive->u.formName);
  RecordNumber(archive->enable);
  RecordZQQualifierStruct(&archive->query);
  RecordText("F");
  RecordBitMask(static_cast<uint32_t>(archive->monthDay), 31);
  RecordBitMask(static_cast<uint32_t>(archive->weekDay), 7);
  RecordBitMask(static_cast<uint32_t>(archive->hourMask), 24);
  RecordNumber(archive->minute);
}
