// CAppProgram: the program's own parts that the application's start-up
// makes and its exit ends: the test tool's switch, the palette and the
// splash screen, the login owner, the main frame with the form windows
// and the windows kept from the last exit. The program's entry point hands
// its implementation to the application, so the application object
// includes nothing of the main frame; an application given none does not
// start.
#pragma once

#include <memory>

#include "afxgdi.h"
#include "afxstr.h"

class CFrameWnd;
class CLoginOwner;

class CAppProgram {
public:
  virtual ~CAppProgram() = default;

  // The test tool's messages are answered only when the command line asks
  // for them.
  virtual void AllowTestHooks(const CString& commandLine) = 0;
  // The program's palette from the splash picture's colours; then, with
  // bShow, the splash screen on its own thread.
  virtual void ShowSplash(CPalette& palette, bool bShow) = 0;
  // The splash screen goes, whatever its time says.
  virtual void CloseSplash() = 0;
  virtual std::unique_ptr<CLoginOwner> MakeLoginOwner() = 0;
  // The main frame loaded from its resources; null when it cannot be.
  virtual CFrameWnd* MakeMainFrame() = 0;
  // The form windows, made once the main frame is the application's main
  // window; they end with the program.
  virtual void MakeFormWindows() = 0;
  virtual void EndFormWindows() = 0;
  // The windows open at the last exit, opened again.
  virtual void RestoreWindows() = 0;
};
