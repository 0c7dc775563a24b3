// A dialog form as its user meets it: the Ask dialog opens from a button of
// the Tickets window with the request's title, runs its interval workflow
// while it is open, offers its system menu and the edit keys, and on OK
// (Enter in its field) puts the typed title back into the Tickets window,
// which then saves it; Esc, Cancel and the close box close it with nothing
// taken back, each through its "On Window Close" workflow.
#include <string>

#include "roadsteps.h"
#include "roadtest.h"

namespace dialogformroad {

constexpr unsigned kTitle = 8, kAsk = 536870920;
// The Ask dialog's fields.
constexpr unsigned kNote = 536870913, kCancel = 536870915, kChanged = 536870916;
constexpr UINT kGetMode = WM_USER + 1061;  // the form view's window mode (test hooks)
constexpr int kModify = 4;
constexpr int kPaneFirst = 0xE900;  // a frame's view
constexpr UINT kHelpTopic = 0x835;  // What's This?: -1 while it waits, else its last topic (test hooks)

const char kCaption[] = "Ask (localhost)";

// Answers the note the dialog's "On Window Close" shows; false (a fault
// said why) when none shows.
bool AnswerCloseNote(road::Road& r)
{
  const road::Box box = r.AnswerBox();
  EXPECT_NE(std::string::npos, box.text.find("The Ask dialog closes.")) << box.caption << ": " << box.text << "; "
                                                                        << r.ShownText();
  return box.window != nullptr;
}

// Opens the Ask dialog with the Tickets window's button (Tab to it, Space);
// its view, or null (a fault said why).
HWND OpenAsk(road::Road& r, HWND view, HWND* dialog)
{
  if (!r.TabTo(view, kAsk))
    return nullptr;
  r.Key(VK_SPACE);
  *dialog = r.Window(nullptr, kCaption);
  if (!*dialog) {
    ADD_FAILURE() << "no dialog: " << r.ShownText();
    return nullptr;
  }
  HWND dialogView = GetDlgItem(*dialog, kPaneFirst);
  EXPECT_TRUE(r.WaitFor([&] { return r.FocusField(dialogView) == long(kNote); })) << r.FocusField(dialogView);
  return dialogView;
}

TEST(DialogFormRoad, OpensFromAButtonAndGivesBackOnlyWhatOKCommits)
{
  road::SearchRoad r(road::Fixture("dialogs.fixture"), "Tickets");
  ASSERT_NE(r.view, nullptr);
  r.Key(VK_RETURN, VK_CONTROL);
  ASSERT_TRUE(r.WaitForLog("list Tickets ")) << r.ServerLog().Text();
  HWND view = nullptr;
  ASSERT_TRUE(r.WaitFor([&] { return (view = r.FormView(r.main)) && r.Hook(view, kGetMode).first == kModify; }));
  ASSERT_TRUE(r.WaitForFieldValue(view, kTitle, "Printer on floor 3 jams"));

  // The dialog opens modal over the window, with the title put in.
  HWND dialog = nullptr;
  HWND dialogView = OpenAsk(r, view, &dialog);
  ASSERT_NE(dialogView, nullptr);
  EXPECT_EQ("Printer on floor 3 jams", r.FieldValue(dialogView, kNote));
  EXPECT_FALSE(IsWindowEnabled(r.main));
  r.Shot("opened");
  // Its interval workflow runs while it is open: the change flag shows.
  EXPECT_TRUE(r.WaitFor([&] { return !r.FieldValue(dialogView, kChanged).empty(); }, road::kWait));

  // Its system menu (Alt+Space), left again with Esc (the popup) and Esc
  // (the menu mode).
  r.Key(VK_SPACE, VK_MENU);
  const std::string systemMenu = road::MenuText(r.OpenMenuItems());
  r.Shot("system-menu");
  r.Key(VK_ESCAPE);
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); }));
  // A dialog frame: it moves and closes, no more (the display's own
  // items may follow).
  EXPECT_EQ(0u, systemMenu.find("&Restore [g]\n&Move\n&Size [g]\nMi&nimize [g]\nMa&ximize [g]\n---\n&Close\tAlt+F4\n"))
      << systemMenu;
  EXPECT_TRUE(IsWindowVisible(dialog));

  // F1 asks the program's help, which the profile does not have: the
  // dialog runs on, its field keeps the keys.
  r.Key(VK_F1);
  r.Settle(500);
  EXPECT_EQ(nullptr, r.FindWindow("#32770", nullptr)) << r.ShownText();
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(long(kNote), r.FocusField(dialogView));

  // The edit keys in the field: Ctrl+X, Ctrl+V, Ctrl+C and Delete.
  auto holds = [&](const char* text) {
    EXPECT_TRUE(r.WaitForFieldValue(dialogView, kNote, text)) << r.FieldValue(dialogView, kNote);
  };
  const char kTwice[] = "Printer on floor 3 jamsPrinter on floor 3 jams";
  r.Key(VK_HOME);
  r.Key(VK_END, VK_SHIFT);
  r.Key('X', VK_CONTROL);
  holds("");
  r.Key('V', VK_CONTROL);
  r.Key('V', VK_CONTROL);
  holds(kTwice);
  r.Key(VK_HOME);
  r.Key(VK_END, VK_SHIFT);
  r.Key('C', VK_CONTROL);
  r.Key(VK_DELETE);
  holds("");
  r.Key('V', VK_CONTROL);
  holds(kTwice);
  r.Key(VK_HOME);
  r.Key(VK_END, VK_SHIFT);
  r.Type("Toner low");
  holds("Toner low");
  r.Shot("edited");

  // Enter is OK: the title goes back, the window saves it.
  r.Key(VK_RETURN);
  ASSERT_TRUE(AnswerCloseNote(r));
  ASSERT_TRUE(r.WaitFor([&] { return !IsWindow(dialog); })) << r.ShownText();
  EXPECT_TRUE(r.WaitForFieldValue(view, kTitle, "Toner low"));
  EXPECT_TRUE(IsWindowEnabled(r.main));
  // The window below has the keys again.
  EXPECT_TRUE(r.WaitFor([&] { return r.Focus() != nullptr; })) << r.ShownText();
  r.Shot("taken-back");
  EXPECT_TRUE(road::SaveRequest(r, "2 value 8 Toner low"));

  // Esc, Cancel and the close box close it and take nothing back.
  static const struct {
    const char* name;
    int how;  // 0 Esc, 1 the Cancel button, 2 the close box
  } kCloses[] = {{"Esc", 0}, {"Cancel", 1}, {"close box", 2}};
  for (const auto& c : kCloses) {
    SCOPED_TRACE(c.name);
    dialogView = OpenAsk(r, view, &dialog);
    ASSERT_NE(dialogView, nullptr);
    EXPECT_EQ("Toner low", r.FieldValue(dialogView, kNote));
    r.Key(VK_HOME);
    r.Key(VK_END, VK_SHIFT);
    r.Type("Not taken");
    if (c.how == 0) {
      r.Key(VK_ESCAPE);
    } else if (c.how == 1) {
      ASSERT_TRUE(r.TabTo(dialogView, kCancel));
      r.Key(VK_SPACE);
    } else {
      RECT frame{};
      GetWindowRect(dialog, &frame);
      // The close box: the caption's point that says so.
      POINT at{};
      for (int x = frame.right - 2; x > frame.left && !at.x; --x)
        for (int y = frame.top + 2; y < frame.top + 40 && !at.x; ++y)
          if (SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
            at = {x - 2, y + 2};
      ASSERT_NE(0, at.x);
      ScreenToClient(dialog, &at);
      r.Click(dialog, at);
    }
    ASSERT_TRUE(AnswerCloseNote(r));
    ASSERT_TRUE(r.WaitFor([&] { return !IsWindow(dialog); })) << r.ShownText();
    EXPECT_EQ("Toner low", r.FieldValue(view, kTitle));
    EXPECT_TRUE(IsWindowEnabled(r.main));
  }

  // What's This? on a field of the window: the form view answers the help
  // test with its topic, 99999 (which the profile's missing help file does
  // not have), and pops up the field's note; a key closes the note.
  ASSERT_TRUE(r.TabTo(view, kTitle));
  HWND box = r.Focus();
  r.Key(VK_F1, VK_SHIFT);
  ASSERT_TRUE(r.WaitFor([&] { return r.Hook(r.main, kHelpTopic).first == -1; })) << "no help mode";
  r.Click(box);
  EXPECT_TRUE(r.WaitFor([&] {
    HWND note = r.FindWindow("tooltips_class32", nullptr);
    return note && IsWindowVisible(note);
  })) << r.ShownText();
  r.Shot("whats-this");
  r.Key(VK_ESCAPE);
  EXPECT_EQ("No help available", r.AnswerBox().text);
  EXPECT_EQ(99999, r.Hook(r.main, kHelpTopic).first);
  EXPECT_EQ(nullptr, r.FindWindow("#32770", nullptr)) << r.ShownText();
  EXPECT_TRUE(r.Exit());
}

}  // namespace dialogformroad
