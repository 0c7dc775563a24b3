// The manager of the saved searches (see deletesearchdlg.h).
#include "deletesearchdlg.h"

#include "afxmod.h"
#include "csadapter.h"
#include "cspref.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "genlist.h"
#include "searchfiles.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(DeleteSearchDlg, CZQUserWDialog)
  ON_BN_CLICKED(IDC_DELETE_SEARCH, &DeleteSearchDlg::OnDelete)  // void ()
  ON_CONTROL(LBN_DBLCLK, IDC_SEARCH_LIST, &DeleteSearchDlg::OnListCommand)
END_MESSAGE_MAP()

DeleteSearchDlg::DeleteSearchDlg(CMDIFormDoc& doc, CWnd* pParent)
    : CZQUserWDialog(IDD_MANAGE_SEARCHES, pParent), m_doc(doc)
{
  CAppAdapter* pSession = doc.GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  m_bConfirm = !pPrefs || CGNString(pPrefs->DeleteSearch) == "1";
}

BOOL DeleteSearchDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SEARCH_LIST));
  FillList();
  m_list.SetCurSel(0);
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_DELETE_SEARCH), m_list.GetCount() > 0);
  return TRUE;
}

void DeleteSearchDlg::FillList()
{
  m_list.ResetContent();
  CGNStringList names;
  m_doc.GetSavedSearchNames(names);
  for (int i = 0; i < names.GetCount(); ++i)
    m_list.AddString(*names.GetItem(i));
}

void DeleteSearchDlg::OnListCommand() { OnDelete(); }

void DeleteSearchDlg::OnDelete()
{
  const int nChosen = m_list.GetCurSel();
  if (nChosen < 0)
    return;
  if (m_bConfirm && AfxMessageBox(IDS_ASK_DELETE_SEARCH, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return;
  CAppAdapter* pSession = m_doc.GetSession();
  if (CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr)
    MarkSavedSearchesModified(*pWorkspace);
  if (!m_doc.DeleteSavedSearch(nChosen))
    return;
  m_list.DeleteString(nChosen);
  const int nLeft = m_list.GetCount();
  if (nLeft > 0) {
    m_list.SetCurSel(nChosen < nLeft ? nChosen : nLeft - 1);
    return;
  }
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_DELETE_SEARCH), FALSE);
  m_list.SetFocus();
}

void DeleteSearchDlg::OnOK()
{
  CAppAdapter* pSession = m_doc.GetSession();
  if (CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr)
    StoreSearchFilesCentrally(*pWorkspace);
  EndDialog(IDOK);
}
