// The step kinds played against the stateful test server: a search and the
// windows on its matches, the no-match options, the form windows a macro
// opens and leaves, requests created, changed and deleted, log-ins, and
// stored macros run by name.
#include "macroopstest.h"

#include "csfldinst.h"
#include "csfilelists.h"
#include "csworkspace.h"

namespace csmacstepplaytest {

using Lines = std::vector<std::string>;

class MacroPlayTest : public MacroOpsTest {
protected:
  // Plays the macro "N" of the lines with a new player.
  bool Play(const std::string& lines, bool bByWorkflow = false)
  {
    CCSMacroPlayer player(host_.get(), false, bByWorkflow);
    CZQStatusList status;
    EXPECT_TRUE(player.ParseMacroText(("N\n" + lines).c_str(), nullptr));
    const bool bPlayed = player.PlayMacro(status, nullptr, host_.get(), false);
    matches_ = player.GetMatchCount();
    return bPlayed;
  }
  MacroWindow& Window() { return host_->window; }
  int matches_ = -1;
};

const char kSearch[] = "Set-schema: Ops\x01localhost\nQuery: \x01\x02\n";
const char kNothing[] = "Set-schema: Ops\x01localhost\nQuery: \x01" "536870913=none such\x01\x02\n";

TEST_F(MacroPlayTest, SearchAndResultsWindows) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  EXPECT_TRUE(Play(std::string(kSearch) + "Entry-list: 5\n"));
  EXPECT_EQ(matches_, 3);
  EXPECT_EQ(host_->opened, Lines{"results Ops 3"});
  EXPECT_TRUE(host_->shown.empty());
  // Display and Modify-individual open the matches.
  host_->opened.clear();
  EXPECT_TRUE(Play(std::string(kSearch) + "Display: \nModify-individual: \n"));
  EXPECT_EQ(host_->opened, (Lines{"display Ops 3", "modify Ops 3"}));
  // A Query without a Set-schema before it fails, naming what is missing.
  host_->shown.clear();
  EXPECT_FALSE(Play("Query: \x01\x02\nEntry-list: \n"));
  EXPECT_EQ(host_->shown, Lines{"25913/2 "});
}

TEST_F(MacroPlayTest, NoMatchOptions) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  static const struct {
    const char* options;
    bool played;
    Lines opened;
    Lines shown;
  } kCases[] = {
      {"", true, {"results Ops 0"}, {"1200/1 "}},
      {"No-empty-list:0\n", true, {}, {"1200/1 "}},
      {"No-empty-list:-1\n", true, {"results Ops 0"}, {"1200/1 "}},
      {"No-empty-list:1\n", true, {}, {"1200/1 "}},
      {"No-match-error:20000;2;t\n", false, {}, {"20000/2 "}},
      {"No-match-error:20000;1;t\n", true, {"results Ops 0"}, {"20000/1 "}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.options);
    host_->opened.clear();
    host_->shown.clear();
    PlayedSteps().clear();
    EXPECT_EQ(Play(std::string(c.options) + kNothing + "Entry-list: \nError-to-active-link:\n"), c.played);
    EXPECT_EQ(host_->opened, c.opened);
    EXPECT_EQ(host_->shown, c.shown);
  }
}

TEST_F(MacroPlayTest, FormWindowsAMacroOpensAndLeaves) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  // Query-display opens a search window holding the values; the position
  // goes to it.
  EXPECT_TRUE(Play("Query-display: Ops\x01localhost|\x01" "8=x\x01\nwindow-position: 0010 0020 0300 0400\n"));
  EXPECT_EQ(host_->opened, Lines{"search Ops"});
  EXPECT_EQ(Window().calls, (Lines{"ApplyFieldTexts \x01" "8=x\x01", "SetWindowPosition 10 20 300 400"}));
  // Submit-display with the defaults flag starts from the defaults.
  host_->opened.clear();
  Window().calls.clear();
  EXPECT_TRUE(Play("Submit-display: Ops\x01localhost|@\x01\n"));
  EXPECT_EQ(host_->opened, Lines{"submit Ops defaults"});
  // Form-final new, after a search with matches, turns the window to
  // Modify and leaves its fields alone; after one without, to Find.
  Window().calls.clear();
  EXPECT_TRUE(Play(std::string(kSearch) + "Query-display: Ops\x01localhost|\x01\nForm-final: new\x01\x01" "8=y\x01\n"));
  EXPECT_EQ(Window().calls, (Lines{"ApplyFieldTexts \x01", "SetWindowMode 3"}));
  Window().calls.clear();
  EXPECT_TRUE(Play(std::string(kNothing) + "Query-display: Ops\x01localhost|\x01\nForm-final: modify\x01@\n"));
  EXPECT_EQ(Window().calls, (Lines{"ApplyFieldTexts \x01", "SetFieldsToDefaults"}));
  // Form-open leaves no current window: the position has nowhere to go,
  // and Form-final fails.
  Window().calls.clear();
  EXPECT_FALSE(Play("Query-display: Ops\x01localhost|\x01\nForm-open: \nwindow-position: 0001 0001 0001 0001\n"
                    "Form-final: find\n"));
  EXPECT_EQ(Window().calls, Lines{"ApplyFieldTexts \x01"});
}

