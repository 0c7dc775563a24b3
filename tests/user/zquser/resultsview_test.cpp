// The results pane in a plain frame over a form of the test server: the
// columns and rows of a search, the automatic selection, the status texts,
// header clicks that sort by typed values (a chunked list asks the server),
// a header drag that moves a column and stores the order, the empty list,
// the banner and its timer, Delete's question and the repeated search after
// it, the "On Un-Display" links that may hold the selection, group lists
// by name, the context and header menus, the rows coloured by the view's
// value map, and the user's own search that shows its list before the
// first request loads.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "csworkspace.h"
#include "afxmenu.h"
#include "formhost.h"
#include "ctltest.h"
#include "formtest.h"
#include "refreshqueue.h"
#include "resultsbanner.h"
#include "resultsview.h"
#include "zfcpref.h"
#include "zfcprop.h"
#include "zfcpropid.h"
#include "zfcqual.h"
#include "zfcvuilist.h"
#include "zquserres.h"
#include "zwutlshot.h"

namespace resultsviewtest {

using formtest::LoggingFormView;

constexpr ZQInternalId kCountField = 536870913;
constexpr ZQInternalId kGroupField = 112;

// Four requests whose counts sort differently as numbers and as texts,
// then 46 generated ones.
std::string Fixture()
{
  return "form Results\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nlabel 536870912 Request ID\n"
         "field 8 char Short Description\nlabel 536870912 Summary\n"
         "field 536870913 integer Count\nlabel 536870912 Count\n"
         "field 112 char Assignee Group\nlabel 536870912 Assignee Group\n"
         "group 3 1 0 Admins\ngroup 12 1 0 Support\n"
         "entry\n8 Ten\n536870913 10\n112 3;12\nentry\n8 Nine\n536870913 9\n"
         "entry\n8 Hundred\n536870913 100\nentry\n8 Two\n536870913 2\ngenerate 46\n";
}

// A second view of the document: the update hints it received.
class HintView : public CView {
public:
  std::vector<std::pair<LPARAM, intptr_t>> hints;
  void OnDraw(CDC*) override {}
  void OnUpdate(CView*, LPARAM hint, CObject* object) override
  {
    hints.emplace_back(hint, reinterpret_cast<intptr_t>(object));
  }
};

// The view's parent: a frame, as the form window's, that outlives its window.
class TopFrame : public CFrameWnd {
public:
  bool CreateTop(int w, int h, const char* title)
  {
    RECT rc{0, 0, w, h};
    AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
    rc = RECT{40, 40, 40 + rc.right - rc.left, 40 + rc.bottom - rc.top};
    return CreateEx(0, AfxRegisterWndClass(0), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, rc, nullptr,
                    0) != FALSE;
  }

protected:
  void PostNcDestroy() override {}
};

// The form's workflow: records the events and fails "On Un-Display" when
// asked to.
class UnDisplayRunner : public CFormEventRunner {
public:
  int unDisplays = 0;
  bool fail = false;
  bool RunEvent(CMDIFormDoc&, CActiveLinkEngine&, FormEvent event, CCSFieldInstance*) override
  {
    if (event != FormEvent::kUnDisplay)
      return true;
    ++unDisplays;
    return !fail;
  }
};

class ResultsViewTest : public CacheTest {
protected:
  void SetUp() override
  {
    GetMessageCatalog();
    CRefreshQueue::Get().SetClock([this] { return now_; });
    StartCache(Fixture());
    doc_ = std::make_unique<CMDIFormDoc>();
    doc_->m_bAutoDelete = FALSE;
    formView_ = new LoggingFormView;
    formView_->SetWindowMode(3);
    doc_->AddView(formView_);
    doc_->AddView(&hints_);
    doc_->AttachSession(qdk_.get(), 1, formView_);
    ASSERT_TRUE(doc_->OpenForm("Results", "localhost", status_, 1, "", false, true, false, false, false, 1, true,
                               false, false, false, nullptr, true, ""))
        << StatusText();
    ASSERT_TRUE(top_.CreateTop(640, 360, "Results"));
    view_ = new CResultsView;
    CCreateContext context;
    context.m_pCurrentDoc = doc_.get();
    ASSERT_TRUE(view_->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 640, 360}, &top_,
                              AFX_IDW_PANE_FIRST, &context));
    view_->SendMessage(WM_INITIALUPDATE);
  }
  void TearDown() override
  {
    ctltest::CancelAppear();
    SetFormEventRunner(nullptr);
    CRefreshQueue::Get().SetClock(nullptr);
    if (top_.m_hWnd)
      top_.DestroyWindow();
    doc_->RemoveView(&hints_);
    delete formView_;
    doc_.reset();
    CacheTest::TearDown();
  }
  CZQPropList& ViewProps() { return *doc_->GetSchema()->GetCurrentVui()->m_pProps; }
  // The search's results as the document keeps them: the three columns,
  // the rows' texts and, with values, their field values.
  void Search(bool bValues, uint32_t maximum = 0)
  {
    SetColumns();
    CZQEntryListFieldList& columns = doc_->GetColumns();
    CZQServer& server = *qdk_->GetWorkspace()->GetServer("localhost");
    CZQQualifier all;
    doc_->GetEntries().Free();
    doc_->GetValues().Free();
    ASSERT_TRUE(doc_->GetSchema()->GetListEntry(server, all, doc_->GetEntries(), status_, nullptr, maximum, &columns,
                                                nullptr, 0, 0))
        << StatusText();
    if (bValues) {
      uint32_t matches = 0;
      ZQEntryListFieldValueList values{};
      CZQSortList sort;
      ASSERT_TRUE(doc_->GetSchema()->GetListEntryWithFields(server, all, matches, values, sort, status_, &columns,
                                                            maximum, 0));
      doc_->GetValues().Assign(values);
      FreeZQEntryListFieldValueList(&values, FALSE);
    }
    doc_->UpdateAllViews(nullptr, CMDIFormDoc::kHintResults);
  }
  // The same columns through the document's own search, which a refresh
  // repeats; false when it failed.
  bool DocSearch()
  {
    SetColumns();
    CZQServer* pServer = qdk_->GetWorkspace()->GetServer("localhost");
    // The search worker's own session reaches the test server at its port.
    pServer->SetTcpPort(server_.port());
    CFieldIdTextList qbe;
    return doc_->Search(*pServer, CZQNameType("Results"), qbe, CGNString(""), nullptr, 1, 1, nullptr, nullptr,
                        nullptr);
  }
  std::vector<std::string> Lists() const { return server_.OutputLines("list "); }
  void SetColumns()
  {
    CZQEntryListFieldList& columns = doc_->GetColumns();
    columns.Free();
    static const struct {
      ZQInternalId id;
      uint32_t width;
      const char* separator;
      const char* name;
    } kColumns[] = {{1, 15, " ", "Request ID"},
                    {8, 20, " ", "Short Description"},
                    {kCountField, 6, "", "Count"},
                    {kGroupField, 20, " ", "Assignee Group"}};
    for (const auto& c : kColumns) {
      if (c.id == kGroupField && !groupColumn_)
        continue;
      CZQEntryListFieldStruct column;
      column.SetFieldId(c.id);
      column.SetWidth(c.width);
      column.SetSeparator(c.separator);
      column.SetLabel(c.name);
      columns.Add(column);
    }
  }
  CQueryResultsList& List() { return view_->GetList(); }
  std::vector<int> SelectedRows()
  {
    std::vector<int> rows;
    for (int r = List().GetNextItem(-1, LVNI_SELECTED); r >= 0; r = List().GetNextItem(r, LVNI_SELECTED))
      rows.push_back(r);
    return rows;
  }
  std::string Status(int nKind)
  {
    CString text = "sentinel";
    view_->GetStatusText(nKind, text);
    return static_cast<const char*>(text);
  }
  std::string Preference(const char* pszSection, const char* pszKey)
  {
    CUserWorkspace* pWorkspace = qdk_->GetWorkspace();
    CGNString value;
    pWorkspace->GetPreferenceSet()->GetPreferenceValue(pszKey, value, "", pszSection, pWorkspace->GetUserIniPath());
    return static_cast<const char*>(value);
  }
  // A click (down and up) in the header at client point x, or a drag
  // from x to toX.
  void HeaderDrag(int x, int toX)
  {
    HWND header = List().GetHeaderCtrl();
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 8));
    SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, 8));
    SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(toX, 8));
    ctltest::Pump(50);
  }
  int ColumnCentre(int nColumn)
  {
    RECT rc{};
    SendMessageA(List().GetHeaderCtrl(), HDM_GETITEMRECT, WPARAM(nColumn), LPARAM(&rc));
    return (rc.left + rc.right) / 2;
  }
  std::vector<std::string> ColumnTexts(int nColumn)
  {
    std::vector<std::string> out;
    for (int r = 0; r < List().GetItemCount(); r++)
      out.push_back(static_cast<const char*>(List().GetItemText(r, nColumn)));
    return out;
  }

  // The rows shown whose pixels are mostly the highlight colour, as the
  // list paints them now, across its whole width.
  std::vector<int> HighlightedRows()
  {
    UpdateWindow(top_.m_hWnd);
    std::vector<int> rows;
    RECT client{};
    List().GetClientRect(&client);
    HDC dc = GetDC(List().m_hWnd);
    for (int row = List().GetTopIndex();
         row < List().GetTopIndex() + List().GetCountPerPage() && row < List().GetItemCount(); row++) {
      RECT rc{};
      List().GetItemRect(row, &rc, LVIR_BOUNDS);
      int lit = 0, seen = 0;
      for (int y = rc.top + 1; y < rc.bottom - 1; y++)
        for (int x = 0; x < client.right; x += 4, seen++)
          lit += GetPixel(dc, x, y) == GetSysColor(COLOR_HIGHLIGHT);
      if (lit > seen * 3 / 4)
        rows.push_back(row);
      else
        EXPECT_EQ(0, lit) << "row " << row << " partly highlighted";
    }
    ReleaseDC(List().m_hWnd, dc);
    return rows;
  }

  std::unique_ptr<CMDIFormDoc> doc_;
  LoggingFormView* formView_ = nullptr;
  HintView hints_;
  TopFrame top_;
  time_t now_ = 1000000;
  CResultsView* view_ = nullptr;
  // The searches show the group list column too.
  bool groupColumn_ = false;
};

