// Fixture of the symbol tests: a root list that answers the window-wide
// questions itself, a nested windowless list, two stand-in symbols (a
// labelled data box, kind 12, and a text, kind 11) and a message-only window
// that records the messages symbols send to their form window.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "symbase.h"
#include "symlist.h"
#include "symsession.h"

namespace symtest {

class TestRoot : public SymbolList {
 public:
  explicit TestRoot(SymbolSession* session) : SymbolList(nullptr, session) {}
  int GetKind() override { return 13; }
  const char* GetFormName() override { return "Form"; }
  int GetDesignMode() override { return designMode; }
  HWND GetFormWindow() override { return form; }
  HWND GetHostWindow() override { return form; }
  SymbolBase* GetActiveSymbol() override { return active; }
  void SetActiveSymbol(SymbolBase* s) override { active = s; }
  BOOL IsSingleSelection() override { return FALSE; }
  BOOL IsRenderingToDC() override { return printing; }
  void FocusNextSymbol(SymbolBase* from, HWND, BOOL backward) override {
    tabbedFrom = from;
    tabbedBackward = backward;
  }
  BOOL OnChildShown(SymbolBase*, BOOL on) override {
    shown.push_back(on);
    return FALSE;
  }
  COLORREF GetBackgroundColor() override { return RGB(255, 255, 255); }
  int designMode = 0;
  BOOL printing = FALSE;
  HWND form = nullptr;
  SymbolBase* active = nullptr;
  SymbolBase* tabbedFrom = nullptr;
  BOOL tabbedBackward = FALSE;
  std::vector<BOOL> shown;  // the child-shown notifications, in order
};

// A windowless list inside the root (a page or group stand-in).
class TestList : public SymbolList {
 public:
  explicit TestList(SymbolList* parent) : SymbolList(parent, nullptr) {}
  int GetKind() override { return 13; }
};

class DataBox : public SymbolBase {
 public:
  DataBox(SymbolList* parent, const char* label, RECT bounds)
      : SymbolBase(parent, label, bounds, RECT{0, 0, 40, bounds.bottom - bounds.top},
                   RECT{41, 0, bounds.right - bounds.left, bounds.bottom - bounds.top}, RECT{}, RECT{}) {}
  int GetKind() override { return 12; }
  HWND GetWindow() override { return window; }
  BOOL HasMarks() const { return m_groupMark || m_tabStopMark; }
  HWND window = nullptr;
};

class Text : public SymbolBase {
 public:
  Text(SymbolList* parent, const char* label, RECT bounds) : SymbolBase(parent, label, bounds, RECT{}, RECT{}, RECT{}, RECT{}) {}
  int GetKind() override { return 11; }
};

// A session and a root with nothing in it.
struct RootFixture : ::testing::Test {
  SymbolSession session{GetModuleHandleA(nullptr)};
  TestRoot root{&session};
};

// A message-only window standing in for the form window: it keeps every
// WM_USER-range message it receives.
class MessageLog {
 public:
  struct Entry {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Entry& o) const { return message == o.message && wParam == o.wParam && lParam == o.lParam; }
  };

  MessageLog() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZqSymMessageLog";
    RegisterClassA(&wc);  // fails harmlessly when already registered
    hwnd = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, LONG_PTR(this));
  }
  ~MessageLog() { DestroyWindow(hwnd); }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  HWND hwnd = nullptr;
  std::vector<Entry> entries;

 private:
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<MessageLog*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (self && m >= WM_USER && m < 0x8000) self->entries.push_back({m, wp, lp});
    return DefWindowProcA(w, m, wp, lp);
  }
};

}  // namespace symtest
