// Argument checks of definition parts: form types, field mappings, result
// and sort lists, indexes, archive settings, permissions, field limits,
// containers, export items and character menus.
#include <string.h>

#include <set>

#include "zqcheckimpl.h"

namespace zqcheckdef {

bool IsExportType(uint32_t type) {
  if ((type >= 1 && type <= 16) || type == 30 || type == 103) return true;
  switch (type & ~0x20000000u) {
    case 0x40000001: case 0x40000005: case 0x40000006: case 0x40000008: case 0x40000009:
    case 0x4000000A: case 0x4000000C: case 0x4000000D: case 0x4000000E: case 0x40000010:
    case 0x4000001E:
      return true;
    default:
      return false;
  }
}

// The schedule part of the escalation-time check: some day, some hour and
// a minute below 60.
int CheckArchiveSchedule(const ZQArchiveInfoStruct *archive, ZQStatusList *status) {
  if (archive->monthDay == 0 && archive->weekDay == 0) return zqcheck::Fail(status, 248);
  if (archive->hourMask == 0) return zqcheck::Fail(status, 249);
  if (archive->minute >= 60) return zqcheck::Fail(status, 250);
  return 0;
}

// Selection names of a custom list are checked as a name list.
int CheckEnumItems(const ZQEnumItemList *items, ZQStatusList *status) {
  if (zqcheck::Missing(items)) return zqcheck::Fail(status, 113);
  if (zqcheck::NoArray(items)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < items->numItems; ++i)
    ZQ_CHECK_OR(CheckName(items->items[i].itemName, false, status), status, 114);
  return 0;
}

int CheckEnumLimits(ZQEnumLimitsStruct *limits, ZQStatusList *status) {
  switch (limits->listStyle) {
    case ZQENUM_STYLE_REGULAR:
      return CheckNameList(&limits->u.regularList, false, status);
    case ZQENUM_STYLE_CUSTOM:
      return CheckEnumItems(&limits->u.customList, status);
    default:  // the query style: the caller has refused all others
      ZQ_CHECK(CheckName(limits->u.queryList.schema, false, status));
      ZQ_CHECK(CheckServerName(limits->u.queryList.server, false, status));
      return CheckQualifier(limits->u.queryList.qualifier, true, status);
  }
}

// The rules of the other limit kinds: *ok false is reported as 129 by the
// caller; a failure returned here is reported as it is.
int CheckLimitRules(ZQFieldLimitStruct *limit, ZQStatusList *status, bool *ok) {
  auto &u = limit->u;
  switch (limit->dataType) {
    case ZQDATA_TYPE_NULL:
    case ZQDATA_TYPE_TIME:
    case ZQDATA_TYPE_TIME_OF_DAY:
    case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      return 0;
    case ZQDATA_TYPE_INTEGER:
      *ok = u.intLimits.rangeLow <= u.intLimits.rangeHigh;
      return 0;
    case ZQDATA_TYPE_DATE:
      *ok = u.dateLimits.minDate <= u.dateLimits.maxDate;
      return 0;
    case ZQDATA_TYPE_REAL:
      *ok = u.realLimits.rangeLow <= u.realLimits.rangeHigh && u.realLimits.precision >= -1;
      return 0;
    case ZQDATA_TYPE_CHAR: {
      ZQCharLimitsStruct &c = u.charLimits;
      if (!zqcheck::RepairText(&c.pattern, status)) return ZQRETURN_ERROR;
      *ok = c.menuStyle >= 1 && c.menuStyle <= 2 && c.fullTextOptions <= 1 && c.qbeMatchOperation >= 1 &&
            c.qbeMatchOperation <= 3 && ServerTextLength(c.charMenu) <= ZQ_MAX_NAME_SIZE &&
            ServerTextLength(c.pattern) <= ZQ_MAX_MESSAGE_SIZE;
      return 0;
    }
    case ZQDATA_TYPE_DIARY:
      *ok = u.diaryLimits.fullTextOptions <= 1;
      return 0;
    case ZQDATA_TYPE_DECIMAL:
      *ok = u.decimalLimits.rangeLow && u.decimalLimits.rangeHigh && u.decimalLimits.precision >= 0;
      return 0;
    case ZQDATA_TYPE_CURRENCY:
      *ok = u.currencyLimits.rangeLow && u.currencyLimits.rangeHigh && u.currencyLimits.precision >= 0;
      return 0;
    case ZQDATA_TYPE_ATTACH:
      *ok = u.attachLimits.attachType == ZQATTACH_TYPE_EMBEDDED && static_cast<int32_t>(u.attachLimits.maxSize) >= 0;
      return 0;
    case ZQDATA_TYPE_TABLE: {
      ZQTableLimitsStruct &t = u.tableLimits;
      *ok = CheckName(t.schema, false, status) < ZQRETURN_ERROR &&
            CheckServerName(t.server, false, status) < ZQRETURN_ERROR &&
            CheckQualifier(&t.qualifier, true, status) < ZQRETURN_ERROR && t.maxRetrieve <= 9999 &&
            CheckName(t.sampleSchema, true, status) < ZQRETURN_ERROR &&
            CheckServerName(t.sampleServer, true, status) < ZQRETURN_ERROR;
      return 0;
    }
    case ZQDATA_TYPE_COLUMN:
      if (u.columnLimits.colLength > 255) {
        *ok = false;
        return 0;
      }
      return u.columnLimits.dataSource > 1 ? zqcheck::Fail(status, 118) : 0;
    default:
      *ok = false;
      return 0;
  }
}

bool NeedsOwnerName(uint32_t type) { return type != 0 && type != 1; }

}  // namespace zqcheckdef

