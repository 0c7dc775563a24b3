// The users and home folders, the last user and that user's stored texts.
// The user list is numbered from 1 without gaps; the first missing number
// ends it.
#include <windows.h>
#include <iphlpapi.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "cappenv.h"
#include "cappenvstore.h"
#include "osconfig.h"
#include "zidentity.h"
#include "zqcrypt.h"

using namespace appenv;

namespace {

// The entry number of the user, or 0 when the user is not in the list.
unsigned FindUser(const CGNString& user) {
  CGNString name;
  for (unsigned n = 1; Read(kUsersKey, Numbered("USER%u", n), name); ++n)
    if (name == user) return n;
  return 0;
}

// The scrambler keeps 30 characters; the authentication passes through a
// 256-byte buffer either way.
constexpr size_t kScrambleLength = 30;
constexpr size_t kAuthBuffer = 256;

// The seed of the secrets kept for a user: from the name without its first
// character.
uint32_t UserSecretSeed(const CGNString& user) {
  CGNString rest;
  if (user.GetLength() > 0) user.SubStr(rest, 1, unsigned(-1));
  std::string text = static_cast<const char*>(rest);
  return uint32_t(CAppEnv::GetZQIniPasswordSeed(text.data()));
}

void CopyOut(char* out, const CGNString& text, size_t size) {
  strncpy(out, text, size - 1);
  out[size - 1] = 0;
}

// The first network adapter's address in hex, or nothing: read once a
// process (loading the helper library and listing the adapters is slow,
// and every login asks twice). The library stays loaded: the login's host
// look-up, which follows, needs it and the libraries it brought.
const std::string& AdapterAddress() {
  static const std::string address = [] {
    std::string hex;
    using GetAdaptersInfoFn = DWORD(WINAPI*)(PIP_ADAPTER_INFO, PULONG);
    if (HMODULE lib = LoadLibraryA("Iphlpapi.dll")) {
      if (auto fn = reinterpret_cast<GetAdaptersInfoFn>(GetProcAddress(lib, "GetAdaptersInfo"))) {
        ULONG size = 0;
        fn(nullptr, &size);
        // Without room for one adapter record there is no address to read.
        if (size >= sizeof(IP_ADAPTER_INFO)) {
          if (void* block = calloc(1, size)) {
            fn(static_cast<PIP_ADAPTER_INFO>(block), &size);
            const BYTE* addr = static_cast<PIP_ADAPTER_INFO>(block)->Address;
            char text[13];
            snprintf(text, sizeof text, "%02X%02X%02X%02X%02X%02X", addr[0], addr[1], addr[2], addr[3], addr[4],
                     addr[5]);
            hex = text;
            free(block);
          }
        }
      }
    }
    return hex;
  }();
  return address;
}

}  // namespace

unsigned char CAppEnv::GetListOfUsers(CGNStringList& users, CGNStringList& homes) {
  APPENV_TRACE("GetListOfUsers");
  users.Free();
  homes.Free();
  bool inRegistry = false;
  for (unsigned n = 1;; ++n) {
    CGNString name, home;
    if (Read(kUsersKey, Numbered("USER%u", n), name)) {
      inRegistry = true;
      Read(kUsersKey, Numbered("ZQPATH%u", n), home);
    } else if (inRegistry) {
      break;
    } else {
      // The older store: each entry found there moves into the registry.
      name = ReadWinIni(Numbered("USER%u", n));
      if (name.IsEmpty()) break;
      home = ReadWinIni(Numbered("Zqpath%u", n));
      AddUser(name, home);
    }
    if (users.AddUnique(name)) homes.AddItem(home);
  }
  if (!inRegistry) {
    CGNString home;
    GetDefaultHomePath(home);
  }
  return 1;
}

unsigned char CAppEnv::AddUser(CGNString& user, CGNString& home) {
  APPENV_TRACE("AddUser");
  unsigned n = 1;
  CGNString name;
  while (Read(kUsersKey, Numbered("USER%u", n), name) && !(name == user)) ++n;
  if (!Write(kUsersKey, Numbered("USER%u", n), user)) return 0;
  return Write(kUsersKey, Numbered("ZQPATH%u", n), home);
}

unsigned char CAppEnv::SetUserHomePath(CGNString& user, CGNString& home) {
  APPENV_TRACE("SetUserHomePath");
  return AddUser(user, home);
}

unsigned char CAppEnv::DeleteUser(CGNString& user) {
  APPENV_TRACE("DeleteUser");
  long last = -1;
  ReadNumber(kUsersKey, "LastUserLoggedIn", -1, last);
  unsigned k = FindUser(user);
  if (!k) return 0;
  if (last == long(k)) last = -1;
  else if (last > long(k)) --last;
  WriteNumber(kUsersKey, "LastUserLoggedIn", last);
  for (unsigned j = k;; ++j) {
    CGNString name, home;
    if (!Read(kUsersKey, Numbered("USER%u", j + 1), name)) {
      Remove(kUsersKey, Numbered("USER%u", j));
      Remove(kUsersKey, Numbered("ZQPATH%u", j));
      return 1;
    }
    Write(kUsersKey, Numbered("USER%u", j), name);
    // An entry without a folder moves down without one: keeping entry j's
    // folder would give the moved user the deleted user's folder.
    if (Read(kUsersKey, Numbered("ZQPATH%u", j + 1), home)) Write(kUsersKey, Numbered("ZQPATH%u", j), home);
    else Remove(kUsersKey, Numbered("ZQPATH%u", j));
  }
}

