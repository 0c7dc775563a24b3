// Result columns and rows: describing a SELECT's select list or a catalog
// result's columns, binding buffers, stepping rows and delivering column
// values (long texts and binary values piecewise, from an offset kept per
// column). Catalog results take their columns and values from
// odbccatalog.cpp.
#include <windows.h>
#include <sqlext.h>
#include <string.h>

#include <type_traits>

#include "isamdata.h"
#include "isaminfo.h"
#include "odbccatalog.h"
#include "odbcconv.h"
#include "odbcentry.h"
#include "odbcstmtstate.h"
#include "odbctypes.h"
#include "odbcutil.h"
#include "sqleval.h"
#include "sqlexec.h"
#include "sqljoinplan.h"

namespace {

SDWORD SelectNode(const DriverStatement &s) {
  SDWORD node = s.tree ? s.tree[0].node.root.statement : kNoNode;
  return node >= 0 && s.tree[node].kind == NODE_SELECT ? node : kNoNode;
}

// Item icol (from 1) of the select list, or -1.
SDWORD SelectItem(const DriverStatement &s, SDWORD select, UWORD icol) {
  SDWORD item = s.tree[select].node.select.values;
  for (UWORD n = 1; item >= 0 && n < icol; ++n) item = s.tree[item].node.values.next;
  return icol == 0 ? kNoNode : item;
}

SDWORD SelectCount(const DriverStatement &s, SDWORD select) {
  SDWORD count = 0;
  for (SDWORD item = s.tree[select].node.select.values; item >= 0; item = s.tree[item].node.values.next) ++count;
  return count;
}

// A numeric answer in *pfDesc, or a text through the ODBC return rule.
struct Answer {
  bool text = false;
  SQLLEN number = 0;
  const char *string = "";
};

unsigned short Deliver(const Answer &a, SQLPOINTER rgbDesc, SQLSMALLINT cbDescMax, SQLSMALLINT *pcbDesc,
                       SQLLEN *pfDesc) {
  if (!a.text) {
    if (pfDesc) *pfDesc = a.number;
    return kOdbcOk;
  }
  return ReturnString(static_cast<char *>(rgbDesc), cbDescMax, pcbDesc, a.string);
}

// LENGTH, PRECISION and DISPLAY_SIZE of a type row for precision p.
unsigned short SizeOf(SWORD descriptor, const TypeTableRow &row, SDWORD p, SQLLEN *out) {
  bool u = row.unsignedAttribute == 1;
  SQLLEN length, precision, display;
  switch (row.dataType) {
    case SQL_CHAR: case SQL_VARCHAR: case SQL_LONGVARCHAR: length = precision = display = p; break;
    case SQL_NUMERIC: case SQL_DECIMAL: length = p + 2, precision = p, display = p + 2; break;
    case SQL_BIT: length = precision = display = 1; break;
    case SQL_TINYINT: length = 1, precision = 3, display = u ? 3 : 4; break;
    case SQL_SMALLINT: length = 2, precision = 5, display = u ? 5 : 6; break;
    case SQL_INTEGER: length = 4, precision = 10, display = u ? 10 : 11; break;
    case SQL_BIGINT: length = u ? p : p + 1, precision = p, display = u ? p : p + 1; break;
    case SQL_REAL: length = 4, precision = 7, display = 13; break;
    case SQL_FLOAT: case SQL_DOUBLE: length = 8, precision = 15, display = 22; break;
    case SQL_DATE: length = 6, precision = display = 10; break;
    case SQL_TIME: length = 6, precision = display = 8; break;
    case SQL_TIMESTAMP: length = 16, precision = display = 23; break;
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: length = precision = p, display = 2 * p; break;
    default: return kOdbcNotSupported;
  }
  *out = descriptor == SQL_COLUMN_LENGTH ? length : descriptor == SQL_COLUMN_PRECISION ? precision : display;
  return kOdbcOk;
}

unsigned short DescribeSelect(DriverStatement &s, SDWORD select, UWORD icol, UWORD descriptor, Answer *a) {
  if (descriptor == SQL_COLUMN_COUNT) {
    a->number = SelectCount(s, select);
    return kOdbcOk;
  }
  SDWORD item = SelectItem(s, select, icol);
  if (item < 0) return kOdbcColumnId;
  ParseNode *tree = s.tree;
  SDWORD value = tree[item].node.values.value;
  const ParseNode &expression = tree[value];
  bool column = expression.kind == NODE_COLUMN;
  const TypeTableRow *row = column ? ISAMGetColumnType(expression.node.column.table, expression.node.column.column)
                                   : FindTypeRow(expression.sqlType);
  if (!row) return kOdbcIsamFailure;
  switch (descriptor) {
    case SQL_COLUMN_NAME: case SQL_COLUMN_LABEL: {
      a->text = true;
      const char *alias = TreeString(tree, tree[item].node.values.alias);
      const char *name = column ? TreeString(tree, expression.node.column.name) : nullptr;
      a->string = alias ? alias : name ? name : "";
      return kOdbcOk;
    }
    case SQL_COLUMN_TYPE: a->number = row->dataType; return kOdbcOk;
    case SQL_COLUMN_LENGTH: case SQL_COLUMN_PRECISION: case SQL_COLUMN_DISPLAY_SIZE:
      return SizeOf(SWORD(descriptor), *row, expression.precision, &a->number);
    case SQL_COLUMN_SCALE: a->number = expression.scale == -1 ? 0 : expression.scale; return kOdbcOk;
    case SQL_COLUMN_NULLABLE:
      a->number = column && expression.node.column.table
                      ? expression.node.column.table->columns[size_t(expression.node.column.column)].nullable
                      : row->nullable;
      return kOdbcOk;
    case SQL_COLUMN_UNSIGNED: a->number = row->unsignedAttribute == -1 ? 1 : row->unsignedAttribute; return kOdbcOk;
    case SQL_COLUMN_MONEY: a->number = row->money; return kOdbcOk;
    case SQL_COLUMN_UPDATABLE: a->number = SQL_ATTR_READWRITE_UNKNOWN; return kOdbcOk;
    case SQL_COLUMN_AUTO_INCREMENT: a->number = row->autoIncrement == -1 ? 0 : row->autoIncrement; return kOdbcOk;
    case SQL_COLUMN_CASE_SENSITIVE: a->number = row->caseSensitive; return kOdbcOk;
    case SQL_COLUMN_SEARCHABLE: a->number = row->searchable; return kOdbcOk;
    case SQL_COLUMN_TYPE_NAME: a->text = true; a->string = row->typeName; return kOdbcOk;
    case SQL_COLUMN_TABLE_NAME: {
      a->text = true;
      const char *table = column ? TreeString(tree, expression.node.column.tableName) : nullptr;
      a->string = table ? table : "";
      return kOdbcOk;
    }
    case SQL_COLUMN_OWNER_NAME: case SQL_COLUMN_QUALIFIER_NAME: a->text = true; return kOdbcOk;
    default: return kOdbcNotSupported;
  }
}

unsigned short Describe(DriverStatement &s, UWORD icol, UWORD descriptor, Answer *a) {
  if (descriptor >= 1000) return kOdbcDescriptorRange;
  if (s.resultKind == NONE) {
    SDWORD select = SelectNode(s);
    if (select >= 0) return DescribeSelect(s, select, icol, descriptor, a);
    if (descriptor == SQL_COLUMN_COUNT) return kOdbcOk;
    return s.tree ? kOdbcColumnId : kOdbcCursorState;
  }
  if (s.resultKind == SELECT) return DescribeSelect(s, SelectNode(s), icol, descriptor, a);
  const CatalogColumn *columns = nullptr;
  int count = CatalogColumns(s.resultKind, &columns);
  if (descriptor == SQL_COLUMN_COUNT) {
    a->number = count;
    return kOdbcOk;
  }
  if (icol < 1 || icol > count) return kOdbcColumnId;
  if (descriptor > SQL_COLUMN_LABEL) return kOdbcNotSupported;
  const CatalogColumn &c = columns[icol - 1];
  switch (descriptor) {
    case SQL_COLUMN_NAME: case SQL_COLUMN_LABEL: a->text = true; a->string = c.name; break;
    case SQL_COLUMN_TYPE: a->number = c.type; break;
    case SQL_COLUMN_LENGTH: a->number = c.length; break;
    case SQL_COLUMN_PRECISION: case SQL_COLUMN_DISPLAY_SIZE: a->number = c.precision; break;
    case SQL_COLUMN_NULLABLE: a->number = c.nullable; break;
    case SQL_COLUMN_UNSIGNED: a->number = c.isUnsigned; break;
    case SQL_COLUMN_CASE_SENSITIVE:
      a->number = c.caseSensitive == -2 ? ISAMCaseSensitive(s.connection->dataSource) : c.caseSensitive;
      break;
    case SQL_COLUMN_TYPE_NAME: a->text = true; a->string = c.type == SQL_VARCHAR ? "VARCHAR" : c.type == SQL_CHAR ? "CHAR" : c.type == SQL_SMALLINT ? "SMALLINT" : "INTEGER"; break;
    case SQL_COLUMN_TABLE_NAME: case SQL_COLUMN_OWNER_NAME: case SQL_COLUMN_QUALIFIER_NAME: a->text = true; break;
    default: a->number = 0; break;  // scale, money, updatable, auto increment, searchable
  }
  return kOdbcOk;
}

// The default C type of an SQL type for numbers read as SQL_C_DEFAULT or
// SQL_C_BINARY; 0 when there is none.
SWORD DefaultCType(SWORD sqlType) {
  const TypeTableRow *row = FindTypeRow(sqlType);
  if (!row) return 0;
  bool u = row->unsignedAttribute == 1;
  switch (sqlType) {
    case SQL_BIT: return SQL_C_BIT;
    case SQL_TINYINT: return u ? SQL_C_UTINYINT : SQL_C_STINYINT;
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: return SQL_C_BINARY;
    case SQL_INTEGER: return u ? SQL_C_ULONG : SQL_C_SLONG;
    case SQL_SMALLINT: return u ? SQL_C_USHORT : SQL_C_SSHORT;
    case SQL_FLOAT: case SQL_DOUBLE: return SQL_C_DOUBLE;
    case SQL_REAL: return SQL_C_FLOAT;
    case SQL_BIGINT: case SQL_LONGVARCHAR: case SQL_CHAR: case SQL_NUMERIC: case SQL_DECIMAL: case SQL_VARCHAR:
      return SQL_C_CHAR;
    default: return 0;
  }
}

SQLRETURN Convert(DriverStatement &s, SWORD sourceType, const void *value, SDWORD length, SWORD cType,
                  SQLPOINTER rgbValue, SQLLEN cbValueMax, SQLLEN *pcbValue) {
  SDWORD out = 0;
  unsigned short rc = ConvertSqlToC(sourceType, GetUnsignedAttribute(sourceType), value, length, &s.columnOffset,
                                    cType, rgbValue, SDWORD(cbValueMax), &out);
  if (pcbValue && (rc == kOdbcOk || rc == kOdbcTruncated)) *pcbValue = out;
  return StatusResult(s.errorCode, rc);
}

// Straight from the table for text and binary columns, so long values
// come piecewise from the table layer. A table on an outer join's NULL
// row stands on whatever entry it was read last: its columns go through
// the evaluator, which reads them NULL.
bool ReadsFromTable(const ParseNode &e, const DriverStatement &s, SWORD cType) {
  if (e.kind != NODE_COLUMN || e.node.column.inGroup || s.distinctFile || !e.node.column.table) return false;
  if (OnNullRow(s, e.node.column.table)) return false;
  SWORD t = e.node.column.table->columns[size_t(e.node.column.column)].sqlType;
  bool text = t == SQL_CHAR || t == SQL_VARCHAR || t == SQL_LONGVARCHAR;
  bool binary = t == SQL_BINARY || t == SQL_VARBINARY || t == SQL_LONGVARBINARY;
  return (text || binary) && (cType == SQL_C_CHAR || cType == SQL_C_BINARY);
}

SQLRETURN GetSelectData(DriverStatement &s, UWORD icol, SWORD cType, SQLPOINTER rgbValue, SQLLEN cbValueMax,
                        SQLLEN *pcbValue) {
  SDWORD item = SelectItem(s, SelectNode(s), icol);
  if (item < 0) return StatusResult(s.errorCode, kOdbcColumnId);
  SDWORD node = s.tree[item].node.values.value;
  if (ReadsFromTable(s.tree[node], s, cType)) {
    const ParseNode &e = s.tree[node];
    SWORD t = e.node.column.table->columns[size_t(e.node.column.column)].sqlType;
    bool binaryColumn = t == SQL_BINARY || t == SQL_VARBINARY || t == SQL_LONGVARBINARY;
    SWORD asked = binaryColumn && cType == SQL_C_BINARY ? SQL_C_BINARY : SQL_C_CHAR;
    SDWORD length = 0;
    unsigned short rc = ISAMGetData(e.node.column.table, e.node.column.column, s.columnOffset, asked, rgbValue,
                                    SDWORD(cbValueMax), &length, nullptr, nullptr);
    if (rc == kOdbcOk || rc == kIsamTruncated) {
      SDWORD step = asked == SQL_C_CHAR ? SDWORD(cbValueMax) - 1 : SDWORD(cbValueMax);
      if (length >= cbValueMax) s.columnOffset += step < 0 ? 0 : step;
      else if (length > 0) s.columnOffset += length;
      if (pcbValue) *pcbValue = length;
    }
    if (rc == kIsamTruncated) return StatusResult(s.errorCode, kOdbcTruncated);
    if (rc) {
      s.errorCode = rc;
      ISAMGetErrorMessage(s.connection->dataSource, s.isamMessage);
      return SQL_ERROR;
    }
    return SQL_SUCCESS;
  }
  if (unsigned short rc = EvaluateExpression(s, s.tree, node)) return StatusResult(s.errorCode, rc);
  ParseNode &e = s.tree[node];
  if (e.isNull) {
    if (pcbValue) *pcbValue = SQL_NULL_DATA;
    return SQL_SUCCESS;
  }
  switch (e.valueType) {
    case SQL_CHAR: return Convert(s, SQL_C_CHAR, e.value.text, SQL_NTS, cType, rgbValue, cbValueMax, pcbValue);
    case SQL_NUMERIC: case SQL_INTEGER: case SQL_DOUBLE: {
      if (cType == SQL_C_DEFAULT || cType == SQL_C_BINARY) {
        if (!FindTypeRow(e.sqlType)) return StatusResult(s.errorCode, kOdbcIsamFailure);
        cType = DefaultCType(e.sqlType);
        if (!cType) return StatusResult(s.errorCode, kOdbcNotSupported);
      }
      if (e.valueType == SQL_NUMERIC) {
        const char *text = e.value.text && *e.value.text ? e.value.text : "0";
        return Convert(s, SQL_C_CHAR, text, SQL_NTS, cType, rgbValue, cbValueMax, pcbValue);
      }
      if (e.valueType == SQL_INTEGER) {
        int32_t whole = int32_t(e.value.number);
        return Convert(s, SQL_C_LONG, &whole, 4, cType, rgbValue, cbValueMax, pcbValue);
      }
      double number = e.value.number;
      return Convert(s, SQL_C_DOUBLE, &number, 8, cType, rgbValue, cbValueMax, pcbValue);
    }
    case SQL_DATE: return Convert(s, SQL_C_DATE, &e.value.date, 6, cType, rgbValue, cbValueMax, pcbValue);
    case SQL_TIME: return Convert(s, SQL_C_TIME, &e.value.time, 6, cType, rgbValue, cbValueMax, pcbValue);
    case SQL_TIMESTAMP:
      return Convert(s, SQL_C_TIMESTAMP, &e.value.timestamp, 16, cType, rgbValue, cbValueMax, pcbValue);
    case SQL_BINARY: {
      int32_t length = 0;
      memcpy(&length, e.value.text, 4);
      return Convert(s, SQL_C_BINARY, e.value.text + 4, length, cType, rgbValue, cbValueMax, pcbValue);
    }
    default: return StatusResult(s.errorCode, kOdbcNotSupported);
  }
}

SQLRETURN GetData(DriverStatement &s, UWORD icol, SWORD cType, SQLPOINTER rgbValue, SQLLEN cbValueMax,
                  SQLLEN *pcbValue) {
  if (s.rowPosition < 0 || s.resultKind == NONE) return StatusResult(s.errorCode, kOdbcCursorState);
  if (icol != s.currentColumn) {
    s.currentColumn = icol;
    s.columnOffset = 0;
  }
  if (s.resultKind == SELECT) return GetSelectData(s, icol, cType, rgbValue, cbValueMax, pcbValue);
  CatalogValue value;
  if (unsigned short rc = GetCatalogValue(s, icol, &value)) return StatusResult(s.errorCode, rc);
  if (value.isNull) {
    if (pcbValue) *pcbValue = SQL_NULL_DATA;
    return SQL_SUCCESS;
  }
  return Convert(s, value.cType, value.data, value.length, cType, rgbValue, cbValueMax, pcbValue);
}

unsigned short AdvanceSelect(DriverStatement &s) {
  if (s.currentParameter >= 0 || s.needData) return kOdbcCursorState;
  return NextResultRow(s, s.tree);
}

}  // namespace

