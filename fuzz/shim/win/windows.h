// The few Windows types and calls the multibyte library and the text type
// use, for their native fuzzing builds: an English user locale, the Western
// ANSI code page (1252, taken as Latin-1), the C run time's locale without a
// code page, no registry, and UTF-8 <-> UTF-16 conversion for code pages
// UTF-8 and 1252 only. Any other code page fails the call.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <strings.h>

typedef int BOOL;
typedef unsigned int UINT;
typedef unsigned long DWORD;
typedef long LONG;
typedef DWORD LCID;
typedef unsigned short LANGID;
typedef void *HKEY;
typedef DWORD REGSAM;
typedef void *HANDLE;
typedef void *HMODULE;
struct CRITICAL_SECTION {
  void *unused;
};

#define WINAPI
#define CP_ACP 0u
#define CP_UTF8 65001u
#define WC_NO_BEST_FIT_CHARS 0x400ul
#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif
#define MB_ERR_INVALID_CHARS 0x8ul
#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define KEY_READ 0x20019ul
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(0x80000002ul))
#define LANG_CHINESE 0x04
#define LANG_JAPANESE 0x11
#define LANG_KOREAN 0x12
#define LANGIDFROMLCID(l) (static_cast<LANGID>(l))
#define PRIMARYLANGID(l) (static_cast<LANGID>(l) & 0x3FF)

inline UINT GetACP() { return 1252; }
// The class layer's text type compares without regard to case.
inline int lstrcmpiA(const char *a, const char *b) { return strcasecmp(a, b); }
inline unsigned ___lc_codepage_func() { return 0; }
inline LCID GetThreadLocale() { return 0x0409; }
inline LCID GetSystemDefaultLCID() { return 0x0409; }
inline LCID GetUserDefaultLCID() { return 0x0409; }
inline LANGID GetUserDefaultLangID() { return 0x0409; }
inline LONG RegOpenKeyExA(HKEY, const char *, DWORD, REGSAM, HKEY *) { return ERROR_FILE_NOT_FOUND; }
inline LONG RegCloseKey(HKEY) { return ERROR_SUCCESS; }
// No temporary files by name: the native harnesses open theirs unnamed.
#define MAX_PATH 260
inline UINT GetTempFileNameA(const char *, const char *, UINT, char *) { return 0; }
inline BOOL DeleteFileA(const char *) { return FALSE; }
inline void *LocalFree(void *block) {
  std::free(block);
  return nullptr;
}

inline int wsprintfA(char *out, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const int n = vsprintf(out, format, args);
  va_end(args);
  return n;
}

namespace winshim {

// Decodes one UTF-8 sequence at p (strict: no overlong forms, surrogates or
// values past U+10FFFF); -1 when invalid.
inline long Utf8(const unsigned char *&p, const unsigned char *end) {
  const unsigned b = *p++;
  if (b < 0x80) return long(b);
  const int more = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xC2 && b <= 0xDF ? 1 : -1;
  if (more < 0 || end - p < more) return -1;
  long c = long(b & (0x3F >> more));
  for (int i = 0; i < more; ++i, ++p) {
    if ((*p & 0xC0) != 0x80) return -1;
    c = c << 6 | (*p & 0x3F);
  }
  static const long kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
  return c;
}

}  // namespace winshim

inline int MultiByteToWideChar(UINT codePage, DWORD flags, const char *text, int bytes, wchar_t *wide,
                               int room) {
  if (codePage != CP_UTF8 && codePage != CP_ACP && codePage != 1252) return 0;
  const auto *p = reinterpret_cast<const unsigned char *>(text);
  const unsigned char *end = p + (bytes < 0 ? std::strlen(text) + 1 : size_t(bytes));
  int n = 0;
  while (p < end) {
    long c = codePage == CP_UTF8 ? winshim::Utf8(p, end) : long(*p++);
    if (c < 0) {
      if (flags & MB_ERR_INVALID_CHARS) return 0;
      c = 0xFFFD;
    }
    if (room) {
      if (n >= room) return 0;
      wide[n] = wchar_t(c);
    }
    ++n;
  }
  return n;
}

inline int WideCharToMultiByte(UINT codePage, DWORD, const wchar_t *wide, int count, char *out, int room,
                               const char *, BOOL *lost) {
  if (codePage != CP_UTF8 && codePage != CP_ACP && codePage != 1252) return 0;
  const size_t length = count < 0 ? std::wcslen(wide) + 1 : size_t(count);
  int n = 0;
  auto put = [&](unsigned b) {
    if (room && n < room) out[n] = char(b);
    ++n;
  };
  for (size_t i = 0; i < length; ++i) {
    const unsigned long c = static_cast<unsigned long>(wide[i]);
    if (codePage != CP_UTF8) {
      if (c > 0xFF && lost) *lost = TRUE;
      put(c <= 0xFF ? unsigned(c) : '?');
    } else if (c < 0x80) {
      put(unsigned(c));
    } else if (c < 0x800) {
      put(0xC0 | unsigned(c >> 6)), put(0x80 | unsigned(c & 0x3F));
    } else if (c < 0x10000) {
      put(0xE0 | unsigned(c >> 12)), put(0x80 | unsigned(c >> 6 & 0x3F)), put(0x80 | unsigned(c & 0x3F));
    } else {
      put(0xF0 | unsigned(c >> 18)), put(0x80 | unsigned(c >> 12 & 0x3F)), put(0x80 | unsigned(c >> 6 & 0x3F));
      put(0x80 | unsigned(c & 0x3F));
    }
  }
  return room && n > room ? 0 : n;
}

// Files renamed over others, for the cache files' commit.
#define MOVEFILE_REPLACE_EXISTING 0x1ul
#define MOVEFILE_WRITE_THROUGH 0x8ul
inline DWORD GetCurrentProcessId() { return 1; }
inline BOOL MoveFileExA(const char *from, const char *to, DWORD) { return std::rename(from, to) == 0; }
// No other processes: a save finds no temporaries a killed program left.
#define SYNCHRONIZE 0x100000ul
#define WAIT_TIMEOUT 258ul
#define ERROR_ACCESS_DENIED 5L
inline HANDLE OpenProcess(DWORD, BOOL, DWORD) { return nullptr; }
inline DWORD GetLastError() { return 0; }
inline DWORD WaitForSingleObject(HANDLE, DWORD) { return 0; }
inline BOOL CloseHandle(HANDLE) { return TRUE; }

// The clock of the date classes, in 100-nanosecond ticks since 1601.
typedef struct {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
} FILETIME;
inline void GetSystemTimeAsFileTime(FILETIME *now) {
  const unsigned long long ticks = static_cast<unsigned long long>(std::time(nullptr)) * 10000000ULL + 116444736000000000ULL;
  now->dwLowDateTime = static_cast<DWORD>(ticks);
  now->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}
