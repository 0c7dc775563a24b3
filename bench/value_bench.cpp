// Display texts of the window's field values: 100,000 values of each kind
// formatted through the kind (CCSValue) against the same contents
// formatted by CZQValueStruct::FormatForDisplay alone. Prints the best of
// several runs of each and the ratio kind / base; the kinds should stay
// within twice the base.
#include <chrono>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "clclocale.h"
#include "csvalue.h"
#include "zfcschma.h"

namespace {

const int kValues = 100000;
const int kRuns = 5;

template <typename F>
double BestMs(F f)
{
  double best = 1e30;
  for (int i = 0; i < kRuns; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (ms < best)
      best = ms;
  }
  return best;
}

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

int main()
{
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
    std::vector<std::unique_ptr<CCSValue>> values;
    std::vector<CZQValueStruct> bases(kValues);
    values.reserve(kValues);
    for (int i = 0; i < kValues; ++i) {
      values.emplace_back(CreateValueByKind(nKind));
      values.back()->SetEnumNames(names);
      values.back()->SetFromText(Text(nKind, i).c_str());
      bases[size_t(i)] = *values.back();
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
      g_sink = n;
    });
    printf("%-12d %12.3f %12.3f %8.2f\n", nKind, kind, base, kind / base);
  }
  return 0;
}
