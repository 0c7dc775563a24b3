// The application's help picker (see apphelppicker.h).
#include "apphelppicker.h"

#include "mainframeres.h"

CAppExtHelpPicker::CAppExtHelpPicker(const ZQAppCache& cache, CWnd* parent)
    : CDialog(IDD_APP_HELP_PICKER, parent), m_cache(cache)
{
}

BOOL CAppExtHelpPicker::OnInitDialog()
{
  CDialog::OnInitDialog();
  HWND list = ::GetDlgItem(m_hWnd, IDC_APP_HELP_LIST);
  for (int i = 0; i < m_cache.GetHelpCount(); ++i) {
    const ZQAppCache::HelpEntry* pEntry = m_cache.GetHelpEntry(i);
    const CString& text = pEntry->title.IsEmpty() ? pEntry->file : pEntry->title;
    if (text.IsEmpty())
      continue;
    LRESULT row = ::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(static_cast<const char*>(text)));
    ::SendMessageA(list, LB_SETITEMDATA, WPARAM(row), LPARAM(i));
  }
  ::SendMessageA(list, LB_SETCURSEL, 0, 0);
  return TRUE;
}

void CAppExtHelpPicker::OnOK()
{
  HWND list = ::GetDlgItem(m_hWnd, IDC_APP_HELP_LIST);
  LRESULT row = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (row == LB_ERR)
    return;
  m_nChosen = int(::SendMessageA(list, LB_GETITEMDATA, WPARAM(row), 0));
  CDialog::OnOK();
}
