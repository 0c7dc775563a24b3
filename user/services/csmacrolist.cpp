// The macro list (see csfilelists.h) and what the macro and report list
// builders share: the central entries of a kind, the lookup folders and
// the folder scans.

#include <algorithm>
#include <cstdio>

#include "csfilelists.h"
#include "osfile.h"
#include "zfccentral.h"
#include "zfcstrct.h"

namespace {

constexpr int kCentralMacros = 0;
constexpr unsigned kMaxHelpText = 4096;

bool FileExists(const CGNString& folder, const CGNString& fileName)
{
  CGNString path;
  path.MakeFilePath(folder, fileName);
  struct _stat status;
  return OSFileStat(path, status) == 0;
}

// A macro file as the lists see it: its first line (the name) and, when a
// line is exactly "end", at most 4096 bytes after it (the help text).
// Lines end at a line feed; a carriage return before it is not part of
// the line, as a text-mode read has it. False when the file cannot be
// opened or read, or is empty.
bool ReadMacroHead(const CGNString& path, CGNString& name, CGNString& help, bool& bEnded)
{
  FILE* pFile = fopen(path, "rb");
  if (!pFile)
    return false;
  CGNString text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pFile)) > 0)
    text.AppendNChars(buffer, unsigned(n));
  const bool bError = ferror(pFile) != 0;
  fclose(pFile);
  if (bError || text.IsEmpty())
    return false;
  text.Replace("\r\n", "\n");
  const char* p = text;
  bEnded = false;
  for (bool bFirst = true; *p; bFirst = false) {
    const char* pEnd = strchr(p, '\n');
    CGNString line;
    line.CopyNBytes(p, unsigned(pEnd ? pEnd - p : long(strlen(p))));
    p = pEnd ? pEnd + 1 : p + strlen(p);
    if (bFirst) {
      name = line;
    } else if (line == "end") {
      bEnded = true;
      help.CopyNBytes(p, unsigned(std::min<size_t>(strlen(p), kMaxHelpText)));
      break;
    }
  }
  return true;
}

}  // namespace

bool CMacroFileList::Add(const CGNString& name, const CGNString& help, const CGNString& folder,
                         const CGNString& fileName)
{
  return InsertAt(GetCount(), name, help, folder, fileName);
}

bool CMacroFileList::InsertAt(int nIndex, const CGNString& name, const CGNString& help, const CGNString& folder,
                              const CGNString& fileName)
{
  if (nIndex < 0 || nIndex > GetCount())
    nIndex = GetCount();
  CZQNameType cut(name);
  if (!m_names.InsertAt(nIndex, &cut))
    return false;
  if (m_help.InsertItem(nIndex, help) && m_folders.InsertItem(nIndex, folder) &&
      m_fileNames.InsertItem(nIndex, fileName))
    return true;
  // Keep the four lists parallel.
  m_names.RemoveAt(nIndex);
  for (CGNStringList* p : {&m_help, &m_folders})
    if (p->GetCount() > m_names.GetCount())
      p->DeleteItem(nIndex);
  return false;
}

void CMacroFileList::RemoveAt(int nIndex)
{
  if (nIndex < 0 || nIndex >= GetCount())
    return;
  m_names.RemoveAt(nIndex);
  m_help.DeleteItem(nIndex);
  m_folders.DeleteItem(nIndex);
  m_fileNames.DeleteItem(nIndex);
}

void CMacroFileList::Clear()
{
  m_names.RemoveAll(true);
  m_help.Free();
  m_folders.Free();
  m_fileNames.Free();
}

namespace CentralFiles {

bool GetEntry(const CCentralFileLookup& central, int nKind, int i, CGNString& name, CGNString& fileName)
{
  CZQPreferenceFileList* pList = central.pFiles ? central.pFiles->FindList(nKind) : nullptr;
  CZQPreferenceFile* pFile = pList && i < pList->GetCount() ? pList->GetItem(i) : nullptr;
  if (!pFile)
    return false;
  name = pFile->GetObjectName();
  CGNString folder;
  pFile->GetLocalPath().SplitFilePath(folder, fileName);
  return true;
}

CGNString StripExtension(const CGNString& fileName)
{
  CGNString base;
  fileName.LeftStringInBytes(base, fileName.GetLength() > 4 ? fileName.GetLength() - 4 : 0);
  return base;
}

CGNString FindFolder(const CCentralFileLookup& central, const CGNString& fileName, bool& bFound)
{
  bFound = false;
  const CGNStringList* pFolders = central.pFolders;
  for (int i = 0; pFolders && i < pFolders->GetCount(); ++i)
    if (FileExists(*pFolders->GetItem(i), fileName)) {
      bFound = true;
      return *pFolders->GetItem(i);
    }
  const CGNString* pFirst = pFolders ? pFolders->GetItem(0) : nullptr;
  return pFirst ? *pFirst : CGNString();
}

bool Contains(const CGNStringList& paths, const CGNString& path)
{
  for (int i = 0; i < paths.GetCount(); ++i)
    if (*paths.GetItem(i) == path)
      return true;
  return false;
}

}  // namespace CentralFiles

bool BuildMacroList(const CGNStringList& folders, CMacroFileList& list, const CCentralFileLookup& central)
{
  using namespace CentralFiles;
  list.Clear();
  CGNStringList excluded;
  CGNString name, fileName;
  for (int i = 0; GetEntry(central, kCentralMacros, i, name, fileName); ++i) {
    if (name.IsEmpty())
      name = StripExtension(fileName);
    CGNString help, folder;
    bool bFound = false, bTakenInFirst = false;
    const CGNStringList* pLookup = central.pFolders;
    for (int f = 0; pLookup && f < pLookup->GetCount() && !bFound; ++f) {
      const CGNString& candidate = *pLookup->GetItem(f);
      if (!FileExists(candidate, fileName))
        continue;
      bTakenInFirst = bTakenInFirst || f == 0;
      CGNString path, first, text;
      path.MakeFilePath(candidate, fileName);
      bool bEnded = false;
      if (!ReadMacroHead(path, first, text, bEnded) || first != name)
        continue;
      bFound = true;
      folder = candidate;
      help = text;
    }
    if (!bFound) {
      const CGNString* pFirst = pLookup ? pLookup->GetItem(0) : nullptr;
      folder = pFirst ? *pFirst : CGNString();
      // Another macro holds the file name in the first folder.
      if (bTakenInFirst && central.pfnNameMacroFile)
        central.pfnNameMacroFile(name, folder, ".zqq", fileName);
    }
    CGNString path;
    path.MakeFilePath(folder, fileName);
    excluded.AddItem(path);
    list.Add(name, help, folder, fileName);
  }

  CGNStringList files;
  for (int f = 0; f < folders.GetCount(); ++f) {
    const CGNString& folder = *folders.GetItem(f);
    OSGetFileList(folder, CGNString("*.zqq"), files, 0, 0);
    for (int i = 0; i < files.GetCount(); ++i) {
      CGNString path, macroName, help;
      path.MakeFilePath(folder, *files.GetItem(i));
      bool bEnded = false;
      if (Contains(excluded, path) || !ReadMacroHead(path, macroName, help, bEnded) || !bEnded)
        continue;
      list.Add(macroName, help, folder, *files.GetItem(i));
    }
  }
  return true;
}
