// The report road as a person walks it, against the stateful test server:
// a search in a search window, two requests selected in its results, the
// window's Reporting command opening the report window on them (the main
// window's toolbar turning to the report one while it is active), New with
// the property sheet's pages driven by clicks and typing, OK, then Preview
// (the screen report), Print (on the suite's PostScript printer), File (a
// ".csv" through the file dialog) and Save As (a new "<name>.zqr" the list
// then shows). Screenshots of the window and the sheet are kept.
#include "replisttest.h"

#include <algorithm>

#include "childframe.h"
#include "formdoc.h"
#include "optionstest.h"
#include "reppropres.h"
#include "repproptest.h"
#include "resultsview.h"
#include "screenrepview.h"
#include "testpaths.h"
#include "testprinter.h"

namespace reportroadtest {

using replisttest::Exists;
using replisttest::FindControl;
using replisttest::ReportListTest;

class ReportRoadTest : public ReportListTest {
protected:
  // The command id after the toolbar's second separator: 7377
  // (Properties) for the report toolbar, 7302 or 7303 for a form window's.
  UINT SeventhButton() const { return frame_->GetToolBar().GetItemID(6); }
  // Types the text into the control as keys.
  static void TypeKeys(HWND page, int id, const char* pszText)
  {
    HWND edit = GetDlgItem(page, id);
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    for (const char* p = pszText; *p; ++p)
      SendMessageA(edit, WM_CHAR, WPARAM(BYTE(*p)), 1);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(edit));
  }
  // The colour of a pixel of the window's non-client strip at the top.
  static COLORREF BannerPixel(HWND pane)
  {
    HDC dc = GetWindowDC(pane);
    const COLORREF colour = GetPixel(dc, 40, 4);
    ReleaseDC(pane, dc);
    return colour;
  }
};

