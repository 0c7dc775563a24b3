// The table field's columns: which columns the view shows and in what
// order, the grid column of each kind of data, widths from the profile,
// the view or the default, a finished resize kept for the next window,
// screen-reader wrapping and the Refresh label's effect on the hint.
#include <gtest/gtest.h>

#include "tablefieldtest.h"
#include "zwutlshot.h"

namespace tabletest {
namespace tablecolstest {

class TableColumnsTest : public TableFieldTest {};

TEST_F(TableColumnsTest, ViewColumnsInOrderWithTheirKinds)
{
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(table_->BuildColumns(Field(kTable)));
  // The column whose position (221) is 0 is not shown at all.
  const std::vector<long> expected = {kSummary, kQty, kPrice, kColour, kDue,  kAmount,
                                      kCost,    kDay, kAt,    kNote,   kGroups};
  EXPECT_EQ(expected, Keys());
  static const struct {
    uint32_t key;
    int kind;
    const char* header;
  } kCases[] = {
      {kSummary, CTblGridWnd::kText, "Line Summary"}, {kQty, CTblGridWnd::kInteger, "Qty"},
      {kPrice, CTblGridWnd::kReal, "Price"},          {kColour, CTblGridWnd::kDropDown, "Colour"},
      {kDue, CTblGridWnd::kDateTime, "Due"},          {kAmount, CTblGridWnd::kDecimal, "Amount"},
      {kCost, CTblGridWnd::kCurrency, "Cost"},        {kDay, CTblGridWnd::kDate, "Day"},
      {kAt, CTblGridWnd::kTime, "At"},                {kNote, CTblGridWnd::kText, "Note"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.header);
    const int i = table_->FindColumn(long(c.key));
    ASSERT_GE(i, 0);
    EXPECT_EQ(c.kind, table_->GetColumnKind(i));
    EXPECT_EQ(0, table_->GetColumnWrap(i));
  }
  EXPECT_TRUE(table_->AreColumnsBuilt());
  EXPECT_TRUE(table_->IsUnloaded());
  EXPECT_EQ(1, table_->IsColumnFromDisplayingForm(long(kNote)));
  EXPECT_EQ(0, table_->IsColumnFromDisplayingForm(long(kQty)));
}

// Widths in form units before fitting: the profile's, else the view's 220,
// else 40000; a finished resize stores the new width for the next window.
TEST_F(TableColumnsTest, WidthsFromProfileViewOrDefaultAndKeptAfterResize)
{
  // Property 220 of Qty set in the view, none for the others.
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 60, true, {{kQty, "displayprop 536870912 220 uint:9000\n"}}),
                               "[TableFieldColumnWidth]\nlocalhost|Orders|536870912|536870933=12000\n"));
  view_->GetSymbolList()->RemoveChild(table_, TRUE);
  table_ = new TestTable(view_, view_->GetSymbolList(), RECT{10, 10, 590, 250}, 0);
  view_->GetSymbolList()->AddChild(table_);
  Field(kTable).SetWindowLink(static_cast<SymbolBase*>(table_));
  ASSERT_TRUE(table_->BuildColumns(Field(kTable)));
  auto pixels = [&](int units) { return symbols_.ScalePoint(units, 0, 9, 13).x; };
  EXPECT_EQ(pixels(40000), table_->GetColumnWidth(long(kSummary)));
  EXPECT_EQ(pixels(9000), table_->GetColumnWidth(long(kQty)));
  EXPECT_EQ(pixels(12000), table_->GetColumnWidth(long(kPrice)));

  // The user drags the right edge of the first column's header 30 pixels
  // to the left.
  RECT header{};
  ASSERT_TRUE(table_->CalcCellRect(0, 1, &header));
  const int y = (header.top + header.bottom) / 2;
  table_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(header.right - 1, y));
  table_->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(header.right - 31, y));
  table_->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(header.right - 31, y));
  const int width = table_->GetColumnWidth(long(kSummary));
  EXPECT_EQ(pixels(40000) - 30, width);
  int units = 0, unused = 0;
  symbols_.UnscalePoint(width, 0, units, unused, 9, 13);
  char stored[32] = "";
  GetPrivateProfileStringA("TableFieldColumnWidth", "localhost|Orders|536870912|536870931", "", stored, sizeof stored,
                           (home_.path() + "\\zq.ini").c_str());
  EXPECT_EQ(std::to_string(units), stored);

  // The next window's table takes the stored width.
  view_->GetSymbolList()->RemoveChild(table_, TRUE);
  table_ = new TestTable(view_, view_->GetSymbolList(), RECT{10, 10, 590, 250}, 0);
  view_->GetSymbolList()->AddChild(table_);
  Field(kTable).SetWindowLink(static_cast<SymbolBase*>(table_));
  ASSERT_TRUE(table_->BuildColumns(Field(kTable)));
  EXPECT_EQ(pixels(units), table_->GetColumnWidth(long(kSummary)));
}

TEST_F(TableColumnsTest, ScreenReaderModeWrapsEveryColumnAndSpeaksStaticCells)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture(), "[Accessibility]\nAccessibleMode=2\n"));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  for (int i = 0; i < table_->GetColumnCount(); ++i) EXPECT_EQ(1, table_->GetColumnWrap(i)) << i;
  // The static cells read "Row %1 Column %2, %3", the value between marks.
  EXPECT_EQ("Row 1 Column Line Summary, \x01Summary 1\x01", Cell(1, 1));
  EXPECT_EQ("Row 2 Column Qty, \x01" "2\x01", Cell(2, 2));
  // The column field takes the value without the marks.
  EXPECT_EQ("Summary 1", Text(kSummary));
}

TEST_F(TableColumnsTest, RowColoursFromTheValueMapUnlessAccessible)
{
  // Colour 0 (Red) red, 1 (Blue) blue, 2 green.
  const std::string map = "displayprop 536870912 216 536870915\\3\\0\\255\\1\\16711680\\2\\65280\n";
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture(map)));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  // Entry n has the colour n % 3.
  EXPECT_EQ(COLORREF(16711680), table_->TextColour(1, 1));
  EXPECT_EQ(COLORREF(65280), table_->TextColour(2, 1));
  EXPECT_EQ(COLORREF(255), table_->TextColour(3, 1));

  symbols_.SetAccessibleMode(TRUE);
  view_->GetSymbolList()->RemoveChild(table_, TRUE);
  PlaceTable();
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), table_->TextColour(1, 1));
  symbols_.SetAccessibleMode(FALSE);
}

TEST_F(TableColumnsTest, AnEmptyRefreshLabelLeavesNoHint)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("displayprop 536870912 5015 \n")));
  ASSERT_TRUE(table_->BuildColumns(Field(kTable)));
  EXPECT_EQ("", table_->GetLabelText(CTblGridWnd::kRefreshLabel).str());
  EXPECT_EQ("", table_->GetHintText().str());
  EXPECT_TRUE(table_->IsUnloaded());
  table_->UpdateWindow();
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(table_->m_hWnd, "tablefield_nohint.bmp", &colours));
}

}  // namespace tablecolstest
}  // namespace tabletest
