// The results pane's printing: the page arithmetic (at least a row a page,
// whatever the font), a page's texts, fonts and places as an enhanced
// metafile records them, and whole jobs through the print dialog on the
// suite's test printer: all rows on two pages, or the chosen selection.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "afxids.h"
#include "afxprint.h"
#include "resultspanetest.h"
#include "resultsprint.h"
#include "testprinter.h"
#include "zquserres.h"

namespace resultsprinttest {

// 25 requests with their own summaries.
std::string PrintFixture()
{
  std::string f = "form Results\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
                  "field 1 char Request ID\nlabel 536870912 Request ID\n"
                  "field 8 char Short Description\nlabel 536870912 Summary\n";
  for (int i = 1; i <= 25; ++i)
    f += "entry\n8 Row " + std::to_string(i) + "\n";
  return f;
}

// The line height of the printed text font on a twips DC.
int TextLineHeight(HDC dc)
{
  LOGFONTA lf{};
  lf.lfHeight = -200;
  lf.lfPitchAndFamily = FF_ROMAN;
  lstrcpyA(lf.lfFaceName, "Times New Roman");
  HFONT font = CreateFontIndirectA(&lf);
  const int saved = SaveDC(dc);
  SetMapMode(dc, MM_TWIPS);
  SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  RestoreDC(dc, saved);
  DeleteObject(font);
  return tm.tmHeight + tm.tmExternalLeading;
}

// The bottom of a page (twips, negative) with room for exactly `rows`.
int PageBottomFor(int rows, int h) { return -(1440 + (6 + rows) * h + h / 2); }

// A pane whose printed page is cut to room for 20 rows; it notes what the
// job asked for.
class ShortPageView : public CResultsView {
public:
  std::vector<int> selectionChoices;
  void OnPrint(CDC* dc, CPrintInfo* info) override
  {
    const int h = TextLineHeight(dc->m_hDC);
    const int dpi = GetDeviceCaps(dc->m_hDC, LOGPIXELSY);
    info->m_rectDraw.bottom = info->m_rectDraw.top + MulDiv(-PageBottomFor(20, h), dpi, 1440);
    selectionChoices.push_back(info->PrintSelection() ? 1 : 0);
    CResultsView::OnPrint(dc, info);
  }
};

// What a metafile of printed pages holds: the texts with their places
// (in order), the fonts created and the lines drawn.
struct PrintedPage {
  std::vector<std::string> texts;
  std::vector<POINT> places;
  std::vector<LOGFONTW> fonts;
  int lines = 0;
};

int CALLBACK CollectRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM lp)
{
  auto* page = reinterpret_cast<PrintedPage*>(lp);
  switch (record->iType) {
  case EMR_EXTTEXTOUTW: {
    auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
    const auto* chars = reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
    std::string s;
    for (DWORD i = 0; i < text->emrtext.nChars; ++i)
      s += char(chars[i]);
    page->texts.push_back(s);
    page->places.push_back(POINT{text->emrtext.ptlReference.x, text->emrtext.ptlReference.y});
    break;
  }
  case EMR_EXTCREATEFONTINDIRECTW:
    page->fonts.push_back(reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record)->elfw.elfLogFont);
    break;
  case EMR_LINETO:
    ++page->lines;
    break;
  default:
    break;
  }
  return 1;
}

