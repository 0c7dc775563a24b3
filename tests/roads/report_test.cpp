// The report road as a person walks it on a fresh profile: Tickets searched
// by a typed owner, both requests found chosen in the results list, the
// toolbar's Reporting button, a new style of every field from Report > New,
// then from the Report menu: Export To > File through the file dialog (the
// file's bytes compared whole; the name's ending chooses the format),
// Export To > Application (the report handed over DDE to the program that
// "dde.ini" names), Save As (the style file's bytes, and the saved style
// used again in a new report window), Preview (the screen report, whose
// drawn lines are read back from its pixels) and Print on the suite's
// PostScript test printer. The report and preview windows put their own
// menus on the main window's bar, and File > Exit there ends the program.
// report_preview.png beside this file is the preview's screenshot.
#include <algorithm>
#include <sstream>

#include "roadshot.h"
#include "roadsteps.h"
#include "roadtest.h"
#include "testpaths.h"
#include "testprinter.h"

namespace reportroad {

constexpr unsigned kOwner = 536870913;
constexpr int kReporting = 7306;  // the form toolbar's Reporting button
constexpr int kHorzBar = 7501;    // the screen report view's own scroll bar
constexpr int kLineGap = 2;       // blank rows that may lie inside a drawn line
// The Save Report Style As dialog's name box and comment.
constexpr int kStyleName = 9522, kStyleComment = 9526;
// The report list in the report window's upper pane.
constexpr int kStyleList = 9420;
// The program "dde.ini" names: the report tests' receiving program, which
// writes what it was sent to its journal.
constexpr char kDdeService[] = "ZQRoadSheet";

// The screen report's view in the active MDI window: the window that holds
// the view's own scroll bars.
HWND ScreenReportView(HWND main)
{
  HWND frame = road::ActiveMdiChild(main);
  struct Look {
    HWND found;
  } look{nullptr};
  if (frame)
    EnumChildWindows(
        frame,
        [](HWND w, LPARAM l) -> BOOL {
          char cls[16] = "";
          GetClassNameA(w, cls, sizeof cls);
          if (_stricmp(cls, "ScrollBar") != 0 || GetDlgCtrlID(w) != kHorzBar)
            return TRUE;
          reinterpret_cast<Look*>(l)->found = GetParent(w);
          return FALSE;
        },
        LPARAM(&look));
  return look.found;
}

// The lines of text drawn in the window's client area: bands of rows that
// hold a dark pixel, top to bottom, each with its first and last row and
// the last column with a dark pixel. A gap of a row or two belongs to its
// line (the dot of an "i").
struct Band {
  int top, bottom, right;
};
std::vector<Band> DrawnLines(HWND window)
{
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int w = client.right, h = client.bottom;
  const std::vector<DWORD> pixels = road::StillPixels(RECT{origin.x, origin.y, origin.x + w, origin.y + h});
  std::vector<Band> bands;
  for (int y = 0; y < h && !pixels.empty(); ++y) {
    int right = -1;
    for (int x = 0; x < w; ++x) {
      const DWORD p = pixels[size_t(y) * size_t(w) + size_t(x)];
      if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 96)
        right = x;
    }
    if (right < 0)
      continue;
    if (bands.empty() || y - bands.back().bottom - 1 > kLineGap)
      bands.push_back(Band{y, y, right});
    else
      bands.back() = Band{bands.back().top, y, std::max(bands.back().right, right)};
  }
  return bands;
}

// The lines of a report's text that are not blank.
std::vector<std::string> TextLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.find_first_not_of(' ') != std::string::npos)
      lines.push_back(line);
  }
  return lines;
}

std::string DdeJournal() { return zqtest::ScratchPath("report-dde-journal.txt"); }

