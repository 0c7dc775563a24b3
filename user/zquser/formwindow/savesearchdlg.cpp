// The Save Search dialog (see savesearchdlg.h).
#include "savesearchdlg.h"

#include "afxmdi.h"
#include "afxmod.h"
#include "childframe.h"
#include "formdoc.h"
#include "genlist.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CSaveSearchDlg, CZQUserWDialog)
END_MESSAGE_MAP()

CSaveSearchDlg::CSaveSearchDlg(CWnd* pParent) : CZQUserWDialog(IDD_SAVE_SEARCH, pParent) {}

CSaveSearchDlg::~CSaveSearchDlg() = default;

void CSaveSearchDlg::DoDataExchange(CDataExchange* pDX)
{
  DDX_Control(pDX, IDC_SAVE_SEARCH_NAME, m_combo);
  DDX_CBString(pDX, IDC_SAVE_SEARCH_NAME, m_name);
}

BOOL CSaveSearchDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  // The names of the main window's active form window; the sorted list
  // orders them.
  auto* pMain = dynamic_cast<CMDIFrameWnd*>(m_pParentWnd);
  auto* pChild = pMain ? dynamic_cast<CUserChildFrame*>(pMain->MDIGetActive()) : nullptr;
  auto* pDoc = pChild ? dynamic_cast<CMDIFormDoc*>(pChild->GetActiveDocument()) : nullptr;
  CGNStringList names;
  if (pDoc && pDoc->GetSavedSearchNames(names))
    for (int i = 0; i < names.GetCount(); ++i)
      m_combo.AddString(*names.GetItem(i));
  m_combo.SetFocus();
  return FALSE;
}

void CSaveSearchDlg::OnOK()
{
  if (!UpdateData(TRUE))
    return;
  if (m_name.IsEmpty()) {
    AfxMessageBox(IDS_NO_SEARCH_NAME, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  EndDialog(IDOK);
}