// The items of a menu: text, or "-" for a separator, each followed by
// " [x]" when checked and " [g]" when greyed; a popup's items follow it
// indented.
void MenuItems(HMENU menu, std::vector<std::string>& out, const std::string& indent = "")
{
  for (int i = 0; i < GetMenuItemCount(menu); i++) {
    char text[128] = "";
    GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
    std::string item = indent + (state & MF_SEPARATOR ? "-" : text);
    if (state & MF_CHECKED)
      item += " [x]";
    if ((state & MF_GRAYED) && !(state & MF_SEPARATOR))
      item += " [g]";
    out.push_back(item);
    if (HMENU sub = GetSubMenu(menu, i))
      MenuItems(sub, out, indent + "  ");
  }
}

TEST_F(ResultsViewTest, ColumnsAndRowsOfASearch)
{
  Search(false);
  ASSERT_EQ(3, Header_GetItemCount(List().GetHeaderCtrl()));
  static const struct {
    const char* title;
    int chars;
  } kColumns[] = {{"Request ID", 16}, {"Summary", 21}, {"Count", 6}};
  HDC dc = GetDC(List().m_hWnd);
  HGDIOBJ old = List().GetListFont() ? SelectObject(dc, List().GetListFont()) : nullptr;
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(kColumns[i].title);
    char title[64] = "";
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = title;
    item.cchTextMax = sizeof title;
    SendMessageA(List().GetHeaderCtrl(), HDM_GETITEMA, WPARAM(i), LPARAM(&item));
    EXPECT_STREQ(kColumns[i].title, title);
    EXPECT_EQ(CResultsView::ComputeColumnWidth(dc, kColumns[i].chars), List().GetColumnWidth(i));
  }
  if (old)
    SelectObject(dc, old);
  ReleaseDC(List().m_hWnd, dc);
  ASSERT_EQ(50, List().GetItemCount());
  EXPECT_EQ("Ten", ColumnTexts(1)[0]);
  EXPECT_EQ("10", ColumnTexts(2)[0]);
  EXPECT_EQ("000000000000001", ColumnTexts(0)[0]);
  // Rows show their entries in the server's order.
  EXPECT_EQ(3, List().EntryOfRow(3));
  EXPECT_EQ(3, List().RowOfEntry(3));
  // Property 5003 absent: the first row alone, and it is the current one.
  EXPECT_EQ(std::vector<int>{0}, SelectedRows());
  EXPECT_EQ(0, view_->GetFocusEntry());
  EXPECT_EQ(0, doc_->GetShownIndex());
  EXPECT_EQ("Number 1 of 50", Status(1));
  EXPECT_EQ("1 Selected", Status(0));
  // The pane's paint shows the list.
  UpdateWindow(top_.m_hWnd);
  EXPECT_TRUE(IsWindowVisible(List().m_hWnd));
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(top_.m_hWnd, "resultslist.bmp", &colours));
  EXPECT_GT(colours, 3);
  // As drawn by the first paint: the selected row alone is highlighted,
  // across the list's whole width.
  EXPECT_EQ(std::vector<int>{0}, HighlightedRows());
}

