// Normalisation of decimal digit texts (see sqlbcd.h).
#include "sqlbcd.h"

#include <string.h>

#include "odbcmsg.h"

void BCDFixNegZero(char *text, size_t size) {
  if (!text || size == 0 || text[0] != '-') return;
  for (size_t i = 1; i + 1 < size && text[i]; i++)
    if (text[i] != '0' && text[i] != '.') return;
  size_t n = strnlen(text, size - 1);
  memmove(text, text + 1, n - 1);
  text[n - 1] = '\0';
}

unsigned short BCDNormalize(const char *source, size_t sourceLength, char *destination, size_t size, int precision,
                            int scale) {
  const char *p = source, *end = source + sourceLength;
  while (p < end && *p == ' ') p++;
  bool negative = p < end && *p == '-';
  if (negative) p++;
  while (p < end && *p == '0') p++;
  while (end > p && end[-1] == ' ') end--;
  const char *point = static_cast<const char *>(memchr(p, '.', size_t(end - p)));
  if (point)
    while (end > point + 1 && end[-1] == '0') end--;
  bool truncated = false;
  size_t integerDigits = size_t((point ? point : end) - p);
  size_t fractionDigits = point ? size_t(end - point - 1) : 0;
  if (scale < 0) scale = 0;
  if (fractionDigits > size_t(scale)) {
    fractionDigits = size_t(scale);
    truncated = true;
  }
  if (precision - scale < 0 || integerDigits > size_t(precision - scale)) return kOdbcOutOfRange;
  size_t at = 0;
  if (negative) {
    if (at + 1 > size) return kOdbcOutOfRange;
    destination[at++] = '-';
  }
  if (at + integerDigits > size) return kOdbcOutOfRange;
  memcpy(destination + at, p, integerDigits);
  at += integerDigits;
  if (scale > 0) {
    // Running out of room in the fraction cuts it instead of failing.
    if (at < size) {
      destination[at++] = '.';
      for (int i = 0; i < scale; i++) {
        if (at >= size) {
          truncated = true;
          break;
        }
        destination[at++] = size_t(i) < fractionDigits ? point[1 + i] : '0';
      }
    } else {
      truncated = true;
    }
  }
  if (at >= size) {
    if (size == 0) return kOdbcOutOfRange;
    at = size - 1;
    truncated = true;
  }
  destination[at] = '\0';
  BCDFixNegZero(destination, at + 1);
  return truncated ? kOdbcTruncated : kOdbcOk;
}
