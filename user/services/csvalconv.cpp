// Conversion of a value to another data type (see csvalconv.h).
#include "csvalconv.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "csmsg.h"
#include "cssetfields.h"
#include "csvalue.h"
#include "gncurncy.h"
#include "clclocale.h"
#include "gndecml.h"
#include "zfclist.h"
#include "zfcvalue.h"

namespace {

const char kNeutralDecimal = '.';
const char kNeutralThousand = ',';

char RegionalDecimalSymbol()
{
  CGNString symbol;
  CLCGlobalLocale::Instance()->GetDecDecimalSymbol(symbol);
  return symbol.IsEmpty() ? kNeutralDecimal : static_cast<const char*>(symbol)[0];
}

// None (0) where the locale groups no digits.
char RegionalThousandSeparator()
{
  CGNString separator;
  CLCGlobalLocale::Instance()->GetDecDigitGroupSeparator(separator);
  return separator.IsEmpty() ? '\0' : static_cast<const char*>(separator)[0];
}

bool IsOneOf(uint32_t type, std::initializer_list<uint32_t> types)
{
  for (uint32_t t : types)
    if (t == type)
      return true;
  return false;
}

bool IsDateTimeType(uint32_t type)
{
  return IsOneOf(type, {ZQDATA_TYPE_TIME, ZQDATA_TYPE_DATE, ZQDATA_TYPE_TIME_OF_DAY});
}

// The pairs strict mode leaves alone: dates and times beside numbers.
bool IsStrictlySkipped(uint32_t target, uint32_t source)
{
  switch (target) {
  case ZQDATA_TYPE_INTEGER:
    return IsDateTimeType(source);
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
    return IsDateTimeType(source) || source == ZQDATA_TYPE_INTEGER || source == ZQDATA_TYPE_CURRENCY;
  case ZQDATA_TYPE_REAL:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_CURRENCY:
    return IsDateTimeType(source);
  default:
    return false;
  }
}

// The number of a date, time or selection value.
long ValueNumber(const CZQValueStruct& value)
{
  switch (value.GetDataType()) {
  case ZQDATA_TYPE_TIME:
    return value.GetTimeValue();
  case ZQDATA_TYPE_TIME_OF_DAY:
    return value.GetTimeOfDayValue();
  case ZQDATA_TYPE_DATE:
    return value.GetDateValue();
  case ZQDATA_TYPE_ENUM:
    return long(value.GetEnumIndex());
  default:
    return value.GetInteger();
  }
}

// "%u" for date-times and times of day, "%d" for the others.
CGNString ValueNumberText(const CZQValueStruct& value)
{
  char sz[32];
  const uint32_t type = value.GetDataType();
  if (type == ZQDATA_TYPE_TIME || type == ZQDATA_TYPE_TIME_OF_DAY)
    snprintf(sz, sizeof sz, "%u", unsigned(ValueNumber(value)));
  else
    snprintf(sz, sizeof sz, "%d", int(ValueNumber(value)));
  return CGNString(sz);
}

CGNString CurrencyAmount(const CZQValueStruct& value)
{
  CGNString amount, code;
  int32_t date = 0;
  value.GetCurrencyParts(amount, code, date);
  return amount;
}

void ReplaceChar(CGNString& text, char from, char to)
{
  if (from == to)
    return;
  CGNString out;
  for (const char* p = text; *p; ++p) {
    const char c[2] = {*p == from ? to : *p, '\0'};
    out += c;
  }
  text = out;
}

// The text the conversion reads from the value.
CGNString SourceText(CZQValueStruct& value, uint32_t target)
{
  CGNString text;
  const uint32_t type = value.GetDataType();
  if (type == ZQDATA_TYPE_REAL && !IsOneOf(target, {ZQDATA_TYPE_CHAR, ZQDATA_TYPE_DIARY, ZQDATA_TYPE_DISPLAY})) {
    value.FormatReal(text);
    RemoveThousandSeparators(text, true);
    ReplaceChar(text, ',', kNeutralDecimal);
    return text;
  }
  value.GetDisplayText(text);
  if (type == ZQDATA_TYPE_ENUM && text.IsEmpty())
    value.FormatForDisplay(text);
  if (IsOneOf(type, {ZQDATA_TYPE_INTEGER, ZQDATA_TYPE_DECIMAL, ZQDATA_TYPE_CURRENCY}))
    RemoveThousandSeparators(text, true);
  return text;
}

// Character text as a decimal number in regional notation: separators
// made neutral, the number trimmed and ungrouped, then the regional
// decimal symbol; a text that is still no number is read as far as it
// goes.
CGNString DecimalTextOf(const CGNString& source)
{
  auto normalise = [](CGNString text) {
    RegionalToNeutralNumber(text);
    TrimNumberText(text);
    RemoveThousandSeparators(text, false);
    ReplaceChar(text, kNeutralDecimal, RegionalDecimalSymbol());
    return text;
  };
  CGNString text = normalise(source);
  if (CGNDecimal::IsValid(text) != 0) {
    char sz[64];
    CGNString neutral = text;
    ReplaceChar(neutral, RegionalDecimalSymbol(), kNeutralDecimal);
    snprintf(sz, sizeof sz, "%g", strtod(neutral, nullptr));
    text = normalise(CGNString(sz));
  }
  return text;
}

// Reads a date or time text; a text that is none is a number.
template <typename SetText, typename SetNumber>
void ReadDateOrTime(CZQValueStruct& value, const CGNString& text, SetText setText, SetNumber setNumber)
{
  setText(text);
  if (value.GetErrorNumber() == 0)
    return;
  value.ClearError();
  setNumber(int32_t(strtol(text, nullptr, 10)));
}

}  // namespace

