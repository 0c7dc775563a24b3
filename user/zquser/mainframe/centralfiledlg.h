// CCentralFileDlg: the modal dialog in which the user picks central user
// files to download (kind 0), upload (1) or delete (2). It lists the files
// of the process-wide central-file lists and, on OK, runs the operation
// over the chosen ones, list by list, against the preference server.
#pragma once

#include "afxdlg.h"

class CCentralFileDlg : public CDialog {
public:
  enum { kDownload = 0, kUpload = 1, kDelete = 2 };
  CCentralFileDlg(int nKind, CWnd* parent);

  BOOL OnInitDialog() override;
  void OnOK() override;

private:
  int m_nKind;
};
