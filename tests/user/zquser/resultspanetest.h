// What the results pane's printing and alert-list tests share: a form
// document over a form of the test server (a logging form view as its
// first view) and a CResultsView of it in a plain top-level frame.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "ctltest.h"
#include "formdoc.h"
#include "formtest.h"
#include "resultsview.h"

namespace resultstest {

// The pane's parent, as the form window's frame, outliving its window.
class PaneFrame : public CFrameWnd {
protected:
  void PostNcDestroy() override {}
};

class ResultsPaneTest : public CacheTest {
protected:
  // Opens the form of the fixture into a document whose view is in the
  // mode, and a results pane of w x h for it (a view of class pView, or
  // a plain one).
  void OpenPane(const std::string& fixture, const char* pszForm, CResultsView* pView = nullptr, int w = 640,
                int h = 360)
  {
    GetMessageCatalog();
    StartCache(fixture);
    doc_ = std::make_unique<CMDIFormDoc>();
    doc_->m_bAutoDelete = FALSE;
    formView_ = new formtest::LoggingFormView;
    formView_->SetWindowMode(3);
    doc_->AddView(formView_);
    doc_->AttachSession(qdk_.get(), 1, formView_);
    ASSERT_TRUE(doc_->OpenForm(pszForm, "localhost", status_, 1, "", false, true, false, false, false, 1, true,
                               false, false, false, nullptr, true, ""))
        << StatusText();
    ASSERT_TRUE(frame_.CreateEx(0, AfxRegisterWndClass(0), pszForm, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                RECT{40, 40, 40 + w, 40 + h}, nullptr, 0));
    view_ = pView ? pView : new CResultsView;
    CCreateContext context;
    context.m_pCurrentDoc = doc_.get();
    ASSERT_TRUE(view_->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, w, h}, &frame_, AFX_IDW_PANE_FIRST,
                              &context));
    view_->SendMessage(WM_INITIALUPDATE);
  }
  void TearDown() override
  {
    ctltest::CancelAppear();
    if (frame_.m_hWnd)
      frame_.DestroyWindow();
    delete formView_;
    doc_.reset();
    CacheTest::TearDown();
  }
  // Every request of the form with the columns (field id, width), as a
  // search leaves them.
  void SearchAll(const std::vector<std::pair<ZQInternalId, uint32_t>>& columns)
  {
    CZQEntryListFieldList& fields = doc_->GetColumns();
    fields.Free();
    for (const auto& c : columns) {
      CZQEntryListFieldStruct column;
      column.SetFieldId(c.first);
      column.SetWidth(c.second);
      column.SetSeparator(" ");
      fields.Add(column);
    }
    CZQServer& server = *qdk_->GetWorkspace()->GetServer("localhost");
    CZQQualifier all;
    doc_->GetEntries().Free();
    ASSERT_TRUE(doc_->GetSchema()->GetListEntry(server, all, doc_->GetEntries(), status_, nullptr, 0, &fields,
                                                nullptr, 0, 0))
        << StatusText();
    doc_->UpdateAllViews(nullptr, CMDIFormDoc::kHintResults);
  }
  CQueryResultsList& List() { return view_->GetList(); }
  void SelectRows(const std::vector<int>& rows)
  {
    List().SetItemState(-1, 0, LVIS_SELECTED);
    for (int r : rows)
      List().SetItemState(r, LVIS_SELECTED, LVIS_SELECTED);
  }

  std::unique_ptr<CMDIFormDoc> doc_;
  formtest::LoggingFormView* formView_ = nullptr;
  PaneFrame frame_;
  CResultsView* view_ = nullptr;
  ctltest::TestUserApp app_;
};

}  // namespace resultstest
