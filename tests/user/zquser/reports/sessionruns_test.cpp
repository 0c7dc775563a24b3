// The session's support-file cache and report runs against the stateful
// test server: index names and bytes, when a copy is fetched again, the
// runs to a file, the printer, the screen and another program, engine
// reports from the cache, and the report server's layouts.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "csrepdef.h"
#include "cssupportfile.h"
#include "csworkspace.h"
#include "ctltest.h"
#include "crystalrep.h"
#include "dialoganswerer.h"
#include "osfile.h"
#include "reportengine.h"
#include "reportprogressdlg.h"
#include "reportsessiontest.h"
#include "reportenginetest.h"
#include "reporttestfiles.h"
#include "sessionwndtest.h"
#include "tempfiles.h"
#include "testpaths.h"
#include "testprinter.h"
#include "zquserres.h"

namespace sessionrunstest {

const char kServerTime[] = "1700000000";

void WriteBytes(const std::string& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary) << bytes;
}

bool Exists(const std::string& path)
{
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// An index as this program writes it.
std::string Index(const char* pszObject, int nFileId, const char* pszTime, const char* pszCopy, int nLocalized)
{
  return std::string("Server: localhost\r\r\nFile type: 1\r\r\nName: ") + pszObject + "\r\r\nField ID: 0\r\r\nFile ID: " +
         std::to_string(nFileId) + "\r\r\nTimestamp: " + pszTime + "\r\r\nFilename: " + pszCopy +
         "\r\r\nLocalized: " + std::to_string(nLocalized) + "\r\r\n";
}

class SessionRunsTest : public sessionwndtest::SessionWindowTest {
protected:
  std::string ExtraForms() const override
  {
    return ReportFixture() + "info 140 integer 1\n" +
           "supportfile 1 Rep 0 17 Title=Stored\\x0d\\nSQL=SELECT a.\"Summary\" FROM \"Rep\" a\\x0d\\n\n"
           "supportfile 1 Rep 0 18 second layout\n"
           "localized 8 Loc @1700000500 bytes:6c6f63616c\n"
           "form RptSrv\nfield 1 char Request ID\nfield 2010005 char Path\nfield 2000012 attach Layout\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n2010005 Weekly\n2000012 weekly.rpt=weekly layout\n"
           "entry\n2010005 Odd\n2000012 ..=odd\n"
           "entry\n2010005 Nested\n2000012 ../sub/nested.rpt=nested layout\n";
  }
  void SetUp() override
  {
    SessionWindowTest::SetUp();
    if (HasFatalFailure())
      return;
    home_dir_ = std::string(session_->GetWorkspace()->GetHomeDirectory());
    pServer_ = session_->GetWorkspace()->GetServer("localhost");
    ASSERT_TRUE(pServer_);
  }
  std::string Home(const char* leaf) const { return home_dir_ + "\\" + leaf; }
  // Asks the session for the support file; the local path or "" when false.
  std::string Fetch(const char* pszObject, int nFileId)
  {
    CGNString path;
    return session_->GetSupportFile(*pServer_, CGNString(pszObject), 1, nFileId, CGNString(".rpt"), path)
               ? std::string(path)
               : std::string();
  }
  size_t Count(const char* pszLine) const { return server_.OutputLines(pszLine).size(); }
  CUserPreferences& Prefs() { return *session_->GetWorkspace()->GetPreferences(); }

  std::string home_dir_;
  CZQServer* pServer_ = nullptr;
};

TEST_F(SessionRunsTest, NamesComeFromTheObjectsFirstCharacters)
{
  static const struct {
    const char *locale, *extension;
    int k;
    const char* name;
  } kCases[] = {
      {"", ".zqe", 0, "MyxRptx1.zqe"},   {"", ".zqe", 1, "MyxRp001.zqe"}, {"", ".zqe", 2, "MyxRp002.zqe"},
      {"fr", ".zqe", 0, "MyxRptx1.fr.zqe"}, {"fr", ".rpt", 12, "MyxRp012.fr.rpt"},
      // A locale that is not a plain name stays out of file names.
      {"..\\fr", ".zqe", 0, "MyxRptx1.zqe"}, {"fr_FR-x", ".zqe", 0, "MyxRptx1.fr_FR-x.zqe"},
  };
  for (const auto& c : kCases) {
    CSupportFileCache cache(CGNString(home_dir_.c_str()), CGNString(c.locale));
    EXPECT_STREQ(c.name, cache.CandidateName(CGNString("My Rpt-1"), c.k, CGNString(c.extension))) << c.locale;
  }
  CSupportFileCache cache(CGNString(home_dir_.c_str()), CGNString(""));
  EXPECT_STREQ("Rep.zqe", cache.CandidateName(CGNString("Rep"), 0, CGNString(".zqe")));
  WriteBytes(Home("MyxRptx1.zqe"), "x");
  WriteBytes(Home("MyxRp001.zqe"), "x");
  CGNString name;
  ASSERT_TRUE(cache.MakeSupportFileName(CGNString("My Rpt-1"), CGNString(".zqe"), name));
  EXPECT_STREQ("MyxRp002.zqe", name);
}

// The first fetch writes copy and index; an equal time uses the copy, an
// older one, a copy said to be localized that the server has no localized
// value for, and an empty copy are fetched again.
TEST_F(SessionRunsTest, ACopyIsFetchedOnlyWhenItIsNotCurrent)
{
  ASSERT_EQ(Home("Rep.rpt"), Fetch("Rep", 18));
  EXPECT_EQ("second layout", reporttestfiles::ReadWholeFile(Home("Rep.rpt")));
  EXPECT_EQ(Index("Rep", 18, kServerTime, "Rep.rpt", 0), reporttestfiles::ReadWholeFile(Home("Rep.zqe")));
  EXPECT_EQ(1u, Count("68 1 Rep 18 contents"));
  EXPECT_EQ(1u, Count("99 8 Rep"));

  // Another file of the same object takes the next names.
  ASSERT_EQ(Home("Rep001.rpt"), Fetch("Rep", 17));
  EXPECT_EQ(Index("Rep", 17, kServerTime, "Rep001.rpt", 0), reporttestfiles::ReadWholeFile(Home("Rep001.zqe")));

  ASSERT_EQ(Home("Rep.rpt"), Fetch("Rep", 18));
  EXPECT_EQ(1u, Count("68 1 Rep 18 contents"));
  EXPECT_EQ(1u, Count("68 1 Rep 18 time"));

  static const struct {
    const char* what;
    std::string index;
    bool bEmptyCopy;
  } kStale[] = {
      {"older", Index("Rep", 18, "1699999999", "Rep.rpt", 0), false},
      {"said to be localized", Index("Rep", 18, kServerTime, "Rep.rpt", 1), false},
      {"empty copy", Index("Rep", 18, kServerTime, "Rep.rpt", 0), true},
      // Keys anywhere, extra lines and plain line ends read as well.
      {"reordered", "Filename: Rep.rpt\nTimestamp: 1\nserver junk\nServer: localhost\nName: Rep\nFile ID: 18\n"
                    "File type: 1\nField ID: 0\nLocalized: 0", false},
  };
  size_t nFetches = 1;
  for (const auto& c : kStale) {
    SCOPED_TRACE(c.what);
    WriteBytes(Home("Rep.zqe"), c.index);
    if (c.bEmptyCopy)
      WriteBytes(Home("Rep.rpt"), "");
    ASSERT_EQ(Home("Rep.rpt"), Fetch("Rep", 18));
    EXPECT_EQ(++nFetches, Count("68 1 Rep 18 contents"));
    EXPECT_EQ("second layout", reporttestfiles::ReadWholeFile(Home("Rep.rpt")));
    EXPECT_EQ(Index("Rep", 18, kServerTime, "Rep.rpt", 0), reporttestfiles::ReadWholeFile(Home("Rep.zqe")));
  }
  // No temporary files are left beside them.
  WIN32_FIND_DATAA found;
  HANDLE hFind = FindFirstFileA(Home("*.part").c_str(), &found);
  EXPECT_EQ(INVALID_HANDLE_VALUE, hFind);
  if (hFind != INVALID_HANDLE_VALUE)
    FindClose(hFind);
}

// An index without a copy name gets one at once and holds that line alone
// until the fetch writes it whole.
TEST_F(SessionRunsTest, AnIndexWithoutACopyNameGetsOne)
{
  WriteBytes(Home("Rep.zqe"), Index("Rep", 18, kServerTime, "", 0));
  WriteBytes(Home("Rep.rpt"), "someone else's");
  CSupportFileCache cache(CGNString(home_dir_.c_str()), CGNString(""));
  CGNString indexName, copyName;
  ZQTimestamp timestamp = 0;
  unsigned long localized = 9;
  ASSERT_TRUE(cache.FindSupportFileIndex(*pServer_, CGNString("Rep"), 1, 0, 18, CGNString(".rpt"), indexName, copyName,
                                         timestamp, localized));
  EXPECT_STREQ("Rep.zqe", indexName);
  EXPECT_STREQ("Rep001.rpt", copyName);
  EXPECT_EQ(1700000000, timestamp);
  EXPECT_EQ(0u, localized);
  EXPECT_EQ("Filename: Rep001.rpt\r\r\n", reporttestfiles::ReadWholeFile(Home("Rep.zqe")));

  WriteBytes(Home("Rep.zqe"), Index("Rep", 18, kServerTime, "", 0));
  ASSERT_EQ(Home("Rep001.rpt"), Fetch("Rep", 18));
  EXPECT_EQ(Index("Rep", 18, kServerTime, "Rep001.rpt", 0), reporttestfiles::ReadWholeFile(Home("Rep.zqe")));
  EXPECT_EQ("someone else's", reporttestfiles::ReadWholeFile(Home("Rep.rpt")));
}

// A localized value replaces the support file: its bytes, its time, and
// the copy is used while the time is equal.
TEST_F(SessionRunsTest, ALocalizedValueIsCachedAsSuch)
{
  Prefs().DisplayLocale = "fr";
  ASSERT_EQ(Home("Loc.fr.rpt"), Fetch("Loc", 5));
  EXPECT_EQ("local", reporttestfiles::ReadWholeFile(Home("Loc.fr.rpt")));
  EXPECT_EQ(Index("Loc", 5, "1700000500", "Loc.fr.rpt", 1), reporttestfiles::ReadWholeFile(Home("Loc.fr.zqe")));
  ASSERT_EQ(Home("Loc.fr.rpt"), Fetch("Loc", 5));
  EXPECT_EQ(2u, Count("99 8 Loc"));
  EXPECT_EQ(0u, Count("68 1 Loc"));
}

// A file the server does not have: nothing is left behind; the index of
// a fetch that fails goes with its copy.
TEST_F(SessionRunsTest, AFailedFetchLeavesNeitherFile)
{
  EXPECT_EQ("", Fetch("Rep", 40));
  EXPECT_FALSE(Exists(Home("Rep.zqe")));
  EXPECT_FALSE(Exists(Home("Rep.rpt")));
  // The server no longer has the file of an index: its time cannot be
  // asked, so both files stay as they are.
  WriteBytes(Home("Rep.zqe"), Index("Rep", 40, kServerTime, "Rep.rpt", 0));
  WriteBytes(Home("Rep.rpt"), "old");
  EXPECT_EQ("", Fetch("Rep", 40));
  EXPECT_TRUE(Exists(Home("Rep.zqe")));
  EXPECT_EQ("old", reporttestfiles::ReadWholeFile(Home("Rep.rpt")));
}

class FailingFetchTest : public SessionRunsTest {
protected:
  // From the third support-file call on (the second fetch and its retry)
  // the server refuses.
  std::string ExtraForms() const override { return SessionRunsTest::ExtraForms() + "fail 68 303 3 0\n"; }
};

TEST_F(FailingFetchTest, AFailedFetchDeletesIndexAndCopy)
{
  ASSERT_EQ(Home("Rep.rpt"), Fetch("Rep", 18));
  WriteBytes(Home("Rep.zqe"), Index("Rep", 18, "1", "Rep.rpt", 0));
  EXPECT_EQ("", Fetch("Rep", 18));
  EXPECT_FALSE(Exists(Home("Rep.zqe")));
  EXPECT_FALSE(Exists(Home("Rep.rpt")));
}

// The report server: its port from the preference, the report form found by
// its path field, the layout attachment in the temporary folder under its
// own name, never over a file that is there.
TEST_F(SessionRunsTest, TheReportServerGivesTheLayout)
{
  CCSSchema form(session_.get());
  CZQStatusList status;
  ASSERT_TRUE(form.Open("Rep", "", "localhost", status));
  CGNString temp, leaf;
  OSGetTempDir(temp);
  leaf.MakeFilePath(temp, CGNString("weekly.rpt"));
  const std::string weekly(leaf);
  leaf.MakeFilePath(temp, CGNString("nested.rpt"));
  const std::string nested(leaf);
  DeleteFileA(weekly.c_str());
  DeleteFileA(nested.c_str());

  Prefs().ReportServer = ("localhost;" + std::to_string(server_.port()) + ";0").c_str();
  CGNString path("Weekly");
  ASSERT_TRUE(session_->FetchReportFromReportServer(form, path));
  EXPECT_EQ(weekly, std::string(path));
  EXPECT_EQ("weekly layout", reporttestfiles::ReadWholeFile(weekly));
  const std::vector<std::string> asked = server_.OutputLines("11 type");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(" 1025", asked.back());
  // Never over an existing file.
  path = "Weekly";
  EXPECT_FALSE(session_->FetchReportFromReportServer(form, path));
  EXPECT_STREQ("Weekly", path);
  // The name's folders go; a name with nothing safe left fails.
  path = "Nested";
  ASSERT_TRUE(session_->FetchReportFromReportServer(form, path));
  EXPECT_EQ(nested, std::string(path));
  path = "Odd";
  EXPECT_FALSE(session_->FetchReportFromReportServer(form, path));
  path = "Missing";
  EXPECT_FALSE(session_->FetchReportFromReportServer(form, path));

  // Without a preference the form's server serves, when it is connected.
  Prefs().ReportServer = "";
  DeleteFileA(weekly.c_str());
  path = "Weekly";
  EXPECT_TRUE(session_->FetchReportFromReportServer(form, path));
  DeleteFileA(weekly.c_str());
  DeleteFileA(nested.c_str());

  // A session whose workspace has no connection to the form's server.
  other_ = std::make_unique<CQDKSession>(nullptr, ++lastId_, nullptr, 1, 1);
  app_.boxes.clear();
  path = "Weekly";
  EXPECT_FALSE(other_->FetchReportFromReportServer(form, path));
  EXPECT_EQ((std::vector<std::string>{"There is no Report Server specified.\n\nPlease verify your user preference or "
                                      "check with your administrator."}),
            app_.boxes);
}

// The runs with their own form object: to a file (the engine's text of
// the requests), to the screen through a registered temporary file, to the
// test printer; a form that does not open and a run that fails are false.
TEST_F(SessionRunsTest, RunsToAFileTheScreenAndThePrinter)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kColumn);
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 10));
  def.m_columns.Add(ReportColumn(kRepRegion, "Region", 10));
  const CZQEntryListList two = ReportRequests({1, 2});
  const std::string file = zqtest::ScratchPath("session run.rep");
  DeleteFileA(file.c_str());
  ASSERT_TRUE(session_->RunReportToFile(CGNString(file.c_str()), false, def, *pServer_, CGNString("Rep"),
                                        CFieldIdTextList(), CGNString(), &two, nullptr, false));
  const std::string text = reporttestfiles::ReadWholeFile(file);
  {
    CCSSchema form(session_.get());
    CZQStatusList status;
    ASSERT_TRUE(form.Open("Rep", "", "localhost", status));
    const std::string expected = zqtest::ScratchPath("engine run.rep");
    CReportEngine engine;
    CReportProgress none;
    ASSERT_TRUE(engine.RunReport(*pServer_, form, def, two, CFieldIdTextList(), CGNString(), status, none,
                                 expected.c_str(), false, true, false));
    EXPECT_EQ(reporttestfiles::ReadWholeFile(expected), text);
  }
  EXPECT_NE(std::string::npos, text.find("second"));
  EXPECT_EQ(std::string::npos, text.find("third"));
  EXPECT_FALSE(session_->RunReportToFile(CGNString(file.c_str()), false, def, *pServer_, CGNString("Nowhere"),
                                         CFieldIdTextList(), CGNString(), &two, nullptr, false));

  CGNStringList& temporary = GetTemporaryFiles()->GetFiles();
  const int nBefore = temporary.GetCount();
  ASSERT_TRUE(session_->RunReportToScreen(def, *pServer_, CGNString("Rep"), CFieldIdTextList(), CGNString(), &two,
                                          nullptr, false));
  ASSERT_EQ(nBefore + 1, temporary.GetCount());
  const std::string temp(*temporary.GetItem(nBefore));
  EXPECT_TRUE(Exists(temp));
  EXPECT_EQ(text, reporttestfiles::ReadWholeFile(temp));
  mainframetest::Pump(200);
  HWND hReport = GetWindow(frame_->m_hWndMDIClient, GW_CHILD);
  ASSERT_TRUE(hReport);
  EXPECT_EQ(0u, ctltest::TextOf(hReport).find("Report Preview -- ")) << ctltest::TextOf(hReport);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "sessionruns_screen.png"));
  CloseChildren();
  GetTemporaryFiles()->DeleteTemporaryFiles();
  EXPECT_FALSE(Exists(temp));

  // A search that cannot be made: the run fails, no window, false.
  {
    ctltest::DialogAnswerer answers;
    EXPECT_FALSE(session_->RunReportToScreen(def, *pServer_, CGNString("Rep"), CFieldIdTextList(),
                                             CGNString("'Nope' = = ("), nullptr, nullptr, false));
    mainframetest::Pump(100);
  }
  EXPECT_FALSE(GetWindow(frame_->m_hWndMDIClient, GW_CHILD));

  DeleteFileA(testprinter::OutputPath().c_str());
  ASSERT_TRUE(session_->RunReportToPrinter(def, *pServer_, CGNString("Rep"), CFieldIdTextList(), CGNString(), &two,
                                           nullptr, false));
  ASSERT_TRUE(testprinter::CopyFinishedOutput(zqtest::ScratchPath("sessionruns.ps")));
  const std::vector<std::string> pages = testprinter::PrintedPages(zqtest::ScratchPath("sessionruns.ps"));
  ASSERT_EQ(1u, pages.size());
  EXPECT_NE(std::string::npos, pages[0].find("second"));
  EXPECT_EQ(std::string::npos, pages[0].find("third"));
}

