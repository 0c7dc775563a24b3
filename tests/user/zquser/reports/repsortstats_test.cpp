// The report property sheet's Sort and Statistics pages on the test
// server's report forms: sort rows that close up, grouping over a leading
// run, "WEIGHT"; statistics checked against the form, the Expression
// list's entries inserted at the caret, compute-on codes kept or set.
#include <gtest/gtest.h>

#include "repproptest.h"
#include "repsort.h"
#include "repstats.h"

namespace repsortstatstest {

using namespace repproptest;

class RepSortStatsTest : public RepPropTest {};

int SortRow(int nFirstId, int nRow) { return nFirstId + nRow * 4; }

TEST_F(RepSortStatsTest, ClearedSortRowsCloseUpAndGroupingCoversALeadingRun)
{
  Bind("Rep");
  bool bRow2Enabled = true, bRow3Group = false;
  std::vector<bool> afterUncheck;
  Run(Style(CReportDefinition::kRecord), [&](HWND sheet) {
    HWND page = ShowPage(sheet, "Sort");
    EXPECT_EQ("(clear)", [&] {
      char text[64] = "";
      SendDlgItemMessageA(page, IDC_SORT_FIELD, CB_GETLBTEXT, 0, LPARAM(text));
      return std::string(text);
    }());
    ChooseText(page, SortRow(IDC_SORT_FIELD, 0), "Summary(8)");
    ChooseText(page, SortRow(IDC_SORT_FIELD, 1), "Region(536870913)");
    ChooseText(page, SortRow(IDC_SORT_FIELD, 2), "Owner(536870914)");
    ChooseText(page, SortRow(IDC_SORT_FIELD, 3), "WEIGHT");
    EXPECT_TRUE(Checked(page, SortRow(IDC_SORT_ASCENDING, 2)));
    Click(page, SortRow(IDC_SORT_DESCENDING, 2));
    // Checking row 4 checks the rows before it; unchecking row 2 the rows after.
    Click(page, SortRow(IDC_SORT_GROUP, 3));
    EXPECT_TRUE(Checked(page, SortRow(IDC_SORT_GROUP, 0)));
    EXPECT_TRUE(Checked(page, SortRow(IDC_SORT_GROUP, 2)));
    Click(page, SortRow(IDC_SORT_GROUP, 1));
    for (int i = 0; i < 4; ++i)
      afterUncheck.push_back(Checked(page, SortRow(IDC_SORT_GROUP, i)));
    Click(page, SortRow(IDC_SORT_GROUP, 2));
    Choose(page, SortRow(IDC_SORT_FIELD, 1), 0);
    bRow2Enabled = Enabled(page, SortRow(IDC_SORT_ASCENDING, 1)) || Enabled(page, SortRow(IDC_SORT_GROUP, 1));
    bRow3Group = Checked(page, SortRow(IDC_SORT_GROUP, 2));
    EXPECT_FALSE(Checked(page, SortRow(IDC_SORT_GROUP, 1)));
    EXPECT_EQ(-1, optionstest::Selected(page, SortRow(IDC_SORT_FIELD, 1)));
    optionstest::CloseWithOK(sheet);
  });
  EXPECT_EQ((std::vector<bool>{true, false, false, false}), afterUncheck);
  EXPECT_FALSE(bRow2Enabled);
  EXPECT_TRUE(bRow3Group);
  const CReportSort& sort = doc_->GetDefinition().m_sort;
  ASSERT_EQ(3, sort.GetCount());
  EXPECT_EQ(kRepSummary, sort.GetItem(0)->m_fieldId);
  EXPECT_EQ(kRepOwner, sort.GetItem(1)->m_fieldId);
  EXPECT_TRUE(sort.GetItem(1)->m_bDescending);
  EXPECT_EQ(99u, sort.GetItem(2)->m_fieldId);
  EXPECT_EQ(2, sort.GetGroupCount());
}

TEST_F(RepSortStatsTest, StoredSortShowsItsRowsAndGroups)
{
  Bind("Rep");
  for (int nGroups : {4, 5}) {
    SCOPED_TRACE(nGroups);
    CReportDefinition def = Style(CReportDefinition::kRecord);
    for (ZQInternalId id : {kRepSummary, kRepRegion, ZQInternalId(99), kRepOwner, kRepCount})
      def.m_sort.Add({id, id == kRepRegion});
    def.m_sort.SetGroupCount(nGroups);
    std::vector<std::string> fields;
    std::vector<bool> groups;
    bool bRegionDescending = false;
    Run(def, [&](HWND sheet) {
      HWND page = ShowPage(sheet, "Sort");
      for (int i = 0; i < CRepSort::kRows; ++i) {
        fields.push_back(SelectedText(page, SortRow(IDC_SORT_FIELD, i)));
        groups.push_back(Checked(page, SortRow(IDC_SORT_GROUP, i)));
      }
      bRegionDescending = Checked(page, SortRow(IDC_SORT_DESCENDING, 1));
    });
    EXPECT_EQ((std::vector<std::string>{"Summary(8)", "Region(536870913)", "WEIGHT", "Owner(536870914)", "Count(536870915)"}), fields);
    EXPECT_EQ((std::vector<bool>{true, true, true, true, nGroups == 5}), groups);
    EXPECT_TRUE(bRegionDescending);
  }
}

TEST_F(RepSortStatsTest, ExpressionsAreCheckedAgainstTheForm)
{
  Bind("Cost");
  static const struct {
    int operation;
    const char* expression;
    int message;
  } kCases[] = {
      {CStatAccumulator::kAverage, "'Due'", IDS_STAT_BAD_TYPE},
      {CStatAccumulator::kAverage, "'Cost.DATE'", IDS_STAT_BAD_TYPE},
      {CStatAccumulator::kSum, "$DATE$", IDS_STAT_BAD_TYPE},
      {CStatAccumulator::kSum, "'Amount' +", IDS_STAT_BAD_EXPRESSION},
      {CStatAccumulator::kCount, "", 0},
      {CStatAccumulator::kMaximum, "'Due'", 0},
      {CStatAccumulator::kAverage, "'Amount' * 2", 0},
      {CStatAccumulator::kAverage, "'Net.Cost.EUR'", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(c.message, CRepStats::CheckExpression(*doc_->GetForm(), c.operation, c.expression));
  }
}

// Average of a date is refused in a message box, nothing added; Count
// without an expression is taken; "Report" stores 6, a read 0 stays 0.
TEST_F(RepSortStatsTest, StatisticsRowsAddAndKeepTheirCodes)
{
  Bind("Cost");
  CReportDefinition def = Style(CReportDefinition::kRecord);
  CReportStatistic stored;
  stored.SetOperation(CStatAccumulator::kSum);
  stored.m_expression = "'536870916'";
  stored.m_displayLabel = stored.m_storedLabel = "Total";
  stored.m_nComputeOn = 0;
  def.m_statistics.Add(stored);
  std::string refused;
  std::vector<std::string> rows;
  bool bDefaults = false;
  Run(def, [&](HWND sheet) {
    HWND page = ShowPage(sheet, "Statistics");
    rows = ListTexts(GetDlgItem(page, IDC_STAT_LIST));
    bDefaults = SelectedText(page, IDC_STAT_OPERATION) == "Count" && Text(page, IDC_STAT_LABEL) == "Statistical result: " &&
                SelectedText(page, IDC_STAT_COMPUTE_ON) == "Report" && SelectedText(page, IDC_STAT_LAYOUT) == "Multiple Lines";
    ChooseText(page, IDC_STAT_OPERATION, "Average");
    EXPECT_FALSE(Enabled(page, IDC_STAT_ADD_AFTER));
    SetDlgItemTextA(page, IDC_STAT_EXPRESSION, "'Due'");
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_STAT_EXPRESSION, CBN_EDITCHANGE), LPARAM(GetDlgItem(page, IDC_STAT_EXPRESSION)));
    EXPECT_TRUE(Enabled(page, IDC_STAT_ADD_AFTER));
    ctltest::WhenWindowAppears("VU Zevavo Vida - Error", [&](HWND box) {
      refused = ctltest::TextOf(GetDlgItem(box, 0xFFFF));
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    Click(page, IDC_STAT_ADD_AFTER);
    EXPECT_EQ(1, SendDlgItemMessageA(page, IDC_STAT_LIST, LB_GETCOUNT, 0, 0));
    ChooseText(page, IDC_STAT_OPERATION, "Count");
    SetDlgItemTextA(page, IDC_STAT_EXPRESSION, "");
    Click(page, IDC_STAT_ADD_AFTER);
    EXPECT_EQ(2, SendDlgItemMessageA(page, IDC_STAT_LIST, LB_GETCOUNT, 0, 0));
    EXPECT_TRUE(ctltest::Shot(sheet, "repprop_stats_rows.png"));
    optionstest::CloseWithOK(sheet);
  });
  EXPECT_TRUE(bDefaults);
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(0u, rows[0].find("Sum\t 'Amount'\tTotal\tReport\tSingle Line")) << rows[0];
  EXPECT_EQ("The specified operation cannot be performed on the data type of the target in the expression. (ZQERR 327)",
            refused);
  const CReportStatisticList& statistics = doc_->GetDefinition().m_statistics;
  ASSERT_EQ(2, statistics.GetCount());
  EXPECT_EQ(0, statistics.GetItem(0)->m_nComputeOn);
  EXPECT_EQ(6, statistics.GetItem(1)->m_nComputeOn);
  EXPECT_EQ(CStatAccumulator::kCount, statistics.GetItem(1)->GetOperation());
  EXPECT_STREQ("Statistical result: ", statistics.GetItem(1)->m_displayLabel);
  EXPECT_EQ(CReportStatistic::kMultipleLines, statistics.GetItem(1)->m_nLayout);
}

// A choice in the Expression list goes in at the caret once the list is
// done (timer 7434); "(clear)" empties the expression.
TEST_F(RepSortStatsTest, ExpressionChoiceIsInsertedAtTheCaret)
{
  Bind("Cost");
  std::vector<std::string> entries;
  std::string inserted, keyword, cleared;
  Run(Style(CReportDefinition::kRecord), [&](HWND sheet) {
    HWND page = ShowPage(sheet, "Statistics");
    HWND combo = GetDlgItem(page, IDC_STAT_EXPRESSION);
    for (int i = 0; i < int(SendMessageA(combo, CB_GETCOUNT, 0, 0)); ++i) {
      char text[128] = "";
      SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
      entries.push_back(text);
    }
    auto choose = [&](const char* typed, int caret, const char* entry) {
      SetWindowTextA(combo, typed);
      SendMessageA(combo, CB_SETEDITSEL, 0, MAKELPARAM(caret, caret));
      SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
      const int i = int(SendMessageA(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(entry)));
      SendMessageA(combo, CB_SETCURSEL, WPARAM(i), 0);
      SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_STAT_EXPRESSION, CBN_SELCHANGE), LPARAM(combo));
      SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
      ctltest::Pump(100);
      return ctltest::TextOf(combo);
    };
    inserted = choose("1 +  * 2", 4, "Amount");
    keyword = choose("", 0, "KEYWORD.DATE");
    cleared = choose("'Amount'", 3, "(clear)");
  });
  EXPECT_EQ((std::vector<std::string>{"(clear)", "Cost.VALUE", "Cost.DATE", "Cost.USD", "Cost.EUR", "Net.Cost.VALUE",
                                      "Net.Cost.DATE", "Net.Cost.USD", "Net.Cost.EUR", "Due", "Amount",
                                      "KEYWORD.TIMESTAMP", "KEYWORD.TIME", "KEYWORD.DATE"}),
            entries);
  EXPECT_EQ("1 + 'Amount' * 2", inserted);
  EXPECT_EQ("$DATE$", keyword);
  EXPECT_EQ("", cleared);
}

