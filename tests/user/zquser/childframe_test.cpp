// The form window's frame over real windows of the test server: a new
// search window with only its form, the windows found by their texts, the
// pane toggles that never hide the last pane, the layout a form brings and
// the user's layout preference, the row a shown pane leaves, switching
// layouts (sizes kept within a direction, the two views kept through a
// rebuild), the bars' places and the search bar's buttons kept enabled;
// the search commands routed to the form view, the Auto Refresh dialog,
// the status texts, the held prompt bar and the panes a search's results
// arrange.
// Runs leave childframe.bmp in the scratch folder (childframe.png beside
// this file is such).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "childframe.h"
#include "cspref.h"
#include "csworkspace.h"
#include "ctlbarres.h"
#include "ctltest.h"
#include "formdoc.h"
#include "formframetest.h"
#include "formhost.h"
#include "formview.h"
#include "querypolling.h"
#include "refreshqueue.h"
#include "testpaths.h"
#include "zquserres.h"
#include "zwutlshot.h"

namespace childframetest {

using formframetest::FormFrameTest;
using mainframetest::RecordingCmdUI;

// A form whose view carries the layout code `layout`.
std::string LayoutForm(const char* pszName, int layout)
{
  return std::string("form ") + pszName +
         "\nfield 1 char Request ID\nfield 8 char Short Description\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\nvuiprop 536870912 162 int:" +
         std::to_string(layout) + "\n";
}

class ChildFrameTest : public FormFrameTest {
protected:
  std::string ExtraForms() const override
  {
    return LayoutForm("Fixed3", -3) + LayoutForm("Form6", 6) + LayoutForm("Form2", 2) + LayoutForm("Form0", 0) +
           LayoutForm("Form5", 5);
  }
  CUserPreferences& Prefs() { return *qdk_->GetWorkspace()->GetPreferences(); }
  // The update state of a command of the frame.
  static RecordingCmdUI Update(CUserChildFrame& frame, UINT id)
  {
    RecordingCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(&frame, FALSE);
    return ui;
  }
  static void Command(CUserChildFrame& frame, UINT id) { frame.SendMessage(WM_COMMAND, id); }
  // The enabled states of the commands, one digit each.
  static std::string Enabled(CUserChildFrame& frame, std::initializer_list<UINT> ids)
  {
    std::string out;
    for (UINT id : ids)
      out += std::to_string(Update(frame, id).enabled);
    return out;
  }
  // A window in layout 2000 with both panes shown.
  CUserChildFrame* OpenBothPanes(int nLayout)
  {
    CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
    if (!pFrame)
      return nullptr;
    pFrame->MoveWindow(CRect(0, 0, 600, 420));
    Command(*pFrame, ID_PANE_RESULTS);
    Command(*pFrame, UINT(nLayout));
    return pFrame;
  }
};

TEST_F(ChildFrameTest, ANewSearchWindowShowsOnlyItsForm)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  EXPECT_EQ(2002, pFrame->GetLayout());
  EXPECT_FALSE(pFrame->IsPaneVisible(CUserChildFrame::kResultsPane));
  EXPECT_TRUE(pFrame->IsPaneVisible(CUserChildFrame::kDetailsPane));

  // The frame's windows are found from outside by their texts.
  HWND hSplitter = pFrame->GetSplitter()->m_hWnd;
  EXPECT_EQ(pFrame->GetFormView()->m_hWnd, FindWindowExA(hSplitter, nullptr, nullptr, "FormView"));
  EXPECT_EQ(pFrame->GetResultsView()->m_hWnd, FindWindowExA(hSplitter, nullptr, nullptr, "ResultsView"));
  EXPECT_EQ(pFrame->GetPromptBar().m_hWnd, FindWindowExA(pFrame->m_hWnd, nullptr, nullptr, "PromptBar"));

  // The form is the last pane shown: it cannot be hidden.
  RecordingCmdUI details = Update(*pFrame, ID_PANE_DETAILS);
  EXPECT_EQ(0, details.enabled);
  EXPECT_EQ(1, details.checked);
  RecordingCmdUI results = Update(*pFrame, ID_PANE_RESULTS);
  EXPECT_EQ(1, results.enabled);
  EXPECT_EQ(0, results.checked);

