// zqduplicate.h: the shared frame of the deep copies. Copy runs a body
// that fills the destination and, when the body fails, releases what it
// had built with the Free body of the type and empties the destination.
// Bodies keep the destination releasable at every step: arrays are
// zero-filled and counted before their items are copied, and members
// taken over from a shallow copy are detached before they are replaced.
#pragma once

#include <stdint.h>
#include <string.h>

#include "zqcopy.h"
#include "zqheap.h"

namespace zqrec {

template <class T, class Body, class Undo>
int32_t Copy(T *dst, const T *src, Body body, Undo undo) {
  if (!src || !dst) return ZQCOPY_OK;
  int32_t rc = body(dst, src);
  if (rc != ZQCOPY_OK) {
    undo(dst);
    memset(dst, 0, sizeof *dst);
  }
  return rc;
}

// A copy of an owned text; a null text stays null.
inline int32_t DupText(char **dst, const char *src) {
  *dst = nullptr;
  if (!src) return ZQCOPY_OK;
  *dst = ZQStrDup(src);
  return *dst ? ZQCOPY_OK : ZQCOPY_NO_MEMORY;
}

// A zero-filled array with room for room items (at least the count), the
// source's items copied flat.
template <class Ptr>
int32_t DupArray(uint32_t *dstCount, Ptr **dstItems, uint32_t count, const Ptr *items, uint32_t room) {
  *dstCount = 0;
  *dstItems = nullptr;
  if (count == 0 || !items) return ZQCOPY_OK;
  Ptr *copy = static_cast<Ptr *>(ZQCalloc(room < count ? count : room, sizeof(Ptr)));
  if (!copy) return ZQCOPY_NO_MEMORY;
  memcpy(copy, items, count * sizeof(Ptr));
  *dstCount = count;
  *dstItems = copy;
  return ZQCOPY_OK;
}

template <class List>
int32_t DupArray(List *dst, const List *src, uint32_t room = 0) {
  return DupArray(&dst->numItems, &dst->items, src->numItems, src->items, room);
}

// A zero-filled, counted array whose items are copied one by one; stops
// at the first failing item and leaves the rest zero for the Free body.
template <class Ptr, class Item>
int32_t CopyItems(uint32_t *dstCount, Ptr **dstItems, uint32_t count, const Ptr *items, Item copyItem) {
  *dstCount = 0;
  *dstItems = nullptr;
  if (count == 0 || !items) return ZQCOPY_OK;
  Ptr *copy = static_cast<Ptr *>(ZQCalloc(count, sizeof(Ptr)));
  if (!copy) return ZQCOPY_NO_MEMORY;
  *dstCount = count;
  *dstItems = copy;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t rc = copyItem(&copy[i], &items[i]);
    if (rc != ZQCOPY_OK) return rc;
  }
  return ZQCOPY_OK;
}

template <class List, class Item>
int32_t CopyItems(List *dst, const List *src, Item copyItem) {
  return CopyItems(&dst->numItems, &dst->items, src->numItems, src->items, copyItem);
}

// A new record on the heap, filled by copy; null on failure. copy must
// leave its destination empty when it fails.
template <class T, class Fn>
int32_t CopyNew(T **dst, const T *src, Fn copy) {
  *dst = nullptr;
  if (!src) return ZQCOPY_OK;
  T *node = static_cast<T *>(ZQCalloc(1, sizeof(T)));
  if (!node) return ZQCOPY_NO_MEMORY;
  int32_t rc = copy(node, src);
  if (rc != ZQCOPY_OK) {
    ZQFree(node);
    return rc;
  }
  *dst = node;
  return ZQCOPY_OK;
}

// Runs steps in order and stops at the first that fails.
#define ZQ_TRY(step)                         \
  do {                                       \
    int32_t zq_rc_ = (step);                 \
    if (zq_rc_ != ZQCOPY_OK) return zq_rc_;  \
  } while (0)

}  // namespace zqrec
