// The accounts dialog: its rows, their two homes (the preference server's
// "ListOfServers" or the home folder's server list file), the preference
// server's login on a host thread, and the server buttons.
//
// The preference server's thread is never suspended: Cancel signals it,
// counts it closed and cancels it (the host wakes a call it is blocked in),
// and every thread that started is told to end once its set is taken; one
// that never started is deleted here. The dialog reads and dots the shared
// status text under "StatusStringSemaphore", as the thread writes it.
#include "zaccounts.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>

#include "afxapp.h"
#include "afxmod.h"
#include "cappenv.h"
#include "zlogin.h"
#include "zlogincmd.h"
#include "zloginerr.h"
#include "zmultierr.h"
#include "zresource.h"
#include "zusers.h"
#include "zutils.h"
#include "zwutlmain.h"
#include "zwutlres.h"

namespace {

const char kSection[] = "Desktop";
const char kAdvancedKey[] = "AdvancedServerOptions";
const char kListKey[] = "ListOfServers";
constexpr DWORD kTickMs = 5;
constexpr DWORD kDotMs = 250;
constexpr DWORD kEndWaitMs = 5000;

ZServerInfo* Record(const CListCtrl& list, int item) {
  return reinterpret_cast<ZServerInfo*>(list.GetItemData(item));
}

// A decimal number that stops at the first character that is no digit.
int LeadingNumber(const char* text) { return atoi(text ? text : ""); }

}  // namespace

BEGIN_MESSAGE_MAP(CLoginAccount, CWDialog)
  ON_BN_CLICKED(IDC_ZWUTL_ADVANCED, &CLoginAccount::OnServerAdvanced)          // void ()
  ON_BN_CLICKED(IDC_ZWUTL_ADDSERVER, &CLoginAccount::OnAddServer)              // void ()
  ON_BN_CLICKED(IDC_ZWUTL_MODIFYSERVER, &CLoginAccount::OnModifyServer)        // void ()
  ON_BN_CLICKED(IDC_ZWUTL_DELETESERVER, &CLoginAccount::OnDeleteServer)        // void ()
  ON_BN_CLICKED(IDC_ZWUTL_USERSBUTTON, &CLoginAccount::OnUsermanager)          // void ()
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_ZWUTL_SERVERLIST, &CLoginAccount::OnItemChanged)  // void (NMHDR*, LRESULT*)
  ON_NOTIFY(LVN_KEYDOWN, IDC_ZWUTL_SERVERLIST, &CLoginAccount::OnListKeyDown)     // void (NMHDR*, LRESULT*)
  ON_NOTIFY(NM_CLICK, IDC_ZWUTL_SERVERLIST, &CLoginAccount::OnListClick)          // void (NMHDR*, LRESULT*)
  ON_MESSAGE(WM_SERVERLIST_CHANGED, &CLoginAccount::OnListChanged)             // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_ACCOUNT_SERVERENABLED, &CLoginAccount::OnServerEnabled)        // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_DRAWITEM, &CLoginAccount::OnDrawItem)                          // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_HELP, &CLoginAccount::OnHelp)                                  // LRESULT (WPARAM, LPARAM)
  ON_WM_DESTROY()                                                              // void ()
END_MESSAGE_MAP()

