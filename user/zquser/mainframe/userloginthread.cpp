// The login work of one server, its roll-back and its cancel.
#include "userloginthread.h"

#include "afxapp.h"
#include "mainframeres.h"
#include "zfcpref.h"
#include "zfcsession.h"
#include "zqapi.h"

namespace {

constexpr DWORD kCancelSlice = 5;        // milliseconds
constexpr DWORD kCancelBound = 3000;  // milliseconds
constexpr int kMessageOldServer = 1650;
constexpr int kMessageTooLong = 103;
constexpr int kSaveLoginRefused = 2;
// Server-side preferences need a server of this major version or later.
constexpr int kPreferenceMajor = 5;
constexpr int kSupportedMajor = 3;

void SetLoginEvent(const char* name)
{
  zq::UniqueKernelHandle event(CLoginThread::OpenLoginEvent(name));
  if (event.get())
    SetEvent(event.get());
}

}  // namespace

CUserLoginThread::CUserLoginThread(CString& user, CString& password, CGNString& server, CZQStatusList* pStatus,
                                   CString* pStatusText)
  : m_user(user), m_password(password), m_pStatusText(pStatusText), m_server(server), m_pStatus(pStatus),
    m_hSemaphore(OpenLoginSemaphore("LoginThreadSemaphore"))
{
}

CUserLoginThread::~CUserLoginThread() = default;

void CUserLoginThread::PublishStatus(UINT id)
{
  CString text;
  text.LoadString(id);
  PublishStatusText(m_pStatusText, text);
}

bool CUserLoginThread::IsCancelled()
{
  if (!m_bCancelRequested)
    return false;
  if (m_hCancelEvent)
    SetEvent(m_hCancelEvent.get());
  // The cancel gave up waiting for this step: its undoing is left here.
  if (m_bRollBackOnStop)
    RollBack(Outcome::kCancelled, false);
  return true;
}

void CUserLoginThread::Finish()
{
  m_bComplete = 1;
  SetLoginEvent("LoginComplete");
}

bool CUserLoginThread::StatusFailed()
{
  for (int i = 0; i < m_pStatus->GetCount(); ++i)
    if (m_pStatus->GetItem(i)->GetMessageType() > ZQRETURN_WARNING)
      return true;
  return false;
}

void CUserLoginThread::DoThreadLogin(UINT, LONG)
{
  // Named with the id the command gave the thread after its construction.
  CString name;
  name.Format("LoginThreadCancelled:%i", GetID());
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  m_hCancelEvent = zq::UniqueKernelHandle(CreateEventA(&inheritable, TRUE, FALSE, LoginObjectName(name)));

  PublishStatus(IDS_LOGIN_CONNECTING);
  if (IsCancelled())
    return;
  Acquire();
  PublishStatus(IDS_LOGIN_SETTING_PORT);
  m_pSession->SetServerPort(m_server, GetTCPPort(), GetRPC());
  Release();
  if (IsCancelled())
    return;

  // A connection keeps 30 characters of each; a longer name or password
  // is refused rather than cut into another account's.
  if (m_user.GetLength() > kMaxAccessName || m_password.GetLength() > kMaxAccessName) {
    CString why;
    why.LoadString(IDS_LOGIN_TOO_LONG);
    m_pStatus->AddMessageWithDetails(kMessageTooLong, why, ZQRETURN_ERROR);
    return RollBack(Outcome::kFailed);
  }
  // Reaching the server and its check take up to the RPC time-out: the
  // status window says so meanwhile, not the port setting done before.
  PublishStatus(IDS_LOGIN_CONNECTING);
  Acquire();
  m_pServer = m_pSession->NewServer(m_server, CGNString(m_user), CGNString(m_password));
  Release();
  if (m_pServer) {
    m_bVerified = m_pServer->VerifyUser();
    m_pServer->SetRpcProgram(GetRPC());
    m_pServer->SetTcpPort(GetTCPPort());
  }
  if (IsCancelled())
    return;
  CompleteLogin();
}

