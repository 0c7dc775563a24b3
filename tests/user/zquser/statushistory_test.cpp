// The status history dialog of a real form window of form T (a five-name
// Status and three requests: one that reached statuses 0 and 2, one whose
// history runs past the names, one without history), opened as workflow
// and macros open it, through the window's adapter: its title, rows,
// refill in place, Esc, the step it records and a form without the
// fields. Runs leave statushistory.png.
#include <commctrl.h>

#include "csmacact.h"
#include "formflowtest.h"
#include "qdkadapter.h"

namespace statushistorytest {

constexpr const char* kCaptionStart = "Status History -- ";

// The status history dialogs of this thread.
std::vector<HWND> Dialogs() { return ctltest::ThreadWindows({.captionStart = kCaptionStart, .visible = true}); }

// The list's rows as "<status>=<time>=<user>", a time shown as "T".
std::vector<std::string> Rows(HWND dialog)
{
  std::vector<std::string> rows = ctltest::ListRows(GetDlgItem(dialog, 9584), 3);
  for (std::string& row : rows) {
    const size_t first = row.find('='), second = row.rfind('=');
    if (second > first + 1)
      row.replace(first + 1, second - first - 1, "T");
  }
  return rows;
}

class StatusHistoryTest : public formflowtest::FormFlowTest {
protected:
  std::string ExtraForms() const override
  {
    // Statuses 0 and 2 reached, 1 never; then six statuses on five names;
    // then none.
    return "form T\nfield 1 char Request ID\noption 3\n"
           "field 7 selection Status\noption 2\nnames New|Assigned|Fixed|Pending|Closed\n"
           "field 8 char Summary\noption 2\nfield 15 char Status-History\noption 3\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n8 Reached two\n7 2\n15 1136214245\\x04Demo\\x03\\x031136300645\\x04Admin\\x03\n"
           "entry\n8 Past the names\n7 0\n15 \\x03\\x03\\x03\\x03\\x03" "1136214245\\x04Joe\\x03\n"
           "entry\n8 No history\n7 0\n"
           "form Plain\nfield 1 char Request ID\noption 3\nfield 7 selection Status\noption 2\nnames New|Closed\n"
           "field 8 char Summary\noption 2\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n8 Only\n7 0\n" +
           FormFlowTest::ExtraForms();
  }
  // A window of the form on its requests in modify mode, showing the
  // request at the index.
  CMDIFormView* OpenRequest(const char* pszForm, int nIndex)
  {
    CUserChildFrame* child = OpenWindow(pszForm, 2);
    if (!child)
      return nullptr;
    child->MoveWindow(CRect(0, 0, 600, 420));
    child->ShowWindow(SW_SHOW);
    CMDIFormView* view = child->GetFormView();
    view->SetSymbolSession(&session_);
    view->BuildForm(true, false);
    view->OnSearch();
    ctltest::Pump(20);
    const CZQEntryIdList ids(view->GetDocument()->GetResultIds());
    view->SwitchToEntryMode(4, ids, nIndex, 1);
    ctltest::Pump(20);
    return view;
  }
  static void Show(CMDIFormView* view)
  {
    EXPECT_TRUE(view->GetSchemaAdapter()->ShowStatusHistory());
    ctltest::Pump(20);
  }
};

TEST_F(StatusHistoryTest, TheDialogListsTheRequestsHistory)
{
  CMDIFormView* view = OpenRequest("T", 0);
  ASSERT_NE(nullptr, view) << StatusText();
  Show(view);
  std::vector<HWND> dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  const HWND dialog = dialogs[0];
  EXPECT_EQ(ctltest::TextOf(dialog), "Status History -- T (localhost) #000000000000001");
  // Three entries on five names: five rows, the last two names alone.
  EXPECT_EQ(Rows(dialog),
            (std::vector<std::string>{"New=T=Demo", "Assigned==", "Fixed=T=Admin", "Pending==", "Closed=="}));
  // The columns: a third of the list each.
  HWND header = reinterpret_cast<HWND>(SendDlgItemMessageA(dialog, 9584, LVM_GETHEADER, 0, 0));
  EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_TRUE(ctltest::Shot(dialog, "statushistory.png"));

  // Asked again on another request: the same dialog, refilled; a number
  // past the names shows itself.
  const CZQEntryIdList ids(view->GetDocument()->GetResultIds());
  view->SwitchToEntryMode(4, ids, 1, 1);
  Show(view);
  ASSERT_EQ(Dialogs(), std::vector<HWND>{dialog});
  EXPECT_EQ(ctltest::TextOf(dialog), "Status History -- T (localhost) #000000000000002");
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"New==", "Assigned==", "Fixed==", "Pending==", "Closed==",
                                                      "5=T=Joe"}));
  EXPECT_EQ(SendMessageA(reinterpret_cast<HWND>(SendDlgItemMessageA(dialog, 9584, LVM_GETHEADER, 0, 0)),
                         HDM_GETITEMCOUNT, 0, 0),
            3);

  // No history, no rows (not even the names).
  view->SwitchToEntryMode(4, ids, 2, 1);
  Show(view);
  EXPECT_EQ(ctltest::TextOf(dialog), "Status History -- T (localhost) #000000000000003");
  EXPECT_TRUE(Rows(dialog).empty());

  // Esc closes it; the view opens a new one when asked again.
  SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  ctltest::Pump(20);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_TRUE(Dialogs().empty());
  Show(view);
  EXPECT_EQ(Dialogs().size(), 1u);
  // The window's end takes the dialog with it.
  CloseChildren();
  ctltest::Pump(20);
  EXPECT_TRUE(Dialogs().empty());
}

// A new request has no id and no history.
TEST_F(StatusHistoryTest, ANewRequestShowsAnEmptyList)
{
  CUserChildFrame* child = OpenWindow("T", 1);
  ASSERT_NE(nullptr, child) << StatusText();
  child->ShowWindow(SW_SHOW);
  Show(child->GetFormView());
  std::vector<HWND> dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(ctltest::TextOf(dialogs[0]), "Status History -- T (localhost) #");
  EXPECT_TRUE(Rows(dialogs[0]).empty());
}

// Opening records a "status-history: " step, also where the form lacks
// the fields and no dialog opens.
TEST_F(StatusHistoryTest, TheOpeningIsRecorded)
{
  for (const char* form : {"T", "Plain"}) {
    SCOPED_TRACE(form);
    CMDIFormView* view = OpenRequest(form, 0);
    ASSERT_NE(nullptr, view) << StatusText();
    qdk_->recorder.Start();
    Show(view);
    EXPECT_EQ(Dialogs().size(), strcmp(form, "T") == 0 ? 1u : 0u);
    const auto& steps = qdk_->recorder.GetActions();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(std::string(steps[0]->Write()), "status-history: \n");
    EXPECT_EQ(steps[0]->GetWindowNumber(), 1);
    qdk_->recorder.Stop();
    CloseChildren();
    ctltest::Pump(20);
  }
}

}  // namespace statushistorytest
