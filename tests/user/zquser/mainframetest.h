// What the main window's tests share: an application object that records
// its message boxes instead of showing them, a main frame made as the
// start-up makes it, and the user-interface thread's loop run for a while
// or until something holds.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainframeres.h"
#include "testpaths.h"
#include "userapp.h"
#include "usermainframe.h"
#include "userprogram.h"

namespace mainframetest {

// Its profile is a file of the test program's own: the default, the
// program's name in the Windows folder, is shared by every test program
// of the batch running at once, and each rewrites it from what it read.
class RecordingApp : public CUserApp {
public:
  RecordingApp() : CUserApp(std::make_unique<CUserProgram>())
  {
    m_strProfileName = zqtest::ScratchPath("zq.ini").c_str();
    DeleteFileA(m_strProfileName);
  }
  std::vector<std::string> boxes;
  int answer = IDYES;
  int DoMessageBox(const char* text, UINT, UINT) override
  {
    boxes.emplace_back(text);
    return answer;
  }
};

// The state an update handler gives a command.
class RecordingCmdUI : public CCmdUI {
public:
  int enabled = -1;
  int checked = -1;
  std::string text;
  void Enable(BOOL on) override { enabled = on ? 1 : 0, m_bEnableChanged = TRUE; }
  void SetCheck(int check) override { checked = check; }
  void SetText(const char* t) override { text = t; }
};

inline void Pump(int ms)
{
  DWORD end = GetTickCount() + DWORD(ms);
  MSG msg;
  do {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  } while (int(end - GetTickCount()) > 0);
}

// Pumps until the condition holds; false when it did not within `ms`.
template <class Condition>
bool PumpUntil(Condition done, int ms = 8000)
{
  for (DWORD end = GetTickCount() + DWORD(ms); !done();) {
    if (int(end - GetTickCount()) <= 0)
      return false;
    Pump(20);
  }
  return true;
}

// The main frame as the start-up loads it, shown, as the application's
// main window (a test's own subclass when given).
template <class Frame = CUserMainFrame>
inline Frame* NewMainFrame(CWinApp& app)
{
  auto* frame = new Frame;
  // A frame that failed is gone already.
  if (!frame->LoadFrame(IDR_USER_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return nullptr;
  app.m_pMainWnd = frame;
  frame->SetWindowPos(nullptr, 0, 0, 900, 600, SWP_NOZORDER);
  frame->ShowWindow(SW_SHOW);
  frame->UpdateWindow();
  return frame;
}

// The window rectangle of a child in its parent's client coordinates.
inline RECT RectIn(HWND child, HWND parent)
{
  RECT rc;
  GetWindowRect(child, &rc);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// A test with the main frame shown and an application recording its boxes.
// Destroys the frame unless it is gone already, and drops the quit
// message its end posts.
inline void CloseMainFrame(CWinApp& app, CUserMainFrame* frame)
{
  if (app.m_pMainWnd)
    frame->DestroyWindow();
  MSG msg;
  PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

class MainFrameTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    frame_ = NewMainFrame(app_);
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override { CloseMainFrame(app_, frame_); }

  RecordingApp app_;
  CUserMainFrame* frame_ = nullptr;
};

}  // namespace mainframetest
