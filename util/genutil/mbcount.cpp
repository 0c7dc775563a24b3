// Character counts, cuts and padding, string checks, case of one character
// and the Windows charset of a locale name. The API utility library exports
// these; zcmn63 carries them unexported.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "mbapi.h"
#include "mbstate.h"
#include "mbutil.h"

namespace {

int Step(const char* p) { return mb::MultiByteMode() ? mb::BytesInChar(p, mb::Current()) : 1; }

// The byte index of character index n (the text length when n passes the end).
size_t ByteOf(const char* text, int n) {
  size_t pos = 0;
  for (int i = 0; i < n && text[pos]; ++i) pos += size_t(Step(text + pos));
  return pos;
}

bool Pad(char** result, const char* text, int n, const char* fill, bool left) {
  if (!result) return false;
  *result = nullptr;
  if (!text) text = "";
  const int have = mbstrcharcount(text);
  const size_t textBytes = std::strlen(text);
  if (n < 0 || have >= n || !fill || !*fill) {
    *result = static_cast<char*>(std::malloc(textBytes + 1));
    if (!*result) return false;
    std::memcpy(*result, text, textBytes + 1);
    return true;
  }
  // The fill repeated and cut to exactly the missing number of characters.
  const int missing = n - have;
  const int fillChars = mbstrcharcount(fill);
  const size_t fillBytes = std::strlen(fill);
  const size_t padBytes = size_t(missing / fillChars) * fillBytes + ByteOf(fill, missing % fillChars);
  char* out = static_cast<char*>(std::malloc(padBytes + textBytes + 1));
  if (!out) return false;
  char* pad = left ? out : out + textBytes;
  for (size_t at = 0; at < padBytes; at += fillBytes)
    std::memcpy(pad + at, fill, padBytes - at < fillBytes ? padBytes - at : fillBytes);
  std::memcpy(left ? out + padBytes : out, text, textBytes);
  out[padBytes + textBytes] = 0;
  *result = out;
  return true;
}

bool Passes(unsigned char c, int rule) {
  switch (rule) {
    case 104: return std::isprint(c) || std::isspace(c);
    case 105: return !std::islower(c);
    case 106: return !std::isupper(c);
    default: return true;
  }
}

}  // namespace

extern "C" {

int mbGetAnsiCodeSet(void) { return mb::AnsiCodeSet(); }

int mbchartoupper(char* p) {
  if (!p || !*p) return 0;
  const int len = mbbytesinchar(p);
  if (len == 1) *p = char(std::toupper(static_cast<unsigned char>(*p)));
  return len;
}

int mbchartolower(char* p) {
  if (!p || !*p) return 0;
  const int len = mbbytesinchar(p);
  if (len == 1) *p = char(std::tolower(static_cast<unsigned char>(*p)));
  return len;
}

int mbcheckstring(const char* text, int* offset, int rule) {
  if (!text || !offset) return 0;
  if (!mb::MultiByteMode()) {
    for (const char* p = text; *p; ++p)
      if (!Passes(static_cast<unsigned char>(*p), rule)) return 0;
    return 1;
  }
  const int cs = mb::Current();
  for (int pos = 0; text[pos];) {
    const int announced = mb::CharLen(text + pos, 1, cs);
    if (announced < 0) {
      *offset = pos;
      return 0;
    }
    if (announced > 1) {
      if (mb::CharLen(text + pos, announced, cs) != announced) {
        *offset = pos;  // invalid, or running past the end of the text
        return 0;
      }
      pos += announced;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    const bool ok = rule == 104 ? ismbcprint(c) || std::isspace(c) : Passes(c, rule);
    if (!ok) {
      *offset = pos;
      return 0;
    }
    ++pos;
  }
  return 1;
}

int mbLocaleToWindowsCharset(const char* locale, char* output) {
  if (!locale || !output) return 0;
  const char* dot = std::strchr(locale, '.');
  if (dot) {
    const char* at = std::strchr(dot, '@');
    const size_t charsetLength = at ? size_t(at - dot - 1) : std::strlen(dot + 1);
    char charset[64] = {};
    std::memcpy(charset, dot + 1, charsetLength < sizeof charset - 1 ? charsetLength : sizeof charset - 1);
    const char* windows = nullptr;
    if (std::strstr(charset, "8859")) {
      static const struct {
        const char* part;
        const char* windows;
      } kParts[] = {{"13", "cp1257"}, {"4", "cp1257"}, {"2", "cp1250"}, {"5", "cp1251"},
                    {"7", "cp1253"},  {"9", "cp1254"}, {"15", "cp1252"}, {"1", "cp1252"}};
      const char* number = std::strstr(charset, "8859") + 4;
      if (*number == '-' || *number == '_') ++number;
      for (const auto& p : kParts) {
        if (std::strcmp(number, p.part) == 0) {
          windows = p.windows;
          break;
        }
      }
    }
    std::memcpy(output, locale, size_t(dot - locale) + 1);
    std::strcpy(output + (dot - locale) + 1, windows ? windows : charset);
    if (at) std::strcat(output, at);
    return 1;
  }
  std::strcpy(output, locale);
  std::strcat(output, ".");
  const int ansi = mb::AnsiCodeSet();
  if (ansi <= 2) std::strcat(output, "cp1252");
  else if (_stricmp(locale, "zh_TW") == 0) std::strcat(output, "big5");
  else if (_stricmp(locale, "zh_CN") == 0) std::strcat(output, "gb2312");
  else std::strcat(output, locale);
  return 1;
}

int mbstrcharcount(const char* text) {
  if (!text) return 0;
  int count = 0;
  for (const char* p = text; *p; p += Step(p)) ++count;
  return count;
}

int mbstrcharcut(char* text, int n) {
  if (!text) return 0;
  if (n <= 0) {
    *text = 0;
    return 0;
  }
  const int count = mbstrcharcount(text);
  if (n >= count) return count;
  text[ByteOf(text, n)] = 0;
  return n;
}

int mbstrchartail(char* text, int n) {
  if (!text) return 0;
  if (n <= 0) {
    *text = 0;
    return 0;
  }
  const int count = mbstrcharcount(text);
  if (n >= count) return count;
  const size_t from = ByteOf(text, count - n);
  std::memmove(text, text + from, std::strlen(text + from) + 1);
  return n;
}

int mbstrcharidx(const char* text, const char* pattern) {
  if (!text || !pattern) return -1;
  const char* hit = mbstrstr(text, pattern);
  if (!hit) return -1;
  int index = 0;
  for (const char* p = text; p < hit; p += Step(p)) ++index;
  return index;
}

int mbstrcharsub(char* text, int first, int last) {
  if (!text) return 0;
  const int count = mbstrcharcount(text);
  if (first < 0) return count;
  if (first >= count) {
    *text = 0;
    return 0;
  }
  if (last < 0 || last >= count) last = count - 1;
  if (last < first) {
    *text = 0;
    return 0;
  }
  const size_t from = ByteOf(text, first);
  const size_t to = ByteOf(text, last + 1);
  std::memmove(text, text + from, to - from);
  text[to - from] = 0;
  return last - first + 1;
}

bool mbstrpadleft(char** result, const char* text, int n, const char* fill) { return Pad(result, text, n, fill, true); }
bool mbstrpadright(char** result, const char* text, int n, const char* fill) { return Pad(result, text, n, fill, false); }

}  // extern "C"
