// Runs tests of this program again in a process of their own, from a private
// folder that holds a copy of the program and the given files: the API takes
// its optional libraries only from its own folder or the program's, so each
// test chooses the libraries it sees by what it copies. The API's DLLs
// themselves still come from the build's folder, through PATH.
//
// The child's tests are written as PRIVATE_TEST(suite, name): they skip
// unless run this way, and find the build's folder in ZQ_PRIVATE_RUN. A
// "planted" folder, when asked for, is the child's current folder and is on
// its PATH too: libraries there must not be taken.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#define PRIVATE_TEST(suite, name)                                   \
  static void suite##_##name##_Body();                              \
  TEST(suite, name) {                                               \
    if (!getenv("ZQ_PRIVATE_RUN")) GTEST_SKIP() << "run privately"; \
    suite##_##name##_Body();                                        \
  }                                                                 \
  static void suite##_##name##_Body()

// The folder of this program (the build's bin folder), with no trailing "\".
inline std::string ProgramFolder() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\'));
}

// The build's folder in a private run (else this program's).
inline std::string BuildFolder() {
  const char *bin = getenv("ZQ_PRIVATE_RUN");
  return bin ? bin : ProgramFolder();
}

inline std::string BaseName(const std::string &path) {
  return path.substr(path.find_last_of("\\/") + 1);
}

struct PrivateRun {
  std::vector<std::string> files;    // copied beside the program's copy
  std::vector<std::string> planted;  // copied into the planted folder
  std::string filter;                // the child's tests
  std::string output = {};           // what the child printed

  // The child's exit code; -1 when it could not start or ran over a minute.
  int Run() {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::string root = std::string(temp) + "zqprivate" + std::to_string(GetCurrentProcessId()) +
                       "_" + std::to_string(GetTickCount());
    std::string folder = root + "\\program", plant = root + "\\planted";
    CreateDirectoryA(root.c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA(plant.c_str(), nullptr);
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::vector<std::string> made;
    auto copy = [&](const std::string &from, const std::string &to) {
      std::string target = to + "\\" + BaseName(from);
      EXPECT_TRUE(CopyFileA(from.c_str(), target.c_str(), FALSE)) << from;
      made.push_back(target);
    };
    copy(self, folder);
    for (const auto &f : files) copy(f, folder);
    for (const auto &f : planted) copy(f, plant);
    std::string log = root + "\\output.txt";

    std::string path = ProgramFolder() + ";" + plant + ";" + (getenv("PATH") ? getenv("PATH") : "");
    // The caller's environment with PATH and the private-run mark replaced.
    std::string env;
    char *strings = GetEnvironmentStringsA();
    for (const char *e = strings; *e; e += strlen(e) + 1)
      if (_strnicmp(e, "PATH=", 5) != 0 && strncmp(e, "ZQ_PRIVATE_RUN=", 15) != 0) {
        env += e;
        env.push_back('\0');
      }
    FreeEnvironmentStringsA(strings);
    for (const std::string &add : {"PATH=" + path, "ZQ_PRIVATE_RUN=" + ProgramFolder()}) {
      env += add;
      env.push_back('\0');
    }
    env.push_back('\0');

    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE out = CreateFileA(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                             0, nullptr);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = si.hStdError = out;
    PROCESS_INFORMATION pi{};
    std::string program = folder + "\\" + BaseName(self);
    std::string command = "\"" + program + "\" --gtest_filter=" + filter;
    int code = -1;
    if (CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, env.data(),
                       plant.c_str(), &si, &pi)) {
      if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0) {
        DWORD exit = 0;
        GetExitCodeProcess(pi.hProcess, &exit);
        code = static_cast<int>(exit);
      } else {
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, 5000);
      }
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
    }
    CloseHandle(out);
    output = ReadAll(log);
    made.push_back(log);
    for (const auto &f : made) DeleteFileA(f.c_str());
    // Files a child added to its folder go too.
    for (const auto &dir : {folder, plant}) {
      WIN32_FIND_DATAA found;
      HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &found);
      if (find == INVALID_HANDLE_VALUE) continue;
      do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
          DeleteFileA((dir + "\\" + found.cFileName).c_str());
      } while (FindNextFileA(find, &found));
      FindClose(find);
      RemoveDirectoryA(dir.c_str());
    }
    RemoveDirectoryA(root.c_str());
    return code;
  }

 private:
  static std::string ReadAll(const std::string &file) {
    std::string text;
    HANDLE h = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got) text.append(buffer, got);
    CloseHandle(h);
    return text;
  }
};

// Runs the child tests and fails with their output unless they all passed.
#define EXPECT_PRIVATE_RUN_PASSES(run)                                  \
  do {                                                                  \
    PrivateRun &r_ = (run);                                             \
    EXPECT_EQ(r_.Run(), 0) << r_.filter << "\n" << r_.output;           \
    EXPECT_NE(r_.output.find("[  PASSED  ] 1 test"), std::string::npos) \
        << r_.output;                                                   \
  } while (0)
