// Road tests: the suite's programs (zquser.exe, alert.exe, ZQTask.exe) run as
// programs of their own and driven from outside as a person drives them.
// A Road holds what one road needs: the stateful test server on a fixture,
// a fresh home folder and registry user (or a profile the test gives), the
// program started on the test's display, and the scratch folder where a
// screenshot of every step is kept.
//
//   road::Road r(road::Fixture("forms.fixture"));
//   r.Start("zquser.exe");
//   r.Login();
//   r.Menu({"File", "Object List..."});
//   r.Type("Tickets");
//   r.Key(VK_RETURN);
//   EXPECT_EQ(1, r.ServerLog().Count("list Tickets "));
//   r.Shot("search");
//   r.Exit();
//
// The program is reached only as a user reaches it: keys and clicks through
// the system's input queue into its window in front, menu commands chosen
// by their texts, and its windows' texts, control states and drawn pixels
// read back. Its "-testhooks" messages are sent only to read what a window
// holds, never to change it. A program still running at the end is closed
// with File > Exit; one that does not end within a bounded wait is killed
// and that is a fault of the road.
//
// Faults of the road itself (a window that never showed, a program that
// had to be killed) go to the fault sink: roadtest.h makes them test
// failures; a program without the test framework prints them.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TestServer;

namespace road {

// How long a road waits for a window, a log line or an end by default.
constexpr DWORD kWait = 30000;

// Where the road's faults go (the default prints them to stderr).
void SetFaultSink(void (*sink)(const std::string& fault));
void Fault(const std::string& fault);
// What names the road's screenshots (roadtest.h: the test's name).
void SetRoadNamer(std::string (*name)());
std::string RoadName();

// The text of a fixture of tests/roads/fixtures (ZQ_SOURCE_DIR names the
// source tree, as it does for the test server's own fixtures).
std::string Fixture(const char* name);
// The bytes of a file the program wrote; empty when it cannot be read.
std::string FileBytes(const std::string& path);

// The user a road starts as. By default a fresh one: user "joe" with
// password "pw" (the server's fixture gets that password), a new empty
// home folder holding only the server list naming the test server, and
// the user in the client environment's registry list.
struct Profile {
  std::string user = "joe";
  std::string password = "pw";
  // The login kept from an earlier start: the program logs in by itself.
  bool bRememberLogin = false;
  // The test server chosen as the user's preference server, as an earlier
  // login through it leaves the Login dialog.
  bool bPreferenceServer = false;
  // Folders made in the home folder first (the report styles' folder).
  std::vector<std::string> folders;
  // Files put into the home folder then: name and bytes.
  std::vector<std::pair<std::string, std::string>> files;
  // A home folder to use as it is (its server list rewritten); empty: a
  // fresh one.
  std::string home;
};

// What the test server wrote of the calls it answered, one line each.
class ServerLog {
public:
  explicit ServerLog(std::string text) : m_text(std::move(text)) {}
  // How many lines start with the prefix.
  int Count(const std::string& prefix) const { return int(Lines(prefix).size()); }
  // The lines that start with the prefix, without it.
  std::vector<std::string> Lines(const std::string& prefix) const;
  const std::string& Text() const { return m_text; }

private:
  std::string m_text;
};

// A message the program would show in a box: its caption and text.
struct Box {
  HWND window = nullptr;
  std::string caption, text;
};

// An item of the popup menu the program shows: its caption as the menu
// holds it ("&Delete\tCtrl+D"; empty for a separator or a drawn item) and
// its state once the program's update of the popup ran.
struct MenuItem {
  std::string caption;
  bool enabled = true, checked = false, separator = false, submenu = false;
};

// The items as lines a test compares with its table: the caption, then
// " [g]" greyed, " [c]" checked, " [p]" a submenu; "---" a separator
// (whose state is the menu's own business: Wine keeps them greyed).
std::string MenuText(const std::vector<MenuItem>& items);

// The mouse at a screen point with the button `flags`, as an absolute point
// of the primary screen (as a tablet's pen reports it): it lands there
// whatever moved the system's cursor meanwhile.
INPUT MouseInput(POINT screen, DWORD flags);

// Windows of a process (0: of any process) as an outside tool finds them:
// a shown top-level window by class and caption (null: any; a caption
// ending with "*" matches the captions that start with the text before
// it), one waited
// for at most ms, a descendant of `parent` (null: of any of the process's
// top-level windows).
HWND FindTopWindow(DWORD pid, const char* cls, const char* caption);
HWND WaitForTopWindow(DWORD pid, const char* cls, const char* caption, DWORD ms);
HWND FindChildWindow(DWORD pid, HWND parent, const char* cls, const char* caption = nullptr);
// The alert client's summary window, shown or not, or null.
HWND AlertSummary(DWORD pid);
// The active window of a main window's MDI area (a form or report
// window), or null.
HWND ActiveMdiChild(HWND main);
// How many processes of the program file (a leaf: "zquser.exe") run, by
// any parent: also those started from a Unix shell, which give no handle
// to wait on.
int CountProcessesNamed(const char* exe);

class Road {
public:
  // Starts the test server speaking protocol `version` on the login items,
  // the profile's password and the fixture's lines.
  explicit Road(const std::string& fixture, unsigned version = 11);
  // A road without a test server, for a program that reaches none (the
  // task launcher against a stand-in automation server): it makes no
  // profile and leaves the registry settings the test made as they are.
  Road();
  // A second program on the same server and profile (the alert client
  // beside the user client, say): this road starts, drives and ends its
  // own program; the first road keeps the profile.
  explicit Road(Road& beside);
  ~Road();
  Road(const Road&) = delete;
  Road& operator=(const Road&) = delete;

