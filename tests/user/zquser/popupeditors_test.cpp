// The popup text editor and the diary dialog opened from a character
// field on a real form window: their tabbing rich edit panes (keys, paste,
// change reports), caption, OK and the ways to cancel, the diary's panes,
// the File menu against real files, and the sizes they leave with the
// field.
#include <gtest/gtest.h>

#include <string>

#include "popuphost.h"
#include "zwutlshot.h"

namespace popupeditorstest {

using fieldhost::Pump;
using fieldhost::TextOf;
using popuphost::PopupField;

class PopupEditorTest : public ::testing::Test {
 protected:
  void TearDown() override { fieldhost::SetShift(false); }
  // The field's text editor, opened from the field.
  CEditor* OpenEditor(PopupField* f) {
    f->OpenTextEditor(*host.form.view);
    Pump();
    return f->GetTextEditor();
  }
  popuphost::Host host;
};

TEST_F(PopupEditorTest, TheEditorPaneTabsEscapesAndReportsItsFirstChange) {
  PopupField* f = host.Add("Due Date", "old");
  CEditor* editor = OpenEditor(f);
  ASSERT_TRUE(editor && editor->m_hWnd);
  HWND pane = editor->GetPane(), ok = editor->GetDlgItem(IDOK), cancel = editor->GetDlgItem(IDCANCEL);
  EXPECT_EQ(TextOf(*editor), "Requests (localhost) -- Due Date");
  EXPECT_EQ(TextOf(pane), "old");
  EXPECT_TRUE(f->IsTextEditorOpen());
  EXPECT_FALSE(IsWindowEnabled(ok));
  EXPECT_EQ(SendMessageA(pane, WM_GETDLGCODE, 0, 0), DLGC_WANTALLKEYS);

  host.form.view->got.clear();
  SetFocus(pane);
  fieldhost::Char(pane, 'x');
  EXPECT_TRUE(IsWindowEnabled(ok));
  ASSERT_GE(host.form.view->Count(WM_FIELD_TEXT_CHANGED), 1);
  EXPECT_EQ(host.form.view->got[0].wp, 1u);
  EXPECT_EQ(host.form.view->got[0].lp, LPARAM(f));
  EXPECT_TRUE(f->IsPopupEditorModified());
  CGNString pending;
  EXPECT_EQ(f->GetPopupEditorText(pending), 4);
  EXPECT_STREQ(pending, "xold");

  // Tab and Shift+Tab walk the dialog; the text takes no tab.
  SetFocus(pane);
  fieldhost::Char(pane, '\t');
  EXPECT_EQ(GetFocus(), ok);
  SetFocus(pane);
  fieldhost::Char(pane, '\t', true);
  EXPECT_EQ(GetFocus(), cancel);
  EXPECT_EQ(TextOf(pane), "xold");

  // Escape closes as Cancel: the field keeps its text.
  fieldhost::Char(pane, VK_ESCAPE);
  EXPECT_EQ(editor->m_hWnd, nullptr);
  EXPECT_FALSE(f->IsTextEditorOpen());
  EXPECT_STREQ(f->GetValueBuffer(), "old");
  EXPECT_EQ(f->GetPopupEditorText(pending), 0);
  host.form.Remove(f);
}

TEST_F(PopupEditorTest, PasteReplacesTheSelectionAndReadOnlyRefusesCtrlV) {
  PopupField* f = host.Add("Notes", "1xy2");
  CEditor* editor = OpenEditor(f);
  HWND pane = editor->GetPane();
  ASSERT_TRUE(fieldhost::SetClipboardText(*host.form.view, "a\r\nb"));
  SendMessageA(pane, EM_SETSEL, 1, 3);
  SendMessageA(pane, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(pane), "1a\r\nb2");
  EXPECT_EQ(fieldhost::Selection(pane), std::make_pair(4L, 4L));  // right after the b
  editor->SendMessage(WM_COMMAND, IDCANCEL);
  Pump();

  f->SetReadOnly(TRUE);
  editor = OpenEditor(f);
  pane = editor->GetPane();
  EXPECT_EQ(TextOf(pane), "1xy2");
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  MSG msg{pane, WM_KEYDOWN, 'V', 1, 0, {}};
  EXPECT_FALSE(editor->GetPane().PreTranslateMessage(&msg));
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  SendMessageA(pane, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(pane), "1xy2");
  // The File menu cannot bring text into a read-only field.
  EXPECT_EQ(GetMenuState(GetMenu(*editor), kCmdReadFile, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
  editor->SendMessage(WM_COMMAND, IDCANCEL);
  host.form.Remove(f);
}

TEST_F(PopupEditorTest, AClickOnAWebLinkOpensItAsInTheFieldsEditor) {
  fieldhost::BrowserStub browser;
  PopupField* f = host.Add("Notes", "see http://example.test/pane now");
  CEditor* editor = OpenEditor(f);
  HWND pane = editor->GetPane();
  fieldhost::ClickCharacter(pane, 6);
  Pump();
  EXPECT_EQ(browser.Opened(1), std::vector<std::string>{"http://example.test/pane"});
  EXPECT_STREQ(f->GetValueBuffer(), "see http://example.test/pane now");

  // The context menu's commands act on the pane.
  SendMessageA(pane, WM_COMMAND, 40010, 0);  // Select All
  EXPECT_EQ(fieldhost::Selection(pane).first, 0L);
  EXPECT_GE(fieldhost::Selection(pane).second, 32L);  // with the closing paragraph mark
  SendMessageA(pane, WM_COMMAND, 57632, 0);  // Delete
  EXPECT_EQ(TextOf(pane), "");
  SendMessageA(pane, WM_COMMAND, 57643, 0);  // Undo
  EXPECT_EQ(TextOf(pane), "see http://example.test/pane now");
  editor->SendMessage(WM_COMMAND, IDCANCEL);
  host.form.Remove(f);
}

TEST_F(PopupEditorTest, OkHandsTheTextToTheFieldAndEveryCancelKeepsTheOldOne) {
  static const struct {
    const char* what;
    bool diary;
    int close;  // 0 OK, 1 Cancel, 2 Escape, 3 close box
    const char* value;
  } kCases[] = {
      {"editor OK", false, 0, "new old"},    {"editor Cancel", false, 1, "old"}, {"editor Escape", false, 2, "old"},
      {"editor close box", false, 3, "old"}, {"diary OK", true, 0, "new old"},   {"diary Cancel", true, 1, "old"},
      {"diary Escape", true, 2, "old"},      {"diary close box", true, 3, "old"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    PopupField* f = host.Add("Notes", "old");
    HWND dialog, pane;
    if (c.diary) {
      f->OpenDiaryDialog(*host.form.view);
      dialog = *f->GetDiaryEditor();
      pane = f->GetDiaryEditor()->GetEditorPane();
    } else {
      dialog = *OpenEditor(f);
      pane = f->GetTextEditor()->GetPane();
    }
    Pump();
    ASSERT_TRUE(IsWindow(dialog));
    SendMessageA(pane, EM_SETSEL, 0, 0);
    SendMessageA(pane, EM_REPLACESEL, TRUE, LPARAM("new "));
    host.form.view->got.clear();
    if (c.close == 0) SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    if (c.close == 1) SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    if (c.close == 2) fieldhost::Char(pane, VK_ESCAPE);
    if (c.close == 3) SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_STREQ(f->GetValueBuffer(), c.value);
    EXPECT_FALSE(f->IsTextEditorOpen() || f->IsDiaryEditorOpen());
    EXPECT_EQ(host.form.view->Count(WM_FIELD_TEXT_CHANGED) > 0, c.close == 0);
    host.form.Remove(f);
  }
}

TEST_F(PopupEditorTest, TheDiaryShowsItsPartsByWindowKindAndCopiesTheHistory) {
  PopupField* f = host.Add("Work Log", "entry");
  f->history[0] = "Mon 1 Jan: first\r\nTue 2 Jan: second";
  f->history[1] = "Tue 2 Jan: second\r\nMon 1 Jan: first";
  static const struct {
    int kind;
    bool history, editor;
    int refreshed;
  } kCases[] = {{0, false, true, 0}, {1, true, false, 1}, {3, true, true, 1}, {8, false, false, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    f->kind = c.kind;
    f->refreshed = 0;
    f->OpenDiaryDialog(*host.form.view);
    CDiary* diary = f->GetDiaryEditor();
    Pump();
    EXPECT_EQ(f->refreshed, c.refreshed);
    EXPECT_EQ(bool(IsWindowVisible(diary->GetHistoryPane())), c.history);
    EXPECT_EQ(bool(IsWindowVisible(diary->GetEditorPane())), c.editor);
    EXPECT_EQ(TextOf(diary->GetEditorPane()), c.editor ? "entry" : "");
    if (c.history && !c.editor) {
      // The history alone fills the space of both panes.
      RECT pane, client;
      GetWindowRect(diary->GetHistoryPane(), &pane);
      GetClientRect(*diary, &client);
      EXPECT_GT(pane.bottom - pane.top, client.bottom / 2);
      EXPECT_EQ(TextOf(diary->GetHistoryPane()), f->history[0]);
      SendMessageA(diary->GetHistoryPane(), EM_SETSEL, 0, 9);
      OpenClipboard(nullptr);
      EmptyClipboard();
      CloseClipboard();
      popuphost::Command(*diary, kCmdDiaryCopy);
      OpenClipboard(nullptr);
      HANDLE data = GetClipboardData(CF_TEXT);
      std::string copied = data ? static_cast<const char*>(GlobalLock(data)) : "";
      if (data) GlobalUnlock(data);
      CloseClipboard();
      EXPECT_EQ(copied, "Mon 1 Jan");
      // Most Recent First reorders and keeps the top of the pane where it was.
      long topBefore = long(SendMessageA(diary->GetHistoryPane(), EM_GETFIRSTVISIBLELINE, 0, 0));
      popuphost::Command(*diary, kCmdMostRecentFirst);
      EXPECT_EQ(TextOf(diary->GetHistoryPane()), f->history[1]);
      EXPECT_EQ(SendMessageA(diary->GetHistoryPane(), EM_GETFIRSTVISIBLELINE, 0, 0), topBefore);
      EXPECT_EQ(GetMenuState(GetMenu(*diary), kCmdMostRecentFirst, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
    }
    diary->SendMessage(WM_COMMAND, IDCANCEL);
    Pump();
  }
  host.form.Remove(f);
}

TEST_F(PopupEditorTest, TheDiaryScreenshot) {
  PopupField* f = host.Add("Work Log", "Called the customer back.");
  f->kind = 3;
  f->history[0] =
      "Mon Jan 04 2010 09:12:40 Demo\r\n  Opened the request.\r\nTue Jan 05 2010 14:02:11 Demo\r\n  Waiting for the log "
      "files.";
  f->history[1] = f->history[0];
  f->OpenDiaryDialog(*host.form.view);
  Pump();
  CDiary* diary = f->GetDiaryEditor();
  RedrawWindow(*diary, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenArea(*diary, 0, "popup_diary.bmp", &colours));
  EXPECT_GT(colours, 3);
  diary->SendMessage(WM_COMMAND, IDCANCEL);
  host.form.Remove(f);
}

class EditorFileTest : public PopupEditorTest {
 protected:
  void SetUp() override {
    field = host.Add("Notes", "");
    field->SetMaxLength(20);
    editor.SetOwner(field);
    ASSERT_TRUE(editor.CreateWindowFor(*host.form.view));
    editor.LimitText(20);
    pane = editor.GetPane();
    file = fieldhost::TempPath("zqpopupeditor.txt");
    DeleteFileA(file.c_str());
  }
  void TearDown() override {
    if (editor.m_hWnd) editor.SendMessage(WM_COMMAND, IDCANCEL);
    host.form.Remove(field);
    DeleteFileA(file.c_str());
    PopupEditorTest::TearDown();
  }
  // A prompt that answers every open and save with these paths in turn.
  void Answer(std::vector<std::string> paths) {
    editor.prompt = [paths, n = size_t(0)](bool, const std::string&, CString& path) mutable {
      if (n >= paths.size()) return false;
      path = paths[n++].c_str();
      return true;
    };
  }
  PopupField* field;
  popuphost::TestEditor editor;
  HWND pane;
  std::string file;
};

TEST_F(EditorFileTest, ReadFileCutsAtTheLimitAndIncludeFileFillsTheRoomLeft) {
  popuphost::WriteBytes(file, "0123456789abcdefghijKLMNOP");
  editor.SetEditorText("old");
  Answer({file});
  popuphost::Command(editor, kCmdReadFile);
  EXPECT_EQ(TextOf(pane), "0123456789abcdefghij");
  EXPECT_EQ(editor.titles, std::vector<std::string>{"Read File"});
  EXPECT_TRUE(IsWindowEnabled(editor.GetDlgItem(IDOK)));

  static const struct {
    const char* text;
    long from, to;
    const char* result;
  } kCases[] = {
      {"0123456789", 3, 7, "0120123456789abcd789"},  // 10 below the limit, 4 selected: 14 bytes
      {"0123456789abcdefghij", 20, 20, "0123456789abcdefghij"},  // full: nothing
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    editor.SetEditorText(c.text);
    SendMessageA(pane, EM_SETSEL, c.from, c.to);
    Answer({file});
    popuphost::Command(editor, kCmdIncludeFile);
    EXPECT_EQ(TextOf(pane), c.result);
  }
  // Including is one undoable step.
  editor.SetEditorText("0123456789");
  SendMessageA(pane, EM_EMPTYUNDOBUFFER, 0, 0);
  SendMessageA(pane, EM_SETSEL, 3, 7);
  Answer({file});
  popuphost::Command(editor, kCmdIncludeFile);
  popuphost::Command(editor, kCmdEditUndo);
  EXPECT_EQ(TextOf(pane), "0123456789");

  // A pane already over its limit takes nothing.
  editor.LimitText(40);
  editor.SetEditorText("0123456789abcdefghijXYZ");
  SendMessageA(pane, EM_SETSEL, 0, 0);
  Answer({file});
  popuphost::Command(editor, kCmdIncludeFile);
  EXPECT_EQ(TextOf(pane), "0123456789abcdefghijXYZ");
}

TEST_F(EditorFileTest, AnUnreadableFileIsReportedAndTheDialogAsksAgain) {
  popuphost::WriteBytes(file, "read");
  popuphost::BoxCatcher boxes;
  Answer({fieldhost::TempPath("zq-no-such-dir\\missing.txt"), file});
  popuphost::Command(editor, kCmdReadFile);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"File Read Error"});
  EXPECT_EQ(editor.titles.size(), 2u);
  EXPECT_EQ(TextOf(pane), "read");
}

TEST_F(EditorFileTest, SaveWithoutAPathIsSaveAsThenSaveWritesSilently) {
  editor.SetEditorText("line one\r\nline two");
  Answer({file});
  popuphost::Command(editor, kCmdSaveFile);
  EXPECT_EQ(editor.titles, std::vector<std::string>{"Save As"});
  EXPECT_EQ(editor.proposed, std::vector<std::string>{""});
  EXPECT_EQ(popuphost::ReadBytes(file), TextOf(pane));
  EXPECT_STREQ(editor.GetFilePath(), file.c_str());

  SendMessageA(pane, EM_SETSEL, 0, 0);
  SendMessageA(pane, EM_REPLACESEL, TRUE, LPARAM("x"));
  popuphost::Command(editor, kCmdSaveFile);
  EXPECT_EQ(editor.titles.size(), 1u);  // no second prompt
  std::string bytes = popuphost::ReadBytes(file);
  EXPECT_EQ(bytes, TextOf(pane));
  EXPECT_EQ(bytes.find('\0'), std::string::npos);
}

TEST_F(EditorFileTest, AWriteFailureIsReportedAndSaveAsFollows) {
  popuphost::BoxCatcher boxes;
  editor.SetEditorText("text");
  std::string bad = fieldhost::TempPath("zq-no-such-dir\\out.txt");
  Answer({bad, file});
  popuphost::Command(editor, kCmdSaveFileAs);  // the chosen path cannot be written
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"File Write Error"});
  popuphost::Command(editor, kCmdSaveFile);  // Save fails on that path, then Save As
  EXPECT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(editor.proposed.back(), bad);
  EXPECT_EQ(popuphost::ReadBytes(file), "text");
}

TEST_F(EditorFileTest, SizesGoToTheFieldAndComeBackAndNarrowSizesAreRefused) {
  RECT before;
  GetWindowRect(editor, &before);
  SetWindowPos(editor, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  GetClientRect(editor, &client);
  ASSERT_FALSE(field->saved.empty());
  const PopupField::Size s = field->saved.back();
  EXPECT_EQ(s.kind, 0);
  EXPECT_EQ(s.w, client.right + 2 * GetSystemMetrics(SM_CXFRAME));
  EXPECT_EQ(s.h, client.bottom + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) +
                     GetSystemMetrics(SM_CYMENU));
  // Buttons at the bottom right, Cancel at the margin.
  RECT cancel, pane;
  GetWindowRect(editor.GetDlgItem(IDCANCEL), &cancel);
  GetWindowRect(editor.GetPane(), &pane);
  EXPECT_EQ(cancel.right, pane.right);

  RECT now;
  GetWindowRect(editor, &now);
  RECT narrow{now.left, now.top, now.left + 60, now.bottom};
  SendMessageA(editor, WM_SIZING, WMSZ_RIGHT, LPARAM(&narrow));
  EXPECT_TRUE(EqualRect(&narrow, &now));
  RECT wide{now.left, now.top, now.left + 450, now.bottom};
  RECT asked = wide;
  SendMessageA(editor, WM_SIZING, WMSZ_RIGHT, LPARAM(&wide));
  EXPECT_TRUE(EqualRect(&wide, &asked));

  // The next opening takes the size kept.
  editor.SendMessage(WM_COMMAND, IDCANCEL);
  ASSERT_TRUE(editor.CreateWindowFor(*host.form.view));
  RECT again;
  GetWindowRect(editor, &again);
  EXPECT_EQ(again.right - again.left, s.w);
  EXPECT_EQ(again.bottom - again.top, s.h);
}

}  // namespace popupeditorstest