// The rows of a new search replace the old ones in place: whatever was
// selected, focused or scrolled to before, the list shows the new rows
// from the top with the first one alone selected, as drawn, with as many
// rows as before, fewer or more.
TEST_F(ResultsViewTest, ANewSearchShowsItsRowsAfreshFromTheTop)
{
  static const struct {
    const char* name;
    int autoSelect;     // property 5003 of the search before
    uint32_t before;    // its rows (0: all 50)
    uint32_t after;     // the new search's rows
  } kCases[] = {
      {"as many rows, a few selected", 0, 0, 0},
      {"as many rows, all selected", 1, 0, 0},
      {"fewer rows", 0, 0, 20},
      {"more rows", 1, 40, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ViewProps().SetPropUnsigned(ZQProp::kResultsAutoSelect, uint32_t(c.autoSelect));
    Search(false, c.before);
    if (c.autoSelect == 0) {
      List().SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
      List().SetItemState(7, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    List().EnsureVisible(List().GetItemCount() - 1, FALSE);
    UpdateWindow(top_.m_hWnd);
    ASSERT_GT(List().GetTopIndex(), 0);

    ViewProps().SetPropUnsigned(ZQProp::kResultsAutoSelect, 0);
    Search(false, c.after);
    const int n = c.after ? int(c.after) : 50;
    ASSERT_EQ(n, List().GetItemCount());
    EXPECT_EQ(0, List().GetTopIndex());
    EXPECT_EQ(std::vector<int>{0}, SelectedRows());
    EXPECT_EQ(0, List().GetNextItem(-1, LVNI_FOCUSED));
    EXPECT_EQ(0, view_->GetFocusEntry());
    EXPECT_EQ("Number 1 of " + std::to_string(n), Status(1));
    EXPECT_EQ("000000000000001", ColumnTexts(0)[0]);
    EXPECT_EQ(std::vector<int>{0}, HighlightedRows());
  }
}

// Whatever the list showed before, once the pane has painted after a
// search the list shows with its header, its rows and a vertical scroll bar
// drawn for them (none for rows that fit), and the focus stays where it
// was.
TEST_F(ResultsViewTest, EachSearchShowsTheListWithItsScrollBarAndRows)
{
  static const struct {
    const char* name;
    bool groupColumn;   // a fourth column: the columns are built anew
    uint32_t rows;      // 0: all 50
    bool listFocused;   // the list has the focus at the search
    bool scrollBar;
  } kCases[] = {
      {"the window's first search", false, 0, false, true},
      {"the same columns, rows that fit", false, 3, false, false},
      {"the same columns, all rows", false, 0, true, true},
      {"new columns", true, 0, false, true},
      {"new columns, the list focused", false, 0, true, true},
      {"new columns, rows that fit", true, 3, false, false},
  };
  // The distinct colours down the middle of the vertical bar's place.
  auto barColours = [this]() {
    RECT window{};
    List().GetWindowRect(&window);
    RECT client{};
    List().GetClientRect(&client);
    const int border = (window.right - window.left - client.right - GetSystemMetrics(SM_CXVSCROLL)) / 2;
    const int x = window.right - window.left - border - GetSystemMetrics(SM_CXVSCROLL) / 2;
    HDC dc = GetWindowDC(List().m_hWnd);
    std::vector<COLORREF> seen;
    for (int y = border; y < window.bottom - window.top - border; y++) {
      const COLORREF c = GetPixel(dc, x, y);
      if (std::find(seen.begin(), seen.end(), c) == seen.end())
        seen.push_back(c);
    }
    ReleaseDC(List().m_hWnd, dc);
    return seen.size();
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.listFocused)
      List().SetFocus();
    else
      top_.SetFocus();
    groupColumn_ = c.groupColumn;
    Search(false, c.rows);
    UpdateWindow(top_.m_hWnd);
    const int n = c.rows ? int(c.rows) : 50;
    ASSERT_TRUE(IsWindowVisible(List().m_hWnd));
    EXPECT_EQ(c.listFocused, GetFocus() == List().m_hWnd);
    EXPECT_EQ(c.groupColumn ? 4 : 3, Header_GetItemCount(List().GetHeaderCtrl()));
    EXPECT_TRUE(IsWindowVisible(List().GetHeaderCtrl()));
    ASSERT_EQ(n, List().GetItemCount());
    EXPECT_EQ(std::vector<int>{0}, HighlightedRows());
    EXPECT_EQ(c.scrollBar, (List().GetStyle() & WS_VSCROLL) != 0);
    if (!c.scrollBar)
      continue;
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(List().m_hWnd, SB_VERT, &bar));
    EXPECT_EQ(0, bar.nMin);
    EXPECT_EQ(n - 1, bar.nMax);
    EXPECT_EQ(UINT(List().GetCountPerPage()), bar.nPage);
    EXPECT_EQ(0, bar.nPos);
    // Arrows, track and thumb.
    EXPECT_GE(barColours(), 3u);
  }
}

// A new search of the same columns repaints the rows alone: the header
// keeps its paint unless it changed, and what the pane repaints (its
// banner) never paints over the list. Rows fewer than before leave the
// background below them.
TEST_F(ResultsViewTest, ANewSearchOfTheSameColumnsRepaintsOnlyWhatChanged)
{
  static const struct {
    const char* name;
    int before;      // rows of the search before: -1 none, 0 all 50
    bool sorted;     // by a header click
    uint32_t after;  // the new search's rows (0: all 50)
    bool header;     // the header repaints: its mark goes, or it widens
                     // as the scroll bar goes
  } kCases[] = {
      {"as many rows", 0, false, 0, false},
      {"fewer rows", 0, false, 3, true},
      {"the sort mark goes", 0, true, 0, true},
      {"rows after the empty text", -1, false, 0, false},
  };
  auto updating = [](HWND wnd) { return GetUpdateRect(wnd, nullptr, FALSE) != FALSE; };
  // Pixels of a window's client area unlike its corner's, every few.
  auto marks = [](HWND wnd, int top, int bottom) {
    RECT client{};
    GetClientRect(wnd, &client);
    HDC dc = GetDC(wnd);
    const COLORREF corner = GetPixel(dc, client.right - 2, top + 1);
    int n = 0;
    for (int y = top; y < std::min(bottom, int(client.bottom)); y += 2)
      for (int x = 0; x < client.right; x += 2)
        n += GetPixel(dc, x, y) != corner;
    ReleaseDC(wnd, dc);
    return n;
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Search(false, c.before > 0 ? uint32_t(c.before) : 0);
    if (c.before < 0) {
      doc_->GetEntries().Free();
      doc_->UpdateAllViews(nullptr, CMDIFormDoc::kHintResults);
    }
    if (c.sorted)
      HeaderDrag(ColumnCentre(2), ColumnCentre(2));
    UpdateWindow(top_.m_hWnd);
    HWND header = List().GetHeaderCtrl();
    ASSERT_FALSE(updating(header));

    Search(false, c.after);
    EXPECT_EQ(c.header, updating(header));
    EXPECT_EQ(-1, List().GetSortColumn());
    if (c.before >= 0 && !c.header) {
      // Everything below the header, the whole width.
      RECT update{}, client{}, place{};
      GetUpdateRect(List().m_hWnd, &update, FALSE);
      List().GetClientRect(&client);
      GetWindowRect(header, &place);
      MapWindowPoints(nullptr, List().m_hWnd, reinterpret_cast<POINT*>(&place), 2);
      EXPECT_EQ(place.bottom, update.top);
      EXPECT_EQ(client.bottom, update.bottom);
      EXPECT_EQ(client.left, update.left);
      EXPECT_EQ(client.right, update.right);
    }
    UpdateWindow(top_.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(List().m_hWnd));
    // The titles are still drawn.
    EXPECT_GT(marks(header, 0, 100), 20);
    const int n = c.after ? int(c.after) : 50;
    ASSERT_EQ(n, List().GetItemCount());
    if (n < List().GetCountPerPage()) {
      RECT last{};
      List().GetItemRect(n - 1, &last, LVIR_BOUNDS);
      EXPECT_EQ(0, marks(List().m_hWnd, last.bottom + 1, 10000));
    }
  }
}

// A new search keeps the list's columns only where they would come back as
// they are: a column more, one less, another field in a place or a column
// moved in the header gives the document's columns again.
TEST_F(ResultsViewTest, ANewSearchShowsTheDocumentsColumnsWhateverTheListHeld)
{
  auto titles = [this] {
    std::vector<std::string> out;
    HWND header = List().GetHeaderCtrl();
    for (int i = 0; i < Header_GetItemCount(header); i++) {
      char title[64] = "";
      HDITEMA item{};
      item.mask = HDI_TEXT;
      item.pszText = title;
      item.cchTextMax = sizeof title;
      SendMessageA(header, HDM_GETITEMA, WPARAM(i), LPARAM(&item));
      out.push_back(title);
    }
    return out;
  };
  static const struct {
    const char* name;
    bool group;        // the fourth column
    bool swapFirst;    // the first two fields trade places
    bool dragged;      // the header's order was changed under the list
    std::vector<std::string> titles;
  } kCases[] = {
      {"the same columns", false, false, false, {"Request ID", "Summary", "Count"}},
      {"a column more", true, false, false, {"Request ID", "Summary", "Count", "Assignee Group"}},
      {"a column less", false, false, false, {"Request ID", "Summary", "Count"}},
      {"fields moved", false, true, false, {"Summary", "Request ID", "Count"}},
      {"header reordered", false, false, true, {"Request ID", "Summary", "Count"}},
  };
  Search(true);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.dragged) {
      int order[3] = {2, 0, 1};
      List().SetColumnOrderArray(3, order);
    }
    groupColumn_ = c.group;
    SetColumns();
    if (c.swapFirst) {
      const CZQEntryListFieldStruct first = *doc_->GetColumns().GetItem(0);
      doc_->GetColumns().RemoveAt(0);
      doc_->GetColumns().InsertAt(1, first);
    }
    doc_->UpdateAllViews(nullptr, CMDIFormDoc::kHintResults);
    EXPECT_EQ(c.titles, titles());
    int order[4] = {-1, -1, -1, -1};
    List().GetColumnOrderArray(order, int(c.titles.size()));
    for (int i = 0; i < int(c.titles.size()); i++)
      EXPECT_EQ(i, order[i]);
    EXPECT_EQ(50, List().GetItemCount());
  }
}

