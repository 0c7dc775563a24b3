// What the task launcher's tests share: starting ZQTask.exe as a person
// would (a command line, an environment variable set), and the warning
// boxes it shows, read and answered with OK.
#pragma once

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "testpaths.h"

namespace tasktest {

using zqtest::BesideTest;

inline std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text)
{
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A box of the process: its caption and text.
struct Box {
  std::string caption, text;
  bool found = false;
};

// The first visible dialog-class window of the process (with
// bMessageBoxOnly, one that holds a message box's text); null when none.
inline HWND FindBoxOf(DWORD pid, bool bMessageBoxOnly = true)
{
  struct Find {
    DWORD pid;
    bool bMessageBoxOnly;
    HWND found;
  } f{pid, bMessageBoxOnly, nullptr};
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        auto* f = reinterpret_cast<Find*>(l);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        char cls[32] = "";
        GetClassNameA(w, cls, sizeof cls);
        if (owner != f->pid || !IsWindowVisible(w) || strcmp(cls, "#32770") != 0 ||
            (f->bMessageBoxOnly && !GetDlgItem(w, 0xFFFF)))
          return TRUE;
        f->found = w;
        return FALSE;
      },
      LPARAM(&f));
  return f.found;
}

// Waits for the process's next box, reads it and presses OK. Given the
// process's handle, the wait ends when the process does: no box follows.
inline Box AnswerBox(DWORD pid, DWORD ms = 30000, HANDLE process = nullptr)
{
  Box box;
  for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(100)) {
    HWND w = FindBoxOf(pid);
    if (!w) {
      if (process && WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
        break;
      continue;
    }
    char text[1024] = "";
    GetWindowTextA(w, text, sizeof text);
    box.caption = text;
    text[0] = '\0';
    GetDlgItemTextA(w, 0xFFFF, text, sizeof text);
    box.text = text;
    box.found = true;
    PostMessageA(w, WM_COMMAND, IDOK, 0);
    // The box goes before the next one may come.
    for (DWORD gone = GetTickCount(); IsWindow(w) && GetTickCount() - gone < 5000;)
      Sleep(50);
    break;
  }
  return box;
}

// ZQTask.exe started with the arguments (after its quoted path).
class TaskRun {
public:
  explicit TaskRun(const std::string& arguments)
  {
    std::string line = "\"" + BesideTest("ZQTask.exe") + "\" " + arguments;
    STARTUPINFOA start{};
    start.cb = sizeof start;
    m_bStarted = CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &m_process);
  }
  ~TaskRun()
  {
    if (!m_bStarted)
      return;
    if (WaitForSingleObject(m_process.hProcess, 0) != WAIT_OBJECT_0)
      TerminateProcess(m_process.hProcess, 1);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
  }
  TaskRun(const TaskRun&) = delete;
  TaskRun& operator=(const TaskRun&) = delete;

  bool Started() const { return m_bStarted != FALSE; }
  DWORD Id() const { return m_process.dwProcessId; }
  // The program's next box, answered; none when it ends first.
  Box AnswerBox(DWORD ms = 30000) const { return tasktest::AnswerBox(m_process.dwProcessId, ms, m_process.hProcess); }
  // True when the program ended within the time.
  bool Ends(DWORD ms = 30000) const { return WaitForSingleObject(m_process.hProcess, ms) == WAIT_OBJECT_0; }

private:
  BOOL m_bStarted = FALSE;
  PROCESS_INFORMATION m_process{};
};

}  // namespace tasktest
