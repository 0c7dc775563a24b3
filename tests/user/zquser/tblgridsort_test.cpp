// Local and server sorting of the table grid with the table field's typed
// sort keys, and the default and server sort lists.
#include <gtest/gtest.h>

#include "tblgridtest.h"

namespace tbltest {
namespace tblgridsorttest {

TEST_F(GridTest, KeysSortTypedValues) {
  static const struct {
    const char* what;
    std::vector<std::string> rows;  // "text|integer|date"
    long key;
    int ascending;
    const char* order;  // column 11 after the sort
  } kCases[] = {
      {"empty numbers first going up", {"a|5|", "b||", "c|-7|"}, 12, 1, "b,c,a"},
      {"and last going down", {"a|5|", "b||", "c|-7|"}, 12, 0, "a,c,b"},
      {"dates by value", {"a||03/01/2021", "b||12/31/2020", "c||1/2/2021"}, 13, 1, "b,c,a"},
      {"dates in any format", {"a||March 1, 2021", "b||12/31/2020", "c||January 2, 2021"}, 13, 1, "b,c,a"},
      {"unparsable dates by text", {"a||zz", "b||12/31/2020", "c||aa"}, 13, 1, "b,c,a"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    grid.RemoveAllRows();
    for (long k : {11L, 12L, 13L}) grid.RemoveColumn(k);
    Fill(c.rows);
    grid.ClearSortKeys();
    ASSERT_TRUE(grid.AddSortKey(c.key, c.ascending));
    grid.SortRows(0);
    EXPECT_EQ(c.order, Column(11));
  }
}

TEST_F(GridTest, CurrenciesGroupByCodeThenValue) {
  grid.currencyCodes.AddItem("USD");
  grid.currencyCodes.AddItem("");
  grid.currencyCodes.AddItem("EUR");
  grid.AddCurrencyColumn(1, 1, 0);
  const char* values[] = {"10 USD", "-5 EUR", "3 EUR", "-12 EUR", "-1 USD", "0 EUR"};
  unsigned long key = 1;
  for (const char* v : values) grid.SetCellText(key++, 1, v, 0);
  grid.AddSortKey(1, 1);
  grid.SortRows(0);
  EXPECT_EQ("-12 EUR,-5 EUR,0 EUR,3 EUR,-1 USD,10 USD", Column(1));
}

TEST_F(GridTest, HeaderClicksSortUpThenDown) {
  Fill({"b|2|", "c|1|", "a|3|"});
  grid.AddSortKey(12, 1);
  grid.SortRows(0);
  ASSERT_EQ("c,b,a", Column(11));
  // Column 11 is not the first key: the first click sorts up, the second down.
  Click(0, 1);
  EXPECT_EQ("a,b,c", Column(11));
  EXPECT_EQ(11, grid.GetSortKeyAt(0));
  EXPECT_EQ(12, grid.GetSortKeyAt(1));
  Click(0, 1);
  EXPECT_EQ("c,b,a", Column(11));
  EXPECT_EQ(0, grid.GetSortDirection(11));
  EXPECT_EQ(2, grid.GetSortKeyCount());
}

TEST_F(GridTest, AChunkedTableSortsOnTheServer) {
  Fill({"b|2|", "a|1|"});
  grid.SetChunking(1);
  grid.chunkStart = 40;
  grid.calls.clear();
  // A column of the source form: from chunk 0, sorted by the server.
  ASSERT_TRUE(grid.SortByColumn(11, 1, 1));
  EXPECT_EQ("SetChunkStart 0;ServerSort 11 1;Refresh 0 1 0;", grid.Calls());
  EXPECT_EQ("b,a", Column(11));
  // A column of the displaying form changes only the keys.
  grid.fromDisplayingForm = 1;
  ASSERT_TRUE(grid.SortByColumn(12, 1, 1));
  EXPECT_EQ("", grid.Calls());
  EXPECT_EQ("b,a", Column(11));
  EXPECT_EQ(12, grid.GetSortKeyAt(0));
  EXPECT_EQ(0, grid.SortByColumn(99, 1, 1));
}

TEST_F(GridTest, DefaultAndServerSortLists) {
  Fill({});
  CZQSortList list;
  TblSetDefaultSort(grid, {{11, 511, 2, 1}, {12, 512, 0, 0}, {13, 513, 1, 0}}, list);
  ASSERT_EQ(2, grid.GetSortKeyCount());
  EXPECT_EQ(13, grid.GetSortKeyAt(0));
  EXPECT_EQ(0, grid.GetSortDirection(11));
  CGNString text;
  list.ToText(text);
  EXPECT_STREQ("513d/1d,511d/2d", static_cast<const char*>(text));
  TblSetServerSort(list, 511, 1);
  list.ToText(text);
  EXPECT_STREQ("511d/1d,513d/1d", static_cast<const char*>(text));
}

TEST(SortKeys, TypedTexts) {
  CString key;
  EXPECT_TRUE(TblTimeSortKey("1:00:05 AM", key));
  EXPECT_EQ("3605", key.str());
  key = "kept";
  EXPECT_FALSE(TblTimeSortKey("noon-ish", key));
  EXPECT_EQ("kept", key.str());
  EXPECT_TRUE(TblDecimalSortKey("1,234.50", key));
  EXPECT_EQ("1234.50", key.str());
  EXPECT_TRUE(TblDateSortKey("1/2/2021", key));
  CString later;
  EXPECT_TRUE(TblDateSortKey("1/3/2021", later));
  EXPECT_EQ(atol(key) + 1, atol(later));
}

}  // namespace tblgridsorttest
}  // namespace tbltest
