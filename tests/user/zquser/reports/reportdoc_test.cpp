// The report document against the stateful test server: its binding to a
// form's search and its status text, the report window of the active
// results list, the file runs (the name's ending chooses the format,
// exported attachments, Append, the Prompt box of the file dialog, no
// match), and the printer runs (a page range of a long Record report read
// back from the printer, the printer's own page, the temporary file, no
// match and a removed printer).
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "csworkspace.h"
#include "dialoganswerer.h"
#include "reportdoc.h"
#include "reportenginetest.h"
#include "reportframe.h"
#include "replisttest.h"
#include "reportprint.h"
#include "reportsessiontest.h"
#include "reportwindows.h"
#include "tempfiles.h"
#include "testprinter.h"
#include "zquserres.h"

namespace reportdoctest {

using replisttest::Exists;
using replisttest::FindControl;

// Lines of a text, trimmed, the empty ones left out, joined by "|".
std::string JoinLines(const std::string& text)
{
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line.erase(0, line.find_first_not_of(" \t"));
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (!line.empty())
      out += line + "|";
  }
  return out;
}

class ReportDocTest : public reportsessiontest::ReportSessionTest {
protected:
  void SetUp() override
  {
    ReportSessionTest::SetUp();
    if (HasFatalFailure())
      return;
    DeleteFileA(testprinter::OutputPath().c_str());
  }
  // A report document of the session on the form, with the requests.
  void Bind(const char* pszForm, const CZQEntryListList* pEntries, const char* pszQuery = "")
  {
    doc_ = std::make_unique<CMDIQueryReportDoc>();
    doc_->AttachSession(session_.get(), 1);
    ASSERT_TRUE(doc_->InitReport("localhost", pszForm, "", nullptr, CFieldIdTextList(), pszQuery, pEntries, true));
  }
  static CZQEntryListList Requests(std::initializer_list<int> numbers) { return ReportRequests(numbers); }
  // A Record style of the summary (and more columns), 70 lines a page.
  static CReportDefinition RecordStyle(std::initializer_list<ZQInternalId> extra = {})
  {
    CReportDefinition def = PlainLayout(CReportDefinition::kRecord);
    def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 20));
    for (ZQInternalId id : extra)
      def.m_columns.Add(ReportColumn(id, "Field", 20));
    def.m_nLinesPerPage = 70;
    return def;
  }
  bool ToFile(const CReportDefinition& def, const std::string& path, bool bAppend = false,
              const CZQEntryListList& entries = CZQEntryListList(), const char* pszQuery = "")
  {
    CGNString name(path.c_str());
    return CMDIQueryReportDoc::ReportToFileWorker(*pServer_, *doc_->GetForm(), def, entries, CFieldIdTextList(),
                                                  CGNString(pszQuery), name, bAppend, session_.get());
  }
  bool Print(CReportDefinition& def, const CZQEntryListList& entries, bool bAsk = false, const char* pszQuery = "")
  {
    return CMDIQueryReportDoc::PrintReportWorker(*pServer_, *doc_->GetForm(), def, entries, CFieldIdTextList(),
                                                 CGNString(pszQuery), session_.get(), bAsk);
  }
  void SetPreference(const char* pszKey, const char* pszValue)
  {
    CUserWorkspace* pWorkspace = session_->GetWorkspace();
    pWorkspace->GetPreferenceSet()->SetPreferenceValue(pszKey, CGNString(pszValue), "Report",
                                                       pWorkspace->GetUserIniPath());
  }
  std::string MainStatus() const { return std::string(frame_->GetPaneText(0)); }
};

