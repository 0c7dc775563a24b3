// CGNString storage, lengths, comparison, conversions and character access,
// in the C locale and under the double-byte code page 932.
#include "genstr.h"
#include "mbutil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace genstrtest {

// Opens the protected storage to the tests.
class Probe : public CGNString {
public:
  using CGNString::CGNString;
  using CGNString::operator=;
  using CGNString::ReallocateToNumBytes;
  using CGNString::ReallocateToNumChars;
  unsigned int Capacity() const { return m_nCapacity; }
  unsigned int WzCapacity() const { return m_nWzCapacity; }
  const char* Buffer() const { return m_pBuffer; }
  const wchar_t* Wz() const { return m_pwzBuffer; }
  unsigned int Flags() const { return m_nFlags; }
};

// Shift-JIS: two hiragana (0x82A0, 0x82A2), and a kanji whose trail byte is
// the backslash (0x955C).
const char kA[] = "\x82\xa0";
const char kI[] = "\x82\xa2";
const char kHyou[] = "\x95\x5c";

// Shift-JIS both for the run-time library's conversions and for the
// multibyte library's byte searches.
class CodePage932 : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_NE(setlocale(LC_ALL, ".932"), nullptr);
    InitMbutil();
    InitMbutilExt(5);
  }
  void TearDown() override
  {
    InitMbutilExt(0);
    setlocale(LC_ALL, "C");
  }
};

TEST(GenStr, DefaultIsEmptyOnTheSharedBuffer)
{
  Probe s, t;
  EXPECT_EQ(s.GetLength(), 0u);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_STREQ(s, "");
  EXPECT_EQ(s.Capacity(), 0u);
  EXPECT_EQ(s.Wz(), nullptr);
  EXPECT_EQ(s.Buffer(), t.Buffer());
  EXPECT_EQ(s.Number(), 0);
}

