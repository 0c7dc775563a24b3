#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "cryptsecrets.h"
#include "zqcrypt.h"

namespace scrambletest {

// Seeds that walk every residue of the mod-8, mod-11, mod-13 and mod-95
// choices, and a few far out in the 32-bit range.
std::vector<uint32_t> Seeds() {
  std::vector<uint32_t> seeds;
  for (uint32_t s = 0; s < 8 * 11 * 13; s += 7) seeds.push_back(s);
  for (uint32_t s = 0; s < 95; ++s) seeds.push_back(s * 1000003u);
  for (uint32_t s : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 1765620000u}) seeds.push_back(s);
  return seeds;
}

// A text of n bytes mixing both substitutable ranges and bytes outside them,
// changed where needed so that it does not end with the start of its padding
// (the one text the unscrambler cannot tell from a padded one).
std::string MakeText(size_t n, uint32_t seed) {
  static const unsigned char kOutside[] = {1, 9, 31, 127, 128, 159, 255};
  std::string t;
  uint32_t x = seed * 2654435761u + uint32_t(n);
  for (size_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    unsigned r = x >> 16;
    unsigned char c = r % 5 == 0 ? kOutside[r % 7] : r % 5 == 1 ? (unsigned char)(160 + r % 95) : (unsigned char)(32 + r % 95);
    t += char(c);
  }
  const char *pad = zqcrypt::GetScrambleTables().padding[seed % 11];
  for (size_t k = 1; k <= n; ++k)
    if (t.compare(n - k, k, pad, k) == 0) t[n - 1] = '\x01';  // never in a padding text
  return t;
}

size_t CountIf(const std::string &s, bool (*pred)(unsigned char)) {
  size_t n = 0;
  for (char c : s) n += pred((unsigned char)c);
  return n;
}
bool IsOutside(unsigned char c) { return !(c >= 32 && c <= 126) && !(c >= 160 && c <= 254); }
bool IsHigh(unsigned char c) { return c >= 160 && c <= 254; }

TEST(Scramble, RoundTripsEveryLengthAndSeed) {
  for (uint32_t seed : Seeds()) {
    for (size_t n = 0; n <= 30; ++n) {
      std::string text = MakeText(n, seed);
      SCOPED_TRACE(testing::Message() << "seed " << seed << " length " << n);
      char buf[32];
      memset(buf, 0x55, sizeof buf);
      memcpy(buf, text.c_str(), n + 1);
      ScrambleSecret(seed, buf);
      std::string scrambled(buf);
      if (n == 0) {
        EXPECT_EQ(scrambled, "");
        continue;
      }
      ASSERT_EQ(scrambled.size(), 30u);
      // Kept bytes only move; high-range bytes stay high (padding is low).
      EXPECT_EQ(CountIf(scrambled, IsOutside), CountIf(text, IsOutside));
      EXPECT_EQ(CountIf(scrambled, IsHigh), CountIf(text, IsHigh));
      UnscrambleSecret(seed, buf);
      ASSERT_EQ(std::string(buf), text);
    }
  }
}

TEST(Scramble, SeedChangesTheResult) {
  char a[32] = "password", b[32] = "password";
  ScrambleSecret(1, a);
  ScrambleSecret(2, b);
  EXPECT_STRNE(a, b);
  UnscrambleSecret(2, a);
  EXPECT_STRNE(a, "password");
}

TEST(Scramble, LongTextIsCutToThirty) {
  char buf[64] = "0123456789012345678901234567890123456789";
  ScrambleSecret(77, buf);
  EXPECT_EQ(strlen(buf), 30u);
  UnscrambleSecret(77, buf);
  EXPECT_STREQ(buf, "012345678901234567890123456789");
}

TEST(Scramble, ShortTextIsNotAScrambledForm) {
  char buf[32] = "plain";
  UnscrambleSecret(5, buf);
  EXPECT_STREQ(buf, "plain");
  buf[0] = '\0';
  UnscrambleSecret(5, buf);
  EXPECT_STREQ(buf, "");
}

// Stored passwords depend on the tables never changing.
TEST(Scramble, GoldenValues) {
  static const struct {
    uint32_t seed;
    const char *text;
    const char *scrambled;
  } kCases[] = {
      {0u, "a", "0 r;NVI)<0Xu6#_@6wO%>U(GGeZm\x5c""5"},
      {12345u, "secret", "kb~gBM6{V-8k@a99Oz:k0\x5c""NT6Kfq#G"},
      {4294967295u, "Pass word!", "9vv*p&:3SO:E/ARj:TtY;ks\x5c""\x22""n3KP3"},
      {1765620000u, "012345678901234567890123456789", "WS_wO3+j!A#3(>a`nNj7979c9|}\x22""n_"},
      {98765u, "\xe9""t\xe9", "0y%AlgK\x3f""2#rso=3x$,lt[IF- \xe8""ZK|\xf6"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    char buf[32];
    strcpy(buf, c.text);
    ScrambleSecret(c.seed, buf);
    EXPECT_STREQ(buf, c.scrambled);
    UnscrambleSecret(c.seed, buf);
    EXPECT_STREQ(buf, c.text);
  }
}

TEST(ScrambleTables, HoldTheirShape) {
  const zqcrypt::ScrambleTables &t = zqcrypt::GetScrambleTables();
  for (const auto &row : t.substitution) {
    bool seen[95] = {};
    for (unsigned char e : row) {
      ASSERT_LT(e, 95);
      EXPECT_FALSE(seen[e]);
      seen[e] = true;
    }
  }
  for (const auto &perm : t.permutation) {
    bool seen[30] = {};
    for (unsigned char p : perm) {
      ASSERT_LT(p, 30);
      EXPECT_FALSE(seen[p]);
      seen[p] = true;
    }
  }
  for (unsigned char r : t.rowSelector) EXPECT_LT(r, 7);
  for (const auto &pad : t.padding) {
    ASSERT_EQ(strlen(pad), 30u);
    EXPECT_EQ(strchr(pad + 1, pad[0]), nullptr);
    for (const char *p = pad; *p; ++p) EXPECT_TRUE(*p > ' ' && *p <= '~');
  }
}

}  // namespace scrambletest
