// The Open Window action beyond its dialog: search and submit windows
// filled from the window, the windows of the entries a qualification finds
// (their panes and modes, the columns and chunk the search asks for, the
// no-match rules), display-only forms that are never searched, and reports
// of the found entries to their destinations, with the consent gate for
// the files workflow names.
#include "csalfixture.h"
#include "csalopenwin.h"
#include "csmsg.h"
#include "cswfconsent.h"
#include "zfcmember.h"
#include "zfcopenwnd.h"

#include <fstream>

namespace openwintest {

// Forms the action opens: T with two requests and a second view that pages
// its list and maps field 7's values, N without field 8, D display-only.
std::string OpenWindowForms()
{
  return "form T\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "vui 536870920 Paged\nvuilabel 536870920 Paged\nvuiprop 536870920 5005 int:1\n"
         "vuiprop 536870920 216 7\\1\\0\\255\n"
         "field 1 char Request ID\nfield 7 selection Status\nnames New|Assigned\n"
         "field 8 char Short Description\n"
         "entry\n7 0\n8 alpha\nentry\n7 1\n8 beta\n"
         "form N\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nfield 536870913 char Other\nentry\n536870913 x\n"
         "form D\nkind 4\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nfield 8 char Note\nentry\n8 shown\n";
}

// The program's prompt of the consent gate: answers as told, records the
// paths it was asked for.
class FilePrompt : public CWorkflowConsentPrompt {
public:
  ConsentAnswer answer = ConsentAnswer::kAllowOnce;
  std::vector<std::string> asked;
  ConsentAnswer AskWorkflowConsent(const WorkflowConsentRequest& r) override
  {
    asked.push_back(static_cast<const char*>(r.target));
    return answer;
  }
};

// A host that keeps what Open Window asks of the program's slots.
class OpenWindowHost : public WorkflowHost {
public:
  using WorkflowHost::WorkflowHost;
  bool answer = true;
  std::vector<COpenWindowReportStep> steps;  // what ReadReportSteps reads
  std::string supportFile;                   // GetSupportFile's copy
  std::string reportText;                    // GetReportText's text
  CSchemaAdapter* inputSource = nullptr;

