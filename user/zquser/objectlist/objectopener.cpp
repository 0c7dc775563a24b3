// The opening of object list items and recent entries, and the window
// itself. Forms open for a new request or a search in the default session,
// the window's titles read back for the alias file. A guide, and an entry
// point, runs in a new-request window of the first form that owns it,
// started there as the form view starts a page's guide. An application
// starts the user client anew for it.
#include "objectopener.h"

#include <cstdlib>

#include "appsessions.h"
#include "childframe.h"
#include "csworkspace.h"
#include "customizeopener.h"
#include "objlistfiles.h"
#include "objlistitem.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "recentlists.h"
#include "schemaview.h"
#include "taskfile.h"
#include "zfccontainer.h"
#include "zfcopenwnd.h"
#include "zfcserver.h"

namespace {

// The form view's requests to start a guide or an entry point (wParam the
// server name, lParam the guide name).
constexpr UINT kMsgStartEntryPoint = WM_USER + 1048;
constexpr UINT kMsgStartGuide = WM_USER + 1049;

CQDKSchemaAdapter* OpenItemForm(CQDKSession& session, const char* pszForm, const char* pszServer, int nType)
{
  CZQStatusList status;
  auto* pWindow = dynamic_cast<CQDKSchemaAdapter*>(session.OpenWindowByType(
      CGNString(pszForm), CGNString(pszServer), CGNString(""), CGNString(""), CGNString(""), true, nType, nullptr,
      status));
  if (!pWindow)
    session.ShowStatusList(status, nullptr);
  return pWindow;
}

CQDKSchemaAdapter* OpenItemGuide(CQDKSession& session, CObjectListItem& item)
{
  CUserWorkspace* pWorkspace = session.GetWorkspace();
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(item.m_server) : nullptr;
  if (!pServer)
    return nullptr;
  CZQContainer guide;
  CZQStatusList status;
  if (!guide.LoadFromServer(*pServer, item.m_name, status) || guide.GetOwnerCount() == 0) {
    session.ShowStatusList(status, nullptr);
    return nullptr;
  }
  CQDKSchemaAdapter* pWindow = OpenItemForm(session, guide.GetOwnerName(0), item.m_server, COpenWindowInfo::kSubmit);
  if (pWindow && pWindow->GetView())
    pWindow->GetView()->SendMessage(item.m_kind == kObjEntryPoint1 ? kMsgStartEntryPoint : kMsgStartGuide,
                                    WPARAM(static_cast<const char*>(item.m_server)),
                                    LPARAM(static_cast<const char*>(item.m_name)));
  return pWindow;
}

}  // namespace

CWnd* CObjectOpener::OpenObject(CObjectListItem& item, const void* qbe, const void* extra, const char* text) {
  if (!item.IsValid()) return nullptr;
  CString newTitle, searchTitle;
  CWnd* window = OpenObjectWindow(item, qbe, extra, text, newTitle, searchTitle);
  if (window && (item.m_kind == kObjNewForm || item.m_kind == kObjSearchForm)) {
    const bool aliasesChanged = UpdateObjectAlias(item, newTitle, searchTitle);
    if (CRecentLists* lists = GetRecentLists()) {
      if (aliasesChanged) lists->SetAliasesChanged();
      lists->AddRecentForm(item);
    }
  }
  return window;
}

bool CObjectOpener::OpenRecentItem(int index, int listKind) {
  CRecentLists* lists = GetRecentLists();
  if (!lists) return false;
  const std::vector<CString>& entries = lists->GetRecentList(listKind);
  if (index < 0 || size_t(index) >= entries.size()) return false;
  std::vector<CString> fields = SplitFields(entries[size_t(index)]);
  if (listKind == CRecentLists::kRecentRequests)
    return OpenRecentRequest(fields);
  CObjectListItem item(fields[0], fields[1], 0, "", "");
  if (listKind == CRecentLists::kRecentEntryPoints) {
    item.m_label = fields.size() > 2 ? fields[2] : "";
    item.m_kind = fields.size() > 3 ? atoi(fields[3]) : kObjEntryPoint1;
  } else {
    item.m_kind = listKind;
    item.m_join = fields.size() > 2 ? atoi(fields[2]) : 0;
  }
  return OpenObject(item, nullptr, nullptr, "") != nullptr;
}

// A recent request opens as the request itself, ready to modify; a request
// that is gone says so.
bool CObjectOpener::OpenRecentRequest(const std::vector<CString>& fields)
{
  CAppSessions* pSessions = GetAppSessions();
  auto* pSession = pSessions ? dynamic_cast<CQDKSession*>(pSessions->GetDefaultSession()) : nullptr;
  if (!pSession || fields.size() < 3)
    return false;
  CZQStatusList status;
  if (pSession->OpenWindowByType(CGNString(fields[0]), CGNString(fields[1]), CGNString(fields[2]), CGNString(""),
                                 CGNString(""), true, COpenWindowInfo::kModify, nullptr, status))
    return true;
  pSession->ShowStatusList(status, nullptr);
  return false;
}

CWnd* CObjectOpener::OpenObjectWindow(CObjectListItem& item, const void*, const void*, const char*, CString& newTitle,
                                      CString& searchTitle)
{
  CAppSessions* pSessions = GetAppSessions();
  if (!pSessions)
    return nullptr;
  // An application has a user client of its own; the main window answers
  // for the one started.
  if (item.m_kind == kObjApplication)
    return LaunchUserClient(item.m_name, item.m_server) ? AfxGetApp()->m_pMainWnd : nullptr;
  auto* pSession = dynamic_cast<CQDKSession*>(pSessions->GetDefaultSession());
  if (!pSession)
    return nullptr;
  CQDKSchemaAdapter* pWindow = nullptr;
  switch (item.m_kind) {
  case kObjNewForm:
  case kObjEntryPoint3:
    pWindow = OpenItemForm(*pSession, item.m_name, item.m_server, COpenWindowInfo::kSubmit);
    break;
  case kObjSearchForm:
  case kObjEntryPoint2:
    pWindow = OpenItemForm(*pSession, item.m_name, item.m_server, COpenWindowInfo::kSearch);
    break;
  case kObjGuide:
  case kObjEntryPoint1:
    pWindow = OpenItemGuide(*pSession, item);
    break;
  default:
    return nullptr;
  }
  if (!pWindow)
    return nullptr;
  if (CCustomizeOpener* pOpener = GetCustomizeOpener())
    pOpener->GetActiveFormTitles(newTitle, searchTitle);
  return pWindow->GetChildFrame();
}
