// The results pane as the alert list: the read marks, which its servers
// keep (field 7 of the alert form, 1 read), opening the request or the
// dashboard an alert points to, deleting alerts through their servers, and
// the stored sort order of the list.
#include <cstdio>
#include <vector>

#include "alertlist.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "dashboardlink.h"
#include "formdoc.h"
#include "formwindows.h"
#include "osres.h"
#include "resultsview.h"
#include "zfcopenwnd.h"
#include "zfcpref.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace {

constexpr ZQInternalId kReadField = 7;
// Positions in an alert's values (the alert query's column order).
constexpr int kSourceValue = 2, kCreatedValue = 3;
constexpr int kRequestIdValue = 5, kFormValue = 6, kServerValue = 7;
// The server's own process that deletes an alert, and its action index.
constexpr char kDeleteAlertProcess[] = "*ZorvicDeleteAlert";
constexpr uint32_t kDeleteAlertAction = 9999;

// The alert's server and its values there, or null.
CZQFieldValueList* AlertValues(CMDIFormDoc& doc, int nEntry, int& nServer, int& nPosition)
{
  nServer = doc.MapAlertIndex(nEntry, nPosition);
  CZQEntryListFieldValueList* pValues = doc.GetServerValues(nServer);
  CZQEntryListFieldValueItem* pItem = pValues && nPosition < pValues->GetCount() ? pValues->GetItem(nPosition) : nullptr;
  return pItem ? &pItem->GetValues() : nullptr;
}

// The value at the position as display text; empty when missing.
CGNString ValueText(CZQFieldValueList& values, int nPosition)
{
  CGNString text;
  if (nPosition < values.GetCount())
    values.GetItem(nPosition)->GetValue().FormatForDisplay(text);
  return text;
}

// The alert's source (field 4, its column 2), trimmed.
CGNString AlertSource(CZQFieldValueList& values)
{
  CGNString source;
  ValueText(values, kSourceValue).LeftRightTrim(source);
  return source;
}

}  // namespace

bool CResultsView::ParseAlertSort(const char* pszValue, int& nColumn, bool& bDescending)
{
  // Column and order as written by a header click: "%d|%d".
  int column = 0, order = 0;
  char rest = 0;
  if (!pszValue || sscanf(pszValue, "%d|%d%c", &column, &order, &rest) != 2 || column < 0 ||
      (order != 0 && order != 1))
    return false;
  nColumn = column;
  bDescending = order == 1;
  return true;
}

void CResultsView::ApplyStoredAlertSort()
{
  CMDIFormDoc* pDoc = GetDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  IZQPreferenceSet* pPreferences = pWorkspace ? pWorkspace->GetPreferenceSet() : nullptr;
  CGNString value;
  int nColumn = -1;
  bool bDescending = false;
  if (pPreferences)
    pPreferences->GetPreferenceValue("AlertSort", value, "", "Alert", pWorkspace->GetUserIniPath());
  if (!ParseAlertSort(value, nColumn, bDescending) || nColumn >= m_wndHeader.GetColumnCount()) {
    m_wndList.SetSortColumn(-1);
    return;
  }
  m_wndList.SetSortColumn(nColumn);
  m_wndList.SetDescending(bDescending ? 1 : 0);
  m_wndList.SortRows();
}

int CResultsView::NewestAlertEntry() const
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return -1;
  CZQEntryListFieldValueList& rows = pDoc->GetValues();
  int nNewest = -1;
  int32_t newest = 0;
  for (int n = 0; n < rows.GetCount(); ++n) {
    CZQFieldValueList& values = rows.GetItem(n)->GetValues();
    if (kCreatedValue >= values.GetCount())
      continue;
    const CZQValueStruct& created = values.GetItem(kCreatedValue)->GetValue();
    // Of alerts created in the same second, the later one the server lists.
    if (created.GetDataType() == ZQDATA_TYPE_TIME && (nNewest < 0 || created.GetTimeValue() >= newest)) {
      nNewest = n;
      newest = created.GetTimeValue();
    }
  }
  return nNewest;
}

void CResultsView::GetSelectedEntries(std::vector<int>& entries) const
{
  entries.clear();
  for (int r = m_wndList.GetNextItem(-1, LVNI_SELECTED); r >= 0; r = m_wndList.GetNextItem(r, LVNI_SELECTED))
    entries.push_back(m_wndList.EntryOfRow(r));
}

