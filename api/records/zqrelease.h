// zqrelease.h: the shared frame of the Free functions. Every Free export
// is a body that empties its structure, run by Release, which then frees
// the structure itself when asked to. Lists release their items in index
// order and their array only when both count and pointer are set, and are
// left with count 0 and a null pointer either way.
#pragma once

#include <stdint.h>

#include "zqfree.h"
#include "zqheap.h"

namespace zqrec {

template <class T, class Body>
void Release(T *value, ZQBoolean freeStruct, Body body) {
  if (!value) return;
  body(value);
  if (freeStruct) ZQFree(value);
}

// An array whose items own nothing.
template <class Ptr>
void ReleaseArray(uint32_t *count, Ptr **items) {
  if (*count != 0 && *items) ZQFree(*items);
  *count = 0;
  *items = nullptr;
}

template <class Ptr, class Item>
void ReleaseItems(uint32_t *count, Ptr **items, Item releaseItem) {
  if (*count != 0 && *items) {
    for (uint32_t i = 0; i < *count; ++i) releaseItem(&(*items)[i]);
    ZQFree(*items);
  }
  *count = 0;
  *items = nullptr;
}

template <class List>
void ReleaseArray(List *list) {
  ReleaseArray(&list->numItems, &list->items);
}

template <class List, class Item>
void ReleaseItems(List *list, Item releaseItem) {
  ReleaseItems(&list->numItems, &list->items, releaseItem);
}

inline void ReleaseText(char **text) {
  ZQFree(*text);
  *text = nullptr;
}

// Bodies without an export of their own.
void FreeCurrencyStruct(ZQCurrencyStruct *value, ZQBoolean freeStruct);
void FreeAssignFilterApiStruct(ZQAssignFilterApiStruct *value, ZQBoolean freeStruct);
void FreePushFieldsStruct(ZQPushFieldsStruct *value);
void FreeStructItemBody(ZQStructItemStruct *value);
void FreeSupportFileBody(ZQSupportFileInfoStruct *value);
void FreeQueryValueBody(ZQQueryValueStruct *value);
void FreeVuiInfoBody(ZQVuiInfoStruct *value);
void FreeNotifyBody(ZQFilterActionNotify *value);

}  // namespace zqrec
