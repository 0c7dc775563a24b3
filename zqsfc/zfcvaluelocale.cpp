// Typed values read from what users type and shown by the client locale:
// decimals and currency amounts (regional or neutral notation, digit groups
// checked, exponents resolved into plain digits), dates, date-times and
// times of day, and the display texts of those types. The numbers of
// decimal and currency values are kept in the neutral notation; only the
// display converts them to the regional one.
#include <cstdlib>
#include <cstring>
#include <string>

#include "gncurncy.h"
#include "gndate.h"
#include "gndecml.h"
#include "gndttm.h"
#include "gntime.h"
#include "zfcmsg.h"
#include "zfcvalue.h"
#include "zfcvalueimpl.h"

namespace zfcvaluelocale {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number text is well formed with digit-group separator g and
// decimal symbol d: groups after the first separator hold exactly three
// digits, no separator leads or follows the decimal symbol, and nothing
// else but one leading "-" stands in the text. A trailing "-" or an "e"
// ends the check (what follows is the converter's to judge).
bool PassesGroupingCheck(const CGNString& text, char g, char d)
{
  const char* t = text;
  size_t n = strlen(t);
  int nGroup = -1;  // digits in the open group, -1 when none is open
  bool bSeenDecimal = false;
  for (size_t i = 0; i < n; ++i) {
    char c = t[i];
    if (IsDigit(c)) {
      if (nGroup >= 0)
        ++nGroup;
      continue;
    }
    if (c == '-' && i == 0)
      continue;
    if ((c == '-' && i == n - 1) || c == 'e')
      break;
    if (nGroup >= 0 && nGroup != 3)
      return false;
    nGroup = -1;
    if (g && c == g) {
      if (i == 0 || bSeenDecimal)
        return false;
      nGroup = 0;
    } else if (d && c == d && !bSeenDecimal) {
      bSeenDecimal = true;
    } else {
      return false;
    }
  }
  return nGroup < 0 || nGroup == 3;
}

// The digit groups of the first notation that the text passes in (neutral,
// then regional) removed; false when it passes in neither.
bool RemoveGrouping(CGNString& t)
{
  CGNDecimal decimal;
  char g = decimal.GetCLocaleThousandSep();
  if (!PassesGroupingCheck(t, g, decimal.GetCLocaleDecimalSymbol())) {
    g = decimal.GetRegionalThousandSep();
    if (!PassesGroupingCheck(t, g, decimal.GetRegionalDecimalSymbol()))
      return false;
  }
  if (g) {
    const char sep[2] = {g, '\0'};
    t.Replace(sep, "");
  }
  return true;
}

// The neutral form of a number text in either notation.
bool ConvertToNeutral(const CGNString& t, CGNString& neutral, bool bForceRegional = false)
{
  CGNDecimal decimal(t);
  if (!decimal.ConvertToCLocale(bForceRegional ? 1 : 0))
    return false;
  decimal.GetDisplayBuffer(neutral);
  return true;
}

// A typed number (trimmed, not empty) into its neutral form, digits of an
// exponent moved into place; false when the text is no number or too long
// to hold.
bool ReadDecimalText(CGNString t, CGNString& neutral)
{
  if (!RemoveGrouping(t))
    return false;
  if (ConvertToNeutral(t, neutral) && neutral.GetLength() == t.GetLength())
    return true;
  // With the digit groups gone the only symbol left is the decimal one, of
  // either notation; strtod reads the run-time library's.
  CGNString regional(t);
  regional.Replace('.', zfcvalue::LocaleDecimalPoint());
  if (char d = CGNDecimal().GetRegionalDecimalSymbol())
    regional.Replace(d, zfcvalue::LocaleDecimalPoint());
  const char* pszStart = regional;
  char* pEnd = nullptr;
  strtod(pszStart, &pEnd);
  if (pEnd == pszStart || *pEnd)
    return false;
  t.ToLower();
  int nE = t.Find("e");
  if (nE >= 0) {
    CGNString mantissa, neutralMantissa;
    mantissa.CopyNBytes(t, unsigned(nE));
    int nExponent = atoi(static_cast<const char*>(t) + nE + 1);
    if (!ConvertToNeutral(mantissa, neutralMantissa))
      return false;
    // The shift works on the regional form of the number.
    CGNDecimal shifted(neutralMantissa);
    if (!shifted.ConvertToRegionalLocale(0))
      return false;
    CGNString before, after;
    shifted.GetDisplayBuffer(before);
    shifted.ApplyExponent(nExponent);
    shifted.GetDisplayBuffer(after);
    // An exponent beyond the digits a decimal can hold is refused, not lost.
    if (nExponent != 0 && after == before)
      return false;
    return ConvertToNeutral(after, neutral, true);
  }
  return ConvertToNeutral(t, neutral);
}

// Pads a neutral decimal text with zeros, or rounds it, to p decimals.
void PadOrRound(CGNString& t, int p)
{
  if (p < 0)
    return;
  int nDot = t.ReverseFind(".");
  int nDecimals = 0;
  if (nDot < 0)
    t += ".";
  else
    nDecimals = int(t.GetLength()) - nDot - 1;
  if (nDecimals < p) {
    for (; nDecimals < p; ++nDecimals)
      t += "0";
  } else if (nDecimals > p) {
    CGNString rounded;
    RoundDecimalValue(t, p, rounded);
    t = rounded;
  }
}

// A date the reader took apart and the calendar refused (the reader's
// status 1): a day that does not exist (30 February, a month 13, a day of
// the 1582 change), unless it is a real day past the calendar's last,
// 1 January 9999, which is out of range. A text too long to read is
// neither.
bool IsNoSuchDay(const CGNDate& parsed, const CGNString& t)
{
  if (parsed.GetDateStatus() != 1 || t.GetLengthInBytes() > 127)
    return false;
  // The year 9599 has the leap years of 9999 and lies within the calendar.
  CGNDate calendar;
  int weekday = 0;
  return !(parsed.GetYear() == 9999 && parsed.GetYearBC() == 0 &&
           calendar.VerifyDate(9599, int(parsed.GetMonth()), int(parsed.GetDay()), weekday));
}

// A date typed or stored as text: 0 with its day number when the whole
// text reads as a date (the date reader stops before what it does not
// understand), else the message for the text: 2050 for a day that does
// not exist, 1897 for one outside the range, 1590 otherwise.
int ParseWholeDate(const CGNString& t, int32_t& day)
{
  CGNDate parsed;
  CGNString rest, restTrimmed;
  bool bRead = parsed.parseDate(t, rest);
  rest.LeftRightTrim(restTrimmed);
  if (bRead && restTrimmed.IsEmpty()) {
    day = int32_t(parsed.GetDateValue());
    return 0;
  }
  if (bRead || parsed.GetDateStatus() != 1)
    return kMsgDateFormat;
  return IsNoSuchDay(parsed, t) ? kMsgNoSuchDay : kMsgJulianRange;
}

// Whether a date-time text the date-time reader refused begins with a day
// that does not exist: that reader says only that the date failed.
bool StartsWithNoSuchDay(const CGNString& t)
{
  CGNDate parsed;
  CGNString rest;
  return !parsed.parseDate(t, rest) && IsNoSuchDay(parsed, t);
}

}  // namespace zfcvaluelocale

