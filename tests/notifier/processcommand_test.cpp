// The process command: the keywords' values and their quotes, the split of
// a command into program and parameters, and a real start of a program
// that writes down the arguments it got, with an alert text that holds
// blanks, quotes and keywords arriving as one argument, unscanned.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../util/mbfiles.h"
#include "alerttest.h"
#include "notifyapp.h"
#include "notifyprocess.h"
#include "testpaths.h"

namespace processcommandtest {

class CommandTestApp : public CNotifierApp {
 public:
  int DoMessageBox(const char* prompt, UINT, UINT) override {
    boxes.emplace_back(prompt);
    return IDOK;
  }
  std::vector<std::string> boxes;
};

class ProcessCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _putenv("TZ=UTC");
    _tzset();
    app_.m_user = "joe";
  }
  CommandTestApp app_;
};

TEST_F(ProcessCommandTest, EveryKeywordIsReplacedOnceAndQuotedByItsRule) {
  static const struct {
    const char *text, *expected;
  } kCases[] = {
      {"$ENTRYID$", "00000000000001"},
      {"$FORM$ $MESSAGE$ $SOURCE$ $SERVER$", "Form \"Test Message\" ZQ Server"},
      {"$PRIORITY$/$UTCSECONDS$", "5/979870192"},
      {"$TIMESTAMP$", "\"Fri Jan 19 02:09:52 2001\n\""},
      {"$UTCTIMESTAMP$", "\"Fri Jan 19 02:09:52 2001\n\""},
      {"<$USER$>", "<joe>"},
      {"$USER $unknown$ $$ENTRYID$$", "$USER $unknown$ $00000000000001$"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString text(c.text);
    SubstituteAlertKeywords(text, TestAlert(), "joe");
    EXPECT_STREQ(c.expected, text);
  }
}

TEST_F(ProcessCommandTest, ValuesAreNeverScannedAgainAndLeadingBlanksAreNotQuoted) {
  CNotification alert = TestAlert();
  alert.m_message = "$USER$ says $ENTRYID$";
  alert.m_source = " lead";
  CGNString text("$MESSAGE$|$SOURCE$|$USER$");
  SubstituteAlertKeywords(text, alert, "joe");
  EXPECT_STREQ("\"$USER$ says $ENTRYID$\"| lead|joe", text);
  text = "$MESSAGE$";
  SubstituteAlertKeywords(text, alert, "joe", false);
  EXPECT_STREQ("$USER$ says $ENTRYID$", text);
}

TEST_F(ProcessCommandTest, TheProgramEndsAtTheFirstExeOrComAfterTheFirstCharacter) {
  static const struct {
    const char *command, *program;
    std::vector<std::string> parameters;
  } kCases[] = {
      {"C:\\Tools\\Notify.exe -v $MESSAGE$", "C:\\Tools\\Notify.exe", {"-v", "$MESSAGE$"}},
      {"c:\\a b\\run.Exe \"two words\" x", "c:\\a b\\run.Exe", {"two words", "x"}},
      {".exe\\tool.com arg", ".exe\\tool.com", {"arg"}},
      {"c:\\batch\\go.bat a b", "C:\\BATCH\\GO.BAT A B", {}},
      {"c:\\x\\prog.exe", "c:\\x\\prog.exe", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    CGNString program;
    CGNStringList parameters(10, 10);
    SplitAlertCommand(c.command, program, parameters);
    EXPECT_STREQ(c.program, program);
    std::vector<std::string> got;
    for (int i = 0; i < parameters.GetCount(); ++i) got.emplace_back(*parameters.GetItem(i));
    EXPECT_EQ(c.parameters, got);
  }
}

TEST_F(ProcessCommandTest, TheProgramGetsEachParameterAsOneArgumentInItsOwnFolder) {
  std::string out = zqtest::ScratchPath(("alertargs" + std::to_string(GetTickCount()) + ".txt").c_str());
  _putenv(("ALERTARGS_OUT=" + out).c_str());
  CNotification alert = TestAlert();
  alert.m_message = "Disk \"C\" full; $USER$ & more";
  std::string program = alerttest::BesideTest("alertargs.exe");
  // Blanks before the program, as a hand-edited setting keeps them, are
  // no part of it.
  std::string command = "   " + program + " -o $MESSAGE$ $TIMESTAMP$ $UTCSECONDS$ x$USER$y $PRIORITY$ \"two words\"  \t ";
  ASSERT_TRUE(RunAlertProcess(command.c_str(), alert));
  std::string got;
  ASSERT_TRUE(alerttest::PumpUntil([&] { return (got = Read(out)).find("[two words]") != std::string::npos; }));
  std::string folder = program.substr(0, program.find_last_of('\\'));
  EXPECT_EQ(folder + "\n"
                "[-o]\n"
                "[Disk \"C\" full; $USER$ & more]\n"
                "[Fri Jan 19 02:09:52 2001\n]\n"
                "[979870192]\n"
                "[xjoey]\n"
                "[5]\n"
                "[two words]\n",
            got);
  DeleteFileA(out.c_str());
  EXPECT_TRUE(app_.boxes.empty());
}

// The options' check looks for the program where the start finds it: a
// program without a folder on the system's path too.
TEST_F(ProcessCommandTest, TheProgramIsFoundWhereTheStartLooksForIt) {
  const std::string beside = alerttest::BesideTest("alertargs.exe");
  const struct {
    std::string command;
    bool found;
  } kCases[] = {
      {"cmd.exe", true},
      {"  cmd.exe /c echo $MESSAGE$  ", true},
      {beside + " -o $MESSAGE$", true},
      {"no-such-program-anywhere.exe -o", false},
      {zqtest::ScratchPath("no such folder\\nothing.exe"), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(c.found, AlertProgramFound(c.command.c_str()));
  }
}

TEST_F(ProcessCommandTest, AProgramThatCannotBeStartedIsReportedWithMessage2066) {
  std::string missing = zqtest::ScratchPath("no such folder\\nothing.exe");
  EXPECT_FALSE(RunAlertProcess((missing + " $MESSAGE$").c_str(), TestAlert()));
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ(0u, app_.boxes[0].find("The specified process could not be run: ")) << app_.boxes[0];
}

}  // namespace processcommandtest
