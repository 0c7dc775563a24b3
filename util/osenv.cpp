// %NAME% references in a text replaced by the environment's values. The scan
// steps by characters of the current code page, so a '%' is never taken from
// the middle of a multibyte character; an inserted value is not scanned again.
#include <windows.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "osres.h"

namespace {

// Names are at most 255 bytes; a longer one is left in the text.
constexpr size_t kMaxName = 255;

const char* NextPercent(const char* p) {
  while (*p != '\0' && *p != '%') {
    const int n = std::mblen(p, MB_CUR_MAX);
    p += n > 0 ? n : 1;
  }
  return *p == '%' ? p : nullptr;
}

// The whole value, however long; false when the variable is not set.
bool Lookup(const char* begin, const char* end, std::vector<char>& value) {
  const size_t length = static_cast<size_t>(end - begin);
  if (length > kMaxName) return false;
  char name[kMaxName + 1];
  std::memcpy(name, begin, length);
  name[length] = '\0';
  value.assign(256, '\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD n = GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) {
      value[0] = '\0';
      return GetLastError() != ERROR_ENVVAR_NOT_FOUND;
    }
    if (n < value.size()) return true;
    value.assign(n, '\0');
  }
}

}  // namespace

CGNString OSExpandEnvironmentVariables(const char* text) {
  CGNString out;
  if (text == nullptr) return out;
  std::vector<char> value;
  const char* p = text;
  for (;;) {
    const char* open = NextPercent(p);
    const char* close = open != nullptr ? NextPercent(open + 1) : nullptr;
    if (close == nullptr) break;
    const bool set = Lookup(open + 1, close, value);
    CGNString kept;
    out += kept.CopyNBytes(p, static_cast<unsigned>((set ? open : close + 1) - p));
    if (set) out += value.data();
    p = close + 1;
  }
  out += p;
  return out;
}
