// ZQTask.exe as a person starts it: a task file on its command line, its
// boxes read and answered, and what it asks of the user client, recorded
// by a stand-in automation object registered as "VUZevavo.Vida".
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tasktest.h"
#include "testpaths.h"
#include "vidastubclass.h"

namespace launchertest {

using tasktest::ReadFile;
using tasktest::WriteFile;

std::string TaskFile(const char* leaf, const std::string& keys)
{
  const std::string path = zqtest::ScratchPath(leaf);
  WriteFile(path, "[Shortcut]\n" + keys);
  return path;
}

TEST(ZQTask, RefusesWhatIsNoTaskFileAndShowsTheAboutBox)
{
  static const struct {
    const char* arguments;
    const char* caption;
  } kCases[] = {
      {"", ""},
      {"\"" "C:\\no\\such folder\\Daily Tickets.ZQTask" "\"", "Daily Tickets"},
      // "-V" is no about switch: the path runs.
      {"-V \"C:\\no\\such folder\\Other.ZQTask\"", "Other"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments);
    road::Road run;
    ASSERT_TRUE(run.Start("ZQTask.exe", road::Profile(), c.arguments));
    const road::Box box = run.AnswerBox();
    EXPECT_NE(box.window, nullptr);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.text, "Not a valid file.");
    EXPECT_NE(run.WaitForEnd(), -1);
  }
  // A file of type 4 is no task; a task with no user client to hand it to
  // says so, captioned with the task's name. Either ends.
  zqtest::UnregisterVidaStub();
  static const struct {
    const char *leaf, *keys, *caption, *text;
  } kFiles[] = {
      {"Type Four.ZQTask", "Name = T\nServer = s\nType = 4\n", "Type Four", "Not a valid file."},
      {"Orphan.ZQTask", "Name = Tickets\nServer = s\nType = 0\n", "Tickets",
       "Cannot start VU Zevavo Vida. Make sure VU Zevavo Vida is installed."},
  };
  for (const auto& c : kFiles) {
    SCOPED_TRACE(c.leaf);
    road::Road run;
    ASSERT_TRUE(run.Start("ZQTask.exe", road::Profile(), "\"" + TaskFile(c.leaf, c.keys) + "\""));
    const road::Box box = run.AnswerBox();
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.text, c.text);
    EXPECT_NE(run.WaitForEnd(), -1);
  }

  for (const char* about : {"-v", "/v \"C:\\any\\path.ZQTask\""}) {
    SCOPED_TRACE(about);
    road::Road run;
    ASSERT_TRUE(run.Start("ZQTask.exe", road::Profile(), about));
    HWND dialog = run.Window("#32770", nullptr);
    ASSERT_NE(dialog, nullptr);
    // The about box names the program and its version block's numbers.
    std::string texts;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM l) -> BOOL {
          char text[512] = "";
          GetWindowTextA(child, text, sizeof text);
          *reinterpret_cast<std::string*>(l) += std::string(text) + "\n";
          return TRUE;
        },
        LPARAM(&texts));
    EXPECT_NE(texts.find("ZQTask"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Version 6.03"), std::string::npos) << texts;
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_NE(run.WaitForEnd(), -1);
  }
}

// The stand-in registered as the user client's class; each run's calls in
// calls_.
class ZQTaskAutomationTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    calls_ = zqtest::ScratchPath("vida-calls.txt");
    DeleteFileA(calls_.c_str());
  }
  void TearDown() override
  {
    zqtest::UnregisterVidaStub();
    DeleteFileA(calls_.c_str());
  }
  void Register(const std::string& options) { ASSERT_TRUE(zqtest::RegisterVidaStub(calls_ + " " + options)); }
  std::string calls_;
};

TEST_F(ZQTaskAutomationTest, EachTypeAsksTheUserClientForItsWindow)
{
  static const struct {
    const char* keys;
    const char* calls;
  } kCases[] = {
      // A form task with a search: QueryForm for a new request.
      {"Name = Tickets\nServer = srv\nType = 0\nTicket = 000000000000001\nQBE Data = \x01" "8=x\x01\n",
       "8 HasDefaultSession\n11 QueryForm [0] [srv] [Tickets] [\x01" "8=x\x01] [] [1] [1]\n"},
      {"Name = Tickets\nServer = srv\nType = 0\nTicket = 000000000000001\n",
       "8 HasDefaultSession\n5 LoadForm [0] [srv] [Tickets] [000000000000001] [4] [1]\n"},
      {"Name = Tickets\nServer = srv\nType = 0\n", "8 HasDefaultSession\n3 OpenForm [0] [srv] [Tickets] [1] [1]\n"},
      // A search task passes its ticket over.
      {"Name = Tickets\nServer = srv\nType = 1\nTicket = 000000000000001\n",
       "8 HasDefaultSession\n3 OpenForm [0] [srv] [Tickets] [2] [1]\n"},
      {"Name = Tickets\nServer = srv\nType = 1\nSearch String = 'Status' = 1\n",
       "8 HasDefaultSession\n11 QueryForm [0] [srv] [Tickets] [] ['Status' = 1] [2] [1]\n"},
      {"Name = New Hire\nServer = srv\nType = 3\n", "8 HasDefaultSession\n9 OpenGuide [0] [New Hire] [srv]\n"},
  };
  Register("session=1");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    DeleteFileA(calls_.c_str());
    road::Road run;
    ASSERT_TRUE(run.Start("ZQTask.exe", road::Profile(), "\"" + TaskFile("task.ZQTask", c.keys) + "\""));
    EXPECT_NE(run.WaitForEnd(), -1);
    EXPECT_EQ(ReadFile(calls_), c.calls);
  }
}

