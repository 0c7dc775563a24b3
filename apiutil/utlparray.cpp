// The growable pointer array. Growth keeps new slots zeroed; a capacity that
// would pass the 16-bit limit fails with -3 instead of wrapping.
#include "utlparray.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxItems = 32767;
constexpr int kNoItem = -1, kNullArray = -2, kNoMemory = -3, kPresent = -4, kBadIndex = -5;

bool Grow(UtlPtrArray* a, int capacity) {
  if (capacity <= a->capacity) return true;
  if (capacity > kMaxItems) return false;
  auto* items = static_cast<intptr_t*>(std::realloc(a->items, sizeof(intptr_t) * size_t(capacity)));
  if (!items) return false;
  std::memset(items + a->capacity, 0, sizeof(intptr_t) * size_t(capacity - a->capacity));
  a->items = items;
  a->capacity = short(capacity);
  return true;
}

// The capacity that makes room for index: index + capacity / 5, kept in 10...100 above it.
int CapacityFor(const UtlPtrArray* a, int index) {
  int step = a->capacity / 5;
  if (step < 10) step = 10;
  if (step > 100) step = 100;
  return index + step;
}

bool Equal(intptr_t a, intptr_t b, UtlPtrArrayCompareFn compare, void* user) {
  return compare ? compare(a, b, user) == 0 : a == b;
}

// qsort passes no user data: the sort's callback travels here.
UtlPtrArrayCompareFn g_sortCompare;
void* g_sortUser;

int SortThunk(const void* a, const void* b) {
  return g_sortCompare(*static_cast<const intptr_t*>(a), *static_cast<const intptr_t*>(b), g_sortUser);
}

// Calls back for each non-zero item from last to first; a negative result stops.
int EachFromLast(UtlPtrArray* a, UtlPtrArrayItemFn callback, void* user) {
  if (!callback) return 0;
  for (int i = a->count - 1; i >= 0; --i) {
    if (!a->items[i]) continue;
    if (const int r = callback(a->items[i], user); r < 0) return r;
  }
  return 0;
}

bool ValidIndex(const UtlPtrArray* a, int index) { return index >= 0 && index < a->count; }

}  // namespace

