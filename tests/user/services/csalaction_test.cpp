// The window actions of the workflow engine: Message (dialog, prompt bar,
// prompting pane, the administrator's note), Set Characteristics (fixed
// fields, colours, accessible mode, focus, labels from fields, masked
// password values), Close Window deferred to the end of the outermost run,
// Open Dialog handing its dialog form to the host, actions without a
// handler yet, and the stepping hook.
#include "csalfixture.h"
#include "csdlgrequest.h"
#include "zfcmember.h"

namespace csalactiontest {

class ActionTest : public WorkflowTest {
protected:
  // One link N (order 10, On Submit) with the actions; the run's result.
  bool RunWith(std::initializer_list<CZQActionStruct> actions)
  {
    auto link = NewLink("N", 10, kSubmitBit);
    for (const CZQActionStruct& a : actions)
      link->GetIfActions().Add(&a);
    CZQStatusList status;
    if (engine().GetActiveLinkList().GetCount() == 0) {
      Save({link.get()});
    } else {
      CZQActiveLink* p = engine().GetActiveLinkList().GetItem(0);
      p->GetIfActions().Free();
      for (const CZQActionStruct& a : actions)
        p->GetIfActions().Add(&a);
    }
    first_ = Actl().size();
    calls_ = host_->calls.size();
    window_->calls.clear();
    window_->pane.calls.clear();
    return engine().OnSubmit(*window_, fields());
  }
  // The action lines of the last run after its header.
  std::vector<std::string> ActionLines() const
  {
    std::vector<std::string> out, all = Actl();
    for (size_t i = first_; i < all.size(); ++i)
      if (all[i].rfind("<ACTL>         ", 0) == 0)
        out.push_back(all[i].substr(15));
    return out;
  }
  static CZQActionStruct Characteristics(ZQInternalId id, CZQPropList props, int32_t focus = 0, uint32_t access = 3,
                                         const char* pszMenu = "", uint32_t option = 0)
  {
    CZQActionStruct a;
    a.SetCharacteristics(CZQInternalId(id), CZQNameType(pszMenu), props, focus, access, option);
    return a;
  }

