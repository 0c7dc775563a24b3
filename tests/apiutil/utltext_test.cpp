// Text functions, the pointer array's growth and cursor rules, and the
// definition-file server rewrite.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mbutil.h"
#include "utlparray.h"
#include "utltext.h"

namespace utltexttest {

TEST(UtlText, Trimming) {
  static const struct {
    const char* in;
    const char* copy;
  } kCases[] = {{"  abc.. \n", "abc"}, {"\t \t", ""}, {"a b", "a b"}, {"\tx\t.", "x"}, {"", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    char out[32];
    memset(out, '#', sizeof out);
    EXPECT_EQ(UtlTrimCopy(out, c.in), out);
    EXPECT_STREQ(out, c.copy);
  }
  char text[] = "  a b  ";
  UtlTrimInPlace(text);
  EXPECT_STREQ(text, "a b");
}

TEST(UtlText, XmlEncoding) {
  InitMbutilExt(0);
  char* out = reinterpret_cast<char*>(1);
  UtlReplaceXmlEncoding("<?xml version=\"1.0\" encoding=\"UTF-8\"?>  <entry/>", 0, &out);
  ASSERT_NE(out, nullptr);
  EXPECT_STREQ(out, "<?xml version=\"1.0\" encoding=\"windows-1252\"?><entry/>");
  free(out);
  UtlReplaceXmlEncoding("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", 24, &out);
  EXPECT_STREQ(out, "<?xml version=\"1.0\" encoding=\"windows-1251\"?><a/>");
  free(out);
  UtlReplaceXmlEncoding("<entry/>", 0, &out);
  EXPECT_EQ(out, nullptr);
  UtlReplaceXmlEncoding("<?xml version=\"1.0\"?><a/>", 0, &out);
  EXPECT_EQ(out, nullptr);
  UtlReplaceXmlEncoding(nullptr, 0, &out);
  EXPECT_EQ(out, nullptr);
}

TEST(UtlText, CodeLists) {
  UtlCodeItem items[] = {{"USD", 2}, {"EUR", 2}};
  UtlCodeList list = {2, items};
  char buffer[64];
  unsigned position = 3;
  ASSERT_EQ(UtlCodeListToText(&list, &position, sizeof buffer, buffer), 0);
  EXPECT_EQ(std::string(buffer, 3), std::string(3, '\0'));
  EXPECT_STREQ(buffer + 3, "2\\USD\\2\\EUR\\2\\");
  EXPECT_EQ(position, 3u + 14u);
  UtlCodeList back = {};
  ASSERT_EQ(UtlTextToCodeList(buffer + 3, &back), 0);
  ASSERT_EQ(back.count, 2u);
  EXPECT_STREQ(back.items[1].code, "EUR");
  EXPECT_EQ(back.items[1].number, 2);
  free(back.items);

  // Bounded: a buffer too small for the list gives -3 and stays cleared.
  char small[10];
  position = 0;
  EXPECT_EQ(UtlCodeListToText(&list, &position, sizeof small, small), -3);
  EXPECT_EQ(std::string(small, sizeof small), std::string(sizeof small, '\0'));
  position = 6;
  EXPECT_EQ(UtlCodeListToText(&list, &position, sizeof small, small), -3);

  // Long codes are cut to the field; an announced count beyond the text is not trusted.
  ASSERT_EQ(UtlTextToCodeList("99999999\\TOOLONG\\5\\", &back), 0);
  ASSERT_EQ(back.count, 1u);
  EXPECT_STREQ(back.items[0].code, "TOO");
  EXPECT_EQ(back.items[0].number, 5);
  free(back.items);
  EXPECT_EQ(UtlTextToCodeList("no separator", &back), 402);
  EXPECT_EQ(back.count, 0u);
}

TEST(UtlPtrArray, GrowthAndCursor) {
  UtlPtrArray* a = UtlPtrArrayCreate(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(UtlPtrArrayCapacity(a), 10);
  EXPECT_EQ(UtlPtrArrayCursor(a), -1);
  for (intptr_t i = 1; i <= 10; ++i) UtlPtrArrayAppend(a, i);
  EXPECT_EQ(UtlPtrArrayCapacity(a), 10);
  UtlPtrArrayAppend(a, 11);
  EXPECT_EQ(UtlPtrArrayCapacity(a), 17);
  EXPECT_EQ(UtlPtrArrayCursor(a), 10);
  EXPECT_EQ(UtlPtrArrayLast(a), 11);
  EXPECT_EQ(UtlPtrArrayNext(a), -1);
  EXPECT_EQ(UtlPtrArrayCursor(a), 10);
  EXPECT_EQ(UtlPtrArrayFirst(a), 1);
  EXPECT_EQ(UtlPtrArrayPrev(a), -1);
  EXPECT_EQ(UtlPtrArrayNext(a), 2);
  EXPECT_EQ(UtlPtrArrayRemoveMatch(a, 5, nullptr, nullptr), 5);
  EXPECT_EQ(UtlPtrArrayCount(a), 10);
  EXPECT_EQ(UtlPtrArrayGetAt(a, 4), 6);
  EXPECT_EQ(UtlPtrArrayGetAt(a, 10), -5);
  EXPECT_EQ(UtlPtrArrayFind(a, 11, nullptr, nullptr), 9);
  EXPECT_EQ(UtlPtrArrayAppendUnique(a, 3, nullptr), -4);
  EXPECT_EQ(UtlPtrArrayPop(a), 11);
  EXPECT_EQ(UtlPtrArrayInsertAt(a, 0, 0), 0);
  EXPECT_EQ(UtlPtrArrayGetAt(a, 1), 1);
  EXPECT_EQ(UtlPtrArrayDestroy(a, nullptr, nullptr), 0);

  UtlPtrArray* b = UtlPtrArrayCreate(10);
  EXPECT_EQ(UtlPtrArraySetAt(b, 50, 7), 0);
  EXPECT_EQ(UtlPtrArrayCapacity(b), 60);
  EXPECT_EQ(UtlPtrArrayCount(b), 51);
  EXPECT_EQ(UtlPtrArrayGetAt(b, 20), 0);
  EXPECT_EQ(UtlPtrArrayClear(b, nullptr, nullptr), 0);
  EXPECT_EQ(UtlPtrArrayCurrent(b), 0);
  EXPECT_EQ(UtlPtrArrayReplaceCurrent(b, 1), -1);
  EXPECT_EQ(UtlPtrArrayReplaceFirst(b, 9), 0);
  EXPECT_EQ(UtlPtrArrayCount(b), 1);
  for (intptr_t v : {5, 1, 3}) UtlPtrArrayInsertSorted(b, v, nullptr, nullptr);
  EXPECT_EQ(UtlPtrArrayGetAt(b, 0), 1);
  EXPECT_EQ(UtlPtrArrayGetAt(b, 3), 9);
  UtlPtrArrayDestroy(b, nullptr, nullptr);
  EXPECT_EQ(UtlPtrArrayCount(nullptr), -2);
  EXPECT_EQ(UtlPtrArrayAppend(nullptr, 1), -2);
}

TEST(UtlPtrArray, CallbacksAndTheSixteenBitLimit) {
  UtlPtrArray* a = UtlPtrArrayCreate(2);
  for (intptr_t v : {3, 1, 2}) UtlPtrArrayAppend(a, v);
  UtlPtrArraySort(a, [](intptr_t x, intptr_t y, void*) { return x < y ? -1 : x > y; }, nullptr);
  EXPECT_EQ(UtlPtrArrayGetAt(a, 0), 1);
  std::string order;
  auto record = [](intptr_t item, void* user) {
    *static_cast<std::string*>(user) += char('0' + item);
    return item == 2 ? -7 : 0;
  };
  EXPECT_EQ(UtlPtrArrayClear(a, record, &order), -7);  // last to first, stops at the negative result
  EXPECT_EQ(order, "32");
  EXPECT_EQ(UtlPtrArrayCount(a), 3);
  UtlPtrArray* copy = UtlPtrArrayCopy(a, [](intptr_t item, void*) { return item * 10; }, nullptr);
  EXPECT_EQ(UtlPtrArrayGetAt(copy, 2), 30);
  UtlPtrArrayDestroy(copy, nullptr, nullptr);
  EXPECT_EQ(UtlPtrArraySetAt(a, -1, 1), -5);
  EXPECT_EQ(UtlPtrArraySetAt(a, 32760, 1), -3);  // the capacity would pass 32,767
  EXPECT_EQ(UtlPtrArrayDestroy(a, nullptr, nullptr), 0);
}

std::string Rewrite(const std::string& text, const char* server, bool* changed = nullptr) {
  char dir[MAX_PATH], path[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  GetTempFileNameA(dir, "def", 0, path);
  FILE* f = fopen(path, "w");
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
  FILETIME before{};
  if (HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr); h != INVALID_HANDLE_VALUE) {
    GetFileTime(h, nullptr, nullptr, &before);
    CloseHandle(h);
  }
  const char* cwd = dir;
  char saved[MAX_PATH];
  GetCurrentDirectoryA(sizeof saved, saved);
  SetCurrentDirectoryA(cwd);
  EXPECT_EQ(UtlRewriteDefinitionFile(path, server), 1);
  SetCurrentDirectoryA(saved);
  std::string out;
  f = fopen(path, "r");
  char block[2048];
  for (size_t n; (n = fread(block, 1, sizeof block, f)) > 0;) out.append(block, n);
  fclose(f);
  DeleteFileA(path);
  if (changed) *changed = out != text;
  return out;
}

TEST(UtlRewriteDefinition, EachKeywordLine) {
  InitMbutilExt(0);
  const std::string in =
      "begin active link\n"
      "      open-server : Srv1\n"
      "      call-server : other\n"
      "      command     : @ SRV1 :run.bat x\n"
      "      set-field   : 0\\102\\4\\Srv1\\5\\103\\@ Srv1 :x\n"
      "      push-field  : 2\\a\\4\\Srv1\\b\n"
      "      direct-sql  : 1\\4\\srv1\\select 1\n"
      "      macro-text  : x\x04Srv1\x01y\n"
      "   }\n"
      "end\n"
      "begin char menu\n"
      "   char-menu      : m\\2\\x\\4\\Srv1\\rest\n"
      "end\n"
      "begin distributed mapping\n"
      "   from-server    : srv1  \n"
      "   to-server      : srv2\n"
      "end\n"
      "      open-server : Srv1\n"
      "begin schema\n"
      "tablefield-server : srv1\n";
  const std::string expect =
      "begin active link\n"
      "      open-server : @\n"
      "      call-server : other\n"
      "      command     : @@:run.bat x\n"
      "      set-field   : 0\\102\\1\\@\\5\\103\\@ @    :x\n"
      "      push-field  : 2\\a\\1\\@\\b\n"
      "      direct-sql  : 1\\1\\@\\select 1\n"
      "      macro-text  : x\x04$%$\x01y\n"
      "      macro-parms : 1\\%\\$-6$\n"
      "   }\n"
      "end\n"
      "begin char menu\n"
      "   char-menu      : m\\2\\x\\1\\@\\rest\n"
      "end\n"
      "begin distributed mapping\n"
      "   from-server    : @\n"
      "   to-server      : srv2\n"
      "end\n"
      "      open-server : Srv1\n"
      "begin schema\n"
      "tablefield-server : @\n";
  EXPECT_EQ(Rewrite(in, "srv1"), expect);
}

TEST(UtlRewriteDefinition, JoinedSetFieldLines) {
  InitMbutilExt(0);
  const std::string in =
      "begin filter\n"
      "      set-field   : 3\\102\\4\\Sr\n"
      "      set-field   : 3\\v1\\tail\n"
      "      set-field   : 4\\keep\n"
      "end\n";
  const std::string expect =
      "begin filter\n"
      "      set-field   : 3\\102\\1\\@\\tail\n"
      "      set-field   : 4\\keep\n"
      "end\n";
  EXPECT_EQ(Rewrite(in, "Srv1"), expect);
}

TEST(UtlRewriteDefinition, NulBytesInALineAreKept) {
  InitMbutilExt(0);
  static const char kIn[] = "begin active link\n      open-server : Srv1\n      call-server : a\0b\nend\n";
  static const char kExpect[] = "begin active link\n      open-server : @\n      call-server : a\0b\nend\n";
  EXPECT_EQ(Rewrite(std::string(kIn, sizeof kIn - 1), "Srv1"), std::string(kExpect, sizeof kExpect - 1));
}

TEST(UtlRewriteDefinition, UnchangedFileIsLeftAlone) {
  bool changed = true;
  const std::string in = "begin active link\n      open-server : Other\nend\n      open-server : Srv1\n";
  EXPECT_EQ(Rewrite(in, "Srv1", &changed), in);
  EXPECT_FALSE(changed);
  EXPECT_EQ(UtlRewriteDefinitionFile("Z:\\no\\such\\file.def", "x"), 0);
  EXPECT_EQ(UtlRewriteDefinitionServer(nullptr, nullptr, nullptr, "x"), 0);
}

}  // namespace utltexttest
