// The form view's mode rules on the fields of a window of the test server:
// system fields read-only in submit, modify and modify-all windows and
// read/write in a search window; in a display window every field but trim
// and control fields read-only; and the advanced search bar emptied with
// the fields by Clear All, and by Set to Defaults in a search window only.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "afxframe.h"
#include "csfldinst.h"
#include "formtest.h"
#include "querybar.h"

namespace formviewmodestest {

constexpr char kSystemForm[] =
    "form Sys\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
    "field 1 char Request ID\nfield 3 date Created\noption 3\nfield 8 char Summary\n"
    "field 536870913 trim Line\nfield 536870914 control Go\n";

class FormViewModesTest : public formtest::FormWindowsTest {
protected:
  class Frame : public CFrameWnd {
  protected:
    void PostNcDestroy() override {}
  };
  std::string Fixture() const override { return std::string(formtest::kFields) + kSystemForm; }
  void TearDown() override
  {
    windows_.Clear();
    if (frame_.m_hWnd)
      frame_.DestroyWindow();
    FormWindowsTest::TearDown();
  }
  // A search window of the form in the frame, switched to the mode and
  // built again.
  formtest::LoggingFormView* Open(int nMode)
  {
    COpenWindowInfo info;
    info.SetActivate(false);
    pDoc_ = forms_->OpenSearchWindow("Sys", "localhost", info, &status_);
    EXPECT_TRUE(pDoc_) << StatusText();
    if (!pDoc_)
      return nullptr;
    formtest::LoggingFormView* view = windows_.views.back();
    EXPECT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &frame_, AFX_IDW_PANE_FIRST));
    view->SetSymbolSession(&session_);
    view->SetWindowMode(nMode);
    view->BuildForm(true, false);
    return view;
  }
  int Access(uint32_t id) { return pDoc_->GetSchema()->FindFieldInstance(id)->GetAccess(); }

  Frame frame_;
  CMDIFormDoc* pDoc_ = nullptr;
  SymbolSession session_{GetModuleHandleA(nullptr)};
};

TEST_F(FormViewModesTest, AccessOfTheFieldsPerMode)
{
  ASSERT_TRUE(frame_.CreateEx(0, AfxRegisterWndClass(0), "modes", WS_OVERLAPPEDWINDOW, CRect(0, 0, 420, 260),
                              nullptr, 0));
  // Access states: 0 read-only, 1 read/write, 2 disabled.
  static const struct {
    int mode;
    int created, summary, line, go;
  } kCases[] = {{1, 0, 1, 1, 1}, {2, 1, 1, 1, 1}, {3, 0, 0, 1, 1}, {4, 0, 1, 1, 1}, {5, 0, 1, 1, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    ASSERT_TRUE(Open(c.mode));
    EXPECT_EQ(c.created, Access(3));
    EXPECT_EQ(c.summary, Access(8));
    EXPECT_EQ(c.line, Access(536870913));
    EXPECT_EQ(c.go, Access(536870914));
    windows_.Clear();
  }
}

TEST_F(FormViewModesTest, ClearingEmptiesTheSearchBar)
{
  ASSERT_TRUE(frame_.CreateEx(0, AfxRegisterWndClass(0), "modes", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(0, 0, 620, 300), nullptr, 0));
  CQueryLineBar bar;
  ASSERT_TRUE(bar.Create(&frame_, CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 0xE804));
  static const struct {
    int mode;
    bool clearAll;
    const char* left;
  } kCases[] = {{2, true, ""}, {2, false, ""}, {1, true, ""}, {1, false, "'Summary' = 1"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.clearAll ? " clear all" : " defaults"));
    formtest::LoggingFormView* view = Open(c.mode);
    ASSERT_TRUE(view);
    bar.SetText("'Summary' = 1", false);
    if (c.clearAll)
      view->ClearAll();
    else
      view->SetToDefaults(true);
    CGNString text("(unread)");
    bar.GetText(text);
    EXPECT_STREQ(c.left, text);
    windows_.Clear();
  }
}

}  // namespace formviewmodestest
