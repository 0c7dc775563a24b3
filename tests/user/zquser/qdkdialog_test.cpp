// The dialog form's frame run modally over a search window: its caption
// and frame, the workflow events it runs (through a recording runner), the
// windows it disables and enables again, and the edit keys that reach the
// main window.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dlgschema.h"
#include "formframetest.h"
#include "formhost.h"
#include "qdkdialog.h"
#include "testpaths.h"
#include "zwutlshot.h"

namespace qdkdialogtest {

using formframetest::During;
using formframetest::FormFrameTest;

// Records the events that reach the workflow; fails the listed ones once
// each (a refusal of each entry).
class RecordingRunner : public CFormEventRunner {
public:
  std::vector<FormEvent> events;
  std::vector<FormEvent> failOnce;
  // A window whose events are not recorded (the opener's own ticks).
  CMDIFormDoc* pIgnored = nullptr;
  bool RunEvent(CMDIFormDoc& doc, CActiveLinkEngine&, FormEvent event, CCSFieldInstance*) override
  {
    if (&doc == pIgnored)
      return true;
    events.push_back(event);
    for (auto it = failOnce.begin(); it != failOnce.end(); ++it)
      if (*it == event) {
        failOnce.erase(it);
        return false;
      }
    return true;
  }
  int Count(FormEvent event) const { return int(std::count(events.begin(), events.end(), event)); }
};

class QdkDialogTest : public FormFrameTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Colours\nfield 1 char Request ID\nfield 8 char Colour\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\nvuiprop 536870912 206 Pick a colour\ndefaultvui Main\n";
  }
  void SetUp() override
  {
    FormFrameTest::SetUp();
    if (HasFatalFailure())
      return;
    opener_ = OpenWindow("Requests1", 2);
    ASSERT_NE(opener_, nullptr) << StatusText();
    runner_.pIgnored = opener_->GetFormDocument();
    SetFormEventRunner(&runner_);
  }
  void TearDown() override
  {
    SetFormEventRunner(nullptr);
    formframetest::ClearSteps();
    FormFrameTest::TearDown();
  }
  bool Init(CQdkDialog& dlg, const char* pszForm, BOOL bCloseBox, CMDISchemaView* pOpener = nullptr)
  {
    return dlg.Init(qdk_.get(), pOpener ? pOpener : opener_->GetFormView(), "localhost", pszForm, nullptr, in_,
                    out_, bCloseBox, nullptr, "opener") != FALSE;
  }

  CUserChildFrame* opener_ = nullptr;
  RecordingRunner runner_;
  CZQFieldAssignList in_, out_;
};

TEST_F(QdkDialogTest, CaptionAndFrameFollowTheCloseBox)
{
  static const struct {
    const char* form;
    BOOL closeBox;
    const char* caption;
  } kCases[] = {{"Requests2", TRUE, "Requests2 (localhost)"},
                {"Requests2", FALSE, "Requests2 (localhost)"},
                {"Colours", TRUE, "Pick a colour (localhost)"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.form) + (c.closeBox ? " with close box" : " without"));
    CQdkDialog dlg;
    ASSERT_TRUE(Init(dlg, c.form, c.closeBox));
    std::string caption;
    DWORD style = 0;
    HANDLE icon = nullptr;
    BOOL mainEnabled = TRUE;
    During({[&] {
      char text[256];
      GetWindowTextA(dlg.m_hWnd, text, sizeof text);
      caption = text;
      style = dlg.GetStyle();
      icon = reinterpret_cast<HANDLE>(dlg.SendMessage(WM_GETICON, ICON_SMALL));
      mainEnabled = IsWindowEnabled(frame_->m_hWnd);
      dlg.PostMessage(WM_CLOSE);
      return 0;
    }});
    EXPECT_TRUE(dlg.RunModal());
    EXPECT_EQ(c.caption, caption);
    EXPECT_EQ(c.closeBox != FALSE, (style & WS_SYSMENU) != 0);
    EXPECT_EQ(c.closeBox != FALSE, icon != nullptr);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(mainEnabled);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_TRUE(IsWindowEnabled(frame_->m_hWnd));
  }
}

TEST_F(QdkDialogTest, FailingOpenLinksRunNothingMore)
{
  runner_.failOnce = {FormEvent::kWindowOpen};
  CQdkDialog dlg;
  ASSERT_TRUE(Init(dlg, "Requests2", TRUE));
  EXPECT_FALSE(dlg.RunModal());
  EXPECT_EQ((std::vector<FormEvent>{FormEvent::kWindowOpen}), runner_.events);
  EXPECT_EQ(nullptr, dlg.m_hWnd);
  EXPECT_TRUE(IsWindowEnabled(frame_->m_hWnd));
}

