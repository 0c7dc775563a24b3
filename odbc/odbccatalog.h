// The catalog results (tables, columns, statistics, special columns, type
// information): their column tables, how a fetch steps them, and the value
// of a column of the current row. The catalog functions themselves start
// them (odbccatalog.cpp).
#pragma once

#include "odbchandles.h"

struct CatalogColumn {
  const char *name;
  SWORD type;
  SDWORD precision, length;
  SWORD nullable, caseSensitive, isUnsigned;  // caseSensitive -2: the data source's
};

// The column table of a catalog result kind, and its column count.
int CatalogColumns(ResultKind kind, const CatalogColumn **columns);

// A value as the conversion takes it: a text (SQL_NTS), a 16-bit or a
// 32-bit integer, or null.
struct CatalogValue {
  bool isNull = true;
  SWORD cType = SQL_C_CHAR;
  const void *data = nullptr;
  SDWORD length = SQL_NTS;
  int32_t number = 0;
  SWORD small = 0;
};

// 0, 9008 for a column outside the table, 9020 for a column without type row.
unsigned short GetCatalogValue(DriverStatement &s, UWORD column, CatalogValue *value);
// 0 on a new row, 10001 at the end, or a failure of the table layer.
unsigned short AdvanceCatalog(DriverStatement &s);

// The unsigned attribute of the first type row of an SQL type; 0 when none.
SDWORD GetUnsignedAttribute(SWORD sqlType);
