// The report bridge over the stand-in engine library and the system's ODBC
// driver, against the stateful test server: the engine's journal of the
// bridge's calls (data source, tables, the rewritten SQL), the preview
// window, the printer and the export with its dialog, and the runs that
// fail for want of the engine or of its data source.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>
#include <odbcinst.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "crystalrep.h"
#include "csalopenwin.h"
#include "csworkspace.h"
#include "ctltest.h"
#include "dialoganswerer.h"
#include "reportsessiontest.h"
#include "reporttestfiles.h"
#include "testpaths.h"
#include "testprinter.h"
#include "zfcqual.h"
#include "zfcsort.h"

namespace crystalreptest {

const char kReport[] =
    "Title=Requests\r\n"
    "Connect=DSN=Old;;UID=nobody;;ZQServer=old;;Own=kept\r\n"
    "SQL=SELECT a.\"Summary\", a.\"Region\" FROM \"Rep\" a\r\n"
    "[Owners]\r\n"
    "Connect=DSN=Old;;UID=nobody\r\n"
    "SQL=SELECT b.\"Owner\" FROM \"Rep\" b\r\n";

class CrystalRepTest : public reportsessiontest::ReportSessionTest {
protected:
  void SetUp() override
  {
    ReportSessionTest::SetUp();
    if (HasFatalFailure())
      return;
    journal_ = zqtest::ScratchPath("engine journal.txt");
    ASSERT_NO_FATAL_FAILURE(reportsessiontest::UseEngineJournal(journal_, app_, *session_));
    folder_ = zqtest::ScratchDir();
    std::ofstream(folder_ + "\\Requests.rpt", std::ios::binary) << kReport;
    form_ = std::make_unique<CCSSchema>(session_.get());
    ASSERT_TRUE(form_->Open("Rep", "", "localhost", status_));
  }
  void TearDown() override
  {
    form_.reset();
    reportsessiontest::EndEngineJournal();
    ReportSessionTest::TearDown();
  }
  std::string DsnKey(const char* key)
  {
    char text[256] = {};
    SQLGetPrivateProfileString("ZQ System ODBC Data Source", key, "<none>", text, sizeof text, "ODBC.INI");
    return text;
  }
  bool Print(CCrystalRep& bridge, bool bPreview, const CZQEntryListList& entries, const char* pszQuery = "")
  {
    return bridge.PrintReport(*pServer_, CGNString("Requests"), CGNString(folder_.c_str()), *form_, entries.GetCount() > 0,
                              entries, CFieldIdTextList(), CGNString(pszQuery), bPreview, CGNString("Requests"),
                              nullptr);
  }
  bool Export(CCrystalRep& bridge, const char* pszQuery)
  {
    return bridge.ExportReport(*pServer_, CGNString("Requests.rpt"), CGNString(folder_.c_str()), *form_, false,
                               CZQEntryListList(), CFieldIdTextList(), CGNString(pszQuery), nullptr);
  }