SDWORD GetUnsignedAttribute(SWORD sqlType) {
  const TypeTableRow *row = FindTypeRow(sqlType);
  return row && row->unsignedAttribute != -1 ? row->unsignedAttribute : 0;
}

SQLRETURN SQL_API SQLColAttributes(SQLHSTMT hstmt, SQLUSMALLINT icol, SQLUSMALLINT fDescType, SQLPOINTER rgbDesc,
                                   SQLSMALLINT cbDescMax, SQLSMALLINT *pcbDesc, SQLLEN *pfDesc) {
  return OnStatement(hstmt, "Fetch:SQLColAttributes in", [&](DriverStatement &s) {
    Answer a;
    unsigned short rc = Describe(s, icol, fDescType, &a);
    if (rc == kOdbcOk) rc = Deliver(a, rgbDesc, cbDescMax, pcbDesc, pfDesc);
    return StatusResult(s.errorCode, rc);
  });
}

SQLRETURN SQL_API SQLNumResultCols(SQLHSTMT hstmt, SQLSMALLINT *pccol) {
  if (!pccol) return FindStatement(hstmt) ? SQL_SUCCESS : SQL_INVALID_HANDLE;
  SQLLEN count = 0;
  SQLRETURN rc = SQLColAttributes(hstmt, 0, SQL_COLUMN_COUNT, nullptr, 0, nullptr, &count);
  if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) *pccol = SQLSMALLINT(count);
  return rc;
}

