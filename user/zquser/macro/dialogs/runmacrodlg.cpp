// The Run Macro dialog (see runmacrodlg.h).
#include "runmacrodlg.h"

#include <sys/stat.h>

#include "afxmod.h"
#include "centralfiles.h"
#include "csadapter.h"
#include "csfilelists.h"
#include "csmacplay.h"
#include "csworkspace.h"
#include "cswflog.h"
#include "macrodlgres.h"
#include "macrolistfill.h"
#include "osfile.h"
#include "zquserres.h"
#include "zutils.h"
#include "../../options/optionsres.h"


bool RefreshCentralMacro(CAppAdapter* pSession, int nMacro)
{
  CCentralFiles* pCentral = GetCentralFiles();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pCentral || !pWorkspace || !pCentral->GetCentralFileServer())
    return false;
  CMacroFileList& macros = pWorkspace->GetMacroFileList();
  CGNString path;
  path.MakeFilePath(CGNString(macros.GetFolder(nMacro)), CGNString(macros.GetFileName(nMacro)));
  pCentral->RefreshCentralFile(kCentralMacros, path);
  pWorkspace->RefreshMacroLists();
  return true;
}

BEGIN_MESSAGE_MAP(CRunMacroDlg, CZQUserWDialog)
  ON_CONTROL(CBN_SELCHANGE, IDC_RUN_MACRO_FOLDERS, &CRunMacroDlg::OnFolderChange)
  ON_CONTROL(LBN_SELCHANGE, IDC_RUN_MACRO_LIST, &CRunMacroDlg::OnMacroChange)
  ON_CONTROL(LBN_DBLCLK, IDC_RUN_MACRO_LIST, &CRunMacroDlg::OnOK)
END_MESSAGE_MAP()

CRunMacroDlg::CRunMacroDlg(CWnd* pParent, CAppAdapter* pSession)
    : CZQUserWDialog(IDD_RUN_MACRO, pParent), m_pSession(pSession)
{
}

BOOL CRunMacroDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (pWorkspace)
    pWorkspace->RefreshMacroLists();
  FillMacroFolders(::GetDlgItem(m_hWnd, IDC_RUN_MACRO_FOLDERS), pWorkspace);
  FillMacros();
  return TRUE;
}

void CRunMacroDlg::FillMacros()
{
  FillMacroNames(::GetDlgItem(m_hWnd, IDC_RUN_MACRO_LIST), ::GetDlgItem(m_hWnd, IDC_RUN_MACRO_FOLDERS),
                 m_pSession ? m_pSession->GetWorkspace() : nullptr);
  ::SetDlgItemTextA(m_hWnd, IDC_RUN_MACRO_PATH, "");
  ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
}

int CRunMacroDlg::ChosenMacro() const { return ChosenMacroOf(::GetDlgItem(m_hWnd, IDC_RUN_MACRO_LIST)); }

void CRunMacroDlg::OnFolderChange() { FillMacros(); }

void CRunMacroDlg::OnMacroChange()
{
  int nMacro = ChosenMacro();
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (nMacro < 0 || !pWorkspace) {
    ::SetDlgItemTextA(m_hWnd, IDC_RUN_MACRO_PATH, "");
    return;
  }
  ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), TRUE);
  CMacroFileList& macros = pWorkspace->GetMacroFileList();
  ::SetDlgItemTextA(m_hWnd, IDC_RUN_MACRO_PATH, macros.GetFolder(nMacro));
  if (RefreshCentralMacro(m_pSession, nMacro)) {
    // The list was rebuilt: the entries keep their places for the same
    // folders, so the shown one is looked up again by its name.
    FillMacros();
    return;
  }
  CGNString help(macros.GetHelpText(nMacro));
  help.ClientFormat();
  ::SetDlgItemTextA(m_hWnd, IDC_RUN_MACRO_HELP, help);
}

void CRunMacroDlg::OnOK()
{
  const int nMacro = ChosenMacro();
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (nMacro < 0 || !pWorkspace)
    return;
  CMacroFileList& macros = pWorkspace->GetMacroFileList();
  CString invalid;
  if (!ZValidatePaths(CString(macros.GetFolder(nMacro)), invalid, ';')) {
    AfxMessageBox(AfxFormatString1(IDS_BAD_SEARCH_PATH, invalid), MB_ICONSTOP);
    return;
  }
  CGNString path;
  path.MakeFilePath(CGNString(macros.GetFolder(nMacro)), CGNString(macros.GetFileName(nMacro)));
  struct _stat status;
  if (OSFileStat(path, status) != 0) {
    AfxMessageBox(IDS_MACRO_FILE_MISSING, MB_ICONSTOP);
    return;
  }
  auto pPlayer = std::make_unique<CCSMacroPlayer>(m_pSession, GetWorkflowLog().IsMacroLogOn(), false);
  // A refused file is said here, over the dialog, also when the session
  // answers an automation client; parameters not given keep it open
  // without a word.
  pPlayer->SetReadErrorsShown(false);
  if (!pPlayer->ReadMacroFile(path, nullptr, nullptr, false)) {
    if (!pPlayer->GetReadError().IsEmpty())
      AfxMessageBox(pPlayer->GetReadError(), MB_ICONSTOP);
    return;
  }
  pPlayer->SetReadErrorsShown(true);
  m_pPlayer = std::move(pPlayer);
  EndDialog(IDOK);
}
