// Macro parameters (see csmacparam.h). Positions are byte offsets; the
// searches step over whole characters.
#include "csmacparam.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "csmaclines.h"
#include "csmacres.h"
#include "cswflog.h"
#include "cswfkeyword.h"

namespace {

// The byte offset of the next "$" at or after nFrom, -1 for none.
int NextDollar(const char* pszText, int nFrom)
{
  const char* p = FindMacroBytes(pszText + nFrom, "$");
  return p ? int(p - pszText) : -1;
}

// The offset where the line holding nPos begins.
int LineStart(const char* pszText, int nPos)
{
  while (nPos > 0 && pszText[nPos - 1] != '\n')
    --nPos;
  return nPos;
}

// Follows the start of the current line as the positions asked for grow,
// so that a text of one long line costs one pass, not one per position.
class LineTracker {
public:
  explicit LineTracker(const char* pszText) : m_pszText(pszText) {}
  int StartOf(int nPos)
  {
    for (; m_nScanned < nPos; ++m_nScanned)
      if (m_pszText[m_nScanned] == '\n')
        m_nStart = m_nScanned + 1;
    return m_nStart;
  }

private:
  const char* m_pszText;
  int m_nScanned = 0, m_nStart = 0;
};

bool IsNonZeroNumber(const CGNString& text)
{
  char* pEnd = nullptr;
  const long n = strtol(text, &pEnd, 10);
  return !text.IsEmpty() && pEnd && *pEnd == '\0' && n != 0;
}

}  // namespace

namespace {

bool IsSkippedReportReference(const CGNString& text, int nOpen, int nClose, int nStart)
{
  const char* psz = text;
  if (nOpen == 0 || nStart == nOpen || nStart == 0)
    return false;
  CGNString inner;
  inner.CopyNBytes(psz + nOpen + 1, unsigned(nClose - nOpen - 1));
  if (!IsKeywordReference(inner, false) && !IsNonZeroNumber(inner))
    return false;
  // The line is taken from its first letter.
  const char* pLine = psz + nStart;
  while (*pLine && *pLine != '\n' && !((*pLine >= 'A' && *pLine <= 'Z') || (*pLine >= 'a' && *pLine <= 'z')))
    ++pLine;
  return MacroLineBegins(pLine, "Report: ") || MacroLineBegins(pLine, "Statistics: ") || MacroLineBegins(pLine, "report-sort: ");
}

}  // namespace

bool IsSkippedReportReference(const CGNString& text, int nOpen, int nClose)
{
  return IsSkippedReportReference(text, nOpen, nClose, LineStart(text, nOpen));
}

void CollectMacroParameters(const CGNString& text, CGNStringList& names)
{
  names.Free();
  std::unordered_set<std::string> seen;
  const char* psz = text;
  LineTracker lines(psz);
  int nOpen = NextDollar(psz, 0);
  while (nOpen >= 0) {
    const int nClose = NextDollar(psz, nOpen + 1);
    if (nClose < 0)
      break;
    const int nStart = lines.StartOf(nOpen);
    if (IsSkippedReportReference(text, nOpen, nClose, nStart)) {
      nOpen = NextDollar(psz, nClose + 1);
      continue;
    }
    const char* pLine = psz + nStart;
    if (MacroLineBegins(pLine, "Set-user: ") || MacroLineBegins(pLine, "Set-user-force: ")) {
      const char* pEnd = strchr(psz + nOpen, '\n');
      if (!pEnd)
        break;
      nOpen = NextDollar(psz, int(pEnd - psz) + 1);
      continue;
    }
    if (nClose - nOpen - 1 > 254) {
      nOpen = nClose;
      continue;
    }
    CGNString name;
    name.CopyNBytes(psz + nOpen + 1, unsigned(nClose - nOpen - 1));
    if (!IsKeywordReference(name, false) && seen.insert(static_cast<const char*>(name)).second)
      names.AddItem(name);
    nOpen = NextDollar(psz, nClose + 1);
  }
}

void MatchMacroParameters(const CGNStringList& names, const CGNStringList& callerNames,
                          const CGNStringList& callerValues, CGNStringList& values)
{
  values.Free();
  // The first of equal caller names counts.
  std::unordered_map<std::string, int> given;
  for (int j = 0; j < callerNames.GetCount(); ++j)
    given.emplace(static_cast<const char*>(*callerNames.GetItem(j)), j);
  for (int i = 0; i < names.GetCount(); ++i) {
    CGNString value;
    const auto found = given.find(static_cast<const char*>(*names.GetItem(i)));
    if (found != given.end() && found->second < callerValues.GetCount())
      value = *callerValues.GetItem(found->second);
    values.AddItem(value);
  }
}

void SubstituteMacroParameters(CGNString& text, const CGNStringList& names, const CGNStringList& values)
{
  std::unordered_map<std::string, int> index;
  for (int i = 0; i < names.GetCount() && i < values.GetCount(); ++i)
    index.emplace(static_cast<const char*>(*names.GetItem(i)), i);
  if (index.empty())
    return;
  // One pass: each $name$ pair is replaced by its value, and what a value
  // holds is never read again for further pairs.
  const char* psz = text;
  std::string out;
  out.reserve(size_t(text.GetLength()));
  int nCopied = 0;
  int nOpen = NextDollar(psz, 0);
  while (nOpen >= 0) {
    const int nClose = NextDollar(psz, nOpen + 1);
    if (nClose < 0)
      break;
    const auto found = index.find(std::string(psz + nOpen + 1, size_t(nClose - nOpen - 1)));
    if (found == index.end()) {
      // The closing dollar may open the next pair.
      nOpen = nClose;
      continue;
    }
    out.append(psz + nCopied, size_t(nOpen - nCopied));
    out += static_cast<const char*>(*values.GetItem(found->second));
    nCopied = nClose + 1;
    nOpen = NextDollar(psz, nCopied);
  }
  out.append(psz + nCopied);
  text = out.c_str();
}

int FindControlCharacterValue(const CGNStringList& values)
{
  for (int i = 0; i < values.GetCount(); ++i) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(static_cast<const char*>(*values.GetItem(i)));
         *p; ++p) {
      if (*p < 0x20 || *p == 0x7F)
        return i;
    }
  }
  return -1;
}

void TraceMacroParameters(const CGNStringList& names, const CGNStringList& values)
{
  CWorkflowLog& log = GetWorkflowLog();
  CGNString heading;
  heading.LoadStringResource(IDS_MACRO_PARAMETERS);
  log.WriteMacroTrace(heading, 14, false);
  for (int i = 0; i < names.GetCount() && i < values.GetCount(); ++i) {
    CGNString pair;
    pair.sprintf("%s=%s", static_cast<const char*>(*names.GetItem(i)), static_cast<const char*>(*values.GetItem(i)));
    log.WriteMacroTrace(pair, 17, true);
  }
}
