// The character-length functions of the multibyte library that the value
// codecs and the alert reader call, for native builds whose inputs are all
// in the Western code set: one byte per character there, and any other set
// stops the run.
#include <cstdio>
#include <cstdlib>

#define MBUTIL_API
#include "mbutil.h"

namespace {
void Western(int codeSet) {
  if (codeSet != 0) {
    fprintf(stderr, "code set %d in a Western-only build\n", codeSet);
    abort();
  }
}
}  // namespace

int mbmaxcharlenExt(int codeSet) {
  Western(codeSet);
  return 1;
}

int mblenExt(const char *text, int maxBytes, int codeSet) {
  Western(codeSet);
  return text && *text && maxBytes > 0 ? 1 : 0;
}

int mbbytesinchar(const char *text) { return text && *text ? 1 : 0; }