// ---- shared display routines ----

void RoundDecimalValue(const CGNString& a, int n, CGNString& result)
{
  const char* p = a;
  bool bNegative = *p == '-';
  if (bNegative)
    ++p;
  const char* pDot = strchr(p, '.');
  CGNString whole, fraction;
  whole.CopyNBytes(p, unsigned(pDot ? pDot - p : strlen(p)));
  if (pDot)
    fraction = pDot + 1;
  if (n < 0)
    n = 0;
  while (int(fraction.GetLength()) <= n)
    fraction += "0";
  // The digits kept, then 5 added in the first place cut off.
  std::string digits(static_cast<const char*>(whole));
  digits.append(static_cast<const char*>(fraction), size_t(n));
  if (static_cast<const char*>(fraction)[n] >= '5') {
    int i = int(digits.size()) - 1;
    for (; i >= 0 && digits[size_t(i)] == '9'; --i)
      digits[size_t(i)] = '0';
    if (i >= 0)
      ++digits[size_t(i)];
    else
      digits.insert(digits.begin(), '1');
  }
  std::string text(digits, 0, digits.size() - size_t(n));
  if (text.empty())
    text = "0";
  if (n > 0)
    text += "." + digits.substr(digits.size() - size_t(n));
  if (bNegative)
    text.insert(text.begin(), '-');
  result = text.c_str();
}

void FormatDecimalForDisplay(const CGNString& decimal, int nPrecision, CGNString& out,
                             bool bGrouping)
{
  // Without a precision the stored text is shown as it is: no copy.
  if (nPrecision < 0) {
    CGNDecimal::RegionalText(decimal, bGrouping ? 1 : 0, out);
    return;
  }
  CGNString t(decimal);
  zfcvaluelocale::PadOrRound(t, nPrecision);
  CGNDecimal::RegionalText(t, bGrouping ? 1 : 0, out);
}

