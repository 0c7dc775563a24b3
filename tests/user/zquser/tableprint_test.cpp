// Print Table in a table's menu: the table prints alone, on the suite's
// test printer, over as many pages as its rows need, and the form prints
// itself again afterwards. The printed pages are kept as pictures.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "afxids.h"
#include "ctltest.h"
#include "tablefieldtest.h"
#include "testpaths.h"
#include "testprinter.h"
#include "zquserres.h"

namespace tabletest {
namespace tableprinttest {

// More rows than one printed page holds.
constexpr int kRows = 150;

class TablePrintTest : public TableFieldTest {
protected:
  // The pages of one print job that `start` begins, the Print dialog
  // answered with `answer`; empty when nothing was printed.
  std::vector<std::string> PrintJob(const char* leaf, int answer, const std::function<void()>& start)
  {
    DeleteFileA(testprinter::OutputPath().c_str());
    ctltest::WhenWindowAppears("Print", [answer](HWND dlg) { PostMessageA(dlg, WM_COMMAND, answer, 0); });
    start();
    ctltest::Pump(300);
    ctltest::CancelAppear();
    if (answer != IDOK)
      return {};
    const std::string copy = zqtest::ScratchPath(leaf);
    if (!testprinter::CopyFinishedOutput(copy))
      return {};
    printed_ = copy;
    return testprinter::PrintedPages(copy);
  }
  SymbolBase* Delegate() { return view_->GetSymbolList()->m_pPrintDelegate; }
  std::string printed_;
};

TEST_F(TablePrintTest, PrintTablePrintsTheRowsAloneThenTheFormAgain)
{
  ASSERT_TRUE(testprinter::IsInstalled());
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", kRows)));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));

  // The menu's command, as a person chooses it.
  const std::vector<std::string> pages =
      PrintJob("tableprint.ps", IDOK, [&] { table_->SendMessage(WM_COMMAND, ID_TABLE_PRINT, 0); });
  ASSERT_GE(pages.size(), 2u);
  // Every row once, in order (read by its quantity, the entry's number:
  // the summary is cut to its column), each page led by the headers.
  std::vector<int> rows;
  const std::regex row("Summa?\\.\\.\\. +([0-9]+) ");
  for (const std::string& page : pages) {
    EXPECT_NE(std::string::npos, page.find("Qty")) << page;
    for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
      rows.push_back(std::stoi((*it)[1]));
  }
  ASSERT_EQ(size_t(kRows), rows.size()) << pages.front();
  for (int i = 0; i < kRows; ++i)
    EXPECT_EQ(i + 1, rows[size_t(i)]);
  EXPECT_TRUE(testprinter::SavePagePictures(printed_, zqtest::ScratchPath("tableprint")));
  EXPECT_EQ(nullptr, Delegate());

  // The form's own Print: one page, the form with its table in place.
  const std::vector<std::string> form =
      PrintJob("tableprint_form.ps", IDOK, [&] { view_->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0); });
  EXPECT_EQ(1u, form.size());
}

TEST_F(TablePrintTest, ACancelledPrintTableGivesTheFormItsPrintingBack)
{
  ASSERT_TRUE(testprinter::IsInstalled());
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3)));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  PrintJob("", IDCANCEL, [&] { table_->SendMessage(WM_COMMAND, ID_TABLE_PRINT, 0); });
  EXPECT_EQ(nullptr, Delegate());
}

}  // namespace tableprinttest
}  // namespace tabletest
