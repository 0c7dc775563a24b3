// What a form window asks of the program around it: the workflow engine
// runs the active links of one event of the form, and the main window shows
// the toolbar and status texts of the active window. The program installs
// both; until it does, no active links run (every event succeeds) and the
// main window is left alone.
#pragma once

#include <windows.h>

class CActiveLinkEngine;
class CFrameWnd;
class CToolBar;
class CCSFieldInstance;
class CMDIFormDoc;

// Events of the form's active links that the form window raises.
enum class FormEvent {
  kWindowOpen,
  kLoaded,
  kSetDefault,
  kMenuChoice,
  kWindowClose,
  kInterval,
  kLoseFocus,  // the field that loses the focus
  kGainFocus,  // the field that takes it
  kControl,    // the form toolbar button's field
  kQuery,      // a search is about to run
  kUnDisplay,  // the shown request is about to be left
  kReturn,     // a field's Return, or a changed radio or selection
  kDisplay,    // a request was loaded into the form
  kSubmit,     // before a new request goes to the server
  kAfterSubmit,
  kModify,     // before a changed request goes to the server
  kAfterModify,
  kCopyToNew,
};

class CFormEventRunner {
public:
  // Runs the active links of the event (field: the field it concerns, or
  // null); false when a link failed and the caller must stop.
  virtual bool RunEvent(CMDIFormDoc& doc, CActiveLinkEngine& engine, FormEvent event, CCSFieldInstance* pField) = 0;
  // Whether an active link of the form runs on the event.
  virtual bool HasEvent(CMDIFormDoc&, CActiveLinkEngine&, FormEvent) { return true; }

protected:
  ~CFormEventRunner() = default;
};

class CFormMainWindow {
public:
  // The server pane of the status bar.
  virtual void SetServerPaneText(const char* pszServer) = 0;
  // The main toolbar (resource id) for the active window's mode.
  virtual void LoadMainToolBar(UINT id) = 0;
  // Shows the form toolbar of that frame (bAlways: even when it is the one
  // shown already).
  virtual void ShowFormToolBar(CFrameWnd*, bool) {}
  // A form window's toolbar, docked in the main window while the frame
  // lives; and its going.
  virtual void RegisterFormToolBar(CFrameWnd*, CToolBar*) {}
  virtual void UnregisterFormToolBar(CFrameWnd*) {}
  // The message text and status pane 1 for the active form window.
  virtual void SetStatusTexts(const char*, const char*) {}

protected:
  ~CFormMainWindow() = default;
};

// Not owned; null removes the runner or the window.
void SetFormEventRunner(CFormEventRunner* pRunner);
CFormEventRunner* GetFormEventRunner();
void SetFormMainWindow(CFormMainWindow* pWindow);
CFormMainWindow* GetFormMainWindow();
