// The application's reports (see reportwindows.h): the report windows of
// the active results list or of a form's requests and search, the report
// runs of macros and workflow, the toolbar switch, the hand-over to another
// program and the report engine library.
#include "reportwindows.h"

#include <string.h>

#include <vector>

#include "afxapp.h"
#include "afxdoc.h"
#include "afxmdi.h"
#include "afxmod.h"
#include "appsessions.h"
#include "ddetransfer.h"
#include "formdoc.h"
#include "formviews.h"
#include "osres.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "replist.h"
#include "reportdoc.h"
#include "reportwindow.h"
#include "schemaview.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace {

// The folder the module file lies in, with a trailing backslash.
CGNString ProgramFolder()
{
  char path[MAX_PATH] = {};
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  if (n == 0 || n >= sizeof path)
    return CGNString();
  char* pSlash = strrchr(path, '\\');
  if (pSlash)
    pSlash[1] = 0;
  return CGNString(path);
}

}  // namespace

CReportWindows::~CReportWindows()
{
  if (m_hCrystal)
    FreeLibrary(m_hCrystal);
}

bool CReportWindows::CanCloseAll()
{
  for (CDocument* pDoc : std::vector<CDocument*>(GetReportWindowTemplate().GetDocuments())) {
    POSITION pos = pDoc->GetFirstViewPosition();
    while (CView* pView = pos ? pDoc->GetNextView(pos) : nullptr)
      if (auto* pList = dynamic_cast<CRepList*>(pView); pList && !pList->CanClose())
        return false;
  }
  return true;
}

CMDIQueryReportDoc* CReportWindows::OpenReportWindow()
{
  auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  CMDIChildWnd* pChild = pMain ? pMain->MDIGetActive() : nullptr;
  auto* pForm = pChild ? dynamic_cast<CMDIFormDoc*>(pChild->GetActiveDocument()) : nullptr;
  auto* pSession = pForm ? dynamic_cast<CQDKSession*>(pForm->GetSession()) : nullptr;
  if (!pSession || !pForm->GetSchema())
    return nullptr;
  // The requests selected in the list, in the list's order.
  const CZQEntryIdList& ids = pForm->GetSelectedIds();
  const CZQEntryListList& entries = pForm->GetEntries();
  CZQEntryListList selected;
  for (int i = 0; i < entries.GetCount(); ++i)
    for (int j = 0; j < ids.GetCount(); ++j)
      if (entries.GetItem(i)->GetEntryId().IsEqual(ids.GetItem(j)->GetIds())) {
        selected.Add(*entries.GetItem(i));
        break;
      }
  CMDIQueryReportDoc* pReport = NewReportWindow();
  if (!pReport)
    return nullptr;
  pReport->AttachSession(pSession, 0);
  CMDISchemaView* pView = pForm->GetView();
  CGNString label;
  pForm->GetSchema()->GetVuiLabel(label);
  if (!pReport->InitReport(CGNString(pForm->GetServerName().GetName()), CGNString(pForm->GetFormName()), label,
                           pView ? pView->GetSchemaAdapter() : nullptr, pForm->GetQbe(), pForm->GetSearchText(),
                           &selected, true)) {
    pReport->OnCloseDocument();
    return nullptr;
  }
  return pReport;
}

bool CReportWindows::ReportToFile(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                                  const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                                  const CGNString& queryText, CGNString& fileName, bool& bAppend,
                                  CAppAdapter* pSession)
{
  return CMDIQueryReportDoc::ReportToFileWorker(server, form, definition, entries, queryPairs, queryText, fileName,
                                                bAppend, pSession);
}

bool CReportWindows::PrintReport(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                                 const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                                 const CGNString& queryText, CAppAdapter* pSession)
{
  CReportDefinition copy(definition);
  return CMDIQueryReportDoc::PrintReportWorker(server, form, copy, entries, queryPairs, queryText, pSession, false);
}

CMDIQueryReportDoc* CReportWindows::OpenReportWindow(CZQServer& server, const CGNString& form,
                                                     COpenWindowInfo& info)
{
  CAppSessions* pSessions = GetAppSessions();
  CQDKSession* pSession = info.GetSession();
  if (!pSession && pSessions)
    pSession = dynamic_cast<CQDKSession*>(pSessions->GetDefaultSession());
  if (!pSession)
    return nullptr;
  CZQEntryListList entries;
  const CZQEntryIdList& ids = *info.GetEntryIds();
  for (int i = 0; i < ids.GetCount(); ++i) {
    CZQEntryListItem item;
    item.SetEntryId(ids.GetItem(i)->GetIds());
    entries.Add(item);
  }
  // The report is opened from the active form window (before the report
  // window takes its place): its runs are recorded as that window's steps.
  CQDKSchemaAdapter* pSource = GetFormViews() ? GetFormViews()->GetActiveSchemaAdapter() : nullptr;
  CMDIQueryReportDoc* pReport = NewReportWindow();
  if (!pReport)
    return nullptr;
  pReport->AttachSession(pSession, 0);
  if (!pReport->InitReport(CGNString(server.GetServerName()), form, CGNString(), pSource, *info.GetFieldTexts(),
                           *info.GetSearchText(), &entries, true)) {
    pReport->OnCloseDocument();
    return nullptr;
  }
  return pReport;
}

void CReportWindows::ShowReportToolbar(bool bShow, HWND hNext)
{
  if (m_pToolbarSwitch)
    m_pToolbarSwitch(bShow, hNext);
}

bool CReportWindows::TransferToApplication(const CReportOutput& output, CAppAdapter* pSession,
                                           const CGNString& application)
{
  return ::TransferToApplication(output, pSession, application);
}

HMODULE CReportWindows::LoadCrystalEngine()
{
  if (m_hCrystal)
    return m_hCrystal;
  CGNString name;
  OSLoadString(name, IDS_CRYSTAL_ENGINE);
  // A bare file name only: the library comes from the program's folder or
  // the system folder, never from the current folder or the search path.
  if (name.IsEmpty() || strpbrk(name, "\\/:"))
    return nullptr;
  CWaitCursor wait;
  char system[MAX_PATH] = {};
  UINT n = GetSystemDirectoryA(system, sizeof system);
  const CGNString folders[] = {ProgramFolder(), n > 0 && n < sizeof system ? CGNString(system) : CGNString()};
  for (const CGNString& folder : folders) {
    if (folder.IsEmpty())
      continue;
    CGNString path;
    path.MakeFilePath(folder, name);
    m_hCrystal = LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (m_hCrystal)
      break;
  }
  return m_hCrystal;
}