// "On Interval" every second; a refused "On Window Close" keeps the dialog
// and its timer; the next close ends it and the window below is active.
TEST_F(QdkDialogTest, IntervalRunsEverySecondAndARefusedCloseKeepsTheDialog)
{
  runner_.failOnce = {FormEvent::kWindowClose};
  CQdkDialog dlg;
  ASSERT_TRUE(Init(dlg, "Requests2", TRUE));
  int intervalsAtRefusal = -1;
  bool shownAfterRefusal = false;
  int colours = 0;
  During({[&] {
            zwutltest::SaveScreenshot(dlg.m_hWnd, zqtest::ScratchPath("qdkdialog.bmp").c_str(), &colours);
            return 2300;
          },
          [&] {
            dlg.PostMessage(WM_CLOSE);
            return 300;
          },
          [&] {
            intervalsAtRefusal = runner_.Count(FormEvent::kInterval);
            shownAfterRefusal = dlg.m_hWnd && IsWindowVisible(dlg.m_hWnd);
            return 1200;
          },
          [&] {
            dlg.PostMessage(WM_CLOSE);
            return 0;
          }});
  EXPECT_TRUE(dlg.RunModal());
  EXPECT_GT(colours, 2);
  EXPECT_EQ(2, intervalsAtRefusal);
  EXPECT_TRUE(shownAfterRefusal);
  // The timer went on after the refusal and stopped with the close.
  EXPECT_EQ(3, runner_.Count(FormEvent::kInterval));
  EXPECT_EQ(2, runner_.Count(FormEvent::kWindowClose));
  EXPECT_EQ(FormEvent::kWindowOpen, runner_.events.front());
  mainframetest::Pump(1200);
  EXPECT_EQ(3, runner_.Count(FormEvent::kInterval));
  EXPECT_EQ(frame_->m_hWnd, GetActiveWindow());
  EXPECT_EQ(opener_, frame_->MDIGetActive());
}

// Everything the dialogs disabled is enabled again: the main window, a
// modeless window of the main window and, for a dialog opened from a
// dialog, the first dialog's frame.
TEST_F(QdkDialogTest, EveryDisabledWindowIsEnabledAfterwards)
{
  HWND hModeless = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "tool", WS_POPUP | WS_VISIBLE, 700, 50, 100, 60,
                                   frame_->m_hWnd, nullptr, nullptr, nullptr);
  ASSERT_NE(hModeless, nullptr);
  CQdkDialog first;
  ASSERT_TRUE(Init(first, "Requests2", TRUE));
  struct Seen {
    BOOL main, modeless, first;
  } inFirst{}, inSecond{};
  BOOL secondRan = FALSE;
  During({[&] {
    inFirst = {IsWindowEnabled(frame_->m_hWnd), IsWindowEnabled(hModeless), IsWindowEnabled(first.m_hWnd)};
    CQdkDialog second;
    if (Init(second, "Colours", FALSE, first.GetDocument()->GetView())) {
      During({[&] {
        inSecond = {IsWindowEnabled(frame_->m_hWnd), IsWindowEnabled(hModeless), IsWindowEnabled(first.m_hWnd)};
        second.PostMessage(WM_CLOSE);
        return 0;
      }});
      secondRan = second.RunModal();
    }
    EXPECT_TRUE(IsWindowEnabled(first.m_hWnd));
    first.PostMessage(WM_CLOSE);
    return 0;
  }});
  EXPECT_TRUE(first.RunModal());
  EXPECT_TRUE(secondRan);
  EXPECT_FALSE(inFirst.main);
  EXPECT_FALSE(inFirst.modeless);
  EXPECT_TRUE(inFirst.first);
  EXPECT_FALSE(inSecond.main);
  EXPECT_FALSE(inSecond.modeless);
  EXPECT_FALSE(inSecond.first);
  EXPECT_TRUE(IsWindowEnabled(frame_->m_hWnd));
  EXPECT_TRUE(IsWindowEnabled(hModeless));
  DestroyWindow(hModeless);
}

TEST_F(QdkDialogTest, EditKeysReachTheMainWindow)
{
  CQdkDialog dlg;
  ASSERT_TRUE(Init(dlg, "Requests2", TRUE));
  BYTE saved[256];
  GetKeyboardState(saved);
  During({[&] {
            // The accelerators read the Control key's state of this thread.
            BYTE keys[256];
            memcpy(keys, saved, sizeof keys);
            keys[VK_CONTROL] |= 0x80;
            SetKeyboardState(keys);
            HWND hView = dlg.GetDocument()->GetView()->m_hWnd;
            PostMessageA(hView, WM_KEYDOWN, 'C', 1);
            return 200;
          },
          [&] {
            SetKeyboardState(saved);
            dlg.PostMessage(WM_CLOSE);
            return 0;
          }});
  EXPECT_TRUE(dlg.RunModal());
  EXPECT_EQ((std::vector<UINT>{ID_EDIT_COPY}), frame_->editCommands);
}

}  // namespace qdkdialogtest
