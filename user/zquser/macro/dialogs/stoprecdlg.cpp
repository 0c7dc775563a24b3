// The Save Macro dialog (see stoprecdlg.h).
#include "stoprecdlg.h"

#include "appsessions.h"
#include "browsedlg.h"
#include "centralfiles.h"
#include "csadapter.h"
#include "csfilelists.h"
#include "csmacname.h"
#include "csmacrec.h"
#include "csmacsave.h"
#include "csstaterr.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "macrodlgres.h"
#include "macrolistfill.h"
#include "osconfig.h"
#include "zquserres.h"
#include "zutils.h"
#include "../../mainframe/mainframeres.h"

namespace {

const int kMaxMacroName = 30;

// A question about the save target, Yes or No, in the warning box.
bool AskYes(HWND owner, UINT nText)
{
  CString text, caption;
  text.LoadString(nText);
  caption.LoadString(IDS_CAPTION_WARNING);
  return ::MessageBoxA(owner, text, caption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

void ShowError(UINT nMessage)
{
  CZQStatusList status;
  status.AddMessage(nMessage, 2);
  DisplayStatusList(status);
}

bool FolderExists(const CGNString& path)
{
  const DWORD attributes = ::GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

BEGIN_MESSAGE_MAP(CStopRecordingDlg, CZQUserWDialog)
  ON_CONTROL(CBN_EDITCHANGE, IDC_SAVE_MACRO_NAME, &CStopRecordingDlg::OnNameChange)
  ON_CONTROL(CBN_SELCHANGE, IDC_SAVE_MACRO_NAME, &CStopRecordingDlg::OnNameChange)
  ON_BN_CLICKED(IDC_SAVE_MACRO_BROWSE, &CStopRecordingDlg::OnBrowse)
  ON_BN_CLICKED(IDC_SAVE_MACRO_CANCEL, &CStopRecordingDlg::OnCancelRecording)
END_MESSAGE_MAP()

CStopRecordingDlg::CStopRecordingDlg(CWnd* pParent, CAppAdapter* pSession)
    : CZQUserWDialog(IDD_SAVE_MACRO, pParent), m_pSession(pSession)
{
}

BOOL CStopRecordingDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (pWorkspace) {
    const CGNStringList& folders = pWorkspace->GetMacroFolders();
    for (int i = 0; i < folders.GetCount(); ++i)
      ::SendDlgItemMessageA(m_hWnd, IDC_SAVE_MACRO_PATH, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(*folders.GetItem(i))));
    // Without a macro folder set, macros go to the user's home folder.
    ::SetDlgItemTextA(m_hWnd, IDC_SAVE_MACRO_PATH,
                      folders.GetCount() > 0 ? *folders.GetItem(0) : pWorkspace->GetHomeDirectory());
    CMacroFileList& macros = pWorkspace->GetMacroFileList();
    for (int i = 0; i < macros.GetCount(); ++i)
      ::SendDlgItemMessageA(m_hWnd, IDC_SAVE_MACRO_NAME, CB_ADDSTRING, 0, LPARAM(macros.GetName(i)));
  }
  ::SendDlgItemMessageA(m_hWnd, IDC_SAVE_MACRO_NAME, CB_LIMITTEXT, kMaxMacroName, 0);
  m_bEmpty = false;
  OnNameChange();
  return TRUE;
}

void CStopRecordingDlg::OnNameChange()
{
  // A chosen entry is not in the edit yet when the selection changes.
  HWND name = ::GetDlgItem(m_hWnd, IDC_SAVE_MACRO_NAME);
  const LRESULT nChosen = ::SendMessageA(name, CB_GETCURSEL, 0, 0);
  const bool bNamed = nChosen != CB_ERR ? ::SendMessageA(name, CB_GETLBTEXTLEN, WPARAM(nChosen), 0) > 0
                                        : ::GetWindowTextLengthA(name) > 0;
  ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), bNamed);
}

void CStopRecordingDlg::OnBrowse()
{
  CString text, caption;
  text.LoadString(IDS_CURRENT_PATH);
  caption.LoadString(IDS_MACRO_DIRECTORY);
  const CGNString start = DialogItemText(m_hWnd, IDC_SAVE_MACRO_PATH);
  CBrowseDialog browse(this, start, text, caption, BIF_RETURNONLYFSDIRS);
  if (browse.DoModal() == IDOK)
    ::SetDlgItemTextA(m_hWnd, IDC_SAVE_MACRO_PATH, browse.m_strSelectedPath);
}

