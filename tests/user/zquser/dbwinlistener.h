// A listener of the debugger output (OutputDebugString) for tests.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The debug output of one process, read the way a debugger's listener
// reads it: the shared buffer and its two events.
class DebugOutputListener {
public:
  explicit DebugOutputListener(DWORD pid) : m_pid(pid)
  {
    m_ready = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_BUFFER_READY");
    m_data = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_DATA_READY");
    m_buffer = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, "DBWIN_BUFFER");
    m_view = static_cast<char*>(MapViewOfFile(m_buffer, FILE_MAP_READ, 0, 0, 4096));
    SetEvent(m_ready);
  }
  ~DebugOutputListener()
  {
    UnmapViewOfFile(m_view);
    CloseHandle(m_buffer);
    CloseHandle(m_data);
    CloseHandle(m_ready);
  }
  bool IsListening() const { return m_view != nullptr; }
  // The process's lines until none comes for the time.
  std::vector<std::string> Read(DWORD ms)
  {
    std::vector<std::string> lines;
    while (WaitForSingleObject(m_data, ms) == WAIT_OBJECT_0) {
      if (*reinterpret_cast<DWORD*>(m_view) == m_pid)
        lines.emplace_back(m_view + sizeof(DWORD));
      SetEvent(m_ready);
    }
    return lines;
  }

private:
  DWORD m_pid;
  HANDLE m_ready, m_data, m_buffer;
  char* m_view;
};
