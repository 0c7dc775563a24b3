// The table grid against a report-style list view holding the same texts:
// filling 5000 rows of 8 columns, then sorting by the date column (the grid
// through its date sort keys, the list view by comparing the parsed dates of
// the two rows). Both windows are shown and painted after each step, as a
// user would see them. Prints the times of each and the ratios grid / list
// view, and whether the grid stays within twice the list view. One run: the
// list view takes minutes under Wine at this size.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "afxapp.h"
#include "tblgrid.h"
#include "tblsortkeys.h"

namespace {

int kRows = 5000;  // or the first argument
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

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Lets the windows paint what the step changed.
void Paint(HWND wnd) {
  UpdateWindow(wnd);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

struct Times {
  double fill = 0, sort = 0;
};

// Fills a grid with the rows and sorts it by date; returns whether the
// first rows came out in date order.
bool RunGrid(CWnd& host, const std::vector<std::vector<std::string>>& rows, Times& times) {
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
  double fill = Ms(t0);
  t0 = std::chrono::steady_clock::now();
  grid.SortByColumn(kDateCol + 1, 0, 1);
  Paint(grid.m_hWnd);
  times = {fill, Ms(t0)};
  CString a, b, ka, kb;
  grid.GetCellText(grid.GetTableRow(1), kDateCol + 1, a);
  grid.GetCellText(grid.GetTableRow(2), kDateCol + 1, b);
  bool sorted = TblDateSortKey(a, ka) && TblDateSortKey(b, kb) && atol(ka) <= atol(kb);
  grid.DestroyWindow();
  return sorted;
}

// The day of a row's date text, as the grid's date keys read it.
long Day(const std::string& text) {
  CString key;
  return TblDateSortKey(text.c_str(), key) ? atol(key) : 0;
}

// Each item's parameter is its row; the comparison parses both rows' dates.
int CALLBACK CompareDates(LPARAM a, LPARAM b, LPARAM rows) {
  const auto& all = *reinterpret_cast<const std::vector<std::vector<std::string>>*>(rows);
  long x = Day(all[size_t(a)][kDateCol]), y = Day(all[size_t(b)][kDateCol]);
  return x < y ? -1 : x > y ? 1 : 0;
}

long ItemDay(HWND list, int item) {
  char text[64] = "";
  ListView_GetItemText(list, item, kDateCol, text, sizeof text);
  return Day(text);
}

bool RunListView(HWND host, const std::vector<std::vector<std::string>>& rows, Times& times) {
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, 0, 0, 780, 560,
                              host, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!list) return false;
  auto t0 = std::chrono::steady_clock::now();
  for (int c = 0; c < kCols; ++c) {
    std::string header = "Column " + std::to_string(c + 1);
    LVCOLUMNA col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 96;
    col.pszText = &header[0];
    ListView_InsertColumn(list, c, &col);
  }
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
  Paint(list);
  double fill = Ms(t0);
  t0 = std::chrono::steady_clock::now();
  ListView_SortItems(list, CompareDates, LPARAM(&rows));
  Paint(list);
  times = {fill, Ms(t0)};
  bool sorted = ItemDay(list, 0) <= ItemDay(list, 1);
  DestroyWindow(list);
  return sorted;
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
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < kRows; ++r) rows.push_back(RowTexts(r));

  Times grid, list;
  if (!RunGrid(host, rows, grid) || !RunListView(host.m_hWnd, rows, list)) {
    printf("a run failed or left its rows out of date order\n");
    return 1;
  }
  printf("%d rows x %d columns, sorted by date\n", kRows, kCols);
  printf("%-6s grid %9.1f ms  list view %9.1f ms  ratio %6.2f\n", "fill", grid.fill, list.fill, grid.fill / list.fill);
  printf("%-6s grid %9.1f ms  list view %9.1f ms  ratio %6.2f\n", "sort", grid.sort, list.sort, grid.sort / list.sort);
  double ratio = (grid.fill + grid.sort) / (list.fill + list.sort);
  printf("%-6s grid %9.1f ms  list view %9.1f ms  ratio %6.2f: %s 2x\n", "total", grid.fill + grid.sort,
         list.fill + list.sort, ratio, ratio <= 2 ? "within" : "beyond");
  host.DestroyWindow();
  return 0;
}
