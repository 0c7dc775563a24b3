// The text helpers of the report engine's text formats (see reporttext.h),
// and the wrapping of a text into lines of a width, which the page's
// title and margin blocks use.
#include "reporttext.h"

#include "genlist.h"
#include "mbutil.h"
#include "reportengine.h"

size_t ReportCharFit(const char* p, size_t len, size_t n)
{
  if (len <= n)
    return len;
  if (!mbIsMultiByte())
    return n ? n : 1;
  size_t i = 0;
  while (i < len) {
    const int k = mbbytesinchar(p + i);
    const size_t step = k > 0 ? size_t(k) : 1;
    // The first character always fits, even one wider than n: a line
    // that takes nothing would never end.
    if (i > 0 && i + step > n)
      break;
    i += step;
    if (i >= n)
      break;
  }
  return i < len ? i : len;
}

void PadReportText(std::string& s, size_t width)
{
  if (s.size() < width)
    s.append(width - s.size(), ' ');
}

std::string ExpandReportTabs(const char* pszText)
{
  std::string out;
  for (const char* p = pszText; *p; ++p) {
    if (*p == '\t')
      out.append(8, ' ');
    else
      out += *p;
  }
  return out;
}

void CReportEngine::SplitTextToLines(const CGNString& text, CGNStringList& lines, int nWidth, int nIndent)
{
  const size_t indent = size_t(nIndent > 0 ? nIndent : 0);
  const size_t width = size_t(nWidth > 1 ? nWidth : 1);
  const size_t limit = width + indent;
  const std::string blanks(indent, ' ');
  const std::string all(text);
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos)
      end = all.size();
    const std::string part = all.substr(start, end - start);
    if (part.size() <= width) {
      lines.AddItem((blanks + part).c_str());
    } else {
      std::string line = blanks;
      bool bWords = false;
      size_t at = 0;
      while (at < part.size()) {
        size_t next = part.find(' ', at);
        if (next == std::string::npos)
          next = part.size();
        const std::string word = part.substr(at, next - at);
        at = next + 1;
        if (word.empty())
          continue;
        if (bWords && line.size() + 1 + word.size() <= limit) {
          line += ' ';
          line += word;
          continue;
        }
        if (bWords)
          lines.AddItem(line.c_str());
        line = blanks + word;
        while (line.size() > limit) {
          const size_t cut = indent + ReportCharFit(line.data() + indent, line.size() - indent, width);
          lines.AddItem(line.substr(0, cut).c_str());
          line = blanks + line.substr(cut);
        }
        bWords = true;
      }
      lines.AddItem(line.c_str());
    }
    if (end == all.size())
      break;
    start = end + 1;
  }
}
