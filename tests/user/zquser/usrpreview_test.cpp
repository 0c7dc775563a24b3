// The form's print preview in a frame of its own: the preview takes the
// form view's place with the form drawn on a sheet, holds back the form
// window's 23 commands until it closes, prints through the form view into
// the test printer's file, and without a printer says so and leaves the
// window as it was.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "afxframe.h"
#include "afxids.h"
#include "ctltest.h"
#include "formtest.h"
#include "testprinter.h"
#include "usrpreviewview.h"

namespace usrpreviewtest {

// Records whether an update handler enabled or disabled the command.
class EnableRecorder : public CCmdUI {
public:
  int state = -1;  // -1 no answer, 0 disabled, 1 enabled
  void Enable(BOOL on) override { state = on ? 1 : 0; }
};

// The form window's commands a preview holds back.
const UINT kHeldCommands[] = {7302,  7303,  7304,  7305,  7342,  7343,  7344,  7345,  7354,  7356,  7357, 7359,
                              7360,  7361,  7362,  7365,  7366,  57632, 57633, 57634, 57635, 57637, 57648};

class FormPreviewTest : public formtest::FormWindowsTest {
protected:
  void SetUp() override
  {
    FormWindowsTest::SetUp();
    ASSERT_TRUE(Submit());
    view_ = &windows_.View(0);
    frame_ = new CFrameWnd;
    ASSERT_TRUE(frame_->CreateEx(0, AfxRegisterWndClass(0), "Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 RECT{40, 40, 520, 420}, nullptr, 0));
    ASSERT_TRUE(view_->Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, frame_, AFX_IDW_PANE_FIRST));
    view_->SetSymbolSession(&session_);
    view_->BuildForm(true, false);
    auto* f = new symviewtest::Field(view_->GetSymbolList(), "f", RECT{20, 20, 300, 60});
    view_->GetSymbolList()->AddChild(f);
    frame_->SetActiveView(view_);
    frame_->RecalcLayout();
    ctltest::Pump(30);
  }
  void TearDown() override
  {
    if (CPreviewView* preview = Preview())
      preview->ClosePreview();
    windows_.Clear();
    if (frame_ && frame_->m_hWnd)
      frame_->DestroyWindow();
    FormWindowsTest::TearDown();
  }
  CPreviewView* Preview() const
  {
    return frame_ ? dynamic_cast<CPreviewView*>(frame_->GetActiveView()) : nullptr;
  }
  // What the frame's command routing answers for the command's state.
  int CommandState(UINT id)
  {
    EnableRecorder ui;
    ui.m_nID = id;
    frame_->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui.state;
  }

  CFrameWnd* frame_ = nullptr;
  formtest::LoggingFormView* view_ = nullptr;
  SymbolSession session_{GetModuleHandleA(nullptr)};
  ctltest::TestUserApp app_;
};

TEST_F(FormPreviewTest, ThePreviewHoldsBackTheFormCommandsAndPrintsThroughTheFormView)
{
  // tools/testprinter.sh installed it (the ctest fixture zq_printer).
  ASSERT_TRUE(testprinter::IsInstalled());
  // The states the window's own rules give, which come back afterwards.
  std::vector<int> before;
  for (UINT id : kHeldCommands)
    before.push_back(CommandState(id));
  view_->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  ctltest::Pump(50);
  CPreviewView* preview = Preview();
  ASSERT_NE(nullptr, dynamic_cast<CUsrPreviewView*>(preview));
  EXPECT_TRUE(app_.boxes.empty());
  EXPECT_EQ(preview->m_hWnd, GetDlgItem(frame_->m_hWnd, AFX_IDW_PANE_FIRST));
  EXPECT_FALSE(IsWindowVisible(view_->m_hWnd));
  HWND bar = GetDlgItem(frame_->m_hWnd, AFX_IDW_PREVIEW_BAR);
  ASSERT_TRUE(bar);
  EXPECT_TRUE(GetDlgItem(bar, AFX_ID_PREVIEW_PRINT));
  for (UINT id : kHeldCommands) {
    SCOPED_TRACE(id);
    EXPECT_EQ(0, CommandState(id));
  }
  // The form is drawn on the sheet, which casts its shadow.
  RECT page = preview->GetPageRect();
  ASSERT_FALSE(IsRectEmpty(&page));
  preview->UpdateWindow();
  HDC dc = GetDC(preview->m_hWnd);
  const COLORREF shadow = GetPixel(dc, page.right + 1, page.bottom + 1);
  int blue = 0;
  for (int x = page.left; x < page.right; x += 2)
    for (int y = page.top; y < page.top + (page.bottom - page.top) / 3; y += 2)
      blue += GetPixel(dc, x, y) == RGB(0, 0, 200);
  ReleaseDC(preview->m_hWnd, dc);
  EXPECT_EQ(RGB(0, 0, 0), shadow);
  EXPECT_GT(blue, 0);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "formpreview.png"));

