// ZQAppCache: what the program keeps of the application it was started for
// ("app=" and "server=" on the command line): the application's name and
// label, its forms and the start-up objects made from them, its icon, its
// help entries and whether its object property 32779 holds a non-zero
// integer.
#pragma once

#include <windows.h>

#include <vector>

#include "afxstr.h"
#include "objlistitem.h"

class CZQApplication;
class CZQServer;

class ZQAppCache {
 public:
  enum { kMaxHelpEntries = 5 };
  struct HelpEntry {
    CString title;
    CString file;
  };

  static ZQAppCache& Get();
  ~ZQAppCache();

  // Takes the application's definition; the server is the command line's.
  void Take(CZQApplication& application, const char* server);
  void Clear();
  const CString& GetServer() const { return m_server; }
  const CString& GetName() const { return m_name; }
  const CString& GetLabel() const { return m_label; }
  bool HoldsProperty32779() const { return m_property32779; }
  const std::vector<CString>& GetForms() const { return m_forms; }
  const CObjectListItem* GetStartupObjects() const { return m_objects.empty() ? nullptr : m_objects.data(); }
  int GetStartupObjectCount() const { return int(m_objects.size()); }
  // Null when the application has no icon or it cannot be read.
  HICON GetIcon() const { return m_icon; }
  // The icon from a picture file's bytes (a Windows bitmap).
  void SetIconBytes(const unsigned char* bytes, size_t size);
  bool HasHelpFiles() const { return !m_help.empty(); }
  int GetHelpCount() const { return int(m_help.size()); }
  const HelpEntry* GetHelpEntry(int i) const { return i >= 0 && i < GetHelpCount() ? &m_help[size_t(i)] : nullptr; }
  // Entries past the fifth are dropped.
  void AddHelpEntry(const HelpEntry& entry);
  // Opens entry i's file with its program; nonzero on success.
  int OpenHelp(int i) const;

 private:
  ZQAppCache() = default;
  CString m_server, m_name, m_label;
  std::vector<CString> m_forms;
  std::vector<CObjectListItem> m_objects;
  HICON m_icon = nullptr;
  std::vector<HelpEntry> m_help;
  bool m_property32779 = false;
};

