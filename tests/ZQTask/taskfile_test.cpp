// Task files as both programs read and write them, the user client started
// for an application task, and the launcher's report of a failed call.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "afxdisp.h"
#include "task.h"
#include "taskfile.h"
#include "tasktest.h"
#include "testpaths.h"

namespace taskfiletest {

using tasktest::ReadFile;
using tasktest::WriteFile;

TEST(TaskFileRecord, ReadsTheShortcutSectionByItsRules)
{
  static const struct {
    const char* text;
    bool bValid;
    const char* name;
    const char* server;
    int type;
    const char* search;
  } kCases[] = {
      {"[Shortcut]\nName = Tickets\nServer = srv\nType = 0\n", true, "Tickets", "srv", 0, ""},
      // Keys and the section in any case, blanks trimmed, CR LF lines.
      {"  [shortCUT]  \r\n  nAmE=  Help Desk \r\nSERVER=srv\r\ntype = 3\r\n", true, "Help Desk", "srv", 3, ""},
      // Lines before the section, unknown keys and lines without "=" are
      // passed over; a value keeps its own "=".
      {"Name = Before\n[Shortcut]\nColour = red\njust text\nName = T\nServer = s\nType = 1\n"
       "Search String = 'Status' = \"New\"\n",
       true, "T", "s", 1, "'Status' = \"New\""},
      {"Name = T\nServer = s\nType = 0\n", false, "", "", -1, ""},
      {"[Shortcut]\nName = \nServer = s\nType = 0\n", false, "", "s", 0, ""},
      {"[Shortcut]\nName = T\nServer =\nType = 0\n", false, "T", "", 0, ""},
      {"[Shortcut]\nName = T\nServer = s\nType = 4\n", false, "T", "s", 4, ""},
      {"[Shortcut]\nName = T\nServer = s\nType = -1\n", false, "T", "s", -1, ""},
      // A type that is no number reads as 0.
      {"[Shortcut]\nName = T\nServer = s\nType = x\n", true, "T", "s", 0, ""},
      {"[Shortcut]\nName = T\nServer = s\n", false, "T", "s", -1, ""},
      {"", false, "", "", -1, ""},
  };
  const std::string path = zqtest::ScratchPath("read.ZQTask");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    WriteFile(path, c.text);
    TaskFileRecord task;
    EXPECT_EQ(task.ReadTaskFile(path.c_str()), c.bValid);
    EXPECT_STREQ(task.m_name, c.name);
    EXPECT_STREQ(task.m_server, c.server);
    EXPECT_EQ(task.m_type, c.type);
    EXPECT_STREQ(task.m_searchString, c.search);
    // Open after a valid read only.
    EXPECT_EQ(task.CloseTaskFile(), c.bValid);
  }
  // A NUL byte would cut the name where it stands: the file is refused.
  WriteFile(path, std::string("[Shortcut]\nName = Ti\0ckets\nServer = srv\nType = 0\n", 49));
  TaskFileRecord cut;
  EXPECT_FALSE(cut.ReadTaskFile(path.c_str()));
  TaskFileRecord missing;
  EXPECT_FALSE(missing.ReadTaskFile(zqtest::ScratchPath("nothing-here.ZQTask").c_str()));
  EXPECT_FALSE(missing.ReadTaskFile(zqtest::ScratchPath("").c_str()));
}

