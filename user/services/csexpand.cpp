// Field and keyword references of workflow texts (see csexpand.h).
#include "csexpand.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "csfldinst.h"
#include "csschema.h"
#include "cswfkeyword.h"
#include "osres.h"

namespace {

bool IsFieldId(const std::string& inner)
{
  if (inner.empty())
    return false;
  for (char c : inner)
    if (!isdigit(static_cast<unsigned char>(c)))
      return false;
  return true;
}

// The value that replaces the reference; false leaves it as written.
bool ReferenceValue(const std::string& inner, CCSSchema* pForm, bool bMaskPasswords, CGNString& value)
{
  if (inner.empty() || inner.front() == ' ' || inner.back() == ' ')
    return false;
  if (IsFieldId(inner)) {
    const unsigned long id = strtoul(inner.c_str(), nullptr, 10);
    CCSFieldInstance* pField = pForm ? pForm->FindFieldInstance(ZQInternalId(id)) : nullptr;
    if (!pField)
      return false;
    if (bMaskPasswords && pField->GetValue()->IsMaskedKind())
      value = "***";
    else
      pField->GetValueText(value);
    return true;
  }
  int nKeyword = 0;
  if (inner[0] != '-' || !ParseKeywordNumber(inner.c_str(), nKeyword))
    return false;
  GetKeywordText(nKeyword, value, pForm, true, nullptr);
  return true;
}

}  // namespace

void ExpandFieldReferences(const char* pszText, CCSSchema* pForm, bool bQuote, CGNString& out, bool bMaskPasswords)
{
  const CGNString text = OSExpandEnvironmentVariables(pszText ? pszText : "");
  std::string result;
  const char* p = text;
  while (*p) {
    const char* pOpen = strchr(p, '$');
    const char* pClose = pOpen ? strchr(pOpen + 1, '$') : nullptr;
    if (!pClose) {
      result += p;
      break;
    }
    result.append(p, pOpen);
    CGNString value;
    if (!ReferenceValue(std::string(pOpen + 1, pClose), pForm, bMaskPasswords, value)) {
      // The closing dollar may open the next reference.
      result.append(pOpen, pClose);
      p = pClose;
      continue;
    }
    if (bQuote)
      value.Replace("'", "''");
    result += static_cast<const char*>(value);
    p = pClose + 1;
  }
  out = result.c_str();
}
