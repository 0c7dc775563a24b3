// The login dialog and its preference-server panel.
#include "zlogindlg.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>

#include "afxmod.h"
#include "cappenv.h"
#include "zaccounts.h"
#include "zlogin.h"
#include "zresource.h"
#include "zutils.h"
#include "zwutlmain.h"
#include "zwutlres.h"

namespace {

constexpr UINT_PTR kSlideTimer = 1;
constexpr int kSlideSteps = 20;
constexpr int kOverlap = 3;

CString WindowText(HWND wnd) {
  char buf[512] = "";
  GetWindowTextA(wnd, buf, sizeof buf);
  return buf;
}

}  // namespace

IMPLEMENT_DYNAMIC(CLoginDialogAdvanced, CWDialog)

BEGIN_MESSAGE_MAP(CLoginDialogAdvanced, CWDialog)
  ON_MESSAGE(WM_ACTIVATE, &CLoginDialogAdvanced::OnActivate)                 // LRESULT (WPARAM, LPARAM)
  ON_CONTROL(EN_SETFOCUS, IDC_ZWUTL_PREFTCP, &CLoginDialogAdvanced::OnSetFocusTCP)  // void ()
  ON_CONTROL(EN_SETFOCUS, IDC_ZWUTL_PREFRPC, &CLoginDialogAdvanced::OnSetFocusRPC)  // void ()
END_MESSAGE_MAP()

CLoginDialogAdvanced::CLoginDialogAdvanced(CWnd* parent) : CWDialog(IDD_ZWUTL_LOGINADVANCED, parent) {}

void CLoginDialogAdvanced::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_ZWUTL_PREFRPC, m_rpcNumber);
  DDX_Text(dx, IDC_ZWUTL_PREFTCP, m_tcpPort);
}

BOOL CLoginDialogAdvanced::PreTranslateMessage(MSG* msg) {
  auto* login = static_cast<CLoginDlg*>(m_pParentWnd);
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && login) {
    bool shift = GetKeyState(VK_SHIFT) < 0;
    HWND focus = ::GetFocus();
    if (shift && focus == GetDlgItem(IDC_ZWUTL_PREFTCP)) {
      ::SetActiveWindow(login->m_hWnd);
      ::SetFocus(login->GetDlgItem(IDC_ZWUTL_PREFSERVER));
      return TRUE;
    }
    if (!shift && focus == GetDlgItem(IDC_ZWUTL_PREFRPC)) {
      ::SetActiveWindow(login->m_hWnd);
      ::SetFocus(login->GetDlgItem(IDC_ZWUTL_AUTHENTICATION));
      return TRUE;
    }
  }
  return CWDialog::PreTranslateMessage(msg);
}

LRESULT CLoginDialogAdvanced::OnActivate(WPARAM wp, LPARAM) {
  auto* login = static_cast<CLoginDlg*>(m_pParentWnd);
  if (LOWORD(wp) == WA_INACTIVE && login) login->OnPanelLostFocus();
  return Default();
}

void CLoginDialogAdvanced::OnSetFocusTCP() {
  m_bFirstField = 1;
  m_bLastField = 0;
  SendMessage(DM_SETDEFID, IDC_ZWUTL_PREFRPC);
}

void CLoginDialogAdvanced::OnSetFocusRPC() {
  m_bFirstField = 0;
  m_bLastField = 1;
}

BEGIN_MESSAGE_MAP(CLoginDlg, CWDialog)
  ON_CBN_SELCHANGE(IDC_ZWUTL_USER, &CLoginDlg::OnUserPicked)                             // void ()
  ON_CONTROL(CBN_EDITCHANGE, IDC_ZWUTL_USER, &CLoginDlg::OnSelChangeUser)                // void ()
  ON_CONTROL(CBN_KILLFOCUS, IDC_ZWUTL_USER, &CLoginDlg::OnSelChangeUser)                 // void ()
  ON_CBN_SELCHANGE(IDC_ZWUTL_PREFSERVER, &CLoginDlg::OnChangePrefServer)                 // void ()
  ON_CONTROL(CBN_EDITCHANGE, IDC_ZWUTL_PREFSERVER, &CLoginDlg::OnChangePrefServer)       // void ()
  ON_CONTROL(CBN_SETFOCUS, IDC_ZWUTL_PREFSERVER, &CLoginDlg::OnChangePrefServer)         // void ()
  ON_CONTROL(CBN_KILLFOCUS, IDC_ZWUTL_PREFSERVER, &CLoginDlg::OnKillfocusLoginPrefServer)  // void ()
  ON_BN_CLICKED(IDC_ZWUTL_ACCOUNTS, &CLoginDlg::OnLoginAccounts)                          // void ()
  ON_WM_TIMER()                                                                           // void (UINT_PTR)
  ON_MESSAGE(WM_MOVE, &CLoginDlg::OnMoveMsg)                                              // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CLoginDlg::CLoginDlg(CLoginOwner* owner, CString& user, CString& password, CWnd* parent)
    : CWDialog(IDD_ZWUTL_LOGIN, parent), m_user(user), m_password(password), m_pOwner(owner), m_advanced(this) {
  if (!m_user.IsEmpty()) ReadLastPrefServer();
  m_previousUser = m_user;
}

