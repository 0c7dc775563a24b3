// Steps many roads of the user client share, each made only of what a user
// does: logging in as the profile's user, opening a form's search window
// from the object list with a double click on its row.
#pragma once

#include "road.h"

namespace road {

// Starts zquser.exe with the arguments on the profile and logs in through
// the Login dialog; the main window, or null (a fault said why).
HWND StartLoggedIn(Road& r, const Profile& profile = Profile(), const std::string& arguments = "");

// Opens the object list (Ctrl+O), double-clicks the form's row and waits
// for the form window's view; null (a fault said why) when none opened.
// The object list stays open behind the form window.
HWND OpenSearch(Road& r, HWND main, const char* form);

// The list of the results pane of the form window of the view.
HWND ResultsList(Road& r, HWND view);

}  // namespace road
