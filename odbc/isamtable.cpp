// Opening a form as a table: its field definitions in one batch call (one
// call per field when the server refuses the batch), the columns they make,
// the status-history, serial-qualification and currency columns, all in
// name order. Generated names are cut to 254 characters at a character
// boundary.
#include "isamtable.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <new>

#include "isamlabels.h"
#include "mbutil.h"
#include "odbclastmsg.h"
#include "isamstatus.h"
#include "odbcmsg.h"
#include "odbcnames.h"
#include "odbcutil.h"
#include "zqfree.h"
#include "zqschema.h"

const char kSerialQualColumn[] = "ZQSYS_SERIAL_QUAL_COLUMN";
const char kSerialQualColumnAlias[] = "ZQ-SERIAL-QUAL-44923";

namespace {

const uint32_t kEntryIdField = 1;
const uint32_t kDataFields = 1;
const uint32_t kRequired = 1;
const uint32_t kDisplayOnly = 4;
const SDWORD kLongText = 65535;

std::string Limited(const std::string &name) {
  char copy[255];
  StringCopyLimited(copy, name.c_str(), sizeof copy);
  return copy;
}

// One field's definition, from the batch call or the single one.
struct FieldDef {
  std::string name;
  uint32_t dataType = 0, option = 0;
  const ZQFieldLimitStruct *limit = nullptr;
  const ZQDisplayInstanceList *display = nullptr;
};

std::vector<std::string> SelectionNames(const ZQFieldLimitStruct *limit) {
  std::vector<std::string> names;
  if (!limit || limit->dataType != ZQDATA_TYPE_ENUM) return names;
  const ZQEnumLimitsStruct &e = limit->u.enumLimits;
  if (e.listStyle == ZQENUM_STYLE_REGULAR) {
    for (uint32_t i = 0; i < e.u.regularList.numItems; ++i) names.push_back(e.u.regularList.items[i]);
  } else if (e.listStyle == ZQENUM_STYLE_CUSTOM) {
    for (uint32_t i = 0; i < e.u.customList.numItems; ++i) names.push_back(e.u.customList.items[i].itemName);
  }
  return names;
}

// SQL type, precision, scale and searchability by data type; false for a
// data type the layer does not read.
bool DescribeField(uint32_t fieldId, const FieldDef &f, IsamColumn *c) {
  c->scale = 0;
  c->searchable = 1;
  switch (f.dataType) {
    case ZQDATA_TYPE_INTEGER: c->sqlType = SQL_INTEGER; c->precision = 10; break;
    case ZQDATA_TYPE_REAL:
      c->sqlType = SQL_DOUBLE;
      c->precision = 15;
      if (f.limit && f.limit->dataType == ZQDATA_TYPE_REAL) c->scale = SWORD(f.limit->u.realLimits.precision);
      break;
    case ZQDATA_TYPE_CHAR:
    case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY: {
      SDWORD length = kLongText;
      if (f.dataType == ZQDATA_TYPE_CHAR && fieldId == kStatusHistoryField) length = 300;
      else if (f.dataType == ZQDATA_TYPE_CHAR && fieldId == kEntryIdField) length = 15;
      else if (f.limit && f.limit->dataType == ZQDATA_TYPE_CHAR && f.limit->u.charLimits.maxLength)
        length = SDWORD(f.limit->u.charLimits.maxLength);
      c->sqlType = length > 1024 ? SQL_LONGVARCHAR : SQL_CHAR;
      c->precision = length > 1024 ? kLongText : length;
      break;
    }
    case ZQDATA_TYPE_DIARY:
    case ZQDATA_TYPE_ATTACH: c->sqlType = SQL_LONGVARCHAR; c->precision = kLongText; break;
    case ZQDATA_TYPE_ENUM:
      c->sqlType = SQL_CHAR;
      c->precision = 255;
      c->selectionNames = SelectionNames(f.limit);
      break;
    case ZQDATA_TYPE_TIME: c->sqlType = SQL_TIMESTAMP; c->precision = 26; break;
    case ZQDATA_TYPE_BITMASK: c->sqlType = SQL_INTEGER; c->precision = 10; c->searchable = 0; break;
    case ZQDATA_TYPE_BYTES: c->sqlType = SQL_LONGVARBINARY; c->precision = kLongText; c->searchable = 0; break;
    case ZQDATA_TYPE_DECIMAL:
      c->sqlType = SQL_DECIMAL;
      c->precision = 50;
      if (f.limit && f.limit->dataType == ZQDATA_TYPE_DECIMAL) c->scale = SWORD(f.limit->u.decimalLimits.precision);
      break;
    case ZQDATA_TYPE_CURRENCY:
      c->sqlType = SQL_DECIMAL;
      c->precision = 50;
      c->currency = true;
      c->currencyPart = 1;
      if (f.limit && f.limit->dataType == ZQDATA_TYPE_CURRENCY) c->scale = SWORD(f.limit->u.currencyLimits.precision);
      break;
    case ZQDATA_TYPE_DATE: c->sqlType = SQL_DATE; c->precision = 26; break;
    case ZQDATA_TYPE_TIME_OF_DAY: c->sqlType = SQL_TIME; c->precision = 26; break;
    default: return false;
  }
  return true;
}

// Everything the open asked of the server, freed together.
struct Definitions {
  ZQInternalIdList ids{};
  ZQBooleanList exist{};
  ZQNameList names{};
  ZQUnsignedIntList types{}, options{};
  ZQFieldLimitList limits{};
  ZQDisplayInstanceListList displays{};
  std::vector<ZQFieldLimitStruct> singleLimits;
  std::vector<ZQDisplayInstanceList> singleDisplays;
  std::vector<FieldDef> fields;
  ~Definitions() {
    FreeZQInternalIdList(&ids, 0);
    FreeZQBooleanList(&exist, 0);
    FreeZQNameList(&names, 0);
    FreeZQUnsignedIntList(&types, 0);
    FreeZQUnsignedIntList(&options, 0);
    FreeZQFieldLimitList(&limits, 0);
    FreeZQDisplayInstanceListList(&displays, 0);
    for (ZQFieldLimitStruct &l : singleLimits) FreeZQFieldLimitStruct(&l, 0);
    for (ZQDisplayInstanceList &l : singleDisplays) FreeZQDisplayInstanceList(&l, 0);
  }
};

// Field definitions in list order: the batch call, else one call per field.
unsigned short ReadFields(IsamConnection &c, const std::string &form, Definitions &d) {
  Status status;
  if (ZQGetMultipleFields(&c.control, form.c_str(), &d.ids, &d.exist, nullptr, &d.names, nullptr, &d.types,
                          &d.options, nullptr, nullptr, nullptr, &d.limits, &d.displays, nullptr, nullptr, nullptr,
                          nullptr, nullptr, &status) <= 1) {
    for (uint32_t i = 0; i < d.ids.numItems; ++i) {
      if (i >= d.names.numItems) return ServerFailure(c, status);
      FieldDef f;
      f.name = d.names.items[i];
      f.dataType = i < d.types.numItems ? d.types.items[i] : 0;
      f.option = i < d.options.numItems ? d.options.items[i] : 0;
      f.limit = i < d.limits.numItems ? &d.limits.items[i] : nullptr;
      f.display = i < d.displays.numItems ? &d.displays.items[i] : nullptr;
      d.fields.push_back(f);
    }
    return kOdbcOk;
  }
  d.singleLimits.resize(d.ids.numItems);
  d.singleDisplays.resize(d.ids.numItems);
  for (uint32_t i = 0; i < d.ids.numItems; ++i) {
    Status one;
    ZQNameType name = {};
    FieldDef f;
    if (ZQGetField(&c.control, form.c_str(), d.ids.items[i], name, nullptr, &f.dataType, &f.option, nullptr,
                   nullptr, nullptr, &d.singleLimits[i], &d.singleDisplays[i], nullptr, nullptr, nullptr, nullptr,
                   nullptr, &one) > 1)
      return ServerFailure(c, one);
    f.name = name;
    f.limit = &d.singleLimits[i];
    f.display = &d.singleDisplays[i];
    d.fields.push_back(f);
  }
  return kOdbcOk;
}

void AddStatusHistoryColumns(const IsamConnection &c, const std::vector<std::string> &statusNames,
                             const std::string &historyName, SWORD historyPosition, std::vector<IsamColumn> &columns) {
  std::string history = historyName.empty() ? "Status History" : historyName;
  if (c.useUnderscores) UtilMakeUnderscoreName(history.data());
  const char separator = c.nameReplace ? '-' : '.';
  for (size_t k = 0; k < statusNames.size(); ++k) {
    for (uint32_t part : {1u, 2u}) {
      const char *suffix = part == 1 ? "USER" : "TIME";
      const std::string &status = statusNames[k];
      IsamColumn col;
      if (c.useUnderscores) {
        col.name = history + "_" + status + "_" + suffix;
        col.alternateName = "Status_History_" + status + "_" + suffix;
      } else {
        col.name = history + separator + status + separator + suffix;
        col.alternateName = std::string("Status-History") + separator + status + separator + suffix;
      }
      col.name = Limited(col.name);
      col.alternateName = Limited(col.alternateName);
      col.sqlType = part == 1 ? SQL_CHAR : SQL_TIMESTAMP;
      col.precision = part == 1 ? 254 : 26;
      col.fieldId = kStatusHistoryField;
      col.valuePosition = historyPosition;
      col.statusHistory = true;
      col.statusIndex = static_cast<unsigned short>(k);
      col.statusPart = part;
      col.searchable = 1;
      col.nullable = 1;
      columns.push_back(col);
    }
  }
}

void AddCurrencyColumns(const IsamConnection &c, const FieldDef &f, IsamColumn &base,
                        std::vector<IsamColumn> &columns) {
  const std::string separator = c.useUnderscores ? "_" : c.nameReplace ? "-" : ".";
  auto extra = [&](const std::string &suffix, uint32_t part, SWORD type, SDWORD precision, SWORD scale) {
    IsamColumn col;
    col.name = Limited(base.name + separator + suffix);
    col.fieldId = base.fieldId;
    col.valuePosition = base.valuePosition;
    col.nullable = base.nullable;
    col.currency = true;
    col.currencyPart = part;
    col.sqlType = type;
    col.precision = precision;
    col.scale = scale;
    col.searchable = 1;
    return col;
  };
  std::vector<IsamColumn> added;
  added.push_back(extra("Type", 2, SQL_CHAR, 3, 0));
  added.push_back(extra("Date", 3, SQL_TIMESTAMP, 26, 0));
  if (f.limit && f.limit->dataType == ZQDATA_TYPE_CURRENCY) {
    const ZQCurrencyDetailList &functional = f.limit->u.currencyLimits.functionalCurrencies;
    for (uint32_t j = 0; j < functional.numItems; ++j) {
      IsamColumn col = extra(functional.items[j].currencyCode, 4, SQL_DECIMAL, 50,
                             SWORD(functional.items[j].precision));
      StringCopyLimited(col.currencyCode, functional.items[j].currencyCode, sizeof col.currencyCode);
      added.push_back(col);
    }
  }
  base.name = Limited(base.name + separator + "Value");
  columns.insert(columns.end(), added.begin(), added.end());
}

bool NameMatches(const IsamColumn &col, const char *name) {
  if (mbstricmp(col.name.c_str(), name) == 0) return true;
  return col.fieldId == kStatusHistoryField && mbstricmp(col.alternateName.c_str(), name) == 0;
}

std::string UnderscoreForm(const std::string &name) {
  std::string copy = Limited(name);
  UtilMakeUnderscoreName(copy.data());
  return copy;
}

}  // namespace

