// CFilDialogEx: the file Save dialog with "Append" and "&Prompt for file
// name" below the standard controls (child template 5064, selected by the
// caller with OFN_ENABLETEMPLATE and OFN_EXPLORER). Append turns the
// overwrite question off; choosing another file type gives the typed name
// that type's extension.
#pragma once

#include "afxcomdlg.h"

class CFilDialogEx : public CFileDialog {
 public:
  CFilDialogEx(BOOL open, const char* defExt, const char* fileName, DWORD flags, const char* filter,
               CWnd* parent = nullptr);

  // Set before DoModal, read after IDOK.
  BOOL m_bAppend = FALSE;
  BOOL m_bPromptForName = FALSE;
  // Set before DoModal: FALSE greys "&Prompt for file name".
  BOOL m_bPromptAllowed = FALSE;

 protected:
  void OnInitDone() override;
  void OnTypeChange() override;
  void OnFileNameChange() override { ApplyOverwritePrompt(); }

 private:
  void OnAppend();
  void OnPromptForName() { m_bPromptForName = !m_bPromptForName; }
  // The overwrite question is asked exactly while Append is off.
  void ApplyOverwritePrompt();
  DECLARE_MESSAGE_MAP()
};

// The typed file name after choosing filter `index` (from 1) of `filter`
// (descriptions and patterns, each ended by a NUL): the name with the
// pattern's extension, or the name as typed when the index is below 1, the
// pattern has no "." or its extension holds "?" or "*".
CString FileNameForFilter(const char* typed, const char* filter, int index);
