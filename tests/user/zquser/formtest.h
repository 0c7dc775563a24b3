// What the form window tests share: a form view that logs its open steps,
// the windows a test makes, each a document with its view, owned by the
// test (a window that is closed is only recorded, so that a second close
// shows), and the application's form windows over a form of many kinds of
// fields on the test server.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "afxprint.h"
#include "afxwin.h"
#include "csvalue.h"
#include "formdoc.h"
#include "formview.h"
#include "formwindows.h"
#include "symviewtest.h"
#include "zfcmsgcat.h"
#include "zfcopenwnd.h"

namespace formtest {

// The symbol and those below it leave the main list's registry.
inline void UnregisterTree(SymbolMainList& list, SymbolBase* pSymbol)
{
  list.UnregisterSymbol(pSymbol);
  if (auto* pChildren = dynamic_cast<SymbolList*>(pSymbol))
    for (SymbolBase* pChild = pChildren->GetFirstChild(); pChild; pChild = pChildren->GetNextChild(pChild))
      UnregisterTree(list, pChild);
}

// The symbols the view made for the form's fields go, and the fields forget
// them: a test places its own.
inline void DropFieldSymbols(CMDISchemaView& view)
{
  CCSFieldInstanceList& fields = view.GetDocument()->GetSchema()->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i)
    fields.GetItem(i)->SetWindowLink(nullptr);
  if (SymbolMainList* list = view.GetSymbolList()) {
    // Nothing may point at the symbols that go.
    list->SetActiveNode(nullptr);
    list->SetCaptureSymbol(nullptr);
    list->GetSelection()->RemoveAll(FALSE);
    for (SymbolBase* pChild = list->GetFirstChild(); pChild; pChild = list->GetNextChild(pChild))
      UnregisterTree(*list, pChild);
    list->DeleteAllChildren();
  }
}

class LoggingFormView : public CMDIFormView {
public:
  std::vector<std::string> log;
  void RunSearchOpenStep(bool a, bool b) override { log.push_back("search " + std::to_string(a) + std::to_string(b)); }
  void RunSubmitOpenStep(bool a, bool b) override { log.push_back("submit " + std::to_string(a) + std::to_string(b)); }
  void GetDocumentTitle(CGNString& text) override { text = m_nMode == 2 ? "Search" : ""; }
  // The window extent each drawing met, then the drawing itself.
  std::vector<SIZE> drawExtents;
  void OnDraw(CDC* pDC) override
  {
    SIZE extent{};
    GetWindowExtEx(pDC->m_hDC, &extent);
    drawExtents.push_back(extent);
    CMDIFormView::OnDraw(pDC);
  }
  void Print(CDC* pDC, CPrintInfo* pInfo) { OnPrint(pDC, pInfo); }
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
  // Gives the view of window i a window of its own inside a frame.
  bool Host(size_t i, int cx, int cy)
  {
    frames.push_back(std::make_unique<CWnd>());
    CWnd& frame = *frames.back();
    return frame.CreateEx(0, AfxRegisterWndClass(0), "form frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, cx + 40, cy + 60),
                          nullptr, 0) &&
           views[i]->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), &frame, 1);
  }
  // Views first: each leaves its document; a view window frees its view.
  void Clear()
  {
    for (LoggingFormView* view : views) {
      if (view->m_hWnd)
        view->DestroyWindow();
      else
        delete view;
    }
    views.clear();
    docs.clear();
    for (auto& frame : frames)
      frame->DestroyWindow();
    frames.clear();
  }
  TestFormDoc& Doc(size_t i) { return *docs[i]; }
  LoggingFormView& View(size_t i) { return *views[i]; }

  std::vector<std::unique_ptr<TestFormDoc>> docs;
  std::vector<LoggingFormView*> views;
  std::vector<CMDIFormDoc*> closed;
  std::vector<std::unique_ptr<CWnd>> frames;
};

