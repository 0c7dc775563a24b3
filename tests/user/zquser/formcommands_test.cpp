// Workflow beyond the window, in real form windows as the program runs
// it: links of form Sample kept on the test server and read through the
// definition cache, each run by a click of its own button ("On Control").
// Run Process on the server and on the user's machine, the client's own
// commands, Set Fields from a process, Direct SQL and DDE; what each leaves
// in the windows, on the server, in the profile, at the browser and in the
// workflow log.
#include <sstream>

#include "csalengine.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "cswfconsent.h"
#include "dialoganswerer.h"
#include "fieldhost.h"
#include "formflowtest.h"
#include "tablefieldtest.h"
#include "testpaths.h"
#include "usrtable.h"

namespace formcommandstest {

using formflowtest::kSummary;

constexpr uint32_t kFirstButton = 536870920;

class FormCommandsTest : public formflowtest::WorkflowFlowTest {
protected:
  // The action each button's link runs (a fixture action: "process
  // <command>", "setprocess <field> <command>", ...), button n (from 0)
  // being field kFirstButton + n; and further fixture lines.
  virtual std::vector<std::string> Actions() const = 0;
  virtual std::string MoreLines() const { return ""; }

  std::string ExtraForms() const override
  {
    std::string forms = FormFlowTest::ExtraForms();
    std::string buttons, links;
    const std::vector<std::string> actions = Actions();
    for (size_t i = 0; i < actions.size(); ++i) {
      const std::string id = std::to_string(kFirstButton + i);
      buttons += "field " + id + " control Button" + std::to_string(i) + "\n";
      links += "activelink Button" + std::to_string(i) + " Sample execute=1 control=" + id + "\naction " + actions[i] +
               "\n";
    }
    forms.insert(forms.find("vui "), buttons);
    return forms + links + "info 101 integer " + std::to_string(ExportVersion()) + "\n" + MoreLines();
  }
  // The servers's export version: from 6 a process on a server is the
  // server's reference to it.
  virtual int ExportVersion() const { return 5; }
  // A click of button n in the window: its symbol's message, as the button
  // sends it.
  void Click(CMDIFormView* view, size_t n)
  {
    view->SendMessage(WM_USER + 1002, 0, LPARAM(ControlSymbol(kFirstButton + uint32_t(n), view)));
    ctltest::Pump(30);
  }
  void Click(size_t n) { Click(view_, n); }
  // The windows belong to a session of the program, which someone can be
  // asked in, its default one.
  void SetUp() override
  {
    WorkflowFlowTest::SetUp();
    session_ = std::make_unique<CQDKSession>(nullptr, 1, nullptr, 1, 1);
    ConnectWorkspace(*session_->GetWorkspace(), home_.path(), server_.port(), "en_US");
    session_->GetWorkspace()->GetServer("localhost")->SetTcpPort(server_.port());
    app_.SetDefaultSession(session_.get());
    windowSession_ = session_.get();
  }
  void TearDown() override
  {
    CloseChildren();
    CZQStatusList status;
    session_->GetWorkspace()->GetSession().Terminate(status);
    app_.SetDefaultSession(qdk_.get());
    windowSession_ = nullptr;
    session_.reset();
    WorkflowFlowTest::TearDown();
  }
  void Allow(WorkflowReach reach, ConsentSetting setting = ConsentSetting::kAlways)
  {
    ASSERT_TRUE(WriteConsentSetting(session_->GetWorkspace()->GetUserIniPath(), "localhost", reach, setting));
  }
  // The commands the server ran so far.
  std::vector<std::string> ServerRuns() const { return server_.OutputLines("61 wait 0 "); }
  // The workflow log's action lines without their "<ACTL> " prefix, from
  // line `from` on.
  std::vector<std::string> ActionLines(size_t from = 0) const
  {
    std::vector<std::string> lines;
    std::istringstream in(Trace());
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      const size_t at = line.find("<ACTL> ");
      if (at != std::string::npos)
        lines.push_back(line.substr(at + 7));
    }
    return std::vector<std::string>(lines.begin() + std::min(from, lines.size()), lines.end());
  }
  // Whether the log has the line at the indent from line `from` on.
  bool Traced(int nIndent, const std::string& text, size_t from = 0) const
  {
    const std::vector<std::string> lines = ActionLines(from);
    return std::find(lines.begin(), lines.end(), std::string(size_t(nIndent), ' ') + text) != lines.end();
  }
  std::string Log(size_t from = 0) const
  {
    std::string out;
    for (const std::string& s : ActionLines(from))
      out += s + "\n";
    return out;
  }
  CActiveLinkEngine& Engine() { return *doc_->GetSchema()->GetActiveLinkEngine(); }
  // "<caption>|<text of each control>|..." of a dialog the program shows.
  static bool ReadDialog(HWND h, std::string& record)
  {
    char cls[16] = "";
    GetClassNameA(h, cls, sizeof cls);
    if (strcmp(cls, "#32770") != 0)
      return false;
    record = ctltest::TextOf(h) + "|";
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      record += ctltest::TextOf(c) + "|";
    return true;
  }
  // The dialogs answered so far, waiting a while for the n-th.
  static const std::vector<std::string>& Shown(const ctltest::DialogAnswerer& dialogs, size_t n)
  {
    mainframetest::PumpUntil([&] { return dialogs.shown.size() >= n; }, 5000);
    return dialogs.shown;
  }

