// The main window's macro bar as a person uses it, against the stateful
// test server: its box lists every macro as it drops down, as wide as the
// widest name; a chosen macro plays on the active form window, the first
// message it left goes to the status bar, and the choice is cleared.
#include <winsock2.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "ctltest.h"
#include "dialoganswerer.h"
#include "mainframeres.h"
#include "reportenginetest.h"
#include "sessionwndtest.h"
#include "usermainframe.h"

namespace macrobartest {

class MacroBarTest : public sessionwndtest::SessionWindowTest {
protected:
  std::string ExtraForms() const override { return ReportFixture(); }
  void SetUp() override
  {
    SessionWindowTest::SetUp();
    if (HasFatalFailure())
      return;
    CUserWorkspace& workspace = *session_->GetWorkspace();
    workspace.RefreshMacroLists();
    ASSERT_GT(workspace.GetMacroFolders().GetCount(), 0);
    folder_ = *workspace.GetMacroFolders().GetItem(0);
    CreateDirectoryA(folder_.c_str(), nullptr);
    CControlBar& bar = frame_->GetMacroBar();
    frame_->ShowControlBar(&bar, TRUE, FALSE);
    frame_->RecalcLayout();
    box_ = GetDlgItem(bar.m_hWnd, IDC_USER_MACRO_COMBO);
    ASSERT_TRUE(box_);
  }
  void TearDown() override
  {
    for (const std::string& f : files_)
      DeleteFileA(f.c_str());
    SessionWindowTest::TearDown();
  }
  void Write(const char* pszFile, const std::string& bytes)
  {
    files_.push_back(folder_ + "\\" + pszFile);
    std::ofstream(files_.back(), std::ios::binary) << bytes;
  }
  // The box's items after it dropped down.
  std::vector<std::string> DropDown()
  {
    SendMessageA(GetParent(box_), WM_COMMAND, MAKEWPARAM(IDC_USER_MACRO_COMBO, CBN_DROPDOWN), LPARAM(box_));
    std::vector<std::string> items;
    for (int i = 0; i < int(SendMessageA(box_, CB_GETCOUNT, 0, 0)); ++i) {
      char text[256] = "";
      SendMessageA(box_, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
      items.push_back(text);
    }
    return items;
  }
  void Choose(const char* pszName)
  {
    const LRESULT nItem = SendMessageA(box_, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(pszName));
    ASSERT_NE(CB_ERR, nItem);
    SendMessageA(box_, CB_SETCURSEL, WPARAM(nItem), 0);
    SendMessageA(GetParent(box_), WM_COMMAND, MAKEWPARAM(IDC_USER_MACRO_COMBO, CBN_SELCHANGE), LPARAM(box_));
  }

  std::string folder_;
  std::vector<std::string> files_;
  HWND box_ = nullptr;
};

TEST_F(MacroBarTest, TheBoxListsEveryMacroAsItDropsAsWideAsTheWidestName)
{
  Write("a.zqq", "A\nNo-empty-list:1\nend\n\n");
  Write("long.zqq", "A macro with a rather long name\nNo-empty-list:1\nend\n\n");
  EXPECT_EQ((std::vector<std::string>{"A", "A macro with a rather long name"}), DropDown());
  // Measured as the box measures: the name and a blank in its font.
  HDC dc = GetDC(box_);
  HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessageA(box_, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32A(dc, "A macro with a rather long name ", 32, &size);
  SelectObject(dc, old);
  ReleaseDC(box_, dc);
  EXPECT_GE(int(SendMessageA(box_, CB_GETDROPPEDWIDTH, 0, 0)), int(size.cx));
  // A macro added since is there the next time.
  Write("b.zqq", "B\nNo-empty-list:1\nend\n\n");
  EXPECT_EQ(3u, DropDown().size());
  ctltest::Pump(100);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "macrobar.png"));
}

TEST_F(MacroBarTest, AChosenMacroPlaysOnTheActiveFormWindowAndItsFirstMessageIsShown)
{
  Write("find.zqq",
        "Find second\nSet-schema: Rep\x01localhost\nQuery: \x01" "8=second\x01\x02\nForm-entry-list: 0\nend\n\n");
  Write("broken.zqq", "Broken\nSet-schema: Nowhere\x01localhost\nend\n\n");
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Rep", 2);
  ASSERT_TRUE(pWindow) << StatusText();
  mainframetest::Pump(100);
  DropDown();
  Choose("Find second");
  mainframetest::Pump(200);
  EXPECT_EQ("second", sessionwndtest::FieldTextOf(*pWindow, 8));
  EXPECT_EQ(-1, int(SendMessageA(box_, CB_GETCURSEL, 0, 0)));
  // No other window came.
  EXPECT_EQ(1u, StackedForms().size());

  ctltest::DialogAnswerer answers;
  DropDown();
  Choose("Broken");
  mainframetest::Pump(200);
  // The server's message for the form it does not have.
  EXPECT_EQ("No such object", std::string(frame_->GetPaneText(0)));
  EXPECT_EQ(-1, int(SendMessageA(box_, CB_GETCURSEL, 0, 0)));
}

}  // namespace macrobartest