int CheckCompoundSchema(ZQCompoundSchema *schema, bool allowEmpty, ZQStatusList *status) {
  if (!schema || schema->schemaType == ZQSCHEMA_NONE) return allowEmpty ? 0 : zqcheck::Fail(status, 265);
  switch (schema->schemaType) {
    case ZQSCHEMA_REGULAR:
    case ZQSCHEMA_VIEW:
    case ZQSCHEMA_DIALOG:
    case ZQSCHEMA_VENDOR:
      return 0;
    case ZQSCHEMA_JOIN:
      ZQ_CHECK_OR(CheckName(schema->u.join.memberA, true, status), status, 266);
      ZQ_CHECK_OR(CheckName(schema->u.join.memberB, true, status), status, 266);
      ZQ_CHECK_OR(CheckQualifier(&schema->u.join.joinQual, true, status), status, 267);
      return 0;
    default:
      return zqcheck::Fail(status, 269);
  }
}

int CheckFieldMapping(const ZQFieldMappingStruct *mapping, bool allowEmpty, ZQStatusList *status) {
  if (!mapping || mapping->fieldType == ZQFIELD_MAPPING_NONE) return allowEmpty ? 0 : zqcheck::Fail(status, 270);
  switch (mapping->fieldType) {
    case ZQFIELD_MAPPING_REGULAR:
      return 0;
    case ZQFIELD_MAPPING_JOIN:
      return mapping->u.join.schemaIndex > 1 ? zqcheck::Fail(status, 271) : 0;
    case ZQFIELD_MAPPING_VIEW:
      ZQ_CHECK_OR(CheckName(mapping->u.view.fieldName, false, status), status, 272);
      return 0;
    case ZQFIELD_MAPPING_VENDOR:
      ZQ_CHECK_OR(CheckName(mapping->u.vendor.fieldName, false, status), status, 8727);
      return 0;
    default:
      return zqcheck::Fail(status, 273);
  }
}

int CheckEntryListFields(const ZQEntryListFieldList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return 0;
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) {
    const ZQEntryListFieldStruct &f = list->items[i];
    bool ok = f.fieldId == ZQFIELD_CURRENT || (f.fieldId != 0 && f.columnWidth != 0 &&
                                               strnlen(f.separator, sizeof f.separator) <= 10);
    if (!ok) return zqcheck::Fail(status, 214);
  }
  return 0;
}

int CheckSortList(const ZQSortList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return 0;
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) {
    uint32_t order = list->items[i].sortOrder;
    if (order != ZQSORT_ASCENDING && order != ZQSORT_DESCENDING) {
      zqcheck::Fail(status, 153);
      return zqcheck::Fail(status, 152);
    }
  }
  return 0;
}

int CheckIndexList(const ZQIndexList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return 0;
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i)
    if (list->items[i].numFields < 1 || list->items[i].numFields > ZQMAX_INDEX_FIELDS)
      return zqcheck::Fail(status, 211);
  return 0;
}

