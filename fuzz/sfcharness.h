// What the harnesses of the foundation classes' definition-text readers
// share: the code sets a run may pick, the stop at a broken promise, and
// the input as the readers get it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "gnassert.h"
#include "mbutil.h"

namespace sfcfuzz {

inline void Check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

// The first byte of the input picks the reader, the second the current
// code set; the rest becomes a NUL-terminated text in a block of exactly
// its size (the caller frees it). Null for an input too short.
inline char *TakeInput(const uint8_t *data, size_t size, uint8_t &reader) {
  static const int kCodeSets[] = {0, 5, 4, 9, 10, 7, 11, 3, 24};
  static const bool started = (InitMbutil(), true);  // after it, the code set stays as set
  (void)started;
  if (size < 2) return nullptr;
  InitMbutilExt(kCodeSets[data[1] % std::size(kCodeSets)]);
  reader = data[0];
  char *text = static_cast<char *>(malloc(size - 1));
  memcpy(text, data + 2, size - 2);
  text[size - 2] = '\0';
  return text;
}

// The readers report bad input (an unknown data type, an operand kind
// without a text form) through the assertion reporter and go on: bad
// input, not a broken promise, so the harness takes those reports and goes
// on too.
inline void GoOnAfterReports() {
  static const bool installed = CGNAssert::Instance()->Init([](void *) -> unsigned char { return 0; }, nullptr);
  (void)installed;
}

}  // namespace sfcfuzz
