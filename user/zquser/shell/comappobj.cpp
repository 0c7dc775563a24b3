// The members of the application object over the program's sessions and
// windows.
#include "comappobj.h"

#include <oleauto.h>

#include <vector>

#include "afxcomsrv.h"
#include "alertlist.h"
#include "comformwnd.h"
#include "comres.h"
#include "csworkspace.h"
#include "formviews.h"
#include "macroparams.h"
#include "objectopener.h"
#include "objlistitem.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "qdksessionmgr.h"
#include "userapp.h"
#include "zfcopenwnd.h"
#include "zfcserver.h"

namespace {

#define TEXT_ARG VT_BSTR
#define NUMBER_ARG VT_I4
const AfxDispEntry kAppMembers[] = {
    {L"Login", CCOMAppObj::kLogin, {TEXT_ARG, TEXT_ARG, NUMBER_ARG}},
    {L"Logout", CCOMAppObj::kLogout, {NUMBER_ARG}},
    {L"OpenForm", CCOMAppObj::kOpenForm, {NUMBER_ARG, TEXT_ARG, TEXT_ARG, NUMBER_ARG, NUMBER_ARG}},
    {L"GetActiveForm", CCOMAppObj::kGetActiveForm, {}},
    {L"LoadForm", CCOMAppObj::kLoadForm, {NUMBER_ARG, TEXT_ARG, TEXT_ARG, TEXT_ARG, NUMBER_ARG, NUMBER_ARG}},
    {L"GetServerList", CCOMAppObj::kGetServerList, {NUMBER_ARG}},
    {L"GetFormList", CCOMAppObj::kGetFormList, {NUMBER_ARG, TEXT_ARG}},
    {L"HasDefaultSession", CCOMAppObj::kHasDefaultSession, {}},
    {L"OpenGuide", CCOMAppObj::kOpenGuide, {NUMBER_ARG, TEXT_ARG, TEXT_ARG}},
    {L"RunMacro", CCOMAppObj::kRunMacro, {NUMBER_ARG, TEXT_ARG, NUMBER_ARG, VT_VARIANT}},
    {L"QueryForm", CCOMAppObj::kQueryForm,
     {NUMBER_ARG, TEXT_ARG, TEXT_ARG, TEXT_ARG, TEXT_ARG, NUMBER_ARG, NUMBER_ARG}},
    {L"GetUser", CCOMAppObj::kGetUser, {VT_BYREF | VT_VARIANT}},
    {L"Login2", CCOMAppObj::kLogin2, {NUMBER_ARG}},
    {L"OpenNotificationList", CCOMAppObj::kOpenNotificationList, {TEXT_ARG, TEXT_ARG}},
};
#undef TEXT_ARG
#undef NUMBER_ARG

CQDKSessionMgr* SessionManager()
{
  CUserApp* pApp = GetUserApp();
  return pApp ? pApp->GetSessionManager() : nullptr;
}

CQDKSession* LoggedInDefaultSession()
{
  CQDKSessionMgr* pManager = SessionManager();
  CQDKSession* pSession = pManager ? pManager->GetDefaultSession() : nullptr;
  return pSession && pSession->IsLoggedIn() ? pSession : nullptr;
}

// The forms of the session's connection to the server; empty when the
// session has no usable connection to it.
std::vector<CString> FormNames(CQDKSession& session, const CString& server)
{
  std::vector<CString> names;
  CZQNameList forms;
  CZQStatusList status;
  if (!session.GetFormListOfServer(CGNString(server), forms, status))
    return names;
  for (int i = 0; i < forms.GetCount(); ++i)
    names.emplace_back(forms.GetItem(i)->GetName());
  return names;
}

std::vector<CString> ServerNames(CQDKSession& session)
{
  std::vector<CString> names;
  CZQServerNameList& servers = session.GetServerNameList();
  for (int i = 0; i < servers.GetCount(); ++i)
    names.emplace_back(servers.GetItem(i)->GetName());
  return names;
}

// An array of texts as script languages read it (variants holding texts).
void SetResultTexts(VARIANT& result, const std::vector<CString>& texts)
{
  SAFEARRAY* pArray = SafeArrayCreateVector(VT_VARIANT, 0, ULONG(texts.size()));
  if (!pArray)
    throw CAfxDispException(nullptr, E_OUTOFMEMORY);
  for (LONG i = 0; i < LONG(texts.size()); ++i) {
    VARIANT item;
    VariantInit(&item);
    CAfxDispatch::SetResultText(item, texts[size_t(i)]);
    SafeArrayPutElement(pArray, &i, &item);
    VariantClear(&item);
  }
  VariantClear(&result);
  V_VT(&result) = VT_ARRAY | VT_VARIANT;
  V_ARRAY(&result) = pArray;
}

}  // namespace

