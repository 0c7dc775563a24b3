// The grid layer on a real window: composed styles and cell values, sorting
// through the key hook, the selection veto and change hook, the read-only
// lock and its guard, printing steps, the background colour, and the
// repaint and scroll bars after changes made without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxapp.h"
#include "afxtypes.h"
#include "gxwnd.h"

namespace gxcoretest {

class RecordingGrid : public CGXGridWnd {
 public:
  std::vector<std::string> log;
  bool vetoRanges = false;

 protected:
  void GetSortKey(ROWCOL row, ROWCOL col, const CGXSortInfo& info, CString& key) override {
    CGXGridWnd::GetSortKey(row, col, info, key);
    if (key == "ten") key = "10";
  }
  BOOL CanChangeSelection(const CGXRange& rows, BOOL select) override {
    return !(vetoRanges && select && rows.bottom > rows.top);
  }
  void OnChangedSelection(const CGXRange& rows, BOOL select) override {
    log.push_back(std::to_string(rows.top) + "-" + std::to_string(rows.bottom) + (select ? "+" : "-"));
  }
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "grid host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(0, 0, 320, 240), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1));
    grid.Initialize();
    grid.SetColCount(2);
    grid.SetRowCount(4);
  }
  void TearDown() override { host.DestroyWindow(); }
  std::string Column(ROWCOL col) {
    std::string out;
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r) out += (r > 1 ? "," : "") + grid.GetValueRowCol(r, col).str();
    return out;
  }
  void Click(ROWCOL row, UINT keys) {
    RECT rc;
    ASSERT_TRUE(grid.CalcCellRect(row, 1, &rc));
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(rc.left + 3, rc.top + 3));
    grid.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(rc.left + 3, rc.top + 3));
  }

  CWinApp app;
  CWnd host;
  RecordingGrid grid;
};

TEST_F(CoreTest, StylesComposeStandardColumnRowCell) {
  grid.SetStyleRange(CGXRange::Cols(1, 1), CGXStyle().SetControl(GRID_CTRL_CHECKBOX).SetValue("0"));
  grid.SetStyleRange(CGXRange::Rows(2, 2), CGXStyle().SetTextColor(RGB(1, 2, 3)));
  grid.SetStyleRange(CGXRange::Cell(2, 1), CGXStyle().SetValue("1").SetUserAttribute(GRID_ATTR_TOOLTIP, "tip"));
  CGXStyle s;
  grid.ComposeStyleRowCol(2, 1, &s);
  EXPECT_EQ(GRID_CTRL_CHECKBOX, s.GetControl());
  EXPECT_EQ("1", s.GetValue().str());
  EXPECT_EQ(RGB(1, 2, 3), s.GetTextColor());
  EXPECT_EQ("tip", grid.GetTipText(2, 1).str());
  grid.ComposeStyleRowCol(1, 1, &s);
  EXPECT_EQ("0", s.GetValue().str());
  // The header row keeps its static look.
  grid.ComposeStyleRowCol(0, 1, &s);
  EXPECT_EQ(GRID_CTRL_STATIC, s.GetControl());
  EXPECT_EQ(2, CGXStyle().SetChoiceList("a\nb").GetChoiceCount());
  EXPECT_EQ("b", CGXStyle().SetChoiceList("a\nb").GetChoice(1).str());
}

