// Printing report lines on the suite's test printer: the line index of a
// mapped file, the choice of font, the pages a page range gives (their
// text read back from the printed file), the landscape page, the printing
// window with its names and Cancel, and the missing printer.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "afxprint.h"
#include "ctltest.h"
#include "dialoganswerer.h"
#include "printingdlg.h"
#include "reportprint.h"
#include "testprinter.h"
#include "zfcmsgcat.h"

namespace reportprinttest {

TEST(SplitLines, IndexesLinesWithinTheTextAndItsCount)
{
  static const struct {
    const char* text;
    int count;
    std::vector<std::string> lines;
  } kCases[] = {
      {"a\nbb\nccc\n", 3, {"a\n", "bb\n", "ccc\n"}},
      {"a\r\nb\r\n", 2, {"a\r\n", "b\r\n"}},
      {"a\nb\nc\n", 2, {"a\n", "b\n"}},
      // Fewer line feeds than the count: the last line ends at the end.
      {"a\nb", 5, {"a\n", "b"}},
      {"a\n", 4, {"a\n"}},
      {"", 3, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << c.count);
    std::vector<const char*> index{reinterpret_cast<const char*>(1)};
    const size_t size = strlen(c.text);
    const int n = SplitLines(c.text, size, index, c.count);
    ASSERT_EQ(int(c.lines.size()), n);
    ASSERT_EQ(c.lines.size() + 1, index.size());
    EXPECT_EQ(c.text, index[0]);
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(c.lines[i], std::string(index[i], index[i + 1]));
    EXPECT_LE(index.back(), c.text + size);
  }
}

TEST(KeepPrinterFont, OnlyAFixedModernFontOutsideTheEastAsianLanguages)
{
  const LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  static const struct {
    BYTE pitchAndFamily;
    LANGID language;
    bool keep;
  } kCases[] = {
      {FF_MODERN, kEnglish, true},
      {FF_MODERN | TMPF_FIXED_PITCH, kEnglish, false},  // the bit says variable pitch
      {FF_ROMAN, kEnglish, false},
      {FF_MODERN, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), false},
      {FF_MODERN, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), false},
      {FF_MODERN, MAKELANGID(LANG_KOREAN, SUBLANG_DEFAULT), false},
      {FF_MODERN, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << int(c.pitchAndFamily) << " " << c.language);
    TEXTMETRICA tm{};
    tm.tmPitchAndFamily = c.pitchAndFamily;
    EXPECT_EQ(c.keep, KeepPrinterFont(tm, c.language));
  }
}

LANGID Japanese()
{
  return MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
}