// The list's paints, each with the requests the document had loaded by
// then (update hint 257 seen by the hint view).
class ListPaints {
public:
  ListPaints(HWND list, const HintView& hints) : m_list(list)
  {
    s_hints = &hints;
    s_loadsAtPaint.clear();
    s_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(list, GWLP_WNDPROC, LONG_PTR(&Record)));
  }
  ~ListPaints() { SetWindowLongPtrA(m_list, GWLP_WNDPROC, LONG_PTR(s_proc)); }
  const std::vector<int>& LoadsAtPaint() const { return s_loadsAtPaint; }
  static int Loads(const HintView& hints)
  {
    return int(std::count_if(hints.hints.begin(), hints.hints.end(),
                             [](const auto& h) { return h.first == CMDIFormDoc::kHintLoaded; }));
  }

private:
  static LRESULT CALLBACK Record(HWND h, UINT msg, WPARAM wp, LPARAM lp)
  {
    if (msg == WM_PAINT)
      s_loadsAtPaint.push_back(Loads(*s_hints));
    return CallWindowProcA(s_proc, h, msg, wp, lp);
  }
  HWND m_list;
  static inline const HintView* s_hints = nullptr;
  static inline std::vector<int> s_loadsAtPaint;
  static inline WNDPROC s_proc = nullptr;
};

