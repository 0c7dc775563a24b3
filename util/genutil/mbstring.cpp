// Character-aware string functions: positions, copying, comparison, case
// and searching. Outside multibyte mode most of them are the run-time
// library's functions of the same role; inside it they never cut, match or
// compare inside a double-byte character of the current code set.
#include <cctype>
#include <cstring>

#include "mbstate.h"
#include "mbutil.h"

namespace {

int Step(const char* p) { return mb::BytesInChar(p, mb::Current()); }

// Byte comparison as the library has always done it: as signed chars.
int SignedCompare(char a, char b) { return a < b ? -1 : a > b ? 1 : 0; }

int Lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }

// The byte index where a copy of at most n bytes must stop so that no
// character is split; n itself when it falls on a boundary.
size_t CutIndex(const char* src, size_t n) {
  size_t pos = 0;
  while (pos < n) {
    const size_t len = size_t(Step(src + pos));
    if (pos + len > n) return pos;
    pos += len;
  }
  return pos;
}

// The length of the match of sub at p when it ends on a character boundary,
// else 0 (the match would end inside a double-byte character).
bool MatchAt(const char* p, const char* sub, size_t subLen) {
  if (std::strncmp(p, sub, subLen) != 0) return false;
  size_t pos = 0;
  while (pos < subLen) pos += size_t(Step(p + pos));
  return pos == subLen;
}

// The length of the character at p when it is a whole character of set.
size_t SetCharAt(const char* p, const char* set) {
  const size_t len = size_t(Step(p));
  for (const char* s = set; *s; s += Step(s)) {
    if (size_t(Step(s)) == len && std::memcmp(s, p, len) == 0) return len;
  }
  return 0;
}

char* WalkChr(const char* text, int c) {
  if (!text) return nullptr;
  const char want = char(c);
  for (const char* p = text;; p += Step(p)) {
    if (*p == want) return const_cast<char*>(p);
    if (!*p) return nullptr;
  }
}

// The run-time library's strtok outside multibyte mode; the rest of the
// behaviour follows the build's policy.
char* Tokenize(char* text, const char* delims, char** position) {
  char* p = text ? text : *position;
  if (!p || !delims) return nullptr;
  if (mb::kPolicy.literalStrtok) {
    if (text && SetCharAt(p, delims)) ++p;
    if (!*p) {
      *position = nullptr;
      return nullptr;
    }
    const size_t end = mbstrcspn(p, delims);
    if (!p[end]) {
      *position = nullptr;
    } else {
      p[end] = 0;
      *position = p + end + 1;
    }
    return p;
  }
  while (*p) {
    const size_t len = SetCharAt(p, delims);
    if (!len) break;
    p += len;
  }
  if (!*p) {
    *position = nullptr;
    return nullptr;
  }
  char* token = p;
  while (*p && !SetCharAt(p, delims)) p += Step(p);
  if (!*p) {
    *position = nullptr;
  } else {
    const size_t len = SetCharAt(p, delims);
    std::memset(p, 0, len);
    *position = p + len;
  }
  return token;
}

}  // namespace

