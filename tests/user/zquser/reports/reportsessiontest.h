// What the report document, transfer and bridge tests share: a session
// window test over the report fixture's forms with the test server's
// connection at hand, and a report document a test may make, closed at its
// end.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <memory>
#include <string>

#include "csworkspace.h"
#include "reportdoc.h"
#include "reportenginetest.h"
#include "sessionwndtest.h"

namespace reportsessiontest {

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