TEST_F(ZQTaskAutomationTest, AClientWithoutSessionLogsInAndFailuresAreShownCaptionedWithTheName)
{
  static const struct {
    const char* options;
    const char* calls;
    const char* boxes;  // caption: text, per box
  } kCases[] = {
      {"session=0", "8 HasDefaultSession\n13 Login2 1\n3 OpenForm [0] [srv] [Tickets] [1] [1]\n", ""},
      {"session=0 fail13=dispatch", "8 HasDefaultSession\n13 Login2 1\n",
       "Tickets: Form missing\nTickets: Unable to complete login process.\n"},
      {"session=1 fail3=code", "8 HasDefaultSession\n3 OpenForm [0] [srv] [Tickets] [1] [1]\n",
       "Tickets: Could not complete the operation(COM error %0x1234).\n"},
      {"session=1 fail3=bare", "8 HasDefaultSession\n3 OpenForm [0] [srv] [Tickets] [1] [1]\n",
       "Tickets: Cannot load the form. Check to make sure your name and password are correct.\n"},
      // A failure without an automation error shows its code.
      {"session=1 fail3=system", "8 HasDefaultSession\n3 OpenForm [0] [srv] [Tickets] [1] [1]\n",
       "Tickets: Could not complete the operation(COM error %0x80004005).\n"},
  };
  const std::string task = TaskFile("Tickets.ZQTask", "Name = Tickets\nServer = srv\nType = 0\n");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.options);
    DeleteFileA(calls_.c_str());
    Register(c.options);
    road::Road run;
    ASSERT_TRUE(run.Start("ZQTask.exe", road::Profile(), "\"" + task + "\""));
    // Each box answered as it comes until the program ends: the first may
    // come many seconds later on a busy machine (a new server is started).
    std::string boxes;
    for (road::Box box = run.AnswerBox(); box.window; box = run.AnswerBox())
      boxes += box.caption + ": " + box.text + "\n";
    EXPECT_NE(run.WaitForEnd(), -1);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(ReadFile(calls_), c.calls);
  }
}

TEST_F(ZQTaskAutomationTest, AnApplicationTaskStartsTheProgramAndNoAutomation)
{
  static constexpr char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ZQUSER.EXE";
  Register("session=1");
  const std::string out = zqtest::ScratchPath("app-cmdline.txt");
  DeleteFileA(out.c_str());
  SetEnvironmentVariableA("ZQTASK_CMDLINE_OUT", out.c_str());
  const std::string program = tasktest::BesideTest("cmdlinerec.exe");
  ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kKey, nullptr, REG_SZ, program.c_str(), DWORD(program.size() + 1)),
            ERROR_SUCCESS);
  const std::string task = TaskFile("Help.ZQTask", "Name = Help Desk\nServer = srv\nType = 2\n");
  {
    road::Road run;
    ASSERT_TRUE(run.Start("ZQTask.exe", road::Profile(), "\"" + task + "\""));
    EXPECT_NE(run.WaitForEnd(), -1);
  }
  std::string line;
  for (DWORD start = GetTickCount(); line.find("\n[-server=srv]") == std::string::npos && GetTickCount() - start < 20000;
       Sleep(100))
    line = ReadFile(out);
  EXPECT_EQ(line.substr(0, line.find('\n')), "\"" + program + "\" -app=\"Help Desk\" -server=\"srv\"");
  EXPECT_EQ(ReadFile(calls_), "");

  // Without the entry: 61205, captioned with the name.
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKey);
  road::Road missing;
  ASSERT_TRUE(missing.Start("ZQTask.exe", road::Profile(), "\"" + task + "\""));
  const road::Box box = missing.AnswerBox();
  EXPECT_EQ(box.caption, "Help Desk");
  EXPECT_EQ(box.text, "Cannot start VU Zevavo Vida. Make sure VU Zevavo Vida is installed.");
  EXPECT_NE(missing.WaitForEnd(), -1);
  SetEnvironmentVariableA("ZQTASK_CMDLINE_OUT", nullptr);
}

}  // namespace launchertest