int CAppEnv::RenameUser(CGNString& oldName, CGNString& newName) {
  APPENV_TRACE("RenameUser");
  bool inRegistry = false;
  for (unsigned n = 1;; ++n) {
    CGNString name;
    if (Read(kUsersKey, Numbered("USER%u", n), name)) {
      inRegistry = true;
      if (name == oldName) return Write(kUsersKey, Numbered("USER%u", n), newName);
      continue;
    }
    name = ReadWinIni(Numbered("USER%u", n));
    if (name.IsEmpty()) return 0;
    if (name == oldName) {
      if (inRegistry) return Write(kUsersKey, Numbered("USER%u", n), newName);
      return OSSetSystemConfig(newName, CGNString(kWinIniSection), Numbered("USER%u", n));
    }
  }
}

unsigned char CAppEnv::FindHomeDirectory(const CGNString& user, CGNString& home, unsigned char* inList) {
  APPENV_TRACE("FindHomeDirectory");
  CGNString name;
  for (unsigned n = 1; Read(kUsersKey, Numbered("USER%u", n), name); ++n) {
    CGNString folder;
    if (name == user && Read(kUsersKey, Numbered("ZQPATH%u", n), folder) && !folder.IsEmpty()) {
      home = folder;
      if (inList) *inList = 1;
      return 1;
    }
  }
  if (inList) *inList = 0;
  return GetDefaultHomePath(home);
}

unsigned char CAppEnv::GetDefaultHomePath(CGNString& home) {
  APPENV_TRACE("GetDefaultHomePath");
  home.Empty();
  // An empty default (a setting cleared by writing nothing) is no home:
  // taken as one, every unknown user would log in with no folder.
  if (Read(kUsersKey, Numbered("ZQPATH%u", 0), home) && !home.IsEmpty()) return 1;
  CGNString old = ReadWinIni(Numbered("ZQPATH%u", 0));
  if (old.IsEmpty()) return 0;
  home = old;
  Write(kUsersKey, Numbered("ZQPATH%u", 0), home);
  return 1;
}

unsigned char CAppEnv::SetDefaultHomePath(CGNString& home) {
  APPENV_TRACE("SetDefaultHomePath");
  return Write(kUsersKey, Numbered("ZQPATH%u", 0), home);
}

unsigned char CAppEnv::SetLastUserLoggedIn(CGNString& user) {
  APPENV_TRACE("SetLastUserLoggedIn");
  unsigned n = FindUser(user);
  return WriteNumber(kUsersKey, "LastUserLoggedIn", n ? long(n) : -1);
}

void CAppEnv::GetLastUserAndPath(unsigned int* entry, char* home, int) {
  APPENV_TRACE("GetLastUserAndPath");
  if (home) home[0] = 0;
  long last = -1;
  if (!ReadNumber(kUsersKey, "LastUserLoggedIn", -1, last)) {
    CGNString old = ReadWinIni("LastUserLoggedIn");
    last = old.IsEmpty() ? -1 : old.Number();
    CGNStringList users, homes;
    GetListOfUsers(users, homes);
    WriteNumber(kUsersKey, "LastUserLoggedIn", last);
  }
  if (entry) *entry = unsigned(last);
  CGNString folder;
  if (last != -1 && home && Read(kUsersKey, Numbered("ZQPATH%u", unsigned(last)), folder) && !folder.IsEmpty())
    CopyOut(home, folder, 1024);
}

unsigned char CAppEnv::GetLastUserAndPassword(char* user, char* password) {
  APPENV_TRACE("GetLastUserAndPassword");
  unsigned entry = unsigned(-1);
  char home[1024];
  GetLastUserAndPath(&entry, home, 0);
  if (entry == unsigned(-1)) return 0;
  CGNString name;
  if (!Read(kUsersKey, Numbered("USER%u", entry), name) || name.IsEmpty()) return 0;
  CopyOut(user, name, kLastLoginBytes);
  CGNString key, stored;
  bool found = UserKey(name, key) && Read(key, "LastPassword", stored);
  std::string text;
  if (found) found = RevealSecret(stored, text, [&](const char* sealed) { return Write(key, "LastPassword", sealed); });
  CopyOut(password, CGNString(found ? text.c_str() : ""), kLastLoginBytes);
  SecureZeroMemory(text.data(), text.size());
  return found;
}

