// The session's table commands acting on a table field's symbol: chunks,
// selecting all, the row state, the report, the reset and the reload from
// a row with the texts a workflow command gives.
#include <gtest/gtest.h>

#include "cstablecmds.h"
#include "qdksession.h"
#include "tablefieldtest.h"

namespace tabletest {
namespace tablesessiontest {

class TableSessionTest : public TableFieldTest {
protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("displayprop 536870912 5009 {0}-{1} of {3}\n", "25") + "info 4 char 7.1.0\n"));
    ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  }
  CCSFieldInstanceList& Fields() { return doc_->GetSchema()->GetFieldInstances(); }
  // A reload from the start text with the count text (null: none given).
  void LoadFromRow(const char* start, const char* count)
  {
    session.LoadTableFromRow(Fields(), kTable, CGNString(start), CGNString(count ? count : ""));
  }
  std::string RowState()
  {
    CGNString text("unset");
    session.GetTableRowState(text, &Field(kSummary));
    return static_cast<const char*>(text);
  }

  CQDKSession session{nullptr, 2, nullptr, 1, 0};
};

TEST_F(TableSessionTest, ChunksSelectionReportAndReset)
{
  session.NextTableChunk(Fields(), kTable);
  EXPECT_EQ(25, table_->GetChunkStart());
  session.PreviousTableChunk(Fields(), kTable);
  EXPECT_EQ(0, table_->GetChunkStart());
  // An id that is no table does nothing.
  session.NextTableChunk(Fields(), kSummary);
  EXPECT_EQ(0, table_->GetChunkStart());

  session.SelectAllTableRows(Fields(), kTable);
  EXPECT_EQ(25, table_->GetSelectionList().GetCount());
  session.ReportTable(Fields(), kTable);
  ASSERT_EQ(1u, session_->opened.size());
  EXPECT_EQ("report Lines localhost 25 000000000000001", session_->opened[0]);
  session.DeselectAllTableRows(Fields(), kTable);
  EXPECT_EQ(0, table_->GetSelectionList().GetCount());

  session.ResetTable(Fields(), kTable);
  EXPECT_TRUE(table_->IsUnloaded());
  EXPECT_EQ(0u, table_->GetRowCount());
}

TEST_F(TableSessionTest, RowStateOfTheColumnsRow)
{
  // The first row is current and selected after the first load.
  EXPECT_EQ("2", RowState());
  Field(kTable).SetCurrentRow(1);
  EXPECT_EQ("0", RowState());
  session.SelectAllTableRows(Fields(), kTable);
  EXPECT_EQ("1", RowState());
  // Without its table the column has no state.
  Field(kTable).SetWindowLink(nullptr);
  EXPECT_EQ("", RowState());
}

TEST_F(TableSessionTest, LoadFromRowTexts)
{
  static const struct {
    const char* start;
    const char* count;
    long chunkStart;
    unsigned rows;
  } kCases[] = {
      // "0" starts at row 1; no count keeps the chunk size.
      {"0", nullptr, 0, 25},
      {"3", "7", 2, 7},
      {"3", "", 2, 25},
      {"3", "abc", 2, 25},
      // 0 rows: the table's maximum, none here: every match.
      {"1", "0", 0, 60},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.start) + " " + (c.count ? c.count : "(none)"));
    LoadFromRow(c.start, c.count);
    EXPECT_EQ(c.chunkStart, table_->GetChunkStart());
    EXPECT_EQ(c.rows, table_->GetRowCount());
    EXPECT_EQ(25, table_->GetChunkSize());
  }
}

TEST(TableRowRange, Texts)
{
  static const struct {
    const char* start;
    const char* count;
    long startRow, rows;
  } kCases[] = {{"0", "", 1, -1}, {"-4", "7", 1, 7}, {"5", "0", 5, 0}, {"5", "abc", 5, -1},
                {"5", "7x", 5, -1}, {"5", "x7", 5, -1}, {"5", "-3", 5, -1}, {nullptr, nullptr, 1, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.start ? c.start : "null") + " " + (c.count ? c.count : "null"));
    long start = 99, rows = 99;
    ParseTableRowRange(c.start, c.count, start, rows);
    EXPECT_EQ(c.startRow, start);
    EXPECT_EQ(c.rows, rows);
  }
}

}  // namespace tablesessiontest
}  // namespace tabletest
