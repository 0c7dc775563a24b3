// Fixture of the shared dialogs' tests: the application object with its
// profile in a scratch file, message boxes recorded instead of shown (as
// the log display's tests record them), the recording stand-in for HTML
// Help, the thread's windows (threadwindows.h), and screenshots:
// runs leave <name>.bmp in the scratch folder; the <name>.png beside the
// tests are those pictures.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "afxwnd.h"
#include "testpaths.h"
#include "threadwindows.h"
#include "userapp.h"
#include "windowtext.h"
#include "zwutlshot.h"

namespace ctltest {

class TestUserApp : public CUserApp {
 public:
  TestUserApp() {
    m_strProfileName = zqtest::ScratchPath("zq.ini").c_str();
    DeleteFileA(m_strProfileName);
  }
  int DoMessageBox(const char* text, UINT type, UINT help) override {
    boxes.emplace_back(text);
    return showBoxes ? CWinApp::DoMessageBox(text, type, help) : answer;
  }
  std::vector<std::string> boxes;
  int answer = IDOK;
  // The program's own boxes are shown (and must be answered by the test).
  bool showBoxes = false;
};

// The last call HTML Help received, through the stand-in of the utility
// library's tests (loaded from its own folder).
struct HelpCall {
  UINT command = 0;
  std::string file;
  std::vector<DWORD> pairs;
};

inline HMODULE LoadHelpStub() {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string dir(exe);
  dir = dir.substr(0, dir.rfind('\\')) + "\\hhstub";
  SetDllDirectoryA(dir.c_str());
  HMODULE hh = LoadLibraryA("hhctrl.ocx");
  SetDllDirectoryA(nullptr);
  return hh;
}

// Command 0: no call since the last reset.
inline HelpCall LastHelpCall() {
  HelpCall call;
  HMODULE hh = GetModuleHandleA("hhctrl.ocx");
  using LastCall = UINT (*)(char*, int, DWORD*, int*);
  auto last = hh ? reinterpret_cast<LastCall>(GetProcAddress(hh, "StubLastCall")) : nullptr;
  if (!last) return call;
  char file[MAX_PATH] = "";
  std::vector<DWORD> pairs(4000);
  int count = int(pairs.size());
  call.command = last(file, sizeof file, pairs.data(), &count);
  call.file = file;
  pairs.resize(size_t(count));
  call.pairs = pairs;
  return call;
}

// This thread's windows, a modal window worked once it shows, and a
// window's text.
using zqtest::CancelAppear;
using zqtest::TextOf;
using zqtest::ThreadWindow;
using zqtest::ThreadWindows;
using zqtest::WhenWindowAppears;

// What a Save As dialog proposes: the text of its file name box and the
// folder it shows.
inline void SaveAsProposal(HWND dialog, std::string& name, std::string& folder) {
  char text[MAX_PATH] = "";
  GetDlgItemTextA(dialog, 0x47C, text, sizeof text);
  name = text;
  SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof text, LPARAM(text));
  folder = text;
}

// Dispatches the thread's waiting messages for `ms` milliseconds.
inline void Pump(int ms) {
  DWORD end = GetTickCount() + DWORD(ms);
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  } while (GetTickCount() < end);
}

// A screenshot of the window in the scratch folder; false when nothing was
// drawn (a single colour).
inline bool Shot(HWND wnd, const char* name) {
  int colours = 0;
  bool ok = zwutltest::SaveScreenshot(wnd, zqtest::ScratchPath(name).c_str(), &colours);
  printf("screenshot %s\n", zqtest::ScratchPath(name).c_str());
  return ok && colours > 1;
}

// A shown top-level window of the layer (an owner, a frame, a host).
inline bool CreateTopWindow(CWnd& wnd, const char* caption) {
  return wnd.CreateEx(0, AfxRegisterWndClass(0), caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 650, 350},
                      nullptr, 0);
}

// A list view's rows, each the texts of its first `columns` cells joined
// by "=".
inline std::vector<std::string> ListRows(HWND list, int columns) {
  std::vector<std::string> rows;
  const int count = int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::string row;
    for (int c = 0; c < columns; ++c) {
      char text[256] = "";
      LVITEMA item{};
      item.iSubItem = c;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(i), LPARAM(&item));
      row += (c ? "=" : "") + std::string(text);
    }
    rows.push_back(row);
  }
  return rows;
}

inline RECT ClientRectIn(HWND ctrl, HWND parent) {
  RECT rc;
  GetWindowRect(ctrl, &rc);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

}  // namespace ctltest