TEST_F(CoreTest, ACellsOwnValueAndItsStyleComposeInTheOrderSet) {
  grid.SetStyleRange(CGXRange::Cols(2, 2), CGXStyle().SetValue("column"));
  grid.SetValueRange(CGXRange::Cells(1, 1, 2, 2), "own");
  grid.SetStyleRange(CGXRange::Cell(1, 1), CGXStyle().SetTextColor(RGB(4, 5, 6)));
  grid.SetStyleRange(CGXRange::Cell(2, 2), CGXStyle().SetValue("styled").SetTextColor(RGB(7, 8, 9)));
  grid.SetValueRange(CGXRange::Cell(1, 2), 42L);
  static const struct {
    ROWCOL row, col;
    const char *own, *shown;
    COLORREF colour;
  } kCases[] = {
      {1, 1, "own", "own", RGB(4, 5, 6)},
      {1, 2, "42", "42", GetSysColor(COLOR_WINDOWTEXT)},
      {2, 2, "styled", "styled", RGB(7, 8, 9)},
      {3, 2, "", "column", GetSysColor(COLOR_WINDOWTEXT)},  // the column's value is not the cell's own
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    EXPECT_EQ(c.own, grid.GetValueRowCol(c.row, c.col).str());
    CGXStyle s;
    grid.ComposeStyleRowCol(c.row, c.col, &s);
    EXPECT_EQ(c.shown, s.GetValue().str());
    EXPECT_EQ(c.colour, s.GetTextColor());
  }
  // Cells beyond the grid are refused whole.
  EXPECT_FALSE(grid.SetValueRange(CGXRange::Cells(4, 1, 5, 1), "x"));
  EXPECT_EQ("", grid.GetValueRowCol(4, 1).str());
  // Sorting moves a row's values and styles together.
  ASSERT_TRUE(grid.SortRows(1, 4, {{1, CGXSortInfo::kText, TRUE}}));
  EXPECT_EQ(",,own,own", Column(1));
  EXPECT_EQ("42,styled", grid.GetValueRowCol(3, 2).str() + "," + grid.GetValueRowCol(4, 2).str());
  CGXStyle moved;
  grid.ComposeStyleRowCol(3, 1, &moved);
  EXPECT_EQ(RGB(4, 5, 6), moved.GetTextColor());
}

TEST_F(CoreTest, ChangesRepaintOnceWithTheirScrollBarsLaidOut) {
  CGXGridWnd tall;
  ASSERT_TRUE(tall.Create(WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 300, 200), &host, 2));
  tall.Initialize();
  tall.SetColCount(1);
  tall.UpdateWindow();
  for (ROWCOL r = 1; r <= 100; ++r) {
    tall.InsertRows(r, 1);
    tall.SetValueRange(CGXRange::Cell(r, 1), std::to_string(r).c_str());
  }
  RECT dirty{};
  EXPECT_TRUE(GetUpdateRect(tall.m_hWnd, &dirty, FALSE));
  // A scroll before the paint steps from the rows there are now.
  tall.SendMessage(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(2u, tall.GetTopRow());
  tall.UpdateWindow();
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(tall.m_hWnd, SB_VERT, &si));
  EXPECT_EQ(100, si.nMax);
  EXPECT_EQ(2, si.nPos);
  EXPECT_FALSE(GetUpdateRect(tall.m_hWnd, &dirty, FALSE));
  // After the paint the next change marks the window again.
  tall.SetValueRange(CGXRange::Cell(2, 1), "changed");
  EXPECT_TRUE(GetUpdateRect(tall.m_hWnd, &dirty, FALSE));
  tall.UpdateWindow();
  tall.SetRowCount(1);
  tall.UpdateWindow();
  ASSERT_TRUE(GetScrollInfo(tall.m_hWnd, SB_VERT, &si));
  EXPECT_EQ(1, si.nMax);
  tall.DestroyWindow();
}

TEST_F(CoreTest, SortsByTheHooksKeysAndTypes) {
  static const struct {
    int type;
    BOOL ascending;
    const char* order;
  } kCases[] = {
      {CGXSortInfo::kNumeric, TRUE, "2,9,ten,x"},
      {CGXSortInfo::kNumeric, FALSE, "x,ten,9,2"},
      {CGXSortInfo::kText, TRUE, "ten,2,9,x"},  // keys "10", "2", "9", "x"
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type * 10 + c.ascending);
    const char* values[] = {"9", "ten", "x", "2"};
    for (ROWCOL r = 1; r <= 4; ++r) grid.SetValueRange(CGXRange::Cell(r, 1), values[r - 1]);
    ASSERT_TRUE(grid.SortRows(1, 4, {{1, c.type, c.ascending}}));
    EXPECT_EQ(c.order, Column(1));
  }
  EXPECT_FALSE(grid.SortRows(1, 9, {{1, 0, TRUE}}));
}

