// The program's temporary files (see tempfiles.h).
#include "tempfiles.h"

#include <windows.h>

namespace {

// The one instance the application makes.
CTemporaryFiles* g_pTemporaryFiles = nullptr;

}  // namespace

CTemporaryFiles* GetTemporaryFiles() { return g_pTemporaryFiles; }

CTemporaryFiles::CTemporaryFiles() { g_pTemporaryFiles = this; }

CTemporaryFiles::~CTemporaryFiles()
{
  if (g_pTemporaryFiles == this)
    g_pTemporaryFiles = nullptr;
}

void CTemporaryFiles::DeleteTemporaryFiles()
{
  for (int i = 0; i < m_tempFiles.GetCount(); ++i)
    DeleteFileA(*m_tempFiles.GetItem(i));
  m_tempFiles.Free();
}
