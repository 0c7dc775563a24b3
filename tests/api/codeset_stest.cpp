// Decoding in a session of the Shift-JIS code set: a text whose length
// prefixes were counted in UTF-8 decodes on the first try, one counted in
// EUC-JP on the second.
#include <gtest/gtest.h>

#include <string>

#include "apistatus.h"
#include "zqapi.h"
#include "zqsession.h"

namespace codesetstest {

TEST(CodeSetTries, ShiftJisSessionReadsUtf8AndEucJpCounts) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  GetSessionFromControl(&control, nullptr)->wire.clientCodeSet = 5;
  static const struct {
    const char *text;
    const char *encoded;
  } kCases[] = {
      // A kanji: two local bytes, three in UTF-8.
      {"4\\1\\1\\8\\2\\4\\3\\\x88\x9F\\", "4\\1\\1\\8\\2\\4\\2\\\x88\x9F\\"},
      // A half-width katakana: one local byte, two in EUC-JP.
      {"4\\1\\1\\8\\2\\4\\2\\\xB1\\", "4\\1\\1\\8\\2\\4\\1\\\xB1\\"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    ZQQualifierStruct q{};
    ASSERT_EQ(ZQDecodeZQQualifierStruct(&control, c.text, &q, &status), 0);
    char *text = nullptr;
    ASSERT_EQ(ZQEncodeZQQualifierStruct(&control, &q, &text, &status), 0);
    EXPECT_EQ(std::string(text), c.encoded);
    ZQFree(text);
    FreeZQQualifierStruct(&q, 0);
  }
  ZQTermination(&control, &status);
}

// In an EUC session a lone lead byte counted in Shift-JIS measures more
// local bytes than the text holds: no try may read past its end, so the
// byte after the terminator (a separator here) must not end the element.
TEST(CodeSetTries, ACountReachingPastTheTextFails) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  GetSessionFromControl(&control, nullptr)->wire.clientCodeSet = 4;
  static const char kText[] = "4\\1\\1\\8\\2\\4\\2\\\xCC\\\0\\";
  ZQQualifierStruct q{};
  EXPECT_GE(ZQDecodeZQQualifierStruct(&control, kText, &q, &status), ZQRETURN_ERROR);
  FreeZQQualifierStruct(&q, 0);
  ZQTermination(&control, &status);
}

}  // namespace codesetstest
