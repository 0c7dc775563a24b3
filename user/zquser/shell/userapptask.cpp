// A task file named on the program's command line (see userapp.h).
#include "objectopener.h"
#include "objlistitem.h"
#include "qdksession.h"
#include "taskfile.h"
#include "userapp.h"
#include "zfcopenwnd.h"
#include "zquserres.h"

bool CUserApp::OpenTaskFile(const char* pszPath)
{
  TaskFileRecord task;
  if (!task.ReadTaskFile(pszPath)) {
    CString format, text;
    format.LoadString(IDS_USER_TASK_FILE_INVALID);
    text.Format(format, pszPath);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  auto* pSession = dynamic_cast<CQDKSession*>(GetDefaultSession());
  if (!pSession || !pSession->IsLoggedIn())
    return false;
  if (task.m_type == kTaskApplication || task.m_type == kTaskGuide) {
    CObjectListItem item(task.m_name, task.m_server, task.m_type == kTaskGuide ? kObjGuide : kObjApplication, "",
                         "");
    return GetObjectOpener()->OpenObject(item, nullptr, nullptr, nullptr) != nullptr;
  }
  // A search first; else a form task's request; else the form itself.
  const bool bSearch = !task.m_qbeData.IsEmpty() || !task.m_searchString.IsEmpty();
  const bool bRequest = task.m_type == kTaskForm && !bSearch && !task.m_ticket.IsEmpty();
  const int nType = bRequest                     ? COpenWindowInfo::kModify
                    : task.m_type == kTaskForm ? COpenWindowInfo::kSubmit
                                               : COpenWindowInfo::kSearch;
  CZQStatusList status;
  if (pSession->OpenWindowByType(CGNString(task.m_name), CGNString(task.m_server),
                                 CGNString(bRequest ? static_cast<const char*>(task.m_ticket) : ""),
                                 CGNString(task.m_qbeData), CGNString(task.m_searchString), true, nType, nullptr,
                                 status))
    return true;
  pSession->ShowStatusList(status, nullptr);
  return false;
}