class ResultsPrintTest : public resultstest::ResultsPaneTest {
protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenPane(PrintFixture(), "Results", view_ = shortView_ = new ShortPageView)); }
  void Search() { ASSERT_NO_FATAL_FAILURE(SearchAll({{1, 15}, {8, 20}})); }
  // Prints the printer's next page of n rows on a letter-wide page with
  // room for `rows` into a metafile and reads it back.
  PrintedPage PrintToMetafile(CResultsListPrinter& printer, int n, bool bSelection, int rows)
  {
    HDC ref = GetDC(nullptr);
    HDC dc = CreateEnhMetaFileA(ref, nullptr, nullptr, nullptr);
    ReleaseDC(nullptr, ref);
    SetMapMode(dc, MM_TWIPS);
    if (printer.m_fontText.m_hObject == nullptr)
      printer.CreateFonts();
    printer.SetPage(RECT{0, 0, 12240, PageBottomFor(rows, TextLineHeight(dc))});
    CDC cdc(dc);
    printer.PrintPage(&cdc, "Title (localhost)", n, bSelection);
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    PrintedPage page;
    RECT bounds{0, 0, 1, 1};
    EnumEnhMetaFile(nullptr, emf, CollectRecord, &page, &bounds);
    DeleteEnhMetaFile(emf);
    return page;
  }
  // The rows' summaries (texts starting "Row ").
  static std::vector<std::string> Rows(const PrintedPage& page)
  {
    std::vector<std::string> rows;
    for (const std::string& t : page.texts)
      if (t.rfind("Row ", 0) == 0)
        rows.push_back(t);
    return rows;
  }
  static bool Has(const PrintedPage& page, const std::string& text)
  {
    return std::find(page.texts.begin(), page.texts.end(), text) != page.texts.end();
  }
  // Runs a print job of the pane with the print dialog confirmed (with
  // the selection chosen when asked); the printed file's text.
  std::string PrintJob(bool bSelection)
  {
    DeleteFileA(testprinter::OutputPath().c_str());
    ctltest::WhenWindowAppears("Print", [bSelection](HWND dlg) {
      if (bSelection) {
        // The dialog's "Selection" choice (rad2).
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, 0x421)));
        CheckRadioButton(dlg, 0x420, 0x422, 0x421);
      }
      PostMessageA(dlg, WM_COMMAND, IDOK, 0);
    });
    view_->SendMessage(WM_COMMAND, ID_RESULTS_PRINT);
    ctltest::CancelAppear();
    ctltest::Pump(50);
    return testprinter::Output();
  }
  static int PageCount(const std::string& ps)
  {
    int n = 0;
    for (size_t at = ps.find("%%Page:"); at != std::string::npos; at = ps.find("%%Page:", at + 1))
      ++n;
    return n;
  }

  ShortPageView* shortView_ = nullptr;
};

TEST(ResultsPrintPages, RowsPerPageAndPageCounts)
{
  static const struct {
    int bottom, h, rows;
  } kRows[] = {
      {-15840, 240, 54},  // letter in twips, 12-point lines
      {15840, 240, 54},   // either sign of the bottom
      {-2000, 240, 1},    // the heading alone fills the page: still a row
      {-1000, 4000, 1},   // a font taller than the page
      {-15840, 0, 1},     // no height measured
  };
  for (const auto& c : kRows) {
    SCOPED_TRACE(std::to_string(c.bottom) + " " + std::to_string(c.h));
    EXPECT_EQ(c.rows, ResultsRowsPerPage(c.bottom, c.h));
  }
  static const struct {
    int n, r, pages;
  } kPages[] = {{25, 20, 2}, {20, 20, 1}, {21, 20, 2}, {3, 20, 1}, {41, 20, 3}, {0, 20, 1}, {5, 0, 5}};
  for (const auto& c : kPages) {
    SCOPED_TRACE(std::to_string(c.n) + " by " + std::to_string(c.r));
    EXPECT_EQ(c.pages, ResultsPageCount(c.n, c.r));
  }
}