  Command(*pFrame, ID_PANE_RESULTS);
  EXPECT_TRUE(pFrame->IsPaneVisible(CUserChildFrame::kResultsPane));
  EXPECT_EQ(1, Update(*pFrame, ID_PANE_DETAILS).enabled);
  EXPECT_EQ(1, Update(*pFrame, ID_PANE_RESULTS).checked);

  // With the form hidden the results list is the last pane shown.
  Command(*pFrame, ID_PANE_DETAILS);
  EXPECT_FALSE(pFrame->IsPaneVisible(CUserChildFrame::kDetailsPane));
  EXPECT_TRUE(pFrame->IsPaneVisible(CUserChildFrame::kResultsPane));
  // A hidden form runs no workflow.
  EXPECT_TRUE(pFrame->GetFormDocument()->IsHold());
  EXPECT_EQ(0, Update(*pFrame, ID_PANE_RESULTS).enabled);
  Command(*pFrame, ID_PANE_DETAILS);
  EXPECT_TRUE(pFrame->IsPaneVisible(CUserChildFrame::kDetailsPane));
  EXPECT_FALSE(pFrame->GetFormDocument()->IsHold());
}

// New Window opens another window of the form in the same mode; a window
// of another mode has none to offer yet.
TEST_F(ChildFrameTest, NewWindowOpensTheFormAgainInItsMode)
{
  static const struct {
    int mode;
    int enabled;
  } kCases[] = {{1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}};
  CUserChildFrame* pFrame = OpenWindow("Requests2", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    pFrame->GetFormView()->SetWindowMode(c.mode);
    EXPECT_EQ(c.enabled, Update(*pFrame, ID_WINDOW_NEW).enabled);
  }
  pFrame->GetFormView()->SetWindowMode(1);
  Command(*pFrame, ID_WINDOW_NEW);
  EXPECT_EQ((std::vector<std::string>{"Requests2", "Requests2"}), StackedForms());
  CUserChildFrame* pTop = TopChild();
  ASSERT_NE(pTop, pFrame);
  EXPECT_EQ(1, pTop->GetFormView()->GetWindowMode());
}

// Every second the form's "On Interval" links count down.
TEST_F(ChildFrameTest, TheTimerRunsTheIntervalEvent)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  struct Counter : CFormEventRunner {
    int intervals = 0;
    bool RunEvent(CMDIFormDoc&, CActiveLinkEngine&, FormEvent event, CCSFieldInstance*) override
    {
      intervals += event == FormEvent::kInterval;
      return true;
    }
  } counter;
  SetFormEventRunner(&counter);
  ASSERT_NE(nullptr, pFrame->GetFormDocument()->GetActiveLinkEngine());
  pFrame->SendMessage(WM_TIMER, CUserChildFrame::kTimerId);
  pFrame->SendMessage(WM_TIMER, CUserChildFrame::kTimerId);
  SetFormEventRunner(nullptr);
  EXPECT_EQ(2, counter.intervals);
}

// The position of the item of `id` or of the popup `popup` in `menu`'s
// popups: "<popup>.<item>", or "" when there is none.
std::string FindInMenu(HMENU menu, UINT id, HMENU popup)
{
  for (int top = 0; top < GetMenuItemCount(menu); ++top) {
    HMENU sub = GetSubMenu(menu, top);
    for (int i = 0; sub && i < GetMenuItemCount(sub); ++i)
      if ((popup && GetSubMenu(sub, i) == popup) || (!popup && GetMenuItemID(sub, i) == id))
        return std::to_string(top) + "." + std::to_string(i);
  }
  return "";
}

