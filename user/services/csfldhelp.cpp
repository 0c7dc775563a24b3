// Field descriptions for the field help (see csfldhelp.h).
#include "csfldhelp.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "csmsg.h"
#include "zfclimit.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"
#include "zfcvalue.h"

namespace {

enum { kModeSubmit = 0, kModeDisplay = 1, kModeSearch = 2, kModeModify = 3, kModeModifyAll = 4 };

const char* const kPatternKeywords[] = {"DIGIT", "ALPHA", "ALNUM", "PRINT", "UPPER", "LOWER", "MENU"};
const int kFirstPatternKeyword = 101;

CGNString Text(int nMessage)
{
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, nMessage);
  return text;
}

// The message's text with one or two texts in its "%s" places; the
// message text is ours, its arguments the definition's.
CGNString Formatted(int nMessage, const char* pszFirst, const char* pszSecond = "")
{
  const CGNString format = Text(nMessage);
  const int n = snprintf(nullptr, 0, format, pszFirst, pszSecond);
  if (n < 0)
    return CGNString();
  std::string buffer(size_t(n) + 1, '\0');
  snprintf(&buffer[0], buffer.size(), format, pszFirst, pszSecond);
  return CGNString(buffer.c_str());
}

void AddLine(CGNString& text, const CGNString& line)
{
  text += line;
  text += "\n";
}

int TypeMessage(int type)
{
  switch (type) {
  case kFieldTypeChar:
  case kFieldTypeReservedChar:
    return IDS_FIELDHELP_CHAR;
  case kFieldTypeDiary:
    return IDS_FIELDHELP_DIARY;
  case kFieldTypeEnum:
    return IDS_FIELDHELP_SELECTION;
  case kFieldTypeInteger:
    return IDS_FIELDHELP_INTEGER;
  case kFieldTypeReal:
    return IDS_FIELDHELP_REAL;
  case kFieldTypeTime:
    return IDS_FIELDHELP_DATETIME;
  case kFieldTypeAttach:
    return IDS_FIELDHELP_ATTACHMENT;
  case kFieldTypeDecimal:
    return IDS_FIELDHELP_DECIMAL;
  case kFieldTypeCurrency:
    return IDS_FIELDHELP_CURRENCY;
  case kFieldTypeDate:
    return IDS_FIELDHELP_DATE;
  case kFieldTypeTimeOfDay:
    return IDS_FIELDHELP_TIME;
  default:
    return 0;
  }
}

// The pattern with its keyword references by name: "$-101$" shows as
// "$DIGIT$"; every other text stays as written.
CGNString PatternText(const char* p)
{
  CGNString out;
  while (*p) {
    if (*p == '$') {
      const char* q = p + 1 + (p[1] == '-');
      char* pEnd = nullptr;
      const long n = isdigit(static_cast<unsigned char>(*q)) ? strtol(q, &pEnd, 10) : 0;
      const char* pszName = pEnd && *pEnd == '$' ? GetPatternKeywordName(int(n)) : nullptr;
      if (pszName) {
        out += "$";
        out += pszName;
        out += "$";
        p = pEnd + 1;
        continue;
      }
    }
    const char sz[2] = {*p++, '\0'};
    out += sz;
  }
  return out;
}

// "Range: low to high" of numeric limits that set one.
bool RangeTexts(const CZQFieldLimit& limit, CGNString& low, CGNString& high)
{
  if (!limit.HasRange())
    return false;
  const ZQFieldLimitStruct& l = limit.GetLimitStruct();
  char sz[32];
  switch (l.dataType) {
  case ZQDATA_TYPE_INTEGER:
    snprintf(sz, sizeof sz, "%ld", long(l.u.intLimits.rangeLow));
    low = sz;
    snprintf(sz, sizeof sz, "%ld", long(l.u.intLimits.rangeHigh));
    high = sz;
    return true;
  case ZQDATA_TYPE_REAL:
    FormatRealText(low, l.u.realLimits.rangeLow, l.u.realLimits.precision, true);
    FormatRealText(high, l.u.realLimits.rangeHigh, l.u.realLimits.precision, true);
    return true;
  case ZQDATA_TYPE_DECIMAL:
    low = l.u.decimalLimits.rangeLow ? l.u.decimalLimits.rangeLow : "";
    high = l.u.decimalLimits.rangeHigh ? l.u.decimalLimits.rangeHigh : "";
    return true;
  case ZQDATA_TYPE_CURRENCY:
    low = l.u.currencyLimits.rangeLow ? l.u.currencyLimits.rangeLow : "";
    high = l.u.currencyLimits.rangeHigh ? l.u.currencyLimits.rangeHigh : "";
    return true;
  default:
    return false;
  }
}

