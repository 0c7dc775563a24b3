// heapcheck.h: the record tests run twice, once against zqapi63.dll and once
// in the internal test program, linked with the library's objects, where the
// library heap counts blocks (ZQAPI_HEAP_CHECK). HeapTest checks there that a
// test gives back every block it took; FailAllocationAfter makes a later
// allocation fail there. Against the DLL both do nothing.
#pragma once

#include <gtest/gtest.h>

#include "zqapi.h"

#ifdef ZQAPI_HEAP_CHECK
#include "zqheap.h"
#endif

class HeapTest : public ::testing::Test {
 protected:
#ifdef ZQAPI_HEAP_CHECK
  void SetUp() override { before_ = ZQHeapLiveBlocks(); }
  void TearDown() override {
    ZQHeapFailAfter(-1);
    EXPECT_EQ(ZQHeapLiveBlocks(), before_) << "blocks leaked";
  }
  static long Live() { return ZQHeapLiveBlocks(); }
  static constexpr bool kCounting = true;
  static void FailAllocationAfter(long n) { ZQHeapFailAfter(n); }

 private:
  long before_ = 0;
#else
  static long Live() { return 0; }
  static constexpr bool kCounting = false;
  static void FailAllocationAfter(long) {}
#endif
};

// Builders of records on the library's heap.
template <class T>
T *New() {
  return static_cast<T *>(ZQCalloc(1, sizeof(T)));
}

template <class T>
T *NewArray(uint32_t n) {
  return static_cast<T *>(ZQCalloc(n, sizeof(T)));
}

inline char *Text(const char *s) {
  size_t n = strlen(s) + 1;
  char *p = static_cast<char *>(ZQMalloc(n));
  memcpy(p, s, n);
  return p;
}
