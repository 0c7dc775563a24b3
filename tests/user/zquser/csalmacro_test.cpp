// The workflow's Macro action with the program's macro player: the
// capability switches, the traces of both logs, the parameters from the
// window's fields, a text that does not parse, a macro that raises its
// errors or closes its window, and windows closed only when the workflow
// run returns.
#include <gtest/gtest.h>

#include <functional>

#include "csalfixture.h"
#include "csalmacro.h"
#include "csmacworkflow.h"
#include "csvalue.h"
#include "csworkspace.h"
#include "zfcaction.h"

namespace csalmacrotest {

// A host whose macros play through the macro library, on the window the
// test names as current; closes and the alternative run are recorded.
class MacroActionHost : public WorkflowHost {
public:
  using WorkflowHost::WorkflowHost;
  std::function<void()> onClose;  // runs at every close, before it is recorded
  bool alternativeAnswer = false;

  std::unique_ptr<CWorkflowMacroPlayer> CreateWorkflowMacroPlayer(bool bTrace, const CGNString& server,
                                                                  const CGNString& origin) override
  {
    calls.push_back(std::string("CreateWorkflowMacroPlayer ") + (bTrace ? "1 " : "0 ") +
                    static_cast<const char*>(server) + " " + static_cast<const char*>(origin));
    return MakeWorkflowMacroPlayer(this, bTrace, server, origin);
  }
  bool PlayMacroInHost(const CGNString& macro, const CGNString& text) override
  {
    calls.push_back(std::string("PlayMacroInHost ") + static_cast<const char*>(macro) + "|" +
                    static_cast<const char*>(text));
    return alternativeAnswer;
  }
  bool CloseWindow(CSchemaAdapter* pWindow) override
  {
    if (onClose)
      onClose();
    return WorkflowHost::CloseWindow(pWindow);
  }
  bool CloseAllWindows() override
  {
    if (onClose)
      onClose();
    return WorkflowHost::CloseAllWindows();
  }
};

// The window of F, noting the steps that reach it.
class MacroActionWindow : public WorkflowWindow {
public:
  using WorkflowWindow::WorkflowWindow;
  bool applied = true;
  bool ApplyChanges() override { return Log("ApplyChanges"), applied; }
  void SetModifiedFlag(bool b) override { Log(b ? "SetModifiedFlag 1" : "SetModifiedFlag 0"); }
};

class MacroActionTest : public WorkflowTest {
protected:
  void SetUp() override
  {
    // A link of the fixture carries a macro with a parameter.
    StartWorkflow<MacroActionHost, MacroActionWindow>(
        "activelink Shown F execute=16\naction macro Show|who=$8$ No-match-error:20000;2;$who$\\nstatus-history: \\n\n");
    // Both logs on: the action's lines and the player's.
    set_.values["Logging/MacroLogEnabled"] = "1";
    CUserPreferences prefs(nullptr, &set_);
    GetWorkflowLog().SetSwitches(prefs);
    host().currentWindow = window_.get();
  }
  MacroActionHost& host() { return static_cast<MacroActionHost&>(*host_); }
  MacroActionWindow& window() { return static_cast<MacroActionWindow&>(*window_); }

