// Restrictions to a server qualification, the sort list, and the scan of a
// table's rows.
#include "isamfetch.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "odbcconv.h"
#include "odbclastmsg.h"
#include "isamstatus.h"
#include "odbcmsg.h"
#include "odbcqualcodec.h"
#include "zqalloc.h"
#include "zqdate.h"
#include "zqencode.h"
#include "zqfree.h"
#include "zqquery.h"

namespace {

const uint32_t kGroupListFields[] = {104, 112};

unsigned short Fail(IsamTable &t, unsigned short code) { return t.connection->lastError = code; }


char *CopyText(const void *text, SDWORD length) {
  const char *source = static_cast<const char *>(text);
  size_t n = length == SQL_NTS ? strlen(source) : length < 0 ? 0 : size_t(length);
  char *copy = static_cast<char *>(ZQMalloc(n + 1));
  if (!copy) return nullptr;
  memcpy(copy, source, n);
  copy[n] = '\0';
  return copy;
}

// The right side of a restriction by its value type.
unsigned short RestrictionValue(const IsamConnection &c, const IsamColumn &col, SWORD type, const void *value,
                                SDWORD length, ZQValueStruct *out) {
  switch (type) {
    case SQL_C_CHAR: {
      std::string text(static_cast<const char *>(value),
                       length == SQL_NTS ? strlen(static_cast<const char *>(value)) : length < 0 ? 0 : size_t(length));
      if (!col.selectionNames.empty()) {
        const size_t count = col.selectionNames.size();
        std::vector<char> names(count * 255);
        for (size_t i = 0; i < count; ++i) snprintf(&names[i * 255], 255, "%s", col.selectionNames[i].c_str());
        out->dataType = ZQDATA_TYPE_ENUM;
        out->u.enumVal = uint32_t(UtilMapStringToEnumValue(text.c_str(), unsigned(count),
                                                           reinterpret_cast<const char(*)[255]>(names.data())));
      } else if (col.sqlType == SQL_FLOAT || col.sqlType == SQL_REAL || col.sqlType == SQL_DOUBLE) {
        out->dataType = ZQDATA_TYPE_REAL;
        out->u.realVal = strtod(text.c_str(), nullptr);
      } else if (col.sqlType == SQL_INTEGER || col.sqlType == SQL_SMALLINT) {
        out->dataType = ZQDATA_TYPE_INTEGER;
        out->u.intVal = int32_t(strtol(text.c_str(), nullptr, 10));
      } else {
        out->dataType = col.sqlType == SQL_DECIMAL ? ZQDATA_TYPE_DECIMAL : ZQDATA_TYPE_CHAR;
        out->u.charVal = CopyText(text.data(), SDWORD(text.size()));
        if (!out->u.charVal) return kIsamError;
      }
      return kOdbcOk;
    }
    case SQL_C_LONG:
    case SQL_C_SHORT: {
      int32_t v;
      memcpy(&v, value, 4);
      out->dataType = ZQDATA_TYPE_INTEGER;
      out->u.intVal = v;
      return kOdbcOk;
    }
    case SQL_C_FLOAT:
    case SQL_C_DOUBLE: {
      memcpy(&out->u.realVal, value, 8);
      out->dataType = ZQDATA_TYPE_REAL;
      return kOdbcOk;
    }
    case SQL_C_DATE: {
      DATE_STRUCT d;
      memcpy(&d, value, sizeof d);
      ZQDateStruct date{d.year, d.month, d.day};
      int day = 0;
      Status status;
      ZQDateToJulianDate(const_cast<ZQControlStruct *>(&c.control), &date, &day, &status);
      out->dataType = ZQDATA_TYPE_DATE;
      out->u.dateVal = day;
      return kOdbcOk;
    }
    case SQL_C_TIME: {
      TIME_STRUCT t;
      memcpy(&t, value, sizeof t);
      time_t seconds = 0;
      UtilConvertTIMEToCTime(&t, &seconds);
      out->dataType = ZQDATA_TYPE_TIME_OF_DAY;
      out->u.timeOfDayVal = int32_t(seconds);
      return kOdbcOk;
    }
    case SQL_C_TIMESTAMP: {
      TIMESTAMP_STRUCT ts;
      memcpy(&ts, value, sizeof ts);
      time_t seconds = 0;
      UtilConvertTIMESTAMPToCTime(&ts, &seconds);
      out->dataType = ZQDATA_TYPE_TIME;
      out->u.timeVal = ZQTimestamp(seconds);
      return kOdbcOk;
    }
    default: return kIsamError;
  }
}

unsigned short RelOp(IsamTable &t, int column, int op, SWORD type, const void *value, SDWORD length,
                     ZQQualifierStruct *node) {
  static const uint32_t kOperations[] = {0, ZQREL_OP_EQUAL, ZQREL_OP_NOT_EQUAL, ZQREL_OP_LESS_EQUAL,
                                         ZQREL_OP_LESS, ZQREL_OP_GREATER_EQUAL, ZQREL_OP_GREATER};
  if (column == kSerialQualColumnNumber) {
    // An encoded qualification goes to the server as it stands.
    std::string text(static_cast<const char *>(value),
                     length == SQL_NTS ? strlen(static_cast<const char *>(value)) : length < 0 ? 0 : size_t(length));
    const char *cursor = text.c_str();
    // The decoder's own code (402 for a malformed text) is this call's result.
    int rc = DecodeZQQualifierStruct(&cursor, node);
    return rc ? Fail(t, uint16_t(rc)) : uint16_t(kOdbcOk);
  }
  if (op < kOpEqual || op > kOpGreater || column < 0 || size_t(column) >= t.columns.size()) return kIsamError;
  const IsamColumn &col = t.columns[size_t(column)];
  ZQRelOpStruct *rel = static_cast<ZQRelOpStruct *>(ZQCalloc(1, sizeof(ZQRelOpStruct)));
  if (!rel) return kIsamError;
  node->operation = ZQCOND_REL_OP;
  node->u.relOp = rel;
  rel->operation = kOperations[op];
  if (col.statusHistory) {
    rel->operandLeft.tag = ZQSTAT_HISTORY;
    rel->operandLeft.u.statHistory = {col.statusIndex, col.statusPart};
  } else if (col.currency) {
    ZQCurrencyPartStruct *part = static_cast<ZQCurrencyPartStruct *>(ZQCalloc(1, sizeof(ZQCurrencyPartStruct)));
    if (!part) return kIsamError;
    part->fieldId = col.fieldId;
    part->partTag = col.currencyPart;
    if (col.currencyPart == 4) memcpy(part->currencyCode, col.currencyCode, sizeof col.currencyCode);
    rel->operandLeft.tag = ZQCURRENCY_FLD;
    rel->operandLeft.u.currencyField = part;
  } else {
    rel->operandLeft.tag = ZQFIELD;
    rel->operandLeft.u.fieldId = col.fieldId;
  }
  rel->operandRight.tag = ZQVALUE;
  return RestrictionValue(*t.connection, col, type, value, length, &rel->operandRight.u.value);
}

// The value positions of the columns in use, and the field ids to fetch.
std::vector<uint32_t> BuildFieldIdList(IsamTable &t) {
  std::vector<IsamColumn> &columns = t.columns;
  IsamColumn *history = nullptr;
  bool historyInUse = false;
  for (IsamColumn &c : columns) {
    if (c.fieldId == kStatusHistoryField && !c.statusHistory && !history) history = &c;
    if (c.statusHistory && c.inUse) historyInUse = true;
  }
  if (historyInUse && history) history->inUse = true;
  std::vector<uint32_t> ids;
  for (IsamColumn &c : columns) {
    if (!c.inUse || c.statusHistory || c.serial) continue;
    c.valuePosition = SWORD(ids.size());
    ids.push_back(c.fieldId);
  }
  for (IsamColumn &c : columns)
    if (c.statusHistory) c.valuePosition = history && history->inUse ? history->valuePosition : -1;
  return ids;
}

void ReplaceGroupIds(ZQFieldValueList *values, const ZQGroupInfoList &groups) {
  for (uint32_t i = 0; values && i < values->numItems; ++i) {
    ZQFieldValueStruct &v = values->items[i];
    bool groupField = false;
    for (uint32_t id : kGroupListFields) groupField |= v.fieldId == id;
    if (!groupField || v.value.dataType != ZQDATA_TYPE_CHAR || !v.value.u.charVal) continue;
    std::string names = GroupNamesOfIds(v.value.u.charVal, groups);
    char *copy = CopyText(names.c_str(), SDWORD(names.size()));
    if (!copy) continue;
    ZQFree(v.value.u.charVal);
    v.value.u.charVal = copy;
  }
}

// Loads the values of the block holding the current row (block mode) and
// names the groups of the group fields.
unsigned short LoadDataBlock(IsamTable &t) {
  int32_t block = 0;
  int rc = 0;
  if (!t.valuesCameWithList) {
    block = t.currentRow < 0 ? 0 : t.currentRow / kIsamBlockSize;
    if (block == t.loadedBlock && t.currentRow >= 0) return kOdbcOk;
    std::vector<uint32_t> ids = BuildFieldIdList(t);
    ZQInternalIdList idList{uint32_t(ids.size()), ids.data()};
    const uint32_t first = uint32_t(block) * kIsamBlockSize;
    const uint32_t end = std::min<uint32_t>(first + kIsamBlockSize, t.listed.numItems);
    std::vector<ZQEntryIdList> request;
    for (uint32_t i = first; i < end; ++i) request.push_back(t.listed.items[i].entryId);
    ZQEntryIdListList requestList{uint32_t(request.size()), request.data()};
    FreeZQFieldValueListList(&t.blockValues, 0);
    t.blockValues = {};
    ZQBooleanList exists{};
    Status status;
    rc = ZQGetMultipleEntries(&t.connection->control, t.formName.c_str(), &requestList, &idList, &exists,
                              &t.blockValues, &status);
    FreeZQBooleanList(&exists, 0);
    if (rc > 1) {
      FreeZQFieldValueListList(&t.blockValues, 0);
      t.blockValues = {};
      return ServerFailure(*t.connection, status);
    }
  }
  if (rc == 0) {
    ZQGroupInfoList groups{};
    Status status;
    if (ZQGetListGroup(&t.connection->control, nullptr, nullptr, &groups, &status) > 1) {
      FreeZQGroupInfoList(&groups, 0);
      return ServerFailure(*t.connection, status);
    }
    if (t.valuesCameWithList) {
      for (uint32_t i = 0; i < t.withValues.numItems; ++i) ReplaceGroupIds(t.withValues.items[i].entryValues, groups);
    } else {
      for (uint32_t i = 0; i < t.blockValues.numItems; ++i) ReplaceGroupIds(&t.blockValues.items[i], groups);
    }
    FreeZQGroupInfoList(&groups, 0);
  }
  t.loadedBlock = block;
  return kOdbcOk;
}

}  // namespace