inline constexpr char kFields[] =
    "form Demo\nfield 1 char Request ID\nfield 8 char Summary\nfield 536870913 char Notes\n"
    "field 536870914 selection Colour\nnames Red|Blue\nfield 536870915 currency Price\n"
    "displayprop 536870912 245 USD\nfield 1000001 char Shared\nfield 3000001 char Own\n"
    "field 1575 char Applications\nfield 536870916 attach File\nfield 1005 char Search\n"
    "field 536870917 selection Size\nnames Large  |Small\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
    // A form with a table of lines and the column that shows their summary.
    "form Lines\nfield 1 char Request ID\nfield 8 char Summary\nfield 536870930 table Lines\n"
    "field 536870931 column Line Summary\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
    // A form for the test tool's messages: labelled and unlabelled fields,
    // places, a character menu, password fields and a search title.
    "menu Colours\nitem Red=Red\nform Probe\nfield 1 char Request ID\nfield 8 char Summary\nlabel 536870912 Brief\n"
    "displayprop 536870912 3 coords:90,130 990,1430\ndisplayprop 536870912 21 coords:18,26\ncharmenu Colours\n"
    "field 536870920 char Plain\ndisplayprop 536870912 3 coords:10,10\nfield 102 char Password\nfield 123 char Second Password\n"
    "vui 536870912 Main\nvuilabel 536870912 Main\nvuiprop 536870912 209 Find Probes\ndefaultvui Main\n";

class FormWindowsTest : public CacheTest {
protected:
  void SetUp() override
  {
    // The program's own message texts, as at start-up.
    GetMessageCatalog();
    StartCache(Fixture());
    forms_ = std::make_unique<CFormWindows>(windows_, qdk_.get());
  }
  // The forms on the test server; a test adds its own after these.
  virtual std::string Fixture() const { return kFields; }
  void TearDown() override
  {
    // The windows go before the session they use.
    windows_.Clear();
    forms_.reset();
    CacheTest::TearDown();
  }
  CMDIFormDoc* Submit(const char* pszForm = "Demo")
  {
    COpenWindowInfo info;
    info.SetActivate(false);
    return forms_->OpenSubmitWindow(pszForm, "localhost", info, &status_);
  }
  CCSFieldInstance& Field(CMDIFormDoc* pDoc, uint32_t id)
  {
    CCSFieldInstance* p = pDoc->GetSchema()->FindFieldInstance(id);
    EXPECT_NE(nullptr, p) << id;
    return *p;
  }
  static std::string Text(CCSFieldInstance& f)
  {
    CGNString text;
    f.GetValueText(text);
    return static_cast<const char*>(text);
  }
  static bool IsNull(CCSFieldInstance& f) { return !f.GetValue() || f.GetValue()->IsNull(); }

  TestWindows windows_;
  std::unique_ptr<CFormWindows> forms_;
};

// A window of the form in a mode (1 submit, 2 search) whose view has a
// window of its own and an empty symbol list that a test fills.
class HostedFormTest : public FormWindowsTest {
protected:
  explicit HostedFormTest(int nMode = 1, const char* pszForm = "Demo") : mode_(nMode), form_(pszForm) {}
  void SetUp() override
  {
    FormWindowsTest::SetUp();
    COpenWindowInfo info;
    info.SetActivate(false);
    pDoc_ = mode_ == 2 ? forms_->OpenSearchWindow(form_, "localhost", info, &status_) : Submit(form_);
    ASSERT_TRUE(pDoc_) << StatusText();
    ASSERT_TRUE(windows_.Host(0, 300, 200));
    view_ = &windows_.View(0);
    view_->SetSymbolSession(&session_);
    BuildEmpty();
    ASSERT_NE(nullptr, view_->GetSymbolList());
  }
  // A new main list without the symbols the view made for the form's
  // fields, for the test's own.
  // The form's view without its field symbols, its scroll sizes those of
  // what is left (the form's own symbols may reach past the view).
  void BuildEmpty()
  {
    view_->BuildForm(true, false);
    DropFieldSymbols(*view_);
    view_->UpdateScrollSizes();
  }
  symviewtest::Field* Add(RECT bounds)
  {
    auto* f = new symviewtest::Field(view_->GetSymbolList(), "f", bounds);
    view_->GetSymbolList()->AddChild(f);
    return f;
  }
  // A stand-in symbol of the field, at the bounds.
  symviewtest::Field* AddFor(uint32_t id, RECT bounds)
  {
    symviewtest::Field* f = Add(bounds);
    Field(pDoc_, id).SetWindowLink(f);
    return f;
  }
  int mode_;
  const char* form_;
  SymbolSession session_{GetModuleHandleA(nullptr)};
  CMDIFormDoc* pDoc_ = nullptr;
  LoggingFormView* view_ = nullptr;
};

}  // namespace formtest
