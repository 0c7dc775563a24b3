// The form view in the program's form window (the child frame with both
// panes and the advanced search bar) over forms of the test server: the
// New Request caption from label 206 through the frame, a clicked field
// label into the shown search bar, and a modify window with its details
// banner. Runs leave formviewmodify.bmp in the scratch folder
// (formviewmodify.png beside this file is such, converted).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "childframe.h"
#include "ctltest.h"
#include "formframetest.h"
#include "searchbanner.h"
#include "symmain.h"
#include "symviewtest.h"
#include "zquserres.h"

namespace formviewtest {

using formframetest::FormFrameTest;
using mainframetest::RecordingCmdUI;

class FormViewFrameTest : public FormFrameTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Samples\nfield 1 char Request ID\nfield 8 char Summary\nlabel 536870912 Summary\n"
           "field 536870913 char Owner\nlabel 536870912 O'Neil\n"
           "field 536870914 char Total\nlabel 536870912 Total\noption 4\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\nvuiprop 536870912 206 Sample\ndefaultvui Main\n"
           "form Unlabelled\nfield 1 char Request ID\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  }
  static RecordingCmdUI Update(CUserChildFrame& frame, UINT id)
  {
    RecordingCmdUI ui;
    ui.m_nID = id;
    frame.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui;
  }
  // A stand-in symbol of the field in the view, whose symbol list is built
  // with the test's session.
  SymbolBase* SymbolOf(CMDIFormView& view, uint32_t id, RECT bounds)
  {
    if (!view.GetSymbolList()) {
      view.SetSymbolSession(&session_);
      view.BuildForm(true, false);
    }
    auto* f = new symviewtest::Field(view.GetSymbolList(), "f", bounds);
    view.GetSymbolList()->AddChild(f);
    view.GetDocument()->GetSchema()->FindFieldInstance(id)->SetWindowLink(f);
    return f;
  }

  SymbolSession session_{GetModuleHandleA(nullptr)};
};

TEST_F(FormViewFrameTest, NewRequestCaptionThroughTheFrame)
{
  static const struct {
    const char* form;
    int mode;
    const char* caption;
    int enabled;
  } kCases[] = {{"Samples", 2, "Ne&w Sample\tF2", 1}, {"Unlabelled", 2, "Ne&w Unlabelled\tF2", 1},
                {"Samples", 1, "Ne&w Sample\tF2", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.mode));
    CUserChildFrame* pFrame = OpenWindow(c.form, c.mode);
    ASSERT_TRUE(pFrame) << StatusText();
    const RecordingCmdUI ui = Update(*pFrame, ID_FORM_NEW_REQUEST);
    EXPECT_EQ(c.caption, ui.text);
    EXPECT_EQ(c.enabled, ui.enabled);
    // The view's banner of the mode.
    CMDIFormView* pView = pFrame->GetFormView();
    EXPECT_EQ(c.mode == 2, pView->GetSearchBanner() != nullptr);
    EXPECT_EQ(c.mode == 1, pView->GetDetailsBanner() != nullptr);
    CloseChildren();
  }
}

TEST_F(FormViewFrameTest, ClickedLabelGoesIntoTheShownSearchBar)
{
  CUserChildFrame* pFrame = OpenWindow("Samples", 2);
  ASSERT_TRUE(pFrame) << StatusText();
  CMDIFormView& view = *pFrame->GetFormView();
  SymbolBase* owner = SymbolOf(view, 536870913, RECT{10, 10, 200, 30});
  SymbolBase* total = SymbolOf(view, 536870914, RECT{10, 40, 200, 60});
  // Hidden, the bar takes nothing and no notice shows.
  pFrame->ShowQueryBar(false);
  view.SendMessage(WM_SYMBOL_LABEL_CLICK, 0, reinterpret_cast<LPARAM>(owner));
  view.SendMessage(WM_SYMBOL_LABEL_CLICK, 0, reinterpret_cast<LPARAM>(total));
  CGNString text("(unread)");
  pFrame->GetQueryBarText(text);
  EXPECT_STREQ("", text);
  EXPECT_TRUE(app_.boxes.empty());
  pFrame->ShowQueryBar(true);
  view.SendMessage(WM_SYMBOL_LABEL_CLICK, 0, reinterpret_cast<LPARAM>(owner));
  view.SendMessage(WM_SYMBOL_LABEL_CLICK, 0, reinterpret_cast<LPARAM>(total));
  pFrame->GetQueryBarText(text);
  EXPECT_STREQ("'O''Neil'", text);
  EXPECT_EQ((std::vector<std::string>{"'Total' is a display only field"}), app_.boxes);
}

TEST_F(FormViewFrameTest, ScreenshotOfAModifyWindow)
{
  CUserChildFrame* pFrame = OpenWindow("Samples", 2);
  ASSERT_TRUE(pFrame) << StatusText();
  CMDIFormView& view = *pFrame->GetFormView();
  view.SetWindowMode(4);
  view.UpdateBanner();
  ASSERT_TRUE(view.GetDetailsBanner());
  EXPECT_STREQ("Modify Sample", view.GetDetailsBanner()->GetShownTitle());
  ::RedrawWindow(frame_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  mainframetest::Pump(100);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "formviewmodify.bmp"));
}

}  // namespace formviewtest
