// Keyword references: one walk over the text, the names from zqsfc's table.
#include "formkeywords.h"

#include <cstdio>
#include <cstring>

#include "csschema.h"
#include "zfcvalue.h"

namespace {

const int32_t kKeywordNull = -1;
const int kPatternDigit = 101;

// The keyword a reference between two dollar signs names; false for none.
bool FindReference(const char* pszStart, size_t length, int32_t& id)
{
  CGNString reference;
  reference.CopyNBytes(pszStart, unsigned(length));
  if (ParseKeywordText(reference, id))
    return true;
  int nRows = 0;
  const ZQKeywordRow* pRows = GetKeywordTable(&nRows);
  for (int i = 0; i < nRows; ++i)
    if (strlen(pRows[i].name) == length - 2 && strncmp(pRows[i].name, pszStart + 1, length - 2) == 0)
      return id = pRows[i].id, true;
  return false;
}

// Rewrites each reference with what the callback makes of its keyword.
template <typename F>
void RewriteReferences(CGNString& text, F replace)
{
  CGNString out;
  const char* p = text;
  while (*p) {
    const char* pClose = *p == '$' ? strchr(p + 1, '$') : nullptr;
    int32_t id = 0;
    if (pClose && FindReference(p, size_t(pClose - p + 1), id)) {
      out += replace(id);
      p = pClose + 1;
    } else {
      out += *p++;
    }
  }
  text = out;
}

}  // namespace

void ConvertKeywordReferences(CGNString& text)
{
  RewriteReferences(text, [](int32_t id) {
    CGNString number;
    number.sprintf("$-%ld$", long(id));
    return number;
  });
}

void ExpandKeywordReferences(CGNString& text, CCSSchema& form)
{
  RewriteReferences(text, [&form](int32_t id) {
    CGNString value;
    if (id != kKeywordNull)
      form.GetKeywordValue(value, int(id));
    return value;
  });
}

bool IsDigitPattern(const char* pszPattern)
{
  char digit[16];
  snprintf(digit, sizeof digit, "$-%d$", kPatternDigit);
  return pszPattern && strcmp(pszPattern, digit) == 0;
}