// A main window over the test printer; message dialogs are answered.
class ReportPrintTest : public testing::Test {
protected:
  void SetUp() override
  {
    GetMessageCatalog();
    ASSERT_TRUE(testprinter::IsInstalled());
    ASSERT_TRUE(ctltest::CreateTopWindow(main_, "Reports"));
    app_.m_pMainWnd = &main_;
    DeleteFileA(testprinter::OutputPath().c_str());
  }
  void TearDown() override
  {
    SetUserLanguageSource(nullptr);
    app_.m_pMainWnd = nullptr;
    main_.DestroyWindow();
  }
  // Lines "line 001" ... with CR LF, and their index.
  void MakeLines(int nCount)
  {
    text_.clear();
    for (int i = 1; i <= nCount; ++i) {
      char line[32];
      snprintf(line, sizeof line, "line %03d\r\n", i);
      text_ += line;
    }
    SplitLines(text_.data(), text_.size(), index_, nCount);
  }
  // The default printer without a dialog, in the orientation.
  bool SetUp(CReportPrintJob& job, int nOrientation = 0)
  {
    job.m_pPrintDialog = &dialog_;
    job.m_nOrientation = nOrientation;
    job.m_documentName = "Rep";
    return SetUpPrinter(job);
  }
  // Prints the lines over the page range; the printed pages' texts, each
  // trimmed to its lines.
  std::vector<std::string> Print(int nFrom, int nTo, int nLinesPerPage)
  {
    DeleteFileA(testprinter::OutputPath().c_str());
    CReportPrintJob job;
    EXPECT_TRUE(SetUp(job));
    dialog_.m_pd.nFromPage = WORD(nFrom);
    dialog_.m_pd.nToPage = WORD(nTo);
    EXPECT_TRUE(PrintLines(index_.data(), int(index_.size()) - 1, job, nLinesPerPage));
    const std::string printed = zqtest::ScratchPath("printed.ps");
    EXPECT_TRUE(testprinter::CopyFinishedOutput(printed));
    return Trimmed(testprinter::PrintedPages(printed));
  }
  static std::vector<std::string> Trimmed(const std::vector<std::string>& pages)
  {
    std::vector<std::string> out;
    for (std::string page : pages) {
      std::string lines;
      size_t at = 0;
      while (at < page.size()) {
        size_t end = page.find('\n', at);
        if (end == std::string::npos)
          end = page.size();
        std::string line = page.substr(at, end - at);
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty())
          lines += line + "|";
        at = end + 1;
      }
      out.push_back(lines);
    }
    return out;
  }
  static std::string Lines(int nFirst, int nLast)
  {
    std::string out;
    for (int i = nFirst; i <= nLast; ++i) {
      char line[32];
      snprintf(line, sizeof line, "line %03d|", i);
      out += line;
    }
    return out;
  }

  ctltest::TestUserApp app_;
  CWnd main_;
  CPrintDialog dialog_{FALSE};
  std::string text_;
  std::vector<const char*> index_;
};

// The test printer's page holds some 34 lines of its font: pages of 30.
TEST_F(ReportPrintTest, APageRangePrintsItsPagesWithinTheReport)
{
  MakeLines(150);
  static const struct {
    int from, to;
    int first, count;  // the first page printed and how many
  } kCases[] = {
      {2, 9, 2, 4},  // "to" beyond the report: its last page
      {0, 0, 1, 5},  // "from" 0 starts at page 1, "to" 0 ends at the last
      {3, 3, 3, 1},
      {7, 9, 1, 5},  // "from" beyond the report starts at page 1
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.from << "-" << c.to);
    const std::vector<std::string> pages = Print(c.from, c.to, 30);
    ASSERT_EQ(size_t(c.count), pages.size());
    for (int i = 0; i < c.count; ++i) {
      const int page = c.first + i;
      EXPECT_EQ(Lines((page - 1) * 30 + 1, page * 30), pages[size_t(i)]) << "page " << page;
    }
  }
  EXPECT_TRUE(testprinter::SavePagePictures(zqtest::ScratchPath("printed.ps"), zqtest::ScratchPath("reportpages")));
}

TEST_F(ReportPrintTest, AReportOfOnePageFullPrintsOnePage)
{
  MakeLines(30);
  EXPECT_EQ((std::vector<std::string>{Lines(1, 30)}), Print(1, 0xFFFF, 30));
  // Without lines per page the page's height decides: every line fits.
  int nLines = 0, nChars = 0;
  {
    CReportPrintJob job;
    ASSERT_TRUE(SetUp(job));
    ASSERT_TRUE(MeasurePrinterPage(job.m_dc.m_hDC, nLines, nChars));
  }
  ASSERT_GT(nLines, 20);
  MakeLines(nLines);
  EXPECT_EQ((std::vector<std::string>{Lines(1, nLines)}), Print(1, 0xFFFF, -1));
  MakeLines(nLines + 1);
  EXPECT_EQ((std::vector<std::string>{Lines(1, nLines), Lines(nLines + 1, nLines + 1)}), Print(1, 0xFFFF, -1));
}

TEST_F(ReportPrintTest, TabsAndLineEndsAreNotPrinted)
{
  text_ = "a\tb\r\n\r\nc\n";
  SplitLines(text_.data(), text_.size(), index_, 3);
  std::vector<std::string> pages = Print(1, 0xFFFF, 10);
  ASSERT_EQ(1u, pages.size());
  EXPECT_EQ(0u, pages[0].find("a")) << pages[0];
  EXPECT_NE(std::string::npos, pages[0].find("b|c|")) << pages[0];
  EXPECT_EQ(std::string::npos, pages[0].find("\t")) << pages[0];
}

