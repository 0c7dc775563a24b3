// The catalog functions: forms as tables, their fields as columns, the
// (empty) index statistics and special columns, and the type table. Each
// starts a result that the fetch steps row by row from the table layer and
// the type table. Privileges, keys and procedures are refused
// (odbcrefused.cpp).
#include "odbccatalog.h"

#include <windows.h>
#include <sqlext.h>
#include <string.h>

#include <string>

#include "isaminfo.h"
#include "odbcentry.h"
#include "odbcstmtstate.h"
#include "odbctypes.h"
#include "odbcutil.h"

namespace {

#define ZQ_TEXT(name, nullable, caseSensitive) {name, SQL_VARCHAR, 128, 128, nullable, caseSensitive, 1}
#define ZQ_REMARKS {"REMARKS", SQL_VARCHAR, 254, 254, 1, 1, 1}
#define ZQ_SMALL(name, nullable, isUnsigned) {name, SQL_SMALLINT, 5, 2, nullable, 0, isUnsigned}
#define ZQ_INT(name) {name, SQL_INTEGER, 10, 4, 1, 0, 1}

const CatalogColumn kTables[] = {
    ZQ_TEXT("QUALIFIERNAME", 1, -2), ZQ_TEXT("OWNERNAME", 1, -2), ZQ_TEXT("TABLENAME", 0, -2),
    ZQ_TEXT("TYPENAME", 0, 0), ZQ_REMARKS,
};
const CatalogColumn kColumns[] = {
    ZQ_TEXT("QUALIFIERNAME", 1, -2), ZQ_TEXT("OWNERNAME", 1, -2), ZQ_TEXT("TABLENAME", 0, -2),
    ZQ_TEXT("COLUMNNAME", 0, -2),    ZQ_SMALL("TYPE", 0, 0),      ZQ_TEXT("TYPENAME", 0, 0),
    ZQ_INT("PRECISION"),             ZQ_INT("LENGTH"),            ZQ_SMALL("SCALE", 1, 1),
    ZQ_SMALL("RADIX", 1, 1),         ZQ_SMALL("NULLABLE", 0, 1),  ZQ_REMARKS,
};
const CatalogColumn kStatistics[] = {
    ZQ_TEXT("QUALIFIERNAME", 1, -2),      ZQ_TEXT("OWNERNAME", 1, -2), ZQ_TEXT("TABLENAME", 0, -2),
    ZQ_SMALL("NONUNIQUE", 1, 1),          ZQ_TEXT("INDEXQUALIFIERNAME", 1, -2), ZQ_TEXT("INDEXNAME", 1, -2),
    ZQ_SMALL("TYPE", 0, 1),               ZQ_SMALL("SEQININDEX", 1, 1), ZQ_TEXT("COLUMNNAME", 1, -2),
    {"COLLATION", SQL_CHAR, 1, 1, 1, 1, 1}, ZQ_INT("CARDINALITY"),      ZQ_INT("PAGES"),
    ZQ_TEXT("FILTER", 1, -2),
};
const CatalogColumn kSpecialColumns[] = {
    ZQ_SMALL("SCOPE", 1, 1), ZQ_TEXT("COLUMNNAME", 0, -2), ZQ_SMALL("TYPE", 0, 1), ZQ_TEXT("TYPENAME", 0, 0),
    ZQ_INT("PRECISION"),     ZQ_INT("LENGTH"),             ZQ_SMALL("SCALE", 1, 1), ZQ_SMALL("PSEUDO", 1, 1),
};
const CatalogColumn kTypeInfo[] = {
    ZQ_TEXT("TYPENAME", 0, 0),       ZQ_SMALL("TYPE", 0, 1),         ZQ_INT("PRECISION"),
    ZQ_TEXT("PREFIX", 1, 0),         ZQ_TEXT("SUFFIX", 1, 0),        ZQ_TEXT("PARAMS", 1, 0),
    ZQ_SMALL("NULLABLE", 0, 1),      ZQ_SMALL("CASESENSITIVE", 0, 1), ZQ_SMALL("SEARCHABLE", 0, 1),
    ZQ_SMALL("UNSIGNED", 1, 1),      ZQ_SMALL("MONEY", 0, 1),        ZQ_SMALL("AUTOINCREMENT", 1, 1),
    ZQ_TEXT("LOCALTYPENAME", 1, 0),  ZQ_SMALL("MINSCALE", 1, 1),     ZQ_SMALL("MAXSCALE", 1, 1),
};

#undef ZQ_TEXT
#undef ZQ_REMARKS
#undef ZQ_SMALL
#undef ZQ_INT

template <size_t N>
int Table(const CatalogColumn (&table)[N], const CatalogColumn **columns) {
  *columns = table;
  return int(N);
}

const SDWORD kMaxCatalogName = 254;

// PRECISION and LENGTH of a column of precision p.
void CatalogSize(const TypeTableRow &row, SDWORD p, int32_t *precision, int32_t *length) {
  bool u = row.unsignedAttribute == 1;
  switch (row.dataType) {
    case SQL_BIT: *precision = 1, *length = 1; break;
    case SQL_TINYINT: *precision = 3, *length = 1; break;
    case SQL_SMALLINT: *precision = 5, *length = 2; break;
    case SQL_INTEGER: *precision = 10, *length = 4; break;
    case SQL_BIGINT: *precision = p, *length = u ? p : p + 1; break;
    case SQL_REAL: *precision = 7, *length = 4; break;
    case SQL_FLOAT: case SQL_DOUBLE: *precision = 15, *length = 8; break;
    case SQL_DATE: *precision = 10, *length = 6; break;
    case SQL_TIME: *precision = 8, *length = 6; break;
    case SQL_TIMESTAMP: *precision = 23, *length = 16; break;
    case SQL_NUMERIC: case SQL_DECIMAL: *precision = p, *length = p + 2; break;
    case SQL_CHAR: case SQL_VARCHAR: case SQL_LONGVARCHAR: case SQL_BINARY: case SQL_VARBINARY:
    case SQL_LONGVARBINARY: *precision = p, *length = p; break;
    default: *precision = 0, *length = 0; break;
  }
}

bool HasRadix(SWORD type) {
  switch (type) {
    case SQL_NUMERIC: case SQL_DECIMAL: case SQL_INTEGER: case SQL_SMALLINT: case SQL_FLOAT: case SQL_REAL:
    case SQL_DOUBLE: case SQL_TINYINT: case SQL_BIGINT: return true;
    default: return false;
  }
}

void Text(CatalogValue *v, const char *text) {
  v->isNull = !text;
  v->cType = SQL_C_CHAR;
  v->data = text;
  v->length = SQL_NTS;
}
void Small(CatalogValue *v, SWORD number) {
  v->isNull = false;
  v->cType = SQL_C_SHORT;
  v->small = number;
  v->data = &v->small;
  v->length = 2;
}
void Integer(CatalogValue *v, int32_t number) {
  v->isNull = false;
  v->cType = SQL_C_LONG;
  v->number = number;
  v->data = &v->number;
  v->length = 4;
}
// A type-table value stored as -1 is delivered as null.
void SmallOrNull(CatalogValue *v, SWORD number) {
  if (number == -1) v->isNull = true;
  else Small(v, number);
}

// The n-th (from 0) column of the open table with its index flag set.
const IsamColumn *IndexColumn(const IsamTable *table, int32_t n) {
  for (const IsamColumn &c : table->columns)
    if (c.indexFlag && n-- == 0) return &c;
  return nullptr;
}

int32_t IndexColumnCount(const IsamTable *table) {
  int32_t k = 0;
  for (const IsamColumn &c : table->columns) k += c.indexFlag ? 1 : 0;
  return k;
}

// The table layer's failure with its text; the result ends.
unsigned short ListFailure(DriverStatement &s, unsigned short rc) {
  ISAMGetErrorMessage(s.connection->dataSource, s.isamMessage);
  s.rowPosition = -2;
  return rc;
}

unsigned short NextTable(DriverStatement &s) {
  unsigned short rc = ISAMGetNextTableName(s.tableList, s.tableName);
  if (rc && rc != kIsamNoData) return ListFailure(s, rc);
  return rc;
}

unsigned short ColumnValue(DriverStatement &s, UWORD column, CatalogValue *v) {
  const IsamColumn &c = s.openTable->columns[size_t(s.rowPosition)];
  const TypeTableRow *row = ISAMGetColumnType(s.openTable, s.rowPosition);
  if (!row) return kOdbcIsamFailure;
  int32_t precision = 0, length = 0;
  CatalogSize(*row, c.precision, &precision, &length);
  switch (column) {
    case 3: Text(v, s.tableName); break;
    case 4: Text(v, c.name.c_str()); break;
    case 5: Small(v, row->dataType); break;
    case 6: Text(v, row->typeName); break;
    case 7: Integer(v, precision); break;
    case 8: Integer(v, length); break;
    case 9: Small(v, c.scale); break;
    case 10: if (HasRadix(row->dataType)) Small(v, 10); break;
    case 11: Small(v, c.nullable); break;
    default: break;  // qualifier, owner, remarks: null
  }
  return kOdbcOk;
}

unsigned short StatisticsValue(DriverStatement &s, UWORD column, CatalogValue *v) {
  const IsamColumn *c = s.rowPosition > 0 ? IndexColumn(s.openTable, s.rowPosition - 1) : nullptr;
  switch (column) {
    case 1: case 2: Text(v, ""); break;
    case 3: Text(v, s.openTable->formName.c_str()); break;
    case 4: if (c) Small(v, 0); break;
    case 6: if (c) Text(v, "KEY"); break;
    case 7: Small(v, c ? SQL_INDEX_OTHER : SQL_TABLE_STAT); break;
    case 8: if (c) Small(v, SWORD(s.rowPosition)); break;
    case 9: if (c) Text(v, c->name.c_str()); break;
    default: break;
  }
  return kOdbcOk;
}

unsigned short SpecialColumnValue(DriverStatement &s, UWORD column, CatalogValue *v) {
  const IsamColumn *c = IndexColumn(s.openTable, s.rowPosition);
  if (!c) return kOdbcIsamFailure;
  const TypeTableRow *row = ISAMGetColumnType(s.openTable, int(c - s.openTable->columns.data()));
  if (!row) return kOdbcIsamFailure;
  int32_t precision = 0, length = 0;
  CatalogSize(*row, c->precision, &precision, &length);
  switch (column) {
    case 1: Small(v, SQL_SCOPE_SESSION); break;
    case 2: Text(v, c->name.c_str()); break;
    case 3: Small(v, row->dataType); break;
    case 4: Text(v, row->typeName); break;
    case 5: Integer(v, precision); break;
    case 6: Integer(v, length); break;
    case 7: Small(v, c->scale); break;
    case 8: Small(v, SQL_PC_UNKNOWN); break;
    default: break;
  }
  return kOdbcOk;
}

unsigned short TypeInfoValue(DriverStatement &s, UWORD column, CatalogValue *v) {
  const TypeTableRow &row = TypeTable[s.rowPosition];
  switch (column) {
    case 1: Text(v, row.typeName); break;
    case 2: Small(v, row.dataType); break;
    case 3: Integer(v, row.precision); break;
    case 4: Text(v, row.literalPrefix); break;
    case 5: Text(v, row.literalSuffix); break;
    case 6: Text(v, row.createParams); break;
    case 7: Small(v, row.nullable); break;
    case 8: Small(v, row.caseSensitive); break;
    case 9: Small(v, row.searchable); break;
    case 10: SmallOrNull(v, row.unsignedAttribute); break;
    case 11: Small(v, row.money); break;
    case 12: SmallOrNull(v, row.autoIncrement); break;
    case 13: Text(v, row.localTypeName); break;
    case 14: SmallOrNull(v, row.minimumScale); break;
    case 15: SmallOrNull(v, row.maximumScale); break;
    default: break;
  }
  return kOdbcOk;
}

// The opening every catalog function shares; false when the statement
// cannot take a new result.
bool StartCatalog(DriverStatement &s, ResultKind kind, int32_t mode) {
  if (s.resultKind != NONE || s.needData) {
    StatusResult(s.errorCode, kOdbcCursorState);
    return false;
  }
  if (s.tree) ResetStatement(s);
  s.resultKind = kind;
  s.catalogMode = mode;
  s.rowPosition = -1;
  s.rowCount = -1;
  s.currentColumn = 0;
  s.columnOffset = 0;
  return true;
}

std::string Clipped(const SQLCHAR *text, SQLSMALLINT length) {
  const char *t = reinterpret_cast<const char *>(text);
  return std::string(t ? t : "", size_t(TrueSize(t, length, kMaxCatalogName)));
}

SQLRETURN GetTableList(DriverStatement &s, const std::string &pattern) {
  const std::string p = pattern.empty() ? "%" : pattern;
  unsigned short rc = kOdbcUnableToConnect;
  if (s.connection->dataSource)
    rc = ISAMGetTableList(s.connection->dataSource, p.c_str(), short(p.size()), &s.tableList);
  if (rc) {
    s.tableList = nullptr;
    s.resultKind = NONE;
    s.rowPosition = -2;
    s.errorCode = rc;
    ISAMGetErrorMessage(s.connection->dataSource, s.isamMessage);
    return SQL_ERROR;
  }
  return SQL_SUCCESS;
}

void OpenNamedTable(DriverStatement &s, const std::string &name) {
  IsamTable *table = nullptr;
  if (s.connection->dataSource && ISAMOpenTable(s.connection->dataSource, name.c_str(), short(name.size()), &table) == 0) s.openTable = table;
}

}  // namespace

