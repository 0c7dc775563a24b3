// The prompt bar at the bottom of a frame: the scroll bar by line count,
// icons by message kind, the locked and workflow flags, the button queue
// (a label queued twice keeps one button, ids unique in 9001 to 9010, an
// eleventh refused, clicks reaching their action), the four layouts, the
// field identity of development mode, and "Hide Prompt" reaching the
// frame. Runs leave promptbar_layout0.bmp to promptbar_layout3.bmp in the
// scratch folder (the .png files beside this file are such, converted).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "bannertest.h"
#include "ctlbarres.h"
#include "promptbar.h"
#include "zwutlshot.h"

namespace promptbartest {

// The frame of the bar: records the commands the bar sends it.
class PromptFrame : public bannertest::TopWindow {
 public:
  std::vector<UINT> commands;

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_COMMAND && !lp) commands.push_back(LOWORD(wp));
    return CWnd::WindowProc(msg, wp, lp);
  }
};

std::vector<std::string> g_clicked;
void Clicked(CPromptBar* bar) {
  g_clicked.push_back(bar->GetButtonCount() ? "clicked" : "clicked, no buttons");
}
void Other(CPromptBar*) { g_clicked.push_back("other"); }

class PromptBar : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame.CreateTop(560, 200, "Prompt bar"));
    ASSERT_TRUE(bar.Create(&frame, CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP));
    bar.InitialUpdate();
    g_clicked.clear();
  }
  void TearDown() override {
    if (frame.m_hWnd) frame.DestroyWindow();
  }
  bool HasScrollBar() { return (GetWindowLongA(bar.GetTextBox().m_hWnd, GWL_STYLE) & WS_VSCROLL) != 0; }
  // A guide's two buttons under a message, in `layout`.
  void GuideButtons(const char* message, int layout) {
    bar.SetMessage(message, 1);
    bar.BeginUpdate();
    bar.AddButton("Continue", Clicked);
    bar.AddButton("Exit Guide", Other);
    bar.SetLayout(layout);
    bar.EndUpdate();
  }
  RECT ChildRect(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, bar.m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  PromptFrame frame;
  CPromptBar bar;
};