CLoginAccount::CLoginAccount(CString& user_, CString& password_, CString& prefServer_, int prefTcpPort_,
                             int prefRpcNumber_, CLoginOwner* owner_, CWnd* parent)
    : CWDialog(IDD_ZWUTL_ACCOUNTS, parent),
      user(user_),
      owner(owner_),
      resource(new ZResource(AfxGetResourceHandle(), FALSE)),
      usePrefServer(!prefServer_.IsEmpty()),
      prefServer(prefServer_),
      password(password_),
      prefTcpPort(prefTcpPort_),
      prefRpcNumber(prefRpcNumber_) {
  serverList.SetResource(resource);
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  statusLock_ = CreateSemaphoreA(&sa, 1, 1, CLoginThread::LoginObjectName("StatusStringSemaphore"));
  threadToken_ = CreateSemaphoreA(&sa, 1, 1, CLoginThread::LoginObjectName("LoginThreadSemaphore"));
  closeLock_ = CreateSemaphoreA(&sa, 1, 1, CLoginThread::LoginObjectName("LoginCloseSemaphore"));
  if (owner) {
    owner->GetLoggedInServerArray(loggedInServers);
    advancedServerOptions = owner->ShowZQPortsByDefault() ? 1 : 0;
  }
  if (owner && !prefServer.IsEmpty()) {
    CString setServer, loggedUser;
    IZQPreferenceSet* set = owner->GetClientPreferences(setServer);
    owner->GetLoggedInUser(loggedUser);
    if (set && _stricoll(setServer, prefServer) == 0 && strcoll(loggedUser, user) == 0) prefSet = set;
  }
  CWinApp* app = AfxGetApp();
  if (prefSet) {
    CGNString value;
    CString def;
    def.Format("%d", advancedServerOptions);
    prefSet->GetPreferenceValue(kAdvancedKey, value, def, kSection, app ? static_cast<const char*>(app->m_strProfileName) : "");
    advancedServerOptions = LeadingNumber(value);
  } else if (app) {
    advancedServerOptions = int(app->GetProfileInt(kSection, kAdvancedKey, advancedServerOptions));
  }
  advancedServerOptions = advancedServerOptions ? 1 : 0;
  CGNString home;
  unsigned char inList = 0;
  CAppEnv::FindHomeDirectory(CGNString(user), home, &inList);
  if (!home.IsEmpty()) homeDirectory = static_cast<const char*>(home);
}

CLoginAccount::~CLoginAccount() {
  delete resource;
  for (HANDLE h : {statusLock_, threadToken_, closeLock_})
    if (h) CloseHandle(h);
}

INT_PTR CLoginAccount::DoModal() { return DoModalWithLibraryResources(savedResourceHandle); }

void CLoginAccount::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_ZWUTL_ACCOUNTSTATUS, statusLabel);
  DDX_Control(dx, IDC_ZWUTL_ADVANCED, advancedCheck);
  DDX_Control(dx, IDC_ZWUTL_MODIFYSERVER, modifyButton);
  DDX_Control(dx, IDC_ZWUTL_DELETESERVER, deleteButton);
  DDX_Control(dx, IDC_ZWUTL_ADDSERVER, addButton);
  DDX_Control(dx, IDC_ZWUTL_SERVERLIST, serverList);
  DDX_Control(dx, IDC_ZWUTL_ACCOUNTICON, iconStatic);
  // The label shows the shared status text; nothing is read back from it.
  if (!dx->m_bSaveAndValidate) ShowStatus();
  DDX_Check(dx, IDC_ZWUTL_ADVANCED, advancedServerOptions);
  DDX_Text(dx, IDC_ZWUTL_ACCOUNTUSER, user);
}

void CLoginAccount::ShowStatus() {
  if (statusLock_) WaitForSingleObject(statusLock_, INFINITE);
  CString text = statusText;
  if (statusLock_) ReleaseSemaphore(statusLock_, 1, nullptr);
  if (statusLabel.m_hWnd) statusLabel.SetWindowText(text);
}

void CLoginAccount::SetStatus(const CString& text) {
  if (statusLock_) WaitForSingleObject(statusLock_, INFINITE);
  statusText = text;
  if (statusLock_) ReleaseSemaphore(statusLock_, 1, nullptr);
  ShowStatus();
}

int CLoginAccount::ColumnWidth() const {
  RECT rc;
  serverList.GetClientRect(&rc);
  return rc.right / 4 - GetSystemMetrics(SM_CXVSCROLL) / 2;
}