int CatalogColumns(ResultKind kind, const CatalogColumn **columns) {
  switch (kind) {
    case TABLES: return Table(kTables, columns);
    case COLUMNS: return Table(kColumns, columns);
    case STATISTICS: return Table(kStatistics, columns);
    case SPECIALCOLUMNS: return Table(kSpecialColumns, columns);
    case TYPEINFO: return Table(kTypeInfo, columns);
    default: *columns = nullptr; return 0;
  }
}

unsigned short GetCatalogValue(DriverStatement &s, UWORD column, CatalogValue *v) {
  const CatalogColumn *columns;
  if (column < 1 || column > CatalogColumns(s.resultKind, &columns)) return kOdbcColumnId;
  *v = CatalogValue{};
  switch (s.resultKind) {
    case TABLES:
      if (column == 3 && s.catalogMode == 1) Text(v, s.tableName);
      if (column == 4) Text(v, "TABLE");
      return kOdbcOk;
    case COLUMNS: return ColumnValue(s, column, v);
    case STATISTICS: return StatisticsValue(s, column, v);
    case SPECIALCOLUMNS: return SpecialColumnValue(s, column, v);
    default: return TypeInfoValue(s, column, v);
  }
}

unsigned short AdvanceCatalog(DriverStatement &s) {
  switch (s.resultKind) {
    case TABLES:
      ++s.rowPosition;
      if (s.catalogMode == 2) return s.rowPosition == 0 ? kOdbcOk : kIsamNoData;
      if (!s.tableList) return kIsamNoData;
      return NextTable(s);
    case COLUMNS: {
      if (!s.tableList) return kIsamNoData;
      ++s.rowPosition;
      for (;;) {
        bool exact = ISAMCaseSensitive(s.connection->dataSource);
        while (s.openTable && s.rowPosition < SDWORD(s.openTable->columns.size())) {
          const std::string &name = s.openTable->columns[size_t(s.rowPosition)].name;
          if (UtilMatchPattern(true, name.c_str(), SDWORD(name.size()), s.columnPattern, SQL_NTS, exact))
            return kOdbcOk;
          ++s.rowPosition;
        }
        if (unsigned short rc = NextTable(s)) return rc;
        if (s.openTable) ISAMCloseTable(s.openTable);
        s.openTable = nullptr;
        OpenNamedTable(s, s.tableName);
        s.rowPosition = 0;
      }
    }
    case STATISTICS:
      if (!s.openTable) return kIsamNoData;
      ++s.rowPosition;
      return s.rowPosition <= IndexColumnCount(s.openTable) ? kOdbcOk : kIsamNoData;
    case SPECIALCOLUMNS:
      if (!s.openTable) return kIsamNoData;
      ++s.rowPosition;
      return s.rowPosition < IndexColumnCount(s.openTable) ? kOdbcOk : kIsamNoData;
    default:
      for (++s.rowPosition; s.rowPosition < NumTypes; ++s.rowPosition) {
        const TypeTableRow &row = TypeTable[s.rowPosition];
        if (row.listed && (s.requestedType == 0 || row.dataType == s.requestedType)) return kOdbcOk;
      }
      return kIsamNoData;
  }
}