TEST_F(ReportDocTest, TheDocumentTakesTheSearchAndShowsItsCount)
{
  const CZQEntryListList two = Requests({2, 3});
  Bind("Rep", &two, "'Region' = \"East\"");
  EXPECT_EQ(std::string("Report -- Rep (localhost)"), std::string(doc_->GetTitle()));
  EXPECT_TRUE(doc_->IsFormOpened());
  EXPECT_TRUE(doc_->HasSelection());
  EXPECT_EQ(2, doc_->GetReportCount());
  EXPECT_EQ(2, doc_->GetSelectedEntries().GetCount());
  EXPECT_TRUE(doc_->GetEntriesFinal());
  EXPECT_EQ(std::string("'Region' = \"East\""), std::string(doc_->GetQueryText()));
  EXPECT_EQ("2 in report", MainStatus());
  ASSERT_EQ(1, session_->GetDocumentList().GetCount());
  EXPECT_EQ(doc_.get(), session_->GetDocumentList().GetItem(0));
  ASSERT_NE(nullptr, doc_->GetAdapter());
  EXPECT_EQ(session_.get(), doc_->GetAdapter()->GetAppAdapter());

  // Bound again without requests: the form stays, the selection goes.
  ASSERT_TRUE(doc_->InitReport("localhost", "Rep", "Requests", nullptr, CFieldIdTextList(), "", nullptr, false));
  EXPECT_EQ(std::string("Report -- Requests (localhost)"), std::string(doc_->GetTitle()));
  EXPECT_EQ(0, doc_->GetSelectedEntries().GetCount());

  CMDIQueryReportDoc fresh;
  fresh.m_bAutoDelete = FALSE;
  fresh.AttachSession(session_.get(), 1);
  ASSERT_TRUE(fresh.InitReport("localhost", "Rep", "", nullptr, CFieldIdTextList(), "", nullptr, false));
  EXPECT_EQ("Ready to report", MainStatus());
  fresh.OnCloseDocument();
  EXPECT_EQ("", MainStatus());
  EXPECT_EQ(1, session_->GetDocumentList().GetCount());
}

TEST_F(ReportDocTest, AScreenRunCountsItsRequestsIntoATemporaryFile)
{
  Bind("Rep", nullptr);
  // A style that differs marks the document modified, the same one not.
  doc_->SetDefinition(RecordStyle(), false);
  EXPECT_FALSE(doc_->IsModified());
  doc_->SetDefinition(RecordStyle(), true);
  EXPECT_FALSE(doc_->IsModified());
  doc_->SetDefinition(RecordStyle({kRepRegion}), true);
  EXPECT_TRUE(doc_->IsModified());

  const int nTemporary = GetTemporaryFiles()->GetFiles().GetCount();
  EXPECT_TRUE(doc_->ScreenReportWorker(nullptr));
  EXPECT_EQ(4, doc_->GetReportCount());
  EXPECT_EQ("4 in report", MainStatus());
  const std::string path(doc_->GetTemporaryFile());
  ASSERT_EQ(nTemporary + 1, GetTemporaryFiles()->GetFiles().GetCount());
  EXPECT_EQ(path, std::string(*GetTemporaryFiles()->GetFiles().GetItem(nTemporary)));
  EXPECT_NE(std::string::npos, reporttestfiles::ReadWholeFile(path).find("fourth"));
  EXPECT_EQ(path, std::string(doc_->GetOutputEngine().m_outputPath));

  // Nothing matches: the count is 0 and the user is told.
  ctltest::DialogAnswerer answers;
  ASSERT_TRUE(doc_->InitReport("localhost", "Rep", "", nullptr, CFieldIdTextList(), "'Summary' = \"nothing\"",
                               nullptr, false));
  EXPECT_FALSE(doc_->ReportToScreen());
  mainframetest::Pump(100);
  EXPECT_EQ(0, doc_->GetReportCount());
  EXPECT_EQ("0 in report", MainStatus());
  ASSERT_EQ(1u, answers.shown.size());
  EXPECT_EQ(0u, answers.shown[0].find("Error|No matching requests")) << answers.shown[0];
}

