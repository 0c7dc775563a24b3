// The login thread's registration and its rollback.
#include "notifylogin.h"

#include <winsock2.h>

#include <utility>

#include "afxapp.h"
#include "cappenv.h"
#include "notifyres.h"
#include "zfcpref.h"
#include "zfcsession.h"
#include "zqapi.h"
#include "zutils.h"

namespace {

constexpr DWORD kCancelStep = 5;  // milliseconds

void SetLoginEvent(const char* name) {
  zq::UniqueKernelHandle event(CLoginThread::OpenLoginEvent(name));
  if (event.get()) SetEvent(event.get());
}

// The first address of the host in dotted decimal; empty when the name
// does not resolve.
CGNString HostAddress(const char* host) {
  hostent* found = gethostbyname(host);
  if (!found || found->h_addrtype != AF_INET || !found->h_addr_list[0]) return CGNString();
  in_addr a;
  memcpy(&a, found->h_addr_list[0], sizeof a);
  return CGNString(inet_ntoa(a));
}

}  // namespace

CNotifierLoginThread::CNotifierLoginThread(CString& user, CString& password, CGNString& server, CZQStatusList* status,
                                           CString* statusText, CZQSession* session,
                                           std::shared_ptr<CNotifierServerInfoList> records, int* listenPort)
    : m_pSession(session),
      m_pRecords(std::move(records)),
      m_user(user),
      m_password(password),
      m_pStatusText(statusText),
      m_serverName(server),
      m_pStatus(status),
      m_pListenPort(listenPort),
      m_hSemaphore(OpenLoginSemaphore("LoginThreadSemaphore")) {}

CNotifierLoginThread::~CNotifierLoginThread() = default;

void CNotifierLoginThread::SetLoginStatus(const char* text) { PublishStatusText(m_pStatusText, text); }

bool CNotifierLoginThread::IsCancelled() {
  if (!m_bCancelRequested) return false;
  SetEvent(m_hCancelEvent.get());
  return true;
}

void CNotifierLoginThread::SignalComplete() {
  m_bComplete = 1;
  SetLoginEvent("LoginComplete");
}

bool CNotifierLoginThread::Report(const ZQStatusList& status) {
  bool error = false;
  for (unsigned i = 0; i < status.numItems; ++i) error = error || status.items[i].messageType >= ZQRETURN_ERROR;
  // After a cancel the command reads the list no more.
  if (!m_bCancelRequested && status.numItems) {
    CZQStatusList copy;
    copy.Assign(status);
    m_pStatus->Append(copy);
  }
  return error;
}

void CNotifierLoginThread::DropServer() {
  delete m_pServer;
  m_pServer = nullptr;
}

bool CNotifierLoginThread::Failed() {
  for (int i = 0; i < m_pStatus->GetCount(); ++i)
    if (m_pStatus->GetItem(i)->GetMessageType() >= ZQRETURN_ERROR) return true;
  return false;
}

int CNotifierLoginThread::ReadListenPort() {
  CGNString value;
  if (IZQPreferenceSet* prefs = GetPreferenceSet()) {
    CWinApp* app = AfxGetApp();
    prefs->GetPreferenceValue("Listen Port", value, "0", "Alert", app ? app->m_strProfileName : "");
  } else if (CWinApp* app = AfxGetApp()) {
    value = app->GetProfileString("Alert", "Listen Port", "0");
  }
  long port = value.Number();
  return port < 0 ? 0 : int(port);
}

