// The session's report runs for the services (macros, workflow): each opens
// its own form object for the run, so a report runs for a form that has no
// window open, and hands the run to the report document's workers, the
// screen report, the transfer to another program or the report bridge.
#include "afxapp.h"
#include "afxmod.h"
#include "afxwin.h"
#include "crystalrep.h"
#include "csrepdef.h"
#include "csschema.h"
#include "cssupportfile.h"
#include "csworkspace.h"
#include "ddetransfer.h"
#include "osconfig.h"
#include "osres.h"
#include "qdksession.h"
#include "qdksessionruns.h"
#include "reportengine.h"
#include "reportprogressdlg.h"
#include "reportwindows.h"
#include "reportworkers.h"
#include "zquserres.h"

namespace {

// The report form object of a run: the open arguments every run passes.
bool OpenRunForm(CCSSchema& schema, const CGNString& form, const CGNString* pView, CZQServer& server, bool bViewExt)
{
  CZQStatusList status;
  return schema.Open(form, pView ? static_cast<const char*>(*pView) : nullptr, server.GetServerName(), status, true,
                     false, true, false, 1, -1, bViewExt, true, "");
}

CZQEntryListList CopyOfEntries(const CZQEntryListList* pEntries)
{
  return pEntries ? CZQEntryListList(*pEntries) : CZQEntryListList();
}

}  // namespace

bool SessionScreenRun(CQDKSession& session, CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                      const CZQEntryListList& entries, const CFieldIdTextList& queryPairs, const CGNString& queryText)
{
  CReportEngine engine;
  bool bResult;
  {
    CReportProgressDialog progress;
    CWaitCursor wait;
    const CGNString formName(form.GetSchemaName().GetName());
    const CGNString path = MakeReportTempFile(formName, CGNString(server.GetServerName()));
    CZQStatusList status;
    bResult = engine.RunReport(server, form, definition, entries, queryPairs, queryText, status, progress, path, false,
                               true, entries.GetCount() > 0);
  }
  CReportWindows* pReports = GetReportWindows();
  return bResult && pReports &&
         pReports->OpenScreenReport(server, form.GetSchemaName().GetName(), engine, &session, 0);
}

bool SessionApplicationRun(CQDKSession& session, const CGNString& application, CZQServer& server, CCSSchema& form,
                           const CReportDefinition& definition, const CFieldIdTextList& queryPairs,
                           const CGNString& queryText)
{
  CReportEngine engine;
  bool bResult;
  {
    CReportProgressDialog progress;
    CWaitCursor wait;
    const CGNString ddeIni = HomeFile(&session, "dde.ini");
    CGNString format, charsPerLine;
    OSGetConfig(format, CGNString("TAB"), application, CGNString("Format"), ddeIni);
    OSGetConfig(charsPerLine, CGNString(""), application, CGNString("CharsPerLine"), ddeIni);
    CReportDefinition copy(definition);
    AdaptDefinitionForApplication(copy, format, charsPerLine);
    const CGNString path =
        MakeReportTempFile(CGNString(form.GetSchemaName().GetName()), CGNString(server.GetServerName()));
    CZQStatusList status;
    bResult = engine.RunReport(server, form, copy, CZQEntryListList(), queryPairs, queryText, status, progress, path,
                               false, true, false);
  }
  CReportWindows* pReports = GetReportWindows();
  return bResult && pReports && pReports->TransferToApplication(engine, &session, application);
}

bool CQDKSession::RunReportToScreen(const CReportDefinition& definition, CZQServer& server, const CGNString& form,
                                    const CFieldIdTextList& queryPairs, const CGNString& queryText,
                                    const CZQEntryListList* pEntries, const CGNString* pView, bool bViewExt)
{
  CCSSchema schema(this);
  return OpenRunForm(schema, form, pView, server, bViewExt) &&
         SessionScreenRun(*this, server, schema, definition, CopyOfEntries(pEntries), queryPairs, queryText);
}

bool CQDKSession::RunReportToFile(const CGNString& fileName, bool bAppend, const CReportDefinition& definition,
                                  CZQServer& server, const CGNString& form, const CFieldIdTextList& queryPairs,
                                  const CGNString& queryText, const CZQEntryListList* pEntries, const CGNString* pView,
                                  bool bViewExt)
{
  CCSSchema schema(this);
  CReportWindows* pReports = GetReportWindows();
  if (!pReports || !OpenRunForm(schema, form, pView, server, bViewExt))
    return false;
  CGNString name(fileName);
  return pReports->ReportToFile(server, schema, definition, CopyOfEntries(pEntries), queryPairs, queryText, name,
                                bAppend, this);
}

bool CQDKSession::RunReportToPrinter(const CReportDefinition& definition, CZQServer& server, const CGNString& form,
                                     const CFieldIdTextList& queryPairs, const CGNString& queryText,
                                     const CZQEntryListList* pEntries, const CGNString* pView, bool bViewExt)
{
  CCSSchema schema(this);
  CReportWindows* pReports = GetReportWindows();
  return pReports && OpenRunForm(schema, form, pView, server, bViewExt) &&
         pReports->PrintReport(server, schema, definition, CopyOfEntries(pEntries), queryPairs, queryText, this);
}

bool CQDKSession::RunReportToApplication(const CGNString& application, const CReportDefinition& definition,
                                         CZQServer& server, const CGNString& form, const CFieldIdTextList& queryPairs,
                                         const CGNString& queryText)
{
  CCSSchema schema(this);
  return OpenRunForm(schema, form, nullptr, server, false) &&
         SessionApplicationRun(*this, application, server, schema, definition, queryPairs, queryText);
}

bool CQDKSession::RunCrystalReport(CZQServer& server, const CGNString* pServerName, const CGNString* pSupportForm,
                                   const CGNString& form, const CFieldIdTextList& queryPairs,
                                   const CGNString& queryText, CGNString& reportPath, const CGNString& kind,
                                   const CZQQualifier* pQualifier, int nSource, const CGNString* pView,
                                   bool bViewExt, const CZQEntryListList* pEntries)
{
  CGNString fileId;
  if (IsSupportFileReference(reportPath, fileId) && pSupportForm) {
    CZQServer* pSupportServer = pServerName && m_pWorkspace ? m_pWorkspace->GetServer(*pServerName) : nullptr;
    CGNString extension, local;
    OSLoadString(extension, IDS_CRYSTAL_REPORT_EXTENSION);
    if (GetSupportFile(pSupportServer ? *pSupportServer : server, *pSupportForm, 1, int(fileId.Number()), extension,
                       local))
      reportPath = local;
  }
  if (!m_pCrystal)
    m_pCrystal = std::make_shared<CCrystalRep>();
  CCSSchema schema(this);
  if (!OpenRunForm(schema, form, pView, server, bViewExt))
    return false;
  if (nSource == 2 && !FetchReportFromReportServer(schema, reportPath))
    return false;
  return RunCrystalKind(*m_pCrystal, server, schema, reportPath, kind, queryPairs, queryText, pQualifier, pEntries);
}
