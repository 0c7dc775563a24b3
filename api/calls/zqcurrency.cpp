// ZQGetCurrencyRatio: a ratio looked up in a ratio set text, without a
// server. The set is a "/"-separated run of entries, each the from-code and
// the to-code (3 letters each) and the ratio, sorted by the six letters, so
// the search ends at the first entry that sorts after the pair.
//
// Getting the ratio sets of a server (ZQGetMultipleCurrencyRatioSets) comes
// with its wire records.
#include <string.h>

#include "zqalert.h"
#include "zqcallbase.h"
#include "zqheap.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqstatus.h"

namespace {

constexpr int kNoOutput = 155;
constexpr size_t kCodeLength = 3;
constexpr size_t kKeyLength = 2 * kCodeLength;
constexpr char kEntryEnd = '/';

// The ratio text of the pair's entry, or null (length in *n).
const char *FindRatio(const char *set, const char *key, size_t *n) {
  for (const char *entry = set; entry;) {
    // An entry needs its six letters and at least one byte of ratio.
    if (strnlen(entry, kKeyLength + 1) <= kKeyLength) return nullptr;
    int order = strncmp(entry, key, kKeyLength);
    if (order == 0) {
      const char *ratio = entry + kKeyLength;
      const char *end = strchr(ratio, kEntryEnd);
      *n = end ? size_t(end - ratio) : strlen(ratio);
      return ratio;
    }
    if (order > 0) return nullptr;
    entry = strchr(entry, kEntryEnd);
    if (entry) entry++;
  }
  return nullptr;
}

}  // namespace

extern "C" int ZQGetCurrencyRatio(ZQControlStruct *control, const char *ratioSet, const char *fromCode,
                                  const char *toCode, ZQValueStruct *ratio, ZQStatusList *status) {
  if (ratio) *ratio = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!ratio) return AddStatus(status, ZQRETURN_ERROR, kNoOutput, nullptr);
  call.Record([&] { RecordGetCurrencyRatioCall(ratioSet, fromCode, toCode); },
              [&] { PrintZQValueStruct("", ratio); });
  if (!ratioSet || !fromCode || !toCode || strlen(fromCode) != kCodeLength || strlen(toCode) != kCodeLength)
    return ZQRETURN_OK;
  char key[kKeyLength + 1];
  memcpy(key, fromCode, kCodeLength);
  memcpy(key + kCodeLength, toCode, kCodeLength + 1);
  size_t n = 0;
  const char *found = FindRatio(ratioSet, key, &n);
  if (!found) return ZQRETURN_OK;
  char *text = static_cast<char *>(ZQMalloc(n + 1));
  if (!text) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  memcpy(text, found, n);
  text[n] = '\0';
  ratio->dataType = ZQDATA_TYPE_DECIMAL;
  ratio->u.decimalVal = text;
  return call.Result();
}
