// The workflow log: the workspace switching the global trace from the
// user's "Logging" preferences (a log file that cannot be opened, the log
// on and off again), the tagged and indented lines read back from the
// file, and the five switches.
#include "csfixture.h"

#include <regex>

#include "cswflog.h"
#include "pinnedclock.h"
#include "csworkspace.h"

namespace cswflogtest {

class WorkflowLogTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ws().SetLocalPreferences(new OSLocalPreferenceSet);
    ws().SetHomeDirectory(CGNString(home_.path().c_str()));
  }
  // The global trace belongs to the whole test program: leave it as found.
  void TearDown() override
  {
    CGNGlobalTrace* trace = CGNGlobalTrace::Instance();
    trace->ResetOutput(0);
    trace->ResetMask(0);
    trace->EnableFileLine();
  }
  CUserWorkspace& ws() { return *host_.GetWorkspace(); }
  CUserPreferences& prefs() { return *ws().GetPreferences(); }
  // Saves both preferences, as the logging options page does.
  void SetLogging(const char* pszEnabled, const std::string& file)
  {
    prefs().WorkflowLogEnabled = pszEnabled;
    prefs().WorkflowLogEnabled.Save();
    prefs().ActiveLinkFile = file.c_str();
    prefs().ActiveLinkFile.Save();
  }
  static void ExpectTraceOff()
  {
    signed char outputs = -1;
    CGNString file("sentinel");
    long limit = -1;
    CGNGlobalTrace::Instance()->GetOutput(outputs, file, limit);
    EXPECT_EQ(outputs, 0);
    EXPECT_STREQ(file, "");
    EXPECT_EQ(CGNGlobalTrace::Instance()->GetTraceSetting(), 0);
    EXPECT_FALSE(CGNGlobalTrace::Instance()->IsEnabled(514));
  }

  TempHome home_;
  RecordingAdapter host_;
};

// A line of the trace file: its date, a thread mark when the program has
// threads, then the message; a line feed reaches the file as CR LF.
std::string TraceLine(const std::string& message)
{
  std::string quoted;
  for (char c : message) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
      quoted += '\\';
    quoted += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  return R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d :: (TID \d+ :: )?)" + quoted + "\r\n";
}

