// An entry point's guide carried into the dialog form its start link opens,
// in the program's windows against the test server: a Call Guide, or the
// invoke-entry-point message (WM_USER+1048) a page sends, in a submit
// window of Requests1 starts entry point EP; its start link (read from the
// server by name) opens form Ask as a dialog, which runs EP in a guide
// context of its own: the guide waits there at link Pause, and once
// continued its link Fill sets the dialog's field from a client command
// (the change flag, "0": nothing typed; dialogguide.png). The opener's
// guide stays in its entry point until the dialog has closed. A start link
// that opens Ask as a search (mode 1), a submit (mode 2) or a results
// window (mode 3, on Ask's one request) hands EP to that new window the
// same way: it waits there at Pause once the window is open, and
// continuing fills the window's field, while the opener's entry point has
// already ended.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "csguide.h"
#include "ctltest.h"
#include "formdoc.h"
#include "formview.h"
#include "sessionwndtest.h"
#include "symsession.h"
#include "zfcmember.h"

namespace dialogguidetest {

using sessionwndtest::FieldTextOf;

constexpr ZQInternalId kNote = 8;

class DialogGuideTest : public sessionwndtest::SessionWindowTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Ask\nfield 1 char Request ID\nfield 8 char Note\nvui 536870912 Main\nvuilabel 536870912 Main\n"
           "label 536870912 Note\ndefaultvui Main\nentry\n8 Kept\n"
           "container EP 1 owner=2:Ask val=32829:1 ref=32830:m ref=5:Start ref=5:Pause ref=5:Fill\n"
           "activelink Start\naction opendialog localhost Ask\n"
           "container EPQ 1 owner=2:Ask val=32829:1 ref=32830:m ref=5:StartSearch ref=5:Pause ref=5:Fill\n"
           "activelink StartSearch\naction opendialog localhost Ask 1\n"
           "container EPS 1 owner=2:Ask val=32829:1 ref=32830:m ref=5:StartSubmit ref=5:Pause ref=5:Fill\n"
           "activelink StartSubmit\naction opendialog localhost Ask 2\n"
           "container EPR 1 owner=2:Ask val=32829:1 ref=32830:m ref=5:StartResults ref=5:Pause ref=5:Fill\n"
           "activelink StartResults\naction opendialog localhost Ask 3\n"
           "activelink Pause Ask\naction wait Go on\n"
           "activelink Fill Ask\naction setprocess 8 GET-CHANGE-FLAG\n";
  }
  // The program's symbol session: its windows draw their fields, so a
  // guide can take them into guide mode.
  void SetUp() override
  {
    SessionWindowTest::SetUp();
    if (HasFatalFailure())
      return;
    symbols_ = std::make_unique<CUsrSymbolSession>(GetModuleHandleA(nullptr), frame_->m_hWnd);
    app_.SetSymbolSession(symbols_.get());
  }
  void TearDown() override
  {
    formframetest::ClearSteps();
    SessionWindowTest::TearDown();
    app_.SetSymbolSession(nullptr);
  }
  // The opener's Call Guide action for EP, as a button's link runs it.
  static bool CallEntryPoint(CQDKSchemaAdapter& opener, const char* pszName = "EP")
  {
    CZQCallGuideStruct call;
    call.SetGuideName(pszName);
    call.SetServerName(CZQServerNameType("localhost"));
    CZQActionStruct action;
    action.SetCallGuide(call);
    return sessionwndtest::PerformAction(opener, action);
  }
  static CGuideContext* GuidesOf(CSchemaAdapter& window)
  {
    CCSSchema* pForm = window.GetSchema();
    return pForm ? pForm->GetGuideStack() : nullptr;
  }

  std::unique_ptr<CUsrSymbolSession> symbols_;
};

