// zqcheckimpl.h: what the check families share: adding their entries,
// telling absent and empty arguments apart from lists without arrays, and
// the repair of null texts.
#pragma once

#include "zqcheck.h"
#include "zqheap.h"
#include "zqstatus.h"

namespace zqcheck {

inline int Fail(ZQStatusList *status, int32_t number) {
  return AddStatus(status, ZQRETURN_ERROR, number, nullptr);
}

// An entry with the offending number as its appended text.
inline int FailWith(ZQStatusList *status, int32_t number, uint32_t value) {
  return AddStatusNumber(status, ZQRETURN_ERROR, number, value);
}

inline bool Empty(const char *text) { return !text || !*text; }

template <class List>
bool Missing(const List *list) {
  return !list || list->numItems == 0;
}

template <class List>
bool NoArray(const List *list) {
  return list->numItems > 0 && !list->items;
}

// A null text becomes an empty one; false, with 154 added, when memory
// runs out.
inline bool RepairText(char **text, ZQStatusList *status) {
  if (*text) return true;
  *text = static_cast<char *>(ZQCalloc(1, 1));
  if (*text) return true;
  Fail(status, ZQERR_NO_MEMORY);
  return false;
}

// Runs a check and returns from the caller when it fails.
#define ZQ_CHECK(expr)                   \
  do {                                   \
    int zq_check_ = (expr);              \
    if (zq_check_ >= ZQRETURN_ERROR) return zq_check_; \
  } while (0)

// Runs a check and, when it fails, adds the caller's own message after
// the check's.
#define ZQ_CHECK_OR(expr, status, number)                                      \
  do {                                                                         \
    if ((expr) >= ZQRETURN_ERROR) return zqcheck::Fail((status), (number));    \
  } while (0)

}  // namespace zqcheck
