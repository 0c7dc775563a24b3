// The page of the text formats: the wrapping of one logical line by its
// line mode, the header and footer margin blocks, the report title, the
// column titles with their underline, and the page keyword. Every line goes
// through EmitLine, whose page hook calls back into the page parts here.
#include <string.h>

#include <algorithm>

#include "csmsg.h"
#include "csschema.h"
#include "cswfkeyword.h"
#include "reportengine.h"
#include "reporttext.h"
#include "zfcmsgcat.h"

namespace {

// The longest line a wrapped segment of modes 0 and 6 may take.
constexpr size_t kMaxSegment = 4096;

bool IsReportBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int CReportEngine::GetTextWidth() const
{
  return m_work.m_nCharsPerLine - m_work.m_nLeftMargin - m_work.m_nRightMargin;
}

void CReportEngine::WriteWrappedLine(const char* pszText, const char* pszUnderline, bool bPageCheck)
{
  if (!pszText || !*pszText) {
    EmitLine("", bPageCheck, false);
    return;
  }
  const int nMode = m_work.m_nFormat;
  if (nMode == 3 || nMode == 4) {
    if (!strchr(pszText, '\n')) {
      EmitLine(pszText, bPageCheck, false);
      return;
    }
    std::string line(pszText);
    for (char& c : line)
      if (c == '\n')
        c = ' ';
    EmitLine(line.c_str(), bPageCheck, false);
    return;
  }
  if (nMode == 5) {
    EmitLine(pszText, bPageCheck, false);
    return;
  }

  const size_t len = strlen(pszText);
  const size_t underlineLen = pszUnderline ? strlen(pszUnderline) : 0;
  std::string margin(size_t(m_work.m_nLeftMargin > 0 ? m_work.m_nLeftMargin : 0), ' ');
  int nWidth = GetTextWidth();
  size_t pos = 0;
  while (pos < len && pszText[pos] == '\n') {
    if (nMode == 1)
      EmitLine("", true, false);
    ++pos;
  }
  size_t underlineAt = 0;
  bool bFirst = true;
  std::string line;
  while (pos < len) {
    const char* rest = pszText + pos;
    const size_t restLen = len - pos;
    const size_t w = size_t(nWidth > 1 ? nWidth : 1);
    size_t n;
    if ((nMode == 1 || nMode == 2) && restLen > w) {
      n = ReportCharFit(rest, restLen, w);
      if (nMode == 1 && !IsReportBlank(rest[n]) && rest[n] != '\n') {
        for (size_t k = n; k-- > 0;) {
          if (IsReportBlank(rest[k]) || rest[k] == '\n') {
            n = k + 1;
            break;
          }
        }
      }
    } else {
      n = ReportCharFit(rest, restLen, kMaxSegment);
    }
    if (n == 0)
      n = 1;  // a character wider than the line still moves on

    size_t consumed = n;
    size_t segmentLen = n;
    bool bAtLineFeed = false;
    if (nMode != 2) {
      if (const char* lf = static_cast<const char*>(memchr(rest, '\n', n))) {
        segmentLen = size_t(lf - rest);
        consumed = segmentLen + 1;
        bAtLineFeed = true;
      }
    }

    if (margin.empty() && (nMode != 2 || !memchr(rest, '\n', segmentLen))) {
      // The segment is the line as it stands: no copy.
      EmitLine(rest, segmentLen, bPageCheck, false);
    } else {
      line = margin;
      line.append(rest, segmentLen);
      if (nMode == 2)
        std::replace(line.begin() + std::string::difference_type(margin.size()), line.end(), '\n', ' ');
      EmitLine(line.c_str(), bPageCheck, false);
    }
    if (pszUnderline) {
      line = margin;
      if (underlineAt < underlineLen)
        line.append(pszUnderline + underlineAt, std::min(segmentLen, underlineLen - underlineAt));
      EmitLine(line.c_str(), bPageCheck, false);
    }
    underlineAt += segmentLen;
    pos += consumed;
    // One blank after the segment is the break itself; so is a line feed
    // right after a full line, which would otherwise add an empty line.
    if (!bAtLineFeed && pos < len && (IsReportBlank(pszText[pos]) || pszText[pos] == '\n'))
      ++pos;
    if (nMode == 1 && bFirst) {
      // Continuation lines are indented by three more blanks and lose
      // nine characters of width.
      margin.append(3, ' ');
      nWidth -= 9;
    }
    bFirst = false;
  }
}

void CReportEngine::WriteMarginBlock(const CGNString& text, int nLines)
{
  if (ReportFormat() == CReportDefinition::kCompressed || nLines < 1)
    return;
  int nWritten = 0;
  if (!text.IsEmpty()) {
    CGNString expanded(text);
    ExpandPageKeywords(expanded);
    expanded.UnexpandSpecials();
    CGNStringList lines;
    SplitTextToLines(expanded, lines, GetTextWidth(), m_work.m_nLeftMargin);
    for (; nWritten < nLines && nWritten < lines.GetCount(); ++nWritten)
      EmitLine(*lines.GetItem(nWritten), false, false);
  }
  for (; nWritten < nLines; ++nWritten)
    EmitLine("", false, false);
}

void CReportEngine::WritePageHeader() { WriteMarginBlock(m_work.m_header, m_work.m_nTopMargin); }

void CReportEngine::WritePageFooter()
{
  // Compressed Text fills no page: its pages are only counted.
  while (ReportFormat() != CReportDefinition::kCompressed &&
         m_nLineOnPage < m_work.m_nLinesPerPage - m_work.m_nBottomMargin)
    EmitLine("", false, false);
  WriteMarginBlock(m_work.m_footer, m_work.m_nBottomMargin);
  if (m_nLineOnPage >= m_work.m_nLinesPerPage) {
    m_nLineOnPage = 0;
    ++m_nPage;
  }
}

void CReportEngine::WriteReportTitle()
{
  if (m_work.m_title.IsEmpty() || ReportFormat() == CReportDefinition::kCompressed)
    return;
  WriteWrappedLine("", nullptr, true);
  WriteWrappedLine("", nullptr, true);
  CGNString title(m_work.m_title);
  ExpandPageKeywords(title);
  title.UnexpandSpecials();
  CGNStringList lines;
  const int nWidth = GetTextWidth();
  SplitTextToLines(title, lines, nWidth, m_work.m_nLeftMargin);
  for (int i = 0; i < lines.GetCount(); ++i) {
    const CGNString& line = *lines.GetItem(i);
    const int nPad = (nWidth - int(line.GetLength())) / 2;
    std::string centred(size_t(nPad > 0 ? nPad : 0), ' ');
    centred += static_cast<const char*>(line);
    WriteWrappedLine(centred.c_str(), nullptr, true);
  }
  WriteWrappedLine("", nullptr, true);
  WriteWrappedLine("", nullptr, true);
}

void CReportEngine::WriteColumnTitles()
{
  if (m_work.m_nTitlesPer == CReportDefinition::kBreakNone)
    return;
  const bool bCompressed = ReportFormat() == CReportDefinition::kCompressed;
  std::string titles;
  for (int i = 0; i < m_work.m_columns.GetCount(); ++i) {
    const CReportColumn* pColumn = m_work.m_columns.GetItem(i);
    CGNString title(pColumn->m_title);
    title.UnexpandSpecials();
    std::string cell(title);
    if (!bCompressed) {
      const size_t width = size_t(pColumn->m_nWidth > 0 ? pColumn->m_nWidth : 0);
      cell.resize(ReportCharFit(cell.data(), cell.size(), width));
      PadReportText(cell, width);
    }
    if (i > 0)
      titles += static_cast<const char*>(m_work.m_effectiveColumnSeparator);
    titles += cell;
  }
  if (bCompressed || m_work.m_titleUnderline.IsEmpty())
    WriteWrappedLine(titles.c_str(), nullptr, true);
  else
    WriteWrappedLine(titles.c_str(), m_work.m_titleUnderline, true);

  // A page too short for its titles grows, so the first page's body has
  // room.
  if (m_nPage == 1 && m_nLineOnPage <= m_work.m_nTopMargin + 10 &&
      m_nLineOnPage >= m_work.m_nLinesPerPage - m_work.m_nBottomMargin && m_work.m_nLinesPerPage > 0)
    m_work.m_nLinesPerPage = m_nLineOnPage + m_work.m_nBottomMargin + 5;
}

void CReportEngine::EndReport()
{
  if (m_nLineOnPage != 0 && !m_work.m_footer.IsEmpty() && ReportFormat() != CReportDefinition::kCompressed)
    WritePageFooter();
}

void CReportEngine::ExpandPageKeywords(CGNString& text)
{
  CGNString page;
  page.sprintf("%d", m_nPage);
  CGNString keyword;
  GetMessageTextByNumber(GetMessageCatalog(), keyword, IDS_PAGE_KEYWORD);
  if (!keyword.IsEmpty())
    text.Replace(keyword, page);
  text.Replace("$--2$", page);
  int nKeyword = 0;
  if (ParseKeywordReference(text, nKeyword, true))
    GetKeywordText(nKeyword, text, m_pForm, true, nullptr);
  else
    ExpandKeywordText(text, m_pForm, nullptr, true);
}
