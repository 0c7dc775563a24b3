// The attached language libraries and the numbered texts found through them,
// and the language folders that libraries and help files are found in.
//
// Up to ten libraries are attached, newest first; an empty slot stands for
// the program's executable and ends the search. The list is changed at
// start-up and exit only and takes no lock. When an eleventh library is
// attached the oldest drops off the list (still loaded: its owner may use it).
#include <windows.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "gnlclst.h"
#include "osres.h"

namespace {

constexpr int kSlots = 10;
OSModule g_attached[kSlots] = {};

// Resource strings hold at most 2047 bytes.
constexpr int kTextSize = 2048;

bool LoadFrom(HMODULE module, long id, CGNString& text) {
  char buffer[kTextSize];
  const int n = LoadStringA(module, static_cast<UINT>(id), buffer, kTextSize);
  if (n <= 0) return false;
  text = buffer;
  return true;
}

void Enter(OSModule module) {
  int from = kSlots - 1;
  for (int i = 0; i < kSlots; ++i) {
    if (g_attached[i] == module) {
      from = i;
      break;
    }
  }
  for (int i = from; i > 0; --i) g_attached[i] = g_attached[i - 1];
  g_attached[0] = module;
}

// The module's folder without the trailing backslash.
void ModuleFolder(OSModule module, char (&folder)[MAX_PATH]) {
  folder[0] = '\0';
  const DWORD n = GetModuleFileNameA(reinterpret_cast<HMODULE>(module), folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) {
    folder[0] = '\0';
    return;
  }
  char* slash = std::strrchr(folder, '\\');
  *(slash != nullptr ? slash : folder) = '\0';
}

// The paths tried in order: the language folder, the primary-language
// folder, "0009", and for help files the module folder itself. A path that
// does not fit is left empty, never cut off.
struct Candidates {
  char paths[4][MAX_PATH + 32];
  int count = 0;

  void Add(const char* folder, const char* sub, const char* fileName) {
    char* path = paths[count++];
    const int n = *sub != '\0' ? std::snprintf(path, sizeof paths[0], "%s\\ResDLLs\\%s\\%s", folder, sub, fileName)
                               : std::snprintf(path, sizeof paths[0], "%s\\%s", folder, fileName);
    if (n < 0 || n >= static_cast<int>(sizeof paths[0])) path[0] = '\0';
  }
};

Candidates LanguagePaths(OSModule module, const char* fileName, unsigned language, bool withModuleFolder) {
  if (language == 0) language = GetUserDefaultLangID();
  if (fileName == nullptr) fileName = "";
  char folder[MAX_PATH];
  ModuleFolder(module, folder);
  Candidates c;
  for (unsigned id : {language & 0xFFFF, language & 0x3FF, 9u}) {
    char sub[8];
    std::snprintf(sub, sizeof sub, "%04x", id);
    c.Add(folder, sub, fileName);
  }
  if (withModuleFolder) c.Add(folder, "", fileName);
  return c;
}

}  // namespace

int OSLoadString(CGNString& text, long id) {
  CGNString found;
  bool ok = false;
  const void* own = CGNLclSt::Instance()->GetLocalVariable("MsgResourceHandle");
  if (own != nullptr) {
    ok = LoadFrom(static_cast<HMODULE>(const_cast<void*>(own)), id, found);
  } else {
    for (int i = 0; i < kSlots && !ok; ++i) {
      const OSModule module = g_attached[i];
      ok = LoadFrom(module != 0 ? reinterpret_cast<HMODULE>(module) : GetModuleHandleA(nullptr), id, found);
      if (module == 0) break;
    }
  }
  if (!ok) return 0;
  text = found;
  return static_cast<int>(text.GetLength());
}

OSModule OSSetResourceHandle(OSModule module) {
  const OSModule previous = g_attached[0];
  g_attached[0] = module;
  return previous;
}

OSModule OSAttachLocaleResDLL(OSModule caller, const char* fileName, CGNString& path, unsigned language) {
  const Candidates c = LanguagePaths(caller, fileName, language, false);
  for (int i = 0; i < c.count; ++i) {
    path = c.paths[i];
    const OSModule module = reinterpret_cast<OSModule>(LoadLibraryA(c.paths[i]));
    if (module != 0) {
      Enter(module);
      return module;
    }
  }
  return 0;
}

OSModule OSAttachLocaleResDLL(const char* path) {
  if (path == nullptr) return 0;
  const OSModule module = reinterpret_cast<OSModule>(LoadLibraryA(path));
  if (module != 0) Enter(module);
  return module;
}

void OSDetachLocaleResDLL(OSModule module) {
  for (int i = 0; i < kSlots && g_attached[i] != 0; ++i) {
    if (g_attached[i] != module) continue;
    FreeLibrary(reinterpret_cast<HMODULE>(module));
    for (int j = i; j < kSlots - 1; ++j) g_attached[j] = g_attached[j + 1];
    g_attached[kSlots - 1] = 0;
    return;
  }
}

int OSSetUpHelpPath(OSModule module, const char* fileName, CGNString& path, unsigned language) {
  const Candidates c = LanguagePaths(module, fileName, language, true);
  for (int i = 0; i < c.count; ++i) {
    path = c.paths[i];
    struct _stat info;
    if (_stat(c.paths[i], &info) == 0) return 1;
  }
  return 0;
}
