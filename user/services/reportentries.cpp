// The entries of a report run: which fields are fetched, which requests are
// reported (the given ones, or a new query of the form when the report is
// sorted or none were given) and the entry loop every writer walks, which
// reads the entries in blocks through the entry cache.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <string>

#include "csadapter.h"
#include "csmsg.h"
#include "cspref.h"
#include "csschema.h"
#include "csstaterr.h"
#include "csworkspace.h"
#include "reportengine.h"
#include "zfcmsgcat.h"
#include "zfcqual.h"
#include "zfcserver.h"

namespace {

// Adds the ids of from to ids, each once; false when memory ran out.
bool AddReportFieldIds(CZQInternalIdList& ids, CZQInternalIdList& from)
{
  for (int i = 0; i < from.GetCount(); ++i)
    if (!ids.AddUnique(*from.GetItem(i)))
      return false;
  return true;
}

CUserPreferences* ReportPreferences(CCSSchema* pForm)
{
  CAppAdapter* pSession = pForm ? pForm->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetPreferences() : nullptr;
}

// "MaxInQuery" when "LimitItemsReturn" is exactly "1", else 0 (no limit).
uint32_t GetQueryLimit(CCSSchema* pForm)
{
  CUserPreferences* pPrefs = ReportPreferences(pForm);
  if (!pPrefs || strcmp(pPrefs->LimitItemsReturn, "1") != 0)
    return 0;
  const long n = strtol(pPrefs->MaxInQuery, nullptr, 10);
  return n > 0 ? uint32_t(n) : 0;
}

// "Entry %d of %d": the text is the string table's, so its two numbers are
// put in by hand rather than trusting it as a format. Written into a text
// the engine keeps, as it is made once for every entry.
void FormatEntryProgress(const char* pszForm, int nEntry, int nTotal, std::string& text)
{
  text.clear();
  const int numbers[] = {nEntry, nTotal};
  const char* p = pszForm;
  for (int n : numbers) {
    const char* pAt = strstr(p, "%d");
    if (!pAt)
      break;
    char number[16];
    snprintf(number, sizeof number, "%d", n);
    text.append(p, size_t(pAt - p));
    text += number;
    p = pAt + 2;
  }
  text += p;
}

}  // namespace

bool CReportEngine::ReadDiaryOrder() const
{
  CUserPreferences* pPrefs = ReportPreferences(m_pForm);
  return pPrefs && strcmp(pPrefs->DiaryOrder, "2") == 0;
}

bool CReportEngine::PrepareReportEntries(const CZQEntryListList& entries, bool bEntriesFinal, CZQStatusList& status)
{
  m_fetchIds.RemoveAll(true);
  CZQInternalIdList ids;
  m_work.m_columns.CollectFieldIds(ids);
  if (!AddReportFieldIds(m_fetchIds, ids))
    return false;
  const int nFormat = m_work.m_nFormat;
  if (nFormat >= CReportDefinition::kRecord && nFormat <= CReportDefinition::kCompressed) {
    for (int i = 0; i < m_work.m_statistics.GetCount(); ++i) {
      ids.RemoveAll(true);
      m_work.m_statistics.GetItem(i)->CollectFieldIds(m_pForm->GetFieldInstances(), ids);
      if (!AddReportFieldIds(m_fetchIds, ids))
        return false;
    }
    for (int i = 0; i < m_work.m_sort.GetCount(); ++i)
      if (!m_fetchIds.AddUnique(CZQInternalId(m_work.m_sort.GetItem(i)->m_fieldId)))
        return false;
  }
  if (m_fetchIds.GetCount() == 0 && !m_fetchIds.AddUnique(CZQInternalId(1)))
    return false;

  CZQEntryListList queried;
  const CZQEntryListList* pSelected = GetReportEntries(entries, bEntriesFinal, queried, status);
  if (!pSelected) {
    CCSStatusError(m_pForm->GetSession(), IDS_REPORT_GENERATION_FAILED, status).Report();
    return false;
  }
  m_entryIds.Free();
  m_entryIds.AllocateItemList(unsigned(pSelected->GetCount()));
  for (int i = 0; i < pSelected->GetCount(); ++i)
    if (!m_entryIds.Add(pSelected->GetItem(i)->GetEntryId().GetIds(), 0))
      return false;
  m_nEntryTotal = m_entryCache.Init(m_pServer, m_pForm->GetSchemaName(), &m_entryIds, &m_fetchIds);
  GetMessageTextByNumber(GetMessageCatalog(), m_progressText, IDS_REPORT_ENTRY_PROGRESS);
  return true;
}