  // "<search|submit> <form>|<server>|<view>|fill <override><defaults>|
  // inputs <n>|workflow <flag>|parent <id>"
  bool OpenSearchWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) override
  {
    return LogOpen("OpenSearchWindow", form, server, info);
  }
  bool OpenSubmitWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info) override
  {
    return LogOpen("OpenSubmitWindow", form, server, info);
  }
  // "OpenEntriesWindow <form>|<server>|<view>|<entry ids>|poll <n>|display
  // <flag>|sort <id>/<order>...|panes <results only><hide results>|direct
  // <flag>|matches <n>|search <text>"
  bool OpenEntriesWindow(const CGNString& form, const CGNString& server, CZQEntryListFieldValueList& entries,
                         int nPoll, bool bDisplay, CZQSortList& sort, COpenWindowInfo& info) override
  {
    std::string ids;
    for (int i = 0; i < entries.GetCount(); ++i) {
      CGNString id;
      entries.GetItem(i)->GetEntryId().ToText(id);
      ids += std::string(i ? "," : "") + static_cast<const char*>(id);
    }
    std::string order;
    for (int i = 0; i < sort.GetCount(); ++i)
      order += " " + std::to_string(sort.GetSortAt(i)->GetFieldId()) + "/" +
               std::to_string(sort.GetSortAt(i)->GetSortOrder());
    calls.push_back(std::string("OpenEntriesWindow ") + static_cast<const char*>(form) + "|" +
                    static_cast<const char*>(server) + "|" + ViewOf(info) + "|" + ids + "|poll " +
                    std::to_string(nPoll) + "|display " + (bDisplay ? "1" : "0") + "|sort" + order + "|panes " +
                    (info.GetResultsOnly() ? "1" : "0") + (info.GetHideResults() ? "1" : "0") + "|direct " +
                    (info.GetDirect() ? "1" : "0") + "|matches " + std::to_string(info.GetMatchCount()) +
                    "|search " + static_cast<const char*>(*info.GetSearchText()));
    return answer;
  }
  bool ReadReportSteps(const CGNString& text, std::vector<COpenWindowReportStep>& out) override
  {
    calls.push_back(std::string("ReadReportSteps ") + static_cast<const char*>(text));
    out = steps;
    return true;
  }
  bool GetReportText(const CGNString& name, CGNString& text) override
  {
    calls.push_back(std::string("GetReportText ") + static_cast<const char*>(name));
    text = reportText.c_str();
    return !reportText.empty();
  }
  bool GetSupportFile(CZQServer&, const CGNString& object, int nType, int nId, const CGNString& extension,
                      CGNString& path) override
  {
    calls.push_back(std::string("GetSupportFile ") + static_cast<const char*>(object) + " " + std::to_string(nType) +
                    " " + std::to_string(nId) + " " + static_cast<const char*>(extension));
    path = supportFile.c_str();
    return !supportFile.empty();
  }
  // "RunReport <destination>|<form>|<entries>|<file>|<append>|<title>|sort
  // <id>/<descending>...|<query text>"
  bool RunReportToDestination(int nDestination, const CReportDefinition& definition, CZQServer&,
                              const CGNString& form, const CZQEntryListList& entries, const CFieldIdTextList&,
                              const CGNString& queryText, const CGNString& file, bool bAppend) override
  {
    std::string order;
    for (int i = 0; i < definition.m_sort.GetCount(); ++i)
      order += " " + std::to_string(definition.m_sort.GetItem(i)->m_fieldId) + "/" +
               (definition.m_sort.GetItem(i)->m_bDescending ? "d" : "a");
    calls.push_back("RunReport " + std::to_string(nDestination) + "|" + static_cast<const char*>(form) + "|" +
                    std::to_string(entries.GetCount()) + "|" + static_cast<const char*>(file) + "|" +
                    (bAppend ? "1" : "0") + "|" + static_cast<const char*>(definition.m_title) + "|sort" + order +
                    "|" + (definition.m_pQualification ? "qualified" : "-") + "|" +
                    static_cast<const char*>(queryText));
    return answer;
  }
  bool RunExternalReport(CZQServer&, const CGNString& form, const COpenWindowReportStep& step, CZQQualifier&,
                         const CZQEntryListList& entries, CZQSortList&) override
  {
    calls.push_back(std::string("RunExternalReport ") + static_cast<const char*>(form) + "|" +
                    static_cast<const char*>(step.name) + "|" + std::to_string(step.nType) + "|" +
                    static_cast<const char*>(step.destination) + "|" + std::to_string(entries.GetCount()));
    return answer;
  }

private:
  static std::string ViewOf(COpenWindowInfo& info)
  {
    return info.GetViewName() ? info.GetViewName()->GetName() : "<null>";
  }
  bool LogOpen(const char* pszSlot, const CGNString& form, const CGNString& server, COpenWindowInfo& info)
  {
    inputSource = info.GetInputSource();
    calls.push_back(std::string(pszSlot) + " " + static_cast<const char*>(form) + "|" +
                    static_cast<const char*>(server) + "|" + ViewOf(info) + "|fill " +
                    (info.GetOverrideFill() ? "1" : "0") + (info.GetFillDefaults() ? "1" : "0") + "|inputs " +
                    std::to_string(info.GetFieldAssignments() ? info.GetFieldAssignments()->GetCount() : -1) +
                    "|workflow " + (info.GetFromWorkflow() ? "1" : "0") + "|parent " +
                    static_cast<const char*>(*info.GetParentWindowId()));
    return answer;
  }
};

class OpenWindowTest : public WorkflowTest {
protected:
  void SetUp() override
  {
    StartWorkflow<OpenWindowHost>(OpenWindowForms());
    form_->SetWindowIdText("W1");
    host_->interactive = true;
    SetWorkflowConsentPrompt(&prompt_);
  }
  void TearDown() override
  {
    SetWorkflowConsentPrompt(nullptr);
    WorkflowTest::TearDown();
  }
  OpenWindowHost& host() { return static_cast<OpenWindowHost&>(*host_); }

  bool Run(const CZQOpenDlgStruct& open, CZQStatusList& status)
  {
    CZQActionStruct action;
    action.SetOpenDialog(open);
    return RunAction(action, status);
  }
  // The server's log lines with the prefix written since the mark.
  std::vector<std::string> ServerLines(const std::string& prefix, size_t from) const
  {
    std::vector<std::string> all = server_.OutputLines(prefix);
    return std::vector<std::string>(all.begin() + std::min(from, all.size()), all.end());
  }
  size_t ServerMark(const std::string& prefix) const { return server_.OutputLines(prefix).size(); }

