// The form view's status history dialog (see schemaview.h): one per view,
// refreshed in place when asked again, and recorded as a macro step.
#include "schemaview.h"

#include <memory>

#include "csadapter.h"
#include "csfldinst.h"
#include "csmacrec.h"
#include "csmacsearch.h"
#include "formdoc.h"
#include "formview.h"
#include "qdkadapter.h"
#include "statushistorydlg.h"

namespace {

constexpr uint32_t kStatusField = 7, kStatusHistoryField = 15;
constexpr int kDisplayMode = 3, kModifyMode = 4;

}  // namespace

bool CMDISchemaView::ShowStatusHistory()
{
  if (!HasStatusHistory())
    return false;
  bool bShown = true;
  CCSFieldInstance* pHistory = FindField(kStatusHistoryField);
  CCSFieldInstance* pStatus = FindField(kStatusField);
  if (pHistory && pStatus) {
    if (m_pStatHistDlg) {
      m_pStatHistDlg->Refresh(pStatus, pHistory);
    } else {
      auto pDialog = std::make_unique<CShowStatHistDlg>(pStatus, pHistory, this);
      if (pDialog->Create())
        m_pStatHistDlg = pDialog.release();
      else
        bShown = false;
    }
  }
  CMDIFormDoc* pDoc = GetDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  if (CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr) {
    pRecorder->SetCurrentWindow(GetSchemaAdapter());
    pRecorder->AddAction(std::make_unique<CCSMacroStatusHistoryDlgAction>());
  }
  return bShown;
}

void CMDISchemaView::OnUpdateStatusHistory(CCmdUI* pUI)
{
  const int nMode = GetWindowMode();
  pUI->Enable((nMode == kDisplayMode || nMode == kModifyMode) && HasStatusHistory() && FindField(kStatusHistoryField));
}

void CMDISchemaView::CloseStatusHistory()
{
  CShowStatHistDlg* pDialog = m_pStatHistDlg;
  m_pStatHistDlg = nullptr;
  if (pDialog)
    pDialog->DestroyWindow();
}

void CMDIFormView::GetCurrentEntryIdText(CGNString& text)
{
  text.Empty();
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || (m_nMode != 3 && m_nMode != 4))
    return;
  const CZQEntryIdList& ids = pDoc->GetResultIds();
  if (m_nCurrentMatch >= 0 && m_nCurrentMatch < ids.GetCount())
    ids.GetItem(m_nCurrentMatch)->ToText(text);
}
