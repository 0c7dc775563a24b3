// The display property store against the fields' own display-instance
// lists: a 1,000-field form (5 views, 20 properties each: a label and 19
// numbers) read from its view text into a frozen form's store (reading and
// the freeze timed) and, in the same run, into each field's list; then
// every property of every view looked up through both. Min and median of five
// runs; prints the store's time over the lists' for reading (at most 0.5
// wanted) and for look-ups (at most 1.5 wanted).
//   tools/bench.sh, or: source tools/wine-env.sh; zq_start_wine;
//   wine build/win/bin/propstore_bench.exe
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchrun.h"
#include "zfcform.h"
#include "zfcschma.h"

namespace {

constexpr int kFields = 1000;
constexpr int kViews = 5;
constexpr int kNumbers = 19;  // with the label, 20 properties a view
constexpr uint32_t kLabelProp = 20;
// Known number properties: integers (2) and selections (6).
const struct {
  uint32_t id, type;
} kNumberProps[kNumbers] = {
    {162, 2}, {163, 2}, {164, 2}, {165, 2}, {201, 2}, {202, 2}, {246, 2}, {247, 2}, {248, 2}, {5005, 2},
    {60021, 2}, {90003, 2}, {90005, 2}, {90006, 2}, {90007, 2}, {90010, 2}, {90011, 2}, {1, 6}, {4, 6},
};
constexpr uint32_t kFirstFieldId = 536870913;
constexpr int kRuns = 5;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
  return std::chrono::duration<double>(Clock::now() - since).count();
}

std::string ViewText()
{
  std::string text;
  char sz[64];
  for (int f = 0; f < kFields; ++f) {
    snprintf(sz, sizeof sz, "field {\n   id             : %u\n", unsigned(kFirstFieldId + f));
    text += sz;
    for (int v = 1; v <= kViews; ++v) {
      std::string label = "Label " + std::to_string(f) + "/" + std::to_string(v);
      snprintf(sz, sizeof sz, " display-instance : %d\\%d\\%u\\4\\%zu\\", v, kNumbers + 1, kLabelProp,
               label.size());
      text += sz + label + "\\";
      for (int i = 0; i < kNumbers; ++i) {
        snprintf(sz, sizeof sz, "%u\\%u\\%d\\", unsigned(kNumberProps[i].id), unsigned(kNumberProps[i].type),
                 f + v + i);
        text += sz;
      }
      text += "\n";
    }
    text += "}\n";
  }
  return text;
}

struct Form {
  CZQSchema schema;
  std::vector<std::unique_ptr<CZQBaseField>> fields;

  explicit Form(int nFrozen)
  {
    schema.SetFrozen(nFrozen);
    for (int f = 0; f < kFields; ++f) {
      fields.emplace_back(CreateFieldByDataType(kFieldTypeChar));
      fields.back()->SetFieldId(kFirstFieldId + f);
      fields.back()->SetSchema(&schema);
    }
  }
};

// Reads every field's section; the store is frozen as the cache does.
bool Read(Form& form, const std::string& text)
{
  const char* p = text.c_str();
  CZQStatusList status;
  for (auto& pField : form.fields) {
    if (!pField->ReadDisplayDefinition(&p, &status, false) || *p != '}')
      return false;
    p += 2;
  }
  if (form.schema.IsFrozen())
    form.schema.GetPropStore()->FreezePropStore();
  return true;
}

// Every property of every view; the sum proves the answers equal.
long LookUp(Form& form)
{
  long sum = 0;
  char sz[32];
  for (auto& pField : form.fields)
    for (uint32_t v = 1; v <= kViews; ++v) {
      if (pField->GetDisplayPropString(v, kLabelProp, sz, sizeof sz) == 0)
        sum += sz[6];
      for (int i = 0; i < kNumbers; ++i) {
        int32_t n = 0;
        uint32_t u = 0;
        if (kNumberProps[i].type == 2 && pField->GetDisplayPropNumber(v, kNumberProps[i].id, n) == 0)
          sum += long(n);
        else if (kNumberProps[i].type == 6 && pField->GetDisplayPropInt(v, kNumberProps[i].id, u) == 0)
          sum += long(u);
      }
    }
  return sum;
}

}  // namespace

int main()
{
  const std::string text = ViewText();
  std::vector<double> readStore, readLists, lookStore, lookLists;
  long sumStore = 0, sumLists = 0;
  for (int run = 0; run < kRuns; ++run) {
    Form store(1), lists(0);
    Clock::time_point t = Clock::now();
    if (!Read(store, text)) {
      fprintf(stderr, "the store did not read the text\n");
      return 1;
    }
    readStore.push_back(Seconds(t) * 1e3);
    t = Clock::now();
    if (!Read(lists, text)) {
      fprintf(stderr, "the lists did not read the text\n");
      return 1;
    }
    readLists.push_back(Seconds(t) * 1e3);
    t = Clock::now();
    sumStore = LookUp(store);
    lookStore.push_back(Seconds(t) * 1e3);
    t = Clock::now();
    sumLists = LookUp(lists);
    lookLists.push_back(Seconds(t) * 1e3);
  }
  if (sumStore != sumLists) {
    fprintf(stderr, "the store and the lists answer differently (%ld, %ld)\n", sumStore, sumLists);
    return 1;
  }
  printf("%d fields, %d views, %d properties: %zu bytes of view text; min and median of %d runs\n", kFields, kViews,
         kNumbers + 1, text.size(), kRuns);
  BenchReport report("propstore_bench");
  report.Ratio("read a view text into the store", "into field lists", BenchRunsOf(readStore), BenchRunsOf(readLists),
               0.5);
  report.Ratio("look every property up in the store", "in field lists", BenchRunsOf(lookStore),
               BenchRunsOf(lookLists), 1.5);
  return report.ExitCode();
}