// The regional amount and the code in capitals; a text without an amount
// shows its code as it is, one without parts nothing, and an amount that
// is no number leaves out as it was.
void FormatCurrencyForDisplay(const CGNString& currency, int nPrecision, CGNString& out,
                              bool bGrouping)
{
  CGNCurrency::Parts parts;
  if (!CGNCurrency::SplitText(currency, parts)) {
    out.Clear();
    return;
  }
  if (parts.amountLength == 0) {
    out.Clear();
    out.AppendBytes(parts.code, parts.codeLength);
    return;
  }
  CGNString padded;
  char amount[CGNDecimal::kMaxRawBytes + 1];
  const char* pszAmount = amount;
  if (nPrecision != -1) {
    padded.CopyNBytes(parts.amount, parts.amountLength);
    zfcvaluelocale::PadOrRound(padded, nPrecision);
    pszAmount = padded;
  } else if (parts.amountLength < sizeof amount) {
    memcpy(amount, parts.amount, parts.amountLength);
    amount[parts.amountLength] = '\0';
  } else {
    return;  // longer than a decimal holds: no number
  }
  if (!CGNDecimal::RegionalText(pszAmount, bGrouping ? 1 : 0, out) || parts.codeLength == 0)
    return;
  CGNString code;
  code.CopyNBytes(parts.code, parts.codeLength);
  code.ToUpper();
  out += " ";
  out += code;
}

// ---- decimals and currencies from typed text ----

void CZQValueStruct::SetDecimalFromText(const char* pszText)
{
  Reset();
  CGNString t;
  CGNString(pszText ? pszText : "").LeftRightTrim(t);
  // Blanks only are no number either: the value stays null.
  if (t.IsEmpty()) {
    SetNull();
    return;
  }
  CGNString neutral;
  if (!zfcvaluelocale::ReadDecimalText(t, neutral)) {
    SetError(kMsgDecimalFormat, t, 0);
    return;
  }
  SetTextValue(ZQDATA_TYPE_DECIMAL, neutral);
}

void CZQValueStruct::StoreCurrencyAmount(const CGNString& amount)
{
  if (ZQCurrencyStruct* p = CurrencyStruct()) {
    ZQFree(p->value);
    p->value = zfcvalue::ApiStrDup(amount);
  }
}

void CZQValueStruct::SetCurrencyFromText(const char* pszText, int32_t conversionDate,
                                         bool bSetDate)
{
  ClearError();
  if (!pszText || !*pszText) {
    SetNull();
    return;
  }
  CGNString t;
  CGNString(pszText).LeftRightTrim(t);
  CGNCurrency currency(t);
  CGNString amount(currency.GetDecimalPortion());
  CGNString code(currency.GetCodePortion());
  CGNString neutral;
  // Text that gives neither amount nor code (a letter or two) is refused too,
  // and so is a "\\", which the definition text of a currency cannot carry.
  bool bNothing = amount.IsEmpty() && code.IsEmpty() && !t.IsEmpty();
  if (bNothing || strchr(t, '\\') || (!amount.IsEmpty() && !zfcvaluelocale::ReadDecimalText(amount, neutral))) {
    SetError(kMsgCurrencyFormat, t, 0);
    return;
  }
  currency.UpdateDecimalPortion(neutral);
  currency.ResetDisplayBuffer();
  CGNString display(currency.GetDisplayCurrency());
  StoreCurrencyAmount(neutral);
  ZQCurrencyStruct* p = m_api.dataType == ZQDATA_TYPE_CURRENCY ? m_api.u.currencyVal : nullptr;
  if (!p)
    return;
  Text() = display;
  code.ToUpper();
  zfcvalue::CopyCode(p->currencyCode, code);
  if (bSetDate)
    p->conversionDate = conversionDate;
}

void CZQValueStruct::SetCurrencyAmountFromText(const char* pszText)
{
  CGNString t;
  CGNString(pszText ? pszText : "").LeftRightTrim(t);
  if (t.IsEmpty())
    return;
  CGNString neutral;
  if (!zfcvaluelocale::ReadDecimalText(t, neutral)) {
    SetError(kMsgCurrencyFormat, t, 0);
    return;
  }
  // A value of another type has no amount or code to keep.
  CGNCurrency currency(GetCurrency() ? GetCharString() : CGNString());
  currency.UpdateDecimalPortion(neutral);
  currency.ResetDisplayBuffer();
  CGNString display(currency.GetDisplayCurrency());
  StoreCurrencyAmount(neutral);
  if (GetCurrency())
    Text() = display;
}

void CZQValueStruct::SetCurrencyCode(const char* pszCode)
{
  CGNString t;
  CGNString(pszCode ? pszCode : "").LeftRightTrim(t);
  if (t.IsEmpty())
    return;
  CGNCurrency currency(GetCurrency() ? GetCharString() : CGNString());
  currency.UpdateCodePortion(t);
  currency.ResetDisplayBuffer();
  CGNString display(currency.GetDisplayCurrency());
  if (ZQCurrencyStruct* p = CurrencyStruct()) {
    Text() = display;
    zfcvalue::CopyCode(p->currencyCode, t);
  }
}