TEST(GenStr, ConstructionCapacity)
{
  static const struct {
    const char* text;
    unsigned int minCap;
    unsigned int length, capacity;
  } kCases[] = {
      {"abc", 10, 3, 10},
      {"abcdef", 2, 6, 6},
      {"", 0, 0, 0},
      {nullptr, 5, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    Probe s(c.text, c.minCap);
    EXPECT_EQ(s.GetLength(), c.length);
    EXPECT_EQ(s.Capacity(), c.capacity);
    EXPECT_STREQ(s, c.text ? c.text : "");
  }
}

TEST(GenStr, GrowthRules)
{
  Probe s("0123456789", 10);
  const char* before = s.Buffer();
  EXPECT_EQ(s.ReallocateToNumBytes(5), 10u);
  EXPECT_EQ(s.Buffer(), before);
  EXPECT_EQ(s.ReallocateToNumBytes(10), 10u);
  EXPECT_EQ(s.ReallocateToNumBytes(12), 12u);
  EXPECT_STREQ(s, "0123456789");

  Probe d("0123456789", 10);
  d.AllocateBuffer(0, true);
  EXPECT_EQ(d.Flags(), 1u);
  EXPECT_EQ(d.ReallocateToNumBytes(25), 40u);
  EXPECT_EQ(d.ReallocateToNumBytes(41), 80u);
  EXPECT_STREQ(d, "0123456789");

  // The doubling flag needs a capacity to double.
  Probe e;
  e.AllocateBuffer(0, true);
  EXPECT_EQ(e.ReallocateToNumBytes(7), 7u);
  EXPECT_EQ(e.ReallocateToNumBytes(8), 14u);
}

TEST(GenStr, AppendsBuildTheExactText)
{
  // Past the pool's largest block into the heap's, with and without the
  // doubling flag.
  for (bool doubling : {false, true}) {
    SCOPED_TRACE(doubling ? "doubling" : "exact");
    Probe s;
    if (doubling)
      s.AllocateBuffer(1, true);
    std::string expect;
    for (int i = 0; i < 3000; ++i) {
      const char piece[] = {char('a' + i % 26), '\0'};
      s += piece;
      expect += piece;
      if (!doubling)
        ASSERT_EQ(s.Capacity(), expect.size());
    }
    EXPECT_EQ(s.Capacity(), doubling ? 4096u : 3000u);
    EXPECT_EQ(std::string(s), expect);
    EXPECT_EQ(s.GetLength(), expect.size());
    s += s;
    EXPECT_EQ(std::string(s), expect + expect);
  }
}

TEST(GenStr, GrowingKeepsTheTextWhereverTheBufferMoves)
{
  // A moved buffer takes the text and its NUL, not the old buffer whole;
  // small buffers move out of the pool, large ones within the heap.
  static const struct {
    unsigned int capacity, grow;
    bool cleared;
  } kCases[] = {
      {10, 40, false},   {10, 3000, false},   {1000, 1100, false},
      {2000, 5000, false}, {10, 3000, true},   {2000, 5000, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.capacity << " -> " << c.grow << (c.cleared ? " cleared" : ""));
    Probe s("abc", c.capacity);
    if (c.cleared)
      s.Clear();
    EXPECT_EQ(s.ReallocateToNumBytes(c.grow), c.grow);
    EXPECT_STREQ(s, c.cleared ? "" : "abc");
    EXPECT_EQ(s.GetLength(), c.cleared ? 0u : 3u);
  }
}

TEST(GenStr, BuffersFilledToCapacityKeepToThemselves)
{
  // Capacities at the edges of the pool's block sizes, each string filled
  // to its last byte beside its neighbours; a buffer one byte short would
  // overwrite the next one's text or the heap's own records.
  std::vector<std::unique_ptr<Probe>> strings;
  std::vector<std::string> texts;
  for (unsigned int capacity : {1u, 6u, 7u, 8u, 22u, 23u, 24u, 1014u, 1015u, 1016u, 1017u, 4000u}) {
    for (int copy = 0; copy < 8; ++copy) {
      auto s = std::make_unique<Probe>("", capacity);
      s->AllocateBuffer(capacity);
      ASSERT_GE(s->Capacity(), capacity);
      std::string text(capacity, char('A' + (strings.size() % 26)));
      *s = text.c_str();
      strings.push_back(std::move(s));
      texts.push_back(text);
    }
  }
  for (size_t i = 0; i < strings.size(); ++i) {
    SCOPED_TRACE(texts[i].size());
    EXPECT_EQ(std::string(*strings[i]), texts[i]);
  }
  EXPECT_EQ(_heapchk(), _HEAPOK);
}

TEST(GenStr, ObjectsOfEverySizeComeAndGo)
{
  // Objects come from the pool while they fit it and from the heap beyond;
  // a derived object is released through the base whichever it came from.
  struct Larger : CGNString {
    char extra[200];
  };
  struct Huge : CGNString {
    char extra[4000];
  };
  std::vector<CGNString*> made;
  for (int i = 0; i < 50; ++i) {
    made.push_back(new CGNString("plain"));
    made.push_back(new (std::nothrow) CGNString("nothrow"));
    made.push_back(new Larger);
    made.push_back(new (std::nothrow) Huge);
    for (CGNString* s : made)
      ASSERT_NE(s, nullptr);
    *made[made.size() - 2] = "larger";
    *made.back() = "huge";
  }
  for (size_t i = 0; i < made.size(); i += 4) {
    EXPECT_STREQ(*made[i], "plain");
    EXPECT_STREQ(*made[i + 1], "nothrow");
    EXPECT_STREQ(*made[i + 2], "larger");
    EXPECT_STREQ(*made[i + 3], "huge");
  }
  for (CGNString* s : made)
    delete s;
  EXPECT_EQ(_heapchk(), _HEAPOK);
}

TEST(GenStr, ClearKeepsTheBufferEmptyReturnsToTheSharedOne)
{
  Probe shared;
  Probe s("hello world");
  const char* own = s.Buffer();
  s.Clear();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.Buffer(), own);
  s += "hi";
  EXPECT_EQ(s.Buffer(), own);
  EXPECT_STREQ(s, "hi");
  s.Empty();
  EXPECT_EQ(s.Buffer(), shared.Buffer());
  EXPECT_EQ(s.Capacity(), 0u);
}