  // False, with the reason in Error(), when the server did not start.
  bool Ready() const { return m_error.empty(); }
  const std::string& Error() const { return m_error; }
  TestServer& Server() { return *m_server; }

  // Makes the profile's home folder and registry user (a start on a road
  // with a server does it when the road has none yet; called again while
  // no program runs, a fresh home folder for the next start).
  bool Prepare(const Profile& profile);
  // Starts the program beside the test program (or at the whole path it
  // names) with the arguments; zquser.exe also gets "-testhooks".
  bool Start(const char* program, const Profile& profile = Profile(), const std::string& arguments = "");
  // Takes as the road's program the process that shows `window`: one the
  // system started for another program (the automation server a launcher
  // asked for, say), which the road then drives and ends as its own. The
  // test program's own window (a box shown by code the test calls) is
  // driven the same way but never ended.
  bool Adopt(HWND window, const char* program);
  const std::string& Home() const { return m_home; }
  DWORD ProcessId() const { return m_process.dwProcessId; }
  bool Running() const;
  // Waits at most ms for the program to end; its exit code, or -1.
  int WaitForEnd(DWORD ms = kWait);
  // Runs another program beside the test program (the task launcher, say)
  // on the road's display until it ends; its exit code, or -1 when it did
  // not end within ms (it is killed then, a fault).
  int Run(const char* program, const std::string& arguments, DWORD ms = kWait);

  // A shown top-level window of the program by class (null: any) and
  // caption (null: any); null after ms.
  HWND Window(const char* cls, const char* caption, DWORD ms = kWait);
  // The same, without waiting.
  HWND FindWindow(const char* cls, const char* caption) const;
  // zquser's main window ("ZqFrame").
  HWND Main(DWORD ms = kWait) { return Window("ZqFrame", nullptr, ms); }
  // A descendant of `parent` (null: of any window of the program) by
  // class (null: any) and exact caption (null: any); null when none.
  HWND Child(HWND parent, const char* cls, const char* caption = nullptr) const;
  // The top-level windows of the program that show, front first; and
  // their classes and captions as text (for a fault).
  std::vector<HWND> Shown() const;
  std::string ShownText() const;
  // The program's message box in front, if one shows within ms.
  Box MessageBox(DWORD ms = kWait);
  // The same box answered as a person answers it: a click on its button
  // (OK by default), and the box gone before the next step; one that stays
  // is a fault. A null window when none showed.
  Box AnswerBox(DWORD ms = kWait, int button = IDOK);
  // The program's splash screen (a topmost tool window), or null.
  HWND Splash() const;

  // Types into the Login dialog the profile's user and password and OK.
  bool Login(DWORD ms = kWait);
  // Clicks the Login dialog's Cancel.
  bool CancelLogin(DWORD ms = kWait);

  // Input, to the program's window in front (brought to the front first);
  // a key with up to two modifiers held (Ctrl+Shift+Home).
  void Key(WORD vk, WORD modifier = 0, WORD second = 0);
  // Types the UTF-8 text as keys; characters without a key are typed as
  // the keyboard's Unicode packets.
  void Type(const std::string& text);
  // A left click (a double one with `twice`) at a point of the window's
  // client area, or at its middle.
  void Click(HWND window, POINT at, bool twice = false);
  void Click(HWND window);
  // Clicks into an edit control, selects what it holds and types over it.
  void TypeInto(HWND edit, const std::string& text);
  // A menu command by its texts, top to bottom, as shown without "&" and
  // without the accelerator after a tab: {"File", "Exit"}. The program's
  // menus are read from its resources to find each item's access key or
  // place; the window in front (or `window`) takes the keys.
  bool Menu(std::initializer_list<const char*> path, HWND window = nullptr);
  // Waits until the program has handled the input so far.
  void Settle(DWORD ms = 200);
  // Called once, when the next key's modifiers are down and before the key
  // itself: a road puts there what can come between them on a busy machine.
  std::function<void()> onModifiersHeld;
  // Whether each key or click is followed by the wait until the program
  // handled it; a benchmark that times the program's answer turns it off.
  bool settleAfterInput = true;