TEST_F(RepSortStatsTest, StatisticsRowsMoveAroundAndDelete)
{
  Bind("Cost");
  CReportDefinition def = Style(CReportDefinition::kRecord);
  for (const char* label : {"A", "B", "C"}) {
    CReportStatistic s;
    s.m_displayLabel = s.m_storedLabel = label;
    s.m_nComputeOn = 6;
    def.m_statistics.Add(s);
  }
  Run(def, [&](HWND sheet) {
    HWND page = ShowPage(sheet, "Statistics");
    SelectRows(page, IDC_STAT_LIST, {0});
    Click(page, IDC_STAT_UP);
    SelectRows(page, IDC_STAT_LIST, {2});
    EXPECT_EQ("A", Text(page, IDC_STAT_LABEL));
    SelectRows(page, IDC_STAT_LIST, {1, 2});
    Click(page, IDC_STAT_DELETE);
    EXPECT_EQ(1, SendDlgItemMessageA(page, IDC_STAT_LIST, LB_GETSEL, 0, 0));
    optionstest::CloseWithOK(sheet);
  });
  const CReportStatisticList& statistics = doc_->GetDefinition().m_statistics;
  ASSERT_EQ(1, statistics.GetCount());
  EXPECT_STREQ("B", statistics.GetItem(0)->m_displayLabel);
}

}  // namespace repsortstatstest
