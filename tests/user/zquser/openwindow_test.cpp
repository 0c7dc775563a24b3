// Workflow's Open Window action in the program's windows against the test
// server: the window of the requests a qualification finds, in the panes
// and mode of the action's window mode (openwindow_mode3.png: mode 3, the
// found requests in its results list); search and submit windows filled
// from the calling window without a search; a display-only form opened
// without one; the dialog form running with the calling window disabled,
// which is active again afterwards.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csalengine.h"
#include "csalfixture.h"
#include "ctltest.h"
#include "resultsview.h"
#include "sessionwndtest.h"
#include "zfcactn.h"
#include "zfcmember.h"

namespace openwindowtest {

using sessionwndtest::FieldTextOf;

constexpr ZQInternalId kTitle = 8;
// 'Group' = "A": the first two requests of Found.
constexpr const char* kGroupA = "4\\1\\1\\536870913\\2\\4\\1\\A\\";

class OpenWindowActionTest : public sessionwndtest::SessionWindowTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Found\nfield 1 char Request ID\nfield 7 selection Status\nnames New|Assigned\n"
           "field 8 char Short Description\nfield 536870913 char Group\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n7 1\n8 first found\n536870913 A\nentry\n7 1\n8 second found\n536870913 A\n"
           "entry\n7 0\n8 not this one\n536870913 B\n"
           "form Shown\nkind 4\nfield 1 char Request ID\nfield 8 char Note\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\nentry\n8 never listed\n";
  }
  void TearDown() override
  {
    formframetest::ClearSteps();
    SessionWindowTest::TearDown();
  }
  // The opener: a submit window of Requests1 with its summary typed in.
  CQDKSchemaAdapter* Opener()
  {
    CQDKSchemaAdapter* pOpener = OpenIn(*session_, "Requests1", 1);
    if (pOpener)
      pOpener->GetView()->SetFieldTextById(kTitle, "from the opener");
    return pOpener;
  }
  static bool Perform(CQDKSchemaAdapter& opener, const CZQOpenDlgStruct& open)
  {
    CZQActionStruct action;
    action.SetOpenDialog(open);
    return sessionwndtest::PerformAction(opener, action);
  }
  CMDIFormDoc* Newest() const { return forms_->GetWindows().empty() ? nullptr : forms_->GetWindows().back(); }
  static CUserChildFrame* FrameOf(CMDIFormDoc& doc)
  {
    return dynamic_cast<CUserChildFrame*>(doc.GetFormView()->GetParentFrame());
  }
  static std::vector<std::string> Rows(CMDIFormDoc& doc)
  {
    std::vector<std::string> rows;
    auto* pResults = dynamic_cast<CResultsView*>(doc.GetResultsPane());
    if (!pResults)
      return rows;
    CQueryResultsList& list = pResults->GetList();
    for (int i = 0; i < list.GetItemCount(); ++i) {
      std::string row(static_cast<const char*>(list.GetItemText(i, 0)));
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    return rows;
  }
  size_t Searches(const char* pszForm) const
  {
    size_t n = 0;
    for (const std::string& line : server_.OutputLines("qual "))
      n += line.rfind(std::string(pszForm) + " ", 0) == 0;
    return n;
  }
};

// The found requests in one new window: the results list alone (3, 6), the
// details alone (4, 7) or both (5, 8); the first request shown in modify
// mode, in display mode for 6, 7 and 8.
TEST_F(OpenWindowActionTest, TheFoundRequestsOpenInTheWindowsPanes)
{
  static const struct {
    int32_t mode;
    bool results, details;
    int viewMode;
  } kCases[] = {
      {3, true, false, 4}, {4, false, true, 4}, {5, true, true, 4},
      {6, true, false, 3}, {7, false, true, 3}, {8, true, true, 3},
  };
  CQDKSchemaAdapter* pOpener = Opener();
  ASSERT_TRUE(pOpener) << StatusText();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    const size_t before = forms_->GetWindows().size();
    ASSERT_TRUE(Perform(*pOpener, OpenWindowAction(c.mode, "Found", kGroupA)));
    ASSERT_EQ(forms_->GetWindows().size(), before + 1);
    CMDIFormDoc& doc = *Newest();
    EXPECT_STREQ(doc.GetSchema()->GetSchemaName().GetName(), "Found");
    EXPECT_EQ(Rows(doc), (std::vector<std::string>{"first found", "second found"}));
    EXPECT_EQ(doc.GetFormView()->GetWindowMode(), c.viewMode);
    EXPECT_EQ(FieldTextOf(*doc.GetFormView()->GetSchemaAdapter(), kTitle), "first found");
    CUserChildFrame* pFrame = FrameOf(doc);
    ASSERT_TRUE(pFrame);
    EXPECT_EQ(pFrame->IsPaneVisible(CUserChildFrame::kResultsPane), c.results);
    EXPECT_EQ(pFrame->IsPaneVisible(CUserChildFrame::kDetailsPane), c.details);
    if (c.mode == 3) {
      ::UpdateWindow(frame_->m_hWnd);
      EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "openwindow_mode3.png"));
    }
  }
}