void CNotifierLoginThread::DoThreadLogin(UINT, LONG releaseFlag) {
  // Named by the id the command gave after construction.
  CString name;
  name.Format("LoginThreadCancelled:%i", GetID());
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  m_hCancelEvent = zq::UniqueKernelHandle(CreateEventA(&sa, TRUE, FALSE, LoginObjectName(name)));
  CGNString home;
  CAppEnv::FindHomeDirectory(CGNString(m_user), home, nullptr);
  int tcp = GetTCPPort(), rpc = GetRPC();
  if (tcp == 0 && rpc == 0) {
    unsigned char disabled = 0, userClient = 0, alertClient = 0;
    CGNString first, second, third;
    if (CAppEnv::GetServerAttributes(home, m_serverName, disabled, userClient, alertClient, first, second, third)) {
      if (!first.IsEmpty()) tcp = ZHexToInt(CString(first));
      if (!third.IsEmpty()) rpc = ZHexToInt(CString(third));
    }
  }
  if (tcp || rpc) {
    Acquire();
    SetLoginStatus("");
    m_pSession->SetServerPort(m_serverName, tcp, rpc);
    Release();
  }
  CString connecting;
  connecting.LoadString(IDS_ALERT_CONNECTING);
  SetLoginStatus(connecting);
  if (IsCancelled()) return;

  Acquire();
  m_pServer = m_pSession->NewServer(m_serverName, CGNString(m_user), CGNString(m_password));
  if (m_pServer) m_pServer->VerifyUser();
  Release();
  if (IsCancelled()) return DropServer();

  bool failure = !m_pServer;
  if (m_pServer && !m_bCancelRequested) m_pStatus->Append(m_pServer->GetStatusList());
  if (m_pServer && IsAutoLogin() && m_pServer->GetSaveLoginMode() == 2) {
    failure = true;
    SetAccessViolation(1);
    SetLoginEvent("LoginCancelled");
  }
  failure = failure || Failed();
  if (!failure && m_pServer->GetMajorVersion() < 5 && !m_bCancelRequested)
    m_pStatus->AddMessage(IDS_ALERT_INCOMPATIBLE, ZQRETURN_ERROR);
  if (IsCancelled()) return DropServer();
  if (failure || Failed()) {
    DropServer();
    return Rollback(true);
  }

  Acquire();
  m_pServer = m_pSession->AddServer(m_pServer);
  m_steps[m_nStepsDone++] = kAddedToSession;
  Release();
  if (IsCancelled()) return;
  if (!m_pServer->IsUserVerified()) return Rollback(true);
  m_bConnected = 1;
  if (IsCancelled()) return;

  if (IsPrefServer()) {
    Acquire();
    auto* prefs = new CZQPreferenceSet(kUserPreferenceFormField, g_userPreferenceDefs, kUserPreferenceDefCount,
                                       kPreferenceUserField);
    SetPreferenceSet(prefs);
    ZQStatusList status{};
    long loaded = prefs->LoadPreferenceValues(m_pServer, status);
    m_steps[m_nStepsDone++] = kPreferences;
    Release();
    if (!loaded) {
      if (!m_bCancelRequested) m_pStatus->RemoveAll(true);
      Report(status);
      FreeZQStatusList(&status, FALSE);
      return Rollback(true);
    }
    FreeZQStatusList(&status, FALSE);
    if (IsCancelled()) return;
  }

  CGNString address = HostAddress(m_serverName);
  if (*m_pListenPort == 0) *m_pListenPort = ReadListenPort();

  Acquire();
  SetLoginEvent("LoginSignal");
  if (releaseFlag) Release();
  // The command makes the listener and gives the token back; the port
  // then holds the listener's own.
  Acquire();
  m_nRegisteredPort = *m_pListenPort;
  if (m_nRegisteredPort <= 0) {
    Release();
    if (!m_bCancelRequested) {
      CString port;
      port.Format("%d", *m_pListenPort);
      m_pStatus->AddFormattedMessage(IDS_ALERT_NO_LISTENER, port, ZQRETURN_ERROR);
    }
    return Rollback(true);
  }
  bool kept = m_pRecords->Add(CNotifierServerInfo(m_pServer, m_serverName, address, m_nRegisteredPort));
  if (kept) m_steps[m_nStepsDone++] = kRecord;
  Release();
  if (!kept) return Rollback(true);
  if (IsCancelled()) return;

  Acquire();
  ZQStatusList status{};
  int rc = ZQRegisterForAlerts(m_pServer->GetControl(), m_nRegisteredPort, 0, &status);
  Release();
  failure = rc > ZQRETURN_WARNING;
  failure = Report(status) || failure;
  FreeZQStatusList(&status, FALSE);
  if (failure) return Rollback(true);
  m_steps[m_nStepsDone++] = kRegistered;
  m_bConnected = 1;
  SignalComplete();
}

void CNotifierLoginThread::Rollback(bool signal) {
  m_bRolledBack = 1;
  for (int n = m_nStepsDone; n > 0; --n) {
    switch (m_steps[n - 1]) {
      case kAddedToSession:
        Acquire();
        m_pSession->RemoveServer(m_serverName, CGNString(m_user), CGNString(m_password));
        Release();
        m_pServer = nullptr;
        break;
      case kPreferences:
        delete GetPreferenceSet();
        SetPreferenceSet(nullptr);
        break;
      case kRecord:
        Acquire();
        m_pRecords->RemoveAt(m_pRecords->FindByName(m_serverName), false);
        Release();
        break;
      case kRegistered: {
        Acquire();
        ZQStatusList status{};
        ZQDeregisterForAlerts(m_pServer->GetControl(), m_nRegisteredPort, &status);
        Release();
        FreeZQStatusList(&status, FALSE);
        break;
      }
      case kNone: break;
    }
  }
  m_nStepsDone = 0;
  m_bConnected = 0;
  if (signal) SignalComplete();
}

void CNotifierLoginThread::CancelThread() {
  m_bCancelRequested = 1;
  CloseServerConnections(*m_pSession, m_serverName, m_user, m_password);
  if (m_nStepsDone == 0 && !m_bRolledBack) {
    m_bConnected = 0;
    return;
  }
  while (!m_bRolledBack && m_hCancelEvent && WaitForSingleObject(m_hCancelEvent.get(), kCancelStep) == WAIT_TIMEOUT)
    zwutl::PumpWaitingMessages();
  if (!m_bRolledBack) Rollback(false);
}
