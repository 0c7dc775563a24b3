// The macro manager (see deletemacrodlg.h).
#include "deletemacrodlg.h"

#include "afxmod.h"
#include "centralfiles.h"
#include "cscachefile.h"
#include "csadapter.h"
#include "csfilelists.h"
#include "csmacname.h"
#include "csmacsave.h"
#include "cspref.h"
#include "csworkspace.h"
#include "macrodlgres.h"
#include "macrolistfill.h"
#include "runmacrodlg.h"
#include "zfccentral.h"
#include "zquserres.h"

namespace {

CGNStringList OneItem(const CGNString& text)
{
  CGNStringList list;
  list.AddItem(text);
  return list;
}

CGNString MacroPath(CMacroFileList& macros, int i)
{
  CGNString path;
  path.MakeFilePath(CGNString(macros.GetFolder(i)), CGNString(macros.GetFileName(i)));
  return path;
}

}  // namespace

BEGIN_MESSAGE_MAP(DeleteMacroDlg, CZQUserWDialog)
  ON_CONTROL(CBN_SELCHANGE, IDC_MANAGE_MACRO_FOLDERS, &DeleteMacroDlg::OnFolderChange)
  ON_CONTROL(LBN_SELCHANGE, IDC_MANAGE_MACRO_LIST, &DeleteMacroDlg::OnMacroChange)
  ON_CONTROL(EN_CHANGE, IDC_MANAGE_MACRO_NAME, &DeleteMacroDlg::OnNameEdit)
  ON_CONTROL(EN_CHANGE, IDC_MANAGE_MACRO_HELP, &DeleteMacroDlg::OnHelpEdit)
  ON_BN_CLICKED(IDC_MANAGE_MACRO_MODIFY, &DeleteMacroDlg::OnModify)
  ON_BN_CLICKED(IDC_MANAGE_MACRO_DELETE, &DeleteMacroDlg::OnDelete)
END_MESSAGE_MAP()

DeleteMacroDlg::DeleteMacroDlg(CWnd* pParent, CAppAdapter* pSession)
    : CZQUserWDialog(IDD_MANAGE_MACROS, pParent), m_pSession(pSession)
{
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  m_bConfirm = !pPrefs || CGNString(pPrefs->DeleteMacro) == "1";
}

BOOL DeleteMacroDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (pWorkspace)
    pWorkspace->RefreshMacroLists();
  FillMacroFolders(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_FOLDERS), pWorkspace);
  FillList(false);
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_MODIFY), FALSE);
  ::SendDlgItemMessageA(m_hWnd, IDC_MANAGE_MACRO_NAME, EM_LIMITTEXT, 30, 0);
  return TRUE;
}

void DeleteMacroDlg::FillList(bool bSelectFirst)
{
  HWND list = ::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_LIST);
  FillMacroNames(list, ::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_FOLDERS), m_pSession ? m_pSession->GetWorkspace() : nullptr);
  const bool bAny = ::SendMessageA(list, LB_GETCOUNT, 0, 0) > 0;
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_DELETE), bAny);
  m_nCurrent = m_nPrevious = -1;
  if (bSelectFirst && bAny) {
    ::SendMessageA(list, LB_SETCURSEL, 0, 0);
    OnMacroChange();
  }
}

int DeleteMacroDlg::ChosenMacro() const { return ChosenMacroOf(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_LIST)); }

void DeleteMacroDlg::OnFolderChange()
{
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (pWorkspace)
    pWorkspace->RefreshMacroLists();
  FillList(!m_bSaving);
}

void DeleteMacroDlg::OnMacroChange()
{
  int nMacro = ChosenMacro();
  m_nPrevious = m_nCurrent;
  m_nCurrent = nMacro;
  if ((m_bNameChanged || m_bHelpChanged) && m_nPrevious >= 0) {
    CString question;
    question.LoadString(IDS_MACRO_ASK_SAVE_CHANGES);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
      // The list is refilled by the save: the chosen macro is found again
      // by its name.
      CUserWorkspace* pWorkspace = m_pSession->GetWorkspace();
      const CGNString chosen(nMacro >= 0 ? pWorkspace->GetMacroFileList().GetName(nMacro) : "");
      m_bSaving = true;
      OnModify();
      m_bSaving = false;
      HWND list = ::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_LIST);
      const LRESULT nItem = ::SendMessageA(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(static_cast<const char*>(chosen)));
      ::SendMessageA(list, LB_SETCURSEL, WPARAM(nItem), 0);
      nMacro = m_nCurrent = ChosenMacro();
    }
    m_bNameChanged = m_bHelpChanged = false;
  }
  if (nMacro >= 0 && RefreshCentralMacro(m_pSession, nMacro))
    nMacro = m_nCurrent = ChosenMacro();
  ShowMacro(nMacro);
}

void DeleteMacroDlg::ShowMacro(int nMacro)
{
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  m_bFilling = true;
  if (nMacro < 0 || !pWorkspace) {
    m_shownName.Empty();
    m_shownHelp.Empty();
    m_shownPath.Empty();
    ::SetDlgItemTextA(m_hWnd, IDC_MANAGE_MACRO_PATH, "");
    ::SetDlgItemTextA(m_hWnd, IDC_MANAGE_MACRO_NAME, "");
    ::SetDlgItemTextA(m_hWnd, IDC_MANAGE_MACRO_HELP, "");
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_DELETE), FALSE);
  } else {
    CMacroFileList& macros = pWorkspace->GetMacroFileList();
    m_shownName = macros.GetName(nMacro);
    m_shownHelp = macros.GetHelpText(nMacro);
    m_shownHelp.ClientFormat();
    m_shownPath = macros.GetFolder(nMacro);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_DELETE), TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_MANAGE_MACRO_PATH, m_shownPath);
    ::SetDlgItemTextA(m_hWnd, IDC_MANAGE_MACRO_NAME, m_shownName);
    ::SetDlgItemTextA(m_hWnd, IDC_MANAGE_MACRO_HELP, m_shownHelp);
  }
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_MODIFY), FALSE);
  m_bFilling = false;
}

