// The task launcher's application object: its start-up is the whole
// program. It reads the command line, runs the one task file it names (or
// shows the about box for "-v") and ends without a message loop.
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
  // The version numbers and language of ZQTask.exe's version block.
  static void GetModuleVersion(unsigned short& major, unsigned short& minor, unsigned long& language);
  void ShowAboutBox();
};