int CheckArchive(ZQArchiveInfoStruct *archive, ZQStatusList *status) {
  if (!archive) return 0;
  uint32_t type = archive->archiveType;
  if (type == 0) {
    bool scheduled = archive->enable && archive->monthDay && archive->weekDay && archive->hourMask && archive->minute;
    return scheduled ? zqcheck::Fail(status, 8995) : 0;
  }
  if (!(type & (ZQARCHIVE_FORM | ZQARCHIVE_OTHER))) return zqcheck::Fail(status, 8995);
  if ((type & ZQARCHIVE_FORM) && !(type & (ZQARCHIVE_FILE_XML | ZQARCHIVE_FILE_ZQX)) && !archive->u.formName[0])
    return zqcheck::Fail(status, 8993);
  return zqcheckdef::CheckArchiveSchedule(archive, status);
}

int CheckGroupPermissions(const ZQPermissionList *list, bool allowEmpty, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return allowEmpty ? 0 : AddStatus(status, ZQRETURN_WARNING, 50, nullptr);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) {
    if (list->items[i].permissions > ZQPERMISSIONS_CHANGE) {
      zqcheck::Fail(status, 128);
      return zqcheck::Fail(status, 127);
    }
  }
  return 0;
}

int CheckFieldLimits(ZQFieldLimitStruct *limit, ZQStatusList *status) {
  if (limit->dataType == ZQDATA_TYPE_ENUM || limit->dataType == ZQDATA_TYPE_BITMASK) {
    if (limit->u.enumLimits.listStyle < ZQENUM_STYLE_REGULAR || limit->u.enumLimits.listStyle > ZQENUM_STYLE_QUERY)
      return zqcheck::Fail(status, 8949);
    ZQ_CHECK_OR(zqcheckdef::CheckEnumLimits(&limit->u.enumLimits, status), status, 129);
    return 0;
  }
  bool ok = true;
  ZQ_CHECK(zqcheckdef::CheckLimitRules(limit, status, &ok));
  return ok ? 0 : zqcheck::Fail(status, 129);
}

// Every owner is looked at; the last failure is the result.
int CheckContainerOwners(const ZQContainerOwnerObjList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return 0;
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  int result = 0;
  for (uint32_t i = 0; i < list->numItems; ++i) {
    const ZQContainerOwnerObj &owner = list->items[i];
    if (zqcheckdef::NeedsOwnerName(owner.type) && CheckName(owner.ownerName, false, status) >= ZQRETURN_ERROR)
      result = zqcheck::Fail(status, 8800);
  }
  return result;
}

int CheckContainerReferences(ZQReferenceList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return 0;
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) {
    ZQReferenceStruct &ref = list->items[i];
    if (ref.type == 0) return zqcheck::Fail(status, 8802);
    if (!ref.label) return zqcheck::Fail(status, 8803);
    if (ref.dataType == ZQREF_DATA_SERVER_OBJECT) ZQ_CHECK(CheckName(ref.u.name, false, status));
    if (ref.dataType == ZQREF_DATA_EXTERNAL) {
      if (zqcheck::NoArray(&ref.u.extRef.permittedGroups)) return zqcheck::Fail(status, 165);
      ZQ_CHECK(CheckValue(&ref.u.extRef.value, status));
    }
  }
  return 0;
}

int CheckExportItems(const ZQStructItemList *list, bool importing, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return importing ? 0 : zqcheck::Fail(status, 132);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) {
    const ZQStructItemStruct &item = list->items[i];
    bool refused = importing && (item.type == 2 || item.type == 4 || item.type == 103);
    if (!zqcheckdef::IsExportType(item.type) || refused) {
      zqcheck::FailWith(status, 133, item.type);
      return zqcheck::Fail(status, 134);
    }
    ZQ_CHECK_OR(CheckName(item.name, false, status), status, 134);
  }
  return 0;
}

// ---- character menus ----

