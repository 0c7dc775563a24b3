// The first request of the form of every field kind
// (fixtures/fieldkinds.fixture) opened from search results in zquser's
// modify window: the fields that are windows of their own (attachment
// pool, view, display, application list, table) lie at their stored
// rectangles and show the request's values, each as its field holds it;
// Enter on the table's selected rows opens them in a modify window whose
// results list holds them; a file added to the attachment pool is what
// the field then holds and what the save sends. A screenshot of each step
// is kept.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"

namespace fieldkindsmodifyroad {

constexpr UINT kGetRowCount = WM_USER + 1036;  // wParam field id
constexpr UINT kGetProperty = WM_USER + 1037;  // wParam field id, lParam display property
constexpr UINT kIsModified = WM_USER + 1077;   // wParam field id
constexpr unsigned kBounds = 3;
constexpr unsigned kTable = 536870930, kPool = 536870950, kFileOne = 536870951, kWebPage = 536870960,
                   kChart = 536870961, kAppList = 1575, kSummary = 8, kCount = 536870914;

// A field's bounds as the program places them, in the form's unscrolled
// pixels; empty when it answers none.
RECT Bounds(road::Road& r, HWND view, unsigned id)
{
  const auto answer = r.Hook(view, kGetProperty, id, kBounds);
  int top = 0, left = 0, bottom = 0, right = 0;
  if (answer.first != 0 || sscanf(answer.second.c_str(), "%d,%d,%d,%d", &top, &left, &bottom, &right) != 4)
    return RECT{};
  return RECT{left, top, right, bottom};
}

std::string Text(const RECT& r)
{
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// The windows whose parent is the view, each with its rectangle in the
// view's client coordinates.
std::vector<std::pair<HWND, RECT>> ViewChildren(HWND view)
{
  struct Found {
    HWND view;
    std::vector<std::pair<HWND, RECT>> children;
  } found{view, {}};
  EnumChildWindows(
      view,
      [](HWND child, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Found*>(lp);
        if (GetParent(child) != f->view || !IsWindowVisible(child))
          return TRUE;
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, f->view, reinterpret_cast<POINT*>(&rect), 2);
        f->children.emplace_back(child, rect);
        return TRUE;
      },
      LPARAM(&found));
  return found.children;
}

// The view's child window that covers the rectangle, give or take `slack`
// pixels on each side; null when none does.
HWND WindowAt(HWND view, const RECT& want, int slack)
{
  for (const auto& [child, rect] : ViewChildren(view))
    if (std::abs(rect.left - want.left) <= slack && std::abs(rect.top - want.top) <= slack &&
        std::abs(rect.right - want.right) <= slack && std::abs(rect.bottom - want.bottom) <= slack)
      return child;
  return nullptr;
}

// The text of a table grid's cell (row and column from 1, as shown) as
// the grid's hook answers it; "<none>" when it answers none.
std::string GridCellText(HWND grid, int row, int column)
{
  constexpr DWORD kSize = 4096;
  constexpr UINT kCellText = WM_USER + 1051;
  HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kSize, "QAZorvicTableGrid");
  char* text = section ? static_cast<char*>(MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, kSize)) : nullptr;
  std::string answer = "<none>";
  DWORD_PTR result = 0;
  if (text) {
    text[0] = '\0';
    if (SendMessageTimeoutA(grid, kCellText, MAKEWPARAM(column, row), 0, SMTO_NORMAL, 10000, &result) && result == 0)
      answer.assign(text, strnlen(text, kSize));
    UnmapViewOfFile(text);
  }
  if (section)
    CloseHandle(section);
  return answer;
}

std::string ChildrenText(HWND view)
{
  std::string text;
  for (const auto& [child, rect] : ViewChildren(view)) {
    char cls[64] = "";
    GetClassNameA(child, cls, sizeof cls);
    text += std::string(cls) + " " + Text(rect) + "; ";
  }
  return text;
}

// The form's search window, the first request searched and shown in the
// modify window below its results, scrolled back to the form's top-left
// corner; null (the test failed) when it did not show.
HWND OpenFirstRequest(road::Road& r, HWND main, const char* form)
{
  HWND view = road::OpenSearch(r, main, form);
  if (!view || !road::SearchFor(r, view, kSummary, "First kinds request")) {
    ADD_FAILURE() << "no results";
    return nullptr;
  }
  if (!r.WaitForFieldValue(view, kCount, "42")) {
    ADD_FAILURE() << "not loaded: " << r.FieldValue(view, kCount);
    return nullptr;
  }
  r.Settle(500);
  r.Key(VK_HOME, VK_CONTROL, VK_SHIFT);
  r.Settle(500);
  return view;
}

