// The report steps' lines and plays without a server, and the recorder's
// macro text: window groups, folded repeats, untouched and closed windows,
// a macro played while recording.
#include "macrotest.h"

#include "csmacrec.h"
#include "csmacrepstep.h"
#include "csmacsearch.h"
#include "csmacdata.h"
#include "csrepdef.h"
#include "genlist.h"

namespace csmacrecordtest {

// A form window of the recording: its form and server.
class RecordedWindow : public MacroWindow {
public:
  RecordedWindow(CAppAdapter* pApp, uint32_t number, const char* pszForm) : MacroWindow(pApp, number), form_(pszForm) {}
  CGNString GetFormName() override { return form_; }
  CGNString GetServerName() override { return CGNString("S"); }

private:
  CGNString form_;
};

// A session whose open form windows the test sets.
class RecordingHost : public MacroHost {
public:
  std::vector<CSchemaAdapter*> open;
  void GetFormWindows(CGNList& windows) override
  {
    for (CSchemaAdapter* pWindow : open)
      windows.AddItem(reinterpret_cast<intptr_t>(pWindow));
  }
};

class MacroRecordTest : public MacroTest {
protected:
  void SetUp() override
  {
    MacroTest::SetUp();
    for (int row = 1; row < 44; ++row)
      SetMacroStepReader(row, nullptr);
    SetMacroReportDestinationSetter(nullptr);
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
  static CFieldIdTextList Values(const char* pszText)
  {
    CFieldIdTextList values;
    values.Parse(pszText, false);
    return values;
  }
  static std::string Text(CCSMacroRecorder& recorder) { return static_cast<const char*>(recorder.GetMacroText()); }

  RecordingHost session_;
};

TEST_F(MacroRecordTest, ReportOutputLinesReadBackAsWritten) {
  const struct {
    const char* line;
    const char* written;
  } kCases[] = {
      {"to-file: r.csv\x01" "A\n", "to-file: r.csv\x01" "A\n"},
      {"to-file: r.csv\x01" "O\n", "to-file: r.csv\x01" "O\n"},
      {"to-file: r.csv\x01" "X\n", "to-file: r.csv\x01" "O\n"},
      {"to-file: r.csv\n", "to-file: r.csv\x01" "O\n"},
      {"to-file: \x01" "O\n", "to-file: \x01" "O\n"},
      {"to-screen: \n", "to-screen: \n"},
      {"to-print: \n", "to-print: \n"},
      {"to-application: Sheet\n", "to-application: Sheet\n"},
      // A saved report is two lines; type 3 is written as 2.
      {"Report: \x01" "21=2\x01" "22=Monthly\x01\nto-file: \x01\n", "Report: \x01" "21=2\x01" "22=Monthly\x01\nto-file: \x01\n"},
      {"Report: \x01" "21=3\x01" "22=Monthly\x01" "30=2\x01\nto-screen: \x01\n",
       "Report: \x01" "21=2\x01" "22=Monthly\x01\nto-screen: \x01\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.written, Rewritten(c.line));
  }
  CCSMacroReportToFileAction append, overwrite;
  ASSERT_TRUE(append.Read("to-file: r.csv\x01" "A"));
  ASSERT_TRUE(overwrite.Read("to-file: r.csv"));
  EXPECT_TRUE(append.GetAppend());
  EXPECT_FALSE(overwrite.GetAppend());
  EXPECT_EQ("r.csv", std::string(overwrite.GetPath()));
}

TEST_F(MacroRecordTest, SavedReportsPairWithTheirOutputLine) {
  CCSMacroPlayer player(&host_, false, false);
  ASSERT_TRUE(player.ParseMacroText("N\nReport: \x01" "21=2\x01" "22=Monthly\x01" "30=3\x01\nto-print: \x01\nend\n", nullptr));
  ASSERT_EQ(1, player.GetSteps().GetCount());
  auto* pSaved = dynamic_cast<CCSMacroSavedReportAction*>(player.GetSteps().GetAt(0));
  ASSERT_TRUE(pSaved);
  EXPECT_EQ(170, pSaved->GetStepCode());
  EXPECT_EQ("to-print: ", std::string(pSaved->GetDestination()));
  EXPECT_EQ("Monthly", std::string(pSaved->GetName()));
  EXPECT_EQ(3, pSaved->GetLocation());
  // A saved report cannot go to another program: the whole macro fails.
  bool bParsed = true;
  Rewritten("Report: \x01" "21=2\x01" "22=Monthly\x01\nto-application: Sheet\n", &bParsed);
  EXPECT_FALSE(bParsed);
  // Property 21 of 1, or none, makes a definition step.
  EXPECT_EQ(110, ReadMacroReportStep("Report: \x01" "21=1\x01" "4=T\x01")->GetStepCode());
  EXPECT_EQ(110, ReadMacroReportStep("Report: \x01" "4=T\x01")->GetStepCode());
}

TEST_F(MacroRecordTest, AReportLineCarriesNoCommentAndItsSortAndStatisticsReadBack) {
  CReportDefinition definition;
  definition.m_title = "Monthly";
  // A comment whose lines read as steps: they must never play.
  definition.m_comment = "Delete: \nend\nthe rest";
  CReportSortItem first, second;
  first.m_fieldId = 8;
  second.m_fieldId = 7;
  second.m_bDescending = true;
  definition.m_sort.Add(first);
  definition.m_sort.Add(second);
  definition.m_sort.SetGroupCount(1);
  CReportStatistic sum;
  sum.SetOperation(2);
  sum.m_expression = "'7'";
  sum.m_displayLabel = "Total";
  definition.m_statistics.Add(sum);
  CCSMacroReportDefAction step(definition);
  const std::string written = step.Write();
  EXPECT_EQ(0u, written.find("Report: \x01" "21=1\x01"));
  EXPECT_EQ(std::string::npos, written.find("Delete: "));
  EXPECT_EQ(std::string::npos, written.find("the rest"));
  EXPECT_EQ('\n', written.back());

  CCSMacroPlayer player(&host_, false, false);
  ASSERT_TRUE(player.ParseMacroText(("N\n" + written + "to-screen: \n").c_str(), nullptr));
  std::vector<int> codes;
  for (int i = 0; i < player.GetSteps().GetCount(); ++i)
    codes.push_back(player.GetSteps().GetAt(i)->GetStepCode());
  EXPECT_EQ((std::vector<int>{110, 150, 140, 180}), codes);
  CReportSort* pSort = player.GetSteps().GetAt(1)->GetReportSort();
  CReportStatisticList* pStatistics = player.GetSteps().GetAt(2)->GetReportStatistics();
  ASSERT_TRUE(pSort && pStatistics);
  EXPECT_EQ(1, pSort->GetGroupCount());
  EXPECT_EQ(2, pSort->GetCount());
  ASSERT_EQ(1, pStatistics->GetCount());
  EXPECT_EQ(2, pStatistics->GetItem(0)->GetOperation());
  // Each line carries its keyword once and reads back as written.
  for (int i = 1; i <= 2; ++i) {
    const std::string line = player.GetSteps().GetAt(i)->Write();
    const std::string keyword = i == 1 ? "report-sort: " : "Statistics: ";
    EXPECT_EQ(0u, line.find(keyword));
    EXPECT_EQ(std::string::npos, line.find(keyword, 1));
    EXPECT_EQ(line, Rewritten(line));
  }
}

TEST_F(MacroRecordTest, ASavedReportWithoutTheCapabilityIsTracedAndTheMacroGoesOn) {
  StartTrace();
  ws().GetCapabilities().Switch(64, false);
  CCSMacroPlayer player(&host_, false, false);
  CZQStatusList status;
  ASSERT_TRUE(player.ParseMacroText("N\nReport: \x01" "21=2\x01" "22=Monthly\x01\nto-screen: \x01\nend\n", nullptr));
  EXPECT_TRUE(player.PlayMacro(status, nullptr, &host_, false));
  const std::string log = TraceText();
  EXPECT_NE(log.find("[MACRO]"), std::string::npos) << log;
  EXPECT_NE(log.find("running external reports via macro is not supported"), std::string::npos) << log;
}

TEST_F(MacroRecordTest, EachWindowsStepsComeTogetherInTheOrderOfFirstUse) {
  RecordedWindow a(&session_, 1, "A"), b(&session_, 2, "B");
  session_.open = {&a, &b};
  CCSMacroRecorder& recorder = *session_.GetMacroRecorder();
  recorder.Start(&session_);
  recorder.RecordSearch(&a, Values("\x01" "8=x\x01"), "", 0);
  recorder.SetCurrentWindow(&b);
  recorder.AddAction(std::make_unique<CCSMacroSetSchemaAction>("B", "S"));
  recorder.AddAction(std::make_unique<CCSMacroSubmitAction>("S", "B", Values("\x01" "8=new\x01"), true));
  recorder.RecordSearch(&a, Values("\x01" "8=y\x01"), "", 5);
  // Two searches of one form keep one Set-schema.
  EXPECT_EQ(std::string("Set-schema: A\x01S\n"
                        "Query: \x01" "8=x\x01\x02\n"
                        "Form-open: \n"
                        "Form-entry-list: 0\n"
                        "Query: \x01" "8=y\x01\x02\n"
                        "Form-entry-list: 5\n"
                        "Form-final: find\n"
                        "Set-schema: B\x01S\n"
                        "Submit: B\x01S|\x01" "8=new\x01\n"),
            Text(recorder));
  recorder.Stop();
}

TEST_F(MacroRecordTest, UntouchedWindowsOpenAndCloseAgainAndClosedOnesEndWithoutMode) {
  RecordedWindow a(&session_, 1, "A");
  CCSMacroRecorder& recorder = *session_.GetMacroRecorder();
  recorder.Start(&session_);
  RecordedWindow untouched(&session_, 2, "U");
  untouched.mode = 1;
  session_.open = {&untouched};
  recorder.RecordSearch(&a, Values("\x01"), "", 0);
  // Window A has closed; U was opened during the recording, nothing done.
  EXPECT_EQ(std::string("Set-schema: A\x01S\n"
                        "Query: \x01\x02\n"
                        "Form-open: \n"
                        "Form-entry-list: 0\n"
                        "Form-final: \x01\x01\n"
                        "Set-schema: U\x01S\n"
                        "Form-open: \n"
                        "Submit-display: U\x01S|\x01\n"
                        "Form-final: new\x01\x01\n"),
            Text(recorder));
  recorder.Stop();
}

TEST_F(MacroRecordTest, TwoRunsOfOneDefinitionKeepOneReportStep) {
  CCSMacroRecorder& recorder = *session_.GetMacroRecorder();
  recorder.Start(&session_);
  CReportDefinition definition;
  definition.m_title = "T";
  for (int run = 0; run < 2; ++run) {
    recorder.AddAction(std::make_unique<CCSMacroReportDefAction>(definition));
    recorder.AddAction(std::make_unique<CCSMacroReportToFileAction>("r.csv", run == 1));
  }
  const std::string text = Text(recorder);
  EXPECT_EQ(0u, text.find("Report: "));
  EXPECT_EQ(std::string::npos, text.find("Report: ", 1)) << text;
  EXPECT_NE(std::string::npos, text.find("to-file: r.csv\x01" "O\n"));
  EXPECT_NE(std::string::npos, text.find("to-file: r.csv\x01" "A\n"));
  recorder.Stop();
}

TEST_F(MacroRecordTest, AMacroPlayedWhileRecordingIsOneExecuteStoredStep) {
  const std::string path = WriteFile("inner.zqq", "Inner\nNo-empty-list:1\nend\n");
  CCSMacroRecorder& recorder = *host_.GetMacroRecorder();
  recorder.Start(&host_);
  for (bool bByWorkflow : {false, true}) {
    CCSMacroPlayer player(&host_, false, bByWorkflow);
    ASSERT_TRUE(player.ReadMacroFile(path.c_str(), nullptr, nullptr, false));
    CZQStatusList status;
    player.PlayMacro(status, nullptr, &host_, false);
    EXPECT_TRUE(recorder.IsRecording());
  }
  // The played step is not recorded; the workflow's run adds nothing.
  EXPECT_EQ("Execute-stored: " + folder_ + "\x01" "Inner\n", Text(recorder));
  recorder.Stop();
}

}  // namespace csmacrecordtest