  FilePrompt prompt_;
};

// Modes 1 and 2 open their window on the form with the window's values to
// come, and ask the server nothing; no input values: the form's defaults.
TEST_F(OpenWindowTest, SearchAndSubmitWindowsOpenWithoutAQuery)
{
  static const struct {
    int32_t mode;
    int inputs;
    const char* call;
  } kCases[] = {
      {1, 0, "OpenSearchWindow T|localhost|Paged|fill 11|inputs 0|workflow 1|parent W1"},
      {2, 1, "OpenSubmitWindow T|localhost|Paged|fill 10|inputs 1|workflow 1|parent W1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    CZQOpenDlgStruct open = OpenWindowAction(c.mode, "T", "4\\1\\1\\8\\2\\4\\4\\beta\\");
    open.SetViewLabel("Paged");
    if (c.inputs)
      open.GetInputMapping() = *SetFieldsAction(8, "in").GetFieldAssignments();
    const size_t mark = ServerMark("qual ");
    CZQStatusList status;
    EXPECT_TRUE(Run(open, status));
    EXPECT_EQ(HostCalls(), std::vector<std::string>{c.call});
    EXPECT_EQ(host().inputSource, window_.get());
    EXPECT_EQ(ServerLines("qual ", mark), std::vector<std::string>{});
  }
  host().answer = false;
  CZQStatusList status;
  EXPECT_FALSE(Run(OpenWindowAction(1, "T"), status));
}

// Modes 3 to 11 open one window on what the qualification finds: the
// results list alone (3, 6), the details alone (4, 7) or both, display
// mode for 6, 7, 8 and 11, the direct flag for 10 and 11.
TEST_F(OpenWindowTest, FoundEntriesOpenInTheirPanesAndModes)
{
  static const struct {
    int32_t mode;
    const char* tail;
  } kCases[] = {
      {3, "display 0|sort|panes 10|direct 0"},  {4, "display 0|sort|panes 01|direct 0"},
      {5, "display 0|sort|panes 00|direct 0"},  {6, "display 1|sort|panes 10|direct 0"},
      {7, "display 1|sort|panes 01|direct 0"},  {8, "display 1|sort|panes 00|direct 0"},
      {10, "display 0|sort|panes 00|direct 1"}, {11, "display 1|sort|panes 00|direct 1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    CZQOpenDlgStruct open = OpenWindowAction(c.mode, "T", "4\\1\\1\\8\\2\\4\\4\\beta\\");
    open.SetPollingInterval(5);
    CZQStatusList status;
    EXPECT_TRUE(Run(open, status));
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"OpenEntriesWindow T|localhost||000000000000002|poll 5|" +
                                                    std::string(c.tail) + "|matches 1|search 'Short Description' = \"beta\""});
    EXPECT_EQ(StatusCodes(status), "");
  }
}

// The action's sort goes with the window; a window that failed to open
// fails the action.
TEST_F(OpenWindowTest, TheSortAndTheOpeningsAnswer)
{
  CZQOpenDlgStruct open = OpenWindowAction(5, "T");
  CZQSortStruct down(8, 2);
  open.GetSortList().Add(&down);
  host().answer = false;
  CZQStatusList status;
  EXPECT_FALSE(Run(open, status));
  ASSERT_EQ(HostCalls().size(), 1u);
  EXPECT_NE(HostCalls()[0].find("|000000000000002,000000000000001|"), std::string::npos) << HostCalls()[0];
  EXPECT_NE(HostCalls()[0].find("|sort 8/2|"), std::string::npos) << HostCalls()[0];
}