TEST_F(ReportDocTest, AFormThatDoesNotOpenIsReported)
{
  ctltest::DialogAnswerer answers;
  CMDIQueryReportDoc doc;
  doc.m_bAutoDelete = FALSE;
  doc.AttachSession(session_.get(), 1);
  EXPECT_FALSE(doc.InitReport("localhost", "Missing", "", nullptr, CFieldIdTextList(), "", nullptr, false));
  EXPECT_FALSE(doc.IsFormOpened());
  EXPECT_EQ(1u, answers.shown.size());
  doc.OnCloseDocument();
}

TEST_F(ReportDocTest, TheReportWindowOfTheActiveResultsTakesTwoSelectedRequests)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Rep", 2);
  ASSERT_NE(nullptr, pWindow);
  CMDIFormDoc* pForm = pWindow->GetView()->GetDocument();
  pForm->GetEntries() = Requests({1, 2, 3, 4});
  CZQEntryIdList selected;
  for (int n : {2, 4}) {
    CZQEntryId id;
    id.SetFromText(CGNString(RequestId(n).c_str()));
    selected.Add(id.GetIds(), 0);
  }
  pForm->SetSelectedIds(selected);
  pForm->SetSearchText("'Owner' = \"Bob\"");
  pForm->GetQbe().AddItem(CZQInternalId(kRepRegion), CGNString("East"));
  mainframetest::Pump(50);

  const int nDocuments = session_->GetDocumentList().GetCount();
  CMDIQueryReportDoc* pReport = GetReportWindows()->OpenReportWindow();
  ASSERT_NE(nullptr, pReport);
  EXPECT_EQ(nDocuments + 1, session_->GetDocumentList().GetCount());
  EXPECT_EQ(std::string("Rep"), std::string(pReport->GetFormName()));
  EXPECT_EQ(std::string("localhost"), std::string(pReport->GetServerName()));
  ASSERT_EQ(2, pReport->GetSelectedEntries().GetCount());
  EXPECT_TRUE(pReport->GetSelectedEntries().GetItem(0)->GetEntryId().IsEqual(selected.GetItem(0)->GetIds()));
  EXPECT_TRUE(pReport->GetSelectedEntries().GetItem(1)->GetEntryId().IsEqual(selected.GetItem(1)->GetIds()));
  EXPECT_TRUE(pReport->GetEntriesFinal());
  EXPECT_EQ(std::string("'Owner' = \"Bob\""), std::string(pReport->GetQueryText()));
  EXPECT_EQ(1, pReport->GetQueryPairs().GetCount());
  EXPECT_EQ(session_.get(), pReport->GetSession());
  EXPECT_EQ("2 in report", MainStatus());

  // Its frame: at least 640 by 410, the list pane first, the edit commands held.
  POSITION pos = pReport->GetFirstViewPosition();
  CView* pView = pReport->GetNextView(pos);
  ASSERT_NE(nullptr, pView);
  auto* pFrame = dynamic_cast<CMDIQueryReportWnd*>(pView->GetParentFrame());
  ASSERT_NE(nullptr, pFrame);
  mainframetest::Pump(100);
  RECT client;
  pFrame->GetClientRect(&client);
  EXPECT_GE(client.right, 640);
  EXPECT_GE(client.bottom, 410);
  ASSERT_NE(nullptr, pFrame->GetCommandTarget());
  EXPECT_EQ("QueryReportView", ctltest::TextOf(pFrame->GetCommandTarget()->m_hWnd));
  EXPECT_EQ("ReportPreview", ctltest::TextOf(GetDlgItem(GetDlgItem(pFrame->m_hWnd, AFX_IDW_PANE_FIRST),
                                                        AFX_IDW_PANE_FIRST + 16)));
  for (UINT id : {57648u, 57632u, 57634u, 57635u, 57637u}) {
    SCOPED_TRACE(id);
    mainframetest::RecordingCmdUI ui;
    ui.m_nID = id;
    EXPECT_TRUE(pFrame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_EQ(0, ui.enabled);
  }
  // Its own keys, which the main window translates in place of its own:
  // none of the form window's (Ctrl+O, F2 and the like).
  ACCEL keys[32];
  const int nKeys = CopyAcceleratorTableA(pFrame->m_hAccelTable, keys, 32);
  std::string table;
  for (int i = 0; i < nKeys; ++i)
    table += std::to_string(keys[i].fVirt & ~FVIRTKEY) + "+" + std::to_string(keys[i].key) + "=" +
             std::to_string(keys[i].cmd) + " ";
  EXPECT_EQ(std::to_string(FALT) + "+83=7370 " + std::to_string(FALT) + "+80=7374 " + std::to_string(FCONTROL) +
                "+80=57607 0+46=7372 0+13=7377 " + std::to_string(FCONTROL) + "+13=7377 0+112=57667 ",
            table);
  EXPECT_TRUE(ctltest::Shot(pFrame->m_hWnd, "reportwindow.png"));
  pFrame->SendMessage(WM_CLOSE);
  mainframetest::Pump(50);
  EXPECT_EQ(nDocuments, session_->GetDocumentList().GetCount());
}

