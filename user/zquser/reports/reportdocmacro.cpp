// The report window's runs as macro steps: the definition in use and the
// output of the run, recorded on the window the report was opened from.
#include "csmacrec.h"
#include "csmacrepstep.h"
#include "qdksession.h"
#include "reportdoc.h"

namespace {

// The session's recorder while it records, with the source window as its
// current window; null otherwise.
CCSMacroRecorder* PrepareRecorder(CQDKSession* pSession, CSchemaAdapter* pSource)
{
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  if (!pRecorder || !pRecorder->IsRecording())
    return nullptr;
  pRecorder->SetCurrentWindow(pSource);
  return pRecorder;
}

}  // namespace

void CMDIQueryReportDoc::RecordDefinitionStep()
{
  if (!m_bFormOpened)
    return;
  if (CCSMacroRecorder* pRecorder = PrepareRecorder(m_pSession, m_pSource))
    pRecorder->AddAction(std::make_unique<CCSMacroReportDefAction>(m_definition));
}

void CMDIQueryReportDoc::RecordOutputStep(std::unique_ptr<CCSMacroAction> step)
{
  if (!m_bFormOpened)
    return;
  if (CCSMacroRecorder* pRecorder = PrepareRecorder(m_pSession, m_pSource))
    pRecorder->AddAction(std::move(step));
}

void CMDIQueryReportDoc::RecordCrystalStep(const char* pszDestination, const CGNString& path)
{
  RecordOutputStep(std::make_unique<CCSMacroSavedReportAction>(2, pszDestination, path, 0));
}
