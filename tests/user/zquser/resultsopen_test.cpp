// The results list's commands that open windows, in the program's windows
// against the test server: Open, Enter, a double click, Display and Modify
// Individual open a window that continues the list's results (its mode,
// the entry it shows, its results pane, no second search on the server),
// Open Results a window with the same rows, Modify All Matching a
// modify-all window on the chosen rows; Display records its steps while
// the session records a macro. Runs leave resultsopen_display.bmp (a
// display window opened from a list) in the scratch folder; the .png
// beside this file is such, converted.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csmacrec.h"
#include "cspref.h"
#include "ctltest.h"
#include "resultsview.h"
#include "sessionwndtest.h"
#include "zquserres.h"

namespace resultsopentest {

using sessionwndtest::FieldTextOf;
using sessionwndtest::SessionWindowTest;

enum Action { kOpen, kEnter, kDoubleClick, kDisplay, kModify };

class ResultsOpenTest : public SessionWindowTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Tickets\nfield 1 char Request ID\nfield 8 char Title\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n8 first ticket\nentry\n8 second ticket\nentry\n8 third ticket\n";
  }
  // A search window of Tickets after a search of every ticket, its form
  // showing the first in modify mode, or in display mode with bDisplay.
  CMDIFormDoc* Searched(bool bDisplay)
  {
    CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Tickets", 2);
    if (!pWindow)
      return nullptr;
    CMDIFormDoc* pDoc = pWindow->GetDocument();
    CFieldIdTextList none;
    if (!pDoc->Search(*pWindow->GetServerConnection(), CZQNameType("Tickets"), none, CGNString(""), nullptr, 0, 1,
                      nullptr, nullptr, nullptr))
      return nullptr;
    if (bDisplay)
      pDoc->GetFormView()->SwitchToEntryMode(3, pDoc->GetSelectedIds(), 0, true);
    return pDoc;
  }
  static CResultsView* ResultsOf(CMDIFormDoc* pDoc) { return dynamic_cast<CResultsView*>(pDoc->GetResultsPane()); }
  static CUserChildFrame* FrameOf(CMDIFormDoc* pDoc)
  {
    return dynamic_cast<CUserChildFrame*>(pDoc->GetFormView()->GetParentFrame());
  }
  // The window opened after `before` windows; null when none.
  CMDIFormDoc* Opened(size_t before) const
  {
    const auto& windows = forms_->GetWindows();
    return windows.size() > before ? windows.back() : nullptr;
  }
  size_t ListCalls() const { return server_.OutputLines("list ").size(); }
  // A double click on the row, as the mouse sends it.
  static void DoubleClick(CQueryResultsList& list, int nRow)
  {
    RECT rc{};
    list.GetItemRect(nRow, &rc, LVIR_BOUNDS);
    const LPARAM at = MAKELPARAM(rc.left + 20, (rc.top + rc.bottom) / 2);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    list.SendMessage(WM_LBUTTONUP, 0, at);
    list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    list.SendMessage(WM_LBUTTONUP, 0, at);
  }
  // The thread's messages through the application's pre-translation, as
  // the program's loop runs them.
  void PumpThroughApp(int ms)
  {
    for (DWORD end = GetTickCount() + DWORD(ms); int(end - GetTickCount()) > 0; Sleep(5)) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (app_.PreTranslateMessage(&msg))
          continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    }
  }
  void Run(CResultsView& results, Action action, int nRow)
  {
    switch (action) {
    case kOpen: results.SendMessage(WM_COMMAND, ID_RESULTS_OPEN, 0); break;
    case kEnter:
      results.GetList().PostMessage(WM_KEYDOWN, VK_RETURN, 0x001C0001);
      PumpThroughApp(100);
      break;
    case kDoubleClick: DoubleClick(results.GetList(), nRow); break;
    case kDisplay: results.SendMessage(WM_COMMAND, ID_RESULTS_DISPLAY, 0); break;
    case kModify: results.SendMessage(WM_COMMAND, ID_RESULTS_MODIFY, 0); break;
    }
  }
};

TEST_F(ResultsOpenTest, TheRowsOpenInAWindowThatContinuesTheResults)
{
  static const struct {
    const char* name;
    Action action;
    bool fromDisplay;
    const char* dblClkPref;
    int mode;
    bool resultsShown;
  } kCases[] = {
      {"Open in a display window", kOpen, true, "0", 3, false},
      {"Open in a modify window", kOpen, false, "0", 4, false},
      {"Enter", kEnter, false, "0", 4, false},
      {"Display", kDisplay, false, "0", 3, false},
      {"Modify Individual", kModify, true, "0", 4, false},
      {"double click in a display window", kDoubleClick, true, "0", 3, false},
      {"double click keeping the results", kDoubleClick, false, "1", 4, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    session_->GetWorkspace()->GetPreferences()->ResultOpenOnDblClk = c.dblClkPref;
    CMDIFormDoc* pSource = Searched(c.fromDisplay);
    ASSERT_TRUE(pSource) << StatusText();
    CResultsView& results = *ResultsOf(pSource);
    ASSERT_EQ(3, results.GetList().GetItemCount());
    // The second ticket is the list's current one.
    results.SelectOnlyRow(1);
    ASSERT_EQ(1, results.GetFocusEntry());
    const size_t nWindows = forms_->GetWindows().size(), nLists = ListCalls();
    Run(results, c.action, 1);
    CMDIFormDoc* pNew = Opened(nWindows);
    ASSERT_TRUE(pNew);
    EXPECT_NE(pSource, pNew);
    EXPECT_EQ(nLists, ListCalls());  // the rows came along, not from the server
    EXPECT_EQ(c.mode, pNew->GetFormView()->GetWindowMode());
    EXPECT_EQ(3, pNew->GetEntries().GetCount());
    EXPECT_EQ(1, pNew->GetShownIndex());
    EXPECT_EQ("second ticket", FieldTextOf(*pNew->GetFormView()->GetSchemaAdapter(), 8));
    EXPECT_EQ(c.resultsShown, FrameOf(pNew)->IsPaneVisible(CUserChildFrame::kResultsPane));
    // The source keeps its own.
    EXPECT_EQ(1, pSource->GetShownIndex());
    if (c.action == kDisplay) {
      ::RedrawWindow(frame_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
      mainframetest::Pump(100);
      EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "resultsopen_display.bmp"));
    }
    CloseChildren();
  }
}

