#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "zqcrypt.h"

namespace base64test {

std::string Decode(const std::string &text) {
  unsigned char *out = nullptr;
  uint32_t n = 12345;
  EXPECT_EQ(Base64Decode(text.c_str(), &out, &n), 0);
  std::string s(reinterpret_cast<char *>(out), n);
  EXPECT_EQ(out[n], 0) << "spare byte after the data";
  free(out);
  return s;
}

// RFC 4648, section 10.
const struct {
  const char *plain, *encoded;
} kVectors[] = {
    {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, RfcVectors) {
  for (const auto &v : kVectors) {
    SCOPED_TRACE(v.plain);
    char out[16];
    memset(out, '#', sizeof out);
    ASSERT_EQ(Base64Encode(reinterpret_cast<const unsigned char *>(v.plain), uint32_t(strlen(v.plain)), nullptr, out), 0);
    EXPECT_STREQ(out, v.encoded);
    ASSERT_EQ(Base64Encode(reinterpret_cast<const unsigned char *>(v.plain), uint32_t(strlen(v.plain)), "\r\n", out), 0);
    EXPECT_EQ(std::string(out), std::string(v.encoded) + "\r\n");
    EXPECT_EQ(Decode(v.encoded), v.plain);
  }
}

TEST(Base64, DecodeSkipsCharactersOutsideTheAlphabet) {
  EXPECT_EQ(Decode("Zm9v\nYmFy\n"), "foobar");
  EXPECT_EQ(Decode(" Z m 9 v Y g = = "), "foob");
  EXPECT_EQ(Decode("Zm9vYg"), "foob");   // padding is optional
  EXPECT_EQ(Decode("Zm9vY"), "foo");     // a lone last character carries no byte
  EXPECT_EQ(Decode("*&%$"), "");
}

TEST(Base64, EncodeLinesCutsAtFiftySevenBytes) {
  static const uint32_t kCounts[] = {0, 1, 2, 56, 57, 58, 114, 115, 200};
  for (uint32_t count : kCounts) {
    SCOPED_TRACE(count);
    std::string bytes;
    for (uint32_t i = 0; i < count; ++i) bytes += char(i * 37 + 11);
    char *text = nullptr;
    ASSERT_EQ(Base64EncodeLines(reinterpret_cast<const unsigned char *>(bytes.data()), count, &text), 0);
    std::string s(text);
    free(text);
    if (count == 0) {
      EXPECT_EQ(s, "");
      continue;
    }
    // Every line but the last holds 76 characters; each ends in a line feed.
    size_t lines = 0, at = 0;
    while (at < s.size()) {
      size_t lf = s.find('\n', at);
      ASSERT_NE(lf, std::string::npos);
      ++lines;
      if (lf + 1 < s.size()) {
        EXPECT_EQ(lf - at, 76u);
      }
      at = lf + 1;
    }
    EXPECT_EQ(lines, (count + 56) / 57);
    EXPECT_EQ(Decode(s), bytes);
    // The same bytes without line ends.
    std::string flat;
    for (char c : s) {
      if (c != '\n') flat += c;
    }
    EXPECT_EQ(Decode(flat), bytes);
  }
}

TEST(Base64, DecodeIntoABufferStopsAtItsRoomAndLength) {
  static const struct {
    const char *text;
    size_t length, room;
    uint32_t count;
    const char *written;
  } kCases[] = {
      {"Zm9vYmFy", 8, 6, 6, "foobar"},       // exactly the room
      {"Zm9vYmFy", 8, 4, 6, "foob"},         // more than the room: counted, not written
      {"Zm9vYmFy", 6, 6, 4, "foob"},         // the length ends the text
      {"Zm9v\nYmE=", 9, 6, 5, "fooba"},  // line ends and padding skipped
      {"", 0, 4, 0, ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.length << " " << c.room);
    unsigned char out[8];
    memset(out, '#', sizeof out);
    EXPECT_EQ(Base64DecodeInto(c.text, c.length, out, c.room), c.count);
    size_t n = strlen(c.written);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(out), n), c.written);
    EXPECT_EQ(out[n], '#');
  }
}

TEST(Base64, MissingArguments) {
  unsigned char *out = reinterpret_cast<unsigned char *>(1);
  uint32_t n = 7;
  EXPECT_EQ(Base64Decode(nullptr, &out, &n), 9015);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(n, 0u);
  char *text = reinterpret_cast<char *>(1);
  EXPECT_EQ(Base64EncodeLines(nullptr, 3, &text), 9015);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(Base64Encode(nullptr, 1, nullptr, reinterpret_cast<char *>(&n)), 9015);
}

}  // namespace base64test