void CLoginDlg::ReadLastPrefServer() {
  unsigned char used = 0;
  CGNString server, tcp, rpc;
  CAppEnv::GetLastUserPrefServer(CGNString(m_user), used, server, tcp, rpc);
  m_bUsingPrefServer = used;
  m_prefServer = static_cast<const char*>(server);
  m_tcpPort = static_cast<const char*>(tcp);
  m_rpcNumber = static_cast<const char*>(rpc);
}

INT_PTR CLoginDlg::DoModal() { return DoModalWithLibraryResources(m_hSavedResource); }

void CLoginDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_okButton);
  DDX_Control(dx, IDC_ZWUTL_ACCOUNTS, m_accountsButton);
  DDX_Control(dx, IDC_ZWUTL_USER, m_userBox);
  DDX_Control(dx, IDC_ZWUTL_PASSWORD, m_passwordEdit);
  DDX_Control(dx, IDC_ZWUTL_PREFSERVER, m_prefServerBox);
  DDX_Control(dx, IDC_ZWUTL_AUTHENTICATION, m_authenticationEdit);
  // The extended combo box keeps its text in its own edit control.
  dx->PrepareCtrl(IDC_ZWUTL_USER);
  if (dx->m_bSaveAndValidate) m_user = WindowText(m_userBox.GetEditCtrl());
  else ::SetWindowTextA(m_userBox.GetEditCtrl(), m_user);
  DDV_MaxChars(dx, m_user, 30);
  DDX_Text(dx, IDC_ZWUTL_PASSWORD, m_password);
  DDV_MaxChars(dx, m_password, 30);
  DDX_Text(dx, IDC_ZWUTL_PREFSERVER, m_prefServer);
  DDV_MaxChars(dx, m_prefServer, 64);
  DDX_Text(dx, IDC_ZWUTL_AUTHENTICATION, m_authentication);
  DDV_MaxChars(dx, m_authentication, 30);
}

