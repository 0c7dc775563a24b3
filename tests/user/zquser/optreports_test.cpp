// The Reports page of the Options dialog: the margin corrections and their
// messages, the separators quoted once in a local zq.ini and read back as
// typed, the "per" lists and a failed check that writes nothing.
#include <gtest/gtest.h>

#include "optionsres.h"
#include "optionstest.h"
#include "optreports.h"

namespace optreportstest {

using namespace optionstest;

class ReportsPageTest : public OptionsTest {
 protected:
  std::string Report(const char* key) { return Pref("Report", key); }
  std::string IniText() { return objlisttest::ReadFile(Home("zq.ini")); }
};

TEST(ReportMarginsTest, TooLittleRoomIsSplitEvenly) {
  static const struct {
    ReportMargins in, out;
    std::vector<int> messages;
  } kCases[] = {
      {{80, 66, 30, 20, 1, 1}, {80, 66, 20, 20, 1, 1}, {1526}},
      {{80, 66, 0, 0, 40, 30}, {80, 66, 0, 0, 30, 30}, {1525}},
      {{41, 6, 2, 0, 1, 1}, {41, 6, 0, 0, 0, 0}, {1526, 1525}},
      {{80, 66, 20, 20, 30, 31}, {80, 66, 20, 20, 30, 31}, {}},
  };
  for (const auto& c : kCases) {
    ReportMargins m = c.in;
    int messages[2] = {}, count = 0;
    CorrectReportMargins(m, messages, count);
    SCOPED_TRACE(c.in.left);
    EXPECT_EQ(c.messages, std::vector<int>(messages, messages + count));
    EXPECT_EQ(c.out.chars, m.chars);
    EXPECT_EQ(c.out.left, m.left);
    EXPECT_EQ(c.out.right, m.right);
    EXPECT_EQ(c.out.top, m.top);
    EXPECT_EQ(c.out.bottom, m.bottom);
  }
}

TEST_F(ReportsPageTest, MarginsLeavingTooLittleRoomAreCorrectedWithAMessage) {
  static const struct {
    const char *chars, *lines, *left, *right, *top, *bottom;
    bool printerPage;
    const char* message;
    const char *leftStored, *rightStored, *topStored, *bottomStored;
  } kCases[] = {
      {"80", "66", "30", "20", "1", "1", false,
       "Total number of characters per line between margins less than minimum of 40. \n", "20", "20", "1", "1"},
      {"80", "66", "0", "0", "40", "30", false, "Total number of lines between margins less than minimum of five.", "0",
       "0", "30", "30"},
      {"80", "66", "30", "20", "40", "30", true, nullptr, "30", "20", "40", "30"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.left) + "/" + c.top);
    app_.boxes.clear();
    Run([&](HWND sheet) {
      HWND page = ShowPage(sheet, "Reports");
      SetCheck(page, IDC_REP_PRINTER_PAGE, c.printerPage);
      EXPECT_EQ(!c.printerPage, Enabled(page, IDC_REP_CHARS));
      Type(page, IDC_REP_CHARS, c.chars);
      Type(page, IDC_REP_LINES, c.lines);
      Type(page, IDC_REP_LEFT, c.left);
      Type(page, IDC_REP_RIGHT, c.right);
      Type(page, IDC_REP_TOP, c.top);
      Type(page, IDC_REP_BOTTOM, c.bottom);
      CloseWithOK(sheet);
    });
    if (c.message) {
      ASSERT_EQ(1u, app_.boxes.size());
      EXPECT_EQ(c.message, app_.boxes[0]);
    } else {
      EXPECT_TRUE(app_.boxes.empty());
    }
    EXPECT_EQ(c.leftStored, Report("DefLeftMargin"));
    EXPECT_EQ(c.rightStored, Report("DefRightMargin"));
    EXPECT_EQ(c.topStored, Report("DefTopMargin"));
    EXPECT_EQ(c.bottomStored, Report("DefBottomMargin"));
    EXPECT_EQ(c.printerPage ? "1" : "0", Report("DefUsePrinterPage"));
  }
}

