// The live editors typed into on a real form window: the form's keys
// (Tab, Enter, Alt+Down, Shift+F7, the scroll keys), the plain-text paste
// and its caret, menu values put into the text, and web links opened
// through the browser.
#include <gtest/gtest.h>
#include <richedit.h>

#include <string>
#include <vector>

#include "fieldhost.h"
#include "fieldlink.h"
#include "threadwindows.h"

namespace fieldeditorstest {

using fieldhost::FieldHost;
using fieldhost::MenuField;

class FieldEditorTest : public ::testing::Test {
 protected:
  void TearDown() override { fieldhost::SetShift(false); }
  // A field with the keyboard focus (its editor made by Tab).
  MenuField* Focused(const char* text, int rows = 1) {
    MenuField* f = host.Add("Field", RECT{20, 20, 420, 44 + (rows - 1) * 16}, 1);
    f->SetRows(rows);
    f->SetText(text);
    host.root->ActivateSymbol(*host.view, f);
    host.view->got.clear();
    return f;
  }
  FieldHost host;
};

TEST_F(FieldEditorTest, EnterReturnsFromOneRowAndStartsALineInThree) {
  static const struct {
    const char* what;
    int rows;
    bool shift;
    int returns;
    bool newLine;
  } kCases[] = {
      {"one row", 1, false, 1, false},
      {"one row with Shift", 1, true, 1, false},
      {"three rows", 3, false, 0, true},
      {"three rows with Shift", 3, true, 1, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MenuField* f = Focused("abc", c.rows);
    HWND editor = host.Editor();
    fieldhost::Key(editor, VK_RETURN, c.shift);
    fieldhost::Char(editor, '\r', c.shift);
    EXPECT_EQ(host.view->Count(WM_FIELD_RETURN), c.returns);
    std::string text = fieldhost::TextOf(editor);
    EXPECT_EQ(text != "abc", c.newLine) << text;
    EXPECT_EQ(std::string(f->GetValueBuffer()) != "abc", c.newLine);
    host.Remove(f);
  }
}

TEST_F(FieldEditorTest, AltDownAsksForTheMenuAndScrollKeysReachTheView) {
  MenuField* f = Focused("abc");
  f->SetMenuButton(TRUE, FALSE);
  fieldhost::SysKey(host.Editor(), VK_DOWN);
  // No menu: the form is told, lParam 1.
  ASSERT_EQ(host.view->Count(WM_FIELD_NO_MENU), 1);
  EXPECT_EQ(host.view->got[0].lp, 1);
  EXPECT_FALSE(EditField::IsMenuPushed());

  for (UINT key : {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT}) fieldhost::Key(host.Editor(), key);
  EXPECT_EQ(host.view->keys, (std::vector<UINT>{VK_PRIOR, VK_NEXT, VK_END, VK_HOME}));
}

TEST_F(FieldEditorTest, ShiftF7OpensThePopupEditorOfTheFieldsKind) {
  static const struct {
    const char* what;
    bool expand, diary, readOnly;
    int picker;  // -1: none
    const char* opened;
  } kCases[] = {
      {"text editor", true, false, false, -1, "text"},
      {"diary", false, true, false, -1, "diary"},
      {"date and time picker", true, false, false, 1, "date and time"},
      {"date-only picker", true, false, false, 0, "date only"},
      {"time picker", true, false, false, 2, "time"},
      {"date picker", true, false, false, 3, "date"},
      {"read-only date picker: the text editor", true, false, true, 3, "text"},
      {"no expand button", false, false, false, -1, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MenuField* f = Focused("v");
    f->SetExpandButton(c.expand, FALSE);
    if (c.diary) f->SetDiaryButton(TRUE, FALSE);
    if (c.picker >= 0) f->SetPickerButton(c.picker, TRUE, 0);
    if (c.readOnly) f->SetReadOnly(TRUE), f->CreateFieldEditor();
    fieldhost::SysKey(host.Editor(), VK_F7, true);
    EXPECT_EQ(f->opened.empty() ? "" : f->opened[0], std::string(c.opened));
    host.Remove(f);
  }
}

TEST_F(FieldEditorTest, PastePlainTextLeavesTheCaretAfterIt) {
  static const struct {
    const char* clip;
    const char* text;
    long caret;
  } kCases[] = {
      {"a\r\nb", "a\r\nb", 3},
      {"\nxy", "\r\nxy", 3},
      {"x\r\ny\nz", "x\r\ny\r\nz", 5},
      {"one\r\r\ntwo", "one\r\ntwo", 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.clip);
    MenuField* f = Focused("", 3);
    ASSERT_TRUE(fieldhost::SetClipboardText(*host.view, c.clip));
    SendMessageA(host.Editor(), WM_PASTE, 0, 0);
    fieldhost::Pump();
    EXPECT_EQ(fieldhost::TextOf(host.Editor()), c.text);
    EXPECT_EQ(fieldhost::Selection(host.Editor()), std::make_pair(c.caret, c.caret));
    host.Remove(f);
  }
  EXPECT_EQ(PastedCaret(2, "ab\r\ncd"), 7);
}

TEST_F(FieldEditorTest, ReadOnlyAndDropDownFieldsRefuseThePaste) {
  ASSERT_TRUE(fieldhost::SetClipboardText(*host.view, "pasted"));
  for (bool dropDown : {false, true}) {
    SCOPED_TRACE(dropDown);
    MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1, 0, dropDown);
    f->SetText("kept");
    if (!dropDown) f->SetReadOnly(TRUE);
    f->CreateFieldEditor();
    SendMessageA(host.Editor(), WM_PASTE, 0, 0);
    EXPECT_EQ(fieldhost::TextOf(host.Editor()), "kept");
    host.Remove(f);
  }
}

TEST_F(FieldEditorTest, MenuPicksAddAfterABlankOrReplace) {
  fieldhost::MenuBuilder menu("item Pick=xyz\n");
  static const struct {
    const char* what;
    int rows;
    bool replace;
    const char* text;
    const char* result;
  } kCases[] = {
      {"after the text", 1, false, "abc", "abc xyz"},
      {"into an empty text", 1, false, "", "xyz"},
      {"replace mode", 1, true, "abc", "xyz"},
      {"rows: a non-empty caret line", 3, false, "abc", "abc xyz"},
      {"rows: an empty caret line", 3, false, "abc\r\n", "abc\r\nxyz"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MenuField* f = Focused(c.text, c.rows);
    f->SetMenu(menu.Get());
    f->SetReplaceMode(c.replace);
    if (c.replace) SendMessageA(host.Editor(), EM_SETSEL, 0, -1);
    f->OnMenuPick(f->GetMenuRoot());
    fieldhost::Pump();
    EXPECT_EQ(fieldhost::TextOf(host.Editor()), c.result);
    EXPECT_STREQ(f->GetValueBuffer(), c.result);
    std::vector<int> got = host.view->Offsets();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 2], 1004);
    EXPECT_EQ(got.back(), 1013);
    host.Remove(f);
  }
}

TEST_F(FieldEditorTest, OnlyWebAndMailLinksOpen) {
  fieldhost::BrowserStub browser;
  static const struct {
    const char* url;
    bool opens;
  } kCases[] = {
      {"http://example.test/a", true},       {"HTTPS://example.test/b", true},    {"mailto:someone@example.test", true},
      {"file:///c:/windows/win.ini", false}, {"c:\\windows\\notepad.exe", false}, {"ftp://example.test/", false},
      {"javascript:alert(1)", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsOpenableLink(c.url), c.opens);
    EXPECT_EQ(OpenFieldLink(c.url), c.opens);
    if (c.opens) expected.push_back(c.url);
    // One browser at a time: each appends to the log.
    EXPECT_EQ(browser.Opened(expected.size(), c.opens ? 5000 : 300), expected);
  }
}

TEST_F(FieldEditorTest, AClickOnAWebLinkOpensItAFileLinkNothing) {
  fieldhost::BrowserStub browser;
  static const struct {
    const char* text;
    const char* link;
    bool opens;
  } kCases[] = {
      {"see http://example.test/x now", "http://example.test/x", true},
      {"see file://c:/windows/win.ini now", "file://c:/windows/win.ini", false},
  };
  size_t opened = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    MenuField* f = Focused(c.text);
    HWND editor = host.Editor();
    // On the link's third character.
    fieldhost::ClickCharacter(editor, 6);
    fieldhost::Pump();
    if (c.opens) ++opened;
    std::vector<std::string> links = browser.Opened(opened, c.opens ? 5000 : 500);
    ASSERT_EQ(links.size(), opened);
    if (c.opens) {
      EXPECT_EQ(links.back(), c.link);
    }
    host.Remove(f);
  }
}

