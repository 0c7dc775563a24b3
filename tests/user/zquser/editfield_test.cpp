// The character field on a real form window: the live editor's window
// (id, style, place), how it moves between fields by click and Tab, the
// field with no visible characters, the geometry with a fixed data font,
// the texts drawn (read back from a metafile), and the value text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldhost.h"
#include "mbutil.h"
#include "staticsymtest.h"
#include "symfonts.h"
#include "zwutlshot.h"

namespace editfieldtest {

using fieldhost::FieldHost;
using fieldhost::MenuField;

// The texts a drawing put into an enhanced metafile, in order.
std::vector<std::string> DrawnTexts(EditField* field, HWND window) {
  HDC ref = GetDC(window);
  HDC meta = CreateEnhMetaFileA(ref, nullptr, nullptr, nullptr);
  ReleaseDC(window, ref);
  {
    CDC dc(meta);
    field->Draw(&dc);
  }
  HENHMETAFILE file = CloseEnhMetaFile(meta);
  std::vector<std::string> texts;
  EnumEnhMetaFile(
      nullptr, file,
      [](HDC, HANDLETABLE*, const ENHMETARECORD* rec, int, LPARAM data) -> int {
        auto* out = reinterpret_cast<std::vector<std::string>*>(data);
        if (rec->iType == EMR_EXTTEXTOUTW) {
          auto* t = reinterpret_cast<const EMREXTTEXTOUTW*>(rec);
          const auto* chars =
              reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(rec) + t->emrtext.offString);
          char buf[2048] = "";
          WideCharToMultiByte(CP_ACP, 0, chars, int(t->emrtext.nChars), buf, sizeof buf - 1, nullptr, nullptr);
          out->push_back(buf);
        } else if (rec->iType == EMR_EXTTEXTOUTA) {
          auto* t = reinterpret_cast<const EMREXTTEXTOUTA*>(rec);
          out->push_back(std::string(reinterpret_cast<const char*>(rec) + t->emrtext.offString, t->emrtext.nChars));
        }
        return 1;
      },
      &texts, nullptr);
  DeleteEnhMetaFile(file);
  return texts;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += "[" + t + "]";
  return all;
}

class EditFieldTest : public ::testing::Test {
 protected:
  void TearDown() override { fieldhost::SetShift(false); }
  // The data font's character width: the width of "b" from its ABC widths,
  // or the average width of a font that has none (a bitmap font).
  int DataCharWidth() {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, host.session->GetFontTable()->GetFont(1));
    ABC abc{};
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    const int w = GetCharABCWidthsA(dc, 'b', 'b', &abc) ? abc.abcA + int(abc.abcB) + abc.abcC : tm.tmAveCharWidth;
    DeleteDC(dc);
    return w;
  }
  FieldHost host;
};

TEST_F(EditFieldTest, EditorStyleFollowsRowsButtonsAndFlags) {
  static const struct {
    const char* what;
    int rows, justify, visible, access;
    bool expand, readOnly, password;
    DWORD style;
    const char* windowClass;
  } kCases[] = {
      {"one row", 1, 0, 20, 2, false, false, false, 0x50000180, "RichEdit20A"},
      {"right-justified", 1, 2, 20, 2, false, false, false, 0x50000182, "RichEdit20A"},
      {"three rows", 3, 0, 20, 2, false, false, false, 0x50200144, "RichEdit20A"},
      {"one row with an expand button", 1, 0, 20, 2, true, false, false, 0x50000144, "RichEdit20A"},
      {"read-only", 1, 0, 20, 2, false, true, false, 0x50000980, "RichEdit20A"},
      {"access 0", 1, 0, 20, 0, false, false, false, 0x50000980, "RichEdit20A"},
      {"password", 1, 0, 20, 2, false, false, true, 0x500001A0, "Edit"},
      {"no visible characters", 1, 0, 0, 2, false, false, false, 0x48000180, "RichEdit20A"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1, c.justify);
    f->SetRows(c.rows);
    f->SetVisibleChars(c.visible);
    f->SetExpandButton(c.expand, FALSE);
    f->SetAccessModeHere(c.access);
    f->SetReadOnly(c.readOnly);
    f->SetPassword(c.password);
    fieldhost::CreationStyles created;
    f->CreateFieldEditor();
    HWND editor = host.Editor();
    ASSERT_TRUE(editor);
    char cls[64] = "";
    GetClassNameA(editor, cls, sizeof cls);
    EXPECT_STRCASEEQ(cls, c.windowClass);
    EXPECT_EQ(GetDlgCtrlID(editor), 0x8000);
    EXPECT_EQ(created.styles[editor], c.style);
    EXPECT_EQ(::GetParent(editor), HWND(*host.view));
    host.Remove(f);
    EXPECT_EQ(EditField::GetLiveEditor(), nullptr);
  }
}

