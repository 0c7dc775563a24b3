// CGNString editing, slicing, searching and file names.
#include "genstr.h"
#include "genlist.h"
#include "mbutil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace genstredittest {

const char kA[] = "\x82\xa0";     // Shift-JIS hiragana a
const char kI[] = "\x82\xa2";     // Shift-JIS hiragana i
const char kHyou[] = "\x95\x5c";  // Shift-JIS kanji ending in the byte 0x5C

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

TEST(GenStrSlice, SubStrAndFriends)
{
  static const struct {
    const char* text;
    int start;
    unsigned int count;
    const char* expect;
  } kCases[] = {
      {"abcdefg", 2, 3, "cde"},       {"abcdefg", 5, 10, "fg"},      {"abcdefg", 7, 1, ""},
      {"abcdefg", 0, unsigned(-1), "abcdefg"}, {"abcdefg", 3, unsigned(-5), "defg"},
      {"abcdefg", -1, 2, ""},        {"", 0, 1, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start) + " count " + std::to_string(c.count));
    CGNString s(c.text), out("sentinel");
    s.SubStr(out, c.start, c.count);
    EXPECT_STREQ(out, c.expect);
    EXPECT_STREQ(s, c.text);
    s.MidString(out, c.start, c.count);
    EXPECT_STREQ(out, c.expect);
    s.SubStr(c.start, c.count);
    EXPECT_STREQ(s, c.expect);
  }
  CGNString abc("abc"), out;
  abc.RightString(out, 10);
  EXPECT_STREQ(out, "abc");
  abc.RightString(out, 2);
  EXPECT_STREQ(out, "bc");
  abc.LeftString(out, 2);
  EXPECT_STREQ(out, "ab");
  abc.LeftString(out, 10);
  EXPECT_STREQ(out, "abc");
}

TEST(GenStrSlice, TruncateAndTruncateAt)
{
  CGNString s("abc");
  s.Truncate(5);
  EXPECT_STREQ(s, "abc");
  s.Truncate(2);
  EXPECT_STREQ(s, "ab");
  CGNString t("abc");
  t.TruncateAt('z');
  EXPECT_STREQ(t, "abc");
  t.TruncateAt("b");
  EXPECT_STREQ(t, "a");
  t.TruncateAt('a');
  EXPECT_STREQ(t, "");
  CGNString e;
  e.TruncateAt('a');
  EXPECT_TRUE(e.IsEmpty());
}

TEST(GenStrSlice, SubStrInBytes)
{
  static const struct {
    const char* text;
    unsigned int start;
    int n;
    const char* expect;
  } kCases[] = {
      {"abc", 3, 1, ""}, {"abc", 9, -1, ""}, {"abc", 1, -1, "bc"},
      {"abc", 1, 1, "b"}, {"abc", 0, 10, "abc"}, {"abc", 2, -7, "c"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start) + " n " + std::to_string(c.n));
    CGNString s(c.text);
    s.SubStrInBytes(c.start, c.n);
    EXPECT_STREQ(s, c.expect);
    EXPECT_EQ(s.GetLength(), std::string(c.expect).size());
  }
}

TEST(GenStrEdit, InsertAndRemove)
{
  CGNString s("abc");
  EXPECT_TRUE(s.InsertAt(3, CGNString("de")));
  EXPECT_STREQ(s, "abcde");
  EXPECT_FALSE(s.InsertAt(6, CGNString("x")));
  EXPECT_FALSE(s.InsertAt(-1, CGNString("x")));
  EXPECT_TRUE(s.InsertAt(0, CGNString("<")));
  EXPECT_TRUE(s.InsertAt(2, CGNString("")));
  EXPECT_STREQ(s, "<abcde");
  EXPECT_TRUE(s.InsertAt(1, s));
  EXPECT_STREQ(s, "<<abcdeabcde");

  CGNString r("abc");
  EXPECT_FALSE(r.RemoveAt(3, 1));
  EXPECT_TRUE(r.RemoveAt(1, 10));
  EXPECT_STREQ(r, "a");
  CGNString m("abcdef");
  EXPECT_TRUE(m.RemoveAt(1, 2));
  EXPECT_STREQ(m, "adef");
  EXPECT_TRUE(m.RemoveAt(0, 0));
  EXPECT_STREQ(m, "adef");
}