unsigned short ISAMOpenTable(IsamConnection *connection, const char *name, short, IsamTable **table) {
  *table = nullptr;
  IsamConnection &c = *connection;
  const std::string form = GetRealSchemaName(c, name ? name : "");
  {
    Status status;
    ZQTimestamp changed = 0;
    if (ZQGetSchema(&c.control, form.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, &changed, nullptr, nullptr, nullptr, nullptr, &status) > 1)
      return ServerFailure(c, status);
  }
  // The status values; a form without a status field has none.
  std::vector<std::string> statusNames;
  {
    Status status;
    ZQNameType statusName = {};
    ZQFieldLimitStruct limit{};
    if (ZQGetField(&c.control, form.c_str(), kStatusField, statusName, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, &limit, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status) <= 1)
      statusNames = SelectionNames(&limit);
    FreeZQFieldLimitStruct(&limit, 0);
  }
  Definitions d;
  {
    Status status;
    if (ZQGetListField(&c.control, form.c_str(), kDataFields, 0, &d.ids, &status) > 1) return ServerFailure(c, status);
  }
  if (unsigned short rc = ReadFields(c, form, d)) return rc;

  IsamTable *t = new (std::nothrow) IsamTable;
  if (!t) return c.lastError = kOdbcMemory;
  t->formName = form;
  t->connection = connection;
  std::string historyName;
  SWORD historyPosition = -1;
  std::vector<IsamColumn> &columns = t->columns;
  for (size_t i = 0; i < d.fields.size(); ++i) {
    const FieldDef &f = d.fields[i];
    IsamColumn col;
    col.fieldId = d.ids.items[i];
    col.valuePosition = SWORD(i);
    if (col.fieldId == kStatusHistoryField) {
      historyName = f.name;
      historyPosition = SWORD(i);
    }
    col.displayOnly = f.option == kDisplayOnly;
    col.name = f.name;
    if (c.useUnderscores) UtilMakeUnderscoreName(col.name.data());
    else UtilReplaceNameSeparators(col.name.data(), c.nameReplace);
    col.nullable = f.option == kRequired ? 0 : 1;
    if (!DescribeField(col.fieldId, f, &col)) {
      delete t;
      return c.lastError = kIsamError;
    }
    if (f.dataType == ZQDATA_TYPE_ENUM && !c.reportLocale.empty())
      col.displayNames = SelectionDisplayNames(c, form, f.display, col.selectionNames);
    columns.push_back(col);
  }
  t->fieldColumns = static_cast<unsigned short>(columns.size());
  AddStatusHistoryColumns(c, statusNames, historyName, historyPosition, columns);
  IsamColumn serial;
  serial.name = serial.alternateName = kSerialQualColumn;
  serial.sqlType = SQL_CHAR;
  serial.precision = 254;
  serial.serial = true;
  columns.push_back(serial);
  for (size_t i = 0; i < t->fieldColumns; ++i)
    if (columns[i].currency) AddCurrencyColumns(c, d.fields[i], columns[i], columns);
  std::stable_sort(columns.begin(), columns.end(),
                   [](const IsamColumn &a, const IsamColumn &b) { return strcoll(a.name.c_str(), b.name.c_str()) < 0; });
  *table = t;
  return kOdbcOk;
}

