// What a user types into the number, time, text and diary fields of a
// modify window of the form of every field kind
// (fixtures/fieldkinds.fixture) is what the field holds and what the save
// sends: a text the field cannot hold is refused at the field with a
// message naming it, the focus stays on that field once the message is
// closed (by Return or by a click on OK), and the box then shows the value
// the field kept; a number the field holds rounded shows rounded; the
// diary's popup editor's OK puts its text into the box and the field and
// marks the field changed; a text typed past a field's length stops there
// and the status bar says so. The box's text is read from the field's live
// editor, the value through the test hooks, what is saved from the test
// server's log. fieldkindsvalues_refused.png and fieldkindsvalues_held.png
// beside this file are the road's screenshots of a refused decimal and of
// the held values before the save.
#include <string>

#include "fieldkindsroad.h"

namespace fieldkindsvaluesroad {

constexpr UINT kIsModified = WM_USER + 1077;
constexpr int kDiaryEditor = 1003;  // the diary popup's pane for the new entry
constexpr unsigned kSummary = 8, kNotes = 536870913, kRatio = 536870915, kBalance = 536870933,
                   kStartTime = 536870919;

// The text of the focused field's editor: what its box shows.
std::string BoxText(road::Road& r, HWND view, unsigned id)
{
  if (!r.TabTo(view, id))
    return "(no focus on " + std::to_string(id) + ")";
  return road::Road::Text(r.Focus());
}

TEST(FieldKindsValuesRoad, TypedValuesShowAsHeldAndSaveAsShown)
{
  road::UserRoad r(road::Fixture("fieldkinds.fixture"));
  ASSERT_NE(r.main, nullptr);
  HWND main = r.main;
  HWND view = fieldkinds::OpenFirstRequest(r, main);
  ASSERT_NE(view, nullptr);
  r.Settle(500);

  static const struct {
    unsigned id;
    const char* typed;
    bool held;
    const char* kept;  // the field's value after: the box shows it
    bool byClick;      // a refusal's box closed by a click on OK, else by Return
  } kCases[] = {
      {kBalance, "1,5", false, "", false},
      {kBalance, "1,5", false, "", true},
      {kStartTime, "25:61:00", false, "", true},
      {kRatio, "1e400", false, "3.142", false},
      {kRatio, "3.14159", true, "3.142", false},
      {kRatio, "2.71828", true, "2.718", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
    ASSERT_TRUE(r.TabTo(view, c.id)) << "focus on " << r.FocusField(view);
    r.Key('A', VK_CONTROL);
    r.Type(c.typed);
    r.Key(VK_TAB);
    const road::Box box = r.MessageBox(c.held ? 1500 : road::kWait);
    if (c.held) {
      EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
    } else {
      ASSERT_NE(nullptr, box.window) << "no message; value " << r.FieldValue(view, c.id);
      EXPECT_NE(std::string::npos, box.text.find(c.typed)) << box.caption << ": " << box.text;
      r.Shot(c.id == kStartTime ? "refused-time" : c.id == kRatio ? "refused-real" : "refused-decimal");
      if (c.byClick)
        r.Click(GetDlgItem(box.window, IDOK));
      else
        r.Key(VK_RETURN);
      EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(box.window); }));
      // The focus stays on the refused field, for the user to mend it.
      r.Settle(300);
      EXPECT_EQ(long(c.id), r.FocusField(view));
    }
    EXPECT_TRUE(r.WaitForFieldValue(view, c.id, c.kept)) << r.FieldValue(view, c.id);
    EXPECT_EQ(c.kept, BoxText(r, view, c.id));
    EXPECT_EQ(c.held ? 1 : 0, r.Hook(view, kIsModified, c.id).first);
  }

  // The diary's popup editor, opened by its button (the square right of
  // the box, at its top): a new entry, OK.
  ASSERT_TRUE(r.TabTo(view, kNotes)) << "focus on " << r.FocusField(view);
  EXPECT_EQ(0, r.Hook(view, kIsModified, kNotes).first);
  RECT box{};
  GetWindowRect(r.Focus(), &box);
  MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&box), 2);
  r.Click(view, POINT{box.right + 16, box.top + 9});
  HWND diary = nullptr, editor = nullptr;
  ASSERT_TRUE(r.WaitFor([&] {
    for (HWND w : r.Shown())
      if ((editor = GetDlgItem(w, kDiaryEditor)) && GetDlgItem(w, IDOK))
        return (diary = w) != nullptr;
    return false;
  })) << r.ShownText();
  r.TypeInto(editor, "a new entry");
  r.Shot("diary");
  r.Click(GetDlgItem(diary, IDOK));
  ASSERT_TRUE(r.WaitFor([&] { return !IsWindow(diary); })) << r.ShownText();
  EXPECT_TRUE(r.WaitForFieldValue(view, kNotes, "a new entry")) << r.FieldValue(view, kNotes);
  EXPECT_EQ(1, r.Hook(view, kIsModified, kNotes).first);
  EXPECT_EQ("a new entry", BoxText(r, view, kNotes));
  r.Shot("held");

  // Typed past the Summary's 60 characters: the box keeps 60 and the
  // status bar says why the rest went.
  ASSERT_TRUE(r.TabTo(view, kSummary)) << "focus on " << r.FocusField(view);
  r.Key('A', VK_CONTROL);
  r.Type(std::string(60, 'x') + "yz");
  const std::string full(60, 'x');
  EXPECT_TRUE(r.WaitFor([&] { return road::Road::Text(r.Focus()) == full; })) << road::Road::Text(r.Focus());
  HWND status = r.Child(main, "msctls_statusbar32");
  ASSERT_NE(nullptr, status);
  EXPECT_TRUE(r.WaitFor([&] {
    return r.PaneText(status, 0) == "The field holds at most 60 characters: what is typed beyond them is not kept.";
  })) << r.PaneText(status, 0);
  r.Shot("full");

  // The save sends what the boxes show, and nothing of the refused texts.
  ASSERT_TRUE(road::SaveRequest(r, "2 value " + std::to_string(kNotes) + " "));
  const road::ServerLog log = r.ServerLog();
  EXPECT_EQ(std::vector<std::string>{"a new entry"}, log.Lines("2 value " + std::to_string(kNotes) + " "));
  EXPECT_EQ(std::vector<std::string>{"2.718"}, log.Lines("2 value " + std::to_string(kRatio) + " "));
  for (unsigned id : {kBalance, kStartTime})
    EXPECT_EQ(0, log.Count("2 value " + std::to_string(id) + " ")) << log.Text();
  EXPECT_EQ(0, log.Count("3 fields"));
  EXPECT_TRUE(r.Exit());
}

}  // namespace fieldkindsvaluesroad