TEST(GenStr, AssignmentKeepsFlagsAndDropsTheWideCopy)
{
  Probe s("abc");
  s.AllocateBuffer(0, true);
  EXPECT_EQ(s.GetNumChars(), 3u);
  s.IsAlphaAt(-1);
  ASSERT_NE(s.Wz(), nullptr);
  s = "xy";
  EXPECT_EQ(s.Wz(), nullptr);
  EXPECT_EQ(s.Flags(), 1u);
  EXPECT_STREQ(s, "xy");
  s = s;
  EXPECT_STREQ(s, "xy");
  s = static_cast<const char*>(s) + 1;
  EXPECT_STREQ(s, "y");
  s = nullptr;
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.Flags(), 0u);
}

TEST(GenStr, CopyCarriesCapacityFlagsAndWideCopy)
{
  Probe s("abc", 20);
  s.AllocateBuffer(0, true);
  s.IsUpperAt(-1);
  Probe c(s);
  EXPECT_STREQ(c, "abc");
  EXPECT_EQ(c.Capacity(), 20u);
  EXPECT_EQ(c.Flags(), 1u);
  ASSERT_NE(c.Wz(), nullptr);
  EXPECT_STREQ(c.Wz(), L"abc");
  EXPECT_NE(c.Wz(), s.Wz());
}

TEST(GenStr, WideConstructionAndUnrepresentableCharacters)
{
  CGNString s(L"abc", 0);
  EXPECT_STREQ(s, "abc");
  EXPECT_EQ(s.GetNumChars(), 3u);
  CGNString n(static_cast<const wchar_t*>(nullptr), 0);
  EXPECT_TRUE(n.IsEmpty());
  // The C locale holds no U+0100.
  CGNString u(L"a\x0100z", 0);
  EXPECT_STREQ(u, "a?z");
  EXPECT_EQ(u.GetLength(), 3u);
}

TEST(GenStr, EqualityAndNull)
{
  static const struct {
    const char* text;
    const char* other;
    bool equal;
  } kCases[] = {
      {"", nullptr, true},  {"a", nullptr, false}, {"abc", "abc", true},
      {"abc", "abd", false}, {"ab", "abc", false}, {"", "", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " vs " + (c.other ? c.other : "(null)"));
    CGNString s(c.text);
    EXPECT_EQ(s == c.other, c.equal);
    EXPECT_EQ(s != c.other, !c.equal);
    if (c.other) {
      CGNString o(c.other);
      EXPECT_EQ(s == o, c.equal);
    }
  }
}

TEST(GenStr, NoCaseAndCollate)
{
  EXPECT_TRUE(CGNString("Hello").IsEqualNoCase(CGNString("hELLO")));
  EXPECT_FALSE(CGNString("Hello").IsEqualNoCase(CGNString("Hell")));
  EXPECT_LT(CGNString("abc").Collate(CGNString("abd")), 0);
  EXPECT_EQ(CGNString("abc").Collate(CGNString("abc")), 0);
  EXPECT_GT(CGNString("b").Collate(CGNString("a")), 0);
}

TEST(GenStr, NumberAndGetString)
{
  EXPECT_EQ(CGNString("42abc").Number(), 42);
  EXPECT_EQ(CGNString("-7").Number(), -7);

  CGNString s("abcdef");
  char buf[8];
  memset(buf, 'X', sizeof buf);
  EXPECT_EQ(s.GetString(buf, 4), 3);
  EXPECT_STREQ(buf, "abc");
  EXPECT_EQ(s.GetString(buf, 8), 6);
  EXPECT_STREQ(buf, "abcdef");
  memset(buf, 'X', sizeof buf);
  EXPECT_EQ(s.GetString(buf, 1), 0);
  EXPECT_EQ(buf[0], '\0');
  memset(buf, 'X', sizeof buf);
  EXPECT_EQ(s.GetString(buf, 0), 0);
  EXPECT_EQ(buf[0], 'X');
}

