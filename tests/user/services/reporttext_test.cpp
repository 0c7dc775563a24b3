// The text formats as a reader sees them: Record's wrapped lines and
// request separators, Column rows with group columns left blank, cut and
// wrapped cells, Compressed Text without page parts, header and title
// placement, the status history table, masked passwords and currency
// parts.
#include <algorithm>
#include <clocale>

#include "reportenginetest.h"
#include "csvalfmt.h"
#include "mbutil.h"

namespace reporttexttest {

class ReportTextTest : public ReportEngineTest {
protected:
  void OpenLong()
  {
    form_ = Open(*qdk_, "Long");
    ASSERT_TRUE(form_);
  }
};

TEST_F(ReportTextTest, RecordWrapsAtWordsAndIndentsContinuations)
{
  OpenLong();
  CReportDefinition def = PlainLayout(CReportDefinition::kRecord, 40);
  def.m_nLeftMargin = 2;
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 20));
  def.m_requestSeparator = "=";
  ASSERT_TRUE(Run(def));
  const std::vector<std::string> expected = {
      "  Summary : alpha bravo charlie delta ",
      "     echo foxtrot golf hotel india",
      "     juli",
      "  " + std::string(38, '='),
  };
  EXPECT_EQ(expected, Lines());
  // The first line holds at most the 38 characters of the text width, each
  // continuation line five blanks and at most 29.
  for (size_t i = 1; i + 1 < expected.size(); ++i)
    EXPECT_LE(Lines()[i].size(), 5u + 29u);
}

// A style file sets each margin on its own: margins that leave the line
// no room are corrected as the Page Setup page corrects them (40
// characters between them, split evenly), so every line holds text; a
// narrow line of a style's own choice stays.
TEST_F(ReportTextTest, MarginsThatLeaveNoRoomAreFittedToTheLine)
{
  OpenLong();
  static const struct {
    const char* items;  // the style's "Report: " items
    int nChars, nLeft, nRight;  // the line and margins it is written with
  } kCases[] = {
      {"10=40\x01" "11=5000\x01", 40, 0, 0},
      {"10=60\x01" "11=30\x01" "12=30\x01", 60, 10, 10},
      {"10=60\x01" "12=4096\x01", 60, 10, 10},
      {"10=40\x01" "11=2\x01", 40, 2, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.items);
    CReportDefinition fitted = PlainLayout(CReportDefinition::kRecord);
    CZQStatusList status;
    ASSERT_TRUE(fitted.ParseReportLine(CGNString((std::string("Report: \x01") + c.items).c_str()), status));
    fitted.m_columns.Add(ReportColumn(kRepSummary, "Summary", 20));
    ASSERT_TRUE(Run(fitted));
    const std::vector<std::string> lines = Lines();

    CReportDefinition plain = PlainLayout(CReportDefinition::kRecord, c.nChars);
    plain.m_nLeftMargin = c.nLeft;
    plain.m_nRightMargin = c.nRight;
    plain.m_columns.Add(ReportColumn(kRepSummary, "Summary", 20));
    ASSERT_TRUE(Run(plain));
    EXPECT_EQ(Lines(), lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::string(size_t(c.nLeft), ' ') + "Summary : alpha bravo", lines[0].substr(0, size_t(c.nLeft) + 21));
    EXPECT_LT(lines.size(), 6u);
  }
}

TEST_F(ReportTextTest, RecordWithoutSeparatorLeavesOneEmptyLinePerRequest)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kRecord);
  def.m_columns.Add(ReportColumn(kRepSummary, "S", 10));
  def.m_columns.Add(ReportColumn(kRepCount, "", 10));
  ASSERT_TRUE(Run(def, Requests({1, 2})));
  EXPECT_EQ((std::vector<std::string>{"S : first", "1", "", "S : second", "2", ""}), Lines());
}

TEST_F(ReportTextTest, ColumnShowsAGroupColumnOnlyWhereItsGroupStarts)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kColumn);
  def.m_columns.Add(ReportColumn(kRepRegion, "Region", 8));
  def.m_columns.Add(ReportColumn(kRepOwner, "Owner", 6));
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 10));
  def.m_sort.Add(CReportSortItem{kRepRegion, false});
  def.m_sort.Add(CReportSortItem{kRepOwner, false});
  def.m_sort.SetGroupCount(2);
  ASSERT_TRUE(Run(def));
  EXPECT_EQ((std::vector<std::string>{
                "East     Ann    first",
                "                second",  // nothing changed
                "         Bob    third",   // the owner changed, the region did not
                "West     Bob    fourth",
            }),
            Lines());
}

TEST_F(ReportTextTest, ColumnTitlesAndUnderlineOnEachPage)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kColumn);
  def.m_nTitlesPer = CReportDefinition::kBreakPage;
  def.m_columnSeparator = "|";
  def.m_nLinesPerPage = 4;
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 7));
  def.m_columns.Add(ReportColumn(kRepCount, "Count", 3));
  ASSERT_TRUE(Run(def, Requests({1, 2, 3})));
  EXPECT_EQ((std::vector<std::string>{"Summary|Cou", "-------|---", "first  |1", "second |2",
                                      "Summary|Cou", "-------|---", "third  |3"}),
            Lines());
}

