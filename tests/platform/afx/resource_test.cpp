// One application object per process, seen from an extension DLL, and the
// resource chain: the program (or the switched resource handle), then the
// extension DLLs, then the layer's own strings.
#include <gtest/gtest.h>

#include "afxtest.h"
#include "afxwin.h"

namespace resourcetest {

TEST(ResourceChain, ProgramThenExtensionThenLayer) {
  CWinApp app("chain");
  HMODULE ext = LoadLibraryA("zqafxext.dll");
  ASSERT_NE(ext, nullptr);
  auto get_app = reinterpret_cast<CWinApp* (*)()>(GetProcAddress(ext, "ExtGetApp"));
  ASSERT_NE(get_app, nullptr);
  EXPECT_EQ(get_app(), &app);

  static const struct {
    UINT id;
    const char* text;
  } kCases[] = {
      {IDS_BOTH, "from the program"},
      {IDS_EXT_ONLY, "only in the extension"},  // the program holds the block, not the string
      {AFX_IDS_IDLEMESSAGE, "Ready"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    CString s;
    EXPECT_TRUE(s.LoadString(c.id));
    EXPECT_EQ(std::string(s), c.text);
  }
  CString none;
  EXPECT_FALSE(none.LoadString(4242));

  // Switching the resource handle puts another module first.
  HINSTANCE program = AfxGetResourceHandle();
  AfxSetResourceHandle(ext);
  CString switched;
  switched.LoadString(IDS_BOTH);
  EXPECT_EQ(std::string(switched), "from the extension");
  AfxSetResourceHandle(program);

  // A chain entry may name another module for the DLL's resources (its
  // language library): the DLL's own strings are then not searched.
  AfxSetExtensionResourceHandle(ext, GetModuleHandleA(nullptr));
  CString named;
  EXPECT_FALSE(named.LoadString(IDS_EXT_ONLY));
  AfxSetExtensionResourceHandle(ext, nullptr);
  EXPECT_TRUE(named.LoadString(IDS_EXT_ONLY));

  FreeLibrary(ext);
  CString gone;
  EXPECT_FALSE(gone.LoadString(IDS_EXT_ONLY));
  EXPECT_EQ(std::string(AfxFormatString1(AFX_IDP_FAILED_TO_OPEN_DOC, "C:\\x.log")), "Failed to open document C:\\x.log.");
}

TEST(CommandLine, SplitsByTheSystemRules) {
  static const struct {
    const char* line;
    std::vector<std::string> args;
  } kCases[] = {
      {"", {}},
      {"  a  b\t c ", {"a", "b", "c"}},
      {"\"a b\" c", {"a b", "c"}},
      {"-user=bob \"C:\\my logs\\x.log\"", {"-user=bob", "C:\\my logs\\x.log"}},
      {"a\\\\\"b c\"", {"a\\b c"}},
      {"a\\\"b", {"a\"b"}},
      {"a\\b", {"a\\b"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> got;
    for (const CString& a : AfxSplitCommandLine(c.line)) got.emplace_back(a);
    EXPECT_EQ(got, c.args);
  }
}

TEST(CommandLine, SwitchesAndTheFirstFile) {
  CWinApp app("cmd");
  app.m_strCmdLine = "-Embedding first.log second.log /x";
  CCommandLineInfo info;
  app.ParseCommandLine(info);
  EXPECT_TRUE(info.m_bRunEmbedded);
  EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNothing);
  EXPECT_EQ(std::string(info.m_strFileName), "first.log");
  CCommandLineInfo plain;
  app.m_strCmdLine = "first.log";
  app.ParseCommandLine(plain);
  EXPECT_EQ(plain.m_nShellCommand, CCommandLineInfo::FileOpen);
}

TEST(RecentFileList, NewestFirstWithoutDuplicatesUpToItsSize) {
  CWinApp app("mru");
  CRecentFileList list(2, "Recent File List", "File%d");
  list.Add("C:\\a.log");
  list.Add("C:\\b.log");
  list.Add("c:\\A.LOG");  // the same file: moves up
  list.Add("C:\\c.log");
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(std::string(list[0]), "C:\\c.log");
  EXPECT_EQ(std::string(list[1]), "c:\\A.LOG");

  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 1, "Open");
  AppendMenuA(menu, MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
  AppendMenuA(menu, MF_STRING, ID_APP_EXIT, "Exit");
  CCmdUI ui;
  ui.m_pMenu = menu;
  ui.m_nID = ID_FILE_MRU_FILE1;
  ui.m_nIndex = 1;
  list.UpdateMenu(&ui);
  ASSERT_EQ(GetMenuItemCount(menu), 4);
  char text[64];
  GetMenuStringA(menu, 1, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&1 C:\\c.log");
  EXPECT_EQ(GetMenuItemID(menu, 2), UINT(ID_FILE_MRU_FILE1 + 1));
  GetMenuStringA(menu, 3, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "Exit");
  DestroyMenu(menu);
}

}  // namespace resourcetest
