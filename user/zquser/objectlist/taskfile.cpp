// Reading and writing task files (see taskfile.h): the files; their text
// is parsed and formatted in taskfiletext.cpp.
#include "taskfile.h"

#include <windows.h>

#include <string>

TaskFileRecord::~TaskFileRecord()
{
  CloseTaskFile();
}

bool TaskFileRecord::ReadTaskFile(const char* pszPath)
{
  CloseTaskFile();
  m_path = pszPath;
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (!GetFileAttributesExA(pszPath, GetFileExInfoStandard, &attributes) ||
      (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  // Bytes as they are: the text mode would end the file at a Ctrl+Z that a
  // value holds (the reader trims the CR of CR LF lines itself).
  m_pFile = fopen(pszPath, "rb");
  if (!m_pFile)
    return false;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, m_pFile)) > 0;)
    text.append(buffer, n);
  if (ParseTaskFileText(text))
    return true;
  CloseTaskFile();
  return false;
}

bool TaskFileRecord::CloseTaskFile()
{
  if (!m_pFile)
    return false;
  const bool bClosed = fclose(m_pFile) == 0;
  m_pFile = nullptr;
  return bClosed;
}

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
  const std::string text = FormatTaskFile();
  return fwrite(text.data(), 1, text.size(), m_pFile) == text.size();
}

bool WriteTaskFile::Close()
{
  if (!m_pFile)
    return false;
  bool bOk = fclose(m_pFile) == 0;
  m_pFile = nullptr;
  return bOk;
}