// The run to another program takes the form of the program's section of
// "dde.ini": comma-separated, tab-separated, or the style's own.
TEST_F(SessionRunsTest, ARunToAProgramTakesItsForm)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kColumn);
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 10));
  def.m_columns.Add(ReportColumn(kRepRegion, "Region", 10));
  const std::string journal = zqtest::ScratchPath("sessionruns dde.txt");
  static const struct {
    const char *format, *service;
    char separator;
  } kCases[] = {{"csv", "ZQRECV6", ','}, {"TAB", "ZQRECV7", '\t'}, {"HTML", "ZQRECV8", ' '}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.format);
    DeleteFileA(journal.c_str());
    WriteBytes(Home("dde.ini"), std::string("[Sheet]\nApplication=") + c.service +
                                    "\nTopic=Reports\nXFRDATA=file\nFormat=" + c.format + "\nPath=\"" +
                                    reporttestfiles::BesideTestProgram("zqddereceiver.exe") + "\" \"" + journal +
                                    "\" " + c.service + " Reports 0\ncommand1=[open(%f)]\ncommand2=[quit]\n");
    ASSERT_TRUE(session_->RunReportToApplication(CGNString("Sheet"), def, *pServer_, CGNString("Rep"),
                                                 CFieldIdTextList(), CGNString()));
    const std::string data = reporttestfiles::WaitForJournalLine(journal, "file:");
    ASSERT_NE(std::string::npos, data.find("fourth")) << data;
    EXPECT_NE(std::string::npos, data.find(c.separator)) << data;
    for (char other : {',', '\t'}) {
      if (other != c.separator) {
        EXPECT_EQ(std::string::npos, data.find(other)) << data;
      }
    }
  }
}

