// The element primitives of the encoded texts (see zqcodecio.h).
#include "zqcodecio.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zqalloc.h"
#include "zqtextchars.h"

namespace zqcodecio {

// Room kept for the terminating NUL.
constexpr int kMargin = 1;

}  // namespace zqcodecio

int CodecOut::Put(const char *bytes, size_t n) {
  if (n > static_cast<size_t>(size) || *position + static_cast<int>(n) + zqcodecio::kMargin > size)
    return kCodecBufferFull;
  // An empty text may come as a null pointer, which memcpy must not see.
  if (n == 0) return 0;
  memcpy(buffer + *position, bytes, n);
  *position += static_cast<int>(n);
  buffer[*position] = '\0';
  return 0;
}

int CodecOut::Number(int64_t n) {
  char text[24];
  int length = snprintf(text, sizeof text, "%lld\\", static_cast<long long>(n));
  return Put(text, static_cast<size_t>(length));
}

int CodecOut::Real(double n) {
  char text[40];
  int length = snprintf(text, sizeof text, "%.10lg\\", n);
  return Put(text, static_cast<size_t>(length));
}

int CodecOut::Text(const char *text) {
  size_t n = text ? strlen(text) : 0;
  if (int rc = Number(static_cast<int64_t>(n))) return rc;
  if (int rc = Put(text, n)) return rc;
  return Separator();
}

int EncodeGrowing(const std::function<int(CodecOut &)> &encode, char **text) {
  for (int size = kCodecFirstBuffer;;) {
    char *buffer = static_cast<char *>(ZQMalloc(static_cast<size_t>(size)));
    if (!buffer) return kCodecNoMemory;
    int position = 0;
    buffer[0] = '\0';
    CodecOut out{buffer, size, &position};
    int rc = encode(out);
    if (rc == 0) {
      *text = buffer;
      return 0;
    }
    ZQFree(buffer);
    if (rc != kCodecBufferFull) return rc;
    if (size > INT32_MAX / 2) return kCodecNoMemory;
    size += size < kCodecLinearBuffer ? kCodecBufferStep : size;
  }
}

char *CodecCopy(const char *bytes, size_t n) {
  char *copy = static_cast<char *>(ZQMalloc(n + 1));
  if (copy) {
    memcpy(copy, bytes, n);
    copy[n] = '\0';
  }
  return copy;
}

size_t CodecIn::RestLength(size_t atMost) const {
  size_t n = 0;
  while (n < atMost && p_[n]) n++;
  return n;
}

void CodecIn::SkipBlanks() {
  while (*p_ == ' ' || *p_ == '\t') p_++;
}

bool CodecIn::StartsElement() const { return IsDigit(*p_) && strchr(p_, kCodecSeparator); }

bool CodecIn::Number(int64_t *n) {
  const char *end = strchr(p_, kCodecSeparator);
  if (!end) return false;
  const char *q = p_;
  bool negative = *q == '-';
  if (*q == '-' || *q == '+') q++;
  uint64_t value = 0;
  // Digits beyond what 64 bits hold saturate; the callers narrow anyway.
  for (; q < end && IsDigit(*q); q++) value = value > UINT64_MAX / 20 ? value : value * 10 + static_cast<uint64_t>(*q - '0');
  if (value > INT64_MAX) value = INT64_MAX;
  *n = negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
  p_ = end + 1;
  return true;
}

bool CodecIn::Unsigned(uint32_t *n) {
  int64_t v;
  if (!Number(&v)) return false;
  *n = static_cast<uint32_t>(v);
  return true;
}

bool CodecIn::Signed(int32_t *n) {
  int64_t v;
  if (!Number(&v)) return false;
  *n = static_cast<int32_t>(v);
  return true;
}

bool CodecIn::Real(double *n) {
  const char *end = strchr(p_, kCodecSeparator);
  if (!end) return false;
  // strtod stops at the separator at the latest.
  *n = strtod(p_, nullptr);
  p_ = end + 1;
  return true;
}

bool CodecIn::Length(size_t *n) {
  size_t digits = 0;
  uint64_t value = 0;
  while (IsDigit(p_[digits]) && digits <= 10) value = value * 10 + static_cast<uint64_t>(p_[digits++] - '0');
  if (digits == 0 || digits > 10 || p_[digits] != kCodecSeparator || value > INT32_MAX) return false;
  *n = static_cast<size_t>(value);
  p_ += digits + 1;
  return true;
}

bool CodecIn::Count(size_t *n, size_t bytesEach) {
  const char *start = p_;
  if (!Length(n)) return false;
  if (*n > RestLength(*n * bytesEach + 1) / bytesEach) {
    p_ = start;
    return false;
  }
  return true;
}

bool CodecIn::Separator() {
  if (*p_ != kCodecSeparator) return false;
  p_++;
  return true;
}

int CodecIn::Text(const char **bytes, size_t *n) {
  size_t counted;
  if (!Length(&counted)) return kCodecFormat;
  size_t local;
  if (int rc = LocalBytesForLength(context_, p_, counted, &local)) return rc;
  if (p_[local] != kCodecSeparator) return kCodecFormat;
  *bytes = p_;
  *n = local;
  p_ += local + 1;
  return 0;
}

int CodecIn::TextCopy(char **text) {
  const char *bytes;
  size_t n;
  if (int rc = Text(&bytes, &n)) return rc;
  return (*text = CodecCopy(bytes, n)) ? 0 : kCodecNoMemory;
}

bool CodecIn::UpTo(const char **bytes, size_t *n, size_t atMost) {
  const char *end = strchr(p_, kCodecSeparator);
  if (!end || static_cast<size_t>(end - p_) > atMost) return false;
  *bytes = p_;
  *n = static_cast<size_t>(end - p_);
  p_ = end + 1;
  return true;
}

bool CodecIn::Enter() { return ++context_.depth <= kMaxCodecDepth; }

int CodecIn::Fail(int number, const char *format, int shown) {
  if (context_.detail) {
    int rest = static_cast<int>(RestLength(static_cast<size_t>(shown)));
    snprintf(context_.detail, kCodecDetailSize, format, rest, p_);
  }
  return number;
}