TEST(TaskFileRecord, ReadsBackEveryKeyTheWriterWrote)
{
  const std::string path = zqtest::ScratchPath("written.ZQTask");
  WriteTaskFile writer;
  ASSERT_TRUE(writer.Open(path.c_str()));
  writer.SetName("Help Desk");
  writer.SetType(1);
  writer.SetServer("srv 2");
  writer.SetLabel("Help Desk (srv 2)");
  writer.SetJoin(1);
  writer.SetEntryId("000000000000007");
  writer.SetQbeText("\x01" "8=Print%\x01");
  writer.SetSearchText("'Status' = \"New\"");
  ASSERT_TRUE(writer.Write());
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadFile(path),
            "[Shortcut]\nName = Help Desk\nType = 1\nServer = srv 2\nLabel = Help Desk (srv 2)\nJoin = 1\n"
            "Ticket = 000000000000007\nQBE Data = \x01" "8=Print%\x01\nSearch String = 'Status' = \"New\"\n");
  TaskFileRecord task;
  ASSERT_TRUE(task.ReadTaskFile(path.c_str()));
  EXPECT_STREQ(task.m_name, "Help Desk");
  EXPECT_EQ(task.m_type, 1);
  EXPECT_STREQ(task.m_server, "srv 2");
  EXPECT_STREQ(task.m_label, "Help Desk (srv 2)");
  EXPECT_STREQ(task.m_ticket, "000000000000007");
  EXPECT_STREQ(task.m_qbeData, "\x01" "8=Print%\x01");
  EXPECT_STREQ(task.m_searchString, "'Status' = \"New\"");
}

// Values that a line cannot carry as they stand read back whole: a search
// over lines keeps them all, and a line break cannot start a key of its own
// (a search pointing the shortcut at another server).
TEST(TaskFileRecord, ValuesWithLineBreaksBlanksAndQuotesReadBackWhole)
{
  static const struct {
    const char* value;
    const char* line;
  } kCases[] = {
      {"'Notes' LIKE \"%a%\"\nServer = other", "\"'Notes' LIKE \\\"%a%\\\"\\nServer = other\""},
      {"first\r\nsecond\\n", "\"first\\r\\nsecond\\\\n\""},
      {"  padded  ", "\"  padded  \""},
      {"\"quoted\"", "\"\\\"quoted\\\"\""},
      {"\"", "\"\\\"\""},
      // Values that need nothing are written as they stand.
      {"'Status' = \"New\"", "'Status' = \"New\""},
      {"C:\\new\\file", "C:\\new\\file"},
      // A Ctrl+Z inside a value is no end of the file: the value reads
      // whole.
      {"a\x1a" "b", "a\x1a" "b"},
  };
  const std::string path = zqtest::ScratchPath("quoted.ZQTask");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    WriteTaskFile writer;
    ASSERT_TRUE(writer.Open(path.c_str()));
    writer.SetName("Help Desk");
    writer.SetType(1);
    writer.SetServer("srv");
    writer.SetSearchText(c.value);
    ASSERT_TRUE(writer.Write());
    ASSERT_TRUE(writer.Close());
    EXPECT_NE(ReadFile(path).find(std::string("\nSearch String = ") + c.line + "\n"), std::string::npos)
        << ReadFile(path);
    TaskFileRecord task;
    ASSERT_TRUE(task.ReadTaskFile(path.c_str()));
    EXPECT_STREQ(task.m_searchString, c.value);
    EXPECT_STREQ(task.m_server, "srv");
  }
  // Files written before keep their quotes where the writer could not have
  // written them.
  WriteFile(path, "[Shortcut]\nName = T\nServer = s\nType = 1\nSearch String = \"New\" OR \"Open\"\n");
  TaskFileRecord old;
  ASSERT_TRUE(old.ReadTaskFile(path.c_str()));
  EXPECT_STREQ(old.m_searchString, "\"New\" OR \"Open\"");
}

class LaunchUserClientTest : public ::testing::Test {
protected:
  static constexpr char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ZQUSER.EXE";
  void SetUp() override
  {
    out_ = zqtest::ScratchPath("cmdline.txt");
    DeleteFileA(out_.c_str());
    SetEnvironmentVariableA("ZQTASK_CMDLINE_OUT", out_.c_str());
  }
  void TearDown() override
  {
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKey);
    SetEnvironmentVariableA("ZQTASK_CMDLINE_OUT", nullptr);
  }
  static void SetProgram(const std::string& path)
  {
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kKey, nullptr, REG_SZ, path.c_str(), DWORD(path.size() + 1)),
              ERROR_SUCCESS);
  }
  // What the started program wrote, once it wrote it.
  std::string Recorded()
  {
    for (DWORD start = GetTickCount(); GetTickCount() - start < 20000; Sleep(100)) {
      const std::string text = ReadFile(out_);
      if (!text.empty() && text.back() == '\n' && text.find("[-server=") != std::string::npos)
        return text;
    }
    return ReadFile(out_);
  }
  std::string out_;
};