// A fresh profile with what the report road needs of it: the report
// styles' folder ("zqcmds" in the home folder, where the program looks by
// default), reports to other programs switched on in "zq.ini", and
// "dde.ini" naming one program that reads comma-separated reports: the
// receiving program, started by its "Path" when it does not answer, told
// to open the report file and then to end.
road::Profile ReportProfile()
{
  road::Profile profile;
  profile.folders.push_back("zqcmds");
  profile.files.push_back({"zq.ini", "[Report]\r\nDDEAppEnable=1\r\n"});
  profile.files.push_back({"dde.ini", std::string("[Road Sheet]\r\nApplication=") + kDdeService +
                                          "\r\nTopic=Reports\r\nXFRDATA=File\r\nPath=\"" +
                                          zqtest::BesideTest("zqddereceiver.exe") + "\" \"" + DdeJournal() + "\" " +
                                          kDdeService + " Reports\r\nFormat=csv\r\ncommand1=[open(%f)]\r\n"
                                          "command2=[quit]\r\n"});
  return profile;
}

class ReportRoad : public ::testing::Test {
protected:
  // zquser on a fresh profile, Tickets searched by the owner ana (two
  // requests), and the report window opened on them from the toolbar.
  void SetUp() override
  {
    ASSERT_NE(main_, nullptr);
    HWND view = road::OpenSearch(r_, main_, "Tickets");
    ASSERT_NE(view, nullptr);
    HWND results = road::SearchFor(r_, view, kOwner, "ana");
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(2, r_.RowCount(results));
    // Both requests chosen in the list: the first clicked, Shift+Down.
    r_.Click(results, r_.RowPoint(results, 0));
    r_.Key(VK_DOWN, VK_SHIFT);
    r_.Settle(500);
    ASSERT_TRUE(OpenReportWindow());
    // A fresh profile has no report style: the new one takes every field
    // (Add All on the sheet's Fields page) and OK.
    ASSERT_TRUE(r_.Menu({"Report", "New..."}));
    HWND sheet = r_.Window("#32770", "Properties - << New Style >>");
    ASSERT_NE(sheet, nullptr) << r_.ShownText();
    HWND addAll = r_.Child(sheet, "Button", "Add A&ll >>");
    ASSERT_NE(addAll, nullptr);
    r_.Click(addAll);
    r_.Shot("new-style");
    ASSERT_TRUE(road::CloseWith(r_, sheet, "OK"));
    r_.Settle(300);
  }
  // A person closes the report windows first (Ctrl+F4), leaving the new
  // style unsaved, then exits.
  void TearDown() override
  {
    for (int i = 0; i < 3 && r_.Running(); ++i) {
      HWND active = road::ActiveMdiChild(main_);
      if (!active || r_.Text(active).rfind("Tickets (", 0) == 0)
        break;
      r_.Key(VK_F4, VK_CONTROL);
      if (r_.MessageBox(2000).window)
        r_.Key('N');
      r_.Settle(300);
    }
    EXPECT_TRUE(r_.Exit());
  }

  // The toolbar's Reporting button on the chosen requests: the report
  // window, which the road keeps (false, a failure said why, when none
  // opened).
  bool OpenReportWindow()
  {
    HWND toolbar = r_.Child(main_, "ToolbarWindow32");
    const POINT reporting = toolbar ? r_.ButtonPoint(toolbar, kReporting) : POINT{-1, -1};
    if (reporting.x < 0) {
      ADD_FAILURE() << "no Reporting button";
      return false;
    }
    r_.Click(toolbar, reporting);
    report_ = nullptr;
    r_.WaitFor(
        [&] {
          HWND active = road::ActiveMdiChild(main_);
          report_ = active && r_.Text(active) == "Report -- Tickets (localhost)" ? active : nullptr;
          return report_ != nullptr;
        },
        road::kWait);
    r_.Shot("report-window");
    if (!report_) {
      ADD_FAILURE() << "no report window: " << r_.Text(road::ActiveMdiChild(main_));
      return false;
    }
    r_.Settle(500);
    return true;
  }

