// Growable array of pointer-sized values with a cursor (zqutl63). The array
// never owns what its values point to. Results: 0 success, -1 no such item,
// -2 null array, -3 memory exhausted, -4 value already present, -5 index out
// of range. Counts are 16-bit: an array holds at most 32,767 items, and a
// growth beyond that fails with -3.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct UtlPtrArray {
  short cursor;
  short count;
  short capacity;
  intptr_t* items;
};

typedef int (*UtlPtrArrayItemFn)(intptr_t item, void* user);
typedef int (*UtlPtrArrayCompareFn)(intptr_t a, intptr_t b, void* user);
typedef intptr_t (*UtlPtrArrayCopyFn)(intptr_t item, void* user);

UtlPtrArray* UtlPtrArrayCreate(int capacity);
int UtlPtrArrayDestroy(UtlPtrArray* array, UtlPtrArrayItemFn callback, void* user);
int UtlPtrArrayCount(const UtlPtrArray* array);
int UtlPtrArrayCapacity(const UtlPtrArray* array);
int UtlPtrArrayCursor(const UtlPtrArray* array);
intptr_t UtlPtrArrayAppend(UtlPtrArray* array, intptr_t value);
intptr_t UtlPtrArraySetAt(UtlPtrArray* array, int index, intptr_t value);
intptr_t UtlPtrArrayAppendUnique(UtlPtrArray* array, intptr_t value, UtlPtrArrayCompareFn compare);
intptr_t UtlPtrArrayInsertSorted(UtlPtrArray* array, intptr_t value, UtlPtrArrayCompareFn compare, void* user);
intptr_t UtlPtrArrayCurrent(UtlPtrArray* array);
intptr_t UtlPtrArrayGetAt(UtlPtrArray* array, int index);
intptr_t UtlPtrArrayFirst(UtlPtrArray* array);
intptr_t UtlPtrArrayNext(UtlPtrArray* array);
intptr_t UtlPtrArrayPrev(UtlPtrArray* array);
intptr_t UtlPtrArrayLast(UtlPtrArray* array);
intptr_t UtlPtrArrayReplaceCurrent(UtlPtrArray* array, intptr_t value);
intptr_t UtlPtrArrayReplaceAt(UtlPtrArray* array, int index, intptr_t value);
intptr_t UtlPtrArrayReplaceFirst(UtlPtrArray* array, intptr_t value);
intptr_t UtlPtrArraySetCursor(UtlPtrArray* array, int index);
intptr_t UtlPtrArrayReplaceNext(UtlPtrArray* array, intptr_t value);
intptr_t UtlPtrArrayReplacePrev(UtlPtrArray* array, intptr_t value);
intptr_t UtlPtrArrayReplaceLast(UtlPtrArray* array, intptr_t value);
intptr_t UtlPtrArrayInsertAt(UtlPtrArray* array, int index, intptr_t value);
intptr_t UtlPtrArrayRemoveAt(UtlPtrArray* array, int index);
intptr_t UtlPtrArrayRemoveMatch(UtlPtrArray* array, intptr_t key, UtlPtrArrayCompareFn compare, void* user);
int UtlPtrArrayClear(UtlPtrArray* array, UtlPtrArrayItemFn callback, void* user);
UtlPtrArray* UtlPtrArrayCopy(const UtlPtrArray* array, UtlPtrArrayCopyFn callback, void* user);
int UtlPtrArrayFind(UtlPtrArray* array, intptr_t key, UtlPtrArrayCompareFn compare, void* user);
int UtlPtrArrayForEach(UtlPtrArray* array, UtlPtrArrayItemFn callback, void* user);
intptr_t UtlPtrArrayPop(UtlPtrArray* array);
int UtlPtrArraySort(UtlPtrArray* array, UtlPtrArrayCompareFn compare, void* user);
int UtlPtrArrayNotContains(const UtlPtrArray* array, intptr_t key, UtlPtrArrayCompareFn compare, void* user);
int UtlPtrArraySwap(UtlPtrArray* array, int i, int j);
int UtlFree(void* pointer);

#ifdef __cplusplus
}
#endif
