// The results pane's texts and commands: the status texts the frame shows,
// the banner's texts and timer, Delete, Open, Reset and the fonts change.
#include <string>
#include <vector>

#include "csadapter.h"
#include "csmacrec.h"
#include "csschema.h"
#include "csstaterr.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "formdoc.h"
#include "formview.h"
#include "resultsort.h"
#include "osres.h"
#include "resultsview.h"
#include "schemaview.h"
#include "zquserres.h"

namespace {

// Macro recording is active - operation recorded but no database operation
// performed.
constexpr int kMsgMacroDeleteRecorded = 1214;
constexpr int kModifyAllWindow = 5, kModifyAllFlag = 401;

// The text of string id with "$1", "$2"... replaced by the numbers.
CString FillNumbers(UINT id, std::initializer_list<long> numbers)
{
  CGNString loaded;
  OSLoadString(loaded, long(id));
  std::string text(static_cast<const char*>(loaded));
  int n = 1;
  for (long number : numbers) {
    const std::string mark = "$" + std::to_string(n++);
    if (const size_t at = text.find(mark); at != std::string::npos)
      text.replace(at, mark.size(), std::to_string(number));
  }
  return CString(text.c_str());
}

CString FormatString(UINT id, const char* pszA, const char* pszB)
{
  CGNString format, text;
  OSLoadString(format, long(id));
  text.sprintf(format, pszA, pszB);
  return CString(static_cast<const char*>(text));
}

CString FormatCount(UINT id, int n)
{
  CGNString format, text;
  OSLoadString(format, long(id));
  text.sprintf(format, n);
  return CString(static_cast<const char*>(text));
}

}  // namespace

CZQServer* CResultsView::GetServer() const
{
  CMDIFormDoc* pDoc = GetDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetServer(pDoc->GetServerName().GetName()) : nullptr;
}

void CResultsView::GetStatusText(int nKind, CString& text) const
{
  CMDIFormDoc* pDoc = GetDocument();
  text = "";
  if (!pDoc)
    return;
  if (nKind == 0) {
    text = FormatCount(IDS_RESULTS_SELECTED, pDoc->GetSelectedIds().GetCount());
    return;
  }
  if (IsChunked()) {
    const int nFirst = m_nChunkStart + 1;
    const int nLast = m_nChunkStart + pDoc->GetEntries().GetCount();
    text = FillNumbers(IDS_RESULTS_SHOWING, {nFirst, nLast, long(*m_pTotalMatches)});
    return;
  }
  const int nRow = m_wndList.m_hWnd ? m_wndList.RowOfEntry(m_wndList.GetFocusEntry()) : -1;
  if (nRow >= 0)
    text = FillNumbers(IDS_RESULTS_NUMBER, {nRow + 1, m_wndList.GetItemCount()});
}

void CResultsView::GetBannerTexts(int nCount, CGNString& first, CGNString& second) const
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return;
  second.Empty();
  if (m_bAlertList) {
    OSLoadString(first, IDS_FORM_ALERT_LIST);
    second = first;
    return;
  }
  CGNString label, results, search;
  pDoc->GetViewLabel(nCount != 0 ? 905 : 906, label);
  pDoc->GetViewLabel(207, results);
  pDoc->GetViewLabel(209, search);
  const char* pszLabel = label;
  if (!results.IsEmpty() && !search.IsEmpty()) {
    first.sprintf("%s %s", pszLabel, static_cast<const char*>(results));
    second.sprintf("%s %s", pszLabel, static_cast<const char*>(search));
  } else if (!search.IsEmpty()) {
    first.sprintf("%s %s", pszLabel, static_cast<const char*>(search));
  } else if (!results.IsEmpty()) {
    first.sprintf("%s %s", pszLabel, static_cast<const char*>(results));
  } else {
    first.sprintf("%s %s", pszLabel, pDoc->GetSchema() ? pDoc->GetSchema()->GetSchemaName().GetName() : "");
  }
}

long CResultsView::TimerSeconds(bool bAutoRefresh, int nMinutes, time_t searchTime, time_t loaded, time_t now)
{
  if (!bAutoRefresh)
    return long(now - loaded);
  long s = long(nMinutes) * 60 + long(searchTime - now);
  if (s < 0)
    s = 0;
  if (s % 60 != 0)
    s += 60;
  return s;
}

