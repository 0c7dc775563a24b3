// Trimming, bounded copies, argument lengths and the ODBC string return.
// Steps through texts by characters of the current code set.
#include "odbcutil.h"

#include <string.h>

#include "mbutil.h"
#include "odbcmsg.h"

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

size_t CharStep(const char *text, size_t left) {
  if (left == 0) return 0;
  int step = *text ? mbbytesinchar(text) : 1;
  if (step < 1) step = 1;
  return size_t(step) < left ? size_t(step) : left;
}

bool StringIsEmpty(const char *text) { return *text == '\0'; }

void StringTrimLeft(char *text) {
  size_t length = strlen(text), at = 0;
  while (at < length && IsSpace(text[at])) at += CharStep(text + at, length - at);
  if (at) memmove(text, text + at, length - at + 1);
}

void StringTrimRight(char *text) {
  size_t length = strlen(text);
  while (length && IsSpace(text[length - 1])) text[--length] = '\0';
}

void StringTrim(char *text) {
  StringTrimLeft(text);
  StringTrimRight(text);
}

bool StringCopyLimited(char *destination, const char *source, size_t n) {
  if (n == 0) return false;
  mbstrncpy(destination, source, n);
  destination[n - 1] = '\0';
  return strlen(source) > n - 1;
}

SDWORD TrueSize(const char *text, SDWORD length, SDWORD max) {
  if (!text) return 0;
  if (length == SQL_NTS) length = SDWORD(strlen(text));
  if (max < length) length = max;
  return length < 0 ? 0 : length;
}

unsigned short ReturnString(char *destination, SWORD size, SWORD *lengthOut, const char *source) {
  size_t n = strlen(source);
  // The length-out slot is 16-bit: a longer text reports the largest length
  // it can hold rather than a wrapped one.
  if (lengthOut) *lengthOut = SWORD(n > 32767 ? 32767 : n);
  if (!destination) return kOdbcOk;
  if (size > 0 && size_t(size) > n) {
    memcpy(destination, source, n + 1);
    return kOdbcOk;
  }
  if (size >= 1) {
    memcpy(destination, source, size_t(size) - 1);
    destination[size - 1] = '\0';
  }
  return kOdbcTruncated;
}
