// What the alert client does with a matched alert message: the trace, the
// tip, the counter, the summary row, flashing, a beep or a sound, the
// process command and the popup; and the counts the servers are asked for.
#include <mmsystem.h>

#include <ctime>

#include "mainfrm.h"
#include "notifyapp.h"
#include "notifypopup.h"
#include "notifyprocess.h"
#include "notifyres.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zqalert.h"
#include "zqapi.h"

namespace {

// A timestamp that has no local time traces this in place of its asctime.
const char kInvalidTime[] = "(invalid time)\n";

// The count of the user's alerts on the connection that meet `qualifier`
// (null: all); 0 when the call fails.
uint32_t AlertCount(ZQControlStruct* control, ZQQualifierStruct* qualifier) {
  uint32_t count = 0;
  ZQStatusList status{};
  if (ZQGetAlertCount(control, qualifier, &count, &status) >= ZQRETURN_ERROR) count = 0;
  FreeZQStatusList(&status, FALSE);
  return count;
}

}  // namespace

void CNotifierApp::DispatchAlert(const CDecodedAlert& alert, const CNotifierServerInfo& record) {
  const char* name = record.m_serverName;
  if (alert.m_nSourceType == ZQALERT_SOURCE_FIRST_CONTACT) return Trace(LoadText(IDS_ALERT_TRACE_CONTACT), name);
  if (alert.m_nSourceType == ZQALERT_SOURCE_CHECK_USER) return Trace(LoadText(IDS_ALERT_TRACE_CHECK), name);
  time_t when = time_t(alert.m_timestamp);
  const tm* local = localtime(&when);
  const char* stamp = local ? asctime(local) : nullptr;
  CString line;
  line.Format(LoadText(IDS_ALERT_TRACE_DATA), name, stamp ? stamp : kInvalidTime,
              static_cast<const char*>(alert.m_sourceTag), int(alert.m_nPriority),
              static_cast<const char*>(alert.m_text), static_cast<const char*>(alert.m_objectId),
              static_cast<const char*>(alert.m_formName), static_cast<const char*>(alert.m_serverName));
  // The alert's own texts may hold "%": the line is written as it is.
  Trace(line, nullptr);
  const char* server = strcmp(alert.m_serverName, "@") == 0 ? name : static_cast<const char*>(alert.m_serverName);
  OnAlert(CNotification(int32_t(alert.m_timestamp), alert.m_nPriority, alert.m_text, alert.m_sourceTag,
                        alert.m_objectId, alert.m_formName, server),
          name);
}

void CNotifierApp::OnAlert(const CNotification& alert, const char* recordName) {
  ++m_nAlertCount;
  if (!m_nHandingOn) ShowNewAlertTip();
  if (CMainFrame* frame = MainFrame()) {
    frame->CountNewAlert(recordName);
    if (m_bFlash && ::IsIconic(frame->m_hWnd)) frame->SetFlashing(TRUE);
    if (m_bBeep) MessageBeep(MB_ICONEXCLAMATION);
    if (m_bWav && !m_wavFile.IsEmpty()) m_pfnPlaySound(m_wavFile, nullptr, SND_FILENAME | SND_ASYNC);
    if (m_bRunProcess) RunAlertProcess(m_runProcessFile, alert);
    if (m_bPopupWindows) {
      if (!m_pPopup) m_pPopup = std::make_unique<CNotificationPopup>();
      m_pPopup->AddAlert(alert);
      // The popup runs from the main loop, after the connection that
      // delivered this alert is done; alerts until then only count.
      if (!m_pPopup->IsShowing() && !m_bPopupPosted) m_bPopupPosted = frame->PostMessage(WM_ALERT_POPUP) != FALSE;
    }
  }
  if (!m_nHandingOn) ShowAlertCount();
}

void CNotifierApp::ShowNewAlertTip() {
  CString tip;
  tip.Format(LoadText(IDS_ALERT_TIP_NEW), int(m_nAlertCount));
  SetTrayTip(tip);
}

