// The table field's value and column fields in step with the grid, and
// the drill-down: opening the selected entries, the refusals, selection
// none, the report's entries and the row choice's workflow.
#include <gtest/gtest.h>

#include "tablefieldtest.h"

namespace tabletest {
namespace tableseltest {

class TableSelectionTest : public TableFieldTest {
protected:
  void Load(int entries, const std::string& props = "")
  {
    ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture(props, "", entries)));
    ASSERT_TRUE(table_->LoadRows(0, 0, 1));
    table_->links.clear();
  }
  void SetTableValue(int n)
  {
    CZQValueStruct value;
    value.SetInteger(n);
    Field(kTable).SetValue(value);
    ASSERT_TRUE(table_->SyncSelection(true, true));
  }
  POINT CellCentre(long gridRow, int gridCol)
  {
    RECT rc{};
    EXPECT_TRUE(table_->CalcCellRect(ROWCOL(gridRow), ROWCOL(gridCol), &rc));
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  void Click(long gridRow, UINT keys = 0)
  {
    const POINT p = CellCentre(gridRow, 1);
    table_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y));
    table_->SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
  }
  void DoubleClick(long gridRow)
  {
    const POINT p = CellCentre(gridRow, 1);
    Click(gridRow);
    table_->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    table_->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  }
};

TEST_F(TableSelectionTest, ValueSelectsTheRowAtItsPosition)
{
  ASSERT_NO_FATAL_FAILURE(Load(2));
  // 3 on a table of two rows: the row shown second.
  SetTableValue(3);
  EXPECT_EQ(2u, table_->GetCurrentRow());
  EXPECT_EQ("Summary 2", Text(kSummary));
  EXPECT_EQ("2", Text(kQty));
  // 0: no row, the column fields empty.
  SetTableValue(0);
  EXPECT_EQ(0u, table_->GetCurrentRow());
  EXPECT_EQ("", Text(kSummary));
  EXPECT_EQ("", Text(kQty));
}

TEST_F(TableSelectionTest, AfterALocalSortTheValueIsTheEntrysNewPosition)
{
  ASSERT_NO_FATAL_FAILURE(Load(3));
  SetTableValue(1);
  ASSERT_EQ("Summary 1", Text(kSummary));
  // Descending by quantity: entry 1 is shown last.
  ASSERT_TRUE(table_->SortByColumn(long(kQty), 0, 0));
  ASSERT_TRUE(table_->SyncSelection(false, false));
  EXPECT_EQ("3", Text(kTable));
  EXPECT_EQ("Summary 1", Text(kSummary));
  EXPECT_EQ("Summary 1", Cell(3, 1));
}

TEST_F(TableSelectionTest, ColumnFieldsAndCellsInStep)
{
  ASSERT_NO_FATAL_FAILURE(Load(2));
  SetTableValue(1);
  ASSERT_EQ("Blue", Text(kColour));
  // A selection column holding "-1" gives its column field no value.
  table_->SetCellText(1, long(kColour), "-1", 0);
  ASSERT_TRUE(table_->CopyRowToColumns(false));
  EXPECT_TRUE(Field(kColour).GetValue()->IsNull());
  // A column field's new value rewrites its cell.
  Field(kSummary).SetValueFromText("Changed", 1);
  ASSERT_TRUE(table_->UpdateCellFromColumn(Field(kSummary)));
  EXPECT_EQ("Changed", Cell(1, 1));
}

TEST_F(TableSelectionTest, EnterAndDoubleClickOpenTheSelectedEntries)
{
  ASSERT_NO_FATAL_FAILURE(Load(3));
  Click(2);
  EXPECT_EQ((std::vector<std::string>{"On Menu Choice"}), table_->links);
  table_->links.clear();
  table_->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ((std::vector<std::string>{"On Return"}), table_->links);
  EXPECT_EQ("Opening Lines 000000000000002 from table", table_->LastStatus());
  ASSERT_EQ(1u, session_->opened.size());
  EXPECT_EQ("modify Lines localhost 1 000000000000002", session_->opened[0]);

  // A double click opens the row clicked.
  DoubleClick(3);
  EXPECT_EQ("Opening Lines 000000000000003 from table", table_->LastStatus());
  EXPECT_EQ("modify Lines localhost 1 000000000000003", session_->opened.back());
  // Rows 1 to 3 selected: all three open.
  table_->SendMessage(WM_COMMAND, 40022, 0);
  table_->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ("Opening Lines from table", table_->LastStatus());
  EXPECT_EQ("modify Lines localhost 3 000000000000001", session_->opened.back());
}

TEST_F(TableSelectionTest, RefusalsToOpen)
{
  ASSERT_NO_FATAL_FAILURE(Load(3));
  Click(1);
  // "On Return" that fails stops the opening.
  table_->returnResult = false;
  table_->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_TRUE(session_->opened.empty());
  table_->returnResult = true;
  // A macro being recorded.
  session_->recorder.Start();
  table_->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ("Opening selected items is disabled during macro recording", table_->LastStatus());
  session_->recorder.Stop();
  EXPECT_TRUE(session_->opened.empty());
}

TEST_F(TableSelectionTest, ATableWithoutOpenAllowedRefuses)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3, false)));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  Click(1);
  table_->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ("This table does not allow you to open selected items", table_->LastStatus());
  EXPECT_TRUE(session_->opened.empty());
}

TEST_F(TableSelectionTest, WithSelectionNoneADoubleClickOpensWithoutReturnLinks)
{
  ASSERT_NO_FATAL_FAILURE(Load(3, "displayprop 536870912 5012 enum:1\n"));
  // A click leaves no row selected; a double click opens the row.
  Click(2);
  EXPECT_EQ(0, table_->GetSelectionList().GetCount());
  DoubleClick(2);
  EXPECT_TRUE(table_->links.empty());
  ASSERT_EQ(1u, session_->opened.size());
  EXPECT_EQ("modify Lines localhost 1 000000000000002", session_->opened[0]);
}

TEST_F(TableSelectionTest, ReportTakesTheSelectedElseEveryMatch)
{
  ASSERT_NO_FATAL_FAILURE(Load(4));
  table_->SendMessage(WM_COMMAND, 40021, 0);
  table_->SendMessage(WM_COMMAND, 40054, 0);
  Click(3);
  table_->SendMessage(WM_COMMAND, 40054, 0);
  const std::vector<std::string> expected = {"report Lines localhost 4 000000000000001",
                                             "report Lines localhost 1 000000000000003"};
  EXPECT_EQ(expected, session_->opened);
}

}  // namespace tableseltest
}  // namespace tabletest
