// The multibyte functions the API hands on under its own ordinals: each one,
// looked up by ordinal in zqapi63, must be the API utility library's function
// (same results as zqutl63's ordinal, on zqutl63's current code set), not the
// common library's build.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace zqmbreexptest {

using IntOfText = int (*)(const char*);
using Copy = char* (*)(char*, const char*, size_t);
using CopyCount = size_t (*)(char*, const char*, size_t);
using CompareN = int (*)(const char*, const char*, size_t);
using FindChar = char* (*)(const char*, int);
using FindText = char* (*)(const char*, const char*);
using Span = size_t (*)(const char*, const char*);
using ConvertNative = int (*)(char*, const char*, int);
using InitExt = int (*)(int);

// (zqapi63 ordinal, zqutl63 ordinal) of each re-export.
enum : WORD {
  kApiStrncpy = 813, kUtlStrncpy = 376,
  kApiStrchr = 814, kUtlStrchr = 385,
  kApiStrstr = 815, kUtlStrstr = 387,
  kApiStrcspn = 817, kUtlStrcspn = 390,
  kApiStrnicmp = 818, kUtlStrnicmp = 379,
  kApiStrrchr = 819, kUtlStrrchr = 386,
  kApiBytesInChar = 822, kUtlBytesInChar = 368,
  kApiStrncpyi = 823, kUtlStrncpyi = 377,
  kApiConvertNative = 824, kUtlConvertNative = 400,
  kApiMaxLength = 825, kUtlMaxLength = 361,
  kUtlInitExt = 367,
};

// Texts in Shift-JIS (code set 5) and Western; 0x82 0x61 is one double-byte
// character whose trail byte is "a".
const char* const kTexts[] = {
    "", "abc", "aBcabc", "x\x82\x61y", "\x82\x61\x82\xA0" "a", "\xB1\xB2z", "a\x82", "Hello, World",
};
const int kCodeSets[] = {0, 5, 4};

class ApiMbReexports : public testing::Test {
 protected:
  void SetUp() override {
    api_ = LoadLibraryA("zqapi63.dll");
    utl_ = LoadLibraryA("zqutl63.dll");
    ASSERT_NE(api_, nullptr);
    ASSERT_NE(utl_, nullptr);
    init_ = Utl<InitExt>(kUtlInitExt);
    ASSERT_NE(init_, nullptr);
  }
  void TearDown() override {
    if (init_) init_(0);
    if (api_) FreeLibrary(api_);
    if (utl_) FreeLibrary(utl_);
  }

  template <class F>
  F Api(WORD ordinal) { return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(api_, MAKEINTRESOURCE(ordinal)))); }
  template <class F>
  F Utl(WORD ordinal) { return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(utl_, MAKEINTRESOURCE(ordinal)))); }

  // Resolves one pair; both must exist.
  template <class F>
  void Pair(WORD api, WORD utl, F* a, F* u) {
    *a = Api<F>(api);
    *u = Utl<F>(utl);
    ASSERT_NE(*a, nullptr) << "zqapi63 ordinal " << api;
    ASSERT_NE(*u, nullptr) << "zqutl63 ordinal " << utl;
  }

  static long Offset(const char* hit, const char* text) { return hit ? long(hit - text) : -1; }

  HMODULE api_ = nullptr;
  HMODULE utl_ = nullptr;
  InitExt init_ = nullptr;
};