bool ConvertValueToDataType(uint32_t target, bool bStrict, CZQValueStruct& value, CZQStatusList& status)
{
  const uint32_t source = value.GetDataType();
  if (source == ZQDATA_TYPE_NULL || source == target || (bStrict && IsStrictlySkipped(target, source)))
    return true;
  const bool bNumbered = IsDateTimeType(source) || source == ZQDATA_TYPE_ENUM;
  const bool bCurrency = source == ZQDATA_TYPE_CURRENCY;
  const CGNString text = SourceText(value, target);
  switch (target) {
  case ZQDATA_TYPE_INTEGER:
    if (bNumbered)
      value.SetInteger(int32_t(ValueNumber(value)));
    else if (bCurrency)
      value.SetDecimalFromText(CurrencyAmount(value));
    else
      value.SetInteger(int32_t(strtol(text, nullptr, 10)));
    break;
  case ZQDATA_TYPE_REAL:
    if (bNumbered) {
      value.SetReal(double(ValueNumber(value)));
    } else if (bCurrency) {
      CGNString amount = CurrencyAmount(value);
      RemoveThousandSeparators(amount, false);
      value.SetReal(strtod(amount, nullptr));
    } else {
      value.SetReal(strtod(text, nullptr));
    }
    break;
  case ZQDATA_TYPE_CHAR:
    if (source == ZQDATA_TYPE_DIARY && strchr(value.GetCharValue(), '\x04')) {
      CCSDiaryValue diary;
      diary.Assign(value);
      CGNString history;
      diary.FormatHistory(history, false, false, 0);
      value.SetChar(history);
      return true;
    }
    value.SetChar(text);
    return true;
  case ZQDATA_TYPE_DISPLAY:
    value.SetChar(text);
    return true;
  case ZQDATA_TYPE_DIARY:
    value.SetDiary(text);
    return true;
  case ZQDATA_TYPE_ENUM: {
    CZQNameList names;
    names.Assign(value.GetEnumNames());
    uint32_t index = 0;
    if (!FindSelectionIndex(names, text, index)) {
      AddWorkflowMessage(status, IDS_UNKNOWN_SELECTION, ZQRETURN_ERROR, text);
      return false;
    }
    value.SetEnum(index);
    value.SetEnumNames(names);
    break;
  }
  case ZQDATA_TYPE_TIME:
    ReadDateOrTime(
        value, bCurrency ? CurrencyAmount(value) : text,
        [&](const char* p) { value.SetTimeFromText(p, 2, false); }, [&](int32_t n) { value.SetTime(n); });
    return true;
  case ZQDATA_TYPE_DECIMAL:
    if (bNumbered)
      value.SetDecimalFromText(ValueNumberText(value));
    else if (bCurrency)
      value.SetDecimalFromText(CurrencyAmount(value));
    else if (value.IsCharOrDiary())
      value.SetDecimalFromText(DecimalTextOf(text));
    else
      value.SetDecimalFromText(text);
    break;
  case ZQDATA_TYPE_CURRENCY:
    if (bNumbered || source == ZQDATA_TYPE_INTEGER) {
      value.SetCurrencyFromText(ValueNumberText(value));
    } else if (source == ZQDATA_TYPE_DECIMAL) {
      value.SetCurrencyFromText(CGNString(value.GetDecimalString()));
    } else if (value.IsCharOrDiary()) {
      CGNString currency = text;
      NormaliseCurrencyText(currency);
      value.SetCurrencyFromText(currency);
    } else {
      value.SetCurrencyFromText(text);
    }
    break;
  case ZQDATA_TYPE_DATE:
    ReadDateOrTime(
        value, bCurrency ? CurrencyAmount(value) : text, [&](const char* p) { value.SetDateFromText(p, false); },
        [&](int32_t n) { value.SetDate(n); });
    return true;
  case ZQDATA_TYPE_TIME_OF_DAY:
    ReadDateOrTime(
        value, bCurrency ? CurrencyAmount(value) : text,
        [&](const char* p) { value.SetTimeOfDayFromText(p, false); }, [&](int32_t n) { value.SetTimeOfDay(n); });
    break;
  default:
    return true;
  }
  return ReportValueError(value, status);
}