// The active window's pane layout popup stands in the menu in place of
// "Pane Layout", each window's own while it is active; the item comes back
// when the last window closes.
TEST_F(ChildFrameTest, TheActiveWindowPutsItsLayoutPopupInTheMenu)
{
  windows_.GetTemplate().LoadTemplate();
  HMENU shared = windows_.GetTemplate().m_hMenuShared;
  ASSERT_NE(shared, nullptr);
  const std::string item = FindInMenu(shared, ID_PANE_LAYOUT, nullptr);
  ASSERT_NE("", item);
  CUserChildFrame* pFirst = OpenWindow("Requests1", 2);
  ASSERT_NE(pFirst, nullptr) << StatusText();
  HMENU firstPopup = pFirst->GetPaneLayoutMenu().m_hMenu;
  EXPECT_EQ(item, FindInMenu(shared, 0, firstPopup));
  ASSERT_EQ(4, GetMenuItemCount(firstPopup));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(UINT(ID_PANE_LAYOUT_1 + i), GetMenuItemID(firstPopup, i));

  CUserChildFrame* pSecond = OpenWindow("Requests2", 2);
  ASSERT_NE(pSecond, nullptr) << StatusText();
  EXPECT_EQ(item, FindInMenu(shared, 0, pSecond->GetPaneLayoutMenu().m_hMenu));
  EXPECT_EQ("", FindInMenu(shared, 0, firstPopup));
  // The first window, active again, builds its popup anew.
  pSecond->DestroyWindow();
  EXPECT_EQ(item, FindInMenu(shared, 0, pFirst->GetPaneLayoutMenu().m_hMenu));
  pFirst->DestroyWindow();
  EXPECT_EQ(item, FindInMenu(shared, ID_PANE_LAYOUT, nullptr));
}

TEST_F(ChildFrameTest, ASubmitWindowHasNoResultsToggle)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 1);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  EXPECT_FALSE(pFrame->IsPaneVisible(CUserChildFrame::kResultsPane));
  EXPECT_EQ(0, Update(*pFrame, ID_PANE_RESULTS).enabled);
}

// The form's layout code and the user's "PaneLayout" choose the layout and
// the prompt bar's side; a form with a negative code fixes both.
TEST_F(ChildFrameTest, LayoutsFromTheFormAndThePreference)
{
  static const struct {
    const char* form;
    const char* preference;
    int layout;
    UINT side;
    bool changeAllowed;
  } kCases[] = {
      {"Fixed3", "4", 2002, ID_PROMPT_TOP, false},
      {"Form6", "4", 2003, ID_PROMPT_BOTTOM, true},
      {"Form2", "9", 2002, ID_PROMPT_TOP, true},
      {"Form0", "0", 2002, ID_PROMPT_BOTTOM, true},
      {"Form5", "0", 2000, ID_PROMPT_BOTTOM, true},
      {"Form5", "", 2000, ID_PROMPT_BOTTOM, true},
      {"Form2", "1", 2000, ID_PROMPT_TOP, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.form) + " with \"" + c.preference + "\"");
    Prefs().PaneLayout = c.preference;
    CUserChildFrame* pFrame = OpenWindow(c.form, 2);
    ASSERT_NE(pFrame, nullptr) << StatusText();
    EXPECT_EQ(c.layout, pFrame->GetLayout());
    EXPECT_EQ(int(c.side), pFrame->GetPromptSideCommand());
    EXPECT_EQ(c.side == ID_PROMPT_TOP ? DWORD(CBRS_ALIGN_TOP) : DWORD(CBRS_ALIGN_BOTTOM), pFrame->GetPromptBarSide());
    for (UINT id : {2000u, 2001u, 2002u, 2003u, UINT(ID_PROMPT_TOP), UINT(ID_PROMPT_BOTTOM)}) {
      SCOPED_TRACE(id);
      RecordingCmdUI ui = Update(*pFrame, id);
      EXPECT_EQ(c.changeAllowed ? 1 : 0, ui.enabled);
      const int current = id >= 2000 && id <= 2003 ? c.layout : int(c.side);
      EXPECT_EQ(int(id) == current ? 1 : 0, ui.checked);
    }
    CloseChildren();
  }
}