void ThrowComMessage(unsigned nMessage)
{
  CString text;
  text.LoadString(nMessage);
  throw CAfxDispException(text, E_FAIL);
}

void ThrowComStatus(CZQStatusList& status)
{
  CString text;
  for (int i = 0; i < status.GetCount(); ++i)
    if (CZQStatusStruct* pEntry = status.GetItem(i); pEntry && pEntry->GetMessageText()) {
      if (!text.IsEmpty())
        text += "\r\n";
      text += pEntry->GetMessageText();
    }
  // A failure the program did not describe reaches the client as a code.
  throw CAfxDispException(text, E_FAIL);
}

void CheckComAppRunning()
{
  CUserApp* pApp = GetUserApp();
  if (!pApp || AfxOleIsAppClosing() || !pApp->GetSessionManager())
    ThrowComMessage(IDS_MSG_APP_SHUT_DOWN);
}

CQDKSession& FindComSession(long sessionId)
{
  CQDKSessionMgr* pManager = SessionManager();
  CQDKSession* pSession = nullptr;
  if (pManager)
    pSession = sessionId == 0 ? pManager->GetDefaultSession() : pManager->FindSession(sessionId);
  if (!pSession || !pSession->IsLoggedIn())
    ThrowComMessage(IDS_MSG_NO_SESSION);
  return *pSession;
}

void ShowComMainWindow()
{
  CUserApp* pApp = GetUserApp();
  CWnd* pMain = pApp ? pApp->m_pMainWnd : nullptr;
  if (!pMain || !pMain->m_hWnd)
    return;
  // Once shown, the program is the user's: it no longer ends with its
  // last client.
  AfxOleSetUserCtrl(TRUE);
  pMain->ShowWindow(::IsIconic(pMain->m_hWnd) ? SW_RESTORE : SW_SHOW);
  ::SetForegroundWindow(pMain->m_hWnd);
}

CCOMAppObj::CCOMAppObj(bool bClient) : CAfxDispatch(kAppMembers, int(sizeof kAppMembers / sizeof kAppMembers[0]), bClient)
{
}

void CCOMAppObj::InvokeMember(DISPID id, CAfxDispArgs& args, VARIANT& result)
{
  // Whether a default session is logged in and its user are answered even
  // while the program ends.
  if (id == kHasDefaultSession) {
    SetResultLong(result, LoggedInDefaultSession() ? 1 : 0);
    return;
  }
  if (id == kGetUser) {
    CQDKSession* pSession = LoggedInDefaultSession();
    CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
    if (pWorkspace && pWorkspace->GetUserName() && *pWorkspace->GetUserName())
      args.SetOutText(0, pWorkspace->GetUserName());
    return;
  }
  CheckComAppRunning();
  switch (id) {
    case kLogin:
      SetResultLong(result, Login(args.GetText(0), args.GetText(1), args.GetLong(2) != 0));
      break;
    case kLogout:
      Logout(args.GetLong(0));
      break;
    case kOpenForm:
      SetResultObject(result, OpenWindow(args.GetLong(0), args.GetText(1), args.GetText(2), int(args.GetLong(3)),
                                         args.GetLong(4) != 0, nullptr, CString(), CString()));
      break;
    case kGetActiveForm: {
      CQDKSchemaAdapter* pWindow = GetFormViews()->GetActiveSchemaAdapter();
      auto* pSession = pWindow ? dynamic_cast<CQDKSession*>(pWindow->GetAppAdapter()) : nullptr;
      SetResultObject(result, pSession ? new CCOMFormWnd(pSession->GetId(), pWindow->GetNumber()) : nullptr);
      break;
    }
    case kLoadForm: {
      const CString requestId = args.GetText(3);
      SetResultObject(result, OpenWindow(args.GetLong(0), args.GetText(1), args.GetText(2), int(args.GetLong(4)),
                                         args.GetLong(5) != 0, &requestId, CString(), CString()));
      break;
    }
    case kGetServerList:
      SetResultTexts(result, ServerNames(FindComSession(args.GetLong(0))));
      break;
    case kGetFormList:
      SetResultTexts(result, FormNames(FindComSession(args.GetLong(0)), args.GetText(1)));
      break;
    case kOpenGuide:
      OpenGuide(args.GetLong(0), args.GetText(1), args.GetText(2));
      break;
    case kRunMacro:
      RunMacro(args.GetLong(0), args.GetText(1), args.GetValue(3));
      break;
    case kQueryForm:
      SetResultObject(result, OpenWindow(args.GetLong(0), args.GetText(1), args.GetText(2), int(args.GetLong(5)),
                                         args.GetLong(6) != 0, nullptr, args.GetText(3), args.GetText(4)));
      break;
    case kLogin2:
      SetResultLong(result, Login2(args.GetLong(0)));
      break;
    case kOpenNotificationList: {
      ShowComMainWindow();
      // The client reports what the program said in its own box.
      CGNString reason;
      if (!GetAlertList()->OpenAlertList(&reason))
        throw CAfxDispException(CString(static_cast<const char*>(reason)), E_FAIL);
      break;
    }
    default:
      throw CAfxDispException(nullptr, DISP_E_MEMBERNOTFOUND);
  }
}

