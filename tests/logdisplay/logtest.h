// Fixture of the log display's tests: the application runs in the test
// process with HKEY_CURRENT_USER redirected to a private key and its files
// in a private folder; message boxes and file-name prompts are recorded
// instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "ZQLogDisplay.h"
#include "ZQLogDisplayView.h"

class TestLogApp : public CZQLogDisplayApp {
 public:
  std::vector<std::string> boxes;
  int box_answer = IDOK;
  // Answers a file-name prompt: sees the proposed name, sets the chosen one;
  // false cancels. Unset: every prompt is cancelled.
  std::function<bool(CString& name, UINT title_id)> prompt;
  std::vector<std::string> proposed;

  int DoMessageBox(const char* text, UINT, UINT) override {
    boxes.emplace_back(text);
    return box_answer;
  }
  BOOL DoPromptFileName(CString& name, UINT title_id, DWORD, BOOL, CDocTemplate*) override {
    proposed.emplace_back(static_cast<const char*>(name));
    return prompt && prompt(name, title_id);
  }
};

class LogDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Folder of this test's files (ends without a backslash).
  const std::string& Dir() const { return dir_; }
  std::string PathOf(const char* name) const { return dir_ + "\\" + name; }
  void WriteFile(const std::string& path, const std::string& bytes);
  std::string ReadFile(const std::string& path);
  // A value of the user client's registry user list.
  void SetUsersValue(const char* name, const char* value);
  // The default home folder (this test's folder) with its zq.ini.
  void SetDefaultHome();
  void WriteIni(const std::string& ini, const char* section, const char* key, const char* value);
  std::string ReadIni(const std::string& ini, const char* section, const char* key);

  // Runs the application's start-up with `cmd_line`.
  BOOL Start(const char* cmd_line = "");
  CMainFrame* Main() const { return static_cast<CMainFrame*>(app_->m_pMainWnd); }
  void Command(UINT id) { Main()->SendMessage(WM_COMMAND, id); }
  // Dispatches messages (with idle processing) for `ms` milliseconds.
  void Pump(int ms);
  // The active child frame's view, or null.
  CView* ActiveView() const;
  int ChildCount() const;
  // Character format at `pos` of a rich-edit control.
  static CHARFORMAT2A FormatAt(CRichEditCtrl& ctrl, long pos);
  static std::string TextOf(CRichEditCtrl& ctrl);

  TestLogApp* app_ = nullptr;

 private:
  std::string dir_;
  HKEY hkcu_ = nullptr;
  std::string key_;
};