// A shown pane below the first row leaves row 0 the rest of the height,
// less a bar and a half; hidden, row 0 takes the whole height.
TEST_F(ChildFrameTest, ShowingTheFormSizesTheFirstRow)
{
  CUserChildFrame* pFrame = OpenBothPanes(2002);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  Command(*pFrame, ID_TOGGLE_PROMPT);
  ASSERT_TRUE(pFrame->IsPromptBarVisible());
  CBanSplitterWnd& splitter = *pFrame->GetSplitter();
  const int bar = splitter.GetSplitterBarSize().cy;
  RECT client, prompt;
  pFrame->GetClientRect(&client);
  pFrame->GetPromptBar().GetClientRect(&prompt);
  const int h = client.bottom - prompt.bottom;

  pFrame->SetPaneState(CUserChildFrame::kDetailsPane, CUserChildFrame::kHide);
  EXPECT_EQ(h, splitter.GetRowIdeal(0));
  EXPECT_FALSE(pFrame->IsPaneVisible(CUserChildFrame::kDetailsPane));
  EXPECT_FALSE(splitter.IsTrackingAllowed());

  pFrame->SetPaneState(CUserChildFrame::kDetailsPane, CUserChildFrame::kShow);
  const int cy = pFrame->FindPaneRecord(2002, CUserChildFrame::kDetailsPane)->cyRemembered;
  EXPECT_GT(cy, 0);
  EXPECT_EQ(h - cy - bar - (bar + 1) / 2, splitter.GetRowIdeal(0));
  EXPECT_TRUE(pFrame->IsPaneVisible(CUserChildFrame::kDetailsPane));
  EXPECT_TRUE(splitter.IsTrackingAllowed());
}

// Left and Right share a direction: the sizes go along. Top does not.
TEST_F(ChildFrameTest, SwitchingKeepsSizesWithinADirection)
{
  CUserChildFrame* pFrame = OpenBothPanes(2000);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  ASSERT_EQ(2000, pFrame->GetLayout());
  EXPECT_EQ(2, pFrame->GetSplitter()->GetColumnCount());
  EXPECT_EQ(1, pFrame->GetSplitter()->GetRowCount());
  pFrame->CapturePaneSizes();
  const CUserChildFrame::PaneRecord left[2] = {*pFrame->FindPaneRecord(2000, 0), *pFrame->FindPaneRecord(2000, 1)};
  const CUserChildFrame::PaneRecord top[2] = {*pFrame->FindPaneRecord(2002, 0), *pFrame->FindPaneRecord(2002, 1)};
  ASSERT_GT(left[0].cx, 0);
  ASSERT_NE(left[0].cx, top[0].cx);

  Command(*pFrame, ID_PANE_LAYOUT_2);
  ASSERT_EQ(2001, pFrame->GetLayout());
  for (int pane : {0, 1}) {
    SCOPED_TRACE(pane);
    const CUserChildFrame::PaneRecord& right = *pFrame->FindPaneRecord(2001, pane);
    EXPECT_EQ(left[pane].cx, right.cx);
    EXPECT_EQ(left[pane].cy, right.cy);
    EXPECT_EQ(left[pane].cxRemembered, right.cxRemembered);
    EXPECT_EQ(left[pane].cyRemembered, right.cyRemembered);
  }
  // Both panes show again on the other side.
  EXPECT_TRUE(pFrame->IsPaneVisible(0));
  EXPECT_TRUE(pFrame->IsPaneVisible(1));
  EXPECT_EQ(pFrame->GetFormView(), pFrame->GetSplitter()->GetPane(0, 0));
  EXPECT_EQ(pFrame->GetResultsView(), pFrame->GetSplitter()->GetPane(0, 1));

  Command(*pFrame, ID_PANE_LAYOUT_1);
  Command(*pFrame, ID_PANE_LAYOUT_3);
  ASSERT_EQ(2002, pFrame->GetLayout());
  for (int pane : {0, 1}) {
    SCOPED_TRACE(pane);
    EXPECT_EQ(top[pane].cx, pFrame->FindPaneRecord(2002, pane)->cx);
    EXPECT_EQ(top[pane].cy, pFrame->FindPaneRecord(2002, pane)->cy);
  }
}

