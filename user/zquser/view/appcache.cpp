// The cache of the program's application.
#include "appcache.h"

#include <shellapi.h>

#include <cstring>
#include <string>

#include "genlist.h"
#include "imagectl.h"
#include "zfcapp.h"
#include "zfcbytes.h"

ZQAppCache& ZQAppCache::Get() {
  static ZQAppCache cache;
  return cache;
}

ZQAppCache::~ZQAppCache() { Clear(); }

void ZQAppCache::Clear() {
  if (m_icon) DestroyIcon(m_icon);
  m_icon = nullptr;
  m_server.Empty();
  m_name.Empty();
  m_label.Empty();
  m_forms.clear();
  m_objects.clear();
  m_help.clear();
  m_property32779 = false;
}

void ZQAppCache::Take(CZQApplication& application, const char* server) {
  Clear();
  m_server = server;
  m_name = application.GetName();
  m_label = static_cast<const char*>(application.GetLabel());
  // The disabled flag's property: a non-zero integer there.
  m_property32779 = !application.IsEnabled();
  CGNString primary, primaryLabel;
  CGNStringList names, labels;
  application.GetForms(primary, primaryLabel, names, labels);
  for (int i = 0; i < names.GetCount(); ++i) {
    CString form = static_cast<const char*>(*names.GetItem(i));
    m_forms.push_back(form);
    CObjectListItem item(form, server, kObjForm, "", "");
    if (i < labels.GetCount()) item.m_label = static_cast<const char*>(*labels.GetItem(i));
    m_objects.push_back(item);
  }
  CZQByteList icon;
  if (application.GetSmallIcon(icon) || application.GetLargeIcon(icon)) SetIconBytes(icon.GetBytes(), icon.GetCount());
  for (int i = 0; i < kMaxHelpEntries; ++i) {
    CGNString title, base, extension;
    if (!application.GetHelpLabel(title, i) || !application.GetHelpBaseName(base, i)) continue;
    application.GetHelpFileExtension(extension, i);
    HelpEntry entry{static_cast<const char*>(title), CString(static_cast<const char*>(base))};
    if (!extension.IsEmpty()) entry.file += CString(".") + static_cast<const char*>(extension);
    AddHelpEntry(entry);
  }
}

void ZQAppCache::SetIconBytes(const unsigned char* bytes, size_t size) {
  if (m_icon) DestroyIcon(m_icon);
  m_icon = nullptr;
  HBITMAP colour = bytes && size ? CImage::CreateBitmapFromFile(bytes, size) : nullptr;
  if (!colour) return;
  BITMAP bm{};
  GetObjectA(colour, sizeof bm, &bm);
  HBITMAP mask = CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  m_icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(colour);
}

void ZQAppCache::AddHelpEntry(const HelpEntry& entry) {
  if (m_help.size() < size_t(kMaxHelpEntries)) m_help.push_back(entry);
}

int ZQAppCache::OpenHelp(int i) const {
  const HelpEntry* entry = GetHelpEntry(i);
  if (!entry || entry->file.IsEmpty()) return 0;
  return reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", entry->file, nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