// "!17!" is support file 17 of the form, fetched into the cache and run
// from there; an unknown output kind is false.
TEST_F(SessionRunsTest, AStoredEngineReportRunsFromTheCache)
{
  const std::string journal = zqtest::ScratchPath("sessionruns engine.txt");
  ASSERT_NO_FATAL_FAILURE(reportsessiontest::UseEngineJournal(journal, app_, *session_));
  const CGNString support("Rep");
  CGNString path("!17!");
  ctltest::DialogAnswerer answers;
  session_->RunCrystalReport(*pServer_, nullptr, &support, CGNString("Rep"), CFieldIdTextList(), CGNString(), path,
                             CGNString("to-screen: "), nullptr, 0, nullptr, false);
  EXPECT_EQ(Home("Rep.rpt"), std::string(path));
  EXPECT_EQ(1u, Count("68 1 Rep 17 contents"));
  const std::string opened = reporttestfiles::ReadWholeFile(journal);
  EXPECT_NE(std::string::npos, opened.find("PEOpenPrintJob(")) << opened;
  EXPECT_NE(std::string::npos, opened.find("Rep.rpt")) << opened;
  if (HWND preview = ctltest::ThreadWindow({.captionStart = "Report Preview -- "}))
    DestroyWindow(preview);
  path = "!17!";
  EXPECT_FALSE(session_->RunCrystalReport(*pServer_, nullptr, &support, CGNString("Rep"), CFieldIdTextList(),
                                          CGNString(), path, CGNString("to-screen:"), nullptr, 0, nullptr, false));
  EXPECT_EQ(Home("Rep.rpt"), std::string(path));
  EXPECT_EQ(1u, Count("68 1 Rep 17 contents"));
  reportsessiontest::EndEngineJournal();
}