CGNString CResultsView::FormatTimerText(long seconds)
{
  const long m = seconds / 60, h = m / 60;
  CGNString text;
  if (h > 99)
    text = "99.59";
  else
    text.sprintf("%ld:%02ld", h, m % 60);
  return text;
}

void CResultsView::DeleteSelected()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CZQEntryIdList ids;
  CollectEntryIds(ids, true);
  std::vector<int> entries;
  GetSelectedEntries(entries);
  if (ids.GetCount() == 0)
    return;
  const CString caption =
      FormatString(IDS_RESULTS_DELETE_CAPTION, pSchema->GetSchemaName().GetName(), pDoc->GetServerName().GetName());
  const CString text = FormatCount(ids.GetCount() == 1 ? IDS_RESULTS_DELETE_ONE : IDS_RESULTS_DELETE_MANY,
                                   ids.GetCount());
  if (::MessageBoxA(m_hWnd, text, caption, MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2) != IDOK)
    return;
  CAppAdapter* pSession = pDoc->GetSession();
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  if (pRecorder && pRecorder->IsRecording()) {
    CZQStatusList none;
    CCSStatusError(pSession, kMsgMacroDeleteRecorded, none).Report();
    return;
  }
  // Alerts are deleted on their own servers.
  CZQServer* pServer = GetServer();
  if (!pServer && !m_bAlertList)
    return;
  HCURSOR old = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  for (int i = 0; i < ids.GetCount(); i++) {
    CZQStatusList status;
    const bool bDeleted = m_bAlertList ? size_t(i) < entries.size() && DeleteAlert(entries[size_t(i)], status)
                                       : pSchema->DeleteEntry(*pServer, *ids.GetItem(i), status);
    if (status.GetCount() > 0 && IsWindowVisible())
      DisplayStatusList(status);
    if (!bDeleted) {
      // The requests deleted before this one leave the list through the
      // repeated search.
      pDoc->Refresh(false);
      ::SetCursor(old);
      return;
    }
  }
  // The deleted requests are gone from the search's results: an empty list
  // now is no news to report.
  pDoc->SetReportNoMatch(false);
  pDoc->SetModifiedFlag(FALSE);
  if (CMDISchemaView* pView = pDoc->GetView())
    pView->ResetEdited();
  pDoc->Refresh(false);
  pDoc->SetReportNoMatch(true);
  ::SetCursor(old);
}

void CResultsView::ModifyAllSelected()
{
  CMDIFormDoc* pDoc = GetDocument();
  auto* pView = pDoc ? dynamic_cast<CMDIFormView*>(pDoc->GetView()) : nullptr;
  if (!pView)
    return;
  CZQEntryIdList ids;
  CollectEntryIds(ids, m_wndList.m_hWnd && m_wndList.GetSelectedCount() > 0);
  if (ids.GetCount() > 0)
    pView->SwitchToEntryMode(kModifyAllWindow, ids, 0, 0);
}

void CResultsView::UpdateModifyAll(CCmdUI* pUI)
{
  CMDIFormDoc* pDoc = GetDocument();
  bool bEnabled = pDoc && pDoc->IsMenuFlagSet(kModifyAllFlag) && m_hWnd && IsWindowVisible();
  if (bEnabled && m_wndList.m_hWnd)
    bEnabled = m_wndList.GetItemCount() > 0;
  pUI->Enable(bEnabled);
}

void CResultsView::OpenSortOptions()
{
  CResultSort dialog(this);
  dialog.m_pDoc = GetDocument();
  dialog.DoModal();
}

void CResultsView::RepeatSortedSearch()
{
  m_nChunkStart = 0;
  if (CMDIFormDoc* pDoc = GetDocument())
    pDoc->Refresh(false);
}

void CResultsView::OnResetColumns()
{
  std::vector<WORD> none;
  m_wndHeader.SetWidths(none);
  ResetColumnWidths();
}

void CResultsView::OnFontsChanged()
{
  RECT rc;
  GetWindowRect(&rc);
  // A size change makes the list measure its rows again.
  SetWindowPos(nullptr, 0, 0, rc.right - rc.left - 1, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
  SetWindowPos(nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
  std::vector<WORD> none;
  m_wndHeader.SetWidths(none);
  m_wndList.CreateItalicFont(true);
  if (m_wndList.GetItemCount() > 0) {
    const int nFocus = m_wndList.GetFocusEntry();
    RebuildAll();
    m_wndList.SetFocusEntry(nFocus, true);
  }
  m_wndList.RefreshBackground();
}
