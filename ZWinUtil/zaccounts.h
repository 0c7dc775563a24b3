// CLoginAccount: the modal "Accounts" dialog of the login framework. It
// edits the servers one user logs in to (with each one's TCP port and RPC
// number) in the list's one of two homes: the preference server's
// "ListOfServers" value, when a preference server is named (the dialog may
// log in to it on a login thread of the host to get its set), or the
// server list file of the user's home folder.
//
// Statuses: ready (list and buttons enabled) or failed (no preference set
// could be had; only Users and Cancel act). A save that fails keeps the
// dialog open.
#pragma once

#include <vector>

#include "afxcoll.h"
#include "afxctrl.h"
#include "afxmenu.h"
#include "cwdialog.h"
#include "osconfig.h"
#include "zfclist.h"
#include "zserverinfo.h"
#include "zserverlist.h"
#include "zwutlapi.h"

class CLoginOwner;
class CLoginThread;
class ZResource;

// WM_USER+101 to the dialog, wParam a row: that row's `enabled`, or -1.
constexpr UINT WM_ACCOUNT_SERVERENABLED = WM_USER + 101;

class ZWUTL_API CLoginAccount : public CWDialog {
 public:
  // Host windows pass -1 for port and number (not given).
  CLoginAccount(CString& user, CString& password, CString& prefServer, int prefTcpPort, int prefRpcNumber,
                CLoginOwner* owner, CWnd* parent);
  ~CLoginAccount() override;

  INT_PTR DoModal() override;
  CString& GetPrefServer() { return prefServer; }
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // The rows in list order (tests and the host read them back).
  std::vector<ZServerInfo> Rows() const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  int InitializeData();
  int GetPrefSet();
  int SpawnPrefServerThread(CLoginThread* thread, int id, int* cancelled);
  // False when the list could not be stored (the dialog stays open).
  bool SaveData();
  void DoServerAdvanced(BOOL init);
  int EnableServerButtons();
  void AddRow(const ZServerInfo& row, int at);
  void FreeRows();
  int ColumnWidth() const;
  // The shared status text onto the label, read under its lock.
  void ShowStatus();
  void SetStatus(const CString& text);

  void OnServerAdvanced();
  void OnAddServer();
  void OnModifyServer();
  void OnDeleteServer();
  void OnUsermanager();
  void OnItemChanged(NMHDR* hdr, LRESULT* result);
  void OnListKeyDown(NMHDR* hdr, LRESULT* result);
  void OnListClick(NMHDR* hdr, LRESULT* result);
  LRESULT OnListChanged(WPARAM wp, LPARAM lp);
  LRESULT OnServerEnabled(WPARAM wp, LPARAM lp);
  LRESULT OnDrawItem(WPARAM wp, LPARAM lp);
  LRESULT OnHelp(WPARAM wp, LPARAM lp);
  void OnDestroy() override;

  CStatic statusLabel;
  CButton advancedCheck;
  CButton modifyButton;
  CButton deleteButton;
  CButton addButton;
  CServerListCtrl serverList;
  CStatic iconStatic;
  CString statusText;
  int advancedServerOptions = 0;
  CString user;
  CLoginOwner* owner;
  IZQPreferenceSet* prefSet = nullptr;
  ZResource* resource;
  HINSTANCE savedResourceHandle = nullptr;
  BOOL usePrefServer;
  BOOL prefThreadBusy = 0;
  CString prefServer;
  CString password;
  CString homeDirectory;
  CStringArray loggedInServers;
  CImageList imageList;
  int currentRow = -1;
  int prefTcpPort;
  int prefRpcNumber;

 private:
  CZQStatusList prefStatus_;
  int closeCounter_ = 0;
  // The login objects the preference server's thread uses.
  HANDLE statusLock_ = nullptr;
  HANDLE threadToken_ = nullptr;
  HANDLE closeLock_ = nullptr;
  DECLARE_MESSAGE_MAP()
};
