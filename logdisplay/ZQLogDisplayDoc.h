// The document of a log window: rich-edit content loaded from a log that the
// user client may still be writing (shared read), as rich text when the name
// ends in ".rtf" and as plain text otherwise, and always saved as rich text
// under a ".rtf" name.
#pragma once

#include "afxwin.h"

class CZQLogDisplayDoc : public CRichEditDoc {
  DECLARE_DYNCREATE(CZQLogDisplayDoc)
 public:
  BOOL OnOpenDocument(const char* path) override;
  void Serialize(CArchive& ar) override;
  BOOL DoSave(const char* path, BOOL replace = TRUE) override;
};

// `name` cut at the first dot of its file-name part (after the last path
// separator), with ".rtf" added.
CString RtfName(const char* name);