TEST_F(ResultsOpenTest, ADoubleClickOpensTheClickedRow)
{
  CMDIFormDoc* pSource = Searched(false);
  ASSERT_TRUE(pSource) << StatusText();
  const size_t nWindows = forms_->GetWindows().size();
  DoubleClick(ResultsOf(pSource)->GetList(), 2);
  CMDIFormDoc* pNew = Opened(nWindows);
  ASSERT_TRUE(pNew);
  EXPECT_EQ(2, pNew->GetShownIndex());
  EXPECT_EQ("third ticket", FieldTextOf(*pNew->GetFormView()->GetSchemaAdapter(), 8));
  // Below the last row nothing opens.
  const size_t nNow = forms_->GetWindows().size();
  ResultsOf(pSource)->GetList().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 300));
  EXPECT_EQ(nNow, forms_->GetWindows().size());
}

TEST_F(ResultsOpenTest, OpenResultsShowsTheSameRowsInANewWindow)
{
  CMDIFormDoc* pSource = Searched(false);
  ASSERT_TRUE(pSource) << StatusText();
  const size_t nWindows = forms_->GetWindows().size(), nLists = ListCalls();
  ResultsOf(pSource)->SendMessage(WM_COMMAND, ID_RESULTS_OPEN_RESULTS, 0);
  CMDIFormDoc* pNew = Opened(nWindows);
  ASSERT_TRUE(pNew);
  EXPECT_EQ(nLists, ListCalls());
  ASSERT_EQ(3, pNew->GetEntries().GetCount());
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(pNew->GetEntries().GetItem(i)->GetEntryId().IsEqual(pSource->GetEntries().GetItem(i)->GetEntryId().GetIds()));
  EXPECT_EQ(3, ResultsOf(pNew)->GetList().GetItemCount());
  EXPECT_TRUE(FrameOf(pNew)->IsPaneVisible(CUserChildFrame::kResultsPane));
  // The first row shows, as after a search.
  EXPECT_EQ(4, pNew->GetFormView()->GetWindowMode());
  EXPECT_EQ("first ticket", FieldTextOf(*pNew->GetFormView()->GetSchemaAdapter(), 8));
}

TEST_F(ResultsOpenTest, ModifyAllMatchingTakesTheSelectedRowsElseAll)
{
  static const struct {
    std::vector<int> rows;
    int selected;
  } kCases[] = {{{0, 2}, 2}, {{}, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.selected);
    CMDIFormDoc* pSource = Searched(false);
    ASSERT_TRUE(pSource) << StatusText();
    CQueryResultsList& list = ResultsOf(pSource)->GetList();
    list.SetItemState(-1, 0, LVIS_SELECTED);
    for (int row : c.rows)
      list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    const size_t nWindows = forms_->GetWindows().size(), nLists = ListCalls();
    ResultsOf(pSource)->SendMessage(WM_COMMAND, ID_RESULTS_MODIFY_ALL_MATCHING, 0);
    CMDIFormDoc* pNew = Opened(nWindows);
    ASSERT_TRUE(pNew);
    EXPECT_EQ(nLists + 1, ListCalls());  // the query runs again
    EXPECT_EQ(5, pNew->GetFormView()->GetWindowMode());
    EXPECT_EQ(c.selected, pNew->GetSelectedIds().GetCount());
    CloseChildren();
  }
}

TEST_F(ResultsOpenTest, DisplayRecordsItsStepsWhileRecording)
{
  CMDIFormDoc* pSource = Searched(false);
  ASSERT_TRUE(pSource) << StatusText();
  CCSMacroRecorder& recorder = *session_->GetMacroRecorder();
  recorder.Start();
  const size_t nWindows = forms_->GetWindows().size();
  ResultsOf(pSource)->SendMessage(WM_COMMAND, ID_RESULTS_DISPLAY, 0);
  recorder.Stop();
  // The window opens in any case.
  EXPECT_TRUE(Opened(nWindows));
  const auto& steps = recorder.GetActions();
  ASSERT_EQ(3u, steps.size());
  EXPECT_EQ("Set-schema: Tickets\x01localhost\n", std::string(steps[0]->Write()));
  EXPECT_EQ(0u, std::string(steps[1]->Write()).find("Query: "));
  EXPECT_EQ(0u, std::string(steps[2]->Write()).find("Display: "));
}

}  // namespace resultsopentest
