// Steps many roads of the user client share (roadsteps.h).
#include "roadsteps.h"

#include <cstring>

namespace road {

HWND StartLoggedIn(Road& r, const Profile& profile, const std::string& arguments)
{
  if (!r.Start("zquser.exe", profile, arguments) || !r.Login())
    return nullptr;
  HWND main = r.Main();
  if (!main) {
    Fault("zquser showed no main window after the login");
    return nullptr;
  }
  // The login ends with the user's check on the server; the window takes
  // keys once it is through.
  if (!r.WaitForLog("32 user " + profile.user))
    Fault("the login of " + profile.user + " did not reach the server");
  r.Settle(1000);
  return main;
}

HWND OpenSearch(Road& r, HWND main, const char* form)
{
  r.Key('O', VK_CONTROL);
  HWND objects = r.Window("#32770", "Object List");
  HWND rows = objects ? r.Child(objects, "SysListView32") : nullptr;
  if (!rows) {
    r.Shot("no-object-list");
    Fault("no object list showed; shown: " + r.ShownText());
    return nullptr;
  }
  int row = -1;
  for (DWORD start = GetTickCount(); row < 0 && GetTickCount() - start < kWait; Sleep(200))
    row = r.FindRow(rows, 0, form);
  if (row < 0) {
    r.Shot("no-form");
    Fault(std::string("the object list does not show ") + form);
    return nullptr;
  }
  r.Click(rows, r.RowPoint(rows, row), true);
  HWND view = nullptr;
  for (DWORD start = GetTickCount(); !view && GetTickCount() - start < kWait; Sleep(200))
    view = r.FormView(main);
  if (!view) {
    r.Shot("no-form-window");
    Fault(std::string("no window of ") + form + " opened; shown: " + r.ShownText());
    return nullptr;
  }
  // The object list is closed as a user closes it (while it is open the
  // main window's menus do not answer).
  if (IsWindowVisible(objects)) {
    SetForegroundWindow(objects);
    r.Key(VK_ESCAPE);
    for (DWORD start = GetTickCount(); IsWindowVisible(objects) && GetTickCount() - start < kWait;)
      Sleep(100);
    if (IsWindowVisible(objects))
      Fault("the object list stayed after Esc");
  }
  r.Settle(500);
  return view;
}

HWND ResultsList(Road& r, HWND view)
{
  // The form window is the view's ancestor in the main window's MDI area.
  HWND frame = view;
  for (char cls[32] = ""; frame && GetParent(frame); frame = GetParent(frame)) {
    GetClassNameA(GetParent(frame), cls, sizeof cls);
    if (strcmp(cls, "MDIClient") == 0)
      break;
  }
  HWND pane = frame ? r.Child(frame, nullptr, "ResultsView") : nullptr;
  return pane ? r.Child(pane, "SysListView32") : nullptr;
}

}  // namespace road
