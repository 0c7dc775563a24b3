// CStopRecordingDlg: "Save Macro", shown when a recording ends. Save
// writes the recorded steps as a macro file in the chosen folder (after the
// questions about a macro of the same name, a missing folder and a folder
// off the macro search path) and ends the recording; "&Continue Recording"
// closes and the recording goes on; "&Cancel" ends the recording unsaved.
#pragma once

#include "genstr.h"
#include "zquserwdlg.h"

class CAppAdapter;

class CStopRecordingDlg : public CZQUserWDialog {
public:
  CStopRecordingDlg(CWnd* pParent, CAppAdapter* pSession);

  BOOL OnInitDialog() override;

protected:
  // Save.
  void OnOK() override;
  void OnNameChange();
  void OnBrowse();
  // "&Cancel": the recording ends unsaved (asked unless it was empty).
  void OnCancelRecording();

private:
  // The questions before writing: false when the user refused or the
  // folder could not be made. A macro of the same name that is to go is
  // named in replacedPath; it goes once the new file is written.
  bool CheckMacroSaveTarget(const CGNString& name, const CGNString& path, CGNString& replacedPath);
  // The path appended to "ZQPath" of section "User"; the lists reread.
  void AddMacroFolder(const CGNString& path);

  CAppAdapter* m_pSession;
  bool m_bEmpty = false;
  DECLARE_MESSAGE_MAP()
};