  std::unique_ptr<CQDKSession> session_;
};

// Commands on the window's server: the text expanded against the window
// below export version 6.
class ServerProcessTest : public FormCommandsTest {
protected:
  std::vector<std::string> Actions() const override { return {"process @@:notify $8$", "process @elsewhere:notify"}; }
};

TEST_F(ServerProcessTest, RunsOnTheWindowsServerWithTheTextExpanded)
{
  Open(1);
  Enter(kSummary, "Fan loud");
  Click(0);
  const std::vector<std::string> ran = ServerRuns();
  ASSERT_EQ(1u, ran.size()) << Log();
  EXPECT_NE(std::string::npos, ran[0].find("notify Fan loud")) << ran[0];
  EXPECT_TRUE(Traced(12, "Run Process on server")) << Log();
  EXPECT_TRUE(Traced(14, "Server: localhost")) << Log();
  EXPECT_TRUE(Traced(14, "Process: notify Fan loud")) << Log();
  EXPECT_TRUE(Traced(17, "Success")) << Log();

  // A server the session does not know: nothing runs.
  const size_t before = ActionLines().size();
  Click(1);
  EXPECT_EQ(1u, ServerRuns().size());
  EXPECT_TRUE(Traced(17, "**** Error (internal) while performing active link action", before)) << Log(before);
}

// From export version 6 the text after the server is the server's
// reference to the process: its field list goes filled from the window.
class ServerReferenceTest : public FormCommandsTest {
protected:
  std::vector<std::string> Actions() const override
  {
    return {"process @@:0\\2\\AL\\1\\2\\3\\4\\5\\10\\1\\1\\4\\1\\a\\\\12\\1\\8\\4\\3\\old\\\\"};
  }
  int ExportVersion() const override { return 6; }
};

TEST_F(ServerReferenceTest, SendsTheKeywordAndFieldListsFilledFromTheWindow)
{
  Open(1);
  Enter(kSummary, "now");
  Click(0);
  const std::vector<std::string> calls = server_.OutputLines("117 AL ");
  ASSERT_EQ(1u, calls.size()) << Log();
  EXPECT_EQ(0u, calls[0].find("1 2 3 time 4 keywords 1 parameters 1 wanted ")) << calls[0];
  const std::vector<std::string> params = server_.OutputLines("params 117 ");
  ASSERT_EQ(1u, params.size());
  EXPECT_NE(std::string::npos, params[0].find("now")) << params[0];
  EXPECT_EQ(std::string::npos, params[0].find("old")) << params[0];
  EXPECT_TRUE(ServerRuns().empty());
}

