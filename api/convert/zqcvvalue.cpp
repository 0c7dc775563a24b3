// Values in the version conversions (see zqcvvalue.h). The copy is the
// records' deep copy; a location that names neither a file nor a buffer
// but has a length and no buffer is kept as it is, since it carries no
// pointer.
#include "zqcvvalue.h"

#include <cstring>

#include "zqcopy.h"
#include "zqconvert.h"

bool IsDataTypeKnownToV8(uint32_t type) {
  return type != ZQDATA_TYPE_CURRENCY && type != ZQDATA_TYPE_DATE && type != ZQDATA_TYPE_TIME_OF_DAY;
}

bool IsDataTypeKnownToV7(uint32_t type) {
  return IsDataTypeKnownToV8(type) && type != ZQDATA_TYPE_ATTACH_POOL && type != ZQDATA_TYPE_VIEW &&
         type != ZQDATA_TYPE_DISPLAY;
}

namespace {

bool AllKnown(const ZQFieldValueList *list, bool (*known)(uint32_t)) {
  if (!list) return true;
  for (uint32_t i = 0; i < list->numItems; i++)
    if (!known(list->items[i].value.dataType)) return false;
  return true;
}

}  // namespace

int CopyZQValueStruct(ZQValueStruct *dst, const ZQValueStruct *src) {
  if (!dst || !src) return ZQERR_MISSING_RECORD;
  memset(dst, 0, sizeof *dst);
  if (CopyZQValue(dst, src) != ZQCOPY_OK) {
    memset(dst, 0, sizeof *dst);
    return ZQCOPY_NO_MEMORY;
  }
  if (src->dataType == ZQDATA_TYPE_ATTACH && src->u.attachVal && dst->u.attachVal) {
    const ZQLocStruct &from = src->u.attachVal->loc;
    if (from.locType > ZQLOC_BUFFER && from.u.buf.bufSize > 0 && !from.u.buf.buffer)
      dst->u.attachVal->loc = from;
  }
  return 0;
}

bool FieldValueListKnownToV7(const ZQFieldValueList *list) { return AllKnown(list, IsDataTypeKnownToV7); }
bool FieldValueListKnownToV8(const ZQFieldValueList *list) { return AllKnown(list, IsDataTypeKnownToV8); }