// The field's box in the view's client area (the form is not scrolled).
POINT Inside(EditField* f, int dx) {
  RECT d = f->GetDataArea();
  return POINT{d.left + dx, (d.top + d.bottom) / 2};
}

TEST_F(EditFieldTest, EditorLiesInsideTheBoxByLanguage) {
  int cx = GetSystemMetrics(SM_CXEDGE), cy = GetSystemMetrics(SM_CYEDGE);
  static const struct {
    LANGID language;
    int x, y;  // in edges
  } kCases[] = {{LANG_KOREAN, 2, 1}, {LANG_JAPANESE, 1, 1}, {LANG_ENGLISH, 2, 2}, {LANG_GERMAN, 2, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    SIZE inset = EditField::EditorInset(c.language);
    EXPECT_EQ(inset.cx, c.x * cx);
    EXPECT_EQ(inset.cy, c.y * cy);
  }
  MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
  f->CreateFieldEditor();
  RECT box = f->GetDataArea(), editor;
  GetWindowRect(host.Editor(), &editor);
  MapWindowPoints(nullptr, *host.view, reinterpret_cast<POINT*>(&editor), 2);
  SIZE inset = EditField::EditorInset(PRIMARYLANGID(GetUserDefaultLangID()));
  InflateRect(&box, -inset.cx, -inset.cy);
  EXPECT_EQ(editor.left, box.left);
  EXPECT_EQ(editor.top, box.top);
  EXPECT_EQ(editor.right, box.right);
  EXPECT_EQ(editor.bottom, box.bottom);
}

TEST_F(EditFieldTest, AClickIntoASecondFieldMovesTheEditorAndKeepsTheFirstText) {
  MenuField* a = host.Add("First", RECT{20, 20, 420, 44}, 1);
  MenuField* b = host.Add("Second", RECT{20, 60, 420, 84}, 2);
  a->SetText("first text");
  b->SetText("second text");
  POINT p = Inside(a, 40);
  host.Click(p.x, p.y);
  HWND editor = host.Editor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(EditField::GetEditorOwner(), a);
  EXPECT_EQ(fieldhost::TextOf(editor), "first text");
  fieldhost::Char(editor, 'Z');
  std::string typed = a->GetValueBuffer();
  EXPECT_EQ(typed.size(), 11u);
  EXPECT_NE(typed.find('Z'), std::string::npos);
  EXPECT_GE(host.view->Count(WM_FIELD_TEXT_CHANGED), 1);

  POINT q = Inside(b, 50);
  host.Click(q.x, q.y);
  editor = host.Editor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(EditField::GetEditorOwner(), b);
  EXPECT_EQ(a->GetValueBuffer(), typed);
  EXPECT_EQ(fieldhost::TextOf(editor), "second text");
  // The caret stands where the click went, nothing selected.
  POINT client = q;
  MapWindowPoints(*host.view, editor, &client, 1);
  POINTL at{client.x, client.y};
  long expected = long(SendMessageA(editor, EM_CHARFROMPOS, 0, LPARAM(&at)));
  auto sel = fieldhost::Selection(editor);
  EXPECT_EQ(sel.first, sel.second);
  EXPECT_EQ(sel.first, expected);
  EXPECT_GT(sel.first, 0);
  EXPECT_LT(sel.first, 11);
  UpdateWindow(*host.view);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(*host.view, "editfield_click.bmp", &colours));
  EXPECT_GT(colours, 2);
}

