// The results pane over requests of 8 columns from the stateful test server.
// First the road of a search as the form window travels it, from the list
// call to the list painted (the document's search with its worker, the
// copies of the rows, the pane's columns, rows and first paint), against the
// raw ZQGetListEntryWithFields call that returns the same rows from the same
// server: the minimum and the median of five runs of each, in one process,
// for 10,000 and 100,000 requests, with the working set each leaves grown
// by (the window's against the raw call's, which holds just the received
// rows). The goals: 10,000 rows within 2x of the raw call, 100,000 within
// 3x, the working set within twice the raw call's growth. Then, at 10,000,
// a header click on the integer column (the typed comparison of the
// returned values), ascending and descending in turn, against a plain
// integer sort of the same list control by its item data, within 2x.
//   tools/bench.sh, or: source tools/wine-env.sh; zq_start_wine;
//   wine build/win/bin/resultsview_bench.exe [rows]
#include <winsock2.h>
#include <windows.h>

#include <commctrl.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../tests/server/loginfixture.h"
#include "../tests/server/test_server.h"
#include "afxapp.h"
#include "afxformview.h"
#include "benchadapter.h"
#include "benchrun.h"
#include "benchsession.h"
#include "formdoc.h"
#include "formview.h"
#include "resultsview.h"
#include "zfcqual.h"

