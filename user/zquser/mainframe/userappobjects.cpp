// The application's opening of object list items: the window itself. Forms
// open for a new request or a search in the default session, the window's
// titles read back for the alias file. Guides, applications and entry
// points open no window of their own here yet.
#include "childframe.h"
#include "objlistitem.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "userapp.h"
#include "zfcopenwnd.h"

CWnd* CUserApp::OpenObjectWindow(CObjectListItem& item, const void*, const void*, const char*, CString& newTitle,
                                 CString& searchTitle)
{
  int nType = 0;
  switch (item.m_kind) {
  case kObjNewForm:
  case kObjEntryPoint3:
    nType = COpenWindowInfo::kSubmit;
    break;
  case kObjSearchForm:
  case kObjEntryPoint2:
    nType = COpenWindowInfo::kSearch;
    break;
  default:
    return nullptr;
  }
  auto* pSession = dynamic_cast<CQDKSession*>(GetDefaultSession());
  if (!pSession)
    return nullptr;
  CZQStatusList status;
  auto* pWindow = dynamic_cast<CQDKSchemaAdapter*>(pSession->OpenWindowByType(
      CGNString(item.m_name), CGNString(item.m_server), CGNString(""), CGNString(""), CGNString(""), true, nType,
      nullptr, status));
  if (!pWindow) {
    pSession->ShowStatusList(status, nullptr);
    return nullptr;
  }
  GetActiveFormTitles(newTitle, searchTitle);
  return pWindow->GetChildFrame();
}
