// Version block reading through the platform's version functions.
#include "osversion.h"

#include <windows.h>

#include <cstdio>
#include <memory>

COSBuildVersion::COSBuildVersion(const char* modulePath) : m_modulePath(modulePath) {}

unsigned char COSBuildVersion::Init() {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(m_modulePath, &handle);
  if (size == 0) return 0;
  // Twice the size the platform asks for: some modules report too little.
  const DWORD bufferSize = size * 2;
  std::unique_ptr<char[]> block(new char[bufferSize]);
  if (!GetFileVersionInfoA(m_modulePath, 0, bufferSize, block.get())) return 0;

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(block.get(), "\\", reinterpret_cast<void**>(&fixed), &length) &&
      fixed != nullptr && length >= sizeof(VS_FIXEDFILEINFO)) {
    m_major = static_cast<short>(HIWORD(fixed->dwFileVersionMS));
    m_minor = static_cast<short>(LOWORD(fixed->dwFileVersionMS));
    m_maintenance = HIWORD(fixed->dwFileVersionLS);
    m_patch = LOWORD(fixed->dwFileVersionLS);
    m_build = LOWORD(fixed->dwFileVersionLS);
  }
  DWORD* translation = nullptr;
  if (VerQueryValueA(block.get(), "\\VarFileInfo\\Translation",
                     reinterpret_cast<void**>(&translation), &length) &&
      translation != nullptr && length >= sizeof(DWORD)) {
    m_lcid = static_cast<long>(*translation);
  }
  return 1;
}

CGNString& COSBuildVersion::GetVersionString() {
  const char* second = m_build > 1000 ? "Build" : "Patch";
  char line[128];
  if (m_build <= 0)
    snprintf(line, sizeof line, "%s %d.%02d.%02ld ", "Version", m_major, m_minor, m_maintenance);
  else
    snprintf(line, sizeof line, "%s %d.%02d.%02ld %s %03ld ", "Version", m_major, m_minor,
             m_maintenance, second, m_build);
  m_versionLine = line;
  return m_versionLine;
}
