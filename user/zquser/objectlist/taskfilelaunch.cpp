// Starting the user client for an application task (see taskfile.h).
#include <windows.h>

#include <vector>

#include "genstr.h"
#include "osprocess.h"
#include "taskfile.h"

bool LaunchUserClient(const char* pszApplication, const char* pszServer)
{
  char program[261] = "";
  DWORD type = 0, size = sizeof program - 1;
  const LONG result =
      RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ZQUSER.EXE", nullptr,
                   RRF_RT_ANY | RRF_NOEXPAND, &type, program, &size);
  if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
    SetLastError(result != ERROR_SUCCESS ? DWORD(result) : ERROR_INVALID_DATA);
    return false;
  }
  // Each text is one argument whatever it holds: a task file from mail
  // cannot add switches of its own.
  CGNString line;
  OSAppendQuotedArgument(line, program, true);
  line += " -app=";
  OSAppendQuotedArgument(line, pszApplication, true);
  line += " -server=";
  OSAppendQuotedArgument(line, pszServer, true);
  std::vector<char> buffer(static_cast<const char*>(line), static_cast<const char*>(line) + line.GetLengthInBytes() + 1);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_FORCEONFEEDBACK;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE, nullptr, nullptr,
                      &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}