bool CUserLoginThread::CompleteLogin()
{
  bool bFailed = !m_pServer;
  if (m_pServer && !m_bCancelRequested)
    m_pStatus->Append(m_pServer->GetStatusList());
  if (m_pServer && IsAutoLogin() && m_pServer->GetSaveLoginMode() == kSaveLoginRefused) {
    bFailed = true;
    SetAccessViolation(1);
    SetLoginEvent("LoginCancelled");
  }
  if (IsCancelled())
    return false;
  bFailed = bFailed || StatusFailed();
  if (bFailed) {
    // Never added to the session: the connection is this thread's to free.
    if (m_pServer && !m_bVerified)
      PublishStatus(IDS_LOGIN_FAILED_AUTH);
    delete m_pServer;
    m_pServer = nullptr;
    RollBack(Outcome::kFailed);
    return false;
  }

  m_bConnectionMade = 1;
  Acquire();
  m_pServer = m_pSession->AddServer(m_pServer);
  m_nUndoSteps = 1;
  if (GetTCPPort() || GetRPC()) {
    PublishStatus(IDS_LOGIN_SETTING_PORT);
    m_pSession->SetServerPort(m_pServer->GetReportedServerName(), GetTCPPort(), GetRPC());
  }
  Release();
  if (IsCancelled())
    return false;

  PublishStatus(IDS_LOGIN_VERIFYING);
  if (!m_bVerified) {
    PublishStatus(IDS_LOGIN_FAILED_AUTH);
    RollBack(Outcome::kFailed);
    return false;
  }
  PublishStatus(IDS_LOGIN_PASSED);
  m_bConnected = 1;
  m_pServer->SetConnected(true);
  m_nUndoSteps = 2;
  if (IsCancelled())
    return false;

  const int major = m_pServer->GetMajorVersion();
  if (IsPrefServer() && major >= kPreferenceMajor) {
    Acquire();
    auto* pPrefs = new CZQPreferenceSet(kUserPreferenceFormField, g_userPreferenceDefs, kUserPreferenceDefCount,
                                        kPreferenceUserField);
    SetPreferenceSet(pPrefs);
    ZQStatusList api{};
    long loaded = pPrefs->LoadPreferenceValues(m_pServer, api);
    m_nUndoSteps = 3;
    Release();
    if (!m_bCancelRequested) {
      m_pStatus->RemoveAll(true);
      m_pStatus->Assign(api);
    }
    FreeZQStatusList(&api, FALSE);
    if (!loaded && !m_bCancelRequested) {
      RollBack(Outcome::kFailed);
      return false;
    }
    if (IsCancelled())
      return false;
  }
  if (major < kSupportedMajor) {
    m_pStatus->AddMessage(kMessageOldServer, ZQRETURN_ERROR);
    RollBack(Outcome::kFailed);
    return false;
  }
  Finish();
  return true;
}

void CUserLoginThread::RollBack(Outcome outcome, bool bPublish)
{
  // Once: the cancel and the work may both come here.
  if (m_bFinished.exchange(1))
    return;
  if (bPublish)
    PublishStatus(outcome == Outcome::kFailed ? IDS_LOGIN_CONNECTION_FAILED : IDS_LOGIN_CANCELLED);
  for (int step = m_nUndoSteps.exchange(0); step > 0; --step) {
    if (step == 3) {
      // The load runs holding the token: the set is not deleted under it.
      Acquire();
      delete GetPreferenceSet();
      SetPreferenceSet(nullptr);
      Release();
    } else if (step == 2) {
      if (m_pServer)
        m_pServer->SetConnected(false);
    } else {
      Acquire();
      m_pSession->RemoveServer(m_server, CGNString(m_user), CGNString(m_password));
      Release();
      m_pServer = nullptr;
    }
  }
  m_bConnected = 0;
  if (outcome == Outcome::kFailed)
    Finish();
}

void CUserLoginThread::CancelThread()
{
  m_bCancelRequested = 1;
  if (!m_bConnectionMade) {
    m_bConnected = 0;
    return;
  }
  CloseServerConnections(*m_pSession, m_server, m_user, m_password);
  // The work stops at its next cancel check once the blocked call broke.
  // The bound is measured on the clock: a slice's wait and pump take
  // longer than the slice on a loaded machine.
  bool bStopped = false;
  const DWORD start = GetTickCount();
  while (!bStopped && !m_bFinished && GetTickCount() - start < kCancelBound) {
    if (!m_hCancelEvent)
      Sleep(kCancelSlice);
    else
      bStopped = WaitForSingleObject(m_hCancelEvent.get(), kCancelSlice) == WAIT_OBJECT_0;
    zwutl::PumpWaitingMessages();
  }
  if (bStopped || m_bFinished) {
    RollBack(Outcome::kCancelled);
    return;
  }
  // A call that did not return holds the token and the connection: the
  // cancel is told now, and the work undoes its steps as that call returns.
  PublishStatus(IDS_LOGIN_CANCELLED);
  m_bRollBackOnStop = 1;
  if (m_hCancelEvent && WaitForSingleObject(m_hCancelEvent.get(), 0) == WAIT_OBJECT_0)
    RollBack(Outcome::kCancelled, false);
}
