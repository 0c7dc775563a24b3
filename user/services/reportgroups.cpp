// Groups of the text formats: the leading sort fields whose change ends a
// group, the break level of each entry, which statistics are due at a
// break, the page break and column titles tied to a group, and the
// accumulation of every statistic over the entries.
#include <memory>

#include "csadapter.h"
#include "csschema.h"
#include "csworkspace.h"
#include "reportengine.h"

namespace {

constexpr int kMaxGroupLevel = 5;

}  // namespace

void CReportEngine::StartGroups()
{
  m_bFirstEntry = true;
  m_nBreakLevel = 0;
  m_work.m_sort.SetGroupCount(m_work.m_sort.GetGroupCount());
}

void CReportEngine::AssignColumnGroupLevels()
{
  const int nColumns = m_work.m_columns.GetCount();
  m_columnLevels.assign(size_t(nColumns), 0);
  const int nGroups = m_work.m_sort.GetGroupCount();
  for (int c = 0; c < nColumns; ++c) {
    const ZQInternalId id = m_work.m_columns.GetItem(c)->m_fieldId;
    bool bEarlier = false;
    for (int k = 0; k < c && !bEarlier; ++k)
      bEarlier = m_work.m_columns.GetItem(k)->m_fieldId == id;
    for (int g = 0; g < nGroups && !bEarlier; ++g) {
      const CReportSortItem* pItem = m_work.m_sort.GetItem(g);
      if (pItem && pItem->m_fieldId == id) {
        m_columnLevels[size_t(c)] = g + 1;
        break;
      }
    }
  }
}

void CReportEngine::DetectGroupBreak(const CZQFieldValueList& values)
{
  m_nBreakLevel = 0;
  CZQValueList& current = m_work.m_sort.GetGroupValues();
  CZQValueList& previous = m_work.m_sort.GetPreviousGroupValues();
  const int nGroups = m_work.m_sort.GetGroupCount();
  for (int level = 1; level <= nGroups; ++level) {
    const CReportSortItem* pItem = m_work.m_sort.GetItem(level - 1);
    CZQValueStruct* pCurrent = current.GetItem(level - 1);
    CZQValueStruct* pPrevious = previous.GetItem(level - 1);
    if (!pItem || !pCurrent || !pPrevious)
      continue;
    for (int i = 0; i < values.GetCount(); ++i) {
      const CZQFieldValueStruct* pValue = values.GetItem(i);
      if (pValue->GetFieldId() != pItem->m_fieldId)
        continue;
      if (m_bFirstEntry) {
        *pCurrent = pValue->GetValue();
        if (m_nBreakLevel == 0 || level < m_nBreakLevel)
          m_nBreakLevel = level;
      } else if (pValue->GetValue().IsNotEqual(*pCurrent)) {
        *pPrevious = *pCurrent;
        *pCurrent = pValue->GetValue();
        if (m_nBreakLevel == 0 || level < m_nBreakLevel)
          m_nBreakLevel = level;
      }
    }
  }
}

bool CReportEngine::IsStatisticDue(int nComputeOn) const
{
  return m_nBreakLevel == -1 ||
         (nComputeOn >= 1 && nComputeOn <= kMaxGroupLevel && m_nBreakLevel != 0 && nComputeOn >= m_nBreakLevel);
}

void CReportEngine::FinishDueStatistics()
{
  for (int i = 0; i < m_work.m_statistics.GetCount(); ++i) {
    CReportStatistic& statistic = *m_work.m_statistics.GetItem(i);
    if (!IsStatisticDue(statistic.m_nComputeOn))
      continue;
    statistic.m_accumulator.GetResult(statistic.m_value);
    statistic.m_accumulator.Reset();
  }
}

bool CReportEngine::BreakPageForGroup()
{
  for (int level = 1; level <= kMaxGroupLevel; ++level) {
    if (m_work.m_nPageBreakPer == level + 2 && IsStatisticDue(level)) {
      WritePageFooter();
      return true;
    }
  }
  return false;
}

void CReportEngine::HandleGroupBreak(const CZQFieldValueList& values, int nEntry)
{
  FinishDueStatistics();
  const bool bTitledRows = ReportFormat() == CReportDefinition::kColumn ||
                           ReportFormat() == CReportDefinition::kCompressed;
  bool bPrinted = false;
  bool bBroken = false;
  if (m_bFirstEntry) {
    m_bFirstEntry = false;
  } else {
    bPrinted = WriteStatistics();
    bBroken = BreakPageForGroup();
    if (bPrinted && !bBroken && m_work.m_columns.GetCount() > 0)
      EmitLine("", true, false);
    const int nTitlesLevel = m_work.m_nTitlesPer - 2;
    if (nTitlesLevel >= 1 && nTitlesLevel <= kMaxGroupLevel && m_nBreakLevel == nTitlesLevel && bTitledRows) {
      if (bBroken)
        WritePageHeader();
      else if (!bPrinted)
        EmitLine("", true, false);
      WriteColumnTitles();
    }
  }

  CAppAdapter* pSession = m_pForm->GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CZQSession* pDecoder = pWorkspace ? &pWorkspace->GetSession() : nullptr;
  for (int i = 0; i < m_work.m_statistics.GetCount(); ++i) {
    CReportStatistic& statistic = *m_work.m_statistics.GetItem(i);
    CZQValueStruct result;
    CZQStatusList dropped;
    CReportStatistic::EvaluateOperand(values, statistic.m_operand, result, pDecoder, &m_pForm->GetFieldInstances(),
                                      dropped);
    const bool bExpression = !statistic.m_expression.IsEmpty();
    if (bExpression && result.IsNull())
      m_bNullStatistic = true;
    statistic.m_accumulator.Add(result, bExpression);
  }

  if (nEntry > 0 && m_work.m_nPageBreakPer == CReportDefinition::kBreakRequest)
    WritePageFooter();
  if (m_nLineOnPage == 0) {
    WritePageHeader();
    if (bTitledRows && m_work.m_nTitlesPer == CReportDefinition::kBreakPage)
      WriteColumnTitles();
  }
  if (bTitledRows && m_work.m_nTitlesPer == CReportDefinition::kBreakRequest) {
    if (!bPrinted && !bBroken)
      EmitLine("", true, false);
    WriteColumnTitles();
  }
}

void CReportEngine::WriteEndStatistics()
{
  if (m_work.m_statistics.GetCount() == 0)
    return;
  m_nBreakLevel = -1;
  FinishDueStatistics();
  WriteStatistics();
}
