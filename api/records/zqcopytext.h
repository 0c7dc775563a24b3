// zqcopytext.h: the bounded copy of a text into a fixed array of a record.
#pragma once

#include <stddef.h>

// Copies src into the size-byte array dst, always terminated. A text longer
// than the array holds is cut at size - 1 bytes; the answer says whether the
// whole text fit.
inline bool CopyTextCut(char *dst, size_t size, const char *src) {
  size_t n = 0;
  for (; n + 1 < size && src[n]; n++) dst[n] = src[n];
  dst[n] = '\0';
  return src[n] == '\0';
}
