// The form window's commands over requests as a person reaches them, by
// keys and menus only: Modify All over more than a thousand selected
// requests, Delete of three selected requests after its question, Copy to
// New, Save and Next, and Set to Defaults and Clear All in a new request's
// and a search's window. The server's log says what reached it.
#include <commctrl.h>

#include <string>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"

namespace commandsroad {

constexpr unsigned kRequestId = 1, kTitle = 8, kOwner = 536870913, kPriority = 536870914;
constexpr UINT kGetMode = WM_USER + 1061;  // the form view's window mode (test hooks)
constexpr int kSubmit = 1, kModify = 4, kModifyAll = 5;

int Mode(road::Road& r, HWND view) { return int(r.Hook(view, kGetMode).first); }

// The active form window's view once it is in the mode.
HWND ViewInMode(road::Road& r, HWND main, int mode)
{
  HWND view = nullptr;
  r.WaitFor([&] { return (view = r.FormView(main)) && Mode(r, view) == mode; }, road::kWait);
  return view && Mode(r, view) == mode ? view : nullptr;
}

// Selects every row of the list by keys: the first, then Shift+End.
void SelectAllRows(road::Road& r, HWND rows)
{
  r.Click(rows, r.RowPoint(rows, 0));
  r.Key(VK_HOME, VK_CONTROL);
  r.Key(VK_END, VK_SHIFT);
}

int SelectedRows(HWND rows)
{
  DWORD_PTR n = 0;
  SendMessageTimeoutA(rows, LVM_GETSELECTEDCOUNT, 0, 0, SMTO_NORMAL, 5000, &n);
  return int(n);
}

TEST(CommandsRoad, ModifyAllSetsEveryOneOfMoreThanAThousandSelectedRequests)
{
  road::SearchRoad r(road::Fixture("manytickets.fixture"), "Tickets");
  ASSERT_NE(r.view, nullptr);
  // The search of every request.
  r.Key(VK_RETURN, VK_CONTROL);
  ASSERT_TRUE(r.WaitForLog("list Tickets ")) << r.ServerLog().Text();
  HWND rows = road::ResultsList(r, r.view);
  ASSERT_NE(rows, nullptr);
  ASSERT_TRUE(r.WaitFor([&] { return r.RowCount(rows) > 1000; }, road::kWait)) << r.RowCount(rows);
  SelectAllRows(r, rows);
  const int selected = SelectedRows(rows);
  EXPECT_EQ(r.RowCount(rows), selected);
  ASSERT_GT(selected, 1000);

  ASSERT_TRUE(r.Menu({"Actions", "Modify All"}));
  HWND view = ViewInMode(r, r.main, kModifyAll);
  ASSERT_NE(view, nullptr) << "mode " << Mode(r, r.FormView(r.main));
  // The menu left the focus in the list: a click into the form takes it.
  const std::vector<RECT> boxes = road::Road::Boxes(view);
  ASSERT_FALSE(boxes.empty());
  r.Click(view, POINT{boxes.back().left + 4, (boxes.back().top + boxes.back().bottom) / 2});
  ASSERT_TRUE(road::Retype(r, view, kPriority, "7"));
  r.Shot("modify-all");
  const int sets = r.ServerLog().Count("2 fields");
  r.Key(VK_RETURN, VK_CONTROL);
  // The question names how many requests change.
  const road::Box box = r.AnswerBox(road::kWait, IDYES);
  EXPECT_EQ("This operation will modify " + std::to_string(selected) + " entries.  Continue?", box.text);
  EXPECT_TRUE(r.WaitForLog("2 fields", sets + selected, 120000)) << r.ServerLog().Count("2 fields") - sets;
  r.Settle(500);
  EXPECT_EQ(selected, r.ServerLog().Count("2 fields") - sets);
  EXPECT_TRUE(r.Exit());
}

TEST(CommandsRoad, DeleteCopyToNewSaveAndNextDefaultsAndClearAllByKeys)
{
  road::SearchRoad r(road::Fixture("commands.fixture"), "Tickets");
  ASSERT_NE(r.view, nullptr);
  HWND main = r.main;
  HWND search = r.view;

  // Search mode: Set to Defaults fills the owner, Clear All empties all.
  ASSERT_TRUE(r.TabTo(search, kTitle));
  r.Type("VPN");
  r.Key(VK_TAB);
  ASSERT_TRUE(r.WaitForFieldValue(search, kTitle, "VPN"));
  r.Key('U', VK_CONTROL);
  EXPECT_TRUE(r.WaitForFieldValue(search, kOwner, "desk")) << r.FieldValue(search, kOwner);
  EXPECT_EQ("", r.FieldValue(search, kTitle));
  r.Key('E', VK_CONTROL);
  EXPECT_TRUE(r.WaitForFieldValue(search, kOwner, "")) << r.FieldValue(search, kOwner);

  // F5 in search mode searches; the window shows the first match.
  r.Key(VK_F5);
  ASSERT_TRUE(r.WaitForLog("list Tickets ")) << r.ServerLog().Text();
  HWND rows = road::ResultsList(r, search);
  ASSERT_TRUE(rows && r.WaitFor([&] { return r.RowCount(rows) == 4; }, road::kWait));
  HWND view = ViewInMode(r, main, kModify);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(r.WaitFor([&] { return !r.FieldValue(view, kRequestId).empty(); }));
  const std::string first = r.FieldValue(view, kRequestId);

  // Save and Next saves the change and shows the next request.
  ASSERT_TRUE(road::Retype(r, view, kPriority, "9"));
  r.Key('Y', VK_CONTROL);
  EXPECT_TRUE(r.WaitForLog("2 value " + std::to_string(kPriority) + " 9")) << r.ServerLog().Text();
  EXPECT_TRUE(r.WaitFor([&] { return r.FieldValue(view, kRequestId) != first; }))
      << r.FieldValue(view, kRequestId);
  // Ctrl+Page Up and Ctrl+Page Dn step back and on.
  const std::string second = r.FieldValue(view, kRequestId);
  r.Key(VK_PRIOR, VK_CONTROL);
  EXPECT_TRUE(r.WaitFor([&] { return r.FieldValue(view, kRequestId) == first; })) << r.FieldValue(view, kRequestId);
  r.Key(VK_NEXT, VK_CONTROL);
  EXPECT_TRUE(r.WaitFor([&] { return r.FieldValue(view, kRequestId) == second; }))
      << r.FieldValue(view, kRequestId);

  // Copy to New: a new request's window holding the shown request's values.
  const std::string title = r.FieldValue(view, kTitle);
  r.Key('T', VK_CONTROL);
  HWND copy = nullptr;
  ASSERT_TRUE(r.WaitFor([&] { return (copy = r.FormView(main)) && copy != view; }, road::kWait));
  EXPECT_EQ(kSubmit, Mode(r, copy));
  EXPECT_TRUE(r.WaitForFieldValue(copy, kTitle, title)) << r.FieldValue(copy, kTitle);
  EXPECT_EQ("", r.FieldValue(copy, kRequestId));
  r.Shot("copy-to-new");
  // Submit mode: Clear All, then Set to Defaults.
  r.Key('E', VK_CONTROL);
  EXPECT_TRUE(r.WaitForFieldValue(copy, kTitle, "")) << r.FieldValue(copy, kTitle);
  EXPECT_EQ("", r.FieldValue(copy, kOwner));
  r.Key('U', VK_CONTROL);
  EXPECT_TRUE(r.WaitForFieldValue(copy, kOwner, "desk")) << r.FieldValue(copy, kOwner);
  ASSERT_TRUE(r.Menu({"File", "Close"}));
  // The unsent copy goes: the question is answered Yes.
  const road::Box keep = r.AnswerBox(5000, IDYES);
  const bool closed = r.WaitFor([&] { return r.FormView(main) == view; }, road::kWait);
  r.Shot("copy-closed");
  ASSERT_TRUE(closed) << keep.caption << ": " << keep.text << "\n" << r.ShownText();

  // Delete of three selected requests, after the question.
  r.Click(rows, r.RowPoint(rows, 0));
  r.Key(VK_DOWN, VK_SHIFT);
  r.Key(VK_DOWN, VK_SHIFT);
  ASSERT_EQ(3, SelectedRows(rows));
  r.Key('D', VK_CONTROL);
  const road::Box box = r.MessageBox();
  r.Shot("delete-question");
  EXPECT_EQ("3 Entries Selected For Deletion.", box.text);
  EXPECT_EQ(0u, box.caption.find("Delete -- Tickets")) << box.caption;
  r.AnswerBox(road::kWait, IDOK);
  EXPECT_TRUE(r.WaitForLog("4 delete Tickets", 3)) << r.ServerLog().Text();
  EXPECT_TRUE(r.WaitFor([&] { return r.RowCount(rows) == 1; }, road::kWait)) << r.RowCount(rows);
  r.Settle(500);
  EXPECT_EQ(3, r.ServerLog().Count("4 delete Tickets"));
  EXPECT_TRUE(r.Exit());
}

}  // namespace commandsroad