TEST_F(ReportDocTest, TheFileNameChoosesTheFormat)
{
  Bind("Rep", nullptr);
  ctltest::DialogAnswerer answers;
  const CZQEntryListList one = Requests({1});
  static const struct {
    const char* name;
    const char* starts;  // the file's first characters
    bool warned;
  } kCases[] = {
      {"x.CSV", "\"first\"\r\n", false},
      {"x.rep", "Summary : first\r\n", false},
      {"x.txt", "Summary : first\r\n", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    answers.shown.clear();
    const std::string path = zqtest::ScratchPath(c.name);
    EXPECT_TRUE(ToFile(RecordStyle(), path, false, one));
    mainframetest::Pump(100);
    EXPECT_EQ(0u, reporttestfiles::ReadWholeFile(path).find(c.starts)) << reporttestfiles::ReadWholeFile(path) << (answers.shown.empty() ? "" : answers.shown[0]);
    if (c.warned) {
      ASSERT_EQ(1u, answers.shown.size());
      // One code: the text's own.
      EXPECT_EQ("Warning|File will be saved as the specified report file format. (ZQWARN 1237)", answers.shown[0]);
    } else {
      EXPECT_TRUE(answers.shown.empty());
    }
  }
  // Append adds a second run's lines.
  const std::string csv = zqtest::ScratchPath("x.CSV");
  const size_t once = reporttestfiles::ReadWholeFile(csv).size();
  EXPECT_TRUE(ToFile(RecordStyle(), csv, true, one));
  EXPECT_EQ(2 * once, reporttestfiles::ReadWholeFile(csv).size());
}

TEST_F(ReportDocTest, ExportAndXmlFilesExportAttachmentsBesideTheFile)
{
  Bind("Rep", nullptr);
  ctltest::DialogAnswerer answers;
  const CZQEntryListList one = Requests({1});
  for (const char* name : {"export.zqx", "export.xml"}) {
    SCOPED_TRACE(name);
    const std::string folder = zqtest::ScratchPath(name) + ".dir";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string path = folder + "\\" + name;
    EXPECT_TRUE(ToFile(RecordStyle({kRepScan}), path, false, one));
    // One folder of exported attachments beside the file, holding the scan.
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &found);
    std::vector<std::string> entries;
    if (h != INVALID_HANDLE_VALUE) {
      do
        if (found.cFileName[0] != '.')
          entries.push_back(found.cFileName);
      while (FindNextFileA(h, &found));
      FindClose(h);
    }
    ASSERT_EQ(2u, entries.size()) << (answers.shown.empty() ? "" : answers.shown[0]);
    const std::string sub = folder + "\\" + (entries[0] == name ? entries[1] : entries[0]);
    EXPECT_TRUE(Exists(sub + "\\scan_0.tif")) << sub;
  }
}