// ---- dates and times from typed text ----

void CZQValueStruct::KeepOrNumber(const CGNString& t, bool bKeep, int nError,
                                  void (CZQValueStruct::*pfnStore)(int32_t))
{
  const char* pszStart = t;
  char* pEnd = nullptr;
  long n = strtol(pszStart, &pEnd, 10);
  if (*pEnd && bKeep) {
    SetChar(t, true);
    SetError(nError, t, 0);
    return;
  }
  (this->*pfnStore)(int32_t(n));
  // What follows the number is no part of it: the caller learns so.
  if (*pEnd && GetErrorNumber() == 0)
    SetError(nError, t, 0);
}

void CZQValueStruct::SetTimeFromText(const char* pszText, long nDateFormat, bool bKeep)
{
  if (!pszText || !*pszText) {
    SetNull();
    return;
  }
  CGNString t;
  CGNString(pszText).LeftRightTrim(t);
  CGNDateTime parsed;
  if (parsed.parseDateTime(t, nullptr, nDateFormat)) {
    SetTime(int32_t(parsed.GetSecsFrom70()));
    return;
  }
  long nStatus = parsed.GetDateTimeRangeStatus();
  int nError = nStatus >= 2 && nStatus <= 4 ? kMsgDateRange : kMsgDateFormat;
  if ((nStatus == 2 || nStatus == 5) && zfcvaluelocale::StartsWithNoSuchDay(t))
    nError = kMsgNoSuchDay;
  KeepOrNumber(t, bKeep, nError, &CZQValueStruct::SetTime);
}

void CZQValueStruct::SetTimeOfDayFromText(const char* pszText, bool bKeep)
{
  if (!pszText || !*pszText) {
    SetNull();
    return;
  }
  CGNString t;
  CGNString(pszText).LeftRightTrim(t);
  CGNTime parsed;
  if (parsed.parseTime(t)) {
    SetTimeOfDay(int32_t(parsed.GetSecondsFromMidnight()));
    return;
  }
  KeepOrNumber(t, bKeep, parsed.GetTimeRangeStatus() == CGNTime::kOutOfRange ? kMsgTimeRange : kMsgDateFormat,
               &CZQValueStruct::SetTimeOfDay);
}

void CZQValueStruct::SetDateFromText(const char* pszText, bool bKeep)
{
  if (!pszText || !*pszText) {
    SetNull();
    return;
  }
  CGNString t;
  CGNString(pszText).LeftRightTrim(t);
  int32_t day = 0;
  int nError = zfcvaluelocale::ParseWholeDate(t, day);
  if (nError == 0)
    SetDate(day);
  else
    KeepOrNumber(t, bKeep, nError, &CZQValueStruct::SetDate);
}

// ---- display of dates and times ----

void CZQValueStruct::DateOrTimeText(CGNString& text, long nDateTimeSelector,
                                    long nDateSelector) const
{
  switch (m_api.dataType) {
  case ZQDATA_TYPE_TIME: {
    CGNDateTime value(long(m_api.u.timeVal));
    value.FormatForDisplay(nDateTimeSelector);
    value.GetDisplayBuffer(text);
    break;
  }
  case ZQDATA_TYPE_DATE:
    CGNDate::DisplayDay(int(m_api.u.dateVal), nDateSelector, text);
    break;
  case ZQDATA_TYPE_TIME_OF_DAY: {
    CGNTime value(long(m_api.u.timeOfDayVal));
    value.FormatForDisplay();
    value.GetDisplayBuffer(text);
    break;
  }
  default:
    text.Empty();
    break;
  }
}

// ---- dates and times of plain definition text ----

void CZQValueStruct::SetDateOrTimeFromDefinitionText(uint32_t dataType, const char* pszText)
{
  CGNString t(pszText);
  switch (dataType) {
  case ZQDATA_TYPE_TIME: {
    CGNDateTime parsed;
    m_api.u.timeVal = parsed.parseDateTime(t, nullptr, 3) ? int32_t(parsed.GetSecsFrom70())
                                                           : int32_t(atol(pszText));
    break;
  }
  case ZQDATA_TYPE_DATE:
    if (zfcvaluelocale::ParseWholeDate(t, m_api.u.dateVal) != 0)
      m_api.u.dateVal = atoi(pszText);
    break;
  case ZQDATA_TYPE_TIME_OF_DAY: {
    CGNTime parsed;
    m_api.u.timeOfDayVal = parsed.parseTime(t) ? int32_t(parsed.GetSecondsFromMidnight())
                                               : int32_t(atol(pszText));
    break;
  }
  default:
    break;
  }
}
