// The report window's runs: to the screen (through the document's own
// engine, whose result the screen report reads), to the printer and to a
// file (through the workers of reportworkers.cpp); each is recorded when it
// ran.
#include "reportdoc.h"

#include "csmacrepstep.h"
#include "errordlg.h"
#include "osfile.h"
#include "qdksession.h"
#include "reportprogressdlg.h"
#include "reportwindows.h"
#include "reportworkers.h"
#include "zquserres.h"

bool CMDIQueryReportDoc::ReportToScreen()
{
  if (GetReportKind() == 1)
    return CrystalReportToScreenOrPrinter(true);
  if (GetReportKind() != 0)
    return false;
  CZQServer* pServer = FindServer();
  if (!pServer) {
    m_nReportCount = -1;
    ShowReportStatus();
    return false;
  }
  ScreenReportWorker(nullptr);
  // A run that found nothing shows no window: it says so.
  const bool bShown = m_nReportCount > 0;
  if (!bShown)
    ShowReportError(IDS_MSG_NO_MATCH);
  else if (CReportWindows* pReports = GetReportWindows())
    pReports->OpenScreenReport(*pServer, m_formName, m_engine, m_pSession, 1);
  RecordDefinitionStep();
  RecordOutputStep(std::make_unique<CCSMacroReportToScreenAction>());
  return bShown;
}

bool CMDIQueryReportDoc::ScreenReportWorker(const CReportDefinition* pDefinition)
{
  CZQServer* pServer = FindServer();
  if (!pServer || !m_pForm) {
    m_nReportCount = -1;
    ShowReportStatus();
    return false;
  }
  CReportProgressDialog progress;
  // Requests are final only when there are some: without, the run searches.
  const CZQEntryListList entries(m_selected);
  m_tempFile = MakeReportTempFile(m_formName, m_serverName);
  CZQStatusList status;
  const bool bResult = m_engine.RunReport(*pServer, *m_pForm, pDefinition ? *pDefinition : m_definition, entries,
                                          m_queryPairs, m_queryText, status, progress, m_tempFile, false, true,
                                          m_bEntriesFinal && entries.GetCount() > 0);
  m_nReportCount = m_engine.m_nEntryCount;
  ShowReportStatus();
  return bResult;
}

bool CMDIQueryReportDoc::ReportToPrinter(bool bAskForPrinter)
{
  if (GetReportKind() == 1)
    return CrystalReportToScreenOrPrinter(false);
  if (GetReportKind() != 0)
    return false;
  CZQServer* pServer = FindServer();
  if (!pServer || !m_pForm) {
    m_nReportCount = -1;
    ShowReportStatus();
    return false;
  }
  const CZQEntryListList entries(m_selected);
  CReportDefinition definition(m_definition);
  if (!PrintReportWorker(*pServer, *m_pForm, definition, entries, m_queryPairs, m_queryText, m_pSession,
                         bAskForPrinter))
    return false;
  RecordDefinitionStep();
  RecordOutputStep(std::make_unique<CCSMacroReportToPrinterAction>());
  return true;
}

bool CMDIQueryReportDoc::ReportToFile()
{
  if (GetReportKind() != 0)
    return false;
  CZQServer* pServer = FindServer();
  if (!pServer || !m_pForm)
    return false;
  const CZQEntryListList entries(m_selected);
  CGNString fileName;
  bool bAppend = false;
  if (!ReportToFileWorker(*pServer, *m_pForm, m_definition, entries, m_queryPairs, m_queryText, fileName, bAppend,
                          m_pSession))
    return false;
  // A name left empty ("Prompt for file name") asks again when it plays.
  RecordDefinitionStep();
  RecordOutputStep(std::make_unique<CCSMacroReportToFileAction>(fileName, bAppend));
  return true;
}
