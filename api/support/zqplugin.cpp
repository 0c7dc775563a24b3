// The optional-library wrappers (see zqplugin.h).
#include "zqplugin.h"

#include <string>

namespace {

// The folder of a module, with its trailing "\"; empty when unknown.
std::string ModuleFolder(HMODULE module) {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(module, path, sizeof path);
  if (length == 0 || length >= sizeof path) return {};
  std::string folder(path, length);
  size_t slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

HMODULE ApiModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&LoadPlugInLibrary), &module);
  return module;
}

}  // namespace

HMODULE LoadPlugInLibrary(const char *fileName, DWORD flags) {
  if (!fileName || !*fileName) return nullptr;
  for (HMODULE owner : {ApiModule(), static_cast<HMODULE>(nullptr)}) {
    std::string folder = ModuleFolder(owner);
    if (folder.empty()) continue;
    // The library's own dependencies are looked for beside it first.
    std::string path = folder + fileName;
    if (HMODULE module = LoadLibraryExA(path.c_str(), nullptr, flags))
      return module;
  }
  return nullptr;
}

void FreePlugInLibrary(HMODULE module) {
  if (module) FreeLibrary(module);
}

FARPROC GetPlugInProcAddress(HMODULE module, const char *name) {
  return module ? GetProcAddress(module, name) : nullptr;
}