TEST_F(PromptBar, DockedAtTheFrameBottom) {
  RECT frameClient, rc;
  frame.GetClientRect(&frameClient);
  rc = ChildRect(bar.m_hWnd);
  MapWindowPoints(bar.m_hWnd, frame.m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(frameClient.bottom, rc.bottom);
  EXPECT_EQ(frameClient.right, rc.right);
  EXPECT_EQ(AFX_IDW_PROMPT_BAR, bar.GetDlgCtrlID());
  EXPECT_GT(bar.GetMargin(), 0);
}

TEST_F(PromptBar, ScrollBarFromFiveLines) {
  static const struct {
    const char* text;
    bool scroll;
  } kCases[] = {{"one", false}, {"1\r\n2\r\n3\r\n4", false}, {"1\r\n2\r\n3\r\n4\r\n5", true}, {"", false},
                {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    bar.SetMessage(c.text, 0);
    EXPECT_EQ(c.scroll, HasScrollBar());
    EXPECT_STREQ(c.text, bar.GetTextBox().GetWindowText());
  }
}

TEST_F(PromptBar, IconsByKindAndTheFlags) {
  CStatic icon;
  icon.Attach(bar.GetDlgItem(IDC_PROMPT_ICON));
  static const struct {
    const char* text;
    int kind, storedKind;
    LPCSTR icon;  // null: none
  } kCases[] = {{"note", 0, 0, IDI_ASTERISK},     {"warn", 1, 1, IDI_EXCLAMATION}, {"error", 2, 2, IDI_HAND},
                {"again", 5, 5, IDI_ASTERISK},    {"keeps", 9, 9, IDI_ASTERISK},   {"none", -3, -3, nullptr},
                {"", 2, -1, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    bar.SetMessage(c.text, c.kind);
    EXPECT_EQ(c.storedKind, bar.GetIconKind());
    EXPECT_EQ(c.icon ? LoadIconA(nullptr, c.icon) : nullptr, icon.GetIcon());
  }
  icon.Detach();
  bar.SetMessage("kept", 0);
  bar.SetLockedFlag(TRUE);
  bar.SetMessage("ignored", 0);
  EXPECT_STREQ("kept", bar.GetTextBox().GetWindowText());
  bar.SetLockedFlag(FALSE);
  bar.SetWorkflowFlag(TRUE);
  bar.ClearMessage();
  EXPECT_STREQ("kept", bar.GetTextBox().GetWindowText());
  bar.ShowFieldHelpText("help", FALSE, "Label", "Name", 8);
  EXPECT_STREQ("kept", bar.GetTextBox().GetWindowText());
  bar.SetWorkflowFlag(FALSE);
  bar.ClearMessage();
  EXPECT_STREQ("", bar.GetTextBox().GetWindowText());
  bar.SetMessage("x", 0);
  bar.SetMessageFromResource(65000);
  EXPECT_STREQ("", bar.GetTextBox().GetWindowText());
}

TEST_F(PromptBar, ALabelQueuedTwiceKeepsOneButton) {
  bar.BeginUpdate();
  EXPECT_TRUE(bar.AddButton("Continue", Clicked));
  EXPECT_FALSE(bar.AddButton("Continue", Clicked));
  EXPECT_EQ(0, bar.GetButtonCount());
  bar.EndUpdate();
  ASSERT_EQ(1, bar.GetButtonCount());
  EXPECT_FALSE(bar.AddButton("Continue", Clicked));
  EXPECT_FALSE(bar.AddButton(nullptr, Clicked));
  EXPECT_FALSE(bar.AddButton("No action", nullptr));
  EXPECT_FALSE(bar.RemoveButton("Unknown"));
  bar.BeginUpdate();
  EXPECT_TRUE(bar.RemoveButton("Continue"));
  EXPECT_FALSE(bar.RemoveButton("Continue"));
  bar.EndUpdate();
  EXPECT_EQ(0, bar.GetButtonCount());
}

TEST_F(PromptBar, ButtonIdsStayUniqueAndClicksFindTheirAction) {
  ASSERT_TRUE(bar.AddButton("A", Other));
  ASSERT_TRUE(bar.AddButton("B", Other));
  ASSERT_TRUE(bar.AddButton("C", Other));
  EXPECT_EQ(9001, bar.GetButton(0)->GetDlgCtrlID());
  EXPECT_EQ(9003, bar.GetButton(2)->GetDlgCtrlID());
  // Removing a middle button and adding one gives back its id, not C's.
  ASSERT_TRUE(bar.RemoveButton("B"));
  ASSERT_TRUE(bar.AddButton("D", Clicked));
  ASSERT_EQ(3, bar.GetButtonCount());
  EXPECT_EQ(9002, bar.GetButton(2)->GetDlgCtrlID());
  CButton* d = bar.GetButton(2);
  bar.SendMessage(WM_COMMAND, MAKEWPARAM(d->GetDlgCtrlID(), BN_CLICKED), LPARAM(d->m_hWnd));
  ASSERT_EQ(1u, g_clicked.size());
  EXPECT_EQ("clicked", g_clicked[0]);
  // Ten buttons fill 9001 to 9010; an eleventh is refused.
  bar.RemoveAllButtons();
  EXPECT_EQ(0, bar.GetButtonCount());
  bar.BeginUpdate();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(bar.AddButton(std::to_string(i).c_str(), Other)) << i;
  EXPECT_FALSE(bar.AddButton("eleventh", Other));
  bar.EndUpdate();
  ASSERT_EQ(10, bar.GetButtonCount());
  std::vector<int> ids;
  for (int i = 0; i < 10; ++i) ids.push_back(bar.GetButton(i)->GetDlgCtrlID());
  std::sort(ids.begin(), ids.end());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(9001 + i, ids[size_t(i)]);
  // A batch that removes one frees room for one more.
  bar.BeginUpdate();
  EXPECT_TRUE(bar.RemoveButton("3"));
  EXPECT_TRUE(bar.AddButton("eleventh", Other));
  EXPECT_FALSE(bar.AddButton("twelfth", Other));
  bar.EndUpdate();
  EXPECT_EQ(10, bar.GetButtonCount());
}

TEST_F(PromptBar, LayoutTwoPutsAColumnAtTheRight) {
  GuideButtons("Press Continue to go on with the guide, or Exit to leave it.", 2);
  const RECT first = ChildRect(bar.GetButton(0)->m_hWnd), second = ChildRect(bar.GetButton(1)->m_hWnd);
  const RECT text = ChildRect(bar.GetTextBox().m_hWnd);
  RECT client;
  bar.GetClientRect(&client);
  const int m = bar.GetMargin();
  EXPECT_EQ(first.left, second.left);
  EXPECT_EQ(first.right - first.left, second.right - second.left) << "both as wide as the widest label";
  EXPECT_EQ(4, second.top - first.bottom);
  EXPECT_EQ(m, first.top);
  EXPECT_EQ(client.right - m, first.right);
  EXPECT_EQ(first.left - 8, text.right);
  EXPECT_EQ(m + 40, text.left);
  // Out of range or unchanged layouts change nothing.
  bar.SetLayout(4);
  EXPECT_EQ(2, bar.GetLayout());
}

TEST_F(PromptBar, FourLayoutsDrawn) {
  GuideButtons("Line one of a workflow message.\r\nLine two.", 0);
  for (int layout = 3; layout >= 0; --layout) {
    SCOPED_TRACE(layout);
    bar.SetLayout(layout);
    RedrawWindow(bar.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const RECT text = ChildRect(bar.GetTextBox().m_hWnd), button = ChildRect(bar.GetButton(0)->m_hWnd);
    RECT overlap;
    EXPECT_FALSE(IntersectRect(&overlap, &text, &button)) << "the text box leaves the buttons free";
    int colours = 0;
    const std::string path = "promptbar_layout" + std::to_string(layout) + ".bmp";
    EXPECT_TRUE(zwutltest::SaveScreenArea(bar.m_hWnd, 0, path.c_str(), &colours));
    EXPECT_GT(colours, 3);
  }
}

TEST_F(PromptBar, DevelopmentModeIdentity) {
  static const struct {
    const char *label, *name;
    long id;
    const char* expected;
  } kCases[] = {
      {"Short Description", "Short Description", 8, "Field name: Short Description   Field Id: 8   "},
      {"", "Status", 7, "Field name: Status   Field Id: 7   "},
      {"", "BLANK_LABEL12", 536870913, "Field name: id=536870913   Field Id: 536870913   "},
      {"", "BLANK_LABEL", 5, "Field name: id=5   Field Id: 5   "},
      {"", "BLANK_LABELx1", 6, "Field name: BLANK_LABELx1   Field Id: 6   "},
      {"Shown", "BLANK_LABEL3", 3, "Field name: Shown   Field Id: 3   "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.expected, CPromptBar::FieldIdentity(c.label, c.name, c.id));
  }
  bar.ShowFieldHelpText("Line one\nLine two\1Line three", TRUE, "", "BLANK_LABEL4", 4);
  EXPECT_STREQ("Field name: id=4   Field Id: 4   Line one\r\nLine two\r\nLine three", bar.GetTextBox().GetWindowText());
  EXPECT_EQ(0, bar.GetIconKind());
  bar.ShowFieldHelpText("Plain", FALSE, "Label", "Name", 4);
  EXPECT_STREQ("Plain", bar.GetTextBox().GetWindowText());
}

TEST_F(PromptBar, HidePromptReachesTheFrame) {
  // The context menu offers "Hide Prompt"; choosing it sends 7347 to the frame.
  static std::string s_item;
  static HWND s_bar;
  s_item.clear();
  s_bar = bar.m_hWnd;
  HHOOK hook = SetWindowsHookExA(
      WH_CALLWNDPROC,
      [](int code, WPARAM wp, LPARAM lp) -> LRESULT {
        const auto* m = reinterpret_cast<const CWPSTRUCT*>(lp);
        if (code == HC_ACTION && m->message == WM_INITMENUPOPUP && m->hwnd == s_bar) {
          char text[64] = "";
          GetMenuStringA(reinterpret_cast<HMENU>(m->wParam), 0, text, sizeof text, MF_BYPOSITION);
          s_item = text;
          PostMessageA(s_bar, WM_KEYDOWN, VK_DOWN, 0);
          PostMessageA(s_bar, WM_KEYDOWN, VK_RETURN, 0);
        }
        return CallNextHookEx(nullptr, code, wp, lp);
      },
      nullptr, GetCurrentThreadId());
  bar.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ("Hide Prompt", s_item);
  ASSERT_EQ(1u, frame.commands.size());
  EXPECT_EQ(UINT(ID_TOGGLE_PROMPT), frame.commands[0]);
  // While the workflow owns the bar there is no menu.
  s_item.clear();
  bar.SetWorkflowFlag(TRUE);
  bar.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
  EXPECT_EQ("", s_item);
  UnhookWindowsHookEx(hook);
}

}  // namespace promptbartest
