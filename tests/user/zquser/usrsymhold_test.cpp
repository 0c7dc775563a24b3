// The prompt bar in a real form window: mouse input shows the help of the
// field under the mouse, once per field; a workflow message shown with hold
// keeps the bar while the focus stays in its field, and gives way to the
// next field's help once the focus leaves it. Runs leave usrsymhold.bmp in the scratch folder
// (usrsymhold.png beside this file is such).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "childframe.h"
#include "csworkspace.h"
#include "ctlbarres.h"
#include "ctltest.h"
#include "formframetest.h"
#include "testpaths.h"
#include "usreditfield.h"
#include "usrsymlist.h"
#include "usrsymtest.h"
#include "zwutlshot.h"

namespace usrsymholdtest {

using formframetest::FormFrameTest;
using usrsymtest::ClickField;

class PromptHoldTest : public FormFrameTest {
protected:
  // Two character field symbols of Requests1's fields 1 and 8 in a new
  // submit window.
  void SetUp() override
  {
    FormFrameTest::SetUp();
    child_ = OpenWindow("Requests1", 1);
    ASSERT_NE(nullptr, child_);
    view_ = child_->GetFormView();
    if (!view_->GetSymbolList()) {
      view_->SetSymbolSession(&session_);
      view_->BuildForm(true, false);
    }
    list_ = dynamic_cast<CUsrSymbolList*>(view_->GetSymbolList());
    ASSERT_NE(nullptr, list_);
    first_ = AddEdit(1, "Request ID", 10, 1);
    second_ = AddEdit(8, "Summary", 50, 2);
    // The bar shown as the user shows it, from the View menu.
    if (!child_->IsPromptBarVisible())
      child_->SendMessageA(WM_COMMAND, ID_TOGGLE_PROMPT, 0);
    ctltest::Pump(20);
  }
  CUsrEditField* AddEdit(uint32_t id, const char* label, int top, int index)
  {
    auto* f = new CUsrEditField(view_, list_, label, RECT{10, top, 280, top + 24}, RECT{0, 0, 60, 20}, RECT{}, RECT{},
                                RECT{}, 0, FALSE);
    f->SetIndex(index);
    list_->AddChild(f);
    CCSFieldInstance* field = view_->GetDocument()->GetSchema()->FindFieldInstance(id);
    EXPECT_NE(nullptr, field) << id;
    field->SetWindowLink(f);
    f->SetUserData(field);
    return f;
  }
  void Click(EditField* f) { ClickField(view_->m_hWnd, f); }
  // A mouse message over the view at the middle of a field's box, or at a
  // point of the view's client area.
  void Mouse(UINT msg, EditField* f)
  {
    RECT d = f->GetDataArea();
    Mouse(msg, POINT{d.left + 40, (d.top + d.bottom) / 2});
  }
  void Mouse(UINT msg, POINT at)
  {
    SendMessageA(view_->m_hWnd, msg, 0, MAKELPARAM(at.x, at.y));
    if (GetCapture())
      ReleaseCapture();
  }
  void ToggleBar()
  {
    child_->SendMessageA(WM_COMMAND, ID_TOGGLE_PROMPT, 0);
    ctltest::Pump(20);
  }
  std::string BarText() { return static_cast<const char*>(child_->GetPromptBar().GetTextBox().GetWindowText()); }

  SymbolSession session_{GetModuleHandleA(nullptr)};
  CUserChildFrame* child_ = nullptr;
  CMDIFormView* view_ = nullptr;
  CUsrSymbolList* list_ = nullptr;
  CUsrEditField* first_ = nullptr;
  CUsrEditField* second_ = nullptr;
};

TEST_F(PromptHoldTest, AHeldMessageGivesWayToTheNextFieldsHelpWhenTheFocusLeaves)
{
  CPromptBar& bar = child_->GetPromptBar();
  ASSERT_TRUE(child_->IsPromptBarVisible());
  Click(first_);
  ASSERT_EQ(first_, list_->GetActiveSymbol());

  bar.SetMessage("Fill in the summary first.", 1);
  bar.SetLockedFlag(TRUE);
  bar.SetMessage("Help of the request id", 0);
  EXPECT_EQ("Fill in the summary first.", BarText());
  EXPECT_TRUE(bar.GetLockedFlag());

  // The press moves the focus, which ends the hold, and then brings the
  // help of the field under the mouse.
  Click(second_);
  ASSERT_EQ(second_, list_->GetActiveSymbol());
  EXPECT_FALSE(bar.GetLockedFlag());
  EXPECT_NE(std::string::npos, BarText().find("Character field")) << BarText();

  // A click in the field that has the focus leaves nothing: the hold stays.
  bar.SetLockedFlag(TRUE);
  Click(second_);
  EXPECT_TRUE(bar.GetLockedFlag());
  bar.SetLockedFlag(FALSE);

  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_->m_hWnd, zqtest::ScratchPath("usrsymhold.bmp").c_str(), &colours));
  EXPECT_GT(colours, 2);
}

TEST_F(PromptHoldTest, MouseInputShowsTheHelpOfTheFieldUnderItOncePerField)
{
  IZQPreferenceSet* prefs = qdk_->GetWorkspace()->GetPreferenceSet();
  prefs->SetPreferenceValue("AppDevelopmentMode", "1", "Debug", qdk_->GetWorkspace()->GetUserIniPath());
  CPromptBar& bar = child_->GetPromptBar();
  const std::string summary = "Field name: Short Description   Field Id: 8   Character field";
  const std::string requestId = "Field name: Request ID   Field Id: 1   ";

  Mouse(WM_MOUSEMOVE, second_);
  EXPECT_EQ(0u, BarText().find(summary)) << BarText();
  // Further moves over the same field leave a workflow message alone.
  bar.SetWorkflowFlag(TRUE);
  bar.SetMessage("Status is required.", 1);
  Mouse(WM_MOUSEMOVE, second_);
  EXPECT_EQ("Status is required.", BarText());
  // Another field's help replaces the message; a held bar keeps it.
  Mouse(WM_MOUSEMOVE, first_);
  EXPECT_EQ(0u, BarText().find(requestId)) << BarText();
  bar.SetMessage("Held message", 1);
  bar.SetLockedFlag(TRUE);
  Mouse(WM_MOUSEMOVE, second_);
  EXPECT_EQ("Held message", BarText());
  bar.SetLockedFlag(FALSE);
  // Off the fields the bar is cleared.
  Mouse(WM_MOUSEMOVE, second_);
  Mouse(WM_MOUSEMOVE, POINT{300, 200});
  EXPECT_EQ("", BarText());

  // Hidden, the bar follows only button releases.
  ToggleBar();
  ASSERT_FALSE(child_->IsPromptBarVisible());
  Mouse(WM_MOUSEMOVE, first_);
  EXPECT_EQ("", BarText());
  Mouse(WM_LBUTTONUP, first_);
  EXPECT_EQ(0u, BarText().find(requestId)) << BarText();

  // Shown again, it drops a workflow message and shows what lies at the
  // form's top left corner: here no field.
  bar.SetMessage("Workflow text", 1);
  ToggleBar();
  ASSERT_TRUE(child_->IsPromptBarVisible());
  EXPECT_EQ("", BarText());
  Mouse(WM_MOUSEMOVE, first_);
  EXPECT_EQ(0u, BarText().find(requestId)) << BarText();
}

}  // namespace usrsymholdtest