// The user's own search shows its list before the form view loads the
// first request: the list holds the rows, the selection and the focus row
// at once, the load runs after the list's one paint and paints nothing of
// the list again. A row chosen meanwhile is loaded instead, and results
// emptied meanwhile load nothing.
TEST_F(ResultsViewTest, TheUsersSearchShowsItsListBeforeTheFirstRequest)
{
  static const struct {
    const char* name;
    int autoSelect;            // property 5003
    int chosenRow;             // a row the user picks before the paint (-1 none)
    bool emptied;              // the results are emptied before the paint
    int shown;                 // the document's shown index before the load
    std::vector<int> paints;   // the loads done at each paint of the list
    int loads;
  } kCases[] = {
      {"the first row", 0, -1, false, 0, {0}, 1},
      {"every row", 1, -1, false, -2, {0}, 1},
      {"a row chosen before the paint", 0, 4, false, 4, {1}, 1},
      {"emptied before the paint", 0, -1, true, -1, {}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ViewProps().SetPropUnsigned(ZQProp::kResultsAutoSelect, uint32_t(c.autoSelect));
    UpdateWindow(top_.m_hWnd);
    ctltest::Pump(50);
    hints_.hints.clear();
    view_->SetPaintListFirst(true);
    ASSERT_TRUE(DocSearch());
    view_->SetPaintListFirst(false);
    EXPECT_EQ(0, ListPaints::Loads(hints_));
    ASSERT_EQ(50, List().GetItemCount());
    EXPECT_EQ(0, view_->GetFocusEntry());
    if (c.chosenRow >= 0)
      view_->SelectOnlyRow(c.chosenRow);
    if (c.emptied)
      view_->ClearResults();
    EXPECT_EQ(c.shown, doc_->GetShownIndex());
    ListPaints paints(List().m_hWnd, hints_);
    ctltest::Pump(500);
    EXPECT_EQ(c.loads, ListPaints::Loads(hints_));
    if (!c.emptied) {
      EXPECT_EQ(c.paints, paints.LoadsAtPaint());
      EXPECT_FALSE(GetUpdateRect(List().m_hWnd, nullptr, FALSE));
    }
  }
  // Without the hold a selection loads its request at once, as before.
  ViewProps().SetPropUnsigned(ZQProp::kResultsAutoSelect, 0);
  hints_.hints.clear();
  ASSERT_TRUE(DocSearch());
  EXPECT_EQ(1, ListPaints::Loads(hints_));
}

// The paint-time hook a timing tool reads: the end of the first paint that
// leaves new rows (a search's, a sort's) and the header with nothing to
// paint. A later repaint of a row does not move it; without the hook there
// is nothing to read.
TEST_F(ResultsViewTest, ThePaintHookNotesTheFirstWholePaintOfNewRows)
{
  auto paintedAt = [this] { return LONGLONG(reinterpret_cast<INT_PTR>(GetPropA(List().m_hWnd, "ZqRowsPaintedAt"))); };
  auto counter = [] {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
  };
  Search(false);
  UpdateWindow(top_.m_hWnd);
  EXPECT_EQ(0, paintedAt()) << "noted without the hook";

  CQueryResultsList::EnableTestHook(true);
  static const struct {
    const char* name;
    bool bSort;  // a header click, else a new search
  } kCases[] = {{"a search", false}, {"a sort", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const LONGLONG before = counter();
    if (c.bSort)
      List().OnHeaderClick(2);
    else
      Search(false);
    EXPECT_GT(before, paintedAt()) << "noted before the paint";
    UpdateWindow(top_.m_hWnd);
    const LONGLONG at = paintedAt();
    EXPECT_LT(before, at);
    EXPECT_GT(counter(), at);
    List().RedrawItems(1, 1);
    UpdateWindow(top_.m_hWnd);
    EXPECT_EQ(at, paintedAt()) << "a row's repaint moved it";
  }
  CQueryResultsList::EnableTestHook(false);
}

TEST_F(ResultsViewTest, AutomaticSelectionByProperty5003)
{
  static const struct {
    int mode;
    size_t selected;
    int shown;
  } kCases[] = {{0, 1, 0}, {1, 50, -2}, {2, 0, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    ViewProps().SetPropUnsigned(ZQProp::kResultsAutoSelect, uint32_t(c.mode));
    ASSERT_EQ(c.mode, view_->GetAutoSelectMode());
    Search(false);
    EXPECT_EQ(c.selected, SelectedRows().size());
    EXPECT_EQ(c.shown, doc_->GetShownIndex());
    EXPECT_EQ(int(c.selected), doc_->GetSelectedIds().GetCount());
  }
}

TEST_F(ResultsViewTest, StatusTexts)
{
  Search(false);
  view_->SelectOnlyRow(1);
  view_->LoadDetails();
  EXPECT_EQ("Number 2 of 50", Status(1));
  for (int r = 0; r < 3; r++)
    List().SetItemState(r, LVIS_SELECTED, LVIS_SELECTED);
  view_->LoadDetails();
  EXPECT_EQ("3 Selected", Status(0));
  EXPECT_EQ(-2, doc_->GetShownIndex());
  // A chunk of 50 from the 51st of 230 matches.
  ViewProps().SetPropLong(ZQProp::kResultsChunkSize, 50);
  view_->SetChunkStart(50);
  *view_->GetTotalMatches() = 230;
  EXPECT_EQ("Showing 51 - 100 of 230", Status(1));
  view_->ResetChunk();
  EXPECT_EQ(0, view_->GetChunkStart());
  EXPECT_EQ(0u, *view_->GetTotalMatches());
}

TEST_F(ResultsViewTest, HeaderClicksSortByTypedValues)
{
  Search(true);
  HeaderDrag(ColumnCentre(2), ColumnCentre(2));
  EXPECT_EQ(2, List().GetSortColumn());
  EXPECT_FALSE(List().IsDescending());
  EXPECT_EQ("2|0", Preference("Alert", "AlertSort"));
  std::vector<std::string> counts = ColumnTexts(2);
  for (size_t i = 1; i < counts.size(); i++)
    EXPECT_LE(std::stoi(counts[i - 1]), std::stoi(counts[i])) << i;
  // 9 before 10 as numbers.
  EXPECT_LT(std::find(counts.begin(), counts.end(), "9"), std::find(counts.begin(), counts.end(), "10"));
  // The selection follows its rows: the first row (10) is still selected
  // and still the request shown.
  EXPECT_EQ(1, doc_->GetSelectedIds().GetCount());
  EXPECT_EQ(0, doc_->GetShownIndex());
  EXPECT_EQ(0, view_->GetFocusEntry());

  HeaderDrag(ColumnCentre(2), ColumnCentre(2));
  EXPECT_TRUE(List().IsDescending());
  EXPECT_EQ("2|1", Preference("Alert", "AlertSort"));
  EXPECT_EQ("100", ColumnTexts(2)[0]);
}

// A header click marks the rows shown for repaint and draws the column's
// sort mark; what paints then is the sorted rows with the selection moved
// along with its request.
TEST_F(ResultsViewTest, AHeaderSortRepaintsTheRowsAndTheSortMark)
{
  Search(true);
  HWND header = List().GetHeaderCtrl();
  // The pixels of the column's title where the mark goes, as painted.
  auto mark = [&] {
    UpdateWindow(top_.m_hWnd);
    RECT item{};
    SendMessageA(header, HDM_GETITEMRECT, 2, LPARAM(&item));
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(header);
    for (int y = item.top + 2; y < item.bottom - 2; y++)
      for (int x = item.right - 16; x < item.right - 2; x++)
        pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(header, dc);
    return pixels;
  };
  const std::vector<COLORREF> unsorted = mark();
  ASSERT_EQ(std::vector<int>{0}, HighlightedRows());
  std::vector<std::vector<COLORREF>> marks{unsorted};
  for (const bool bDescending : {false, true}) {
    SCOPED_TRACE(bDescending ? "descending" : "ascending");
    List().OnHeaderClick(2);
    ASSERT_EQ(bDescending, bool(List().IsDescending()));
    RECT update{}, client{};
    EXPECT_TRUE(GetUpdateRect(List().m_hWnd, &update, FALSE)) << "the rows are not repainted";
    List().GetClientRect(&client);
    EXPECT_EQ(client.bottom, update.bottom);
    EXPECT_EQ(client.right, update.right);
    const std::vector<COLORREF> now = mark();
    for (const auto& before : marks)
      EXPECT_NE(before, now) << "the sort mark is not drawn anew";
    marks.push_back(now);
    const int row = List().RowOfEntry(0);
    ASSERT_GE(row, List().GetTopIndex()) << "the current request scrolled out of sight";
    ASSERT_LT(row, List().GetTopIndex() + List().GetCountPerPage());
    EXPECT_EQ(std::vector<int>{row}, HighlightedRows());
  }
}

// The document's own search keeps its rows as received: a header click sorts
// them by typed values, and the value objects made of them later hold the
// same values in the rows' order and sort the same. A second search runs on
// the worker the first left waiting.
TEST_F(ResultsViewTest, ReceivedRowsSortAsTheirValueObjects)
{
  ASSERT_TRUE(DocSearch());
  ASSERT_EQ(50, doc_->GetValueRowCount());
  HeaderDrag(ColumnCentre(2), ColumnCentre(2));
  const std::vector<std::string> received = ColumnTexts(2);
  ASSERT_EQ(50u, received.size());
  for (size_t i = 1; i < received.size(); i++)
    EXPECT_LE(std::stoi(received[i - 1]), std::stoi(received[i])) << i;
  EXPECT_LT(std::find(received.begin(), received.end(), "9"), std::find(received.begin(), received.end(), "10"));

  CZQEntryListFieldValueList& values = doc_->GetValues();
  ASSERT_EQ(50, values.GetCount());
  EXPECT_EQ(50, doc_->GetValueRowCount());
  for (int r = 0; r < values.GetCount(); r++) {
    SCOPED_TRACE(r);
    CZQEntryListItem& entry = *doc_->GetEntries().GetItem(r);
    EXPECT_TRUE(values.GetItem(r)->GetEntryId().IsEqual(entry.GetEntryId().GetIds()));
    const CZQValueStruct* pCount = values.GetItem(r)->GetValues().FindValue(kCountField);
    ASSERT_NE(pCount, nullptr);
    CGNString cut, text;
    entry.GetColumnText(2, doc_->GetColumns(), cut, true);
    cut.LeftRightTrim(text);
    EXPECT_EQ(std::to_string(pCount->GetInteger()), static_cast<const char*>(text));
  }
  // Descending, then ascending again over the value objects.
  HeaderDrag(ColumnCentre(2), ColumnCentre(2));
  EXPECT_EQ("100", ColumnTexts(2)[0]);
  HeaderDrag(ColumnCentre(2), ColumnCentre(2));
  EXPECT_EQ(received, ColumnTexts(2));

  ASSERT_TRUE(DocSearch());
  EXPECT_EQ(50, doc_->GetValueRowCount());
  EXPECT_EQ(50, List().GetItemCount());
  EXPECT_EQ(2u, Lists().size());
}

// A row's text is made when the row is first read. Read one row at a time
// from the last, the texts and column widths are those of every row made
// at once; values changed after the search (as the alert list writes its
// server names) change no text.
TEST_F(ResultsViewTest, RowTextsMadeWhenReadAreThoseOfTheSearch)
{
  auto rowOf = [](const CZQEntryListItem* pEntry) {
    std::string row = pEntry ? static_cast<const char*>(pEntry->GetDescription()) : "<none>";
    for (int c = 0; pEntry && c < 3; c++)
      row += "|" + std::to_string(pEntry->GetColumnWidth(c));
    return row;
  };
  ASSERT_TRUE(DocSearch());
  ASSERT_EQ(50, doc_->GetEntryCount());
  std::vector<std::string> oneByOne(50);
  for (int r = 49; r >= 0; r--)
    oneByOne[size_t(r)] = rowOf(doc_->GetEntryRow(r));
  EXPECT_EQ(nullptr, doc_->GetEntryRow(50));
  EXPECT_EQ("000000000000001 Ten                  10    |15|20|6", oneByOne[0]);

  // Rows read first keep their entries when every row is made.
  ASSERT_TRUE(DocSearch());
  const CZQEntryListItem* pRead[] = {doc_->GetEntryRow(7), doc_->GetEntryRow(3)};
  ASSERT_NE(nullptr, doc_->GetEntryIdOf(12));
  EXPECT_EQ(50, doc_->GetEntryCount());
  std::vector<std::string> atOnce;
  for (int r = 0; r < doc_->GetEntries().GetCount(); r++)
    atOnce.push_back(rowOf(doc_->GetEntries().GetItem(r)));
  EXPECT_EQ(oneByOne, atOnce);
  EXPECT_EQ(pRead[0], doc_->GetEntries().GetItem(7));
  EXPECT_EQ(pRead[1], doc_->GetEntries().GetItem(3));
  for (int r = 0; r < 50; r++)
    EXPECT_TRUE(doc_->GetEntryIdOf(r)->IsEqual(doc_->GetResultIds().GetItem(r)->GetIds())) << r;

  ASSERT_TRUE(DocSearch());
  for (int r = 0; r < doc_->GetValues().GetCount(); r++)
    doc_->GetValues().GetItem(r)->GetValues().GetItem(2)->GetValue().SetInteger(999);
  for (int r = 49; r >= 0; r--)
    EXPECT_EQ(oneByOne[size_t(r)], rowOf(doc_->GetEntryRow(r))) << r;
  EXPECT_EQ("10", ColumnTexts(2)[0]);
}

TEST_F(ResultsViewTest, WithoutValuesTheTextsSortByCollation)
{
  Search(false);
  HeaderDrag(ColumnCentre(2), ColumnCentre(2));
  std::vector<std::string> counts = ColumnTexts(2);
  EXPECT_GT(std::find(counts.begin(), counts.end(), "9"), std::find(counts.begin(), counts.end(), "10"));
  EXPECT_GT(std::find(counts.begin(), counts.end(), "2"), std::find(counts.begin(), counts.end(), "100"));
}

TEST_F(ResultsViewTest, AHeaderDragMovesTheColumnAndStoresTheOrder)
{
  Search(false);
  const int width0 = List().GetColumnWidth(0);
  hints_.hints.clear();
  HeaderDrag(ColumnCentre(0), ColumnCentre(2));
  ASSERT_FALSE(hints_.hints.empty());
  EXPECT_EQ(259, hints_.hints[0].first);
  EXPECT_EQ((2 << 16) | 0, hints_.hints[0].second);
  EXPECT_EQ(ZQInternalId(8), doc_->GetColumns().GetItem(0)->GetFieldId());
  EXPECT_EQ(ZQInternalId(1), doc_->GetColumns().GetItem(2)->GetFieldId());
  EXPECT_EQ("1|3|8|536870913|1|", Preference("ColumnOrder", "localhost<Results>"));
  // The rows were cut again in the new order, and the width moved along.
  EXPECT_EQ("Ten", ColumnTexts(0)[0]);
  EXPECT_EQ("10", ColumnTexts(1)[0]);
  EXPECT_EQ("000000000000001", ColumnTexts(2)[0]);
  EXPECT_EQ(width0, List().GetColumnWidth(2));
  std::vector<uint32_t> widths;
  ASSERT_TRUE(ParseColumnPreference(Preference("ColumnWidth", "localhost<Results>").c_str(), widths));
  ASSERT_EQ(3u, widths.size());
  EXPECT_EQ(uint32_t(width0), widths[2]);

  // Dropped on itself: only the widths are stored.
  hints_.hints.clear();
  HeaderDrag(ColumnCentre(1), ColumnCentre(1) + 2);
  EXPECT_TRUE(hints_.hints.empty());
}

TEST_F(ResultsViewTest, TheAlertListKeysAndDefaultWidths)
{
  doc_->SetMultiServer(true);
  EXPECT_STREQ("MultiServer<Results>", doc_->GetColumnKey());
  std::vector<WORD> widths;
  ASSERT_TRUE(doc_->LoadColumnWidths(widths));
  EXPECT_EQ((std::vector<WORD>{20, 20, 30, 175, 525, 135, 135, 90}), widths);
  doc_->SetMultiServer(false);
  EXPECT_STREQ("localhost<Results>", doc_->GetColumnKey());
  EXPECT_FALSE(doc_->LoadColumnWidths(widths));
}

TEST_F(ResultsViewTest, NoMatchesShowTheEmptyText)
{
  Search(false);
  doc_->GetEntries().Free();
  doc_->UpdateAllViews(nullptr, CMDIFormDoc::kHintResults);
  UpdateWindow(view_->m_hWnd);
  EXPECT_FALSE(IsWindowVisible(List().m_hWnd));
  // The text is drawn in the window text colour at the top left.
  HDC dc = GetDC(view_->m_hWnd);
  int dark = 0;
  for (int y = 0; y < 14; y++)
    for (int x = 5; x < 200; x++)
      dark += GetPixel(dc, x, y) == GetSysColor(COLOR_WINDOWTEXT);
  ReleaseDC(view_->m_hWnd, dc);
  EXPECT_GT(dark, 20);
  doc_->UpdateAllViews(nullptr, CResultsView::kHintSearchFailed);
  EXPECT_EQ(-1, doc_->GetShownIndex());
  EXPECT_EQ(0, List().GetItemCount());
}

TEST_F(ResultsViewTest, RowColoursFromTheViewsValueMap)
{
  // Count 10 red, 9 green; a null count would be blue.
  ViewProps().SetPropText(ZQProp::kValueMap, "536870913\\3\\10\\255\\9\\65280\\-1\\16711680");
  // Nothing selected: the rows draw in their own colours.
  ViewProps().SetPropUnsigned(ZQProp::kResultsAutoSelect, 2);
  const auto pixelsOf = [this](int nRow, COLORREF colour) {
    UpdateWindow(top_.m_hWnd);
    RECT rc{};
    List().GetItemRect(nRow, &rc, LVIR_BOUNDS);
    HDC dc = GetDC(List().m_hWnd);
    int n = 0;
    for (int y = rc.top; y < rc.bottom; y++)
      for (int x = rc.left; x < rc.left + 300; x++)
        n += GetPixel(dc, x, y) == colour;
    ReleaseDC(List().m_hWnd, dc);
    return n;
  };
  static const struct {
    bool values;
    int row;
    COLORREF colour;
    bool drawn;
  } kCases[] = {
      {true, 0, RGB(255, 0, 0), true},      // "Ten"
      {true, 1, RGB(0, 255, 0), true},      // "Nine"
      {true, 2, RGB(255, 0, 0), false},     // 100 is not in the map
      {true, 2, RGB(0, 255, 0), false},
      {false, 0, RGB(255, 0, 0), false},    // rows without values have no colours
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.row) + (c.values ? " values" : " texts"));
    Search(c.values);
    ASSERT_TRUE(SelectedRows().empty());
    List().Invalidate();
    EXPECT_EQ(c.drawn, pixelsOf(c.row, c.colour) > 10);
  }
  Search(true);
  List().Invalidate();
  UpdateWindow(top_.m_hWnd);
  EXPECT_TRUE(ctltest::Shot(top_.m_hWnd, "resultslist_colours.bmp"));
}

TEST_F(ResultsViewTest, DeleteAsksWithCancelAsDefault)
{
  Search(false);
  static const struct {
    int rows;
    const char* text;
  } kCases[] = {{1, "1 Request(s) Selected For Deletion."}, {3, "3 Entries Selected For Deletion."}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.rows);
    for (int r = 0; r < c.rows; r++)
      List().SetItemState(r, LVIS_SELECTED, LVIS_SELECTED);
    std::string text;
    LONG cancelStyle = 0, okStyle = 0;
    ctltest::WhenWindowAppears("Delete -- Results (localhost)", [&](HWND box) {
      char buffer[256] = "";
      GetDlgItemTextA(box, 0xFFFF, buffer, sizeof buffer);
      text = buffer;
      cancelStyle = GetWindowLongA(GetDlgItem(box, IDCANCEL), GWL_STYLE);
      okStyle = GetWindowLongA(GetDlgItem(box, IDOK), GWL_STYLE);
      PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    });
    view_->SendMessage(WM_COMMAND, ID_RESULTS_DELETE);
    EXPECT_EQ(c.text, text);
    EXPECT_EQ(BS_DEFPUSHBUTTON, cancelStyle & 0xF);
    EXPECT_EQ(BS_PUSHBUTTON, okStyle & 0xF);
    EXPECT_EQ(50, List().GetItemCount());
  }
}

