// The report window's template and the application's report operations:
// the report window of the active results list or of a form's requests and
// search, and the report runs of macros and workflow.
#include "reportwindow.h"

#include <vector>

#include "afxdoc.h"
#include "afxmdi.h"
#include "formdoc.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "replist.h"
#include "reportdoc.h"
#include "reportframe.h"
#include "schemaview.h"
#include "userapp.h"
#include "zfcserver.h"
#include "zquserres.h"

CMultiDocTemplate& GetReportWindowTemplate()
{
  static CMultiDocTemplate s_template(IDR_REPORT_WINDOW, RUNTIME_CLASS(CMDIQueryReportDoc),
                                      RUNTIME_CLASS(CMDIQueryReportWnd), RUNTIME_CLASS(CRepList));
  // The template is no application's: it loads its menu itself, which each
  // report window puts on the main window's bar while it is active.
  static const bool s_bLoaded = (s_template.LoadTemplate(), true);
  (void)s_bLoaded;
  return s_template;
}

BOOL CUserApp::SaveAllModified()
{
  for (CDocument* pDoc : std::vector<CDocument*>(GetReportWindowTemplate().GetDocuments())) {
    POSITION pos = pDoc->GetFirstViewPosition();
    while (CView* pView = pos ? pDoc->GetNextView(pos) : nullptr)
      if (auto* pList = dynamic_cast<CRepList*>(pView); pList && !pList->CanClose())
        return FALSE;
  }
  return CWinApp::SaveAllModified();
}

CMDIQueryReportDoc* NewReportWindow()
{
  CMultiDocTemplate& tmpl = GetReportWindowTemplate();
  auto* pDoc = static_cast<CMDIQueryReportDoc*>(tmpl.CreateNewDocument());
  if (!pDoc)
    return nullptr;
  CFrameWnd* pFrame = tmpl.CreateNewFrame(pDoc, nullptr);
  if (!pFrame) {
    delete pDoc;
    return nullptr;
  }
  tmpl.InitialUpdateFrame(pFrame, pDoc, TRUE);
  return pDoc;
}

CMDIQueryReportDoc* CUserApp::OpenReportWindow()
{
  auto* pMain = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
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

bool CUserApp::ReportToFile(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                            const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                            const CGNString& queryText, CGNString& fileName, bool& bAppend, CAppAdapter* pSession)
{
  return CMDIQueryReportDoc::ReportToFileWorker(server, form, definition, entries, queryPairs, queryText, fileName,
                                                bAppend, pSession);
}

bool CUserApp::PrintReport(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                           const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                           const CGNString& queryText, CAppAdapter* pSession)
{
  CReportDefinition copy(definition);
  return CMDIQueryReportDoc::PrintReportWorker(server, form, copy, entries, queryPairs, queryText, pSession, false);
}

CMDIQueryReportDoc* CUserApp::OpenReportWindow(CZQServer& server, const CGNString& form, COpenWindowInfo& info)
{
  CQDKSession* pSession = info.GetSession() ? info.GetSession() : dynamic_cast<CQDKSession*>(GetDefaultSession());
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
  CQDKSchemaAdapter* pSource = GetActiveSchemaAdapter();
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
