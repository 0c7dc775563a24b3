// The catalog name-pattern matcher. It walks text and pattern once and, on a
// mismatch, retries from the most recent "%" one character further on: the
// answers of a trial of every split, in time that grows with the product of
// the two lengths at worst, however many "%" the pattern holds.
#include <string.h>

#include "odbcutil.h"

namespace {

// Normalises one ODBC length; false for a length that makes the match fail.
bool NormaliseLength(const char *text, SDWORD &length) {
  if (length >= 0) return true;
  if (length == SQL_NTS) {
    length = text ? SDWORD(strlen(text)) : 0;
    return true;
  }
  if (length == SQL_NULL_DATA) {
    length = 0;
    return true;
  }
  return false;
}

size_t WithoutTrailingBlanks(const char *text, size_t length) {
  while (length && text[length - 1] == ' ') --length;
  return length;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

bool UtilMatchPattern(bool escape, const char *text, SDWORD textLength, const char *pattern,
                      SDWORD patternLength, bool exactCase) {
  if (!NormaliseLength(text, textLength) || !NormaliseLength(pattern, patternLength)) return false;
  const size_t tn = WithoutTrailingBlanks(text, size_t(textLength));
  const size_t pn = WithoutTrailingBlanks(pattern, size_t(patternLength));
  const size_t kNone = size_t(-1);
  size_t t = 0, p = 0, star = kNone, starText = 0;
  for (;;) {
    if (p < pn && pattern[p] == '%') {
      star = ++p;
      starText = t;
      continue;
    }
    bool stepped = false;
    if (p < pn && t < tn) {
      const size_t c = CharStep(text + t, tn - t);
      if (pattern[p] == '_') {
        t += c;
        ++p;
        stepped = true;
      } else {
        size_t q = p;
        if (escape && pn - p >= 2 && pattern[p] == '\\') ++q;
        if (pn - q >= c && memcmp(text + t, pattern + q, c) == 0) {
          t += c;
          p = q + c;
          stepped = true;
        } else if (!exactCase && Upper(text[t]) == Upper(pattern[q])) {
          ++t;
          p = q + 1;
          stepped = true;
        }
      }
    } else if (p == pn && t == tn) {
      return true;
    }
    if (stepped) continue;
    // Mismatch: let the last "%" take one more character of the text.
    if (star == kNone || starText == tn) return false;
    starText += CharStep(text + starText, tn - starText);
    t = starText;
    p = star;
  }
}
