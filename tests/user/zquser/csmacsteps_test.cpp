// The step kinds' lines, readers and the plays that need no server: each
// kind's line read back writes the same bytes, what the readers refuse,
// Set-user's password forms, the current-window steps on the session's
// window, and the option steps' preferences.
#include "macrotest.h"

#include "cryptsecrets.h"
#include "csmacdata.h"
#include "csmacstep.h"
#include "csmacwindow.h"
#include "zfcactn.h"
#include "zqcrypt.h"

namespace csmacstepstest {

using Lines = std::vector<std::string>;

class MacroStepTest : public MacroTest {
protected:
  void SetUp() override
  {
    MacroTest::SetUp();
    for (int row = 1; row < 44; ++row)
      SetMacroStepReader(row, nullptr);
    set_ = new MemoryPreferenceSet;
    ws().SetLocalPreferences(set_);
    ws().SetHomeDirectory(CGNString(folder_.c_str()));
  }
  // The macro "N" of the lines, parsed; its steps written again.
  std::string Rewritten(const std::string& lines, bool* pParsed = nullptr)
  {
    CCSMacroPlayer player(&host_, false, false);
    const bool bParsed = player.ParseMacroText(("N\n" + lines).c_str(), nullptr);
    if (pParsed)
      *pParsed = bParsed;
    return static_cast<const char*>(player.GetStepText());
  }
  // Plays the macro "N" of the lines; false when it failed or did not parse.
  bool Play(const std::string& lines, CCSMacroPlayer& player)
  {
    CZQStatusList status;
    return player.ParseMacroText(("N\n" + lines).c_str(), nullptr) && player.PlayMacro(status, nullptr, &host_, false);
  }
  std::string Saved(const std::string& key) { return set_->values.count(key) ? set_->values[key] : "(none)"; }

