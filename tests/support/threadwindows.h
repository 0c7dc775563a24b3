// The top-level windows of the calling thread, found as tests find the
// dialogs, boxes and pop-ups their code shows: other test programs running
// on the same display show windows of the same captions and classes, so
// only this thread's windows count. And a way to work a modal window from
// inside its loop once it shows.
#pragma once

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zqtest {

// Which of the thread's top-level windows to take; a field left unset
// takes any.
struct WindowQuery {
  const char* caption = nullptr;  // the whole caption
  const char* captionStart = nullptr;  // what the caption starts with
  const char* className = nullptr;  // case ignored, as the system ignores it
  HWND owner = nullptr;
  bool visible = false;  // only windows that show
};

inline bool Matches(HWND window, const WindowQuery& query) {
  if (query.visible && !IsWindowVisible(window)) return false;
  if (query.owner && GetWindow(window, GW_OWNER) != query.owner) return false;
  if (query.className) {
    char cls[256] = "";
    GetClassNameA(window, cls, sizeof cls);
    if (lstrcmpiA(cls, query.className) != 0) return false;
  }
  if (query.caption || query.captionStart) {
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    if (query.caption && strcmp(text, query.caption) != 0) return false;
    if (query.captionStart && strncmp(text, query.captionStart, strlen(query.captionStart)) != 0) return false;
  }
  return true;
}

// The thread's top-level windows the query takes, front first.
inline std::vector<HWND> ThreadWindows(const WindowQuery& query = {}) {
  struct Find {
    const WindowQuery& query;
    std::vector<HWND> found;
  } find{query, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Find*>(lp);
        if (Matches(window, f->query)) f->found.push_back(window);
        return TRUE;
      },
      LPARAM(&find));
  return find.found;
}

// The first of them, or null.
inline HWND ThreadWindow(const WindowQuery& query) {
  const std::vector<HWND> found = ThreadWindows(query);
  return found.empty() ? nullptr : found.front();
}
inline HWND ThreadWindow(const char* caption) { return ThreadWindow({.caption = caption}); }

// Runs `fn` with the thread's first shown window captioned `caption` once
// it appears (a modal dialog, from inside its loop), looked for every
// 30 ms from a thread timer. One at a time: a second call replaces the
// first.
struct PendingWindow {
  std::string caption;
  std::function<void(HWND)> fn;
  UINT_PTR timer = 0;
};
inline PendingWindow& Pending() {
  static PendingWindow pending;
  return pending;
}
inline void CancelAppear() {
  if (Pending().timer) KillTimer(nullptr, Pending().timer);
  Pending() = {};
}
inline void WhenWindowAppears(const char* caption, std::function<void(HWND)> fn) {
  CancelAppear();
  Pending().caption = caption;
  Pending().fn = std::move(fn);
  Pending().timer = SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR, DWORD) {
    HWND found = ThreadWindow({.caption = Pending().caption.c_str(), .visible = true});
    if (!found) return;
    auto fn = std::move(Pending().fn);
    CancelAppear();
    fn(found);
  });
}

}  // namespace zqtest
