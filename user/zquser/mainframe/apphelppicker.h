// CAppExtHelpPicker: the modal list of the application's help entries
// (their titles, else their file texts) from which the user opens one.
// After IDOK, GetChosen answers the chosen entry's index.
#pragma once

#include "afxdlg.h"
#include "appcache.h"

class CAppExtHelpPicker : public CDialog {
public:
  CAppExtHelpPicker(const ZQAppCache& cache, CWnd* parent);

  BOOL OnInitDialog() override;
  void OnOK() override;
  int GetChosen() const { return m_nChosen; }

private:
  const ZQAppCache& m_cache;
  int m_nChosen = -1;
};
