// The form window's side of a table field: the row of the grid's current
// cell becomes the table's value, a cell the user edits marks its row
// changed (the notice the grid sends the form view),
// a refresh by id through the table's refresh mark, the table operations
// a guide's loop over the rows asks of the window, and the row of an entry
// and the grid's text.
#include <gtest/gtest.h>

#include "csfldinst.h"
#include "csguide.h"
#include "qdkadapter.h"
#include "tablefieldtest.h"
#include "usrtablerows.h"
#include "zfctable.h"

namespace tabletest {
namespace tableformviewtest {

class TableFormViewTest : public TableFieldTest {
protected:
  void Load(int entries)
  {
    ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", entries)));
    ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  }
  std::vector<ROWCOL> Selected()
  {
    std::vector<ROWCOL> rows;
    table_->GetSelectedRows(rows);
    return rows;
  }
  CQDKSchemaAdapter& Window() { return *view_->GetSchemaAdapter(); }
};

TEST_F(TableFormViewTest, TheCurrentCellsRowBecomesTheValueAheadOfTheSelection)
{
  ASSERT_NO_FATAL_FAILURE(Load(5));
  ASSERT_EQ("1", Text(kTable));
  ASSERT_EQ(std::vector<ROWCOL>{1}, Selected());
  // The cell moves without the selection (as a span or a table without
  // selection leaves it): the form takes the cell's row.
  ASSERT_TRUE(table_->SetCurrentCell(3, 2));
  EXPECT_EQ("3", Text(kTable));
  EXPECT_EQ(3u, table_->GetCurrentRow());
  EXPECT_EQ("Summary 3", Text(kSummary));
  EXPECT_EQ(std::vector<ROWCOL>{1}, Selected());
  // A key moves cell and selection together.
  table_->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ("4", Text(kTable));
  EXPECT_EQ("Summary 4", Text(kSummary));
  // The header row is no data cell: nothing moves, nothing is told.
  EXPECT_FALSE(table_->SetCurrentCell(0, 1));
  EXPECT_EQ("4", Text(kTable));
  // After a sort the cell's row holds another entry.
  ASSERT_TRUE(table_->SortByColumn(long(kQty), 0, 0));
  ASSERT_TRUE(table_->SetCurrentCell(1, 1));
  EXPECT_EQ("1", Text(kTable));
  EXPECT_EQ(5u, table_->GetCurrentRow());
  EXPECT_EQ("Summary 5", Text(kSummary));
  // The cell moved, nobody edited it: no row counts as changed.
  const int columns = Field(kTable).GetField()->AsTableField()->GetColumnList().GetCount();
  for (int i = 0; i < Rows()->GetCount(); ++i)
    EXPECT_FALSE(Rows()->IsRowChanged(Rows()->GetItem(i), columns)) << i;
}

// A cell the user edits marks its row changed (the notice WM_USER+1031 to
// the form view), which ROWCHANGED and the table's changed-row state read;
// the other rows stay unchanged.
TEST_F(TableFormViewTest, ACellTheUserEditsMarksItsRowChanged)
{
  ASSERT_NO_FATAL_FAILURE(Load(5));
  ASSERT_TRUE(table_->SetCurrentCell(3, 1));
  // The notice the grid sends when the user changed the current cell; the
  // view answers it with 1.
  EXPECT_EQ(1, view_->SendMessage(WM_USER + 1031, 0, LPARAM(static_cast<SymbolBase*>(table_))));
  const int columns = Field(kTable).GetField()->AsTableField()->GetColumnList().GetCount();
  for (int i = 0; i < Rows()->GetCount(); ++i)
    EXPECT_EQ(i == 2, Rows()->IsRowChanged(Rows()->GetItem(i), columns)) << i;
}

// The same from the user's side: text typed into the editor of a column the
// form lets its users edit marks the row changed once the cell is left; the
// editor opened and left without a change marks nothing.
TEST_F(TableFormViewTest, TextTypedIntoACellMarksItsRowChangedWhenTheCellIsLeft)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 5, true, {{kSummary, "displayprop 536870912 5021 uint:1\n"}})));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  const int columns = Field(kTable).GetField()->AsTableField()->GetColumnList().GetCount();
  const auto changedRows = [&] {
    std::vector<int> rows;
    for (int i = 0; i < Rows()->GetCount(); ++i)
      if (Rows()->IsRowChanged(Rows()->GetItem(i), columns))
        rows.push_back(i);
    return rows;
  };
  static const struct {
    ROWCOL row;
    const char* typed;  // null: left as it was
    std::vector<int> changed;
  } kCases[] = {{2, nullptr, {}}, {4, "Typed by the user", {3}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    ASSERT_TRUE(table_->SetCurrentCell(c.row, 1));
    HWND editor = FindWindowExA(table_->m_hWnd, nullptr, "EDIT", nullptr);
    ASSERT_TRUE(editor) << "the Summary column takes no typing";
    if (c.typed)
      SetWindowTextA(editor, c.typed);
    table_->TransferCurrentCell();
    EXPECT_EQ(c.changed, changedRows());
  }
}