// Each rebuild moves the same two view windows into the new splitter, at
// the cells of the layout; a placeholder is left nowhere.
TEST_F(ChildFrameTest, ARebuildKeepsBothViewWindows)
{
  CUserChildFrame* pFrame = OpenBothPanes(2002);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  const HWND hForm = pFrame->GetFormView()->m_hWnd;
  const HWND hResults = pFrame->GetResultsView()->m_hWnd;
  static const struct {
    UINT id;
    int resultsRow, resultsCol, formRow, formCol;
  } kCases[] = {{2000, 0, 0, 0, 1}, {2001, 0, 1, 0, 0}, {2003, 1, 0, 0, 0}, {2002, 0, 0, 1, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    HWND hOld = pFrame->GetSplitter()->m_hWnd;
    Command(*pFrame, c.id);
    ASSERT_EQ(int(c.id), pFrame->GetLayout());
    CBanSplitterWnd& splitter = *pFrame->GetSplitter();
    EXPECT_FALSE(IsWindow(hOld));
    EXPECT_EQ(hForm, pFrame->GetFormView()->m_hWnd);
    EXPECT_EQ(hResults, pFrame->GetResultsView()->m_hWnd);
    EXPECT_EQ(splitter.m_hWnd, GetParent(hForm));
    EXPECT_EQ(splitter.m_hWnd, GetParent(hResults));
    EXPECT_EQ(hResults, splitter.GetPane(c.resultsRow, c.resultsCol)->m_hWnd);
    EXPECT_EQ(hForm, splitter.GetPane(c.formRow, c.formCol)->m_hWnd);
    int children = 0;
    for (HWND h = GetWindow(splitter.m_hWnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
      ++children;
    EXPECT_EQ(2, children);
    EXPECT_EQ(splitter.m_hWnd, GetDlgItem(pFrame->m_hWnd, CUserChildFrame::kSplitterId));
    EXPECT_TRUE(pFrame->IsPaneVisible(0));
    EXPECT_TRUE(pFrame->IsPaneVisible(1));
  }
}

// The prompt bar docks at the side chosen; on top it sits above the panes,
// at the bottom below them and above the advanced search bar's row.
TEST_F(ChildFrameTest, ThePromptBarDocksTopOrBottom)
{
  CUserChildFrame* pFrame = OpenBothPanes(2002);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  Command(*pFrame, ID_TOGGLE_PROMPT);
  EXPECT_EQ(1, Update(*pFrame, ID_TOGGLE_PROMPT).checked);
  Command(*pFrame, ID_TOGGLE_QUERY_BAR);
  ASSERT_TRUE(pFrame->IsQueryBarVisible());
  EXPECT_EQ(1, Update(*pFrame, ID_TOGGLE_QUERY_BAR).checked);
  auto Rect = [&](HWND h) { return mainframetest::RectIn(h, pFrame->m_hWnd); };

  Command(*pFrame, ID_PROMPT_TOP);
  EXPECT_EQ(1, Update(*pFrame, ID_PROMPT_TOP).checked);
  EXPECT_EQ(DWORD(CBRS_ALIGN_TOP), pFrame->GetPromptBarSide());
  RECT prompt = Rect(pFrame->GetPromptBar().m_hWnd);
  RECT panes = Rect(pFrame->GetSplitter()->m_hWnd);
  RECT query = Rect(pFrame->GetQueryBar().m_hWnd);
  EXPECT_EQ(0, prompt.top);
  EXPECT_EQ(prompt.bottom, panes.top);
  EXPECT_EQ(panes.bottom, query.top);

  Command(*pFrame, ID_PROMPT_BOTTOM);
  EXPECT_EQ(DWORD(CBRS_ALIGN_BOTTOM), pFrame->GetPromptBarSide());
  prompt = Rect(pFrame->GetPromptBar().m_hWnd);
  panes = Rect(pFrame->GetSplitter()->m_hWnd);
  query = Rect(pFrame->GetQueryBar().m_hWnd);
  EXPECT_EQ(0, panes.top);
  EXPECT_LE(panes.bottom, prompt.top);
  EXPECT_LE(panes.bottom, query.top);
  EXPECT_NE(prompt.top, query.top);

  // The search bar taking the focus makes the results pane the active one; the
  // form's commands still reach the form.
  SetFocus(pFrame->GetQueryBar().m_hWnd);
  EXPECT_EQ(pFrame->GetResultsView(), pFrame->GetActiveView());
  RecordingCmdUI clearAll;
  clearAll.m_nID = ID_FORM_CLEAR_ALL;
  clearAll.DoUpdate(pFrame, TRUE);
  EXPECT_EQ(1, clearAll.enabled);

  // The search bar's buttons act inside the bar and stay enabled.
  for (UINT id : {UINT(IDC_QUERY_LEFT_PAREN), UINT(IDC_QUERY_NOT), UINT(IDC_QUERY_FIELDS)}) {
    SCOPED_TRACE(id);
    RecordingCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(pFrame, TRUE);
    EXPECT_EQ(1, ui.enabled);
  }

  mainframetest::Pump(200);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_->m_hWnd, zqtest::ScratchPath("childframe.bmp").c_str(), &colours));
  EXPECT_GT(colours, 4);
}

// The commands the form view's window receives while installed.
class ViewCommandSpy {
public:
  explicit ViewCommandSpy(HWND view) : m_view(view)
  {
    s_commands.clear();
    s_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(view, GWLP_WNDPROC, LONG_PTR(&Record)));
  }
  ~ViewCommandSpy() { SetWindowLongPtrA(m_view, GWLP_WNDPROC, LONG_PTR(s_proc)); }
  const std::vector<UINT>& Commands() const { return s_commands; }

private:
  static LRESULT CALLBACK Record(HWND h, UINT msg, WPARAM wp, LPARAM lp)
  {
    // The routed commands stop here: the view's own flows would search or
    // save.
    if (msg == WM_COMMAND && lp == 0) {
      s_commands.push_back(LOWORD(wp));
      return 0;
    }
    return CallWindowProcA(s_proc, h, msg, wp, lp);
  }
  HWND m_view;
  static inline std::vector<UINT> s_commands;
  static inline WNDPROC s_proc = nullptr;
};

