// Macros recorded against the stateful test server: a search, a report of
// its matches to a file and a new request (recorded, not sent) in form
// windows, saved with the Save Macro dialog and played in a new client,
// which creates the request once and writes the same report; and a saved
// macro stored on the preference server at once or queued for later.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "centralfiles.h"
#include "centralfiletest.h"
#include "childframe.h"
#include "csfilelists.h"
#include "csmacplay.h"
#include "csmacrec.h"
#include "csmacrepstep.h"
#include "csmacsearch.h"
#include "csworkspace.h"
#include "ctltest.h"
#include "dialoganswerer.h"
#include "formdoc.h"
#include "formview.h"
#include "macrodlgres.h"
#include "replisttest.h"
#include "reportsessiontest.h"
#include "reporttestfiles.h"
#include "resultsview.h"
#include "stoprecdlg.h"
#include "testpaths.h"
#include "zquserres.h"

namespace macroroundtriptest {

using replisttest::Exists;
using replisttest::FindControl;

class MacroRoundTripTest : public reportsessiontest::ReportSessionTest {
protected:
  // A form for new requests whose fields may all stay empty.
  std::string ExtraForms() const override
  {
    std::string forms = ReportSessionTest::ExtraForms();
    return forms.append("form Notes\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
                        "field 1 char Request ID\noption 3\nfield 8 char Summary\noption 2\n");
  }
  void TearDown() override
  {
    ctltest::CancelAppear();
    if (session_)
      session_->GetMacroRecorder()->Stop();
    ReportSessionTest::TearDown();
  }
  static CMDIFormView& View(CQDKSchemaAdapter& window) { return *dynamic_cast<CMDIFormView*>(window.GetView()); }
  size_t Created() const { return server_.OutputLines("3 fields").size(); }
  // The search window's Reporting command on every match, then the report
  // window's File command with a style of two columns, the file named in
  // the dialog.
  void ReportToFile(CQDKSchemaAdapter& window, const std::string& path)
  {
    auto* pChild = dynamic_cast<CUserChildFrame*>(window.GetView()->GetParentFrame());
    ASSERT_NE(nullptr, pChild);
    // Every match selected in the results list.
    auto* pResults = dynamic_cast<CResultsView*>(pChild->GetResultsView());
    ASSERT_NE(nullptr, pResults);
    pResults->GetList().SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    mainframetest::Pump(50);
    pChild->SendMessage(WM_COMMAND, ID_FORM_REPORTING);
    mainframetest::Pump(100);
    CMDIChildWnd* pReportFrame = frame_->MDIGetActive();
    ASSERT_NE(nullptr, pReportFrame);
    auto* pReport = dynamic_cast<CMDIQueryReportDoc*>(pReportFrame->GetActiveDocument());
    ASSERT_NE(nullptr, pReport);
    EXPECT_EQ(&window, pReport->GetSourceWindow());
    pReport->SetDefinition(TwoColumns(), false);
    ctltest::WhenWindowAppears("Report To File", [&](HWND host) {
      HWND name = FindControl(host, 1152);
      SetWindowTextA(name ? name : FindControl(host, 1148), path.c_str());
      PostMessageA(host, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(host, IDOK)));
    });
    pReportFrame->SendMessage(WM_COMMAND, ID_REPORT_TO_FILE);
    ctltest::CancelAppear();
    EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "macroroundtrip_report.png"));
  }
  // The style of the reports: Summary and Region in columns.
  static CReportDefinition TwoColumns()
  {
    CReportDefinition def = PlainLayout(CReportDefinition::kColumn);
    def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 10));
    def.m_columns.Add(ReportColumn(kRepRegion, "Region", 10));
    return def;
  }
  // Plays the macro of the lines (after its name) in the session.
  bool Play(CQDKSession& session, const std::string& lines)
  {
    CCSMacroPlayer player(&session, false, false);
    if (!player.ParseMacroText(("N\n" + lines).c_str(), nullptr))
      return false;
    CZQStatusList status;
    ctltest::DialogAnswerer answers;
    const bool bPlayed = player.PlayMacro(status, nullptr, &session, false);
    mainframetest::Pump(100);
    return bPlayed;
  }
  // Save Macro with the name, in the first macro folder the dialog offers;
  // the macro file's path (empty when it was not saved).
  std::string SaveMacro(const char* pszName)
  {
    CUserWorkspace& workspace = *session_->GetWorkspace();
    workspace.RefreshMacroLists();
    if (workspace.GetMacroFolders().GetCount() > 0)
      CreateDirectoryA(*workspace.GetMacroFolders().GetItem(0), nullptr);
    CStopRecordingDlg dialog(nullptr, session_.get());
    ctltest::WhenWindowAppears("Save Macro", [&](HWND dlg) {
      EXPECT_FALSE(ctltest::TextOf(GetDlgItem(dlg, IDC_SAVE_MACRO_PATH)).empty());
      SetDlgItemTextA(dlg, IDC_SAVE_MACRO_NAME, pszName);
      SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_SAVE_MACRO_NAME, CBN_EDITCHANGE), 0);
      SendMessageA(dlg, WM_COMMAND, IDOK, 0);
      // Left open (Continue Recording), the test fails below.
      if (IsWindow(dlg))
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    ctltest::CancelAppear();
    // The file as the workspace's list names it.
    CMacroFileList& macros = workspace.GetMacroFileList();
    for (int i = 0; i < macros.GetCount(); ++i)
      if (std::string(macros.GetName(i)) == pszName)
        return std::string(macros.GetFolder(i)) + "\\" + macros.GetFileName(i);
    return std::string();
  }
};