  // Whether the main window's own menu answers in the window in front:
  // Tools > Options... chosen with its keys opens the Options dialog, which
  // is closed again.
  bool MainMenuAnswers()
  {
    // Alt+T, then O as Tools > Options... takes it, where a Tools popup opens.
    r_.Key('T', VK_MENU);
    if (r_.MenuShows())
      r_.Key('O');
    HWND options = r_.Window("#32770", "Options", 2000);
    if (!options) {
      r_.Key(VK_ESCAPE);
      r_.Key(VK_ESCAPE);
      r_.Settle(300);
      return false;
    }
    r_.Shot("main-menu-answered");
    r_.Click(r_.Child(options, "Button", "Cancel"));
    r_.Settle(500);
    return true;
  }

  // File > Exit in the window in front ends the program by itself; with a
  // style changed and not saved (`bUnsaved`) it asks first, and a person
  // answers No.
  void ExitFromTheMenu(bool bUnsaved)
  {
    ASSERT_TRUE(r_.Menu({"File", "Exit"}));
    if (bUnsaved) {
      const road::Box ask = r_.MessageBox(5000);
      ASSERT_NE(nullptr, ask.window) << r_.ShownText();
      EXPECT_NE(std::string::npos, ask.text.find("The report style has not been saved since last change.")) << ask.text;
      r_.Shot("exit-unsaved");
      r_.Key('N');
    }
    EXPECT_EQ(0, r_.WaitForEnd(20000)) << r_.ShownText();
  }

  // Report > Export To > File..., the path typed into the file dialog's
  // name box and Enter; the file's bytes once the run wrote them.
  std::string ReportToFile(const std::string& path)
  {
    DeleteFileA(path.c_str());
    if (!r_.Menu({"Report", "Export To", "File..."}))
      return "";
    HWND dialog = r_.Window("#32770", "Report To File");
    if (!dialog) {
      ADD_FAILURE() << "no file dialog: " << r_.ShownText();
      return "";
    }
    // The file name box: the edit control of the dialog's name combo box
    // (1148), or the name edit (1152) of an older dialog.
    HWND names = GetDlgItem(dialog, 1148);
    HWND name = names ? r_.Child(names, "Edit") : GetDlgItem(dialog, 1152);
    if (!name) {
      ADD_FAILURE() << "the file dialog has no name box";
      return "";
    }
    r_.TypeInto(name, path);
    r_.Shot("report-to-file");
    r_.Key(VK_RETURN);
    r_.WaitFor([&] { return !IsWindow(dialog); }, road::kWait);
    // The run ends with the report window in front again.
    r_.WaitFor([&] { return r_.Shown().front() == main_; }, road::kWait);
    r_.Settle(300);
    const road::Box box = r_.MessageBox(0);
    EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
    return road::FileBytes(path);
  }

  road::UserRoad r_{road::Fixture("tickets.fixture"), ReportProfile()};
  const HWND main_ = r_.main;
  HWND report_ = nullptr;
};

// The report of a fresh profile's new style with every field: one record
// of "label : value" lines a request, in the fields' order by label, each
// followed by the separator line; ".csv" writes the labels, then each
// request's values, the texts in quotes. The screen shows the lines the
// ".rep" file holds.
const char kRecords[] =
    "\r\nOrigin : \r\nOwner : ana\r\nPriority : 2\r\nRequest ID : 000000000000001\r\n"
    "Title : Printer on floor 3 jams\r\n                                            \r\n"
    "Origin : \r\nOwner : ana\r\nPriority : 3\r\nRequest ID : 000000000000003\r\n"
    "Title : New laptop for the intern\r\n                                            \r\n";