BOOL CLoginAccount::OnInitDialog() {
  CWDialog::OnInitDialog();
  SetWindowText(resource->Format(IDS_ZWUTL_ACCOUNTCAPTION, static_cast<const char*>(user)));
  resource->CreateImageList(&imageList, IDB_ZWUTL_SERVERIMAGES, 16, 1, CLR_NONE);
  serverList.SetImageList(imageList, LVSIL_SMALL);
  RECT rc;
  serverList.GetClientRect(&rc);
  int w = rc.right;
  serverList.InsertColumn(0, "", LVCFMT_LEFT, w / 16);
  serverList.InsertColumn(1, resource->LoadString(IDS_ZWUTL_SERVERCOLUMN), LVCFMT_LEFT, (w / 16) * 7);
  serverList.InsertColumn(2, resource->LoadString(IDS_ZWUTL_TCPCOLUMN), LVCFMT_LEFT, ColumnWidth());
  serverList.InsertColumn(3, resource->LoadString(IDS_ZWUTL_RPCCOLUMN), LVCFMT_LEFT, ColumnWidth());
  UpdateData(FALSE);
  DoServerAdvanced(TRUE);
  ::SetWindowLongPtrA(serverList.m_hWnd, GWL_STYLE, serverList.GetStyle() | LVS_OWNERDRAWFIXED);
  for (CWnd* w : {static_cast<CWnd*>(&serverList), static_cast<CWnd*>(&addButton), static_cast<CWnd*>(&modifyButton),
                  static_cast<CWnd*>(&deleteButton), static_cast<CWnd*>(&advancedCheck)})
    w->EnableWindow(FALSE);
  ::EnableWindow(GetDlgItem(IDOK), FALSE);
  ShowWindow(SW_SHOW);
  if (!ZIsValidDirectory(homeDirectory))
    AfxMessageBox(resource->Format(IDS_ZWUTL_INVALIDHOME, static_cast<const char*>(homeDirectory)), MB_OK | MB_ICONERROR);
  else if (!ZIsAccessDirectory(homeDirectory))
    AfxMessageBox(resource->Format(IDS_ZWUTL_HOMEACCESS, static_cast<const char*>(homeDirectory)), MB_OK | MB_ICONERROR);
  if (InitializeData()) {
    serverList.EnableWindow(TRUE);
    addButton.EnableWindow(TRUE);
    advancedCheck.EnableWindow(TRUE);
    ::EnableWindow(GetDlgItem(IDOK), TRUE);
    EnableServerButtons();
    SetStatus(usePrefServer ? resource->Format(IDS_ZWUTL_PREFACTIVE, static_cast<const char*>(prefServer))
                            : resource->LoadString(IDS_ZWUTL_NOPREFSELECTED));
    iconStatic.SetIcon(resource->LoadIcon(usePrefServer ? IDI_ZWUTL_PREFSERVER : IDI_ZWUTL_NOPREFSERVER));
  } else {
    ShowStatus();
  }
  AfxSetResourceHandle(savedResourceHandle);
  return TRUE;
}

void CLoginAccount::AddRow(const ZServerInfo& row, int at) {
  auto* record = new ZServerInfo(row);
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
  item.iItem = at;
  item.pszText = LPSTR_TEXTCALLBACKA;
  item.iImage = I_IMAGECALLBACK;
  item.lParam = LPARAM(record);
  if (serverList.InsertItem(&item) < 0) delete record;
}

void CLoginAccount::FreeRows() {
  if (!serverList.m_hWnd) return;
  for (int i = 0; i < serverList.GetItemCount(); ++i) {
    delete Record(serverList, i);
    serverList.SetItemData(i, 0);
  }
  serverList.DeleteAllItems();
}

std::vector<ZServerInfo> CLoginAccount::Rows() const {
  std::vector<ZServerInfo> rows;
  for (int i = 0; serverList.m_hWnd && i < serverList.GetItemCount(); ++i)
    if (const ZServerInfo* row = Record(serverList, i)) rows.push_back(*row);
  return rows;
}

