// The program's temporary files (see tempfiles.h).
#include "tempfiles.h"

#include <windows.h>

void CTemporaryFiles::DeleteTemporaryFiles()
{
  for (int i = 0; i < m_tempFiles.GetCount(); ++i)
    DeleteFileA(*m_tempFiles.GetItem(i));
  m_tempFiles.Free();
}
