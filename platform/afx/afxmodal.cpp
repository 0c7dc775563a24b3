// Modal runs of windows that are not dialogs (a frame shown as a dialog):
// the loop, its end, the owner such a window gets, and the switching off
// of the main frame's modeless windows while it runs.
#include <map>

#include "afxapp.h"
#include "afxframe.h"

namespace {

// The state of each running modal loop (kept outside CWnd, whose size the
// DLLs that export classes derived from it rely on).
struct ModalState {
  BOOL continue_modal;
  int result;
};

std::map<const CWnd*, ModalState>& ModalStates() {
  static std::map<const CWnd*, ModalState> states;
  return states;
}

// Ends the loop's entry and answers its result.
int LeaveModalLoop(const CWnd* wnd, int result) {
  auto& states = ModalStates();
  if (auto it = states.find(wnd); it != states.end()) {
    result = it->second.result;
    states.erase(it);
  }
  return result;
}

}  // namespace

int CWnd::RunModalLoop(DWORD flags) {
  BOOL idle = TRUE;
  LONG idle_count = 0;
  BOOL show_idle = (flags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
  HWND parent = ::GetParent(m_hWnd);
  ModalStates()[this] = ModalState{TRUE, -1};
  CWinThread* thread = AfxGetThread();
  MSG msg{};
  for (;;) {
    // Idle work while the queue is empty.
    while (idle && !::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (show_idle) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        show_idle = FALSE;
      }
      if (!(flags & MLF_NOIDLEMSG) && parent && idle_count == 0)
        ::SendMessageA(parent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
      if ((flags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, LPARAM(idle_count++))) idle = FALSE;
    }
    // Messages while there are any.
    do {
      BOOL got;
      if (thread) {
        got = thread->PumpMessage();
      } else if ((got = ::GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
      if (!got) {
        // The outer loop must see the quit as well.
        ::PostQuitMessage(0);
        LeaveModalLoop(this, -1);
        return -1;
      }
      if (!ContinueModal()) return LeaveModalLoop(this, -1);
      idle = TRUE;
      idle_count = 0;
    } while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  }
}

BOOL CWnd::ContinueModal() {
  auto it = ModalStates().find(this);
  return it != ModalStates().end() && it->second.continue_modal;
}

void CWnd::EndModalLoop(int result) {
  auto it = ModalStates().find(this);
  if (it == ModalStates().end() || !it->second.continue_modal) return;
  it->second.result = result;
  it->second.continue_modal = FALSE;
  // Wakes a loop that waits for a message.
  ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
}

HWND CWnd::GetSafeOwner(HWND parent, HWND* top) {
  HWND wnd = parent;
  if (!wnd)
    if (CWnd* main = AfxGetMainWnd()) wnd = main->m_hWnd;
  while (wnd && (::GetWindowLongPtrA(wnd, GWL_STYLE) & WS_CHILD)) wnd = ::GetParent(wnd);
  // The outermost window above the owner (an owned popup's owner chain).
  HWND outer = wnd;
  for (HWND up = wnd; up; up = ::GetParent(up)) outer = up;
  if (!parent && wnd) wnd = ::GetLastActivePopup(wnd);
  if (top) {
    *top = nullptr;
    if (wnd && outer && outer != wnd && ::IsWindowEnabled(outer)) {
      *top = outer;
      ::EnableWindow(outer, FALSE);
    }
  }
  return wnd;
}

namespace {

struct ModelessSearch {
  HWND owner;
  std::vector<HWND>* found;
};

BOOL CALLBACK CollectModeless(HWND wnd, LPARAM lp) {
  auto* search = reinterpret_cast<ModelessSearch*>(lp);
  if (::GetWindow(wnd, GW_OWNER) == search->owner && ::IsWindowEnabled(wnd) && ::IsWindowVisible(wnd))
    search->found->push_back(wnd);
  return TRUE;
}

}  // namespace

void CFrameWnd::EnableModeless(BOOL enable) {
  if (!enable) {
    if (m_nModelessOff++ > 0) return;
    ModelessSearch search{m_hWnd, &m_modelessDisabled};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectModeless, reinterpret_cast<LPARAM>(&search));
    for (HWND wnd : m_modelessDisabled) ::EnableWindow(wnd, FALSE);
    return;
  }
  if (m_nModelessOff == 0 || --m_nModelessOff > 0) return;
  for (HWND wnd : m_modelessDisabled)
    if (::IsWindow(wnd)) ::EnableWindow(wnd, TRUE);
  m_modelessDisabled.clear();
}

void CWinApp::EnableModeless(BOOL enable) {
  CWnd* main = m_pMainWnd;
  if (main && main->m_hWnd && main->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
    static_cast<CFrameWnd*>(main)->EnableModeless(enable);
}
