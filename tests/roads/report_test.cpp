// The report road as a person walks it on a fresh profile: Tickets searched
// by a typed owner, both requests found chosen in the results list, the
// toolbar's Reporting button, a new style of every field from Report > New,
// then from the Report menu: Export To > File through the file dialog (the
// file's bytes compared whole; the name's ending chooses the format),
// Preview (the screen report, whose drawn lines are read back from its
// pixels) and Print on the suite's PostScript test printer.
// report_preview.png beside this file is the preview's screenshot.
#include <algorithm>
#include <fstream>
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

std::string ReadWhole(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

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
  const std::vector<DWORD> pixels = road::ScreenPixels(RECT{origin.x, origin.y, origin.x + w, origin.y + h});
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

class ReportRoad : public ::testing::Test {
protected:
  // zquser on a fresh profile, Tickets searched by the owner ana (two
  // requests), and the report window opened on them from the toolbar.
  void SetUp() override
  {
    ASSERT_TRUE(r_.Ready()) << r_.Error();
    main_ = road::StartLoggedIn(r_);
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
    HWND toolbar = r_.Child(main_, "ToolbarWindow32");
    ASSERT_NE(toolbar, nullptr);
    const POINT reporting = r_.ButtonPoint(toolbar, kReporting);
    ASSERT_GE(reporting.x, 0) << "no Reporting button";
    r_.Click(toolbar, reporting);
    for (DWORD start = GetTickCount(); !report_ && GetTickCount() - start < road::kWait; Sleep(100))
      report_ = r_.Child(main_, nullptr, "Report -- Tickets (localhost)");
    r_.Shot("report-window");
    ASSERT_NE(report_, nullptr) << r_.Text(road::ActiveMdiChild(main_));
    r_.Settle(500);
    // A fresh profile has no report style: the new one takes every field
    // (Add All on the sheet's Fields page) and OK.
    ASSERT_TRUE(r_.Menu({"Report", "New..."}));
    HWND sheet = r_.Window("#32770", "Properties - << New Style >>");
    ASSERT_NE(sheet, nullptr) << r_.ShownText();
    HWND addAll = r_.Child(sheet, "Button", "Add A&ll >>");
    ASSERT_NE(addAll, nullptr);
    r_.Click(addAll);
    r_.Shot("new-style");
    r_.Click(r_.Child(sheet, "Button", "OK"));
    for (DWORD start = GetTickCount(); IsWindow(sheet) && GetTickCount() - start < road::kWait;)
      Sleep(100);
    ASSERT_FALSE(IsWindow(sheet)) << r_.ShownText();
    r_.Settle(300);
  }
  // The report windows' menu has no Exit: a person closes them first
  // (Ctrl+F4), leaving the new style unsaved, then exits.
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
    for (DWORD start = GetTickCount(); IsWindow(dialog) && GetTickCount() - start < road::kWait;)
      Sleep(100);
    // The run ends with the report window in front again.
    for (DWORD start = GetTickCount(); r_.Shown().front() != main_ && GetTickCount() - start < road::kWait;)
      Sleep(100);
    r_.Settle(300);
    const road::Box box = r_.MessageBox(0);
    EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
    return ReadWhole(path);
  }

  road::Road r_{road::Fixture("tickets.fixture")};
  HWND main_ = nullptr;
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
  for (DWORD start = GetTickCount(); !screen && GetTickCount() - start < road::kWait; Sleep(100))
    screen = ScreenReportView(main_);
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

}  // namespace reportroad
