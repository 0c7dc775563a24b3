// Line ends of macro step lines (see csmaclines.h).
#include "csmaclines.h"

#include <cstring>

#include "mbutil.h"

namespace {

// The character after the one at p, in the multibyte library's code set;
// a lead byte at the end of the text is one character.
const char* NextCharacter(const char* p)
{
  const int n = mbbytesinchar(p);
  for (int i = 1; i < n; ++i) {
    if (!p[i])
      return p + i;
  }
  return p + (n > 1 ? n : 1);
}

// The newline of a "Query: " or "Form-final: " line: the first newline,
// unless a character 1 stands before it but not directly before it; then
// the earlier of the newline after "<1>cMark" and the newline of "<1>\n".
const char* QueryLineEnd(const char* pszLine, char cMark)
{
  const char* pNewline = FindMacroBytes(pszLine, "\n");
  const char* pOne = FindMacroBytes(pszLine, "\x01");
  if (!pNewline || !pOne || pOne > pNewline || pOne + 1 == pNewline)
    return pNewline;
  const char mark[] = {'\x01', cMark, '\0'};
  const char* pMarked = FindMacroBytes(pszLine, mark);
  const char* pClosed = FindMacroBytes(pszLine, "\x01\n");
  if (pClosed && (!pMarked || pClosed < pMarked))
    return pClosed + 1;
  if (pMarked)
    return FindMacroBytes(pMarked, "\n");
  return pNewline;
}

const char* LineEnd(const char* pszLine)
{
  if (MacroLineBegins(pszLine, "Submit: ") || MacroLineBegins(pszLine, "Modify-bulk: ")) {
    const char* p = FindMacroBytes(pszLine, "\x01\n");
    return p ? p + 1 : nullptr;
  }
  if (MacroLineBegins(pszLine, "Submit-display: ")) {
    const char* pOne = FindMacroBytes(pszLine, "\x01\n");
    const char* pBar = FindMacroBytes(pszLine, "|\n");
    if (pOne && (!pBar || pOne < pBar))
      return pOne + 1;
    return pBar ? pBar + 1 : nullptr;
  }
  if (MacroLineBegins(pszLine, "Query: "))
    return QueryLineEnd(pszLine, '\x02');
  if (MacroLineBegins(pszLine, "Form-final: "))
    return QueryLineEnd(pszLine, '@');
  return FindMacroBytes(pszLine, "\n");
}

}  // namespace

bool MacroLineBegins(const char* pszText, const char* pszKeyword)
{
  return pszKeyword && strncmp(pszText, pszKeyword, strlen(pszKeyword)) == 0;
}

const char* FindMacroBytes(const char* pszText, const char* pszPattern)
{
  const size_t n = strlen(pszPattern);
  for (const char* p = pszText; *p; p = NextCharacter(p)) {
    if (strncmp(p, pszPattern, n) == 0)
      return p;
  }
  return nullptr;
}

char* NextMacroLine(char** ppszPos)
{
  char* pszLine = *ppszPos;
  if (!pszLine || !*pszLine)
    return nullptr;
  char* pEnd = const_cast<char*>(LineEnd(pszLine));
  if (!pEnd) {
    *ppszPos = pszLine + strlen(pszLine);
    return pszLine;
  }
  *ppszPos = pEnd + 1;
  *pEnd = '\0';
  if (pEnd > pszLine && pEnd[-1] == '\r')
    pEnd[-1] = '\0';
  return pszLine;
}
