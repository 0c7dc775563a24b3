// The form view in a real form window as the results pane and the
// document's refresh drive it: a search's first request shown for
// modifying (what is typed over it read as values), another row shown when
// it is chosen, the question before changed values are left (dialog 5093),
// a refresh that finds nothing: no request outside search mode, a new
// search in it, and the captions a switch sets.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>

#include "confirmswitchres.h"
#include "csfldinst.h"
#include "csworkspace.h"
#include "ctltest.h"
#include "formframetest.h"
#include "resultsview.h"
#include "testpaths.h"
#include "zfcserver.h"
#include "zwutlshot.h"

namespace formviewswitchtest {

using formframetest::FormFrameTest;

constexpr char kConfirmCaption[] = "Confirm Save Request ";

// Counts one message a window receives.
template <UINT kMsg>
LRESULT CALLBACK CountMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR counter)
{
  if (msg == kMsg)
    ++*reinterpret_cast<int*>(counter);
  return DefSubclassProc(h, msg, wp, lp);
}

class FormViewSwitchTest : public FormFrameTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Tickets\nfield 1 char Request ID\nfield 8 char Short Description\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n8 Printer jam\nentry\n8 Paper out\n";
  }
  // A search window of Tickets that searched every request.
  void SetUp() override
  {
    FormFrameTest::SetUp();
    child_ = OpenWindow("Tickets", 2);
    ASSERT_NE(nullptr, child_) << StatusText();
    child_->MoveWindow(CRect(0, 0, 600, 420));
    view_ = child_->GetFormView();
    doc_ = view_->GetDocument();
    results_ = view_->GetResultsPaneView();
    ASSERT_NE(nullptr, results_);
    CZQServer* pServer = qdk_->GetWorkspace()->GetServer("localhost");
    // The search worker's own session reaches the test server at its port.
    pServer->SetTcpPort(server_.port());
    ASSERT_TRUE(doc_->Search(*pServer, CZQNameType("Tickets"), CFieldIdTextList(), CGNString(""), nullptr, 1, 1,
                             nullptr, nullptr, nullptr))
        << StatusText();
    ctltest::Pump(20);
  }
  void TearDown() override
  {
    ctltest::CancelAppear();
    FormFrameTest::TearDown();
  }
  std::string Shown()
  {
    CGNString text;
    doc_->GetSchema()->FindFieldInstance(8)->GetValueText(text);
    return static_cast<const char*>(text);
  }
  std::string ShownId()
  {
    CGNString text;
    doc_->GetSchema()->GetCurrentEntry().ToText(text);
    return static_cast<const char*>(text);
  }
  // The confirm box answered with the control when it appears.
  void AnswerConfirm(int control)
  {
    ctltest::WhenWindowAppears(kConfirmCaption,
                               [control](HWND h) { SendMessageA(GetDlgItem(h, control), BM_CLICK, 0, 0); });
  }

  CUserChildFrame* child_ = nullptr;
  CMDIFormView* view_ = nullptr;
  CMDIFormDoc* doc_ = nullptr;
  CResultsView* results_ = nullptr;
};

TEST_F(FormViewSwitchTest, TheChosenRowIsShownForModifying)
{
  ASSERT_EQ(2, results_->GetList().GetItemCount());
  EXPECT_EQ(4, view_->GetWindowMode());
  EXPECT_EQ("Printer jam", Shown());
  EXPECT_EQ("000000000000001", ShownId());
  results_->SelectOnlyRow(1);
  ctltest::Pump(20);
  EXPECT_EQ(4, view_->GetWindowMode());
  EXPECT_EQ("Paper out", Shown());
  EXPECT_EQ("000000000000002", ShownId());
  UpdateWindow(child_->m_hWnd);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(child_->m_hWnd, zqtest::ScratchPath("formviewswitch.bmp").c_str(), &colours));
  EXPECT_GT(colours, 2);
}