void CResultsView::MarkRead(int nEntry, int nState)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !m_bAlertList)
    return;
  if (nEntry == -1) {
    HCURSOR old = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    std::vector<int> entries;
    GetSelectedEntries(entries);
    for (int entry : entries) {
      MarkRead(entry, nState);
      const int nRow = m_wndList.RowOfEntry(entry);
      m_wndList.RedrawItems(nRow, nRow);
    }
    ::SetCursor(old);
    return;
  }
  int nServer = -1, nPosition = -1;
  CZQFieldValueList* pValues = AlertValues(*pDoc, nEntry, nServer, nPosition);
  CZQEntryListList* pEntries = pDoc->GetServerEntries(nServer);
  CZQServer* pServer = pDoc->GetServer(nServer);
  if (!pValues || pValues->GetCount() == 0 || !pEntries || nPosition >= pEntries->GetCount() || !pServer ||
      size_t(nServer) >= pDoc->GetAlertForms().size())
    return;
  CZQValueStruct& mark = pValues->GetItem(0)->GetValue();
  const uint32_t nNew = nState >= 0 ? uint32_t(nState) : mark.GetEnumValue() == 0 ? 1 : 0;
  CZQFieldValueStruct pair;
  pair.SetFieldId(kReadField);
  pair.GetValue().SetEnum(nNew);
  CZQFieldValueList change;
  change.Add(pair);
  CZQStatusList status;
  const CZQNameType form(static_cast<const char*>(pDoc->GetAlertForms()[size_t(nServer)].form));
  CZQEntryListItem& alert = *pEntries->GetItem(nPosition);
  // No time check: a read mark never conflicts with another change.
  if (!pServer->SetEntry(form, alert.GetEntryId(), change, 0, status)) {
    CGNString text;
    OSLoadString(text, IDS_ALERT_NOT_MARKED);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The server took it: the document's copy and, merged again, the row
  // follow.
  mark.SetEnum(nNew);
  pDoc->MergeServerResults();
  LoadRowColors();
  m_wndList.Invalidate();
}

bool CResultsView::OpenAlert(int nEntry)
{
  CMDIFormDoc* pDoc = GetDocument();
  int nServer = -1, nPosition = -1;
  CZQFieldValueList* pValues = pDoc ? AlertValues(*pDoc, nEntry, nServer, nPosition) : nullptr;
  if (!pValues || size_t(nServer) >= pDoc->GetAlertForms().size())
    return false;
  const CAlertForm& server = pDoc->GetAlertForms()[size_t(nServer)];
  const CGNString form = ValueText(*pValues, kFormValue);
  const CGNString serverName = ValueText(*pValues, kServerValue);
  const CGNString requestId = ValueText(*pValues, kRequestIdValue);
  const CGNString source = AlertSource(*pValues);
  bool bOpened = false;
  if (source.Collate(server.actionSource) == 0) {
    COpenWindowInfo info;
    CZQEntryIdList ids;
    CZQEntryId id;
    id.SetFromText(requestId);
    ids.Add(id.GetIds(), 0);
    info.SetEntryIds(ids);
    info.SetHideResults(true);
    CFormWindows* pWindows = CFormWindows::GetInstance();
    bOpened = pWindows && pWindows->OpenModifyWindow(form, serverName, info, nullptr) != nullptr;
  } else if (source.Collate(server.dashboardSource) == 0) {
    const int nResult = OpenDashboard(form, serverName, 1);
    if (nResult != 0) {
      CGNString format, text;
      OSLoadString(format, IDS_ALERT_NO_DASHBOARD);
      text.sprintf(format, nResult);
      AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
    bOpened = nResult == 0;
  }
  if (bOpened)
    MarkRead(nEntry, 1);
  return bOpened;
}

bool CResultsView::CanOpenSelectedAlert() const
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !m_bAlertList)
    return false;
  std::vector<int> entries;
  GetSelectedEntries(entries);
  for (int entry : entries) {
    int nServer = -1, nPosition = -1;
    CZQFieldValueList* pValues = AlertValues(*pDoc, entry, nServer, nPosition);
    if (!pValues || size_t(nServer) >= pDoc->GetAlertForms().size())
      continue;
    const CGNString source = AlertSource(*pValues);
    const CAlertForm& server = pDoc->GetAlertForms()[size_t(nServer)];
    if (source.Collate(server.actionSource) == 0 || source.Collate(server.dashboardSource) == 0)
      return true;
  }
  return false;
}

bool CResultsView::DeleteAlert(int nEntry, CZQStatusList& status)
{
  CMDIFormDoc* pDoc = GetDocument();
  int nPosition = -1;
  const int nServer = pDoc ? pDoc->MapAlertIndex(nEntry, nPosition) : -1;
  CZQEntryListList* pEntries = pDoc ? pDoc->GetServerEntries(nServer) : nullptr;
  CZQServer* pServer = pDoc ? pDoc->GetServer(nServer) : nullptr;
  if (!pEntries || nPosition >= pEntries->GetCount() || !pServer)
    return false;
  CGNString id;
  pEntries->GetItem(nPosition)->GetEntryId().ToText(id);
  CZQFieldValueStruct pair;
  pair.SetFieldId(0);
  pair.GetValue().SetChar(id);
  CZQFieldValueList parameters;
  parameters.Add(pair);
  int nReturn = 0;
  CGNString output, command;
  return pServer->ExecuteProcessForActiveLink(kDeleteAlertProcess, kDeleteAlertAction, 0, 0, 0, nullptr,
                                              parameters.GetZQFieldValueList(), nReturn, output, command, status,
                                              true);
}

bool CResultsView::OnAlertCommand(UINT id)
{
  switch (id) {
  case ID_RESULTS_MARK_READ:
  case ID_RESULTS_MARK_UNREAD:
    MarkRead(-1, id == ID_RESULTS_MARK_READ ? 1 : 0);
    return true;
  case ID_RESULTS_DETAILS:
  case ID_RESULTS_OPEN: {
    std::vector<int> entries;
    GetSelectedEntries(entries);
    for (int entry : entries)
      OpenAlert(entry);
    return true;
  }
  case ID_RESULTS_OPEN_RESULTS:
    if (CAlertList* pAlerts = GetAlertList())
      pAlerts->OpenAlertList();
    return true;
  default:
    return false;
  }
}