void DeleteMacroDlg::OnNameEdit()
{
  if (m_bFilling || m_nCurrent < 0 || DialogItemText(m_hWnd, IDC_MANAGE_MACRO_NAME) == m_shownName)
    return;
  m_bNameChanged = true;
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_MODIFY), TRUE);
}

void DeleteMacroDlg::OnHelpEdit()
{
  if (m_bFilling || m_nCurrent < 0 || DialogItemText(m_hWnd, IDC_MANAGE_MACRO_HELP) == m_shownHelp)
    return;
  m_bHelpChanged = true;
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_MODIFY), TRUE);
}

void DeleteMacroDlg::OnModify()
{
  const int nMacro = m_bSaving ? m_nPrevious : m_nCurrent;
  if (nMacro < 0)
    return;
  if (DialogItemText(m_hWnd, IDC_MANAGE_MACRO_NAME).IsEmpty() && !m_bHelpChanged) {
    AfxMessageBox(IDS_MACRO_ENTER_NEW_NAME, MB_ICONINFORMATION);
    return;
  }
  if (!ModifyMacro(nMacro))
    return;
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_MODIFY), FALSE);
  ::SetFocus(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_LIST));
  m_bNameChanged = m_bHelpChanged = false;
  FillList(!m_bSaving);
}

bool DeleteMacroDlg::ModifyMacro(int nMacro)
{
  CUserWorkspace* pWorkspace = m_pSession->GetWorkspace();
  CMacroFileList& macros = pWorkspace->GetMacroFileList();
  const CGNString oldPath = MacroPath(macros, nMacro), oldName(macros.GetName(nMacro)),
                  folder(macros.GetFolder(nMacro));
  std::string bytes;
  CGNString name, steps, help;
  if (!ReadWholeFile(oldPath, bytes) || !SplitMacroFileText(CGNString(bytes.c_str()), name, steps, help))
    return false;
  const CGNString newName = DialogItemText(m_hWnd, IDC_MANAGE_MACRO_NAME);
  const bool bRenamed = m_bNameChanged && !newName.IsEmpty() && newName != oldName;
  if (m_bHelpChanged)
    help = DialogItemText(m_hWnd, IDC_MANAGE_MACRO_HELP);
  CCentralFiles* pCentral = GetCentralFiles();
  if (m_bHelpChanged && pCentral)
    pCentral->MarkLocalModified("Macros", oldPath);
  // The new file replaces the old one whole, or goes beside it under a
  // name of its own; the old one goes only once the new one is written.
  CGNString target(oldPath);
  if (bRenamed) {
    CGNString fileName;
    UniqueMacroFileName(newName, folder, ".zqq", fileName);
    target.MakeFilePath(folder, fileName);
  }
  if (!WriteMacroFileReplacing(target, ComposeMacroFileText(bRenamed ? newName : oldName, steps, help))) {
    AfxMessageBox(IDS_MACRO_RECREATE_FAILED, MB_OKCANCEL | MB_ICONEXCLAMATION);
    return false;
  }
  if (bRenamed && !::DeleteFileA(oldPath))
    AfxMessageBox(IDS_MACRO_REPLACE_FAILED, MB_OKCANCEL | MB_ICONEXCLAMATION);
  pWorkspace->RefreshMacroLists();
  if (pCentral && pCentral->GetCentralFileServer()) {
    if (bRenamed) {
      CGNStringList names = OneItem(oldName), paths = OneItem(oldPath);
      GetCentralFileList()->DeleteFiles(pCentral->GetCentralFileServer(), &names, &paths, kCentralMacros, nullptr);
    }
    pCentral->StoreCentralFile(kCentralMacros, target, bRenamed ? &newName : &oldName);
  }
  return true;
}

void DeleteMacroDlg::OnDelete()
{
  const int nMacro = ChosenMacro();
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (nMacro < 0 || !pWorkspace)
    return;
  if (m_bConfirm && AfxMessageBox(IDS_MACRO_ASK_DELETE, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return;
  CMacroFileList& macros = pWorkspace->GetMacroFileList();
  const CGNString path = MacroPath(macros, nMacro), name(macros.GetName(nMacro));
  ::DeleteFileA(path);
  macros.RemoveAt(nMacro);
  CCentralFiles* pCentral = GetCentralFiles();
  if (CZQServer* pServer = pCentral ? pCentral->GetCentralFileServer() : nullptr) {
    CGNStringList names = OneItem(name), paths = OneItem(path);
    GetCentralFileList()->DeleteFiles(pServer, &names, &paths, kCentralMacros, nullptr);
  }
  m_bNameChanged = m_bHelpChanged = false;
  FillList(false);
  ShowMacro(-1);
  HWND list = ::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_LIST);
  if (::SendMessageA(list, LB_GETCOUNT, 0, 0) == 0)
    ::SetFocus(list);
}

void DeleteMacroDlg::OnOK()
{
  if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_MANAGE_MACRO_MODIFY)) &&
      AfxMessageBox(IDS_MACRO_ASK_LOSE_CHANGES, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return;
  EndDialog(IDOK);
}