TEST_F(ResultsViewTest, DeleteRepeatsTheDocumentsSearch)
{
  ASSERT_TRUE(DocSearch());
  ASSERT_EQ(1u, Lists().size());
  ASSERT_EQ(50, List().GetItemCount());
  // OK deletes the selected request on the server; the search runs again
  // and the list shows what the server has now.
  view_->SelectOnlyRow(1);
  doc_->SetModifiedFlag(TRUE);
  ctltest::WhenWindowAppears("Delete -- Results (localhost)",
                             [](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });
  view_->SendMessage(WM_COMMAND, ID_RESULTS_DELETE);
  EXPECT_EQ(2u, Lists().size());
  EXPECT_EQ(49, List().GetItemCount());
  EXPECT_EQ("Ten", ColumnTexts(1)[0]);
  EXPECT_EQ("Hundred", ColumnTexts(1)[1]);
  EXPECT_FALSE(doc_->IsModified());
  Search(false);
  EXPECT_EQ(49, List().GetItemCount());
}

TEST_F(ResultsViewTest, AChunkedListAsksTheServerToSortFromTheFirstChunk)
{
  ViewProps().SetPropLong(ZQProp::kResultsChunkSize, 2);
  ASSERT_TRUE(DocSearch());
  view_->SetChunkStart(2);
  HeaderDrag(ColumnCentre(2), ColumnCentre(2));
  EXPECT_EQ(0, view_->GetChunkStart());
  const std::vector<std::string> lists = Lists();
  ASSERT_EQ(2u, lists.size());
  EXPECT_EQ("Results first 0 max 2 count 1 columns 1,8,536870913 sort 536870913/1", lists[1]);
  // The rows are the server's first two by count (the first generated
  // request counts 1), not a local sort of the chunk shown before.
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), ColumnTexts(2));
}