TEST(GenStrFind, FindAndSets)
{
  CGNString s("abcabc");
  EXPECT_EQ(s.Find("bc"), 1);
  EXPECT_EQ(s.Find("bc", 2), 4);
  EXPECT_EQ(s.Find(CGNString("x")), -1);
  EXPECT_EQ(s.Find("a", 6), -1);
  EXPECT_EQ(s.Find("a", -1), -1);
  EXPECT_EQ(s.StrChr(1, 'a'), 3);
  EXPECT_EQ(s.ReverseFind("b"), 4);
  EXPECT_EQ(s.ReverseFind("z"), -1);

  static const struct {
    const char* text;
    const char* set;
    int start;
    int firstOf, firstNotOf;
  } kCases[] = {
      {"  x", " ", 0, 0, 2}, {"  x", " ", 1, 0, 1}, {"ab ", " ", 0, 2, 0}, {"  x", " ", 5, 3, 3},
      {"ab,cd", ",;", 0, 2, 0}, {"ab,cd", ",;", 3, 2, 0}, {"ab,cd", "ba", 0, 0, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" set \"" + c.set + "\" from " + std::to_string(c.start));
    CGNString t(c.text);
    EXPECT_EQ(t.FindFirstOf(CGNString(c.set), c.start), c.firstOf);
    EXPECT_EQ(t.FindFirstNotOf(CGNString(c.set), c.start), c.firstNotOf);
  }
}

// Character indexes whether or not the text was widened before the search:
// single-byte code pages search the bytes, others the wide copy.
TEST(GenStrFind, CharacterIndexesInEachCodePage)
{
  static const struct {
    const char* locale;
    const char* text;
    const char* needle;
    int start, found;
  } kCases[] = {
      {".1252", "caf\xe9 cr\xe8me", "cr\xe8me", 0, 5}, {".1252", "\xe9t\xe9", "\xe9", 1, 2},
      {".1252", "abc", "", 1, 1},  {".1252", "abc", "c", 3, -1},
      {".932", "\x82\xa2" "a\x82\xa2" "a", "a", 2, 3}, {".932", "\x95\x5c\\", "\\", 0, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + "\" find \"" + c.needle + "\"");
    ASSERT_NE(setlocale(LC_ALL, c.locale), nullptr);
    CGNString bytesOnly(c.text);
    EXPECT_EQ(bytesOnly.Find(c.needle, c.start), c.found);
    CGNString widened(c.text);
    widened.FindFirstOf(CGNString("x"));
    EXPECT_EQ(widened.Find(c.needle, c.start), c.found);
  }
  setlocale(LC_ALL, "C");
}

TEST(GenStrEdit, Replace)
{
  static const struct {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* expect;
  } kCases[] = {
      {"abab", "ab", "x", "xx"},       {"abab", "ab", nullptr, ""},
      {"abab", "", "x", "abab"},       {"abab", nullptr, "x", "abab"},
      {"aaa", "aa", "b", "ba"},        {"a.b.c", ".", "::", "a::b::c"},
      {"abc", "x", "y", "abc"},        {"xabcx", "x", "xx", "xxabcxx"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / " + (c.pattern ? c.pattern : "(null)") + " / " +
                 (c.replacement ? c.replacement : "(null)"));
    CGNString s(c.text);
    s.Replace(c.pattern, c.replacement);
    EXPECT_STREQ(s, c.expect);
  }
  CGNString b("a-b-c");
  b.Replace('-', '+');
  EXPECT_STREQ(b, "a+b+c");
}

TEST(GenStrSlice, Trims)
{
  static const struct {
    const char* text;
    const char* left;
    const char* right;
    const char* both;
  } kCases[] = {
      {"  a b  ", "a b  ", "  a b", "a b"}, {"", "", "", ""}, {"   ", "", "", ""},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"}, {"x", "x", "x", "x"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    CGNString s(c.text), out("sentinel");
    s.LeftTrim(out);
    EXPECT_STREQ(out, c.left);
    s.RightTrim(out);
    EXPECT_STREQ(out, c.right);
    s.LeftRightTrim(out);
    EXPECT_STREQ(out, c.both);
    EXPECT_STREQ(s, c.text);
    s.LeftRightTrim(s);
    EXPECT_STREQ(s, c.both);
  }
}

TEST(GenStrPath, SplitAndMake)
{
  static const struct {
    const char* path;
    const char* dir;
    const char* name;
  } kPaths[] = {
      {"c:\\dir\\file.txt", "c:\\dir", "file.txt"}, {"a/b", "a", "b"}, {"file", "", "file"},
      {"\\x", "", "x"}, {"dir\\", "dir", ""},
  };
  for (const auto& c : kPaths) {
    SCOPED_TRACE(c.path);
    CGNString dir("sentinel"), name("sentinel");
    CGNString(c.path).SplitFilePath(dir, name);
    EXPECT_STREQ(dir, c.dir);
    EXPECT_STREQ(name, c.name);
  }
  static const struct {
    const char* file;
    const char* base;
    const char* ext;
  } kNames[] = {{"file.tar.gz", "file.tar", "gz"}, {"file", "file", ""}, {".rc", "", "rc"}};
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.file);
    CGNString base("sentinel"), ext("sentinel");
    CGNString(c.file).SplitFileName(base, ext);
    EXPECT_STREQ(base, c.base);
    EXPECT_STREQ(ext, c.ext);
  }
  static const struct {
    const char* dir;
    const char* name;
    const char* path;
  } kMakes[] = {{"c:\\dir\\", "f", "c:\\dir\\f"}, {"c:\\dir", "f", "c:\\dir\\f"}, {"", "f", "\\f"}};
  for (const auto& c : kMakes) {
    SCOPED_TRACE(std::string(c.dir) + " + " + c.name);
    CGNString s;
    EXPECT_TRUE(s.MakeFilePath(CGNString(c.dir), CGNString(c.name)));
    EXPECT_STREQ(s, c.path);
  }
  // The path may be built from itself.
  CGNString self("dir");
  self.MakeFilePath(self, CGNString("f"));
  EXPECT_STREQ(self, "dir\\f");
}

