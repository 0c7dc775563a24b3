// What the recording's internal tests share: a session recording into two
// fresh files, the lines a recorder writes into the command file inside one
// recording call, the lines printers write into the result log, and values
// to build structures from. Files are read byte for byte: text mode stores
// every line end as CR LF.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "logfiles.h"
#include "zqapi.h"
#include "zqreslog.h"
#include "zqsession.h"

inline std::string TempName(const char *name) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  return std::string(dir) + "zqreslog-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

// A session recording into two fresh files.
class Recording : public ::testing::Test {
 protected:
  void Open(int32_t flags) {
    session_ = NewApiSession();
    ASSERT_NE(session_, nullptr);
    session_->recordingFlags = flags;
    commandPath_ = TempName("cmd.log");
    resultPath_ = TempName("res.log");
    DeleteFileA(commandPath_.c_str());
    DeleteFileA(resultPath_.c_str());
    ASSERT_EQ(StartRecording(*session_, commandPath_.c_str(), resultPath_.c_str()), 0);
  }
  void SetUp() override { Open(0x01); }
  void TearDown() override {
    if (!session_) return;
    StopRecording(*session_);
    DeleteApiSession(session_);
    DeleteFileA(commandPath_.c_str());
    DeleteFileA(resultPath_.c_str());
  }
  void Reopen(int32_t flags) {
    TearDown();
    Open(flags);
  }
  // Lines written by a recorder inside one recording call (no block).
  std::string Command(const std::function<void()> &lines) {
    size_t before = ReadAll(commandPath_).size();
    {
      CallRecording call;
      call.Begin(*session_, lines, nullptr);
    }
    return ReadAll(commandPath_).substr(before);
  }
  // Lines printed by printers into the result log.
  std::string Printed(const std::function<void()> &print) {
    size_t before = ReadAll(resultPath_).size();
    {
      LogScope scope(*session_);
      print();
    }
    return ReadAll(resultPath_).substr(before);
  }

  ApiSession *session_ = nullptr;
  std::string commandPath_, resultPath_;
};

inline ZQValueStruct Text(const char *text) {
  ZQValueStruct v{ZQDATA_TYPE_CHAR, {}};
  v.u.charVal = const_cast<char *>(text);
  return v;
}

inline ZQValueStruct Integer(int32_t n) {
  ZQValueStruct v{ZQDATA_TYPE_INTEGER, {}};
  v.u.intVal = n;
  return v;
}