namespace {

constexpr int kIntegerColumn = 2;
constexpr int kRuns = 5;

const struct {
  ZQInternalId id;
  uint32_t width;
  const char* field;
} kColumns[] = {{1, 15, "char Request ID"},    {8, 30, "char Short Description"}, {1000, 8, "integer Integer"},
                {1001, 10, "real Real"},        {1002, 20, "char Character"},      {1004, 10, "date Date"},
                {1005, 8, "integer Priority"}, {1006, 20, "char Category"}};

// The integers are scrambled so that the sorts have work to do. The server
// tells all its information, as a real one does: the connection reads it
// once instead of asking again at every search. Searches take the server's
// shared connection (no cancelled queries).
std::string Fixture(int n)
{
  std::string f = LoginFixture() + "info 4 char 7.1.0\ninfo 55 char en_US\ninfo 121 integer 0\ninfo 62 integer 0\n" +
                  "form Bench\n";
  for (const auto& c : kColumns)
    f += "field " + std::to_string(c.id) + " " + c.field + "\n";
  f += "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  unsigned seed = 12345;
  for (int i = 0; i < n; i++) {
    seed = seed * 1103515245u + 12345u;
    const std::string k = std::to_string(i);
    f += "entry\n8 Request " + k + " of the bench\n1000 " + std::to_string(int(seed >> 9) - 2000000) +
         "\n1001 " + k + ".5\n1002 Text " + k + "\n1005 " + std::to_string(i % 5) + "\n1006 Category " +
         std::to_string(i % 40) + "\n";
  }
  return f;
}

// Each row's item data is its entry; the entries' integers by entry.
std::vector<int> g_integers;
// The sort's lParam is 1 for ascending, -1 for descending.
int CALLBACK CompareIntegers(LPARAM a, LPARAM b, LPARAM sign)
{
  const int x = g_integers[size_t(a)], y = g_integers[size_t(b)];
  return int(sign) * (x < y ? -1 : (x > y ? 1 : 0));
}

void Paint(HWND wnd)
{
  UpdateWindow(wnd);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageA(&msg);
}

class HostWindow : public CWnd {};

size_t WorkingSet()
{
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.WorkingSetSize;
}

BenchReport g_report("resultsview_bench");

// The raw call and the window's road over n requests; false when either
// failed. With bSort the header sort follows.
bool RunSize(int n, bool bSort)
{
  TestServer server;
  if (!server.StartWithState(11, Fixture(n))) {
    fprintf(stderr, "resultsview_bench: %s\n", server.error().c_str());
    return false;
  }
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string home =
      std::string(temp) + "zqresults-bench-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(n);
  CreateDirectoryA(home.c_str(), nullptr);
  BenchSession session(home, server.port());
  CMDIFormDoc doc;
  doc.m_bAutoDelete = FALSE;
  // The form view the form opens into (no window: only the results pane
  // is measured). The document is held: the request the selection shows
  // is not loaded, which would measure a second server call.
  auto formView = std::make_unique<CMDIFormView>();
  formView->SetWindowMode(3);
  doc.SetHold(true);
  doc.AddView(formView.get());
  doc.AttachSession(&session, 1, formView.get());
  CZQStatusList status;
  if (!doc.OpenForm("Bench", "localhost", status, 0, "", false, true, false, false, false, 1, true, false, false, false,
                    nullptr, true, "")) {
    CGNString text;
    status.ToText(text);
    fprintf(stderr, "resultsview_bench: the form did not open: %s\n", static_cast<const char*>(text));
    return false;
  }
  for (const auto& c : kColumns) {
    CZQEntryListFieldStruct column;
    column.SetFieldId(c.id);
    column.SetWidth(c.width);
    column.SetSeparator(" ");
    doc.GetColumns().Add(column);
  }
  CZQServer& connection = *session.GetWorkspace()->GetServer("localhost");
  CZQQualifier all;

  HostWindow top;
  top.CreateEx(0, AfxRegisterWndClass(0), "Results", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
               RECT{20, 20, 820, 620}, nullptr, 0);
  auto* view = new CResultsView;
  CCreateContext context;
  context.m_pCurrentDoc = &doc;
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 780, 560}, &top, AFX_IDW_PANE_FIRST,
                    &context)) {
    fprintf(stderr, "resultsview_bench: no view\n");
    return false;
  }
  view->SendMessage(WM_INITIALUPDATE);
  Paint(top.m_hWnd);

  // The raw call: the same columns, every match, no sort; the rows it
  // returned are held while the working set is read.
  std::vector<double> raw, road, painting;
  size_t rawGrowth = 0, roadGrowth = 0;
  ZQEntryListFieldList* pColumns = doc.GetColumns().GetZQEntryListFieldList();
  for (int run = 0; run < kRuns; run++) {
    ZQEntryListFieldValueList values{};
    ZQStatusList apiStatus{};
    const size_t before = WorkingSet();
    const double t0 = Now();
    const int rc = ZQGetListEntryWithFields(connection.GetControl(), "Bench",
                                            all.GetZQQualifierStruct(), pColumns, nullptr, 0, 0, 0, &values, nullptr,
                                            &apiStatus);
    raw.push_back((Now() - t0) * 1e3);
    rawGrowth = std::max(rawGrowth, WorkingSet() - std::min(before, WorkingSet()));
    const bool ok = rc < ZQRETURN_ERROR && int(values.numItems) == n;
    FreeZQEntryListFieldValueList(&values, FALSE);
    FreeZQStatusList(&apiStatus, FALSE);
    if (!ok) {
      fprintf(stderr, "resultsview_bench: the raw call returned %u of %d rows\n", values.numItems, n);
      return false;
    }
  }
  // The window's road: the document's search (its worker's call, the rows
  // handed to the document) and the pane's rows and first paint.
  for (int run = 0; run < kRuns; run++) {
    const size_t before = WorkingSet();
    const double t0 = Now();
    const bool ok = doc.Search(connection, CZQNameType("Bench"), CFieldIdTextList(), CGNString(""), nullptr, 0, 4,
                               nullptr, nullptr, &all);
    const double searched = Now();
    Paint(top.m_hWnd);
    road.push_back((Now() - t0) * 1e3);
    painting.push_back((Now() - searched) * 1e3);
    roadGrowth = std::max(roadGrowth, WorkingSet() - std::min(before, WorkingSet()));
    if (!ok || doc.GetEntryCount() != n || view->GetList().GetItemCount() != n) {
      fprintf(stderr, "resultsview_bench: the search showed %d of %d rows\n", view->GetList().GetItemCount(), n);
      return false;
    }
  }
  const BenchRuns r = BenchRunsOf(raw), w = BenchRunsOf(road);
  printf("entries %d, columns %d, %d runs each (min / median)\n", n, int(sizeof kColumns / sizeof kColumns[0]), kRuns);
  printf("  raw ZQGetListEntryWithFields (baseline) %9.1f / %9.1f ms\n", r.min, r.median);
  printf("  list call to list painted               %9.1f / %9.1f ms\n", w.min, w.median);
  const BenchRuns p = BenchRunsOf(painting);
  printf("    of which the first paint              %9.1f / %9.1f ms\n", p.min, p.median);
  printf("  working set growth: raw %.1f MB, window %.1f MB\n", rawGrowth / 1048576.0, roadGrowth / 1048576.0);
  const std::string rows = std::to_string(n) + " rows";
  g_report.Ratio(("list call to list painted, " + rows).c_str(), "raw ZQGetListEntryWithFields", w, r,
                 n > 10000 ? 3.0 : 2.0);
  const double growth = rawGrowth ? double(roadGrowth) / double(rawGrowth) : 0.0;
  g_report.Figure(("working set growth, " + rows).c_str(), "the raw call's", growth, growth, 2);
  fflush(stdout);

  bool sorted = true;
  if (bSort) {
    // Header clicks on the integer column, ascending and descending in
    // turn, each painted.
    CQueryResultsList& list = view->GetList();
    std::vector<double> header, plain;
    for (int run = 0; run < kRuns; run++) {
      const double t0 = Now();
      list.OnHeaderClick(kIntegerColumn);
      Paint(top.m_hWnd);
      header.push_back((Now() - t0) * 1e3);
      const int first = atoi(list.GetItemText(0, kIntegerColumn)), second = atoi(list.GetItemText(1, kIntegerColumn));
      sorted = sorted && (list.IsDescending() ? first >= second : first <= second);
    }

    // The baseline: a plain report list of the same rows, each row's item
    // data its entry, sorted by the entries' integers in the same turns.
    g_integers.clear();
    for (int i = 0; i < n; i++)
      g_integers.push_back(doc.GetValues().GetItem(i)->GetValues().GetItem(kIntegerColumn)->GetValue().GetInteger());
    HWND plainList = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 780, 560,
                                     top.m_hWnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(view->m_hWnd, SW_HIDE);
    for (int c = 0; c < int(sizeof kColumns / sizeof kColumns[0]); c++) {
      LVCOLUMNA column{};
      column.mask = LVCF_WIDTH;
      column.cx = 90;
      ListView_InsertColumn(plainList, c, &column);
    }
    for (int i = 0; i < n; i++) {
      LVITEMA item{};
      item.mask = LVIF_TEXT | LVIF_PARAM;
      item.iItem = i;
      item.lParam = i;
      item.pszText = LPSTR_TEXTCALLBACKA;
      ListView_InsertItem(plainList, &item);
    }
    Paint(top.m_hWnd);
    for (int run = 0; run < kRuns; run++) {
      const double t1 = Now();
      ListView_SortItems(plainList, CompareIntegers, run % 2 ? -1 : 1);
      Paint(top.m_hWnd);
      plain.push_back((Now() - t1) * 1e3);
    }
    const BenchRuns h = BenchRunsOf(header), b = BenchRunsOf(plain);
    printf("  plain integer SortItems (baseline)      %9.1f / %9.1f ms\n", b.min, b.median);
    printf("  integer header sort                     %9.1f / %9.1f ms%s\n", h.min, h.median,
           sorted ? "" : "  NOT SORTED");
    g_report.Ratio("integer header sort", "plain integer SortItems", h, b, 2.0);
    fflush(stdout);
  }
  top.DestroyWindow();
  return sorted;
}

}  // namespace

int main(int argc, char** argv)
{
  FindHostTools();
  CWinApp app;
  // An argument names the one size to measure, without the sort.
  if (argc > 1) {
    const int n = atoi(argv[1]);
    return n > 0 && RunSize(n, false) ? g_report.ExitCode() : 1;
  }
  bool ok = RunSize(10000, true);
  ok = RunSize(100000, false) && ok;
  return ok ? g_report.ExitCode() : 1;
}