// Next and Previous Chunk, from the menu or the banner's buttons, repeat
// the search a chunk further on or back: never before the first chunk,
// and back onto the last one when a step finds nothing; in search mode
// the banner's chunk buttons do nothing.
TEST_F(ResultsViewTest, ChunkCommandsSearchTheNeighbouringChunk)
{
  ViewProps().SetPropLong(ZQProp::kResultsChunkSize, 2);
  ASSERT_TRUE(DocSearch());
  static const struct {
    int mode;
    int start;
    UINT command;
    std::vector<int> firsts;  // the first request of each list call
    int after;
  } kCases[] = {{3, 0, ID_FORM_NEXT_CHUNK, {2}, 2},
                {4, 10, ID_FORM_PREVIOUS_CHUNK, {8}, 8},
                {3, 0, ID_FORM_PREVIOUS_CHUNK, {0}, 0},
                {3, 48, ID_FORM_NEXT_CHUNK, {50, 48}, 48},
                {3, 0, 609, {2}, 2},
                {4, 4, 608, {2}, 2},
                {2, 4, 609, {}, 4},
                {5, 4, ID_FORM_NEXT_CHUNK, {}, 4}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.start) + " " + std::to_string(c.command));
    formView_->SetWindowMode(c.mode);
    view_->SetChunkStart(c.start);
    const size_t before = Lists().size();
    formView_->OnCmdMsg(c.command, CN_COMMAND, nullptr, nullptr);
    const std::vector<std::string> lists = Lists();
    std::vector<int> firsts;
    for (size_t i = before; i < lists.size(); ++i)
      firsts.push_back(std::stoi(lists[i].substr(lists[i].find(" first ") + 7)));
    EXPECT_EQ(c.firsts, firsts);
    EXPECT_EQ(c.after, view_->GetChunkStart());
  }
}

