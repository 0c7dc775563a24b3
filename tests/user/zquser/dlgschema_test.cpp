// The dialog form's document and view, run in their host frame over a
// search window: the mode, operation and colours of a dialog, no scrolling,
// the frame sized to the form (and to the screen at most), and the return
// assignments written into the opening window as the dialog is accepted;
// the workflow's Open Dialog action running a dialog through its session
// with the input and global values. Runs leave dlgschema_action.png (the
// dialog the action opened) in the scratch folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "csalengine.h"
#include "csassignlocal.h"
#include "csfldinst.h"
#include "csschema.h"
#include "ctltest.h"
#include "dlgschema.h"
#include "formframetest.h"
#include "qdkdialog.h"
#include "sessionwndtest.h"
#include "zfcactlink.h"
#include "zfcactn.h"
#include "zfcassign.h"
#include "zfcmember.h"
#include "zfcschma.h"

namespace dlgschematest {

using formframetest::During;
using formframetest::FormFrameTest;

constexpr ZQInternalId kTitle = 8, kCount = 536870913;

using sessionwndtest::AddAssignment;

// A return assignment of the target from a field of the dialog's form.
void AddReturn(CZQFieldAssignList& list, ZQInternalId target, ZQInternalId source)
{
  AddAssignment(list, target, "Requests2", source);
}

class DlgSchemaTest : public FormFrameTest {
protected:
  void SetUp() override
  {
    FormFrameTest::SetUp();
    if (HasFatalFailure())
      return;
    opener_ = OpenWindow("Requests1", 2);
    ASSERT_NE(opener_, nullptr) << StatusText();
  }
  void TearDown() override
  {
    formframetest::ClearSteps();
    FormFrameTest::TearDown();
  }
  // Runs a dialog of Requests2 with the return assignments; `step` runs
  // while it shows, then the dialog closes.
  void RunDialog(const CZQFieldAssignList& values, std::function<void(CQdkDialog&, CDlgSchemaDoc&)> step)
  {
    CQdkDialog dlg;
    ASSERT_TRUE(dlg.Init(qdk_.get(), opener_->GetFormView(), "localhost", "Requests2", nullptr, CZQFieldAssignList(),
                         values, TRUE, nullptr, "opener"));
    During({[&] {
      step(dlg, *dlg.GetDocument());
      dlg.PostMessage(WM_CLOSE);
      return 0;
    }});
    EXPECT_TRUE(dlg.RunModal());
  }
  std::string OpenerText(ZQInternalId id)
  {
    CCSFieldInstance* pField = opener_->GetFormDocument()->GetSchema()->FindFieldInstance(id);
    CGNString text;
    if (pField)
      pField->GetValueText(text);
    return static_cast<const char*>(text);
  }
  static void SetDialogText(CDlgSchemaDoc& doc, ZQInternalId id, const char* pszText)
  {
    doc.GetView()->SetFieldTextById(id, pszText);
  }