  // A Macro action named "M" with the text and (name, value) parameters.
  static CZQActionStruct Macro(const char* pszText, std::initializer_list<std::pair<const char*, const char*>> parms = {})
  {
    CZQMacroParmList list;
    for (const auto& p : parms) {
      CZQMacroParmStruct item;
      item.SetName(p.first);
      item.SetValue(p.second);
      list.Add(&item);
    }
    CZQActionStruct a;
    a.SetMacro("M", pszText, list);
    return a;
  }
  // The "<MACR> " lines written so far, without their tag.
  std::vector<std::string> Macr() const
  {
    std::vector<std::string> lines = TaggedLines("<MACR> ");
    for (std::string& line : lines)
      line.erase(0, 7);
    return lines;
  }
  bool HasMacr(int nIndent, const std::string& text) const
  {
    const std::vector<std::string> lines = Macr();
    return std::find(lines.begin(), lines.end(), std::string(size_t(nIndent), ' ') + text) != lines.end();
  }
  CCSValue& Value(ZQInternalId id) { return *fields().FindField(id)->GetValue(); }
};

// Without the macro capability the action is traced as not supported and
// the list goes on; with the alternative run in its place the session
// plays the parsed macro and its answer is the action's.
TEST_F(MacroActionTest, CapabilitiesChooseTheRun)
{
  CZQStatusList status;
  CZQActionStruct action = Macro("Current-window-action:3\x01" "1\n");
  host_->GetWorkspace()->GetCapabilities().Switch(1, false);
  EXPECT_TRUE(RunAction(action, status));
  EXPECT_TRUE(Traced(12, "Run Macro action - not supported")) << ActionTrace();
  EXPECT_FALSE(Traced(14, "Macro name: M"));
  EXPECT_TRUE(window().calls.empty());
  EXPECT_EQ(status.GetCount(), 0);

  host_->GetWorkspace()->GetCapabilities().Switch(128, true);
  for (bool answer : {false, true}) {
    host().alternativeAnswer = answer;
    EXPECT_EQ(RunAction(action, status), answer);
    EXPECT_TRUE(Traced(14, "Macro name: M"));
    EXPECT_TRUE(window().calls.empty());
    EXPECT_EQ(HostCalls(), (std::vector<std::string>{"CreateWorkflowMacroPlayer 1 localhost L",
                                                     "PlayMacroInHost M|M\r\nCurrent-window-action:3\x01" "1\n"}));
  }
}

// The macro plays in the window where the link runs; a played
// "status-history: " step opens the window's status history and traces it.
TEST_F(MacroActionTest, TheMacroPlaysInTheWindow)
{
  CZQStatusList status;
  CZQActionStruct action = Macro("Current-window-action:3\x01" "1\nstatus-history: \n");
  EXPECT_TRUE(RunAction(action, status)) << StatusCodes(status);
  EXPECT_EQ(window().calls, (std::vector<std::string>{"SetModifiedFlag 1", "ShowStatusHistory"}));
  EXPECT_TRUE(Traced(14, "Macro name: M")) << ActionTrace();
  EXPECT_FALSE(Traced(14, "**** Error encountered during macro processing"));
  EXPECT_TRUE(HasMacr(12, "Open a status history window tied to the current window"));
  EXPECT_EQ(status.GetCount(), 0);
}

// A parameter naming a field gets the field's display text; one the macro
// does not use is ignored, and a macro parameter without a value is empty.
// The macro log names every parameter of the macro with its value.
TEST_F(MacroActionTest, ParametersTakeTheWindowsFieldTexts)
{
  Value(8).SetFromText("Ann");
  Value(kCount).SetFromText("1");
  CZQStatusList status;
  CZQActionStruct action = Macro("Current-window-action:3\x01$flag$\nNo-match-error:20000;2;$who$$none$\n",
                                 {{"who", "$8$"}, {"flag", "$536870913$"}, {"unused", "x"}});
  EXPECT_TRUE(RunAction(action, status)) << StatusCodes(status);
  EXPECT_EQ(window().calls, std::vector<std::string>{"SetModifiedFlag 1"});
  const std::vector<std::string> macr = Macr();
  const auto at = std::find(macr.begin(), macr.end(), std::string(14, ' ') + "Parameters:");
  ASSERT_NE(at, macr.end()) << Trace();
  EXPECT_EQ(std::vector<std::string>(at + 1, at + 4),
            (std::vector<std::string>{std::string(17, ' ') + "flag=1", std::string(17, ' ') + "who=Ann",
                                      std::string(17, ' ') + "none="}));
  // A name matches exactly.
  CZQActionStruct exact = Macro("Current-window-action:3\x01$Flag$0\n", {{"flag", "1"}});
  EXPECT_TRUE(RunAction(exact, status));
  EXPECT_EQ(window().calls, std::vector<std::string>{"SetModifiedFlag 0"});
}

// A value is put into step lines, whose fields and steps end at control
// characters: one inside a value is refused before anything plays.
TEST_F(MacroActionTest, AValueWithAControlCharacterIsRefused)
{
  Value(8).SetFromText("1\nCurrent-window-action:1");
  CZQStatusList status;
  CZQActionStruct action = Macro("Current-window-action:3\x01$who$\n", {{"who", "$8$"}});
  EXPECT_FALSE(RunAction(action, status));
  EXPECT_TRUE(Traced(14, "**** Error encountered during macro import"));
  EXPECT_TRUE(window().calls.empty());
  EXPECT_EQ(StatusCodes(status), "2/25912 ");
}

// A text that does not parse stops the list before any step plays.
TEST_F(MacroActionTest, ABrokenTextStopsTheList)
{
  CZQStatusList status;
  CZQActionStruct action = Macro("Current-window-action:3\x01" "1\nSet-schema: F\n");
  EXPECT_FALSE(RunAction(action, status));
  EXPECT_TRUE(Traced(14, "Macro name: M")) << ActionTrace();
  EXPECT_TRUE(Traced(14, "**** Error encountered during macro import"));
  EXPECT_TRUE(window().calls.empty());
}

// A failing step stops the list only when the macro raises its errors.
TEST_F(MacroActionTest, RaisedErrorsStopTheList)
{
  window().applied = false;
  static const struct {
    const char* text;
    bool result;
  } kCases[] = {
      {"Current-window-action:1\nCurrent-window-action:3\x01" "1\n", true},
      {"Error-to-active-link:\nCurrent-window-action:1\nCurrent-window-action:3\x01" "1\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQStatusList status;
    CZQActionStruct action = Macro(c.text);
    EXPECT_EQ(RunAction(action, status), c.result);
    // The step after the failed one never plays.
    EXPECT_EQ(window().calls, std::vector<std::string>{"ApplyChanges"});
    EXPECT_EQ(Traced(14, "**** Error encountered during macro processing"), !c.result) << ActionTrace();
  }
}

// A macro that closes its window stops the list; inside a run the window
// closes only when the run has ended, as Close Window leaves it, so that no
// link of the run works on a closed window.
TEST_F(MacroActionTest, AMacroClosingItsWindowStopsTheRun)
{
  static const struct {
    const char* text;
    const char* close;
  } kCases[] = {
      {"Current-window-action:2\n", "CloseWindow"},
      {"Current-window-action:2\x01-1\n", "CloseAllWindows"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.close);
    // Outside a run the close comes at once.
    CZQStatusList status;
    CZQActionStruct action = Macro(c.text);
    EXPECT_FALSE(RunAction(action, status));
    EXPECT_TRUE(Traced(14, "**** Error encountered during macro processing"));
    EXPECT_EQ(HostCalls(1), std::vector<std::string>{c.close});
  }

  auto link = NewLink("Closing", 1, kSubmitBit);
  CZQActionStruct action = Macro("Current-window-action:2\n");
  link->GetIfActions().Add(&action);
  CZQActionStruct after = SetFields();
  link->GetIfActions().Add(&after);
  auto later = NewLink("Later", 2, kSubmitBit);
  later->GetIfActions().Add(&after);
  Save({link.get(), later.get()});
  std::string lastLineAtClose;
  host().onClose = [&] { lastLineAtClose = Actl().back(); };
  host_->calls.clear();
  window().calls.clear();
  EXPECT_FALSE(engine().OnSubmit(*window_, fields()));
  EXPECT_EQ(lastLineAtClose.rfind("<ACTL> Stop active link processing - ", 0), 0u) << lastLineAtClose;
  EXPECT_EQ(std::count(host_->calls.begin(), host_->calls.end(), "CloseWindow"), 1);
  // Neither the action after the macro nor the later link ran.
  EXPECT_EQ(window().calls, std::vector<std::string>{});
}

// A link the server keeps with a macro action (read through the form's
// definition cache) plays its macro with its parameters.
TEST_F(MacroActionTest, ALinkOfTheServerCarriesItsMacro)
{
  Value(8).SetFromText("Ann");
  EXPECT_TRUE(engine().OnDisplay(*window_, fields()));
  EXPECT_EQ(window().calls, std::vector<std::string>{"ShowStatusHistory"});
  const std::vector<std::string> actl = Actl();
  EXPECT_NE(std::find(actl.begin(), actl.end(), "<ACTL> " + std::string(14, ' ') + "Macro name: Show"), actl.end())
      << Trace();
  EXPECT_TRUE(HasMacr(17, "who=Ann")) << Trace();
}

}  // namespace csalmacrotest