TEST_F(EditFieldTest, TabAnsweredZeroStaysShiftTabGoesBackUnasked) {
  MenuField* a = host.Add("First", RECT{20, 20, 420, 44}, 1);
  MenuField* b = host.Add("Second", RECT{20, 60, 420, 84}, 2);
  a->SetText("alpha");
  b->SetText("beta");
  host.root->ActivateSymbol(*host.view, a);
  ASSERT_EQ(EditField::GetEditorOwner(), a);
  // Focus by key: the caret at the end, nothing selected.
  EXPECT_EQ(fieldhost::Selection(host.Editor()), std::make_pair(5L, 5L));

  host.view->answers[WM_FIELD_TAB] = 0;
  fieldhost::Char(host.Editor(), '\t');
  EXPECT_EQ(EditField::GetEditorOwner(), a);
  EXPECT_EQ(host.view->Count(WM_FIELD_TAB), 1);

  host.view->answers.erase(WM_FIELD_TAB);
  fieldhost::Char(host.Editor(), '\t');
  EXPECT_EQ(EditField::GetEditorOwner(), b);
  EXPECT_EQ(host.view->Count(WM_FIELD_TAB), 2);
  EXPECT_EQ(fieldhost::TextOf(host.Editor()), "beta");
  EXPECT_EQ(fieldhost::Selection(host.Editor()), std::make_pair(4L, 4L));

  fieldhost::Char(host.Editor(), '\t', true);
  EXPECT_EQ(EditField::GetEditorOwner(), a);
  EXPECT_EQ(host.view->Count(WM_FIELD_TAB), 2);
}

TEST_F(EditFieldTest, NoVisibleCharactersHideTheEditorAndKeepTheValue) {
  MenuField* f = host.Add("Hidden", RECT{20, 20, 420, 44}, 1);
  f->SetVisibleChars(0);
  f->SetText("kept");
  host.root->ActivateSymbol(*host.view, f);
  HWND editor = host.Editor();
  ASSERT_TRUE(editor);
  EXPECT_FALSE(IsWindowVisible(editor));
  EXPECT_FALSE(IsWindowEnabled(editor));
  EXPECT_EQ(fieldhost::TextOf(editor), "");
  EXPECT_EQ(Joined(DrawnTexts(f, *host.view)).find("kept"), std::string::npos);
  host.root->ActivateSymbol(*host.view, nullptr);
  EXPECT_EQ(host.Editor(), nullptr);
  EXPECT_STREQ(f->GetValueBuffer(), "kept");
}

TEST_F(EditFieldTest, GeometryWithAFixedFont) {
  MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
  const int w = DataCharWidth();
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, host.session->GetFontTable()->GetFont(1));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  DeleteDC(dc);
  int cx = GetSystemMetrics(SM_CXEDGE), cy = GetSystemMetrics(SM_CYEDGE);
  int r = tm.tmHeight + 4 * cy;

  EXPECT_EQ(f->GetMinDataWidth(), w * 20 + 2 * cx + 6);
  EXPECT_EQ(f->CharsForWidth(w * 20 + 2 * cx + 6), 20);
  EXPECT_EQ(f->GetMinDataHeight(), tm.tmHeight + 4 * cy);
  f->SetRows(3);
  EXPECT_EQ(f->GetMinDataHeight(), tm.tmHeight * 3 + 4 * cy);
  f->SetRows(1);

  f->SetMenuButton(TRUE, FALSE);
  f->SetExpandButton(TRUE, FALSE);
  RECT data = f->GetDataArea(), menu = f->GetThirdArea(), expand = f->GetFourthArea();
  EXPECT_EQ(data.left, 20 + 60 + 5);
  EXPECT_EQ(data.bottom - data.top, r);
  EXPECT_EQ(menu.left, data.right + 5);
  EXPECT_EQ(menu.top, data.top);
  EXPECT_EQ(menu.right - menu.left, r);
  EXPECT_EQ(menu.bottom - menu.top, r);
  EXPECT_EQ(expand.left, menu.right + 5);
  EXPECT_EQ(expand.right - expand.left, r);
  EXPECT_EQ(expand.bottom - expand.top, r);
  // Each button widened the bounds by its width and gap.
  EXPECT_EQ(f->GetBoundsRect().right, 420 + 2 * (r + 5));
  EXPECT_EQ(expand.right, f->GetBoundsRect().right);

  RECT natural = f->AutoSize(FALSE);
  EXPECT_EQ(natural.right - natural.left, f->GetMinWidth());
  EXPECT_EQ(f->GetDataArea().right - f->GetDataArea().left, f->GetMinDataWidth());
}

