// The table grid's columns, row keys, cells, fitting, resizing, fonts,
// tooltips and the empty table's hint, on a real window.
#include <gtest/gtest.h>

#include "tblgridtest.h"
#include "zwutlshot.h"

namespace tbltest {
namespace tblgridtest {

TEST_F(GridTest, RowKeysSurviveASort) {
  Fill({"b|2|", "c|3|", "a|1|"});
  ASSERT_TRUE(grid.AddSortKey(11, 1));
  grid.SortRows(0);
  EXPECT_EQ("a,b,c", Column(11));
  // Grid rows moved; the keys did not.
  EXPECT_EQ(103ul, grid.GetTableRow(1));
  EXPECT_EQ(3, grid.FindGridRow(102));
  CString text;
  ASSERT_TRUE(grid.GetCellText(102, 12, text));
  EXPECT_EQ("3", text.str());
  ASSERT_TRUE(grid.SelectTableRow(101, 1));
  EXPECT_TRUE(grid.IsRowSelected(2));
  EXPECT_EQ(-1, grid.FindGridRow(999));
  EXPECT_EQ(0ul, grid.GetTableRow(0));
}

TEST_F(GridTest, AHundredAndTwentyNinthColumnIsRefused) {
  for (long k = 1; k <= 128; ++k) ASSERT_TRUE(grid.AddTextColumn(k, 1, 0)) << k;
  EXPECT_EQ(0, grid.AddIntegerColumn(129, 1, 0));
  EXPECT_EQ(128u, grid.GetColCount());
  EXPECT_EQ(-1, grid.FindColumn(129));
  // Removing one closes the gap and makes room again.
  ASSERT_TRUE(grid.RemoveColumn(5));
  EXPECT_EQ(4, grid.FindColumn(6));
  EXPECT_TRUE(grid.AddIntegerColumn(129, 1, 0));
}

TEST_F(GridTest, ColumnsFitTheWindow) {
  static const struct {
    std::vector<int> widths;
    std::vector<int> fitted;
  } kCases[] = {
      {{100, 100, 200}, {75, 75, 150}},
      // 20 * 300 / 1200 = 5: the minimum instead, and no shrinking of the others.
      {{20, 600, 580}, {10, 150, 145}},
      // Below the width: the last column takes the rest of the division.
      {{70, 70, 70}, {100, 100, 100}},
      {{10, 10, 30}, {60, 60, 180}},
  };
  RECT client;
  grid.GetClientRect(&client);
  ASSERT_EQ(300, client.right);
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.widths));
    for (long k = 1; k <= 3; ++k) {
      grid.RemoveColumn(k);
      grid.AddTextColumn(k, 1, 0);
      grid.SetColumnWidth(k, c.widths[size_t(k - 1)]);
    }
    grid.FitColumnsToWidth();
    for (long k = 1; k <= 3; ++k) EXPECT_EQ(c.fitted[size_t(k - 1)], grid.GetColumnWidth(k)) << k;
  }
  // A hidden column reads -1 and gives its room to the others.
  grid.SetColumnVisible(2, 0, 1);
  EXPECT_EQ(-1, grid.GetColumnWidth(2));
  EXPECT_EQ(300, grid.GetColumnWidth(1) + grid.GetColumnWidth(3));
}

TEST_F(GridTest, ResizingIsBalancedToTheRightOrRefused) {
  for (long k = 1; k <= 4; ++k) grid.AddTextColumn(k, 1, 0);
  static const struct {
    const char* what;
    std::vector<int> widths;
    int column;
    int newWidth;
    bool taken;
    std::vector<int> after;
  } kCases[] = {
      // Wider by 6: the widest to the right gives, the rightmost of equals first.
      {"grow", {75, 75, 75, 75}, 1, 81, true, {81, 73, 73, 73}},
      {"shrink", {75, 75, 75, 75}, 2, 69, true, {75, 69, 78, 78}},
      {"below the minimum", {75, 75, 75, 75}, 1, 9, false, {75, 75, 75, 75}},
      {"no room to the right", {100, 180, 10, 10}, 2, 185, false, {100, 180, 10, 10}},
      {"the last column", {75, 75, 75, 75}, 4, 60, false, {75, 75, 75, 75}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    for (long k = 1; k <= 4; ++k) grid.SetColumnWidth(k, c.widths[size_t(k - 1)]);
    // Drag the column's right edge in the header row.
    RECT rc;
    ASSERT_TRUE(grid.CalcCellRect(0, ROWCOL(c.column), &rc));
    int y = (rc.top + rc.bottom) / 2, from = rc.right;
    int to = from + (c.newWidth - c.widths[size_t(c.column - 1)]);
    grid.calls.clear();
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from, y));
    grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to, y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to, y));
    for (long k = 1; k <= 4; ++k) EXPECT_EQ(c.after[size_t(k - 1)], grid.GetColumnWidth(k)) << k;
    if (c.column == 4) EXPECT_EQ("", grid.Calls());
    else EXPECT_EQ(c.taken ? "SaveWidths 0;SaveWidths 1;" : "SaveWidths 1;", grid.Calls());
  }
}

