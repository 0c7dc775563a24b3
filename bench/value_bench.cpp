// Display texts of the window's field values: 100,000 values of each kind
// formatted through the kind (CCSValue) against what the system and the C
// run time do for the same contents when they format them as fairly: the
// locale's own date and time formats (GetDateFormat, GetTimeFormat) of the
// local time for times, dates, times of day and a diary's time stamps, the
// locale's number format of the same precision (GetNumberFormat) for
// decimals and currencies, snprintf of integers, reals and texts, and the
// names of selections looked up in an array. Min and median of five runs
// of each; the target is the kind within three times the baseline.
// An argument names the one type code to measure.
#include <windows.h>

#include <clocale>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchrun.h"
#include "clclocale.h"
#include "csvalue.h"
#include "zfcschma.h"

namespace {

const int kValues = 100000;

volatile size_t g_sink;

// The text of the i-th value of a kind.
std::string Text(int nKind, int i)
{
  char sz[96];
  switch (nKind) {
  case kFieldTypeInteger:
    snprintf(sz, sizeof sz, "%d", i * 7919 - 400000);
    break;
  case kFieldTypeReal:
    snprintf(sz, sizeof sz, "%d.%03d", i, i % 1000);
    break;
  case kFieldTypeEnum:
    snprintf(sz, sizeof sz, "%d", i % 4);
    break;
  case kFieldTypeTime:
    snprintf(sz, sizeof sz, "%d/%d/20%02d %d:%02d:%02d PM", i % 12 + 1, i % 28 + 1, i % 30, i % 12 + 1,
             i % 60, (i * 7) % 60);
    break;
  case kFieldTypeDate:
    snprintf(sz, sizeof sz, "%d/%d/19%02d", i % 12 + 1, i % 28 + 1, i % 100);
    break;
  case kFieldTypeTimeOfDay:
    snprintf(sz, sizeof sz, "%d:%02d:%02d AM", i % 12 + 1, i % 60, (i * 13) % 60);
    break;
  case kFieldTypeDecimal:
    snprintf(sz, sizeof sz, "%d.%02d", i * 31, i % 100);
    break;
  case kFieldTypeCurrency:
    snprintf(sz, sizeof sz, "%d.%02d %s", i * 31, i % 100, i % 2 ? "USD" : "EUR");
    break;
  case kFieldTypeDiary:
    snprintf(sz, sizeof sz, "%d\x04user%d\x04" "entry %d\x03", 100000000 + i, i % 10, i);
    break;
  default:
    snprintf(sz, sizeof sz, "text value %d", i);
    break;
  }
  return sz;
}

// The civil date of a Julian day number.
void CivilDate(int julian, int& year, int& month, int& day)
{
  int a = julian + 32044, b = (4 * a + 3) / 146097, c = a - 146097 * b / 4;
  int d = (4 * c + 3) / 1461, e = c - 1461 * d / 4, m = (5 * e + 2) / 153;
  day = e - (153 * m + 2) / 5 + 1;
  month = m + 3 - 12 * (m / 10);
  year = 100 * b + d - 4800 + m / 10;
}

// The locale's short date and its time of a local time, as a window
// shows them.
size_t FormatLocal(char* out, size_t size, const SYSTEMTIME& t, bool bDate, bool bTime)
{
  int n = 0;
  if (bDate)
    n = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &t, nullptr, out, int(size));
  if (bTime) {
    if (n > 0)
      out[n - 1] = ' ';
    n += GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &t, nullptr, out + n, int(size) - n);
  }
  return size_t(n);
}

size_t FormatTime(char* out, size_t size, time_t t)
{
  const struct tm* local = localtime(&t);
  if (!local)
    return 0;
  SYSTEMTIME st{WORD(local->tm_year + 1900), WORD(local->tm_mon + 1), WORD(local->tm_wday), WORD(local->tm_mday),
                WORD(local->tm_hour),        WORD(local->tm_min),     WORD(local->tm_sec),  0};
  return FormatLocal(out, size, st, true, true);
}

// The locale's number format of a number text, with as many decimals as
// the text has.
size_t FormatNumber(char* out, size_t size, const char* number)
{
  const char* point = strchr(number, '.');
  static char decimal[] = ".", thousand[] = ",";
  NUMBERFMTA format{UINT(point ? strlen(point + 1) : 0), 1, 3, decimal, thousand, 1};
  return size_t(GetNumberFormatA(LOCALE_USER_DEFAULT, 0, number, &format, out, int(size)));
}

