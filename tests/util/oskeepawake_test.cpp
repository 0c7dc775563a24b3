#include "oskeepawake.h"

#include <gtest/gtest.h>

#include "osinfo.h"
#include "osversion.h"

namespace oskeepawaketest {

// The owner made at start-up does not count; counting guards nest.
TEST(OSKeepAwake, CounterFollowsNestedGuards) {
  OSKeepAwake owner(0);
  ASSERT_NE(OSKeepAwake::m_lpfnDllFunc1, nullptr);
  EXPECT_EQ(OSKeepAwake::m_awakeCtr, 0);
  {
    OSKeepAwake outer;
    EXPECT_EQ(OSKeepAwake::m_awakeCtr, 1);
    {
      OSKeepAwake inner(1);
      EXPECT_EQ(OSKeepAwake::m_awakeCtr, 2);
      OSKeepAwake copy(inner);
      EXPECT_EQ(OSKeepAwake::m_awakeCtr, 3);
      OSKeepAwake quiet(0);
      EXPECT_EQ(OSKeepAwake::m_awakeCtr, 3);
    }
    EXPECT_EQ(OSKeepAwake::m_awakeCtr, 1);
    Sleep(50);  // let the thread make its keep-awake call
  }
  EXPECT_EQ(OSKeepAwake::m_awakeCtr, 0);
}

// Once the owner has ended, guards go on counting without the machinery:
// no call reaches its closed event (which would fail with an invalid
// handle, or signal an object that took the handle over).
TEST(OSKeepAwake, GuardsAfterTheOwnerEndedTouchNoClosedHandle) {
  { OSKeepAwake first(0); }  // the owner, unless an earlier test's was
  ASSERT_EQ(OSKeepAwake::m_threadAwakeEvent, nullptr);
  SetLastError(0);
  {
    OSKeepAwake outer;
    OSKeepAwake inner;
    EXPECT_EQ(OSKeepAwake::m_awakeCtr, 2);
  }
  EXPECT_EQ(OSKeepAwake::m_awakeCtr, 0);
  EXPECT_EQ(GetLastError(), 0u);
}

// Guards on several threads at once, the count crossing zero again and
// again, leave it where it started.
TEST(OSKeepAwake, ThreadsNestGuardsConcurrently) {
  const int before = OSKeepAwake::m_awakeCtr;
  auto work = [](void*) -> DWORD {
    for (int i = 0; i < 20000; ++i) {
      OSKeepAwake outer;
      OSKeepAwake inner(1);
    }
    return 0;
  };
  HANDLE threads[4];
  for (HANDLE& h : threads) h = CreateThread(nullptr, 0, work, nullptr, 0, nullptr);
  WaitForMultipleObjects(4, threads, TRUE, INFINITE);
  for (HANDLE h : threads) CloseHandle(h);
  EXPECT_EQ(OSKeepAwake::m_awakeCtr, before);
}

struct VersionCase {
  const char* module;
  const char* line;
  long build;
};

// The fixture DLLs carry version blocks 6.3.0.20, 6.3.0.1234 and 6.3.0.0.
TEST(COSBuildVersion, VersionLines) {
  static const VersionCase kCases[] = {
      {"zqversion_patch.dll", "Version 6.03.00 Patch 020 ", 20},
      {"zqversion_build.dll", "Version 6.03.00 Build 1234 ", 1234},
      {"zqversion_none.dll", "Version 6.03.00 ", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.module);
    COSBuildVersion version(c.module);
    ASSERT_EQ(version.Init(), 1);
    EXPECT_EQ(version.GetVersionMajorNumber(), 6);
    EXPECT_EQ(version.GetVersionMinorNumber(), 3);
    EXPECT_EQ(version.GetVersionBuildNumber(), c.build);
    EXPECT_EQ(version.GetLCID(), 0x04E40409);
    EXPECT_STREQ(version.GetVersionString(), c.line);
  }
  COSBuildVersion missing("no-such-module.dll");
  EXPECT_EQ(missing.Init(), 0);
  EXPECT_STREQ(missing.GetVersionString(), "Version 0.00.00 ");
}

TEST(OSInfo, NamesAndMemory) {
  CGNString os, hardware;
  OSInfo::GetOS(os);
  OSInfo::GetHardware(hardware);
  EXPECT_FALSE(os.IsEmpty());
  EXPECT_FALSE(hardware.IsEmpty());
  OSMemoryStatus status{16, 0, 0, 0};
  OSGetMemoryStatus(status);
  EXPECT_EQ(status.length, 16u);
  EXPECT_LE(status.memoryLoad, 100u);
  EXPECT_GT(status.totalPageFile, 0u);
  EXPECT_EQ(OSUtilPercentMemoryUsed(), 0);  // the first call fixes the baseline
  EXPECT_GE(OSUtilPercentMemoryUsed(), 0);
}

}  // namespace oskeepawaketest
