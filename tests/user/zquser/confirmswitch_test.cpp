// The save question of a form window that changes over (dialog 5093): Yes
// and No both end with 1 and set the owner's save-first flag, Cancel ends
// with IDCANCEL and leaves it; No is the default button.
#include <gtest/gtest.h>

#include <windows.h>

#include "confirmswitch.h"
#include "ctltest.h"

namespace confirmswitchtest {

constexpr char kCaption[] = "Confirm Save Request ";

TEST(CConfirmSwitchViewDlg, EachAnswerSetsTheSaveFirstFlag)
{
  ctltest::TestUserApp app;
  CWnd owner;
  ASSERT_TRUE(ctltest::CreateTopWindow(owner, "form view"));
  static const struct {
    const char* how;
    int control;  // clicked, or 0 for Enter
    INT_PTR result;
    int saveFirst;
  } kCases[] = {
      {"Yes", IDC_CONFIRM_SWITCH_YES, 1, 1},
      {"No", IDC_CONFIRM_SWITCH_NO, 1, 0},
      {"Cancel", IDCANCEL, IDCANCEL, -1},
      {"Enter (No)", 0, 1, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    int saveFirst = -1;
    CConfirmSwitchViewDlg dlg(&owner, saveFirst);
    std::string text;
    bool bIcon = false, bShot = true;
    ctltest::WhenWindowAppears(kCaption, [&](HWND h) {
      text = ctltest::TextOf(FindWindowExA(h, nullptr, "Static", "Do you want to save the request ?"));
      bIcon = SendDlgItemMessageA(h, IDC_CONFIRM_SWITCH_ICON, STM_GETICON, 0, 0) != 0;
      if (c.control == IDC_CONFIRM_SWITCH_YES)
        bShot = ctltest::Shot(h, "confirmswitch.bmp");
      if (c.control)
        SendMessageA(GetDlgItem(h, c.control), BM_CLICK, 0, 0);
      else
        SendMessageA(h, WM_COMMAND, LOWORD(SendMessageA(h, DM_GETDEFID, 0, 0)), 0);
    });
    EXPECT_EQ(c.result, dlg.DoModal());
    EXPECT_EQ(c.saveFirst, saveFirst);
    EXPECT_EQ("Do you want to save the request ?", text);
    EXPECT_TRUE(bIcon);
    EXPECT_TRUE(bShot);
  }
  owner.DestroyWindow();
}

}  // namespace confirmswitchtest
