// The other ways a guide runs (see csguide.h): once per row of a table
// field, as an entry point that performs its start active link once, and
// in a window of its own form.
#include "csguide.h"

#include <cstring>
#include <memory>

#include "csadapter.h"
#include "csalengine.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "csstaterr.h"
#include "cswinadapter.h"
#include "zfcaction.h"
#include "zfcactn.h"
#include "zfccontainer.h"
#include "zfclist.h"
#include "zfcmember.h"
#include "zfcmsgcat.h"
#include "zfcopenwnd.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfctable.h"

namespace {

// Loop mode bit 0: only the selected rows.
constexpr uint32_t kLoopSelected = 1;
// Call flag bit 0: the guide's window opens with the session's window flag
// off and closes after the guide.
constexpr uint32_t kCallOwnWindow = 1;

// Open Dialog actions of "@" open on the server of the guide call.
void ReplaceCurrentServer(CZQActionList& actions, const char* pszServer)
{
  for (int i = 0; i < actions.GetCount(); ++i) {
    CZQActionStruct* p = actions.GetActionAt(i);
    CZQOpenDlgStruct* pOpen = p && p->GetType() == CZQActionStruct::kOpenDialog ? p->GetOpenDialog() : nullptr;
    if (pOpen && strcmp(pOpen->GetServerName(), "@") == 0)
      pOpen->SetServerName(pszServer);
  }
}

}  // namespace

bool CGuideContext::FindLoopTable(CCSFieldInstance*& pTable) const
{
  const CCSGuideState* pFrame = Current();
  pTable = pFrame && m_pForm ? m_pForm->FindFieldInstance(pFrame->tableFieldId) : nullptr;
  return pTable && pTable->GetField() && pTable->GetField()->GetDataType() == ZQDATA_TYPE_TABLE;
}

bool CGuideContext::GetLoopRowChanged(bool& bChanged) const
{
  const CCSGuideState* pFrame = Current();
  CCSFieldInstance* pTable = nullptr;
  if (!pFrame || !pFrame->running || !pFrame->tableLoop || !FindLoopTable(pTable))
    return false;
  // Rows count from 1; the edit marks are the table data's cell flags.
  const auto* pRows = dynamic_cast<const CZQTableData*>(pTable->GetTableRows());
  CZQTableField* pColumns = pTable->GetField()->AsTableField();
  bChanged = pRows && pColumns &&
             pRows->IsRowChanged(pRows->GetItemChecked(pFrame->currentRow - 1), pColumns->GetColumnList().GetCount());
  return true;
}

int CGuideContext::RunTableLoop()
{
  CCSGuideState* pFrame = Current();
  CCSFieldInstance* pTable = nullptr;
  if (!pFrame || !FindLoopTable(pTable))
    return kCompleted;
  CCSGuideState& frame = *pFrame;
  const bool bSelected = (m_loopMode & kLoopSelected) != 0;
  if (!frame.resumeInsideLoop) {
    int saved = 0;
    m_pWindow->GetTableInfo(pTable, saved);
    frame.savedCurrentRow = saved;
    if (bSelected) {
      frame.selectionCursor = 0;
      frame.currentRow = m_pWindow->FindNextSelectedRow(pTable, 0, frame.selectionCursor);
    } else {
      frame.currentRow = 1;
    }
  }
  const CZQEntryListFieldValueList* pRows = pTable->GetTableRows();
  if (!pRows)
    return kCompleted;
  const int last = pRows->GetCount();
  // A table without a grid names no selected row (0): the loop ends as
  // after the last one rather than stepping row 0 for ever.
  while (frame.currentRow >= 1 && frame.currentRow <= last && frame.running) {
    CZQValueStruct row;
    row.SetInteger(-(frame.currentRow + kRowBase));
    m_pWindow->SetFieldValue(frame.tableFieldId, row);
    // A resumed row goes on where the guide paused; every other row starts
    // at the guide's first reference.
    if (frame.resumeInsideLoop)
      frame.resumeInsideLoop = false;
    else
      frame.referenceIndex = 0;
    m_pWindow->RefreshFields(0);
    const int outcome = StepGuide(frame.currentRow);
    if (!IsOnStack(pFrame))
      return kCompleted;
    if (outcome != kCompleted)
      return outcome;
    if (bSelected)
      frame.currentRow = m_pWindow->FindNextSelectedRow(pTable, frame.currentRow, frame.selectionCursor);
    else
      ++frame.currentRow;
  }
  RestoreTableRow();
  return kCompleted;
}

void CGuideContext::RestoreTableRow()
{
  CCSGuideState* pFrame = Current();
  CCSFieldInstance* pTable = nullptr;
  if (!pFrame || !pFrame->tableLoop || !FindLoopTable(pTable))
    return;
  m_pWindow->SelectTableRow(pTable, pFrame->savedCurrentRow);
  const int row = m_pWindow->GetTableEntryOfRow(pTable, pFrame->savedCurrentRow);
  if (row == -1) {
    m_pWindow->SelectTableRow(pTable, 0);
    return;
  }
  CZQValueStruct value;
  value.SetInteger(-row);
  m_pWindow->SetFieldValue(pFrame->tableFieldId, value);
  pTable->SetValue(value);
}