bool IsOrdered(int type)
{
  return type == kFieldTypeInteger || type == kFieldTypeReal || type == kFieldTypeTime ||
         type == kFieldTypeDecimal || type == kFieldTypeCurrency || type == kFieldTypeDate ||
         type == kFieldTypeTimeOfDay;
}

bool IsClock(int type) { return type == kFieldTypeTime || type == kFieldTypeDate || type == kFieldTypeTimeOfDay; }

}  // namespace

const char* GetPatternKeywordName(int nKeyword)
{
  const int i = nKeyword - kFirstPatternKeyword;
  return i >= 0 && i < int(sizeof kPatternKeywords / sizeof *kPatternKeywords) ? kPatternKeywords[i] : nullptr;
}

void CFieldHelpText::GetSecondText(CGNString& text) const { text = Text(IDS_PRESS_TAB_TO_CONTINUE); }

void CFieldHelpText::Build(int nMode, CZQBaseField* pField, CGNString& text)
{
  text.Empty();
  m_first.Empty();
  if (!pField || nMode < kModeSubmit || nMode > kModeModifyAll)
    return;
  const int type = pField->GetFieldType();
  CZQDataField* pData = pField->AsDataField();
  const CZQFieldLimit* pLimit = pData ? &pData->GetFieldLimit() : nullptr;

  if (const int nType = TypeMessage(type)) {
    CGNString line = Text(nType);
    const int maxLength = pData ? pData->GetMaxLength() : -1;
    if (maxLength > 0) {
      char sz[16];
      snprintf(sz, sizeof sz, "%d", maxLength);
      line += Formatted(IDS_FIELDHELP_MAX_LENGTH, sz);
    }
    line += ".";
    AddLine(text, line);
  }

  const int option = pData ? pData->GetOption() : -1;
  if (nMode == kModeSubmit && option == CZQDataField::kOptionRequired)
    AddLine(text, Text(IDS_FIELDHELP_REQUIRED));
  else if (nMode == kModeSubmit && (option == CZQDataField::kOptionSystem || option == CZQDataField::kOptionDisplayOnly))
    AddLine(text, Text(IDS_FIELDHELP_SET_BY_SYSTEM));
  else if ((nMode == kModeModify || nMode == kModeModifyAll) &&
           (option == CZQDataField::kOptionSystem || option == CZQDataField::kOptionDisplayOnly))
    AddLine(text, Text(IDS_FIELDHELP_NOT_CHANGEABLE));

  if (nMode == kModeSearch && pLimit) {
    if (pLimit->GetDataType() == ZQDATA_TYPE_CHAR) {
      static const int kMatch[] = {IDS_FIELDHELP_MATCH_ANYWHERE, IDS_FIELDHELP_MATCH_LEADING,
                                   IDS_FIELDHELP_MATCH_EQUAL};
      AddLine(text, Text(kMatch[pLimit->GetQbeMatchIndex()]));
    }
    if (IsOrdered(type))
      AddLine(text, Text(IDS_FIELDHELP_OPERATORS));
  }

  CGNString menu;
  if (pData && pData->GetCharMenuName(menu) && !menu.IsEmpty())
    AddLine(text, Formatted(IDS_FIELDHELP_MENU, menu));
  if (type == kFieldTypeEnum && pLimit) {
    CZQNameList names;
    pLimit->GetEnumNames(names);
    CGNString choices;
    for (int i = 0; i < names.GetCount(); ++i) {
      if (i)
        choices += ", ";
      choices += names.GetItem(i)->GetName();
    }
    if (!choices.IsEmpty())
      AddLine(text, Formatted(IDS_FIELDHELP_CHOICES, choices));
  }

  CGNString low, high;
  if (pLimit && RangeTexts(*pLimit, low, high))
    AddLine(text, Formatted(IDS_FIELDHELP_RANGE, low, high));

  if (pLimit && pLimit->GetDataType() == ZQDATA_TYPE_CHAR) {
    const char* pszPattern = pLimit->GetLimitStruct().u.charLimits.pattern;
    if (pszPattern && *pszPattern)
      AddLine(text, Formatted(IDS_FIELDHELP_PATTERN, PatternText(pszPattern)));
  }

  if (IsClock(type) && nMode != kModeDisplay)
    AddLine(text, Text(IDS_FIELDHELP_KEYWORDS));
  m_first = text;
}
