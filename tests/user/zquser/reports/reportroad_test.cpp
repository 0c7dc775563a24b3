// The report road as a person walks it, against the stateful test server:
// a search in a search window, two requests selected in its results, the
// report window opened on them, a saved style chosen, then Preview (the
// screen report), Print (on the suite's PostScript printer), File (a
// ".csv" through the file dialog) and Save As (a new "<name>.zqr" the list
// then shows). Screenshots of the window are kept.
#include "replisttest.h"

#include "childframe.h"
#include "formdoc.h"
#include "resultsview.h"
#include "screenrepview.h"
#include "testpaths.h"
#include "testprinter.h"

namespace {

using replisttest::Exists;
using replisttest::FindControl;
using replisttest::ReadFile;
using replisttest::ReportListTest;
using replisttest::Style;

TEST_F(ReportListTest, TheReportRoadFromASearchToASavedStyle)
{
  WriteStyle(Style("Summaries", "Request summaries"));
  // The search: every request of the form in the results list.
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Rep", 2);
  ASSERT_NE(nullptr, pWindow);
  CMDIFormDoc* pForm = pWindow->GetView()->GetDocument();
  auto* pChild = dynamic_cast<CUserChildFrame*>(pWindow->GetView()->GetParentFrame());
  ASSERT_NE(nullptr, pChild);
  pChild->SendMessage(WM_COMMAND, ID_FORM_SEARCH);
  ASSERT_TRUE(mainframetest::PumpUntil([&] { return pForm->GetEntries().GetCount() == 4; }));
  auto* pResults = dynamic_cast<CResultsView*>(pChild->GetResultsView());
  ASSERT_NE(nullptr, pResults);
  mainframetest::Pump(100);
  // Two requests selected in the list; the document takes their ids as
  // the list's report command hands them over.
  pResults->GetList().SetItemState(-1, 0, LVIS_SELECTED);
  CZQEntryIdList selected;
  for (int nRow : {1, 2}) {
    pResults->GetList().SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
    selected.Add(pForm->GetEntries().GetItem(nRow)->GetEntryId().GetIds(), 0);
  }
  pForm->SetSelectedIds(selected);
  mainframetest::Pump(50);

  // Report: the window of the two requests, its styles listed.
  doc_ = app_.OpenReportWindow();
  ASSERT_NE(nullptr, doc_);
  for (POSITION pos = doc_->GetFirstViewPosition(); pos;)
    if (auto* p = dynamic_cast<CRepList*>(doc_->GetNextView(pos)))
      list_ = p;
  ASSERT_NE(nullptr, list_);
  EXPECT_EQ(2, doc_->GetSelectedEntries().GetCount());
  CFrameWnd* pFrame = list_->GetParentFrame();
  mainframetest::Pump(100);
  Select(RowOf("Summaries"));
  EXPECT_TRUE(ctltest::Shot(pFrame->m_hWnd, "reportroad_window.png"));

  // Preview: the screen report of the two requests.
  pFrame->SendMessage(WM_COMMAND, ID_REPORT_PREVIEW);
  mainframetest::Pump(200);
  CMDIChildWnd* pActive = frame_->MDIGetActive();
  ASSERT_NE(nullptr, pActive);
  auto* pScreen = dynamic_cast<CMDIScreenReportView*>(pActive->GetActiveView());
  ASSERT_NE(nullptr, pScreen);
  EXPECT_EQ(2, doc_->GetReportCount());
  EXPECT_TRUE(ctltest::Shot(pActive->m_hWnd, "reportroad_preview.png"));
  pActive->SendMessage(WM_CLOSE);
  mainframetest::Pump(100);

  // Print: the default printer's file holds the two summaries.
  DeleteFileA(testprinter::OutputPath().c_str());
  pFrame->SendMessage(WM_COMMAND, ID_REPORT_PRINT);
  const std::string printed = zqtest::ScratchPath("reportroad.ps");
  ASSERT_TRUE(testprinter::CopyFinishedOutput(printed));
  const std::vector<std::string> pages = testprinter::PrintedPages(printed);
  ASSERT_EQ(1u, pages.size());
  EXPECT_NE(std::string::npos, pages[0].find("second"));
  EXPECT_NE(std::string::npos, pages[0].find("third"));
  EXPECT_EQ(std::string::npos, pages[0].find("fourth"));

  // File: a ".csv" through the file dialog.
  const std::string csv = zqtest::ScratchPath("reportroad.csv");
  DeleteFileA(csv.c_str());
  ctltest::WhenWindowAppears("Report To File", [&](HWND host) {
    HWND name = FindControl(host, 1152);
    SetWindowTextA(name ? name : FindControl(host, 1148), csv.c_str());
    PostMessageA(host, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(host, IDOK)));
  });
  pFrame->SendMessage(WM_COMMAND, ID_REPORT_TO_FILE);
  EXPECT_EQ("\"second\"\r\n\"third\"\r\n", ReadFile(csv));

  // Save As: a new style file, listed.
  ctltest::WhenWindowAppears("Save Report Style As", [](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_REPSAVE_NAME, "Road Style");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  pFrame->SendMessage(WM_COMMAND, ID_REPORT_SAVE_AS);
  EXPECT_TRUE(Exists(StylePath("Road Style")));
  EXPECT_GT(RowOf("Road Style"), 0);
  EXPECT_TRUE(ctltest::Shot(pFrame->m_hWnd, "reportroad_saved.png"));
}

}  // namespace