TEST(GenStr, CharacterClasses)
{
  typedef bool (CGNString::*Test)(int) const;
  static const struct {
    const char* name;
    Test test;
    const char* text;
    int index;
    bool expect;
  } kCases[] = {
      {"alpha", &CGNString::IsAlphaAt, "", -1, true},
      {"alnum", &CGNString::IsAlphaNumAt, "", -1, true},
      {"digit", &CGNString::IsDigitAt, "", -1, false},
      {"lower", &CGNString::IsLowerAt, "", -1, true},
      {"upper", &CGNString::IsUpperAt, "", -1, true},
      {"print", &CGNString::IsPrintAt, "", -1, true},
      {"punct", &CGNString::IsPunctAt, "", -1, false},
      {"space", &CGNString::IsSpaceAt, "", -1, true},
      {"xdigit", &CGNString::IsXDigitAt, "", -1, true},
      {"alpha", &CGNString::IsAlphaAt, "abc", -1, true},
      {"alpha", &CGNString::IsAlphaAt, "ab1", -1, false},
      {"alpha", &CGNString::IsAlphaAt, "ab1", 1, true},
      {"digit", &CGNString::IsDigitAt, "ab1", 2, true},
      {"digit", &CGNString::IsDigitAt, "ab1", 7, false},
      {"upper", &CGNString::IsUpperAt, "ABC", 5, false},
      {"upper", &CGNString::IsUpperAt, "ABC", -1, true},
      {"lower", &CGNString::IsLowerAt, "aBc", -1, false},
      {"space", &CGNString::IsSpaceAt, " \t", -1, true},
      {"punct", &CGNString::IsPunctAt, "a,", 1, true},
      {"xdigit", &CGNString::IsXDigitAt, "09aF", -1, true},
      {"xdigit", &CGNString::IsXDigitAt, "0g", -1, false},
      {"print", &CGNString::IsPrintAt, "a\x01", -1, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " of \"" + c.text + "\" at " + std::to_string(c.index));
    CGNString s(c.text);
    EXPECT_EQ((s.*c.test)(c.index), c.expect);
  }
  EXPECT_TRUE(CGNString("abc1").IsAlpha());
  EXPECT_FALSE(CGNString("").IsAlpha());
  EXPECT_FALSE(CGNString("ab-").IsAlpha());
}

TEST(GenStr, CharacterAccessAndCase)
{
  CGNString s("abc");
  EXPECT_EQ(s.GetAt(1), 'b');
  EXPECT_EQ(s.GetAt(3), '\0');
  EXPECT_EQ(s.GetAt(-1), '\0');
  EXPECT_TRUE(s.SetAt(1, 'x'));
  EXPECT_STREQ(s, "axc");
  EXPECT_FALSE(s.SetCodePageCharAt(10, "z"));
  EXPECT_STREQ(s, "axc");
  EXPECT_TRUE(s.CompareSingleByteAt(2, 'c'));
  EXPECT_FALSE(s.CompareSingleByteAt(2, 'a'));
  EXPECT_TRUE(s.CompareMultiByteAt(0, "a"));
  EXPECT_FALSE(s.CompareMultiByteAt(5, ""));
  s.SetAt2(0, 'A');
  EXPECT_STREQ(s, "Axc");

  CGNString d("a1b2");
  EXPECT_FALSE(d.IsNumAt(0));
  EXPECT_TRUE(d.IsNumAt(1));
  EXPECT_FALSE(d.IsNumAt(4));

  CGNString c("hello");
  c.ToUpper();
  EXPECT_STREQ(c, "HELLO");
  c.ToLower(0);
  EXPECT_STREQ(c, "hELLO");
  c.ToLower(9);
  EXPECT_STREQ(c, "hELLO");
  CGNString e;
  e.ToUpper();
  EXPECT_TRUE(e.IsEmpty());
}

