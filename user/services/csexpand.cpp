// The expansion of field and keyword references in texts against an open
// form (csexpand.h): one walk over the "$" pairs of the text, with the
// rules of its three callers.
#include "csexpand.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "csfldinst.h"
#include "csschema.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "osres.h"
#include "zfcschma.h"

namespace {

struct ExpandRules {
  bool bQuote = false;
  bool bDisplay = true;
  bool bCurrencyParts = false;
  bool bKeywordNumbers = true;  // "$-n$" is expanded
  bool bEmptyForMissingField = true;
  bool bEnvironment = true;  // "%NAME%" first
  bool bMaskPasswords = false;
  bool bNumericTimes = false;
};

bool AllDigits(const std::string& s)
{
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The text a field puts in: its display or text form; a currency part
// when one is asked for.
bool FieldText(CCSSchema& form, ZQInternalId id, int nPart, const ExpandRules& rules, CGNString& text)
{
  text.Empty();
  CCSFieldInstance* pField = form.FindFieldInstance(id);
  if (!pField)
    return rules.bEmptyForMissingField;
  CCSValue* pValue = pField->GetValue();
  if (!pValue || pValue->IsNull())
    return true;
  if (rules.bMaskPasswords && pValue->IsMaskedKind()) {
    text = "***";
    return true;
  }
  if (nPart > 0) {
    CGNString amount, code;
    int32_t date = 0;
    pValue->GetCurrencyParts(amount, code, date);
    if (nPart == 1)
      text = amount;
    else if (nPart == 2)
      text = code;
    else
      text = std::to_string(date).c_str();
    return true;
  }
  const int nType = pField->GetField() ? pField->GetField()->GetFieldType() : 0;
  if (rules.bNumericTimes && (nType == kFieldTypeTime || nType == kFieldTypeDate || nType == kFieldTypeTimeOfDay)) {
    const int32_t n = nType == kFieldTypeTime ? pValue->GetTimeValue()
                      : nType == kFieldTypeDate ? pValue->GetDateValue()
                                                : pValue->GetTimeOfDayValue();
    text = std::to_string(n).c_str();
  } else if (rules.bDisplay)
    pValue->GetDisplayText(text, 0, -1, 0);
  else
    pValue->ToText(text, &form);
  return true;
}

// "<status>.<1|2>" of the status history (field 15): the user who set the
// status, or when; empty when it was never set or the form keeps no
// history.
bool StatusHistoryText(CCSSchema& form, const std::string& rest, CGNString& text)
{
  const size_t dot = rest.find('.');
  if (dot == std::string::npos || !AllDigits(rest.substr(0, dot)) ||
      (rest.substr(dot + 1) != "1" && rest.substr(dot + 1) != "2"))
    return false;
  text.Empty();
  CCSFieldInstance* pField = form.FindFieldInstance(15);
  auto* pHistory = pField ? dynamic_cast<CCSStatusHistoryValue*>(pField->GetValue()) : nullptr;
  if (!pHistory)
    return true;
  std::vector<CCSStatusHistoryValue::HistoryRow> rows;
  pHistory->GetHistoryTexts(rows, &form);
  const size_t status = strtoul(rest.c_str(), nullptr, 10);
  if (status < rows.size())
    text = rest[dot + 1] == '1' ? rows[status].user : rows[status].time;
  return true;
}

// The text of one reference (without its "$"); false to keep it as written.
bool ReferenceText(CCSSchema& form, const std::string& inner, const ExpandRules& rules, CGNString& text)
{
  if (inner.empty() || inner.front() == ' ' || inner.back() == ' ')
    return false;
  if (AllDigits(inner))
    return FieldText(form, ZQInternalId(strtoul(inner.c_str(), nullptr, 10)), 0, rules, text);
  const size_t dot = inner.find('.');
  if (inner.compare(0, 3, "15.") == 0)
    return StatusHistoryText(form, inner.substr(3), text);
  if (rules.bCurrencyParts && dot != std::string::npos && AllDigits(inner.substr(0, dot)) &&
      (inner.substr(dot + 1) == "1" || inner.substr(dot + 1) == "2" || inner.substr(dot + 1) == "3")) {
    const ZQInternalId id = ZQInternalId(strtoul(inner.c_str(), nullptr, 10));
    CCSFieldInstance* pField = form.FindFieldInstance(id);
    if (pField && pField->GetField() && pField->GetField()->GetFieldType() == kFieldTypeCurrency)
      return FieldText(form, id, inner[dot + 1] - '0', rules, text);
    return false;
  }
  int nKeyword = 0;
  const std::string reference = "$" + inner + "$";
  if (inner[0] == '-' && !rules.bKeywordNumbers)
    return false;
  if (!ParseKeywordReference(reference.c_str(), nKeyword, true) || nKeyword < kKeywordNull)
    return false;
  text.Empty();
  if (nKeyword != kKeywordNull)
    GetKeywordText(nKeyword, text, &form, true, "");
  return true;
}

void Expand(const char* pszText, CCSSchema& form, const ExpandRules& rules, CGNString& out)
{
  const CGNString withEnvironment =
      rules.bEnvironment ? OSExpandEnvironmentVariables(pszText ? pszText : "") : CGNString(pszText ? pszText : "");
  const std::string source(static_cast<const char*>(withEnvironment));
  std::string result;
  size_t at = 0;
  for (size_t open = source.find('$'); open != std::string::npos;) {
    const size_t close = source.find('$', open + 1);
    if (close == std::string::npos)
      break;
    CGNString text;
    if (!ReferenceText(form, source.substr(open + 1, close - open - 1), rules, text)) {
      // Its closing "$" may open the next reference.
      open = close;
      continue;
    }
    std::string inserted(static_cast<const char*>(text));
    if (rules.bQuote) {
      for (size_t q = inserted.find('\''); q != std::string::npos; q = inserted.find('\'', q + 2))
        inserted.insert(q, 1, '\'');
    }
    result.append(source, at, open - at);
    result += inserted;
    at = close + 1;
    open = source.find('$', at);
  }
  result.append(source, at, std::string::npos);
  out = result.c_str();
}

}  // namespace

void ExpandFieldReferences(const char* pszText, CCSSchema& form, bool bQuote, bool bDisplay, CGNString& out,
                           bool bCurrencyParts, bool bMaskPasswords, bool bNumericTimes)
{
  ExpandRules rules;
  rules.bMaskPasswords = bMaskPasswords;
  rules.bNumericTimes = bNumericTimes;
  rules.bQuote = bQuote;
  rules.bDisplay = bDisplay;
  rules.bCurrencyParts = bCurrencyParts;
  Expand(pszText, form, rules, out);
}

void ExpandMacroParameterValue(const char* pszText, CCSSchema& form, CGNString& out)
{
  const CGNString withEnvironment = OSExpandEnvironmentVariables(pszText ? pszText : "");
  int nKeyword = 0;
  if (ParseKeywordReference(withEnvironment, nKeyword, true) && nKeyword >= kKeywordNull) {
    out.Empty();
    if (nKeyword != kKeywordNull)
      GetKeywordText(nKeyword, out, &form, true, "");
    return;
  }
  ExpandRules rules;
  rules.bKeywordNumbers = false;
  rules.bEnvironment = false;
  Expand(withEnvironment, form, rules, out);
}

bool ExpandFormReferences(CCSSchema& form, CGNString& text)
{
  CGNString expanded;
  ExpandFieldReferences(text, form, false, true, expanded, false);
  text = expanded;
  return true;
}