  MemoryPreferenceSet* set_ = nullptr;
};

TEST_F(MacroStepTest, LinesReadBackWriteTheSameBytes) {
  static const char* const kLines[] = {
      "Set-schema: F\x01S\n",
      "Set-schema: F\x01\n",
      "Submit: F\x01S|\x01\n",
      "Submit: F\x01S|\x01" "8=a\nb\x01" "536870913=c\x01\n",
      "Modify-bulk: \x01" "8=x\ny\x01\n",
      "Delete: \n",
      "window-position: 0010 0020 0300 0400\n",
      "window-position: -010 0020 0300 0400\n",
      "Current-window-action:1\n",
      "Current-window-action:2\n",
      "Current-window-action:2\x01-1\n",
      "Current-window-action:3\x01" "1\n",
      "Current-window-action:4\n",
      "Current-window-action:5\n",
      "Current-window-action:10\x01" "1\x01" "536870913\n",
      "Sort-options: F\x01S|2|2|8\\2|7\\1\n",
      "No-match-error:20000;2;text\n",
      "No-empty-list:-1\n",
      "Error-to-active-link:\n",
      "Query: \x01" "8=a\x01\x02'1' = \"x\"\n",
      "Query-display: F\x01S|\x01" "8=a\x01\n",
      "Submit-display: F\x01S|@\x01\n",
      "Display: \n",
      "Modify-individual: \n",
      "Entry-list: \n",
      "Form-entry-list: 5\n",
      "Form-modify-individual: \n",
      "Form-open: \n",
      "Form-final: new\x01\x01" "8=a\x01\n",
      "Form-final: modify\x01@\n",
      "Execute-stored: C:\\macros\x01Weekly\n",
      "status-history: \n",
      "Default-View: Wide view\n",
      "Show-Hidden-Schemas:1\n",
      "Query-Show-Palette:0\n",
      "Query-Default-Edit:1\n",
      "Debug-Macro-File:macro.log\n",
  };
  for (const char* line : kLines) {
    SCOPED_TRACE(line);
    bool bParsed = false;
    EXPECT_EQ(Rewritten(line, &bParsed), line);
    EXPECT_TRUE(bParsed);
  }
  // A keyword reference of a Query's search text is written, and kept, in
  // its number form.
  CCSMacroPlayer player(&host_, false, false);
  ASSERT_TRUE(player.ParseMacroText("N\nQuery: \x01\x02'2' = \"$USER$\"\n", nullptr));
  EXPECT_EQ(std::string(player.GetStepText()), "Query: \x01\x02'2' = \"$-1$\"\n");
  EXPECT_EQ(std::string(player.GetStepText()), "Query: \x01\x02'2' = \"$-1$\"\n");
}

// Read, written, read and written again: the same steps and the same bytes.
// A Report step's statistics line and a character 2 inside a Query value
// each made the second read differ from the first.
TEST_F(MacroStepTest, RewrittenMacrosKeepTheirSteps) {
  static const struct {
    const char* what;
    std::string lines;
    std::vector<int> codes;
    const char* search;  // the Query step's search text, when the macro has one
    std::string kept;    // bytes the first rewrite keeps, when given
    std::string values;  // the Query step's values as "<id>=<text>" joined by ","
  } kCases[] = {
      {"Report without statistics", "Report: \x01" "21=1\x01" "10=80\x01\n", {110}, nullptr, "", ""},
      {"Report with statistics", "Report: \x01" "21=1\x01" "10=80\x01\nStatistics: 1\x02\x02" "C\x02\x01\n", {110, 140}, nullptr, "", ""},
      {"Report with sort", "Report: \x01" "21=1\x01" "10=80\x01\nreport-sort: 0|1|8\\1|\n", {110, 150}, nullptr, "", ""},
      {"Report without a width", "Report: \x01" "21=1\x01" "10=-1\x01\n", {110}, nullptr, "\x01" "10=-1\x01", ""},
      {"character 2 in a Query value", "Query: \x01" "8=a\x02" "b\x01\x02" "s\n", {105}, "s", "", "8=a\x02" "b"},
      // Characters 1 and 3 inside values are written escaped; a character 3
      // of an older line that starts no escape is read as it stands.
      {"characters 1 and 3 in Query values", "Query: \x01" "8=a\x03" "1b\x03" "3\x01" "9=\x03" "1\x03" "1\n\x03" "2\x01\x02" "s\n",
       {105}, "s", "8=a\x03" "1b\x03" "3\x01" "9=\x03" "1\x03" "1\n\x03" "32\x01", "8=a\x01" "b\x03,9=\x01\x01\n\x03" "2"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string written = c.lines;
    std::vector<std::string> previous;
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass);
      CCSMacroPlayer player(&host_, false, false);
      ASSERT_TRUE(player.ParseMacroText(("N\n" + written).c_str(), nullptr));
      std::vector<int> codes;
      std::vector<std::string> steps;
      for (int i = 0; i < player.GetSteps().GetCount(); ++i) {
        CCSMacroAction* pStep = player.GetSteps().GetAt(i);
        codes.push_back(pStep->GetStepCode());
        steps.push_back(pStep->Write());
        if (c.search && pStep->GetSearchText()) {
          EXPECT_EQ(std::string(c.search), static_cast<const char*>(*pStep->GetSearchText()));
        }
        if (CFieldIdTextList* pValues = c.search ? pStep->GetFieldValues() : nullptr) {
          CGNString pairs;
          pValues->FormatPairs(pairs);
          EXPECT_EQ(c.values, static_cast<const char*>(pairs));
        }
      }
      EXPECT_EQ(c.codes, codes);
      if (pass == 0 && !c.kept.empty()) {
        EXPECT_NE(std::string::npos, std::string(player.GetStepText()).find(c.kept))
            << static_cast<const char*>(player.GetStepText());
      }
      if (pass > 0) {
        EXPECT_EQ(previous, steps);
      }
      previous = steps;
      const std::string again = static_cast<const char*>(player.GetStepText());
      if (pass > 0) {
        EXPECT_EQ(written, again);
      }
      written = again;
    }
  }
}

