// Loading the table field's rows: chunks forward and back, an emptied
// chunk stepping back, the status texts of the loads on old and new
// servers, the row chosen after a load, Clear, and the modify-all window
// that never loads.
#include <gtest/gtest.h>

#include <cctype>

#include "tablefieldtest.h"

namespace tabletest {
namespace tableloadtest {

// A server of major version 7, whose loads report the chunk status text.
const char kNewServer[] = "info 4 char 7.1.0\n";
const char kChunkText[] = "displayprop 536870912 5009 {0}-{1} of {3} ({2})\n";

class TableLoadTest : public TableFieldTest {
protected:
  std::vector<std::string> ChunkRequests() const { return tabletest::ChunkRequests(server_); }
};

TEST_F(TableLoadTest, ChunksOf25Of60StepForwardAndBack)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture(kChunkText, "25") + kNewServer));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  EXPECT_EQ(25u, table_->GetRowCount());
  EXPECT_EQ(60, table_->GetTotal());
  EXPECT_EQ("1-25 of 60 (25)", table_->LastStatus());
  EXPECT_EQ("Summary 1", Cell(1, 1));

  static const struct {
    bool next;
    long start;
    unsigned rows;
    const char* status;
  } kSteps[] = {
      {true, 25, 25, "26-50 of 60 (25)"},
      {true, 50, 10, "51-60 of 60 (10)"},
      // 75 is beyond the 60 matches: back to 50.
      {true, 50, 10, "51-60 of 60 (10)"},
      {false, 25, 25, "26-50 of 60 (25)"},
      {false, 0, 25, "1-25 of 60 (25)"},
      {false, 0, 25, "1-25 of 60 (25)"},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(std::string(step.next ? "next to " : "previous to ") + std::to_string(step.start));
    if (step.next)
      table_->SendMessage(WM_COMMAND, 40028, 0);
    else
      table_->SendMessage(WM_COMMAND, 40029, 0);
    EXPECT_EQ(step.start, table_->GetChunkStart());
    EXPECT_EQ(step.rows, table_->GetRowCount());
    EXPECT_EQ(step.status, table_->LastStatus());
  }
  const std::vector<std::string> expected = {"0/25", "25/25", "50/25", "50/25", "25/25", "0/25", "0/25"};
  EXPECT_EQ(expected, ChunkRequests());
}

TEST_F(TableLoadTest, AnEmptiedChunkStepsBackUntilRowsCome)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture(kChunkText, "25") + kNewServer));
  table_->SetChunkStart(100);
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  EXPECT_EQ(50, table_->GetChunkStart());
  EXPECT_EQ("51-60 of 60 (10)", table_->LastStatus());
  const std::vector<std::string> expected = {"100/25", "75/25", "50/25"};
  EXPECT_EQ(expected, ChunkRequests());
}

// Without a chunk size (a range load of 0 rows, no maximum) an empty load
// starts over from the start once, and ends.
TEST_F(TableLoadTest, AnEmptyLoadWithoutChunksStartsOverOnce)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 0) + kNewServer));
  ASSERT_TRUE(table_->LoadRange(5, 0));
  EXPECT_EQ(0u, table_->GetRowCount());
  EXPECT_EQ("No matching table items found", table_->LastStatus());
  EXPECT_EQ(2u, server_.OutputLines("73q Lines ").size());
}

// The status texts before and after a load.
struct StatusCase {
  const char* name;
  std::string fixture;
  int all;
  const char* before;
  const char* after;
};
const char kLimited[] = "Refreshing table up to administrator's limit...";
const StatusCase kStatusCases[] = {
    {"none found", OrdersFixture(kChunkText, "", 0) + kNewServer, 0, kLimited, "No matching table items found"},
    {"refresh all", OrdersFixture(kChunkText, "", 3) + kNewServer, 1, "Refreshing all in table...", "1-3 of 3 (3)"},
    {"cut at the maximum", OrdersFixture(kChunkText, "", 3) + kNewServer + "warn 73 66\n", 0, kLimited,
     "Only loaded maximum table item limit of 3"},
    {"cut but chunked", OrdersFixture(kChunkText, "2", 3) + kNewServer + "warn 73 66\n", 0, kLimited,
     "1-2 of 3 (2)"},
    {"one row on a major-4 server", OrdersFixture(kChunkText, "1", 3), 0, kLimited, "One table item loaded"},
    {"rows on a major-4 server", OrdersFixture(kChunkText, "", 3), 0, kLimited, "3 table items loaded"},
};

class TableLoadStatusTest : public TableLoadTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TableLoadStatusTest, BeforeAndAfter)
{
  const StatusCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Open(c.fixture));
  ASSERT_TRUE(table_->LoadRows(0, c.all, 1));
  ASSERT_EQ(2u, table_->status.size());
  EXPECT_EQ(c.before, table_->status[0]);
  EXPECT_EQ(c.after, table_->status[1]);
}