TEST_F(ReportRoadTest, TheReportRoadFromASearchThroughANewStyleToASavedOne)
{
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
  // Two requests selected in the list.
  pResults->GetList().SetItemState(-1, 0, LVIS_SELECTED);
  for (int nRow : {1, 2})
    pResults->GetList().SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
  mainframetest::Pump(50);

  // Reporting: the window of the two requests, the report toolbar shown.
  mainframetest::RecordingCmdUI reporting;
  reporting.m_nID = ID_FORM_REPORTING;
  pChild->OnCmdMsg(ID_FORM_REPORTING, CN_UPDATE_COMMAND_UI, &reporting, nullptr);
  EXPECT_EQ(1, reporting.enabled);
  pChild->SendMessage(WM_COMMAND, ID_FORM_REPORTING);
  mainframetest::Pump(100);
  CMDIChildWnd* pReportFrame = frame_->MDIGetActive();
  ASSERT_NE(nullptr, pReportFrame);
  window_ = dynamic_cast<CMDIQueryReportDoc*>(pReportFrame->GetActiveDocument());
  ASSERT_NE(nullptr, window_);
  for (POSITION pos = window_->GetFirstViewPosition(); pos;)
    if (auto* p = dynamic_cast<CRepList*>(window_->GetNextView(pos)))
      list_ = p;
  ASSERT_NE(nullptr, list_);
  ASSERT_EQ(2, window_->GetSelectedEntries().GetCount());
  const CZQEntryListList expected = ReportRequests({2, 3});
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(window_->GetSelectedEntries().GetItem(i)->GetEntryId().IsEqual(expected.GetItem(i)->GetEntryId().GetIds()));
  EXPECT_EQ(std::string("Report -- Rep (localhost)"), std::string(window_->GetTitle()));
  EXPECT_EQ(7377u, SeventhButton());
  CFrameWnd* pFrame = list_->GetParentFrame();
  EXPECT_EQ(pReportFrame, pFrame);

  // The search window active again has its own toolbar back; the report
  // window active again, the report toolbar.
  pChild->MDIActivate();
  mainframetest::Pump(50);
  const int nMode = pWindow->GetView()->GetWindowMode();
  EXPECT_EQ(nMode == 2 ? 7303u : 7302u, SeventhButton()) << "mode " << nMode;
  pReportFrame->MDIActivate();
  mainframetest::Pump(50);
  EXPECT_EQ(7377u, SeventhButton());
  // Its activation draws the banners anew: a strip painted over comes back
  // (the window stays where it is, on top).
  const COLORREF banner = BannerPixel(list_->m_hWnd);
  {
    HDC dc = GetWindowDC(list_->m_hWnd);
    RECT strip{0, 0, 400, 10};
    FillRect(dc, &strip, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(list_->m_hWnd, dc);
  }
  ASSERT_EQ(RGB(0, 0, 0), BannerPixel(list_->m_hWnd));
  pReportFrame->SendMessage(WM_MDIACTIVATE, WPARAM(pChild->m_hWnd), LPARAM(pReportFrame->m_hWnd));
  mainframetest::Pump(50);
  EXPECT_EQ(banner, BannerPixel(list_->m_hWnd));
  EXPECT_NE(RGB(0, 0, 0), banner);

  // New: the sheet on the temporary style, its pages driven, OK.
  std::vector<std::string> fields;
  bool bSheet = false;
  ctltest::WhenWindowAppears("Properties - << New Style >>", [&](HWND sheet) {
    bSheet = true;
    HWND page = repproptest::CurrentPage(sheet);
    fields = repproptest::ListNames(GetDlgItem(page, IDC_FLD_LIST));
    const int nSummary = repproptest::RowOf(page, IDC_FLD_LIST, "Summary(8)");
    if (nSummary >= 0) {
      repproptest::SelectRows(page, IDC_FLD_LIST, {nSummary});
      optionstest::Click(page, IDC_FLD_ADD_AFTER);
      repproptest::SelectRows(page, IDC_FLD_SELECTED, {0});
      TypeKeys(page, IDC_FLD_WIDTH, "20");
    }
    EXPECT_TRUE(ctltest::Shot(sheet, "reportroad_sheet.png"));
    page = optionstest::ShowPage(sheet, "General");
    TypeKeys(page, IDC_GEN_NAME, "Road Style");
    TypeKeys(page, IDC_GEN_COMMENT, "made on the road");
    page = optionstest::ShowPage(sheet, "Page Setup");
    optionstest::Click(page, IDC_PS_RECORD);
    TypeKeys(page, IDC_PS_CHARS, "80");
    TypeKeys(page, IDC_PS_LINES, "60");
    EXPECT_TRUE(ctltest::Shot(sheet, "reportroad_pagesetup.png"));
    optionstest::CloseWithOK(sheet);
  });
  pFrame->SendMessage(WM_COMMAND, ID_REPORT_NEW);
  ctltest::CancelAppear();
  ASSERT_TRUE(bSheet) << "the sheet did not show";
  ASSERT_NE(fields.end(), std::find(fields.begin(), fields.end(), "Summary(8)")) << ::testing::PrintToString(fields);
  const CReportDefinition& made = window_->GetDefinition();
  EXPECT_STREQ("Road Style", made.m_name);
  EXPECT_STREQ("made on the road", made.m_comment);
  EXPECT_EQ(CReportDefinition::kRecord, made.m_nFormat);
  EXPECT_EQ(80, made.m_nCharsPerLine);
  EXPECT_EQ(60, made.m_nLinesPerPage);
  ASSERT_EQ(1, made.m_columns.GetCount());
  EXPECT_EQ(20, made.m_columns.GetItem(0)->m_nWidth);
  EXPECT_TRUE(window_->IsModified());
  EXPECT_EQ(0, RowOf("Road Style"));
  EXPECT_TRUE(ctltest::Shot(pFrame->m_hWnd, "reportroad_window.png"));

  // Preview: the screen report of the two requests, which shows the report
  // toolbar too (its Print button prints the report's lines); it is still
  // there when the report window is active again.
  pFrame->SendMessage(WM_COMMAND, ID_REPORT_PREVIEW);
  mainframetest::Pump(200);
  CMDIChildWnd* pActive = frame_->MDIGetActive();
  ASSERT_NE(nullptr, pActive);
  auto* pScreen = dynamic_cast<CMDIScreenReportView*>(pActive->GetActiveView());
  ASSERT_NE(nullptr, pScreen);
  EXPECT_EQ(2, window_->GetReportCount());
  EXPECT_EQ(7377u, SeventhButton());
  EXPECT_TRUE(ctltest::Shot(pActive->m_hWnd, "reportroad_preview.png"));
  pActive->SendMessage(WM_CLOSE);
  mainframetest::Pump(100);
  EXPECT_EQ(pFrame, frame_->MDIGetActive());
  EXPECT_EQ(7377u, SeventhButton());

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
  EXPECT_EQ("\"Summary(8)\"\r\n\"second\"\r\n\"third\"\r\n", reporttestfiles::ReadWholeFile(csv));

  // Save As: a new style file, listed.
  ctltest::WhenWindowAppears("Save Report Style As", [](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_REPSAVE_NAME, "Road Style");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  pFrame->SendMessage(WM_COMMAND, ID_REPORT_SAVE_AS);
  EXPECT_TRUE(Exists(StylePath("Road Style")));
  EXPECT_GT(RowOf("Road Style"), 0);
  EXPECT_FALSE(window_->IsModified());
  EXPECT_TRUE(ctltest::Shot(pFrame->m_hWnd, "reportroad_saved.png"));
}

}  // namespace reportroadtest