TEST_F(MacroStepTest, Readers) {
  CGNString format;
  format.LoadStringResource(1200);
  const std::string noMatchText = static_cast<const char*>(format);
  static const struct {
    const char* line;
    bool parsed;
    const char* written;  // the macro's step text
  } kCases[] = {
      {"Set-schema: F", false, ""},
      {"window-position: 0010 0020 0300", false, ""},
      {"Entry-list: 5", true, "Entry-list: \n"},
      {"Form-final: find", true, "Form-final: \n"},
      {"Form-final: bogus", true, "Form-final: \n"},
      {"Form-final: bogus\x01@", true, ""},
      {"Set-user-force: u\x01pw", true, nullptr},
      {"Current-window-action:7", true, ""},
      {"Current-window-action: 2\x01" "1", true, "Current-window-action:2\n"},
      {"No-empty-list:1", true, "No-empty-list:0\n"},
      {"No-match-error:", true, "No-match-error:0;1;\n"},
      {"No-match-error:500;2;t", true, "No-match-error:1200;1;\n"},
      {"No-match-error:20000;2;t", true, "No-match-error:20000;2;t\n"},
      {"No-match-error:20000;7", true, "No-match-error:20000;1;\n"},
      {"No-match-error:20000;2;a;b", true, "No-match-error:20000;2;a\n"},
      {"Sort-options: F\x01S|2|3|8\\2|7", false, ""},
      // A count the line does not hold sized the sort list from it.
      {"Sort-options: Requests\x01localhost|1|2147483647|8\\1", false, ""},
      {"Sort-options: Requests\x01localhost|1|4294967295|8\\1", false, ""},
      {"Sort-options: Requests\x01localhost|1|-1|8\\1", false, ""},
      {"Sort-options: F\x01S|0|1|8", true, "Sort-options: F\x01S|1|1|8\\1\n"},
      {"Sort-options: F\x01S", false, ""},
      {"Query-list-max: 500", true, "Query-list-max:500\n"},
      {"Query-display: F\x01S", true, "Query-display: F\x01S|\x01\n"},
      {"Execute-stored: C:\\m\x01", false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    bool bParsed = false;
    const std::string written = Rewritten(std::string(c.line) + "\n", &bParsed);
    EXPECT_EQ(bParsed, c.parsed);
    if (c.written)
      EXPECT_EQ(written, c.written);
    else
      EXPECT_EQ(written.find("Set-user: u\x01"), 0u) << written;
  }
  // 1200 keeps its number and takes its message as the text.
  EXPECT_EQ(Rewritten("No-match-error:1200\n"), "No-match-error:1200;1;" + noMatchText + "\n");
}

// "<form>@<server> <field>=<value> no <n> multi <n> qualified <0|1>" per
// item of a Push Fields action.
Lines PushedItems(CZQActionStruct& action)
{
  Lines items;
  CZQPushFieldsList* pList = action.GetPushFields();
  for (int i = 0; pList && i < pList->GetCount(); ++i) {
    CZQPushFieldsStruct& item = *pList->GetPushFieldsAt(i);
    CZQAssignFieldStruct& target = item.GetTarget();
    CZQValueStruct* pValue = item.GetSource().GetValue();
    items.push_back(std::string(target.GetFormName()) + "@" + target.GetServerName() + " " +
                    std::to_string(target.GetFieldId()) + "=" + (pValue ? pValue->GetCharValue() : "(none)") +
                    " no " + std::to_string(target.GetNoMatchOption()) + " multi " +
                    std::to_string(target.GetMultiMatchOption()) + " qualified " +
                    std::to_string(target.GetQualifier() ? target.GetQualifier()->GetOperation() != 0 : 0));
  }
  return items;
}

TEST_F(MacroStepTest, SubmitAndModifyAllAsPushFields) {
  CFieldIdTextList values;
  values.AddItem(CZQInternalId(8), CGNString("abc$P$def"));
  values.AddItem(CZQInternalId(536870913), CGNString("plain"));
  CMacroWorkflowContext context;
  context.form.SetName("G");
  context.server.SetName("T");
  CZQQualifier query;
  query.SetFromField(7);
  context.pQuery = &query;

  // Submit: its own form and server, else the context's; a new request
  // when nothing matches (4), nothing when several do (5).
  CZQActionStruct action;
  CCSMacroSubmitAction own("S", "F", values, false);
  ASSERT_TRUE(own.ToWorkflowAction(action, &context));
  EXPECT_EQ(action.GetType(), uint32_t(CZQActionStruct::kPushFields));
  EXPECT_EQ(PushedItems(action), (Lines{"F@S 8=\"abc\"+$P$+\"def\" no 4 multi 5 qualified 0",
                                        "F@S 536870913=plain no 4 multi 5 qualified 0"}));
  CCSMacroSubmitAction unnamed("", "F", values, false);
  ASSERT_TRUE(unnamed.ToWorkflowAction(action, &context));
  EXPECT_EQ(PushedItems(action)[1], "G@T 536870913=plain no 4 multi 5 qualified 0");
  CZQActionStruct untouched;
  EXPECT_FALSE(unnamed.ToWorkflowAction(untouched, nullptr));
  EXPECT_EQ(untouched.GetType(), uint32_t(CZQActionStruct::kNone));

  // Modify-bulk: the context's form, server and search; nothing when
  // nothing matches (5), every match changed (6).
  CCSMacroModifyAllAction all(values, false);
  ASSERT_TRUE(all.ToWorkflowAction(action, &context));
  EXPECT_EQ(PushedItems(action), (Lines{"G@T 8=\"abc\"+$P$+\"def\" no 5 multi 6 qualified 1",
                                        "G@T 536870913=plain no 5 multi 6 qualified 1"}));
  ASSERT_TRUE(all.ToWorkflowAction(action, nullptr));
  EXPECT_EQ(PushedItems(action)[0], "@ 8=\"abc\"+$P$+\"def\" no 5 multi 6 qualified 0");
}

TEST_F(MacroStepTest, WindowPositionMovesOnlyFormWindows) {
  static const struct {
    int mode;
    uint32_t number;
    bool moved;
  } kCases[] = {
      {0, 1, true}, {1, 1, true}, {2, 1, true}, {3, 1, true}, {4, 1, true},
      {5, 1, false},  // a dialog
      {0, 0, false},  // the windowless form of the player's searches
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.number));
    MacroWindow window(&host_, c.number);
    window.mode = c.mode;
    CCSMacroPlayer player(&host_, false, false);
    player.SetCurrentWindow(&window);
    CCSMacroWindowPositionAction step(1, 2, 3, 4);
    CZQStatusList status;
    EXPECT_TRUE(step.Play(&player, status));
    EXPECT_EQ(window.calls, c.moved ? Lines{"SetWindowPosition 1 2 3 4"} : Lines{});
  }
  // No current window: nothing, and the macro goes on.
  CCSMacroPlayer player(&host_, false, false);
  CCSMacroWindowPositionAction step(1, 2, 3, 4);
  CZQStatusList status;
  EXPECT_TRUE(step.Play(&player, status));
}