TEST_F(ReportTextTest, LongFieldsAreCutOrWrappedToTheirColumns)
{
  OpenLong();
  CReportDefinition def = PlainLayout(CReportDefinition::kColumn);
  def.m_columns.Add(ReportColumn(536870913, "Note", 20));
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 24));
  def.m_bTruncate = true;
  ASSERT_TRUE(Run(def));
  EXPECT_EQ((std::vector<std::string>{"abcdefghijklmnopqrst alpha bravo charlie delt"}), Lines());

  // Wrapped, the longer cell goes on and the other is blank beside it.
  def.m_bTruncate = false;
  ASSERT_TRUE(Run(def));
  EXPECT_EQ((std::vector<std::string>{
                "abcdefghijklmnopqrst alpha bravo charlie",
                "uvwxyzABCDEFGHIJKLMN delta echo foxtrot golf",
                "OPQRSTUVWX           hotel india juli",
            }),
            Lines());
}

// Form "Cells": summaries exactly the column's width, one beyond it, none,
// with a tab, with a line end and with blanks to wrap at.
class ReportCellsTest : public ReportTextTest {
protected:
  ReportCellsTest()
  {
    extra_ = "form Cells\nfield 1 char Request ID\nfield 8 char Summary\nfield 536870913 char Note\n"
             "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
             "entry\n8 abcde\n536870913 x\n"
             "entry\n8 abcdef\n536870913 y\n"
             "entry\n536870913 z\n"
             "entry\n8 a\\tb\n536870913 w\n"
             "entry\n8 ab\\ncd\n536870913 v\n"
             "entry\n8 ab cd ef\n536870913 uvwxyz\n";
    pszForm_ = "Cells";
  }
};

// Cells that fit their width go as they are, the others are cut or
// wrapped; a row longer than the line goes on at the line's width (the
// cut falls inside the row's text), after the left margin. The file holds
// the same lines.
TEST_F(ReportCellsTest, CellsFitTheirWidthAndRowsTheLine)
{
  static const struct {
    bool bTruncate;
    int nChars, nLeft;
    std::vector<std::string> lines;
  } kCases[] = {
      {false, 80, 0,
       {"abcde|x", "abcde|y", "f    |", "     |z", "a    |w", "   b |", "ab   |v", "cd   |", "ab cd|uvw", "ef   |xyz"}},
      {true, 80, 0, {"abcde|x", "abcde|y", "     |z", "a\tb  |w", "ab\r c|v", "ab cd|uvw"}},
      {false, 7, 0,
       {"abcde|x", "abcde|y", "f    |", "     |z", "a    |w", "   b |", "ab   |v", "cd   |", "ab cd|u", "vw",
        "ef   |x", "yz"}},
      {false, 9, 2,
       {"  abcde|x", "  abcde|y", "  f    |", "       |z", "  a    |w", "     b |", "  ab   |v", "  cd   |",
        "  ab cd|u", "  vw", "  ef   |x", "  yz"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.bTruncate ? "cut" : "wrapped") + " in " + std::to_string(c.nChars) + " after " +
                 std::to_string(c.nLeft));
    CReportDefinition def = PlainLayout(CReportDefinition::kColumn, c.nChars);
    def.m_nLeftMargin = c.nLeft;
    def.m_columnSeparator = "|";
    def.m_bTruncate = c.bTruncate;
    def.m_columns.Add(ReportColumn(kRepSummary, "", 5));
    def.m_columns.Add(ReportColumn(536870913, "", 3));
    ASSERT_TRUE(Run(def));
    EXPECT_EQ(c.lines, Lines());
    const std::string path = home_ / "cells.rep";
    ASSERT_TRUE(Run(def, CZQEntryListList(), path.c_str()));
    std::string file;
    for (const std::string& line : c.lines)
      file += line + "\r\n";
    EXPECT_EQ(file, ReadAll(path));
  }
}

TEST_F(ReportTextTest, CompressedTextHasNoPageParts)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kCompressed);
  def.m_title = "Title";
  def.m_header = "Header";
  def.m_footer = "Footer";
  def.m_nTopMargin = 2;
  def.m_nBottomMargin = 2;
  def.m_nLinesPerPage = 5;
  def.m_nPageBreakPer = CReportDefinition::kBreakRequest;
  def.m_columnSeparator = ";";
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 10));
  def.m_columns.Add(ReportColumn(kRepOwner, "Owner", 10));
  ASSERT_TRUE(Run(def, Requests({1, 2, 3, 4})));
  EXPECT_EQ((std::vector<std::string>{"first;Ann", "second;Ann", "third;Bob", "fourth;Bob"}), Lines());
}