TEST_F(CoreTest, ClicksSelectRowsThroughTheHooks) {
  Click(1, 0);
  Click(3, MK_CONTROL);
  std::vector<ROWCOL> rows;
  EXPECT_EQ(2u, grid.GetSelectedRows(rows));
  Click(2, MK_SHIFT);
  grid.GetSelectedRows(rows);
  EXPECT_EQ((std::vector<ROWCOL>{2, 3}), rows);
  grid.vetoRanges = true;
  grid.log.clear();
  Click(4, MK_SHIFT);
  EXPECT_EQ((std::vector<std::string>{"1-4-"}), grid.log);
  EXPECT_EQ(0u, grid.GetSelectedCount());
  ROWCOL hitRow = 0, hitCol = 0;
  EXPECT_EQ(GRID_HIT_HEADER, grid.HitTest(CPoint(5, 2), &hitRow, &hitCol));
  EXPECT_EQ(0u, hitRow);
}

TEST_F(CoreTest, ReadOnlyRefusesChangesUnlessLifted) {
  grid.SetReadOnly(TRUE);
  EXPECT_FALSE(grid.SetValueRange(CGXRange::Cell(1, 1), "x"));
  EXPECT_FALSE(grid.RemoveRows(1, 1));
  {
    CGXGridCore::ReadOnlyGuard lift(grid);
    EXPECT_TRUE(grid.SetValueRange(CGXRange::Cell(1, 1), "x"));
  }
  EXPECT_TRUE(grid.IsReadOnly());
  EXPECT_EQ("x", grid.GetValueRowCol(1, 1).str());
}

TEST_F(CoreTest, PrintsPagesOfWholeRowsAndPaintsTheBackground) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 300, 200);
  SelectObject(dc, bmp);
  grid.BeginPrinting(dc);
  grid.PrepareDC(dc);
  int rowHeight = grid.GetRowHeight(1);
  // Room for the header and two rows: the third starts the next page.
  RECT page{0, 0, 300, rowHeight * 3 + 1};
  EXPECT_EQ(3u, grid.PrintRect(dc, page, 1));
  EXPECT_EQ(5u, grid.PrintRect(dc, page, 3));
  grid.EndPrinting();
  DeleteDC(dc);
  DeleteObject(bmp);
  ReleaseDC(nullptr, screen);
  grid.SetPropertyColor(GRID_COLOR_BACKGROUND, RGB(0, 128, 0));
  grid.UpdateWindow();
  HDC wdc = GetDC(grid.m_hWnd);
  EXPECT_EQ(RGB(0, 128, 0), GetPixel(wdc, 290, 190));
  ReleaseDC(grid.m_hWnd, wdc);
}

TEST_F(CoreTest, AHorizontalBarStaysGreyedWhileNothingScrolls) {
  CGXGridWnd wide;
  ASSERT_TRUE(wide.Create(WS_VISIBLE | WS_HSCROLL, CRect(0, 0, 300, 200), &host, 2));
  wide.Initialize();
  wide.SetRowCount(2);
  static const struct {
    int width;
    bool enabled;
  } kCases[] = {{40, false}, {400, true}, {40, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.width);
    wide.SetColCount(2);
    wide.SetColWidth(1, c.width);
    wide.SetColWidth(2, c.width);
    wide.Redraw();
    EXPECT_TRUE(GetWindowLongA(wide.m_hWnd, GWL_STYLE) & WS_HSCROLL);
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetScrollBarInfo(wide.m_hWnd, OBJID_HSCROLL, &info));
    EXPECT_FALSE(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    EXPECT_EQ(c.enabled, !(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE));
  }
  wide.DestroyWindow();
}

}  // namespace gxcoretest