TEST_F(ReportDocTest, NoMatchingRequestsWriteNoFile)
{
  Bind("Rep", nullptr);
  ctltest::DialogAnswerer answers;
  const std::string path = zqtest::ScratchPath("none.rep");
  EXPECT_FALSE(ToFile(RecordStyle(), path, false, CZQEntryListList(), "'Summary' = \"nothing\""));
  mainframetest::Pump(100);
  EXPECT_FALSE(Exists(path));
  ASSERT_EQ(1u, answers.shown.size());
  EXPECT_EQ(0u, answers.shown[0].find("Error|No matching requests")) << answers.shown[0];
}

// Presses Cancel of the run's progress window (the one dialog a file run
// of a named file makes) as soon as the window is made: the run's first
// cancel test hears it, before any request.
class ProgressCanceller {
public:
  ProgressCanceller()
  {
    s_bPressed = false;
    s_hook = SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
  }
  ~ProgressCanceller() { UnhookWindowsHookEx(s_hook); }

private:
  static LRESULT CALLBACK OnCbt(int code, WPARAM wp, LPARAM lp)
  {
    if (code == HCBT_CREATEWND) {
      const CREATESTRUCTA* cs = reinterpret_cast<CBT_CREATEWNDA*>(lp)->lpcs;
      const ULONG_PTR cls = reinterpret_cast<ULONG_PTR>(cs->lpszClass);
      // The first dialog only: the warning after the run is read, not
      // cancelled.
      if (!s_bPressed && (HIWORD(cls) ? lstrcmpiA(cs->lpszClass, "#32770") == 0 : cls == 32770))
        s_bPressed = PostMessageA(HWND(wp), WM_COMMAND, IDCANCEL, 0);
    }
    return CallNextHookEx(s_hook, code, wp, lp);
  }
  static inline HHOOK s_hook = nullptr;
  static inline bool s_bPressed = false;
};

// A run cancelled in its progress window keeps what it wrote (here the
// XML document's opening, without its closing line) and says so, naming
// the file: nothing tells such a file from a whole report but that
// warning.
TEST_F(ReportDocTest, ACancelledFileRunSaysTheFileIsNotWhole)
{
  Bind("Rep", nullptr);
  ctltest::DialogAnswerer answers;
  const std::string path = zqtest::ScratchPath("cancelled.xml");
  DeleteFileA(path.c_str());
  {
    ProgressCanceller cancel;
    EXPECT_FALSE(ToFile(RecordStyle(), path, false, Requests({1, 2, 3})));
  }
  mainframetest::Pump(100);
  const std::string written = reporttestfiles::ReadWholeFile(path);
  EXPECT_EQ(0u, written.find("<?xml")) << written;
  EXPECT_EQ(std::string::npos, written.find("first")) << written;
  EXPECT_EQ(std::string::npos, written.find("</zqsystem_xml_report>")) << written;
  ASSERT_EQ(1u, answers.shown.size());
  EXPECT_EQ("Warning|The report to " + path +
                " was cancelled after 0 of its 3 requests: the file holds only what was written before the cancel. "
                "(ZQWARN 5592)",
            answers.shown[0]);
}

TEST_F(ReportDocTest, TheFileDialogsPromptBoxLeavesTheRecordedNameEmpty)
{
  Bind("Rep", nullptr);
  session_->GetMacroRecorder()->Start();
  const std::string path = zqtest::ScratchPath("prompted.csv");
  for (bool prompt : {true, false}) {
    SCOPED_TRACE(prompt);
    DeleteFileA(path.c_str());
    ctltest::WhenWindowAppears("Report To File", [&](HWND host) {
      HWND name = FindControl(host, 1152);
      SetWindowTextA(name ? name : FindControl(host, 1148), path.c_str());
      if (prompt)
        SendMessageA(FindControl(host, IDC_SAVE_PROMPT), BM_CLICK, 0, 0);
      SendMessageA(FindControl(host, IDC_SAVE_APPEND), BM_CLICK, 0, 0);
      PostMessageA(host, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(host, IDOK)));
    });
    CGNString fileName;
    bool bAppend = false;
    EXPECT_TRUE(CMDIQueryReportDoc::ReportToFileWorker(*pServer_, *doc_->GetForm(), RecordStyle(), Requests({1}),
                                                       CFieldIdTextList(), CGNString(), fileName, bAppend,
                                                       session_.get()));
    ctltest::CancelAppear();
    EXPECT_TRUE(bAppend);
    EXPECT_EQ(prompt ? std::string() : path, std::string(fileName));
    EXPECT_EQ("\"first\"\r\n", reporttestfiles::ReadWholeFile(path));
  }
  session_->GetMacroRecorder()->Stop();
}

