// The Run Process action and its client commands: the server form on the
// window's or a named server (the text expanded below version 6, the
// reference's lists filled from version 6 on), the command table, and
// local programs started without a shell through the consent gate, with
// their traces (password fields as "***").
#include "csalcommands.h"
#include "csalfixture.h"
#include "testpaths.h"
#include "csalprocess.h"
#include "cswfcommands.h"
#include "cswfevent.h"
#include "genlist.h"

namespace csalprocesstest {

std::vector<std::string> Items(const CGNStringList& list)
{
  std::vector<std::string> out;
  for (int i = 0; i < list.GetCount(); ++i)
    out.push_back(static_cast<const char*>(*list.GetItem(i)));
  return out;
}

TEST(RunProcessText, ServerForm)
{
  static const struct {
    const char* text;
    const char* server;  // null: not the server form
    const char* command;
  } kCases[] = {
      {"@srv:cmd a", "srv", "cmd a"},
      {"  @ \tsrv: \tcmd", "srv", "cmd"},
      {"@@:cmd", "@", "cmd"},
      {"@srv:", "srv", ""},
      // A drive letter is no server: only "@" starts the server form.
      {"C:\\tools\\x.exe a", nullptr, nullptr},
      {"@srv cmd", nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQActionStruct process;
    ASSERT_EQ(ParseServerProcess(c.text, process), c.server != nullptr);
    if (!c.server)
      continue;
    EXPECT_EQ(CZQActionStruct::kServerProcess, process.GetType());
    EXPECT_STREQ(c.server, process.GetServerName());
    EXPECT_STREQ(c.command, process.GetCommand());
  }
}

TEST(RunProcessText, SplitsArgumentsAtBlanksOutsideQuotes)
{
  static const struct {
    const char* text;
    std::vector<std::string> arguments;
  } kCases[] = {
      {"a \"b c\" \"\"d\"\"", {"a", "b c", "\"d\""}},
      {"  x\t y  ", {"x", "y"}},
      {"\"C:\\my tools\\x.exe\" -v", {"C:\\my tools\\x.exe", "-v"}},
      {"\"\" a", {"\"", "a"}},
      {"\"open", {"open"}},
      {"", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNStringList list;
    SplitCommandArguments(c.text, list);
    EXPECT_EQ(c.arguments, Items(list));
  }
}

TEST(RunProcessText, CommandArguments)
{
  static const struct {
    const char* arguments;
    const char* target;
    const char* event;
  } kEvents[] = {
      {"# refresh now", "#", "refresh"},
      {"@ \"a b  c\" rest", "@", "a b  c"},
      {"* \"say \"\"hi\"\"\"", "*", "say \"hi\""},
      {"Main \"\"\"\"", "Main", "\""},
      {"Main", "Main", ""},
  };
  for (const auto& c : kEvents) {
    SCOPED_TRACE(c.arguments);
    CGNString target("sentinel"), event("sentinel");
    ParseSendEventArguments(c.arguments, target, event);
    EXPECT_STREQ(c.target, target);
    EXPECT_STREQ(c.event, event);
  }

  EXPECT_EQ(255u, ParseReadOnlyColor("255,0,0"));
  EXPECT_EQ(256u, ParseReadOnlyColor(" 0, 1 ,0"));
  EXPECT_EQ(1u + 2 * 256 + 3 * 65536, ParseReadOnlyColor("1,2,3"));

  static const struct {
    const char* arguments;
    long number;
    const char* key;
    const char* value;
  } kSets[] = {
      {"20112 1", 20112, "", "1"},
      {" 20112-ActiveLinkLogEnabled 1", 20112, "ActiveLinkLogEnabled", "1"},
      {"23000-\"My Key\"  v w ", 23000, "My Key", "v w"},
      {"23000-\"open", 23000, "open", " "},
      {"20112 -1", 20112, "", "-1"},
      {"20112-Key", 20112, "Key", ""},
  };
  for (const auto& c : kSets) {
    SCOPED_TRACE(c.arguments);
    long number = -1;
    CGNString key("sentinel"), value("sentinel");
    ParseSetPreferenceArguments(c.arguments, number, key, value);
    EXPECT_EQ(c.number, number);
    EXPECT_STREQ(c.key, key);
    EXPECT_STREQ(c.value, value);
  }

  static const struct {
    const char* arguments;
    long number;
    const char* key;
  } kGets[] = {
      {"20112", 20112, ""},
      {"20112-Key", 20112, "Key"},
      {"20112-\"A B\"x", 20112, "A B"},
      {"20112-\"A B", 20112, "A B"},
  };
  for (const auto& c : kGets) {
    SCOPED_TRACE(c.arguments);
    long number = -1;
    CGNString key("sentinel");
    ParseGetPreferenceArguments(c.arguments, number, key);
    EXPECT_EQ(c.number, number);
    EXPECT_STREQ(c.key, key);
  }
}

// A host that records URLs, preference changes and the windows a window
// opened.
class CommandHost : public WorkflowHost {
public:
  using WorkflowHost::WorkflowHost;
  std::vector<CSchemaAdapter*> opened;  // what the sender opened
  std::vector<CSchemaAdapter*> all;
  bool changed = false;

  void OpenURL(const CGNString& url) override { calls.push_back(std::string("OpenURL ") + (const char*)url); }
  void GetWindowsOpenedFrom(const CGNString& name, CGNList& windows) override
  {
    calls.push_back(std::string("GetWindowsOpenedFrom ") + (const char*)name);
    for (CSchemaAdapter* p : opened)
      windows.AddItem(reinterpret_cast<intptr_t>(p));
  }
  void GetFormWindows(CGNList& windows) override
  {
    for (CSchemaAdapter* p : all)
      windows.AddItem(reinterpret_cast<intptr_t>(p));
  }
  bool IsWindowChanged(CSchemaAdapter*) override { return changed; }
  void ApplyLoggingPreferences(CUserPreferences*, bool, const CGNString& oldFile, const CGNString& newFile) override
  {
    calls.push_back(std::string("ApplyLoggingPreferences ") + (const char*)oldFile + " " + (const char*)newFile);
  }
};

class RunProcessTest : public WorkflowTest {
protected:
  void Start(const std::string& extra = "") { StartWorkflow<CommandHost>(extra); }
  CommandHost& host() { return static_cast<CommandHost&>(*host_); }
  void Allow(WorkflowReach reach, ConsentSetting setting = ConsentSetting::kAlways)
  {
    ASSERT_TRUE(WriteConsentSetting(host_->GetWorkspace()->GetUserIniPath(), "localhost", reach, setting));
  }

  bool RunText(const std::string& text, uint32_t version = 0)
  {
    CZQActionStruct action;
    action.SetProcess(text.c_str());
    return Run(action, version);
  }
  bool Run(CZQActionStruct& action, uint32_t version = 0) { return RunAction(action, status_, version); }

  CZQStatusList status_;
};

TEST_F(RunProcessTest, ServerFormBelowSixRunsTheExpandedText)
{
  Start();
  fields().FindField(kCount)->SetValueFromText("42", 1);
  fields().FindField(102)->SetValueFromText("secret", 1);
  EXPECT_TRUE(RunText("@@:notify $536870913$ $102$"));
  const std::vector<std::string> ran = server_.OutputLines("61 wait 0 ");
  ASSERT_EQ(1u, ran.size());
  // The command goes signed; its text ends the line.
  EXPECT_NE(std::string::npos, ran[0].find("notify 42 secret")) << ran[0];
  EXPECT_TRUE(Traced(12, "Run Process on server")) << ActionTrace();
  EXPECT_TRUE(Traced(14, "Server: localhost")) << ActionTrace();
  EXPECT_TRUE(Traced(14, "Process: notify 42 ***")) << ActionTrace();
  EXPECT_TRUE(Traced(17, "Success")) << ActionTrace();
  EXPECT_EQ(std::string::npos, ActionTrace().find("secret"));

  // A server the session does not know: the list stops, no status item.
  EXPECT_FALSE(RunText("@elsewhere:notify"));
  EXPECT_TRUE(Traced(17, "**** Error (internal) while performing active link action")) << ActionTrace();
  EXPECT_EQ(0, status_.GetCount());
}

// From version 6 the text after the server is the server's reference: the
// keyword and field value lists travel filled from the window.
TEST_F(RunProcessTest, ServerFormFromSixSendsTheFilledLists)
{
  Start();
  fields().FindField(8)->SetValueFromText("now", 1);
  EXPECT_TRUE(RunText("@@:0\\2\\AL\\1\\2\\3\\4\\5\\10\\1\\1\\4\\1\\a\\\\12\\1\\8\\4\\3\\old\\\\", 6));
  const std::vector<std::string> calls = server_.OutputLines("117 AL ");
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(0u, calls[0].find("1 2 3 time 4 keywords 1 parameters 1 wanted ")) << calls[0];
  const std::vector<std::string> params = server_.OutputLines("params 117 ");
  ASSERT_EQ(1u, params.size());
  EXPECT_NE(std::string::npos, params[0].find("now")) << params[0];
  EXPECT_EQ(std::string::npos, params[0].find("old")) << params[0];
  EXPECT_TRUE(Traced(17, "Success")) << ActionTrace();
}

TEST_F(RunProcessTest, TypeEightRunsOnTheNamedServer)
{
  Start();
  fields().FindField(kCount)->SetValueFromText("7", 1);
  CZQActionStruct action;
  action.SetServerProcess("@", "count $536870913$");
  EXPECT_TRUE(Run(action));
  const std::vector<std::string> ran = server_.OutputLines("61 wait 0 ");
  ASSERT_EQ(1u, ran.size());
  EXPECT_NE(std::string::npos, ran[0].find("count 7")) << ran[0];
}

TEST_F(RunProcessTest, LocalProgramThatCannotStartGoesOn)
{
  Start();
  Allow(WorkflowReach::kProgram);
  EXPECT_TRUE(RunText("Z:\\no\\such\\program.exe a"));
  EXPECT_TRUE(Traced(14, "Process: Z:\\no\\such\\program.exe a")) << ActionTrace();
  EXPECT_TRUE(Traced(17, "**** Failed")) << ActionTrace();
  EXPECT_TRUE(Traced(17, "Return Code: 0l")) << ActionTrace();
  // Only administrators see the error.
  EXPECT_TRUE(host_->calls.empty());
}

TEST_F(RunProcessTest, JavaScriptIsNotSupportedForAdministrators)
{
  Start("verifyuser 1 0 0\n");
  Allow(WorkflowReach::kProgram);
  EXPECT_TRUE(RunText("javascript alert(1)"));
  ASSERT_EQ(1u, host_->calls.size());
  EXPECT_EQ("ShowMessage 2 RunProcess Active Link\r\n\r\nThe following specific error(s) occurred when executing "
            "javascript alert(1)JavaScript functionality is not supported on this platform.",
            host_->calls[0]);
}

TEST_F(RunProcessTest, ARefusingGateStartsNothing)
{
  Start();
  Allow(WorkflowReach::kProgram, ConsentSetting::kNever);
  EXPECT_TRUE(RunText(zqtest::BesideTest("zcmnhelper.exe") + " args"));
  EXPECT_TRUE(Traced(12, "Run Process action - not supported")) << ActionTrace();
  EXPECT_EQ(std::string::npos, ActionTrace().find("Return Code")) << ActionTrace();
  // Without the capability the same, whatever the setting says.
  Allow(WorkflowReach::kProgram);
  host_->GetWorkspace()->GetCapabilities().Switch(8, false);
  EXPECT_TRUE(RunText(zqtest::BesideTest("zcmnhelper.exe") + " args"));
  EXPECT_TRUE(Traced(12, "Run Process action - not supported")) << ActionTrace();
}

// A program under a path with blanks, written in quotes, starts.
TEST_F(RunProcessTest, QuotedProgramPathStarts)
{
  Start();
  Allow(WorkflowReach::kProgram);
  const std::string folder = home_.path() + "\\my tools";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string program = folder + "\\zcmnhelper.exe";
  ASSERT_TRUE(CopyFileA(zqtest::BesideTest("zcmnhelper.exe").c_str(), program.c_str(), FALSE));
  EXPECT_TRUE(RunText("\"" + program + "\" args x"));
  EXPECT_TRUE(Traced(17, "Return Code: 1l")) << ActionTrace();
}

TEST_F(RunProcessTest, Commands)
{
  Start();
  Allow(WorkflowReach::kURL);
  // "new" and "current" select nothing: the same URL opens.
  EXPECT_TRUE(RunText("PERFORM-ACTION-OPEN-URL new http://example.test/a?b=1"));
  EXPECT_EQ((std::vector<std::string>{"OpenURL http://example.test/a?b=1"}), HostCalls());
  EXPECT_TRUE(RunText("perform-action-open-url http://example.test/a?b=1"));
  EXPECT_EQ((std::vector<std::string>{"OpenURL http://example.test/a?b=1"}), HostCalls());
  // Any other scheme is a program, and asks as one: nobody can be asked.
  EXPECT_TRUE(RunText("PERFORM-ACTION-OPEN-URL file:///c:/windows/notepad.exe"));
  EXPECT_TRUE(HostCalls().empty());
  EXPECT_TRUE(Traced(12, "Run Process action - not supported")) << ActionTrace();

  EXPECT_TRUE(RunText("SET-RO-COLOR 255,0,0"));
  EXPECT_EQ(255u, engine().GetColor());

  // No argument: nothing, and the list goes on.
  EXPECT_TRUE(RunText("PERFORM-ACTION-TABLE-NEXT-CHUNK"));
  // An empty preference command stops the list.
  EXPECT_FALSE(RunText("PERFORM-ACTION-SET-PREFERENCE"));
}

TEST_F(RunProcessTest, SetPreferenceWritesTheTableKeyAndApplies)
{
  Start();
  EXPECT_TRUE(RunText("PERFORM-ACTION-SET-PREFERENCE 20112 1"));
  CGNString value;
  EXPECT_TRUE(GetPreferenceCommand(host_->GetWorkspace(), 20112, value, CGNString()));
  EXPECT_STREQ("1", value);
  const std::string profile = ReadAll(static_cast<const char*>(host_->GetWorkspace()->GetUserIniPath()));
  EXPECT_NE(std::string::npos, profile.find("[Logging]")) << profile;
  EXPECT_NE(std::string::npos, profile.find("ActiveLinkLogEnabled=1")) << profile;
  EXPECT_EQ((std::vector<std::string>{"ApplyLoggingPreferences workflow.log workflow.log"}), HostCalls());

  // A number outside the table is refused with a warning.
  EXPECT_TRUE(RunText("PERFORM-ACTION-SET-PREFERENCE 99999 1"));
  EXPECT_EQ("1/26273 ", StatusCodes(status_));
  EXPECT_TRUE(HostCalls().empty());
  // A file preference asks first: nobody can be asked, nothing changes.
  EXPECT_TRUE(RunText("PERFORM-ACTION-SET-PREFERENCE 20116 C:\\elsewhere.log"));
  EXPECT_TRUE(HostCalls().empty());
  GetPreferenceCommand(host_->GetWorkspace(), 20116, value, CGNString());
  EXPECT_STRNE("C:\\elsewhere.log", value);
}

TEST_F(RunProcessTest, ActiveLinkCommandRunsTheMasksEvent)
{
  Start();
  auto loaded = NewLink("Loaded", 1, 0x40000);
  auto focus = NewLink("Focus", 2, 8192);
  Save({loaded.get(), focus.get()});
  EXPECT_TRUE(RunText("PERFORM-ACTION-ACTIVE-LINK 0x40000"));
  EXPECT_EQ((std::vector<std::string>{"Loaded (1)"}), Checked(0)) << ActionTrace();
  EXPECT_TRUE(Traced(12, "Current Window - Active Link -- 262144")) << ActionTrace();
  // A field's event without a field runs nothing.
  const size_t before = Checked(0).size();
  EXPECT_TRUE(RunText("PERFORM-ACTION-ACTIVE-LINK 8192"));
  EXPECT_EQ(before, Checked(0).size());
  // A mask of no event.
  EXPECT_TRUE(RunText("PERFORM-ACTION-ACTIVE-LINK 0x20000000"));
  EXPECT_TRUE(Traced(12, "*** Action is not recognized - no action taken")) << ActionTrace();
}

// "#" reaches the windows the sender opened, each running "On Event" with
// the event current.
TEST_F(RunProcessTest, SendEventReachesTheWindowsTheSenderOpened)
{
  Start();
  auto onEvent = NewLink("OnEvent", 1, 0x100000);
  CZQActionStruct set = SetFields();
  onEvent->GetIfActions().Add(&set);
  Save({onEvent.get()});
  form_->SetWindowIdText("Sender");
  WorkflowWindow first(host_.get(), form_.get()), second(host_.get(), form_.get());
  host().opened = {&first, &second};
  EXPECT_TRUE(RunText("PERFORM-ACTION-SEND-EVENT # \"a \"\"b\"\" c\""));
  EXPECT_EQ((std::vector<std::string>{"GetWindowsOpenedFrom Sender"}), HostCalls());
  EXPECT_EQ((std::vector<std::string>{"SetFieldValue 8"}), first.calls);
  EXPECT_EQ((std::vector<std::string>{"SetFieldValue 8"}), second.calls);
  EXPECT_TRUE(window_->calls.empty());
  EXPECT_EQ(nullptr, GetCurrentWorkflowEvent());
}

}  // namespace csalprocesstest