long CCOMAppObj::Login(const CString& user, const CString& password, bool bVisible)
{
  CQDKSessionMgr* pManager = SessionManager();
  long id = 0;
  CZQStatusList status;
  CQDKSession* pSession = pManager ? pManager->CreateSession(0, &id, bVisible, false, status) : nullptr;
  if (!pSession)
    ThrowComMessage(IDS_MSG_NOT_LOGGED_IN);
  if (!pSession->LoginUser(CGNString(user), CGNString(password))) {
    pManager->RemoveSession(id);
    ThrowComMessage(IDS_MSG_NOT_LOGGED_IN);
  }
  return id;
}

void CCOMAppObj::Logout(long sessionId)
{
  CQDKSession& session = FindComSession(sessionId);
  // The program's own user stays logged in; only a client's session ends.
  if (session.IsOwnSession() || &session == SessionManager()->GetDefaultSession())
    return;
  SessionManager()->RemoveSession(session.GetId());
}

IDispatch* CCOMAppObj::OpenWindow(long sessionId, const CString& server, const CString& form, int nMode, bool bVisible,
                                  const CString* pRequestIds, const CString& qbe, const CString& searchText)
{
  // A request opens for display or modify, a form for a new request or a
  // search.
  const bool bModeFits = pRequestIds ? nMode == COpenWindowInfo::kDisplay || nMode == COpenWindowInfo::kModify
                                     : nMode == COpenWindowInfo::kSubmit || nMode == COpenWindowInfo::kSearch;
  if (!bModeFits)
    ThrowComMessage(IDS_MSG_WRONG_OPEN_MODE);
  CQDKSession& session = FindComSession(sessionId);
  CZQStatusList status;
  CSchemaAdapter* pWindow = session.OpenWindowByType(CGNString(form), CGNString(server),
                                                     CGNString(pRequestIds ? static_cast<const char*>(*pRequestIds) : ""),
                                                     CGNString(qbe), CGNString(searchText), bVisible, nMode, nullptr,
                                                     status);
  if (!pWindow && status.GetCount() == 0) {
    // A failure without a message of its own still says what failed.
    CString format, text;
    format.LoadString(IDS_COM_FORM_NOT_OPENED);
    text.Format(format, static_cast<const char*>(form), static_cast<const char*>(server));
    throw CAfxDispException(text, E_FAIL);
  }
  if (!pWindow)
    ThrowComStatus(status);
  return new CCOMFormWnd(session.GetId(), pWindow->GetNumber());
}

void CCOMAppObj::OpenGuide(long sessionId, const CString& guide, const CString& server)
{
  FindComSession(sessionId);
  CObjectListItem item(guide, server, kObjGuide, "", "");
  if (!item.IsValid() || !GetObjectOpener()->OpenObject(item, nullptr, nullptr, nullptr))
    throw CAfxDispException(nullptr, E_FAIL);
}

void CCOMAppObj::RunMacro(long sessionId, const CString& name, const VARIANT& parameters)
{
  CQDKSession& session = FindComSession(sessionId);
  CGNStringList names, values;
  CString bad;
  if (!ValidateParmList(parameters, names, values, bad)) {
    CString format, text;
    format.LoadString(IDS_COM_BAD_PARAMETER);
    text.Format(format, static_cast<const char*>(bad));
    throw CAfxDispException(text, E_INVALIDARG);
  }
  CZQStatusList status;
  if (!session.RunMacro(CGNString(name), names, values, status))
    ThrowComStatus(status);
}

long CCOMAppObj::Login2(long flag)
{
  ShowComMainWindow();
  CUserApp* pApp = GetUserApp();
  CQDKSession* pSession = pApp->Login(flag != 0) ? LoggedInDefaultSession() : nullptr;
  if (!pSession) {
    if (pApp->m_pMainWnd && pApp->m_pMainWnd->m_hWnd)
      ::PostMessageA(pApp->m_pMainWnd->m_hWnd, WM_CLOSE, 0, 0);
    ThrowComMessage(IDS_MSG_NOT_LOGGED_IN);
  }
  return pSession->GetId();
}