extern "C" {

UtlPtrArray* UtlPtrArrayCreate(int capacity) {
  if (capacity <= 0) capacity = 10;
  if (capacity > kMaxItems) return nullptr;
  auto* a = static_cast<UtlPtrArray*>(std::calloc(1, sizeof(UtlPtrArray)));
  if (!a) return nullptr;
  a->cursor = -1;
  if (!Grow(a, capacity)) {
    std::free(a);
    return nullptr;
  }
  return a;
}

int UtlPtrArrayDestroy(UtlPtrArray* a, UtlPtrArrayItemFn callback, void* user) {
  if (!a) return kNullArray;
  if (const int r = EachFromLast(a, callback, user); r < 0) return r;
  std::free(a->items);
  std::free(a);
  return 0;
}

int UtlPtrArrayCount(const UtlPtrArray* a) { return a ? a->count : kNullArray; }
int UtlPtrArrayCapacity(const UtlPtrArray* a) { return a ? a->capacity : kNullArray; }
int UtlPtrArrayCursor(const UtlPtrArray* a) { return a ? a->cursor : kNullArray; }

intptr_t UtlPtrArrayAppend(UtlPtrArray* a, intptr_t value) {
  if (!a) return kNullArray;
  if (a->count == a->capacity && !Grow(a, a->capacity + a->capacity / 5 + 5)) return kNoMemory;
  a->items[a->count] = value;
  a->cursor = a->count++;
  return 0;
}

intptr_t UtlPtrArraySetAt(UtlPtrArray* a, int index, intptr_t value) {
  if (!a) return kNullArray;
  if (index < 0) return kBadIndex;
  if (index >= a->capacity && !Grow(a, CapacityFor(a, index))) return kNoMemory;
  a->items[index] = value;
  a->cursor = short(index);
  if (a->count < index + 1) a->count = short(index + 1);
  return 0;
}

intptr_t UtlPtrArrayAppendUnique(UtlPtrArray* a, intptr_t value, UtlPtrArrayCompareFn compare) {
  if (!a) return kNullArray;
  if (!UtlPtrArrayNotContains(a, value, compare, nullptr)) return kPresent;
  return UtlPtrArrayAppend(a, value);
}

intptr_t UtlPtrArrayInsertSorted(UtlPtrArray* a, intptr_t value, UtlPtrArrayCompareFn compare, void* user) {
  if (!a) return kNullArray;
  for (int i = 0; i < a->count; ++i) {
    const bool before = compare ? compare(value, a->items[i], user) == -1 : value < a->items[i];
    if (before) return UtlPtrArrayInsertAt(a, i, value);
  }
  return UtlPtrArrayAppend(a, value);
}

intptr_t UtlPtrArrayCurrent(UtlPtrArray* a) {
  if (!a) return kNullArray;
  return a->count && ValidIndex(a, a->cursor) ? a->items[a->cursor] : 0;
}

intptr_t UtlPtrArrayGetAt(UtlPtrArray* a, int index) {
  if (!a) return kNullArray;
  if (!ValidIndex(a, index)) return kBadIndex;
  a->cursor = short(index);
  return a->items[index];
}

intptr_t UtlPtrArrayFirst(UtlPtrArray* a) {
  if (!a) return kNullArray;
  if (!a->count) return 0;
  a->cursor = 0;
  return a->items[0];
}

intptr_t UtlPtrArrayLast(UtlPtrArray* a) {
  if (!a) return kNullArray;
  if (!a->count) return 0;
  a->cursor = short(a->count - 1);
  return a->items[a->cursor];
}

intptr_t UtlPtrArrayNext(UtlPtrArray* a) {
  if (!a) return kNullArray;
  if (a->cursor + 1 >= a->count) return kNoItem;
  return a->items[++a->cursor];
}

intptr_t UtlPtrArrayPrev(UtlPtrArray* a) {
  if (!a) return kNullArray;
  if (a->cursor <= 0 || a->cursor > a->count) return kNoItem;
  return a->items[--a->cursor];
}

intptr_t UtlPtrArrayReplaceCurrent(UtlPtrArray* a, intptr_t value) {
  if (!a) return kNullArray;
  if (!a->count || !ValidIndex(a, a->cursor)) return kNoItem;
  a->items[a->cursor] = value;
  return 0;
}

intptr_t UtlPtrArrayReplaceAt(UtlPtrArray* a, int index, intptr_t value) {
  if (!a) return kNullArray;
  if (!ValidIndex(a, index)) return kBadIndex;
  a->items[index] = value;
  a->cursor = short(index);
  return 0;
}

intptr_t UtlPtrArrayReplaceFirst(UtlPtrArray* a, intptr_t value) {
  if (!a) return kNullArray;
  if (!a->count) return UtlPtrArraySetAt(a, 0, value);
  return UtlPtrArrayReplaceAt(a, 0, value);
}

intptr_t UtlPtrArrayReplaceLast(UtlPtrArray* a, intptr_t value) {
  if (!a) return kNullArray;
  if (!a->count) return UtlPtrArraySetAt(a, 0, value);
  return UtlPtrArrayReplaceAt(a, a->count - 1, value);
}

intptr_t UtlPtrArraySetCursor(UtlPtrArray* a, int index) {
  if (!a) return kNullArray;
  if (!ValidIndex(a, index)) return kBadIndex;
  a->cursor = short(index);
  return 0;
}

intptr_t UtlPtrArrayReplaceNext(UtlPtrArray* a, intptr_t value) {
  if (!a) return kNullArray;
  if (a->cursor + 1 >= a->count) return kNoItem;
  return UtlPtrArrayReplaceAt(a, a->cursor + 1, value);
}

intptr_t UtlPtrArrayReplacePrev(UtlPtrArray* a, intptr_t value) {
  if (!a) return kNullArray;
  if (a->cursor <= 0 || a->cursor > a->count) return kNoItem;
  return UtlPtrArrayReplaceAt(a, a->cursor - 1, value);
}

intptr_t UtlPtrArrayInsertAt(UtlPtrArray* a, int index, intptr_t value) {
  if (!a) return kNullArray;
  if (index < 0) return kBadIndex;
  if (index >= a->count) return UtlPtrArraySetAt(a, index, value);
  if (a->count == a->capacity && !Grow(a, CapacityFor(a, a->capacity))) return kNoMemory;
  std::memmove(a->items + index + 1, a->items + index, sizeof(intptr_t) * size_t(a->count - index));
  a->items[index] = value;
  a->cursor = short(index);
  ++a->count;
  return 0;
}

intptr_t UtlPtrArrayRemoveAt(UtlPtrArray* a, int index) {
  if (!a) return kNullArray;
  if (!ValidIndex(a, index)) return kBadIndex;
  const intptr_t item = a->items[index];
  std::memmove(a->items + index, a->items + index + 1, sizeof(intptr_t) * size_t(a->count - index - 1));
  a->items[--a->count] = 0;
  a->cursor = short(index - 1);
  return item;
}

intptr_t UtlPtrArrayRemoveMatch(UtlPtrArray* a, intptr_t key, UtlPtrArrayCompareFn compare, void* user) {
  if (!a) return kNullArray;
  for (int i = 0; i < a->count; ++i)
    if (Equal(a->items[i], key, compare, user)) return UtlPtrArrayRemoveAt(a, i);
  return kNoItem;
}

int UtlPtrArrayClear(UtlPtrArray* a, UtlPtrArrayItemFn callback, void* user) {
  if (!a) return kNullArray;
  if (const int r = EachFromLast(a, callback, user); r < 0) return r;
  std::memset(a->items, 0, sizeof(intptr_t) * size_t(a->count));
  a->count = 0;
  return 0;
}

UtlPtrArray* UtlPtrArrayCopy(const UtlPtrArray* a, UtlPtrArrayCopyFn callback, void* user) {
  if (!a) return nullptr;
  UtlPtrArray* copy = UtlPtrArrayCreate(a->capacity);
  if (!copy) return nullptr;
  copy->cursor = a->cursor;
  copy->count = a->count;
  for (int i = 0; i < a->capacity; ++i)
    copy->items[i] = callback && i < a->count ? callback(a->items[i], user) : a->items[i];
  return copy;
}

int UtlPtrArrayFind(UtlPtrArray* a, intptr_t key, UtlPtrArrayCompareFn compare, void* user) {
  if (!a) return kNullArray;
  for (int i = 0; i < a->count; ++i) {
    if (Equal(a->items[i], key, compare, user)) {
      a->cursor = short(i);
      return i;
    }
  }
  return kNoItem;
}

int UtlPtrArrayForEach(UtlPtrArray* a, UtlPtrArrayItemFn callback, void* user) {
  if (!a) return kNullArray;
  if (!callback) return 0;
  for (int i = 0; i < a->count; ++i) {
    if (!a->items[i]) continue;
    if (const int r = callback(a->items[i], user)) return r;
  }
  return 0;
}

intptr_t UtlPtrArrayPop(UtlPtrArray* a) {
  if (!a) return kNullArray;
  if (!a->count) return kNoItem;
  const intptr_t item = a->items[--a->count];
  a->items[a->count] = 0;
  a->cursor = short(a->count - 1);
  return item;
}

int UtlPtrArraySort(UtlPtrArray* a, UtlPtrArrayCompareFn compare, void* user) {
  if (!a) return kNullArray;
  if (!compare) return 0;
  g_sortCompare = compare;
  g_sortUser = user;
  std::qsort(a->items, size_t(a->count), sizeof(intptr_t), SortThunk);
  return 0;
}

int UtlPtrArrayNotContains(const UtlPtrArray* a, intptr_t key, UtlPtrArrayCompareFn compare, void* user) {
  if (!a) return 0;
  for (int i = 0; i < a->count; ++i)
    if (compare ? compare(key, a->items[i], user) == 0 : key == a->items[i]) return 0;
  return 1;
}

int UtlPtrArraySwap(UtlPtrArray* a, int i, int j) {
  if (!a || !ValidIndex(a, i) || !ValidIndex(a, j)) return 0;
  const intptr_t t = a->items[i];
  a->items[i] = a->items[j];
  a->items[j] = t;
  return 1;
}

int UtlFree(void* pointer) {
  std::free(pointer);
  return 0;
}

}  // extern "C"