// The client's own commands, each on a button.
class ClientCommandTest : public FormCommandsTest {
protected:
  std::vector<std::string> Actions() const override
  {
    return {"process PERFORM-ACTION-OPEN-URL new http://example.test/a?b=1",
            "process perform-action-open-url http://example.test/a?b=1", "process SET-RO-COLOR 255,0,0",
            "process PERFORM-ACTION-ACTIVE-LINK 0x40000", "process PERFORM-ACTION-ACTIVE-LINK 8192",
            "process PERFORM-ACTION-SET-PREFERENCE 20112 0"};
  }
  // On Loaded, and a field's On Gain Focus.
  std::string MoreLines() const override
  {
    return "activelink Loaded Sample execute=262144\naction process @@:loaded\n"
           "activelink Focus Sample execute=8192 field=8\naction process @@:focus\n";
  }
  size_t Runs(const std::string& command) const
  {
    size_t n = 0;
    for (const std::string& line : ServerRuns())
      n += line.size() >= command.size() && line.compare(line.size() - command.size(), command.size(), command) == 0;
    return n;
  }
};

// "new" selects nothing: both buttons open the same URL in the browser.
TEST_F(ClientCommandTest, OpenUrlOpensTheSameUrlWithOrWithoutNew)
{
  fieldhost::BrowserStub browser;
  Allow(WorkflowReach::kURL);
  Open(1);
  Click(0);
  ASSERT_EQ(1u, browser.Opened(1).size()) << Log();
  Click(1);
  EXPECT_EQ((std::vector<std::string>{"http://example.test/a?b=1", "http://example.test/a?b=1"}), browser.Opened(2));
}

TEST_F(ClientCommandTest, ReadOnlyColourAndActiveLinksByMask)
{
  Open(1);
  Click(2);
  EXPECT_EQ(255u, Engine().GetColor());

  // The window's open ran On Loaded once; the command runs it again.
  ASSERT_EQ(1u, Runs("loaded")) << Log();
  size_t before = ActionLines().size();
  Click(3);
  EXPECT_EQ(2u, Runs("loaded")) << Log(before);
  EXPECT_TRUE(Traced(12, "Current Window - Active Link -- 262144", before)) << Log(before);
  // On Gain Focus belongs to a field: without one nothing runs.
  before = ActionLines().size();
  Click(4);
  EXPECT_TRUE(Traced(12, "Current Window - Active Link -- 8192", before)) << Log(before);
  EXPECT_EQ(0u, Runs("focus"));
  EXPECT_EQ(std::string::npos, Log(before).find("Checking Focus")) << Log(before);
}

// 20112 is "ActiveLinkLogEnabled" of section "Logging": written to the
// profile, and the program's workflow log follows it.
TEST_F(ClientCommandTest, SetPreferenceWritesTheKeyAndTheLogFollows)
{
  Open(1);
  ASSERT_TRUE(GetWorkflowLog().IsActiveLinkLogOn());
  Click(5);
  EXPECT_EQ("0", IniValue("Logging", "ActiveLinkLogEnabled"));
  EXPECT_FALSE(GetWorkflowLog().IsActiveLinkLogOn());
}

// SEND-EVENT to "#": the windows this one opened run their On Event links
// with the event, its quoted blanks kept and each doubled quote one; a
// window opened otherwise, and the sender, do not.
class SendEventTest : public FormCommandsTest {
protected:
  std::vector<std::string> Actions() const override
  {
    return {"process PERFORM-ACTION-SEND-EVENT # \"a \"\"b\"\" c\""};
  }
  std::string MoreLines() const override
  {
    return "activelink OnEvent Sample execute=1048576\naction process @@:got $-31$ from $-32$\n";
  }
};

