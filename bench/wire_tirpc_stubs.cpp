// The native builds of the wire routines (the wire benchmark, the test
// server) code texts between equal code sets, where the coding never
// converts: the multibyte functions they link against must never be
// reached, and stop the program if they are.
#include <cstdio>
#include <cstdlib>

#define MBUTIL_API
#include "mbutil.h"

namespace {
[[noreturn]] void Unexpected(const char *what) {
  fprintf(stderr, "%s reached with equal code sets\n", what);
  abort();
}
}  // namespace

int mbvalidatestring(const char *, int *, int) { Unexpected("mbvalidatestring"); }
char *convertStrExt(const char *, int, char *, int) { Unexpected("convertStrExt"); }
int mbbytesinchartype(const char *, int) { Unexpected("mbbytesinchartype"); }
