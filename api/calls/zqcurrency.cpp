// Currency ratios: ZQGetMultipleCurrencyRatioSets fetches a server's ratio
// set texts, one per time asked; ZQGetCurrencyRatio looks a ratio up in
// such a text, without a server. The set is a "/"-separated run of entries,
// each the from-code and the to-code (3 letters each) and the ratio, sorted
// by the six letters, so the search ends at the first entry that sorts
// after the pair.
#include <string.h>

#include "zqalert.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqheap.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubadmin.h"

namespace zqcurrency {

constexpr ServerCall kGetMultipleCurrencyRatioSets{CallGetMultipleCurrencyRatioSetsV11, kFastClass, kNormalTimeout,
                                                   ZQERR_TIMEOUT_READ, kFastClass};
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

}  // namespace zqcurrency

extern "C" int ZQGetCurrencyRatio(ZQControlStruct *control, const char *ratioSet, const char *fromCode,
                                  const char *toCode, ZQValueStruct *ratio, ZQStatusList *status) {
  if (ratio) *ratio = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!ratio) return AddStatus(status, ZQRETURN_ERROR, zqcurrency::kNoOutput, nullptr);
  call.Record([&] { RecordGetCurrencyRatioCall(ratioSet, fromCode, toCode); },
              [&] { PrintZQValueStruct("", ratio); });
  if (!ratioSet || !fromCode || !toCode || strlen(fromCode) != zqcurrency::kCodeLength ||
      strlen(toCode) != zqcurrency::kCodeLength)
    return ZQRETURN_OK;
  char key[zqcurrency::kKeyLength + 1];
  memcpy(key, fromCode, zqcurrency::kCodeLength);
  memcpy(key + zqcurrency::kCodeLength, toCode, zqcurrency::kCodeLength + 1);
  size_t n = 0;
  const char *found = zqcurrency::FindRatio(ratioSet, key, &n);
  if (!found) return ZQRETURN_OK;
  char *text = static_cast<char *>(ZQMalloc(n + 1));
  if (!text) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  memcpy(text, found, n);
  text[n] = '\0';
  ratio->dataType = ZQDATA_TYPE_DECIMAL;
  ratio->u.decimalVal = text;
  return call.Result();
}

extern "C" int ZQGetMultipleCurrencyRatioSets(ZQControlStruct *control, ZQTimestampList *changedSince,
                                              ZQTextStringList *ratioSets, ZQStatusList *status) {
  if (ratioSets) *ratioSets = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc >= ZQRETURN_ERROR) return rc;
  call.Record([&] { RecordGetMultipleCurrencyRatioSetsCall(changedSince); },
              [&] { PrintCurrencyRatioSets(ratioSets); });
  ZQGetMultipleCurrencyRatioSetsRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  if (changedSince) request.times = *changedSince;
  return call.Send(zqcurrency::kGetMultipleCurrencyRatioSets, &request, [&](void *reply, ReplyWords *) {
    // The texts move to the caller's list without a copy.
    TakeTextList(&static_cast<ZQGetMultipleCurrencyRatioSetsResult *>(reply)->ratioSets, ratioSets, status);
    return true;
  });
}
