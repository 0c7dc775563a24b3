// The Column and Compressed Text formats. A Column row sets the cells of an
// entry side by side, each wrapped (or cut) to its column's width, for as
// many physical lines as its longest cell needs; group columns show their
// value only where their group starts. Compressed Text writes each entry as
// one line of values joined by the column separator.
#include <string.h>

#include "reportengine.h"
#include "reporttext.h"

namespace {

bool IsCellBreak(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Whether n bytes hold no tab and no line end: they show as they stand.
bool IsOneLineText(const char* p, size_t n)
{
  for (const char* pEnd = p + n; p < pEnd; ++p)
    if (*p == '\t' || *p == '\n' || *p == '\r')
      return false;
  return true;
}

// The next piece of a wrapped cell from offset, padded to width; true when
// the text is used up.
bool TakeCellSegment(std::string& text, size_t width, size_t& offset, std::string& segment)
{
  if (offset == 0) {
    for (char& c : text)
      if (c == '\r')
        c = ' ';
    if (text.find('\t') != std::string::npos)
      text = ExpandReportTabs(text.c_str());
  }
  segment.clear();
  if (offset < text.size()) {
    const char* rest = text.data() + offset;
    const size_t restLen = text.size() - offset;
    size_t n = restLen;
    if (restLen > width) {
      size_t k = width + 1;
      while (k-- > 0)
        if (IsCellBreak(rest[k]))
          break;
      n = k <= width ? k : ReportCharFit(rest, restLen, width);
      if (n == 0 && !IsCellBreak(rest[0]))
        n = ReportCharFit(rest, restLen, width);
    }
    const char* lf = static_cast<const char*>(memchr(rest, '\n', n));
    if (lf)
      n = size_t(lf - rest);
    segment.assign(rest, n);
    offset += n;
    if (offset < text.size() && (n == 0 || IsCellBreak(text[offset])))
      ++offset;
  }
  PadReportText(segment, width);
  return offset >= text.size();
}

}  // namespace

std::vector<CReportCell> CReportEngine::MakeColumnCells() const
{
  std::vector<CReportCell> cells(static_cast<size_t>(m_work.m_columns.GetCount()));
  for (size_t c = 0; c < cells.size(); ++c)
    cells[c].m_nWidth = m_work.m_columns.GetItem(int(c))->m_nWidth;
  return cells;
}

void CReportEngine::WriteColumnRow(std::vector<CReportCell>& cells, int nCount)
{
  // The row's texts and lines live in buffers the engine keeps from row to
  // row: a report of many requests would otherwise allocate them anew for
  // every row. No line this writes leads back here through the page hook.
  const CGNString& separator = m_work.m_effectiveColumnSeparator;
  std::vector<std::string>& texts = m_row.texts;
  texts.resize(static_cast<size_t>(nCount));
  std::vector<size_t>& offsets = m_row.offsets;
  offsets.assign(static_cast<size_t>(nCount), 0);
  std::string& line = m_row.line;
  std::string& segment = m_row.segment;
  bool bFinished = false;
  for (bool bFirstLine = true; !bFinished; bFirstLine = false) {
    bFinished = true;
    line.clear();
    size_t lastEnd = 0;
    for (int i = 0; i < nCount; ++i) {
      const size_t width = size_t(cells[size_t(i)].m_nWidth > 0 ? cells[size_t(i)].m_nWidth : 0);
      std::string& text = texts[size_t(i)];
      if (bFirstLine) {
        // Most cells are one line that fits: straight into the row, with
        // nothing left for the lines after.
        const CGNString& cell = cells[size_t(i)].m_text;
        const size_t n = cell.GetLength();
        if (n <= width && IsOneLineText(cell, n)) {
          text.clear();
          line.append(cell, n).append(width - n, ' ');
          lastEnd = line.size();
          line.append(separator, separator.GetLength());
          continue;
        }
        text.assign(cell, n);
      }
      if (text.empty()) {
        segment.assign(width, ' ');
      } else if (m_work.m_bTruncate) {
        segment.assign(text, 0, ReportCharFit(text.data(), text.size(), width));
        PadReportText(segment, width);
        text.clear();
      } else if (!TakeCellSegment(text, width, offsets[size_t(i)], segment)) {
        bFinished = false;
      }
      line += segment;
      lastEnd = line.size();
      line.append(separator, separator.GetLength());
    }
    line.resize(lastEnd);
    const size_t end = line.find_last_not_of(' ');
    line.resize(end == std::string::npos ? 0 : end + 1);
    WriteWrappedLine(line.c_str(), nullptr, true);
  }
}

bool CReportEngine::WriteColumnReport(CZQStatusList& status, CReportProgress& progress)
{
  const int nColumns = m_work.m_columns.GetCount();
  m_work.m_nColumnCount = nColumns;
  std::vector<CReportCell> cells = MakeColumnCells();
  StartGroups();
  WritePageHeader();
  WriteReportTitle();
  if (m_work.m_nTitlesPer >= CReportDefinition::kBreakPage || m_bPreview)
    WriteColumnTitles();
  AssignColumnGroupLevels();

  const EntryStep end = ForEachReportEntry(status, progress, [&](CZQFieldValueList& values, int j) {
    BeginGroupedEntry(values, j);
    bool bShown = false;
    for (int c = 0; c < nColumns; ++c) {
      const CReportColumn& column = *m_work.m_columns.GetItem(c);
      const int nLevel = m_columnLevels[size_t(c)];
      CReportCell& cell = cells[size_t(c)];
      cell.m_text.Clear();
      if (nLevel == 0 || (m_nBreakLevel != 0 && nLevel >= m_nBreakLevel)) {
        FormatColumnValue(column, FindFirstValue(m_previousEntry, column.m_fieldId), cell.m_text, kValueText);
        bShown = true;
      }
    }
    if (bShown) {
      WriteColumnRow(cells, nColumns);
      if (!m_work.m_effectiveRequestSeparator.IsEmpty())
        WriteRequestSeparator(kLineColumnSeparator);
    }
    m_nBreakLevel = 0;
  });
  if (end != kEntryReady)
    return end == kEntryEnd;
  WriteEndStatistics();
  EndReport();
  return true;
}

bool CReportEngine::WriteCompressedReport(CZQStatusList& status, CReportProgress& progress)
{
  StartGroups();
  WritePageHeader();
  WriteReportTitle();
  WriteColumnTitles();
  const int nColumns = m_work.m_columns.GetCount();
  m_work.m_nColumnCount = nColumns;
  AssignColumnGroupLevels();

  CGNString value;
  std::string line;
  const EntryStep end = ForEachReportEntry(status, progress, [&](CZQFieldValueList& values, int j) {
    BeginGroupedEntry(values, j);
    line.clear();
    for (int c = 0; c < nColumns; ++c) {
      const CReportColumn& column = *m_work.m_columns.GetItem(c);
      FormatColumnValue(column, FindFirstValue(m_previousEntry, column.m_fieldId), value, kValueOneLine);
      if (c > 0)
        line += static_cast<const char*>(m_work.m_effectiveColumnSeparator);
      line += static_cast<const char*>(value);
    }
    if (nColumns > 0)
      WriteWrappedLine(line.c_str(), nullptr, true);
    m_nBreakLevel = 0;
  });
  if (end != kEntryReady)
    return end == kEntryEnd;
  WriteEndStatistics();
  EndReport();
  return true;
}
