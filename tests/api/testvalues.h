// Typed values for the API tests, pointing at the caller's texts.
#pragma once

#include "zqtypes.h"

namespace testvalues {

inline ZQValueStruct Integer(int32_t n) {
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_INTEGER;
  v.u.intVal = n;
  return v;
}

inline ZQValueStruct Unsigned(uint32_t n) {
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_ULONG;
  v.u.ulongVal = n;
  return v;
}

inline ZQValueStruct Text(const char *s) {
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_CHAR;
  v.u.charVal = const_cast<char *>(s);
  return v;
}

}  // namespace testvalues