int CLoginAccount::InitializeData() {
  FreeRows();
  std::vector<ZServerInfo> rows;
  if (usePrefServer) {
    if (!prefSet && !GetPrefSet()) return 0;
    CGNString value;
    prefSet->GetPreferenceValue(kListKey, value, nullptr, nullptr, nullptr);
    ZReadListOfServers(value, rows);
  } else {
    CZQServerNameList names;
    CGNString home(homeDirectory);
    CAppEnv::GetServerList(home, names, TRUE, FALSE);
    for (int i = 0; i < names.GetCount(); ++i) {
      CGNString name(names.GetItem(i)->GetName());
      unsigned char disabled = 0, userClient = 0, alertClient = 0;
      CGNString tcp, further, rpc;
      CAppEnv::GetServerAttributes(home, name, disabled, userClient, alertClient, tcp, further, rpc);
      ZServerInfo row;
      row.server = static_cast<const char*>(name);
      row.enabled = disabled ? 0 : 1;
      row.tcpPort = static_cast<const char*>(tcp);
      row.furtherText = static_cast<const char*>(further);
      row.rpcNumber = static_cast<const char*>(rpc);
      row.alertClientFlag = alertClient;
      rows.push_back(row);
    }
  }
  for (INT_PTR i = 0; i < loggedInServers.GetSize(); ++i)
    for (ZServerInfo& row : rows)
      if (row.server == loggedInServers[i]) {
        row.loggedIn = 1;
        break;
      }
  for (const ZServerInfo& row : rows) AddRow(row, serverList.GetItemCount());
  return 1;
}

int CLoginAccount::GetPrefSet() {
  if (!owner) return 0;
  owner->SetHomePathChecked(1);
  owner->InitLogin(user, password, homeDirectory, 0);
  CGNString server(prefServer);
  prefStatus_.RemoveAll(true);
  CLoginThread* thread = owner->CreateLoginThread(user, password, server, &prefStatus_, statusText);
  if (!thread) return 0;
  int id = CLoginCommand::GenerateThreadID(100);
  thread->SetID(id);
  closeCounter_ = 0;
  thread->SetCloseCounterAddress(&closeCounter_);
  if (prefTcpPort == -1 || prefRpcNumber == -1) {
    unsigned char used = 0;
    CGNString lastServer, tcp, rpc;
    CAppEnv::GetLastUserPrefServer(CGNString(user), used, lastServer, tcp, rpc);
    if (strcoll(lastServer, prefServer) != 0) {
      delete thread;  // never started
      return 0;
    }
    prefTcpPort = int(tcp.Number());
    prefRpcNumber = int(rpc.Number());
  }
  thread->SetTCPPort(prefTcpPort);
  thread->SetRPC(prefRpcNumber);
  thread->SetIsPrefServer(1);
  int cancelled = 0;
  if (SpawnPrefServerThread(thread, id, &cancelled)) {
    prefSet = thread->GetPreferenceSet();
    thread->PostExit(0);
  } else if (!cancelled) {
    thread->PostExit(0);
  }
  // The thread counts itself closed as it ends (an abandoned one was
  // counted at once); only then is the counter ours again.
  for (DWORD waited = 0; waited < kEndWaitMs; waited += kTickMs) {
    WaitForSingleObject(closeLock_, INFINITE);
    int closed = closeCounter_;
    ReleaseSemaphore(closeLock_, 1, nullptr);
    if (closed) break;
    zwutl::PumpWaitingMessages();
    Sleep(kTickMs);
  }
  if (prefSet) return 1;
  if (cancelled) {
    SetStatus(resource->LoadString(IDS_ZWUTL_USERCANCELLED));
    return 0;
  }
  CLoginErrorDlg error(owner, this);
  error.Clear();
  error.AddStatusList(prefStatus_, user, prefServer);
  error.SetTitle(resource->LoadString(IDS_ZWUTL_NOTALLLOGGEDIN));
  error.SetProblemText(resource->LoadString(IDS_ZWUTL_PREFCONNECTFAILED));
  error.SetHintText(resource->LoadString(IDS_ZWUTL_PREFHINT));
  SetStatus(resource->LoadString(IDS_ZWUTL_PREFCONNECTFAILED));
  error.DoModal();
  return 0;
}