TEST_F(FieldEditorTest, DropDownFieldsOpenTheMenuAnywhereAndTakeNoTyping) {
  fieldhost::MenuBuilder menu("item Red=r\nitem Blue=b\n");
  host.session->GetOptions().charMenuMethod = 1;
  MenuField* f = host.Add("Pick", RECT{20, 20, 420, 44}, 1, 0, TRUE);
  f->SetMenu(menu.Get());
  f->SetText("Green");
  std::pair<long, long> selected{-1, -1};
  int popups = 0;
  {
    fieldhost::ModalStep step([&] {
      if (!EditField::GetOpenMenu()) return false;
      ++popups;
      selected = fieldhost::Selection(host.Editor());
      EndMenu();
      return true;
    });
    host.Click(30, 30);  // on the label
  }
  EXPECT_EQ(popups, 1);
  // The whole text (the control counts its closing paragraph mark too).
  EXPECT_EQ(selected.first, 0);
  EXPECT_GE(selected.second, 5);
  ASSERT_TRUE(host.Editor());
  fieldhost::Char(host.Editor(), 'x');
  EXPECT_EQ(fieldhost::TextOf(host.Editor()), "Green");
  RECT data = f->GetDataArea();
  EXPECT_FALSE(f->HitTestValue(data.left + 5, data.top + 5));
  EXPECT_STREQ(f->GetTextAt(data.left + 5, data.top + 5), "");
  // Alt+Down opens it from the keyboard too.
  {
    fieldhost::ModalStep step([&] {
      if (!EditField::GetOpenMenu()) return false;
      ++popups;
      EndMenu();
      return true;
    });
    fieldhost::SysKey(host.Editor(), VK_DOWN);
  }
  EXPECT_EQ(popups, 2);
}