INSTANTIATE_TEST_SUITE_P(Loads, TableLoadStatusTest, ::testing::ValuesIn(kStatusCases),
                         [](const ::testing::TestParamInfo<StatusCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch)))
                               ch = '_';
                           return name;
                         });

// The row chosen by the auto-select kind of a first load (5003) and of a
// refresh (5004); a refresh reselects the remembered entry.
struct KindCase {
  int kind;
  unsigned long first;    // current row key after the first load
  unsigned long refresh;  // after a refresh with row 3 current
};
const KindCase kKindCases[] = {{0, 1, 3}, {1, 1, 3}, {2, 0, 1}, {3, 0, 1}, {4, 0, 0}};

class TableAutoSelectTest : public TableLoadTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TableAutoSelectTest, FirstLoadAndRefresh)
{
  const KindCase& c = GetParam();
  const std::string kind = std::to_string(c.kind);
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("displayprop 536870912 5003 enum:" + kind +
                                             "\ndisplayprop 536870912 5004 enum:" + kind + "\n", "", 5)));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  EXPECT_EQ(c.first, table_->GetCurrentRow());
  table_->SelectTableRow(0, 1);
  table_->SelectTableRow(3, 1);
  ASSERT_TRUE(table_->LoadRows(0, 0, 0));
  EXPECT_EQ(c.refresh, table_->GetCurrentRow());
  EXPECT_EQ(c.refresh ? std::to_string(c.refresh) : "0", Text(kTable));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TableAutoSelectTest, ::testing::ValuesIn(kKindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           return "Kind" + std::to_string(info.param.kind);
                         });

TEST_F(TableLoadTest, ClearEmptiesTheTableAndKeepsItsSettings)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture(kChunkText, "25") + kNewServer));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  table_->SendMessage(WM_COMMAND, 40028, 0);
  ASSERT_EQ(25, table_->GetChunkStart());
  CZQValueStruct first;
  first.SetInteger(1);
  Field(kTable).SetValue(first);
  ASSERT_TRUE(table_->SyncSelection(true, true));
  ASSERT_EQ("Summary 26", Text(kSummary));
  const int width = table_->GetColumnWidth(long(kQty));
  const int sortKeys = table_->GetSortKeyCount();

  table_->SendMessage(WM_COMMAND, 40053, 0);
  EXPECT_EQ("Table items cleared", table_->LastStatus());
  EXPECT_EQ(0u, table_->GetRowCount());
  EXPECT_TRUE(table_->IsUnloaded());
  EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), table_->TextColour(0, 1));
  EXPECT_EQ("0", Text(kTable));
  EXPECT_EQ("", Text(kSummary));
  EXPECT_EQ("", Text(kQty));
  EXPECT_EQ(25, table_->GetChunkStart());
  EXPECT_EQ(width, table_->GetColumnWidth(long(kQty)));
  EXPECT_EQ(sortKeys, table_->GetSortKeyCount());
}

// Group-list cells show the server's group names; ids without a group stay.
TEST_F(TableLoadTest, GroupIdsShowAsNames)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 0, true, {}, "entry\n8 Grouped\n104 1;3;77\n") +
                               "group 1 0 0 Admins\ngroup 3 0 0 Sales\n"));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  ASSERT_EQ(1u, table_->GetRowCount());
  EXPECT_EQ("Admins;Sales;77", Cell(1, table_->FindColumn(long(kGroups)) + 1));
}

// Sorting a chunked table by a column of the source form sorts on the
// server from the first chunk; the local sort orders dates by day.
TEST_F(TableLoadTest, SortingAChunkedTableAsksTheServer)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture(kChunkText, "25") + kNewServer));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  table_->SendMessage(WM_COMMAND, 40028, 0);
  ASSERT_TRUE(table_->SortByColumn(long(kDay), 0, 0));
  EXPECT_EQ(0, table_->GetChunkStart());
  const std::vector<std::string> lines = server_.OutputLines("73q Lines ");
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(std::string::npos, lines.back().find("sort 536870919:2")) << lines.back();
  EXPECT_EQ("Summary 60", Cell(1, 1));
}

TEST_F(TableLoadTest, LocalSortByDate)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3)));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  ASSERT_TRUE(table_->SortByColumn(long(kDay), 0, 0));
  EXPECT_EQ("Summary 3", Cell(1, 1));
  EXPECT_EQ("Summary 1", Cell(3, 1));
  ASSERT_TRUE(table_->SortByColumn(long(kDay), 0, 1));
  EXPECT_EQ("Summary 1", Cell(1, 1));
}

TEST_F(TableLoadTest, TheModifyAllWindowLoadsNone)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3)));
  view_->SetWindowMode(5);
  EXPECT_TRUE(table_->LoadRows(0, 0, 1));
  EXPECT_EQ(0u, server_.OutputLines("73q Lines ").size());
  EXPECT_FALSE(table_->HasLoadedRows());
}

}  // namespace tableloadtest
}  // namespace tabletest
