// What the tests of a form window's searches share: a document with a
// logging form view over one form of the test server, opened in a mode, and
// the user's profile read back.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <memory>
#include <string>

#include "../services/csfixture.h"
#include "formtest.h"

namespace searchtest {

class SearchDocTest : public CacheTest {
protected:
  // The fixture holds form Demo; `script` is the server's call script.
  void OpenDemo(const std::string& fixture, int nMode = 2, const std::string& script = "")
  {
    GetMessageCatalog();
    StartCache(fixture, script);
    doc_ = std::make_unique<CMDIFormDoc>();
    // The test owns the document: losing its last view must not free it.
    doc_->m_bAutoDelete = FALSE;
    view_ = new formtest::LoggingFormView;
    view_->SetWindowMode(nMode);
    doc_->AddView(view_);
    doc_->AttachSession(qdk_.get(), 1, view_);
    ASSERT_TRUE(doc_->OpenForm("Demo", "localhost", status_, 1, "", false, true, false, false, false, 1, true, false,
                               false, false, nullptr, true, ""))
        << StatusText();
  }
  void TearDown() override
  {
    // The view and the document go before the session they use.
    if (view_ && !view_->m_hWnd)
      delete view_;
    view_ = nullptr;
    doc_.reset();
    CacheTest::TearDown();
  }
  // A value of the user's profile ("" when missing).
  std::string Profile(const char* pszSection, const char* pszKey) const
  {
    char text[4096] = "";
    GetPrivateProfileStringA(pszSection, pszKey, "", text, sizeof text, (home_.path() + "\\zq.ini").c_str());
    return text;
  }
  void SetProfile(const char* pszSection, const char* pszKey, const char* pszValue) const
  {
    WritePrivateProfileStringA(pszSection, pszKey, pszValue, (home_.path() + "\\zq.ini").c_str());
  }

  std::unique_ptr<CMDIFormDoc> doc_;
  formtest::LoggingFormView* view_ = nullptr;
};

}  // namespace searchtest