TEST_F(ReportTextTest, HeaderLinesBeyondTheTopMarginAreDropped)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kRecord);
  def.m_header = "one\\ntwo\\nthree";
  def.m_nTopMargin = 2;
  def.m_columns.Add(ReportColumn(kRepSummary, "", 10));
  ASSERT_TRUE(Run(def, Requests({1})));
  EXPECT_EQ((std::vector<std::string>{"one", "two", "first", ""}), Lines());
}

TEST_F(ReportTextTest, TitleIsCentredInTheTextWidth)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kColumn, 40);
  def.m_nLeftMargin = 2;
  def.m_title = "Report $PAGE$";
  def.m_columns.Add(ReportColumn(kRepSummary, "", 10));
  ASSERT_TRUE(Run(def, Requests({1})));
  // The split line holds the margin (L = 2 + 8); (38 - 10) / 2 blanks go in
  // front and the line is written after the margin once more.
  const std::string title = std::string(2 + 14 + 2, ' ') + "Report 1";
  EXPECT_EQ((std::vector<std::string>{"", "", title, "", "", "  first"}), Lines());
}

// Margins that leave one column and characters two bytes wide: each line
// takes one whole character (a line that took nothing looped for ever).
TEST_F(ReportTextTest, ATitleOfWideCharactersInOneColumnEndsAndIsNeverSplit)
{
  ASSERT_NE(setlocale(LC_ALL, ".932"), nullptr);
  InitMbutilExt(5);
  const std::string a = "\x82\xa0", b = "\x82\xa2";  // double-byte characters
  CReportDefinition def = PlainLayout(CReportDefinition::kColumn, 40);
  def.m_nLeftMargin = 20;
  def.m_nRightMargin = 19;
  def.m_title = (a + b).c_str();
  def.m_columns.Add(ReportColumn(kRepSummary, "", 10));
  const bool bRan = Run(def, Requests({1}));
  setlocale(LC_ALL, "C");
  InitMbutilExt(0);
  ASSERT_TRUE(bRan);
  // Each character on a line of its own, after the blanks.
  std::vector<std::string> shown;
  for (const std::string& line : Lines()) {
    const size_t text = line.find_first_not_of(' ');
    if (text != std::string::npos)
      shown.push_back(line.substr(text));
  }
  EXPECT_NE(std::find(shown.begin(), shown.end(), a), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), b), shown.end());
}

TEST_F(ReportTextTest, StatusHistoryIsATableWithOneLinePerStatus)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kRecord, 200);
  def.m_columns.Add(ReportColumn(kRepHistory, "History", 10));
  ASSERT_TRUE(Run(def, Requests({1})));
  CGNString at1000, at2000;
  FormatDateTimeValue(1000, 2, at1000, 0);
  FormatDateTimeValue(2000, 2, at2000, 0);
  const std::string blanks(30, ' ');
  EXPECT_EQ((std::vector<std::string>{
                "History : ",
                "   New        Ann" + std::string(27, ' ') + "   " + static_cast<const char*>(at1000),
                "   Assigned   " + blanks + "   ",
                "   Closed     Bob" + std::string(27, ' ') + "   " + static_cast<const char*>(at2000),
                "",
            }),
            Lines());
}

TEST_F(ReportTextTest, CellsOfPasswordsHistoryAndCurrencyParts)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kCompressed);
  def.m_columnSeparator = "|";
  def.m_columns.Add(ReportColumn(CReportEngine::kPasswordFieldId, "", 10));
  CReportColumn user = ReportColumn(kRepHistory, "", 10);
  user.m_nStatusIndex = 2;
  user.m_nStatusPart = 0;
  def.m_columns.Add(user);
  for (int part : {1, 2, 4, 4}) {
    CReportColumn price = ReportColumn(kRepPrice, "", 10);
    price.m_bPartGiven = true;
    price.m_nCurrencyPart = part;
    price.m_currencyCode = def.m_columns.GetCount() == 4 ? "EUR" : "JPY";
    def.m_columns.Add(price);
  }
  ASSERT_TRUE(Run(def, Requests({1, 3})));
  EXPECT_EQ((std::vector<std::string>{"**********|Bob|12.50|USD|11.25 EUR|1800 JPY", "**********|||||"}), Lines());
}

TEST_F(ReportTextTest, ThePreviewShowsTheLayoutWithoutRequests)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kRecord);
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 10));
  def.m_columns.Add(ReportColumn(kRepCount, "", 10));
  def.m_sort.Add(CReportSortItem{kRepCount, false});
  CReportStatistic total;
  total.m_storedLabel = "Total";
  total.m_nComputeOn = 6;
  def.m_statistics.Add(total);
  const int nQueries = ListQueries();
  ASSERT_TRUE(engine_.PreviewReportLayout(Connection(), *form_, def, runStatus_));
  // Titles alone, the separator, and the statistics' labels without values.
  EXPECT_EQ((std::vector<std::string>{"Summary :", "", "", "Total "}), Lines());
  EXPECT_EQ(nQueries, ListQueries());
  EXPECT_EQ(0, engine_.m_nEntryCount);
}

}  // namespace reporttexttest