TEST_F(WorkflowLogTest, AFileInNoFolderSwitchesTheLogOffAndSavesThat)
{
  const std::string file = home_ / "missing\\workflow.log";
  SetLogging("1", file);
  EXPECT_FALSE(ws().ApplyLoggingSettings());
  EXPECT_STREQ(prefs().WorkflowLogEnabled, "0");
  ExpectTraceOff();
  // Saved in the profile, the path left as the user gave it.
  const std::string ini = ReadAll(home_ / "zq.ini");
  EXPECT_NE(ini.find("[Logging]\r\nWorkflowLogEnabled=0\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("ActiveLinkFile=" + file + "\r\n"), std::string::npos) << ini;
  ws().SetHomeDirectory(CGNString(home_.path().c_str()));
  EXPECT_STREQ(prefs().WorkflowLogEnabled, "0");
  EXPECT_FALSE(FileExists(home_ / "missing"));

  // Still off, the next apply opens nothing and succeeds.
  EXPECT_TRUE(ws().ApplyLoggingSettings());
  ExpectTraceOff();
}

TEST_F(WorkflowLogTest, OnTheTaggedLinesReachTheFileIndented)
{
  const std::string file = home_ / "workflow.log";
  SetLogging("1", file);
  ASSERT_TRUE(ws().ApplyLoggingSettings());
  CGNGlobalTrace* trace = CGNGlobalTrace::Instance();
  EXPECT_EQ(trace->GetTraceSetting(), 514);
  signed char outputs = 0;
  CGNString name;
  long limit = -1;
  trace->GetOutput(outputs, name, limit);
  EXPECT_EQ(outputs, CGNTrace::OutputFile);
  EXPECT_EQ(std::string(name), file);
  EXPECT_EQ(limit, 0);
  EXPECT_STREQ(prefs().WorkflowLogEnabled, "1");

  CWorkflowLog& log = GetWorkflowLog();
  EXPECT_EQ(&log, &GetWorkflowLog());
  static const struct {
    const char* text;
    int indent;
    bool flush;
    bool macro;
  } kLines[] = {
      {"Start active link processing -- Operation - Submit\n", 0, false, false},
      {"Checking Demo:Check\n", 0, false, false},
      {"-> Passed -- perform actions\n", 4, false, false},
      {"0: Set Fields\n", 8, false, false},
      {"To Schema Requests1 on Server localhost\n", 14, true, false},
      {"Play macro 100% done\n", 3, true, true},
  };
  for (const auto& l : kLines) {
    SCOPED_TRACE(l.text);
    if (l.macro)
      log.WriteMacroTrace(l.text, l.indent, l.flush);
    else
      log.WriteActiveLinkTrace(l.text, l.indent, l.flush);
    // What is not flushed waits in the log, not in the file.
    if (!l.flush) {
      EXPECT_EQ(ReadAll(file).find(l.text), std::string::npos);
    }
  }
  // The source-line suffix is off for every writer of the trace.
  trace->WriteMsg(CGNTraceFileLine(12, "cswflog"), 514, "", "%s", "<ACTL> plain");

  const std::string expected = TraceLine("<ACTL> Start active link processing -- Operation - Submit\n"
                                         "<ACTL> Checking Demo:Check\n"
                                         "<ACTL>     -> Passed -- perform actions\n"
                                         "<ACTL>         0: Set Fields\n"
                                         "<ACTL>               To Schema Requests1 on Server localhost\n") +
                               TraceLine("<MACR>    Play macro 100% done\n") + TraceLine("<ACTL> plain");
  const std::string text = ReadAll(file);
  EXPECT_TRUE(std::regex_match(text, std::regex(expected))) << text;

  // Off again: the file is let go and further lines go nowhere.
  SetLogging("0", file);
  EXPECT_TRUE(ws().ApplyLoggingSettings());
  ExpectTraceOff();
  log.WriteActiveLinkTrace("after\n", 0, true);
  EXPECT_EQ(ReadAll(file), text);
  EXPECT_TRUE(DeleteFileA(file.c_str()));
}

// A macro file's trace starts with the time, the way an active-link block
// does, and waits for the first flushed line.
TEST_F(WorkflowLogTest, TimestampHeadsActiveLinkAndMacroTraces)
{
  const std::string file = home_ / "workflow.log";
  SetLogging("1", file);
  ASSERT_TRUE(ws().ApplyLoggingSettings());
  CWorkflowLog& log = GetWorkflowLog();
  log.SetClock(&PinnedClock);
  CGNString stamp("sentinel");
  log.FormatTimestamp(stamp);
  EXPECT_STREQ(stamp, "/* Mon Jan 02 2006 15:04:05 */\n");
  log.WriteMacroLogHeader();
  EXPECT_EQ(ReadAll(file).find("/*"), std::string::npos);
  log.WriteMacroTrace("Import macro from file -- a.zqq\n", 6, true);
  log.WriteActiveLinkTimestamp();
  log.WriteActiveLinkTrace("Checking F:L\n", 0, true);
  log.SetClock(nullptr);
  const std::string expected = TraceLine("<MACR> /* Mon Jan 02 2006 15:04:05 */\n"
                                         "<MACR>       Import macro from file -- a.zqq\n") +
                               TraceLine("<ACTL> /* Mon Jan 02 2006 15:04:05 */\n<ACTL> Checking F:L\n");
  const std::string text = ReadAll(file);
  EXPECT_TRUE(std::regex_match(text, std::regex(expected))) << text;
  SetLogging("0", file);
  EXPECT_TRUE(ws().ApplyLoggingSettings());
  EXPECT_TRUE(DeleteFileA(file.c_str()));
}

TEST_F(WorkflowLogTest, WithoutPreferencesNothingChanges)
{
  RecordingAdapter bare;
  CGNGlobalTrace::Instance()->ResetMask(2);
  EXPECT_TRUE(bare.GetWorkspace()->ApplyLoggingSettings());
  EXPECT_EQ(CGNGlobalTrace::Instance()->GetTraceSetting(), 2);
}

TEST(WorkflowLog, AnyOfTheFiveSwitchesEnablesTheLog)
{
  static const struct {
    const char* key;
    bool enabled, activeLink, macro;
  } kCases[] = {
      {"ActiveLinkLogEnabled", true, true, false}, {"MacroLogEnabled", true, false, true},
      {"FilterLogEnabled", true, false, false},    {"SQLLogEnabled", true, false, false},
      {"APILogEnabled", true, false, false},       {"ExtendedLogEnabled", false, false, false},
      {"WorkflowLogEnabled", false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    MemoryPreferenceSet set;
    set.values[std::string("Logging/") + c.key] = "1";
    CUserPreferences prefs(nullptr, &set);
    CWorkflowLog log;
    log.SetSwitches(prefs);
    EXPECT_EQ(log.IsEnabled(), c.enabled);
    EXPECT_EQ(log.IsActiveLinkLogOn(), c.activeLink);
    EXPECT_EQ(log.IsMacroLogOn(), c.macro);
    // Only "1" is on.
    set.values[std::string("Logging/") + c.key] = "yes";
    CUserPreferences other(nullptr, &set);
    log.SetSwitches(other);
    EXPECT_FALSE(log.IsEnabled());
  }
}

}  // namespace cswflogtest
