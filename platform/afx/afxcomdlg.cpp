// File and colour common dialogs.
#include "afxcomdlg.h"

CFileDialog::CFileDialog(BOOL open, const char* def_ext, const char* file_name, DWORD flags, const char* filter,
                         CWnd* parent)
    : m_bOpen(open), m_filter(filter ? filter : ""), m_defExt(def_ext ? def_ext : ""),
      m_file(file_name ? file_name : "") {
  for (char& c : m_filter)
    if (c == '|') c = '\0';
  m_file.resize(MAX_PATH * 4, '\0');
  m_ofn.lStructSize = sizeof m_ofn;
  m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
  m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
  m_ofn.nFilterIndex = 1;
  m_ofn.lpstrFile = m_file.data();
  m_ofn.nMaxFile = DWORD(m_file.size());
  m_ofn.lpstrDefExt = m_defExt.empty() ? nullptr : m_defExt.c_str();
  m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal() {
  BOOL ok = m_bOpen ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
  m_file.resize(strlen(m_file.c_str()));
  return ok ? IDOK : IDCANCEL;
}

CColorDialog::CColorDialog(COLORREF init, DWORD flags, CWnd* parent) {
  m_cc.lStructSize = sizeof m_cc;
  m_cc.hwndOwner = parent ? parent->m_hWnd : nullptr;
  m_cc.rgbResult = init;
  m_cc.lpCustColors = m_custom;
  m_cc.Flags = flags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() { return ChooseColorA(&m_cc) ? IDOK : IDCANCEL; }