TEST_F(MacroPlayTest, FormEntryListSearchesInTheCurrentWindow) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  EXPECT_TRUE(Play("Query-display: Ops\x01localhost|\x01\n" + std::string(kSearch) +
                   "Form-entry-list: 2\nForm-modify-individual: \n"));
  EXPECT_EQ(Window().calls, (Lines{"ApplyFieldTexts \x01", "ApplyFieldTexts \x01", "SetSearchCriteria ",
                                   "RunSearchOrShowResult", "ApplyFieldTexts \x01", "SetSearchCriteria ",
                                   "RunSearchOrShowResult", "SetWindowMode 3"}));
}

TEST_F(MacroPlayTest, ActiveLinkEventsOfTheSessionsWindow) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  Window().form = player_->GetWorkingSchema();
  host_->currentWindow = &Window();
  CUserPreferences& prefs = Prefs();
  const std::string trace = home_.path() + "\\steps.log";
  prefs.WorkflowLogEnabled = "1";
  prefs.ActiveLinkFile = trace.c_str();
  ASSERT_TRUE(host_->GetWorkspace()->ApplyLoggingSettings());
  CCSMacroPlayer player(host_.get(), true, false);
  CZQStatusList status;
  ASSERT_TRUE(player.ParseMacroText("N\nCurrent-window-action:10\x01" "1\x01" "0\n"
                                    "Current-window-action:10\x01" "65536\x01" "0\n"
                                    "Current-window-action:10\x01" "1024\x01" "0\n",
                                    nullptr));
  EXPECT_TRUE(player.PlayMacro(status, nullptr, host_.get(), false));
  prefs.WorkflowLogEnabled = "0";
  host_->GetWorkspace()->ApplyLoggingSettings();
  host_->currentWindow = nullptr;
  std::ifstream in(trace, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  EXPECT_NE(log.find("Current Window - Active Link -- 1\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Current Window - Active Link -- 65536\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("*** Action is not recognized - no action taken"),
            log.rfind("*** Action is not recognized - no action taken"))
      << log;
  EXPECT_NE(log.find("*** Action is not recognized - no action taken"), std::string::npos) << log;
}

TEST_F(MacroPlayTest, DataChangingSteps) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture() + "fail 4 8807 2\nfail 2 8807 2\n"));
  // Submit leaves note 1100 naming the new request, shown when asked for.
  Prefs().AfterEachSend = "1";
  EXPECT_TRUE(Play("Submit: Ops\x01localhost|\x01" "536870913=new\x01\n"));
  EXPECT_EQ(host_->shown, Lines{"1100/0 "});
  // Modify-bulk and Delete stop at their first failure, and the macro
  // with them.
  host_->shown.clear();
  EXPECT_FALSE(Play(std::string(kSearch) + "Modify-bulk: \x01" "536870913=all\x01\nEntry-list: \n"));
  EXPECT_EQ(server_.CallCount(2), 2);
  EXPECT_FALSE(Play(std::string(kSearch) + "Delete: \nEntry-list: \n"));
  EXPECT_EQ(server_.CallCount(4), 2);
  EXPECT_EQ(host_->shown, (Lines{"8807/2 1549/2 ", "8807/2 "}));
  EXPECT_TRUE(host_->opened.empty());
}

TEST_F(MacroPlayTest, SetUser) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  // Under workflow nothing happens; the test session refuses log-ins.
  EXPECT_TRUE(Play("Set-user: someone\x01pw\n", true));
  EXPECT_FALSE(Play("Set-user: someone\x01pw\n"));
  // Without the capability the macro goes on.
  host_->GetWorkspace()->GetCapabilities().Switch(16, false);
  EXPECT_TRUE(Play("Set-user: someone\x01pw\n"));
}

TEST_F(MacroPlayTest, ExecuteStoredPlaysTheFirstReadableMacro) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  const std::string folder = home_.path();
  const std::string good = folder + "\\good.zqq";
  std::ofstream(good, std::ios::binary) << "Weekly\n" << kSearch << "Entry-list: \nend\n";
  CMacroFileList& macros = host_->GetWorkspace()->GetMacroFileList();
  macros.Add("Weekly", "", folder.c_str(), "missing.zqq");
  macros.Add("Weekly", "", folder.c_str(), "good.zqq");
  macros.Add("Itself", "", folder.c_str(), "itself.zqq");
  std::ofstream(folder + "\\itself.zqq", std::ios::binary) << "Itself\nExecute-stored: x\x01Itself\nend\n";
  EXPECT_TRUE(Play("Execute-stored: elsewhere\x01Weekly\n"));
  EXPECT_EQ(host_->opened, Lines{"results Ops 3"});
  EXPECT_FALSE(Play("Execute-stored: elsewhere\x01Nobody\n"));
  // A macro that runs itself ends, with one message.
  host_->shown.clear();
  EXPECT_FALSE(Play("Execute-stored: x\x01Itself\n"));
  EXPECT_EQ(host_->shown, Lines{"26080/2 "});
  macros.Clear();
}

}  // namespace csmacstepplaytest