std::string GroupNamesOfIds(const char *text, const ZQGroupInfoList &groups) {
  std::string out;
  const char *at = text;
  for (;;) {
    while (*at == ' ' || *at == '\t' || *at == ';' || (*at >= 'A' && *at <= 'Z') || (*at >= 'a' && *at <= 'z')) ++at;
    if (!*at) break;
    char *end = nullptr;
    unsigned long id = strtoul(at, &end, 10);
    std::string name = std::to_string(id);
    for (uint32_t g = 0; g < groups.numItems; ++g) {
      if (groups.items[g].groupId == id && groups.items[g].groupName.numItems) {
        name = groups.items[g].groupName.items[0];
        break;
      }
    }
    out += ' ' + name;
    at = strchr(end && end != at ? end : at, ';');
    if (!at) break;
  }
  return out;
}

bool ReplaceInOperator(ZQQualifierStruct *root) {
  std::vector<ZQQualifierStruct *> pending{root};
  while (!pending.empty()) {
    ZQQualifierStruct *q = pending.back();
    pending.pop_back();
    if (!q) continue;
    if (q->operation == ZQCOND_AND || q->operation == ZQCOND_OR) {
      pending.push_back(q->u.andor.operandLeft);
      pending.push_back(q->u.andor.operandRight);
      continue;
    }
    if (q->operation == ZQCOND_NOT) {
      pending.push_back(q->u.notQual);
      continue;
    }
    if (q->operation != ZQCOND_REL_OP || !q->u.relOp || q->u.relOp->operation != ZQREL_OP_IN) continue;
    ZQRelOpStruct *rel = q->u.relOp;
    ZQFieldValueOrArithStruct *field = nullptr, *set = nullptr;
    if (rel->operandLeft.tag == ZQFIELD && rel->operandRight.tag == ZQVALUE_SET) {
      field = &rel->operandLeft;
      set = &rel->operandRight;
    } else if (rel->operandRight.tag == ZQFIELD && rel->operandLeft.tag == ZQVALUE_SET) {
      field = &rel->operandRight;
      set = &rel->operandLeft;
    } else {
      continue;
    }
    ZQValueList values = set->u.valueSet;
    if (values.numItems == 0) {
      FreeZQValueList(&set->u.valueSet, 0);
      set->tag = ZQVALUE;
      set->u.value = ZQValueStruct{};
      continue;
    }
    if (values.numItems == 1) {
      rel->operation = ZQREL_OP_EQUAL;
      ZQValueStruct only = values.items[0];
      ZQFree(values.items);
      set->tag = ZQVALUE;
      set->u.value = only;
      continue;
    }
    // OR(f = last, f IN rest): the rest is rewritten in turn.
    ZQQualifierStruct *equal = static_cast<ZQQualifierStruct *>(ZQCalloc(1, sizeof(ZQQualifierStruct)));
    ZQQualifierStruct *moved = static_cast<ZQQualifierStruct *>(ZQCalloc(1, sizeof(ZQQualifierStruct)));
    ZQRelOpStruct *equalRel = static_cast<ZQRelOpStruct *>(ZQCalloc(1, sizeof(ZQRelOpStruct)));
    if (!equal || !moved || !equalRel) {
      ZQFree(equal);
      ZQFree(moved);
      ZQFree(equalRel);
      return false;
    }
    equalRel->operation = ZQREL_OP_EQUAL;
    equalRel->operandLeft.tag = ZQFIELD;
    equalRel->operandLeft.u.fieldId = field->u.fieldId;
    equalRel->operandRight.tag = ZQVALUE;
    equalRel->operandRight.u.value = values.items[values.numItems - 1];
    --set->u.valueSet.numItems;
    equal->operation = ZQCOND_REL_OP;
    equal->u.relOp = equalRel;
    *moved = *q;
    q->operation = ZQCOND_OR;
    q->u.andor.operandLeft = equal;
    q->u.andor.operandRight = moved;
    pending.push_back(moved);
  }
  return true;
}

