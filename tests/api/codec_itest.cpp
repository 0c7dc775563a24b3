// The encoded-text codecs on the counting heap: each allocation of a
// decode or an encode failed in turn gives 300 and leaves nothing behind
// once the structure is freed, and hostile counts are refused before
// anything is allocated for them.
#include <string>

#include "heapcheck.h"
#include "../../api/support/zqcodec.h"

namespace codecitest {

class CodecHeapTest : public HeapTest {};

constexpr int kNoMemory = 300;

template <typename Record, typename Decode, typename Encode, typename Release>
void FailEachAllocation(const char *text, Decode decode, Encode encode, Release release) {
  SCOPED_TRACE(text);
  for (long n = 0;; n++) {
    Record record{};
    CodecContext context;
    const char *cursor = text;
    ZQHeapFailAfter(n);
    int rc = decode(context, &cursor, &record);
    ZQHeapFailAfter(-1);
    if (rc == 0) {
      for (long m = 0;; m++) {
        char *out = nullptr;
        ZQHeapFailAfter(m);
        int encoded = encode(&record, &out);
        ZQHeapFailAfter(-1);
        if (encoded == 0) {
          EXPECT_EQ(std::string(out), text);
          ZQFree(out);
          break;
        }
        ASSERT_EQ(encoded, kNoMemory) << "allocation " << m;
        EXPECT_EQ(out, nullptr);
      }
      release(&record, 0);
      return;
    }
    ASSERT_EQ(rc, kNoMemory) << "allocation " << n;
    release(&record, 0);
  }
}

TEST_F(CodecHeapTest, QualifiersFailEachAllocationCleanly) {
  static const char *const kCases[] = {
      "1\\4\\1\\1\\8\\2\\4\\3\\abc\\3\\4\\8\\1\\7\\5\\2\\9\\1\\2\\6162\\41\\1\\3\\4\\\\",
      "4\\1\\3\\1\\6\\8\\4\\USD\\3\\6\\1\\7\\2\\12\\29\\1\\5\\3\\USD\\100\\1\\4\\4.50\\3\\EUR\\\\",
      "4\\1\\1\\8\\53\\4\\Form\\1\\s\\7\\1\\4\\1\\1\\1\\2\\11\\1\\1\\n\\0\\\\",
  };
  for (const char *text : kCases)
    FailEachAllocation<ZQQualifierStruct>(text, DecodeZQQualifierStruct, EncodeZQQualifierStruct,
                                          FreeZQQualifierStruct);
}

TEST_F(CodecHeapTest, AssignmentsFailEachAllocationCleanly) {
  static const char *const kCases[] = {
      "104\\1\\102\\0\\\\1\\F\\6\\8\\4\\USD\\4\\1\\1\\1\\2\\2\\0\\1\\1\\105\\16\\2\\101\\4\\1\\x\\103\\1\\p\\",
      "106\\3\\svc\\5\\topic\\1\\4\\path\\0\\\\1\\i\\",
      "108\\3\\svc\\2\\107\\3\\srv\\8\\select 1\\1\\1\\1\\101\\12\\16\\3\\1.5\\3\\USD\\0\\0\\\\1\\",
  };
  for (const char *text : kCases)
    FailEachAllocation<ZQAssignStruct>(text, DecodeZQAssignStruct, EncodeZQAssignStruct, FreeZQAssignStruct);
}

TEST_F(CodecHeapTest, PartialStructuresOfBadTextsAreReleased) {
  static const char *const kAssignments[] = {
      "104\\1\\101\\4\\3\\abc\\109\\",
      "105\\16\\2\\101\\4\\1\\x\\102\\0\\\\1\\F\\6\\8\\4\\USD\\4\\1\\1\\1\\2\\9\\",
      "108\\3\\svc\\2\\106\\3\\svc\\1\\t\\4\\",
  };
  for (const char *text : kAssignments) {
    SCOPED_TRACE(text);
    ZQAssignStruct a{};
    CodecContext context;
    const char *cursor = text;
    EXPECT_NE(DecodeZQAssignStruct(context, &cursor, &a), 0);
    FreeZQAssignStruct(&a, 0);
  }
  ZQQualifierStruct q{};
  CodecContext context;
  const char *cursor = "1\\4\\8\\1\\7\\5\\2\\4\\1\\x\\4\\1\\y\\4\\1\\1\\1\\2\\12\\3\\";
  EXPECT_EQ(DecodeZQQualifierStruct(context, &cursor, &q), 402);
  EXPECT_EQ(q.operation, 0u);
}

TEST_F(CodecHeapTest, HostileCountsAllocateNothing) {
  static const struct {
    const char *text;
    long records;  // allocations the value's own records take first
  } kCases[] = {
      {"9\\0\\99999999\\\\", 0}, {"41\\99999999\\\\", 0}, {"12\\99999\\1\\", 0}, {"4\\2147483647\\", 0},
      {"11\\1\\2147483647\\n\\2\\", 2},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    ZQValueStruct v{};
    CodecContext context;
    const char *cursor = c.text;
    long before = ZQHeapLiveBlocks();
    ZQHeapFailAfter(c.records);
    EXPECT_EQ(DecodeValueText(context, &cursor, &v), 402);
    ZQHeapFailAfter(-1);
    FreeZQValueStruct(&v, 0);
    EXPECT_EQ(ZQHeapLiveBlocks(), before);
  }
}

}  // namespace codecitest
