#include "osprocess.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "genlist.h"

namespace osprocesstest {

std::string HelperPath() {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string path(exe);
  return path.substr(0, path.find_last_of('\\') + 1) + "zcmnhelper.exe";
}

TEST(OSProcess, SyncProcessReturnsOutputAndExitCode) {
  CGNString output;
  const std::string line = HelperPath() + " print";
  EXPECT_EQ(OSRunSyncProcess(CGNString(line.c_str()), output), 3);
  EXPECT_STREQ(output, "first line\r\nsecond line\r\n");
}

// Arguments given apart reach the program unchanged, whatever they hold.
TEST(OSProcess, SeparateArgumentsAreNotReparsed) {
  CGNStringList args;
  args.AddItem("args");
  args.AddItem("two words");
  args.AddItem("quote\"inside");
  args.AddItem("trailing\\");
  args.AddItem("& echo injected");
  args.AddItem("");
  CGNString output;
  EXPECT_EQ(OSRunSyncProcess(CGNString(HelperPath().c_str()), args, output), 0);
  EXPECT_STREQ(output,
               "[two words]\r\n[quote\"inside]\r\n[trailing\\]\r\n[& echo injected]\r\n[]\r\n");
}

// A program named without a folder is found as a command line's program
// is: in the program's folder, the system's and the path, ".exe" added.
TEST(OSProcess, AProgramWithoutAFolderIsSearchedFor) {
  static const struct {
    const char* program;
    const char* argument;
    const char* output;
  } kCases[] = {
      {"cmd.exe", "/c echo found", "found\r\n"},
      {"cmd", "/c echo found", "found\r\n"},
      {"zcmnhelper.exe", "print", "first line\r\nsecond line\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.program);
    CGNStringList args;
    for (const char* word = c.argument; *word;) {
      const char* blank = strchr(word, ' ');
      args.AddItem(std::string(word, blank ? size_t(blank - word) : strlen(word)).c_str());
      word = blank ? blank + 1 : word + strlen(word);
    }
    CGNString output;
    OSRunSyncProcess(CGNString(c.program), args, output);
    EXPECT_STREQ(output, c.output);
    CGNString error("sentinel");
    EXPECT_EQ(OSRunAsyncProcess(CGNString(c.program), args, nullptr, error), 1) << static_cast<const char*>(error);
  }
}

TEST(OSProcess, StartFailuresAreReported) {
  CGNString error;
  EXPECT_EQ(OSRunAsyncProcess(CGNString("Z:\\no\\such\\program.exe"), error), 0);
  EXPECT_FALSE(error.IsEmpty());
  CGNString output;
  EXPECT_EQ(OSRunSyncProcess(CGNString("Z:\\no\\such\\program.exe"), output),
            static_cast<long>(ERROR_FILE_NOT_FOUND));
}

}  // namespace osprocesstest
