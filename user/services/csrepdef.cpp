// The report definition's texts (see csrepdef.h): the "Report: " line with
// its keyed items, the whole style-file body, and reading a style file.
#include "csrepdef.h"

#include <algorithm>
#include <cstdio>

#include "csmsg.h"
#include "oskeepawake.h"
#include "zfclist.h"

namespace {

using namespace ReportText;

constexpr int kMinChars = 40;
constexpr int kMaxPage = 4096;

bool ReportLineStarts(const char* pszText, const char* pszPrefix) { return strncmp(pszText, pszPrefix, strlen(pszPrefix)) == 0; }

// Break codes of the text: 1-5 the sort fields, 6 Request, 7 Page, 8 None.
int ReadBreak(long n)
{
  if (n >= 1 && n <= 5)
    return int(n) + 2;
  if (n == 6)
    return CReportDefinition::kBreakRequest;
  if (n == 8)
    return CReportDefinition::kBreakNone;
  return CReportDefinition::kBreakPage;
}

int WriteBreak(int n)
{
  if (n >= 3 && n <= 7)
    return n - 2;
  if (n == CReportDefinition::kBreakRequest)
    return 6;
  if (n == CReportDefinition::kBreakNone)
    return 8;
  return 7;
}

void AddNumber(CGNString& text, int nKey, int nValue)
{
  CGNString item;
  item.sprintf("%d=%d%c", nKey, nValue, kItemEnd);
  text += item;
}

// The item's text without the item separator and line breaks: the line
// holds no escape for them, and one kept would end the item (or the line)
// early and read back what follows as items of their own.
void AddText(CGNString& text, int nKey, const CGNString& value)
{
  CGNString item;
  item.sprintf("%d=", nKey);
  text += item;
  for (const char* p = value; *p; ++p)
    if (*p != kItemEnd && *p != '\r' && *p != '\n')
      text += *p;
  text += kItemEnd;
}

}  // namespace

CReportDefinition& CReportDefinition::operator=(const CReportDefinition& src)
{
  if (this == &src)
    return *this;
  m_nFormat = src.m_nFormat;
  m_columns = src.m_columns;
  m_sort = src.m_sort;
  m_statistics = src.m_statistics;
  m_title = src.m_title;
  m_header = src.m_header;
  m_footer = src.m_footer;
  m_columnSeparator = src.m_columnSeparator;
  m_effectiveColumnSeparator = src.m_effectiveColumnSeparator;
  m_titleSeparator = src.m_titleSeparator;
  m_requestSeparator = src.m_requestSeparator;
  m_effectiveRequestSeparator = src.m_effectiveRequestSeparator;
  m_nOrientation = src.m_nOrientation;
  m_nLinesPerPage = src.m_nLinesPerPage;
  m_nTopMargin = src.m_nTopMargin;
  m_nBottomMargin = src.m_nBottomMargin;
  m_nCharsPerLine = src.m_nCharsPerLine;
  m_nLeftMargin = src.m_nLeftMargin;
  m_nRightMargin = src.m_nRightMargin;
  m_nColumnCount = src.m_nColumnCount;
  m_nTitlesPer = src.m_nTitlesPer;
  m_nPageBreakPer = src.m_nPageBreakPer;
  m_bTruncate = src.m_bTruncate;
  m_name = src.m_name;
  m_comment = src.m_comment;
  m_nKind = src.m_nKind;
  m_nLocation = src.m_nLocation;
  m_locationText = src.m_locationText;
  m_pQualification = src.m_pQualification;
  return *this;
}

bool CReportDefinition::Equals(const CReportDefinition& o) const
{
  return m_nFormat == o.m_nFormat && m_columns.Equals(o.m_columns) && m_sort.Equals(o.m_sort) &&
         m_statistics.Equals(o.m_statistics) && m_title == o.m_title && m_header == o.m_header &&
         m_footer == o.m_footer && m_columnSeparator == o.m_columnSeparator &&
         m_titleSeparator == o.m_titleSeparator && m_requestSeparator == o.m_requestSeparator &&
         m_effectiveColumnSeparator == o.m_effectiveColumnSeparator && m_nLinesPerPage == o.m_nLinesPerPage &&
         m_nTopMargin == o.m_nTopMargin && m_nBottomMargin == o.m_nBottomMargin &&
         m_nCharsPerLine == o.m_nCharsPerLine && m_nLeftMargin == o.m_nLeftMargin &&
         m_nRightMargin == o.m_nRightMargin && m_nColumnCount == o.m_nColumnCount &&
         m_nTitlesPer == o.m_nTitlesPer && m_nPageBreakPer == o.m_nPageBreakPer && m_bTruncate == o.m_bTruncate &&
         m_name == o.m_name && m_comment == o.m_comment && m_nKind == o.m_nKind && m_nLocation == o.m_nLocation &&
         m_locationText == o.m_locationText && m_nOrientation == o.m_nOrientation &&
         m_pQualification == o.m_pQualification;
}