TEST_F(ReportPrintTest, ALandscapeStylePrintsOnALandscapePage)
{
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    CReportPrintJob job;
    ASSERT_TRUE(SetUp(job, orientation));
    const int width = job.m_dc.GetDeviceCaps(HORZRES), height = job.m_dc.GetDeviceCaps(VERTRES);
    EXPECT_EQ(orientation == 1, width > height) << width << "x" << height;
  }
}

TEST_F(ReportPrintTest, AJapaneseUserPrintsInTheScaledSystemFixedFont)
{
  SetUserLanguageSource(Japanese);
  CReportPrintJob job;
  ASSERT_TRUE(SetUp(job));
  ASSERT_NE(nullptr, job.m_hFont);
  EXPECT_EQ(HGDIOBJ(job.m_hFont), GetCurrentObject(job.m_dc.m_hDC, OBJ_FONT));
  // The system fixed font, scaled from the screen's resolution to the
  // printer's.
  LOGFONTA system{}, made{};
  GetObjectA(GetStockObject(SYSTEM_FIXED_FONT), sizeof system, &system);
  GetObjectA(job.m_hFont, sizeof made, &made);
  EXPECT_STREQ(system.lfFaceName, made.lfFaceName);
  HDC screen = GetDC(nullptr);
  const int screenDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(MulDiv(system.lfHeight, job.m_dc.GetDeviceCaps(LOGPIXELSY), screenDpi), made.lfHeight);
  EXPECT_EQ(FW_NORMAL, made.lfWeight);
}

TEST_F(ReportPrintTest, TheScaledFontFitsTheReportsLineToThePrintableWidth)
{
  // The stock fixed font scaled to the printer is far too wide for 80
  // columns on the test printer's page: a report's line must still fit.
  SetUserLanguageSource(Japanese);
  for (int nChars : {80, 132, 40}) {
    SCOPED_TRACE(nChars);
    CReportPrintJob job;
    job.m_nCharsPerLine = nChars;
    ASSERT_TRUE(SetUp(job));
    ASSERT_NE(nullptr, job.m_hFont);
    TEXTMETRICA tm{};
    ASSERT_TRUE(job.m_dc.GetTextMetrics(&tm));
    POINT page{job.m_dc.GetDeviceCaps(HORZRES), 0};
    DPtoLP(job.m_dc.m_hDC, &page, 1);
    EXPECT_LE(tm.tmAveCharWidth * nChars, page.x);
    const std::string line(size_t(nChars), 'M');
    SIZE extent{};
    GetTextExtentPoint32A(job.m_dc.m_hDC, line.c_str(), nChars, &extent);
    EXPECT_LE(extent.cx, page.x);
  }
}

// Clicks Cancel in the printing window from a thread of its own once the
// printer has asked whether to go on (the window's first message has been
// taken from the queue then), keeping what the window showed.
struct PrintingCanceller {
  static inline PrintingCanceller* s_self = nullptr;
  DWORD uiThread = GetCurrentThreadId();
  HWND main = nullptr, window = nullptr;
  std::atomic<bool> bAsked{false};
  std::string document, printer;
  bool bMainDisabled = false;
  bool bCancelled = false;