TEST_F(MacroRoundTripTest, ARecordedSearchReportAndNewRequestPlayAgainInANewClient)
{
  const std::string report = zqtest::ScratchPath("round trip.rep");
  DeleteFileA(report.c_str());
  CCSMacroRecorder& recorder = *session_->GetMacroRecorder();
  recorder.Start(session_.get());

  CQDKSchemaAdapter* pSearch = OpenIn(*session_, "Rep", 2);
  ASSERT_TRUE(pSearch) << StatusText();
  pSearch->SetFieldText(kRepRegion, "East");
  CMDIFormDoc* pForm = View(*pSearch).GetDocument();
  View(*pSearch).GetParentFrame()->SendMessage(WM_COMMAND, ID_FORM_SEARCH);
  ASSERT_TRUE(mainframetest::PumpUntil([&] { return pForm->GetEntries().GetCount() == 3; }));
  ASSERT_NO_FATAL_FAILURE(ReportToFile(*pSearch, report));
  const std::string recorded = reporttestfiles::ReadWholeFile(report);
  ASSERT_NE(std::string::npos, recorded.find("third")) << recorded;
  ASSERT_EQ(std::string::npos, recorded.find("fourth")) << recorded;

  CQDKSchemaAdapter* pSubmit = OpenIn(*session_, "Notes", 1);
  ASSERT_TRUE(pSubmit) << StatusText();
  pSubmit->SetFieldText(kRepSummary, "made by the macro");
  View(*pSubmit).GetDocument()->SetModifiedFlag(TRUE);
  const size_t nBefore = Created();
  app_.boxes.clear();
  View(*pSubmit).Save();
  // Recorded, not sent.
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_NE(std::string::npos, app_.boxes[0].find("operation recorded but no database operation performed"))
      << app_.boxes[0];
  EXPECT_EQ(nBefore, Created());

  const std::string macro = SaveMacro("Round Trip");
  EXPECT_FALSE(recorder.IsOn());
  const std::string text = reporttestfiles::ReadWholeFile(macro);
  EXPECT_EQ(0u, text.find("Round Trip\nSet-schema: Rep\x01localhost\n")) << text;
  // The report's steps in the search window's group, after its search;
  // the new request in its own.
  const size_t nFile = text.find("to-file: " + report + "\x01" "O\n");
  EXPECT_NE(std::string::npos, nFile) << text;
  EXPECT_LT(text.find("Form-entry-list: 0\n"), nFile) << text;
  EXPECT_LT(nFile, text.find("Set-schema: Notes\x01localhost\n")) << text;
  // The view shows no field: the value comes from the request itself.
  EXPECT_NE(std::string::npos, text.find("Submit: Notes\x01localhost|\x01" "8=made by the macro\x01\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\nend\n")) << text;
  CloseChildren();
  DeleteFileA(report.c_str());

  // A new client: its own session and connection, no window open.
  other_ = NewQdkSession(1);
  CCSMacroPlayer player(other_.get(), false, false);
  ASSERT_TRUE(player.ReadMacroFile(macro.c_str(), nullptr, nullptr, false));
  CZQStatusList status;
  {
    ctltest::DialogAnswerer answers;
    EXPECT_TRUE(player.PlayMacro(status, nullptr, other_.get(), false));
    mainframetest::Pump(200);
  }
  EXPECT_EQ(nBefore + 1, Created());
  EXPECT_EQ(" 8:4", server_.OutputLines("3 fields").back());
  EXPECT_TRUE(Exists(report));
  EXPECT_EQ(recorded, reporttestfiles::ReadWholeFile(report));
  DeleteFileA(macro.c_str());
}