TEST_F(ResultsViewTest, TheBannerShowsTheResultsAndTheTimeSinceTheyLoaded)
{
  Search(false);
  CResultsBanner* pBanner = view_->GetBanner();
  ASSERT_TRUE(pBanner);
  EXPECT_EQ(CString("Matching Results"), pBanner->GetShownTitle());
  // The band lies above the list, in the view's non-client area.
  RECT window;
  view_->GetWindowRect(&window);
  POINT origin{0, 0};
  ::ClientToScreen(view_->m_hWnd, &origin);
  EXPECT_EQ(pBanner->GetHeight(), origin.y - window.top);
  // The indicator counts from the load, in whole minutes.
  static const struct {
    time_t later;
    const char* text;
  } kCases[] = {{0, "0:00"}, {59, "0:00"}, {61, "0:01"}, {3600 + 120, "1:02"}, {100 * 3600, "99.59"}};
  const time_t loaded = now_;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    now_ = loaded + c.later;
    view_->UpdateTimerText();
    CString text;
    pBanner->GetIndicatorText(text);
    EXPECT_EQ(CString(c.text), text);
  }
  UpdateWindow(top_.m_hWnd);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(top_.m_hWnd, "resultsview_banner.bmp", &colours));
  EXPECT_GT(colours, 3);
  // Rows loaded again restart the count.
  Search(false);
  CString text;
  pBanner->GetIndicatorText(text);
  EXPECT_EQ(CString("0:00"), text);

  doc_->GetEntries().Free();
  doc_->UpdateAllViews(nullptr, CMDIFormDoc::kHintResults);
  EXPECT_EQ(CString("No Matching Results"), pBanner->GetShownTitle());

  // A form whose views hide the results banner loses it when it opens.
  ViewProps().SetPropUnsigned(ZQProp::kResultsBanner, 0);
  doc_->LoadWindowProperties();
  doc_->UpdateAllViews(formView_, CMDIFormDoc::kHintOpened);
  EXPECT_FALSE(view_->GetBanner());
  view_->GetWindowRect(&window);
  origin = POINT{0, 0};
  ::ClientToScreen(view_->m_hWnd, &origin);
  EXPECT_EQ(0, origin.y - window.top);
}

TEST_F(ResultsViewTest, UnDisplayLinksHoldTheSelectionAndTheRefresh)
{
  ASSERT_TRUE(DocSearch());
  UnDisplayRunner runner;
  SetFormEventRunner(&runner);
  ASSERT_EQ(std::vector<int>{0}, SelectedRows());
  static const struct {
    bool fail;
    int row;
  } kCases[] = {{true, 0}, {false, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fail);
    runner.fail = c.fail;
    runner.unDisplays = 0;
    List().SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    ctltest::Pump(20);
    EXPECT_EQ(1, runner.unDisplays);
    EXPECT_EQ(std::vector<int>{c.row}, SelectedRows());
  }
  // In modify mode a refresh leaves the shown request first: a failing
  // link stops it before the server is asked.
  formView_->SetWindowMode(4);
  runner.fail = true;
  const size_t lists = Lists().size();
  EXPECT_FALSE(doc_->Refresh(false));
  EXPECT_EQ(lists, Lists().size());
  runner.fail = false;
  EXPECT_TRUE(doc_->Refresh(false));
  EXPECT_EQ(lists + 1, Lists().size());
}

TEST_F(ResultsViewTest, GroupListCellsNameTheGroups)
{
  groupColumn_ = true;
  Search(false);
  ASSERT_EQ(4, Header_GetItemCount(List().GetHeaderCtrl()));
  EXPECT_EQ("Admins;Support", ColumnTexts(3)[0]);
  EXPECT_EQ("", ColumnTexts(3)[1]);
}

TEST_F(ResultsViewTest, TheContextMenuSortsByEachColumn)
{
  Search(true);
  CMenu none;
  view_->SelectOnlyRow(-1);
  for (int r = List().GetNextItem(-1, LVNI_SELECTED); r >= 0; r = List().GetNextItem(r, LVNI_SELECTED))
    List().SetItemState(r, 0, LVIS_SELECTED);
  // No row selected: no menu.
  EXPECT_FALSE(view_->BuildContextMenu(none));
  view_->SelectOnlyRow(0);
  view_->SortByColumn(2, true);
  CMenu menu;
  ASSERT_TRUE(view_->BuildContextMenu(menu));
  std::vector<std::string> items;
  MenuItems(menu.GetSubMenu(0), items);
  const std::vector<std::string> expected = {
      "&Open", "&Print...", "-", "Sen&d To", "  &Mail Recipient", "  Des&ktop", "-", "Open &Results",
      "&Auto Refresh...", "-", "&Hide Results", "&Sort", "  &Reset", "  -", "  Request ID", "    &Ascending",
      "    &Descending", "  Summary", "    &Ascending", "    &Descending", "  Count", "    &Ascending",
      "    &Descending [x]", "-", "Delete\tCtrl+D"};
  EXPECT_EQ(expected, items);
  // Count ascending from its item: 9 before 10; ids past the columns do
  // nothing.
  view_->RunPaneCommand(ID_RESULTS_SORT_FIRST + 2 * 2);
  EXPECT_EQ(2, List().GetSortColumn());
  EXPECT_FALSE(List().IsDescending());
  std::vector<std::string> counts = ColumnTexts(2);
  EXPECT_LT(std::find(counts.begin(), counts.end(), "9"), std::find(counts.begin(), counts.end(), "10"));
  view_->RunPaneCommand(ID_RESULTS_SORT_FIRST + 2 * 3);
  EXPECT_EQ(2, List().GetSortColumn());
  EXPECT_FALSE(List().IsDescending());
}

TEST_F(ResultsViewTest, TheHeaderMenuSortsByTheColumnUnderTheMouse)
{
  Search(true);
  // A right click on the third column's header opens the menu (closed
  // here at once) for that column.
  SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EndMenu();
  });
  SendMessageA(List().GetHeaderCtrl(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(ColumnCentre(2), 8));
  ASSERT_EQ(2, view_->GetHeader().GetMenuColumn());
  view_->RunPaneCommand(ID_RESULTS_SORT_DESCENDING);
  EXPECT_EQ(2, List().GetSortColumn());
  EXPECT_EQ("100", ColumnTexts(2)[0]);
  CMenu menu;
  ASSERT_TRUE(view_->BuildHeaderMenu(menu));
  std::vector<std::string> items;
  MenuItems(menu.GetSubMenu(0), items);
  EXPECT_EQ((std::vector<std::string>{"&Reset", "Sort &Ascending", "Sort &Descending [x]", "&Hide Results"}), items);
  // Another column: nothing checked.
  view_->GetHeader().SetMenuColumn(1);
  CMenu other;
  ASSERT_TRUE(view_->BuildHeaderMenu(other));
  items.clear();
  MenuItems(other.GetSubMenu(0), items);
  EXPECT_EQ((std::vector<std::string>{"&Reset", "Sort &Ascending", "Sort &Descending", "&Hide Results"}), items);
}

}  // namespace resultsviewtest
