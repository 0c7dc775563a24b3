// Reading a macro file: the bytes as they are (binary), Japanese code-set
// conversion in memory (the file itself is never rewritten), parameters,
// then the parse.
#include "csmacplay.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "csadapter.h"
#include "csmacparam.h"
#include "csmacres.h"
#include "cswflog.h"
#include "mbcodeset.h"
#include "mbutil.h"
#include "oskeepawake.h"

namespace {

// Macro files are a few kilobytes; anything far larger is no macro.
const long kMaxMacroFile = 1024 * 1024;

bool IsJapaneseCodeSet(int nCodeSet)
{
  return nCodeSet == mb::kSjis || nCodeSet == mb::kEucJp;
}

}  // namespace

// The text in the locale's Japanese code set when the file was written in
// the other one; anything that fails leaves the text as read.
void ConvertMacroFileCodeSet(const char* pszPath, CGNString& text)
{
  const int nLocale = mbGetLocaleCodeSet();
  if (!IsJapaneseCodeSet(nLocale))
    return;
  FILE* pFile = fopen(pszPath, "rb");
  if (!pFile)
    return;
  const int nFile = DetectJPCodeType(pFile);
  fclose(pFile);
  if (!IsJapaneseCodeSet(nFile) || nFile == nLocale)
    return;
  const size_t nSize = mbConvertedSize(text.GetLength(), nLocale);
  char* pszOut = static_cast<char*>(malloc(nSize + 1));
  if (!pszOut)
    return;
  if (convertStrExt(text, nFile, pszOut, nLocale))
    text = pszOut;
  free(pszOut);
}

bool CCSMacroPlayer::ReadMacroFile(const char* pszPath, const CGNStringList* pNames, const CGNStringList* pValues,
                                   bool bLeaveParameters)
{
  if (m_bTrace) {
    GetWorkflowLog().WriteMacroLogHeader();
    CGNString format, line;
    format.LoadStringResource(IDS_MACRO_IMPORT_FILE);
    line.sprintf(format, pszPath);
    Trace(line, 6, true);
  }
  m_path = pszPath;
  m_readError.Empty();
  OSKeepAwake awake;
  m_steps.Free();

  FILE* pFile = fopen(pszPath, "rb");
  if (!pFile)
    return false;
  // Read as bytes: the parse drops a carriage return before a newline, and
  // a NUL byte or a file past the limit makes the file no macro file.
  CGNString text;
  char buffer[4096];
  size_t n;
  long nTotal = 0;
  bool bRefused = false;
  while (!bRefused && (n = fread(buffer, 1, sizeof buffer - 1, pFile)) > 0) {
    nTotal += long(n);
    bRefused = nTotal > kMaxMacroFile || memchr(buffer, '\0', n) != nullptr;
    buffer[n] = '\0';
    text += buffer;
  }
  fclose(pFile);
  if (bRefused || text.IsEmpty() || text.GetAt(0) == '\n' || text.GetAt(0) == '\r') {
    ShowReadError(IDS_MACRO_BAD_FILE, pszPath);
    return false;
  }
  ConvertMacroFileCodeSet(pszPath, text);

  if (!bLeaveParameters) {
    CGNStringList names;
    CollectMacroParameters(text, names);
    if (names.GetCount() > 0) {
      CGNStringList values;
      if (!pNames) {
        if (!m_pSession || !m_pSession->AskMacroParameters(names, values))
          return false;
      } else {
        MatchMacroParameters(names, *pNames, pValues ? *pValues : CGNStringList(), values);
      }
      const int nBad = FindControlCharacterValue(values);
      if (nBad >= 0) {
        ShowReadError(IDS_MACRO_BAD_PARAMETER, *names.GetItem(nBad));
        return false;
      }
      SubstituteMacroParameters(text, names, values);
      if (m_bTrace)
        TraceMacroParameters(names, values);
    }
  }
  return ParseMacroText(text, nullptr);
}
