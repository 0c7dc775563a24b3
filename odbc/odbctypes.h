// The driver's SQL data types with their type-information values: the
// content of the type catalog and the source of column type descriptions.
// Rows are looked up by SQL type, the first match winning. -1 in a 16-bit
// value means the value does not apply.
#pragma once

#include "odbcsql.h"

struct TypeTableRow {
  bool listed;  // returned by the type catalog
  const char *typeName;
  SWORD dataType;
  SDWORD precision;
  const char *literalPrefix, *literalSuffix, *createParams;  // null when none
  SWORD nullable, caseSensitive, searchable, unsignedAttribute, money, autoIncrement;
  const char *localTypeName;
  SWORD minimumScale, maximumScale;
};

extern const TypeTableRow TypeTable[19];
const int NumTypes = 19;

// The first row of that SQL type, or null.
const TypeTableRow *FindTypeRow(SWORD sqlType);