  // At its activation the window gets a message of no meaning; the first
  // pump of the abort procedure takes it.
  static LRESULT CALLBACK OnActivate(int code, WPARAM wp, LPARAM lp)
  {
    if (code == HCBT_ACTIVATE && GetDlgItem(HWND(wp), AFX_IDC_PRINT_DOCNAME)) {
      s_self->window = HWND(wp);
      PostMessageA(HWND(wp), WM_APP + 1, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wp, lp);
  }
  static LRESULT CALLBACK OnMessage(int code, WPARAM wp, LPARAM lp)
  {
    const MSG* msg = reinterpret_cast<const MSG*>(lp);
    if (code >= 0 && wp == PM_REMOVE && msg->message == WM_APP + 1 && msg->hwnd == s_self->window) {
      s_self->document = ctltest::TextOf(GetDlgItem(msg->hwnd, AFX_IDC_PRINT_DOCNAME));
      s_self->printer = ctltest::TextOf(GetDlgItem(msg->hwnd, AFX_IDC_PRINT_PRINTERNAME));
      s_self->bMainDisabled = !IsWindowEnabled(s_self->main);
      s_self->bAsked = true;
    }
    return CallNextHookEx(nullptr, code, wp, lp);
  }
  static DWORD WINAPI Run(void* p)
  {
    auto* self = static_cast<PrintingCanceller*>(p);
    for (int i = 0; i < 5000 && !self->bAsked; ++i)
      Sleep(1);
    // The printer's first question is over by then.
    Sleep(20);
    self->bCancelled = self->bAsked && PostMessageA(self->window, WM_COMMAND, IDCANCEL, 0);
    return 0;
  }
};

TEST_F(ReportPrintTest, CancelInThePrintingWindowEndsAfterTheCurrentPage)
{
  const int kPages = 100;
  MakeLines(30 * kPages);
  CReportPrintJob job;
  ASSERT_TRUE(SetUp(job));
  PrintingCanceller canceller;
  canceller.main = main_.m_hWnd;
  PrintingCanceller::s_self = &canceller;
  DeleteFileA(testprinter::OutputPath().c_str());
  HHOOK cbt = SetWindowsHookExA(WH_CBT, PrintingCanceller::OnActivate, nullptr, GetCurrentThreadId());
  HHOOK get = SetWindowsHookExA(WH_GETMESSAGE, PrintingCanceller::OnMessage, nullptr, GetCurrentThreadId());
  HANDLE thread = CreateThread(nullptr, 0, PrintingCanceller::Run, &canceller, 0, nullptr);
  // False only when the Cancel came before the document started.
  const bool bStarted = PrintLines(index_.data(), 30 * kPages, job, 30);
  WaitForSingleObject(thread, 10000);
  CloseHandle(thread);
  UnhookWindowsHookEx(get);
  UnhookWindowsHookEx(cbt);
  ASSERT_TRUE(canceller.bCancelled);
  EXPECT_TRUE(CPrintingDialog::IsUserAborted());
  EXPECT_EQ("Rep", canceller.document);
  EXPECT_EQ(testprinter::kPrinter, canceller.printer);
  EXPECT_TRUE(canceller.bMainDisabled);
  EXPECT_TRUE(IsWindowEnabled(main_.m_hWnd));
  EXPECT_TRUE(app_.boxes.empty());
  // The pages printed before the Cancel, each whole (on a busy machine the
  // Cancel may come before the first: then nothing prints).
  const std::string printed = zqtest::ScratchPath("cancelled.ps");
  std::vector<std::string> pages;
  if (testprinter::CopyFinishedOutput(printed, 3000))
    pages = Trimmed(testprinter::PrintedPages(printed));
  EXPECT_LT(pages.size(), size_t(kPages));
  EXPECT_TRUE(bStarted || pages.empty());
  for (size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(Lines(int(i) * 30 + 1, int(i + 1) * 30), pages[i]) << "page " << i + 1;
}

TEST_F(ReportPrintTest, WithoutAPrinterNothingPrintsAndTheUserIsTold)
{
  testprinter::NoPrinter none;
  ctltest::DialogAnswerer answers;
  CReportPrintJob job;
  EXPECT_FALSE(SetUp(job));
  EXPECT_EQ(nullptr, job.m_dc.m_hDC);
  EXPECT_EQ(nullptr, dialog_.m_pd.hDevNames);
  ctltest::Pump(100);
  ASSERT_EQ(1u, answers.shown.size());
  EXPECT_EQ(0u, answers.shown[0].find("Error|A printer error occurred. Verify the printer setup on your system."))
      << answers.shown[0];
}

}  // namespace reportprinttest