bool CReportDefinition::ParseReportLine(const CGNString& text, CZQStatusList&)
{
  if (!ReportLineStarts(text, kReportPrefix))
    return false;
  CGNString rest(static_cast<const char*>(text) + sizeof kReportPrefix - 1);
  CGNStringList items;
  rest.Split(items, kItemEnd);
  for (int i = 0; i < items.GetCount(); ++i) {
    const char* pszItem = *items.GetItem(i);
    const char* pszEquals = strchr(pszItem, '=');
    if (!pszEquals)
      continue;
    const CGNString value(pszEquals + 1);
    const long n = atol(value);
    // Page numbers within what the Page Setup page takes.
    const int nPage = int(std::clamp(n, 0L, long(kMaxPage)));
    switch (atoi(pszItem)) {
    case 1: m_nFormat = (n >= 2 && n <= 5) ? int(n) : kRecord; break;
    case 2: m_columns.Parse(value); break;
    case 4: m_title = value; break;
    case 5: m_header = value; break;
    case 6: m_footer = value; break;
    case 7: m_nLinesPerPage = int(std::clamp(n, -1L, long(kMaxPage))); break;
    case 8: m_nTopMargin = nPage; break;
    case 9: m_nBottomMargin = nPage; break;
    // -1 is a width not yet set: it stays unset through a rewrite.
    case 10: m_nCharsPerLine = n == -1 ? -1 : int(std::clamp(n, long(kMinChars), long(kMaxPage))); break;
    case 11: m_nLeftMargin = nPage; break;
    case 12: m_nRightMargin = nPage; break;
    case 13: m_columnSeparator = value; break;
    case 16: m_titleSeparator = value; break;
    case 17: m_requestSeparator = value; break;
    case 18: m_bTruncate = n != 1; break;
    case 19: m_nTitlesPer = ReadBreak(n); break;
    case 20: m_nPageBreakPer = ReadBreak(n); break;
    case 21: m_nKind = n == 1 ? 0 : n == 2 ? 1 : -1; break;
    case 22: m_locationText = value; break;
    case 23: m_nOrientation = int(n); break;
    case 30: m_nLocation = int(n); break;
    default: break;  // 3 (the name line holds it), 14, 15, 24-29: others' keys
    }
  }
  return true;
}

bool CReportDefinition::ParseReportDefinition(const CGNString& text, CZQStatusList& status)
{
  *this = CReportDefinition();
  bool bNamed = false, bCommented = false;
  const char* p = text;
  while (*p) {
    // A line ends at the first CR or LF: a text of LF lines whose comment
    // holds CR LF (as this writer leaves it) keeps its lines apart.
    const char* pEnd = p + strcspn(p, "\r\n");
    CGNString line;
    line.CopyNBytes(p, unsigned(pEnd - p));
    for (p = pEnd; *p == '\r' || *p == '\n'; ++p) {
    }
    bool bRead = true;
    if (ReportLineStarts(line, kReportPrefix))
      bRead = ParseReportLine(line, status);
    else if (ReportLineStarts(line, kSortPrefix))
      bRead = m_sort.ParseSortLine(line);
    else if (ReportLineStarts(line, kStatisticsPrefix))
      bRead = m_statistics.ParseStatisticsLine(line, status);
    else if (!bNamed) {
      m_name = line;
      CutReportName(m_name);
      bNamed = true;
    } else if (bCommented) {
      // A comment of several lines comes back whole.
      if (!m_comment.IsEmpty())
        m_comment += "\r\n";
      m_comment += line;
    } else if (ReportLineStarts(line, "end")) {
      bCommented = true;
    }
    if (!bRead) {
      status.AddMessage(IDS_REPORT_STYLE_UNREADABLE, 2);
      return false;
    }
  }
  return true;
}

