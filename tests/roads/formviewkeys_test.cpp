// The form view by keys: Shift+F10 opens the menu of the focused field, as
// a right click on it does; a Modify All window opened after a dialog
// closed over the modify window starts unchanged (nothing to save, F3 leaves
// it without a question).
#include <string>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"

namespace formviewkeysroad {

constexpr unsigned kTitle = 8;
constexpr UINT kGetMode = WM_USER + 1061;  // the form view's window mode (test hooks)
constexpr int kSearch = 2, kModify = 4, kModifyAll = 5;

bool InMode(road::Road& r, int mode)
{
  HWND view = r.FormView(r.Main(0));
  return view && r.Hook(view, kGetMode).first == mode;
}

HWND ViewInMode(road::Road& r, HWND main, int mode)
{
  HWND view = nullptr;
  r.WaitFor([&] { return (view = r.FormView(main)) && r.Hook(view, kGetMode).first == mode; }, road::kWait);
  return view && r.Hook(view, kGetMode).first == mode ? view : nullptr;
}

std::string Lines(const std::vector<const char*>& lines)
{
  std::string text;
  for (const char* line : lines)
    text += std::string(line) + "\n";
  return text;
}

// The popup shown now as lines; closed with Esc before the next step.
std::string ShownMenu(road::Road& r, int escapes = 1)
{
  const std::string text = road::MenuText(r.OpenMenuItems());
  for (int i = 0; i < escapes; ++i)
    r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !r.MenuShows(); })) << text << "stayed open";
  return text;
}

const std::string kSaveGreyed = "&Save\tCtrl+Enter [g]";
const std::string kSaveEnabled = "&Save\tCtrl+Enter";

// The Actions popup's first item: Save, greyed or not.
std::string SaveItem(road::Road& r)
{
  r.Key('A', VK_MENU);
  const std::string actions = ShownMenu(r, 2);
  return actions.substr(0, actions.find('\n'));
}

TEST(FormViewKeysRoad, FieldMenusByKeysAndModifyAllAfterADialog)
{
  road::SearchRoad r(road::Fixture("commands.fixture"), "Tickets");
  ASSERT_NE(r.view, nullptr);
  r.Key(VK_RETURN, VK_CONTROL);
  ASSERT_TRUE(r.WaitForLog("list Tickets ")) << r.ServerLog().Text();
  ASSERT_NE(nullptr, ViewInMode(r, r.main, kModify));
  HWND view = r.FormView(r.main);
  ASSERT_TRUE(r.TabTo(view, kTitle));
  EXPECT_EQ(kSaveGreyed, SaveItem(r));
  // Shift+F10: the focused field's menu; the keys go back to the field.
  r.Key(VK_F10, VK_SHIFT);
  EXPECT_EQ(Lines({"Copy &All", "---", "&What's This?"}), ShownMenu(r));
  EXPECT_EQ(long(kTitle), r.FocusField(view));
  // The context-menu key in the field's box: the box's own edit menu, and
  // that one only.
  r.Key(VK_APPS);
  EXPECT_EQ(Lines({"&Undo", "---", "Cu&t [g]", "&Copy [g]", "&Paste", "&Delete", "---", "Select &All"}),
            ShownMenu(r));
  r.Settle(300);
  EXPECT_FALSE(r.MenuShows());

  ASSERT_TRUE(r.Menu({"Tools", "Sort Options..."}));
  HWND dialog = r.Window("#32770", "Sort Options");
  ASSERT_NE(dialog, nullptr) << r.ShownText();
  r.Key(VK_ESCAPE);
  ASSERT_TRUE(r.WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); })) << r.ShownText();
  EXPECT_EQ(kSaveGreyed, SaveItem(r));

  ASSERT_TRUE(r.Menu({"Actions", "Modify All"}));
  ASSERT_NE(nullptr, ViewInMode(r, r.main, kModifyAll));
  r.Settle(300);
  r.Shot("modify-all");
  EXPECT_EQ(kSaveGreyed, SaveItem(r));
  r.Key(VK_F3);
  r.WaitFor([&] { return InMode(r, kSearch) || r.MessageBox(0).window; }, road::kWait);
  const road::Box box = r.MessageBox(0);
  ASSERT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  EXPECT_NE(nullptr, ViewInMode(r, r.main, kSearch)) << r.ShownText();

  // A typed change is still one to save.
  r.Key(VK_RETURN, VK_CONTROL);
  ASSERT_NE(nullptr, ViewInMode(r, r.main, kModify));
  ASSERT_TRUE(road::Retype(r, r.FormView(r.main), kTitle, "Changed"));
  EXPECT_EQ(kSaveEnabled, SaveItem(r));
  EXPECT_TRUE(r.Exit());
}

}  // namespace formviewkeysroad
