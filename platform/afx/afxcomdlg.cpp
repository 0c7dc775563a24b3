// File and colour common dialogs.
#include "afxcomdlg.h"

#include <exception>

#include "afxmod.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

// The hook procedure of every file dialog of the layer. The dialog window is
// already the CFileDialog's (subclassed at creation); the hook only brings
// the calls that the system makes through it alone.
UINT_PTR CALLBACK AfxFileDlgHook(HWND hwnd, UINT msg, WPARAM, LPARAM lp) {
  static const UINT file_ok = RegisterWindowMessageA(FILEOKSTRINGA);
  auto* dlg = dynamic_cast<CFileDialog*>(CWnd::FromHandlePermanent(hwnd));
  // The Explorer style's child template is bound when it starts.
  if (!dlg && msg == WM_INITDIALOG) {
    dlg = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEA*>(lp)->lCustData);
    if (dlg && !dlg->SubclassWindow(hwnd)) dlg = nullptr;
  }
  if (!dlg) return 0;
  try {
    if (msg == WM_INITDIALOG) return dlg->OnInitDialog();
    if (msg == file_ok) return dlg->OnFileNameOK();
  } catch (const std::exception& e) {
    CString text = "An unexpected error occurred: ";
    text += e.what();
    AfxMessageBox(text, MB_ICONSTOP);
  }
  return 0;
}

CFileDialog::CFileDialog(BOOL open, const char* def_ext, const char* file_name, DWORD flags, const char* filter,
                         CWnd* parent)
    : CCommonDialog(parent), m_file(file_name ? file_name : ""), m_bOpen(open), m_filter(filter ? filter : ""),
      m_defExt(def_ext ? def_ext : "") {
  for (char& c : m_filter)
    if (c == '|') c = '\0';
  m_file.resize(MAX_PATH * 4, '\0');
  m_fileTitle.assign(MAX_PATH, '\0');
  m_ofn.lStructSize = sizeof m_ofn;
  m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
  m_ofn.nFilterIndex = 1;
  m_ofn.lpstrFile = m_file.data();
  m_ofn.nMaxFile = DWORD(m_file.size());
  m_ofn.lpstrFileTitle = m_fileTitle.data();
  m_ofn.nMaxFileTitle = DWORD(m_fileTitle.size());
  m_ofn.lpstrDefExt = m_defExt.empty() ? nullptr : m_defExt.c_str();
  m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal() {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
  // The hook is ours; the Explorer-style dialog hosts it in a child window,
  // which only the old style does not have, and which only a child template
  // needs.
  if (!(m_ofn.Flags & OFN_EXPLORER)) {
    m_ofn.Flags |= OFN_ENABLEHOOK;
    m_ofn.lpfnHook = AfxFileDlgHook;
    afx_internal::HookWindowCreate(this);
  } else if (m_ofn.Flags & OFN_ENABLETEMPLATE) {
    m_ofn.Flags |= OFN_ENABLEHOOK;
    m_ofn.lpfnHook = AfxFileDlgHook;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    if (!m_ofn.hInstance) m_ofn.hInstance = AfxFindResourceHandle(m_ofn.lpTemplateName, RT_DIALOG);
  }
  m_bModal = TRUE;
  BOOL ok = m_bOpen ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
  m_bModal = FALSE;
  afx_internal::UnhookWindowCreate();
  m_file.resize(strlen(m_file.c_str()));
  return ok ? IDOK : IDCANCEL;
}

BOOL CFileDialog::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  switch (reinterpret_cast<NMHDR*>(lp)->code) {
    case CDN_INITDONE:
      OnInitDone();
      break;
    case CDN_SELCHANGE:
      OnFileNameChange();
      break;
    case CDN_TYPECHANGE:
      OnTypeChange();
      break;
    case CDN_FILEOK:
      *result = OnFileNameOK();
      // The system reads the refusal from the child's dialog slot.
      SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *result);
      return TRUE;
    default:
      return CCommonDialog::OnNotify(wp, lp, result);
  }
  *result = 0;
  return TRUE;
}

CColorDialog::CColorDialog(COLORREF init, DWORD flags, CWnd* parent) {
  m_cc.lStructSize = sizeof m_cc;
  m_cc.hwndOwner = parent ? parent->m_hWnd : nullptr;
  m_cc.rgbResult = init;
  m_cc.lpCustColors = m_custom;
  m_cc.Flags = flags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() { return ChooseColorA(&m_cc) ? IDOK : IDCANCEL; }