// What a run reports reaches the progress window: the status line 9552,
// the bar's range, step and position, and Cancel, each after the waiting
// messages.
TEST_F(SessionRunsTest, TheProgressWindowShowsTheRun)
{
  CReportProgressDialog progress;
  HWND hDialog = nullptr;
  for (HWND h : ctltest::ThreadWindows())
    if (GetDlgItem(h, IDC_PROGRESS_STATUS))
      hDialog = h;
  ASSERT_TRUE(hDialog);
  EXPECT_FALSE(IsWindowEnabled(frame_->m_hWnd));
  progress.SetText("Entry 1 of 4");
  EXPECT_EQ("Entry 1 of 4", ctltest::TextOf(GetDlgItem(hDialog, IDC_PROGRESS_STATUS)));
  progress.SetRange(0, 4);
  progress.SetStep(1);
  EXPECT_EQ(0, progress.StepIt());
  EXPECT_EQ(1, progress.SetPos(2));
  EXPECT_EQ(2, progress.OffsetPos(1));
  HWND hBar = GetDlgItem(hDialog, IDC_PROGRESS_BAR);
  EXPECT_EQ(3, int(SendMessageA(hBar, PBM_GETPOS, 0, 0)));
  EXPECT_EQ(4, int(SendMessageA(hBar, PBM_GETRANGE, FALSE, 0)));
  EXPECT_EQ("75%", ctltest::TextOf(GetDlgItem(hDialog, IDC_PROGRESS_PERCENT)));
  EXPECT_EQ(0, progress.CheckCancel());
  // A press waiting in the queue is seen, once. The check runs the message
  // loop at most every 50 ms by the tick count, which under a loaded Wine
  // server can lag the real time: the test waits for the press, bounded.
  PostMessageA(hDialog, WM_COMMAND, IDCANCEL, 0);
  int seen = 0;
  for (DWORD start = GetTickCount(); !seen && GetTickCount() - start < 10000; Sleep(10))
    seen = progress.CheckCancel();
  EXPECT_EQ(1, seen);
  EXPECT_EQ(0, progress.CheckCancel());
  PostMessageA(hDialog, WM_COMMAND, IDCANCEL, 0);
  progress.StepIt();
  EXPECT_EQ(1, progress.CheckCancel());
}

}  // namespace sessionrunstest
