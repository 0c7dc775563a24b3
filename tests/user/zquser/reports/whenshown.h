// WhenShown: while it lives, runs a step once on the first visible window
// of this thread with the caption, polling while a modal loop waits.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class WhenShown {
public:
  WhenShown(const char* pszCaption, std::function<void(HWND)> step) : m_caption(pszCaption), m_step(std::move(step))
  {
    s_self = this;
    m_timer = SetTimer(nullptr, 0, 50, Tick);
  }
  ~WhenShown()
  {
    KillTimer(nullptr, m_timer);
    s_self = nullptr;
  }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
  {
    HWND hWindow = s_self ? FindWindowA(nullptr, s_self->m_caption.c_str()) : nullptr;
    if (!hWindow || !IsWindowVisible(hWindow) || s_self->m_bDone)
      return;
    s_self->m_bDone = true;
    s_self->m_step(hWindow);
  }
  static inline WhenShown* s_self = nullptr;
  std::string m_caption;
  std::function<void(HWND)> m_step;
  UINT_PTR m_timer = 0;
  bool m_bDone = false;
};