SQLRETURN SQL_API SQLDescribeCol(SQLHSTMT hstmt, SQLUSMALLINT icol, SQLCHAR *szColName, SQLSMALLINT cbColNameMax,
                                 SQLSMALLINT *pcbColName, SQLSMALLINT *pfSqlType, SQLULEN *pcbColDef,
                                 SQLSMALLINT *pibScale, SQLSMALLINT *pfNullable) {
  if (!FindStatement(hstmt)) return SQL_INVALID_HANDLE;
  SQLRETURN rc = SQL_SUCCESS;
  auto ask = [&](UWORD descriptor, auto *out) {
    SQLLEN value = 0;
    rc = SQLColAttributes(hstmt, icol, descriptor, nullptr, 0, nullptr, &value);
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) *out = static_cast<std::remove_pointer_t<decltype(out)>>(value);
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
  };
  if (pfSqlType && !ask(SQL_COLUMN_TYPE, pfSqlType)) return rc;
  if (pcbColDef && !ask(SQL_COLUMN_PRECISION, pcbColDef)) return rc;
  if (pibScale && !ask(SQL_COLUMN_SCALE, pibScale)) return rc;
  if (pfNullable && !ask(SQL_COLUMN_NULLABLE, pfNullable)) return rc;
  if (szColName || pcbColName)
    rc = SQLColAttributes(hstmt, icol, SQL_COLUMN_NAME, szColName, cbColNameMax, pcbColName, nullptr);
  return rc;
}

