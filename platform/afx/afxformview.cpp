// The form view: a view made from a child dialog template.
#include "afxformview.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

namespace {

// The dialog manager's default handling is all a form view needs; its
// messages reach the view through the window procedure.
INT_PTR CALLBACK FormViewDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

BOOL CFormView::Create(const char*, const char*, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       void* context) {
  LPCSTR name = MAKEINTRESOURCEA(m_nIDTemplate);
  HINSTANCE inst = AfxFindResourceHandle(name, RT_DIALOG);
  if (!inst || !parent) return FALSE;
  m_pCreateContext = context;
  afx_internal::HookWindowCreate(this);
  HWND hwnd = CreateDialogParamA(inst, name, parent->m_hWnd, FormViewDlgProc, 0);
  afx_internal::UnhookWindowCreate();
  m_pCreateContext = nullptr;
  if (!hwnd) return FALSE;
  ::SetWindowLongPtrA(hwnd, GWLP_ID, LONG_PTR(id));
  ::SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  if (style & WS_VISIBLE) ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  return TRUE;
}

int CFormView::OnCreate(LPCREATESTRUCTA cs) {
  CREATESTRUCTA withContext = *cs;
  withContext.lpCreateParams = m_pCreateContext;
  return CScrollView::OnCreate(&withContext);
}

BOOL CFormView::UpdateData(BOOL save) {
  CDataExchange dx(this, save);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

void CFormView::OnInitialUpdate() {
  UpdateData(FALSE);
  CScrollView::OnInitialUpdate();
}