SQLRETURN SQL_API SQLTables(SQLHSTMT hstmt, SQLCHAR *szTableQualifier, SQLSMALLINT cbTableQualifier,
                            SQLCHAR *szTableOwner, SQLSMALLINT cbTableOwner, SQLCHAR *szTableName,
                            SQLSMALLINT cbTableName, SQLCHAR *szTableType, SQLSMALLINT cbTableType) {
  return OnStatement(hstmt, "Catalog:SQLTables in", [&](DriverStatement &s) -> SQLRETURN {
    std::string qualifier = Clipped(szTableQualifier, cbTableQualifier), owner = Clipped(szTableOwner, cbTableOwner),
                name = Clipped(szTableName, cbTableName);
    const char *type = reinterpret_cast<const char *>(szTableType);
    bool typesOnly = qualifier.empty() && owner.empty() && name.empty() && type && cbTableType != SQL_NULL_DATA &&
                     type[0] == '%' && (cbTableType == 1 || (cbTableType == SQL_NTS && strcmp(type, "%") == 0));
    if (!StartCatalog(s, TABLES, typesOnly ? 2 : 1)) return SQL_ERROR;
    s.tableName[0] = '\0';
    return typesOnly ? SQL_SUCCESS : GetTableList(s, name);
  });
}

SQLRETURN SQL_API SQLColumns(SQLHSTMT hstmt, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLCHAR *szTableName,
                             SQLSMALLINT cbTableName, SQLCHAR *szColumnName, SQLSMALLINT cbColumnName) {
  return OnStatement(hstmt, "Catalog:SQLColumns in", [&](DriverStatement &s) -> SQLRETURN {
    if (!StartCatalog(s, COLUMNS, 0)) return SQL_ERROR;
    std::string pattern = Clipped(szColumnName, cbColumnName);
    StringCopyLimited(s.columnPattern, pattern.empty() ? "%" : pattern.c_str(), sizeof s.columnPattern);
    s.tableName[0] = '\0';
    return GetTableList(s, Clipped(szTableName, cbTableName));
  });
}