// A played "to-file: " step appends when its line says "A" and overwrites
// otherwise; a "to-application: " step hands the report to the program it
// names, not to the user's default one.
TEST_F(MacroRoundTripTest, PlayedReportStepsKeepTheAppendChoiceAndTheirProgram)
{
  const std::string report = zqtest::ScratchPath("appended.rep");
  DeleteFileA(report.c_str());
  const std::string search = std::string("Set-schema: Rep\x01localhost\nQuery: \x01") + "536870913=West\x01\x02\n" +
                             CCSMacroReportDefAction(TwoColumns()).Write();
  ASSERT_TRUE(Play(*session_, search + "to-file: " + report + "\x01O\n"));
  const std::string once = reporttestfiles::ReadWholeFile(report);
  ASSERT_NE(std::string::npos, once.find("fourth")) << once;
  ASSERT_TRUE(Play(*session_, search + "to-file: " + report + "\x01" "A\n"));
  EXPECT_EQ(once + once, reporttestfiles::ReadWholeFile(report));
  ASSERT_TRUE(Play(*session_, search + "to-file: " + report + "\n"));
  EXPECT_EQ(once, reporttestfiles::ReadWholeFile(report));
  DeleteFileA(report.c_str());

  // The program's section of "dde.ini"; the user names no default one.
  const std::string journal = zqtest::ScratchPath("macro dde.txt");
  DeleteFileA(journal.c_str());
  const std::string home(session_->GetWorkspace()->GetHomeDirectory());
  std::ofstream(home + "\\dde.ini", std::ios::binary)
      << "[Sheet]\nApplication=ZQRECV9\nTopic=Reports\nXFRDATA=file\nFormat=csv\nPath=\""
      << reporttestfiles::BesideTestProgram("zqddereceiver.exe") << "\" \"" << journal
      << "\" ZQRECV9 Reports 0\ncommand1=[open(%f)]\ncommand2=[quit]\n";
  ASSERT_TRUE(Play(*session_, search + "to-application: Sheet\n"));
  const std::string data = reporttestfiles::WaitForJournalLine(journal, "file:");
  EXPECT_NE(std::string::npos, data.find("fourth")) << data;
}