// Columns: the form's own, else field 8 at 254 or field 1 at 30; the field
// the view's value map reads at 1; one chunk when the view pages its list.
TEST_F(OpenWindowTest, TheSearchAsksForTheColumnsAndTheChunk)
{
  static const struct {
    const char *form, *view, *query;
  } kCases[] = {
      {"T", "", "T first 0 max 0 sort fields 8:254"},
      {"N", "", "N first 0 max 0 sort fields 1:30"},
      {"T", "Paged", "T first 0 max 1 sort fields 8:254 7:1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form + std::string(" ") + c.view);
    CZQOpenDlgStruct open = OpenWindowAction(3, c.form);
    open.SetViewLabel(c.view);
    const size_t mark = ServerMark("73q ");
    CZQStatusList status;
    EXPECT_TRUE(Run(open, status));
    EXPECT_EQ(ServerLines("73q ", mark), std::vector<std::string>{c.query});
  }
}

// No match: the action's message (its text expanded) or 1200, then the
// suppress flag decides whether an empty window opens; an error-type
// message fails the action after it; the continue flag tells nothing.
TEST_F(OpenWindowTest, NoMatchTellsTheMessageOr1200)
{
  fields().FindField(8)->SetValueFromText("Smith", 0);
  static const struct {
    bool bContinue, bSuppress;
    uint32_t type;
    int32_t number;
    bool result, opened;
    const char* shown;  // null: nothing shown
  } kCases[] = {
      {false, true, 0, 0, true, false, "ShowStatusList 1/1200/"},
      {false, false, 0, 0, true, true, "ShowStatusList 1/1200/"},
      {false, false, 2, 10000, false, true, "ShowStatusList 2/10000/none for Smith"},
      {false, false, 1, 10001, true, true, "ShowStatusList 1/10001/none for Smith"},
      {true, true, 2, 10000, true, false, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.number) + (c.bContinue ? " continue" : "") + (c.bSuppress ? " suppress" : ""));
    CZQOpenDlgStruct open = OpenWindowAction(4, "T", "4\\1\\1\\8\\2\\4\\4\\none\\");
    open.SetContinue(c.bContinue);
    open.SetSuppress(c.bSuppress);
    open.GetMessage().SetMessage(c.type, c.number);
    open.GetMessage().SetMessageText("none for $8$");
    CZQStatusList status;
    EXPECT_EQ(Run(open, status), c.result);
    std::vector<std::string> expected;
    if (c.shown)
      expected.push_back(c.shown);
    if (c.opened)
      expected.push_back("OpenEntriesWindow T|localhost|||poll 0|display 0|sort|panes 01|direct 0|matches 0|"
                         "search 'Short Description' = \"none\"");
    // 1200's text is the program's; the test program has none.
    std::vector<std::string> calls = HostCalls();
    for (std::string& call : calls)
      if (call.rfind("ShowStatusList 1/1200/", 0) == 0)
        call = "ShowStatusList 1/1200/";
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(host_->GetWorkspace()->HasSavedStatus());
  }
}

// A display-only form opens without a query; "@" held by a field is the
// window's server, a view reference to an empty field the default view.
TEST_F(OpenWindowTest, ADisplayOnlyFormIsNeverSearched)
{
  fields().FindField(kLocked)->SetValueFromText("@", 0);
  CZQOpenDlgStruct open = OpenWindowAction(5, "D");
  open.SetServerName("$536870915$");
  open.SetViewLabel("$536870914$");
  const size_t mark = ServerMark("qual ");
  CZQStatusList status;
  EXPECT_TRUE(Run(open, status));
  EXPECT_EQ(HostCalls(), std::vector<std::string>{"OpenEntriesWindow D|localhost|||poll 0|display 0|sort|panes 00|"
                                                  "direct 0|matches 0|search "});
  EXPECT_EQ(ServerLines("qual ", mark), std::vector<std::string>{});
  EXPECT_TRUE(Traced(11, "Server: localhost")) << ActionTrace();
  EXPECT_TRUE(Traced(11, "View: ")) << ActionTrace();
}

