// The report property sheet on a report document of the test server's
// forms: the user's defaults for a new style, the pages in their order
// (a screenshot of each), the Page Setup limits, the column-width check on
// leaving a page, the Fields page's lists (currency parts and status
// history, adding, moving) and the General page's name.
#include <gtest/gtest.h>

#include <algorithm>

#include "dialoganswerer.h"
#include "repfields.h"
#include "repproptest.h"

namespace repproptests {

using namespace repproptest;

class RepPropSheetTest : public RepPropTest {};

// A style never laid out takes the preferences of section "Report".
TEST_F(RepPropSheetTest, NewStyleTakesThePreferenceDefaults)
{
  Bind("Rep");
  static const struct {
    const char *key, *value, *restore;
    int chars, lines, top, bottom, left, right;
    const char *column, *request, *title;
    int titlesPer, breakPer;
  } kCases[] = {
      {nullptr, nullptr, nullptr, 90, 70, 1, 1, 0, 0, " ", " ", "-", 2, 2},
      {"ColumnSeparator", "", "2xF@t9EWl~3`8-", 90, 70, 1, 1, 0, 0, "", " ", "-", 2, 2},
      {"DefTitlesPer", "6", "7", 90, 70, 1, 1, 0, 0, " ", " ", "-", 1, 2},
      {"DefTitlesPer", "3", "7", 90, 70, 1, 1, 0, 0, " ", " ", "-", 0, 2},
      {"DefPageBreakPer", "6", "7", 90, 70, 1, 1, 0, 0, " ", " ", "-", 2, 1},
      {"DefTopMargin", "40", "1", 90, 70, 32, 1, 0, 0, " ", " ", "-", 2, 2},
      {"DefLeftMargin", "30", "0", 90, 70, 1, 1, 25, 0, " ", " ", "-", 2, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key ? std::string(c.key) + "=" + c.value : "no preferences");
    if (c.key)
      Pref(c.key, c.value);
    CRepProp sheet;
    sheet.SetDocument(doc_.get());
    CReportDefinition def;
    def.m_nFormat = CReportDefinition::kColumn;
    def.m_bTruncate = true;
    sheet.LoadDefaults(def);
    const CReportDefinition& d = sheet.GetDefinition();
    EXPECT_EQ(c.chars, d.m_nCharsPerLine);
    EXPECT_EQ(c.lines, d.m_nLinesPerPage);
    EXPECT_EQ(c.top, d.m_nTopMargin);
    EXPECT_EQ(c.bottom, d.m_nBottomMargin);
    EXPECT_EQ(c.left, d.m_nLeftMargin);
    EXPECT_EQ(c.right, d.m_nRightMargin);
    EXPECT_STREQ(c.column, d.m_columnSeparator);
    EXPECT_STREQ(c.request, d.m_requestSeparator);
    EXPECT_STREQ(c.title, d.m_titleSeparator);
    EXPECT_EQ(c.titlesPer, d.m_nTitlesPer);
    EXPECT_EQ(c.breakPer, d.m_nPageBreakPer);
    EXPECT_EQ(0, d.m_nOrientation);
    EXPECT_FALSE(d.m_bTruncate);
    EXPECT_EQ(CReportDefinition::kColumn, d.m_nFormat);
    if (c.key)
      Pref(c.key, c.restore);
  }
  // A style laid out before keeps every value.
  Pref("DefCharsPerLine", "120");
  CReportDefinition laid = Style(CReportDefinition::kRecord);
  laid.m_nCharsPerLine = 77;
  laid.m_columnSeparator = "|";
  CRepProp sheet;
  sheet.SetDocument(doc_.get());
  sheet.LoadDefaults(laid);
  EXPECT_TRUE(sheet.GetDefinition().Equals(laid));
}

TEST_F(RepPropSheetTest, PagesComeInOrderAndOKHandsTheStyleToTheDocument)
{
  Bind("Rep");
  CReportDefinition def = Style(CReportDefinition::kRecord);
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 20));
  std::vector<std::string> titles;
  std::string caption;
  const INT_PTR result = Run(def, [&](HWND sheet) {
    caption = ctltest::TextOf(sheet);
    titles = optionstest::TabTitles(sheet);
    EXPECT_EQ("&Apply", ctltest::TextOf(GetDlgItem(sheet, 0x3021)));
    static const char* const kShots[] = {"repprop_fields.png", "repprop_general.png", "repprop_sort.png",
                                         "repprop_stats.png", "repprop_pagesetup.png"};
    for (size_t i = 0; i < titles.size() && i < 5; ++i) {
      ShowPage(sheet, titles[i].c_str());
      ctltest::Pump(50);
      EXPECT_TRUE(ctltest::Shot(sheet, kShots[i]));
    }
    HWND general = ShowPage(sheet, "General");
    Type(general, IDC_GEN_COMMENT, "the monthly one");
    optionstest::CloseWithOK(sheet);
  });
  EXPECT_EQ("Properties - Sales", caption);
  EXPECT_EQ((std::vector<std::string>{"Fields", "General", "Sort", "Statistics", "Page Setup"}), titles);
  EXPECT_EQ(IDOK, result);
  EXPECT_STREQ("the monthly one", doc_->GetDefinition().m_comment);
  EXPECT_TRUE(doc_->IsModified());
}

