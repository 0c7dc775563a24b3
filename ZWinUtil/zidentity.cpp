// The process user's identity.
#include "zidentity.h"

#include <cstdio>
#include <mutex>
#include <vector>

int ClientGetBinarySid(void** sid) {
  if (!sid) return 0;
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return 0;
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<BYTE> info(size ? size : 1);
  BOOL ok = size && GetTokenInformation(token, TokenUser, info.data(), size, &size);
  CloseHandle(token);
  if (!ok) return 0;
  PSID user = reinterpret_cast<TOKEN_USER*>(info.data())->User.Sid;
  // One copy per process that callers may keep: the user of a process does
  // not change.
  static std::mutex lock;
  static std::vector<BYTE> kept;
  std::lock_guard<std::mutex> hold(lock);
  DWORD n = GetLengthSid(user);
  if (kept.size() != n) kept.assign(n, 0);
  if (!CopySid(n, kept.data(), user)) return 0;
  *sid = kept.data();
  return 1;
}

int ClientGetTextSid(char* buffer, DWORD* length) {
  if (!buffer || !length) return 0;
  void* sid = nullptr;
  if (!ClientGetBinarySid(&sid) || !IsValidSid(sid)) return 0;
  PSID_IDENTIFIER_AUTHORITY auth = GetSidIdentifierAuthority(sid);
  DWORD subs = *GetSidSubAuthorityCount(sid);
  DWORD needed = 28 + 12 * subs;
  if (*length < needed) {
    *length = needed;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  int n = snprintf(buffer, *length, "S-%lu-", 1ul);
  const BYTE* v = auth->Value;
  if (v[0] || v[1]) {
    n += snprintf(buffer + n, *length - DWORD(n), "0x%02hx%02hx%02hx%02hx%02hx%02hx", v[0], v[1], v[2], v[3], v[4],
                  v[5]);
  } else {
    unsigned long value = (unsigned long)v[5] + ((unsigned long)v[4] << 8) + ((unsigned long)v[3] << 16) +
                          ((unsigned long)v[2] << 24);
    n += snprintf(buffer + n, *length - DWORD(n), "%lu", value);
  }
  for (DWORD i = 0; i < subs; ++i)
    n += snprintf(buffer + n, *length - DWORD(n), "-%lu", (unsigned long)*GetSidSubAuthority(sid, i));
  *length = DWORD(n);
  return 1;
}

CString ClientGetOSUserName() {
  char name[257] = "";
  DWORD size = sizeof name;
  if (!GetUserNameA(name, &size)) name[0] = 0;
  return CString(name);
}