// What the system does for the same display text of a value.
size_t FormatWithCrt(int nKind, const CZQValueStruct& v, const char* const* names)
{
  char sz[256];
  switch (nKind) {
  case kFieldTypeInteger:
    return size_t(snprintf(sz, sizeof sz, "%d", v.GetInteger()));
  case kFieldTypeReal:
    return size_t(snprintf(sz, sizeof sz, "%.*f", v.GetPrecision() > 0 ? v.GetPrecision() : 6, v.GetRealValue()));
  case kFieldTypeEnum:
    return size_t(snprintf(sz, sizeof sz, "%s", names[v.GetEnumValue() % 4]));
  case kFieldTypeTime:
    return FormatTime(sz, sizeof sz, v.GetTimeValue());
  case kFieldTypeTimeOfDay: {
    const int seconds = int(v.GetTimeOfDayValue());
    SYSTEMTIME t{2000, 1, 0, 1, WORD(seconds / 3600 % 24), WORD(seconds / 60 % 60), WORD(seconds % 60), 0};
    return FormatLocal(sz, sizeof sz, t, false, true);
  }
  case kFieldTypeDate: {
    int year, month, day;
    CivilDate(v.GetDateValue(), year, month, day);
    SYSTEMTIME t{WORD(year), WORD(month), 0, WORD(day), 0, 0, 0, 0};
    return FormatLocal(sz, sizeof sz, t, true, false);
  }
  case kFieldTypeDecimal:
    return FormatNumber(sz, sizeof sz, v.GetDecimalString());
  case kFieldTypeCurrency: {
    CGNString amount, code;
    int32_t date = 0;
    v.GetCurrencyParts(amount, code, date);
    const size_t n = FormatNumber(sz, sizeof sz, amount);
    return n + size_t(snprintf(sz + n, sizeof sz - n, " %s", static_cast<const char*>(code)));
  }
  case kFieldTypeDiary: {
    // Entries "time\\4user\\4text\\3": each shown as its time stamp, user
    // and text.
    size_t n = 0;
    for (const char* p = v.GetCharValue(); *p;) {
      const char* user = strchr(p, '\4');
      const char* text = user ? strchr(user + 1, '\4') : nullptr;
      const char* end = text ? strchr(text + 1, '\3') : nullptr;
      if (!end)
        break;
      char stamp[64];
      FormatTime(stamp, sizeof stamp, time_t(atol(p)));
      n += size_t(snprintf(sz, sizeof sz, "%s %.*s\r\n%.*s\r\n", stamp, int(text - user - 1), user + 1,
                           int(end - text - 1), text + 1));
      p = end + 1;
    }
    return n;
  }
  default:
    return size_t(snprintf(sz, sizeof sz, "%s", v.GetCharValue()));
  }
}

}  // namespace

int main(int argc, char** argv)
{
  const int nOnly = argc > 1 ? atoi(argv[1]) : 0;
  setlocale(LC_ALL, "C");
  CLCGlobalLocale::Instance()->InitDefault();
  static const int kKinds[] = {kFieldTypeChar,    kFieldTypeDiary,    kFieldTypeEnum,
                               kFieldTypeInteger, kFieldTypeReal,     kFieldTypeTime,
                               kFieldTypeDecimal, kFieldTypeCurrency, kFieldTypeDate,
                               kFieldTypeTimeOfDay};
  // The field's selection names; the baseline looks the same names up in
  // an array.
  static const char* const kNames[] = {"New", "Assigned", "Fixed", "Closed"};
  CZQNameList names;
  for (const char* pszName : kNames) {
    CZQNameType item(pszName);
    names.Add(&item);
  }
  BenchReport report("value_bench");
  printf("min and median of %d runs, ms\n%-8s %10s %10s %10s %10s\n", kBenchRuns, "kind", "CCSValue", "", "baseline",
         "");
  for (int nKind : kKinds) {
    if (nOnly && nKind != nOnly)
      continue;
    // Each value a copy of the field's, as a list's values are: they share
    // the field's selection names.
    std::unique_ptr<CCSValue> field(CreateValueByKind(nKind));
    field->SetEnumNames(names);
    std::vector<std::unique_ptr<CCSValue>> values;
    std::vector<CZQValueStruct> bases(kValues);
    values.reserve(kValues);
    for (int i = 0; i < kValues; ++i) {
      values.emplace_back(field->Copy());
      values.back()->SetFromText(Text(nKind, i).c_str());
      bases[size_t(i)] = *values.back();
    }
    const BenchRuns kind = TimeRuns([&] {
      CGNString text;
      size_t n = 0;
      for (auto& v : values) {
        v->FormatForDisplay(text);
        n += text.GetLength();
      }
      g_sink = n;
    });
    const BenchRuns crt = TimeRuns([&] {
      size_t n = 0;
      for (auto& v : bases)
        n += FormatWithCrt(nKind, v, kNames);
      g_sink = n;
    });
    printf("%-8d %10.3f %10.3f %10.3f %10.3f\n", nKind, kind.min, kind.median, crt.min, crt.median);
    const std::string measure = "display text, type " + std::to_string(nKind);
    report.Ratio(measure.c_str(), "the locale's formats, snprintf", kind, crt, 3);
  }
  return report.ExitCode();
}