extern "C" {

int mbidxtype(const char* text, int index, int codeSet) {
  if (!mb::MultiByteMode() || !text || index <= 0) return index;
  const int length = int(std::strlen(text));
  if (index > length) index = length;
  int pos = 0;
  while (pos < index) {
    const int len = mb::BytesInChar(text + pos, codeSet);
    if (pos + len > index) return pos;
    pos += len;
  }
  return pos;
}

int mbidx(const char* text, int index) { return mbidxtype(text, index, mb::Current()); }

int mbnextidx(const char* text, int index) {
  if (!text || index < 0) return 0;
  if (!mb::MultiByteMode()) return text[index] && text[index + 1] ? index + 1 : 0;
  const int start = mbidx(text, index);
  if (!text[start]) return 0;
  const int next = start + Step(text + start);
  return text[next] ? next : 0;
}

char* mbnextchar(const char* text, int index) {
  const int next = mbnextidx(text, index);
  return next ? const_cast<char*>(text) + next : nullptr;
}

size_t mbstrncpyi(char* dest, const char* src, size_t n) {
  if (!dest || !src) return 0;
  const size_t srcLen = std::strlen(src);
  if (mb::MultiByteMode() && n < srcLen) {
    const size_t cut = CutIndex(src, n);
    if (cut != n) {
      std::memcpy(dest, src, cut);
      std::memset(dest + cut, 0, mb::kPolicy.zeroFillCut ? n - cut : 1);
      return cut;
    }
  }
  std::strncpy(dest, src, n);
  return n < srcLen ? n : srcLen;
}

char* mbstrncpy(char* dest, const char* src, size_t n) {
  mbstrncpyi(dest, src, n);
  return dest;
}

int mbstricmp(const char* a, const char* b) {
  if (!a || !b) return 0;
  if (mb::kPolicy.runtimeCaseCompare && !mb::MultiByteMode()) return _stricmp(a, b);
  for (;;) {
    if (!*a) return *b ? -1 : 0;
    if (!*b) return 1;
    const int la = Step(a), lb = Step(b);
    if (la != lb) return la > lb ? 1 : -1;
    for (int i = 0; i < la; ++i) {
      const char ca = la == 1 ? char(Lower(a[i])) : a[i];
      const char cb = la == 1 ? char(Lower(b[i])) : b[i];
      if (ca != cb) return SignedCompare(ca, cb);
    }
    a += la;
    b += lb;
  }
}

int mbstrnicmp(const char* a, const char* b, size_t n) {
  if (!a || !b) return 0;
  if (mb::kPolicy.runtimeCaseCompare && !mb::MultiByteMode()) return _strnicmp(a, b, n);
  size_t i = 0;
  while (i < n && a[i]) {
    const int len = mb_mblen(a + i, 1);
    int r;
    if (len <= 1) {
      r = Lower(a[i]) - Lower(b[i]);
      i += 1;
    } else {
      r = std::strncmp(a + i, b + i, size_t(len));
      // A NUL inside a's character ends the walk at that NUL.
      size_t step = 0;
      while (step < size_t(len) && a[i + step]) ++step;
      i += step;
    }
    if (r) return r;
  }
  return a[i] || !b[i] ? 0 : -1;
}

int mbcharcmp(const char* a, const char* b, size_t n) {
  if (!a || !b) return 0;
  if (!mb::MultiByteMode()) return SignedCompare(a[0], b[0]);
  size_t i = 0;
  while (i < n && a[i]) {
    const int len = Step(a + i);
    const int r = len == 1 ? int(static_cast<unsigned char>(a[i])) - int(static_cast<unsigned char>(b[i]))
                           : std::strncmp(a + i, b + i, size_t(len));
    if (r) return r;
    i += size_t(len);
  }
  return 0;
}

int mbstrtoupper(char* text) {
  if (!text) return 0;
  int pos = 0;
  while (text[pos]) {
    const int len = Step(text + pos);
    if (len == 1) text[pos] = char(std::toupper(static_cast<unsigned char>(text[pos])));
    pos += len;
  }
  return pos;
}

int mbstrtolower(char* text) {
  if (!text) return 0;
  int pos = 0;
  while (text[pos]) {
    const int len = Step(text + pos);
    if (len == 1) text[pos] = char(Lower(text[pos]));
    pos += len;
  }
  return pos;
}

int mbstrcoll(const char* a, const char* b) { return std::strcoll(a, b); }

char* mbstrchr(const char* text, int c) {
  if (!text) return nullptr;
  if (!mb::MultiByteMode()) return const_cast<char*>(std::strchr(text, c));
  return WalkChr(text, c);
}

char* mbstrchrEncr(const char* text, int c) { return mbstrchr(text, c); }

char* mbstrrchr(const char* text, int c) {
  if (!text) return nullptr;
  if (!mb::MultiByteMode()) return const_cast<char*>(std::strrchr(text, c));
  const char want = char(c);
  const char* found = nullptr;
  for (const char* p = text;; p += Step(p)) {
    if (*p == want) found = p;
    if (!*p) break;
  }
  return const_cast<char*>(found);
}

char* mbstrstr(const char* text, const char* sub) {
  if (!text || !sub) return const_cast<char*>(text);
  if (!mb::MultiByteMode() || std::strcmp(sub, "\n") == 0)
    return const_cast<char*>(std::strstr(text, sub));
  const size_t subLen = std::strlen(sub);
  for (const char* p = text;; p += Step(p)) {
    if (MatchAt(p, sub, subLen)) return const_cast<char*>(p);
    if (!*p) return nullptr;
  }
}

char* mbstrrstr(const char* text, const char* sub) {
  if (!text) return nullptr;
  if (!sub) return const_cast<char*>(text);
  const size_t subLen = std::strlen(sub);
  const bool multiByte = mb::MultiByteMode();
  const char* found = nullptr;
  for (const char* p = text;; p += multiByte ? Step(p) : 1) {
    if (multiByte ? MatchAt(p, sub, subLen) : std::strncmp(p, sub, subLen) == 0) found = p;
    if (!*p) break;
  }
  return const_cast<char*>(found);
}

char* mbstrpbrk(const char* text, const char* set) {
  if (!text || !set) return nullptr;
  if (!mb::MultiByteMode()) return const_cast<char*>(std::strpbrk(text, set));
  for (const char* p = text; *p; p += Step(p))
    if (SetCharAt(p, set)) return const_cast<char*>(p);
  return nullptr;
}

size_t mbstrcspn(const char* text, const char* set) {
  if (!text) return 0;
  if (!set) return std::strlen(text);
  if (!mb::MultiByteMode()) return std::strcspn(text, set);
  const char* hit = mbstrpbrk(text, set);
  return hit ? size_t(hit - text) : std::strlen(text);
}

char* mbstrtok(char* text, const char* delimiters) {
  if (!mb::MultiByteMode()) return std::strtok(text, delimiters);
  return Tokenize(text, delimiters, &mb::CurrentState().tokenPosition);
}

// Exported by the API utility library only; the position is the caller's.
char* mbstrtok_r(char* text, const char* delimiters, char** position) {
  if (!mb::MultiByteMode() || !position) return std::strtok(text, delimiters);
  return Tokenize(text, delimiters, position);
}

}  // extern "C"
