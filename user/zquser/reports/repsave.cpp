// The Save Report Style As dialog (see repsave.h).
#include "repsave.h"

#include "appsessions.h"
#include "centralfiles.h"
#include "csrepdef.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "qdksession.h"
#include "replist.h"
#include "repstylefile.h"
#include "zquserres.h"
#include "zutils.h"

namespace {

void ShowMessage(int nMessage, int nType, const char* pszArgument = nullptr)
{
  CZQStatusList status;
  if (pszArgument)
    status.AddFormattedMessage(nMessage, pszArgument, nType);
  else
    status.AddMessage(nMessage, nType);
  DisplayStatusList(status);
}

}  // namespace

CRepSave::CRepSave(CQDKSession* pSession, CRepList* pParent)
    : CZQUserWDialog(IDD_REPORT_SAVE_AS, pParent), m_pSession(pSession), m_pList(pParent)
{
}

void CRepSave::DoDataExchange(CDataExchange* pDX)
{
  DDX_Text(pDX, IDC_REPSAVE_NAME, m_name);
  DDX_CBString(pDX, IDC_REPSAVE_PATH, m_path);
  DDX_Text(pDX, IDC_REPSAVE_COMMENT, m_comment);
}

BOOL CRepSave::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  CSavedReportList* pList = pWorkspace ? &pWorkspace->GetReportFileList() : nullptr;
  HWND pathBox = ::GetDlgItem(m_hWnd, IDC_REPSAVE_PATH);
  HWND nameBox = ::GetDlgItem(m_hWnd, IDC_REPSAVE_NAME);

  // Only folders that are there are offered.
  char cwd[MAX_PATH] = "";
  const bool bHaveCwd = ::GetCurrentDirectoryA(MAX_PATH, cwd) > 0;
  if (pWorkspace) {
    const CGNStringList& folders = pWorkspace->GetReportFolders();
    for (int i = 0; i < folders.GetCount(); ++i)
      if (::SetCurrentDirectoryA(*folders.GetItem(i)))
        ::SendMessageA(pathBox, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(*folders.GetItem(i))));
  }
  if (bHaveCwd)
    ::SetCurrentDirectoryA(cwd);

  // A name that is not a style's own ("<< New Style >>") starts empty.
  const char* pszName = m_pDefinition ? static_cast<const char*>(m_pDefinition->m_name) : "";
  m_name = *pszName && ::IsCharAlphaNumericA(*pszName) ? pszName : "";
  for (int i = 1; pList && i < pList->GetCount(); ++i)
    ::SendMessageA(nameBox, CB_ADDSTRING, 0, LPARAM(pList->GetName(i)));
  m_comment = m_pDefinition ? static_cast<const char*>(m_pDefinition->m_comment) : "";
  UpdateData(FALSE);

  const int nEntry = m_pList ? m_pList->GetEntry(m_nCurrentRow) : -1;
  const char* pszFolder = pList ? pList->GetFolder(nEntry) : nullptr;
  const LRESULT nFolder =
      pszFolder ? ::SendMessageA(pathBox, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(pszFolder)) : LRESULT(CB_ERR);
  ::SendMessageA(pathBox, CB_SETCURSEL, WPARAM(nFolder == CB_ERR ? 0 : nFolder), 0);
  return TRUE;
}

void CRepSave::OnOK()
{
  UpdateData(TRUE);
  if (m_name.IsEmpty() || m_path.IsEmpty())
    return;
  HWND pathBox = ::GetDlgItem(m_hWnd, IDC_REPSAVE_PATH);
  if (!ZIsValidDirectory(m_path)) {
    ShowMessage(IDS_MSG_INVALID_DIRECTORY, 2);
    ::SendMessageA(pathBox, CB_DELETESTRING, WPARAM(::SendMessageA(pathBox, CB_GETCURSEL, 0, 0)), 0);
    ::SendMessageA(pathBox, CB_SETCURSEL, ::SendMessageA(pathBox, CB_GETCOUNT, 0, 0) > 0 ? 0 : WPARAM(-1), 0);
    return;
  }
  // The name names the file: nothing may take it out of the folder.
  if (!IsValidStyleName(m_name)) {
    ShowMessage(IDS_MSG_BAD_STYLE_NAME, 2);
    return;
  }
  HWND nameBox = ::GetDlgItem(m_hWnd, IDC_REPSAVE_NAME);
  if (::SendMessageA(nameBox, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(static_cast<const char*>(m_name))) != CB_ERR) {
    CString text, caption;
    text.LoadString(IDS_ASK_OVERWRITE_STYLE);
    caption.LoadString(IDS_CAPTION_WARNING);
    if (::MessageBoxA(m_hWnd, text, caption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return;
  }
  m_pDefinition->m_name = static_cast<const char*>(m_name);
  m_pDefinition->m_comment = static_cast<const char*>(m_comment);
  CGNString path;
  path.MakeFilePath(CGNString(static_cast<const char*>(m_path)), CGNString(static_cast<const char*>(m_name + ".zqr")));
  if (!WriteReportStyleFile(path, *m_pDefinition)) {
    ShowMessage(IDS_MSG_CANNOT_WRITE_FILE, 1, path);
    return;
  }
  if (CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr)
    pWorkspace->RefreshReportLists();
  if (m_pList)
    m_pList->SetSavedStyleName(CGNString(static_cast<const char*>(m_name)));
  EndDialog(IDOK);
  // Stored at once or at the end of the program; no locally changed mark.
  CAppSessions* pApp = GetAppSessions();
  CCentralFiles* pCentral = GetCentralFiles();
  if (pApp && pCentral && pApp->HasServerPreferences() && pCentral->HasCentralFiles()) {
    const CGNString name(static_cast<const char*>(m_name));
    pCentral->StoreCentralFile(kCentralZQReports, path, &name);
  }
}