SQLRETURN SQL_API SQLBindCol(SQLHSTMT hstmt, SQLUSMALLINT icol, SQLSMALLINT fCType, SQLPOINTER rgbValue,
                             SQLLEN cbValueMax, SQLLEN *pcbValue) {
  return OnStatement(hstmt, "Fetch:SQLBindCol in", [&](DriverStatement &s) -> SQLRETURN {
    ColumnBinding **link = &s.columnBindings;
    while (*link && (*link)->column != icol) link = &(*link)->next;
    ColumnBinding *b = *link;
    if (!rgbValue) {
      if (b) {
        *link = b->next;
        FreeBinding(b);
      }
      return SQL_SUCCESS;
    }
    if (!b) {
      if (!(b = PushBinding(s.columnBindings))) return StatusResult(s.errorCode, kOdbcMemory);
      b->column = icol;
    }
    b->cType = fCType;
    b->value = rgbValue;
    b->capacity = cbValueMax;
    b->length = pcbValue;
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLFetch(SQLHSTMT hstmt) {
  return OnStatement(hstmt, "Fetch:SQLFetch in", [&](DriverStatement &s) -> SQLRETURN {
    // Without a result (none executed, or the execute failed) there is no
    // cursor to fetch from; past a result's last row there is no data.
    if (s.resultKind == NONE) return StatusResult(s.errorCode, kOdbcCursorState);
    if (s.rowPosition == -2) return SQL_NO_DATA_FOUND;
    unsigned short rc = kOdbcCursorState;
    if (s.resultKind == SELECT) rc = AdvanceSelect(s);
    else if (s.resultKind != NONE) rc = AdvanceCatalog(s);
    if (rc == kSqlNoData || rc == kIsamNoData) {
      s.rowPosition = -2;
      return SQL_NO_DATA_FOUND;
    }
    if (rc) return StatusResult(s.errorCode, rc);
    s.currentColumn = 0;
    s.columnOffset = 0;
    unsigned short remembered = 0;
    for (ColumnBinding *b = s.columnBindings; b; b = b->next) {
      SQLRETURN got = GetData(s, b->column, b->cType, b->value, b->capacity, b->length);
      if (got == SQL_SUCCESS_WITH_INFO) remembered = s.errorCode;
      else if (got != SQL_SUCCESS) return got;
    }
    if (remembered) {
      s.errorCode = remembered;
      return SQL_SUCCESS_WITH_INFO;
    }
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLGetData(SQLHSTMT hstmt, SQLUSMALLINT icol, SQLSMALLINT fCType, SQLPOINTER rgbValue,
                             SQLLEN cbValueMax, SQLLEN *pcbValue) {
  return OnStatement(hstmt, "Fetch:SQLGetData in", [&](DriverStatement &s) {
    return GetData(s, icol, fCType, rgbValue, cbValueMax, pcbValue);
  });
}

extern "C" int WINAPI convertTextString(const char *source, char *destination, int maximum, int mode) {
  if (!destination) return -1;
  if (!source || !*source) {
    destination[0] = '\0';
    return -1;
  }
  int count = 0;
  for (const char *p = source; *p && count < maximum; ++p) {
    if (mode == 0 && *p == '\n') {
      destination[count++] = '\r';
      if (count + 1 < maximum) destination[count++] = '\n';
    } else if (mode == 1 && p[0] == '\r' && p[1] == '\n') {
      destination[count++] = '\n';
      ++p;
    } else {
      destination[count++] = *p;
    }
  }
  if (count < maximum) destination[count] = '\0';
  return maximum;
}