TEST_F(GridTest, CellsStoreTheirKindsValues) {
  grid.AddSelectionColumn(1, 0, 0, "No\nYes", CTblGridWnd::kCheckBox);
  grid.AddSelectionColumn(2, 0, 0, "Low\nMid\nHigh", CTblGridWnd::kDropDown);
  grid.AddSelectionColumn(3, 1, 0, "Low\nMid\nHigh", CTblGridWnd::kRadio);
  grid.AddIntegerColumn(4, 1, 0);
  grid.AddRealColumn(5, 1, 0, 2);
  static const struct {
    unsigned long row;
    long col;
    long number;
    const char* text;  // set as text when not null
    const char* read;
  } kCases[] = {
      {1, 1, 0, nullptr, "0"},  // a check box set from the first choice
      {2, 1, 0, "", ""},        // and from an empty value
      {3, 2, 2, nullptr, "2"},
      {4, 2, 65537, nullptr, "1"},
      {5, 3, 1, nullptr, "Mid"},  // a static selection shows the choice's text
      {6, 4, -12, nullptr, "-12"},
      {7, 5, 70000, nullptr, "4464"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    ASSERT_TRUE(c.text ? grid.SetCellText(c.row, c.col, c.text, 0) : grid.SetCellNumber(c.row, c.col, c.number, 0));
    CString text = "sentinel";
    ASSERT_TRUE(grid.GetCellText(c.row, c.col, text));
    EXPECT_EQ(c.read, text.str());
  }
  EXPECT_EQ(0, grid.SetCellText(1, 99, "x", 0));
  // A fresh cell holds its column's initial value.
  CString text;
  grid.GetCellText(1, 4, text);
  EXPECT_EQ("0", text.str());
}

TEST_F(GridTest, TheEditedCellReadsAsItsControlShowsIt) {
  grid.AddTextColumn(1, 0, 0);
  grid.SetCellText(7, 1, "before", 0);
  Click(1, 1);
  HWND edit = FindWindowExA(grid.m_hWnd, nullptr, "EDIT", nullptr);
  ASSERT_TRUE(edit);
  SetWindowTextA(edit, "typed");
  CString text;
  grid.GetCellText(7, 1, text);
  EXPECT_EQ("typed", text.str());
  // Leaving the cell stores it.
  grid.TransferCurrentCell();
  EXPECT_EQ("typed", grid.GetValueRowCol(1, 1).str());
}

TEST_F(GridTest, HeaderHeightFollowsTheLanguage) {
  LOGFONTA lf{};
  lf.lfHeight = -16;
  lstrcpyA(lf.lfFaceName, "Tahoma");
  grid.SetFonts(lf, lf);
  int english = grid.GetRowHeight(0);
  for (WORD lang : {LANG_JAPANESE, LANG_CHINESE, LANG_KOREAN}) {
    grid.language = MAKELANGID(lang, SUBLANG_DEFAULT);
    grid.SetFonts(lf, lf);
    EXPECT_EQ(english + 5, grid.GetRowHeight(0)) << lang;
  }
  grid.language = MAKELANGID(LANG_GERMAN, SUBLANG_DEFAULT);
  grid.SetFonts(lf, lf);
  EXPECT_EQ(english, grid.GetRowHeight(0));
  EXPECT_EQ(english, grid.GetDefaultRowHeight());
}

TEST_F(GridTest, DataCellTipsShowTheValueOnOneLine) {
  grid.AddTextColumn(1, 1, 1);
  grid.SetColumnTip(1, "column tip");
  grid.SetCellText(5, 1, "a\nb", 0);
  grid.SetCellText(6, 1, "", 0);
  EXPECT_EQ("a b", grid.GetTipText(1, 1).str());
  EXPECT_EQ("", grid.GetTipText(2, 1).str());
  EXPECT_EQ("column tip", grid.GetTipText(0, 1).str());
  // Wrapped text made its row taller.
  EXPECT_GT(grid.GetRowHeight(1), grid.GetDefaultRowHeight());
  grid.SetInteractive(0);
  EXPECT_EQ("", grid.GetTipText(1, 1).str());
}

// Pixels of the given colour inside the client area's middle band.
int CountColour(HWND wnd, COLORREF colour, int top, int bottom) {
  HDC dc = GetDC(wnd);
  RECT rc;
  GetClientRect(wnd, &rc);
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < rc.right; x += 1)
      if (GetPixel(dc, x, y) == colour) ++n;
  ReleaseDC(wnd, dc);
  return n;
}

TEST_F(GridTest, TheUnloadedGridPaintsItsHint) {
  RECT rc;
  grid.GetClientRect(&rc);
  int header = grid.GetRowHeight(0);
  int band = (rc.bottom - header) / 2;
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  // Without columns: "No Columns".
  grid.SetUnloaded(1);
  grid.UpdateWindow();
  int colours = 0;
  ASSERT_TRUE(zwutltest::SaveScreenshot(grid.m_hWnd, "tblgrid_nocolumns.bmp", &colours));
  EXPECT_GT(CountColour(grid.m_hWnd, text, band, rc.bottom), 10);
  // With columns: the hint; an empty hint paints nothing.
  Fill({"a|1|"});
  grid.SetUnloaded(1);
  EXPECT_EQ(0u, grid.GetRowCount());
  grid.Invalidate();
  grid.UpdateWindow();
  ASSERT_TRUE(zwutltest::SaveScreenshot(grid.m_hWnd, "tblgrid_hint.bmp", &colours));
  EXPECT_GT(CountColour(grid.m_hWnd, text, band, rc.bottom), 10);
  grid.SetHintText("");
  grid.Invalidate();
  grid.UpdateWindow();
  EXPECT_EQ(0, CountColour(grid.m_hWnd, text, header + 1, rc.bottom));
  // Loading a cell leaves the unloaded state.
  grid.SetCellText(1, 11, "x", 0);
  EXPECT_FALSE(grid.IsUnloaded());
}

}  // namespace tblgridtest
}  // namespace tbltest
