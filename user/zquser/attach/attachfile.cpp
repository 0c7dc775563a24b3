// The file side of the attachment lists (see attachfile.h).
#include "attachfile.h"

#include <shellapi.h>
#include <sys/stat.h>

#include <string>

#include "afxcomdlg.h"
#include "osfile.h"
#include "osnet.h"
#include "tempfiles.h"
#include "zquserres.h"

bool ReadAttachFile(const CGNString& path, AttachFileInfo& info) {
  struct _stat status;
  if (path.IsEmpty() || OSFileStat(path, status) != 0) return false;
  info = AttachFileInfo{};
  info.isFolder = (status.st_mode & _S_IFDIR) != 0;
  info.bytes = static_cast<unsigned long>(status.st_size);
  info.kiloBytes = info.bytes / 1024 * 1024;
  info.sizeText = FormatKBText(info.bytes);
  info.name = OSGetFileFromPath(path);
  info.universalPath = GetUniversalPath(path);
  return true;
}

CGNString FormatKBText(unsigned long bytes) {
  CGNString unit;
  unit.LoadStringResource(IDS_ATTACH_KB);
  CGNString text;
  text.sprintf("%lu%s", bytes ? bytes / 1024 + 1 : 0UL, static_cast<const char*>(unit));
  return text;
}

CGNString FormatSizeInKB(const CGNString& path) {
  struct _stat status;
  if (path.IsEmpty() || OSFileStat(path, status) != 0) return CGNString(" ");
  return FormatKBText(static_cast<unsigned long>(status.st_size));
}

CGNString GetUniversalPath(const CGNString& path) {
  CGNString universal;
  if (path.GetLength() > 2 && path.GetAt(1) == ':' && OSGetUniversalName(universal, path)) return universal;
  return path;
}

CGNString FormatSlotLimit(unsigned long maxSize) {
  CGNString text;
  if (maxSize <= 1024)
    text.sprintf("%ld bytes", static_cast<long>(maxSize));
  else
    text.sprintf("%.1fK bytes", maxSize / 1024.0);
  return text;
}

namespace {

bool IsDeviceName(const std::string& stem) {
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CLOCK$"};
  for (const char* d : kDevices)
    if (_stricmp(stem.c_str(), d) == 0) return true;
  return stem.size() == 4 && (_strnicmp(stem.c_str(), "COM", 3) == 0 || _strnicmp(stem.c_str(), "LPT", 3) == 0) &&
         stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

CGNString SafeAttachFileName(const char* name) {
  std::string text(name ? name : "");
  size_t slash = text.find_last_of("\\/");
  if (slash != std::string::npos) text.erase(0, slash + 1);
  std::string out;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != ':') out += c;
  std::string stem = out.substr(0, out.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  if (IsDeviceName(stem)) out.insert(0, "_");
  return CGNString(out.c_str());
}

bool ReserveTempCopy(const CGNString& fileName, CGNString& path) {
  CGNString folder;
  OSGetTempDir(folder);
  CGNString name = SafeAttachFileName(fileName);
  std::string text(name);
  size_t dot = text.rfind('.');
  std::string base = dot == std::string::npos ? std::string() : text.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  for (int n = 0; n < 100; ++n) {
    std::string candidate = std::string(folder) + (n ? base + std::to_string(n) + "." + ext : text);
    HANDLE file = CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      path = candidate.c_str();
      if (CTemporaryFiles* pTemporary = GetTemporaryFiles()) pTemporary->GetFiles().AddItem(path);
      return true;
    }
    DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return false;
}

int AddShellIcon(const char* path, HIMAGELIST list, UINT flags, bool byExtension) {
  SHFILEINFOA info{};
  HICON icon = nullptr;
  if (path && *path) {
    UINT how = flags | SHGFI_ICON | (byExtension ? SHGFI_USEFILEATTRIBUTES : 0);
    if (SHGetFileInfoA(path, FILE_ATTRIBUTE_NORMAL, &info, sizeof info, how)) icon = info.hIcon;
  }
  if (!icon) return ImageList_ReplaceIcon(list, -1, LoadIcon(nullptr, IDI_APPLICATION));
  int index = ImageList_ReplaceIcon(list, -1, icon);
  DestroyIcon(icon);
  return index;
}

CGNString ChooseAttachmentFile(HWND owner) {
  CGNString filter;
  filter.LoadStringResource(IDS_ATTACH_ALL_FILES);
  filter += "|*.*||";
  CGNString title;
  title.LoadStringResource(IDS_ATTACH_ADD_TITLE);
  CFileDialog dialog(TRUE, "*.*", nullptr,
                     OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NODEREFERENCELINKS, filter,
                     CWnd::FromHandlePermanent(owner));
  dialog.m_ofn.hwndOwner = owner;
  dialog.m_ofn.lpstrTitle = title;
  if (dialog.DoModal() != IDOK) return CGNString();
  return CGNString(dialog.GetPathName());
}

bool ChooseAttachmentSaveFile(HWND owner, const CGNString& name, CGNString& path) {
  CGNString filter;
  filter.LoadStringResource(IDS_ATTACH_ALL_FILES);
  filter += "|*.*||";
  CGNString title;
  title.LoadStringResource(IDS_ATTACH_SAVE_TITLE);
  CFileDialog dialog(FALSE, nullptr, name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter,
                     CWnd::FromHandlePermanent(owner));
  dialog.m_ofn.hwndOwner = owner;
  dialog.m_ofn.lpstrTitle = title;
  if (dialog.DoModal() != IDOK) return false;
  path = CGNString(dialog.GetPathName());
  return true;
}
