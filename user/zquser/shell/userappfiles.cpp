// The application's report engine library (see userapp.h).
#include "userapp.h"

#include "afxapp.h"
#include "osres.h"
#include "zquserres.h"

namespace {

// The folder the module file lies in, with a trailing backslash.
CGNString ProgramFolder()
{
  char path[MAX_PATH] = {};
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  if (n == 0 || n >= sizeof path)
    return CGNString();
  char* pSlash = strrchr(path, '\\');
  if (pSlash)
    pSlash[1] = 0;
  return CGNString(path);
}

}  // namespace

HMODULE CUserApp::LoadCrystalEngine()
{
  if (m_hCrystal)
    return m_hCrystal;
  CGNString name;
  OSLoadString(name, IDS_CRYSTAL_ENGINE);
  // A bare file name only: the library comes from the program's folder or
  // the system folder, never from the current folder or the search path.
  if (name.IsEmpty() || strpbrk(name, "\\/:"))
    return nullptr;
  CWaitCursor wait;
  char system[MAX_PATH] = {};
  UINT n = GetSystemDirectoryA(system, sizeof system);
  const CGNString folders[] = {ProgramFolder(), n > 0 && n < sizeof system ? CGNString(system) : CGNString()};
  for (const CGNString& folder : folders) {
    if (folder.IsEmpty())
      continue;
    CGNString path;
    path.MakeFilePath(folder, name);
    m_hCrystal = LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (m_hCrystal)
      break;
  }
  return m_hCrystal;
}
