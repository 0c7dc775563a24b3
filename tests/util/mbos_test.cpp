// The multibyte library's font character sets and language resource
// libraries (bin/ResDLLs/0009/langres.dll is a real resource-only library).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "mbos.h"

namespace mbostest {

TEST(MbCodeSet, FontCharSets) {
  static const unsigned short kCases[][2] = {
      {0x0804, 134}, {0x0404, 136}, {0x1004, 134}, {0x0C04, 136}, {0x0411, 128}, {0x0412, 129},
      {0x0419, 204}, {0x0402, 204}, {0x0405, 238}, {0x0424, 238}, {0x0408, 161}, {0x041F, 162},
      {0x0409, 0},   {0x0407, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(LangIDToFontCharSet(c[0]), c[1]);
  }
}

std::string ProgramFolder() {
  char name[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, name, MAX_PATH);
  const std::string folder = name;
  return folder.substr(0, folder.rfind('\\'));
}

TEST(MbAttachLocaleResDLL, UserLanguageThenPrimaryLanguage) {
  if (GetUserDefaultLangID() != 0x0409) GTEST_SKIP() << "the user language is not en-US";
  CGNString path("sentinel");
  HINSTANCE module = AttachLocaleResDLL(nullptr, "langres.dll", path);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(std::string(static_cast<const char*>(path)), ProgramFolder() + "\\ResDLLs\\0009\\langres.dll");
  FreeLibrary(module);
  // No "0009" fall-back beyond the primary language, and nothing loaded.
  EXPECT_EQ(AttachLocaleResDLL(nullptr, "missing.dll", path), nullptr);
  EXPECT_EQ(std::string(static_cast<const char*>(path)), ProgramFolder() + "\\ResDLLs\\0009\\missing.dll");
}

}  // namespace mbostest
