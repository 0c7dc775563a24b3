// The table grid against the list view holding the same texts: filling
// 10,000 rows of 8 columns and showing them, then sorting by the date
// column. Two fair baselines for the fill: a report list view filled with
// its redrawing off (one repaint at the end) and a virtual (owner-data) list
// view, which draws the rows it shows on demand from the texts in memory
// and so costs what a list can cost at least. The grid's date sort (its
// date sort keys) is compared with its own sort by a text column of the
// same rows. Every window is shown and painted after each step, as a user
// would see it. Min and median of five runs; targets: the fill within 2x
// of the virtual list view, the date sort within 2x of the text sort.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "afxapp.h"
#include "benchrun.h"
#include "tblgrid.h"
#include "tblsortkeys.h"

namespace {

int kRows = 10000;  // or the first argument
const int kCols = 8;
const int kDateCol = 3;  // the fourth column holds the dates

// The texts of one row: words, numbers and a date in the user's short form.
std::vector<std::string> RowTexts(int row) {
  unsigned seed = unsigned(row) * 2654435761u;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  std::vector<std::string> texts(kCols);
  char text[64];
  for (int c = 0; c < kCols; ++c) {
    if (c == kDateCol) {
      snprintf(text, sizeof text, "%u/%u/%u", 1 + next() % 12, 1 + next() % 28, 1990 + next() % 35);
    } else if (c % 2) {
      snprintf(text, sizeof text, "%u", next() % 100000);
    } else {
      snprintf(text, sizeof text, "Request %05u of column %d", next() % 100000, c);
    }
    texts[size_t(c)] = text;
  }
  return texts;
}

class BenchGrid : public CTblGridWnd {
 public:
  void OpenSelected(long, unsigned long, int) override {}
  void OnColumnHeaderClick(const long*) override {}
  int MakeDateSortKey(const char* text, CString& key) override {
    TblDateSortKey(text, key);
    return 1;
  }
};

using Rows = std::vector<std::vector<std::string>>;

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Lets the windows paint what the step changed.
void Paint(HWND wnd) {
  UpdateWindow(wnd);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// The day of a row's date text, as the grid's date keys read it.
long Day(const std::string& text) {
  CString key;
  return TblDateSortKey(text.c_str(), key) ? atol(key) : 0;
}

struct GridTimes {
  std::vector<double> fill, dateSort, textSort;
};

// Fills a grid with the rows, sorts it by date and then by the first text
// column; false when the rows did not come out in date order.
bool RunGrid(CWnd& host, const Rows& rows, GridTimes& times) {
  BenchGrid grid;
  if (!grid.Create(WS_VISIBLE | WS_BORDER, CRect(0, 0, 780, 560), &host, 1)) return false;
  auto t0 = std::chrono::steady_clock::now();
  for (int c = 0; c < kCols; ++c) {
    if (c == kDateCol) grid.AddDateColumn(c + 1, 1, 0, 0);
    else if (c % 2) grid.AddIntegerColumn(c + 1, 1, 0);
    else grid.AddTextColumn(c + 1, 1, 0);
    grid.SetColumnHeader(c + 1, ("Column " + std::to_string(c + 1)).c_str());
  }
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) grid.SetCellText(unsigned(r + 1), c + 1, rows[size_t(r)][size_t(c)].c_str(), c == 0);
  grid.FitColumnsToWidth();
  Paint(grid.m_hWnd);
  times.fill.push_back(Ms(t0));
  t0 = std::chrono::steady_clock::now();
  grid.SortByColumn(kDateCol + 1, 0, 1);
  Paint(grid.m_hWnd);
  times.dateSort.push_back(Ms(t0));
  CString a, b;
  grid.GetCellText(grid.GetTableRow(1), kDateCol + 1, a);
  grid.GetCellText(grid.GetTableRow(2), kDateCol + 1, b);
  const bool sorted = Day(static_cast<const char*>(a)) <= Day(static_cast<const char*>(b));
  t0 = std::chrono::steady_clock::now();
  grid.SortByColumn(1, 0, 1);
  Paint(grid.m_hWnd);
  times.textSort.push_back(Ms(t0));
  grid.DestroyWindow();
  return sorted;
}

HWND NewListView(HWND host, DWORD style) {
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | style, 0, 0, 780,
                              560, host, nullptr, GetModuleHandleA(nullptr), nullptr);
  for (int c = 0; list && c < kCols; ++c) {
    std::string header = "Column " + std::to_string(c + 1);
    LVCOLUMNA col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 96;
    col.pszText = &header[0];
    ListView_InsertColumn(list, c, &col);
  }
  return list;
}