IsamTable::~IsamTable() {
  FreeZQQualifierStruct(&qualifier, 0);
  FreeZQEntryListList(&listed, 0);
  FreeZQFieldValueListList(&blockValues, 0);
  FreeZQEntryListFieldValueList(&withValues, 0);
  FreeZQSortList(&sortList, 0);
}

unsigned short ISAMCloseTable(IsamTable *table) {
  delete table;
  return kOdbcOk;
}

unsigned short ISAMFindColumnIdByName(const IsamTable *table, const char *name, uint32_t *fieldId, int *column) {
  if (!fieldId) return kOdbcOk;
  *fieldId = 0;
  *column = -1;
  if (!table || !name) return kOdbcOk;
  const std::vector<IsamColumn> &columns = table->columns;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (NameMatches(columns[i], name)) {
      *fieldId = columns[i].fieldId;
      *column = int(i);
      return kOdbcOk;
    }
  }
  const std::string sought = UnderscoreForm(name);
  for (size_t i = 0; i < columns.size(); ++i) {
    const IsamColumn &col = columns[i];
    bool match = mbstricmp(UnderscoreForm(col.name).c_str(), sought.c_str()) == 0 ||
                 (col.fieldId == kStatusHistoryField &&
                  mbstricmp(UnderscoreForm(col.alternateName).c_str(), sought.c_str()) == 0);
    if (match) {
      *fieldId = col.fieldId;
      *column = int(i);
      return kOdbcOk;
    }
  }
  return kOdbcOk;
}

unsigned short ISAMFindColumnById(const IsamTable *table, uint32_t fieldId, int *column) {
  *column = -1;
  for (size_t i = 0; table && i < table->columns.size(); ++i) {
    if (table->columns[i].fieldId == fieldId) {
      *column = int(i);
      break;
    }
  }
  return kOdbcOk;
}

unsigned short ISAMCreateTable(IsamConnection *, const char *, IsamTable **table) {
  *table = nullptr;
  return kIsamNotSupported;
}

unsigned short ISAMAddColumn(IsamTable *, const char *, SWORD, UDWORD, UDWORD) { return kIsamNotSupported; }

unsigned short ISAMDeleteTable(IsamConnection *, const char *) { return kIsamNotSupported; }
