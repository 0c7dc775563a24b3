// Display texts of the window's field values: 100,000 values of each kind
// formatted through the kind (CCSValue) against the same contents
// formatted by CZQValueStruct::FormatForDisplay alone. A diary shows its
// entries' time stamps, which its raw text does not: its base is the
// display of the same time stamps as date-time values plus that of the
// raw text. Prints the best of several runs of each and the ratio
// kind / base; the kinds should stay within twice the base. An argument
// names the one type code to measure.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchbest.h"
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
  CZQNameList names;
  for (const char* pszName : {"New", "Assigned", "Fixed", "Closed"}) {
    CZQNameType item(pszName);
    names.Add(&item);
  }
  printf("%-12s %12s %12s %8s\n", "kind", "CCSValue ms", "base ms", "ratio");
  for (int nKind : kKinds) {
    if (nOnly && nKind != nOnly)
      continue;
    std::vector<std::unique_ptr<CCSValue>> values;
    std::vector<CZQValueStruct> bases(kValues), stamps(nKind == kFieldTypeDiary ? kValues : 0);
    values.reserve(kValues);
    for (int i = 0; i < kValues; ++i) {
      values.emplace_back(CreateValueByKind(nKind));
      values.back()->SetEnumNames(names);
      values.back()->SetFromText(Text(nKind, i).c_str());
      bases[size_t(i)] = *values.back();
      if (!stamps.empty())
        stamps[size_t(i)].SetTime(100000000 + i);
    }
    double kind = BestMs([&] {
      CGNString text;
      size_t n = 0;
      for (auto& v : values) {
        v->FormatForDisplay(text);
        n += text.GetLength();
      }
      g_sink = n;
    });
    double base = BestMs([&] {
      CGNString text;
      size_t n = 0;
      for (auto& v : bases) {
        v.CZQValueStruct::FormatForDisplay(text);
        n += text.GetLength();
      }
      for (auto& v : stamps) {
        v.FormatForDisplay(text);
        n += text.GetLength();
      }
      g_sink = n;
    });
    printf("%-12d %12.3f %12.3f %8.2f\n", nKind, kind, base, kind / base);
  }
  return 0;
}