// The request a search shows is modified with values: a text typed over
// it keeps what a search would read as its operator.
// Every caption set reaches the display, and measuring the form's frame
// again costs each switch: a switch sets each frame's caption once when the
// title changes, and measures the frame only when a banner came in.
TEST_F(FormViewSwitchTest, ASwitchSetsCaptionsAndMeasuresTheFrameOnlyForWhatChanged)
{
  int childSets = 0, mainSets = 0, measures = 0;
  ASSERT_TRUE(SetWindowSubclass(child_->m_hWnd, CountMessage<WM_SETTEXT>, 1, DWORD_PTR(&childSets)));
  ASSERT_TRUE(SetWindowSubclass(frame_->m_hWnd, CountMessage<WM_SETTEXT>, 1, DWORD_PTR(&mainSets)));
  ASSERT_TRUE(SetWindowSubclass(view_->m_hWnd, CountMessage<WM_NCCALCSIZE>, 1, DWORD_PTR(&measures)));
  CZQEntryIdList none;
  const struct {
    const char* what;
    std::function<void()> step;
    int sets, measures;
  } kCases[] = {
      {"another row in the same mode", [&] { results_->SelectOnlyRow(1); }, 0, 0},
      {"the same row again", [&] { view_->SwitchToEntryMode(4, none, 1, 1); }, 0, 0},
      // Once more as the results pane goes and the form grows.
      {"a new search", [&] { view_->OnNewSearch(); }, 1, 2},
      {"a request shown for modifying", [&] { view_->SwitchToEntryMode(4, none, 0, 1); }, 1, 1},
      {"shown for display", [&] { view_->SwitchToEntryMode(3, none, 0, 1); }, 1, 1},
      {"another request shown for display", [&] { view_->SwitchToEntryMode(3, none, 1, 1); }, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string before = static_cast<const char*>(doc_->GetTitle());
    childSets = mainSets = measures = 0;
    c.step();
    ctltest::Pump(20);
    EXPECT_EQ(c.sets != 0, before != static_cast<const char*>(doc_->GetTitle()));
    EXPECT_EQ(c.sets, childSets);
    EXPECT_EQ(c.sets, mainSets);
    EXPECT_EQ(c.measures, measures);
    char caption[256] = "";
    GetWindowTextA(child_->m_hWnd, caption, sizeof caption);
    EXPECT_STREQ(caption, doc_->GetTitle());
    // The banner holds its room above the form.
    RECT window, client;
    GetWindowRect(view_->m_hWnd, &window);
    GetClientRect(view_->m_hWnd, &client);
    MapWindowPoints(view_->m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    ASSERT_NE(nullptr, view_->GetBanner());
    EXPECT_GE(client.top - window.top, view_->GetBanner()->GetHeight());
  }
  RemoveWindowSubclass(child_->m_hWnd, CountMessage<WM_SETTEXT>, 1);
  RemoveWindowSubclass(frame_->m_hWnd, CountMessage<WM_SETTEXT>, 1);
  RemoveWindowSubclass(view_->m_hWnd, CountMessage<WM_NCCALCSIZE>, 1);
}

TEST_F(FormViewSwitchTest, TextsTypedOverTheFoundRequestAreValues)
{
  ASSERT_EQ(4, view_->GetWindowMode());
  EXPECT_FALSE(doc_->GetSchema()->IsQueryMode());
  CCSFieldInstance* field = doc_->GetSchema()->FindFieldInstance(8);
  field->SetValueFromText(">= two pages", 1);
  CGNString value;
  field->GetValue()->ToText(value);
  EXPECT_STREQ(">= two pages", value);
}

TEST_F(FormViewSwitchTest, ChangedValuesAskBeforeTheyAreLeft)
{
  static const struct {
    const char* answer;
    int control;
    bool goesOn, stillModified;
  } kCases[] = {{"Cancel", IDCANCEL, false, true},
                // Yes saves the request first.
                {"Yes", IDC_CONFIRM_SWITCH_YES, true, false},
                {"No", IDC_CONFIRM_SWITCH_NO, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    doc_->SetModifiedFlag(TRUE);
    AnswerConfirm(c.control);
    EXPECT_EQ(c.goesOn, view_->ConfirmDiscardChanges());
    EXPECT_EQ(c.stillModified, doc_->IsModified() != FALSE);
  }
  // Unmodified, or a search window: no question.
  EXPECT_TRUE(view_->ConfirmDiscardChanges());
  // A click on another row of a changed request asks; Cancel keeps the
  // row and the request.
  doc_->SetModifiedFlag(TRUE);
  AnswerConfirm(IDCANCEL);
  RECT rc{};
  results_->GetList().GetItemRect(1, &rc, LVIR_BOUNDS);
  results_->GetList().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.left + 20, (rc.top + rc.bottom) / 2));
  results_->GetList().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rc.left + 20, (rc.top + rc.bottom) / 2));
  ctltest::Pump(20);
  EXPECT_EQ(0, results_->GetList().GetNextItem(-1, LVNI_SELECTED));
  EXPECT_EQ("000000000000001", ShownId());
  doc_->SetModifiedFlag(FALSE);
}

TEST_F(FormViewSwitchTest, ARefreshThatFindsNothingLeavesNoRequestOrStartsANewSearch)
{
  CZQServer* pServer = qdk_->GetWorkspace()->GetServer("localhost");
  for (const char* id : {"000000000000001", "000000000000002"}) {
    CZQStatusList status;
    CZQEntryId entry;
    ASSERT_TRUE(entry.SetFromText(CGNString(id)));
    ASSERT_TRUE(doc_->GetSchema()->DeleteEntry(*pServer, entry, status)) << id;
  }
  // Modify mode: display mode without a request.
  ASSERT_EQ(4, view_->GetWindowMode());
  doc_->Refresh(false);
  EXPECT_EQ(3, view_->GetWindowMode());
  EXPECT_TRUE(view_->IsNoRequest());
  EXPECT_EQ("", Shown());
  EXPECT_FALSE(doc_->IsModified());
  // Search mode: the no-match warning, then a new search, its results
  // gone and the results pane away.
  view_->SetWindowMode(2);
  bool bWarned = false;
  ctltest::WhenWindowAppears("VU Zevavo Vida - Warning", [&](HWND h) {
    bWarned = true;
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  doc_->Refresh(false);
  EXPECT_TRUE(bWarned);
  EXPECT_EQ(2, view_->GetWindowMode());
  EXPECT_FALSE(view_->IsNoRequest());
  EXPECT_EQ(0, doc_->GetEntries().GetCount());
  EXPECT_EQ(0, results_->GetList().GetItemCount());
  EXPECT_FALSE(child_->IsPaneVisible(CUserChildFrame::kResultsPane));
}

}  // namespace formviewswitchtest