unsigned short ISAMRestrict(IsamTable *table, int count, const int *columns, const int *operators,
                            const SWORD *valueTypes, const void *const *values, const SDWORD *lengths) {
  if (count <= 0) return kOdbcOk;
  IsamTable &t = *table;
  FreeZQQualifierStruct(&t.qualifier, 0);
  t.qualifier = {};
  // AND(AND(r1, r2), r3): each new restriction joins on the right.
  for (int i = 0; i < count; ++i) {
    ZQQualifierStruct *node = &t.qualifier;
    if (i > 0) {
      ZQQualifierStruct *left = static_cast<ZQQualifierStruct *>(ZQCalloc(1, sizeof(ZQQualifierStruct)));
      ZQQualifierStruct *right = static_cast<ZQQualifierStruct *>(ZQCalloc(1, sizeof(ZQQualifierStruct)));
      if (!left || !right) {
        ZQFree(left);
        ZQFree(right);
        return Fail(t, kIsamError);
      }
      *left = t.qualifier;
      t.qualifier.operation = ZQCOND_AND;
      t.qualifier.u.andor.operandLeft = left;
      t.qualifier.u.andor.operandRight = right;
      node = right;
    }
    unsigned short rc = RelOp(t, columns[i], operators[i], valueTypes[i], values[i], lengths[i], node);
    if (rc) return Fail(t, rc);
  }
  return kOdbcOk;
}

