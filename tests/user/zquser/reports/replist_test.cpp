// The report window's style list and preview against the stateful test
// server: the rows and columns, sorting and what the commands act on
// afterwards, saving (read-only files, failed writes, the question about a
// changed style), deleting with and without the question, the greyed
// Application items and an invalid report folder.
#include "replisttest.h"

#include "../../../zqsfc/zfcpreffixture.h"
#include "centralfiles.h"
#include "centralfiletest.h"
#include "cscachefile.h"
#include "cspref.h"
#include "dialoganswerer.h"
#include "osconfig.h"
#include "tempfiles.h"
#include "userapp.h"
#include "zfccentral.h"
#include "zfcpref.h"

namespace replisttests {

using replisttest::BoxText;
using replisttest::Exists;
using replisttest::ReportListTest;
using replisttest::Style;

TEST_F(ReportListTest, AFreshWindowShowsTheTemporaryStyleFirstAndItsLayout)
{
  WriteStyle(Style("Sales", "Monthly sales"));
  WriteStyle(Style("Backlog", "Open requests", 30));
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ("<< New Style >>==-- temporary report style --=", rows[0]);
  EXPECT_EQ("Sales=ZQ System=Monthly sales=" + styles_, rows[RowOf("Sales")]);
  EXPECT_EQ("Backlog=ZQ System=Open requests=" + styles_, rows[RowOf("Backlog")]);
  EXPECT_EQ(0, list_->GetCurrentRow());
  EXPECT_EQ(0, list_->GetListCtrl().GetSelectedRow());

  // Columns of 15, 10, 50 and 22 per cent of the list's width.
  RECT rc;
  GetWindowRect(ListWnd(), &rc);
  const int nWidth = rc.right - rc.left;
  const int kPercent[] = {15, 10, 50, 22};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(nWidth * kPercent[i] / 100, list_->GetListCtrl().GetColumnWidth(i)) << i;

  // The temporary style unchanged: nothing to delete, save or run.
  for (UINT id : {ID_REPORT_DELETE, ID_REPORT_SAVE, ID_REPORT_SAVE_AS, ID_REPORT_PREVIEW, ID_REPORT_PRINT})
    EXPECT_EQ(0, CommandState(id)) << id;
  EXPECT_EQ(1, CommandState(ID_REPORT_NEW));
  EXPECT_EQ(1, CommandState(ID_REPORT_PROPERTIES));

  // A style chosen: the document takes it and the preview shows its layout.
  Select(RowOf("Backlog"));
  EXPECT_EQ(std::string("Backlog"), std::string(window_->GetReportName()));
  EXPECT_FALSE(window_->IsModified());
  EXPECT_NE(std::string::npos, std::string(preview_->GetPreviewText()).find("Summary :"))
      << preview_->GetPreviewText();
  EXPECT_EQ(std::string(preview_->GetPreviewText()), ctltest::TextOf(preview_->GetTextCtrl().m_hWnd) + "");
  for (UINT id : {ID_REPORT_DELETE, ID_REPORT_SAVE_AS, ID_REPORT_PREVIEW, ID_REPORT_TO_FILE})
    EXPECT_EQ(1, CommandState(id)) << id;
  EXPECT_EQ(0, CommandState(ID_REPORT_SAVE));
  EXPECT_TRUE(ctltest::Shot(list_->GetParentFrame()->m_hWnd, "reportstyles.png"));
}

TEST_F(ReportListTest, SortingKeepsTheTemporaryStyleFirstAndCommandsFollowTheRowsStyle)
{
  for (const char* name : {"Beta", "Alpha", "Gamma"})
    WriteStyle(Style(name, "plain"));
  ASSERT_NO_FATAL_FAILURE(Open());
  auto names = [&] {
    std::string out;
    for (const std::string& row : Rows())
      out += row.substr(0, row.find('=')) + "|";
    return out;
  };
  // Name is the control's sort column from the start: the first click
  // sorts descending, the second ascending.
  ClickHeader(0);
  EXPECT_EQ("<< New Style >>|Gamma|Beta|Alpha|", names());
  EXPECT_EQ(0, list_->GetListCtrl().GetSortHeader().GetSortColumn());
  EXPECT_FALSE(list_->GetListCtrl().GetSortHeader().IsSortAscending());
  ClickHeader(0);
  EXPECT_EQ("<< New Style >>|Alpha|Beta|Gamma|", names());
  ClickHeader(0);
  EXPECT_EQ("<< New Style >>|Gamma|Beta|Alpha|", names());

  // Row 3 now shows Alpha, whatever its entry: Save writes Alpha's file.
  Select(3);
  EXPECT_EQ(std::string("Alpha"), std::string(window_->GetReportName()));
  ChangeStyle("changed alpha");
  list_->OnSave();
  EXPECT_FALSE(window_->IsModified());
  EXPECT_NE(std::string::npos, reporttestfiles::ReadWholeFile(StylePath("Alpha")).find("changed alpha"));
  EXPECT_EQ(std::string::npos, reporttestfiles::ReadWholeFile(StylePath("Gamma")).find("changed alpha"));

  // Delete (unasked at "DeleteReport" "0") removes the selected row's file.
  ClickHeader(0);
  ClickHeader(0);
  ASSERT_EQ("<< New Style >>|Gamma|Beta|Alpha|", names());
  Select(1);
  list_->OnDelete();
  EXPECT_FALSE(Exists(StylePath("Gamma")));
  EXPECT_TRUE(Exists(StylePath("Alpha")));
  EXPECT_TRUE(app_.boxes.empty());
  // Refilled: unsorted, the mark gone, the temporary style current.
  EXPECT_EQ(-1, list_->GetListCtrl().GetSortHeader().GetSortColumn());
  EXPECT_EQ(0, list_->GetCurrentRow());
  EXPECT_EQ(3u, Rows().size());

  // Sorting by Type keeps the temporary style first.
  ClickHeader(1);
  EXPECT_EQ("<< New Style >>", names().substr(0, 15));
  EXPECT_TRUE(ctltest::Shot(list_->GetParentFrame()->m_hWnd, "reportstyles_sorted.png"));
}

TEST_F(ReportListTest, ADeleteAsksWhenThePreferenceSaysSo)
{
  WriteStyle(Style("Alpha", "plain"));
  ASSERT_NO_FATAL_FAILURE(Open());
  CUserPreferences* pPrefs = session_->GetWorkspace()->GetPreferences();
  ASSERT_NE(nullptr, pPrefs);
  pPrefs->DeleteReport = "1";
  Select(1);
  std::string asked;
  ctltest::WhenWindowAppears("Confirm Delete", [&](HWND box) {
    asked = BoxText(box);
    PostMessageA(box, WM_COMMAND, IDNO, 0);
  });
  list_->OnDelete();
  EXPECT_EQ("Are you sure you want to delete 'Alpha'?", asked);
  EXPECT_TRUE(Exists(StylePath("Alpha")));
  EXPECT_EQ(1, list_->GetListCtrl().GetSelectedRow());

  ctltest::WhenWindowAppears("Confirm Delete", [&](HWND box) { PostMessageA(box, WM_COMMAND, IDYES, 0); });
  list_->OnDelete();
  EXPECT_FALSE(Exists(StylePath("Alpha")));
  EXPECT_EQ(1u, Rows().size());
}

TEST_F(ReportListTest, ApplicationIsGreyedInBothMenusWhileTheAppFeatureIsOff)
{
  WriteStyle(Style("Alpha", "plain"));
  ASSERT_NO_FATAL_FAILURE(Open());
  Select(1);
  auto contextState = [&](UINT id) {
    CMenu menu;
    EXPECT_TRUE(menu.LoadMenu(IDR_REPORT_LIST_MENU));
    CMenu popup;
    popup.Attach(menu.GetSubMenu(0));
    list_->UpdateContextMenu(popup);
    const UINT state = popup.GetMenuState(id, MF_BYCOMMAND);
    popup.Detach();
    return (state & MF_GRAYED) ? 0 : 1;
  };
  // Unset, the preference reads "0".
  EXPECT_EQ(0, CommandState(ID_REPORT_TO_APPLICATION));
  EXPECT_EQ(0, contextState(ID_REPORT_TO_APPLICATION));
  EXPECT_EQ(1, contextState(ID_REPORT_TO_FILE));
  // Unchanged, only Save is greyed on a saved style.
  EXPECT_EQ(0, contextState(ID_REPORT_SAVE));
  EXPECT_EQ(1, contextState(ID_REPORT_DELETE));
  SetUserPreference("Report", "DDEAppEnable", "1");
  EXPECT_EQ(1, CommandState(ID_REPORT_TO_APPLICATION));
  EXPECT_EQ(1, contextState(ID_REPORT_TO_APPLICATION));
  SetUserPreference("Report", "DDEAppEnable", "0");
  EXPECT_EQ(0, CommandState(ID_REPORT_TO_APPLICATION));
  EXPECT_EQ(0, contextState(ID_REPORT_TO_APPLICATION));

  // The temporary style unchanged: Delete and the runs greyed too.
  Select(0);
  for (UINT id : {ID_REPORT_DELETE, ID_REPORT_SAVE, ID_REPORT_SAVE_AS, ID_REPORT_PREVIEW, ID_REPORT_PRINT,
                  ID_REPORT_TO_FILE})
    EXPECT_EQ(0, contextState(id)) << id;
  EXPECT_EQ(1, contextState(ID_REPORT_PROPERTIES));
}

TEST_F(ReportListTest, AnInvalidReportFolderStopsTheReportActions)
{
  const std::string missing = home_.path() + "\\no such folder";
  SetReportFolders(styles_ + ";" + missing);
  WriteStyle(Style("Alpha", "plain"));
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_FALSE(list_->ArePathsValid());
  Select(RowOf("Alpha"));
  const int nTemporary = GetTemporaryFiles()->GetFiles().GetCount();
  for (UINT id : {ID_REPORT_PREVIEW, ID_REPORT_DELETE}) {
    SCOPED_TRACE(id);
    app_.boxes.clear();
    list_->GetParentFrame()->SendMessage(WM_COMMAND, id);
    ASSERT_EQ(1u, app_.boxes.size());
    EXPECT_EQ("Search path contains an invalid path.\nPlease correct the path segment:\n\n" + missing,
              app_.boxes[0]);
  }
  // Nothing ran and nothing was deleted.
  EXPECT_EQ(nTemporary, GetTemporaryFiles()->GetFiles().GetCount());
  EXPECT_TRUE(Exists(StylePath("Alpha")));
}

TEST_F(ReportListTest, AStyleThatCannotBeWrittenShows1409ThenSaveAsAndKeepsItsFile)
{
  WriteStyle(Style("Alpha", "plain"));
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string before = reporttestfiles::ReadWholeFile(StylePath("Alpha"));
  Select(1);
  ctltest::DialogAnswerer answers;
  int nSaveAs = 0;
  auto cancelSaveAs = [&](HWND dialog) {
    ++nSaveAs;
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  };

  // Read-only.
  SetFileAttributesA(StylePath("Alpha").c_str(), FILE_ATTRIBUTE_READONLY);
  ChangeStyle("read-only");
  ctltest::WhenWindowAppears("Save Report Style As", cancelSaveAs);
  list_->GetParentFrame()->SendMessage(WM_COMMAND, ID_REPORT_SAVE);
  ASSERT_EQ(1u, answers.shown.size());
  EXPECT_EQ(0u, answers.shown[0].find("Error|You cannot write to the specified file.")) << answers.shown[0];
  EXPECT_EQ(1, nSaveAs);
  EXPECT_TRUE(window_->IsModified());
  EXPECT_EQ(before, reporttestfiles::ReadWholeFile(StylePath("Alpha")));
  SetFileAttributesA(StylePath("Alpha").c_str(), FILE_ATTRIBUTE_NORMAL);

  // A write that fails half-way leaves the old file whole.
  SetCacheWriteSeam([](int) { return false; });
  ctltest::WhenWindowAppears("Save Report Style As", cancelSaveAs);
  list_->OnSave();
  SetCacheWriteSeam(nullptr);
  EXPECT_EQ(2u, answers.shown.size());
  EXPECT_EQ(2, nSaveAs);
  EXPECT_EQ(before, reporttestfiles::ReadWholeFile(StylePath("Alpha")));

  // Written: CR LF line ends, the mark cleared, the list reloaded.
  list_->OnSave();
  EXPECT_FALSE(window_->IsModified());
  const std::string after = reporttestfiles::ReadWholeFile(StylePath("Alpha"));
  EXPECT_NE(std::string::npos, after.find("read-only"));
  EXPECT_NE(std::string::npos, after.find("\r\n"));
  EXPECT_EQ(std::string::npos, after.find("\r\r"));
  CSavedReportList& saved = session_->GetWorkspace()->GetReportFileList();
  EXPECT_EQ(std::string("read-only"), std::string(saved.GetComment(saved.FindByName("Alpha"))));
}

TEST_F(ReportListTest, TheQuestionAboutAChangedStyleSavesDropsOrCancels)
{
  WriteStyle(Style("Alpha", "plain"));
  WriteStyle(Style("Beta", "plain"));
  ASSERT_NO_FATAL_FAILURE(Open());
  const int nAlpha = RowOf("Alpha"), nBeta = RowOf("Beta");
  Select(nAlpha);
  std::string asked;
  auto answer = [&](int nButton) {
    ctltest::WhenWindowAppears("VU Zevavo Vida - Warning", [&asked, nButton](HWND box) {
      asked = BoxText(box);
      PostMessageA(box, WM_COMMAND, nButton, 0);
    });
  };

  // Cancel: back on Alpha, its changed style kept.
  ChangeStyle("changed");
  answer(IDCANCEL);
  Select(nBeta);
  EXPECT_EQ("The report style has not been saved since last change. \nDo you want to save it now?", asked);
  EXPECT_EQ(nAlpha, list_->GetListCtrl().GetSelectedRow());
  EXPECT_EQ(nAlpha, list_->GetCurrentRow());
  EXPECT_TRUE(window_->IsModified());
  EXPECT_EQ(std::string("changed"), std::string(window_->GetDefinition().m_comment));

  // Yes: Alpha's file takes the change, then Beta is shown.
  answer(IDYES);
  Select(nBeta);
  EXPECT_NE(std::string::npos, reporttestfiles::ReadWholeFile(StylePath("Alpha")).find("changed"));
  EXPECT_FALSE(window_->IsModified());
  EXPECT_EQ(std::string("Beta"), std::string(window_->GetReportName()));

  // No: the change is dropped and the list refilled.
  ChangeStyle("dropped");
  answer(IDNO);
  Select(RowOf("Alpha"));
  EXPECT_FALSE(window_->IsModified());
  EXPECT_EQ(std::string::npos, reporttestfiles::ReadWholeFile(StylePath("Beta")).find("dropped"));

  // Closing a changed window asks too; Cancel keeps it open.
  ChangeStyle("closing");
  CFrameWnd* pFrame = list_->GetParentFrame();
  answer(IDCANCEL);
  pFrame->SendMessage(WM_CLOSE);
  EXPECT_TRUE(IsWindow(pFrame->m_hWnd));
  answer(IDNO);
  pFrame->SendMessage(WM_CLOSE);
  mainframetest::Pump(50);
  EXPECT_FALSE(IsWindow(pFrame->m_hWnd));
  EXPECT_EQ(std::string::npos, reporttestfiles::ReadWholeFile(StylePath("Alpha")).find("closing"));
}

TEST_F(ReportListTest, TheProgramsEndAsksAChangedReportWindowFirst)
{
  WriteStyle(Style("Alpha", "plain"));
  ASSERT_NO_FATAL_FAILURE(Open());
  Select(RowOf("Alpha"));
  ChangeStyle("ending");
  int nAsked = 0;
  auto answer = [&](int nButton) {
    ctltest::WhenWindowAppears("VU Zevavo Vida - Warning", [&nAsked, nButton](HWND box) {
      ++nAsked;
      PostMessageA(box, WM_COMMAND, nButton, 0);
    });
  };

  // Cancel stops the end; the window keeps its change.
  answer(IDCANCEL);
  EXPECT_FALSE(app_.SaveAllModified());
  EXPECT_EQ(1, nAsked);
  EXPECT_TRUE(window_->IsModified());
  // No drops the change and lets the end go on; nothing is asked again.
  answer(IDNO);
  EXPECT_TRUE(app_.SaveAllModified());
  EXPECT_EQ(2, nAsked);
  EXPECT_TRUE(app_.SaveAllModified());
  EXPECT_EQ(2, nAsked);
  EXPECT_EQ(std::string::npos, reporttestfiles::ReadWholeFile(StylePath("Alpha")).find("ending"));
}

// With central user files, a saved style is recorded as changed here and
// stored on the preference server at once or queued for the end of the
// program, by the kind's store mode.
class CentralStyleTest : public ReportListTest {
protected:
  std::string ExtraForms() const override { return ReportFixture() + CentralFileForm(); }
  void UsePreferenceServer(int nStoreAtExit)
  {
    CZQServer* pServer = session_->GetWorkspace()->GetServer("localhost");
    ASSERT_NE(nullptr, pServer);
    central_.Use(app_, *pServer, home_.path() + "\\ZQFile.ini", kCentralZQReports, 0, nStoreAtExit);
  }
  void TearDown() override
  {
    centralfiletest::PreferenceServer::Leave(app_);
    ReportListTest::TearDown();
  }
  std::string Record(const std::string& path) const
  {
    CGNString record;
    OSGetConfig(record, CGNString(""), CGNString("ZQ Reports"), CGNString(path.c_str()),
                CGNString((home_.path() + "\\ZQFile.ini").c_str()));
    return std::string(record);
  }
  centralfiletest::PreferenceServer central_;
};

TEST_F(CentralStyleTest, ASavedStyleIsMarkedChangedAndQueuedOrStoredByTheStoreMode)
{
  WriteStyle(Style("Alpha", "plain"));
  ASSERT_NO_FATAL_FAILURE(Open());
  Select(1);

  // Stored at the end of the program: queued under its style name.
  ASSERT_NO_FATAL_FAILURE(UsePreferenceServer(1));
  ASSERT_NE(nullptr, GetCentralFiles()->GetCentralFileServer());
  ChangeStyle("queued");
  list_->OnSave();
  EXPECT_NE(std::string::npos, Record(StylePath("Alpha")).find("LOCAL_MODIFIED")) << Record(StylePath("Alpha"));
  ASSERT_EQ(1, GetCentralFiles()->GetDeferredTitles().GetCount());
  EXPECT_EQ("Alpha", std::string(*GetCentralFiles()->GetDeferredTitles().GetItem(0)));
  EXPECT_EQ(StylePath("Alpha"), std::string(*GetCentralFiles()->GetDeferredPaths().GetItem(0)));
  EXPECT_EQ(0, centralfiletest::PreferenceServer::Uploads(server_));
  FreeCentralFileList();

  // Stored now: the server gets the file and nothing waits.
  ASSERT_NO_FATAL_FAILURE(UsePreferenceServer(0));
  ChangeStyle("stored");
  list_->OnSave();
  EXPECT_EQ(1, centralfiletest::PreferenceServer::Uploads(server_));
  EXPECT_EQ(1, GetCentralFiles()->GetDeferredTitles().GetCount());
}

}  // namespace replisttests