TEST_F(LaunchUserClientTest, StartsTheRegisteredProgramWithTheApplicationAndServerAsOneArgumentEach)
{
  const std::string program = tasktest::BesideTest("cmdlinerec.exe");
  SetProgram(program);
  ASSERT_TRUE(LaunchUserClient("Help Desk", "srv"));
  EXPECT_EQ(Recorded(), "\"" + program + "\" -app=\"Help Desk\" -server=\"srv\"\n[-app=Help Desk]\n[-server=srv]\n");

  // A task file from mail cannot add switches of its own.
  DeleteFileA(out_.c_str());
  ASSERT_TRUE(LaunchUserClient("x\" -password=\"p", "s\\\" -user=\"root"));
  const std::string text = Recorded();
  EXPECT_NE(text.find("\n[-app=x\" -password=\"p]\n[-server=s\\\" -user=\"root]\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("\n[-password"), std::string::npos) << text;
}

TEST_F(LaunchUserClientTest, FailsWithoutTheEntryOrAProgram)
{
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKey);
  SetLastError(0);
  EXPECT_FALSE(LaunchUserClient("App", "srv"));
  EXPECT_NE(GetLastError(), 0u);
  SetProgram(zqtest::ScratchPath("no-such-program.exe"));
  EXPECT_FALSE(LaunchUserClient("App", "srv"));
  EXPECT_EQ(GetLastError() & 0x20000000, 0u);
}

// The box ReportDispatchError shows from another thread, read and answered
// on a road of the test program itself.
road::Box ReportOnThread(const std::function<void()>& report)
{
  std::thread shown(report);
  road::Box box;
  if (HWND w = road::WaitForTopWindow(GetCurrentProcessId(), "#32770", nullptr, 3000)) {
    road::Road here;
    if (here.Adopt(w, "the test program"))
      box = here.AnswerBox();
    // A box the click left open (a fault the road told) is closed, so the
    // test goes on instead of waiting for it for ever.
    if (IsWindow(w))
      PostMessageA(w, WM_COMMAND, IDOK, 0);
  }
  shown.join();
  return box;
}

TEST(ReportDispatchError, ShowsTheDescriptionElseTheCodeElseTheFallback)
{
  EXPECT_EQ(FormatComErrorText(0x1234), "Could not complete the operation(COM error %0x1234).");
  static const struct {
    const char* description;
    WORD code;
    UINT fallback;
    const char* text;  // null: no box
  } kCases[] = {
      {"You could not be logged in.", 7, 61209, "You could not be logged in."},
      {"", 0x2a, 61209, "Could not complete the operation(COM error %0x2a)."},
      {"", 0, 61209, "Cannot load the form. Check to make sure your name and password are correct."},
      {"", 0, 61210, "Cannot open the guide. Check to make sure your name and password are correct."},
      {"", 0, 0, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fallback);
    EXCEPINFO info{};
    info.wCode = c.code;
    info.bstrDescription = AfxTextToBstr(c.description);
    const COleDispatchException error(info);
    SysFreeString(info.bstrDescription);
    const road::Box box = ReportOnThread([&] { ReportDispatchError(error, true, "Tickets", c.fallback); });
    EXPECT_EQ(box.window != nullptr, c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(box.caption, "Tickets");
      EXPECT_EQ(box.text, c.text);
    }
  }
  // Not shown: nothing, whatever it holds.
  EXCEPINFO info{};
  info.wCode = 5;
  const COleDispatchException error(info);
  EXPECT_FALSE(ReportOnThread([&] { ReportDispatchError(error, false, "Tickets", 61209); }).window);
}

}  // namespace taskfiletest