TEST_F(DialogGuideTest, TheDialogRunsTheEntryPointsGuide)
{
  static const struct {
    const char* road;
    bool message;
  } kCases[] = {{"Call Guide action", false}, {"invoke-entry-point message", true}};
  CQDKSchemaAdapter* pOpener = OpenIn(*session_, "Requests1", 1);
  ASSERT_TRUE(pOpener) << StatusText();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.road);
    struct Seen {
      std::string form, guide, noteWaiting, noteAfter, openerGuide;
      bool waiting = false, runningAfter = true, openerRunning = false;
    } seen;
    formframetest::During({[&] {
      CQDKSchemaAdapter* pDialog = AsQdkAdapter(session_->GetCurrentWindow());
      if (!pDialog || pDialog == pOpener)
        return 0;
      seen.form = static_cast<const char*>(pDialog->GetFormName());
      if (CGuideContext* pOpenerGuides = GuidesOf(*pOpener)) {
        seen.openerRunning = pOpenerGuides->IsGuideRunning();
        seen.openerGuide = static_cast<const char*>(pOpenerGuides->GetCurrentGuideName());
      }
      if (CGuideContext* pGuides = GuidesOf(*pDialog)) {
        seen.waiting = pGuides->IsWaiting();
        seen.guide = static_cast<const char*>(pGuides->GetCurrentGuideName());
        seen.noteWaiting = FieldTextOf(*pDialog, kNote);
        pGuides->ContinueGuide();
        seen.runningAfter = pGuides->IsGuideRunning();
        seen.noteAfter = FieldTextOf(*pDialog, kNote);
      }
      CFrameWnd* pFrame = pDialog->GetView()->GetParentFrame();
      ::UpdateWindow(pFrame->m_hWnd);
      if (!c.message) {
        EXPECT_TRUE(ctltest::Shot(pFrame->m_hWnd, "dialogguide.png"));
      }
      pFrame->PostMessage(WM_CLOSE);
      return 0;
    }});
    if (c.message)
      EXPECT_EQ(pOpener->GetView()->SendMessage(WM_USER + 1048, WPARAM("localhost"), LPARAM("EP")), 1);
    else
      EXPECT_TRUE(CallEntryPoint(*pOpener));
    EXPECT_EQ(seen.form, "Ask");
    // The opener is in the entry point while its dialog shows.
    EXPECT_TRUE(seen.openerRunning);
    EXPECT_EQ(seen.openerGuide, "EP");
    // The dialog's own guide context runs EP past its start link.
    EXPECT_TRUE(seen.waiting);
    EXPECT_EQ(seen.guide, "EP");
    EXPECT_EQ(seen.noteWaiting, "");
    EXPECT_FALSE(seen.runningAfter);
    EXPECT_EQ(seen.noteAfter, "0");
    // Once the dialog has closed, the opener's entry point has ended too.
    CGuideContext* pOpenerGuides = GuidesOf(*pOpener);
    ASSERT_TRUE(pOpenerGuides);
    EXPECT_FALSE(pOpenerGuides->IsGuideRunning());
    EXPECT_EQ(AsQdkAdapter(session_->GetCurrentWindow()), pOpener);
  }
}

// Search, submit and results windows opened by an entry point's start link
// run the entry point in their own guide context once they are open.
TEST_F(DialogGuideTest, TheNewWindowRunsTheEntryPointsGuide)
{
  static const struct {
    const char* entryPoint;
    int viewMode;
    const char* noteWaiting;
  } kCases[] = {{"EPQ", 2, ""}, {"EPS", 1, ""}, {"EPR", 4, "Kept"}};
  CQDKSchemaAdapter* pOpener = OpenIn(*session_, "Requests1", 1);
  ASSERT_TRUE(pOpener) << StatusText();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.entryPoint);
    const size_t before = forms_->GetWindows().size();
    EXPECT_TRUE(CallEntryPoint(*pOpener, c.entryPoint));
    ASSERT_EQ(forms_->GetWindows().size(), before + 1);
    CMDIFormDoc& doc = *forms_->GetWindows().back();
    EXPECT_STREQ(doc.GetSchema()->GetSchemaName().GetName(), "Ask");
    EXPECT_EQ(doc.GetFormView()->GetWindowMode(), c.viewMode);
    // The opener's entry point ended with its start link.
    CGuideContext* pOpenerGuides = GuidesOf(*pOpener);
    ASSERT_TRUE(pOpenerGuides);
    EXPECT_FALSE(pOpenerGuides->IsGuideRunning());
    CQDKSchemaAdapter& window = *doc.GetFormView()->GetSchemaAdapter();
    CGuideContext* pGuides = GuidesOf(window);
    ASSERT_TRUE(pGuides);
    EXPECT_NE(pGuides, pOpenerGuides);
    EXPECT_TRUE(pGuides->IsWaiting());
    EXPECT_EQ(static_cast<const char*>(pGuides->GetCurrentGuideName()), std::string(c.entryPoint));
    EXPECT_EQ(FieldTextOf(window, kNote), c.noteWaiting);
    pGuides->ContinueGuide();
    EXPECT_FALSE(pGuides->IsGuideRunning());
    EXPECT_EQ(FieldTextOf(window, kNote), "0");
    EXPECT_EQ(doc.GetGuide(), nullptr);
  }
}

}  // namespace dialogguidetest
