// CDlgOptionsCentralFile: the File page of the Options dialog: for each of
// the six kinds of central user files, when they are fetched from the
// preference server (on login, on demand, manually) and when local changes
// go back (at once, on relogin or exit, manually). Usable only with
// server-side preferences; it never refuses the OK.
#pragma once

#include "optstore.h"
#include "qdkpropsheet.h"

class CDlgOptionsCentralFile : public CWPropertyPage {
 public:
  CDlgOptionsCentralFile();

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  void SaveSettings();

 private:
  // Writes the list's index unless the page shows the key as it was read;
  // the index the file holds then.
  int Store(const char* key, const char* defaultValue, int index);
  CShownSettings m_shown;
};