TEST_F(SendEventTest, ReachesTheTwoWindowsTheSenderOpened)
{
  Open(1);
  const std::string sender = static_cast<const char*>(doc_->GetSchema()->GetWindowIdText());
  ASSERT_EQ(0u, sender.find("0x")) << sender;
  for (int i = 0; i < 2; ++i) {
    COpenWindowInfo info;
    info.SetSession(session_.get());
    info.SetParentWindowId(CGNString(sender.c_str()));
    ASSERT_NE(nullptr, app_.OpenSearchWindow("Sample", "localhost", info, &status_)) << StatusText();
  }
  ASSERT_NE(nullptr, OpenWindow("Sample", 2));
  EXPECT_EQ(4u, StackedForms().size());
  Click(view_, 0);
  const std::vector<std::string> ran = ServerRuns();
  ASSERT_EQ(2u, ran.size()) << Log();
  for (const std::string& line : ran)
    EXPECT_NE(std::string::npos, line.find("got a \"b\" c from " + sender)) << line;
}

// Programs on the user's machine, started through the consent gate.
class LocalProgramTest : public FormCommandsTest {
protected:
  std::vector<std::string> Actions() const override
  {
    return {"process Z:\\no\\such\\program.exe a", "process javascript alert(1)",
            "process \"" + Program() + "\" args x"};
  }
  // The user is an administrator: errors come with their details.
  std::string MoreLines() const override { return "verifyuser 1 0 0\n"; }
  // The helper program in a folder whose name has a blank.
  std::string Program() const { return home_.path() + "\\my tools\\zcmnhelper.exe"; }
};

TEST_F(LocalProgramTest, OneThatCannotStartFailsAndTheListGoesOn)
{
  Allow(WorkflowReach::kProgram);
  Open(1);
  ctltest::DialogAnswerer errors(ReadDialog);
  Click(0);
  EXPECT_TRUE(Traced(14, "Process: Z:\\no\\such\\program.exe a")) << Log();
  EXPECT_TRUE(Traced(17, "**** Failed")) << Log();
  EXPECT_TRUE(Traced(17, "Return Code: 0l")) << Log();
  ASSERT_EQ(1u, Shown(errors, 1).size());
  EXPECT_EQ(0u, errors.shown[0].find("RunProcess Active Link|")) << errors.shown[0];
  EXPECT_NE(std::string::npos, errors.shown[0].find("The following specific error(s) occurred when executing "
                                                    "Z:\\no\\such\\program.exe a"))
      << errors.shown[0];

  // JavaScript: the details say it is not supported.
  Click(1);
  ASSERT_EQ(2u, Shown(errors, 2).size());
  EXPECT_NE(std::string::npos, errors.shown[1].find("JavaScript functionality is not supported on this platform."))
      << errors.shown[1];
}

TEST_F(LocalProgramTest, AQuotedPathWithBlanksStartsAndARefusingGateStartsNothing)
{
  CreateDirectoryA((home_.path() + "\\my tools").c_str(), nullptr);
  ASSERT_TRUE(CopyFileA(zqtest::BesideTest("zcmnhelper.exe").c_str(), Program().c_str(), FALSE));
  Allow(WorkflowReach::kProgram);
  Open(1);
  Click(2);
  EXPECT_TRUE(Traced(14, "Process: \"" + Program() + "\" args x")) << Log();
  EXPECT_TRUE(Traced(17, "Return Code: 1l")) << Log();

  Allow(WorkflowReach::kProgram, ConsentSetting::kNever);
  const size_t before = ActionLines().size();
  Click(2);
  EXPECT_TRUE(Traced(12, "Run Process action - not supported", before)) << Log(before);
  EXPECT_EQ(std::string::npos, Log(before).find("Return Code")) << Log(before);
}

// Set Fields from a process: a program's output, its failure, the client's
// own commands answering from the window, and a command line split into
// arguments (the helper writes each argument in brackets on a line).
class ProcessSourceTest : public FormCommandsTest {
protected:
  std::vector<std::string> Actions() const override
  {
    const std::string helper = "\"" + zqtest::BesideTest("zcmnhelper.exe") + "\"";
    return {"setprocess 8 " + helper + " exit 0 hello", "setprocess 8 " + helper + " exit 2 oops",
            "setprocess 8 GET-CHANGE-FLAG", "setprocess 8 " + helper + " args a \"b c\" \"\"d\"\"",
            "setprocess 7 APPLICATION-COPY-FIELD-VALUE 8", "process SET-CHANGE-FLAG 1", "process SET-CHANGE-FLAG 0"};
  }
};

