// A report handed to another program over DDE, against the stateful test
// server and the receiving program of the tests (zqddereceiver), which
// "dde.ini" starts by its "Path": the program names of "dde.ini", the
// report forms, the commands with their file names, the clipboard, the
// start of a program within the response time, the transfer's messages
// (start-up, connection, execute) and the report window's whole command
// with the Report To Application dialog.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "csworkspace.h"
#include "ddetransfer.h"
#include "dialoganswerer.h"
#include "reportdoc.h"
#include "reportsessiontest.h"
#include "reporttestfiles.h"
#include "testpaths.h"
#include "zquserres.h"

namespace ddetransfertest {

void WriteFile(const std::string& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary) << text;
}

bool Exists(const std::string& path)
{
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// "<caption>|<problem>|<details>" of the session's message dialog
// ("Something Occurred" with the caller's caption).
bool ReadHandlerDialog(HWND h, std::string& record)
{
  if (!GetDlgItem(h, IDC_HANDLER_DETAILS))
    return false;
  record = ctltest::TextOf(h) + "|" + ctltest::TextOf(GetDlgItem(h, IDC_HANDLER_PROBLEM)) + "|" +
           ctltest::TextOf(GetDlgItem(h, IDC_HANDLER_DETAILS));
  return true;
}

// A DDE start-up refused as when the library cannot serve the program.
UINT WINAPI RefusedDdeStart(LPDWORD, PFNCALLBACK, DWORD, DWORD)
{
  return DMLERR_DLL_USAGE;
}

class DdeTransferTest : public reportsessiontest::ReportSessionTest {
protected:
  void SetUp() override
  {
    ReportSessionTest::SetUp();
    if (HasFatalFailure())
      return;
    home_dir_ = std::string(session_->GetWorkspace()->GetHomeDirectory());
    journal_ = zqtest::ScratchPath("ddejournal.txt");
    DeleteFileA(journal_.c_str());
    DeleteFileA(DdeIni().c_str());
    // The receiver writes what the clipboard holds: nothing, unless a
    // transfer put it there.
    if (OpenClipboard(nullptr)) {
      EmptyClipboard();
      CloseClipboard();
    }
  }
  std::string DdeIni() const { return home_dir_ + "\\dde.ini"; }
  // The receiving program's command line for the service (after a delay).
  std::string ReceiverPath(const char* pszService, int nDelay = 0) const
  {
    return "\"" + reporttestfiles::BesideTestProgram("zqddereceiver.exe") + "\" \"" + journal_ + "\" " + pszService + " Reports " +
           std::to_string(nDelay);
  }
  // Starts the receiver for the service and waits until it offers it (at
  // most 20 s: a loaded machine starts programs slowly).
  void StartReceiver(const char* pszService)
  {
    std::string command = ReceiverPath(pszService);
    STARTUPINFOA si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    const std::string started = std::string("started ") + pszService;
    for (int i = 0; i < 400 && reporttestfiles::ReadWholeFile(journal_).find(started) == std::string::npos; ++i)
      Sleep(50);
  }
  // The lines the receiver wrote, its "started" lines left out, once the last one
  // matches `last` (or after 10 s).
  std::vector<std::string> Journal(const std::string& last)
  {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) {
      lines.clear();
      std::istringstream in(reporttestfiles::ReadWholeFile(journal_));
      for (std::string line; std::getline(in, line);)
        if (line.rfind("started ", 0) != 0)
          lines.push_back(line);
      if (!lines.empty() && lines.back() == last)
        break;
      Sleep(50);
    }
    return lines;
  }
  // A report output whose file holds the text.
  CReportOutput Output(const std::string& text)
  {
    CReportOutput output;
    const std::string path = zqtest::ScratchPath("transfer report.txt");
    WriteFile(path, text);
    output.m_outputPath = path.c_str();
    return output;
  }
  void SetTimeout(const char* pszSeconds)
  {
    CUserWorkspace* pWorkspace = session_->GetWorkspace();
    pWorkspace->GetPreferenceSet()->SetPreferenceValue("AppResponseTimeout", CGNString(pszSeconds), "DDE",
                                                       pWorkspace->GetUserIniPath());
  }

  std::string home_dir_, journal_;
};

