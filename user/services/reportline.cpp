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
  EmitLine(pszText ? pszText : "", pszText ? strlen(pszText) : 0, bPageCheck, bConvert);
}

void CReportEngine::EmitLine(const char* pText, size_t n, bool bPageCheck, bool bConvert)
{
  // The page hook writes lines of its own before this one; none of them
  // goes through the caller's text.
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
  if (n > 0 && pText[n - 1] == '\r')
    --n;
  if (!m_pFile) {
    CGNString line;
    line.CopyNBytes(pText, unsigned(n));
    m_lines.AddItem(bConvert ? ConvertReportLine(line) : line);
    ++m_nLineCount;
  } else if (!m_bWriteError) {
    // The file's lines go through one buffer the engine keeps: a long
    // report writes tens of thousands of them.
    m_fileLine.assign(pText, n);
    m_fileLine += '\n';
    const int nWritten = bConvert ? g_lineWriter(ConvertReportLine(CGNString(m_fileLine.c_str())), m_pFile)
                                  : g_lineWriter(m_fileLine.c_str(), m_pFile);
    if (nWritten == EOF)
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
