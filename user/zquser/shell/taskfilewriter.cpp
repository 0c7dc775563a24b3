// The task-file writer (see taskfilewriter.h).
#include "taskfilewriter.h"

#include <windows.h>

#include <cstring>

#include "objlistitem.h"

WriteTaskFile::~WriteTaskFile()
{
  if (m_pFile)
    fclose(m_pFile);
}

bool WriteTaskFile::Open(const char* pszPath)
{
  if (m_pFile)
    return false;
  // Lines end with a line feed alone, as the reader splits them.
  m_pFile = fopen(pszPath, "wb");
  return m_pFile != nullptr;
}

bool WriteTaskFile::Write()
{
  if (!m_pFile)
    return false;
  bool bOk = fprintf(m_pFile, "[Shortcut]\n") > 0;
  CString type, join;
  type.Format("%d", m_type);
  join.Format("%d", m_join);
  const struct {
    const char* key;
    const CString& value;
  } kLines[] = {{"Name", m_name},
                {"Type", type},
                {"Server", m_server},
                {"Label", m_label},
                {"Join", join},
                {"Ticket", m_entryId},
                {"QBE Data", m_qbe},
                {"Search String", m_search}};
  for (const auto& line : kLines)
    bOk = fprintf(m_pFile, "%s = %s\n", line.key, static_cast<const char*>(line.value)) > 0 && bOk;
  return bOk;
}

bool WriteTaskFile::Close()
{
  if (!m_pFile)
    return false;
  bool bOk = fclose(m_pFile) == 0;
  m_pFile = nullptr;
  return bOk;
}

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