bool CReportDefinition::ReadReportDefinitionFile(const CGNString& path, CZQStatusList& status)
{
  OSKeepAwake awake;
  FILE* pFile = fopen(path, "rb");
  if (!pFile)
    return false;
  CGNString text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pFile)) > 0;)
    text.AppendNChars(buffer, unsigned(n));
  fclose(pFile);
  if (ParseReportDefinition(text, status))
    return true;
  // A style refused from a file is named by its file.
  CZQStatusStruct* pFirst = status.GetCount() > 0 ? status.GetItem(0) : nullptr;
  if (pFirst && pFirst->GetMessageNum() == IDS_REPORT_STYLE_UNREADABLE) {
    status.RemoveAll(true);
    status.AddFormattedMessage(IDS_REPORT_STYLE_FILE_UNREADABLE, path, 2);
  }
  return false;
}

CGNString CReportDefinition::FormatItems(bool bMacro) const
{
  CGNString text;
  const bool bKept = m_nFormat == kColumn || m_nFormat == kCompressed || (!bMacro && m_nFormat == kCsv);
  AddNumber(text, 1, bKept ? m_nFormat : kRecord);
  AddText(text, 3, m_name);
  AddText(text, 4, m_title);
  AddText(text, 5, m_header);
  AddText(text, 6, m_footer);
  AddText(text, 13, m_columnSeparator);
  AddNumber(text, 23, m_nOrientation);
  AddNumber(text, 7, m_nLinesPerPage);
  AddNumber(text, 10, m_nCharsPerLine);
  AddNumber(text, 8, m_nTopMargin);
  AddNumber(text, 9, m_nBottomMargin);
  AddNumber(text, 11, m_nLeftMargin);
  AddNumber(text, 12, m_nRightMargin);
  AddNumber(text, 20, WriteBreak(m_nPageBreakPer));
  AddText(text, 16, m_titleSeparator);
  AddText(text, 17, m_requestSeparator);
  AddNumber(text, 18, m_bTruncate ? 2 : 1);
  AddNumber(text, 19, WriteBreak(m_nTitlesPer));
  AddText(text, 2, m_columns.Format());
  text += '\n';
  if (m_sort.GetCount() > 0) {
    text += m_sort.FormatSortLine();
    text += '\n';
  }
  // A macro reads its statistics line back as a step of its own, so a
  // Report step read from a macro has none: writing an empty one would add
  // a step on every rewrite.
  if (!bMacro || m_statistics.GetCount() > 0) {
    text += m_statistics.FormatStatisticsLine();
    text += '\n';
  }
  return text;
}

CGNString CReportDefinition::FormatReportDefinition() const
{
  CGNString text(m_name);
  text += '\n';
  text += kReportPrefix;
  text += kItemEnd;
  text += FormatItems(false);
  text += "end\n";
  text += m_comment;
  return text;
}

CGNString CReportDefinition::FormatReportLineForMacro() const
{
  CGNString text;
  text += kItemEnd;
  AddNumber(text, 21, 1);
  text += FormatItems(true);
  text += m_comment;
  return text;
}

bool FitReportMargins(int& nSize, int& nFirst, int& nSecond, int nRoom)
{
  // In long: margins of up to 4,096 each never overflow the sum.
  if (long(nSize) - nFirst - nSecond >= nRoom && nFirst >= 0 && nSecond >= 0)
    return false;
  nSize = std::max(nSize, nRoom);
  nFirst = nSecond = (nSize - nRoom) / 2;
  return true;
}

void CReportDefinition::FitMarginsToLine()
{
  if (m_nCharsPerLine > 0 && long(m_nCharsPerLine) - m_nLeftMargin - m_nRightMargin < 1)
    FitReportMargins(m_nCharsPerLine, m_nLeftMargin, m_nRightMargin, kReportMinLineRoom);
}

void CReportDefinition::ResetPageLayout()
{
  m_nCharsPerLine = 80;
  m_nLinesPerPage = 66;
  m_nTopMargin = m_nBottomMargin = m_nLeftMargin = m_nRightMargin = 0;
  m_title.Empty();
  m_header.Empty();
  m_footer.Empty();
  m_columnSeparator.Empty();
  m_titleSeparator.Empty();
  m_requestSeparator.Empty();
  m_nTitlesPer = m_nPageBreakPer = kBreakNone;
}
