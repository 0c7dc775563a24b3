// The form document against the test server: opening a form in the order
// its workflow expects, the labels, titles and command flags of the view.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "afxwin.h"
#include "ctltest.h"
#include "csworkspace.h"
#include "formtest.h"
#include "zfcform.h"
#include "zfcsort.h"
#include "zquserres.h"
#include "zfcmsgcat.h"

namespace formdoctest {

using formtest::LoggingFormView;

std::string Fixture(const std::string& extra)
{
  return "form Demo\nfield 1 char Request ID\nfield 8 char Summary\nvui 536870912 Main\nvuilabel 536870912 Main\n"
         "defaultvui Main\n" + extra;
}

// The runner of the form's workflow: records the events, fails the one
// asked to.
class RecordingRunner : public CFormEventRunner {
public:
  std::vector<FormEvent> events;
  FormEvent failing = FormEvent::kMenuChoice;
  bool RunEvent(CMDIFormDoc&, CActiveLinkEngine&, FormEvent event, CCSFieldInstance*) override
  {
    events.push_back(event);
    return event != failing;
  }
};

// The window around the view: counts the closes posted to it.
class FrameStandIn : public CWnd {
public:
  int closes = 0;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
  {
    if (msg == WM_CLOSE)
      return ++closes, 0;
    return CWnd::WindowProc(msg, wp, lp);
  }
};

class FormDocTest : public CacheTest {
protected:
  void Open(const std::string& extra, int nMode)
  {
    // The program's own message texts, as at start-up.
    GetMessageCatalog();
    StartCache(Fixture(extra));
    doc_ = std::make_unique<CMDIFormDoc>();
    // The test owns the document: losing its last view must not free it.
    doc_->m_bAutoDelete = FALSE;
    view_ = new LoggingFormView;
    view_->SetWindowMode(nMode);
    doc_->AddView(view_);
    doc_->AttachSession(qdk_.get(), 1, view_);
  }
  bool OpenForm(const char* pszView = "", bool bSkip = false, bool bCheck = false)
  {
    return doc_->OpenForm("Demo", "localhost", status_, 1, pszView, false, true, false, false, false, 1, true, bSkip,
                          bCheck, false, nullptr, true, "");
  }
  void TearDown() override
  {
    // The view and the document go before the session they use.
    delete view_;
    doc_.reset();
    CacheTest::TearDown();
  }
  // The messages the session showed.
  std::vector<std::string> Shown() const
  {
    std::vector<std::string> out;
    for (const std::string& call : qdk_->calls)
      if (call.rfind("ShowMessage ", 0) == 0)
        out.push_back(call);
    return out;
  }
  std::unique_ptr<CMDIFormDoc> doc_;
  LoggingFormView* view_ = nullptr;
};

TEST_F(FormDocTest, DefaultLabelsAndTheSearchTitle)
{
  Open("vuiprop 536870912 207 Tickets\n", 2);
  ASSERT_TRUE(OpenForm()) << StatusText();
  static const struct {
    int id;
    const char* text;
  } kCases[] = {{900, "New"}, {901, "Search"}, {902, "Modify"}, {903, "Modify All"},
                {904, "Display"}, {905, "Matching"}, {906, "No Matching"}, {207, "Tickets"}, {206, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    CGNString out = "sentinel";
    doc_->GetViewLabel(c.id, out);
    EXPECT_STREQ(c.text, out);
  }
  EXPECT_STREQ("Tickets (Search)", doc_->GetTitle());
}

TEST_F(FormDocTest, AnEmptyLabelTitlesWithTheFormName)
{
  Open("", 1);
  ASSERT_TRUE(OpenForm()) << StatusText();
  EXPECT_STREQ("Demo", doc_->GetTitle());
}

TEST_F(FormDocTest, CommandFlagsOfTheView)
{
  Open("vuiprop 536870912 213 2\\403\\2\\401\\3\n", 1);
  ASSERT_TRUE(OpenForm()) << StatusText();
  EXPECT_FALSE(doc_->IsMenuFlagSet(403));
  EXPECT_TRUE(doc_->IsMenuFlagSet(401));
}

TEST_F(FormDocTest, AMissingSeparatorStopsTheFlags)
{
  Open("vuiprop 536870912 213 2\\403\n", 1);
  ASSERT_TRUE(OpenForm()) << StatusText();
  EXPECT_TRUE(doc_->IsMenuFlagSet(403));
}

TEST_F(FormDocTest, SearchModeWithoutQueryOnOpenRunsNoOpenStep)
{
  Open("", 2);
  ASSERT_TRUE(OpenForm()) << StatusText();
  // Only the open step every form window runs.
  EXPECT_EQ((std::vector<std::string>{"search 00"}), view_->log);
}

TEST_F(FormDocTest, SkipOpenActionRunsTheSubmitStepInstead)
{
  Open("", 2);
  ASSERT_TRUE(OpenForm("", true)) << StatusText();
  EXPECT_EQ((std::vector<std::string>{"search 00", "submit 10"}), view_->log);
}

TEST_F(FormDocTest, NotAnEntryPointInSearchMode)
{
  Open("formprop 90006 0\n", 2);
  qdk_->calls.clear();
  EXPECT_FALSE(OpenForm("", false, true));
  const std::vector<std::string> shown = Shown();
  ASSERT_EQ(1u, shown.size());
  EXPECT_EQ(0u, shown[0].find("ShowMessage 2 ")) << shown[0];
  EXPECT_NE(std::string::npos, shown[0].find("Demo is not a valid entry point.")) << shown[0];
}

TEST_F(FormDocTest, AnEntryPointOpens)
{
  Open("formprop 90006 1\n", 2);
  EXPECT_TRUE(OpenForm("", false, true)) << StatusText();
}


}  // namespace formdoctest

namespace formdoctest {

TEST_F(FormDocTest, AnEmptyOrMissingViewNameOpensTheDefaultView)
{
  Open("vui 536870913 Other\nvuilabel 536870913 Other\nvuiprop 536870912 206 Main label\n", 1);
  ASSERT_TRUE(OpenForm("")) << StatusText();
  EXPECT_STREQ("Main label", doc_->GetTitle());
  // A second window of the session, without a view name.
  CMDIFormDoc other;
  other.m_bAutoDelete = FALSE;
  LoggingFormView view;
  view.SetWindowMode(1);
  other.AddView(&view);
  other.AttachSession(qdk_.get(), 1, &view);
  EXPECT_TRUE(other.OpenForm("Demo", "localhost", status_, 1, nullptr, false, true, false, false, false, 1, true, false,
                             false, false, nullptr, true, ""))
      << StatusText();
  EXPECT_STREQ("Main label", other.GetTitle());
  other.RemoveView(&view);
}

TEST_F(FormDocTest, OpenWarningsBecomeOneMessageWithTheFormName)
{
  ctltest::TestUserApp app;
  // The export the open reads warns once with 320.
  Open("warn 34 320\n", 1);
  std::string text;
  ctltest::WhenWindowAppears("VU Zevavo Vida - Warning", [&](HWND h) {
    text = ctltest::TextOf(GetDlgItem(h, IDC_ERROR_TEXT));
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  ASSERT_TRUE(OpenForm()) << StatusText();
  ctltest::CancelAppear();
  // One message 70 whose details end with the form's name.
  EXPECT_EQ(0u, text.find("ZQWARN [70] ")) << text;
  EXPECT_EQ(std::string::npos, text.find("320")) << text;
  EXPECT_EQ(1u, text.find("Demo") + 4 == text.find_last_not_of("\r\n") + 1) << text;
  // The open itself succeeded: its list is empty afterwards.
  EXPECT_EQ(0, status_.GetCount());
}

TEST_F(FormDocTest, AFailingWindowOpenClosesWithoutAsking)
{
  Open("activelink Greet Demo execute=0\n", 1);
  FrameStandIn frame;
  ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "form frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                             nullptr, 0));
  ASSERT_TRUE(view_->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &frame, 1));
  RecordingRunner runner;
  runner.failing = FormEvent::kWindowOpen;
  SetFormEventRunner(&runner);
  qdk_->calls.clear();
  const bool bOpened = OpenForm();
  SetFormEventRunner(nullptr);
  ctltest::Pump(100);
  EXPECT_FALSE(bOpened);
  // Nothing after the failing event; one close, marked as needing no
  // question, and no message.
  EXPECT_EQ((std::vector<FormEvent>{FormEvent::kWindowOpen}), runner.events);
  EXPECT_TRUE(view_->log.empty());
  EXPECT_EQ(1, frame.closes);
  EXPECT_TRUE(doc_->IsNoConfirm());
  EXPECT_TRUE(doc_->IsCloseConfirmed());
  EXPECT_TRUE(Shown().empty());
  // A view window frees itself when destroyed.
  view_->DestroyWindow();
  view_ = nullptr;
  frame.DestroyWindow();
}

TEST_F(FormDocTest, AtMostEighteenDefinedSearches)
{
  CZQNamedSearchList searches;
  for (int i = 1; i <= 20; ++i)
    searches.AddCopy(CZQNamedSearch(("Search " + std::to_string(i)).c_str(), "", CZQQualifier()));
  CGNString text;
  ASSERT_EQ(20, searches.ToText(text));
  Open("formprop 212 " + std::string(text) + "\n", 2);
  ASSERT_TRUE(OpenForm()) << StatusText();
  CUserWorkspace& ws = *qdk_->GetWorkspace();
  const int n = doc_->GetDefinedSearchesIndex();
  ASSERT_GE(n, 0);
  EXPECT_EQ(18, ws.GetDefinedSearchCount(n));
}

TEST_F(FormDocTest, TheOpenOptionsReachTheFormsFactory)
{
  Open("", 1);
  ASSERT_TRUE(OpenForm()) << StatusText();
  // A second window shares the first one's definition only when it may
  // take it from memory.
  static const struct {
    bool useCache, freshCopy, shared;
  } kCases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.useCache) + std::to_string(c.freshCopy));
    CMDIFormDoc doc;
    doc.m_bAutoDelete = FALSE;
    auto* view = new LoggingFormView;
    view->SetWindowMode(1);
    doc.AddView(view);
    doc.AttachSession(qdk_.get(), 1, view);
    EXPECT_TRUE(doc.OpenForm("Demo", "localhost", status_, 0, "", false, c.useCache, c.freshCopy, false, false, 1,
                             false, false, false, true, nullptr, true, ""))
        << StatusText();
    EXPECT_EQ(c.shared, doc.GetSchema()->GetSchema() == doc_->GetSchema()->GetSchema());
    delete view;
  }
}

}  // namespace formdoctest