TEST(GenStrPath, LineFormats)
{
  CGNString s("a\nb\r\nc\n");
  EXPECT_EQ(s.GetNumLines(), 3);
  EXPECT_EQ(s.ClientFormat(), 9);
  EXPECT_STREQ(s, "a\r\nb\r\nc\r\n");
  EXPECT_EQ(s.ServerFormat(), 6);
  EXPECT_STREQ(s, "a\nb\nc\n");
  CGNString e;
  EXPECT_EQ(e.ServerFormat(), 0);
  EXPECT_EQ(CGNString("\nx").GetNumLines(), 0);
}

TEST(GenStrPath, ForceTo8By3)
{
  static const struct {
    const char* text;
    const char* expect;
  } kCases[] = {
      {"1my file.name.text", "xmyxfile.tex"}, {"a.b.c", "axb.c"}, {".abc", "xabc"},
      {"readme", "readme"}, {"averylongname", "averylon"}, {"a.", "a."},
      {"", ""}, {"x-y.t_t", "xxy.txt"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString s(c.text);
    s.ForceTo8By3();
    EXPECT_STREQ(s, c.expect);
    EXPECT_EQ(s.GetLength(), std::string(c.expect).size());
  }
}

TEST(GenStrEdit, CopyUntilAndAppendUntil)
{
  static const struct {
    const char* text;
    const char* delimiter;
    const char* expect;
  } kCases[] = {
      {"key=value", "=", "key"}, {"key=value", ";", "key=value"}, {nullptr, "=", ""},
      {"a::b::c", "::", "a"},    {"=x", "=", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " until " + c.delimiter);
    CGNString s("previous");
    s.CopyUntil(c.text, c.delimiter);
    EXPECT_STREQ(s, c.expect);
  }
  CGNString s;
  s.CopyUntil("key=value", '=');
  EXPECT_STREQ(s, "key");
  s.AppendUntil("+x;y", ';');
  s.AppendUntil("|z", "=");
  EXPECT_STREQ(s, "key+x|z");
}

TEST(GenStrEdit, Split)
{
  static const struct {
    const char* text;
    const char* separator;
    std::vector<std::string> items;
  } kCases[] = {
      {"a,,b,", ",", {"a", "", "b"}}, {"", ",", {}},         {",", ",", {""}},
      {"a<>b", "<>", {"a", "b"}},     {"abc", ",", {"abc"}}, {",a", ",", {"", "a"}},
      {"aaa", "aa", {"", "a"}},       {"a,b", ",b", {"a"}},  {"ab", "abc", {"ab"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " at " + c.separator);
    CGNString s(c.text);
    CGNStringList list;
    list.AddItem("old");
    s.Split(list, c.separator);
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i)
      items.emplace_back(*list.GetItem(i));
    EXPECT_EQ(items, c.items);
    EXPECT_STREQ(s, c.text);
  }
  CGNStringList list;
  CGNString("x;y").Split(list, ';');
  EXPECT_EQ(list.GetCount(), 2);
  // The pieces are strings like any: they grow, shrink, empty, format and
  // report their lengths, whatever their size.
  std::string longer(3000, 'z');
  *list.GetItem(0) += longer.c_str();
  EXPECT_EQ(std::string(*list.GetItem(0)), "x" + longer);
  EXPECT_EQ(list.GetItem(1)->GetLength(), 1u);
  CGNString(("s;" + longer + ";t;u").c_str()).Split(list, ';');
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(std::string(*list.GetItem(1)), longer);
  EXPECT_EQ(list.GetItem(1)->GetLength(), longer.size());
  *list.GetItem(0) = "shorter";
  EXPECT_STREQ(*list.GetItem(0), "shorter");
  list.GetItem(1)->Empty();
  EXPECT_TRUE(list.GetItem(1)->IsEmpty());
  list.GetItem(2)->sprintf("%s-%d", "t", 7);
  EXPECT_STREQ(*list.GetItem(2), "t-7");
  list.GetItem(3)->Clear();
  *list.GetItem(3) += "v";
  EXPECT_STREQ(*list.GetItem(3), "v");
  list.DeleteItem(0);
  EXPECT_EQ(list.GetCount(), 3);
  // Into the list that holds the string.
  CGNStringList held;
  held.AddItem("p,q");
  held.GetItem(0)->Split(held, ',');
  ASSERT_EQ(held.GetCount(), 2);
  EXPECT_STREQ(*held.GetItem(0), "p");
  EXPECT_STREQ(*held.GetItem(1), "q");
}

TEST(GenStrSlice, BytesOfSingleByteText)
{
  CGNString abc("abc"), out("sentinel");
  abc.LeftStringInBytes(out, 10);
  EXPECT_STREQ(out, "abc");
  EXPECT_EQ(out.GetLength(), 3u);
  abc.LeftStringInBytes(out, 0);
  EXPECT_STREQ(out, "");
  abc.LeftStringInBytes(out, 2);
  EXPECT_STREQ(out, "ab");
  abc.RightStringInBytes(out, 2);
  EXPECT_STREQ(out, "bc");
  abc.RightStringInBytes(out, 5);
  EXPECT_STREQ(out, "abc");
}

TEST_F(CodePage932, BytesNeverSplitACharacter)
{
  std::string two = std::string(kA) + kI;
  CGNString s(two.c_str()), out;
  s.LeftStringInBytes(out, 3);
  EXPECT_EQ(std::string(out), kA);
  EXPECT_EQ(out.GetLength(), 2u);
  s.RightStringInBytes(out, 3);
  EXPECT_EQ(std::string(out), kI);
  EXPECT_EQ(out.GetLength(), 2u);
  s.RightStringInBytes(out, 1);
  EXPECT_STREQ(out, "");
  // A separator that matches a trail byte is not a separator.
  std::string text = std::string("a\\") + kHyou + "\\b";
  CGNStringList list;
  CGNString(text.c_str()).Split(list, '\\');
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(std::string(*list.GetItem(1)), kHyou);
  // A double-byte separator.
  CGNString((std::string("x") + kA + "y" + kA).c_str()).Split(list, kA);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_STREQ(*list.GetItem(0), "x");
  EXPECT_STREQ(*list.GetItem(1), "y");
  CGNString key;
  key.CopyUntil((std::string(kHyou) + "\\x").c_str(), '\\');
  EXPECT_EQ(std::string(key), kHyou);
}

TEST_F(CodePage932, CharacterEditingRebuildsTheBytes)
{
  std::string text = std::string(kA) + "b" + kI;
  CGNString s(text.c_str()), out;
  s.SubStr(out, 1, 2);
  EXPECT_EQ(std::string(out), std::string("b") + kI);
  EXPECT_EQ(s.Find(kI), 2);
  EXPECT_EQ(s.ReverseFind(kA), 0);
  EXPECT_TRUE(s.InsertAt(1, CGNString(kHyou)));
  EXPECT_EQ(std::string(s), std::string(kA) + kHyou + "b" + kI);
  EXPECT_EQ(s.GetNumChars(), 4u);
  s.Replace(kHyou, "\\");
  EXPECT_EQ(std::string(s), std::string(kA) + "\\b" + kI);
  s.Truncate(1);
  EXPECT_EQ(std::string(s), kA);
}

TEST_F(CodePage932, PathsNeverSplitAtATrailByte)
{
  // The folder name ends in a character whose trail byte is 0x5C.
  std::string dir = std::string("c:\\") + kHyou;
  CGNString path;
  path.MakeFilePath(CGNString(dir.c_str()), CGNString("f.txt"));
  EXPECT_EQ(std::string(path), dir + "\\f.txt");
  CGNString d, n;
  path.SplitFilePath(d, n);
  EXPECT_EQ(std::string(d), dir);
  EXPECT_STREQ(n, "f.txt");
  CGNString(dir.c_str()).SplitFilePath(d, n);
  EXPECT_STREQ(d, "c:");
  EXPECT_EQ(std::string(n), kHyou);
}

TEST_F(CodePage932, ForceTo8By3KeepsWholeCharacters)
{
  // Four double-byte characters and a fifth: 8 bytes take four of them.
  std::string text = std::string(kA) + kI + kA + kI + kA + ".txt";
  CGNString s(text.c_str());
  s.ForceTo8By3();
  EXPECT_EQ(std::string(s), std::string(kA) + kI + kA + kI + ".txt");
  // 7 bytes of room for the base after a single byte: the last one is left out.
  text = std::string("a") + kA + kI + kA + kI + ".txt";
  CGNString t(text.c_str());
  t.ForceTo8By3();
  EXPECT_EQ(std::string(t), std::string("a") + kA + kI + kA + ".txt");
}

}  // namespace genstredittest
