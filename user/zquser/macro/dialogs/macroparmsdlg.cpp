// The Macro Parameters dialog (see macroparmsdlg.h).
#include "macroparmsdlg.h"

#include "macrodlgres.h"
#include "macrolistfill.h"

namespace {

RECT ChildRect(HWND dialog, HWND child)
{
  RECT rc;
  ::GetWindowRect(child, &rc);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

void MoveDown(HWND dialog, int id, int dy)
{
  HWND child = ::GetDlgItem(dialog, id);
  const RECT rc = ChildRect(dialog, child);
  ::SetWindowPos(child, nullptr, rc.left, rc.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

CMacroParmsDlg::CMacroParmsDlg(const CGNStringList& names, CGNStringList& values)
    : CZQUserWDialog(IDD_MACRO_PARAMETERS, nullptr), m_names(names), m_values(values)
{
}

CMacroParmsDlg::~CMacroParmsDlg() = default;

BOOL CMacroParmsDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  const int nNames = m_names.GetCount();
  if (nNames >= 1)
    ::SetDlgItemTextA(m_hWnd, IDC_MACRO_PARAM1_LABEL, *m_names.GetItem(0));
  if (nNames == 1) {
    for (int id : {IDC_MACRO_PARAM2_LABEL, IDC_MACRO_PARAM2}) {
      ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
      ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
    }
  } else if (nNames >= 2) {
    ::SetDlgItemTextA(m_hWnd, IDC_MACRO_PARAM2_LABEL, *m_names.GetItem(1));
  }
  AddExtraRows();
  ::SetFocus(::GetDlgItem(m_hWnd, IDC_MACRO_PARAM1));
  return FALSE;
}

void CMacroParmsDlg::AddExtraRows()
{
  const int nExtra = m_names.GetCount() - 2;
  if (nExtra <= 0)
    return;
  HWND label1 = ::GetDlgItem(m_hWnd, IDC_MACRO_PARAM1_LABEL);
  HWND label2 = ::GetDlgItem(m_hWnd, IDC_MACRO_PARAM2_LABEL);
  HWND edit2 = ::GetDlgItem(m_hWnd, IDC_MACRO_PARAM2);
  const RECT first = ChildRect(m_hWnd, label1), labelRect = ChildRect(m_hWnd, label2),
             editRect = ChildRect(m_hWnd, edit2);
  const int nPitch = (labelRect.bottom - labelRect.top) + (labelRect.top - first.bottom);
  const WPARAM labelFont = ::SendMessageA(label2, WM_GETFONT, 0, 0), editFont = ::SendMessageA(edit2, WM_GETFONT, 0, 0);
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(m_hWnd, GWLP_HINSTANCE));
  for (int k = 1; k <= nExtra; ++k) {
    const int dy = k * nPitch;
    HWND label = ::CreateWindowExA(0, "STATIC", *m_names.GetItem(k + 1), WS_CHILD | WS_VISIBLE, labelRect.left,
                                   labelRect.top + dy, labelRect.right - labelRect.left,
                                   labelRect.bottom - labelRect.top, m_hWnd, nullptr, instance, nullptr);
    HWND edit = ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                                  editRect.left - 1, editRect.top + dy - 1, editRect.right - editRect.left + 2,
                                  editRect.bottom - editRect.top + 2, m_hWnd, nullptr, instance, nullptr);
    ::SendMessageA(label, WM_SETFONT, labelFont, FALSE);
    ::SendMessageA(edit, WM_SETFONT, editFont, FALSE);
    // The tab order follows the rows, before the buttons.
    HWND previous = m_edits.empty() ? edit2 : m_edits.back();
    ::SetWindowPos(label, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowPos(edit, label, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_labels.push_back(label);
    m_edits.push_back(edit);
  }
  const int nGrow = nExtra * nPitch;
  RECT window;
  ::GetWindowRect(m_hWnd, &window);
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top + nGrow,
                 SWP_NOMOVE | SWP_NOZORDER);
  MoveDown(m_hWnd, IDOK, nGrow);
  MoveDown(m_hWnd, IDCANCEL, nGrow);
}

void CMacroParmsDlg::OnOK()
{
  m_values.Free();
  m_values.AddItem(DialogItemText(m_hWnd, IDC_MACRO_PARAM1));
  if (m_names.GetCount() >= 2)
    m_values.AddItem(DialogItemText(m_hWnd, IDC_MACRO_PARAM2));
  for (HWND edit : m_edits)
    m_values.AddItem(WindowTextOf(edit));
  EndDialog(IDOK);
}

bool AskMacroParameters(const CGNStringList& names, CGNStringList& values)
{
  CMacroParmsDlg dialog(names, values);
  return dialog.DoModal() == IDOK;
}