TEST_F(CodePage932, BytesAgainstCharacters)
{
  std::string text = std::string(kA) + kI;
  CGNString s(text.c_str());
  EXPECT_EQ(s.GetLength(), 4u);
  EXPECT_EQ(s.GetNumChars(), 2u);
  EXPECT_EQ(s.GetLengthInChars(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(s.GetAt(1)), 0x82);
  char ch[8];
  EXPECT_STREQ(s.GetCodePageCharAt(1, ch), kI);
  EXPECT_TRUE(s.CompareMultiByteAt(0, kA));
  EXPECT_FALSE(s.CompareSingleByteAt(0, '\x82'));

  // IsNumAt takes the character at the index but checks the index against
  // the byte length.
  CGNString n((std::string("a") + kA + "5").c_str());
  EXPECT_EQ(n.GetNumChars(), 3u);
  EXPECT_TRUE(n.IsNumAt(2));
  EXPECT_FALSE(n.IsNumAt(3));

  // Replacing a double-byte character by a single byte rebuilds the bytes.
  EXPECT_TRUE(s.SetAt(0, 'x'));
  EXPECT_EQ(std::string(s), std::string("x") + kI);
  EXPECT_EQ(s.GetLength(), 3u);
}

TEST_F(CodePage932, InvalidBytesCountOnePerByte)
{
  // A lead byte without its trail byte.
  CGNString s("ab\x82");
  EXPECT_EQ(s.GetNumChars(), s.GetLength());
  EXPECT_EQ(s.GetNumChars(), 3u);
  EXPECT_FALSE(s.IsDigitAt(-1));
  EXPECT_STREQ(s, "ab\x82");
}

TEST_F(CodePage932, GetStringNeverCutsACharacter)
{
  CGNString s((std::string("a") + kA + "b").c_str());
  char buf[8];
  EXPECT_EQ(s.GetString(buf, 3), 1);
  EXPECT_STREQ(buf, "a");
  EXPECT_EQ(s.GetString(buf, 4), 3);
  EXPECT_EQ(std::string(buf), std::string("a") + kA);
}

TEST_F(CodePage932, WideConstructionUsesTheCodePage)
{
  CGNString s(L"\x3042z", 0);
  EXPECT_EQ(std::string(s), std::string(kA) + "z");
  EXPECT_EQ(s.GetNumChars(), 2u);
}

TEST(GenStrEdit, AppendingForms)
{
  CGNString s;
  s += CGNString();
  s += static_cast<const char*>(nullptr);
  s += static_cast<const wchar_t*>(nullptr);
  EXPECT_TRUE(s.IsEmpty());
  s += "ab";
  s += 'c';
  s += L"de";
  s += CGNString("f");
  s.AppendNChars("ghij", 2);
  EXPECT_STREQ(s, "abcdefgh");
}

TEST(GenStrEdit, CopyClampsToTheSource)
{
  static const struct {
    const char* text;
    unsigned int n;
    bool chars;
    const char* expect;
  } kCases[] = {
      {"abcdef", 3, false, "abc"}, {"abc", 10, false, "abc"}, {"abc", 0, false, ""},
      {"abcdef", 3, true, "abc"},  {"abc", 10, true, "abc"},  {nullptr, 3, false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " n=" + std::to_string(c.n) +
                 (c.chars ? " chars" : " bytes"));
    Probe s("previous");
    if (c.chars)
      s.CopyNChars(c.text, c.n);
    else
      s.CopyNBytes(c.text, c.n);
    EXPECT_STREQ(s, c.expect);
    EXPECT_EQ(s.GetLength(), strlen(c.expect));
    if (c.text) {
      EXPECT_EQ(s.Capacity(), strlen(c.expect));
    }
  }
  CGNString w;
  w.CopyNChars(L"xyz", 2);
  EXPECT_STREQ(w, "xy");
  w.CopyNChars(L"xyz", 20);
  EXPECT_STREQ(w, "xyz");
  // From its own text.
  w.CopyNBytes(static_cast<const char*>(w) + 1, 5);
  EXPECT_STREQ(w, "yz");
}

TEST_F(CodePage932, CopyNCharsCountsCharacters)
{
  std::string text = std::string(kA) + "b" + kI;
  CGNString s;
  s.CopyNChars(text.c_str(), 2);
  EXPECT_EQ(std::string(s), std::string(kA) + "b");
  s.CopyNChars(text.c_str(), 9);
  EXPECT_EQ(std::string(s), text);
  s.AppendNChars(kHyou, 1);
  EXPECT_EQ(std::string(s), text + kHyou);
}

}  // namespace genstrtest
