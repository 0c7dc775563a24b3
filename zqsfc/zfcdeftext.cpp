// The shared lexical rules of definition text (see zfcdeftext.h).
#include "zfcdeftext.h"

#include <cstdlib>
#include <cstring>

#include "genstr.h"
#include "mbutil.h"

bool MatchDefinitionLine(const char* pszLine, const char* pszPrefix, int n)
{
  if (!pszLine || !*pszLine || !pszPrefix || n <= 0)
    return false;
  // Compared in place: every line of a file is matched against many keys,
  // and the C run time's comparison costs several times this loop. A
  // prefix shorter than n matches nothing.
  for (int i = 0; i < n; ++i)
    if (!pszPrefix[i] || pszLine[i] != pszPrefix[i])
      return false;
  return true;
}

bool NextDefinitionLine(const char** ppszCursor)
{
  if (!ppszCursor || !*ppszCursor)
    return false;
  const char* pLineFeed = mbstrchr(*ppszCursor, '\n');
  *ppszCursor = pLineFeed ? pLineFeed + 1 : nullptr;
  return *ppszCursor != nullptr;
}

namespace zfcdeftext {

// The value start of a key line; the empty text when the line is shorter
// than a prefix.
const char* ValueStart(const char* pszLine)
{
  if (!pszLine)
    return "";
  size_t n = strnlen(pszLine, kDefinitionKeyLength);
  return n < size_t(kDefinitionKeyLength) ? "" : pszLine + kDefinitionKeyLength;
}

void DropOneAmpersand(CGNString& text)
{
  unsigned n = text.GetLength();
  if (n > 0 && static_cast<const char*>(text)[n - 1] == '&') {
    CGNString cut;
    cut.CopyNBytes(text, n - 1);
    text = cut;
  }
}

}  // namespace zfcdeftext

void ReadDefinitionText(const char* pszLine, CGNString& text)
{
  text.CopyUntil(zfcdeftext::ValueStart(pszLine), '\n');
}

int32_t ReadDefinitionNumber(const char* pszLine)
{
  return int32_t(strtol(zfcdeftext::ValueStart(pszLine), nullptr, 10));
}

uint32_t ReadDefinitionId(const char* pszLine)
{
  return uint32_t(strtoul(zfcdeftext::ValueStart(pszLine), nullptr, 10));
}

void ReadDefinitionDefault(const char* pszLine, CGNString& text)
{
  ReadDefinitionText(pszLine, text);
  text.Replace('\x01', '\n');
  text.ClientFormat();
}

void ReadContinuedDefinitionValue(const char** ppszCursor, const char* pszPrefix, CGNString& text)
{
  text.Empty();
  const char* pLine = *ppszCursor;
  const char* pNext = pLine;
  bool bContinued = false;
  CGNString part;
  while (NextDefinitionLine(&pNext) && MatchDefinitionKey(pNext, pszPrefix)) {
    ReadDefinitionText(pLine, part);
    text += part;
    zfcdeftext::DropOneAmpersand(text);
    pLine = pNext;
    bContinued = true;
  }
  ReadDefinitionText(pLine, part);
  text += part;
  if (!bContinued)
    return;
  zfcdeftext::DropOneAmpersand(text);
  *ppszCursor = pLine;
  NextDefinitionLine(ppszCursor);
}
