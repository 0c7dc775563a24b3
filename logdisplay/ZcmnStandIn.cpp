// The version text of a module's version block (stand-in, see the header).
#include "ZcmnStandIn.h"

#include <vector>

CString FileVersionString(const char* path) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &handle);
  if (!size) return CString();
  std::vector<char> block(size);
  VS_FIXEDFILEINFO* info = nullptr;
  UINT len = 0;
  if (!GetFileVersionInfoA(path, 0, size, block.data()) ||
      !VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&info), &len) || !info)
    return CString();
  int major = HIWORD(info->dwFileVersionMS), minor = LOWORD(info->dwFileVersionMS);
  long maint = HIWORD(info->dwFileVersionLS), build = LOWORD(info->dwFileVersionLS);
  CString text;
  if (build <= 0) text.Format("%s %d.%02d.%02ld ", "Version", major, minor, maint);
  else text.Format("%s %d.%02d.%02ld %s %03ld ", "Version", major, minor, maint, build > 1000 ? "Build" : "Patch", build);
  return text;
}
