// Processes. The synchronous form reads the child's output through a pipe
// until the child closes it; a child that keeps the pipe but fails reading
// is ended with exit code 1.
#include "osprocess.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "genlist.h"
#include "winhandle.h"

namespace {

// The program and each argument quoted, separated by blanks.
CGNString QuotedCommandLine(const char* program, const CGNStringList& arguments) {
  CGNString line;
  OSAppendQuotedArgument(line, program);
  for (int i = 0; i < arguments.GetCount(); ++i) {
    line += ' ';
    OSAppendQuotedArgument(line, *arguments.GetItem(i));
  }
  return line;
}

// The program is always the first item of the command line, quoted where
// needed, and never CreateProcess's application name: a name without a
// folder is then found as a command line's program is (the program's
// folder, the current one, the system's, the path), and ".exe" is added.
long RunCollectingOutput(const CGNString& commandLine, CGNString& output,
                         DWORD timeoutMs = INFINITE, bool* pbTimedOut = nullptr) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readFirst = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readFirst, &writeEnd, &inherit, 0)) return static_cast<long>(GetLastError());
  zq::UniqueKernelHandle writeOut(writeEnd), readTmp(readFirst), readEnd, writeErr;
  const HANDLE self = GetCurrentProcess();
  if (!DuplicateHandle(self, readTmp.get(), self, readEnd.put(), 0, FALSE, DUPLICATE_SAME_ACCESS))
    return static_cast<long>(GetLastError());
  readTmp.reset();
  if (!DuplicateHandle(self, writeOut.get(), self, writeErr.put(), 0, TRUE, DUPLICATE_SAME_ACCESS))
    return static_cast<long>(GetLastError());

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  startup.hStdOutput = writeOut.get();
  startup.hStdError = writeErr.get();
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION info{};
  // CreateProcess may write into the command line: give it a copy.
  std::vector<char> line(static_cast<const char*>(commandLine),
                         static_cast<const char*>(commandLine) + commandLine.GetLengthInBytes() + 1);
  const BOOL started =
      CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE,
                     CREATE_NEW_CONSOLE | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup, &info);
  const DWORD startError = GetLastError();
  writeOut.reset();
  writeErr.reset();
  if (!started) return static_cast<long>(startError);
  zq::UniqueKernelHandle process(info.hProcess), thread(info.hThread);

  char chunk[255];
  DWORD got = 0;
  CGNString piece;
  if (timeoutMs != INFINITE) {
    // Read only what is there, so that the clock is looked at between
    // reads; the pipe breaks when the child (and whoever inherited it) ends.
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
      DWORD available = 0;
      if (!PeekNamedPipe(readEnd.get(), nullptr, 0, nullptr, &available, nullptr)) break;
      if (available > 0) {
        if (!ReadFile(readEnd.get(), chunk, available < sizeof chunk ? available : sizeof chunk, &got, nullptr))
          break;
        piece.CopyNBytes(chunk, got);
        output += piece;
        continue;
      }
      if (GetTickCount64() >= deadline) {
        TerminateProcess(process.get(), 1);
        WaitForSingleObject(process.get(), 5000);
        if (pbTimedOut) *pbTimedOut = true;
        return 1;
      }
      Sleep(20);
    }
  }
  while (ReadFile(readEnd.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) {
    piece.CopyNBytes(chunk, got);
    output += piece;
  }
  if (GetLastError() == ERROR_BROKEN_PIPE) {
    // The child closed its end; it has normally ended by now.
    WaitForSingleObject(process.get(), 5000);
    DWORD code = 1;
    GetExitCodeProcess(process.get(), &code);
    return static_cast<long>(code);
  }
  TerminateProcess(process.get(), 1);
  return 1;
}

unsigned char StartProcess(const CGNString& commandLine, const char* folder,
                           CGNString& errorText) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::vector<char> line(static_cast<const char*>(commandLine),
                         static_cast<const char*>(commandLine) + commandLine.GetLengthInBytes() + 1);
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder && *folder ? folder : nullptr,
                      &startup, &info)) {
    char* message = nullptr;
    const DWORD error = GetLastError();
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT),
                   reinterpret_cast<char*>(&message), 0, nullptr);
    errorText = message ? message : "";
    LocalFree(message);
    return 0;
  }
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return 1;
}

}  // namespace

void OSAppendQuotedArgument(CGNString& line, const char* arg, bool bAlways) {
  if (!bAlways && *arg != '\0' && strpbrk(arg, " \t\n\v\"") == nullptr) {
    line += arg;
    return;
  }
  line += '"';
  for (const char* p = arg;; ++p) {
    unsigned backslashes = 0;
    while (*p == '\\') {
      ++p;
      ++backslashes;
    }
    if (*p == '\0') {
      for (unsigned i = 0; i < backslashes * 2; ++i) line += '\\';
      break;
    }
    const unsigned n = *p == '"' ? backslashes * 2 + 1 : backslashes;
    for (unsigned i = 0; i < n; ++i) line += '\\';
    line += *p;
  }
  line += '"';
}

unsigned char OSRunAsyncProcess(const CGNString& commandLine, CGNString& errorText) {
  return StartProcess(commandLine, nullptr, errorText);
}

unsigned char OSRunAsyncProcess(const CGNString& program, const CGNStringList& arguments, const char* folder,
                                CGNString& errorText) {
  return StartProcess(QuotedCommandLine(program, arguments), folder, errorText);
}

long OSRunSyncProcess(const CGNString& commandLine, CGNString& output) {
  return RunCollectingOutput(commandLine, output);
}

long OSRunSyncProcess(const CGNString& program, const CGNStringList& arguments,
                      CGNString& output) {
  return RunCollectingOutput(QuotedCommandLine(program, arguments), output);
}

long OSOpenFile(const CGNString& path) {
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH, temp);
  const HINSTANCE result = ShellExecuteA(nullptr, "Open", path, nullptr, temp, SW_SHOWDEFAULT);
  return reinterpret_cast<INT_PTR>(result) > 32 ? 1 : 0;
}

long OSRunSyncProcess(const CGNString& program, const CGNStringList& arguments, unsigned long timeoutMs,
                      CGNString& output, bool& bTimedOut) {
  bTimedOut = false;
  return RunCollectingOutput(QuotedCommandLine(program, arguments), output, timeoutMs, &bTimedOut);
}