unsigned short ISAMSort(IsamTable *table, int count, const int *columns, const bool *descending) {
  IsamTable &t = *table;
  FreeZQSortList(&t.sortList, 0);
  t.sortList = {};
  if (count <= 0) return kOdbcOk;
  t.sortList.items = static_cast<ZQSortStruct *>(ZQCalloc(size_t(count), sizeof(ZQSortStruct)));
  if (!t.sortList.items) return Fail(t, kIsamError);
  for (int i = 0; i < count; ++i) {
    if (columns[i] < 0 || size_t(columns[i]) >= t.columns.size()) return Fail(t, kIsamError);
    t.sortList.items[i] = {t.columns[size_t(columns[i])].fieldId,
                           uint32_t(descending[i] ? ZQSORT_DESCENDING : ZQSORT_ASCENDING)};
    t.sortList.numItems = uint32_t(i + 1);
  }
  return kOdbcOk;
}

unsigned short ISAMRewind(IsamTable *table) {
  table->listCallNeeded = true;
  table->listWithFieldsTried = false;
  table->valuesCameWithList = false;
  table->loadedBlock = 0;
  table->currentRow = -1;
  return kOdbcOk;
}

unsigned short ISAMNextRecord(IsamTable *table) {
  IsamTable &t = *table;
  t.connection->lastError = 0;
  if (t.listCallNeeded) {
    if (!ReplaceInOperator(&t.qualifier)) return Fail(t, kIsamError);
    FreeZQEntryListFieldValueList(&t.withValues, 0);
    FreeZQEntryListList(&t.listed, 0);
    t.withValues = {};
    t.listed = {};
    uint32_t matches = 0;
    if (!t.listWithFieldsTried) {
      t.listWithFieldsTried = true;
      std::vector<uint32_t> ids = BuildFieldIdList(t);
      std::vector<ZQEntryListFieldStruct> fields;
      for (uint32_t id : ids) fields.push_back(ZQEntryListFieldStruct{id, 20, ""});
      ZQEntryListFieldList fieldList{uint32_t(fields.size()), fields.data()};
      Status status;
      if (ZQGetListEntryWithFields(&t.connection->control, t.formName.c_str(), &t.qualifier, &fieldList,
                                   &t.sortList, 0, 0, 0, &t.withValues, &matches, &status) <= 1)
        t.valuesCameWithList = true;
    }
    if (!t.valuesCameWithList) {
      FreeZQEntryListFieldValueList(&t.withValues, 0);
      t.withValues = {};
      Status status;
      if (ZQGetListEntry(&t.connection->control, t.formName.c_str(), &t.qualifier, nullptr, &t.sortList, 0, 0, 0,
                         &t.listed, &matches, &status) > 1)
        return ServerFailure(*t.connection, status);
    }
    if (matches == 0) return Fail(t, kIsamNoData);
    t.listCallNeeded = false;
    t.currentRow = -1;
    if (unsigned short rc = LoadDataBlock(t)) return rc;
  }
  ++t.currentRow;
  const uint32_t rows = t.valuesCameWithList ? t.withValues.numItems : t.listed.numItems;
  if (uint32_t(t.currentRow) >= rows) return Fail(t, kIsamNoData);
  if (!t.valuesCameWithList && LoadDataBlock(t) != kOdbcOk) return Fail(t, kIsamError);
  return kOdbcOk;
}

