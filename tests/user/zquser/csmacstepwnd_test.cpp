// Macro steps played by a user client session on the program's real
// windows against the test server: a search whose matches open in a
// results window, and a search window opened with values. Runs leave
// csmacstepwnd_results.bmp in the scratch folder.
#include <windows.h>

#include <gtest/gtest.h>

#include "childframe.h"
#include "csmacplay.h"
#include "ctltest.h"
#include "dialoganswerer.h"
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
  // Plays the macro "N" of the lines in the session (the automation one
  // unless given); the player's current window afterwards.
  bool Play(const std::string& lines, CSchemaAdapter** ppCurrent = nullptr, CQDKSession* pSession = nullptr)
  {
    if (!pSession)
      pSession = other_.get();
    CCSMacroPlayer player(pSession, false, false);
    CZQStatusList status;
    EXPECT_TRUE(player.ParseMacroText(("N\n" + lines).c_str(), nullptr));
    const bool bPlayed = player.PlayMacro(status, nullptr, pSession, false);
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

TEST_F(MacroWindowStepTest, TheResultsWindowSearchesInTheMacrosOrderAndSaysNoMatchOnceInItsWords)
{
  const std::string kNoMatch = "Warning|No matching requests (or no permission to requests) for qualification "
                               "criteria. (ZQWARN 1200)";
  static const struct {
    const char* what;
    const char* options;
    const char* values;
    std::vector<std::string> shown;
  } kCases[] = {
      {"matches", "", "", {}},
      {"none", "", "8=none such", {kNoMatch}},
      {"none, the macro's message", "No-match-error:20000;1;Nothing for you\n", "8=none such",
       {"Warning|Nothing for you (ZQWARN 20000)"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const size_t nBefore = server_.OutputLines("list Tickets").size();
    ctltest::DialogAnswerer answers;
    // A person's session: its windows say what they find.
    EXPECT_TRUE(Play(std::string("Sort-options: Tickets\x01localhost|1|1|8\\2\n") + c.options +
                         "Set-schema: Tickets\x01localhost\nQuery: \x01" + c.values + (*c.values ? "\x01" : "") +
                         "\x02\nEntry-list: \n",
                     nullptr, session_.get()));
    ctltest::Pump(200);
    EXPECT_EQ(answers.shown, c.shown);
    // The player's count and the window's own search, both in the order
    // the macro set.
    const std::vector<std::string> lists = server_.OutputLines("list Tickets");
    ASSERT_EQ(lists.size(), nBefore + 2);
    for (size_t i = nBefore; i < lists.size(); ++i)
      EXPECT_EQ(lists[i].substr(lists[i].size() - 8), "sort 8/2") << lists[i];
    // The macro's message is forgotten once it ends.
    EXPECT_FALSE(session_->GetWorkspace()->HasSavedStatus());
    CloseChildren();
  }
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
