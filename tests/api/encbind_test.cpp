// Binding the optional encryption library at session start, through the
// exported calls: without the library the built-in routines serve; a library
// that lacks one of its functions is unloaded again and every session start
// fails with 9011; a complete one is bound, stays bound and is called for
// the session's key context at start and end. The stand-in libraries live
// in folders of their own beside the test program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "zqapi.h"

namespace {

struct Status : ZQStatusList {
  Status() : ZQStatusList{} {}
  ~Status() { FreeZQStatusList(this, FALSE); }
  int32_t First() const { return numItems ? items[0].messageNum : 0; }
};

std::string FixtureFolder(const char *kind) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  folder.erase(folder.find_last_of('\\'));
  return folder + "\\encfixture\\" + kind;
}

long CallsSeenByLibrary() {
  HMODULE library = GetModuleHandleA("zqencrypt63.dll");
  if (!library) return -1;
  auto count = reinterpret_cast<long (*)()>(GetProcAddress(library, "FixtureCallCount"));
  return count ? count() : -1;
}

TEST(EncryptionBinding, AbsentIncompleteThenComplete) {
  ZQControlStruct control{};
  Status status;
  // No library anywhere: the built-in routines serve.
  ASSERT_EQ(ZQInitialization(&control, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(GetModuleHandleA("zqencrypt63.dll"), nullptr);
  EXPECT_EQ(ZQTermination(&control, &status), ZQRETURN_OK);

  // An incomplete library fails every start and is not kept loaded.
  ASSERT_TRUE(SetDllDirectoryA(FixtureFolder("partial").c_str()));
  for (int attempt = 0; attempt < 2; attempt++) {
    SCOPED_TRACE(attempt);
    EXPECT_EQ(ZQInitialization(&control, &status), ZQRETURN_ERROR);
    EXPECT_EQ(status.First(), 9011);
    EXPECT_EQ(control.sessionId, nullptr);
    EXPECT_EQ(GetModuleHandleA("zqencrypt63.dll"), nullptr);
  }

  // A complete one is bound: it sets up and releases the key context.
  ASSERT_TRUE(SetDllDirectoryA(FixtureFolder("complete").c_str()));
  ASSERT_EQ(ZQInitialization(&control, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(CallsSeenByLibrary(), 1);
  EXPECT_EQ(ZQTermination(&control, &status), ZQRETURN_OK);
  EXPECT_EQ(CallsSeenByLibrary(), 2);

  // Once bound it stays, whatever the search path says later.
  ASSERT_TRUE(SetDllDirectoryA(FixtureFolder("partial").c_str()));
  ASSERT_EQ(ZQInitialization(&control, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(CallsSeenByLibrary(), 3);
  EXPECT_EQ(ZQTermination(&control, &status), ZQRETURN_OK);
  SetDllDirectoryA(nullptr);
}

}  // namespace