// Request ids as the results of a search hold them.
CZQEntryIdList EntryIds(std::initializer_list<const char*> texts)
{
  CZQEntryIdList ids;
  for (const char* pszText : texts) {
    CZQEntryId id;
    id.SetFromText(CGNString(pszText));
    ids.Add(id.GetIds(), 0);
  }
  return ids;
}

// Ctrl+Enter and Refresh Search hand a search window's form view its
// Search; Ctrl+Enter hands a submit window Save only when it has changes.
TEST_F(ChildFrameTest, CtrlEnterAndRefreshSearchRouteToTheFormView)
{
  static const struct {
    int mode;
    bool modified;
    UINT command;
    std::vector<UINT> received;
  } kCases[] = {{2, false, ID_FORM_DEFAULT_ACTION, {ID_FORM_SEARCH}},
                {2, false, ID_FORM_REFRESH_SEARCH, {ID_FORM_SEARCH}},
                {1, false, ID_FORM_DEFAULT_ACTION, {}},
                {1, true, ID_FORM_DEFAULT_ACTION, {ID_FORM_SAVE}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.modified ? " modified " : " ") + std::to_string(c.command));
    CUserChildFrame* pFrame = OpenWindow("Requests1", c.mode);
    ASSERT_NE(pFrame, nullptr) << StatusText();
    CMDIFormDoc* pDoc = pFrame->GetFormDocument();
    pDoc->SetModifiedFlag(c.modified);
    {
      ViewCommandSpy spy(pFrame->GetFormView()->m_hWnd);
      Command(*pFrame, c.command);
      EXPECT_EQ(c.received, spy.Commands());
    }
    pDoc->SetModifiedFlag(FALSE);
    pFrame->DestroyWindow();
  }
}

// Auto Refresh wants a window that shows requests of a selection; Refresh
// Search is always there in search mode, elsewhere with the results shown.
TEST_F(ChildFrameTest, AutoRefreshAndRefreshSearchFollowModeSelectionAndPanes)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  CMDIFormDoc* pDoc = pFrame->GetFormDocument();
  auto States = [&] { return Enabled(*pFrame, {ID_FORM_AUTO_REFRESH, ID_FORM_REFRESH_SEARCH}); };
  EXPECT_EQ("01", States());
  pFrame->GetFormView()->SetWindowMode(3);
  EXPECT_EQ("00", States());
  pDoc->SetSelectedIds(EntryIds({"000000000000001"}));
  EXPECT_EQ("10", States());
  Command(*pFrame, ID_PANE_RESULTS);
  ASSERT_TRUE(pFrame->IsPaneVisible(CUserChildFrame::kResultsPane));
  EXPECT_EQ("11", States());
  pFrame->GetFormView()->SetWindowMode(1);
  EXPECT_EQ("00", States());
}

