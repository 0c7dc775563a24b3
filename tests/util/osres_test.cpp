// Language libraries found in the language folders with their fall-backs,
// the search order of OSLoadString across attached libraries, the
// thread-aware attach, the help path, %NAME% expansion, font character sets
// and the input method for a non-CJK user.
//
// bin/ResDLLs/{0c0a,000a,0009}/langres.dll are real resource-only libraries;
// the test program's own string table holds ids 1 and 3.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "osres.h"
#include "osthread.h"

namespace osrestest {

std::string ProgramFolder() {
  char name[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, name, MAX_PATH);
  std::string folder = name;
  return folder.substr(0, folder.rfind('\\'));
}

std::string LangPath(const char* folder, const char* file = "langres.dll") {
  return ProgramFolder() + "\\ResDLLs\\" + folder + "\\" + file;
}

OSModule Program() { return reinterpret_cast<OSModule>(GetModuleHandleA(nullptr)); }

// Loads an id; the string starts as a sentinel so that a missed write shows.
std::string Load(long id, int* length = nullptr) {
  CGNString text("sentinel");
  const int n = OSLoadString(text, id);
  if (length != nullptr) *length = n;
  return static_cast<const char*>(text);
}

TEST(OSLoadString, WithNothingAttachedTheProgramsOwnTexts) {
  int n = -1;
  EXPECT_EQ("exe one", Load(1, &n));
  EXPECT_EQ(7, n);
  EXPECT_EQ("sentinel", Load(4, &n));
  EXPECT_EQ(0, n);
}

TEST(OSAttachLocaleResDLL, LanguageThenPrimaryLanguageThen0009) {
  static const struct {
    unsigned language;
    const char* file;
    const char* triedLast;
    const char* text1;  // null: nothing loaded
  } kCases[] = {
      {0x0c0a, "langres.dll", "0c0a", "es-ES modern sort"},
      {0x080a, "langres.dll", "000a", "es"},
      {0x0407, "langres.dll", "0009", "en"},
      {0x0c0a, "missing.dll", "0009", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.language << " " << c.file);
    CGNString path("sentinel");
    const OSModule module = OSAttachLocaleResDLL(Program(), c.file, path, c.language);
    EXPECT_EQ(LangPath(c.triedLast, c.file), static_cast<const char*>(path));
    if (c.text1 == nullptr) {
      EXPECT_EQ(0, module);
      EXPECT_EQ("exe one", Load(1)) << "a failed attach enters nothing";
      continue;
    }
    ASSERT_NE(0, module);
    EXPECT_EQ(c.text1, Load(1));
    OSDetachLocaleResDLL(module);
    EXPECT_EQ("exe one", Load(1));
  }
}

TEST(OSAttachLocaleResDLL, NewestFirstThenOlderThenTheProgram) {
  const std::string pathA = LangPath("0009"), pathB = LangPath("000a");
  const OSModule a = OSAttachLocaleResDLL(pathA.c_str());
  const OSModule b = OSAttachLocaleResDLL(pathB.c_str());
  ASSERT_NE(0, a);
  ASSERT_NE(0, b);
  EXPECT_EQ(0, OSAttachLocaleResDLL(LangPath("0009", "missing.dll").c_str()));
  EXPECT_EQ("es", Load(1));
  EXPECT_EQ("en five", Load(5));
  EXPECT_EQ("exe three", Load(3));
  EXPECT_EQ("sentinel", Load(6)) << "an empty text counts as not found";

  // A again moves to the front without a second entry.
  EXPECT_EQ(a, OSAttachLocaleResDLL(pathA.c_str()));
  EXPECT_EQ("en", Load(1));
  OSDetachLocaleResDLL(b);
  EXPECT_EQ(nullptr, GetModuleHandleA(pathB.c_str())) << "detach frees the library";
  EXPECT_EQ("en", Load(1));
  EXPECT_EQ("exe three", Load(3));
  OSDetachLocaleResDLL(b);  // no longer attached: ignored
  OSDetachLocaleResDLL(a);
  EXPECT_EQ("exe one", Load(1)) << "a single entry for A";
  FreeLibrary(reinterpret_cast<HMODULE>(a));  // the second attach's load

  // The first slot can be set directly; an empty one ends the search there.
  const OSModule es = OSAttachLocaleResDLL(pathB.c_str());
  EXPECT_EQ(es, OSSetResourceHandle(0));
  EXPECT_EQ("exe one", Load(1));
  EXPECT_EQ(0, OSSetResourceHandle(es));
  EXPECT_EQ("es", Load(1));
  OSDetachLocaleResDLL(es);
}

TEST(OSAttachLocaleResDLLTS, ThreadsShareOneLoadAndUseOnlyTheirLibrary) {
  static std::string path;
  path = LangPath("0c0a");
  static OSModule seen[2];
  static std::string texts[2];
  auto body = [](void* p) -> unsigned {
    const int i = *static_cast<int*>(p);
    seen[i] = OSAttachLocaleResDLLTS(path.c_str());
    texts[i] = Load(2) + "|" + Load(3);
    Sleep(100);  // both attached at once
    OSDetachLocaleResDLLTS();
    OSDetachLocaleResDLLTS();  // nothing recorded any more: no effect
    return 0;
  };
  static int ids[2] = {0, 1};
  _osthread* t0 = OSThreadCreate(body, &ids[0], nullptr);
  _osthread* t1 = OSThreadCreate(body, &ids[1], nullptr);
  OSThreadTerminateWait(t0);
  OSThreadTerminateWait(t1);
  OSThreadDestroy(t0);
  OSThreadDestroy(t1);
  ASSERT_NE(0, seen[0]);
  EXPECT_EQ(seen[0], seen[1]);
  for (const std::string& t : texts) EXPECT_EQ("only in 0c0a|sentinel", t);
  EXPECT_EQ(nullptr, GetModuleHandleA(path.c_str())) << "the last detach frees it";
  EXPECT_EQ("exe three", Load(3)) << "the main thread never had it";
  EXPECT_EQ(0, OSAttachLocaleResDLLTS(LangPath("0c0a", "missing.dll").c_str()));
}

TEST(OSSetUpHelpPath, LanguageFoldersThenTheModuleFolder) {
  static const struct {
    const char* file;
    unsigned language;
    int found;
    std::string path;
  } kCases[] = {
      {"langres.dll", 0x0c0a, 1, LangPath("0c0a")},
      {"langres.dll", 0x100a, 1, LangPath("000a")},
      {"langres.dll", 0x0411, 1, LangPath("0009")},
      {"zcmn63.dll", 0x0c0a, 1, ProgramFolder() + "\\zcmn63.dll"},
      {"nothere.chm", 0x0c0a, 0, ProgramFolder() + "\\nothere.chm"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    CGNString path("sentinel");
    EXPECT_EQ(c.found, OSSetUpHelpPath(Program(), c.file, path, c.language));
    EXPECT_EQ(c.path, static_cast<const char*>(path));
  }
}

TEST(OSExpandEnvironmentVariables, ReplacesSetNamesAndKeepsTheRest) {
  const std::string longValue(300, 'v');
  SetEnvironmentVariableA("ZQ_LONG", longValue.c_str());
  SetEnvironmentVariableA("ZQ_B", "bee");
  SetEnvironmentVariableA("ZQ_EMPTY", "");
  SetEnvironmentVariableA("ZQ_P", "%ZQ_B%");
  SetEnvironmentVariableA("ZQ_NOPE", nullptr);
  static const struct {
    const char* in;
    std::string out;
  } kCases[] = {
      {"x%ZQ_LONG%y%ZQ_B%z", "x" + longValue + "ybeez"},
      {"%ZQ_NOPE%", "%ZQ_NOPE%"},
      {"50%", "50%"},
      {"%ZQ_NOPE%ZQ_B%", "%ZQ_NOPE%ZQ_B%"},
      {"%%", "%%"},
      {"%ZQ_B%%ZQ_B%", "beebee"},
      {"[%ZQ_EMPTY%]", "[]"},
      {"%ZQ_P%", "%ZQ_B%"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.out, static_cast<const char*>(OSExpandEnvironmentVariables(c.in)));
  }
  EXPECT_STREQ("", OSExpandEnvironmentVariables(nullptr));
}

TEST(OSLangIDToFontCharSet, PrimaryLanguageDecides) {
  static const struct {
    long language, charset;
  } kCases[] = {
      {0x0404, 136}, {0x0804, 134}, {0x1004, 134}, {0x0c04, 136}, {0x0419, 204}, {0x0402, 204},
      {0x0405, 238}, {0x040e, 238}, {0x0415, 238}, {0x0418, 238}, {0x041b, 238}, {0x0424, 238},
      {0x0408, 161}, {0x0411, 128}, {0x0412, 129}, {0x041f, 162}, {0x0409, 0},   {0x0c0a, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.language);
    EXPECT_EQ(c.charset, OSLangIDToFontCharSet(c.language));
  }
}

TEST(OSIME, NothingToDoForAUserOutsideChineseJapaneseKorean) {
  const int primary = PRIMARYLANGID(GetUserDefaultLangID());
  if (primary == LANG_CHINESE || primary == LANG_JAPANESE || primary == LANG_KOREAN) {
    GTEST_SKIP() << "the test prefix runs with a CJK default language";
  }
  EXPECT_EQ(1, OSIMEOpenClose(0, 1));
  EXPECT_EQ(0, OSIMEGetState(0));
}

}  // namespace osrestest
