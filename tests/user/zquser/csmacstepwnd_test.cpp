// Macro steps played by a user client session on the program's real
// windows against the test server: a search whose matches open in a
// results window, and a search window opened with values. Runs leave
// csmacstepwnd_results.bmp in the scratch folder.
#include <windows.h>

#include <gtest/gtest.h>

#include "childframe.h"
#include "csmacplay.h"
#include "ctltest.h"
#include "formview.h"
#include "sessionwndtest.h"

namespace csmacstepwndtest {

using sessionwndtest::FieldTextOf;
using sessionwndtest::SessionWindowTest;

class MacroWindowStepTest : public SessionWindowTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Tickets\nfield 1 char Request ID\nfield 8 char Title\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n8 first ticket\nentry\n8 second ticket\n";
  }
  void SetUp() override
  {
    SessionWindowTest::SetUp();
    for (int row = 1; row < 44; ++row)
      SetMacroStepReader(row, nullptr);
    // An automation session: nothing waits for a person.
    other_ = NewQdkSession(0);
  }
  // Plays the macro "N" of the lines in the session; the player's current
  // window afterwards.
  bool Play(const std::string& lines, CSchemaAdapter** ppCurrent = nullptr)
  {
    CCSMacroPlayer player(other_.get(), false, false);
    CZQStatusList status;
    EXPECT_TRUE(player.ParseMacroText(("N\n" + lines).c_str(), nullptr));
    const bool bPlayed = player.PlayMacro(status, nullptr, other_.get(), false);
    if (ppCurrent)
      *ppCurrent = player.GetCurrentWindow();
    return bPlayed;
  }
};

TEST_F(MacroWindowStepTest, SearchOpensAResultsWindowOnTheMatches)
{
  CSchemaAdapter* pCurrent = nullptr;
  EXPECT_TRUE(Play("Set-schema: Tickets\x01localhost\nQuery: \x01\x02\nEntry-list: 5\n", &pCurrent));
  auto* pWindow = dynamic_cast<CQDKSchemaAdapter*>(pCurrent);
  ASSERT_TRUE(pWindow) << StatusText();
  EXPECT_EQ(pWindow, other_->GetCurrentWindow());
  EXPECT_STREQ(pWindow->GetFormName(), "Tickets");
  auto* pFrame = dynamic_cast<CUserChildFrame*>(pWindow->GetView()->GetParentFrame());
  ASSERT_TRUE(pFrame);
  EXPECT_TRUE(pFrame->IsPaneVisible(0));
  // The line's polling interval refreshes the results.
  EXPECT_TRUE(pFrame->IsAutoRefreshOn());
  EXPECT_EQ(pFrame->GetRefreshInterval(), 5);
  ::RedrawWindow(frame_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  mainframetest::Pump(100);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "csmacstepwnd_results.bmp"));
}

TEST_F(MacroWindowStepTest, QueryDisplayOpensASearchWindowWithTheValues)
{
  CSchemaAdapter* pCurrent = nullptr;
  EXPECT_TRUE(Play("Query-display: Tickets\x01localhost|\x01" "8=wanted\x01\n", &pCurrent));
  auto* pWindow = dynamic_cast<CQDKSchemaAdapter*>(pCurrent);
  ASSERT_TRUE(pWindow) << StatusText();
  EXPECT_EQ(pWindow->GetWindowMode(), 0);
  EXPECT_EQ(FieldTextOf(*pWindow, 8), "wanted");
}

TEST_F(MacroWindowStepTest, FormFinalNewAfterMatchesTurnsTheWindowToModify)
{
  // The search found both tickets: the window is left in Modify with the
  // fields it holds, not the step's values.
  CSchemaAdapter* pCurrent = nullptr;
  EXPECT_TRUE(Play("Query-display: Tickets\x01localhost|\x01" "8=wanted\x01\n"
                   "Set-schema: Tickets\x01localhost\nQuery: \x01\x02\n"
                   "Form-final: new\x01\x01" "8=other\x01\n",
                   &pCurrent));
  auto* pWindow = dynamic_cast<CQDKSchemaAdapter*>(pCurrent);
  ASSERT_TRUE(pWindow) << StatusText();
  EXPECT_EQ(pWindow->GetWindowMode(), 3);
  EXPECT_EQ(FieldTextOf(*pWindow, 8), "wanted");
  // Without matches a new-request window asked to end in Modify goes to
  // Find.
  EXPECT_TRUE(Play("Submit-display: Tickets\x01localhost|\x01\n"
                   "Set-schema: Tickets\x01localhost\nQuery: \x01" "8=none such\x01\x02\n"
                   "Form-final: modify\x01@\n",
                   &pCurrent));
  pWindow = dynamic_cast<CQDKSchemaAdapter*>(pCurrent);
  ASSERT_TRUE(pWindow);
  EXPECT_EQ(pWindow->GetWindowMode(), 0);
}

}  // namespace csmacstepwndtest
