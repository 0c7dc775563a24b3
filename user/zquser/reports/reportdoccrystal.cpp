// The report window's runs of external styles through the report bridge:
// the style's file is found in the saved report list and run over the
// document's requests or search.
#include "afxwin.h"
#include "crystalrep.h"
#include "csmacrepstep.h"
#include "csworkspace.h"
#include "osres.h"
#include "qdksession.h"
#include "reportdoc.h"
#include "zquserres.h"

bool CMDIQueryReportDoc::CrystalReportToScreenOrPrinter(bool bToScreen)
{
  return RunCrystalReport(bToScreen ? 0 : 1);
}

bool CMDIQueryReportDoc::CrystalReportToFile()
{
  return RunCrystalReport(2);
}

bool CMDIQueryReportDoc::RunCrystalReport(int nDestination)
{
  CZQServer* pServer = FindServer();
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (!pServer || !pWorkspace || !m_pForm)
    return false;
  CSavedReportList& reports = pWorkspace->GetReportFileList();
  const int nEntry = reports.FindByName(m_definition.m_name);
  if (nEntry < 0)
    return false;
  CGNString extension, name(m_definition.m_name);
  OSLoadString(extension, IDS_CRYSTAL_REPORT_EXTENSION);
  name += extension;
  const CGNString folder(reports.GetFolder(nEntry));
  if (!m_pCrystal)
    m_pCrystal = std::make_unique<CCrystalRep>();
  const CZQEntryListList entries(m_selected);
  bool bResult = false;
  if (nDestination == 2) {
    bResult = m_pCrystal->ExportReport(*pServer, name, folder, *m_pForm, true, entries, m_queryPairs, m_queryText,
                                       nullptr);
  } else {
    // The main window waits while the engine works.
    CWnd* pMain = AfxGetMainWnd();
    if (pMain)
      pMain->EnableWindow(FALSE);
    bResult = m_pCrystal->PrintReport(*pServer, name, folder, *m_pForm, true, entries, m_queryPairs, m_queryText,
                                      nDestination == 0, m_definition.m_name, nullptr);
    if (pMain)
      pMain->EnableWindow(TRUE);
  }
  // The recorded step names the style's file.
  static const char* const kDestinations[] = {"to-screen: ", "to-print: ", "to-file: "};
  CGNString path;
  path.MakeFilePath(folder, name);
  RecordCrystalStep(kDestinations[nDestination], path);
  return bResult;
}