void RemoveThousandSeparators(CGNString& text, bool bRegional)
{
  const char separator = bRegional ? RegionalThousandSeparator() : kNeutralThousand;
  if (!separator)
    return;
  CGNString out;
  for (const char* p = text; *p; ++p) {
    if (*p == separator)
      continue;
    const char c[2] = {*p, '\0'};
    out += c;
  }
  text = out;
}

void TrimNumberText(CGNString& text)
{
  const char* p = text;
  bool bDecimal = false;
  size_t n = 0;
  for (; p[n]; ++n) {
    const bool bDigitAfter = isdigit(static_cast<unsigned char>(p[n + 1])) != 0;
    if (p[n] == kNeutralDecimal) {
      if (bDecimal || !bDigitAfter)
        break;
      bDecimal = true;
    } else if (p[n] == kNeutralThousand) {
      if (n == 0 || !isdigit(static_cast<unsigned char>(p[n - 1])) || !bDigitAfter)
        break;
    }
  }
  CGNString cut;
  cut.CopyNBytes(p, unsigned(n));
  text = cut;
}

void NormaliseCurrencyText(CGNString& text)
{
  CGNCurrency currency(text);
  CGNString amount = currency.GetDecimalPortion();
  RegionalToNeutralNumber(amount);
  text = amount;
  text += currency.GetCodePortion();
}

void RegionalToNeutralNumber(CGNString& text)
{
  const char decimal = RegionalDecimalSymbol();
  const char thousand = RegionalThousandSeparator();
  CGNString out;
  for (const char* p = text; *p; ++p) {
    char c[2] = {*p, '\0'};
    if (*p == decimal)
      c[0] = kNeutralDecimal;
    else if (thousand && *p == thousand)
      c[0] = kNeutralThousand;
    out += c;
  }
  text = out;
}