TEST_F(TableFormViewTest, RefreshByIdLoadsThroughTheRefreshMark)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 5)));
  ASSERT_EQ(0u, table_->GetRowCount());
  // The workflow's refresh of the table field loads it and uses up the
  // mark: the marked tables' load then leaves it alone.
  Window().RefreshTableField(kTable, 0);
  ASSERT_NE(nullptr, Rows());
  EXPECT_EQ(5, Rows()->GetCount());
  EXPECT_EQ(5u, table_->GetRowCount());
  const size_t said = table_->status.size();
  EXPECT_TRUE(view_->LoadMarkedTables());
  EXPECT_EQ(said, table_->status.size());
  // A marked table loads once.
  table_->MarkForRefresh();
  EXPECT_TRUE(view_->LoadMarkedTables());
  EXPECT_GT(table_->status.size(), said);
  const size_t after = table_->status.size();
  EXPECT_TRUE(view_->LoadMarkedTables());
  EXPECT_EQ(after, table_->status.size());
  // With clear set the refresh empties the table.
  Window().RefreshTableField(kTable, 1);
  EXPECT_EQ(0, Rows()->GetCount());
  EXPECT_EQ(0u, table_->GetRowCount());
  // A field that is no table is not refreshed.
  EXPECT_FALSE(RefreshTableById(&Field(kSummary), 0));
}

TEST_F(TableFormViewTest, AGuidesLoopWalksTheSelectedRowsAndEnds)
{
  ASSERT_NO_FATAL_FAILURE(Load(5));
  CCSFieldInstance* table = &Field(kTable);
  // A person selects rows 2 and 4 with Ctrl held.
  table_->SelectTableRow(0, 1);
  table_->SelectRange(CGXRange::Rows(2, 2), TRUE);
  table_->SelectRange(CGXRange::Rows(4, 4), TRUE);
  table_->RebuildSelection();
  int position = 0;
  EXPECT_EQ(2, Window().FindNextSelectedRow(table, 0, position));
  EXPECT_EQ(4, Window().FindNextSelectedRow(table, 2, position));
  EXPECT_EQ(-1, Window().FindNextSelectedRow(table, 4, position));
  EXPECT_EQ(-1, Window().FindNextSelectedRow(&Field(kSummary), 0, position));
  // Each row of the loop becomes the table's row; the selection stays.
  CZQValueStruct row;
  row.SetInteger(-(4 + CGuideContext::kRowBase));
  Window().SetFieldValue(kTable, row);
  EXPECT_EQ("Summary 4", Text(kSummary));
  EXPECT_EQ(4u, table_->GetCurrentRow());
  EXPECT_EQ((std::vector<ROWCOL>{2, 4}), Selected());
  // The saved row comes back by its grid row.
  int current = 0;
  ASSERT_TRUE(Window().GetTableInfo(table, current));
  EXPECT_EQ(4, current);
  ASSERT_TRUE(Window().SelectTableRow(table, 2));
  ASSERT_TRUE(Window().GetTableInfo(table, current));
  EXPECT_EQ(2, current);
  EXPECT_EQ(2, Window().GetTableEntryOfRow(table, 2));
  EXPECT_EQ(-1, Window().GetTableEntryOfRow(table, 9));
  ASSERT_TRUE(Window().ClearTableSelection(table));
  EXPECT_TRUE(Selected().empty());
}

// The row that shows an entry follows the rows as the grid orders them;
// the grid's text is its prompt.
TEST_F(TableFormViewTest, TheRowOfAnEntryAndTheGridsText)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 5)));
  CCSFieldInstance* table = &Field(kTable);
  CGNString text("unset");
  Window().GetTableText(table, text);
  EXPECT_STREQ("Click to Refresh", text);
  EXPECT_EQ(0, Window().GetTableRowOfEntry(table, "000000000000002"));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  EXPECT_EQ(2, Window().GetTableRowOfEntry(table, "000000000000002"));
  // Descending by quantity: entry 2 is shown fourth of five.
  ASSERT_TRUE(table_->SortByColumn(long(kQty), 0, 0));
  EXPECT_EQ(4, Window().GetTableRowOfEntry(table, "000000000000002"));
  static const char* const kNoRow[] = {"000000000000009", "", "Summary 2"};
  for (const char* entry : kNoRow) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(0, Window().GetTableRowOfEntry(table, entry));
  }
  EXPECT_EQ(0, Window().GetTableRowOfEntry(table, nullptr));
  // A field that is no table has neither.
  EXPECT_EQ(0, Window().GetTableRowOfEntry(&Field(kSummary), "000000000000002"));
  text = "unset";
  Window().GetTableText(&Field(kSummary), text);
  EXPECT_STREQ("unset", text);
}

}  // namespace tableformviewtest
}  // namespace tabletest