TEST_F(ReportRoad, TheFileHoldsTheRequestsAndTheScreenShowsItsLines)
{
  static const struct {
    const char* leaf;
    const char* bytes;
  } kCases[] = {
      {"ana.rep", kRecords},
      {"ana.csv", "\"Origin\",\"Owner\",\"Priority\",\"Request ID\",\"Title\"\r\n"
                  "\"\",\"ana\",2,\"000000000000001\",\"Printer on floor 3 jams\"\r\n"
                  "\"\",\"ana\",3,\"000000000000003\",\"New laptop for the intern\"\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.leaf);
    EXPECT_EQ(c.bytes, ReportToFile(r_.Scratch(c.leaf)));
  }

  ASSERT_TRUE(r_.Menu({"Report", "Preview"}));
  HWND screen = nullptr;
  r_.WaitFor([&] { return (screen = ScreenReportView(main_)) != nullptr; }, road::kWait);
  ASSERT_NE(screen, nullptr) << r_.ShownText();
  r_.Settle(500);
  r_.Shot("preview");
  EXPECT_EQ("Report Preview -- Tickets (localhost)", r_.Text(road::ActiveMdiChild(main_)));
  // Each line drawn where the file has one, in a fixed pitch: the longest
  // line reaches furthest right.
  const std::vector<std::string> lines = TextLines(kRecords);
  const std::vector<Band> drawn = DrawnLines(screen);
  ASSERT_EQ(lines.size(), drawn.size());
  size_t longest = 0, furthest = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    longest = lines[i].size() > lines[longest].size() ? i : longest;
    furthest = drawn[i].right > drawn[furthest].right ? i : furthest;
  }
  EXPECT_EQ(longest, furthest) << lines[longest];

  // The preview shows its own menu, not the main window's: Alt+T opens
  // no Tools menu there. Its File > Exit ends the program as the main
  // window's does.
  EXPECT_FALSE(MainMenuAnswers());
  ExitFromTheMenu(true);
}

TEST_F(ReportRoad, PrintWritesTheRequestsOnTheDefaultPrinter)
{
  DeleteFileA(testprinter::OutputPath().c_str());
  ASSERT_TRUE(r_.Menu({"Report", "Print"}));
  const std::string printed = r_.Scratch("report.ps");
  ASSERT_TRUE(testprinter::CopyFinishedOutput(printed, 30000)) << r_.ShownText();
  const std::vector<std::string> pages = testprinter::PrintedPages(printed);
  ASSERT_EQ(1u, pages.size());
  EXPECT_NE(std::string::npos, pages[0].find("Printer on floor 3 jams")) << pages[0];
  EXPECT_NE(std::string::npos, pages[0].find("New laptop for the intern")) << pages[0];
  EXPECT_EQ(std::string::npos, pages[0].find("VPN drops every hour")) << pages[0];
}

// Export To > Application: the program of "dde.ini" is picked in the
// Report To Application dialog; it is not running, so its "Path" starts it,
// and it is sent the commands with "%f" made the report file's path: the
// file holds the requests comma-separated, as that program's "Format"
// asks, without the labels' line (the page layout of a report handed over
// repeats no column titles). The report window shows its own menu, which
// holds the command, not the main window's.
TEST_F(ReportRoad, ExportToApplicationHandsTheReportFileToTheProgramOfDdeIni)
{
  EXPECT_FALSE(MainMenuAnswers());
  DeleteFileA(DdeJournal().c_str());
  ASSERT_TRUE(r_.Menu({"Report", "Export To", "Application..."}));
  HWND dialog = r_.Window("#32770", "Report To Application");
  ASSERT_NE(dialog, nullptr) << r_.ShownText();
  r_.Settle(300);
  EXPECT_EQ("Road Sheet", r_.Text(GetDlgItem(dialog, 9697)));
  r_.Shot("report-to-application");
  r_.Click(r_.Child(dialog, "Button", "OK"));
  // The receiving program ends on the last command.
  std::string journal;
  r_.WaitFor(
      [&] {
        journal = road::FileBytes(DdeJournal());
        return journal.find("execute:[quit]") != std::string::npos;
      },
      road::kWait);
  r_.Settle(300);
  const road::Box box = r_.MessageBox(0);
  EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  // What it was sent, in order (a clipboard it found is no matter here).
  std::vector<std::string> sent;
  std::istringstream lines(journal);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("clipboard:", 0) != 0)
      sent.push_back(line);
  ASSERT_EQ(4u, sent.size()) << journal;
  EXPECT_EQ(std::string("started ") + kDdeService, sent[0]);
  EXPECT_EQ("execute:[open(", sent[1].substr(0, 14)) << sent[1];
  EXPECT_EQ("file:\"\",\"ana\",2,\"000000000000001\",\"Printer on floor 3 jams\"\\r\\n"
            "\"\",\"ana\",3,\"000000000000003\",\"New laptop for the intern\"\\r\\n",
            sent[2]);
  EXPECT_EQ("execute:[quit]", sent[3]);
}