TEST_F(DdeTransferTest, ProgramNamesFollowTheBracketRule)
{
  WriteFile(DdeIni(), "[Sheet]\nApplication=S\nPath=a[b]\n\t[Spaced]\n[]\n[" + std::string(127, 'n') + "]\n[" +
                          std::string(128, 'L') + "]\n[Sheet]\n(x)[Paren]\n[Open");
  CGNStringList names(10, 10);
  ASSERT_TRUE(ReadDdeApplicationNames(CGNString(DdeIni().c_str()), names));
  std::vector<std::string> got;
  for (int i = 0; i < names.GetCount(); ++i)
    got.push_back(std::string(*names.GetItem(i)));
  // "[" after a letter or punctuation opens nothing; "[]" and a name over
  // 127 bytes add nothing; a "[" without "]" ends the scan.
  EXPECT_EQ((std::vector<std::string>{"Sheet", "Spaced", std::string(127, 'n'), "Sheet"}), got);
  WriteFile(DdeIni(), "no sections\n");
  EXPECT_FALSE(ReadDdeApplicationNames(CGNString(DdeIni().c_str()), names));
  EXPECT_EQ(0, names.GetCount());
  EXPECT_FALSE(ReadDdeApplicationNames(CGNString((home_dir_ + "\\none.ini").c_str()), names));
}

TEST_F(DdeTransferTest, TheProgramsFormChangesACopyOfTheStyle)
{
  static const struct {
    const char *format, *chars;
    int nFormat, nChars;
    const char* separator;
  } kCases[] = {
      {"csv", "", CReportDefinition::kCsv, 4096, ","},
      {"CSV", "20", CReportDefinition::kCsv, 4096, ","},
      {"Tab", "", CReportDefinition::kCompressed, 4096, "TAB"},
      {"RECORD", "20", CReportDefinition::kRecord, 40, ""},
      {"record", "5000", CReportDefinition::kRecord, 4096, ""},
      {"Record", "132", CReportDefinition::kRecord, 132, ""},
      {"RECORD", "", CReportDefinition::kRecord, 80, ""},
      {"XML", "", CReportDefinition::kColumn, 100, "|"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.chars);
    CReportDefinition def = PlainLayout(CReportDefinition::kColumn, 100);
    def.m_columnSeparator = "|";
    def.m_title = "Title";
    AdaptDefinitionForApplication(def, CGNString(c.format), CGNString(c.chars));
    EXPECT_EQ(c.nFormat, def.m_nFormat);
    EXPECT_EQ(c.nChars, def.m_nCharsPerLine);
    EXPECT_STREQ(c.separator, def.m_columnSeparator);
    EXPECT_STREQ(c.nFormat == CReportDefinition::kColumn ? "Title" : "", def.m_title);
    if (c.nFormat == CReportDefinition::kCompressed) {
      EXPECT_EQ(CReportDefinition::kBreakPage, def.m_nTitlesPer);
    }
  }
}

TEST_F(DdeTransferTest, CommandsTakeThePathAndTheName)
{
  const CGNString path("C:\\tmp\\Rep(x).rep");
  EXPECT_STREQ("[open(C:\\tmp\\Rep(x).rep)][again(C:\\tmp\\Rep(x).rep)] Rep(x).rep %x",
               ExpandTransferCommand(CGNString("[open(%f)][again(%f)] %n %x"), path));
  EXPECT_STREQ("[open(%f)]", ExpandTransferCommand(CGNString("[open(%f)]"), CGNString("")));
}

// The program is not running: "Path" starts it, the transfer connects as
// soon as it answers (it comes up after a second) and sends the commands in
// order; an empty command is sent, the first missing number ends the list.
TEST_F(DdeTransferTest, AStartedProgramReceivesTheCommandsInOrder)
{
  SetTimeout("15");
  WriteFile(DdeIni(), "[Sheet]\nApplication=ZQRECV1\nTopic=Reports\nXFRDATA=file\nPath=" + ReceiverPath("ZQRECV1", 1000) +
                          "\ncommand1=[open(%f)]\ncommand2=[name(%n)]\ncommand3=\ncommand5=[never]\n");
  ctltest::DialogAnswerer answers(ReadHandlerDialog);
  const CReportOutput output = Output("a,b\r\n1,2\r\n");
  EXPECT_TRUE(TransferToApplication(output, session_.get(), CGNString("Sheet")));
  const std::vector<std::string> lines = Journal("execute:");
  EXPECT_EQ((std::vector<std::string>{"execute:[open(" + std::string(output.m_outputPath) + ")]",
                                      "file:a,b\\r\\n1,2\\r\\n", "execute:[name(transfer report.txt)]", "execute:"}),
            lines);
  EXPECT_TRUE(answers.shown.empty());
  // The report file stays for the program.
  EXPECT_TRUE(Exists(std::string(output.m_outputPath)));

  // Without a name the transfer takes "DDEApp" of the home folder's zq.ini;
  // the program answers now; no command at all is a success.
  WriteFile(DdeIni(), "[Quiet]\nApplication=ZQRECV1\nTopic=Reports\nXFRDATA=file\n");
  WriteFile(home_dir_ + "\\zq.ini", reporttestfiles::ReadWholeFile(home_dir_ + "\\zq.ini") + "\n[Report]\nDDEApp=Quiet\n");
  EXPECT_TRUE(TransferToApplication(output, session_.get(), CGNString("")));
  WriteFile(DdeIni(), "[Sheet]\nApplication=ZQRECV1\nTopic=Reports\nXFRDATA=file\ncommand1=[quit]\n");
  EXPECT_TRUE(TransferToApplication(output, session_.get(), CGNString("Sheet")));
  EXPECT_TRUE(answers.shown.empty());
}

