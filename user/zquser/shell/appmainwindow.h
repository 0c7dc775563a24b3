// CAppMainWindow: what the application's own steps ask of the program's
// main window: the test tool's wait and break poll, a display locale that
// changed, and the main window's part of a login. The main frame implements it; the application finds it as
// its main window, so the application object includes nothing of the
// frame. Without such a main window each step answers as if none were
// there.
#pragma once

class CAppMainWindow {
public:
  // The test tool's stop: runs the thread's messages until the tool
  // answers (1 to 4) or the test mode ends (0).
  virtual int WaitForTester() = 0;
  // Takes a waiting break message in test mode; true when one was.
  virtual bool PollTesterBreak() = 0;
  // The display locale changed: the menu comes again from the new
  // language's resources and the object list is built again on its next
  // use.
  virtual void ReloadForLocale() = 0;
  // Before a new login replaces the current one: the bars' layout is
  // saved, then every child window closes, each document asked first;
  // false when one refuses.
  virtual bool CloseForNewLogin() = 0;
  // After a login: the user in the status bar, the main window's saved
  // place and the bars' saved layout. The show command the saved place
  // asks for; -1 for none.
  virtual int ShowLogin(const char* pszUser) = 0;

protected:
  ~CAppMainWindow() = default;
};
