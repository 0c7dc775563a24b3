// What the form window tests share: a form view that logs its open steps,
// and the windows a test makes, each a document with its view, owned by the
// test (a window that is closed is only recorded, so that a second close
// shows).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formdoc.h"
#include "formview.h"
#include "formwindows.h"

namespace formtest {

class LoggingFormView : public CMDIFormView {
public:
  std::vector<std::string> log;
  void RunSearchOpenStep(bool a, bool b) override { log.push_back("search " + std::to_string(a) + std::to_string(b)); }
  void RunSubmitOpenStep(bool a, bool b) override { log.push_back("submit " + std::to_string(a) + std::to_string(b)); }
  void GetDocumentTitle(CGNString& text) override { text = m_nMode == 2 ? "Search" : ""; }
};

// A document that may refuse to close.
class TestFormDoc : public CMDIFormDoc {
public:
  bool refuse = false;
  int asked = 0;
  BOOL SaveModified() override { return ++asked, !refuse; }
};

class TestWindows : public CFormWindowMaker {
public:
  ~TestWindows() { Clear(); }
  CMDIFormDoc* NewFormWindow(int nMode) override
  {
    auto doc = std::make_unique<TestFormDoc>();
    // The test owns the document: losing its last view must not free it.
    doc->m_bAutoDelete = FALSE;
    auto* view = new LoggingFormView;
    view->SetWindowMode(nMode);
    doc->AddView(view);
    views.push_back(view);
    docs.push_back(std::move(doc));
    return docs.back().get();
  }
  void CloseFormWindow(CMDIFormDoc& doc) override { closed.push_back(&doc); }
  // Views first: each leaves its document.
  void Clear()
  {
    for (LoggingFormView* view : views)
      delete view;
    views.clear();
    docs.clear();
  }
  TestFormDoc& Doc(size_t i) { return *docs[i]; }
  LoggingFormView& View(size_t i) { return *views[i]; }

  std::vector<std::unique_ptr<TestFormDoc>> docs;
  std::vector<LoggingFormView*> views;
  std::vector<CMDIFormDoc*> closed;
};

}  // namespace formtest