// Separators keep their outer blanks in a local zq.ini, stored once in
// quotes, so a second apply (after a later page refused) does not quote
// again; one written by earlier versions as "' '" still reads as a blank.
TEST_F(ReportsPageTest, ASeparatorOfOneBlankIsStoredQuotedOnceAndReadBackAsOneBlank) {
  SetSetting("Logging", "WorkflowLogEnabled", "1");
  SetSetting("Debug", "ActiveLinkFile", Home("missing\\workflow.log").c_str());
  UseUser("Demo");
  std::string shownColumn = "x", shownRecord = "x", shownTitle;
  bool refused = false;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Reports");
    shownColumn = Text(page, IDC_REP_COLUMN_SEP);
    shownRecord = Text(page, IDC_REP_RECORD_SEP);
    shownTitle = Text(page, IDC_REP_TITLE_SEP);
    Type(page, IDC_REP_RECORD_SEP, " | ");
    ShowPage(sheet, "Advanced");
    refused = PressOK(sheet);
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(refused);
  EXPECT_EQ(" ", shownColumn);
  EXPECT_EQ(" ", shownRecord);
  EXPECT_EQ("-", shownTitle);
  std::string ini = IniText();
  EXPECT_NE(std::string::npos, ini.find("ColumnSeparator=\" \"\r\n")) << ini;
  EXPECT_NE(std::string::npos, ini.find("RecordSeparator=\" | \"\r\n")) << ini;
  EXPECT_EQ(" ", Report("ColumnSeparator"));

  // The page opened again and applied as it shows.
  auto reopen = [&] {
    Run([&](HWND sheet) {
      HWND page = ShowPage(sheet, "Reports");
      shownColumn = Text(page, IDC_REP_COLUMN_SEP);
      shownRecord = Text(page, IDC_REP_RECORD_SEP);
      CloseWithOK(sheet);
    });
  };
  reopen();
  EXPECT_EQ(" ", shownColumn);
  EXPECT_EQ(" | ", shownRecord);

  // As earlier versions wrote them, past the ini layer.
  WritePrivateProfileStringA("Report", "ColumnSeparator", "' '", Home("zq.ini").c_str());
  WritePrivateProfileStringA("Report", "RecordSeparator", "'\"x\"'", Home("zq.ini").c_str());
  reopen();
  EXPECT_EQ(" ", shownColumn);
  EXPECT_EQ("\"x\"", shownRecord);
  // Left as shown, they stay as they were written.
  ini = IniText();
  EXPECT_NE(std::string::npos, ini.find("RecordSeparator='\"x\"'\r\n")) << ini;
}

// Another program on the same profile changes report settings while the
// sheet shows: OK writes the user's margin and keeps the other program's
// separator, size and list choice.
TEST_F(ReportsPageTest, OKKeepsWhatAnotherProgramChangedMeanwhile) {
  SetSetting("Report", "ColumnSeparator", ",");
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Reports");
    SetSetting("Report", "ColumnSeparator", ";");
    SetSetting("Report", "DefCharsPerLine", "120");
    SetSetting("Report", "DefTitlesPer", "8");
    Type(page, IDC_REP_LEFT, "2");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("2", Report("DefLeftMargin"));
  EXPECT_EQ(";", Report("ColumnSeparator"));
  EXPECT_EQ("120", Report("DefCharsPerLine"));
  EXPECT_EQ("8", Report("DefTitlesPer"));
}

TEST_F(ReportsPageTest, PerListsShowStoredValuesAndKeepThemWithoutAChoice) {
  SetSetting("Report", "DefTitlesPer", "7");
  SetSetting("Report", "DefPageBreakPer", "3");
  std::string titles, breaks = "x";
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Reports");
    titles = SelectedText(page, IDC_REP_TITLES_PER);
    breaks = SelectedText(page, IDC_REP_BREAK_PER);
    CloseWithOK(sheet);
  });
  EXPECT_EQ("Page", titles);
  EXPECT_EQ("", breaks);
  EXPECT_EQ("7", Report("DefTitlesPer"));
  EXPECT_EQ("3", Report("DefPageBreakPer"));
}

TEST_F(ReportsPageTest, AFailedCheckWritesNothing) {
  app_.boxes.clear();
  bool stayed = false;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Reports");
    Type(page, IDC_REP_COLUMN_SEP, ";");
    Type(page, IDC_REP_LEFT, "101");
    stayed = PressOK(sheet);
    if (stayed) PressCancel(sheet);
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("", Report("ColumnSeparator"));
  EXPECT_EQ("", Report("DefLeftMargin"));
}

}  // namespace optreportstest
