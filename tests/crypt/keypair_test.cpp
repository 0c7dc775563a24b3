#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "cryptsecrets.h"
#include "zqcrypt.h"

namespace keypairtest {

struct BnFree {
  void operator()(BIGNUM *b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

Bn Hex(const std::string &hex) {
  BIGNUM *b = nullptr;
  EXPECT_EQ(BN_hex2bn(&b, hex.c_str()), int(hex.size()));
  return Bn(b);
}

TEST(RsaKeyPair, Type4Is672BitsWithExponent3) {
  ZQPublicKey pub{};
  ZQPrivateKey priv{};
  ASSERT_EQ(GenerateRsaKeyPair(4, &pub, &priv), 0);
  ASSERT_EQ(pub.length, 84u);
  EXPECT_GE(pub.modulus[0], 0x80);
  EXPECT_EQ(pub.type, 4u);
  EXPECT_EQ(priv.type, 4u);

  // "%s%c%s": private exponent, line feed, modulus.
  std::string text(priv.text);
  ASSERT_EQ(priv.length, text.size() + 1);
  size_t lf = text.find('\n');
  ASSERT_NE(lf, std::string::npos);
  Bn d = Hex(text.substr(0, lf)), n = Hex(text.substr(lf + 1));
  Bn modulus(BN_bin2bn(pub.modulus, int(pub.length), nullptr));
  EXPECT_EQ(BN_cmp(n.get(), modulus.get()), 0);
  EXPECT_EQ(BN_num_bits(n.get()), 672);
  // m^3^d = m mod n: the exponent is 3 and d belongs to it.
  BN_CTX *ctx = BN_CTX_new();
  Bn m(BN_new()), e(BN_new()), c(BN_new()), back(BN_new());
  BN_set_word(m.get(), 0x123456789ull);
  BN_set_word(e.get(), 3);
  BN_mod_exp(c.get(), m.get(), e.get(), n.get(), ctx);
  BN_mod_exp(back.get(), c.get(), d.get(), n.get(), ctx);
  EXPECT_EQ(BN_cmp(back.get(), m.get()), 0);
  BN_CTX_free(ctx);

  // OAEP wrap and unwrap of a key-exchange block.
  unsigned char block[40];
  ASSERT_EQ(GetRandomBytes(sizeof block, block), 0);
  unsigned char *wrapped = nullptr, *unwrapped = nullptr;
  uint32_t wrappedLength = 0, unwrappedLength = 0;
  ASSERT_EQ(RsaEncryptWithPublicKey(&pub, block, sizeof block, &wrapped, &wrappedLength), 0);
  EXPECT_EQ(wrappedLength, 84u);
  ASSERT_EQ(RsaDecryptWithPrivateKey(&priv, wrapped, wrappedLength, &unwrapped, &unwrappedLength), 0);
  ASSERT_EQ(unwrappedLength, 40u);
  EXPECT_EQ(memcmp(unwrapped, block, 40), 0);
  free(unwrapped);
  wrapped[10] ^= 0x40;
  EXPECT_EQ(RsaDecryptWithPrivateKey(&priv, wrapped, wrappedLength, &unwrapped, &unwrappedLength), 9005);
  EXPECT_EQ(unwrapped, nullptr);
  free(wrapped);

  pub.type = 5;
  EXPECT_EQ(RsaEncryptWithPublicKey(&pub, block, sizeof block, &wrapped, &wrappedLength), 9006);
  ReleasePublicKey(&pub);
  ReleasePrivateKey(&priv);
  EXPECT_EQ(pub.modulus, nullptr);
  EXPECT_EQ(priv.text, nullptr);
}

TEST(RsaKeyPair, OtherTypesAreNotSupported) {
  for (uint32_t type : {0u, 1u, 3u, 5u, 6u}) {
    SCOPED_TRACE(type);
    ZQPublicKey pub{};
    ZQPrivateKey priv{};
    EXPECT_EQ(GenerateRsaKeyPair(type, &pub, &priv), 9006);
    EXPECT_EQ(pub.modulus, nullptr);
    EXPECT_EQ(priv.text, nullptr);
  }
}

TEST(Capabilities, KeyPairType4AndAlgorithm1) {
  uint32_t type = 0, algorithm = 0;
  EXPECT_EQ(GetCryptoCapabilities(&type, &algorithm), 0);
  EXPECT_EQ(type, 4u);
  EXPECT_EQ(algorithm, 1u);
  EXPECT_TRUE(IsKeyPairTypeSupported(4));
  EXPECT_FALSE(IsKeyPairTypeSupported(5));
  EXPECT_TRUE(IsAlgorithmSupported(1));
  EXPECT_FALSE(IsAlgorithmSupported(2));
  ZQCryptoContext context;
  memset(&context, 0xAB, sizeof context);
  EXPECT_EQ(BeginCryptoContext(&context), 0);
  for (uintptr_t w : context.words) EXPECT_EQ(w, 0u);
  unsigned char a[20] = {}, b[20] = {};
  EXPECT_EQ(GetRandomBytes(20, a), 0);
  EXPECT_EQ(GetRandomBytes(20, b), 0);
  EXPECT_NE(memcmp(a, b, 20), 0);
}

void Digest(const EVP_MD *md, const std::string &data, unsigned char *out) {
  unsigned int n = 0;
  ASSERT_EQ(EVP_Digest(data.data(), data.size(), out, &n, md, nullptr), 1);
}

// The derivation written out a second time, straight from its description.
TEST(DeriveKeyContexts, BlocksFromLabelsSecretAndRandoms) {
  std::string secret(40, '\0'), first(20, '\0'), second(20, '\0');
  for (int i = 0; i < 40; ++i) secret[i] = char(i + 1);
  for (int i = 0; i < 20; ++i) first[i] = char(100 + i), second[i] = char(200 + i);
  unsigned char label = 0;
  GetCryptSecret(ZQSECRET_LABEL_BYTE, &label, 1);
  unsigned char blocks[3][16];
  for (int m = 0; m < 3; ++m) {
    std::string field(16, '\0');
    for (int i = 0; i <= m; ++i) field[i] = char(label + m);
    unsigned char sha[20];
    Digest(EVP_sha1(), field + secret + first + second, sha);
    Digest(EVP_md5(), secret + std::string(reinterpret_cast<char *>(sha), 20), blocks[m]);
  }

  ZQKeyContext a{}, b{};
  ASSERT_EQ(DeriveKeyContexts(1, reinterpret_cast<const unsigned char *>(secret.data()),
                              reinterpret_cast<const unsigned char *>(first.data()),
                              reinterpret_cast<const unsigned char *>(second.data()), &a, &b), 0);
  ASSERT_EQ(a.keyLength, 16u);
  ASSERT_EQ(b.keyLength, 16u);
  EXPECT_EQ(a.algorithm, 1u);
  EXPECT_EQ(memcmp(a.key, blocks[0], 8), 0);
  EXPECT_EQ(memcmp(a.key + 8, blocks[1], 8), 0);
  EXPECT_EQ(memcmp(b.key, blocks[0] + 8, 8), 0);
  EXPECT_EQ(memcmp(b.key + 8, blocks[1] + 8, 8), 0);
  EXPECT_EQ(memcmp(a.authKey, blocks[2], 8), 0);
  EXPECT_EQ(memcmp(b.authKey, blocks[2] + 8, 8), 0);

  // One context per direction: each opens only what it sealed.
  const unsigned char data[] = "XDR-coded request bytes";
  unsigned char *enc = nullptr, *dec = nullptr;
  uint32_t encLength = 0, decLength = 0;
  ASSERT_EQ(EncryptWithKeyContext(&a, data, sizeof data, &enc, &encLength), 0);
  EXPECT_EQ(encLength, (sizeof data / 8 + 1) * 8 + 24);
  EXPECT_EQ(DecryptWithKeyContext(&b, enc, encLength, &dec, &decLength), 9004);
  ASSERT_EQ(DecryptWithKeyContext(&a, enc, encLength, &dec, &decLength), 0);
  ASSERT_EQ(decLength, sizeof data);
  EXPECT_EQ(memcmp(dec, data, sizeof data), 0);
  free(dec);
  enc[encLength - 1] ^= 1;
  EXPECT_EQ(DecryptWithKeyContext(&a, enc, encLength, &dec, &decLength), 9004);
  free(enc);

  ReleaseKeyContext(&a);
  ReleaseKeyContext(&b);
  EXPECT_EQ(a.key, nullptr);
  EXPECT_EQ(DeriveKeyContexts(2, reinterpret_cast<const unsigned char *>(secret.data()),
                              reinterpret_cast<const unsigned char *>(first.data()),
                              reinterpret_cast<const unsigned char *>(second.data()), &a, &b), 9007);
  EXPECT_EQ(a.key, nullptr);
}

}  // namespace keypairtest