namespace zqcheckdef {

bool ServerGiven(const char *server) {
  return server[0] && ServerTextLength(server) <= ZQ_MAX_SERVER_SIZE;
}

int CheckQueryMenu(ZQCharMenuQueryStruct *q, ZQStatusList *status) {
  ZQ_CHECK(CheckName(q->schema, false, status));
  if (!ServerGiven(q->server)) return zqcheck::Fail(status, 150);
  ZQ_CHECK(CheckQualifier(&q->qualifier, true, status));
  if (!q->labelField[0] || !q->valueField) return AddStatus(status, ZQRETURN_ERROR, 314, "0");
  ZQ_CHECK(CheckName(q->sampleSchema, true, status));
  return CheckServerName(q->sampleServer, true, status);
}

int CheckSqlMenu(const ZQCharMenuSQLStruct *q, ZQStatusList *status) {
  if (!ServerGiven(q->server)) return zqcheck::Fail(status, 150);
  if (zqcheck::Empty(q->sqlCommand)) return zqcheck::Fail(status, 261);
  if (!q->labelIndex[0] || !q->valueIndex) return AddStatus(status, ZQRETURN_ERROR, 314, "0");
  return 0;
}

int CheckDataDictionaryMenu(const ZQCharMenuDDStruct *q, ZQStatusList *status) {
  if (!ServerGiven(q->server)) return zqcheck::Fail(status, 150);
  if (q->structType == ZQCHAR_MENU_DD_FIELD &&
      (!q->u.fieldDefn.schema[0] || strnlen(q->u.fieldDefn.schema, sizeof q->u.fieldDefn.schema) >= 255))
    return zqcheck::Fail(status, 102);
  return 0;
}

}  // namespace zqcheckdef

int CheckCharMenu(ZQCharMenuStruct *menu, bool allowEmpty, int depth, ZQStatusList *status) {
  if (depth >= 16) return zqcheck::Fail(status, 321);
  if (!menu) return allowEmpty ? 0 : zqcheck::Fail(status, 112);
  switch (menu->menuType) {
    case ZQCHAR_MENU_NONE:
      return 0;
    case ZQCHAR_MENU_LIST:
      return CheckMenuItems(&menu->u.menuList, depth, status);
    case ZQCHAR_MENU_QUERY:
      ZQ_CHECK_OR(zqcheckdef::CheckQueryMenu(&menu->u.menuQuery, status), status, 130);
      return 0;
    case ZQCHAR_MENU_FILE: {
      const ZQCharMenuFileStruct &f = menu->u.menuFile;
      if (f.fileLocation != ZQMENU_FILE_SERVER && f.fileLocation != ZQMENU_FILE_CLIENT)
        return zqcheck::Fail(status, 208);
      if (zqcheck::Empty(f.filename) || ServerTextLength(f.filename) >= 256) return zqcheck::Fail(status, 209);
      return 0;
    }
    case ZQCHAR_MENU_SQL:
      ZQ_CHECK_OR(zqcheckdef::CheckSqlMenu(&menu->u.menuSQL, status), status, 130);
      return 0;
    case ZQCHAR_MENU_SS:
      return strnlen(menu->u.menuSS.menuName, sizeof menu->u.menuSS.menuName) >= 255 ? zqcheck::Fail(status, 130) : 0;
    case ZQCHAR_MENU_DATA_DICTIONARY:
      ZQ_CHECK_OR(zqcheckdef::CheckDataDictionaryMenu(&menu->u.menuDD, status), status, 130);
      return 0;
    default:
      return zqcheck::Fail(status, 206);
  }
}

int CheckMenuItems(ZQCharMenuList *items, int depth, ZQStatusList *status) {
  if (zqcheck::Missing(items)) return zqcheck::Fail(status, 112);
  if (zqcheck::NoArray(items)) return zqcheck::Fail(status, 165);
  if (items->numItems >= 200) return zqcheck::Fail(status, 357);
  for (uint32_t i = 0; i < items->numItems; ++i) {
    ZQCharMenuItemStruct &item = items->items[i];
    ZQ_CHECK_OR(CheckName(item.menuLabel, false, status), status, 130);
    switch (item.menuType) {
      case ZQMENU_TYPE_VALUE:
        if (!item.u.menuValue || ServerTextLength(item.u.menuValue) >= 256) return zqcheck::Fail(status, 130);
        break;
      case ZQMENU_TYPE_MENU:
        ZQ_CHECK(CheckCharMenu(item.u.childMenu, false, depth + 1, status));
        break;
      default:
        return zqcheck::Fail(status, 131);
    }
  }
  return 0;
}