const CZQEntryListList* CReportEngine::GetReportEntries(const CZQEntryListList& given, bool bEntriesFinal,
                                                        CZQEntryListList& queried, CZQStatusList& status)
{
  const bool bGiven = given.GetCount() > 0;
  if (bEntriesFinal || (bGiven && m_work.m_sort.GetCount() == 0))
    return &given;

  CZQQualifier qualifier;
  if (m_work.m_pQualification) {
    qualifier = *m_work.m_pQualification;
  } else if (!bGiven) {
    CZQStatusList discarded;
    CFieldIdTextList pairs(m_queryPairs);
    if (!m_pForm->BuildQueryQualification(qualifier, pairs, m_queryText, discarded, false))
      return nullptr;
  } else {
    qualifier.SetRequestIdEqualsAny(given);
  }

  uint32_t limit = GetQueryLimit(m_pForm);
  if (bGiven && limit > 0 && uint32_t(given.GetCount()) < limit)
    limit = uint32_t(given.GetCount());
  CZQEntryListFieldList listFields;
  CZQEntryListFieldStruct requestId;
  requestId.SetFieldId(1);
  requestId.SetWidth(1);
  if (!listFields.Add(requestId))
    return nullptr;
  ZQSortList* pSort = m_work.m_sort.ExportSortList();
  const bool bListed = m_pServer->GetListEntry(m_pForm->GetSchemaName(), qualifier, queried, status, pSort, limit,
                                               &listFields, nullptr, 0, 0);
  return bListed ? &queried : nullptr;
}

CReportEngine::EntryStep CReportEngine::NextReportEntry(int nIndex, CZQFieldValueList& values, CZQStatusList& status,
                                                        CReportProgress& progress)
{
  if (m_bWriteError)
    return kEntryStop;
  if (progress.CheckCancel()) {
    m_bCancelled = true;
    m_nEntriesBeforeCancel = nIndex;
    return kEntryStop;
  }
  // The first and the last entry are shown, those between at most every
  // kProgressInterval: a progress window told of each of ten thousand
  // entries would take far longer than the report itself.
  const auto now = std::chrono::steady_clock::now();
  if (nIndex == 0 || nIndex + 1 == m_nEntryTotal || now >= m_nextProgress) {
    FormatEntryProgress(m_progressText, nIndex + 1, m_nEntryTotal, m_progressLine);
    progress.SetText(m_progressLine.c_str());
    progress.SetPos(nIndex + 1);
    m_nextProgress = now + kProgressInterval;
  }

  // The fetch replaces the values, into the pairs they have.
  CZQStatusList fetch;
  if (!FetchReportEntry(nIndex, values, fetch)) {
    status = fetch;
    m_bFetchFailed = true;
    return kEntryEnd;
  }
  status.Append(fetch);
  return values.GetCount() > 0 ? kEntryReady : kEntrySkip;
}

bool CReportEngine::FetchReportEntry(int nIndex, CZQFieldValueList& values, CZQStatusList& status)
{
  return m_entryCache.GetEntry(nIndex, values, status);
}

const CZQFieldValueStruct* CReportEngine::FindColumnValue(const CZQFieldValueList& values, int nColumn,
                                                          ZQInternalId fieldId)
{
  const CZQFieldValueStruct* pAt = nColumn >= 0 && nColumn < values.GetCount() ? values.GetItem(nColumn) : nullptr;
  if (pAt && pAt->GetFieldId() == fieldId)
    return pAt;
  for (int i = values.GetCount() - 1; i >= 0; --i)
    if (values.GetItem(i)->GetFieldId() == fieldId)
      return values.GetItem(i);
  return nullptr;
}

const CZQFieldValueStruct* CReportEngine::FindFirstValue(const CZQFieldValueList& values, ZQInternalId fieldId)
{
  for (int i = 0; i < values.GetCount(); ++i)
    if (values.GetItem(i)->GetFieldId() == fieldId)
      return values.GetItem(i);
  return nullptr;
}