unsigned char CAppEnv::SetLastUserAndPassword(char* user, char* password, char*) {
  APPENV_TRACE("SetLastUserAndPassword");
  CGNString name(user), key;
  // An empty user forgets the last user; there is no key to keep a
  // password under.
  if (name.IsEmpty()) return SetLastUserLoggedIn(name);
  // Nothing is stored in the clear: a password that cannot be protected
  // is not kept.
  std::string stored;
  if (!UserKey(name, key) || !ProtectText(password, stored) || !Write(key, "LastPassword", stored.c_str())) return 0;
  return SetLastUserLoggedIn(name);
}

bool CAppEnv::GetLastLogin(CGNString& user, CGNString& password) {
  char name[kLastLoginBytes] = "", secret[kLastLoginBytes] = "";
  GetLastUserAndPassword(name, secret);
  user = name;
  UnscrambleSecret(UserSecretSeed(user), secret);
  password = *name ? secret : "";
  SecureZeroMemory(secret, sizeof secret);
  return *name != 0;
}

bool CAppEnv::SetLastLogin(const CGNString& user, const CGNString& password) {
  char secret[kLastLoginBytes] = "";
  lstrcpynA(secret, password, sizeof secret);
  ScrambleSecret(UserSecretSeed(user), secret);
  bool ok = SetLastUserAndPassword(const_cast<char*>(static_cast<const char*>(user)), secret, nullptr) != 0;
  SecureZeroMemory(secret, sizeof secret);
  return ok;
}

unsigned char CAppEnv::GetLastAuthentication(CGNString user, CGNString& text) {
  CGNString key, stored;
  bool found = UserKey(user, key) && Read(key, "LastAuthentication", stored);
  char buf[kAuthBuffer] = {};
  strncpy(buf, stored, kAuthBuffer - 1);
  UnscrambleSecret(UserSecretSeed(user), buf);
  text = buf;
  return found;
}

unsigned char CAppEnv::SetLastAuthentication(CGNString user, CGNString text) {
  // A longer text would come back cut: refuse it rather than store a
  // different one.
  CGNString key;
  if (text.GetLength() > kScrambleLength || !UserKey(user, key)) return 0;
  char buf[kAuthBuffer] = {};
  strncpy(buf, text, kAuthBuffer - 1);
  ScrambleSecret(UserSecretSeed(user), buf);
  return Write(key, "LastAuthentication", buf);
}

unsigned char CAppEnv::GetLastUserPrefServer(CGNString user, unsigned char& used, CGNString& server, CGNString& tcp,
                                             CGNString& rpc) {
  CGNString key;
  long flag = 0;
  bool ok = UserKey(user, key) && ReadNumber(key, "LastUserUsingPrefServer", 0, flag);
  used = (unsigned char)flag;
  if (!ok) return 0;
  return Read(key, "LastPrefServer", server) && Read(key, "LastPrefServerTCP", tcp) &&
         Read(key, "LastPrefServerRPC", rpc);
}

unsigned char CAppEnv::SetLastUserPrefServer(CGNString user, unsigned char used, CGNString server, CGNString tcp,
                                             CGNString rpc) {
  CGNString key;
  if (!UserKey(user, key)) return 0;
  bool ok = WriteNumber(key, "LastUserUsingPrefServer", used);
  if (!ok || !used) return ok;
  return Write(key, "LastPrefServer", server) && Write(key, "LastPrefServerTCP", tcp) &&
         Write(key, "LastPrefServerRPC", rpc);
}

unsigned char CAppEnv::GetLogPathKey(CGNString& path) {
  CGNString value;
  if (!Read(kUsersKey, "LogPath", value)) return 0;
  path = value;
  return 1;
}

unsigned char CAppEnv::SetLogPathKey(char* path) { return Write(kUsersKey, "LogPath", path); }

unsigned char CAppEnv::GetSynchSearchDBStatus(CGNString& text) {
  APPENV_TRACE("GetSynchSearchDBStatus");
  return Read(kAdminKey, "SyncSearchDatabase", text);
}

unsigned char CAppEnv::SetSynchSearchDBStatus(CGNString& text) {
  APPENV_TRACE("SetSynchSearchDBStatus");
  return Write(kAdminKey, "SyncSearchDatabase", text);
}

unsigned char CAppEnv::GetLastSyncServer(CGNString& text) {
  APPENV_TRACE("GetLastSyncServer");
  return Read(kAdminKey, "LastSyncServer", text);
}

unsigned char CAppEnv::SetLastSyncServer(CGNString& text) {
  APPENV_TRACE("SetLastSyncServer");
  return Write(kAdminKey, "LastSyncServer", text);
}

unsigned long CAppEnv::GetZQIniPasswordSeed(char* text) {
  std::string seed = AdapterAddress();
  seed += ClientGetOSUserName().str();
  if (text) seed += text;
  uint32_t sum = 0;
  for (char c : seed) sum += uint32_t(int32_t(static_cast<signed char>(c)));
  return sum;
}