TEST_F(RepPropSheetTest, PageSetupCorrectsSizesBeyondTheLimits)
{
  Bind("Rep");
  static const struct {
    const char *chars, *lines, *left, *right;
    std::vector<std::string> shown;
    int nChars, nLines, nLeft, nRight;
  } kCases[] = {
      {"30", "70", "5", "5", {"Error|Total number of characters per line between margins less than minimum of 40.  (ZQERR 1526)"},
       40, 70, 0, 0},
      {"90", "5000", "0", "0",
       {"Error|Total number of characters per line including margins is greater than maximum of 4096.  (ZQERR 1527)"},
       90, 4096, 0, 0},
      {"90", "6", "0", "0", {"Error|Total number of lines between margins less than minimum of five. (ZQERR 1525)"}, 90,
       6, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.chars) + " by " + c.lines);
    ctltest::DialogAnswerer answerer;
    std::string shownChars;
    Run(Style(CReportDefinition::kRecord), [&](HWND sheet) {
      HWND page = ShowPage(sheet, "Page Setup");
      Type(page, IDC_PS_CHARS, c.chars);
      Type(page, IDC_PS_LINES, c.lines);
      Type(page, IDC_PS_LEFT, c.left);
      Type(page, IDC_PS_RIGHT, c.right);
      ShowPage(sheet, "General");
      shownChars = Text(page, IDC_PS_CHARS);
      optionstest::CloseWithOK(sheet);
    });
    std::vector<std::string> shown;
    for (const std::string& s : answerer.shown)
      shown.push_back(s.substr(0, s.find("\r\n")));
    EXPECT_EQ(c.shown, shown);
    EXPECT_EQ(std::to_string(c.nChars), shownChars);
    EXPECT_EQ(c.nChars, working_.m_nCharsPerLine);
    EXPECT_EQ(c.nLines, working_.m_nLinesPerPage);
    EXPECT_EQ(c.nLeft, working_.m_nLeftMargin);
    EXPECT_EQ(c.nRight, working_.m_nRightMargin);
  }
}

// Four columns of 30 with a separator of three on 90 characters are
// narrowed to 19 after the question; forty cannot be.
TEST_F(RepPropSheetTest, ColumnsTooWideAreNarrowedOrRefused)
{
  Bind("Rep");
  CReportDefinition def = Style(CReportDefinition::kColumn);
  def.m_nTopMargin = 1;
  def.m_columnSeparator = "   ";
  for (int i = 0; i < 4; ++i)
    def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 30));
  app_.answer = IDOK;
  std::vector<std::string> widths;
  Run(def, [&](HWND sheet) {
    ShowPage(sheet, "General");
    HWND fields = ShowPage(sheet, "Fields");
    for (const std::string& row : ListTexts(GetDlgItem(fields, IDC_FLD_SELECTED)))
      widths.push_back(row.substr(row.rfind('\t') + 1));
    optionstest::CloseWithOK(sheet);
  });
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("Columns are too wide to fit into one report line. Click \n'OK' to adjust each column width automatically.",
            app_.boxes[0]);
  EXPECT_EQ((std::vector<std::string>{"19", "19", "19", "19"}), widths);
  ASSERT_EQ(4, working_.m_columns.GetCount());
  EXPECT_EQ(19, working_.m_columns.GetItem(3)->m_nWidth);

  CReportDefinition many = def;
  for (int i = 4; i < 40; ++i)
    many.m_columns.Add(ReportColumn(kRepSummary, "Summary", 30));
  ctltest::DialogAnswerer answerer;
  bool bStayed = false;
  Run(many, [&](HWND sheet) {
    HWND fields = CurrentPage(sheet);
    ShowPage(sheet, "General");
    bStayed = CurrentPage(sheet) == fields;
  });
  EXPECT_TRUE(bStayed);
  ASSERT_EQ(1u, answerer.shown.size());
  EXPECT_EQ(0u, answerer.shown[0].find(
                    "Error|Too many columns (fields). Ensure that all column titles fit into one report line."));
}

