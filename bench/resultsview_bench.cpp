// The results pane over 10,000 requests of 8 columns from the stateful test
// server. The window's own work (inserting the rows, building the columns,
// the automatic selection and the first paint of the list) is measured
// against the API call that returned the rows; then a header click on the
// integer column (the typed comparison of the returned values) against a
// plain integer sort of the same list control by its item data. Prints both
// times and ratios: the window should stay within the call's time and the
// header sort within twice the plain sort. One run: the list control under
// Wine takes seconds at this size.
//   tools/bench.sh, or: source tools/wine-env.sh; zq_start_wine;
//   wine build/win/bin/resultsview_bench.exe
#include <winsock2.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../tests/server/test_server.h"
#include "afxapp.h"
#include "afxformview.h"
#include "benchadapter.h"
#include "benchsession.h"
#include "formdoc.h"
#include "formview.h"
#include "resultsview.h"
#include "zfcqual.h"

namespace {

constexpr int kEntries = 10000;
constexpr int kIntegerColumn = 2;

const struct {
  ZQInternalId id;
  uint32_t width;
  const char* field;
} kColumns[] = {{1, 15, "char Request ID"},    {8, 30, "char Short Description"}, {1000, 8, "integer Integer"},
                {1001, 10, "real Real"},        {1002, 20, "char Character"},      {1004, 10, "date Date"},
                {1005, 8, "integer Priority"}, {1006, 20, "char Category"}};

// The integers are scrambled so that the sorts have work to do.
std::string Fixture()
{
  std::string f = "info 4 char 7.1.0\ninfo 55 char en_US\nform Bench\n";
  for (const auto& c : kColumns)
    f += "field " + std::to_string(c.id) + " " + c.field + "\n";
  f += "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  unsigned seed = 12345;
  for (int i = 0; i < kEntries; i++) {
    seed = seed * 1103515245u + 12345u;
    const std::string n = std::to_string(i);
    f += "entry\n8 Request " + n + " of the bench\n1000 " + std::to_string(int(seed >> 9) - 2000000) +
         "\n1001 " + n + ".5\n1002 Text " + n + "\n1005 " + std::to_string(i % 5) + "\n1006 Category " +
         std::to_string(i % 40) + "\n";
  }
  return f;
}

// Each row's item data is its entry; the entries' integers by entry.
std::vector<int> g_integers;
int CALLBACK CompareIntegers(LPARAM a, LPARAM b, LPARAM)
{
  const int x = g_integers[size_t(a)], y = g_integers[size_t(b)];
  return x < y ? -1 : (x > y ? 1 : 0);
}

void Paint(HWND wnd)
{
  UpdateWindow(wnd);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageA(&msg);
}

class HostWindow : public CWnd {};

}  // namespace

int main()
{
  FindHostTools();
  TestServer server;
  if (!server.StartWithState(11, Fixture())) {
    fprintf(stderr, "resultsview_bench: %s\n", server.error().c_str());
    return 1;
  }
  CWinApp app;
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string home = std::string(temp) + "zqresults-bench-" + std::to_string(GetCurrentProcessId());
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
    return 1;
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
  double t0 = Now();
  const bool listed = doc.GetSchema()->GetListEntry(connection, all, doc.GetEntries(), status, nullptr, 0,
                                                    &doc.GetColumns(), nullptr, 0, 0);
  const double api = Now() - t0;
  uint32_t matches = 0;
  ZQEntryListFieldValueList values{};
  CZQSortList sort;
  if (!listed || doc.GetEntries().GetCount() != kEntries ||
      !doc.GetSchema()->GetListEntryWithFields(connection, all, matches, values, sort, status, &doc.GetColumns(), 0,
                                               0)) {
    fprintf(stderr, "resultsview_bench: the search returned %d entries\n", doc.GetEntries().GetCount());
    return 1;
  }
  doc.GetValues().Assign(values);
  FreeZQEntryListFieldValueList(&values, FALSE);

  HostWindow top;
  top.CreateEx(0, AfxRegisterWndClass(0), "Results", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
               RECT{20, 20, 820, 620}, nullptr, 0);
  auto* view = new CResultsView;
  CCreateContext context;
  context.m_pCurrentDoc = &doc;
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 780, 560}, &top, AFX_IDW_PANE_FIRST,
                    &context)) {
    fprintf(stderr, "resultsview_bench: no view\n");
    return 1;
  }
  view->SendMessage(WM_INITIALUPDATE);
  Paint(top.m_hWnd);

  t0 = Now();
  doc.UpdateAllViews(nullptr, CMDIFormDoc::kHintResults);
  Paint(top.m_hWnd);
  const double window = Now() - t0;
  // The window's figures first: the baseline list below takes long under
  // a loaded Wine.
  printf("entries %d, columns %d; one run\n", kEntries, int(sizeof kColumns / sizeof kColumns[0]));
  printf("API call (baseline)            %10.1f ms\n", api * 1e3);
  printf("window: rows, fill, first paint %9.1f ms  ratio %.2f (%s)\n", window * 1e3, window / api,
         window <= api ? "within" : "over");
  fflush(stdout);

  CQueryResultsList& list = view->GetList();
  t0 = Now();
  list.OnHeaderClick(kIntegerColumn);
  Paint(top.m_hWnd);
  const double header = Now() - t0;
  const bool sorted = atoi(list.GetItemText(0, kIntegerColumn)) <= atoi(list.GetItemText(1, kIntegerColumn));

  // The baseline: a plain report list of the same rows, each row's item
  // data its entry, sorted by the entries' integers.
  for (int i = 0; i < kEntries; i++)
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
  for (int i = 0; i < kEntries; i++) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = i;
    item.lParam = i;
    item.pszText = LPSTR_TEXTCALLBACKA;
    ListView_InsertItem(plainList, &item);
  }
  Paint(top.m_hWnd);
  t0 = Now();
  ListView_SortItems(plainList, CompareIntegers, 0);
  Paint(top.m_hWnd);
  const double plain = Now() - t0;

  printf("plain integer SortItems        %10.1f ms\n", plain * 1e3);
  printf("integer header sort            %10.1f ms  ratio %.2f (%s)%s\n", header * 1e3, header / plain,
         header <= 2 * plain ? "within 2x" : "over 2x", sorted ? "" : "  NOT SORTED");
  fflush(stdout);
  top.DestroyWindow();
  return sorted ? 0 : 1;
}
