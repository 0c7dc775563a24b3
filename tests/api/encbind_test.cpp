// Binding the optional encryption library at session start, through the
// exported calls: without the library the built-in routines serve; a library
// that lacks one of its functions is unloaded again and every session start
// fails with 9011; a complete one is bound, stays bound and is called for
// the session's key context at start and end; one that appears later never
// serves sessions started before it. The library is taken only
// from the program's (or the API's) folder: one in the current folder or on
// PATH is never loaded. Each case runs in a process of its own from a
// private folder (privaterun.h); the stand-in libraries are built in
// folders of their own beside the test program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "privaterun.h"
#include "apistatus.h"
#include "zqapi.h"

namespace encbindtest {

std::string Fixture(const char *kind) {
  return BuildFolder() + "\\encfixture\\" + kind + "\\zqencrypt63.dll";
}

long CallsSeenByLibrary() {
  HMODULE library = GetModuleHandleA("zqencrypt63.dll");
  if (!library) return -1;
  auto count = reinterpret_cast<long (*)()>(GetProcAddress(library, "FixtureCallCount"));
  return count ? count() : -1;
}

// No library in the program's folder, a complete one planted in the
// current folder and on PATH: the built-in routines serve.
PRIVATE_TEST(EncryptionBindingChild, Absent) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(GetModuleHandleA("zqencrypt63.dll"), nullptr);
  EXPECT_EQ(ZQTermination(&control, &status), ZQRETURN_OK);
}

// An incomplete library fails every start and is not kept loaded.
PRIVATE_TEST(EncryptionBindingChild, Incomplete) {
  ZQControlStruct control{};
  Status status;
  for (int attempt = 0; attempt < 2; attempt++) {
    SCOPED_TRACE(attempt);
    EXPECT_EQ(ZQInitialization(&control, &status), ZQRETURN_ERROR);
    EXPECT_EQ(status.First(), 9011);
    EXPECT_EQ(control.sessionId, nullptr);
    EXPECT_EQ(GetModuleHandleA("zqencrypt63.dll"), nullptr);
  }
}

// A complete one is bound: it sets up and releases the key context; once
// bound it stays, whatever the search path says later.
PRIVATE_TEST(EncryptionBindingChild, Complete) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(CallsSeenByLibrary(), 1);
  EXPECT_EQ(ZQTermination(&control, &status), ZQRETURN_OK);
  EXPECT_EQ(CallsSeenByLibrary(), 2);

  std::string partial = Fixture("partial");
  ASSERT_TRUE(SetDllDirectoryA(partial.substr(0, partial.find_last_of('\\')).c_str()));
  ASSERT_EQ(ZQInitialization(&control, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(CallsSeenByLibrary(), 3);
  EXPECT_EQ(ZQTermination(&control, &status), ZQRETURN_OK);
  SetDllDirectoryA(nullptr);
}

// A library that appears after a session started with the built-in
// routines serves the sessions started later only: the first session ends
// through the built-in routines it began with.
PRIVATE_TEST(EncryptionBindingChild, LateLibraryLeavesEarlierSessions) {
  ZQControlStruct early{}, late{};
  Status status;
  ASSERT_EQ(ZQInitialization(&early, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(GetModuleHandleA("zqencrypt63.dll"), nullptr);
  ASSERT_TRUE(CopyFileA(Fixture("complete").c_str(), (ProgramFolder() + "\\zqencrypt63.dll").c_str(), FALSE));
  ASSERT_EQ(ZQInitialization(&late, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(CallsSeenByLibrary(), 1);
  EXPECT_EQ(ZQTermination(&early, &status), ZQRETURN_OK);
  EXPECT_EQ(CallsSeenByLibrary(), 1);
  EXPECT_EQ(ZQTermination(&late, &status), ZQRETURN_OK);
  EXPECT_EQ(CallsSeenByLibrary(), 2);
}

TEST(EncryptionBinding, AbsentIncompleteThenComplete) {
  PrivateRun absent{{}, {Fixture("complete")}, "EncryptionBindingChild.Absent"};
  EXPECT_PRIVATE_RUN_PASSES(absent);
  PrivateRun incomplete{{Fixture("partial")}, {}, "EncryptionBindingChild.Incomplete"};
  EXPECT_PRIVATE_RUN_PASSES(incomplete);
  PrivateRun complete{{Fixture("complete")}, {}, "EncryptionBindingChild.Complete"};
  EXPECT_PRIVATE_RUN_PASSES(complete);
  PrivateRun late{{}, {}, "EncryptionBindingChild.LateLibraryLeavesEarlierSessions"};
  EXPECT_PRIVATE_RUN_PASSES(late);
}

}  // namespace encbindtest
