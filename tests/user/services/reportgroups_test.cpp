// Groups and statistics in the text formats: the counts of nested groups in
// their order, statistics that never print, the hours form of a sum of
// time differences, statistics in a column or on their own line, labels
// with the group's values, and the warning for NULL values.
#include "reportenginetest.h"

namespace reportgroupstest {

CReportStatistic Statistic(int nOperation, const char* pszExpression, const char* pszLabel, int nComputeOn,
                           int nLayout = CReportStatistic::kSingleLine)
{
  CReportStatistic s;
  s.SetOperation(nOperation);
  s.m_expression = pszExpression;
  s.m_storedLabel = pszLabel;
  s.m_nComputeOn = nComputeOn;
  s.m_nLayout = nLayout;
  return s;
}

// Compressed Text of the summaries, grouped by the sort fields.
CReportDefinition Grouped(std::initializer_list<ZQInternalId> groups)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kCompressed);
  def.m_columns.Add(ReportColumn(kRepSummary, "", 10));
  for (ZQInternalId id : groups)
    def.m_sort.Add(CReportSortItem{id, false});
  def.m_sort.SetGroupCount(int(groups.size()));
  return def;
}

class ReportGroupsTest : public ReportEngineTest {};

TEST_F(ReportGroupsTest, NestedGroupCountsPrintInnermostFirstAndTheReportCountOnce)
{
  CReportDefinition def = Grouped({kRepRegion, kRepOwner});
  def.m_statistics.Add(Statistic(CStatAccumulator::kCount, "", "All", 6));
  def.m_statistics.Add(Statistic(CStatAccumulator::kCount, "", "Region count", 1));
  def.m_statistics.Add(Statistic(CStatAccumulator::kCount, "", "Owner count", 2));
  ASSERT_TRUE(Run(def));
  EXPECT_EQ((std::vector<std::string>{
                "first", "second",                                                  // no break
                "Owner count 2 ", "", "third",                                      // the owner changed
                "Owner count 1 ", "Region count 3 ", "", "fourth",                  // the region changed
                "Owner count 1 ", "Region count 1 ", "All 4 ",                      // the end
            }),
            Lines());
}

TEST_F(ReportGroupsTest, AStatisticComputedOnNothingNeverPrints)
{
  CReportDefinition def = Grouped({kRepRegion});
  def.m_statistics.Add(Statistic(CStatAccumulator::kCount, "", "Never", 0));
  ASSERT_TRUE(Run(def));
  EXPECT_EQ((std::vector<std::string>{"first", "second", "third", "fourth"}), Lines());
}

TEST_F(ReportGroupsTest, ASumOfTimeDifferencesShowsHours)
{
  for (const char* pszLabel : {"Total time %:%", "Total time"}) {
    SCOPED_TRACE(pszLabel);
    CReportDefinition def = Grouped({});
    def.m_statistics.Add(Statistic(CStatAccumulator::kSum, "'Closed' - 'Opened'", pszLabel, 6));
    ASSERT_TRUE(Run(def, Requests({1, 2})));
    EXPECT_EQ((std::vector<std::string>{"first", "second", "Total time 1:30:00 "}), Lines());
    EXPECT_TRUE(Shown().empty());
  }
  // The number and text forms by marker.
  CReportDefinition def = Grouped({});
  def.m_statistics.Add(Statistic(CStatAccumulator::kSum, "'Count'", "n=%#% of 100% %*%", 6));
  ASSERT_TRUE(Run(def, Requests({1, 2})));
  EXPECT_EQ("n=3 of 100% %*% ", Lines().back());
}

TEST_F(ReportGroupsTest, ANullValueIsLeftOutAndWarnedOf)
{
  CReportDefinition def = Grouped({});
  def.m_statistics.Add(Statistic(CStatAccumulator::kSum, "'Closed' - 'Opened'", "Total time", 6));
  ASSERT_TRUE(Run(def, Requests({1, 3})));
  EXPECT_EQ("Total time 1:00:00 ", Lines().back());
  ASSERT_EQ(1u, Shown().size());
  EXPECT_EQ(0u, Shown()[0].find("1 "));
  EXPECT_NE(std::string::npos, Shown()[0].find("One or more fields in the statistic operation had a NULL value."));
}

TEST_F(ReportGroupsTest, ColumnStatisticsGoUnderTheirColumnOrOnALineOfTheirOwn)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kColumn);
  def.m_columns.Add(ReportColumn(kRepSummary, "", 8));
  def.m_columns.Add(ReportColumn(kRepCount, "", 8));
  def.m_statistics.Add(Statistic(CStatAccumulator::kSum, "'Count'", "Sum", 6, CReportStatistic::kColumn));
  def.m_statistics.Add(Statistic(CStatAccumulator::kMaximum, "'Count'", "Max", 6, CReportStatistic::kColumn));
  def.m_statistics.Add(Statistic(CStatAccumulator::kCount, "'Region'", "Regions", 6, CReportStatistic::kColumn));
  ASSERT_TRUE(Run(def, Requests({1, 2})));
  EXPECT_EQ((std::vector<std::string>{"first    1", "second   2", "         Sum 3", "         Max 2",
                                      "Regions 2 "}),
            Lines());
}

TEST_F(ReportGroupsTest, ALabelNamesTheValuesOfTheGroupsLastRequest)
{
  CReportDefinition def = Grouped({kRepOwner});
  def.m_statistics.Add(Statistic(CStatAccumulator::kCount, "", "$Owner$ has", 1));
  def.m_statistics.Add(Statistic(CStatAccumulator::kCount, "", "$Nobody$ and $536870913$", 1));
  ASSERT_TRUE(Run(def));
  EXPECT_EQ((std::vector<std::string>{"first", "second", "Ann has 2 $Nobody$ and East 2 ", "", "third", "fourth",
                                      "Bob has 2 $Nobody$ and West 2 "}),
            Lines());
}

TEST_F(ReportGroupsTest, APageBreakPerRequestPutsTheFooterBeforeEachFurtherRequest)
{
  CReportDefinition def = Grouped({});
  def.m_nFormat = CReportDefinition::kRecord;
  def.m_footer = "-- $PAGE$ --";
  def.m_nBottomMargin = 1;
  def.m_nLinesPerPage = 5;
  def.m_nPageBreakPer = CReportDefinition::kBreakRequest;
  def.m_statistics.Add(Statistic(CStatAccumulator::kCount, "", "Count", 6));
  ASSERT_TRUE(Run(def, Requests({1, 2})));
  EXPECT_EQ((std::vector<std::string>{"first", "", "", "", "-- 1 --", "second", "", "Count 2 ", "", "-- 2 --"}),
            Lines());
}

}  // namespace reportgroupstest
