// Shortcuts saved as task files (see taskfilewriter.h).
#include "taskfilewriter.h"

#include <windows.h>

#include <cstring>

#include "objlistitem.h"

CString WithTaskExtension(const CString& path, const char* pszExtension)
{
  const char* pszPath = path;
  const char* pszName = strrchr(pszPath, '\\');
  pszName = pszName ? pszName + 1 : pszPath;
  if (strchr(pszName, '.'))
    return path;
  return path + pszExtension;
}

CString FolderOf(const CString& path)
{
  const char* pszPath = path;
  const char* pszSlash = strrchr(pszPath, '\\');
  return pszSlash ? path.Left(int(pszSlash - pszPath)) : CString();
}

bool WriteItemTaskFile(const char* pszPath, int nKind, const CObjectListItem& item, const char* pszEntryId,
                       const char* pszQbe, const char* pszSearch)
{
  WriteTaskFile writer;
  if (!writer.Open(pszPath))
    return false;
  writer.SetName(item.m_name);
  writer.SetLabel(item.m_label);
  writer.SetServer(item.m_server);
  writer.SetType(item.m_kind);
  writer.SetJoin(item.m_join);
  if (nKind == 1)
    writer.SetEntryId(pszEntryId);
  if (nKind == 2) {
    writer.SetQbeText(pszQbe);
    writer.SetSearchText(pszSearch);
  }
  bool bOk = writer.Write();
  bOk = writer.Close() && bOk;
  if (!bOk)
    DeleteFileA(pszPath);
  return bOk;
}