BOOL CLoginDlg::OnInitDialog() {
  CWDialog::OnInitDialog();
  CAppEnv::GetDefaultHomePath(m_defaultHomePath);
  m_userBox.SetExtendedStyle(CBES_EX_CASESENSITIVE, CBES_EX_CASESENSITIVE);
  ::SendMessageA(m_userBox.GetComboBoxCtrl(), CB_SETEXTENDEDUI, TRUE, 0);
  m_users.Free();
  m_homes.Free();
  CAppEnv::GetListOfUsers(m_users, m_homes);
  PopulateUserCombo(m_users);
  PopulatePrefCombo();
  PopulateAuthentication();
  int found = m_user.IsEmpty() ? -1 : m_userBox.FindStringExact(-1, m_user);
  if (found >= 0) m_userBox.SetCurSel(found);
  SetButtonState();
  EnableContextHelp(m_bContextHelp);
  m_advanced.Create(IDD_ZWUTL_LOGINADVANCED, this);
  SetWindowLongPtrA(m_advanced.m_hWnd, GWL_EXSTYLE,
                    GetWindowLongPtrA(m_advanced.m_hWnd, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
  m_advanced.GetWindowRect(&m_panelRect);
  AfxSetResourceHandle(m_hSavedResource);
  ZSetForegroundWindow(m_hWnd);
  return m_pOwner ? m_pOwner->OnInitDialog(this) : TRUE;
}

int CLoginDlg::GetUserAndPassword(CString* user, CString* password) {
  if (m_user.IsEmpty()) return 0;
  *user = m_user;
  *password = m_password;
  return 1;
}

int CLoginDlg::GetPrefServer(CString* server) {
  if (m_prefServer.IsEmpty()) return 0;
  *server = m_prefServer;
  return 1;
}

void CLoginDlg::Reset() {
  m_password.Empty();
  m_authentication.Empty();
}

void CLoginDlg::EnableContextHelp(int on) {
  m_bContextHelp = on;
  if (!m_hWnd) return;
  LONG_PTR ex = GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE);
  SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, on ? ex | WS_EX_CONTEXTHELP : ex & ~LONG_PTR(WS_EX_CONTEXTHELP));
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

int CLoginDlg::PopulateUserCombo(CGNStringList& users) {
  if (users.GetCount() == 0) return 0;
  for (int i = 0; i < users.GetCount(); ++i) {
    COMBOBOXEXITEMA item{};
    item.mask = CBEIF_TEXT;
    item.iItem = i;
    item.pszText = const_cast<char*>(static_cast<const char*>(*users.GetItem(i)));
    m_userBox.InsertItem(&item);
  }
  return 1;
}

int CLoginDlg::PopulatePrefCombo() {
  m_prefServerBox.ResetContent();
  m_prefServerBox.SendMessage(CB_INSERTSTRING, 0, LPARAM(static_cast<const char*>(zwutl::LoginText(IDS_ZWUTL_NOPREFSERVER))));
  if (m_user.IsEmpty()) return 0;
  ReadLastPrefServer();
  if (m_prefServer.IsEmpty()) {
    m_prefServerBox.SetCurSel(0);
    return 1;
  }
  int at = m_prefServerBox.AddString(m_prefServer);
  UpdateData(FALSE);
  m_prefServerBox.SetCurSel(m_bUsingPrefServer ? at : 0);
  return 1;
}

int CLoginDlg::PopulateAuthentication() {
  SetDlgItemText(IDC_ZWUTL_AUTHENTICATION, "");
  CGNString text;
  CAppEnv::GetLastAuthentication(CGNString(m_user), text);
  if (!text.IsEmpty()) {
    m_authentication = static_cast<const char*>(text);
    SetDlgItemText(IDC_ZWUTL_AUTHENTICATION, m_authentication);
  }
  return 1;
}

void CLoginDlg::OnUserPicked() {
  // A picked item is not in the edit control yet.
  int sel = m_userBox.GetCurSel();
  if (sel >= 0 && sel < m_users.GetCount()) ::SetWindowTextA(m_userBox.GetEditCtrl(), *m_users.GetItem(sel));
  OnSelChangeUser();
}

void CLoginDlg::OnSelChangeUser() {
  UpdateData(TRUE);
  if (m_user != m_previousUser) {
    m_password.Empty();
    SetDlgItemText(IDC_ZWUTL_PASSWORD, "");
    m_previousUser = m_user;
  }
  PopulatePrefCombo();
  PopulateAuthentication();
  SetButtonState();
}

void CLoginDlg::SetButtonState() {
  UpdateData(TRUE);
  BOOL on = !m_user.IsEmpty();
  m_okButton.EnableWindow(on);
  m_accountsButton.EnableWindow(on);
  ::EnableWindow(GetDlgItem(IDCANCEL), TRUE);
}

void CLoginDlg::OnChangePrefServer() {
  // Typing a new name leaves no selection: that too is a server.
  m_bUsingPrefServer = m_prefServerBox.GetCurSel() != 0;
  if (!m_bPanelShown && m_bUsingPrefServer) ShowAdvancedPrefServer(1);
  else if (m_bPanelShown && !m_bUsingPrefServer) ShowAdvancedPrefServer(0);
}

void CLoginDlg::OnKillfocusLoginPrefServer() {
  if (::GetActiveWindow() != m_advanced.m_hWnd && m_bPanelShown) ShowAdvancedPrefServer(0);
}

void CLoginDlg::OnPanelLostFocus() {
  if (!m_advanced.IsWindowVisible()) {
    m_bPanelShown = 0;
    ::SetFocus(GetDlgItem(IDC_ZWUTL_PREFSERVER));
  }
}

void CLoginDlg::ShowAdvancedPrefServer(int show) {
  m_bPanelShown = show;
  m_nSlideStep = 0;
  if (show) {
    m_advanced.m_rpcNumber = m_rpcNumber;
    m_advanced.m_tcpPort = m_tcpPort;
    m_advanced.UpdateData(FALSE);
    ::SendMessageA(m_advanced.GetDlgItem(IDC_ZWUTL_PREFTCP), EM_SETSEL, 0, -1);
  } else {
    m_advanced.UpdateData(TRUE);
    m_rpcNumber = m_advanced.m_rpcNumber;
    m_tcpPort = m_advanced.m_tcpPort;
  }
  SetTimer(kSlideTimer, 10);
}

POINT CLoginDlg::PanelOrigin(int offset) const {
  RECT dlg, box;
  ::GetWindowRect(m_hWnd, &dlg);
  ::GetWindowRect(GetDlgItem(IDC_ZWUTL_PREFSERVER), &box);
  int width = m_panelRect.right - m_panelRect.left;
  return {dlg.right - width + offset, box.top};
}

void CLoginDlg::OnTimer(UINT_PTR id) {
  if (id != kSlideTimer) return;
  int width = m_panelRect.right - m_panelRect.left;
  int step = width / kSlideSteps;
  KillTimer(kSlideTimer);
  if (m_nSlideStep * step > width) return;
  int height = m_panelRect.bottom - m_panelRect.top;
  if (m_bPanelShown) {
    POINT at = PanelOrigin(m_nSlideStep * step + kOverlap);
    m_advanced.SetWindowPos(nullptr, at.x, at.y, width, height,
                            SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOZORDER | SWP_SHOWWINDOW);
  } else {
    POINT at = PanelOrigin(width - m_nSlideStep * step);
    m_advanced.SetWindowPos(nullptr, at.x, at.y, width, height, SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOZORDER);
  }
  ++m_nSlideStep;
  SetTimer(kSlideTimer, 30);
  if (!m_bPanelShown && m_nSlideStep * step >= width) m_advanced.ShowWindow(SW_HIDE);
}

LRESULT CLoginDlg::OnMoveMsg(WPARAM, LPARAM) {
  if (m_bPanelShown && m_advanced.m_hWnd) {
    POINT at = PanelOrigin(m_panelRect.right - m_panelRect.left);
    m_advanced.SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOZORDER);
  }
  return Default();
}