// Report > Save As writes the new style as "<name>.zqr" in the report
// folder, its comment after the definition; a new report window lists it,
// and chosen there it makes the same report again. Nothing is left unsaved,
// so File > Exit of the report window ends the program without a question.
TEST_F(ReportRoad, ASavedStyleIsWrittenAndMakesTheSameReportInANewWindow)
{
  ASSERT_TRUE(r_.Menu({"Report", "Save As..."}));
  HWND dialog = r_.Window("#32770", "Save Report Style As");
  ASSERT_NE(dialog, nullptr) << r_.ShownText();
  r_.Settle(300);
  HWND name = r_.Child(GetDlgItem(dialog, kStyleName), "Edit");
  ASSERT_NE(name, nullptr);
  r_.TypeInto(name, "Ana Tickets");
  r_.TypeInto(GetDlgItem(dialog, kStyleComment), "Owner ana");
  r_.Shot("save-as");
  r_.Click(r_.Child(dialog, "Button", "OK"));
  r_.WaitFor([&] { return !IsWindow(dialog); }, road::kWait);
  ASSERT_FALSE(IsWindow(dialog)) << r_.ShownText() << " " << r_.MessageBox(0).text;
  r_.Settle(300);
  const std::string style = road::FileBytes(r_.Home() + "\\zqcmds\\Ana Tickets.zqr");
  // The name, the definition's line (every item ends with character 1,
  // the columns' fields, labels and widths inside item 2), no sort line,
  // the empty statistics, "end" and the comment; lines end with CR LF.
  EXPECT_EQ("Ana Tickets\r\nReport: \x01" "1=1\x01" "3=Ana Tickets\x01" "4=\x01" "5=\x01" "6=\x01" "13= \x01"
            "23=0\x01" "7=33\x01" "10=44\x01" "8=1\x01" "9=1\x01" "11=0\x01" "12=0\x01" "20=7\x01" "16=-\x01"
            "17= \x01" "18=1\x01" "19=7\x01" "2=536870915\x03\x03Origin\x03" "0\x03" "20\x02"
            "536870913\x03\x03Owner\x03" "0\x03" "20\x02" "536870914\x03\x03Priority\x03" "0\x03" "20\x02"
            "1\x03\x03Request ID\x03" "0\x03" "20\x02" "8\x03\x03Title\x03" "0\x03" "20\x02\x01\r\n"
            "Statistics: \r\nend\r\nOwner ana",
            style);

  // A new window on the same requests: the saved style listed after the
  // temporary one, with its comment.
  r_.Key(VK_F4, VK_CONTROL);
  r_.Settle(500);
  EXPECT_EQ(nullptr, r_.MessageBox(0).window) << r_.MessageBox(0).text;
  SetForegroundWindow(main_);
  ASSERT_TRUE(OpenReportWindow());
  HWND styles = r_.Child(report_, "SysListView32");
  ASSERT_NE(styles, nullptr);
  ASSERT_EQ(kStyleList, GetDlgCtrlID(styles));
  const int row = r_.FindRow(styles, 0, "Ana Tickets");
  ASSERT_EQ(1, row) << r_.RowCount(styles);
  EXPECT_EQ("Owner ana", r_.CellText(styles, row, 2));
  r_.Click(styles, r_.RowPoint(styles, row));
  r_.Settle(500);
  r_.Shot("saved-style");
  EXPECT_EQ(kRecords, ReportToFile(r_.Scratch("again.rep")));
  ExitFromTheMenu(false);
}

}  // namespace reportroad
