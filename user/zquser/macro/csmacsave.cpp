// Writing macro files (see csmacsave.h).
#include "csmacsave.h"

#include <cstring>

#include "cscachefile.h"
#include "csmaclines.h"
#include "mbcodeset.h"
#include "mbutil.h"
#include "osfile.h"

namespace {

// "# " and the word Japanese in Shift-JIS, a blank: a line no keyword
// matches.
const char kJapaneseMarker[] = "# \x93\xFA\x96\x7B\x8C\xEA \n";

}  // namespace

CGNString ComposeMacroFileText(const CGNString& name, const CGNString& steps, const CGNString& help)
{
  CGNString text(name);
  text += '\n';
  const int nCodeSet = mbGetLocaleCodeSet();
  if (nCodeSet == mb::kSjis || nCodeSet == mb::kEucJp)
    text += kJapaneseMarker;
  text += steps;
  text += "end\n";
  CGNString helpLines(help);
  OSServerFormatString(helpLines);
  text += helpLines;
  text += '\n';
  return text;
}

bool WriteMacroFileReplacing(const CGNString& path, const CGNString& text)
{
  CCSCacheFile file(path);
  file.OmitEndRecord();
  return file.Open() && file.Write(static_cast<const char*>(text), text.GetLength()) && file.Commit();
}

bool SplitMacroFileText(const CGNString& text, CGNString& name, CGNString& steps, CGNString& help)
{
  // The walk cuts lines in a copy; their places are those of the text.
  CGNString cut(static_cast<const char*>(text));
  char* const pszStart = const_cast<char*>(static_cast<const char*>(cut));
  char* pszPos = pszStart;
  const char* pszFirst = NextMacroLine(&pszPos);
  if (!pszFirst)
    return false;
  name = pszFirst;
  const size_t nSteps = size_t(pszPos - pszStart);
  while (char* pszLine = NextMacroLine(&pszPos)) {
    if (!MacroLineBegins(pszLine, "end"))
      continue;
    const char* pszText = text;
    steps.Empty();
    steps.AppendNChars(pszText + nSteps, unsigned(size_t(pszLine - pszStart) - nSteps));
    // The help text without the file's last line end.
    const char* pszHelp = pszText + (pszPos - pszStart);
    size_t nHelp = strlen(pszHelp);
    if (nHelp > 0 && pszHelp[nHelp - 1] == '\n')
      --nHelp;
    if (nHelp > 0 && pszHelp[nHelp - 1] == '\r')
      --nHelp;
    help.Empty();
    help.AppendNChars(pszHelp, unsigned(nHelp));
    return true;
  }
  return false;
}
