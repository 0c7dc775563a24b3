// Macro parameters (see csmacparam.h). Positions are byte offsets; the
// searches step over whole characters.
#include "csmacparam.h"

#include <cstdlib>
#include <cstring>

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

bool IsNonZeroNumber(const CGNString& text)
{
  char* pEnd = nullptr;
  const long n = strtol(text, &pEnd, 10);
  return !text.IsEmpty() && pEnd && *pEnd == '\0' && n != 0;
}

}  // namespace

bool IsSkippedReportReference(const CGNString& text, int nOpen, int nClose)
{
  const char* psz = text;
  const int nStart = LineStart(psz, nOpen);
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

void CollectMacroParameters(const CGNString& text, CGNStringList& names)
{
  names.Free();
  const char* psz = text;
  int nOpen = NextDollar(psz, 0);
  while (nOpen >= 0) {
    const int nClose = NextDollar(psz, nOpen + 1);
    if (nClose < 0)
      break;
    if (IsSkippedReportReference(text, nOpen, nClose)) {
      nOpen = NextDollar(psz, nClose + 1);
      continue;
    }
    const char* pLine = psz + LineStart(psz, nOpen);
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
    if (!IsKeywordReference(name, false))
      names.AddUnique(name);
    nOpen = NextDollar(psz, nClose + 1);
  }
}

void MatchMacroParameters(const CGNStringList& names, const CGNStringList& callerNames,
                          const CGNStringList& callerValues, CGNStringList& values)
{
  values.Free();
  const CGNStringList& given = callerNames;
  const CGNStringList& givenValues = callerValues;
  for (int i = 0; i < names.GetCount(); ++i) {
    const CGNString& name = *names.GetItem(i);
    CGNString value;
    for (int j = 0; j < given.GetCount(); ++j) {
      if (*given.GetItem(j) == name) {
        if (j < givenValues.GetCount())
          value = *givenValues.GetItem(j);
        break;
      }
    }
    values.AddItem(value);
  }
}

void SubstituteMacroParameters(CGNString& text, const CGNStringList& names, const CGNStringList& values)
{
  const CGNStringList& n = names;
  const CGNStringList& v = values;
  for (int i = 0; i < n.GetCount() && i < v.GetCount(); ++i) {
    CGNString pattern("$");
    pattern += *n.GetItem(i);
    pattern += "$";
    text.Replace(pattern, *v.GetItem(i));
  }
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