  std::string journal_, folder_;
  std::unique_ptr<CCSSchema> form_;
  CZQStatusList status_;
};

TEST_F(CrystalRepTest, APreviewOfTheChosenRequests)
{
  ctltest::DialogAnswerer answers;
  {
    CCrystalRep bridge;
    ASSERT_TRUE(Print(bridge, true, ReportRequests({1, 2})));
    HWND hPreview = ctltest::ThreadWindow("Report Preview -- Rep (localhost) : Requests");
    ASSERT_TRUE(hPreview);
    EXPECT_EQ(0x100F0008u, DWORD(GetWindowLongA(hPreview, GWL_STYLE)) & 0x100F0008u);
    mainframetest::Pump(200);
    EXPECT_TRUE(ctltest::Shot(hPreview, "crystalpreview.png"));
    DestroyWindow(hPreview);
  }
  const std::string journal = reporttestfiles::ReadWholeFile(journal_);
  EXPECT_NE(std::string::npos,
            journal.find("PESetSQLQuery(1, \"SELECT a.\"Summary\", a.\"Region\" FROM \\n\\t\"Rep\" a \\nWHERE "
                         "\\n\\ta.\"Request ID\"='000000000000001' \\nOR \\ta.\"Request ID\"='000000000000002' "
                         "\\n\") = 1"))
      << journal;
  EXPECT_NE(std::string::npos,
            journal.find("PESetNthTableLocation(1, 0, \"DSN=ZQ System ODBC Data Source;;UID=Demo;;ZQServer=localhost;;"
                         "Own=kept\") = 1"));
  EXPECT_NE(std::string::npos, journal.find("PESetWindowOptions(1, 111111111111) = 1"));
  EXPECT_NE(std::string::npos, journal.find("query \"SELECT a.\"Summary\""));
  EXPECT_NE(std::string::npos, journal.find(" rows 2\n"));
  EXPECT_NE(std::string::npos, journal.find("PEClosePrintJob(1) = 1"));
  EXPECT_NE(std::string::npos, journal.find("PECloseEngine()"));
  EXPECT_EQ("localhost", DsnKey("ZQServer"));
  EXPECT_EQ("en_US", DsnKey("ZQReportLocale"));
  EXPECT_TRUE(answers.shown.empty()) << answers.shown[0];
}

TEST_F(CrystalRepTest, TheSearchsMatchesExportedAndPrinted)
{
  ctltest::DialogAnswerer answers;
  CCrystalRep bridge;
  const std::string csv = zqtest::ScratchPath("exported.csv");
  DeleteFileA(csv.c_str());
  ctltest::WhenWindowAppears("Export Report", [&](HWND hDialog) {
    SetDlgItemTextA(hDialog, 102, csv.c_str());
    PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(Export(bridge, "'Region' = \"East\""));
  ctltest::CancelAppear();
  EXPECT_EQ("Summary,Region\r\nfirst,East\r\nsecond,East\r\nthird,East\r\n", reporttestfiles::ReadWholeFile(csv)) << reporttestfiles::ReadWholeFile(journal_);
  // The driver's search carried the report's qualification to the server.
  const std::vector<std::string> searches = server_.OutputLines("qual Rep ");
  EXPECT_NE(searches.end(), std::find(searches.begin(), searches.end(), "'536870913' = \"East\""))
      << ::testing::PrintToString(searches);
  // Cancel in the export dialog: quietly false, the job closed.
  ctltest::WhenWindowAppears("Export Report", [](HWND hDialog) { PostMessageA(hDialog, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_FALSE(Export(bridge, ""));
  ctltest::CancelAppear();
  EXPECT_NE(std::string::npos, reporttestfiles::ReadWholeFile(journal_).find("PEGetExportOptions(3) = 0\nPEClosePrintJob(3) = 1"));
  mainframetest::Pump(100);
  EXPECT_TRUE(answers.shown.empty());

  DeleteFileA(testprinter::OutputPath().c_str());
  ASSERT_TRUE(Print(bridge, false, CZQEntryListList(), "'Region' = \"West\""));
  ASSERT_TRUE(testprinter::CopyFinishedOutput(zqtest::ScratchPath("crystal.ps")));
  const std::vector<std::string> pages = testprinter::PrintedPages(zqtest::ScratchPath("crystal.ps"));
  ASSERT_EQ(1u, pages.size());
  EXPECT_NE(std::string::npos, pages[0].find("fourth"));
  EXPECT_EQ(std::string::npos, pages[0].find("first"));
  EXPECT_TRUE(testprinter::SavePagePictures(zqtest::ScratchPath("crystal.ps"), zqtest::ScratchPath("crystalpages")));
}

// Workflow's Open Window runs an engine report on the entries it found,
// not on its search again: the report's SQL names those requests.
TEST_F(CrystalRepTest, AnOpenWindowReportReadsTheEntriesFound)
{
  ctltest::DialogAnswerer answers;
  COpenWindowReportStep step;
  step.nKind = kExternalReportStep;
  step.name = (folder_ + "\\Requests.rpt").c_str();
  step.destination = "to-screen: ";
  CZQQualifier search;
  CZQSortList sort;
  ASSERT_TRUE(session_->RunExternalReport(*pServer_, CGNString("Rep"), step, search, ReportRequests({2, 3}), sort));
  if (HWND preview = ctltest::ThreadWindow({.captionStart = "Report Preview -- "}))
    DestroyWindow(preview);
  const std::string journal = reporttestfiles::ReadWholeFile(journal_);
  EXPECT_NE(std::string::npos,
            journal.find("WHERE \\n\\ta.\"Request ID\"='000000000000002' \\nOR \\ta.\"Request ID\"='000000000000003' "))
      << journal;
  EXPECT_NE(std::string::npos, journal.find(" rows 2\n")) << journal;
  EXPECT_TRUE(answers.shown.empty()) << answers.shown[0];
}

// Runs without the engine library, then without the driver's ConfigDSN to
// register the data source: both say 1658 and no job is opened.
TEST_F(CrystalRepTest, WithoutTheEngineOrItsDataSourceTheRunSays1658)
{
  const std::string engine = reporttestfiles::BesideTestProgram("crpe32.dll");
  const std::string aside = engine + ".aside";
  // An earlier test's application has let the library go.
  ASSERT_EQ(nullptr, GetModuleHandleA("crpe32.dll"));
  ASSERT_TRUE(MoveFileA(engine.c_str(), aside.c_str()));
  {
    ctltest::DialogAnswerer answers;
    CCrystalRep bridge;
    const bool bRan = Print(bridge, true, ReportRequests({1}));
    MoveFileA(aside.c_str(), engine.c_str());
    EXPECT_FALSE(bRan);
    mainframetest::Pump(100);
    EXPECT_EQ(std::vector<std::string>{"Error|Error occurred in generating report. (ZQERR 1658)"}, answers.shown);
    EXPECT_EQ("", reporttestfiles::ReadWholeFile(journal_));
  }
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(engine.c_str()));

  // The installer cannot run the driver's ConfigDSN: wherever the driver is
  // registered, its libraries are missing for this run.
  const std::string missing = reporttestfiles::BesideTestProgram("nosetup.dll");
  struct Kept {
    HKEY hive;
    const char* value;
    std::string text;
  };
  std::vector<Kept> setups;
  for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    HKEY key;
    if (RegOpenKeyExA(hive, "Software\\ODBC\\ODBCINST.INI\\ZQ System ODBC Driver", 0, KEY_ALL_ACCESS, &key) !=
        ERROR_SUCCESS)
      continue;
    for (const char* value : {"Driver", "Setup"}) {
      char old[MAX_PATH] = "";
      DWORD size = sizeof old;
      RegQueryValueExA(key, value, nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size);
      setups.push_back({hive, value, old});
      RegSetValueExA(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(missing.c_str()), DWORD(missing.size() + 1));
    }
    RegCloseKey(key);
  }
  {
    ctltest::DialogAnswerer answers;
    CCrystalRep bridge;
    EXPECT_FALSE(Print(bridge, true, ReportRequests({1})));
    mainframetest::Pump(100);
    EXPECT_EQ(std::vector<std::string>{"Error|Error occurred in generating report. (ZQERR 1658)"}, answers.shown);
  }
  for (const Kept& kept : setups)
    RegSetKeyValueA(kept.hive, "Software\\ODBC\\ODBCINST.INI\\ZQ System ODBC Driver", kept.value, REG_SZ,
                    kept.text.c_str(), DWORD(kept.text.size() + 1));
  const std::string journal = reporttestfiles::ReadWholeFile(journal_);
  EXPECT_NE(std::string::npos, journal.find("PEOpenEngine() = 1")) << journal;
  EXPECT_EQ(std::string::npos, journal.find("PEOpenPrintJob")) << journal;
  EXPECT_NE(std::string::npos, journal.find("PECloseEngine()"));
}

}  // namespace crystalreptest