TEST_F(RepPropSheetTest, LeavingPageSetupWithColumnsThatCannotFitResetsTheFormat)
{
  Bind("Rep");
  CReportDefinition def = Style(CReportDefinition::kRecord);
  def.m_columnSeparator = "   ";
  for (int i = 0; i < 40; ++i)
    def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 30));
  ctltest::DialogAnswerer answerer;
  bool bStayed = false, bRecord = false;
  Run(def, [&](HWND sheet) {
    HWND page = ShowPage(sheet, "Page Setup");
    Click(page, IDC_PS_COLUMN);
    ShowPage(sheet, "General");
    bStayed = CurrentPage(sheet) == page;
    bRecord = Checked(page, IDC_PS_RECORD);
  });
  EXPECT_TRUE(bStayed);
  EXPECT_TRUE(bRecord);
  ASSERT_EQ(2u, answerer.shown.size());
  EXPECT_EQ(0u, answerer.shown[1].find("Warning|The report format is reset to Record."));
}

// Each currency field is followed by its parts, the status history by the
// user and time of each status; a part row keeps its part and code, also
// under a label with a point.
TEST_F(RepPropSheetTest, FieldListShowsPartsAndAddsThemWithTheirCodes)
{
  Bind("Cost");
  std::vector<std::string> names, selected;
  Run(Style(CReportDefinition::kRecord), [&](HWND sheet) {
    HWND page = CurrentPage(sheet);
    names = ListNames(GetDlgItem(page, IDC_FLD_LIST));
    for (const char* name : {"  Cost.EUR", "Cost", "  Net.Cost.EUR", "  Net.Cost.DATE"}) {
      SelectRows(page, IDC_FLD_LIST, {RowOf(page, IDC_FLD_LIST, name)});
      SelectRows(page, IDC_FLD_SELECTED, {});
      EXPECT_TRUE(Enabled(page, IDC_FLD_ADD_AFTER));
      Click(page, IDC_FLD_ADD_AFTER);
    }
    selected = ListNames(GetDlgItem(page, IDC_FLD_SELECTED));
    EXPECT_TRUE(ctltest::Shot(sheet, "repprop_fields_parts.png"));
    optionstest::CloseWithOK(sheet);
  });
  const std::vector<std::string> cost = {"Cost", "  Cost.VALUE", "  Cost.TYPE", "  Cost.DATE", "  Cost.USD", "  Cost.EUR"};
  ASSERT_GE(names.size(), cost.size());
  auto at = std::find(names.begin(), names.end(), "Cost");
  ASSERT_NE(names.end(), at);
  EXPECT_EQ(cost, std::vector<std::string>(at, at + 6));
  EXPECT_EQ((std::vector<std::string>{"  Cost.EUR", "  Cost", "  Net.Cost.EUR", "  Net.Cost.DATE"}), selected);
  const CReportColumnList& columns = doc_->GetDefinition().m_columns;
  ASSERT_EQ(4, columns.GetCount());
  static const struct {
    int part;
    const char *code, *title;
  } kColumns[] = {{4, "EUR", "Cost.EUR"}, {0, "", "Cost"}, {4, "EUR", "Net.Cost.EUR"}, {3, "", "Net.Cost.DATE"}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kColumns[i].title);
    EXPECT_EQ(kColumns[i].part, columns.GetItem(i)->m_nCurrencyPart);
    EXPECT_STREQ(kColumns[i].code, columns.GetItem(i)->m_currencyCode);
    EXPECT_STREQ(kColumns[i].title, columns.GetItem(i)->m_title);
    EXPECT_TRUE(columns.GetItem(i)->m_bPartGiven);
    EXPECT_EQ(20, columns.GetItem(i)->m_nWidth);
  }
}

