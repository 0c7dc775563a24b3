// The common dialogs the programs use: file open/save and colour. Each is
// data in, data out: set the public structure before DoModal, read the
// result after IDOK.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>

#include "afxwnd.h"

class AFX_API CFileDialog {
 public:
  // `filter` pairs texts and patterns separated by "|", ending in "||".
  CFileDialog(BOOL open, const char* def_ext = nullptr, const char* file_name = nullptr, DWORD flags = 0,
              const char* filter = nullptr, CWnd* parent = nullptr);
  INT_PTR DoModal();
  CString GetPathName() const { return CString(m_file.c_str()); }

  OPENFILENAMEA m_ofn{};

 private:
  BOOL m_bOpen;
  std::string m_filter;
  std::string m_defExt;
  std::string m_file;
};

class AFX_API CColorDialog {
 public:
  explicit CColorDialog(COLORREF init = 0, DWORD flags = 0, CWnd* parent = nullptr);
  INT_PTR DoModal();
  COLORREF GetColor() const { return m_cc.rgbResult; }

  CHOOSECOLORA m_cc{};

 private:
  COLORREF m_custom[16]{};
};
