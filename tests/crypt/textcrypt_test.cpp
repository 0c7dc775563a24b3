#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "cryptsecrets.h"
#include "zqcrypt.h"

namespace textcrypttest {

struct Blob {
  unsigned char bytes[24];
  ZQCryptBuffer buffer{24, bytes};
  explicit Blob(int salt) {
    for (int i = 0; i < 24; ++i) bytes[i] = (unsigned char)(i * 7 + salt);
  }
};

std::string Encrypt(const std::string &text, const Blob &blob) {
  char out[121];
  memset(out, '#', sizeof out);
  EXPECT_EQ(EncryptText(text.c_str(), &blob.buffer, out), 0);
  return out;
}

TEST(EncryptText, EveryLengthGivesOneHundredTwentyCharactersAndBack) {
  Blob blob(1);
  for (size_t n = 0; n <= 30; ++n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += char(i % 2 ? 'a' + i : 0xA0 + i);
    SCOPED_TRACE(n);
    // In place, as the callers use it.
    char buf[121];
    strcpy(buf, text.c_str());
    ASSERT_EQ(EncryptText(buf, &blob.buffer, buf), 0);
    ASSERT_EQ(strlen(buf), 120u);
    EXPECT_EQ(strspn(buf, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), 120u);
    ASSERT_EQ(DecryptText(&blob.buffer, buf), 0);
    EXPECT_EQ(std::string(buf), text);
  }
}

TEST(EncryptText, SameTextEncryptsDifferently) {
  Blob blob(1);
  EXPECT_NE(Encrypt("secret", blob), Encrypt("secret", blob));
}

TEST(EncryptText, AnyChangedCharacterFailsAuthentication) {
  Blob blob(1);
  const std::string good = Encrypt("a password", blob);
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (size_t i = 0; i < good.size(); ++i) {
    size_t a = alphabet.find(good[i]);
    char replacements[] = {a == std::string::npos ? 'A' : alphabet[(a + 1) % 64], '*'};
    for (char r : replacements) {
      std::string bad = good;
      bad[i] = r;
      SCOPED_TRACE(testing::Message() << "position " << i << " -> " << r);
      char buf[121];
      strcpy(buf, bad.c_str());
      EXPECT_EQ(DecryptText(&blob.buffer, buf), 9004);
    }
  }
  char buf[121];
  strcpy(buf, good.c_str());
  ASSERT_EQ(DecryptText(&blob.buffer, buf), 0);
  EXPECT_STREQ(buf, "a password");
}

// Texts no encryption makes: short ones whose canonical form is shorter
// than the text itself (a byte outside the alphabet decodes to nothing).
TEST(EncryptText, MalformedTextsFailAuthentication) {
  Blob blob(1);
  static const char *const kCases[] = {"\x05", "A", "\x05\x05", "AA\x05", "\r\n\x05", "QUJD\x05"};
  for (const char *text : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    char buf[121];
    strcpy(buf, text);
    EXPECT_EQ(DecryptText(&blob.buffer, buf), 9004);
    EXPECT_STREQ(buf, text);
  }
}

TEST(EncryptText, OtherKeyBlobFails) {
  Blob blob(1), other(2);
  char buf[121];
  strcpy(buf, Encrypt("secret", blob).c_str());
  EXPECT_EQ(DecryptText(&other.buffer, buf), 9004);
}

TEST(EncryptText, Errors) {
  Blob blob(1);
  char out[121] = "untouched";
  EXPECT_EQ(EncryptText("0123456789012345678901234567890", &blob.buffer, out), 9015);
  EXPECT_EQ(EncryptText(nullptr, &blob.buffer, out), 9015);
  EXPECT_EQ(EncryptText("x", nullptr, out), 9015);
  EXPECT_EQ(EncryptText("x", &blob.buffer, nullptr), 9015);
  ZQCryptBuffer shortBlob{15, blob.bytes};
  EXPECT_EQ(EncryptText("x", &shortBlob, out), 9015);
  EXPECT_STREQ(out, "untouched");
  EXPECT_EQ(DecryptText(&blob.buffer, nullptr), 9015);
  char empty[1] = "";
  EXPECT_EQ(DecryptText(&blob.buffer, empty), 0);
  EXPECT_STREQ(empty, "");
}

// Texts stored or sent by other programs must keep decrypting.
TEST(EncryptText, GoldenText) {
  Blob blob(1);
  char buf[121] =
      "gDvm+CBTaw9woS+8OFsfNwqDUtCqqAuMiRvTZ3EMYeKwg38BtRqfpfoQyHhTbiELTvNRQ4idEeljWWx1RkRUi1XN5Qzjs3/D0pSyt7pONfqET1uYU4rgpg==";
  ASSERT_EQ(DecryptText(&blob.buffer, buf), 0);
  EXPECT_STREQ(buf, "golden");
}

TEST(KeyBlobSetting, ReplacesTheBuiltInAuthenticationKey) {
  Blob blob(3);
  const std::string made = Encrypt("secret", blob);
  unsigned char builtIn[8];
  ASSERT_EQ(GetCryptSecret(ZQSECRET_AUTH_KEY, builtIn, sizeof builtIn), 8u);

  _putenv_s("ZQCRYPT_AUTH_KEY", "00112233445566778");  // malformed: ignored
  unsigned char now[8];
  GetCryptSecret(ZQSECRET_AUTH_KEY, now, sizeof now);
  EXPECT_EQ(memcmp(now, builtIn, 8), 0);

  _putenv_s("ZQCRYPT_AUTH_KEY", "00112233445566Ff");
  GetCryptSecret(ZQSECRET_AUTH_KEY, now, sizeof now);
  const unsigned char want[8] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0xFF};
  EXPECT_EQ(memcmp(now, want, 8), 0);
  char buf[121];
  strcpy(buf, made.c_str());
  EXPECT_EQ(DecryptText(&blob.buffer, buf), 9004);