TEST(FieldKindsModifyRoad, TheWindowFieldsShowTheRequestsValuesAtTheirStoredPlaces)
{
  road::Road r(road::Fixture("fieldkinds.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  HWND main = road::StartLoggedIn(r);
  ASSERT_NE(main, nullptr);
  HWND view = OpenFirstRequest(r, main, "FieldKinds");
  ASSERT_NE(view, nullptr);
  r.Shot("loaded");

  // Shown as stored: the attachment as the request holds it, not marked
  // changed by being shown (a save would send it again); the page of the
  // view field as its value holds it; the application list's value the
  // page of the list it shows; the display field's value the address
  // its chart comes from: the server's web client's, whole.
  EXPECT_EQ("readme.txt", r.FieldValue(view, kFileOne));
  EXPECT_EQ(0, r.Hook(view, kIsModified, kFileOne).first);
  EXPECT_EQ("<p>Page of the first request</p>", r.FieldValue(view, kWebPage));
  EXPECT_NE(std::string::npos, r.FieldValue(view, kAppList).find("No applications or entry points"))
      << r.FieldValue(view, kAppList);
  EXPECT_EQ("http://zqhost.example.com/web/servlet/VTLImageServlet?", r.FieldValue(view, kChart));

  // Each window lies at its field's bounds (the pool's list and the
  // table's grid 2 pixels wider on each side).
  static const struct {
    unsigned id;
    int grow;
  } kWindows[] = {{kPool, 2}, {kWebPage, 0}, {kChart, 0}, {kAppList, 0}, {kTable, 2}};
  HWND windows[std::size(kWindows)] = {};
  for (size_t i = 0; i < std::size(kWindows); ++i) {
    SCOPED_TRACE(kWindows[i].id);
    RECT want = Bounds(r, view, kWindows[i].id);
    ASSERT_FALSE(IsRectEmpty(&want));
    InflateRect(&want, kWindows[i].grow, kWindows[i].grow);
    windows[i] = WindowAt(view, want, 1);
    EXPECT_NE(nullptr, windows[i]) << "wanted " << Text(want) << "; windows " << ChildrenText(view);
  }

  // The pool shows the request's attachment: its name and its size (14
  // bytes are 1 KB).
  HWND pool = windows[0];
  ASSERT_NE(nullptr, pool);
  ASSERT_EQ(1, r.RowCount(pool));
  EXPECT_EQ("readme.txt", r.CellText(pool, 0, 0));
  EXPECT_EQ("1 KB", r.CellText(pool, 0, 1));

  // The table, unloaded until a user clicks it (no preference loads the
  // tables with the request), then holds the form's two requests.
  HWND table = windows[4];
  ASSERT_NE(nullptr, table);
  ASSERT_TRUE(r.TabTo(view, kTable)) << "focus on " << r.FocusField(view);
  r.Settle(500);
  r.Click(table);
  EXPECT_TRUE(r.WaitFor([&] { return r.Hook(view, kGetRowCount, kTable).first == 2; }, road::kWait))
      << r.Hook(view, kGetRowCount, kTable).first;
  // Each row shows its request's summary, and the rows were asked with
  // the column's field.
  static const char* const kSummaries[] = {"First kinds request", "Second kinds request"};
  for (size_t row = 0; row < std::size(kSummaries); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(kSummaries[row], GridCellText(table, int(row) + 1, 1));
  }
  const std::vector<std::string> asked = r.ServerLog().Lines("73q FieldKinds first 0 max 0 ");
  EXPECT_EQ(std::vector<std::string>{"sort fields 8:1"}, asked) << r.ServerLog().Text();
  r.Shot("table");
  ASSERT_TRUE(r.TabTo(view, kPool)) << "focus on " << r.FocusField(view);
  r.Settle(500);
  r.Shot("pool");

  // Both rows selected (the first, then Shift+Down) and Enter: a modify
  // window on the first request whose results list holds both; each
  // request is read once, the second when the user moves to it.
  ASSERT_TRUE(r.TabTo(view, kTable)) << "focus on " << r.FocusField(view);
  r.Key(VK_UP);
  r.Key(VK_UP);
  r.Key(VK_DOWN, VK_SHIFT);
  r.Settle(300);
  const int gets = r.ServerLog().Count("1 get FieldKinds ");
  r.Key(VK_RETURN);
  HWND opened = nullptr;
  ASSERT_TRUE(r.WaitFor([&] { return (opened = r.FormView(main)) != nullptr && opened != view; }, road::kWait))
      << r.ShownText();
  EXPECT_TRUE(r.WaitForFieldValue(opened, kSummary, "First kinds request")) << r.FieldValue(opened, kSummary);
  HWND list = road::ResultsList(r, opened);
  ASSERT_NE(nullptr, list);
  ASSERT_TRUE(r.WaitFor([&] { return r.RowCount(list) == 2; })) << r.RowCount(list);
  r.Shot("opened");
  const int second = r.FindRow(list, 0, "Second kinds request");
  ASSERT_GE(second, 0) << r.CellText(list, 0, 0) << " / " << r.CellText(list, 1, 0);
  r.Click(list, r.RowPoint(list, second));
  EXPECT_TRUE(r.WaitForFieldValue(opened, kSummary, "Second kinds request")) << r.FieldValue(opened, kSummary);
  std::vector<std::string> read = r.ServerLog().Lines("1 get FieldKinds ");
  read.erase(read.begin(), read.begin() + std::min<size_t>(read.size(), size_t(gets)));
  EXPECT_EQ(2u, read.size()) << r.ServerLog().Text();
  if (read.size() == 2) {
    EXPECT_NE(read[0], read[1]);
  }
  EXPECT_TRUE(r.Exit());
}

// Add from the pool's context menu replaces the shown attachment (the
// user agrees); the row and the field then hold the new file, the field
// is changed, and the save sends it; the untouched fields' values stay.
TEST(FieldKindsModifyRoad, AFileAddedToThePoolIsWhatTheFieldHoldsAndTheSaveSends)
{
  road::Road r(road::Fixture("fieldkinds.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  HWND main = road::StartLoggedIn(r);
  ASSERT_NE(main, nullptr);
  // 2,000 bytes: 2 KB.
  const std::string path = r.Scratch("faults.txt");
  {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f) << path;
    const std::string bytes(2000, 'x');
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  HWND view = OpenFirstRequest(r, main, "FieldKinds");
  ASSERT_NE(view, nullptr);
  RECT bounds = Bounds(r, view, kPool);
  InflateRect(&bounds, 2, 2);
  HWND pool = WindowAt(view, bounds, 1);
  ASSERT_NE(nullptr, pool) << ChildrenText(view);
  ASSERT_EQ("readme.txt", r.CellText(pool, 0, 0));

  // Tab brings the pool, below the window's lower edge, into view.
  ASSERT_TRUE(r.TabTo(view, kPool)) << "focus on " << r.FocusField(view);
  r.Settle(500);
  r.Click(pool, r.RowPoint(pool, 0));
  r.Settle();
  r.Key(VK_APPS);
  r.Settle(500);
  r.Key('A');
  HWND dialog = r.Window("#32770", "Add Attachment");
  ASSERT_NE(nullptr, dialog) << r.ShownText();
  r.Settle(500);
  r.Type(path);
  r.Key(VK_RETURN);
  r.WaitFor([&] { return !IsWindow(dialog); }, road::kWait);
  // Replacing the file the slot holds is asked.
  road::Box box = r.MessageBox();
  ASSERT_NE(nullptr, box.window) << r.ShownText();
  EXPECT_NE(std::string::npos, box.text.find("readme.txt")) << box.text;
  r.Key('Y');
  r.Settle(500);
  r.Shot("added");

  EXPECT_EQ("faults.txt", r.CellText(pool, 0, 0));
  EXPECT_EQ("2 KB", r.CellText(pool, 0, 1));
  const std::string held = r.FieldValue(view, kFileOne);
  EXPECT_EQ("faults.txt", held.substr(held.find_last_of("\\/") + 1)) << held;
  EXPECT_EQ(1, r.Hook(view, kIsModified, kFileOne).first);

  ASSERT_TRUE(road::SaveRequest(r, "2 value " + std::to_string(kFileOne) + " "));
  const road::ServerLog log = r.ServerLog();
  EXPECT_EQ(std::vector<std::string>{"faults.txt"}, log.Lines("2 value " + std::to_string(kFileOne) + " "));
  EXPECT_EQ(0, log.Count("2 value " + std::to_string(kSummary) + " ")) << log.Text();
  EXPECT_EQ(0, log.Count("3 fields"));
  r.Shot("saved");
  EXPECT_TRUE(r.Exit());
}

}  // namespace fieldkindsmodifyroad