  CUserChildFrame* opener_ = nullptr;
};

TEST(DialogFrameRect, MovedOntoTheScreenAndNoLargerThanIt)
{
  const DialogFrameMetrics m{800, 600, 3, 16, 18, 2, 16};
  // Grown by max(left + 2 x 3, 16 + 3) and 18 + 2 x 2 + 16 = 38.
  static const struct {
    RECT r;
    int left;
    RECT frame;
  } kCases[] = {
      {{0, 0, 300, 200}, 0, {0, 0, 319, 238}},
      {{0, 0, 300, 200}, 20, {0, 0, 326, 238}},
      {{-10, -5, 290, 195}, 0, {0, 0, 319, 238}},
      {{40, 30, 2040, 130}, 0, {0, 30, 819, 168}},
      {{0, 0, 100, 900}, 0, {0, 0, 119, 638}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.r.right);
    const RECT frame = GetDialogFrameRect(c.r, c.left, m);
    EXPECT_EQ(frame.left, c.frame.left);
    EXPECT_EQ(frame.top, c.frame.top);
    EXPECT_EQ(frame.right, c.frame.right);
    EXPECT_EQ(frame.bottom, c.frame.bottom);
  }
}

TEST(DialogGroupLists, AssigneeAndDynamicGroupFieldsConvertAsGroups)
{
  static const struct {
    ZQInternalId id;
    bool group, role;
  } kCases[] = {{104, true, false},   {2000, true, false},  {2199, true, false}, {2200, false, false},
                {112, false, true},   {60000, false, true}, {60999, false, true}, {61000, false, false},
                {59999, false, false}, {8, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    bool bGroup = true, bRole = true;
    GetGroupListFlags(c.id, nullptr, bGroup, bRole);
    EXPECT_EQ(bGroup, c.group);
    EXPECT_EQ(bRole, c.role);
  }
}

TEST_F(DlgSchemaTest, ADialogNeitherScrollsNorOutgrowsItsForm)
{
  std::string operation, colours;
  int mode = 0, kind = 0;
  SIZE total{-1, -1};
  RECT frame{}, expected{};
  bool toolbar = true;
  RunDialog(CZQFieldAssignList(), [&](CQdkDialog& dlg, CDlgSchemaDoc& doc) {
    auto* pView = dynamic_cast<CDlgSchemaView*>(doc.GetView());
    ASSERT_NE(pView, nullptr);
    CGNString text;
    pView->GetOperationName(text);
    operation = static_cast<const char*>(text);
    pView->GetColorWindowType(text);
    colours = static_cast<const char*>(text);
    mode = pView->GetWindowMode();
    kind = pView->GetWindowKind();
    total = pView->GetTotalSize();
    toolbar = pView->GetFormToolBar() != nullptr || pView->IsToolBarButtonEnabled(56254);
    dlg.GetWindowRect(&frame);
    POINT topLeft{0, 0};
    expected = GetDialogFrameRect(pView->GetContentExtent(&topLeft), topLeft.x, DialogFrameMetrics::FromSystem());
    EXPECT_TRUE(ctltest::Shot(dlg.m_hWnd, "dlgschema.png"));
  });
  EXPECT_EQ(operation, "DIALOG");
  EXPECT_EQ(colours, "Dialog Window");
  EXPECT_EQ(mode, 8);
  EXPECT_EQ(kind, 13);
  EXPECT_EQ(total.cx, 0);
  EXPECT_EQ(total.cy, 0);
  EXPECT_FALSE(toolbar);
  // Centred on the desktop at the form's size.
  EXPECT_EQ(frame.right - frame.left, expected.right - expected.left);
  EXPECT_EQ(frame.bottom - frame.top, expected.bottom - expected.top);
  EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
}

TEST_F(DlgSchemaTest, ReturnValuesWriteIntoTheOpenerInOrderAndStopAtAFailure)
{
  // None: accepted, nothing written.
  bool bAccepted = false;
  RunDialog(CZQFieldAssignList(), [&](CQdkDialog&, CDlgSchemaDoc& doc) {
    SetDialogText(doc, kTitle, "Blue");
    bAccepted = doc.ReturnValues();
  });
  EXPECT_TRUE(bAccepted);
  EXPECT_EQ(OpenerText(kTitle), "");

  // A target the opener lacks is evaluated and written nowhere; a value
  // the opener's integer field cannot take is reported and ends the list,
  // the earlier value stays and the later one is not written.
  CZQFieldAssignList values;
  AddReturn(values, kTitle, kTitle);
  AddReturn(values, 536870999, kTitle);
  AddReturn(values, kCount, kTitle);
  AddReturn(values, 1, kTitle);
  const int shownBefore = qdk_->statusListsShown;
  RunDialog(values, [&](CQdkDialog&, CDlgSchemaDoc& doc) {
    SetDialogText(doc, kTitle, "Blue");
    bAccepted = doc.ReturnValues();
  });
  EXPECT_FALSE(bAccepted);
  EXPECT_EQ(qdk_->statusListsShown, shownBefore + 1);
  EXPECT_EQ(OpenerText(kTitle), "Blue");
  EXPECT_EQ(OpenerText(kCount), "");
  EXPECT_EQ(OpenerText(1), "");

  // Without the failing one every value arrives.
  CZQFieldAssignList good;
  AddReturn(good, kTitle, kTitle);
  AddReturn(good, 536870999, kTitle);
  AddReturn(good, kCount, 1);
  RunDialog(good, [&](CQdkDialog&, CDlgSchemaDoc& doc) {
    SetDialogText(doc, kTitle, "Green");
    SetDialogText(doc, 1, "42");
    bAccepted = doc.ReturnValues();
  });
  EXPECT_TRUE(bAccepted);
  EXPECT_EQ(OpenerText(kTitle), "Green");
  EXPECT_EQ(OpenerText(kCount), "42");
}

// The workflow's Open Dialog action on a window of a session: the dialog
// form runs through the session's dialog slot with its input field computed
// from what was typed in the window and the global value the windows
// share; accepting it writes its output values into the window.
class OpenDialogActionTest : public sessionwndtest::SessionWindowTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Ask\nfield 1 char Request ID\nfield 8 char Question\nfield 536870913 char Answer\n"
           "field 1000001 char Shared Note\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  }
  void TearDown() override
  {
    formframetest::ClearSteps();
    SessionWindowTest::TearDown();
  }
};

TEST_F(OpenDialogActionTest, TheDialogTakesTheWindowsValuesAndReturnsItsOwn)
{
  constexpr ZQInternalId kAnswer = 536870913, kShared = 1000001;
  // A global value kept for the windows opened later.
  CQDKSchemaAdapter* pOther = OpenIn(*session_, "Ask", 1);
  ASSERT_TRUE(pOther) << StatusText();
  CCSFieldInstance* pNote = pOther->FindField(kShared);
  ASSERT_TRUE(pNote);
  pNote->SetValueFromText("shared note", 1);
  forms_->ShareGlobalFieldValue(*pNote, pOther->GetView(), true);
  CQDKSchemaAdapter* pOpener = OpenIn(*session_, "Requests1", 1);
  ASSERT_TRUE(pOpener) << StatusText();
  pOpener->GetView()->SetFieldTextById(kTitle, "What now?");

  CZQOpenDlgStruct open;
  open.SetServerName("@");
  open.SetFormName("Ask");
  open.SetCloseBox(true);
  AddAssignment(open.GetInputMapping(), 8, "Requests1", kTitle);
  AddAssignment(open.GetOutputMapping(), kCount, "Ask", kAnswer);
  AddAssignment(open.GetOutputMapping(), kTitle, "Ask", kAnswer);
  CZQActionStruct action;
  action.SetOpenDialog(open);
  std::string question, note, caption;
  bool bAccepted = false;
  During({[&] {
    CQDKSchemaAdapter* pDialog = AsQdkAdapter(session_->GetCurrentWindow());
    if (!pDialog || pDialog == pOpener)
      return 0;
    question = sessionwndtest::FieldTextOf(*pDialog, 8);
    note = sessionwndtest::FieldTextOf(*pDialog, kShared);
    pDialog->GetView()->SetFieldTextById(kAnswer, "42");
    CWnd* pFrame = pDialog->GetView()->GetParentFrame();
    char text[128] = "";
    ::GetWindowTextA(pFrame->m_hWnd, text, sizeof text);
    caption = text;
    EXPECT_TRUE(ctltest::Shot(pFrame->m_hWnd, "dlgschema_action.png"));
    bAccepted = session_->CommitChanges(pDialog);
    pFrame->PostMessage(WM_CLOSE);
    return 0;
  }});
  CActiveLinkEngine* pEngine = pOpener->GetActiveLinkEngine();
  ASSERT_NE(pEngine, nullptr);
  CZQActiveLink link("Ask for an answer");
  CZQStatusList status;
  EXPECT_TRUE(pEngine->PerformAction(link, 1, &action, *pOpener, pOpener->GetSchema()->GetFieldInstances(), status,
                                     nullptr));
  EXPECT_EQ(caption, "Ask (localhost)");
  EXPECT_EQ(question, "What now?");
  EXPECT_EQ(note, "shared note");
  EXPECT_TRUE(bAccepted);
  EXPECT_EQ(sessionwndtest::FieldTextOf(*pOpener, kCount), "42");
  EXPECT_EQ(sessionwndtest::FieldTextOf(*pOpener, kTitle), "42");
  EXPECT_EQ(session_->GetDialogList().GetCount(), 0);
}

}  // namespace dlgschematest