  _putenv_s("ZQCRYPT_AUTH_KEY", "");
  strcpy(buf, made.c_str());
  EXPECT_EQ(DecryptText(&blob.buffer, buf), 0);
}

TEST(Secrets, SeedsAndSizes) {
  unsigned char small[4];
  EXPECT_EQ(GetCryptSecret(ZQSECRET_API_KEY_BLOCK, small, sizeof small), 0u);
  EXPECT_EQ(GetCryptSecret(ZQSECRET_COUNT, small, sizeof small), 0u);
  EXPECT_NE(GetCryptSeed(ZQSECRET_API_FIELD_SEED), GetCryptSeed(ZQSECRET_API_SERVER_INFO_SEED));
  _putenv_s("ZQCRYPT_MACRO_SEED", "0000abcd");
  EXPECT_EQ(GetCryptSeed(ZQSECRET_MACRO_SEED), 0xABCDu);
  _putenv_s("ZQCRYPT_MACRO_SEED", "");
}

TEST(Buffers, LayeredAndPlainRoundTrip) {
  unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  ZQKeyContext context{key, 16, {8, 7, 6, 5, 4, 3, 2, 1}, 1};
  unsigned char data[100];
  for (int i = 0; i < 100; ++i) data[i] = (unsigned char)(i * 3);
  for (int layered = 0; layered <= 1; ++layered) {
    for (uint32_t prefix : {0u, 5u}) {
      SCOPED_TRACE(testing::Message() << "layered " << layered << " prefix " << prefix);
      ZQCryptBuffer in{100, data}, enc{}, dec{};
      ASSERT_EQ(EncryptBuffer(&context, layered, &in, prefix, &enc), 0);
      // Plain block, padded; the inner key; the sealed code.
      uint32_t inner = (prefix + 100 + 4) / 8 * 8 + 8 + (layered ? 8 : 0);
      EXPECT_EQ(enc.length, (layered ? inner + 8 - inner % 8 : inner) + 24);
      ASSERT_EQ(DecryptBuffer(&context, layered, &enc, &dec), 0);
      ASSERT_EQ(dec.length, 100u);
      EXPECT_EQ(memcmp(dec.data, data, 100), 0);
      free(dec.data);
      enc.data[3] ^= 1;
      EXPECT_EQ(DecryptBuffer(&context, layered, &enc, &dec), 9004);
      EXPECT_EQ(dec.data, nullptr);
      free(enc.data);
    }
  }
  context.algorithm = 2;
  ZQCryptBuffer in{1, data}, enc{};
  EXPECT_EQ(EncryptBuffer(&context, 1, &in, 0, &enc), 9007);
}