void CNotifierApp::HandOnAlerts() {
  if (!m_pListener) return;
  // A box of an alert's process run hands on what comes meanwhile itself.
  const int32_t before = m_nAlertCount;
  ++m_nHandingOn;
  m_pListener->HandOn(*this);
  if (--m_nHandingOn > 0 || m_nAlertCount == before) return;
  ShowNewAlertTip();
  ShowAlertCount();
}

void CNotifierApp::RunPopup() {
  m_bPopupPosted = false;
  if (!m_pPopup || m_pPopup->IsShowing() || !m_pPopup->GetCount()) return;
  if (InModalState()) {
    m_bPopupDeferred = true;
    return;
  }
  // Alerts that arrive meanwhile update the open popup. Nothing of the
  // main window is touched afterwards: an Exit may have destroyed it.
  m_pPopup->DoModal();
}

void CNotifierApp::LeaveModalState() {
  if (--m_nModalDepth > 0 || !m_bPopupDeferred) return;
  m_bPopupDeferred = false;
  CMainFrame* frame = MainFrame();
  if (frame && !m_bPopupPosted) m_bPopupPosted = frame->PostMessage(WM_ALERT_POPUP) != FALSE;
}

int CNotifierApp::DoMessageBox(const char* prompt, UINT type, UINT help_id) {
  // The popup is topmost, and with it the window that owns it: a box under
  // them would be hidden from the user who must answer it.
  const CMainFrame* frame = MainFrame();
  if ((m_pPopup && m_pPopup->IsShowing()) || (frame && frame->m_hWnd && (::GetWindowLongA(frame->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST)))
    type |= MB_TOPMOST;
  EnterModalState();
  const int answer = CWinApp::DoMessageBox(prompt, type, help_id);
  LeaveModalState();
  return answer;
}

void CNotifierApp::ShowAlertCount() {
  char text[1024] = "";
  snprintf(text, sizeof text, LoadText(IDS_ALERT_COUNT), int(m_nAlertCount));
  if (CMainFrame* frame = MainFrame()) frame->SetStatusText(text);
}

void CNotifierApp::RefreshAlertCounts(bool show) {
  CMainFrame* frame = MainFrame();
  if (!frame) return;
  frame->DeleteServerRows();
  // Minimising a hidden window would show it for a moment: a hidden one
  // stays as it is.
  if (show || ::IsWindowVisible(frame->m_hWnd)) frame->ShowSummary(show);
  m_nAlertCount = 0;
  // New: the alerts whose status (field 7) is 0.
  CZQValueStruct zero;
  zero.SetInteger(0);
  CZQFieldValueOrArith field, value;
  field.SetField(7);
  value.SetValue(zero);
  CZQRelOp equal;
  equal.SetEqual(field, value);
  CZQQualifier unread;
  unread.SetRelOp(equal);
  for (int i = 0; m_pServerRecords && i < m_pServerRecords->GetCount(); ++i) {
    const CNotifierServerInfo* record = m_pServerRecords->GetAt(i);
    CString querying;
    querying.Format(LoadText(IDS_ALERT_QUERYING), static_cast<const char*>(record->m_serverName));
    frame->SetStatusText(querying);
    uint32_t total = 0, fresh = 0;
    if (record->m_pServer) {
      ZQControlStruct* control = record->m_pServer->GetControl();
      total = AlertCount(control, nullptr);
      fresh = AlertCount(control, unread.GetZQQualifierStruct());
      // No connection stays open between refreshes.
      ZQStatusList status{};
      ZQCloseNetworkConnections(control, &status);
      FreeZQStatusList(&status, FALSE);
    }
    frame->AddServerRow(record->m_serverName, fresh, total);
    m_nAlertCount += int32_t(fresh);
  }
  ShowAlertCount();
}