// A saved layout played after a Query step reports over that search's
// matches only: the driver's search carries the step's values to the
// server (after the player's own), and the export holds the one West
// request.
TEST_F(MacroRoundTripTest, APlayedSavedLayoutRunsOverTheQuerysMatches)
{
  const std::string journal = zqtest::ScratchPath("macro engine.txt");
  ASSERT_NO_FATAL_FAILURE(reportsessiontest::UseEngineJournal(journal, app_, *session_));
  const std::string layout = zqtest::ScratchPath("Regions.rpt");
  std::ofstream(layout, std::ios::binary) << "Title=Regions\r\nConnect=DSN=Old;;UID=nobody\r\n"
                                             "SQL=SELECT a.\"Summary\", a.\"Region\" FROM \"Rep\" a\r\n";
  const std::string csv = zqtest::ScratchPath("played layout.csv");
  DeleteFileA(csv.c_str());
  const size_t nBefore = server_.OutputLines("qual Rep ").size();
  ctltest::WhenWindowAppears("Export Report", [&](HWND hDialog) {
    SetDlgItemTextA(hDialog, 102, csv.c_str());
    PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(Play(*session_, std::string("Set-schema: Rep\x01localhost\nQuery: \x01") + "536870913=West\x01\x02\n" +
                                  "Report: \x01" "21=2\x01" "22=" + layout + "\x01\nto-file: \x01\n"));
  ctltest::CancelAppear();
  reportsessiontest::EndEngineJournal();
  EXPECT_EQ("Summary,Region\r\nfourth,West\r\n", reporttestfiles::ReadWholeFile(csv))
      << reporttestfiles::ReadWholeFile(journal);
  const std::vector<std::string> searches = server_.OutputLines("qual Rep ");
  ASSERT_LE(nBefore, searches.size());
  EXPECT_EQ((std::vector<std::string>(2, "'536870913' LIKE \"%West%\"")),
            std::vector<std::string>(searches.begin() + long(nBefore), searches.end()));
  DeleteFileA(csv.c_str());
  DeleteFileA(layout.c_str());
}

// With central user files on a preference server, a saved macro goes up at
// once, or joins the files stored later when its kind waits for that.
class MacroSaveCentralTest : public MacroRoundTripTest {
protected:
  std::string ExtraForms() const override { return MacroRoundTripTest::ExtraForms() + CentralFileForm(); }
  void TearDown() override
  {
    centralfiletest::PreferenceServer::Leave(app_);
    MacroRoundTripTest::TearDown();
  }
  centralfiletest::PreferenceServer central_;
};

TEST_F(MacroSaveCentralTest, ASavedMacroIsStoredAtOnceOrQueuedByTheStoreMode)
{
  static const struct {
    int storeAtExit;
    const char* name;
    int uploads;
  } kCases[] = {{1, "Later", 0}, {0, "Now", 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    centralfiletest::PreferenceServer::Leave(app_);
    ASSERT_NO_FATAL_FAILURE(central_.Use(app_, *pServer_, home_.path() + "\\ZQFile.ini", kCentralMacros, 0,
                                         c.storeAtExit));
    GetCentralFiles()->GetDeferredTitles().Free();
    GetCentralFiles()->GetDeferredPaths().Free();
    CCSMacroRecorder& recorder = *session_->GetMacroRecorder();
    recorder.Start(session_.get());
    recorder.AddAction(std::make_unique<CCSMacroSetSchemaAction>("Rep", "localhost"));
    const int before = centralfiletest::PreferenceServer::Uploads(server_);
    const std::string path = SaveMacro(c.name);
    EXPECT_TRUE(Exists(path));
    EXPECT_EQ(c.uploads, centralfiletest::PreferenceServer::Uploads(server_) - before);
    ASSERT_EQ(c.storeAtExit, GetCentralFiles()->GetDeferredTitles().GetCount());
    if (c.storeAtExit) {
      EXPECT_STREQ(c.name, *GetCentralFiles()->GetDeferredTitles().GetItem(0));
      EXPECT_EQ(path, std::string(*GetCentralFiles()->GetDeferredPaths().GetItem(0)));
    }
    DeleteFileA(path.c_str());
  }
}

}  // namespace macroroundtriptest
