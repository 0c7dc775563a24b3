// Texts on the wire: names, strings and counted texts in their golden
// bytes, their bounds, and their conversion between a Shift-JIS client and
// an EUC server; with equal code sets nothing is converted or allocated.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "zqheap.h"
#include "zqxdrnames.h"
#include "zqxdrtext.h"

#define MBUTIL_API
#include "mbutil.h"

namespace texttest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

const int kWestern = 0, kEuc = 4, kSjis = 5;

TEST(WireText, NameFieldsTakeTheirFixedSizes) {
  WireState state;
  char field[256] = "form";
  static const struct {
    const char *type;
    bool_t (*code)(XDR *, char *);
    unsigned long size;
  } kCases[] = {
      {"name(255)", xdr_ZQNameType, 256},      {"name(31)", xdr_ZQAccessNameType, 32},
      {"name(65)", xdr_ZQServerNameType, 68},  {"name(16)", xdr_ZQEntryIdType, 16},
      {"name(16) locale", xdr_ZQLocaleType, 16}, {"name(4)", xdr_ZQCurrencyCodeType, 4},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.type);
    EXPECT_EQ(xdr_sizeof(reinterpret_cast<xdrproc_t>(k.code), field), k.size);
  }
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQAccessNameType(x, field); }), wiretest::Name("form", 31));
}

TEST(WireText, StringsAndCountedTexts) {
  WireState state;
  char *abc = const_cast<char *>("abc");
  char *none = nullptr;
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_StringPointer(x, &abc, ZQ_XDR_UNBOUNDED); }), "00000003 61626300");
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_StringPointer(x, &none, 10); }), "00000000");
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_StringPointer(x, &abc, 2); }), "FAIL");
  // A counted text filled for sending counts its terminator.
  ZQCountedText t{4, abc};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQCountedText(x, &t); }), "00000004 61626300");

  char *got = nullptr;
  EXPECT_FALSE(Decode("00000004 61626364", [&](XDR *x) { return xdr_StringPointer(x, &got, 3); }));
  EXPECT_EQ(got, nullptr);
  ASSERT_TRUE(Decode("00000003 61626300", [&](XDR *x) { return xdr_StringPointer(x, &got, 3); }));
  EXPECT_STREQ(got, "abc");
  wiretest::Free(xdr_wrapstring, &got);
}

TEST(WireText, ReceivedNameWithoutTerminatorKeepsItsFirstBytes) {
  WireState state;
  char field[4];
  memset(field, 'x', sizeof field);
  ASSERT_TRUE(Decode("55534431", [&](XDR *x) { return xdr_ZQCurrencyCodeType(x, field); }));
  EXPECT_STREQ(field, "USD");
}

TEST(WireText, WithoutACurrentSessionTextsFail) {
  char field[16] = "id";
  char *text = const_cast<char *>("t");
  ZQCountedText counted{2, text};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQEntryIdType(x, field); }), "FAIL");
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_StringPointer(x, &text, 9); }), "FAIL");
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQCountedText(x, &counted); }), "FAIL");
  EXPECT_EQ(CurrentProtocolVersion(), 8);
}

class ShiftJisClient : public ::testing::Test {
 protected:
  void SetUp() override { InitMbutilExt(kSjis); }
  void TearDown() override { InitMbutilExt(kWestern); }
};

// Half-width katakana "ｱｲ" is one byte each in Shift-JIS and two in EUC.
TEST_F(ShiftJisClient, EucServerConvertsEveryTextBothWays) {
  WireState state(kSjis, kEuc);
  char name[31] = "\xb1\xb2";
  char *text = name;
  ZQCountedText counted{3, name};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQAccessNameType(x, name); }), wiretest::Name("\x8e\xb1\x8e\xb2", 31));
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_StringPointer(x, &text, 4); }), "00000004 8eb18eb2");
  // The count is the converted length plus the terminator, whatever the record said.
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQCountedText(x, &counted); }), "00000005 8eb18eb2 00000000");
  // The bound applies to the converted text.
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_StringPointer(x, &text, 3); }), "FAIL");

  char got_name[31];
  ASSERT_TRUE(Decode(wiretest::Name("\x8e\xb1\x8e\xb2", 31), [&](XDR *x) { return xdr_ZQAccessNameType(x, got_name); }));
  EXPECT_STREQ(got_name, "\xb1\xb2");
  char *got = nullptr;
  ASSERT_TRUE(Decode("00000004 8eb18eb2", [&](XDR *x) { return xdr_StringPointer(x, &got, 9); }));
  EXPECT_STREQ(got, "\xb1\xb2");
  wiretest::Free(xdr_wrapstring, &got);
  ZQCountedText got_counted{0, nullptr};
  ASSERT_TRUE(Decode("00000005 8eb18eb2 00000000", [&](XDR *x) { return xdr_ZQCountedText(x, &got_counted); }));
  EXPECT_STREQ(got_counted.text, "\xb1\xb2");
  EXPECT_EQ(got_counted.length, 3u);
  wiretest::Free(xdr_ZQCountedText, &got_counted);
}

