// Display texts of values by data type (see csvalfmt.h).
#include "csvalfmt.h"

#include "gndate.h"
#include "gndttm.h"
#include "gntime.h"
#include "zfcvalue.h"

void FormatRealValue(double x, int nPrecision, CGNString& text)
{
  FormatRealText(text, x, nPrecision == -1 ? 6 : nPrecision, true);
}

void FormatDecimalValue(const CGNString& decimal, int nPrecision, CGNString& text)
{
  text.Clear();
  FormatDecimalForDisplay(decimal, nPrecision, text, true);
}

void FormatCurrencyValue(const CGNString& currency, int nPrecision, CGNString& text)
{
  text.Clear();
  FormatCurrencyForDisplay(currency, nPrecision, text, true);
}

void FormatDateTimeValue(int32_t seconds, int nDateMode, CGNString& text, int nStyle)
{
  CGNDateTime value(long{seconds});
  if (nStyle == 1)
    value.FormatTimeForDisplay();
  else if (nStyle == 2)
    value.FormatDateForDisplay(nDateMode);
  else
    value.FormatForDisplay(nDateMode);
  value.GetDisplayBuffer(text);
}

void FormatDateValue(int32_t day, int nDateMode, CGNString& text)
{
  CGNDate::DisplayDay(int{day}, nDateMode, text);
}

void FormatTimeOfDayValue(int32_t seconds, CGNString& text)
{
  CGNTime value(long{seconds});
  value.FormatForDisplay();
  value.GetDisplayBuffer(text);
}