TEST_F(DdeTransferTest, OnTheClipboardTheFileGoes)
{
  WriteFile(DdeIni(), "[Clip]\nApplication=ZQRECV2\nTopic=Reports\nXFRDATA=Clipboard\nPath=" +
                          ReceiverPath("ZQRECV2") + "\ncommand1=[paste]\ncommand2=[quit]\n");
  const CReportOutput output = Output("one\ttwo\r\n");
  ASSERT_TRUE(TransferToApplication(output, session_.get(), CGNString("Clip")));
  EXPECT_FALSE(Exists(std::string(output.m_outputPath)));
  EXPECT_EQ((std::vector<std::string>{"execute:[paste]", "clipboard:one\ttwo\\r\\n", "execute:[quit]",
                                      "clipboard:one\ttwo\\r\\n"}),
            Journal("clipboard:one\ttwo\\r\\n"));
}

// A section without service, topic or "XFRDATA", or no program at all:
// false and nothing shown.
TEST_F(DdeTransferTest, AnIncompleteSectionFailsQuietly)
{
  WriteFile(DdeIni(), "[NoApp]\nTopic=T\nXFRDATA=file\n[NoTopic]\nApplication=A\nXFRDATA=file\n"
                      "[NoData]\nApplication=A\nTopic=T\n");
  ctltest::DialogAnswerer answers(ReadHandlerDialog);
  const CReportOutput output = Output("x");
  for (const char* name : {"NoApp", "NoTopic", "NoData", "Missing", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(TransferToApplication(output, session_.get(), CGNString(name)));
  }
  mainframetest::Pump(100);
  EXPECT_TRUE(answers.shown.empty());
}

// The messages: a service nobody offers (no "Path"), a started program that
// never answers within the response time, an execute the program does not
// answer in time, and DDE that cannot start; absent texts are empty.
TEST_F(DdeTransferTest, FailuresShowTheirMessages)
{
  SetTimeout("2");
  WriteFile(DdeIni(), "[Nobody]\nApplication=ZQNOBODY\nTopic=Reports\nXFRDATA=file\ncommand1=x\n"
                      "[Late]\nApplication=ZQRECV3\nTopic=Reports\nXFRDATA=file\nPath=" +
                          ReceiverPath("ZQRECV3", 8000) +
                          "\n[Slow]\nApplication=ZQRECV4\nTopic=Reports\nXFRDATA=file\nPath=" + ReceiverPath("ZQRECV4") +
                          "\ncommand1=[slow(4000)]\ncommand2=[quit]\n");
  ctltest::DialogAnswerer answers(ReadHandlerDialog);
  const CReportOutput output = Output("x");
  const std::string prefix = "VU Zevavo Vida - Error|Report To Application returns DDE warning/error messages.|";
  EXPECT_FALSE(TransferToApplication(output, session_.get(), CGNString("Nobody")));
  mainframetest::Pump(100);
  ASSERT_EQ(1u, answers.shown.size());
  EXPECT_EQ(prefix + "DDE connect failed (16394).\r\nService is ZQNOBODY\r\nTopic is Reports\r\nItem is \r\n"
                     "Command is \r\nPath is ",
            answers.shown[0]);

  const DWORD start = GetTickCount();
  EXPECT_FALSE(TransferToApplication(output, session_.get(), CGNString("Late")));
  EXPECT_LT(GetTickCount() - start, 7000u);
  mainframetest::Pump(100);
  ASSERT_EQ(2u, answers.shown.size());
  EXPECT_EQ(0u, answers.shown[1].find(prefix + "DDE connect failed (16394).\r\nService is ZQRECV3\r\n"))
      << answers.shown[1];
  EXPECT_NE(std::string::npos, answers.shown[1].find("Path is " + ReceiverPath("ZQRECV3", 8000)));

  // The first execute times out after 2 s; the next one still goes. The
  // program is running before the transfer, so only the execute is timed.
  StartReceiver("ZQRECV4");
  EXPECT_FALSE(TransferToApplication(output, session_.get(), CGNString("Slow")));
  mainframetest::Pump(100);
  ASSERT_EQ(3u, answers.shown.size());
  EXPECT_EQ(0u, answers.shown[2].find(prefix + "DDE client transaction message ("));
  EXPECT_NE(std::string::npos, answers.shown[2].find(")\r\nAction type is EXECUTE\r\nService is ZQRECV4\r\n"
                                                     "Topic is Reports\r\nItem is \r\nCommand is [slow(4000)]"));
  const std::vector<std::string> journal = Journal("execute:[quit]");
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ("execute:[quit]", journal.back());

  // DDE that cannot start says so with its error.
  SetDdeInitializer(RefusedDdeStart);
  EXPECT_FALSE(TransferToApplication(output, session_.get(), CGNString("Nobody")));
  SetDdeInitializer(nullptr);
  mainframetest::Pump(100);
  ASSERT_EQ(4u, answers.shown.size());
  EXPECT_EQ(prefix + "DDE initialize failed (16388)", answers.shown[3]);
}

// The report window's command: no dde.ini says 1883; the dialog lists the
// programs sorted with the first selected; the report goes out in the
// program's form.
TEST_F(DdeTransferTest, TheReportWindowSendsItsReport)
{
  doc_ = std::make_unique<CMDIQueryReportDoc>();
  doc_->AttachSession(session_.get(), 1);
  const CZQEntryListList two = ReportRequests({1, 2});
  ASSERT_TRUE(doc_->InitReport("localhost", "Rep", "", nullptr, CFieldIdTextList(), "", &two, true));
  CReportDefinition def = PlainLayout(CReportDefinition::kRecord);
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", 20));
  def.m_columns.Add(ReportColumn(kRepRegion, "Region", 10));
  doc_->SetDefinition(def, false);
  {
    ctltest::DialogAnswerer answers;
    EXPECT_FALSE(doc_->ReportToApplication());
    mainframetest::Pump(100);
    EXPECT_EQ((std::vector<std::string>{"Error|The format for the application section in dde.ini is invalid - you "
                                        "can specify only CSV or TAB for format. (ZQERR 1883)"}),
              answers.shown);
  }
  WriteFile(DdeIni(), "[Sheet]\nApplication=ZQRECV5\nTopic=Reports\nXFRDATA=file\nFormat=csv\nPath=" +
                          ReceiverPath("ZQRECV5") + "\ncommand1=[open(%f)]\ncommand2=[quit]\n[Editor]\n");
  std::vector<std::string> listed;
  std::string selected;
  ctltest::WhenWindowAppears("Report To Application", [&](HWND hDialog) {
    HWND hList = GetDlgItem(hDialog, IDC_DDE_APP_LIST);
    for (int i = 0; i < int(SendMessageA(hList, CB_GETCOUNT, 0, 0)); ++i) {
      char text[256] = {};
      SendMessageA(hList, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
      listed.push_back(text);
    }
    char text[256] = {};
    GetWindowTextA(hList, text, sizeof text);
    selected = text;
    EXPECT_TRUE(ctltest::Shot(hDialog, "ddeappdlg.png"));
    // Sheet, the second entry of the sorted list.
    SendMessageA(hList, CB_SETCURSEL, 1, 0);
    PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(doc_->ReportToApplication());
  ctltest::CancelAppear();
  EXPECT_EQ((std::vector<std::string>{"Editor", "Sheet"}), listed);
  EXPECT_EQ("Editor", selected);
  const std::vector<std::string> lines = Journal("execute:[quit]");
  ASSERT_EQ(3u, lines.size()) << ::testing::PrintToString(lines);
  EXPECT_EQ("file:\"first\",\"East\"\\r\\n\"second\",\"East\"\\r\\n", lines[1]);
}

}  // namespace ddetransfertest
