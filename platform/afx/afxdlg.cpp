// CDialog over the system dialog manager, and the data exchange functions.
#include "afxdlg.h"

#include <commctrl.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "afxapp.h"
#include "afxids.h"
#include "afxmod.h"
#include "afxmodalkeys.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
  ON_WM_DESTROY()  // void ()
END_MESSAGE_MAP()

namespace {

thread_local HHOOK t_modalHook = nullptr;
thread_local const CWnd* t_modal = nullptr;

LRESULT CALLBACK ModalKeyFilter(int code, WPARAM wp, LPARAM lp) {
  auto* msg = reinterpret_cast<MSG*>(lp);
  if (code == HC_ACTION && wp == PM_REMOVE && msg->hwnd && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) {
    HWND top = t_modal ? t_modal->m_hWnd : nullptr;
    for (HWND h = msg->hwnd; h; h = ::GetParent(h)) {
      CWnd* w = CWnd::FromHandlePermanent(h);
      if (w && w->PreTranslateMessage(msg)) {
        msg->message = WM_NULL;
        break;
      }
      if (h == top) break;
    }
  }
  return CallNextHookEx(t_modalHook, code, wp, lp);
}

}  // namespace

namespace afx_internal {

ModalKeyScope::ModalKeyScope(const CWnd* modal) : m_outerHook(t_modalHook), m_outerModal(t_modal) {
  t_modalHook = SetWindowsHookExA(WH_GETMESSAGE, ModalKeyFilter, nullptr, GetCurrentThreadId());
  t_modal = modal;
}

ModalKeyScope::~ModalKeyScope() {
  if (t_modalHook) UnhookWindowsHookEx(t_modalHook);
  t_modalHook = m_outerHook;
  t_modal = m_outerModal;
}

}  // namespace afx_internal

// The dialog manager's procedure: every message but WM_INITDIALOG already
// went through the message map (the window is subclassed at creation).
INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT msg, WPARAM, LPARAM) {
  if (msg != WM_INITDIALOG) return FALSE;
  auto* dlg = static_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd));
  return dlg ? dlg->OnInitDialog() : TRUE;
}

LRESULT CDialog::DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  return CallWindowProcA(m_pfnSuper, m_hWnd, msg, wp, lp);
}


INT_PTR CDialog::DoModal() {
  LPCSTR name = MAKEINTRESOURCEA(m_nIDHelp);
  HINSTANCE inst = AfxFindResourceHandle(name, RT_DIALOG);
  if (!inst) return -1;
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  m_bModal = TRUE;
  INT_PTR result;
  {
    afx_internal::ModalKeyScope keys(this);
    afx_internal::HookWindowCreate(this);
    result = DialogBoxParamA(inst, name, parent ? parent->m_hWnd : nullptr, AfxDlgProc, 0);
    afx_internal::UnhookWindowCreate();
  }
  m_bModal = FALSE;
  return result;
}

BOOL CDialog::Create(UINT id, CWnd* parent) {
  m_nIDHelp = id;
  if (parent) m_pParentWnd = parent;
  LPCSTR name = MAKEINTRESOURCEA(id);
  HINSTANCE inst = AfxFindResourceHandle(name, RT_DIALOG);
  if (!inst) return FALSE;
  afx_internal::HookWindowCreate(this);
  HWND hwnd = CreateDialogParamA(inst, name, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, AfxDlgProc, 0);
  afx_internal::UnhookWindowCreate();
  return hwnd != nullptr;
}

void CDialog::EndDialog(int result) {
  if (m_bModal) ::EndDialog(m_hWnd, result);
  else DestroyWindow();
}