TEST_F(MacroStepTest, SetUserPasswords) {
  // A password of 30 characters is scrambled with the macro seed, one
  // longer with the seed in its digits; anything shorter is plain.
  char fixed[31] = "secret";
  ScrambleSecret(GetCryptSeed(ZQSECRET_MACRO_SEED), fixed);
  char seeded[31] = "other";
  ScrambleSecret(4711, seeded);
  const std::string plain29(29, 'p');
  static const struct {
    std::string text;
    std::string password;
  } kCases[] = {
      {plain29, plain29},
      {fixed, "secret"},
      {std::string(seeded) + "4711", "other"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CCSMacroPlayer player(&host_, false, false);
    ASSERT_TRUE(player.ParseMacroText(("N\nSet-user: u\x01" + c.text + "\n").c_str(), nullptr));
    ASSERT_EQ(player.GetSteps().GetCount(), 1);
    auto* pStep = dynamic_cast<CCSMacroSetUserAction*>(player.GetSteps().GetAt(0));
    ASSERT_TRUE(pStep);
    EXPECT_STREQ(pStep->GetUser(), "u");
    EXPECT_EQ(std::string(pStep->GetPassword()), c.password);
  }
  // The line holds the password scrambled, never as it is.
  CCSMacroSetUserAction step("u", "secret");
  EXPECT_EQ(std::string(step.Write()), std::string("Set-user: u\x01") + fixed + "\n");
}

TEST_F(MacroStepTest, CurrentWindowWithoutAWindow) {
  StartTrace();
  CCSMacroPlayer player(&host_, true, false);
  EXPECT_TRUE(Play("Current-window-action:1\nCurrent-window-action:2\nCurrent-window-action:10\x01" "4\x01" "0\n",
                   player));
  EXPECT_TRUE(player.IsClosed());
  EXPECT_TRUE(player.GetRaiseErrors());
  const std::string log = TraceText();
  size_t n = 0;
  for (size_t at = 0; (at = log.find("             *** No current window for 'current window' action", at)) !=
                      std::string::npos;
       ++at)
    ++n;
  EXPECT_EQ(n, 3u) << log;
}

TEST_F(MacroStepTest, CurrentWindowSteps) {
  MacroWindow window(&host_);
  host_.currentWindow = &window;
  // Two closes list the window once; it closes after the last step.
  CCSMacroPlayer player(&host_, false, false);
  EXPECT_TRUE(Play("Current-window-action:1\nCurrent-window-action:2\nCurrent-window-action:3\x01" "1\n"
                   "Current-window-action:3\x01" "0\nCurrent-window-action:5\nCurrent-window-action:4\n"
                   "Current-window-action:2\n",
                   player));
  EXPECT_EQ(window.calls, (Lines{"ApplyChanges", "SetModifiedFlag 1", "SetModifiedFlag 0", "NextResult",
                                 "PreviousResult"}));
  EXPECT_EQ(host_.closed, std::vector<CSchemaAdapter*>{&window});

  // An apply that fails stops the macro; close-all ends it.
  window.calls.clear();
  window.applied = false;
  CCSMacroPlayer failing(&host_, false, false);
  EXPECT_FALSE(Play("Current-window-action:1\nCurrent-window-action:5\n", failing));
  EXPECT_EQ(window.calls, Lines{"ApplyChanges"});
  window.calls.clear();
  window.applied = true;
  CCSMacroPlayer all(&host_, false, false);
  EXPECT_FALSE(Play("Current-window-action:2\x01-1\nCurrent-window-action:5\n", all));
  EXPECT_TRUE(window.calls.empty());
  EXPECT_TRUE(all.GetRaiseErrors());
  host_.currentWindow = nullptr;
}

TEST_F(MacroStepTest, OptionSteps) {
  static const struct {
    const char* line;
    const char* key;
    const char* stored;
  } kCases[] = {
      {"Show-Hidden-Schemas:1", "Desktop/Admin-ShowHiddenSchemas", "1"},
      {"Show-Hidden-Schemas:", "Desktop/Admin-ShowHiddenSchemas", "0"},
      {"Query-Show-Palette:1", "Query/ShowQueryBar", "1"},
      {"Prompt-Login-Info:1", "Desktop/PromptForLogin", "0"},
      {"Prompt-Login-Info:0", "Desktop/PromptForLogin", "1"},
      {"Query-list-max: 500", "Query/MaxInQuery", " 500"},
      {"Query-Default-Edit: 1", "Query/QueryOnOpen", "1"},
      {"Submit-Default-Notify:1", "Confirm/AfterEachSend", "1"},
      {"Default-View:Wide\x01rest", "Move/DefSchemaView", "Wide"},
      {"Sort-options: F\x01srv|1|2|8\\2|7", "SortCriteria/srv<F>", "1|2|8\\2|7\\1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    CCSMacroPlayer player(&host_, false, false);
    EXPECT_TRUE(Play(std::string(c.line) + "\n", player));
    EXPECT_EQ(Saved(c.key), c.stored);
  }
  // Double-click is set but not saved; sort options of mode 2 are not saved.
  CCSMacroPlayer player(&host_, false, false);
  EXPECT_TRUE(Play("Double-Click-Action:1\nSort-options: G\x01srv|2|1|8\n", player));
  EXPECT_STREQ(prefs().DblClick, "1");
  EXPECT_EQ(Saved("Query/DblClick"), "(none)");
  EXPECT_EQ(Saved("SortCriteria/srv<G>"), "(none)");
}

TEST_F(MacroStepTest, TraceOptionsNeedLoggingAndTheHomeFolder) {
  StartTrace();
  const std::string file = static_cast<const char*>(prefs().ActiveLinkFile);
  const std::string logFile = folder_ + "\\macro.log";
  files_.push_back(logFile);
  // Without the logging capability Debug-Active-Link changes nothing and
  // traces nothing, but succeeds.
  ws().GetCapabilities().Switch(32, false);
  CCSMacroPlayer off(&host_, true, false);
  EXPECT_TRUE(Play("Debug-Active-Link:0\n", off));
  EXPECT_STREQ(prefs().WorkflowLogEnabled, "1");
  const std::string log = TraceText();
  EXPECT_EQ(log.find("active link trace mode"), std::string::npos) << log;
  EXPECT_NE(log.find("[MACRO]"), std::string::npos) << log;
  EXPECT_NE(log.find("changing trace options via macro is not supported"), std::string::npos) << log;
  ws().GetCapabilities().Switch(32, true);
  // A trace file outside the home folder is refused; one in it is taken.
  static const struct {
    std::string value;
    std::string stored;
  } kCases[] = {
      {"..\\elsewhere.log", file},
      {"C:\\windows\\x.log", file},
      {"macro.log", logFile},
      {logFile, logFile},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    prefs().ActiveLinkFile = file.c_str();
    CCSMacroPlayer player(&host_, false, false);
    EXPECT_TRUE(Play("Debug-Macro-File:" + c.value + "\n", player));
    EXPECT_EQ(std::string(prefs().ActiveLinkFile), c.stored);
  }
  prefs().ActiveLinkFile = file.c_str();
  ws().ApplyLoggingSettings();
}

TEST_F(MacroStepTest, SetUserWithoutTheCapabilityOnlyTraces) {
  StartTrace();
  ws().GetCapabilities().Switch(16, false);
  CCSMacroPlayer player(&host_, false, false);
  EXPECT_TRUE(Play("Set-user: u\x01pw\n", player));
  const std::string log = TraceText();
  EXPECT_NE(log.find("[MACRO]"), std::string::npos) << log;
  EXPECT_NE(log.find("Login macro action is not supported."), std::string::npos) << log;
  ws().GetCapabilities().Switch(16, true);
}

TEST_F(MacroStepTest, NoMatchAndEmptyListOptionsSetThePlayer) {
  CCSMacroPlayer player(&host_, false, false);
  EXPECT_TRUE(Play("No-empty-list:1\nError-to-active-link:\n", player));
  EXPECT_TRUE(player.GetRaiseErrors());
}

}  // namespace csmacstepstest
