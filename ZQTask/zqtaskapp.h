// The task launcher's application object: its start-up is the whole
// program. It reads the command line, runs the one task file it names (or
// shows the about box for "-v") and ends without a message loop. The
// wait for the user client is bounded: one that keeps a call (a box of its
// own up inside it) is reported and left to its user.
#pragma once

#include "afxapp.h"

// The framework's command line plus the about switch "v" (exactly so).
class CTaskCommandLineInfo : public CCommandLineInfo {
public:
  void ParseParam(const char* param, BOOL flag, BOOL last) override;

  bool m_bAbout = false;
};

class CZQTaskApp : public CWinApp {
public:
  BOOL InitInstance() override;

private:
  // How long an automation call may keep the launcher waiting, and how
  // often the wait is looked at (milliseconds).
  static constexpr DWORD kCallBound = 30000;
  static constexpr DWORD kWatchPeriod = 200;
  // Runs the task file's task; when the user client keeps an automation
  // call longer than kCallBound, says so and returns without it.
  void RunTask(const CString& path);
  // The version numbers and language of ZQTask.exe's version block.
  static void GetModuleVersion(unsigned short& major, unsigned short& minor, unsigned long& language);
  void ShowAboutBox();
};