void CStopRecordingDlg::OnCancelRecording()
{
  // The same question as the main window's Cancel Recording, in the same
  // box: only the save target's questions are warnings of their own.
  if (!m_bEmpty && AfxMessageBox(IDS_USER_RECORDING_EXIT, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return;
  if (CCSMacroRecorder* pRecorder = m_pSession ? m_pSession->GetMacroRecorder() : nullptr)
    pRecorder->Stop();
  EndDialog(IDC_SAVE_MACRO_CANCEL);
}

void CStopRecordingDlg::OnOK()
{
  const CGNString name = DialogItemText(m_hWnd, IDC_SAVE_MACRO_NAME), path = DialogItemText(m_hWnd, IDC_SAVE_MACRO_PATH),
                  help = DialogItemText(m_hWnd, IDC_SAVE_MACRO_HELP);
  CCSMacroRecorder* pRecorder = m_pSession ? m_pSession->GetMacroRecorder() : nullptr;
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (name.IsEmpty() || path.IsEmpty() || !pRecorder || !pWorkspace)
    return;
  const CGNString steps = pRecorder->GetMacroText();
  if (steps.IsEmpty()) {
    CGNString text;
    text.LoadStringResource(IDS_MACRO_EMPTY);
    CZQStatusList status;
    status.AddEntryWithText(IDS_MACRO_EMPTY, 2, text);
    CCSStatusError(m_pSession, 0, status).Report();
    m_bEmpty = true;
    return;
  }
  CGNString replaced;
  if (!CheckMacroSaveTarget(name, path, replaced))
    return;
  // A macro replaced in the same folder keeps its file, written over
  // whole; elsewhere the new file gets a name of its own.
  CGNString replacedFolder, replacedFile, fileName;
  replaced.SplitFilePath(replacedFolder, replacedFile);
  if (!replaced.IsEmpty() && FolderExists(path) &&
      CGNString(path).IsEqualNoCase(replacedFolder))
    fileName = replacedFile;
  else
    UniqueMacroFileName(name, path, ".zqq", fileName);
  CGNString target;
  target.MakeFilePath(path, fileName);
  if (!WriteMacroFileReplacing(target, ComposeMacroFileText(name, steps, help))) {
    ShowError(IDS_MSG_CANNOT_WRITE_FILE);
    return;
  }
  if (!replaced.IsEmpty() && !replaced.IsEqualNoCase(target))
    ::DeleteFileA(replaced);
  pRecorder->Stop();
  pWorkspace->RefreshMacroLists();
  if (CCentralFiles* pCentral = GetCentralFiles())
    pCentral->StoreCentralFile(kCentralMacros, target, &name);
  EndDialog(IDOK);
}

bool CStopRecordingDlg::CheckMacroSaveTarget(const CGNString& name, const CGNString& path, CGNString& replacedPath)
{
  CMacroFileList& macros = m_pSession->GetWorkspace()->GetMacroFileList();
  for (int i = 0; i < macros.GetCount(); ++i) {
    if (name != macros.GetName(i))
      continue;
    if (!AskYes(m_hWnd, IDS_MACRO_DUPLICATE_NAME))
      return false;
    replacedPath.MakeFilePath(CGNString(macros.GetFolder(i)), CGNString(macros.GetFileName(i)));
    break;
  }
  if (!FolderExists(path)) {
    if (!AskYes(m_hWnd, IDS_MACRO_ASK_CREATE_FOLDER))
      return false;
    if (!ZCreateDirectory(CString(static_cast<const char*>(path)), nullptr)) {
      ShowError(IDS_MACRO_FOLDER_NOT_CREATED);
      return false;
    }
  }
  const LRESULT nFound = ::SendDlgItemMessageA(m_hWnd, IDC_SAVE_MACRO_PATH, CB_FINDSTRINGEXACT, WPARAM(-1),
                                               LPARAM(static_cast<const char*>(path)));
  if (nFound == CB_ERR && AskYes(m_hWnd, IDS_MACRO_ASK_ADD_FOLDER))
    AddMacroFolder(path);
  return true;
}

void CStopRecordingDlg::AddMacroFolder(const CGNString& path)
{
  CAppSessions* pApp = GetAppSessions();
  CUserWorkspace* pWorkspace = m_pSession->GetWorkspace();
  if (!pApp)
    return;
  CGNString folders;
  IZQPreferenceSet* pSet = pApp->GetPreferenceSet();
  pSet->GetPreferenceValue("ZQPath", folders, "", "User", pApp->GetProfileName());
  // An empty setting stands for the home folder's default, which stays.
  if (folders.IsEmpty()) {
    const CGNStringList& known = pWorkspace->GetMacroFolders();
    for (int i = 0; i < known.GetCount(); ++i) {
      if (i > 0)
        folders += ';';
      folders += *known.GetItem(i);
    }
  }
  if (!folders.IsEmpty())
    folders += ';';
  folders += path;
  pSet->SetPreferenceValue("ZQPath", folders, "User", pApp->GetProfileName());
  pWorkspace->RefreshMacroLists();
}
