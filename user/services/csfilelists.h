// The macro and report lists of a workspace, rebuilt from files whenever
// a window needs them fresh: macros from the "*.zqq" files of the macro
// folders, report styles from "*.zqr" and Crystal reports from "*.rpt" in
// the report folders. While central user files are in use, the files the
// preference server keeps for the user come first, even before they have
// been copied into a local folder. Neither builder fails: a file that
// cannot be used is left out, or listed without its contents when it is
// central.
#pragma once

#include "csrepdef.h"
#include "genlist.h"
#include "zfclist.h"

class CAppAdapter;
class CZQPreferenceFileListList;

// The macros the user can run: name, help text, folder and file name per
// entry; an entry's index stays valid until the list is rebuilt.
class CMacroFileList {
public:
  bool Add(const CGNString& name, const CGNString& help, const CGNString& folder, const CGNString& fileName);
  bool InsertAt(int nIndex, const CGNString& name, const CGNString& help, const CGNString& folder,
                const CGNString& fileName);
  void RemoveAt(int nIndex);
  void Clear();
  int GetCount() const { return m_folders.GetCount(); }
  // Null outside the list.
  const char* GetName(int i) { return m_names.GetItem(i) ? m_names.GetItem(i)->GetName() : nullptr; }
  const char* GetHelpText(int i) const { return Text(m_help, i); }
  const char* GetFolder(int i) const { return Text(m_folders, i); }
  const char* GetFileName(int i) const { return Text(m_fileNames, i); }

private:
  static const char* Text(const CGNStringList& list, int i)
  {
    const CGNString* p = list.GetItem(i);
    return p ? static_cast<const char*>(*p) : nullptr;
  }
  CZQNameList m_names;
  CGNStringList m_help, m_folders, m_fileNames;
};

// The name a new macro file gets in a folder: (name, folder, extension,
// file name out).
using MacroFileNamer = void (*)(const CGNString&, const CGNString&, const char*, CGNString&);

// Central user files while they are in use (no files: not in use): the
// process's central file list, the folders of the default session's
// workspace in which central files are looked up, and the name step for a
// central macro whose file name another macro holds.
struct CCentralFileLookup {
  CZQPreferenceFileListList* pFiles = nullptr;
  const CGNStringList* pFolders = nullptr;
  MacroFileNamer pfnNameMacroFile = nullptr;
};

// Always true.
bool BuildMacroList(const CGNStringList& folders, CMacroFileList& list, const CCentralFileLookup& central);
// Always true. With bShowErrors the parser's messages of a style that does
// not read go to the host (ShowStatusList).
bool BuildReportList(const CGNStringList& folders, CSavedReportList& list, bool bShowErrors,
                     const CCentralFileLookup& central, CAppAdapter* pHost);

// What the two builders share (csmacrolist.cpp).
namespace CentralFiles {
// The object name and the file-name part of "File Content" of entry i of
// the central list of the kind; false past the end.
bool GetEntry(const CCentralFileLookup& central, int nKind, int i, CGNString& name, CGNString& fileName);
// The file name without its last four characters (".zqq", ".zqr", ".rpt").
CGNString StripExtension(const CGNString& fileName);
// The first lookup folder holding the file, else the first lookup folder
// (empty without folders); bFound tells which.
CGNString FindFolder(const CCentralFileLookup& central, const CGNString& fileName, bool& bFound);
bool Contains(const CGNStringList& paths, const CGNString& path);
}  // namespace CentralFiles