// Mode 9 reads the report text's steps: the first definition or external
// report step, the first destination after it; the entry ids alone are
// searched, with the action's sort.
TEST_F(OpenWindowTest, ReportsGoToTheirDestinations)
{
  const std::string out = home_.path() + "\\out.txt";
  auto definition = [](const char* pszTitle) {
    COpenWindowReportStep step;
    step.nKind = kReportDefinitionStep;
    step.definition.m_title = pszTitle;
    return step;
  };
  auto output = [&](int nKind) {
    COpenWindowReportStep step;
    step.nKind = nKind;
    if (nKind == kReportToFileStep) {
      step.file = out.c_str();
      step.bAppend = true;
    }
    return step;
  };
  COpenWindowReportStep external;
  external.nKind = kExternalReportStep;
  external.name = "Engine.rpt";
  external.nType = 2;
  external.destination = "to-print: ";
  static const std::string kQuery = "|qualified|'Short Description' = \"beta\"";
  const struct {
    std::vector<COpenWindowReportStep> steps;
    std::vector<std::string> calls;
    std::vector<std::string> asked;
  } kCases[] = {
      {{definition("A"), output(kReportToScreenStep), output(kReportToPrinterStep)},
       {"RunReport 180|T|1||0|A|sort 8/d" + kQuery}, {}},
      {{output(kReportToPrinterStep), definition("B")}, {"RunReport 200|T|1||0|B|sort 8/d" + kQuery}, {}},
      {{definition("C"), output(kReportToFileStep)}, {"RunReport 190|T|1|" + out + "|1|C|sort 8/d" + kQuery}, {out}},
      {{external, definition("D")}, {"RunExternalReport T|Engine.rpt|2|to-print: |1"}, {}},
      {{output(kReportToScreenStep)}, {}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.calls.empty() ? "none" : c.calls[0]);
    host().steps = c.steps;
    prompt_.asked.clear();
    CZQOpenDlgStruct open = OpenWindowAction(9, "T", "4\\1\\1\\8\\2\\4\\4\\beta\\");
    open.SetReportString("\nReport: $8$\n");
    CZQSortStruct down(8, 2);
    open.GetSortList().Add(&down);
    fields().FindField(8)->SetValueFromText("x", 0);
    const size_t mark = ServerMark("list ");
    CZQStatusList status;
    EXPECT_TRUE(Run(open, status)) << StatusCodes(status);
    std::vector<std::string> expected{"ReadReportSteps \nReport: x\n"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(HostCalls(), expected);
    EXPECT_EQ(prompt_.asked, c.asked);
    EXPECT_EQ(ServerLines("list ", mark),
              std::vector<std::string>{"T first 0 max 0 count 0 columns 1 sort 8/2"});
  }
}

// A definition kept elsewhere: "!n!" is support file n of the form fetched
// as ".zqr"; a file workflow names is read only with the gate's leave,
// exactly that path asked for; a report kept by name is the host's text.
TEST_F(OpenWindowTest, ReportDefinitionsKeptElsewhere)
{
  const std::string support = home_.path() + "\\copy.zqr", named = home_.path() + "\\named.rep";
  WriteAll(support, "Report: \x01" "4=From support\x01\n");
  WriteAll(named, "Report: \x01" "4=From file\x01\n");
  host().supportFile = support;
  host().reportText = "Report: \x01" "4=By name\x01\n";
  const struct {
    std::string where;
    int nLocation;
    ConsentAnswer answer;
    bool result;
    std::string fetch, title;
    std::vector<std::string> asked;
  } kCases[] = {
      {"rep!7!", 0, ConsentAnswer::kRefuse, true, "GetSupportFile T 1 7 .zqr", "From support", {}},
      {named, 0, ConsentAnswer::kAllowOnce, true, "", "From file", {named}},
      {named, 0, ConsentAnswer::kRefuse, false, "", "", {named}},
      {"Saved", 2, ConsentAnswer::kRefuse, true, "GetReportText Saved", "By name", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where + " " + std::to_string(int(c.answer)));
    COpenWindowReportStep step;
    step.nKind = kReportDefinitionStep;
    step.definition.m_locationText = c.where.c_str();
    step.definition.m_nLocation = c.nLocation;
    COpenWindowReportStep screen;
    screen.nKind = kReportToScreenStep;
    host().steps = {step, screen};
    prompt_.answer = c.answer;
    prompt_.asked.clear();
    CZQStatusList status;
    EXPECT_EQ(Run(OpenWindowAction(9, "T", "4\\1\\1\\8\\2\\4\\4\\beta\\"), status), c.result);
    std::vector<std::string> calls = HostCalls();
    ASSERT_FALSE(calls.empty());
    calls.erase(calls.begin());
    std::vector<std::string> expected;
    if (!c.fetch.empty())
      expected.push_back(c.fetch);
    if (c.result)
      expected.push_back("RunReport 180|T|1||0|" + c.title + "|sort|qualified|'Short Description' = \"beta\"");
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(prompt_.asked, c.asked);
    EXPECT_EQ(StatusCodes(status), c.result ? "" : "2/26208 ");
  }
}

}  // namespace openwintest
