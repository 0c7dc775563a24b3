// zqcodecio.h: the element primitives the codecs share: a writer into a
// caller's buffer that answers kCodecBufferFull instead of overrunning it,
// the growing buffer the encoders start over in, and a reader that takes
// numbers, counts and text elements from a cursor without reading past the
// text's NUL.
#pragma once

#include <stdint.h>

#include <functional>

#include "zqalloc.h"
#include "zqcodec.h"

constexpr char kCodecSeparator = '\\';

struct CodecOut {
  char *buffer;
  int size;
  int *position;

  int Put(const char *bytes, size_t n);
  int Separator() { return Put(&kCodecSeparator, 1); }
  int Number(int64_t n);          // "%lld\"
  int Real(double n);             // "%.10lg\"
  int Text(const char *text);     // "%d\%s\"; none is the empty text
};

// Runs encode in a buffer of kCodecFirstBuffer bytes, starting over in a
// larger one (zqcodec.h) while it answers kCodecBufferFull; *text gets the
// buffer on success. 0, 300 or encode's error.
int EncodeGrowing(const std::function<int(CodecOut &)> &encode, char **text);

class CodecIn {
 public:
  CodecIn(CodecContext &context, const char **cursor) : context_(context), p_(*cursor) {}

  const char *Rest() const { return p_; }
  size_t RestLength(size_t atMost) const;
  void SkipBlanks();
  // A decimal digit here and a separator somewhere ahead.
  bool StartsElement() const;
  // A number up to its separator (characters after its digits ignored),
  // the separator skipped; false without one.
  bool Number(int64_t *n);
  bool Unsigned(uint32_t *n);
  bool Signed(int32_t *n);
  bool Real(double *n);
  // 1 to 10 digits and the separator; a count also no larger than what the
  // rest of the text could hold at bytesEach bytes per item.
  bool Length(size_t *n);
  bool Count(size_t *n, size_t bytesEach);
  bool Separator();
  // A text element, its prefix counted in the decoding code set; the
  // separator after it is required and skipped. 0, 300 or 402.
  int Text(const char **bytes, size_t *n);
  // The same into a new text on the library's heap.
  int TextCopy(char **text);
  // The bytes up to the next separator (at most atMost), which is skipped.
  bool UpTo(const char **bytes, size_t *n, size_t atMost);
  // Moves to the end of the text.
  void ToEnd() { p_ += RestLength(SIZE_MAX); }
  // Nesting guard: false (402) when the nesting is too deep.
  bool Enter();
  void Leave() { context_.depth--; }

  // number, with the detail text written from format; a "%s" in it shows
  // the rest of the text from here (at most shown bytes).
  int Fail(int number, const char *format, int shown = kCodecShownRest);

  CodecContext &context() { return context_; }
  // The cursor itself, for a nested decoder that reads on from here.
  const char **Cursor() { return &p_; }

 private:
  CodecContext &context_;
  const char *&p_;
};

// Counts the nesting of the node being read for as long as it lives.
class CodecNesting {
 public:
  explicit CodecNesting(CodecIn &in) : in_(in), ok_(in.Enter()) {}
  ~CodecNesting() { in_.Leave(); }
  CodecNesting(const CodecNesting &) = delete;
  CodecNesting &operator=(const CodecNesting &) = delete;
  explicit operator bool() const { return ok_; }

 private:
  CodecIn &in_;
  bool ok_;
};

// A zero-filled record on the library's heap; null without memory.
template <typename T>
T *NewZeroed() {
  return static_cast<T *>(ZQCalloc(1, sizeof(T)));
}

// A new NUL-terminated copy of n bytes on the library's heap; null without
// memory.
char *CodecCopy(const char *bytes, size_t n);

// How many local bytes at text hold the prefix n counted in the decoding
// code set; 0, 300 or 402 (the text holds fewer).
int LocalBytesForLength(const CodecContext &context, const char *text, size_t n, size_t *local);
