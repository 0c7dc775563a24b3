// Reading an alert message. The text is copied once, NUL-terminated, so
// that the multibyte-aware stepping of the separator search can never run
// past the message; every length read from the message is checked against
// what is left of it before a byte is taken.
#include "zqalerttext.h"

#include <stdlib.h>
#include <string.h>

#ifndef MBUTIL_API
#define MBUTIL_API
#endif
#include "mbutil.h"
#include "utlcomp.h"
#include "zqheap.h"
#include "zqstatus.h"

namespace zqalerttext {

constexpr char kCompressedTag[] = "2059";
constexpr size_t kHeaderBytes = 8;
constexpr char kSeparator = '\\';

// The text form as it will be parsed, NUL-terminated, on the C heap.
struct PlainText {
  char *bytes = nullptr;
  size_t length = 0;
  ~PlainText() { free(bytes); }
};

bool CopyText(const char *data, size_t length, PlainText *text) {
  text->bytes = static_cast<char *>(malloc(length + 1));
  if (!text->bytes) return false;
  memcpy(text->bytes, data, length);
  text->bytes[length] = '\0';
  text->length = length;
  return true;
}

uint32_t BigEndian32(const unsigned char *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The text form of the message: behind the header, inflated when it is a
// container, else as it stands. 0 or a message number.
int TextOf(const unsigned char *message, size_t length, PlainText *text) {
  const char *data = reinterpret_cast<const char *>(message);
  if (memcmp(message, kCompressedTag, 4) != 0)
    return CopyText(data, length, text) ? 0 : ZQERR_NO_MEMORY;
  if (BigEndian32(message + 4) != length) return kAlertMalformed;
  data += kHeaderBytes;
  length -= kHeaderBytes;
  char *plain = nullptr;
  unsigned int plainLength = 0;
  if (UtlUncompressBuffer(data, static_cast<int>(length), &plain, &plainLength) == 0 && plain && plainLength) {
    text->bytes = static_cast<char *>(realloc(plain, size_t(plainLength) + 1));
    if (!text->bytes) {
      free(plain);
      return ZQERR_NO_MEMORY;
    }
    text->bytes[plainLength] = '\0';
    text->length = plainLength;
    return 0;
  }
  free(plain);
  return CopyText(data, length, text) ? 0 : ZQERR_NO_MEMORY;
}

// One character further, never past the end.
size_t NextChar(const PlainText &text, size_t at) {
  int step = mbbytesinchar(text.bytes + at);
  if (step < 1) step = 1;
  return at + step < text.length ? at + step : text.length;
}

// The next separator at or after at (multibyte-aware), or the length.
size_t FindSeparator(const PlainText &text, size_t at) {
  while (at < text.length && text.bytes[at] != kSeparator) at = NextChar(text, at);
  return at;
}

size_t CountSeparators(const PlainText &text) {
  size_t count = 0;
  for (size_t at = 0; at < text.length; at = NextChar(text, at))
    if (text.bytes[at] == kSeparator) count++;
  return count;
}

// A decimal field running to the next separator: an optional sign and at
// least one digit, within 32 bits.
bool ParseNumber(const char *from, const char *to, long long *value) {
  bool negative = from < to && *from == '-';
  if (from < to && (*from == '-' || *from == '+')) from++;
  if (from == to) return false;
  long long n = 0;
  for (; from < to; from++) {
    if (*from < '0' || *from > '9') return false;
    n = n * 10 + (*from - '0');
    if (n > 0x7fffffffLL + negative) return false;
  }
  *value = negative ? -n : n;
  return true;
}

class FieldReader {
 public:
  explicit FieldReader(const PlainText &text) : text_(text) {}

  // A number field and its separator.
  bool Number(long long *value) {
    size_t end = FindSeparator(text_, at_);
    if (end >= text_.length || !ParseNumber(text_.bytes + at_, text_.bytes + end, value)) return false;
    at_ = end + 1;
    return true;
  }
  bool Number32(int32_t *value) {
    long long n;
    if (!Number(&n)) return false;
    *value = static_cast<int32_t>(n);
    return true;
  }
  // A length field, the text of that many bytes (copied when out is given)
  // and its separator. 0 or a message number.
  int Text(char **out) {
    long long length;
    if (!Number(&length) || length < 0 || size_t(length) >= text_.length - at_ ||
        text_.bytes[at_ + length] != kSeparator)
      return kAlertMalformed;
    if (out) {
      *out = static_cast<char *>(ZQMalloc(size_t(length) + 1));
      if (!*out) return ZQERR_NO_MEMORY;
      memcpy(*out, text_.bytes + at_, size_t(length));
      (*out)[length] = '\0';
    }
    at_ += size_t(length) + 1;
    return 0;
  }

 private:
  const PlainText &text_;
  size_t at_ = 0;
};

// The version: the field after the first separator.
long long VersionOf(const PlainText &text) {
  size_t first = FindSeparator(text, 0);
  if (first >= text.length) return 0;
  size_t second = FindSeparator(text, first + 1);
  long long version = 0;
  if (second >= text.length || !ParseNumber(text.bytes + first + 1, text.bytes + second, &version)) return 0;
  return version;
}

int ReadFields(const PlainText &text, unsigned wanted, AlertMessage *out) {
  long long version = VersionOf(text);
  size_t separators = CountSeparators(text);
  if (!((version == 1 && separators >= 15) || (version == 2 && separators >= 17))) return kAlertMalformed;
  FieldReader reader(text);
  long long total, ignored;
  if (!reader.Number(&total) || total < 0 || size_t(total) != text.length) return kAlertMalformed;
  if (!reader.Number(&ignored) || !reader.Number32(&out->timestamp) || !reader.Number32(&out->sourceType) ||
      !reader.Number32(&out->priority))
    return kAlertMalformed;
  int texts = version == 2 ? kAlertTexts : kAlertServerAddress;
  for (int i = 0; i < texts; i++) {
    int rc = reader.Text(wanted & (1u << i) ? &out->texts[i] : nullptr);
    if (rc) return rc;
  }
  return 0;
}

}  // namespace zqalerttext

int DecodeAlertMessage(const void *message, size_t length, unsigned wanted, AlertMessage *out) {
  *out = {};
  if (!message || length < zqalerttext::kHeaderBytes) return kAlertMalformed;
  zqalerttext::PlainText text;
  int rc = zqalerttext::TextOf(static_cast<const unsigned char *>(message), length, &text);
  if (rc == 0) rc = zqalerttext::ReadFields(text, wanted, out);
  if (rc) FreeAlertMessage(out);
  return rc;
}

void FreeAlertMessage(AlertMessage *message) {
  for (char *&text : message->texts) {
    ZQFree(text);
    text = nullptr;
  }
}

bool AlertMessageText(const void *message, size_t length, std::string *text) {
  if (!message || length < zqalerttext::kHeaderBytes) return false;
  zqalerttext::PlainText plain;
  if (zqalerttext::TextOf(static_cast<const unsigned char *>(message), length, &plain)) return false;
  text->assign(plain.bytes, plain.length);
  return true;
}
