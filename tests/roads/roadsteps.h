// Steps many roads of the user client share, each made only of what a user
// does: logging in as the profile's user, opening a form's search window
// from the object list with a double click on its row, searching by a typed
// value.
#pragma once

#include "road.h"

namespace road {

// Logs the started zquser.exe in through its Login dialog as the profile's
// user (a profile that keeps its login logs in by itself); the main window
// once the server saw the login and no splash screen is over it, or null
// (a fault said why).
HWND LogIn(Road& r, const Profile& profile = Profile());
// Starts zquser.exe with the arguments on the profile and logs in as LogIn
// does.
HWND StartLoggedIn(Road& r, const Profile& profile = Profile(), const std::string& arguments = "");

// The opening most roads of the user client share, in one step: the test
// server on the fixture's text, zquser.exe started on the profile (a fresh
// one by default) and logged in as StartLoggedIn does. `main` is its main
// window, null when any of that failed (a fault said why).
//
//   road::UserRoad r(road::Fixture("tickets.fixture"));
//   ASSERT_NE(r.main, nullptr);
struct UserRoad : Road {
  explicit UserRoad(const std::string& fixture, const Profile& profile = Profile(), const std::string& arguments = "")
      : Road(fixture), main(StartLoggedIn(*this, profile, arguments))
  {
  }
  HWND main;
};

// zquser.exe registered for automation ("/RegServer s", as its setup
// registers it) while this lives, and unregistered ("/UnRegServer s") when
// it goes, also when the road fails on the way: the registration is the
// test prefix's, and a later test in the prefix must not find it. Made
// after its road, so that it goes first.
class AutomationRegistration {
public:
  explicit AutomationRegistration(Road& r);
  ~AutomationRegistration();
  AutomationRegistration(const AutomationRegistration&) = delete;
  AutomationRegistration& operator=(const AutomationRegistration&) = delete;
  // Whether the program registered itself (exit code 0).
  bool Registered() const { return m_bRegistered; }

private:
  Road& m_road;
  bool m_bRegistered;
};

// A UserRoad that opened the form's search window from the object list
// (OpenSearch): `view` is its form view, null when any of that failed (a
// fault said why).
//
//   road::SearchRoad r(road::Fixture("tickets.fixture"), "Tickets");
//   ASSERT_NE(r.view, nullptr);
struct SearchRoad : UserRoad {
  SearchRoad(const std::string& fixture, const char* form, const Profile& profile = Profile());
  HWND view;
};

// Opens the object list (Ctrl+O) and waits for the form's row: its index,
// with the sheet and its list in `objects` and `rows`; -1 (a fault said
// why, a screenshot kept) when either does not show.
int OpenObjectList(Road& r, const char* form, HWND* objects, HWND* rows);
// Chooses the form's row of the object list as a click does and stars it
// with Alt+F; false when the row does not show its star.
bool StarInObjectList(Road& r, HWND rows, const char* form);
// Opens the object list (Ctrl+O), double-clicks the form's row and waits
// for the form window's view and for the object list to end; null (a
// fault said why) when no window opened.
HWND OpenSearch(Road& r, HWND main, const char* form);
// The same, with the form's row chosen and the object list's New button
// clicked: the window of a new request.
HWND OpenNew(Road& r, HWND main, const char* form);
// The form view of the active form window of `main` once one opens (a form
// window a task file or the object list asked for); null after the road's
// wait.
HWND WaitForFormView(Road& r, HWND main);

// Types the text into the field of a search window's view (Tab from the
// focused field), runs the search with Ctrl+Enter, and waits for the
// listing to reach the server and the results list to fill; the list, or
// null (a fault said why).
HWND SearchFor(Road& r, HWND view, unsigned field, const std::string& text);

// Replaces the whole text of a field of the view as a user does (Tab to it,
// Home, Shift+End, the new text, Tab away); false when the field does not
// then hold the text (a fault said why).
bool Retype(Road& r, HWND view, unsigned field, const std::string& text);

// Sends the request of the form window in front as a user does, with
// Ctrl+Enter (a new request's submit, a loaded one's save), and waits
// until the server's log shows `line` `count` times and the program has
// taken the answer; false (a fault said why, with what the program says
// and the log) when it does not. r.ServerLog() then holds what was sent.
bool SaveRequest(Road& r, const std::string& line, int count = 1);

// Opens Tools > Options... and waits for the dialog and its first page;
// the dialog, or null (a fault said why).
HWND OpenOptions(Road& r);
// Clicks the dialog's button of that text and waits for the dialog to go;
// false (a fault said why) when it has no such button or stays.
bool CloseWith(Road& r, HWND dialog, const char* button);

// The list of the results pane of the form window of the view.
HWND ResultsList(Road& r, HWND view);

// How many form windows the main window shows.
int FormWindows(HWND main);

// Whether the active form window of the main window is a search window of
// the form: Ctrl+Enter there lists the form on the server once more.
bool SearchesOnCtrlEnter(Road& r, HWND main, const std::string& form);

// The list of the alert list window in `main` once it shows at least
// `rows` rows; null after the road's wait.
HWND AlertListRows(Road& r, HWND main, int rows);

// Drags with the left button as a person's mouse does: pressed at `from`
// in the window's client area, moved to `to` in `steps` steps, each handled
// by the program before the next, and released there.
void Drag(Road& r, HWND window, POINT from, POINT to, int steps = 8);

// Rests the mouse on a point of the window's client area, as a person
// does to read a tooltip: moved there in a few small steps with no button
// down, and left still.
void Hover(Road& r, HWND window, POINT at);

// The text of the toolbar's tooltip once it shows `text`, or what it shows
// when the wait ends.
std::string ToolbarTip(Road& r, HWND toolbar, const std::string& text);

// alert.exe started beside `user` (whose server and profile it takes) for
// joe, registered with the server and its first contact answered; its
// summary window (hidden) once the login's refresh has listed the server,
// or null (a failure said why).
HWND StartAlertClient(Road& user, Road& alert);

}  // namespace road