SQLRETURN SQL_API SQLStatistics(SQLHSTMT hstmt, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT,
                                SQLCHAR *szTableName, SQLSMALLINT cbTableName, SQLUSMALLINT, SQLUSMALLINT) {
  return OnStatement(hstmt, "Catalog:SQLStatistics in", [&](DriverStatement &s) -> SQLRETURN {
    if (!StartCatalog(s, STATISTICS, 0)) return SQL_ERROR;
    OpenNamedTable(s, Clipped(szTableName, cbTableName));
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLSpecialColumns(SQLHSTMT hstmt, SQLUSMALLINT fColType, SQLCHAR *, SQLSMALLINT, SQLCHAR *,
                                    SQLSMALLINT, SQLCHAR *szTableName, SQLSMALLINT cbTableName, SQLUSMALLINT,
                                    SQLUSMALLINT) {
  return OnStatement(hstmt, "Catalog:SQLSpecialColumns in", [&](DriverStatement &s) -> SQLRETURN {
    if (!StartCatalog(s, SPECIALCOLUMNS, 0)) return SQL_ERROR;
    if (fColType == SQL_BEST_ROWID) OpenNamedTable(s, Clipped(szTableName, cbTableName));
    else if (fColType != SQL_ROWVER) return StatusResult(s.errorCode, kOdbcNotSupported);
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLGetTypeInfo(SQLHSTMT hstmt, SQLSMALLINT fSqlType) {
  return OnStatement(hstmt, "Catalog:SQLGetTypeInfo in", [&](DriverStatement &s) -> SQLRETURN {
    if (!StartCatalog(s, TYPEINFO, 0)) return SQL_ERROR;
    s.requestedType = fSqlType;
    return SQL_SUCCESS;
  });
}
