// The type table.
#include "odbctypes.h"

#define ZQ_TYPE(listed, name, type, precision, prefix, params, caseSensitive, searchable, uns, autoInc, minScale, \
                maxScale)                                                                                       \
  { listed, name, type, precision, prefix, prefix, params, 1, caseSensitive, searchable, uns, 0, autoInc, name,   \
    minScale, maxScale }

const TypeTableRow TypeTable[19] = {
    ZQ_TYPE(true, "CHAR", SQL_CHAR, 254, "'", "max length", 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(true, "VARCHAR", SQL_VARCHAR, 254, "'", "max length", 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(true, "LONGVARCHAR", SQL_LONGVARCHAR, 65535, "'", nullptr, 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(true, "DECIMAL", SQL_DECIMAL, 15, nullptr, "precision, scale", 0, 3, -1, -1, 0, 15),
    ZQ_TYPE(true, "NUMERIC", SQL_NUMERIC, 15, nullptr, "precision, scale", 0, 3, -1, -1, 0, 15),
    ZQ_TYPE(false, "TINYINT", SQL_TINYINT, 3, nullptr, nullptr, 0, 3, 0, 0, -1, -1),
    ZQ_TYPE(true, "SMALLINT", SQL_SMALLINT, 5, nullptr, nullptr, 0, 3, 0, 0, -1, -1),
    ZQ_TYPE(true, "INTEGER", SQL_INTEGER, 10, nullptr, nullptr, 0, 3, 0, 0, -1, -1),
    ZQ_TYPE(false, "BIGINT", SQL_BIGINT, 20, nullptr, nullptr, 0, 3, 0, 0, -1, -1),
    ZQ_TYPE(false, "REAL", SQL_REAL, 7, nullptr, nullptr, 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(false, "FLOAT", SQL_FLOAT, 15, nullptr, nullptr, 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(false, "DOUBLE", SQL_DOUBLE, 15, nullptr, nullptr, 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(true, "BIT", SQL_BIT, 1, nullptr, nullptr, 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(true, "DATE", SQL_DATE, 10, nullptr, nullptr, 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(true, "TIME", SQL_TIME, 8, nullptr, nullptr, 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(true, "TIMESTAMP", SQL_TIMESTAMP, 23, nullptr, nullptr, 0, 3, -1, -1, 3, 3),
    ZQ_TYPE(true, "BINARY", SQL_BINARY, 255, nullptr, "max length", 0, 3, -1, -1, -1, -1),
    ZQ_TYPE(true, "VARBINARY", SQL_VARBINARY, 255, "'", "max length", 1, 3, -1, -1, -1, -1),
    ZQ_TYPE(true, "LONGVARBINARY", SQL_LONGVARBINARY, 65535, "'", nullptr, 1, 0, -1, -1, -1, -1),
};

const TypeTableRow *FindTypeRow(SWORD sqlType) {
  for (const TypeTableRow &row : TypeTable)
    if (row.dataType == sqlType) return &row;
  return nullptr;
}