  size_t first_ = 0, calls_ = 0;
};

TEST_F(ActionTest, MessagesGoToDialogsAndPromptBars)
{
  StartWorkflow();
  static const struct {
    const char* name;
    uint32_t type;
    int32_t number;
    bool usePane, paneShown, canShowPane;
    bool result;
    std::vector<std::string> host, window, pane, trace;
  } kCases[] = {
      {"type 6 is not shown", 6, 10005, false, true, true, true, {}, {}, {}, {" 0: Message"}},
      {"a note in a dialog", 0, 10007, false, true, true, true, {"ShowStatusList 0/10007/hi Demo"}, {}, {},
       {" 0: Message", "    Message text: hi Demo"}},
      {"a prompt without its number", 5, 99999, false, true, true, true, {}, {}, {"ShowMessageText  5", "ShowMessageText hi Demo 5 hold"},
       {" 0: Message", "    Prompt text: hi Demo"}},
      {"a prompt with its number", 5, 10042, false, true, true, true, {}, {}, {"ShowMessageText  5", "ShowMessageText hi Demo [10042] 5 hold"},
       {" 0: Message", "    Prompt text: hi Demo"}},
      {"a hidden prompt bar is shown once", 5, 10042, false, false, true, true, {}, {"TogglePromptBar"},
       {"ShowMessageText  5", "ShowMessageText hi Demo [10042] 5 hold"}, {" 0: Message", "    Prompt text: hi Demo"}},
      {"no prompt bar: the dialog", 5, 10042, false, false, false, true, {"ShowStatusList 5/10042/hi Demo"},
       {"TogglePromptBar"}, {}, {" 0: Message", "    Prompt text: hi Demo", "    Message text: hi Demo"}},
      {"an error in the prompting pane stops", 2, 10009, true, true, true, false, {}, {},
       {"ShowMessageText  5", "ShowMessageText hi Demo [10009] 2 hold"},
       {" 0: Message", "    Message text: hi Demo", "    **** Admin Defined Error: hi Demo"}},
      {"a warning in a dialog goes on", 1, 10009, false, true, true, true, {"ShowStatusList 1/10009/hi Demo"}, {}, {},
       {" 0: Message", "    Message text: hi Demo", " 1: Message", "    Message text: after"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    window_->paneShown = c.paneShown;
    window_->canShowPane = c.canShowPane;
    const bool bSecond = std::string(c.name) == "a warning in a dialog goes on";
    const bool result = bSecond ? RunWith({Message(c.type, c.number, "hi $-1$", c.usePane), Message(0, 10000, "after")})
                                : RunWith({Message(c.type, c.number, "hi $-1$", c.usePane)});
    EXPECT_EQ(result, c.result);
    std::vector<std::string> host = c.host;
    if (bSecond)
      host.push_back("ShowStatusList 0/10000/after");
    EXPECT_EQ(HostCalls(calls_), host);
    EXPECT_EQ(window_->calls, c.window);
    EXPECT_EQ(window_->pane.calls, c.pane);
    EXPECT_EQ(ActionLines(), c.trace);
  }
}

TEST_F(ActionTest, AdministratorsAlsoGetTheNoteNamingLinkAndAction)
{
  StartWorkflow("verifyuser 1 0 0\n");
  EXPECT_TRUE(RunWith({Message(0, 10000, "first"), Message(1, 10003, "warned")}));
  EXPECT_EQ(HostCalls(calls_),
            (std::vector<std::string>{
                "ShowStatusList 0/10000/first|0/1101/\nThe preceding message occurred during the execution of active "
                "link N -- action 1.",
                "ShowStatusList 1/10003/warned|0/1101/\nThe preceding message occurred during the execution of active "
                "link N -- action 2."}));
}

TEST_F(ActionTest, PasswordValuesAreMaskedInTraces)
{
  StartWorkflow();
  fields().FindField(102)->SetValueFromText("secret", 0);
  EXPECT_TRUE(RunWith({Message(0, 10000, "pw $102$")}));
  EXPECT_EQ(HostCalls(calls_), (std::vector<std::string>{"ShowStatusList 0/10000/pw secret"}));
  EXPECT_EQ(ActionLines(), (std::vector<std::string>{" 0: Message", "    Message text: pw ***"}));
}

TEST_F(ActionTest, AFixedFieldIsNeverChanged)
{
  StartWorkflow();
  CZQPropList props;
  props.SetPropUnsigned(4, 0);
  EXPECT_TRUE(RunWith({Characteristics(kFixed, props, 1, 1)}));
  EXPECT_TRUE(window_->calls.empty());
  EXPECT_EQ(ActionLines(), (std::vector<std::string>{" 0: Set Characteristics"}));
}

TEST_F(ActionTest, LabelColoursReadTheirBase)
{
  StartWorkflow();
  static const struct {
    const char* text;
    bool accessible;
    std::vector<std::string> window;
    const char* trace;
  } kCases[] = {
      {"0x00FF00", false, {"SetFieldAppearance 8 65280"}, "      Change label to color -- 0x00FF00"},
      {"010", false, {"SetFieldAppearance 8 8"}, "      Change label to color -- 010"},
      {"255", false, {"SetFieldAppearance 8 255"}, "      Change label to color -- 255"},
      {"", false, {"SetFieldAppearance 8 4278190080"}, "      Change label to default color"},
      {"0x00FF00", true, {}, "      Change label to color ignored for Low Vision User"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + (c.accessible ? " accessible" : ""));
    window_->accessible = c.accessible;
    CZQPropList props;
    props.SetPropText(24, c.text);
    EXPECT_TRUE(RunWith({Characteristics(8, props)}));
    EXPECT_EQ(window_->calls, c.window);
    EXPECT_EQ(ActionLines(), (std::vector<std::string>{" 0: Set Characteristics",
                                                       "    For field -- Summary (8)", c.trace}));
  }
}

TEST_F(ActionTest, FocusGoesOnlyToVisibleEnabledFields)
{
  StartWorkflow();
  static const struct {
    ZQInternalId id;
    bool moved;
  } kCases[] = {{kHidden, false}, {kLocked, false}, {8, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    engine().SetFocusSetByWorkflow(false);
    EXPECT_TRUE(RunWith({Characteristics(c.id, CZQPropList(), 1)}));
    EXPECT_EQ(window_->calls,
              c.moved ? std::vector<std::string>{"SetFocusToField " + std::to_string(c.id)} : std::vector<std::string>{});
    EXPECT_EQ(engine().IsFocusSetByWorkflow(), c.moved);
    const std::vector<std::string> lines = ActionLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "      Set focus to field"), c.moved ? 1 : 0);
  }
  EXPECT_EQ(engine().GetFocusFieldId(), 8u);
}

TEST_F(ActionTest, AFieldReferenceLabelTakesTheFieldsValue)
{
  StartWorkflow();
  fields().FindField(8)->SetValueFromText("From eight", 0);
  fields().FindField(123)->SetValueFromText("hidden pw", 0);
  static const struct {
    const char* label;
    const char* shown;
    const char* traced;
  } kCases[] = {
      {"$8$", "From eight", "From eight"},
      {"$123$", "hidden pw", "***"},
      {"$8", "$8", "$8"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    CZQPropList props;
    props.SetPropText(20, c.label);
    EXPECT_TRUE(RunWith({Characteristics(1, props, 0, 2)}));
    EXPECT_EQ(window_->calls,
              (std::vector<std::string>{"SetFieldAccess2 1", std::string("SetFieldLabel ") + c.shown}));
    EXPECT_EQ(ActionLines().back(), std::string("      Change label on field -- ") + c.traced);
  }
}

TEST_F(ActionTest, AccessOptionsAndVisibility)
{
  StartWorkflow();
  static const struct {
    ZQInternalId id;
    uint32_t access;
    std::vector<std::string> window;
  } kCases[] = {
      {8, 0, {"HideField 8", "SetFieldAccess1 8"}},
      {8, 1, {"HideField 8", "SetFieldAccess0 8"}},
      {8, 2, {"HideField 8", "SetFieldAccess2 8"}},
      {8, 3, {"HideField 8"}},
      // Read-write needs the field; the other requests go to the window.
      {99, 2, {"HideField 99"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.access));
    CZQPropList props;
    props.SetPropUnsigned(4, 0);
    EXPECT_TRUE(RunWith({Characteristics(c.id, props, 0, c.access)}));
    EXPECT_EQ(window_->calls, c.window);
  }
  EXPECT_EQ(ActionLines()[1], "      ***** No such field on schema");
}

// Closing the window from a nested run: the run that closes and the run
// around it stop, and the window closes only when the outermost run has
// returned.
TEST_F(ActionTest, CloseWindowWaitsForTheOutermostRun)
{
  StartWorkflow();
  auto outer = NewLink("Outer", 1, kSubmitBit);
  CZQActionStruct commit, close, after = Message(0, 10000, "after");
  commit.SetCommitChanges(nullptr);
  CZQCloseWndStruct one;
  close.SetCloseWindow(one);
  outer->GetIfActions().Add(&commit);
  outer->GetIfActions().Add(&after);
  auto later = NewLink("Later", 2, kSubmitBit);
  later->GetIfActions().Add(&after);
  auto inner = NewLink("Inner", 1, kAfterSubmitBit);
  inner->GetIfActions().Add(&close);
  inner->GetIfActions().Add(&after);
  Save({outer.get(), later.get(), inner.get()});
  host_->onCommit = [&] {
    const bool ok = engine().OnAfterSubmit(*window_, fields());
    host_->calls.push_back("nested run returned");
    return ok;
  };
  static const struct {
    bool closes;
    bool result;
  } kCases[] = {{true, true}, {false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.closes);
    host_->closeResult = c.closes;
    const size_t calls = host_->calls.size();
    const size_t lines = Actl().size();
    EXPECT_EQ(engine().OnSubmit(*window_, fields()), c.result);
    EXPECT_EQ(HostCalls(calls), (std::vector<std::string>{"CommitChanges", "nested run returned", "CloseWindow"}));
    EXPECT_EQ(Checked(lines), (std::vector<std::string>{"Outer (1)", "Inner (1)"}));
    const std::vector<std::string> all = Actl();
    EXPECT_EQ(all.back() == "<ACTL>                  **** Error (internal) while performing active link action",
              !c.closes);
  }
}

// A modal loop that a run opened (a dialog form) is a run scope of its own:
// a window closed by a run inside it closes when that run returns, while
// the run that opened the loop still waits for it.
TEST_F(ActionTest, CloseWindowInANestedRunScopeClosesWhenItsOwnRunReturns)
{
  StartWorkflow();
  auto outer = NewLink("Outer", 1, kSubmitBit);
  CZQActionStruct commit, close;
  commit.SetCommitChanges(nullptr);
  CZQCloseWndStruct one;
  close.SetCloseWindow(one);
  outer->GetIfActions().Add(&commit);
  auto inner = NewLink("Inner", 1, kAfterSubmitBit);
  inner->GetIfActions().Add(&close);
  Save({outer.get(), inner.get()});
  host_->closeResult = true;
  host_->onCommit = [&] {
    bool ok = false;
    {
      CActiveLinkEngine::CNestedRunScope scope;
      ok = engine().OnAfterSubmit(*window_, fields());
      host_->calls.push_back("nested run returned");
    }
    host_->calls.push_back("scope left");
    return ok;
  };
  const size_t calls = host_->calls.size();
  EXPECT_TRUE(engine().OnSubmit(*window_, fields()));
  EXPECT_EQ(HostCalls(calls),
            (std::vector<std::string>{"CommitChanges", "CloseWindow", "nested run returned", "scope left"}));
}

// Closing every window answers true with the run stopped, also when a
// window stays open (its user cancelled the save question): the submit
// around it goes on. A single window that stays open fails the run.
TEST_F(ActionTest, CloseAllWindowsAnswersTrueEvenWhenAWindowStaysOpen)
{
  StartWorkflow();
  auto link = NewLink("Closing", 1, kSubmitBit);
  CZQActionStruct close, after = Message(0, 10000, "after");
  CZQCloseWndStruct all;
  all.SetCloseAll(true);
  close.SetCloseWindow(all);
  link->GetIfActions().Add(&close);
  link->GetIfActions().Add(&after);
  auto later = NewLink("Later", 2, kSubmitBit);
  later->GetIfActions().Add(&after);
  Save({link.get(), later.get()});
  for (bool closes : {true, false}) {
    SCOPED_TRACE(closes);
    host_->closeResult = closes;
    const size_t calls = host_->calls.size();
    const size_t lines = Actl().size();
    EXPECT_TRUE(engine().OnSubmit(*window_, fields()));
    EXPECT_EQ(HostCalls(calls), (std::vector<std::string>{"CloseAllWindows"}));
    // The stop flag ends the run after the close.
    EXPECT_EQ(Checked(lines), (std::vector<std::string>{"Closing (1)"}));
    const std::vector<std::string> all = Actl();
    EXPECT_NE(all.back(), "<ACTL>                  **** Error (internal) while performing active link action");
  }
}

// A host that keeps what the Open Dialog action asks of its dialog slot:
// "RunDialogWindow <server>|<form>|<view>|<inputs>|<outputs>|<close
// box>|<opener text>".
class DialogHost : public WorkflowHost {
public:
  DialogHost(const std::string& home, int port) : WorkflowHost(home, port) {}
  bool answer = true;
  CSchemaAdapter* caller = nullptr;

  bool RunDialogWindow(CDialogWindowRequest& request) override
  {
    caller = request.pCaller;
    calls.push_back("RunDialogWindow " + std::string(request.server) + "|" + std::string(request.form) + "|" +
                    (request.pViewName ? request.pViewName->GetName() : "<null>") + "|" +
                    std::to_string(request.input.GetCount()) + "|" + std::to_string(request.output.GetCount()) +
                    "|" + (request.bCloseBox ? "1" : "0") + "|" + std::string(request.title));
    return answer;
  }
};

// The dialog's names are expanded against the window, "@" is its server
// (also when a field gives it), and the dialog slot's answer is the
// action's.
TEST_F(ActionTest, OpenDialogHandsTheDialogFormToTheHost)
{
  StartWorkflow<DialogHost>();
  auto& host = static_cast<DialogHost&>(*host_);
  form_->SetWindowIdText("W7");
  fields().FindField(8)->SetValueFromText("@", 0);
  fields().FindField(kLocked)->SetValueFromText("Ask", 0);
  static const struct {
    const char *server, *form, *view;
    int32_t mode;
    bool answer;
    const char* call;
  } kCases[] = {
      // A reference to an empty field: the form's default view.
      {"other", "Ask", "$536870914$", -1, false, "RunDialogWindow other|Ask||1|2|1|W7"},
      {"$8$", "$536870915$", "", 12, true, "RunDialogWindow localhost|Ask||1|2|1|W7"},
      {"@", "Ask", "Main", 0, true, "RunDialogWindow localhost|Ask|Main|1|2|1|W7"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    CZQOpenDlgStruct dialog;
    dialog.SetServerName(c.server);
    dialog.SetFormName(c.form);
    dialog.SetViewLabel(c.view);
    dialog.SetWindowMode(c.mode);
    CZQActionStruct input = SetFieldsAction(8, "in"), output = SetFieldsAction(8, "out");
    dialog.GetInputMapping() = *input.GetFieldAssignments();
    dialog.GetOutputMapping() = *output.GetFieldAssignments();
    dialog.GetOutputMapping().Add(output.GetFieldAssignments()->GetFieldAssignAt(0));
    CZQActionStruct open;
    open.SetOpenDialog(dialog);
    host.answer = c.answer;
    host.caller = nullptr;
    CZQStatusList status;
    EXPECT_EQ(RunAction(open, status), c.answer);
    EXPECT_EQ(HostCalls(), std::vector<std::string>{c.call});
    EXPECT_EQ(host.caller, window_.get());
    EXPECT_EQ(StatusCodes(status), "");
  }
  // The expanded names of the last run in the trace.
  EXPECT_TRUE(Traced(11, "Server: localhost")) << ActionTrace();
  EXPECT_TRUE(Traced(11, "Schema: Ask")) << ActionTrace();
  EXPECT_TRUE(Traced(11, "View: Main")) << ActionTrace();
}

TEST_F(ActionTest, TheHookSwitchesOnOnlyUnderTheTestSwitch)
{
  StartWorkflow();
  WorkflowTestHook& hook = WorkflowTestHook::Instance();
  EXPECT_FALSE(hook.SetOn(true));
  EXPECT_FALSE(hook.IsOn());
  hook.AllowTestHook(true);
  EXPECT_TRUE(hook.SetOn(true));

  // On without breakpoints: nothing waits, and the context is empty again.
  EXPECT_TRUE(RunWith({SetFields()}));
  EXPECT_EQ(std::count_if(host_->calls.begin() + calls_, host_->calls.end(),
                          [](const std::string& s) { return s.rfind("WaitForQACommand", 0) == 0; }),
            0);
  CGNString context("sentinel");
  hook.GetContextText(context);
  EXPECT_STREQ(context, "");

  // A breakpoint stops before the qualification; stepping into stops
  // before the action.
  hook.AddBreakpoint("N");
  host_->commands = {WorkflowTestHook::kCommandStepInto, WorkflowTestHook::kCommandRun};
  const size_t calls = host_->calls.size();
  EXPECT_TRUE(engine().OnSubmit(*window_, fields()));
  const std::vector<std::string> waits = HostCalls(calls);
  ASSERT_GE(waits.size(), 2u);
  EXPECT_EQ(waits[0], "WaitForQACommand Form = F\x01" "Condition = 3\x01" "Active Link = N\x01");
  EXPECT_EQ(waits[1], "WaitForQACommand Form = F\x01" "Condition = 3\x01" "Active Link = N\x01"
                      "If  Action = 1\x01" "Action Type = 2\x01");
  hook.GetContextText(context);
  EXPECT_STREQ(context, "");

  // The stop comes before the qualification is looked at: the wait, then
  // the qualification's error.
  fields().FindField(7)->SetValueFromText("Fixed", 0);
  SetQualifier(*engine().GetActiveLinkList().GetItem(0), "4\\1\\1\\7\\2\\4\\5\\Bogus\\");
  host_->commands = {WorkflowTestHook::kCommandRun};
  const size_t again = host_->calls.size();
  EXPECT_FALSE(engine().OnSubmit(*window_, fields()));
  const std::vector<std::string> order = HostCalls(again);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].rfind("WaitForQACommand ", 0), 0u);
  EXPECT_EQ(order[2].rfind("ShowMessage 2 ", 0), 0u);
  // A failed run leaves no context behind.
  hook.GetContextText(context);
  EXPECT_STREQ(context, "");
  hook.SetOn(false);
}

}  // namespace csalactiontest