TEST_F(RepPropSheetTest, StatusHistoryPartsAndEditedLabelsAndWidths)
{
  Bind("Rep");
  std::vector<std::string> statusRows;
  Run(Style(CReportDefinition::kRecord), [&](HWND sheet) {
    HWND page = CurrentPage(sheet);
    statusRows = ListNames(GetDlgItem(page, IDC_FLD_LIST));
    SelectRows(page, IDC_FLD_LIST, {RowOf(page, IDC_FLD_LIST, "  Assigned.TIME")});
    Click(page, IDC_FLD_ADD_AFTER);
    SelectRows(page, IDC_FLD_SELECTED, {0});
    EXPECT_EQ("Assigned.TIME", Text(page, IDC_FLD_LABEL));
    TypeAndLeave(page, IDC_FLD_LABEL, "Assigned at");
    TypeAndLeave(page, IDC_FLD_WIDTH, "12");
    SelectRows(page, IDC_FLD_SELECTED, {});
    EXPECT_FALSE(Enabled(page, IDC_FLD_LABEL));
    EXPECT_EQ("", Text(page, IDC_FLD_LABEL));
    optionstest::CloseWithOK(sheet);
  });
  auto at = std::find(statusRows.begin(), statusRows.end(), "  New.USER");
  ASSERT_NE(statusRows.end(), at);
  EXPECT_EQ((std::vector<std::string>{"  New.USER", "  New.TIME", "  Assigned.USER", "  Assigned.TIME", "  Closed.USER",
                                      "  Closed.TIME"}),
            std::vector<std::string>(at, at + std::min<ptrdiff_t>(6, statusRows.end() - at)));
  const CReportColumnList& columns = doc_->GetDefinition().m_columns;
  ASSERT_EQ(1, columns.GetCount());
  EXPECT_EQ(kRepHistory, columns.GetItem(0)->m_fieldId);
  EXPECT_EQ(1, columns.GetItem(0)->m_nStatusIndex);
  EXPECT_EQ(1, columns.GetItem(0)->m_nStatusPart);
  EXPECT_STREQ("Assigned at", columns.GetItem(0)->m_title);
  EXPECT_EQ(12, columns.GetItem(0)->m_nWidth);
}

// Up on the first row puts it last, Down on the last puts it first;
// Remove selects the row at the anchor.
TEST_F(RepPropSheetTest, MovingAndRemovingSelectedFields)
{
  Bind("Rep");
  CReportDefinition def = Style(CReportDefinition::kRecord);
  def.m_columns.Add(ReportColumn(kRepSummary, "A", 10));
  def.m_columns.Add(ReportColumn(kRepRegion, "B", 10));
  def.m_columns.Add(ReportColumn(kRepOwner, "C", 10));
  std::vector<std::vector<std::string>> steps;
  Run(def, [&](HWND sheet) {
    HWND page = CurrentPage(sheet);
    HWND list = GetDlgItem(page, IDC_FLD_SELECTED);
    auto labels = [&] {
      std::vector<std::string> out;
      for (const std::string& row : ListTexts(list))
        out.push_back(row.substr(row.find('\t') + 1, 1));
      return out;
    };
    SelectRows(page, IDC_FLD_SELECTED, {0});
    Click(page, IDC_FLD_UP);
    steps.push_back(labels());
    EXPECT_EQ(1, SendMessageA(list, LB_GETSEL, 2, 0));
    Click(page, IDC_FLD_DOWN);
    steps.push_back(labels());
    SelectRows(page, IDC_FLD_SELECTED, {1, 2});
    Click(page, IDC_FLD_REMOVE);
    steps.push_back(labels());
    EXPECT_EQ(1, SendMessageA(list, LB_GETSEL, 0, 0));
    optionstest::CloseWithOK(sheet);
  });
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"B", "C", "A"}, {"A", "B", "C"}, {"A"}}), steps);
  ASSERT_EQ(1, doc_->GetDefinition().m_columns.GetCount());
}

TEST_F(RepPropSheetTest, AddAllAsksWhetherToClearFirst)
{
  Bind("Long");
  CReportDefinition def = Style(CReportDefinition::kRecord);
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 10));
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
    app_.answer = answer;
    app_.boxes.clear();
    std::vector<std::string> names;
    Run(def, [&](HWND sheet) {
      HWND page = CurrentPage(sheet);
      Click(page, IDC_FLD_ADD_ALL);
      names = ListNames(GetDlgItem(page, IDC_FLD_SELECTED));
    });
    ASSERT_EQ(1u, app_.boxes.size());
    EXPECT_EQ("All fields including those already selected will be added. Do you want to clear the selected fields "
              "first?",
              app_.boxes[0]);
    EXPECT_EQ(answer == IDYES ? 3u : 4u, names.size());
  }
}

TEST_F(RepPropSheetTest, GeneralPageKeepsANameThatIsCleared)
{
  Bind("Rep");
  std::string shownName;
  Run(Style(CReportDefinition::kRecord), [&](HWND sheet) {
    HWND page = ShowPage(sheet, "General");
    shownName = Text(page, IDC_GEN_NAME);
    Type(page, IDC_GEN_NAME, "");
    Type(page, IDC_GEN_COMMENT, "kept");
    optionstest::CloseWithOK(sheet);
  });
  EXPECT_EQ("Sales", shownName);
  EXPECT_STREQ("Sales", working_.m_name);
  EXPECT_STREQ("kept", working_.m_comment);
  // The temporary style shows no name.
  Run(Style(CReportDefinition::kRecord, "<< New Style >>"), [&](HWND sheet) {
    shownName = Text(ShowPage(sheet, "General"), IDC_GEN_NAME);
  });
  EXPECT_EQ("", shownName);
}

}  // namespace repproptests
