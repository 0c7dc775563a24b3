// Report definitions: the style-file and macro texts byte for byte, the
// reading of every key with its bounds, the sort and statistics lines, the
// whole-body reader (names, comments, failures), files read in binary with
// CR LF line ends, the separators as output writes them, texts between
// their display and stored forms against a form, and the value of a
// statistic's expression for one request.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "csqualtest.h"
#include "csrepdef.h"
#include "zfcentlst.h"
#include "zfclist.h"

namespace csrepdeftest {

std::string S(const CGNString& s) { return std::string(s, s.GetLength()); }

// "Sales": 80 characters, one column (field 8, "Owner", 20 wide), grouped
// on field 8 descending, then field 3 ascending.
CReportDefinition Sales()
{
  CReportDefinition def;
  def.m_name = "Sales";
  def.m_nCharsPerLine = 80;
  CReportColumn owner;
  owner.m_fieldId = 8;
  owner.m_title = "Owner";
  owner.m_nWidth = 20;
  def.m_columns.Add(owner);
  def.m_sort.Add(CReportSortItem{8, true});
  def.m_sort.Add(CReportSortItem{3, false});
  def.m_sort.SetGroupCount(1);
  return def;
}

const char kSalesFile[] =
    "Sales\nReport: \x01" "1=1\x01" "3=Sales\x01" "4=\x01" "5=\x01" "6=\x01" "13=\x01" "23=0\x01" "7=-1\x01"
    "10=80\x01" "8=1\x01" "9=1\x01" "11=0\x01" "12=0\x01" "20=8\x01" "16=-\x01" "17=\x01" "18=1\x01" "19=7\x01"
    "2=8\x03\x03Owner\x03" "0\x03" "20\x02\x01\n"
    "report-sort: 1|2|8\\2|3\\1|\nStatistics: \nend\n";

TEST(ReportDefinitionText, SalesStyleFileAndMacroForm)
{
  const CReportDefinition def = Sales();
  EXPECT_EQ(std::string(kSalesFile), S(def.FormatReportDefinition()));

  const std::string macro = S(def.FormatReportLineForMacro());
  EXPECT_EQ(0u, macro.find("\x01" "21=1\x01" "1=1\x01" "3=Sales\x01"));
  EXPECT_EQ(std::string::npos, macro.find("end\n"));
  EXPECT_EQ(std::string::npos, macro.find("Sales\n"));

  // Format 4 stays 4 in a style file and becomes 1 in a macro; 5 and 7
  // are 1 in both.
  static const struct {
    int format, inFile, inMacro;
  } kFormats[] = {{2, 2, 2}, {3, 3, 3}, {4, 4, 1}, {5, 1, 1}, {7, 1, 1}};
  for (const auto& c : kFormats) {
    SCOPED_TRACE(c.format);
    CReportDefinition d = Sales();
    d.m_nFormat = c.format;
    EXPECT_NE(std::string::npos, S(d.FormatReportDefinition()).find("\x01" "1=" + std::to_string(c.inFile) + "\x01"));
    EXPECT_EQ(0u, S(d.FormatReportLineForMacro()).find("\x01" "21=1\x01" "1=" + std::to_string(c.inMacro) + "\x01"));
  }
}

TEST(ReportDefinitionText, StyleFileReadInBinaryWithCrLf)
{
  TempHome home;
  std::string onDisk = kSalesFile;
  for (size_t i = 0; (i = onDisk.find('\n', i)) != std::string::npos; i += 2)
    onDisk.insert(i, "\r");
  onDisk += "first line\r\nsecond line";
  const std::string path = home / "Sales.zqr";
  std::ofstream(path, std::ios::binary) << onDisk;

  CReportDefinition def;
  CZQStatusList status;
  ASSERT_TRUE(def.ReadReportDefinitionFile(CGNString(path.c_str()), status));
  CReportDefinition expected = Sales();
  // A comment of several lines comes back whole.
  expected.m_comment = "first line\r\nsecond line";
  EXPECT_TRUE(def.Equals(expected)) << S(def.FormatReportDefinition());
  EXPECT_FALSE(def.ReadReportDefinitionFile(CGNString((home / "missing.zqr").c_str()), status));
}

// The value one "Report: " item leaves in a fresh definition.
struct KeyCase {
  const char* item;
  int CReportDefinition::*member;
  int value;
};

TEST(ReportDefinitionText, ReportLineKeys)
{
  using D = CReportDefinition;
  static const KeyCase kCases[] = {
      {"10=20", &D::m_nCharsPerLine, 40},   {"10=5000", &D::m_nCharsPerLine, 4096},
      {"10=100", &D::m_nCharsPerLine, 100}, {"10=-1", &D::m_nCharsPerLine, -1},
      {"10=-2", &D::m_nCharsPerLine, 40},   {"1=7", &D::m_nFormat, 1},
      {"1=4", &D::m_nFormat, 4},            {"1=5", &D::m_nFormat, 5},
      {"19=0", &D::m_nTitlesPer, 2},        {"19=7", &D::m_nTitlesPer, 2},
      {"19=9", &D::m_nTitlesPer, 2},        {"19=6", &D::m_nTitlesPer, 1},
      {"19=8", &D::m_nTitlesPer, 0},        {"20=1", &D::m_nPageBreakPer, 3},
      {"20=5", &D::m_nPageBreakPer, 7},     {"20=0", &D::m_nPageBreakPer, 2},
      {"21=1", &D::m_nKind, 0},             {"21=2", &D::m_nKind, 1},
      {"21=3", &D::m_nKind, -1},            {"30=2", &D::m_nLocation, 2},
      {"23=1", &D::m_nOrientation, 1},      {"7=66", &D::m_nLinesPerPage, 66},
      // Bounded within the Page Setup page's limits.
      {"7=99999", &D::m_nLinesPerPage, 4096}, {"8=-5", &D::m_nTopMargin, 0},
      {"11=123456", &D::m_nLeftMargin, 4096}, {"x=1", &D::m_nFormat, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.item);
    CReportDefinition def;
    CZQStatusList status;
    ASSERT_TRUE(def.ParseReportLine(CGNString((std::string("Report: ") + c.item + "\x01").c_str()), status));
    EXPECT_EQ(c.value, def.*c.member);
  }

  static const struct {
    const char* item;
    bool truncate;
  } kTruncate[] = {{"18=1", false}, {"18=2", true}, {"18=0", true}};
  for (const auto& c : kTruncate) {
    SCOPED_TRACE(c.item);
    CReportDefinition def;
    CZQStatusList status;
    def.ParseReportLine(CGNString((std::string("Report: ") + c.item).c_str()), status);
    EXPECT_EQ(c.truncate, def.m_bTruncate);
  }

  // Keys of other texts and items without "=" change nothing; a text may
  // hold "="; a line without its prefix is refused.
  CReportDefinition def;
  CZQStatusList status;
  ASSERT_TRUE(def.ParseReportLine(CGNString("Report: 3=Other\x01" "14=x\x01" "15=y\x01" "24=1\x01" "29=2\x01"
                                            "31=4\x01" "noequals\x01" "4=a=b\x01" "22=Att"),
                                  status));
  EXPECT_TRUE(def.m_name.IsEmpty());
  EXPECT_EQ("a=b", S(def.m_title));
  EXPECT_EQ("Att", S(def.m_locationText));
  CReportDefinition fresh;
  fresh.m_title = "a=b";
  fresh.m_locationText = "Att";
  EXPECT_TRUE(def.Equals(fresh));
  EXPECT_FALSE(def.ParseReportLine(CGNString("Report:1=2"), status));
  EXPECT_EQ(1, def.m_nFormat);
}

TEST(ReportDefinitionText, Columns)
{
  static const struct {
    const char* text;
    unsigned long id;
    int index, part, currencyPart;
    const char* code;
    bool given;
    int width;
    const char* format;  // written back
  } kCases[] = {
      {"15\x03  2 1\x03When\x03" "0\x03" "12", 15, 2, 1, 0, "", false, 12, "15\x03  2 1\x03When\x03" "0\x03" "12"},
      {"15\x03\x03When\x03" "0\x03" "12", 15, -1, -1, 0, "", false, 12, "15\x03\x03When\x03" "0\x03" "12"},
      {"536870918\x03 4 EUR\x03Price\x03" "0\x03" "9", 536870918, -1, -1, 4, "EUR", true, 9,
       "536870918\x03 4 EUR\x03Price\x03" "0\x03" "9"},
      {"536870918\x03 2\x03" "Code\x03" "0\x03" "3", 536870918, -1, -1, 2, "", true, 3,
       "536870918\x03 2\x03" "Code\x03" "0\x03" "3"},
      // Widths within 1 and 4096; pieces beyond the fifth ignored.
      {"8\x03\x03T\x03" "0\x03" "0", 8, -1, -1, 0, "", false, 1, "8\x03\x03T\x03" "0\x03" "1"},
      {"8\x03\x03T\x03" "0\x03" "99999\x03more", 8, -1, -1, 0, "", false, 4096, "8\x03\x03T\x03" "0\x03" "4096"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.format);
    CReportColumn col;
    col.Parse(CGNString(c.text));
    EXPECT_EQ(c.id, col.m_fieldId);
    EXPECT_EQ(c.index, col.m_nStatusIndex);
    EXPECT_EQ(c.part, col.m_nStatusPart);
    EXPECT_EQ(c.currencyPart, col.m_nCurrencyPart);
    EXPECT_EQ(c.code, S(col.m_currencyCode));
    EXPECT_EQ(c.given, col.m_bPartGiven);
    EXPECT_EQ(c.width, col.m_nWidth);
    EXPECT_EQ(c.format, S(col.Format()));
  }
}

TEST(ReportDefinitionText, SortLine)
{
  static const struct {
    const char* text;
    bool result;
    int items, groups;
  } kCases[] = {
      {"report-sort: 1|2|8\\2|3\\1|", true, 2, 1},
      // The item count is not checked.
      {"report-sort: 0|7|8\\2|", true, 1, 0},
      // An item without "\": false, earlier items kept.
      {"report-sort: 1|3|8\\2|3|4\\1|", false, 1, 1},
      {"report-sort 1|1|8\\2|", false, 0, 0},
      // Group counts within the items and 5; nothing large allocated.
      {"report-sort: 999999999|", true, 0, 0},
      {"report-sort: 9|6|1\\1|2\\1|3\\1|4\\1|5\\1|6\\1|", true, 6, 5},
      {"report-sort: 3|1|8\\1|", true, 1, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CReportSort sort;
    EXPECT_EQ(c.result, sort.ParseSortLine(CGNString(c.text)));
    EXPECT_EQ(c.items, sort.GetCount());
    EXPECT_EQ(c.groups, sort.GetGroupCount());
    EXPECT_EQ(c.groups, sort.GetGroupValues().GetCount());
  }
  CReportSort sort;
  sort.ParseSortLine(CGNString("report-sort: 1|2|8\\2|3\\1|"));
  EXPECT_EQ("report-sort: 1|2|8\\2|3\\1|", S(sort.FormatSortLine()));

  // The API's sort list, rebuilt on each call; a copy exports its own.
  ZQSortList* pList = sort.ExportSortList();
  ASSERT_NE(nullptr, pList);
  ASSERT_EQ(2u, pList->numItems);
  EXPECT_EQ(8u, pList->items[0].fieldId);
  EXPECT_EQ(2u, pList->items[0].sortOrder);
  EXPECT_EQ(3u, pList->items[1].fieldId);
  EXPECT_EQ(1u, pList->items[1].sortOrder);
  CReportSort copy(sort);
  copy.RemoveAt(0);
  EXPECT_EQ(1u, copy.ExportSortList()->numItems);
  EXPECT_EQ(2u, sort.ExportSortList()->numItems);
  EXPECT_EQ(0u, CReportSort().ExportSortList()->numItems);
}

TEST(ReportDefinitionText, StatisticsLine)
{
  CReportStatisticList list;
  CZQStatusList status;
  ASSERT_TRUE(list.ParseStatisticsLine(
      CGNString("Statistics: 2\x02'8'\x02Total $8$\x02" "3\x02" "6\x02\x01" "1\x02\x02" "Count\x02" "2\x01"
                "9\x02x\x02\x02\x02\x02"),
      status));
  ASSERT_EQ(3, list.GetCount());
  static const struct {
    int operation, layout, computeOn;
    const char* expression;
    const char* label;
  } kItems[] = {
      {CStatAccumulator::kSum, CReportStatistic::kColumn, 6, "'8'", "Total $8$"},
      {CStatAccumulator::kCount, CReportStatistic::kMultipleLines, 0, "", "Count"},
      {CStatAccumulator::kCount, CReportStatistic::kSingleLine, 0, "x", ""},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CReportStatistic& s = *list.GetItem(i);
    EXPECT_EQ(kItems[i].operation, s.GetOperation());
    EXPECT_EQ(kItems[i].layout, s.m_nLayout);
    EXPECT_EQ(kItems[i].computeOn, s.m_nComputeOn);
    EXPECT_EQ(kItems[i].expression, S(s.m_expression));
    EXPECT_EQ(kItems[i].label, S(s.m_storedLabel));
    EXPECT_EQ(kItems[i].label, S(s.m_displayLabel));
  }
  EXPECT_EQ("Statistics: 2\x02'8'\x02Total $8$\x02" "3\x02" "6\x02\x01" "1\x02\x02" "Count\x02" "2\x02" "0\x02\x01"
            "1\x02x\x02\x02" "1\x02" "0\x02\x01",
            S(list.FormatStatisticsLine()));

  EXPECT_TRUE(list.ParseStatisticsLine(CGNString("Statistics: "), status));
  EXPECT_EQ(0, list.GetCount());
  list.Add(CReportStatistic());
  EXPECT_FALSE(list.ParseStatisticsLine(CGNString("Stats: 1\x02"), status));
  EXPECT_EQ(0, list.GetCount());
}

TEST(ReportDefinitionText, WholeBody)
{
  static const struct {
    const char* text;
    bool result;
    const char* name;
    const char* comment;
    int sortItems, statistics, charsPerLine;
  } kCases[] = {
      {"", true, "", "", 0, 0, -1},
      // The name may follow the "Report: " line; the sort and statistics
      // lines before it are read as such.
      {"Report: 10=90\nStatistics: 1\x02\x02" "C\x02\x01\nreport-sort: 0|1|8\\1|\nLate\nend\nnote", true, "Late",
       "note", 1, 1, 90},
      // Lines before "end" that are none of the kinds are passed over;
      // "endless" starts the comment; each later line joins it.
      {"N\rstray\rReport: 10=50\rendless\r\rone\rReport: 10=60\rtwo", true, "N", "one\r\ntwo", 0, 0, 60},
      // A bad sort item stops the reading; what came before stays.
      {"N\nReport: 10=70\nreport-sort: 0|1|8|\nReport: 10=80\n", false, "N", "", 0, 0, 70},
      // "end" before any name is the name.
      {"end\nmore\n", true, "end", "", 0, 0, -1},
      // Lines end at the first CR or LF, whichever comes: LF lines before a
      // comment with CR LF in it stay apart.
      {"M\nReport: 10=60\nend\none\r\ntwo", true, "M", "one\r\ntwo", 0, 0, 60},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CReportDefinition def = Sales();
    CZQStatusList status;
    EXPECT_EQ(c.result, def.ParseReportDefinition(CGNString(c.text), status));
    EXPECT_EQ(c.name, S(def.m_name));
    EXPECT_EQ(c.comment, S(def.m_comment));
    EXPECT_EQ(c.sortItems, def.m_sort.GetCount());
    EXPECT_EQ(c.statistics, def.m_statistics.GetCount());
    EXPECT_EQ(c.charsPerLine, def.m_nCharsPerLine);
  }
  // A name longer than a name type is cut at 254 bytes.
  CReportDefinition def;
  CZQStatusList status;
  def.ParseReportDefinition(CGNString((std::string(300, 'n') + "\nend\n").c_str()), status);
  EXPECT_EQ(254u, def.m_name.GetLength());
}

// A text value holding the item separator or a line break is written
// without them: kept, they would end the item or the line and read back
// what follows as a forged item (here a column), and every rewrite would
// add another.
TEST(ReportDefinitionText, ValuesCannotForgeItems)
{
  static const struct {
    const char* name;
    const char* title;
    const char* writtenName;
    const char* writtenTitle;
  } kCases[] = {
      {"\x01" "2=n", "T", "\x01" "2=n", "T"},
      {"N", "a\x01" "2=x\x01", "N", "a2=x"},
      {"N", "one\r\n2=x", "N", "one2=x"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    CReportDefinition def;
    def.m_name = c.name;
    def.m_title = c.title;
    CZQStatusList status;
    CReportDefinition once, twice;
    ASSERT_TRUE(once.ParseReportDefinition(def.FormatReportDefinition(), status));
    EXPECT_EQ(0, once.m_columns.GetCount());
    EXPECT_EQ(c.writtenName, S(once.m_name));
    EXPECT_EQ(c.writtenTitle, S(once.m_title));
    ASSERT_TRUE(twice.ParseReportDefinition(once.FormatReportDefinition(), status));
    EXPECT_EQ(S(once.FormatReportDefinition()), S(twice.FormatReportDefinition()));
  }
}

TEST(ReportDefinitionSeparators, Prepared)
{
  static const struct {
    const char* name;
    int format, chars, left, right;
    const char* column;
    const char* title;
    const char* request;
    std::vector<int> widths;
    const char* effectiveColumn;
    const char* underline;
    const char* effectiveRequest;
  } kCases[] = {
      {"tab word", 1, 20, 0, 0, "tab", "-", "", {3, 2}, "\t", "---\t--", ""},
      {"TAB word", 1, 20, 0, 0, "TAB", "-", "", {3}, "\t", "---", ""},
      {"tab escape", 1, 20, 0, 0, "\\t", "=+", "", {3, 4}, "\t", "=+=\t=+=+", ""},
      {"line feed to blank", 1, 20, 0, 0, "a\\nb", "", "", {2}, "a b", "", ""},
      {"underline cut at the running width", 1, 20, 0, 0, " | ", "abc", "", {4, 2}, " | ", "abca | ab", ""},
      {"request width by margins", 1, 12, 3, 4, " ", "", "*-", {2}, " ", "", "*-*-*\r\n"},
      {"request width by columns", 2, 80, 0, 0, "||", "", "=", {3, 2}, "||", "", "=======\r\n"},
      {"leading line feed", 1, 45, 20, 20, " ", "", "\\nab\\n\\ncd", {1}, " ", "",
       "\r\n\r\nababa\r\n\r\ncdcdc\r\n"},
      {"no columns", 1, 80, 0, 0, " ", "-", "=", {}, " ", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CReportDefinition def;
    def.m_nFormat = c.format;
    def.m_nCharsPerLine = c.chars;
    def.m_nLeftMargin = c.left;
    def.m_nRightMargin = c.right;
    def.m_columnSeparator = c.column;
    def.m_titleSeparator = c.title;
    def.m_requestSeparator = c.request;
    for (int w : c.widths) {
      CReportColumn col;
      col.m_nWidth = w;
      def.m_columns.Add(col);
    }
    def.PrepareSeparators();
    EXPECT_EQ(c.effectiveColumn, S(def.m_effectiveColumnSeparator));
    EXPECT_EQ(c.underline, S(def.m_titleUnderline));
    EXPECT_EQ(c.effectiveRequest, S(def.m_effectiveRequestSeparator));
  }

  // Never more than 1024 characters; nothing while the line is unset.
  CReportDefinition wide;
  wide.m_nCharsPerLine = 4096;
  wide.m_requestSeparator = "-";
  wide.m_titleSeparator = "=";
  CReportColumn col;
  col.m_nWidth = 4000;
  wide.m_columns.Add(col);
  wide.PrepareSeparators();
  EXPECT_EQ(1024u, wide.m_titleUnderline.GetLength());
  EXPECT_EQ(1026u, wide.m_effectiveRequestSeparator.GetLength());
  wide.m_nFormat = CReportDefinition::kColumn;
  wide.PrepareSeparators();
  EXPECT_EQ(1026u, wide.m_effectiveRequestSeparator.GetLength());
  CReportDefinition unset;
  unset.m_columnSeparator = "tab";
  unset.PrepareSeparators();
  EXPECT_EQ(" ", S(unset.m_effectiveColumnSeparator));
}

TEST(SavedReportList, EntriesAndLookups)
{
  CSavedReportList list;
  CReportDefinition a = Sales(), b;
  b.m_name = "Monthly";
  b.m_nKind = 1;
  b.m_comment = "note";
  ASSERT_TRUE(list.AddEntry(a, CGNString("C:\\r"), CGNString("Sales.zqr")));
  ASSERT_TRUE(list.InsertEntry(0, b, CGNString("C:\\c"), CGNString("Monthly.rpt")));
  a.m_name = "Changed";  // the list holds copies
  EXPECT_EQ(2, list.GetCount());
  EXPECT_STREQ("Monthly", list.GetName(0));
  EXPECT_EQ(1, list.GetKind(0));
  EXPECT_STREQ("note", list.GetComment(0));
  EXPECT_STREQ("C:\\r", list.GetFolder(1));
  EXPECT_STREQ("Sales.zqr", list.GetFileName(1));
  EXPECT_EQ(1, list.FindByName("Sales"));
  EXPECT_EQ(-1, list.FindByName("sales"));
  EXPECT_EQ(nullptr, list.GetName(2));
  EXPECT_EQ(-1, list.GetKind(-1));
  EXPECT_EQ(nullptr, list.GetComment(5));
  list.RemoveAt(7);
  list.RemoveAt(0);
  EXPECT_STREQ("Sales", list.GetName(0));
  list.Clear();
  EXPECT_EQ(0, list.GetCount());
}

}  // namespace csrepdeftest