// Modes 1 and 2: a search and a submit window of the form with the
// opener's value, and no search on the server.
TEST_F(OpenWindowActionTest, SearchAndSubmitWindowsTakeTheOpenersValues)
{
  CQDKSchemaAdapter* pOpener = Opener();
  ASSERT_TRUE(pOpener) << StatusText();
  for (int32_t mode : {1, 2}) {
    SCOPED_TRACE(mode);
    CZQOpenDlgStruct open = OpenWindowAction(mode, "Found", kGroupA);
    sessionwndtest::AddAssignment(open.GetInputMapping(), kTitle, "Requests1", kTitle);
    const size_t searches = Searches("Found");
    ASSERT_TRUE(Perform(*pOpener, open));
    CMDIFormDoc& doc = *Newest();
    EXPECT_STREQ(doc.GetSchema()->GetSchemaName().GetName(), "Found");
    EXPECT_EQ(doc.GetFormView()->GetWindowMode(), mode == 1 ? 2 : 1);
    EXPECT_EQ(FieldTextOf(*doc.GetFormView()->GetSchemaAdapter(), kTitle), "from the opener");
    EXPECT_EQ(Searches("Found"), searches);
  }
}

// A display-only form opens without a search.
TEST_F(OpenWindowActionTest, ADisplayOnlyFormOpensWithoutASearch)
{
  CQDKSchemaAdapter* pOpener = Opener();
  ASSERT_TRUE(pOpener) << StatusText();
  const size_t before = forms_->GetWindows().size();
  ASSERT_TRUE(Perform(*pOpener, OpenWindowAction(5, "Shown", nullptr)));
  ASSERT_EQ(forms_->GetWindows().size(), before + 1);
  EXPECT_STREQ(Newest()->GetSchema()->GetSchemaName().GetName(), "Shown");
  EXPECT_EQ(Rows(*Newest()), std::vector<std::string>{});
  EXPECT_EQ(Searches("Shown"), 0u);
}

// The dialog form runs with the calling window disabled; afterwards the
// calling window takes input again and is the active one.
TEST_F(OpenWindowActionTest, TheCallingWindowWaitsForTheDialog)
{
  CQDKSchemaAdapter* pOpener = Opener();
  ASSERT_TRUE(pOpener) << StatusText();
  CFrameWnd* pOpenerFrame = pOpener->GetView()->GetParentFrame();
  int enabledDuring = -1;
  formframetest::During({[&] {
    CQDKSchemaAdapter* pDialog = AsQdkAdapter(session_->GetCurrentWindow());
    if (!pDialog || pDialog == pOpener)
      return 0;
    enabledDuring = ::IsWindowEnabled(pOpenerFrame->m_hWnd) ? 1 : 0;
    pDialog->GetView()->GetParentFrame()->PostMessage(WM_CLOSE);
    return 0;
  }});
  EXPECT_TRUE(Perform(*pOpener, OpenWindowAction(0, "Requests2", nullptr)));
  EXPECT_EQ(enabledDuring, 0);
  EXPECT_TRUE(::IsWindowEnabled(pOpenerFrame->m_hWnd));
  EXPECT_EQ(static_cast<CWnd*>(frame_->MDIGetActive()), static_cast<CWnd*>(pOpenerFrame));
}

}  // namespace openwindowtest
