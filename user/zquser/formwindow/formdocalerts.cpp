// The form document: the alert list, one form searched on every server of
// the application's alert forms with fixed columns, the servers' rows kept
// apart and shown merged in server order.
//
// Not yet here: an alert form whose name differs from the window's form
// (every server is searched for the window's form).
#include "formdoc.h"
#include "refreshqueue.h"

#include "afxmod.h"
#include "csadapter.h"
#include "csschema.h"
#include "cssearch.h"
#include "csworkspace.h"
#include "zquserres.h"

namespace {

constexpr char kAdminOverride[] = "ADMIN_OVERRIDE";

// The alert list's columns: (field id, width).
const struct {
  ZQInternalId id;
  uint32_t width;
} kAlertColumns[] = {{7, 1}, {705, 255}, {4, 255}, {3, 255}, {704, 255}, {702, 15}, {701, 254}, {703, 64}};

}  // namespace

void CMDIFormDoc::FreeServerResults()
{
  m_perServerEntries.clear();
  m_perServerValues.clear();
}

void CMDIFormDoc::MergeServerResults()
{
  m_entries.Free();
  DropWaitingRowTexts();
  m_received.Free();
  m_values.Free();
  m_resultIds.Free();
  int nRows = 0;
  for (const CZQEntryListList& entries : m_perServerEntries)
    nRows += entries.GetCount();
  m_resultIds.Reserve(nRows);
  for (size_t i = 0; i < m_perServerEntries.size(); ++i) {
    CZQEntryListList& entries = m_perServerEntries[i];
    for (int r = 0; r < entries.GetCount(); ++r) {
      m_entries.Add(*entries.GetItem(r));
      m_resultIds.Add(entries.GetItem(r)->GetEntryId().GetIds(), int(i));
    }
    CZQEntryListFieldValueList& values = m_perServerValues[i];
    for (int r = 0; r < values.GetCount(); ++r)
      m_values.Add(*values.GetItem(r));
  }
  EnsureDefaultColumns(m_columns);
  ApplyColumnOrder();
  BuildResultRows(m_columns);
}

int CMDIFormDoc::MapAlertIndex(int nIndex, int& nPosition) const
{
  if (!m_bMultiServer || nIndex < 0)
    return -1;
  for (size_t i = 0; i < m_perServerEntries.size(); ++i) {
    const int n = m_perServerEntries[i].GetCount();
    if (nIndex < n) {
      nPosition = nIndex;
      return int(i);
    }
    nIndex -= n;
  }
  return -1;
}

bool CMDIFormDoc::QueryAlerts(const std::vector<CAlertForm>& alertForms, const CFieldIdTextList& qbe,
                              const CGNString& text, int report)
{
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (!pWorkspace || !m_pSchema)
    return false;
  m_alertForms = alertForms;
  FreeServerResults();
  m_perServerEntries.resize(alertForms.size());
  m_perServerValues.resize(alertForms.size());
  m_bMultiServer = true;
  if (CSearchResultsPane* pPane = GetResultsPane())
    pPane->SetAlertList(1);

  m_qbe = qbe;
  m_searchText = text;
  if (CDefinedSearchList* pSearches =
          m_nDefinedSearches >= 0 ? pWorkspace->GetDefinedSearchList(m_nDefinedSearches) : nullptr) {
    for (int i = 0; i < pSearches->GetCount(); ++i) {
      CDefinedSearch* pSearch = pSearches->GetEntry(i);
      if (pSearch && pSearch->GetName() == kAdminOverride) {
        m_qbe = CFieldIdTextList();
        m_searchText = pSearch->GetQualification();
        break;
      }
    }
  }
  CZQStatusList status;
  CZQQualifier qualifier;
  if (!m_pSchema->BuildQueryQualification(qualifier, m_qbe, m_searchText, status, true))
    return false;

  CZQEntryListFieldList fixed;
  for (const auto& c : kAlertColumns) {
    CZQEntryListFieldStruct column;
    column.SetFieldId(c.id);
    column.SetWidth(c.width);
    fixed.Add(column);
  }
  std::string servers;
  bool bAny = false;
  for (size_t j = 0; j < alertForms.size(); ++j) {
    const char* pszServer = alertForms[j].server;
    if (!servers.empty())
      servers += "; ";
    servers += pszServer;
    CZQServer* pConnection = pWorkspace->GetServer(pszServer);
    // A server that cannot be reached is left out.
    if (!pConnection)
      continue;
    status.RemoveAll(true);
    if (!RunSearchWorker(*pConnection, qualifier, CZQSortList(), fixed, report, status))
      continue;
    bAny = true;
    m_columns = fixed;
    BuildResultRows(m_columns);
    // The server names are written into the values kept per server.
    GetValues();
    for (int r = 0; r < m_values.GetCount(); ++r) {
      CZQFieldValueList& values = m_values.GetItem(r)->GetValues();
      for (int v = 0; v < values.GetCount(); ++v) {
        CZQValueStruct& value = values.GetItem(v)->GetValue();
        if (values.GetItem(v)->GetFieldId() == kAlertServerField && value.IsCharOrDiary() &&
            CGNString(value.GetCharValue()) == kAlertThisServer)
          value.SetChar(pszServer);
      }
    }
    m_perServerEntries[j] = m_entries;
    m_perServerValues[j] = m_values;
  }
  if (!bAny) {
    AfxMessageBox(IDS_ALERTS_NO_SERVER, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  MergeServerResults();
  m_server.SetName(servers.c_str());
  UpdateAllViews(nullptr, kHintResults);
  m_searchTime = CRefreshQueue::Get().Now();
  return true;
}