// The dialog opens with the frame's refresh and switches it as answered;
// switching on stamps the search time with now.
TEST_F(ChildFrameTest, TheAutoRefreshDialogSwitchesTheWindowsRefresh)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  pFrame->GetFormView()->SetWindowMode(3);
  pFrame->GetFormDocument()->SetSelectedIds(EntryIds({"000000000000001"}));
  CRefreshQueue::Get().SetClock([] { return time_t(4242); });
  std::string shown;
  ctltest::WhenWindowAppears("Auto Refresh", [&](HWND h) {
    shown = ctltest::TextOf(GetDlgItem(h, IDC_POLL_MINUTES));
    SendMessageA(GetDlgItem(h, IDC_POLL_ON), BM_CLICK, 0, 0);
    SetWindowTextA(GetDlgItem(h, IDC_POLL_MINUTES), "5");
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
  });
  Command(*pFrame, ID_FORM_AUTO_REFRESH);
  ctltest::CancelAppear();
  EXPECT_TRUE(pFrame->IsAutoRefreshOn());
  EXPECT_EQ(5, pFrame->GetRefreshInterval());
  EXPECT_EQ(time_t(4242), pFrame->GetFormDocument()->GetSearchTime());

  ctltest::WhenWindowAppears("Auto Refresh", [&](HWND h) {
    shown = ctltest::TextOf(GetDlgItem(h, IDC_POLL_MINUTES));
    SendMessageA(GetDlgItem(h, IDC_POLL_OFF), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
  });
  Command(*pFrame, ID_FORM_AUTO_REFRESH);
  ctltest::CancelAppear();
  CRefreshQueue::Get().SetClock(nullptr);
  EXPECT_EQ("5", shown);
  EXPECT_FALSE(pFrame->IsAutoRefreshOn());
  EXPECT_EQ(0, pFrame->GetRefreshInterval());
}

// The active window's status texts: none in search mode; the match
// position while a shown request has no selection behind it; the results
// list's texts once it published a selection.
TEST_F(ChildFrameTest, StatusTextsShowTheMatchPositionOrTheResultsTexts)
{
  struct StatusRecorder : CFormMainWindow {
    std::string message = "-", pane = "-";
    void SetServerPaneText(const char*) override {}
    void LoadMainToolBar(UINT) override {}
    void SetStatusTexts(const char* pszMessage, const char* pszPane) override
    {
      message = pszMessage;
      pane = pszPane;
    }
  } status;
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  CMDIFormDoc* pDoc = pFrame->GetFormDocument();
  SetFormMainWindow(&status);
  pFrame->UpdateStatusText();
  EXPECT_EQ("|", status.message + "|" + status.pane);

  pFrame->GetFormView()->SetWindowMode(3);
  pDoc->GetResultIds() = EntryIds({"000000000000001", "000000000000002", "000000000000003"});
  pDoc->SetShownIndex(1);
  pFrame->UpdateStatusText();
  EXPECT_EQ("Number 2 of 3|", status.message + "|" + status.pane);
  pDoc->SetShownIndex(-1);
  pFrame->UpdateStatusText();
  EXPECT_EQ("|", status.message + "|" + status.pane);

  pDoc->SetSelectedIds(EntryIds({"000000000000001", "000000000000003"}));
  pFrame->UpdateStatusText();
  SetFormMainWindow(nullptr);
  EXPECT_EQ("2 Selected|", status.message + "|" + status.pane);
}

// A bar the workflow holds keeps its state through the Visible command.
TEST_F(ChildFrameTest, AHeldPromptBarIgnoresVisible)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  pFrame->GetPromptBar().SetLockedFlag(TRUE);
  Command(*pFrame, ID_TOGGLE_PROMPT);
  EXPECT_FALSE(pFrame->IsPromptBarVisible());
  pFrame->GetPromptBar().SetLockedFlag(FALSE);
  Command(*pFrame, ID_TOGGLE_PROMPT);
  EXPECT_TRUE(pFrame->IsPromptBarVisible());
}