BOOL CLoginDlg::PreTranslateMessage(MSG* msg) {
  if (m_bPanelShown && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && GetKeyState(VK_SHIFT) >= 0) {
    ::SetActiveWindow(m_advanced.m_hWnd);
    ::SetFocus(m_advanced.GetDlgItem(IDC_ZWUTL_PREFTCP));
    return TRUE;
  }
  return CWDialog::PreTranslateMessage(msg);
}

void CLoginDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_bPanelShown) {
    m_advanced.UpdateData(TRUE);
    m_rpcNumber = m_advanced.m_rpcNumber;
    m_tcpPort = m_advanced.m_tcpPort;
  }
  CString none = zwutl::LoginText(IDS_ZWUTL_NOPREFSERVER);
  if (m_prefServer.IsEmpty() || strcoll(m_prefServer, none) == 0) {
    m_prefServer.Empty();
    m_rpcNumber.Empty();
    m_tcpPort.Empty();
    m_bUsingPrefServer = 0;
  }
  EndDialog(IDOK);
}

void CLoginDlg::OnLoginAccounts() {
  UpdateData(TRUE);
  bool prefChosen = m_prefServer != zwutl::LoginText(IDS_ZWUTL_NOPREFSERVER);
  CString loggedIn;
  if (prefChosen && m_pOwner && m_pOwner->GetLoggedInUser(loggedIn) && !loggedIn.IsEmpty() &&
      !(loggedIn == m_user)) {
    if (AfxMessageBox(ZResource(nullptr, FALSE).Format(IDS_ZWUTL_LOGOUTUSER, static_cast<const char*>(loggedIn)),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
  }
  if (m_bPanelShown) {
    m_advanced.UpdateData(TRUE);
    m_rpcNumber = m_advanced.m_rpcNumber;
    m_tcpPort = m_advanced.m_tcpPort;
  }
  CString prefServer = prefChosen ? m_prefServer : CString();
  int tcp = prefChosen ? atoi(m_tcpPort) : 0, rpc = prefChosen ? atoi(m_rpcNumber) : 0;
  {
    CLoginAccount accounts(m_user, m_password, prefServer, tcp, rpc, m_pOwner, nullptr);
    accounts.DoModal();
  }
  m_userBox.ResetContent();
  m_users.Free();
  m_homes.Free();
  CAppEnv::GetListOfUsers(m_users, m_homes);
  PopulateUserCombo(m_users);
  CAppEnv::GetDefaultHomePath(m_defaultHomePath);
  UpdateData(FALSE);
  SetButtonState();
  ShowWindow(SW_SHOW);
  ZSetForegroundWindow(m_hWnd);
}