TEST_F(ResultsPrintTest, APageHoldsTitleNumberHeadingsAndItsShareOfTheRows)
{
  ASSERT_NO_FATAL_FAILURE(Search());
  ASSERT_EQ(25, List().GetItemCount());
  CResultsListPrinter printer(&List());
  const PrintedPage first = PrintToMetafile(printer, 25, false, 20);
  EXPECT_EQ(20, printer.GetRowsPerPage());
  EXPECT_EQ(1, printer.m_bMorePages);
  ASSERT_FALSE(first.texts.empty());
  EXPECT_EQ("Title (localhost)", first.texts[0]);
  EXPECT_EQ(720, first.places[0].x);
  EXPECT_EQ(-720, first.places[0].y);
  EXPECT_TRUE(Has(first, "Page 1 of 2"));
  EXPECT_TRUE(Has(first, "Request ID"));
  EXPECT_TRUE(Has(first, "Summary"));
  // Two rules around the headings.
  EXPECT_EQ(2, first.lines);
  std::vector<std::string> expected;
  for (int i = 1; i <= 20; ++i)
    expected.push_back("Row " + std::to_string(i));
  EXPECT_EQ(expected, Rows(first));
  // The fonts: the typeface and the heights of the string table, in twips.
  std::map<LONG, LONG> weights;
  for (const LOGFONTW& lf : first.fonts) {
    EXPECT_EQ(std::wstring(L"Times New Roman"), std::wstring(lf.lfFaceName));
    EXPECT_EQ(FF_ROMAN, lf.lfPitchAndFamily & 0xF0);
    weights[lf.lfHeight] = lf.lfWeight;
  }
  EXPECT_EQ((std::map<LONG, LONG>{{-240, 700}, {-200, 400}}), weights);

  const PrintedPage second = PrintToMetafile(printer, 25, false, 20);
  EXPECT_EQ(0, printer.m_bMorePages);
  EXPECT_TRUE(Has(second, "Page 2 of 2"));
  EXPECT_EQ((std::vector<std::string>{"Row 21", "Row 22", "Row 23", "Row 24", "Row 25"}), Rows(second));
}

TEST_F(ResultsPrintTest, TheSelectionPrintsAloneAndCountsItsOwnPages)
{
  ASSERT_NO_FATAL_FAILURE(Search());
  SelectRows({2, 5, 9});
  CResultsListPrinter printer(&List());
  const PrintedPage page = PrintToMetafile(printer, 3, true, 20);
  EXPECT_EQ((std::vector<std::string>{"Row 3", "Row 6", "Row 10"}), Rows(page));
  EXPECT_TRUE(Has(page, "Page 1 of 1"));
  EXPECT_EQ(0, printer.m_bMorePages);
  // Two to a page: the second page goes on after the last row printed.
  CResultsListPrinter pairs(&List());
  const PrintedPage a = PrintToMetafile(pairs, 3, true, 2);
  const PrintedPage b = PrintToMetafile(pairs, 3, true, 2);
  EXPECT_EQ((std::vector<std::string>{"Row 3", "Row 6"}), Rows(a));
  EXPECT_TRUE(Has(a, "Page 1 of 2"));
  EXPECT_EQ((std::vector<std::string>{"Row 10"}), Rows(b));
  EXPECT_TRUE(Has(b, "Page 2 of 2"));
}

TEST_F(ResultsPrintTest, TheTitleReadsLikeTheBannerWithTheServer)
{
  ASSERT_NO_FATAL_FAILURE(Search());
  CGNString banner, second, title;
  view_->GetBannerTexts(25, banner, second);
  view_->GetPrintTitle(25, title);
  EXPECT_FALSE(banner.IsEmpty());
  EXPECT_EQ(std::string(banner) + " (localhost)", std::string(title));
}

TEST_F(ResultsPrintTest, PrintingRunsThroughTheDialogOnTheTestPrinter)
{
  ASSERT_TRUE(testprinter::IsInstalled());
  ASSERT_NO_FATAL_FAILURE(Search());
  std::string ps = PrintJob(false);
  EXPECT_EQ(0u, ps.rfind("%!PS", 0)) << ps.substr(0, 40);
  EXPECT_EQ(2, PageCount(ps));
  EXPECT_EQ(std::vector<int>({0, 0}), shortView_->selectionChoices);

  // The dialog offers the selection; three chosen rows make one page.
  shortView_->selectionChoices.clear();
  SelectRows({2, 5, 9});
  ps = PrintJob(true);
  EXPECT_EQ(1, PageCount(ps));
  EXPECT_EQ(std::vector<int>{1}, shortView_->selectionChoices);
  EXPECT_TRUE(app_.boxes.empty());
}

}  // namespace resultsprinttest
