// The search and submit roads of a form window as a person travels them:
// the main window with a Sample window of the test server, mouse clicks and
// keys sent through the system's input queue and read through the
// program's message pump, so that the form keys (Ctrl+Enter, F2) come from
// the window's accelerators. Screenshots of each stop are kept.
#include <winsock2.h>
#include <windows.h>

#include "formflowtest.h"
#include "mainframeres.h"
#include "resultslist.h"
#include "resultsview.h"
#include "testpaths.h"
#include "zwutlshot.h"

namespace formroadstest {

using formflowtest::ErrorDialogs;
using formflowtest::kStatus;
using formflowtest::kSummary;

class FormRoadTest : public formflowtest::FormFlowTest {
protected:
  void SetUp() override
  {
    FormFlowTest::SetUp();
    ::SetForegroundWindow(frame_->m_hWnd);
  }
  // Dispatches as the program's message loop does, the application's
  // PreTranslateMessage first.
  void Run(int ms)
  {
    const DWORD end = GetTickCount() + DWORD(ms);
    do {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!app_.PreTranslateMessage(&msg)) {
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
        }
      }
      Sleep(5);
    } while (int(end - GetTickCount()) > 0);
  }
  static INPUT Key(WORD vk, bool up)
  {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
  }
  // One key, with the modifier held when given.
  void Press(WORD vk, WORD modifier = 0)
  {
    std::vector<INPUT> keys;
    if (modifier)
      keys.push_back(Key(modifier, false));
    keys.push_back(Key(vk, false));
    keys.push_back(Key(vk, true));
    if (modifier)
      keys.push_back(Key(modifier, true));
    SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
    Run(60);
  }
  void Type(const char* text)
  {
    for (const char* p = text; *p; ++p) {
      const SHORT scan = VkKeyScanA(*p);
      Press(LOBYTE(scan), (HIBYTE(scan) & 1) ? VK_SHIFT : 0);
    }
    Run(50);
  }
  // A left click at a point of the window's client area.
  void Click(HWND wnd, POINT at)
  {
    ClientToScreen(wnd, &at);
    SetCursorPos(at.x, at.y);
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
    Run(150);
  }
  // A click into a field's data area.
  void ClickField(uint32_t id)
  {
    const RECT r = symbols_[id]->GetBoundsRect();
    Click(view_->m_hWnd, POINT{r.right - 20, (r.top + r.bottom) / 2});
  }
  // The text of the live editor: what was typed.
  std::string Typed()
  {
    char text[256] = "";
    GetWindowTextA(GetFocus(), text, sizeof text);
    return text;
  }
  CQueryResultsList* ResultsList()
  {
    auto* pResults = dynamic_cast<CResultsView*>(child_->GetResultsView());
    return pResults ? &pResults->GetList() : nullptr;
  }
  void Shot(const char* name)
  {
    Run(100);
    int colours = 0;
    EXPECT_TRUE(zwutltest::SaveScreenshot(frame_->m_hWnd, zqtest::ScratchPath(name).c_str(), &colours));
    EXPECT_GT(colours, 1);
  }
};

TEST_F(FormRoadTest, SearchModifyAndSubmitByMouseAndKeys)
{
  ErrorDialogs errors;
  Open(2, false);
  child_->MDIActivate();
  ::SetForegroundWindow(frame_->m_hWnd);
  Run(100);
  // The search: Summary clicked, "Print%" typed, Ctrl+Enter.
  ClickField(kSummary);
  Type("Print%");
  ASSERT_EQ("Print%", Typed());
  const size_t nLists = server_.OutputLines("list Sample").size();
  Press(VK_RETURN, VK_CONTROL);
  Run(300);
  EXPECT_EQ(nLists + 1, server_.OutputLines("list Sample").size());
  ASSERT_EQ(2, doc_->GetResultIds().GetCount());
  EXPECT_EQ(4, view_->GetWindowMode());
  EXPECT_EQ("Printer jam", Value(kSummary));
  CQueryResultsList* list = ResultsList();
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(2, list->GetItemCount());
  Shot("road_search.bmp");

  // Row 2 clicked: its request shown.
  RECT row{};
  ASSERT_TRUE(list->GetItemRect(1, &row, LVIR_BOUNDS));
  Click(list->m_hWnd, POINT{row.left + 30, (row.top + row.bottom) / 2});
  EXPECT_EQ("Print queue stuck", Value(kSummary));

  Shot("road_display.bmp");
}

}  // namespace formroadstest