TEST_F(ProcessSourceTest, OutputFailureAndTheClientsOwnCommands)
{
  Allow(WorkflowReach::kProgram);
  Open(1);
  Click(0);
  EXPECT_EQ("hello", Value(kSummary)) << Log();

  // Exit code 2: the action fails, its output in the message.
  Click(1);
  EXPECT_EQ("hello", Value(kSummary));
  ASSERT_EQ(1u, app_.boxes.size()) << Log();
  EXPECT_NE(std::string::npos, app_.boxes[0].find("Set fields active link running a process failed")) << app_.boxes[0];
  EXPECT_NE(std::string::npos, app_.boxes[0].find("oops")) << app_.boxes[0];

  // The change flag as workflow set it, and cleared.
  Click(5);
  Click(2);
  EXPECT_EQ("1", Value(kSummary));
  Click(6);
  Click(2);
  EXPECT_EQ("0", Value(kSummary));

  Click(3);
  EXPECT_EQ("[a]\n[b c]\n[\"d\"]\n", Value(kSummary));

  // One field id is no copy: its own target gets 1 (Assigned), Summary
  // stays.
  Click(4);
  EXPECT_EQ("Assigned", Value(formflowtest::kStatus));
  EXPECT_EQ("[a]\n[b c]\n[\"d\"]\n", Value(kSummary));
  EXPECT_EQ(1u, app_.boxes.size());
}

// GET-CHANGE-FLAG answers with the change flag of the window whose link
// runs it, whichever window the user works in.
TEST_F(ProcessSourceTest, TheChangeFlagIsTheRunningWindowsOwn)
{
  Open(1);
  CMDIFormView* first = view_;
  CMDIFormDoc* firstDoc = doc_;
  Click(first, 5);
  // A second window, unchanged, is the one the user works in.
  Open(1);
  ASSERT_NE(firstDoc, doc_);
  ASSERT_EQ(static_cast<CSchemaAdapter*>(view_->GetSchemaAdapter()), session_->GetCurrentWindow());
  Click(first, 2);
  CGNString text;
  firstDoc->GetSchema()->FindFieldInstance(kSummary)->GetValueText(text);
  EXPECT_STREQ("1", text);
  // The other way round: the first window cleared, the working one set.
  Click(first, 6);
  Click(view_, 5);
  Click(first, 2);
  firstDoc->GetSchema()->FindFieldInstance(kSummary)->GetValueText(text);
  EXPECT_STREQ("0", text);
}

// PERFORM-ACTION-TABLE-REFRESH on a table field of the window: the table
// reloads from the start row with the count's rows ("0" starts at row 1,
// no count keeps the table's chunk size: none here, every row), as the
// server is asked.
class TableRefreshTest : public FormCommandsTest {
protected:
  static constexpr uint32_t kTable = 536870930;
  std::vector<std::string> Actions() const override
  {
    return {"process PERFORM-ACTION-TABLE-REFRESH 536870930 11 5", "process PERFORM-ACTION-TABLE-REFRESH 536870930 0"};
  }
  std::string ExtraForms() const override
  {
    std::string forms = FormCommandsTest::ExtraForms();
    forms.insert(forms.find("vui "), "field 536870930 table Lines\ntablelimit Lines@localhost - 25\n"
                                     "field 536870931 column Line Summary\ncolumnlimit 8 0\n"
                                     "displayprop 536870912 221 uint:1\n");
    return forms;
  }
  std::string MoreLines() const override
  {
    return "form Lines\nfield 1 char Request ID\nfield 8 char Summary\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\ngenerate 60\n";
  }
  // The table's requests that reached the server: "<first>/<max>".
  std::vector<std::string> ChunkRequests() const { return tabletest::ChunkRequests(server_); }
};

