// Text checks and rewrites of the multibyte library: validation, the sum
// that ignores the Japanese encoding, full-width digits as ASCII, URL
// decoding, and UTF-8 conversion and cutting.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "mbconv.h"
#include "mbstate.h"
#include "mbutil.h"

namespace {

struct DigitPair {
  unsigned short code;
  char ascii;
};

const DigitPair kSjisDigits[] = {
    {0x8144, '.'}, {0x8142, '.'}, {0x815E, '/'}, {0x8145, '/'}, {0x8146, ':'},
};
const DigitPair kEucDigits[] = {
    {0xA1A5, '.'}, {0x8EA1, '.'}, {0xA1A3, '.'}, {0xA1BF, '/'}, {0xA1A7, ':'},
    {0xA1A1, ' '}, {0xA1CA, '('}, {0xA1CB, ')'},
};
const DigitPair kGbDigits[] = {
    {0xA3BA, ':'}, {0xA3AF, '/'}, {0xA3A8, '('}, {0xA3A9, ')'}, {0xA3AE, '.'},
};
const DigitPair kBig5Digits[] = {
    {0xA152, ':'}, {0xA241, '/'}, {0xA15D, '('}, {0xA15E, ')'}, {0xA14F, '.'},
};
const DigitPair kEucTwDigits[] = {
    {0xA152, ':'}, {0xA241, '/'}, {0xA15D, '('}, {0xA15E, ')'}, {0xA1A5, '.'}, {0xA1A8, ':'},
};

// The ASCII character a full-width pair stands for, or 0.
char NarrowDigit(unsigned code, int cs) {
  unsigned zero;
  const DigitPair* begin;
  size_t count;
  switch (cs) {
    case mb::kSjis: zero = 0x824F, begin = kSjisDigits, count = std::size(kSjisDigits); break;
    case mb::kEucJp: zero = 0xA3B0, begin = kEucDigits, count = std::size(kEucDigits); break;
    case mb::kGb2312: case mb::kJohab: zero = 0xA3B0, begin = kGbDigits, count = std::size(kGbDigits); break;
    case mb::kBig5: zero = 0xA2AF, begin = kBig5Digits, count = std::size(kBig5Digits); break;
    case mb::kEucTw: zero = 0xA2AF, begin = kEucTwDigits, count = std::size(kEucTwDigits); break;
    default: return 0;
  }
  if (code >= zero && code <= zero + 9) return char('0' + (code - zero));
  for (size_t i = 0; i < count; ++i)
    if (begin[i].code == code) return begin[i].ascii;
  return 0;
}

int HexDigit(char c) {
  const char* digits = "0123456789ABCDEF";
  const char* hit = c ? std::strchr(digits, c) : nullptr;
  return hit ? int(hit - digits) : -1;
}

// A malloc'ed conversion through UTF-16 from one Windows code page to another.
char* Recode(const char* text, UINT from, UINT to, DWORD fromFlags = 0) {
  const int wide = MultiByteToWideChar(from, fromFlags, text, -1, nullptr, 0);
  if (wide <= 0) return nullptr;
  auto* w = static_cast<wchar_t*>(std::malloc(sizeof(wchar_t) * size_t(wide)));
  if (!w) return nullptr;
  char* result = nullptr;
  if (MultiByteToWideChar(from, fromFlags, text, -1, w, wide) == wide) {
    const int bytes = WideCharToMultiByte(to, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (bytes > 0 && (result = static_cast<char*>(std::malloc(size_t(bytes))))) {
      if (WideCharToMultiByte(to, 0, w, -1, result, bytes, nullptr, nullptr) != bytes) {
        std::free(result);
        result = nullptr;
      }
    }
  }
  std::free(w);
  return result;
}

}  // namespace

namespace mb {

char* CodePageToUtf8(const char* text, unsigned codePage) { return text ? Recode(text, codePage, CP_UTF8) : nullptr; }

}  // namespace mb

extern "C" {

int mbvalidatestring(const char* text, int* offset, int codeSet) {
  if (!mb::MultiByteMode()) return 1;
  if (!text || !offset) return 0;
  const int longest = mb::MaxCharLen(codeSet);
  for (int pos = 0; text[pos];) {
    const int announced = mb::CharLen(text + pos, 1, codeSet);
    if (announced < 0 || (announced > 1 && mb::CharLen(text + pos, longest, codeSet) <= 1)) {
      *offset = pos;
      return 0;
    }
    pos += announced;
  }
  return 1;
}

int AccumulateAsciiForStr(const char* text) {
  if (!text || !*text) return 0;
  const bool multiByte = mb::MultiByteMode();
  const int from = mb::kPolicy.ansiCodePageNames ? mb::AnsiCodeSet() : mb::Current();
  char* copy = multiByte ? mb::ConvertNew(text, from, mb::kEucJp) : _strdup(text);
  if (!copy) return -1;
  int sum = 0;
  for (const char* p = copy; *p; ++p) sum += static_cast<unsigned char>(*p);
  std::free(copy);
  return sum;
}

int ConvertMBNumberToSBNumber(const char* src, char* dest) {
  if (!src || !dest) return 0;
  const int cs = mb::Current();
  switch (cs) {
    case mb::kEucJp: case mb::kSjis: case mb::kGb2312: case mb::kBig5: case mb::kEucTw: case mb::kJohab: break;
    default:
      std::memmove(dest, src, std::strlen(src) + 1);
      return 0;
  }
  char* out = dest;
  for (const char* p = src; *p;) {
    const int len = mb::BytesInChar(p, cs);
    if (len >= 2) {
      const unsigned code = static_cast<unsigned char>(p[0]) << 8 | static_cast<unsigned char>(p[1]);
      if (const char ascii = NarrowDigit(code, cs)) {
        *out++ = ascii;
        p += len;
        continue;
      }
    }
    for (int i = 0; i < len; ++i) *out++ = *p++;
  }
  *out = 0;
  return 0;
}

int mbUrlDecode(const char* text, char** result) {
  if (!text || !result) return 0;
  char* buffer = static_cast<char*>(std::malloc(std::strlen(text) + 1));
  if (!buffer) return 0;
  char* out = buffer;
  for (const char* p = text; *p;) {
    int hi, lo;
    if (p[0] == '%' && (hi = HexDigit(p[1])) >= 0 && (lo = HexDigit(p[2])) >= 0) {
      *out++ = char(hi * 16 + lo);
      p += 3;
    } else {
      *out++ = *p++;
    }
  }
  *out = 0;
  *result = buffer;
  return int(out - buffer);
}

int mbConvertFromUTF8(const char* text, char** result) {
  if (!text || !result) return 0;
  // Bytes that are not UTF-8 fail rather than turn into '?'.
  char* converted = Recode(text, CP_UTF8, CP_ACP, MB_ERR_INVALID_CHARS);
  if (!converted) return 0;
  *result = converted;
  return 1;
}

int UTF8Limit(const char* text, int limit) {
  if (!text || limit <= 0) return 0;
  const int length = int(std::strlen(text));
  if (limit >= length) return length;
  int pos = 0;
  for (;;) {
    const unsigned b = static_cast<unsigned char>(text[pos]);
    // A byte that begins no sequence counts as one byte of its own.
    const int len = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : b < 0xFC ? 5 : b < 0xFE ? 6 : 1;
    if (pos + len > limit) return pos;
    pos += len;
  }
}

}  // extern "C"
