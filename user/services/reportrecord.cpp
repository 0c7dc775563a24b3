// The Record format: each column of an entry on lines of its own, its title,
// " : " and the value, wrapped at the words with indented continuation
// lines; the request separator after each entry. The layout preview shows
// the titles alone.
#include "reportengine.h"
#include "reporttext.h"

bool CReportEngine::WriteRecordReport(CZQStatusList& status, CReportProgress& progress)
{
  const int nColumns = m_work.m_columns.GetCount();
  m_work.m_nColumnCount = nColumns;
  StartGroups();
  WritePageHeader();
  WriteReportTitle();
  AssignColumnGroupLevels();

  CGNString value;
  const EntryStep end = ForEachReportEntry(status, progress, [&](CZQFieldValueList& values, int j) {
    BeginGroupedEntry(values, j);
    for (int c = 0; c < nColumns; ++c) {
      const CReportColumn& column = *m_work.m_columns.GetItem(c);
      FormatColumnValue(column, FindFirstValue(m_previousEntry, column.m_fieldId), value, kValueText);
      CGNString cell;
      if (!column.m_title.IsEmpty()) {
        cell = column.m_title;
        cell.UnexpandSpecials();
        cell += " : ";
      }
      cell += value;
      WriteWrappedLine(ExpandReportTabs(cell).c_str(), nullptr, true);
    }
    if (nColumns > 0)
      WriteRequestSeparator(kLineSeparator);
    m_nBreakLevel = 0;
  });
  if (end != kEntryReady)
    return end == kEntryEnd;
  if (m_nEntryTotal == 0)
    WriteEmptyRecordLayout();
  WriteEndStatistics();
  EndReport();
  return true;
}

void CReportEngine::WriteEmptyRecordLayout()
{
  for (int c = 0; c < m_work.m_columns.GetCount(); ++c) {
    CGNString title(m_work.m_columns.GetItem(c)->m_title);
    title.UnexpandSpecials();
    CGNString line;
    if (!title.IsEmpty())
      line.sprintf("%s :", static_cast<const char*>(title));
    WriteWrappedLine(line, nullptr, true);
  }
  WriteRequestSeparator(kLineSeparator);
}

void CReportEngine::WriteRequestSeparator(int nLineMode)
{
  const int nFormat = m_work.m_nFormat;
  m_work.m_nFormat = nLineMode;
  WriteWrappedLine(m_work.m_effectiveRequestSeparator, nullptr, true);
  m_work.m_nFormat = nFormat;
}

void CReportEngine::BeginGroupedEntry(CZQFieldValueList& values, int nEntry)
{
  DetectGroupBreak(values);
  HandleGroupBreak(values, nEntry);
  // The values and the previous entry trade their pairs: the next fetch
  // takes the old pairs in place, and no value is copied or freed here.
  m_previousEntry.Exchange(values);
}
