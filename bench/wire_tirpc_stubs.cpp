// The native build of the wire benchmark codes Western texts for a Western
// server, where the coding never converts: the multibyte functions it links
// against must never be reached, and stop the run if they are.
#include <cstdio>
#include <cstdlib>

#define MBUTIL_API
#include "mbutil.h"

namespace {
[[noreturn]] void Unexpected(const char *what) {
  fprintf(stderr, "wire_bench: %s reached with equal code sets\n", what);
  abort();
}
}  // namespace

int mbvalidatestring(const char *, int *, int) { Unexpected("mbvalidatestring"); }
char *convertStrExt(const char *, int, char *, int) { Unexpected("convertStrExt"); }
char *mbstrncpy(char *, const char *, size_t) { Unexpected("mbstrncpy"); }
