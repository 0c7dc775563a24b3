// The Options dialog: the modal sheet of the eleven Options pages with the
// steps that follow its OK. What the main window must do afterwards (its
// object list, the search menus of the active form window, the home page)
// is handed back to it, since the main window lives above this library.
#pragma once

class CWnd;

struct COptionsOutcome {
  bool bOK = false;
  // The object list must load everything again on its next use (hidden
  // forms, the default form view or the display locale changed).
  bool bReloadObjectList = false;
  // The object list window must be dropped and built again (the display
  // locale or the object list setting changed).
  bool bDropObjectList = false;
  // The number of recent items changed: the active form window rebuilds
  // its menus of saved and recent searches.
  bool bRebuildSearchMenus = false;
  // The General page trimmed the recent lists: the lists of forms and of
  // requests are read again.
  bool bReloadRecentLists = false;
  // The home page server or form changed: the application forgets the home
  // page it found.
  bool bHomePageChanged = false;
  // Fonts or colours were saved: the results lists of the form windows are
  // laid out again.
  bool bRefreshResultsLists = false;
};

// Shows the sheet (owner: the window it is modal to; the sheet has no
// parent of its own) and, after OK, saves the preference server's set and
// shows 7489 when the display locale changed.
COptionsOutcome ShowOptionsDialog(CWnd* owner);
