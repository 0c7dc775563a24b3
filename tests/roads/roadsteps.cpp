// Steps many roads of the user client share (roadsteps.h).
#include "roadsteps.h"

#include <commctrl.h>

#include <cstring>

#include "notifyres.h"

namespace road {

HWND LogIn(Road& r, const Profile& profile)
{
  if (!profile.bRememberLogin && !r.Login())
    return nullptr;
  HWND main = r.Main();
  if (!main) {
    Fault("zquser showed no main window after the login; shown: " + r.ShownText());
    return nullptr;
  }
  // The login ends with the user's check on the server; the window takes
  // keys once it is through and the splash screen is gone.
  if (!r.WaitForLog("32 user " + profile.user))
    Fault("the login of " + profile.user + " did not reach the server");
  if (!r.WaitFor([&] { return !r.Splash(); }, kWait))
    Fault("the splash screen stayed over the main window");
  r.Settle(1000);
  return main;
}

HWND StartLoggedIn(Road& r, const Profile& profile, const std::string& arguments)
{
  if (!r.Ready()) {
    Fault(r.Error());
    return nullptr;
  }
  return r.Start("zquser.exe", profile, arguments) ? LogIn(r, profile) : nullptr;
}

AutomationRegistration::AutomationRegistration(Road& r)
    : m_road(r), m_bRegistered(r.Run("zquser.exe", "/RegServer s") == 0)
{
}

AutomationRegistration::~AutomationRegistration()
{
  // Whatever part of it was written goes.
  if (m_road.Run("zquser.exe", "/UnRegServer s") != 0)
    Fault("zquser.exe /UnRegServer failed: its automation registration stays in the prefix");
}

SearchRoad::SearchRoad(const std::string& fixture, const char* form, const Profile& profile)
    : UserRoad(fixture, profile), view(main ? OpenSearch(*this, main, form) : nullptr)
{
}

int OpenObjectList(Road& r, const char* form, HWND* objects, HWND* rows)
{
  r.Key('O', VK_CONTROL);
  *objects = r.Window("#32770", "Object List");
  *rows = *objects ? r.Child(*objects, "SysListView32") : nullptr;
  if (!*rows) {
    r.Shot("no-object-list");
    Fault("no object list showed; shown: " + r.ShownText());
    return -1;
  }
  int row = -1;
  if (!r.WaitFor([&] { return (row = r.FindRow(*rows, 0, form)) >= 0; }, kWait)) {
    r.Shot("no-form");
    Fault(std::string("the object list does not show ") + form);
  }
  return row;
}

bool StarInObjectList(Road& r, HWND rows, const char* form)
{
  const int row = r.FindRow(rows, 0, form);
  if (row < 0)
    return false;
  DWORD_PTR state = 0;
  SendMessageTimeoutA(rows, LVM_GETITEMSTATE, WPARAM(row), LVIS_SELECTED, SMTO_NORMAL, 5000, &state);
  if (!(state & LVIS_SELECTED))
    r.Click(rows, r.RowPoint(rows, row));
  r.Settle();
  r.Key('F', VK_MENU);
  return r.WaitFor([&] { return r.CellText(rows, r.FindRow(rows, 0, form), 3) == "\xD7"; });
}

namespace {

// Opens the object list (Ctrl+O), waits for the form's row and opens it:
// with a double click on the row (a search window), or the row chosen and
// the New button clicked (a new request's window); then waits for the form
// window's view; the object list ends by itself once it opened the form
// (one that stays is a fault, closed with Esc). Null (a fault said why)
// when no window opened.
HWND OpenFromObjectList(Road& r, HWND main, const char* form, bool bNew)
{
  HWND objects = nullptr, rows = nullptr;
  const int row = OpenObjectList(r, form, &objects, &rows);
  if (row < 0)
    return nullptr;
  if (bNew) {
    // A click on the label of the row already chosen would start to rename
    // it: a person clicks only a row not yet chosen.
    DWORD_PTR state = 0;
    SendMessageTimeoutA(rows, LVM_GETITEMSTATE, WPARAM(row), LVIS_SELECTED, SMTO_NORMAL, 5000, &state);
    if (!(state & LVIS_SELECTED))
      r.Click(rows, r.RowPoint(rows, row));
    HWND newButton = r.Child(objects, "Button", "New");
    if (!newButton) {
      r.Shot("no-new-button");
      Fault("the object list has no New button");
      return nullptr;
    }
    r.Click(newButton);
  } else {
    r.Click(rows, r.RowPoint(rows, row), true);
  }
  HWND view = WaitForFormView(r, main);
  if (!view) {
    r.Shot("no-form-window");
    Fault(std::string("no window of ") + form + " opened; shown: " + r.ShownText());
    return nullptr;
  }
  // The object list ends once it opened the form.
  if (!r.WaitFor([&] { return !IsWindow(objects) || !IsWindowVisible(objects); })) {
    r.Shot("object-list-stayed");
    Fault("the object list stayed open after it opened the form");
    SetForegroundWindow(objects);
    r.Key(VK_ESCAPE);
  }
  r.Settle(500);
  return view;
}

}  // namespace

HWND OpenSearch(Road& r, HWND main, const char* form) { return OpenFromObjectList(r, main, form, false); }

HWND OpenNew(Road& r, HWND main, const char* form) { return OpenFromObjectList(r, main, form, true); }

HWND WaitForFormView(Road& r, HWND main)
{
  HWND view = nullptr;
  r.WaitFor([&] { return (view = r.FormView(main)) != nullptr; }, kWait);
  return view;
}

bool Retype(Road& r, HWND view, unsigned field, const std::string& text)
{
  if (!r.TabTo(view, field)) {
    Fault("Tab does not reach field " + std::to_string(field) + "; the focus is on " +
          std::to_string(r.FocusField(view)));
    return false;
  }
  r.Key(VK_HOME);
  r.Key(VK_END, VK_SHIFT);
  r.Type(text);
  r.Key(VK_TAB);
  if (r.WaitForFieldValue(view, field, text))
    return true;
  Fault("field " + std::to_string(field) + " holds [" + r.FieldValue(view, field) + "] after " + text + " was typed");
  return false;
}

bool SaveRequest(Road& r, const std::string& line, int count)
{
  r.Key(VK_RETURN, VK_CONTROL);
  if (!r.WaitForLog(line, count)) {
    r.Shot("not-saved");
    const Box box = r.MessageBox(0);
    Fault("the request did not reach the server as " + line +
          (box.window ? "; the program says " + box.caption + ": " + box.text : std::string()) + "\n" +
          r.ServerLog().Text());
    return false;
  }
  r.Settle(500);
  return true;
}

HWND OpenOptions(Road& r)
{
  if (!r.Menu({"Tools", "Options..."})) {
    Fault("no Tools > Options... item");
    return nullptr;
  }
  HWND options = r.Window("#32770", "Options");
  if (!options) {
    r.Shot("no-options");
    Fault("no Options dialog showed; shown: " + r.ShownText());
    return nullptr;
  }
  r.Settle(500);
  return options;
}

bool CloseWith(Road& r, HWND dialog, const char* button)
{
  HWND control = r.Child(dialog, "Button", button);
  if (!control) {
    Fault(std::string("the dialog ") + Road::Text(dialog) + " has no button " + button);
    return false;
  }
  r.Click(control);
  if (r.WaitFor([&] { return !IsWindow(dialog); }, kWait))
    return true;
  r.Shot("dialog-stayed");
  Fault(std::string("the dialog stayed after its ") + button + " was clicked; shown: " + r.ShownText());
  return false;
}

HWND SearchFor(Road& r, HWND view, unsigned field, const std::string& text)
{
  if (!r.TabTo(view, field)) {
    r.Shot("no-search-field");
    Fault("Tab does not reach field " + std::to_string(field) + "; the focus is on " +
          std::to_string(r.FocusField(view)));
    return nullptr;
  }
  r.Type(text);
  r.Key(VK_TAB);
  if (!r.WaitForFieldValue(view, field, text))
    Fault("field " + std::to_string(field) + " holds [" + r.FieldValue(view, field) + "] after " + text + " was typed");
  const int listings = r.ServerLog().Count("list ");
  r.Key(VK_RETURN, VK_CONTROL);
  if (!r.WaitForLog("list ", listings + 1)) {
    r.Shot("no-search");
    const Box box = r.MessageBox(0);
    Fault("the search for " + text + " did not reach the server" +
          (box.window ? "; the program says " + box.caption + ": " + box.text : std::string()));
    return nullptr;
  }
  HWND results = ResultsList(r, view);
  if (!results || !r.WaitFor([&] { return r.RowCount(results) >= 1; }, kWait)) {
    r.Shot("no-results");
    Fault("the results list shows no match of " + text);
    return nullptr;
  }
  r.Settle(500);
  return results;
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

int FormWindows(HWND main)
{
  HWND client = FindWindowExA(main, nullptr, "MDIClient", nullptr);
  int n = 0;
  for (HWND w = client ? GetWindow(client, GW_CHILD) : nullptr; w; w = GetWindow(w, GW_HWNDNEXT))
    n += IsWindowVisible(w) ? 1 : 0;
  return n;
}

bool SearchesOnCtrlEnter(Road& r, HWND main, const std::string& form)
{
  if (!r.FormView(main)) {
    Fault("no form window is active");
    return false;
  }
  const int listings = r.ServerLog().Count("list " + form + " ");
  SetForegroundWindow(main);
  r.Key(VK_RETURN, VK_CONTROL);
  const bool bListed = r.WaitForLog("list " + form + " ", listings + 1);
  r.Settle(500);
  return bListed;
}

HWND AlertListRows(Road& r, HWND main, int rows)
{
  HWND grid = nullptr;
  const bool bShown = r.WaitFor(
      [&] {
        HWND list = r.Child(main, nullptr, "Alert List");
        HWND view = list ? r.Child(list, nullptr, "ResultsView") : nullptr;
        grid = view ? r.Child(view, "SysListView32") : nullptr;
        return grid && r.RowCount(grid) >= rows;
      },
      kWait);
  return bShown ? grid : nullptr;
}

namespace {

// A move of the mouse to a screen point, handled by the program before the
// next.
void MoveTo(Road& r, POINT at, DWORD flags)
{
  INPUT in = MouseInput(at, flags);
  SendInput(1, &in, sizeof in);
  r.Settle(60);
}

}  // namespace

void Drag(Road& r, HWND window, POINT from, POINT to, int steps)
{
  ClientToScreen(window, &from);
  ClientToScreen(window, &to);
  SetForegroundWindow(GetAncestor(window, GA_ROOT));
  SetCursorPos(from.x, from.y);
  r.Settle(100);
  MoveTo(r, from, MOUSEEVENTF_LEFTDOWN);
  for (int i = 1; i <= steps; ++i)
    MoveTo(r, POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}, 0);
  MoveTo(r, to, MOUSEEVENTF_LEFTUP);
}

void Hover(Road& r, HWND window, POINT at)
{
  ClientToScreen(window, &at);
  // A few small moves, as a hand makes them: a tooltip starts its wait at
  // a move, and one that is switched on by a move waits for the next.
  for (int dx = 3; dx >= 0; --dx)
    MoveTo(r, POINT{at.x - dx, at.y}, 0);
}

std::string ToolbarTip(Road& r, HWND toolbar, const std::string& text)
{
  std::string shown;
  r.WaitFor(
      [&] {
        HWND tip = HWND(SendMessageA(toolbar, TB_GETTOOLTIPS, 0, 0));
        shown = tip && IsWindowVisible(tip) ? Road::Text(tip) : "";
        return shown == text;
      },
      5000);
  return shown;
}

HWND StartAlertClient(Road& user, Road& alert)
{
  if (!user.Prepare(Profile()) || !alert.Start("alert.exe", Profile(), "-user=joe -password=pw") ||
      !alert.WaitForLog("alertreply port ")) {
    Fault("alert.exe did not register: " + alert.ShownText() + "\n" + alert.ServerLog().Text());
    return nullptr;
  }
  HWND summary = AlertSummary(alert.ProcessId());
  HWND list = summary ? GetDlgItem(summary, IDC_ALERT_SUMMARYLIST) : nullptr;
  if (!list || !alert.WaitFor([&] { return alert.RowCount(list) == 1; }, kWait)) {
    Fault("the alert summary did not list the server: " + alert.ShownText());
    return nullptr;
  }
  return summary;
}

}  // namespace road
