// The run of the report output engine: the preparation of the working
// definition, the entry selection, the opening of the output, the writer of
// the format and the messages at the end. The entry loop and the selection
// are in reportentries.cpp, the line output in reportline.cpp.
#include "reportengine.h"

#include <time.h>

#include "csadapter.h"
#include "csmsg.h"
#include "csschema.h"
#include "csstaterr.h"
#include "csvalue.h"
#include "oskeepawake.h"
#include "zfcmsg.h"

namespace {

long SystemClock() { return long(time(nullptr)); }

CReportEngine::Clock g_clock = SystemClock;

}  // namespace

void CReportEngine::SetClock(Clock clock) { g_clock = clock ? clock : SystemClock; }

void CReportOutput::Reset()
{
  m_lines.Free();
  m_nEntryCount = 0;
  m_nLineCount = 0;
  m_outputPath.Empty();
}

CReportEngine::CReportEngine() = default;

CReportEngine::~CReportEngine()
{
  if (m_pFile)
    fclose(m_pFile);
}

bool CReportEngine::PreviewReportLayout(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                                        CZQStatusList& status)
{
  CReportDefinition unsorted(definition);
  unsorted.m_sort.Free();
  unsorted.m_sort.SetGroupCount(0);
  CReportProgress noDialog;
  m_bPreview = true;
  return RunReport(server, form, unsorted, CZQEntryListList(), CFieldIdTextList(), CGNString(), status, noDialog,
                   nullptr, false, true, false);
}

bool CReportEngine::RunReport(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                              const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                              const CGNString& queryText, CZQStatusList& status, CReportProgress& progress,
                              const char* pszOutputPath, bool bAppend, bool bHeader, bool bEntriesFinal)
{
  // A run is one long piece of work: one guard keeps the machine awake for
  // all of it (the entry selection too), rather than one for each value
  // and entry id it touches.
  OSKeepAwake awake(1);
  Reset();
  m_attachmentFolder.Empty();
  m_definition = definition;
  m_nPage = 1;
  m_nLineOnPage = 0;
  m_nEntryTotal = 0;
  m_pServer = &server;
  m_pForm = &form;
  m_queryPairs = queryPairs;
  m_queryText = queryText;
  m_nStartTime = g_clock();
  m_outputBaseName.Empty();
  m_bWriteError = false;
  m_bFetchFailed = false;
  m_bCancelled = false;
  m_nEntriesBeforeCancel = 0;
  m_bXmlAppend = false;
  m_bHeader = bHeader;
  m_previousEntry.Free();
  m_shownValues.clear();
  m_work = definition;

  m_work.FitMarginsToLine();
  m_work.BindColumnsToForm(form);
  m_work.m_statistics.PrepareStatistics(form);
  m_work.PrepareSeparators();

  const CGNString path(pszOutputPath ? pszOutputPath : "");
  if (!m_bPreview) {
    if (!PrepareReportEntries(entries, bEntriesFinal, status)) {
      m_bPreview = false;
      return false;
    }
    if (m_nEntryTotal <= 0)
      return true;
    progress.SetRange(0, m_nEntryTotal);
    progress.SetStep(1);
    progress.SetPos(0);

    if (!path.IsEmpty()) {
      if (!OpenReportFile(path, bAppend, status))
        return false;
      CGNString dir, name, ext;
      path.SplitFilePath(dir, name);
      name.SplitFileName(m_outputBaseName, ext);
    }
    if (!m_pFile)
      m_lines.AllocateItemList(unsigned(m_nEntryTotal));
    m_nEntryCount = m_nEntryTotal;
    m_outputPath = path;
    m_bDiaryOrder = ReadDiaryOrder();
  }

  m_nCodeSet = mbGetLocaleCodeSet();
  bool bResult = true;
  switch (m_work.m_nFormat) {
  case CReportDefinition::kRecord:
    bResult = WriteRecordReport(status, progress);
    break;
  case CReportDefinition::kColumn:
    bResult = WriteColumnReport(status, progress);
    break;
  case CReportDefinition::kCompressed:
    bResult = WriteCompressedReport(status, progress);
    break;
  case CReportDefinition::kCsv:
    bResult = WriteCsvReport(status, progress);
    break;
  case CReportDefinition::kExport:
    bResult = WriteExportReport(status, progress);
    break;
  case CReportDefinition::kXml:
    bResult = WriteXmlReport(status, progress, m_bXmlAppend);
    break;
  default:  // 6 and unknown codes write nothing
    break;
  }

  m_bPreview = false;
  if (m_pFile) {
    if (fclose(m_pFile) != 0)
      m_bWriteError = true;
    m_pFile = nullptr;
  }
  return ReportRunMessages(status, bResult);
}

bool CReportEngine::ReportRunMessages(CZQStatusList& status, bool bResult)
{
  CAppAdapter* pSession = m_pForm ? m_pForm->GetSession() : nullptr;
  if (m_bWriteError) {
    status.AddMessage(IDS_REPORT_TO_FILE_FAILED, ZQRETURN_ERROR);
    bResult = false;
  }
  if (!m_attachmentFolder.IsEmpty())
    status.AddFormattedMessage(IDS_REPORT_ATTACHMENTS_EXPORTED, m_attachmentFolder, ZQRETURN_OK);

  CZQStatusStruct* pFirst = status.GetCount() > 0 ? status.GetItem(0) : nullptr;
  const bool bError = pFirst && pFirst->GetMessageType() >= ZQRETURN_ERROR;
  if (bError || m_bFetchFailed) {
    // A failed fetch fails the run, also without an error of its own (a
    // request gone).
    if (m_bFetchFailed)
      bResult = false;
    if (!bError)
      status.AddMessage(IDS_REPORT_GENERATION_FAILED, ZQRETURN_ERROR);
    else if (m_pForm)
      m_pForm->ReplaceFieldIdsInStatus(status);
    if (bError && status.GetItem(0)->GetMessageNum() == kMsgOutOfMemory) {
      Reset();
      m_bNullStatistic = false;
    }
    CCSStatusError(pSession, bError ? IDS_REPORT_GENERATION_FAILED : 0, status).Report();
  } else if (m_bNullStatistic) {
    status.AddMessage(IDS_NULL_STATISTIC_VALUES, ZQRETURN_WARNING);
    CCSStatusError(pSession, 0, status).Report();
    m_bNullStatistic = false;
  } else if (status.GetCount() > 0 && pSession) {
    pSession->ShowStatusList(status, nullptr);
  }
  return bResult;
}