  // Print: the form view prints (its print dialog confirmed) into the
  // printer's file.
  DeleteFileA(testprinter::OutputPath().c_str());
  ctltest::WhenWindowAppears("Print", [](HWND dlg) { PostMessageA(dlg, WM_COMMAND, IDOK, 0); });
  ::SendMessageA(bar, WM_COMMAND, MAKEWPARAM(AFX_ID_PREVIEW_PRINT, BN_CLICKED),
                 LPARAM(GetDlgItem(bar, AFX_ID_PREVIEW_PRINT)));
  ctltest::CancelAppear();
  ctltest::Pump(50);
  const std::string printed = testprinter::Output();
  std::string boxes;
  for (const std::string& box : app_.boxes)
    boxes += box + "|";
  EXPECT_EQ(0u, printed.rfind("%!PS", 0)) << printed.substr(0, 40) << boxes;
  EXPECT_NE(std::string::npos, printed.find("showpage"));

  ::SendMessageA(bar, WM_COMMAND, MAKEWPARAM(AFX_ID_PREVIEW_CLOSE, BN_CLICKED),
                 LPARAM(GetDlgItem(bar, AFX_ID_PREVIEW_CLOSE)));
  ctltest::Pump(30);
  EXPECT_EQ(nullptr, Preview());
  EXPECT_EQ(view_, frame_->GetActiveView());
  EXPECT_EQ(view_->m_hWnd, GetDlgItem(frame_->m_hWnd, AFX_IDW_PANE_FIRST));
  EXPECT_TRUE(IsWindowVisible(view_->m_hWnd));
  EXPECT_FALSE(GetDlgItem(frame_->m_hWnd, AFX_IDW_PREVIEW_BAR));
  for (size_t i = 0; i < sizeof kHeldCommands / sizeof kHeldCommands[0]; ++i) {
    SCOPED_TRACE(kHeldCommands[i]);
    EXPECT_EQ(before[i], CommandState(kHeldCommands[i]));
  }
  // Not all of them held back by the window itself.
  EXPECT_NE(before.end(), std::find(before.begin(), before.end(), -1));
}

TEST_F(FormPreviewTest, WithoutAPrinterThePreviewSaysSoAndChangesNothing)
{
  testprinter::NoPrinter none;
  view_->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  ctltest::Pump(30);
  EXPECT_EQ((std::vector<std::string>{"Print preview is not available."}), app_.boxes);
  EXPECT_EQ(view_, frame_->GetActiveView());
  EXPECT_EQ(view_->m_hWnd, GetDlgItem(frame_->m_hWnd, AFX_IDW_PANE_FIRST));
  EXPECT_TRUE(IsWindowVisible(view_->m_hWnd));
  EXPECT_FALSE(GetDlgItem(frame_->m_hWnd, AFX_IDW_PREVIEW_BAR));
}

}  // namespace usrpreviewtest