TEST_F(FieldEditorTest, TheExpandButtonOpensItsEditorOnRelease) {
  static const struct {
    const char* what;
    bool diary;
    int picker;
    const char* opened;
  } kCases[] = {
      {"text", false, -1, "text"},         {"diary", true, -1, "diary"},
      {"picker 0", false, 0, "date only"}, {"picker 1", false, 1, "date and time"},
      {"picker 2", false, 2, "time"},      {"picker 3", false, 3, "date"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MenuField* f = host.Add("Field", RECT{20, 20, 420, 44}, 1);
    if (c.diary)
      f->SetDiaryButton(TRUE, FALSE);
    else
      f->SetExpandButton(TRUE, FALSE);
    if (c.picker >= 0) f->SetPickerButton(c.picker, TRUE, 0);
    RECT button = f->GetFourthArea();
    host.Click(button.left + 3, button.top + 3);
    EXPECT_EQ(f->opened, std::vector<std::string>{c.opened});
    EXPECT_EQ(EditField::GetEditorOwner(), f);
    host.Remove(f);
  }
}

TEST_F(FieldEditorTest, TheContextMenuOffersTheEditCommands) {
  Focused("some text");
  HWND editor = host.Editor();
  static const struct {
    long start, end;
    bool cutAndCopy;
  } kCases[] = {{0, 4, true}, {2, 2, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.start);
    SendMessageA(editor, EM_SETSEL, WPARAM(c.start), LPARAM(c.end));
    std::vector<UINT> states;
    {
      fieldhost::ModalStep step([&] {
        HWND popup = zqtest::ThreadWindow({.className = "#32768", .visible = true});
        HMENU menu = popup ? reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0)) : nullptr;
        if (!menu) return false;
        for (UINT id : {57643u, 57635u, 57634u, 57637u, 57632u, 40010u})
          states.push_back(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED);
        EndMenu();
        return true;
      });
      fieldhost::Key(editor, VK_APPS);
    }
    UINT cut = c.cutAndCopy ? 0 : MF_GRAYED;
    EXPECT_EQ(states, (std::vector<UINT>{0, cut, cut, 0, 0, 0}));
  }
  SendMessageA(editor, WM_COMMAND, 40010, 0);
  EXPECT_EQ(fieldhost::Selection(editor).first, 0);
  EXPECT_GE(fieldhost::Selection(editor).second, 9);
}

}  // namespace fieldeditorstest
