// Named locks across processes: a second process opening a form from the
// same home folder while the first exports it waits, then reads: one export;
// two forms racing for one slot base get different slots; an abandoned lock
// counts as taken. The second process is this program run again with
// ZQ_CACHE_CHILD set to "<port>|<home>|<form>".
#include "csfixture.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "csschema.h"

namespace csnlocktest {

// Runs this program's child test; its exit code, or -1 when it did not end
// within the bound.
int RunChild(unsigned short port, const std::string& home, const std::string& form)
{
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  const std::string value = std::to_string(port) + "|" + home + "|" + form;
  SetEnvironmentVariableA("ZQ_CACHE_CHILD", value.c_str());
  std::string command = std::string("\"") + exe + "\" --gtest_filter=NamedLockChild.OpensTheForm";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const BOOL started =
      CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableA("ZQ_CACHE_CHILD", nullptr);
  if (!started)
    return -2;
  DWORD code = DWORD(-1);
  if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0)
    GetExitCodeProcess(pi.hProcess, &code);
  else
    TerminateProcess(pi.hProcess, 99);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return int(code);
}

// The child: opens the form from the home folder, exit code 0 on success.
TEST(NamedLockChild, OpensTheForm)
{
  const char* pszChild = getenv("ZQ_CACHE_CHILD");
  if (!pszChild)
    GTEST_SKIP() << "run by the named-lock tests only";
  std::string spec = pszChild;
  const size_t a = spec.find('|'), b = spec.find('|', a + 1);
  CZQStatusList status;
  ConnectedAdapter qdk(spec.substr(a + 1, b - a - 1), std::stoi(spec.substr(0, a)));
  CCSSchema form(&qdk);
  EXPECT_TRUE(form.Open(spec.substr(b + 1).c_str(), "Main", "localhost", status));
}

class NamedLockTest : public CacheTest {
protected:
  // Opens the form on a thread of this process while the child opens its
  // form once the export has begun.
  void Race(const char* pszMine, const char* pszChilds)
  {
    StartCache("exportdelay 1500\n");
    std::unique_ptr<CCSSchema> mine;
    std::thread opener([&] { mine = Open(*qdk_, pszMine); });
    for (int i = 0; i < 200 && Exports().empty(); ++i)
      Sleep(20);
    childCode_ = RunChild(server_.port(), home_.path(), pszChilds);
    opener.join();
    EXPECT_TRUE(mine);
    EXPECT_EQ(childCode_, 0);
  }
  int childCode_ = -1;
};

TEST_F(NamedLockTest, ASecondProcessWaitsThenReadsTheFiles)
{
  Race("Requests1", "Requests1");
  const std::vector<std::string> kOneExport = {"2:Requests1 tag ", "3:Requests1 tag Main"};
  EXPECT_EQ(Exports(), kOneExport);
}

TEST_F(NamedLockTest, TwoFormsOfOneSlotBaseGetDifferentSlots)
{
  Race("Requests1", "Requests2");
  EXPECT_EQ(Exports().size(), 4u);
  EXPECT_TRUE(FileExists(home_ / "Requests\\Requests.zqf"));
  EXPECT_TRUE(FileExists(home_ / "Reque001\\Reque001.zqf"));
}

TEST(NamedLock, AnAbandonedLockCountsAsTaken)
{
  TempHome home;
  ConnectedAdapter qdk(home.path(), 0);
  CCSSchemaFactory dying, waiting;
  dying.SetOwnerSession(&qdk);
  waiting.SetOwnerSession(&qdk);
  const CZQNameType name("Requests1");
  std::thread([&] { dying.NamedLock(name, true); }).join();
  auto taken = std::async(std::launch::async, [&] {
    waiting.NamedLock(name, true);
    waiting.NamedLock(name, false);
  });
  EXPECT_EQ(taken.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace csnlocktest
