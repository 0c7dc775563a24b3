// Helpers of the wire tests that code whole records: a record's bytes, and
// the proof that a reply cut short anywhere is refused without a leak.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wirebytes.h"
#include "zqheap.h"

namespace wiretest {

template <typename T>
std::string EncodeWith(bool_t (*code)(XDR *, T *), T item) {
  return Encode([&](XDR *x) { return code(x, &item); });
}

// Encodes the record, decodes it back to the same bytes, then decodes every
// shorter whole-word prefix: each is refused and leaves no text allocated.
template <typename R>
void CutEverywhere(const char *what, bool_t (*code)(XDR *, R *), R r) {
  SCOPED_TRACE(what);
  std::string hex = EncodeWith(code, r);
  ASSERT_NE(hex, "FAIL");
  R back{};
  ASSERT_TRUE(Decode(hex, [&](XDR *x) { return code(x, &back); }));
  EXPECT_EQ(EncodeWith(code, back), hex);
  wiretest::Free(code, &back);
  std::vector<unsigned char> bytes = wiretest::Bytes(hex);
  long live = ZQHeapLiveBlocks();
  for (size_t cut = 0; cut < bytes.size(); cut += 4) {
    std::vector<unsigned char> part(bytes.begin(), bytes.begin() + cut);
    R partial{};
    ASSERT_FALSE(Decode(wiretest::Hex(part), [&](XDR *x) { return code(x, &partial); })) << "cut at " << cut;
    ASSERT_EQ(ZQHeapLiveBlocks(), live) << "cut at " << cut;
  }
}

}  // namespace wiretest
