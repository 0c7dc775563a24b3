// Directory checks, creation, copies and the on-disk letter case of a path.
#include <cstdlib>
#include <string>

#include "afxmod.h"
#include "zresource.h"
#include "ztrace.h"
#include "zutils.h"
#include "zwutlres.h"

namespace {

std::string Trim(const std::string& s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool IsDirectory(const char* path) {
  DWORD attr = GetFileAttributesA(path);
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

// Message `id` with the path; without a path the line breaks go too.
CString PathMessage(UINT id, const CString& path) {
  CString text = ZFormatString1(id, path);
  if (!path.IsEmpty()) return text;
  std::string s = text.str();
  std::string out;
  for (char c : s)
    if (c != '\n' && c != '\r') out += c;
  return CString(out);
}

}  // namespace

BOOL ZIsValidDirectory(CString path) {
  ZMethodTrace trace("ZUtils", "ZIsValidDirectory", kZMethodTraceMask);
  // Directories only: a plain file of that name is no folder to work in.
  return !path.IsEmpty() && IsDirectory(path);
}

BOOL ZValidatePaths(CString list, CString& firstInvalid, char separator) {
  ZMethodTrace trace("ZUtils", "ZValidatePaths", kZMethodTraceMask);
  firstInvalid.Empty();
  std::string rest = list.str();
  rest.erase(rest.find_last_not_of(' ') + 1);
  while (!rest.empty()) {
    rest.erase(0, rest.find_first_not_of(' '));
    size_t cut = rest.find(separator);
    std::string item = Trim(rest.substr(0, cut));
    rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    if (item.empty()) continue;
    if (!ZIsValidDirectory(CString(item))) {
      firstInvalid = CString(item);
      return FALSE;
    }
  }
  return TRUE;
}

BOOL ZValidatePathWithCreate(CString path, CWnd*) {
  ZMethodTrace trace("ZUtils", "ZValidatePathWithCreate", kZMethodTraceMask);
  if (ZIsValidDirectory(path)) return TRUE;
  if (AfxMessageBox(PathMessage(IDS_ZWUTL_CREATEFOLDER, path), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, 0) !=
      IDYES)
    return FALSE;
  BOOL created = ZCreateDirectory(path, nullptr);
  if (!created) AfxMessageBox(PathMessage(IDS_ZWUTL_CREATEFAILED, path), MB_OK | MB_ICONSTOP, 0);
  return created;
}

BOOL ZIsAccessDirectory(CString path) {
  ZMethodTrace trace("ZUtils", "ZIsAccessDirectory", kZMethodTraceMask);
  if (path.IsEmpty()) return FALSE;
  // Backup semantics open directories too.
  HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    CloseHandle(h);
    return TRUE;
  }
  return GetLastError() != ERROR_ACCESS_DENIED;
}

CString ZGetDiskCaseOfDirectory(CString path) {
  ZMethodTrace trace("ZUtils", "ZGetDiskCaseOfDirectory", kZMethodTraceMask);
  std::string s = path.str();
  if (s.empty()) return path;
  // The root: "X:\" or "\\server\share\".
  size_t rootEnd = 0;
  if (s.size() >= 2 && s[1] == ':') {
    rootEnd = s.size() > 2 && s[2] == '\\' ? 3 : 2;
  } else if (s.rfind("\\\\", 0) == 0) {
    size_t server = s.find('\\', 2);
    size_t share = server == std::string::npos ? std::string::npos : s.find('\\', server + 1);
    rootEnd = share == std::string::npos ? s.size() : share + 1;
  }
  std::string root = s.substr(0, rootEnd);
  if (!root.empty() && root.back() == '\\') root.pop_back();
  if (root.size() <= 2)
    for (char& c : root) c = char(toupper(static_cast<unsigned char>(c)));
  std::string out = root;
  std::string rest = s.substr(rootEnd);
  while (!rest.empty()) {
    size_t cut = rest.find('\\');
    std::string part = rest.substr(0, cut);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((out + "\\" + part).c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) {
      out += "\\" + rest;
      break;
    }
    FindClose(h);
    out += std::string("\\") + fd.cFileName;
    rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
  }
  return CString(out);
}

BOOL ZCreateDirectory(CString path, LPSECURITY_ATTRIBUTES security) {
  ZMethodTrace trace("ZUtils", "ZCreateDirectory", kZMethodTraceMask);
  if (path.IsEmpty()) return FALSE;
  if (ZIsValidDirectory(path)) return TRUE;
  char drive[_MAX_DRIVE], dir[_MAX_DIR], name[_MAX_FNAME], ext[_MAX_EXT];
  _splitpath(path, drive, dir, name, ext);
  std::string d = dir;
  std::string full = std::string(drive) + d + name + ext;
  auto create = [security](const std::string& p) { return IsDirectory(p.c_str()) || CreateDirectoryA(p.c_str(), security); };
  if (!d.empty() && d[0] == '\\') {
    // Each level in turn, from the first below the root.
    for (size_t pos = d.find('\\', 1); pos != std::string::npos; pos = d.find('\\', pos + 1))
      if (!create(drive + d.substr(0, pos))) return FALSE;
  } else if (!d.empty()) {
    if (!create(drive + d)) return FALSE;
  }
  return create(full);
}

BOOL ZCopyDirectory(CString destination, CString source, int recursive) {
  ZMethodTrace trace("ZUtils", "ZCopyDirectory", kZMethodTraceMask);
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(source + "\\*.*", &fd);
  if (h == INVALID_HANDLE_VALUE) return FALSE;
  ZCreateDirectory(destination, nullptr);
  BOOL ok = TRUE;
  do {
    if (fd.cFileName[0] == '.') continue;
    CString from = source + "\\" + fd.cFileName;
    CString to = destination + "\\" + fd.cFileName;
    // A destination inside the source is not copied into itself.
    if (destination.CompareNoCase(from) == 0) continue;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (recursive) ok = ZCopyDirectory(to, from, recursive) && ok;
    } else {
      ok = CopyFileA(from, to, TRUE) && ok;
    }
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return ok;
}
