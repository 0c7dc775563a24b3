// Text elements whose length prefix was counted in another code set: how
// many local bytes hold the counted length. For UTF-8 each local character
// is weighed by the bytes UTF-8 needs for it; for the session's own code set
// the prefix is moved to a character boundary; for another code set the
// text is converted there and back.
#include <string.h>

#include "zqalloc.h"
#include "zqcodecio.h"

#ifndef MBUTIL_API
#define MBUTIL_API
#endif
#include "mbutil.h"

namespace {

// UTF-8 widths of the bytes 0x80 to 0xBF in four Windows code pages, a byte
// the page leaves undefined counting 1.
constexpr char kWidths1252[] = "3132333323232121" "1333333323232222" "22222222222222222222222222222222";
constexpr char kWidths1250[] = "3131333313232222" "1333333313232222" "22222222222222222222222222222222";
constexpr char kWidths1257[] = "3131333313131222" "1333333313131221" "22222222222222222222222222222222";
constexpr char kWidths1251[] = "2232333333232222" "2333333313232222" "22222222222222222222222223222222";

// The width table of a single-byte code set, or null.
const char *GetUtf8WidthTable(int codeSet) {
  switch (codeSet) {
    case 0: case 1: case 2: case 21: case 26: case 30: return kWidths1252;
    case 14: case 23: return kWidths1250;
    case 16: case 29: return kWidths1257;
    case 17: case 24: return kWidths1251;
    default: return nullptr;
  }
}

// The bytes UTF-8 needs for the character at text in the code set.
int CountUtf8Bytes(const unsigned char *text, int codeSet) {
  if (*text < 0x80) return 1;
  bool multibyte = mbmaxcharlenExt(codeSet) > 1;
  if (!multibyte) {
    const char *table = GetUtf8WidthTable(codeSet);
    if (table && *text <= 0xBF) return table[*text - 0x80] - '0';
  }
  return multibyte ? 3 : 2;
}

// Length of the character at text (at least 1, never past the NUL).
size_t CharBytes(const char *text, int codeSet) {
  size_t left = strnlen(text, 8);
  int n = mblenExt(text, static_cast<int>(left), codeSet);
  return n < 1 ? 1 : static_cast<size_t>(n) > left ? left : static_cast<size_t>(n);
}

// text converted from one code set to another, in a new buffer; null
// without memory.
char *Converted(const char *text, size_t n, int from, int to) {
  char *source = CodecCopy(text, n);
  if (!source) return nullptr;
  char *target = static_cast<char *>(ZQCalloc(1, 2 * n + 1));
  if (target) convertStrExt(source, from, target, to);
  ZQFree(source);
  return target;
}

int Utf8Bytes(const CodecContext &c, const char *text, size_t n, size_t *local) {
  size_t total = 0, at = 0;
  while (text[at]) {
    size_t width = static_cast<size_t>(CountUtf8Bytes(reinterpret_cast<const unsigned char *>(text + at), c.localCodeSet));
    if (total + width > n) break;
    total += width;
    at += CharBytes(text + at, c.localCodeSet);
  }
  // Reaching the end short of the count: the text holds fewer bytes.
  if (!text[at] && total < n) return kCodecFormat;
  *local = at;
  return 0;
}

int SameSetBytes(const CodecContext &c, const char *text, size_t n, size_t *local) {
  if (strnlen(text, n) < n) return kCodecFormat;
  size_t at = 0;
  while (at < n) {
    size_t step = CharBytes(text + at, c.localCodeSet);
    if (at + step > n) break;
    at += step;
  }
  *local = at;
  return 0;
}

int OtherSetBytes(const CodecContext &c, const char *text, size_t n, size_t *local) {
  size_t rest = strlen(text);
  char *whole = Converted(text, rest, c.localCodeSet, c.decodeCodeSet);
  if (!whole) return kCodecNoMemory;
  size_t available = strlen(whole);
  ZQFree(whole);
  if (available < n) return kCodecFormat;
  char *there = Converted(text, rest < 3 * n ? rest : 3 * n, c.localCodeSet, c.decodeCodeSet);
  if (!there) return kCodecNoMemory;
  size_t cut = 0;
  while (cut < n && there[cut]) {
    size_t step = CharBytes(there + cut, c.decodeCodeSet);
    if (cut + step > n) break;
    cut += step;
  }
  char *back = Converted(there, cut, c.decodeCodeSet, c.localCodeSet);
  ZQFree(there);
  if (!back) return kCodecNoMemory;
  *local = strlen(back);
  ZQFree(back);
  // Bytes the conversions cannot map come back in another length: a count
  // that reaches past the text is not a text element.
  return *local <= rest ? 0 : kCodecFormat;
}

}  // namespace

int LocalBytesForLength(const CodecContext &context, const char *text, size_t n, size_t *local) {
  if (context.decodeCodeSet == kNoDecodeCodeSet) {
    if (strnlen(text, n) < n) return kCodecFormat;
    *local = n;
    return 0;
  }
  if (context.decodeCodeSet == kUtf8CodeSet) return Utf8Bytes(context, text, n, local);
  if (context.decodeCodeSet == context.localCodeSet) return SameSetBytes(context, text, n, local);
  return OtherSetBytes(context, text, n, local);
}
