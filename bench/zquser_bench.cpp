// The user client as a user meets it: zquser.exe started five times in one
// Wine session, each on a fresh profile, and driven from outside by the
// road library (tests/roads/road.h), the one way the project drives its
// programs; a fault of the road is printed and fails the benchmark. Each
// start is timed from CreateProcess to
//  - its main window ("ZqFrame") shown and to logged in (the server saw
//    the user check, "32 user joe", and the status bar's user pane names
//    the user; the kept login logs in by itself, so no typing is timed),
//    against the log display's start to its first window (CreateProcess
//    to a shown top-level window, then closed with WM_CLOSE): targets 1.6
//    and 1.5 times;
// then, in the same program:
//  - a search of every request of a form of 10,000 and one of 100,000
//    (Ctrl+Enter in its search window, timed from the key to the end of
//    the first paint that shows the results list holding every row, as the
//    program notes it), against the raw
//    ZQGetListEntryWithFields of the same rows from this process: targets
//    2 and 3 times;
//  - a click on the first column's header, to the end of the paint of the
//    list sorted,
//    against a report list view of this process sorting the same texts
//    with lstrcmpi and painting them: target 2 times;
//  - a click on a row, to its request shown in the details (the title
//    field holding the row's title), against the raw ZQGetEntry;
//  - a title typed over and Ctrl+Enter, from the key to the set at the
//    server and the program idle again, against the raw ZQSetEntry of a
//    title (both targets below say why they are large).
// Ended with File > Exit each time: a later start in the same Wine session
// must be as fast as the first, so every start counts. One untimed start
// of each program first fills the system's file cache. The raw calls run
// beside each start, in turn with it, against the same server.
#include <winsock2.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../tests/server/test_server.h"
#include "benchrun.h"
#include "road.h"
#include "roadsteps.h"
#include "zqapi.h"
#include "zqentry.h"

