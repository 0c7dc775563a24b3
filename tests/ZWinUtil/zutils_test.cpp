// Utilities: URL encoding, number parsing, menu merging, directory checks,
// creation and copies, the window-update lock and the caption rectangle.
#include <gtest/gtest.h>

#include "zpump.h"
#include "zutils.h"
#include "zwutltest.h"

namespace zutilstest {

TEST(ZEncodeURL, Cases) {
  static const struct {
    const char* text;
    int encode;
    const char* expected;
    int result;
  } kCases[] = {
      {"", 1, "", 0},
      {"abc123/XY", 1, "abc123/XY", 0},
      {"a b", 1, "a%20b", 1},
      {"a.b", 0, "axb", 1},
      {"\xe9&=", 1, "%E9%26%3D", 1},
      // Never cut: every byte of a long text is encoded.
      {"..........", 1, "%2E%2E%2E%2E%2E%2E%2E%2E%2E%2E", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CString text(c.text);
    EXPECT_EQ(c.result, ZEncodeURL(&text, c.encode));
    EXPECT_STREQ(c.expected, text);
  }
}

TEST(ZHexToInt, Cases) {
  static const struct {
    const char* text;
    int value;
  } kCases[] = {{"", 0},       {"  42  ", 42}, {"-17", -17},      {"12ab", 12},  {"0x1F", 31},
                {"0X1f", 31},  {"0x0001f", 31}, {"0x", 0},        {"0xzz", 0},   {"abc", 0},
                {" 0x7FFFFFFF ", 0x7FFFFFFF}, {"0xffffffff", -1}, {"0", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value, ZHexToInt(CString(c.text)));
  }
}

std::string MenuText(const CMenu& m) {
  std::string out;
  for (int i = 0; i < m.GetMenuItemCount(); ++i) {
    CString s = m.GetMenuString(UINT(i), MF_BYPOSITION);
    out += s.IsEmpty() ? "-" : static_cast<const char*>(s);
    out += m.GetSubMenu(i) ? "[" + std::to_string(::GetMenuItemCount(m.GetSubMenu(i))) + "]" : "";
    out += "|";
  }
  return out;
}

TEST(ZMergeMenu, PopupsGoBeforeWindow) {
  static const struct {
    const char* last;
    const char* expected;
  } kCases[] = {
      {"&Window", "&File|&Edit|&Tools[2]|&Report[1]|&Window|&Help|"},
      {"?", "&File|&Edit|&Tools[2]|&Report[1]|?|&Help|"},
      {"&Other", "&File|&Edit|&Other|&Tools[2]|&Report[1]|&Help|"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.last);
    CMenu dest, src, tools, report;
    dest.CreateMenu();
    for (const char* t : {"&File", "&Edit", c.last, "&Help"}) dest.AppendMenu(MF_STRING, 100, t);
    tools.CreatePopupMenu();
    tools.AppendMenu(MF_STRING, 200, "&Options");
    tools.AppendMenu(MF_STRING | MF_GRAYED, 201, "&Macro");
    report.CreatePopupMenu();
    report.AppendMenu(MF_STRING, 300, "&Run");
    src.CreateMenu();
    src.AppendMenu(MF_POPUP, UINT_PTR(tools.Detach()), "&Tools");
    src.AppendMenu(MF_POPUP, UINT_PTR(report.Detach()), "&Report");
    EXPECT_TRUE(ZMergeMenu(&dest, &src, true));
    EXPECT_EQ(c.expected, MenuText(dest));
  }
}

TEST(ZMergeMenu, EmptySourceAndUndecidedPosition) {
  CMenu dest, empty, src;
  dest.CreateMenu();
  empty.CreateMenu();
  EXPECT_TRUE(ZMergeMenu(&dest, &empty, true));
  EXPECT_EQ(0, dest.GetMenuItemCount());
  src.CreateMenu();
  src.AppendMenu(MF_STRING, 7, "&Go");
  src.AppendMenu(MF_STRING, 8, "&Stop");
  EXPECT_TRUE(ZMergeMenu(&dest, &src, true));
  EXPECT_EQ("&Go|&Stop|", MenuText(dest));
  EXPECT_EQ(8u, dest.GetMenuItemID(1));
}

class PathTest : public ::testing::Test {
 protected:
  void SetUp() override { root = (zqtest::ScratchDir() + "\\paths").c_str(); }
  zwutltest::TestApp app;
  CString root;
};

TEST_F(PathTest, CreateMakesEveryLevelAndNamesWithAFullStop) {
  CString deep = root + "\\a\\b.c\\d.e";
  EXPECT_TRUE(ZCreateDirectory(deep, nullptr));
  EXPECT_TRUE(ZIsValidDirectory(root + "\\a\\b.c"));
  EXPECT_TRUE(ZIsValidDirectory(deep));
  EXPECT_TRUE(ZCreateDirectory(deep, nullptr));  // exists already
  EXPECT_FALSE(ZCreateDirectory(CString(""), nullptr));
}

TEST_F(PathTest, ValidDirectoryMeansADirectory) {
  ZCreateDirectory(root, nullptr);
  CString file = root + "\\plain.txt";
  CloseHandle(CreateFileA(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  EXPECT_TRUE(ZIsValidDirectory(root));
  EXPECT_FALSE(ZIsValidDirectory(file));
  EXPECT_FALSE(ZIsValidDirectory(root + "\\missing"));
  EXPECT_FALSE(ZIsValidDirectory(CString("")));
  EXPECT_TRUE(ZIsAccessDirectory(root));
  EXPECT_FALSE(ZIsAccessDirectory(CString("")));
}

TEST_F(PathTest, ValidatePathsReportsTheFirstMissing) {
  ZCreateDirectory(root + "\\one", nullptr);
  ZCreateDirectory(root + "\\two", nullptr);
  CString bad("?");
  EXPECT_TRUE(ZValidatePaths(root + "\\one ;  ; " + root + "\\two  ", bad, ';'));
  EXPECT_TRUE(bad.IsEmpty());
  EXPECT_FALSE(ZValidatePaths(root + "\\one;" + root + "\\gone;" + root + "\\also", bad, ';'));
  EXPECT_STREQ(root + "\\gone", bad);
  EXPECT_TRUE(ZValidatePaths(CString(""), bad, ';'));
}

TEST_F(PathTest, ValidateWithCreateAsksFirst) {
  CString path = root + "\\new";
  app.answer = IDNO;
  EXPECT_FALSE(ZValidatePathWithCreate(path, nullptr));
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_EQ(std::string(path) + "\n\nThis folder does not exist - create?", app.boxes[0]);
  EXPECT_EQ(UINT(MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2), app.types[0]);
  EXPECT_FALSE(ZIsValidDirectory(path));
  app.answer = IDYES;
  EXPECT_TRUE(ZValidatePathWithCreate(path, nullptr));
  EXPECT_TRUE(ZIsValidDirectory(path));
  app.boxes.clear();
  EXPECT_FALSE(ZValidatePathWithCreate(CString(""), nullptr));
  ASSERT_EQ(2u, app.boxes.size());
  EXPECT_EQ("This folder does not exist - create?", app.boxes[0]);
  EXPECT_EQ(0u, app.boxes[1].find("Error creating folder."));
}

TEST_F(PathTest, CopyNeverOverwritesAndRecursesOnRequest) {
  CString src = root + "\\src", dst = root + "\\dst";
  ZCreateDirectory(src + "\\sub", nullptr);
  for (const char* f : {"\\a.txt", "\\sub\\b.txt"})
    CloseHandle(CreateFileA(src + f, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  EXPECT_TRUE(ZCopyDirectory(dst, src, 0));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dst + "\\a.txt"));
  EXPECT_FALSE(ZIsValidDirectory(dst + "\\sub"));
  EXPECT_FALSE(ZCopyDirectory(dst, src, 1));  // a.txt is there already
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dst + "\\sub\\b.txt"));
  EXPECT_FALSE(ZCopyDirectory(dst, root + "\\none", 1));
}

TEST_F(PathTest, DiskCase) {
  ZCreateDirectory(root + "\\MixedCase\\Inner", nullptr);
  std::string lower = std::string(root) + "\\mixedcase\\inner\\not here";
  for (char& c : lower) c = char(tolower(static_cast<unsigned char>(c)));
  CString disk = ZGetDiskCaseOfDirectory(CString(lower));
  std::string s = disk.str();
  EXPECT_NE(std::string::npos, s.find("\\MixedCase\\Inner\\not here")) << s;
  EXPECT_EQ(':', s[1]);
  EXPECT_TRUE(isupper(static_cast<unsigned char>(s[0])));
}

TEST(ZLockWindowUpdate, NestedGuardsLockTheFirstWindowOnly) {
  CWnd a, b;
  RECT rc{0, 0, 100, 100};
  ASSERT_TRUE(a.CreateEx(0, AfxRegisterWndClass(0), "a", WS_POPUP, rc, nullptr, 0));
  ASSERT_TRUE(b.CreateEx(0, AfxRegisterWndClass(0), "b", WS_POPUP, rc, nullptr, 0));
  {
    ZLockWindowUpdate first(&a);
    EXPECT_TRUE(ZLockWindowUpdate::IsLocked());
    EXPECT_EQ(a.m_hWnd, ZLockWindowUpdate::m_hWndLock);
    {
      ZLockWindowUpdate second(&b);
      EXPECT_EQ(a.m_hWnd, ZLockWindowUpdate::m_hWndLock);
      EXPECT_EQ(2, ZLockWindowUpdate::m_nCount);
    }
    EXPECT_TRUE(ZLockWindowUpdate::IsLocked());
  }
  EXPECT_FALSE(ZLockWindowUpdate::IsLocked());
  EXPECT_EQ(0, ZLockWindowUpdate::m_nCount);
}

TEST(ZCaptionRect, FrameMetricsFollowTheBorder) {
  static const struct {
    DWORD style;
    int fx, fy;
  } kCases[] = {{WS_OVERLAPPEDWINDOW, SM_CXFRAME, SM_CYFRAME}, {WS_POPUP | WS_CAPTION | DS_MODALFRAME, SM_CXDLGFRAME, SM_CYDLGFRAME}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.style);
    CWnd w;
    RECT rc{10, 10, 310, 210};
    ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "w", c.style, rc, nullptr, 0));
    ZCaptionRect cap(w);
    int fx = GetSystemMetrics(c.fx), fy = GetSystemMetrics(c.fy);
    EXPECT_EQ(fx, cap.left);
    EXPECT_EQ(300 - fx, cap.right);
    EXPECT_EQ(fy, cap.top);
    EXPECT_EQ(fy + GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER), cap.bottom);
  }
}

}  // namespace zutilstest