// A list view holding its own copies of the texts, filled with its
// redrawing off and painted once at the end.
double FillListView(HWND host, const Rows& rows) {
  auto t0 = std::chrono::steady_clock::now();
  HWND list = NewListView(host, 0);
  if (!list) return -1;
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  ListView_SetItemCount(list, kRows);
  for (int r = 0; r < kRows; ++r) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = r;
    item.lParam = r;
    item.pszText = const_cast<char*>(rows[size_t(r)][0].c_str());
    int at = ListView_InsertItem(list, &item);
    for (int c = 1; c < kCols; ++c)
      ListView_SetItemText(list, at, c, const_cast<char*>(rows[size_t(r)][size_t(c)].c_str()));
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  Paint(list);
  const double ms = Ms(t0);
  DestroyWindow(list);
  return ms;
}

// The rows a virtual list view asks its host for.
const Rows* g_virtualRows = nullptr;

LRESULT CALLBACK HostProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NOTIFY && g_virtualRows) {
    auto* info = reinterpret_cast<NMLVDISPINFOA*>(lp);
    if (info->hdr.code == LVN_GETDISPINFOA && (info->item.mask & LVIF_TEXT)) {
      const std::string& text = (*g_virtualRows)[size_t(info->item.iItem)][size_t(info->item.iSubItem)];
      lstrcpynA(info->item.pszText, text.c_str(), info->item.cchTextMax);
      return 0;
    }
  }
  return DefWindowProcA(wnd, msg, wp, lp);
}

// An owner-data list view: the count set, the visible rows drawn on demand.
double FillVirtualList(HWND host, const Rows& rows) {
  auto t0 = std::chrono::steady_clock::now();
  HWND list = NewListView(host, LVS_OWNERDATA);
  if (!list) return -1;
  g_virtualRows = &rows;
  ListView_SetItemCountEx(list, kRows, LVSICF_NOINVALIDATEALL);
  InvalidateRect(list, nullptr, TRUE);
  Paint(list);
  const double ms = Ms(t0);
  DestroyWindow(list);
  g_virtualRows = nullptr;
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) kRows = std::max(2, atoi(argv[1]));
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  CWinApp app;
  CWnd host;
  if (!host.CreateEx(0, AfxRegisterWndClass(0), "table bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600),
                     nullptr, 0)) {
    printf("cannot create the host window\n");
    return 1;
  }
  WNDCLASSA wc{};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "ZQListBenchHost";
  RegisterClassA(&wc);
  HWND listHost = CreateWindowExA(0, wc.lpszClassName, "list bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                                  nullptr, nullptr, wc.hInstance, nullptr);
  if (!listHost) {
    printf("cannot create the list views' host window\n");
    return 1;
  }
  Rows rows;
  for (int r = 0; r < kRows; ++r) rows.push_back(RowTexts(r));

  GridTimes grid;
  std::vector<double> listTimes, virtualTimes;
  for (int run = 0; run < kBenchRuns; ++run) {
    if (!RunGrid(host, rows, grid)) {
      printf("a grid run failed or left its rows out of date order\n");
      return 1;
    }
    listTimes.push_back(FillListView(listHost, rows));
    virtualTimes.push_back(FillVirtualList(listHost, rows));
    if (listTimes.back() < 0 || virtualTimes.back() < 0) {
      printf("a list view could not be made\n");
      return 1;
    }
  }
  const BenchRuns fill = BenchRunsOf(grid.fill), dateSort = BenchRunsOf(grid.dateSort),
                  textSort = BenchRunsOf(grid.textSort), list = BenchRunsOf(listTimes),
                  virtualList = BenchRunsOf(virtualTimes);
  printf("%d rows x %d columns; min and median of %d runs, ms\n", kRows, kCols, kBenchRuns);
  printf("grid fill and show         %9.1f %9.1f\n", fill.min, fill.median);
  printf("list view, redraw off      %9.1f %9.1f\n", list.min, list.median);
  printf("virtual list view          %9.1f %9.1f\n", virtualList.min, virtualList.median);
  printf("grid sort by date          %9.1f %9.1f\n", dateSort.min, dateSort.median);
  printf("grid sort by text          %9.1f %9.1f\n", textSort.min, textSort.median);
  BenchReport report("tblgrid_bench");
  report.Ratio("fill 10,000 rows", "virtual list view", fill, virtualList, 2);
  report.Ratio("fill 10,000 rows", "list view, redraw off", fill, list, 2);
  report.Ratio("sort by date", "grid sort by text", dateSort, textSort, 2);
  DestroyWindow(listHost);
  host.DestroyWindow();
  return report.ExitCode();
}