// A search's results (hints 258 and 264, or WM_USER+200) bring the results
// pane back, or with "SplitResultsView" the results alone; without results
// nothing moves; outside search mode the advanced search bar goes. The panes
// are held from the screen while they move: they show again after, waiting
// for their paint.
TEST_F(ChildFrameTest, ResultsArrangeThePanes)
{
  static const struct {
    const char* name;
    LPARAM hint;  // 0: the message
    int results;
    const char* split;
    int mode;
    bool resultsShown, detailsShown, queryBar;
  } kCases[] = {{"no results", CMDIFormDoc::kHintResults, 0, "0", 2, false, true, true},
                {"results", CMDIFormDoc::kHintResults, 2, "0", 2, true, true, true},
                {"results only", CMDIFormDoc::kHintResultsKept, 2, "1", 2, true, false, true},
                {"message, display mode", 0, 2, "0", 3, true, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Prefs().SplitResultsView = c.split;
    CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
    ASSERT_NE(pFrame, nullptr) << StatusText();
    pFrame->MoveWindow(CRect(0, 0, 600, 420));
    pFrame->ShowQueryBar(true);
    CMDIFormDoc* pDoc = pFrame->GetFormDocument();
    pFrame->GetFormView()->SetWindowMode(c.mode);
    ASSERT_FALSE(pFrame->IsPaneVisible(CUserChildFrame::kResultsPane));
    if (c.results)
      pDoc->GetResultIds() = EntryIds({"000000000000001", "000000000000002"});
    if (c.hint)
      pDoc->UpdateAllViews(nullptr, c.hint);
    else
      pFrame->GetFormView()->SendMessage(WM_USER + 200);
    EXPECT_EQ(c.resultsShown, pFrame->IsPaneVisible(CUserChildFrame::kResultsPane));
    EXPECT_EQ(c.detailsShown, pFrame->IsPaneVisible(CUserChildFrame::kDetailsPane));
    EXPECT_EQ(c.queryBar, pFrame->IsQueryBarVisible());
    EXPECT_TRUE(pFrame->GetSplitter()->IsWindowVisible());
    if (c.resultsShown)
      EXPECT_TRUE(::GetUpdateRect(pFrame->GetResultsView()->m_hWnd, nullptr, FALSE));
    pFrame->DestroyWindow();
  }
  Prefs().SplitResultsView = "0";
}

// Next and Previous step through the selection while the results pane is
// hidden, and through the results list's rows while it shows: a list
// without rows steps nowhere.
TEST_F(ChildFrameTest, NextAndPreviousFollowTheSearchsCounts)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  CMDIFormDoc* pDoc = pFrame->GetFormDocument();
  pFrame->GetFormView()->SetWindowMode(3);
  pDoc->GetResultIds() = EntryIds({"000000000000001", "000000000000002", "000000000000003"});
  auto States = [&] { return Enabled(*pFrame, {ID_FORM_NEXT, ID_FORM_PREVIOUS}); };
  pDoc->SetSelectedIds(EntryIds({"000000000000002"}));
  EXPECT_EQ("00", States());
  pDoc->SetSelectedIds(EntryIds({"000000000000001", "000000000000003"}));
  EXPECT_EQ("11", States());
  Command(*pFrame, ID_PANE_RESULTS);
  ASSERT_TRUE(pFrame->IsPaneVisible(CUserChildFrame::kResultsPane));
  EXPECT_EQ("00", States());
}

// The alert list makes neither a new request nor another window.
TEST_F(ChildFrameTest, TheAlertListOffersNoNewRequestOrWindow)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  pFrame->GetFormView()->SetWindowMode(4);
  auto States = [&] { return Enabled(*pFrame, {ID_FORM_NEW_REQUEST, ID_WINDOW_NEW}); };
  EXPECT_EQ("10", States());
  pFrame->GetFormView()->SetWindowMode(2);
  EXPECT_EQ("11", States());
  pFrame->GetFormDocument()->SetMultiServer(true);
  EXPECT_EQ("00", States());
  pFrame->GetFormDocument()->SetMultiServer(false);
}

}  // namespace childframetest
