// What the Display and Color pages do to the open form windows after OK:
// the fonts read again and each form view's symbols rebuilt, and the
// background colour of a view's kind given to its symbols.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "csworkspace.h"
#include "ctltest.h"
#include "formtest.h"
#include "optionsdlg.h"
#include "optionsres.h"
#include "optionstest.h"
#include "symfonts.h"
#include "symsession.h"
#include "zfcopenwnd.h"

namespace optviewstest {

using namespace optionstest;

class OptionsViewsTest : public formtest::FormWindowsTest {
 protected:
  void SetUp() override {
    FormWindowsTest::SetUp();
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // A folder of its own per test: the last one's removal runs on.
    static int n = 0;
    home_ = std::string(temp) + "zqoptviews-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++n);
    CreateDirectoryA(home_.c_str(), nullptr);
    CreateDirectoryA((home_ + "\\zqcmds").c_str(), nullptr);
    CUserWorkspace& ws = *qdk_->GetWorkspace();
    ws.SetLocalPreferences(new OSLocalPreferenceSet);
    ws.SetHomeDirectory(CGNString(home_.c_str()));
    app_.SetDefaultSession(qdk_.get());
    app_.SetSymbolSession(new CUsrSymbolSession(GetModuleHandleA(nullptr), nullptr));
  }
  void TearDown() override {
    windows_.Clear();
    app_.SetSymbolSession(nullptr);
    app_.SetDefaultSession(nullptr);
    FormWindowsTest::TearDown();
    std::string cmd = "cmd /c rmdir /s /q \"" + home_ + "\" >nul 2>nul";
    WinExec(cmd.c_str(), SW_HIDE);
  }
  COptionsOutcome Run(std::function<void(HWND sheet)> steps) {
    ctltest::WhenWindowAppears("Options", std::move(steps));
    COptionsOutcome outcome = ShowOptionsDialog(nullptr);
    ctltest::CancelAppear();
    return outcome;
  }
  ctltest::TestUserApp app_;
  std::string home_;
};

TEST_F(OptionsViewsTest, AFontChangeRebuildsTheOpenFormViews) {
  ASSERT_NE(nullptr, Submit());
  CMDISchemaView& view = windows_.View(0);
  view.SetSymbolSession(app_.GetSymbolSession());
  view.BuildForm(true, false);
  SymbolMainList* before = view.GetSymbolList();
  ASSERT_NE(nullptr, before);
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Display");
    ChooseText(page, IDC_DSP_FIELD_TYPE, "Edit Field");
    Type(page, IDC_DSP_SIZE, "11");
    CloseWithOK(sheet);
  });
  EXPECT_NE(before, view.GetSymbolList());
  // The session's table was read again: the edit font has the new size.
  LOGFONTA lf{};
  ASSERT_TRUE(GetObjectA(app_.GetSymbolSession()->GetFontTable()->GetFont(1), sizeof lf, &lf));
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(-MulDiv(11, GetDeviceCaps(screen, LOGPIXELSY), 72), lf.lfHeight);
  ReleaseDC(nullptr, screen);
}

TEST_F(OptionsViewsTest, AColourChangeReachesTheOpenFormViews) {
  ASSERT_NE(nullptr, Submit());
  CMDISchemaView& view = windows_.View(0);
  view.SetSymbolSession(app_.GetSymbolSession());
  view.BuildForm(true, false);
  ASSERT_NE(nullptr, view.GetSymbolList());
  COptionsOutcome outcome = Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Color");
    ChooseText(page, IDC_CLR_WINDOW_TYPE, "New");
    Click(page, IDC_CLR_CUSTOM);
    SendMessageA(page, WM_USER + 101, IDC_CLR_BUTTON, LPARAM(RGB(12, 34, 56)));
    CloseWithOK(sheet);
  });
  EXPECT_EQ(RGB(12, 34, 56), view.GetSymbolList()->GetBackgroundColor());
  EXPECT_TRUE(outcome.bRefreshResultsLists);
}

}  // namespace optviewstest
