// The line output of every report writer: the page hook, the line list of a
// run without a file, and the file with its code-set conversion and its
// write-error flag. The file is open in text mode, so each line feed reaches
// it as a carriage return and a line feed.
#include <string.h>

#include <vector>

#include "mbutil.h"
#include "reportengine.h"

namespace {

int WriteReportLine(const char* pszText, FILE* pFile) { return fputs(pszText, pFile); }

CReportEngine::LineWriter g_lineWriter = WriteReportLine;

constexpr int kEucJp = 4;

}  // namespace

void CReportEngine::SetLineWriter(LineWriter writer) { g_lineWriter = writer ? writer : WriteReportLine; }

bool CReportEngine::IsConvertedCodeSet(int nCodeSet)
{
  switch (nCodeSet) {
  case 3:
  case 5:
  case 7:
  case 9:
  case 11:
  case 12:
    return true;
  default:
    return false;
  }
}

void CReportEngine::EmitLine(const char* pszText, bool bPageCheck, bool bConvert)
{
  if (bPageCheck && !m_bInPageHook && m_nLineOnPage == m_work.m_nLinesPerPage - m_work.m_nBottomMargin) {
    m_bInPageHook = true;
    WritePageFooter();
    WritePageHeader();
    if ((m_work.m_nFormat == CReportDefinition::kColumn || m_work.m_nFormat == kLineColumnSeparator) &&
        m_work.m_nTitlesPer == CReportDefinition::kBreakPage)
      WriteColumnTitles();
    m_bInPageHook = false;
  }

  // A segment that ended in CR LF is a clean line.
  CGNString line(pszText ? pszText : "");
  const unsigned int n = line.GetLength();
  if (n > 0 && static_cast<const char*>(line)[n - 1] == '\r')
    line.SubStrInBytes(0, int(n) - 1);
  if (!m_pFile) {
    m_lines.AddItem(bConvert ? ConvertReportLine(line) : line);
    ++m_nLineCount;
  } else if (!m_bWriteError) {
    line += '\n';
    if (g_lineWriter(bConvert ? ConvertReportLine(line) : line, m_pFile) == EOF)
      m_bWriteError = true;
    ++m_nLineCount;
  }
  ++m_nLineOnPage;
}

CGNString CReportEngine::ConvertReportLine(const CGNString& text) const
{
  // EUC-JP takes at most three bytes for a character of the locale's.
  std::vector<char> buffer(size_t(text.GetLength()) * 3 + 1);
  mbconvertnativestring(buffer.data(), text, kEucJp);
  return CGNString(buffer.data());
}
