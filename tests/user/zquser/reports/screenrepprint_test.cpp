// Printing a screen report on the suite's test printer: every line of the
// file in the report style's pages, on the default printer or the one the
// print dialog confirms; a report without lines prints nothing. The first
// printed page is kept as a picture.
#include "screenreptest.h"

#include <string>
#include <vector>

#include "afxids.h"
#include "ctltest.h"
#include "testprinter.h"
#include "zquserres.h"

namespace screenrepprinttest {

using screenreptest::ReportLine;

class ScreenReportPrintTest : public screenreptest::ScreenReportTest {
protected:
  void SetUp() override
  {
    ScreenReportTest::SetUp();
    // tools/testprinter.sh installed it (the ctest fixture zq_printer).
    ASSERT_TRUE(testprinter::IsInstalled());
    DeleteFileA(testprinter::OutputPath().c_str());
  }
  // The pages the printer wrote, once it finished the file.
  static std::vector<std::string> Printed()
  {
    const std::string printed = zqtest::ScratchPath("screenrep.ps");
    if (!testprinter::CopyFinishedOutput(printed))
      return {};
    return testprinter::PrintedPages(printed);
  }
  static bool Contains(const std::string& page, const std::string& text)
  {
    return page.find(text) != std::string::npos;
  }
};

TEST_F(ScreenReportPrintTest, PrintsEveryLineInTheStylesPagesOnTheDefaultPrinter)
{
  // 50 lines in pages of 20: three pages, the last of 10 lines.
  CMDIScreenReportView* pView = Open(Output(WriteLines(50, 40), 50, 40, 20));
  ASSERT_NE(nullptr, pView);
  pView->SendMessage(WM_COMMAND, ID_REPORT_PRINT);
  mainframetest::Pump(50);
  const std::vector<std::string> pages = Printed();
  ASSERT_EQ(3u, pages.size());
  const struct {
    int page, first, last;
  } kPages[] = {{0, 0, 19}, {1, 20, 39}, {2, 40, 49}};
  for (const auto& p : kPages) {
    SCOPED_TRACE(p.page);
    EXPECT_TRUE(Contains(pages[size_t(p.page)], ReportLine(p.first, 40)));
    EXPECT_TRUE(Contains(pages[size_t(p.page)], ReportLine(p.last, 40)));
    EXPECT_FALSE(Contains(pages[size_t(p.page)], ReportLine(p.last + 1, 40)));
    if (p.first > 0) {
      EXPECT_FALSE(Contains(pages[size_t(p.page)], ReportLine(p.first - 1, 40)));
    }
  }
  EXPECT_TRUE(testprinter::SavePagePictures(zqtest::ScratchPath("screenrep.ps"), zqtest::ScratchPath("screenrep-pages")));
  // The window and its file stay.
  EXPECT_TRUE(pView->IsMapped());
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(ScreenReportPrintTest, ThePrintCommandAsksForThePrinterFirst)
{
  CMDIScreenReportView* pView = Open(Output(WriteLines(10, 30), 10, 30, 60));
  ASSERT_NE(nullptr, pView);
  // Cancelled: nothing is printed.
  ctltest::WhenWindowAppears("Print", [](HWND dlg) { PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0); });
  pView->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  ctltest::CancelAppear();
  mainframetest::Pump(30);
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(testprinter::OutputPath().c_str()));
  // Confirmed: the one page.
  ctltest::WhenWindowAppears("Print", [](HWND dlg) { PostMessageA(dlg, WM_COMMAND, IDOK, 0); });
  pView->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  ctltest::CancelAppear();
  mainframetest::Pump(50);
  const std::vector<std::string> pages = Printed();
  ASSERT_EQ(1u, pages.size());
  EXPECT_TRUE(Contains(pages[0], ReportLine(0, 30)));
  EXPECT_TRUE(Contains(pages[0], ReportLine(9, 30)));
}

TEST_F(ScreenReportPrintTest, AReportWithoutLinesPrintsNothing)
{
  CMDIScreenReportView* pView = Open(Output(WriteReport(""), 0, 30));
  ASSERT_NE(nullptr, pView);
  EXPECT_FALSE(pView->PrintScreenReport(false));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(testprinter::OutputPath().c_str()));
  EXPECT_TRUE(app_.boxes.empty());
}

}  // namespace screenrepprinttest