TEST_F(ApiMbReexports, EveryOrdinalGivesTheUtilityLibrarysResults) {
  IntOfText apiBytes, utlBytes, apiMax, utlMax;
  Copy apiCpy, utlCpy;
  CopyCount apiCpyi, utlCpyi;
  CompareN apiCmp, utlCmp;
  FindChar apiChr, utlChr, apiRchr, utlRchr;
  FindText apiStr, utlStr;
  Span apiCspn, utlCspn;
  ConvertNative apiConv, utlConv;
  ASSERT_NO_FATAL_FAILURE(Pair(kApiBytesInChar, kUtlBytesInChar, &apiBytes, &utlBytes));
  ASSERT_NO_FATAL_FAILURE(Pair(kApiMaxLength, kUtlMaxLength, &apiMax, &utlMax));
  ASSERT_NO_FATAL_FAILURE(Pair(kApiStrncpy, kUtlStrncpy, &apiCpy, &utlCpy));
  ASSERT_NO_FATAL_FAILURE(Pair(kApiStrncpyi, kUtlStrncpyi, &apiCpyi, &utlCpyi));
  ASSERT_NO_FATAL_FAILURE(Pair(kApiStrnicmp, kUtlStrnicmp, &apiCmp, &utlCmp));
  ASSERT_NO_FATAL_FAILURE(Pair(kApiStrchr, kUtlStrchr, &apiChr, &utlChr));
  ASSERT_NO_FATAL_FAILURE(Pair(kApiStrrchr, kUtlStrrchr, &apiRchr, &utlRchr));
  ASSERT_NO_FATAL_FAILURE(Pair(kApiStrstr, kUtlStrstr, &apiStr, &utlStr));
  ASSERT_NO_FATAL_FAILURE(Pair(kApiStrcspn, kUtlStrcspn, &apiCspn, &utlCspn));
  ASSERT_NO_FATAL_FAILURE(Pair(kApiConvertNative, kUtlConvertNative, &apiConv, &utlConv));

  for (int cs : kCodeSets) {
    init_(cs);
    for (const char* text : kTexts) {
      SCOPED_TRACE(testing::Message() << "code set " << cs << ", text \"" << text << "\"");
      EXPECT_EQ(apiBytes(text), utlBytes(text));
      EXPECT_EQ(apiMax(text), utlMax(text));
      for (size_t n : {size_t(1), size_t(2), size_t(3), size_t(5)}) {
        char a[16], u[16];
        std::memset(a, 'X', sizeof a), std::memset(u, 'X', sizeof u);
        EXPECT_EQ(apiCpy(a, text, n), a);
        utlCpy(u, text, n);
        EXPECT_EQ(std::string(a, sizeof a), std::string(u, sizeof u)) << "mbstrncpy n=" << n;
        std::memset(a, 'X', sizeof a), std::memset(u, 'X', sizeof u);
        EXPECT_EQ(apiCpyi(a, text, n), utlCpyi(u, text, n)) << "mbstrncpyi n=" << n;
        EXPECT_EQ(std::string(a, sizeof a), std::string(u, sizeof u)) << "mbstrncpyi n=" << n;
        EXPECT_EQ(apiCmp(text, "ABCABC", n) < 0, utlCmp(text, "ABCABC", n) < 0) << "mbstrnicmp n=" << n;
        EXPECT_EQ(apiCmp(text, "ABCABC", n) == 0, utlCmp(text, "ABCABC", n) == 0) << "mbstrnicmp n=" << n;
      }
      for (int c : {int('a'), int('c'), int('z'), 0x82}) {
        EXPECT_EQ(Offset(apiChr(text, c), text), Offset(utlChr(text, c), text)) << "mbstrchr " << c;
        EXPECT_EQ(Offset(apiRchr(text, c), text), Offset(utlRchr(text, c), text)) << "mbstrrchr " << c;
      }
      for (const char* sub : {"a", "bc", "\x61y", "\x82\xA0"}) {
        EXPECT_EQ(Offset(apiStr(text, sub), text), Offset(utlStr(text, sub), text)) << "mbstrstr " << sub;
        EXPECT_EQ(apiCspn(text, sub), utlCspn(text, sub)) << "mbstrcspn " << sub;
      }
      for (int target : {0, 4, 5}) {
        char a[64], u[64];
        std::memset(a, 'X', sizeof a), std::memset(u, 'X', sizeof u);
        EXPECT_EQ(apiConv(a, text, target), utlConv(u, text, target)) << "mbconvertnativestring " << target;
        EXPECT_EQ(std::string(a, sizeof a), std::string(u, sizeof u)) << "mbconvertnativestring " << target;
      }
    }
  }
}

// Forms only the utility library has, reached through the API's ordinals.
TEST_F(ApiMbReexports, TheUtilityLibrarysOwnFormsComeThrough) {
  auto copy = Api<Copy>(kApiStrncpy);
  auto maxLength = Api<IntOfText>(kApiMaxLength);
  auto find = Api<FindChar>(kApiStrchr);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(maxLength, nullptr);
  ASSERT_NE(find, nullptr);

  // A cut inside a four-byte EUC-TW character fills the rest with NULs.
  init_(10);
  char dest[8];
  std::memset(dest, 'X', sizeof dest);
  copy(dest, "\x8E\xA2\xA1\xA1" "a", 3);
  EXPECT_EQ(std::string(dest, 4), std::string("\0\0\0X", 4));

  // Shift-JIS is measured by its EUC-JP length: a half-width kana takes two.
  init_(5);
  EXPECT_EQ(maxLength("\xB1" "a"), 3);
  EXPECT_EQ(maxLength(nullptr), 0);
  // The trail byte of a double-byte character is not a match.
  const char* text = "\x82\x61" "a";
  EXPECT_EQ(find(text, 'a'), text + 2);

  init_(0);
  EXPECT_EQ(maxLength("\xB1" "a"), 2);
}

}  // namespace zqmbreexptest