TEST_F(ReportDocTest, APageRangeOfALongRecordReportPrintsItsPages)
{
  Bind("Many", nullptr);
  SetPreference("DefUsePrinterPage", "0");
  CReportDefinition def = RecordStyle();
  // What the report holds, line by line, as the engine writes it.
  CReportEngine engine;
  CReportProgress none;
  CZQStatusList status;
  ASSERT_TRUE(engine.RunReport(*pServer_, *doc_->GetForm(), def, CZQEntryListList(), CFieldIdTextList(), CGNString(),
                               status, none, nullptr, false, true, false));
  std::vector<std::string> lines;
  for (int i = 0; i < engine.m_lines.GetCount(); ++i)
    lines.push_back(static_cast<const char*>(*engine.m_lines.GetItem(i)));
  const int nPages = (int(lines.size()) + 69) / 70;
  ASSERT_GE(nPages, 3);
  auto pageText = [&](int page) {
    std::string text;
    for (int i = (page - 1) * 70; i < std::min(int(lines.size()), page * 70); ++i)
      text += lines[size_t(i)] + "\n";
    return JoinLines(text);
  };

  // Pages 2 to 9 chosen in the print dialog.
  ctltest::WhenWindowAppears("Print", [](HWND dialog) {
    CheckRadioButton(dialog, 0x420, 0x422, 0x422);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(0x422, BN_CLICKED), LPARAM(GetDlgItem(dialog, 0x422)));
    SetDlgItemTextA(dialog, 0x480, "2");
    SetDlgItemTextA(dialog, 0x481, "9");
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDOK)));
  });
  const size_t nTemporary = size_t(GetTemporaryFiles()->GetFiles().GetCount());
  DeleteFileA(testprinter::OutputPath().c_str());
  EXPECT_TRUE(Print(def, CZQEntryListList(), true));
  ctltest::CancelAppear();
  mainframetest::Pump(50);
  // The style's own page: 70 lines.
  EXPECT_EQ(70, def.m_nLinesPerPage);
  // The run's file is gone.
  ASSERT_EQ(nTemporary + 1, size_t(GetTemporaryFiles()->GetFiles().GetCount()));
  EXPECT_FALSE(Exists(static_cast<const char*>(*GetTemporaryFiles()->GetFiles().GetItem(int(nTemporary)))));

  const std::string printed = zqtest::ScratchPath("range.ps");
  ASSERT_TRUE(testprinter::CopyFinishedOutput(printed));
  const std::vector<std::string> pages = testprinter::PrintedPages(printed);
  ASSERT_EQ(size_t(std::min(nPages, 9) - 1), pages.size());
  // Each page starts with its first line; the test printer's font holds
  // fewer lines than the style's 70, so the page shows as many as fit.
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string shown = JoinLines(pages[i]);
    EXPECT_FALSE(shown.empty()) << "page " << i + 2;
    EXPECT_EQ(0u, pageText(int(i) + 2).find(shown)) << "page " << i + 2 << ": " << shown;
  }
  EXPECT_TRUE(testprinter::SavePagePictures(printed, zqtest::ScratchPath("recordpages")));
}