BOOL CDialog::UpdateData(BOOL save) {
  CDataExchange dx(this, save);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnDestroy() {
  CWnd::OnDestroy();
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (m_bModal || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
  return IsDialogMessageA(m_hWnd, msg);
}

HWND CDataExchange::PrepareCtrl(int id) { return m_hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id); }

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count) {
  if (dx->m_bFailed) return;
  HWND ctrl = dx->m_hWndLastControl;
  if (!dx->m_bSaveAndValidate) {
    char cls[32] = "";
    GetClassNameA(ctrl, cls, sizeof cls);
    bool combo = !lstrcmpiA(cls, "ComboBox") || !lstrcmpiA(cls, WC_COMBOBOXEXA);
    SendMessageA(ctrl, combo ? CB_LIMITTEXT : EM_LIMITTEXT, WPARAM(count), 0);
    return;
  }
  // Characters, not bytes: a double-byte character counts once.
  if (MultiByteToWideChar(CP_ACP, 0, value, -1, nullptr, 0) - 1 <= count) return;
  CString n;
  n.Format("%d", count);
  AfxMessageBox(AfxFormatString1(AFX_IDP_PARSE_STRING_SIZE, n), MB_ICONEXCLAMATION);
  SetFocus(ctrl);
  dx->Fail();
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  if (dx->m_bFailed) return;
  HWND ctrl = dx->PrepareCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    SetWindowTextA(ctrl, value);
    return;
  }
  int n = GetWindowTextLengthA(ctrl);
  std::string buf(size_t(n) + 1, '\0');
  GetWindowTextA(ctrl, buf.data(), n + 1);
  value = buf.c_str();
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  if (dx->m_bFailed) return;
  HWND ctrl = dx->PrepareCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    CString s;
    s.Format("%d", value);
    SetWindowTextA(ctrl, s);
    return;
  }
  char buf[64] = "";
  GetWindowTextA(ctrl, buf, sizeof buf);
  char* end = nullptr;
  long v = strtol(buf, &end, 10);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (end == buf || (end && *end) || v < INT_MIN || v > INT_MAX) {
    AfxMessageBox(AFX_IDP_PARSE_INT);
    SetFocus(ctrl);
    dx->Fail();
    return;
  }
  value = int(v);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  if (dx->m_bFailed) return;
  HWND ctrl = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = int(SendMessageA(ctrl, BM_GETCHECK, 0, 0));
  else SendMessageA(ctrl, BM_SETCHECK, WPARAM(value), 0);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  if (dx->m_bFailed) return;
  HWND ctrl = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = int(SendMessageA(ctrl, CB_GETCURSEL, 0, 0));
  else SendMessageA(ctrl, CB_SETCURSEL, WPARAM(index), 0);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& ctrl) {
  if (!ctrl.m_hWnd) ctrl.SubclassWindow(dx->PrepareCtrl(id));
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  if (dx->m_bFailed) return;
  HWND first = dx->PrepareCtrl(id);
  if (!first) return;
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  HWND h = first;
  do {
    if (SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
      if (dx->m_bSaveAndValidate) {
        if (SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
      } else {
        SendMessageA(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      ++index;
    }
    h = ::GetWindow(h, GW_HWNDNEXT);
  } while (h && !(GetWindowLongPtrA(h, GWL_STYLE) & WS_GROUP));
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  if (dx->m_bFailed) return;
  HWND ctrl = dx->PrepareCtrl(id);
  bool dropList = (GetWindowLongPtrA(ctrl, GWL_STYLE) & 3) == CBS_DROPDOWNLIST;
  if (dx->m_bSaveAndValidate) {
    int sel = int(SendMessageA(ctrl, CB_GETCURSEL, 0, 0));
    if (dropList && sel < 0) {
      value.Empty();
      return;
    }
    int n = dropList ? int(SendMessageA(ctrl, CB_GETLBTEXTLEN, WPARAM(sel), 0)) : GetWindowTextLengthA(ctrl);
    std::string buf(size_t(n < 0 ? 0 : n) + 1, '\0');
    if (dropList) SendMessageA(ctrl, CB_GETLBTEXT, WPARAM(sel), LPARAM(buf.data()));
    else GetWindowTextA(ctrl, buf.data(), n + 1);
    value = buf.c_str();
    return;
  }
  if (SendMessageA(ctrl, CB_SELECTSTRING, WPARAM(-1), LPARAM(static_cast<const char*>(value))) == CB_ERR &&
      !dropList)
    SetWindowTextA(ctrl, value);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max) {
  if (dx->m_bFailed || !dx->m_bSaveAndValidate || (value >= min && value <= max)) return;
  CString lo, hi;
  lo.Format("%d", min);
  hi.Format("%d", max);
  CString text = AfxFormatString1(AFX_IDP_PARSE_INT_RANGE, lo);
  std::string s = static_cast<const char*>(text);
  size_t at = s.find("%2");
  if (at != std::string::npos) s.replace(at, 2, static_cast<const char*>(hi));
  AfxMessageBox(s.c_str(), MB_ICONEXCLAMATION);
  SetFocus(dx->m_hWndLastControl);
  dx->Fail();
}
