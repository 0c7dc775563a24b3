// The separators of a report definition as output writes them (see
// csrepdef.h): the column separator, the underline of the column titles
// and the lines between requests, each at most 1024 characters wide.
#include <algorithm>

#include "csrepdef.h"
#include "genlist.h"

namespace {

constexpr unsigned kMaxSeparator = 1024;

// Escapes turned into characters and line feeds into blanks.
CGNString PrepareSeparator(const CGNString& text)
{
  CGNString out(text);
  out.UnexpandSpecials();
  out.Replace('\n', ' ');
  return out;
}

}  // namespace

void CReportDefinition::PrepareSeparators()
{
  if (m_nCharsPerLine < 0)
    return;
  m_effectiveColumnSeparator = PrepareSeparator(m_columnSeparator);
  if (m_effectiveColumnSeparator.IsEqualNoCase(CGNString("TAB")))
    m_effectiveColumnSeparator = "\t";
  const unsigned nSeparator = m_effectiveColumnSeparator.GetLength();

  const CGNString pattern = PrepareSeparator(m_titleSeparator);
  m_titleUnderline.Empty();
  if (!pattern.IsEmpty()) {
    unsigned nRunning = 0;
    for (int i = 0; i < m_columns.GetCount(); ++i) {
      if (i > 0) {
        m_titleUnderline += m_effectiveColumnSeparator;
        nRunning += nSeparator;
      }
      nRunning = std::min(nRunning + unsigned(std::max(m_columns.GetItem(i)->m_nWidth, 0)), kMaxSeparator);
      while (m_titleUnderline.GetLength() < nRunning)
        m_titleUnderline += pattern;
      m_titleUnderline.Truncate(nRunning);
    }
  }

  long nWidth = 0;
  if (m_columns.GetCount() > 0) {
    if (m_nFormat == kColumn) {
      for (int i = 0; i < m_columns.GetCount(); ++i)
        nWidth += std::max(m_columns.GetItem(i)->m_nWidth, 0) + (i > 0 ? long(nSeparator) : 0);
    } else {
      nWidth = long(m_nCharsPerLine) - m_nRightMargin - m_nLeftMargin;
    }
  }
  if (nWidth > long(kMaxSeparator) - 1)
    nWidth = kMaxSeparator;
  m_effectiveRequestSeparator.Empty();
  if (nWidth <= 0)
    return;
  CGNString text(m_requestSeparator);
  text.UnexpandSpecials();
  if (text.GetAt(0) == '\n')
    m_effectiveRequestSeparator = "\r\n";
  CGNStringList pieces;
  text.Split(pieces, '\n');
  for (int i = 0; i < pieces.GetCount(); ++i) {
    const CGNString& piece = *pieces.GetItem(i);
    if (!piece.IsEmpty()) {
      CGNString line;
      while (line.GetLength() < unsigned(nWidth))
        line += piece;
      line.Truncate(unsigned(nWidth));
      m_effectiveRequestSeparator += line;
    }
    m_effectiveRequestSeparator += "\r\n";
  }
}