int CLoginAccount::SpawnPrefServerThread(CLoginThread* thread, int id, int* cancelled) {
  *cancelled = 0;
  prefThreadBusy = 1;
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE events[2] = {CreateEventA(&sa, TRUE, FALSE, CLoginThread::LoginObjectName("LoginCancelled")),
                      CreateEventA(&sa, TRUE, FALSE, CLoginThread::LoginObjectName("LoginComplete"))};
  for (HANDLE h : events) ResetEvent(h);
  if (!thread->CreateThread()) {
    delete thread;  // never started
    for (HANDLE h : events) CloseHandle(h);
    prefThreadBusy = 0;
    closeCounter_ = 1;
    return 0;
  }
  thread->PostThreadMessage(WM_LOGIN_START, WPARAM(id), 1);
  CString shown = statusText;
  int dots = 0, connected = 0;
  // Dots by the clock: a short wait can take far longer than asked.
  DWORD lastDot = GetTickCount();
  for (bool done = false; !done;) {
    DWORD rc = WaitForMultipleObjects(2, events, FALSE, kTickMs);
    if (rc == WAIT_TIMEOUT) {
      bool dot = GetTickCount() - lastDot >= kDotMs;
      WaitForSingleObject(statusLock_, INFINITE);
      if (dot) {
        lastDot = GetTickCount();
        statusText += ".";
        if (++dots == 5) {
          statusText = statusText.Left(statusText.GetLength() - 3);
          dots = 1;
        }
      }
      bool changed = !(statusText == shown);
      shown = statusText;
      ReleaseSemaphore(statusLock_, 1, nullptr);
      if (changed || dot) {
        statusLabel.SetWindowText(shown);
        ::RedrawWindow(statusLabel.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        UpdateWindow();
      }
      zwutl::PumpWaitingMessages();
    } else if (rc == WAIT_OBJECT_0) {
      ResetEvent(events[0]);
      thread->SignalCancelThread();
      thread->Abandon();
      thread->CancelThread();
      thread->PostExit(1);
      *cancelled = 1;
      done = true;
    } else if (rc == WAIT_OBJECT_0 + 1) {
      ResetEvent(events[1]);
      if (thread->IsComplete()) {
        connected = thread->IsConnected();
        done = true;
      }
    } else {
      done = true;  // the events are gone: nothing more to wait for
    }
  }
  for (HANDLE h : events) CloseHandle(h);
  prefThreadBusy = 0;
  return connected;
}

bool CLoginAccount::SaveData() {
  std::vector<ZServerInfo> rows = Rows();
  if (usePrefServer) {
    if (!prefSet) return false;
    prefSet->SetPreferenceValue(kListKey, CGNString(ZWriteListOfServers(rows)), nullptr, nullptr);
    ZQStatusList status{};
    void* server = owner ? owner->GetServer(prefServer) : nullptr;
    if (!prefSet->SavePreferenceValues(server, status)) {
      CMultiErrorDlg::DoErrorDialog(status, "", TRUE, this, -1);
      return false;
    }
    FreeZQStatusList(&status, FALSE);
    return true;
  }
  CTypedPtrList<CPtrList, tagSERVERTYPE*> records;
  for (const ZServerInfo& row : rows) {
    auto* r = new tagSERVERTYPE;
    r->serverName = CZQServerNameType(row.server);
    r->disabled = row.enabled ? 0 : 1;
    r->userClient = 1;
    r->alertClient = static_cast<unsigned char>(row.alertClientFlag);
    r->tcpPort = row.tcpPort;
    r->further = row.furtherText;
    r->rpcNumber = row.rpcNumber;
    records.AddTail(r);
  }
  unsigned char ok = CAppEnv::SetServerList(CGNString(homeDirectory), records);
  while (!records.IsEmpty()) delete records.RemoveHead();
  if (!ok) {
    AfxMessageBox(resource->Format(IDS_ZWUTL_HOMEACCESS, static_cast<const char*>(homeDirectory)), MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

void CLoginAccount::DoServerAdvanced(BOOL init) {
  if (!init) advancedServerOptions = !advancedServerOptions;
  int width = advancedServerOptions ? ColumnWidth() : 0;
  serverList.SetColumnWidth(2, width);
  serverList.SetColumnWidth(3, width);
  CString value;
  value.Format("%d", advancedServerOptions ? 1 : 0);
  CWinApp* app = AfxGetApp();
  if (prefSet)
    prefSet->SetPreferenceValue(kAdvancedKey, CGNString(value), kSection,
                                app ? static_cast<const char*>(app->m_strProfileName) : "");
  else if (app)
    app->WriteProfileInt(kSection, kAdvancedKey, advancedServerOptions ? 1 : 0);
}

int CLoginAccount::EnableServerButtons() {
  BOOL any = serverList.GetSelectedCount() > 0;
  modifyButton.EnableWindow(any);
  deleteButton.EnableWindow(any);
  return 1;
}

void CLoginAccount::OnServerAdvanced() { DoServerAdvanced(FALSE); }

void CLoginAccount::OnAddServer() {
  UpdateData(TRUE);
  ZServerInfo row;
  AddRow(row, 0);
  serverList.Invalidate();
  serverList.UpdateWindow();
  serverList.SetNewRow(TRUE);
  serverList.EditSubItem(0, 1);
}

void CLoginAccount::OnModifyServer() { serverList.SendMessage(WM_LBUTTONDBLCLK, WM_USER + 100, 0); }

void CLoginAccount::OnDeleteServer() {
  if (serverList.GetSelectedCount() == 0) return;
  currentRow = serverList.GetSelectionMark();
  if (currentRow < 0) currentRow = serverList.GetNextItem(-1, LVNI_SELECTED);
  if (AfxMessageBox(resource->Format(IDS_ZWUTL_REMOVESERVER, static_cast<const char*>(user)),
                    MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
    return;
  delete Record(serverList, currentRow);
  serverList.DeleteItem(currentRow);
  EnableServerButtons();
}

void CLoginAccount::OnUsermanager() {
  CLoginUserManager users(user, this);
  users.DoModal();
  CGNString home;
  unsigned char inList = 0;
  CAppEnv::FindHomeDirectory(CGNString(user), home, &inList);
  if (home.IsEmpty() || homeDirectory == static_cast<const char*>(home)) return;
  homeDirectory = static_cast<const char*>(home);
  if (usePrefServer) return;
  if (inList) SaveData();
  else InitializeData();
}

void CLoginAccount::OnItemChanged(NMHDR* hdr, LRESULT* result) {
  currentRow = reinterpret_cast<NMLISTVIEW*>(hdr)->iItem;
  *result = 0;
}

void CLoginAccount::OnListKeyDown(NMHDR* hdr, LRESULT* result) {
  if (reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey == VK_DELETE) OnDeleteServer();
  *result = 0;
}

void CLoginAccount::OnListClick(NMHDR*, LRESULT* result) {
  EnableServerButtons();
  *result = 0;
}

LRESULT CLoginAccount::OnListChanged(WPARAM, LPARAM) { return EnableServerButtons(); }

LRESULT CLoginAccount::OnServerEnabled(WPARAM wp, LPARAM) {
  int row = int(wp);
  if (row < 0 || row >= serverList.GetItemCount()) return -1;
  const ZServerInfo* record = Record(serverList, row);
  return record ? record->enabled : -1;
}

LRESULT CLoginAccount::OnDrawItem(WPARAM wp, LPARAM lp) {
  auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
  if (wp != IDC_ZWUTL_SERVERLIST || !dis) return Default();
  serverList.DrawItem(dis);
  return TRUE;
}

LRESULT CLoginAccount::OnHelp(WPARAM wp, LPARAM lp) {
  bool editing = serverList.IsEditing();
  if (editing) serverList.SetInHelp(TRUE);
  LRESULT r = CWDialog::OnHelpInfo(reinterpret_cast<HELPINFO*>(lp));
  (void)wp;
  serverList.SetInHelp(FALSE);
  if (CServerListEdit* edit = serverList.GetEdit()) edit->SetSel(0, -1);
  return r;
}

void CLoginAccount::OnOK() {
  if (serverList.IsEditing()) {
    // Ending the edit first commits (or refuses) what was typed.
    serverList.SetFocus();
    if (serverList.IsEditing()) return;
  }
  if (!SaveData()) return;
  EndDialog(IDOK);
}

void CLoginAccount::OnCancel() {
  if (prefThreadBusy) {
    HANDLE cancel = CLoginThread::OpenLoginEvent("LoginCancelled");
    if (cancel) {
      SetEvent(cancel);
      CloseHandle(cancel);
    }
    return;
  }
  EndDialog(IDCANCEL);
}

void CLoginAccount::OnDestroy() {
  FreeRows();
  CWDialog::OnDestroy();
}
