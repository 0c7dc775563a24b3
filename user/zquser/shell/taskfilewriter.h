// WriteTaskFile: writes a task file, the text file the task launcher and
// the program's own command line open: a "[Shortcut]" line, then one
// "key = value" line per key (Name, Type, Server, Label, Join, Ticket,
// QBE Data, Search String). A key left empty is written empty; the type
// starts at -1. Below it, the steps every shortcut a user saves takes: the
// item written as a task file, the extension a chosen name gets and the
// folder that is remembered.
#pragma once

#include <cstdio>

#include "afxstr.h"

class CObjectListItem;

class WriteTaskFile {
public:
  WriteTaskFile() = default;
  ~WriteTaskFile();
  WriteTaskFile(const WriteTaskFile&) = delete;
  WriteTaskFile& operator=(const WriteTaskFile&) = delete;

  // False when the path cannot be opened for writing.
  bool Open(const char* pszPath);
  void SetName(const char* p) { m_name = p; }
  void SetType(int n) { m_type = n; }
  void SetServer(const char* p) { m_server = p; }
  void SetLabel(const char* p) { m_label = p; }
  void SetJoin(int n) { m_join = n; }
  void SetEntryId(const char* p) { m_entryId = p; }
  void SetQbeText(const char* p) { m_qbe = p; }
  void SetSearchText(const char* p) { m_search = p; }
  // False when the file is not open or a line could not be written.
  bool Write();
  // False when closing fails (what was written may be lost).
  bool Close();

private:
  FILE* m_pFile = nullptr;
  CString m_name, m_server, m_label, m_entryId, m_qbe, m_search;
  int m_type = -1;
  int m_join = 0;
};

// Writes the item (name, kind as the type, server, label, join) as a task
// file of the send kind: 0 a form, 1 a request (pszEntryId), 2 a search
// (pszQbe, pszSearch). A file opened but not written whole is deleted.
// False when nothing usable was written.
bool WriteItemTaskFile(const char* pszPath, int nKind, const CObjectListItem& item, const char* pszEntryId,
                       const char* pszQbe, const char* pszSearch);
// The chosen path with pszExtension appended when its file name has no
// extension.
CString WithTaskExtension(const CString& path, const char* pszExtension);
// The folder part of a path (up to its last "\"), empty without one.
CString FolderOf(const CString& path);