// A field laid out with a stored data box keeps to the rectangle its form
// stores: buttons without stored places of their own go after the box, in
// the order menu then "...", and take what room they lack off the box.
TEST_F(EditFieldTest, ButtonsOfALaidOutFieldStayInsideItsStoredBox) {
  static const struct {
    const char* what;
    bool menu, expand;
    int dataRight;  // the stored box's right end
    bool fits;      // the buttons fit after it
  } kCases[] = {{"menu", true, false, 400, false},  {"expand", false, true, 400, false},
                {"both", true, true, 400, false},   {"both with room", true, true, 200, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
    f->SetDataRect(RECT{65, 0, c.dataRight, 24});
    f->SetExpandButton(c.expand, FALSE);
    f->SetMenuButton(c.menu, FALSE);
    const RECT bounds = f->GetBoundsRect(), data = f->GetDataArea();
    const RECT menu = f->GetThirdArea(), expand = f->GetFourthArea();
    EXPECT_EQ(420, bounds.right);
    EXPECT_EQ(20 + 65, data.left);
    int right = data.right;
    for (const RECT& button : {menu, expand}) {
      if (IsRectEmpty(&button)) continue;
      EXPECT_EQ(right + 5, button.left);
      EXPECT_EQ(data.top, button.top);
      right = button.right;
    }
    if (c.fits) {
      EXPECT_EQ(20 + c.dataRight, data.right);
    } else {
      EXPECT_EQ(20 + 400, right);
    }
    EXPECT_LE(right, bounds.right);
    EXPECT_EQ(c.menu, !IsRectEmpty(&menu));
    EXPECT_EQ(c.expand, !IsRectEmpty(&expand));
    host.Remove(f);
  }
}

TEST_F(EditFieldTest, DrawnTexts) {
  static const struct {
    const char* what;
    bool password, menu, expand, accessible;
    const char* value;
    std::vector<std::string> texts;
  } kCases[] = {
      {"plain", false, false, false, false, "hello", {"Colour", "hello"}},
      {"password: one star per byte", true, false, false, false, "secret", {"Colour", "******"}},
      {"menu and expand", false, true, true, true, "v", {"Colour with menu and expand", "v", "..."}},
      {"menu", false, true, false, true, "v", {"Colour with menu", "v"}},
      {"expand", false, false, true, true, "v", {"Colour with expand", "v", "..."}},
      {"buttons without the accessible label", false, true, true, false, "v", {"Colour", "v", "..."}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MenuField* f = host.Add("Colour", RECT{20, 20, 420, 44}, 1);
    f->SetPassword(c.password);
    f->SetMenuButton(c.menu, FALSE);
    f->SetExpandButton(c.expand, FALSE);
    f->SetAccessibleLabel(c.accessible);
    f->SetText(c.value);
    EXPECT_EQ(Joined(DrawnTexts(f, *host.view)), Joined(c.texts));
    host.Remove(f);
  }
}

TEST_F(EditFieldTest, ALongTextIsDrawnAsFarAsTheFieldShowsIt) {
  MenuField* f = host.Add("Long", RECT{20, 20, 420, 44}, 1);
  const int w = DataCharWidth();
  ASSERT_GT(w, 0);
  static const struct {
    size_t length;
    size_t drawn;  // 0: width / w
  } kCases[] = {{300, 300}, {301, 0}, {1000, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.length);
    f->SetText(std::string(c.length, 'x').c_str());
    std::vector<std::string> texts = DrawnTexts(f, *host.view);
    size_t drawn = 0;
    for (const std::string& t : texts)
      if (!t.empty() && t[0] == 'x') drawn += t.size();
    EXPECT_EQ(drawn, c.drawn ? c.drawn : size_t(400 / w));
  }
  // A cut inside a two-byte character leaves the whole character out.
  InitMbutil();
  InitMbutilExt(5);  // Shift-JIS
  std::string wide;
  for (int i = 0; i < 200; ++i) wide += "\x82\xA0";
  f->SetText(wide.c_str());
  size_t drawn = 0;
  for (const std::string& t : DrawnTexts(f, *host.view))
    if (t != "Long") drawn += t.size();
  InitMbutilExt(0);
  EXPECT_EQ(drawn, size_t(400 / w) / 2 * 2);
}

TEST_F(EditFieldTest, GetTextCopiesWhatFitsAndAnswersTheFullLength) {
  MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
  f->SetText("abcdef");
  static const struct {
    int size;
    const char* copied;
  } kCases[] = {{4, "abc"}, {7, "abcdef"}, {100, "abcdef"}, {1, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.size);
    char buffer[100];
    memset(buffer, 'Q', sizeof buffer);
    EXPECT_EQ(f->GetText(buffer, c.size), 6);
    EXPECT_STREQ(buffer, c.copied);
  }
  EXPECT_EQ(f->GetText(nullptr, 0), 6);
  // A lone line feed comes in as the pair the editor shows.
  f->SetText("a\nb");
  EXPECT_STREQ(f->GetValueBuffer(), "a\r\nb");
}

TEST_F(EditFieldTest, GetTextNeverCopiesHalfACharacter) {
  MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
  InitMbutil();
  InitMbutilExt(5);  // Shift-JIS
  f->SetText("a\x82\xA0z");
  char buffer[8];
  memset(buffer, 'Q', sizeof buffer);
  EXPECT_EQ(f->GetText(buffer, 3), 4);
  EXPECT_STREQ(buffer, "a");
  EXPECT_EQ(f->GetText(buffer, 4), 4);
  EXPECT_STREQ(buffer, "a\x82\xA0");
  InitMbutilExt(0);
}

TEST_F(EditFieldTest, TheEditorGoesWhenTheFieldIsHiddenOrMadeReadOnly) {
  MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
  f->SetText("typed");
  host.root->ActivateSymbol(*host.view, f);
  ASSERT_TRUE(host.Editor());
  SendMessageA(host.Editor(), WM_CHAR, 'X', 1);
  f->SetReadOnly(TRUE);
  EXPECT_EQ(host.Editor(), nullptr);
  EXPECT_STREQ(f->GetValueBuffer(), "typedX");  // the editor stored its text as it went

  f->SetReadOnly(FALSE);
  f->CreateFieldEditor();
  ASSERT_TRUE(host.Editor());
  f->ShowSymbol(FALSE);
  EXPECT_EQ(host.Editor(), nullptr);
  EXPECT_STREQ(f->GetValueBuffer(), "typedX");
}

TEST_F(EditFieldTest, EditingCommandsWorkOnTheLiveEditor) {
  MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
  f->SetText("hello world");
  EXPECT_FALSE(f->HasEditorSelection());
  f->Copy();  // no editor: nothing happens
  host.root->ActivateSymbol(*host.view, f);
  HWND editor = host.Editor();
  SendMessageA(editor, EM_SETSEL, 0, 5);
  EXPECT_TRUE(f->HasEditorSelection());
  f->Cut();
  EXPECT_EQ(fieldhost::TextOf(editor), " world");
  EXPECT_TRUE(EditField::CanPaste());
  SendMessageA(editor, EM_SETSEL, 6, 6);
  f->Paste();
  EXPECT_EQ(fieldhost::TextOf(editor), " worldhello");
  SendMessageA(editor, EM_SETSEL, 0, 1);
  f->ClearSelection();
  EXPECT_EQ(fieldhost::TextOf(editor), "worldhello");
  EXPECT_STREQ(f->GetValueBuffer(), "worldhello");
  f->Undo();
  EXPECT_EQ(fieldhost::TextOf(editor), " worldhello");
  f->ClearValue();
  EXPECT_EQ(fieldhost::TextOf(editor), "");
  EXPECT_EQ(f->GetTextLength(), 0);
}

TEST_F(EditFieldTest, TooltipsShowTheValueButNotAPassword) {
  static const struct {
    const char* what;
    bool password, onLabel;
    int design;
    const char* tip;
  } kCases[] = {
      {"value", false, false, 0, "shown text"},
      {"password", true, false, 0, ""},
      {"on the label", false, true, 0, ""},
      {"design mode", false, false, 1, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
    f->SetPassword(c.password);
    f->SetText("shown text");
    host.root->m_mode = c.design;
    RECT data = f->GetDataArea();
    int x = c.onLabel ? 25 : data.left + 5;
    EXPECT_STREQ(f->GetTextAt(x, data.top + 5), c.tip);
    host.root->m_mode = 0;
    host.Remove(f);
  }
}

TEST_F(EditFieldTest, MatchSizeMovesTheButtonsWithTheBox) {
  MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
  f->SetMenuButton(TRUE, FALSE);
  f->SetExpandButton(TRUE, FALSE);
  host.root->m_mode = 1;
  RECT data = f->GetDataArea(), expand = f->GetFourthArea();
  int wide = f->GetMinDataWidth() + 40;
  EXPECT_TRUE(f->MatchSize(1, wide, FALSE));
  EXPECT_EQ(f->GetDataArea().right, data.right);  // not applied
  EXPECT_TRUE(f->MatchSize(1, wide, TRUE));
  EXPECT_EQ(f->GetPartSize(1), wide);
  int moved = f->GetDataArea().right - data.right;
  EXPECT_EQ(f->GetFourthArea().left, expand.left + moved);
  EXPECT_EQ(f->GetBoundsRect().right, f->GetFourthArea().right);
  // Never narrower than the minimum.
  EXPECT_TRUE(f->MatchSize(1, 3, TRUE));
  EXPECT_EQ(f->GetPartSize(1), f->GetMinDataWidth());
  EXPECT_TRUE(f->MatchSize(0, 0, TRUE));
  EXPECT_TRUE(f->MatchSize(0, 80, TRUE));
  EXPECT_EQ(f->GetPartSize(0), 80);
  EXPECT_EQ(f->GetDataArea().left, 20 + 80 + 1);
  host.root->m_mode = 0;
}

// A diary field whose diary is empty or holds entries.
class DiaryField : public EditField {
 public:
  DiaryField(SymbolList* parent, BOOL empty)
      : EditField(parent, "Notes", RECT{10, 10, 300, 90}, RECT{0, 0, 60, 20}, RECT{}, RECT{}, RECT{}, 0, FALSE),
        m_empty(empty) {}
  BOOL IsDiaryEmpty() override { return m_empty; }

 private:
  BOOL m_empty;
};

// The diary's button shows a notebook with rings: written in (its lines
// dark blue) in a display or modify window when the diary holds entries,
// empty otherwise.
TEST(EditFieldDiaryButton, AWrittenNotebookOnlyForEntriesInADisplayOrModifyWindow) {
  static const struct {
    int kind;
    BOOL empty;
    bool written;
  } kCases[] = {{1, FALSE, true}, {3, FALSE, true}, {3, TRUE, false}, {2, FALSE, false}, {0, FALSE, false}};
  FieldHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "window kind " << c.kind << (c.empty ? ", empty" : ", entries"));
    SymbolMainList list(host.view, host.session, c.kind, "Form (server)", nullptr, 0);
    auto* f = new DiaryField(&list, c.empty);
    list.AddChild(f);
    f->SetDiaryButton(TRUE, FALSE);
    trimtest::Canvas canvas(320, 100);
    canvas.Draw(f);
    const RECT button = f->GetFourthArea();
    ASSERT_FALSE(IsRectEmpty(&button));
    int black = 0, blue = 0;
    for (int y = button.top + 2; y < button.bottom - 2; ++y)
      for (int x = button.left + 2; x < button.right - 2; ++x) {
        black += canvas.At(x, y) == RGB(0, 0, 0);
        blue += canvas.At(x, y) == RGB(0, 0, 160);
      }
    EXPECT_GT(black, 20);
    EXPECT_EQ(c.written, blue > 0) << blue;
  }
}

}  // namespace editfieldtest
