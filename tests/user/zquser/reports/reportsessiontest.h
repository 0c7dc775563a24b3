// What the report document, transfer and bridge tests share: a session
// window test over the report fixture's forms with the test server's
// connection at hand, a report document a test may make, closed at its
// end, and the set-up of the engine runs.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <memory>
#include <string>

#include "csworkspace.h"
#include "reportdoc.h"
#include "reportenginetest.h"
#include "reporttestfiles.h"
#include "sessionwndtest.h"

namespace reportsessiontest {

// The set-up of a run through the stand-in engine: its journal of the
// bridge's calls goes to `journal` (emptied first) until EndEngineJournal;
// the system's ODBC driver is registered as its installation does it; the
// application takes the session's preference set, so the connection's own
// port and program number reach the data source.
inline void UseEngineJournal(const std::string& journal, CUserApp& app, CQDKSession& session)
{
  DeleteFileA(journal.c_str());
  SetEnvironmentVariableA("ZQ_REPENGINE_JOURNAL", journal.c_str());
  const std::string driver = reporttestfiles::BesideTestProgram("zqodbc63.dll");
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\ODBC\\ODBCINST.INI\\ZQ System ODBC Driver",
                                           0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
  for (const char* value : {"Driver", "Setup"})
    RegSetValueExA(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(driver.c_str()), DWORD(driver.size() + 1));
  RegCloseKey(key);
  app.SetPreferenceSet(session.GetWorkspace()->GetPreferenceSet(), true);
}

inline void EndEngineJournal() { SetEnvironmentVariableA("ZQ_REPENGINE_JOURNAL", nullptr); }

class ReportSessionTest : public sessionwndtest::SessionWindowTest {
protected:
  std::string ExtraForms() const override { return ReportFixture(); }
  void SetUp() override
  {
    SessionWindowTest::SetUp();
    if (HasFatalFailure())
      return;
    pServer_ = session_->GetWorkspace()->GetServer("localhost");
    ASSERT_TRUE(pServer_);
  }
  void TearDown() override
  {
    // The document leaves with its window; it deletes itself.
    if (doc_)
      doc_->OnCloseDocument();
    doc_.release();
    SessionWindowTest::TearDown();
  }

  CZQServer* pServer_ = nullptr;
  std::unique_ptr<CMDIQueryReportDoc> doc_;
};

}  // namespace reportsessiontest
