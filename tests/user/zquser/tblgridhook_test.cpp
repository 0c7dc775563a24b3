// The table grid's test hook, asked from another process as a test tool
// asks it: this program started again with the grid's window handle sends
// the request and prints what it found in the shared block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tblgridtest.h"
#include "toolsectionlock.h"

namespace tbltest {
namespace tblgridhooktest {

constexpr UINT kHook = WM_USER + 1051;

// The other process: "<row> <column> <block size or 0 for none>".
std::string AskFromAnotherProcess(HWND grid, int row, int col, int blockSize) {
  // Held for the other process: "no block" means no other test's either.
  ToolSectionLock lock("QAZorvicTableGrid");
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  char cmd[MAX_PATH + 128];
  snprintf(cmd, sizeof cmd, "\"%s\" --gtest_filter=HookClient.Ask", exe);
  char env[128];
  snprintf(env, sizeof env, "%llu %d %d %d", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(grid)), row,
           col, blockSize);
  SetEnvironmentVariableA("ZQ_HOOK_REQUEST", env);
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  CreatePipe(&readEnd, &writeEnd, &sa, 0);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = writeEnd;
  si.hStdError = writeEnd;
  PROCESS_INFORMATION pi{};
  bool started = CreateProcessA(nullptr, cmd, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  CloseHandle(writeEnd);
  SetEnvironmentVariableA("ZQ_HOOK_REQUEST", nullptr);
  std::string out;
  if (started) {
    // The other process waits on this one's window: pump while it runs.
    DWORD wait;
    while ((wait = MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 20000, QS_ALLINPUT)) == WAIT_OBJECT_0 + 1) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    if (wait != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    char buf[4096];
    DWORD n = 0;
    while (ReadFile(readEnd, buf, sizeof buf, &n, nullptr) && n) out.append(buf, n);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  CloseHandle(readEnd);
  size_t at = out.find("ANSWER ");
  if (at == std::string::npos) return "no answer: " + out;
  std::string answer = out.substr(at + 7, out.find('\n', at) - at - 7);
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return answer;
}

// Runs only as the other process: creates the block, asks, prints.
TEST(HookClient, Ask) {
  const char* request = getenv("ZQ_HOOK_REQUEST");
  if (!request) GTEST_SKIP();
  unsigned long long wnd = 0;
  int row = 0, col = 0, size = 0;
  sscanf(request, "%llu %d %d %d", &wnd, &row, &col, &size);
  HANDLE block = nullptr;
  if (size) block = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, DWORD(size), "QAZorvicTableGrid");
  LRESULT result = 0;
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(reinterpret_cast<HWND>(static_cast<UINT_PTR>(wnd)), kHook, WPARAM(MAKELONG(col, row)), 0,
                      SMTO_BLOCK, 5000, &answer);
  result = LRESULT(answer);
  std::string text;
  if (block) {
    char* view = static_cast<char*>(MapViewOfFile(block, FILE_MAP_READ, 0, 0, 0));
    if (view) text.assign(view, strnlen(view, size_t(size)));
    if (view) UnmapViewOfFile(view);
    CloseHandle(block);
  }
  // The length and at most 16 characters of the text.
  printf("ANSWER %d %u [%.16s]\n", int(int32_t(result)), unsigned(text.size()), text.c_str());
  fflush(stdout);
}

TEST_F(GridTest, TheHookAnswersTestToolsOnlyWhenTurnedOn) {
  Fill({"beta|2|", "alpha|1|"});
  EXPECT_EQ("0 0 []", AskFromAnotherProcess(grid.m_hWnd, 1, 1, 4096));
  CTblGridWnd::EnableTestHook(TRUE);
  static const struct {
    const char* what;
    int row, col, block;
    const char* answer;
  } kCases[] = {
      {"a cell", 1, 1, 4096, "0 4 [beta]"},
      {"the header row", 0, 1, 4096, "-1 0 []"},
      {"no such column", 1, 9, 4096, "-1 0 []"},
      {"no block", 1, 1, 0, "-2 0 []"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.answer, AskFromAnotherProcess(grid.m_hWnd, c.row, c.col, c.block));
  }
  // After a sort the same position shows another row.
  grid.AddSortKey(11, 1);
  grid.SortRows(0);
  EXPECT_EQ("0 5 [alpha]", AskFromAnotherProcess(grid.m_hWnd, 1, 1, 4096));
  CTblGridWnd::EnableTestHook(FALSE);
}

TEST_F(GridTest, TheHookWritesOnlyWithinTheBlock) {
  grid.AddTextColumn(1, 1, 0);
  std::string longText(6000, 'x');
  grid.SetCellText(1, 1, longText.c_str(), 0);
  CTblGridWnd::EnableTestHook(TRUE);
  // A block of one page: the text is cut to it, with its NUL inside.
  std::string answer = AskFromAnotherProcess(grid.m_hWnd, 1, 1, 4096);
  CTblGridWnd::EnableTestHook(FALSE);
  EXPECT_EQ("0 4095 [xxxxxxxxxxxxxxxx]", answer);
}

}  // namespace tblgridhooktest
}  // namespace tbltest