namespace {

constexpr double kMainWindowTarget = 1.6, kLoggedInTarget = 1.5;
// A request's get and set take a millisecond or less on loopback, while
// showing one paints a whole form (30 to 100 milliseconds under Wine for the
// five fields here, whatever the call took): their targets bound the
// window's share, not a multiple a window could reach.
constexpr double kSearchTarget = 2.0, kBigSearchTarget = 3.0, kSortTarget = 2.0, kOpenTarget = 150.0,
                 kSaveTarget = 250.0;
constexpr int kRuns = 5;
constexpr int kRows = 10000, kBigRows = 100000;
constexpr int kUserPane = 2;  // the main window's status bar pane naming the user
constexpr unsigned kTitle = 8;
constexpr int kOpenedRow = 3;

using Clock = std::chrono::steady_clock;

bool g_bFaults = false;

void Report(const std::string& fault)
{
  fprintf(stderr, "zquser_bench: %s\n", fault.c_str());
  g_bFaults = true;
}

double Since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Milliseconds from t0 until `done` holds, polled every 5 ms (the road's
// own waits poll every 50 ms, coarse against steps of a few hundred; a
// finer poll takes the Wine server from the program measured); -1, a
// fault, after the road's wait.
double Until(Clock::time_point t0, const char* what, const std::function<bool()>& done)
{
  for (;; Sleep(5)) {
    const double ms = Since(t0);
    if (done())
      return ms;
    if (ms > road::kWait) {
      Report(std::string("no ") + what + " within " + std::to_string(road::kWait) + " ms");
      return -1;
    }
  }
}

// A timed key or click goes in without the road's pause after its input
// (a test's settle time, 100 ms or more): the time a person waits runs from
// the press to the program's answer.
void Unsettled(road::Road& r, const std::function<void()>& input)
{
  r.settleAfterInput = false;
  input();
  r.settleAfterInput = true;
}

// The window's thread has handled what was queued before and the window
// shows with nothing left to paint in it. A hidden window (the results view
// hides its list while the list is empty and shows it when it next paints)
// has nothing to paint either, yet nothing of it is on the screen.
bool Painted(HWND window)
{
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer) && IsWindowVisible(window) &&
         !GetUpdateRect(window, nullptr, FALSE);
}

// The performance counter, which the program's paint-time hook uses too.
LONGLONG Counter()
{
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

// Milliseconds from the counter's c0 to the end of the first paint that
// left the results list's new rows and its header with nothing more to
// paint, as the program noted it ("ZqRowsPaintedAt", under -testhooks); -1,
// a fault, when no such paint came after c0. The check that finds the list
// painted looks only every few milliseconds and may start while the paint
// is still under way: the paint's own end is what a person waits for.
double PaintEnd(HWND list, LONGLONG c0)
{
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  const auto at = LONGLONG(reinterpret_cast<INT_PTR>(GetPropA(list, "ZqRowsPaintedAt")));
  if (at <= c0) {
    Report("the results list did not paint after the input");
    return -1;
  }
  return double(at - c0) * 1000.0 / double(frequency.QuadPart);
}

// The forms: Tickets of the roads' fixture grown to 10,000 requests, and
// Big of 100,000 with the same fields.
std::string ServerFixture()
{
  std::string big = "form Big\nalias Big\nfield 1 char Request ID\noption 3\nlabel 536870912 Request ID\n"
                    "field 8 char Title\nlabel 536870912 Title\nfield 536870914 integer Priority\noption 2\n"
                    "label 536870912 Priority\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  return road::Fixture("tickets.fixture") + "generate " + std::to_string(kRows - 4) + "\n" + big + "generate " +
         std::to_string(kBigRows) + "\n";
}

// The same work through the client API, in this process.
class RawCalls {
public:
  bool Connect(int port, const road::Profile& profile)
  {
    ZQInitialization(&m_control, &m_status);
    strcpy(m_control.server, "127.0.0.1");
    strcpy(m_control.user, profile.user.c_str());
    strcpy(m_control.password, profile.password.c_str());
    return ZQSetServerPort(&m_control, m_control.server, port, 0, &m_status) < ZQRETURN_ERROR;
  }
  ~RawCalls()
  {
    ZQTermination(&m_control, &m_status);
    FreeZQStatusList(&m_status, FALSE);
  }

  // Every request of the form, with the entry list's own texts; their
  // texts and ids kept. -1 when the call failed.
  double List(const char* form, int rows, std::vector<std::string>* texts = nullptr)
  {
    ZQEntryListFieldValueList list{};
    const auto t0 = Clock::now();
    const int rc =
        ZQGetListEntryWithFields(&m_control, form, nullptr, nullptr, nullptr, 0, 0, 0, &list, nullptr, &m_status);
    const double ms = Since(t0);
    const bool ok = rc < ZQRETURN_ERROR && int(list.numItems) == rows;
    if (ok && texts) {
      texts->clear();
      for (uint32_t i = 0; i < list.numItems; ++i) {
        const ZQFieldValueList* values = list.items[i].entryValues;
        texts->push_back(values && values->numItems > 1 && values->items[1].value.u.charVal
                             ? values->items[1].value.u.charVal
                             : "");
      }
      m_ids.clear();
      for (uint32_t i = 0; i < list.numItems; ++i)
        m_ids.push_back(list.items[i].entryId.numItems ? list.items[i].entryId.items[0] : "");
    }
    FreeZQEntryListFieldValueList(&list, FALSE);
    if (!ok)
      Report(std::string("the raw list of ") + form + " returned " + std::to_string(list.numItems) + " rows");
    return ok ? ms : -1;
  }

  // One request of Tickets read whole; -1 when the call failed.
  double Get(size_t row)
  {
    ZQEntryIdList id = Id(row);
    ZQFieldValueList values{};
    const auto t0 = Clock::now();
    const int rc = ZQGetEntry(&m_control, "Tickets", &id, nullptr, &values, &m_status);
    const double ms = Since(t0);
    FreeZQFieldValueList(&values, FALSE);
    return Checked(rc, "get", ms);
  }

  // A new title set on one request of Tickets; -1 when the call failed.
  double SetTitle(size_t row, const std::string& title)
  {
    ZQEntryIdList id = Id(row);
    ZQFieldValueStruct value{};
    value.fieldId = kTitle;
    value.value.dataType = ZQDATA_TYPE_CHAR;
    value.value.u.charVal = const_cast<char*>(title.c_str());
    ZQFieldValueList values{1, &value};
    const auto t0 = Clock::now();
    const int rc = ZQSetEntry(&m_control, "Tickets", &id, &values, 0, 0, &m_status);
    return Checked(rc, "set", Since(t0));
  }

private:
  ZQEntryIdList Id(size_t row)
  {
    snprintf(m_id, sizeof m_id, "%s", row < m_ids.size() ? m_ids[row].c_str() : "");
    return ZQEntryIdList{1, &m_id};
  }
  double Checked(int rc, const char* call, double ms)
  {
    if (rc < ZQRETURN_ERROR)
      return ms;
    Report(std::string("the raw ") + call + " failed");
    return -1;
  }

  ZQControlStruct m_control{};
  ZQStatusList m_status{};
  std::vector<std::string> m_ids;
  ZQEntryIdType m_id{};
};

double LogDisplayStart()
{
  road::Road r;
  const auto t0 = Clock::now();
  if (!r.Start("ZQLogDisplay.exe"))
    return -1;
  const double ms = Until(t0, "log display window",
                          [&] { return road::FindTopWindow(r.ProcessId(), nullptr, nullptr) != nullptr; });
  // Not a user client: the road closes its window with WM_CLOSE.
  if (!r.Exit())
    return -1;
  return ms;
}

// The times of one start of the program, milliseconds (-1: not reached).
struct UserRun {
  double mainShown = -1, loggedIn = -1, search = -1, bigSearch = -1, sort = -1, open = -1, save = -1;
};

// The middle of the left end of the title's data box in the view: its
// data rectangle placed at its bounds, as the program reads them in pixels
// ("top,left,bottom,right") through the test hooks.
bool TitleBox(road::Road& r, HWND view, POINT* at)
{
  constexpr UINT kGetProperty = WM_USER + 1037;  // wParam field id, lParam display property
  constexpr unsigned kBounds = 3, kDataRect = 151;
  int b[4] = {}, d[4] = {};
  const auto bounds = r.Hook(view, kGetProperty, kTitle, kBounds), data = r.Hook(view, kGetProperty, kTitle, kDataRect);
  if (bounds.first != 0 || data.first != 0 ||
      sscanf(bounds.second.c_str(), "%d,%d,%d,%d", &b[0], &b[1], &b[2], &b[3]) != 4 ||
      sscanf(data.second.c_str(), "%d,%d,%d,%d", &d[0], &d[1], &d[2], &d[3]) != 4)
    return false;
  *at = POINT{b[1] + d[1] + 4, b[0] + (d[0] + d[2]) / 2};
  return true;
}

// Ctrl+Enter in the search window of the view: every request listed and
// painted; the results list, or null.
HWND SearchAll(road::Road& r, HWND view, int rows, double* ms)
{
  HWND list = road::ResultsList(r, view);
  if (!list) {
    Report("no results list");
    return nullptr;
  }
  r.Settle(0);
  const auto t0 = Clock::now();
  const LONGLONG c0 = Counter();
  Unsettled(r, [&] { r.Key(VK_RETURN, VK_CONTROL); });
  *ms = Until(t0, "results list of every request", [&] { return r.RowCount(list) == rows && Painted(list); });
  if (*ms >= 0)
    *ms = PaintEnd(list, c0);
  return *ms < 0 ? nullptr : list;
}

UserRun UserClient(road::Road& r, const std::string& firstSorted, int* nTurn)
{
  UserRun run;
  road::Profile profile;
  profile.bRememberLogin = true;
  if (!r.Prepare(profile))
    return run;
  const std::string check = "32 user " + profile.user;
  const int nChecks = r.ServerLog().Count(check);
  const auto t0 = Clock::now();
  if (!r.Start("zquser.exe", profile))
    return run;
  HWND main = nullptr, status = nullptr;
  run.mainShown = Until(t0, "zquser main window", [&] { return (main = r.FindWindow("ZqFrame", nullptr)) != nullptr; });
  if (run.mainShown >= 0)
    run.loggedIn = Until(t0, "login naming the user", [&] {
      if (r.ServerLog().Count(check) <= nChecks)
        return false;
      if (!status)
        status = r.Child(main, "msctls_statusbar32");
      return status && r.PaneText(status, kUserPane) == profile.user;
    });
  if (run.loggedIn < 0) {
    r.Exit();
    return run;
  }
  // The splash screen goes before a person works in the window.
  r.WaitFor([&] { return !r.Splash(); }, road::kWait);

  HWND view = road::OpenSearch(r, main, "Tickets");
  HWND list = view ? SearchAll(r, view, kRows, &run.search) : nullptr;
  if (list) {
    HWND header = r.Child(list, "SysHeader32");
    RECT box{};
    if (header)
      GetClientRect(header, &box);
    // The click's effect must be one the list did not show before it.
    if (r.CellText(list, 0, 0) == firstSorted)
      Report("the list shows the sorted first row before the header click");
    // The first request loads just after the list's paint: a person reads
    // the list before clicking its header.
    r.Settle(0);
    const auto t1 = Clock::now();
    const LONGLONG c1 = Counter();
    Unsettled(r, [&] { r.Click(header, POINT{20, box.bottom / 2}); });
    run.sort = Until(t1, "results sorted by the first column",
                     [&] { return r.CellText(list, 0, 0) == firstSorted && Painted(list); });
    if (run.sort >= 0)
      run.sort = PaintEnd(list, c1);
    if (run.sort >= 0 && r.CellText(list, 1, 0) < firstSorted)
      Report("the header click did not sort ascending");
  }
  if (run.sort >= 0) {
    const std::string title = r.CellText(list, kOpenedRow, 0);
    const auto t2 = Clock::now();
    Unsettled(r, [&] { r.Click(list, r.RowPoint(list, kOpenedRow)); });
    run.open = Until(t2, "request shown", [&] { return r.FieldValue(view, kTitle) == title && Painted(view); });
    // A person clicks into the title's box to type.
    POINT box{};
    if (run.open >= 0 && !TitleBox(r, view, &box))
      Report("the program names no place of the title's box");
    else if (run.open >= 0)
      r.Click(view, box);
    if (run.open >= 0 && road::Retype(r, view, kTitle, title + " " + std::to_string(++*nTurn))) {
      const int sets = r.ServerLog().Count("2 value 8 ");
      const auto t3 = Clock::now();
      Unsettled(r, [&] { r.Key(VK_RETURN, VK_CONTROL); });
      run.save = Until(t3, "save at the server",
                       [&] { return r.ServerLog().Count("2 value 8 ") > sets && Painted(view); });
    }
  }
  if (run.save >= 0) {
    HWND big = road::OpenSearch(r, main, "Big");
    if (big)
      SearchAll(r, big, kBigRows, &run.bigSearch);
  }
  if (!r.Exit())
    run.loggedIn = -1;
  return run;
}

std::vector<std::string> g_texts;
int CALLBACK CompareTexts(LPARAM a, LPARAM b, LPARAM) { return lstrcmpiA(g_texts[size_t(a)].c_str(), g_texts[size_t(b)].c_str()); }

// A report list view of this process holding the texts, sorted by them
// and painted: the milliseconds, or -1.
double PlainSort(const std::vector<std::string>& texts)
{
  g_texts = texts;
  HWND top = CreateWindowExA(0, "STATIC", "sort", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 800, 600, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 780, 560, top, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  column.cx = 300;
  ListView_InsertColumn(list, 0, &column);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  for (size_t i = 0; i < texts.size(); ++i) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = int(i);
    item.lParam = LPARAM(i);
    item.pszText = const_cast<char*>(g_texts[i].c_str());
    ListView_InsertItem(list, &item);
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  UpdateWindow(top);
  const auto t0 = Clock::now();
  ListView_SortItems(list, CompareTexts, 0);
  InvalidateRect(list, nullptr, FALSE);
  UpdateWindow(list);
  const double ms = Since(t0);
  DestroyWindow(top);
  return ms;
}

}  // namespace

int main()
{
  road::SetFaultSink(Report);
  InitCommonControls();
  road::Road user(ServerFixture());
  if (!user.Ready()) {
    Report(user.Error());
    return 1;
  }
  RawCalls raw;
  road::Profile profile;
  std::vector<std::string> texts;
  if (!raw.Connect(user.Server().port(), profile) || raw.List("Tickets", kRows, &texts) < 0) {
    Report("the raw calls could not reach the server");
    return 1;
  }
  std::vector<std::string> sorted = texts;
  std::sort(sorted.begin(), sorted.end(),
            [](const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
  int nTurn = 0;
  LogDisplayStart();
  UserClient(user, sorted.front(), &nTurn);

  std::vector<double> logDisplay, rawList, rawBig, plainSort, rawGet, rawSet;
  std::vector<UserRun> runs;
  for (int i = 0; i < kRuns && !g_bFaults; ++i) {
    logDisplay.push_back(LogDisplayStart());
    rawList.push_back(raw.List("Tickets", kRows));
    rawBig.push_back(raw.List("Big", kBigRows));
    plainSort.push_back(PlainSort(texts));
    rawGet.push_back(raw.Get(kOpenedRow));
    rawSet.push_back(raw.SetTitle(kRows - 1, "Raw title " + std::to_string(i)));
    runs.push_back(UserClient(user, sorted.front(), &nTurn));
    const UserRun& u = runs.back();
    printf("start %d: main window %.0f, logged in %.0f, 10,000 rows %.0f, sort %.0f, open %.0f, save %.0f, "
           "100,000 rows %.0f ms\n",
           i + 1, u.mainShown, u.loggedIn, u.search, u.sort, u.open, u.save, u.bigSearch);
    fflush(stdout);
  }
  if (g_bFaults)
    return 1;
  auto of = [&](double UserRun::*field) {
    std::vector<double> v;
    for (const UserRun& u : runs)
      v.push_back(u.*field);
    return BenchRunsOf(v);
  };
  const BenchRuns base = BenchRunsOf(logDisplay);
  printf("%d starts, fresh profile each (min / median)\n", kRuns);
  auto line = [](const char* what, BenchRuns b) { printf("  %-40s %8.1f / %8.1f ms\n", what, b.min, b.median); };
  line("log display to its window", base);
  line("zquser to its main window", of(&UserRun::mainShown));
  line("zquser to logged in", of(&UserRun::loggedIn));
  line("raw list of 10,000", BenchRunsOf(rawList));
  line("search of 10,000 to painted", of(&UserRun::search));
  line("raw list of 100,000", BenchRunsOf(rawBig));
  line("search of 100,000 to painted", of(&UserRun::bigSearch));
  line("list view sorting the texts", BenchRunsOf(plainSort));
  line("header sort to painted", of(&UserRun::sort));
  line("raw get", BenchRunsOf(rawGet));
  line("request opened", of(&UserRun::open));
  line("raw set", BenchRunsOf(rawSet));
  line("request saved", of(&UserRun::save));
  BenchReport report("zquser_bench");
  report.Ratio("zquser start to its main window", "log display start", of(&UserRun::mainShown), base,
               kMainWindowTarget);
  report.Ratio("zquser start to logged in", "log display start", of(&UserRun::loggedIn), base, kLoggedInTarget);
  report.Ratio("search of 10,000 to painted, every start", "raw ZQGetListEntryWithFields", of(&UserRun::search),
               BenchRunsOf(rawList), kSearchTarget);
  report.Ratio("search of 100,000 to painted", "raw ZQGetListEntryWithFields", of(&UserRun::bigSearch),
               BenchRunsOf(rawBig), kBigSearchTarget);
  report.Ratio("header sort of 10,000 to painted", "list view sorting the same texts", of(&UserRun::sort),
               BenchRunsOf(plainSort), kSortTarget);
  report.Ratio("request opened from the list", "raw ZQGetEntry", of(&UserRun::open), BenchRunsOf(rawGet),
               kOpenTarget);
  report.Ratio("request saved", "raw ZQSetEntry", of(&UserRun::save), BenchRunsOf(rawSet), kSaveTarget);
  return report.ExitCode();
}