TEST_F(ShiftJisClient, AnInvalidTextFailsOnlyWhenItWouldBeConverted) {
  char lone_lead[16] = "a\x81";
  {
    WireState state(kSjis, kEuc);
    EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQEntryIdType(x, lone_lead); }), "FAIL");
  }
  WireState state(kSjis, kSjis);
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQEntryIdType(x, lone_lead); }), wiretest::Name("a\x81", 16));
}

TEST_F(ShiftJisClient, AConvertedNameTooLongForItsFieldKeepsWholeCharacters) {
  WireState state(kSjis, kEuc);
  // EUC "ab" + two 2-byte katakana fills name(4) only to "ab" + one katakana.
  char field[4];
  std::string wire = wiretest::Name("ab\x8e\xb1", 4);
  ASSERT_TRUE(Decode(wire, [&](XDR *x) { return xdr_ZQCurrencyCodeType(x, field); }));
  EXPECT_STREQ(field, "ab\xb1");
}

// A name whose converted form does not fit its field is cut between
// characters both ways: the server never gets half a character, nor the
// client a lead byte alone before the terminator.
TEST_F(ShiftJisClient, ConvertedNamesAreCutBetweenCharacters) {
  WireState state(kSjis, kEuc);
  static const struct {
    const char *what, *sent, *wire;
  } kSent[] = {
      // "a" and two katakana take five EUC bytes: the second does not fit.
      {"cut before a character", "a\xb1\xb2", "a\x8e\xb1"},
      // A kanji and a katakana take exactly the four bytes, without a terminator.
      {"fills the field", "\x82\xa0\xb1", "\xa4\xa2\x8e\xb1"},
  };
  for (const auto &k : kSent) {
    SCOPED_TRACE(k.what);
    char code[4] = {};
    strcpy(code, k.sent);
    EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQCurrencyCodeType(x, code); }), wiretest::Name(k.wire, 4));
  }
  static const struct {
    const char *what, *wire, *want;
  } kReceived[] = {
      // Two kanji fill the field: only the first fits before the terminator.
      {"two kanji", "\xa4\xa2\xa4\xa2", "\x82\xa0"},
      {"kanji and katakana", "\xa4\xa2\x8e\xb1", "\x82\xa0\xb1"},
  };
  for (const auto &k : kReceived) {
    SCOPED_TRACE(k.what);
    char code[4];
    memset(code, 'x', sizeof code);
    ASSERT_TRUE(Decode(wiretest::Name(k.wire, 4), [&](XDR *x) { return xdr_ZQCurrencyCodeType(x, code); }));
    EXPECT_EQ(std::string(code, sizeof code), std::string(k.want) + std::string(4 - strlen(k.want), '\0'));
  }
}

// Whether a received name is converted depends on what arrived, never on
// what the field held before: a fresh record gets EUC "\xa4\xa2" converted.
TEST_F(ShiftJisClient, ReceivedNamesConvertWhateverTheFieldHeld) {
  static const struct {
    const char *what, *before, *wire, *want;
  } kCases[] = {
      {"fresh field", "", "\xa4\xa2", "\x82\xa0"},
      {"field held text", "x", "\xa4\xa2", "\x82\xa0"},
      {"empty arrives", "x", "", ""},
      {"plain text into a fresh field", "", "abc", "abc"},
  };
  WireState state(kSjis, kEuc);
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    char field[16] = {};
    strcpy(field, k.before);
    ASSERT_TRUE(Decode(wiretest::Name(k.wire, 16), [&](XDR *x) { return xdr_ZQEntryIdType(x, field); }));
    EXPECT_STREQ(field, k.want);
    char code[4] = {};
    strcpy(code, k.before);
    ASSERT_TRUE(Decode(wiretest::Name(k.wire, 4), [&](XDR *x) { return xdr_ZQCurrencyCodeType(x, code); }));
    EXPECT_STREQ(code, k.want);
  }
}

// A Western client and a Western server: nothing converted, nothing
// allocated, so the codings succeed even when the next allocation fails;
// with a conversion the scratch buffer is needed and its failure fails.
TEST_F(ShiftJisClient, EqualCodeSetsAllocateNothing) {
  char name[256] = "Western";
  char *text = name;
  ZQCountedText counted{8, name};
  auto all = [&](XDR *x) {
    return xdr_ZQNameType(x, name) && xdr_StringPointer(x, &text, ZQ_XDR_UNBOUNDED) &&
           xdr_ZQCountedText(x, &counted);
  };
  {
    WireState state(kWestern, kWestern);
    ZQHeapFailAfter(0);
    EXPECT_NE(Encode(all), "FAIL");
    ZQHeapFailAfter(-1);
  }
  WireState state(kSjis, kEuc);
  ZQHeapFailAfter(0);
  EXPECT_EQ(Encode(all), "FAIL");
  ZQHeapFailAfter(-1);
  EXPECT_NE(Encode(all), "FAIL");
}

}  // namespace texttest