  // What a window shows: its text; a status bar's pane; a list view's
  // rows; the state of a button (BST_*); whether it is enabled.
  static std::string Text(HWND window);
  // Waits at most ms until the window shows the text (typed keys reach a
  // window some time after they were sent, later on a busy machine);
  // false when it does not.
  static bool WaitForText(HWND window, const std::string& text, DWORD ms = 5000);
  // Waits at most ms until `done` holds: a state the program reaches some
  // time after the input or the server's answer that leads to it (a list
  // filled, a field focused), later on a busy machine; false when it does
  // not.
  static bool WaitFor(const std::function<bool()>& done, DWORD ms = 5000);
  std::string PaneText(HWND statusBar, int pane) const;
  int RowCount(HWND listView) const;
  std::string CellText(HWND listView, int row, int column) const;
  // The title of a list view's column as its header shows it.
  std::string ColumnTitle(HWND listView, int column) const;
  // The first row whose cell shows the text, or -1; the middle of a row's
  // label, in the list's client coordinates (to click it).
  int FindRow(HWND listView, int column, const std::string& text) const;
  POINT RowPoint(HWND listView, int row) const;
  // The middle of a toolbar's button of the command, in the toolbar's
  // client coordinates; {-1, -1} when it has none.
  POINT ButtonPoint(HWND toolbar, int command) const;
  // The colour drawn at a point of the window's client area.
  static COLORREF Pixel(HWND window, POINT at);
  // The white boxes drawn in the window's client area (a form's data
  // boxes, which a person clicks to type), in client coordinates, top to
  // bottom and left to right; at least 20 by 8 pixels each; read once the
  // picture is still (roadshot.h). The caret of a focused box does not
  // split it.
  static std::vector<RECT> Boxes(HWND window);

  // Observed through the program's test hooks: the form view's answer to
  // a read message and the text it wrote ("value" of a field by id).
  std::pair<LRESULT, std::string> Hook(HWND view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  std::string FieldValue(HWND view, unsigned fieldId) const;
  // Waits at most ms until the field holds the value (a typed text reaches
  // the field when the view has handled what the keys posted); false when
  // it does not.
  bool WaitForFieldValue(HWND view, unsigned fieldId, const std::string& value, DWORD ms = 5000) const;
  // The id of the field that has the focus, or -1.
  long FocusField(HWND view) const;
  // The window with the keyboard focus in the program's window in front.
  HWND Focus() const;
  // Presses Tab until the field has the focus, at most `most` times; a
  // view without the keyboard focus is a fault (a form window in front
  // takes keys without a click).
  bool TabTo(HWND view, unsigned fieldId, int most = 40);
  // The form view of the active form window of `main`, or null.
  HWND FormView(HWND main) const;
  // The items of the popup menu zquser shows now (the innermost one, when
  // a submenu is open), read through its test hooks once a popup opened
  // by keys (Alt+letter, Shift+F10) or a click shows; empty after ms with
  // none shown, a fault.
  std::vector<MenuItem> OpenMenuItems(DWORD ms = 5000);
  // Whether zquser shows a popup menu now (to wait until Esc closed one).
  bool MenuShows();

  // The server's log so far; waits at most ms until `prefix` shows `count`
  // times.
  road::ServerLog ServerLog() const;
  bool WaitForLog(const std::string& prefix, int count = 1, DWORD ms = kWait) const;

  // A screenshot of the program's windows (the screen area around them) as
  // "<road>-<nn>-<step>.png" in the road's scratch folder; its path. `colours` is
  // the count of distinct colours seen (up to 64).
  std::string Shot(const char* step, int* colours = nullptr);
  // The road's scratch folder (the test program's, named by the road).
  std::string Scratch(const char* leaf) const;

  // Ends the program as a user does: File > Exit in the main window (or
  // the window's close for a program without one); killed after `ms`,
  // which is a fault. True when it ended by itself.
  bool Exit(DWORD ms = 20000);

private:
  HWND Front() const;
  // Forgets the program started or adopted before.
  void Release();
  // The Login dialog once it shows with no splash screen over it (a
  // person waits for that to go); null after ms, a fault.
  HWND LoginDialog(DWORD ms);
  // Waits at most ms for the window to go; false (a fault naming the
  // dialog) when it stays.
  bool WaitUntilGone(HWND window, DWORD ms);
  void Send(std::vector<INPUT> inputs);

  std::shared_ptr<TestServer> m_server;
  // Beside another road: the profile is that road's to make and clear.
  bool m_bBeside = false;
  std::string m_error, m_home, m_program;
  Profile m_profile;
  PROCESS_INFORMATION m_process{};
  int m_shots = 0;
};

}  // namespace road