int CGuideContext::RunEntryPoint(CZQServer& server, CZQCallGuideStruct& call)
{
  CCSGuideState* pFrame = Current();
  CActiveLinkEngine* pEngine = GetEngine();
  CCSFieldInstanceList* pFields = GetFields();
  if (!pFrame || !pFrame->pGuide || !pEngine || !pFields)
    return kCompleted;
  CZQReferenceList& refs = pFrame->pGuide->GetReferenceList();
  const int marker = refs.FindType(kRefMarker);
  const CZQReferenceStruct* pMarker = marker >= 0 ? refs.GetItem(marker) : nullptr;
  const CZQReferenceStruct* pStart = marker >= 0 ? refs.GetItem(marker + 1) : nullptr;
  if (!pMarker || pMarker->GetValue().GetDataType() != ZQDATA_TYPE_NULL || !pStart ||
      pStart->GetType() != kRefActiveLink)
    return kCompleted;
  const CGNString linkName(pStart->GetObjectName());

  const CZQActiveLink* pCached = pEngine->FindEntryPointLink(linkName);
  std::unique_ptr<CZQActiveLink> pRun;
  if (pCached) {
    pRun = std::make_unique<CZQActiveLink>(*pCached);
  } else {
    pRun = std::make_unique<CZQActiveLink>(static_cast<const char*>(linkName));
    if (!pRun->LoadFromServer(server, nullptr)) {
      CZQStatusList status;
      status.AddFormattedMessage(IDS_NO_START_ACTIVE_LINK, linkName, ZQRETURN_ERROR);
      CCSStatusError(m_pWindow->GetAppAdapter(), 0, status).Report();
      return kCompleted;
    }
    pEngine->AddEntryPointLink(*pRun);
  }
  // The cache keeps "@": a later run may come from another server.
  ReplaceCurrentServer(pRun->GetIfActions(), server.GetServerName());
  ReplaceCurrentServer(pRun->GetElseActions(), server.GetServerName());
  // A start link that pauses resumes in its actions: the copy lives until
  // the next entry point.
  m_pEntryLink = std::move(pRun);

  CGNString label;
  GetMessageTextByNumber(GetMessageCatalog(), label, IDS_ON_ENTRY_POINT);
  const CGNString guideName = pFrame->name, guideLabel = pFrame->pGuide->GetLabel();
  pEngine->TraceStart(label, 0, *m_pWindow, *pFields);
  const bool ok =
      pEngine->CheckActiveLinkCondition(m_pEntryLink.get(), *m_pWindow, *pFields, &call, CActiveLinkEngine::kNoEvent);
  if (ok) {
    if (CAppAdapter* pApp = m_pWindow->GetAppAdapter())
      pApp->AddRecentEntryPoint(guideName, CGNString(server.GetServerName()), guideLabel);
  }
  if (IsWaiting())
    SetTrailerPending(label);
  else
    pEngine->TraceStop(label);
  return ok ? kCompleted : kFailed;
}

void CGuideContext::RunGuideInNewWindow(CZQCallGuideStruct& call, const CGNString& form, const CGNString& server,
                                        CZQStatusList& status, CSchemaAdapter& caller, bool bMayOpen,
                                        bool bCallerTraced)
{
  m_loopMode = call.GetLoopMode();
  CAppAdapter* pApp = caller.GetAppAdapter();
  if (!pApp)
    return;
  const bool bNoted = pApp->GetOpenWindowFlag();
  pApp->SetOpenWindowFlag((call.GetGuideMode() & kCallOwnWindow) == 0);
  COpenWindowInfo info;
  if (CCSSchema* pCallerForm = caller.GetSchema())
    info.SetParentWindowId(pCallerForm->GetWindowIdText());
  const bool bOpened = pApp->OpenSubmitWindow(form, server, info);
  pApp->SetOpenWindowFlag(bNoted);
  // The window just opened is the session's current one.
  CSchemaAdapter* pWindow = bOpened ? pApp->GetCurrentWindow() : nullptr;
  CCSSchema* pForm = pWindow ? pWindow->GetSchema() : nullptr;
  if (!pForm)
    return;
  auto pOwn = std::make_unique<CGuideContext>(pWindow, pForm);
  CGuideContext& context = *pOwn;
  pForm->SetGuideStack(std::move(pOwn));
  context.RunGuide(call, status, caller, bMayOpen, bCallerTraced);
  // The guide that called lives on in this window; only the requests of
  // the finished run are dropped.
  if (!context.IsGuideRunning())
    ClearRequests();
  if (call.GetGuideMode() & kCallOwnWindow)
    pApp->CloseWindow(pWindow);
}
