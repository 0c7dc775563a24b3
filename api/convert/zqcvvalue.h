// zqcvvalue.h: what the version conversions need of values: a deep copy
// of one value for records an older protocol lays out anew, and the checks
// of the data types the older protocols lack.
#pragma once

#include "zqtypes.h"

// The destination gets its own copy of everything the source's union
// points to; the source is not changed. 0; 233 when an argument is missing;
// 300 when an allocation failed (the destination then holds no pointer).
int CopyZQValueStruct(ZQValueStruct *dst, const ZQValueStruct *src);

// False for the data types the protocol lacks (protocol 7: 12, 13, 14,
// 37, 42 and 43; protocol 8: 12, 13 and 14).
bool IsDataTypeKnownToV7(uint32_t type);
bool IsDataTypeKnownToV8(uint32_t type);

// False when the list holds a value of a data type the protocol lacks
// (protocol 7: 12, 13, 14, 37, 42 and 43; protocol 8: 12, 13 and 14); true
// for a missing list.
bool FieldValueListKnownToV7(const ZQFieldValueList *list);
bool FieldValueListKnownToV8(const ZQFieldValueList *list);
