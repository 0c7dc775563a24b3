// CCreateFolderDialog lets a user pick a folder, or type a new one and have
// it created. It is the old-style file-open dialog on the library's own
// template, which hides the file controls: the hidden file-name field always
// holds a dummy name, so OK always yields a "file" in the current folder,
// which the dialog turns back into the folder. ZStaticCC copies the
// dialog's current-folder label into the visible folder edit.
#pragma once

#include "afxcomdlg.h"
#include "afxctrl.h"
#include "zwutlapi.h"

class CCreateFolderDialog;

class ZWUTL_API ZStaticCC : public CStatic {
  DECLARE_DYNAMIC(ZStaticCC)
 public:
  // The partner receives the label's text now and at every change.
  void SetPartner(CCreateFolderDialog* partner);

 protected:
  LRESULT OnSetText(WPARAM, LPARAM text);

 private:
  CCreateFolderDialog* m_pPartner = nullptr;
  DECLARE_MESSAGE_MAP()
};

class ZWUTL_API CCreateFolderDialog : public CFileDialog {
  DECLARE_DYNAMIC(CCreateFolderDialog)
 public:
  CCreateFolderDialog(CWnd* parent, const char* initialFolder, const char* title, unsigned long flags);

  CString GetFolder() const { return m_strFolder; }
  void SetFolderText(const CString& text);
  // The chooser's test of a folder: a full path that exists or that the
  // user has it create (messages 3059 or 3054 otherwise).
  static BOOL AcceptFolder(const CString& folder, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnFileNameOK() override;

 private:
  // Shows the folder in the edit, caret at its end.
  void ShowFolder(const CString& folder);

  CString m_strInitialFolder;
  CString m_strTitle;
  CString m_strFolder;
  ZStaticCC m_folderLabel;
  CEdit m_folderEdit;
  DECLARE_MESSAGE_MAP()
};

// The name kept in the hidden file-name field.
extern const char kZDummyFileName[];
