// The player's reports: the definition of the last Report step with the
// sort and statistics of the steps after it, run through the session's
// report slots (the definition's style text and the working form) over the
// requests that match the last Query step's values and text.
#include "csmacplay.h"

#include <cstring>

#include "csadapter.h"
#include "csschema.h"

namespace {

const char kReportPrefix[] = "Report: ";

}  // namespace

bool CCSMacroPlayer::SetReportDefinition(const CReportDefinition& definition)
{
  // The step's definition goes through its style text, so the player's
  // holds what a saved style would: sort and statistics come from the
  // steps after it.
  const CGNString text = definition.FormatReportDefinition();
  const char* pszLine = strstr(text, kReportPrefix);
  m_report = CReportDefinition();
  CZQStatusList status;
  return pszLine && m_report.ParseReportLine(CGNString(pszLine), status);
}

bool CCSMacroPlayer::SetReportSort(const CReportSort& sort)
{
  m_report.m_sort = sort;
  return true;
}

bool CCSMacroPlayer::SetReportStatistics(const CReportStatisticList& statistics)
{
  m_report.m_statistics = statistics;
  return true;
}

bool CCSMacroPlayer::StartReport(CZQStatusList& status)
{
  if (NeedsQuery(status, true) || !m_pSession)
    return false;
  // A report without requests still runs (its title and statistics).
  if (GetMatchCount() == 0)
    ReportNoMatches();
  return true;
}

bool CCSMacroPlayer::ReportToScreen(CZQStatusList& status)
{
  return StartReport(status) && m_pSession->RunReportToScreen(*m_pForm, m_report.FormatReportDefinition(),
                                                               *m_pQueryValues, *m_pQueryText, status);
}

bool CCSMacroPlayer::ReportToPrinter(CZQStatusList& status)
{
  return StartReport(status) && m_pSession->RunReportToPrinter(*m_pForm, m_report.FormatReportDefinition(),
                                                                *m_pQueryValues, *m_pQueryText, status);
}

bool CCSMacroPlayer::ReportToFile(const char* pszFile, bool bAppend, CZQStatusList& status)
{
  return StartReport(status) && m_pSession->RunReportToFile(*m_pForm, m_report.FormatReportDefinition(),
                                                             *m_pQueryValues, *m_pQueryText, CGNString(pszFile),
                                                             bAppend, status);
}

bool CCSMacroPlayer::ReportToApplication(const char* pszApplication, CZQStatusList& status)
{
  return StartReport(status) && m_pSession->RunReportToApplication(*m_pForm, m_report.FormatReportDefinition(),
                                                                    *m_pQueryValues, *m_pQueryText,
                                                                    CGNString(pszApplication), status);
}

bool CCSMacroPlayer::RunSavedReport(const char* pszDestination, const char* pszName, CZQStatusList& status)
{
  // Destinations as the session's external runs number them.
  static const char* const kDestinations[] = {"to-screen: ", "to-print: ", "to-file: "};
  int nDestination = 0;
  while (nDestination < 3 && strcmp(pszDestination, kDestinations[nDestination]) != 0)
    ++nDestination;
  if (nDestination == 3)
    return false;
  return StartReport(status) && m_pSession->RunCrystalReport(*m_pForm, CGNString(pszName), *m_pQueryValues,
                                                              *m_pQueryText, nDestination, status);
}