// Column reports of 80 and 132 characters a line, the last column ending
// at the line's end: the printer's font is made smaller until a line fits
// the page, so the printed page holds every column's text whole.
TEST_F(ReportDocTest, EveryColumnOfAWideColumnReportReachesThePrintedPage)
{
  Bind("Long", nullptr);
  SetPreference("DefUsePrinterPage", "0");
  constexpr ZQInternalId kLongNote = 536870913;
  const std::string note = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
  static const struct {
    int nChars;
    const char* summary;  // the first column's first line, as printed
  } kCases[] = {
      {80, "alpha bravo charlie delta"},
      {132, "alpha bravo charlie delta echo foxtrot golf hotel india juli"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nChars);
    CReportDefinition def = PlainLayout(CReportDefinition::kColumn, c.nChars);
    def.m_columns.Add(ReportColumn(kRepSummary, "Summary", c.nChars - 51));
    def.m_columns.Add(ReportColumn(kLongNote, "Note", 50));
    DeleteFileA(testprinter::OutputPath().c_str());
    ASSERT_TRUE(Print(def, CZQEntryListList()));
    const std::string printed = zqtest::ScratchPath(("columns" + std::to_string(c.nChars) + ".ps").c_str());
    ASSERT_TRUE(testprinter::CopyFinishedOutput(printed));
    const std::vector<std::string> pages = testprinter::PrintedPages(printed);
    ASSERT_EQ(1u, pages.size());
    const std::string first = JoinLines(pages[0]).substr(0, JoinLines(pages[0]).find('|'));
    EXPECT_EQ(0u, first.find(c.summary)) << pages[0];
    EXPECT_NE(std::string::npos, first.find(note)) << pages[0];
    EXPECT_TRUE(testprinter::SavePagePictures(printed, zqtest::ScratchPath(("columns" + std::to_string(c.nChars)).c_str())));
  }
}

TEST_F(ReportDocTest, ThePrintersPageSetsTheLinesAndCharactersWhenAsked)
{
  Bind("Rep", nullptr);
  int nLines = 0, nChars = 0;
  ASSERT_TRUE(CMDIQueryReportDoc::GetPrinterPageSize(nLines, nChars));
  EXPECT_GT(nLines, 20);
  EXPECT_GT(nChars, 40);
  static const struct {
    const char* value;
    bool printerPage;
  } kCases[] = {{"1", true}, {"-1", true}, {"0", false}, {"", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    SetPreference("DefUsePrinterPage", c.value);
    CReportDefinition def = RecordStyle();
    // The port writes over the file without cutting it: a shorter job
    // (a smaller font) would leave the end of the one before.
    DeleteFileA(testprinter::OutputPath().c_str());
    EXPECT_TRUE(Print(def, Requests({1, 2})));
    EXPECT_EQ(c.printerPage ? nLines : 70, def.m_nLinesPerPage);
    EXPECT_EQ(c.printerPage ? nChars : 80, def.m_nCharsPerLine);
  }
  EXPECT_TRUE(testprinter::CopyFinishedOutput(zqtest::ScratchPath("printerpage.ps")));
}

TEST_F(ReportDocTest, APrintThatFindsNothingOrNoPrinterSaysSo)
{
  Bind("Rep", nullptr);
  ctltest::DialogAnswerer answers;
  CReportDefinition def = RecordStyle();
  EXPECT_FALSE(Print(def, CZQEntryListList(), false, "'Summary' = \"nothing\""));
  mainframetest::Pump(100);
  ASSERT_EQ(1u, answers.shown.size());
  EXPECT_EQ(0u, answers.shown[0].find("Error|No matching requests")) << answers.shown[0];

  testprinter::NoPrinter none;
  answers.shown.clear();
  EXPECT_FALSE(Print(def, Requests({1})));
  int nLines = -5, nChars = -5;
  EXPECT_FALSE(CMDIQueryReportDoc::GetPrinterPageSize(nLines, nChars));
  mainframetest::Pump(100);
  ASSERT_EQ(2u, answers.shown.size());
  EXPECT_EQ(0u, answers.shown[0].find("Error|A printer error occurred. Verify the printer setup on your system."))
      << answers.shown[0];
  EXPECT_EQ(0u, answers.shown[1].find("Warning|A printer error occurred. The default page setup is used."))
      << answers.shown[1];
}

}  // namespace reportdoctest
