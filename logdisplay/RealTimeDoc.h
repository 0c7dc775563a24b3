// The document of a real-time window: holds the log file open for shared
// reading from its opening to its end; it never loads the file (the view
// reads what is appended) and saves the shown text as plain text under a
// ".rtf" name.
#pragma once

#include <memory>

#include "afxwin.h"

class CRealTimeDoc : public CDocument {
  DECLARE_DYNCREATE(CRealTimeDoc)
 public:
  CFile* GetLogFile() const { return m_pFile.get(); }
  BOOL OnOpenDocument(const char* path) override;
  void Serialize(CArchive& ar) override;
  BOOL DoSave(const char* path, BOOL replace = TRUE) override;

 private:
  std::unique_ptr<CFile> m_pFile;
};