// Independent MD5 for the digest layout.
void Md5(const unsigned char *data, size_t n, unsigned char out[16]) {
  unsigned int len = 16;
  ASSERT_EQ(EVP_Digest(data, n, out, &len, EVP_md5(), nullptr), 1);
}

TEST(PasswordDigest, SaltedMd5OfThePaddedPassword) {
  char a[31] = "hunter2", b[31] = "hunter2";
  ASSERT_EQ(MakePasswordDigest(a), 0);
  ASSERT_EQ(MakePasswordDigest(b), 0);
  ASSERT_EQ(strlen(a), 28u);
  EXPECT_STRNE(a, b);
  for (const char *digest : {a, b}) {
    EXPECT_EQ(CheckPasswordDigest("hunter2", digest), 0);
    EXPECT_EQ(CheckPasswordDigest("hunter3", digest), 9004);
    unsigned char *bytes = nullptr;
    uint32_t n = 0;
    ASSERT_EQ(Base64Decode(digest, &bytes, &n), 0);
    ASSERT_EQ(n, 21u);
    unsigned char block[35], md[16];
    unsigned char fill = 0;
    GetCryptSecret(ZQSECRET_DIGEST_FILL, &fill, 1);
    memcpy(block, bytes, 5);
    memset(block + 5, fill, 30);
    memcpy(block + 5, "hunter2", 7);
    Md5(block, sizeof block, md);
    EXPECT_EQ(memcmp(md, bytes + 5, 16), 0);
    free(bytes);
  }
  // Longer passwords count with their first 30 characters.
  char longer[64] = "0123456789012345678901234567890123";
  ASSERT_EQ(MakePasswordDigest(longer), 0);
  EXPECT_EQ(CheckPasswordDigest("012345678901234567890123456789", longer), 0);
}

TEST(PasswordKey, TwentyFourCharactersFixedByThePassword) {
  char k[31] = "secret";
  ASSERT_EQ(MakePasswordKey(k), 0);
  EXPECT_STREQ(k, "SfDl2fKJ3oz5D5WTK0ferg==");
  char empty[31] = "";
  ASSERT_EQ(MakePasswordKey(empty), 0);
  EXPECT_EQ(strlen(empty), 24u);
  char tooLong[40] = "0123456789012345678901234567890";
  EXPECT_EQ(MakePasswordKey(tooLong), 9015);
}

TEST(EncryptWithPassword, RoundTripInLines) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += char('A' + i % 26);
  char *enc = nullptr;
  ASSERT_EQ(EncryptWithPassword(text.c_str(), "pw", &enc), 0);
  std::string e(enc);
  EXPECT_NE(e.back(), '\n');
  EXPECT_EQ(e.find('\n'), 76u);
  char *dec = nullptr;
  ASSERT_EQ(DecryptWithPassword(enc, "pw", &dec), 0);
  EXPECT_EQ(std::string(dec), text);
  free(dec);
  EXPECT_EQ(DecryptWithPassword(enc, "other", &dec), 9004);
  EXPECT_EQ(dec, nullptr);

  // The leading digest guards the rest.
  std::string bad = e;
  bad[0] = bad[0] == 'A' ? 'B' : 'A';
  EXPECT_EQ(DecryptWithPassword(bad.c_str(), "pw", &dec), 9016);
  bad = e;
  bad[100] = bad[100] == 'A' ? 'B' : 'A';
  EXPECT_EQ(DecryptWithPassword(bad.c_str(), "pw", &dec), 9016);
  EXPECT_EQ(DecryptWithPassword("AAAA", "pw", &dec), 9016);
  free(enc);

  EXPECT_EQ(EncryptWithPassword(nullptr, "pw", &enc), 0);
  EXPECT_EQ(enc, nullptr);
  EXPECT_EQ(EncryptWithPassword("x", "0123456789012345678901234567890", &enc), 9015);
  ASSERT_EQ(EncryptWithPassword("", "", &enc), 0);
  ASSERT_EQ(DecryptWithPassword(enc, "", &dec), 0);
  EXPECT_STREQ(dec, "");
  free(dec);
  free(enc);
}

}  // namespace textcrypttest