unsigned short ISAMGetBookmark(const IsamTable *table, int32_t *bookmark) {
  *bookmark = table->currentRow;
  return kOdbcOk;
}

unsigned short ISAMPosition(IsamTable *table, int32_t bookmark) {
  table->currentRow = bookmark;
  if (!table->valuesCameWithList && !table->listCallNeeded) return LoadDataBlock(*table);
  return kOdbcOk;
}

unsigned short ISAMPutData(IsamTable *, int, SWORD, const void *, SDWORD) { return kIsamNotSupported; }
unsigned short ISAMInsertRecord(IsamTable *) { return kIsamNotSupported; }
unsigned short ISAMUpdateRecord(IsamTable *) { return kIsamNotSupported; }
unsigned short ISAMDeleteRecord(IsamTable *) { return kIsamNotSupported; }

const ZQValueStruct *CurrentValue(const IsamTable *t, const IsamColumn &column) {
  if (column.valuePosition < 0 || t->currentRow < 0) return nullptr;
  const ZQFieldValueList *values = nullptr;
  if (t->valuesCameWithList) {
    if (uint32_t(t->currentRow) >= t->withValues.numItems) return nullptr;
    values = t->withValues.items[t->currentRow].entryValues;
  } else {
    uint32_t at = uint32_t(t->currentRow % kIsamBlockSize);
    if (at >= t->blockValues.numItems) return nullptr;
    values = &t->blockValues.items[at];
  }
  if (!values || uint32_t(column.valuePosition) >= values->numItems) return nullptr;
  return &values->items[column.valuePosition].value;
}
