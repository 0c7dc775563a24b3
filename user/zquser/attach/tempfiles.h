// CTemporaryFiles: the files the program made for a while (copies of
// attachments opened for viewing, report runs' output), deleted when the
// program ends. The application makes the one instance.
#pragma once

#include "appservice.h"
#include "genlist.h"

class CTemporaryFiles : public CAppService<CTemporaryFiles> {
public:
  // Files deleted when the program ends (and by DeleteTemporaryFiles).
  CGNStringList& GetFiles() { return m_tempFiles; }
  void DeleteTemporaryFiles();

private:
  CGNStringList m_tempFiles{10, 10};
};

// The application's temporary files (null in a process without the user
// client's application).
inline CTemporaryFiles* GetTemporaryFiles() { return CTemporaryFiles::GetInstance(); }
