// The common dialogs the programs use: file open/save and colour. Each is
// data in, data out: set the public structure before DoModal, read the
// result after IDOK.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>

#include "afxdlg.h"

// The base of the system's common dialogs run through the layer: OK and
// Cancel belong to the system's dialog procedure.
class AFX_API CCommonDialog : public CDialog {
  DECLARE_DYNAMIC(CCommonDialog)
 public:
  explicit CCommonDialog(CWnd* parent) : CDialog(0, parent) {}

 protected:
  void OnOK() override { Default(); }
  void OnCancel() override { Default(); }
};

// The file dialog is a dialog window of the layer while it runs: the
// window is subclassed at creation and its messages go through the message
// map; the system's hook calls reach OnInitDialog and OnFileNameOK. Without
// OFN_EXPLORER in m_ofn.Flags it is the old-style dialog, whose template
// (OFN_ENABLETEMPLATE, m_ofn.hInstance and lpTemplateName) replaces the whole
// dialog. The Explorer-style dialog with OFN_ENABLETEMPLATE shows the
// template as a child below its own controls: the object is that child
// (the system's dialog is its parent), and the system's notifications reach
// OnInitDone, OnFileNameChange, OnTypeChange and OnFileNameOK.
class AFX_API CFileDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  // `filter` pairs texts and patterns separated by "|", ending in "||".
  CFileDialog(BOOL open, const char* def_ext = nullptr, const char* file_name = nullptr, DWORD flags = 0,
              const char* filter = nullptr, CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  CString GetPathName() const { return CString(m_file.c_str()); }

  OPENFILENAMEA m_ofn{};

 protected:
  // The system checked the name on OK; nonzero keeps the dialog open.
  virtual BOOL OnFileNameOK() { return FALSE; }
  // Explorer style with a child template: the dialog is laid out; the
  // selection or typed name changed; another filter was chosen.
  virtual void OnInitDone() {}
  virtual void OnFileNameChange() {}
  virtual void OnTypeChange() {}
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  // The system's dialog that hosts the child template.
  HWND GetHostDialog() const { return ::GetParent(m_hWnd); }

  // The buffers m_ofn points into.
  std::string m_file;
  std::string m_fileTitle;

 private:
  friend UINT_PTR CALLBACK AfxFileDlgHook(HWND, UINT, WPARAM, LPARAM);
  BOOL m_bOpen;
  std::string m_filter;
  std::string m_defExt;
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
