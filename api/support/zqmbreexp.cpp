// The multibyte functions the API hands on to its callers under its own
// ordinals (the .def lists them). Each is the API utility library's function
// unchanged, so callers get that library's code set and its forms of the
// copies and comparisons. They carry names of their own: exporting the
// library's names would let a program that links both this library and the
// common library bind those names to the wrong build.
#include <cstddef>

#include "mbutil.h"

extern "C" {

int ZQUtl_MaxStringLengthOnWinAndUnix(const char* text) { return MaxStringLengthOnWinAndUnix(text); }
int ZQUtl_mbbytesinchar(const char* text) { return mbbytesinchar(text); }
char* ZQUtl_mbstrncpy(char* dest, const char* src, size_t n) { return mbstrncpy(dest, src, n); }
size_t ZQUtl_mbstrncpyi(char* dest, const char* src, size_t n) { return mbstrncpyi(dest, src, n); }
int ZQUtl_mbstrnicmp(const char* a, const char* b, size_t n) { return mbstrnicmp(a, b, n); }
char* ZQUtl_mbstrchr(const char* text, int c) { return mbstrchr(text, c); }
char* ZQUtl_mbstrrchr(const char* text, int c) { return mbstrrchr(text, c); }
char* ZQUtl_mbstrstr(const char* text, const char* sub) { return mbstrstr(text, sub); }
size_t ZQUtl_mbstrcspn(const char* text, const char* set) { return mbstrcspn(text, set); }
int ZQUtl_mbconvertnativestring(char* dest, const char* src, int codeSet) {
  return mbconvertnativestring(dest, src, codeSet);
}

}  // extern "C"
