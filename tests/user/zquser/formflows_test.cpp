// The form window's mode switches, stepping, closing and symbol requests in
// real form windows on the test server: which close events a switch runs,
// a failing "On Window Open", the values a new search or submit window
// takes back ("QueryOnOpen" and "SubmitOnOpen" "2"), Next and Previous
// wrapping, the close question and its single "On Window Close", Return in
// the request id field, a field without a menu and a page's guide.
#include <regex>
#include <sstream>

#include "csadaptertest.h"
#include "cswflog.h"
#include "formflowtest.h"
#include "formhost.h"
#include "gntrace.h"
#include "querybar.h"
#include "resultsview.h"

namespace formflowstest {

using formflowtest::kRequestId;
using formflowtest::kStatus;
using formflowtest::kSummary;
using FormFlowsTest = formflowtest::FormFlowTest;

// The form's workflow: records the events and fails the ones asked.
class EventLog : public CFormEventRunner {
public:
  std::vector<FormEvent> events;
  std::vector<CMDIFormDoc*> docs;  // the window of each event
  std::vector<FormEvent> failing;
  bool RunEvent(CMDIFormDoc& doc, CActiveLinkEngine&, FormEvent event, CCSFieldInstance*) override
  {
    events.push_back(event);
    docs.push_back(&doc);
    return std::find(failing.begin(), failing.end(), event) == failing.end();
  }
  // How often each of the events ran, in their order.
  std::vector<int> Counts(std::initializer_list<FormEvent> which) const
  {
    std::vector<int> out;
    for (FormEvent e : which)
      out.push_back(int(std::count(events.begin(), events.end(), e)));
    return out;
  }
};

class FormFlowsEventTest : public FormFlowsTest {
protected:
  void SetUp() override
  {
    FormFlowsTest::SetUp();
    SetFormEventRunner(&links_);
  }
  void TearDown() override
  {
    SetFormEventRunner(nullptr);
    FormFlowsTest::TearDown();
  }
  EventLog links_;
};

TEST_F(FormFlowsEventTest, ASwitchRunsTheCloseEventsOfWhatItLeaves)
{
  Open(2);
  ASSERT_EQ(4, view_->GetWindowMode());
  // Search to modify: no request was shown.
  EXPECT_EQ((std::vector<int>{0, 1}), links_.Counts({FormEvent::kUnDisplay, FormEvent::kWindowClose}));
  const CZQEntryIdList ids(doc_->GetResultIds());
  static const struct {
    int from, to;
    std::vector<int> counts;
  } kCases[] = {{3, 4, {1, 1}}, {3, 3, {0, 0}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    view_->SwitchToEntryMode(c.from, ids, 0, 1);
    ASSERT_EQ(c.from, view_->GetWindowMode());
    links_.events.clear();
    view_->SwitchToEntryMode(c.to, ids, 1, 0);
    EXPECT_EQ(c.to, view_->GetWindowMode());
    EXPECT_EQ(c.counts, links_.Counts({FormEvent::kUnDisplay, FormEvent::kWindowClose}));
    EXPECT_EQ("Paper out", Value(kSummary));
  }
}

TEST_F(FormFlowsEventTest, AFailingWindowOpenClosesTheWindowWithoutAsking)
{
  Open(1);
  view_->NewRequestOrSearch(2, 0);
  HWND hFrame = child_->m_hWnd;
  links_.failing = {FormEvent::kWindowOpen};
  view_->NewRequestOrSearch(1, 0);
  ASSERT_EQ(1, view_->GetWindowMode());
  // Changed values would be asked about in a submit window.
  doc_->SetModifiedFlag(TRUE);
  ctltest::Pump(50);
  EXPECT_FALSE(IsWindow(hFrame));
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(FormFlowsEventTest, CopyToNewFillsAChangedSubmitWindowAndRunsItsCopyLinksThere)
{
  Open(2);
  ASSERT_EQ(4, view_->GetWindowMode());
  CMDIFormDoc* pOld = doc_;
  links_.events.clear();
  links_.docs.clear();
  CMDIFormDoc* pNew = view_->CopyToNew();
  ASSERT_NE(nullptr, pNew);
  ASSERT_NE(pOld, pNew);
  EXPECT_EQ(1, pNew->GetFormView()->GetWindowMode());
  CGNString text;
  pNew->GetSchema()->FindFieldInstance(kSummary)->GetValueText(text);
  EXPECT_EQ("Printer jam", std::string(text));
  EXPECT_TRUE(pNew->IsModified());
  EXPECT_TRUE(pNew->GetFormView()->IsEdited());
  // The new window's own open runs no "On Loaded": it follows the copy's.
  const size_t copy = size_t(std::find(links_.events.begin(), links_.events.end(), FormEvent::kCopyToNew) -
                             links_.events.begin());
  ASSERT_LT(copy, links_.events.size());
  EXPECT_EQ(pNew, links_.docs[copy]);
  EXPECT_EQ((std::vector<FormEvent>{FormEvent::kCopyToNew, FormEvent::kLoaded}),
            std::vector<FormEvent>(links_.events.begin() + long(copy), links_.events.end()));
  EXPECT_EQ(1, int(std::count(links_.events.begin(), links_.events.end(), FormEvent::kLoaded)));

  // A failing "On Copy To New" closes the new window unasked.
  links_.failing = {FormEvent::kCopyToNew};
  const size_t nBefore = StackedForms().size();
  EXPECT_EQ(nullptr, view_->CopyToNew());
  ctltest::Pump(50);
  EXPECT_EQ(nBefore, StackedForms().size());
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(FormFlowsTest, ANewSearchWindowTakesBackTheLastSearchWithQueryOnOpen2)
{
  *static_cast<CGNString*>(&prefs_->QueryOnOpen) = "2";
  Open(1);
  view_->NewRequestOrSearch(2, 0);
  ASSERT_EQ(2, view_->GetWindowMode());
  // A search value is no change to save.
  view_->SetFieldTextById(kSummary, "Paper%");
  child_->ShowQueryBar(true);
  ASSERT_NE(nullptr, view_->GetQueryBar());
  view_->GetQueryBar()->SetText("'Status' = \"New\"", false);
  view_->NewRequestOrSearch(1, 0);
  EXPECT_EQ("", Value(kSummary));
  view_->NewRequestOrSearch(2, 0);
  EXPECT_EQ("Paper%", Value(kSummary));
  CGNString text;
  view_->GetQueryBarText(text);
  EXPECT_EQ("'Status' = \"New\"", std::string(text));
}

// A window in search mode starts its search worker once it idles, and
// its first search runs there; a window in another mode starts none, and a
// switch to search mode starts it.
TEST_F(FormFlowsTest, ASearchWindowStartsItsWorkerWhileItIdles)
{
  Open(1);
  ctltest::Pump(20);
  EXPECT_EQ(nullptr, doc_->GetIdleSearchWorker());
  view_->NewRequestOrSearch(2, 0);
  ASSERT_EQ(2, view_->GetWindowMode());
  // Nothing starts before the window's messages run.
  EXPECT_EQ(nullptr, doc_->GetIdleSearchWorker());
  ctltest::Pump(20);
  const CWorkerThread* pWorker = doc_->GetIdleSearchWorker();
  ASSERT_NE(nullptr, pWorker);
  const size_t nLists = server_.OutputLines("list Sample").size();
  view_->OnSearch();
  EXPECT_EQ(nLists + 1, server_.OutputLines("list Sample").size());
  EXPECT_GT(doc_->GetResultIds().GetCount(), 0);
  EXPECT_EQ(pWorker, doc_->GetIdleSearchWorker());
}

// A search bar text that does not parse: no list reaches the server, the
// window's session shows the status (the program's shows it in the error
// dialog), and the status names the error in words and shows the text with
// its place marked.
TEST_F(FormFlowsTest, ABadSearchBarTextStopsTheSearchWithItsErrorAndPlace)
{
  Open(2, false);
  child_->ShowQueryBar(true);
  ASSERT_NE(nullptr, view_->GetQueryBar());
  view_->GetQueryBar()->SetText("'Summary' = ", false);
  const size_t nLists = server_.OutputLines("list Sample").size();
  const int nShown = qdk_->statusListsShown;
  view_->OnSearch();
  ctltest::Pump(100);
  EXPECT_EQ(nLists, server_.OutputLines("list Sample").size());
  EXPECT_EQ(nShown + 1, qdk_->statusListsShown);
  EXPECT_EQ(2, view_->GetWindowMode());

  CZQQualifier qualifier;
  CFieldIdTextList none;
  CZQStatusList status;
  EXPECT_FALSE(doc_->GetSchema()->BuildQueryQualification(qualifier, none, CGNString("'Summary' = "), status, false));
  CGNString text;
  status.ToText(text);
  const std::string shown(text);
  EXPECT_NE(std::string::npos, shown.find("No operand where one is expected")) << shown;
  EXPECT_NE(std::string::npos, shown.find("('Summary' =")) << shown;
  EXPECT_NE(std::string::npos, shown.find("^")) << shown;
  EXPECT_NE(std::string::npos, shown.find("1584")) << shown;
}

TEST_F(FormFlowsTest, ANewSubmitWindowOverlaysTheLastSubmitWithSubmitOnOpen2)
{
  *static_cast<CGNString*>(&prefs_->SubmitOnOpen) = "2";
  Open(1);
  Enter(kSummary, "Keep me");
  ASSERT_EQ(1, view_->Save());
  // The values stay after the submit.
  EXPECT_EQ("Keep me", Value(kSummary));
  view_->NewRequestOrSearch(2, 0);
  EXPECT_EQ("", Value(kSummary));
  view_->NewRequestOrSearch(1, 0);
  EXPECT_EQ("Keep me", Value(kSummary));
}

TEST_F(FormFlowsTest, NextAndPreviousWrapAtTheEnds)
{
  Open(2);
  ASSERT_EQ(6, doc_->GetResultIds().GetCount());
  CResultsView* results = view_->GetResultsPaneView();
  ASSERT_NE(nullptr, results);
  results->SelectOnlyRow(5);
  ctltest::Pump(20);
  ASSERT_EQ("Scanner", Value(kSummary));
  EXPECT_EQ(0, doc_->GetNextIndex());
  view_->OnNext();
  EXPECT_EQ("Printer jam", Value(kSummary));
  EXPECT_EQ(5, doc_->GetPreviousIndex());
  view_->OnPrevious();
  EXPECT_EQ("Scanner", Value(kSummary));
  // Picked requests step among themselves; one the list lacks has no
  // neighbour there.
  CZQEntryIdList picked;
  for (int i : {1, 3})
    picked.Add(doc_->GetResultIds().GetItem(i)->GetIds(), 0);
  doc_->SetPickedIds(picked);
  EXPECT_EQ(3, doc_->GetNextPicked(1));
  EXPECT_EQ(1, doc_->GetNextPicked(3));
  EXPECT_EQ(3, doc_->GetPreviousPicked(1));
  EXPECT_EQ(-1, doc_->GetPreviousPicked(0));
  EXPECT_EQ(-1, doc_->GetPreviousPicked(-1));
}

TEST_F(FormFlowsEventTest, OnlyAChangedSubmitWindowAsksBeforeItCloses)
{
  const std::string question =
      "Your changes have not been saved or sent. \nDo you really want to close the 'Sample' window?";
  // A search or display window closes unasked, changed or not.
  Open(2);
  view_->SwitchToEntryMode(3, doc_->GetResultIds(), 0, 1);
  ASSERT_EQ(3, view_->GetWindowMode());
  doc_->SetModifiedFlag(TRUE);
  HWND hFrame = child_->m_hWnd;
  child_->SendMessage(WM_CLOSE);
  ctltest::Pump(20);
  EXPECT_FALSE(IsWindow(hFrame));
  EXPECT_TRUE(app_.boxes.empty());

  Open(1);
  hFrame = child_->m_hWnd;
  Enter(kSummary, "Half done");
  links_.events.clear();
  app_.answer = IDNO;
  child_->SendMessage(WM_CLOSE);
  ASSERT_TRUE(IsWindow(hFrame));
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ(question, app_.boxes[0]);
  // No keeps the window; the next close runs the close links again, once.
  app_.answer = IDYES;
  child_->SendMessage(WM_CLOSE);
  ctltest::Pump(20);
  EXPECT_FALSE(IsWindow(hFrame));
  EXPECT_EQ((std::vector<int>{2}), links_.Counts({FormEvent::kWindowClose}));
}

TEST_F(FormFlowsEventTest, AtExitAChangedWindowWhoseCloseLinksFailStillAsks)
{
  Open(1);
  Enter(kSummary, "Half done");
  links_.failing = {FormEvent::kWindowClose};
  doc_->SetAppExit(true);
  app_.answer = IDNO;
  EXPECT_FALSE(doc_->SaveModified());
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ(0u, app_.boxes[0].find("Your changes have not been saved or sent."));
  // Without changes it goes.
  doc_->SetModifiedFlag(FALSE);
  EXPECT_TRUE(doc_->SaveModified());
  doc_->SetAppExit(false);
}

TEST_F(FormFlowsTest, ReturnInTheRequestIdFieldSearchesWithQueryOnReturn1)
{
  app_.m_strProfileName = ini_.c_str();
  Open(2);
  view_->NewRequestOrSearch(2, 1);
  ASSERT_EQ(2, view_->GetWindowMode());
  static const struct {
    const char* pref;
    uint32_t field;
    int mode;
  } kCases[] = {{"0", kRequestId, 2}, {"1", kSummary, 2}, {"1", kRequestId, 4}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pref) + " " + std::to_string(c.field));
    SetIniValue("Query", "QueryOnReturn", c.pref);
    EXPECT_EQ(1, view_->SendMessage(WM_USER + 1009, 0, LPARAM(symbols_[c.field])));
    ctltest::Pump(20);
    EXPECT_EQ(c.mode, view_->GetWindowMode());
  }
}

TEST_F(FormFlowsTest, AFieldWithoutAMenuSaysSoAndAPageStartsAGuide)
{
  Open(1);
  view_->SendMessage(WM_USER + 1025, 0, 1);
  EXPECT_EQ("No Menu to Display", std::string(frame_->GetPaneText(0)));

  CGNGlobalTrace::Instance()->ResetMask(514);
  MemoryPreferenceSet set;
  set.values["Logging/ActiveLinkLogEnabled"] = "1";
  CUserPreferences on(nullptr, &set);
  GetWorkflowLog().SetSwitches(on);
  // The guide's start is logged before it runs.
  view_->SendMessage(WM_USER + 1049, WPARAM("srv"), LPARAM("G"));
  MemoryPreferenceSet none;
  CUserPreferences off(nullptr, &none);
  GetWorkflowLog().SetSwitches(off);
  EXPECT_NE(std::string::npos, Trace().find("<ACTL> Starting Guide: zqInvokeGuide(srv,G)"));
}

}  // namespace formflowstest
