// CLoginDlg: the modal "Login" dialog of every windowed client: user,
// password, an optional preference server (its TCP port and RPC number in
// a panel that slides out beside the dialog) and an authentication text;
// its Accounts button opens the accounts dialog.
#pragma once

#include "afxctrl.h"
#include "cwdialog.h"
#include "genlist.h"
#include "genstr.h"
#include "zwutlapi.h"

class CLoginOwner;

// The preference server's TCP port and RPC number: a captionless modeless
// popup owned by the login dialog.
class ZWUTL_API CLoginDialogAdvanced : public CWDialog {
  DECLARE_DYNAMIC(CLoginDialogAdvanced)
 public:
  explicit CLoginDialogAdvanced(CWnd* parent = nullptr);

  BOOL PreTranslateMessage(MSG* msg) override;

  CString m_rpcNumber;
  CString m_tcpPort;
  int m_bLastField = 0;
  int m_bFirstField = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  LRESULT OnActivate(WPARAM wp, LPARAM lp);
  void OnSetFocusTCP();
  void OnSetFocusRPC();
  DECLARE_MESSAGE_MAP()
};

class ZWUTL_API CLoginDlg : public CWDialog {
 public:
  CLoginDlg(CLoginOwner* owner, CString& user, CString& password, CWnd* parent);

  INT_PTR DoModal() override;
  int GetUserAndPassword(CString* user, CString* password);
  int GetPrefServer(CString* server);
  int IsUsingPrefServer() const { return m_bUsingPrefServer; }
  CString GetPrefTCP() const { return m_tcpPort; }
  CString GetPrefRPC() const { return m_rpcNumber; }
  CString GetAuthentication() const { return m_authentication; }
  void Reset();
  void EnableContextHelp(int on);
  int PopulateUserCombo(CGNStringList& users);
  int PopulatePrefCombo();
  int PopulateAuthentication();
  void SetButtonState();
  void ShowAdvancedPrefServer(int show);
  // 1 while the panel is out.
  int IsAdvancedShown() const { return m_bPanelShown; }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

 protected:
  friend class CLoginDialogAdvanced;
  void DoDataExchange(CDataExchange* dx) override;
  void OnUserPicked();
  void OnSelChangeUser();
  void OnChangePrefServer();
  void OnKillfocusLoginPrefServer();
  void OnLoginAccounts();
  void OnTimer(UINT_PTR id) override;
  LRESULT OnMoveMsg(WPARAM wp, LPARAM lp);
  // The panel's place: at the dialog's right edge, level with the
  // preference server box; `offset` pixels out from the hidden position.
  POINT PanelOrigin(int offset) const;
  void OnPanelLostFocus();
  // The user's last preference server, port and number into the members.
  void ReadLastPrefServer();

  CButton m_okButton;
  CButton m_accountsButton;
  CComboBoxEx m_userBox;
  CEdit m_passwordEdit;
  CComboBox m_prefServerBox;
  CString m_user;
  CString m_password;
  CString m_prefServer;
  int m_bUsingPrefServer = 0;
  CString m_tcpPort;
  CString m_rpcNumber;
  CEdit m_authenticationEdit;
  CString m_authentication;
  CGNStringList m_users{10, 10};
  CGNStringList m_homes{10, 10};
  CGNString m_defaultHomePath;
  CLoginOwner* m_pOwner;
  HINSTANCE m_hSavedResource = nullptr;
  int m_bContextHelp = 1;
  CLoginDialogAdvanced m_advanced;
  RECT m_panelRect{};
  int m_bPanelShown = 0;
  int m_nSlideStep = 0;
  CString m_previousUser;
  DECLARE_MESSAGE_MAP()
};