TEST_F(TableRefreshTest, ReloadsTheRangeTheCommandGives)
{
  Open(1);
  auto* table = new UsrTableSymbol(view_, view_->GetSymbolList(), RECT{300, 60, 590, 300}, 1);
  view_->GetSymbolList()->AddChild(table);
  doc_->GetSchema()->FindFieldInstance(kTable)->SetWindowLink(static_cast<SymbolBase*>(table));
  const size_t before = ChunkRequests().size();
  Click(0);
  EXPECT_EQ(5u, table->GetRowCount());
  Click(1);
  EXPECT_EQ(60u, table->GetRowCount());
  const std::vector<std::string> asked = ChunkRequests();
  ASSERT_LE(before, asked.size());
  EXPECT_EQ((std::vector<std::string>{"10/5", "0/0"}), std::vector<std::string>(asked.begin() + long(before), asked.end()))
      << Log();
}

// Direct SQL on the window's server ("@"): the values quoted as the
// statement needs, the rows the server answers change nothing.
class DirectSqlTest : public FormCommandsTest {
protected:
  std::vector<std::string> Actions() const override { return {"sql @ UPDATE t SET a = '$8$' WHERE b = 1"}; }
  std::string MoreLines() const override { return "sqlrow 4 row one\nsqlrow 4 row two\n"; }
};

TEST_F(DirectSqlTest, RunsOnTheWindowsServerAndTheRowsChangeNothing)
{
  Open(1);
  Enter(kSummary, "it's");
  const std::string status = Value(formflowtest::kStatus);
  Click(0);
  const std::vector<std::string> ran = server_.OutputLines("59 max 0 ");
  ASSERT_EQ(1u, ran.size()) << Log();
  EXPECT_NE(std::string::npos, ran[0].find("UPDATE t SET a = 'it''s' WHERE b = 1")) << ran[0];
  EXPECT_TRUE(Traced(14, "Server: localhost")) << Log();
  EXPECT_EQ("it's", Value(kSummary));
  EXPECT_EQ(status, Value(formflowtest::kStatus));
}

// A DDE action whose code is no transaction the client knows: its six
// parts traced, sent as it stands and refused; the administrator reads
// why, and the window's user is told the action failed.
class DdeActionTest : public FormCommandsTest {
protected:
  std::vector<std::string> Actions() const override { return {"dde ZQTESTDDE T$8$ 4 item [cmd]"}; }
  std::string MoreLines() const override { return "verifyuser 1 0 0\n"; }
};

TEST_F(DdeActionTest, AnUnknownCodeTracesItsSixPartsAndIsStillSent)
{
  Allow(WorkflowReach::kDDE);
  Open(1);
  Enter(kSummary, "x");
  ctltest::DialogAnswerer errors(ReadDialog);
  Click(0);
  const std::vector<std::string> lines = ActionLines();
  const auto at = std::find(lines.begin(), lines.end(), "              Service - ZQTESTDDE");
  ASSERT_NE(lines.end(), at) << Log();
  EXPECT_EQ((std::vector<std::string>{"              Service - ZQTESTDDE", "              Topic - Tx",
                                      "              Action - DDE unrecognized xaction type",
                                      "              Path to Program - ", "              Command - [cmd]",
                                      "              Item - item"}),
            std::vector<std::string>(at, std::min(at + 6, lines.end())));
  // The administrator's dialog says why; the message every user gets
  // names the link and the service.
  ASSERT_EQ(1u, Shown(errors, 1).size());
  EXPECT_EQ("DDE Active Link.|Problem:|DDE action failed: |Hint:|Press Details to display the error message|Details:|"
            "DDE unrecognized xaction type|OK|Cancel|Show &Details|",
            errors.shown[0]);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_NE(std::string::npos, app_.boxes[0].find("The DDE action of active link Button0 to service ZQTESTDDE failed."))
      << app_.boxes[0];
}

}  // namespace formcommandstest
