// The outside test tool in a process of its own (fixtures/zqhooktool.cpp):
// it creates "QAZorvicDialogForm", sends one message to a window of this
// process, and the window's answer and the section's text come back. The
// calling thread answers its messages meanwhile.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "testpaths.h"

namespace hooktool {

struct ToolAnswer {
  long result = -99;
  std::string text;
};

// mode: "text" (the text with its NUL), "fill" (the page full of "x", no
// NUL), "none" (no section) or "readonly" (a section that cannot be
// mapped for writing).
inline ToolAnswer Run(HWND target, UINT message, const char* mode = "text", const std::string& text = "",
                      WPARAM wParam = 0, LPARAM lParam = 0)
{
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string tool(exe);
  tool = tool.substr(0, tool.find_last_of('\\') + 1) + "zqhooktool.exe";
  std::string out = zqtest::ScratchPath("zqhooktool.out");
  DeleteFileA(out.c_str());
  std::ostringstream cmd;
  cmd << "\"" << tool << "\" " << std::hex << reinterpret_cast<uintptr_t>(target) << " " << message << std::dec
      << " \"" << out << "\" " << mode << " \"" << text << "\" " << std::hex << uintptr_t(wParam) << " "
      << uintptr_t(lParam);
  std::string line = cmd.str();
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ToolAnswer answer;
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    ADD_FAILURE() << "cannot start " << tool;
    return answer;
  }
  MSG msg;
  while (MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 20000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  DWORD code = 99;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  EXPECT_EQ(code, 0u) << "tool for message " << std::hex << message;
  std::ifstream in(out, std::ios::binary);
  std::string first;
  std::getline(in, first);
  if (!first.empty())
    answer.result = std::stol(first);
  answer.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return answer;
}

}  // namespace hooktool
