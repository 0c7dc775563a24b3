// Argument checks of the server information, statistics and full-text
// calls.
#include <algorithm>
#include <iterator>

#include "zqcheckimpl.h"

namespace zqcheckadm {

// Server information the server will not let a client set.
const uint32_t kReadOnlyTags[] = {1,   2,   3,   4,   9,   11,  12,  13,  14,  18,  23,  24,  25,  26,  27,
                                  35,  36,  38,  39,  40,  41,  42,  43,  44,  48,  49,  51,  52,  53,  54,
                                  55,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  91,  101, 116,
                                  127, 138, 139, 149, 150, 177, 178, 185, 186, 187, 188, 198, 200, 201, 203,
                                  205, 206};

// Server information that is text; all other tags are numbers.
const uint32_t kTextTags[] = {10,  16,  17,  21,  22,  31,  34,  46,  47,  57,  59,  85,  86,  87,  89,  90,
                              93,  96,  97,  98,  104, 105, 114, 123, 126, 135, 141, 144, 151, 152, 153, 154,
                              155, 158, 160, 161, 162, 163, 164, 165, 167, 169, 174, 176, 179, 189, 193, 196,
                              202};

bool Listed(const uint32_t *begin, const uint32_t *end, uint32_t tag) { return std::binary_search(begin, end, tag); }

bool NullOr(const ZQValueStruct &v, uint32_t type) { return v.dataType == ZQDATA_TYPE_NULL || v.dataType == type; }

bool NullOrInteger(const ZQValueStruct &v, int32_t low, int32_t high) {
  if (v.dataType == ZQDATA_TYPE_NULL) return true;
  return v.dataType == ZQDATA_TYPE_INTEGER && v.u.intVal >= low && v.u.intVal <= high;
}

bool StopWords(const ZQValueList &words) {
  if (words.numItems > 0 && !words.items) return false;
  for (uint32_t i = 0; i < words.numItems; ++i)
    if (words.items[i].dataType != ZQDATA_TYPE_CHAR || zqcheck::Empty(words.items[i].u.charVal)) return false;
  return true;
}

template <class List>
int CheckTagRequest(const List *list, uint32_t low, uint32_t high, int32_t number, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, 122);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i)
    if (list->items[i] < low || list->items[i] > high) return zqcheck::FailWith(status, number, list->items[i]);
  return 0;
}

}  // namespace zqcheckadm

int CheckServerInfoRequest(const ZQServerInfoRequestList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, 122);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) {
    uint32_t tag = list->items[i];
    if (tag == 0) return zqcheck::FailWith(status, 123, tag);
    if (tag == 10) return zqcheck::FailWith(status, 218, tag);
  }
  return 0;
}

int CheckServerStatRequest(const ZQServerInfoRequestList *list, ZQStatusList *status) {
  return zqcheckadm::CheckTagRequest(list, 1, 74, 256, status);
}

// Every item is looked at; the last failure is the result.
int CheckServerInfoList(ZQServerInfoList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, 216);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  int result = 0;
  for (uint32_t i = 0; i < list->numItems; ++i) {
    uint32_t tag = list->items[i].operation;
    const ZQValueStruct &value = list->items[i].value;
    if (tag < 1 || tag > 215 || tag == 209 || tag == 210)
      result = zqcheck::FailWith(status, 123, tag);
    else if (zqcheckadm::Listed(std::begin(zqcheckadm::kReadOnlyTags), std::end(zqcheckadm::kReadOnlyTags), tag))
      result = zqcheck::FailWith(status, 217, tag);
    else if (!zqcheckadm::NullOr(
                 value, zqcheckadm::Listed(std::begin(zqcheckadm::kTextTags), std::end(zqcheckadm::kTextTags), tag)
                            ? ZQDATA_TYPE_CHAR
                            : ZQDATA_TYPE_INTEGER))
      result = zqcheck::FailWith(status, 219, tag);
  }
  return result;
}

int CheckFullTextInfoList(ZQFullTextInfoList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, 651);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) {
    const ZQFullTextInfoStruct &info = list->items[i];
    bool ok;
    switch (info.infoType) {
      case ZQFULLTEXT_INFO_COLLECTION_DIR:
        ok = zqcheckadm::NullOr(info.u.value, ZQDATA_TYPE_CHAR);
        break;
      case ZQFULLTEXT_INFO_STOPWORD:
        ok = zqcheckadm::StopWords(info.u.valueList);
        break;
      case ZQFULLTEXT_INFO_REINDEX:
        ok = zqcheckadm::NullOrInteger(info.u.value, 1, 1);
        break;
      case ZQFULLTEXT_INFO_CASE_SENSITIVE_SRCH:
      case ZQFULLTEXT_INFO_STATE:
        ok = zqcheckadm::NullOrInteger(info.u.value, 0, 1);
        break;
      case ZQFULLTEXT_INFO_FTS_MATCH_OP:
        ok = zqcheckadm::NullOrInteger(info.u.value, 0, 4);
        break;
      default:
        return zqcheck::FailWith(status, 654, info.infoType);
    }
    if (!ok) return zqcheck::FailWith(status, 652, info.infoType);
  }
  return 0;
}

int CheckFullTextInfoRequest(const ZQFullTextInfoRequestList *list, ZQStatusList *status) {
  return zqcheckadm::CheckTagRequest(list, 1, 8, 654, status);
}
