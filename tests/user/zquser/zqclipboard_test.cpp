// The private clipboard on the program's form windows: a field's editor
// copied in one window pastes in another, all fields copied from one
// window paste into another of another form (fields it lacks are left
// out), never into a display window, and other programs find the private
// format by its name and the values as plain text. The main window's Edit
// commands act on the active form window.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "afxids.h"
#include "formview.h"
#include "sessionwndtest.h"
#include "zqclipboard.h"
#include "zquserres.h"

namespace zqclipboardtest {

using sessionwndtest::FieldTextOf;
using sessionwndtest::SessionWindowTest;

std::string ClipboardText(UINT format)
{
  std::string out;
  if (!OpenClipboard(nullptr))
    return "(cannot open)";
  if (HANDLE h = GetClipboardData(format)) {
    out = static_cast<const char*>(GlobalLock(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return out;
}

class ClipboardTest : public SessionWindowTest {
protected:
  // A live editor of the view's field: an edit box with the text.
  HWND Editor(CQDKSchemaAdapter& window, const char* pszText)
  {
    HWND h = CreateWindowExA(0, "Edit", pszText, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 150, 22,
                             window.GetView()->m_hWnd, nullptr, nullptr, nullptr);
    window.GetView()->GetParentFrame()->ActivateFrame();
    SetFocus(h);
    return h;
  }
};

TEST_F(ClipboardTest, AFieldsEditorCopiedInOneWindowPastesInAnother)
{
  CQDKSchemaAdapter* pFrom = OpenIn(*session_, "Requests1", 1);
  CQDKSchemaAdapter* pTo = OpenIn(*session_, "Requests2", 1);
  ASSERT_TRUE(pFrom && pTo) << StatusText();
  CMDISchemaView& from = *pFrom->GetView();
  HWND hFrom = Editor(*pFrom, "copied text");
  ASSERT_EQ(hFrom, GetFocus());
  SendMessageA(hFrom, EM_SETSEL, 0, 6);
  EXPECT_TRUE(ZQClipBoard::CanCopy(from));
  EXPECT_TRUE(ZQClipBoard::CanCut(from));
  ZQClipBoard::Copy(from);
  EXPECT_EQ("copied", ClipboardText(CF_TEXT));
  CMDISchemaView& to = *pTo->GetView();
  HWND hTo = Editor(*pTo, "");
  EXPECT_FALSE(ZQClipBoard::CanCopy(to));
  EXPECT_TRUE(ZQClipBoard::CanPaste(to));
  ZQClipBoard::Paste(to);
  char text[64] = "";
  GetWindowTextA(hTo, text, sizeof text);
  EXPECT_STREQ("copied", text);
  EXPECT_TRUE(ZQClipBoard::CanUndo(to));
  ZQClipBoard::Undo(to);
  GetWindowTextA(hTo, text, sizeof text);
  EXPECT_STREQ("", text);
  // Without an editor in focus nothing is offered.
  SetFocus(nullptr);
  EXPECT_FALSE(ZQClipBoard::CanPaste(to));
  EXPECT_FALSE(ZQClipBoard::CanUndo(to));
}

TEST_F(ClipboardTest, AllFieldsBetweenWindowsInThePrivateFormat)
{
  CQDKSchemaAdapter* pFrom = OpenIn(*session_, "Requests1", 1);
  CQDKSchemaAdapter* pTo = OpenIn(*session_, "Requests2", 1);
  ASSERT_TRUE(pFrom && pTo) << StatusText();
  CMDISchemaView& from = *pFrom->GetView();
  EXPECT_FALSE(ZQClipBoard::CanCopyAll(from));
  pFrom->SetFieldText(8, "shared");
  pFrom->SetFieldText(536870913, "12");
  ASSERT_TRUE(ZQClipBoard::CanCopyAll(from));
  ASSERT_TRUE(ZQClipBoard::CopyAll(from));
  // Other programs know the format by its name, and read the values.
  const UINT format = RegisterClipboardFormatA("ZQ32-Clipboard");
  EXPECT_EQ(ZQClipBoard::GetFormat(), format);
  char name[64] = "";
  GetClipboardFormatNameA(format, name, sizeof name);
  EXPECT_STREQ("ZQ32-Clipboard", name);
  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  EXPECT_EQ("\0018=shared\001536870913=12\001", ClipboardText(format));
  EXPECT_EQ("8=shared\r\n536870913=12\r\n", ClipboardText(CF_TEXT));
  CMDISchemaView& to = *pTo->GetView();
  ASSERT_TRUE(ZQClipBoard::CanPasteAll(to));
  ASSERT_TRUE(ZQClipBoard::PasteAll(to));
  EXPECT_EQ("shared", FieldTextOf(*pTo, 8));
  // A display window takes nothing.
  pTo->SetFieldText(8, "");
  pTo->SetWindowMode(2);
  EXPECT_FALSE(ZQClipBoard::CanPasteAll(to));
  EXPECT_FALSE(ZQClipBoard::PasteAll(to));
  EXPECT_EQ("", FieldTextOf(*pTo, 8));
}

TEST_F(ClipboardTest, TheMainWindowsEditCommandsActOnTheActiveWindow)
{
  CQDKSchemaAdapter* pFrom = OpenIn(*session_, "Requests1", 1);
  CQDKSchemaAdapter* pTo = OpenIn(*session_, "Requests2", 1);
  ASSERT_TRUE(pFrom && pTo) << StatusText();
  // The menu state of a command as the main window sets it.
  auto enabled = [&](UINT id) {
    mainframetest::RecordingCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(frame_, FALSE);
    return ui.enabled == 1;
  };
  // A field's editor: copied in one window, pasted in the other.
  HWND hFrom = Editor(*pFrom, "copied text");
  SendMessageA(hFrom, EM_SETSEL, 7, 11);
  EXPECT_TRUE(enabled(ID_EDIT_COPY));
  frame_->SendMessage(WM_COMMAND, ID_EDIT_COPY);
  EXPECT_EQ("text", ClipboardText(CF_TEXT));
  HWND hTo = Editor(*pTo, "");
  EXPECT_FALSE(enabled(ID_EDIT_COPY));
  EXPECT_TRUE(enabled(ID_EDIT_PASTE));
  frame_->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
  char text[64] = "";
  GetWindowTextA(hTo, text, sizeof text);
  EXPECT_STREQ("text", text);
  DestroyWindow(hFrom);
  DestroyWindow(hTo);
  // All fields: Copy All in one window, Paste All in the other; other
  // programs see the private format.
  pFrom->SetFieldText(8, "all of it");
  pFrom->GetView()->GetParentFrame()->ActivateFrame();
  EXPECT_TRUE(enabled(ID_FORM_COPY_ALL));
  frame_->SendMessage(WM_COMMAND, ID_FORM_COPY_ALL);
  EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatA("ZQ32-Clipboard")));
  pTo->GetView()->GetParentFrame()->ActivateFrame();
  EXPECT_TRUE(enabled(ID_FORM_PASTE_ALL));
  frame_->SendMessage(WM_COMMAND, ID_FORM_PASTE_ALL);
  EXPECT_EQ("all of it", FieldTextOf(*pTo, 8));
  // Not in a display window.
  pTo->SetWindowMode(2);
  EXPECT_FALSE(enabled(ID_FORM_PASTE_ALL));
}

}  // namespace zqclipboardtest
