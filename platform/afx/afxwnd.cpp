// The layer's window procedure, window creation and subclassing, and the
// default dispatch of CWnd.
//
// Creation: CreateEx installs a thread-local CBT hook for the duration of the
// call; the first window created on the thread is the new one, and the hook
// subclasses it before it receives its first message. Dialogs and MDI
// children are caught the same way.
#include "afxwnd.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>

#include "afxframe.h"
#include "afxmenu.h"
#include "afxmod.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// The object of each hooked window. Every message looks its window up, so
// the map lives in the process: a window property costs a call to the
// window server each time. Any thread may look a window up.
class CPermanentMap {
public:
  CWnd* Find(HWND hwnd) {
    AcquireSRWLockShared(&m_lock);
    const auto it = m_map.find(hwnd);
    CWnd* w = it == m_map.end() ? nullptr : it->second;
    ReleaseSRWLockShared(&m_lock);
    return w;
  }
  void Set(HWND hwnd, CWnd* w) {
    AcquireSRWLockExclusive(&m_lock);
    m_map[hwnd] = w;
    ReleaseSRWLockExclusive(&m_lock);
  }
  void Remove(HWND hwnd) {
    AcquireSRWLockExclusive(&m_lock);
    m_map.erase(hwnd);
    ReleaseSRWLockExclusive(&m_lock);
  }

private:
  SRWLOCK m_lock = SRWLOCK_INIT;
  std::unordered_map<HWND, CWnd*> m_map;
};

CPermanentMap& PermanentMap() {
  static CPermanentMap map;
  return map;
}

thread_local CWnd* t_pending = nullptr;
thread_local HHOOK t_hook = nullptr;

}  // namespace

// Lets the creation hook reach CWnd's private Hook.
struct AfxHookAccess {
  static void Hook(CWnd* w, HWND hwnd) { w->Hook(hwnd); }
};

namespace {

LRESULT CALLBACK CbtHook(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND && t_pending) {
    CWnd* w = t_pending;
    t_pending = nullptr;
    AfxHookAccess::Hook(w, reinterpret_cast<HWND>(wp));
  }
  return CallNextHookEx(t_hook, code, wp, lp);
}

void ReportException(const char* what) {
  CString text = "An unexpected error occurred: ";
  text += what;
  AfxMessageBox(text, MB_ICONSTOP);
}

}  // namespace

namespace afx_internal {

// Catches the next window created on this thread for `wnd` (dialogs).
void HookWindowCreate(CWnd* wnd) {
  t_pending = wnd;
  if (!t_hook) t_hook = SetWindowsHookExA(WH_CBT, CbtHook, nullptr, GetCurrentThreadId());
}

bool UnhookWindowCreate() {
  const bool taken = !t_pending;
  t_pending = nullptr;
  if (t_hook) UnhookWindowsHookEx(t_hook);
  t_hook = nullptr;
  return taken;
}

}  // namespace afx_internal

CPaintDC::CPaintDC(CWnd* wnd) : m_ps{}, hwnd_(wnd->GetPrintDC() ? nullptr : wnd->m_hWnd) {
  m_hDC = hwnd_ ? BeginPaint(hwnd_, &m_ps) : wnd->GetPrintDC();
}

CPaintDC::~CPaintDC() {
  if (hwnd_) EndPaint(hwnd_, &m_ps);
}

CWnd::~CWnd() {
  if (m_hWnd && m_pfnSuper) ::DestroyWindow(m_hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  return hwnd ? PermanentMap().Find(hwnd) : nullptr;
}

void CWnd::Hook(HWND hwnd) {
  m_hWnd = hwnd;
  PermanentMap().Set(hwnd, this);
  m_pfnSuper = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
}

void CWnd::Unhook() {
  if (!m_hWnd) return;
  PermanentMap().Remove(m_hWnd);
  if (m_pfnSuper) SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  m_hWnd = nullptr;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!hwnd || FromHandlePermanent(hwnd)) return FALSE;
  Hook(hwnd);
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) { return SubclassWindow(::GetDlgItem(parent->m_hWnd, int(id))); }

HWND CWnd::UnsubclassWindow() {
  HWND h = m_hWnd;
  Unhook();
  return h;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
  return TRUE;
}

BOOL CWnd::CreateEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* param) {
  CREATESTRUCTA cs{};
  cs.dwExStyle = ex_style;
  cs.lpszClass = class_name;
  cs.lpszName = window_name;
  cs.style = LONG(style);
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.hwndParent = parent ? parent->m_hWnd : nullptr;
  cs.hMenu = reinterpret_cast<HMENU>(UINT_PTR(id));
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = param;
  if (!PreCreateWindow(cs)) return FALSE;
  afx_internal::HookWindowCreate(this);
  HWND hwnd = CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, DWORD(cs.style), cs.x, cs.y, cs.cx,
                              cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  afx_internal::UnhookWindowCreate();
  return hwnd != nullptr;
}

BOOL CWnd::Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* context) {
  return CreateEx(0, class_name, window_name, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::DestroyWindow() { return m_hWnd && ::DestroyWindow(m_hWnd); }

CString CWnd::GetWindowText() const {
  int n = GetWindowTextLengthA(m_hWnd);
  std::string buf(size_t(n) + 1, '\0');
  ::GetWindowTextA(m_hWnd, buf.data(), n + 1);
  buf.resize(strlen(buf.c_str()));
  return CString(buf);
}

CString CWnd::GetDlgItemText(int id) const {
  HWND item = GetDlgItem(id);
  int n = GetWindowTextLengthA(item);
  std::string buf(size_t(n) + 1, '\0');
  ::GetWindowTextA(item, buf.data(), n + 1);
  buf.resize(strlen(buf.c_str()));
  return CString(buf);
}

CFrameWnd* CWnd::GetParentFrame() const {
  for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
    CWnd* w = FromHandlePermanent(h);
    if (w && w->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(w);
  }
  return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
  CFrameWnd* frame = GetParentFrame();
  while (frame && frame->GetParentFrame()) frame = frame->GetParentFrame();
  return frame;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
  return ::MessageBoxA(m_hWnd, text, caption ? caption : "", type);
}

void CWnd::CenterWindow() {
  RECT rc, owner;
  GetWindowRect(&rc);
  // Over the parent or owner while it shows, else over the work area; kept
  // inside the work area of the owner's monitor either way.
  HWND parent = ::GetParent(m_hWnd);
  if (parent && (!::IsWindowVisible(parent) || ::IsIconic(parent))) parent = nullptr;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(parent ? parent : m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  if (parent) ::GetWindowRect(parent, &owner);
  else owner = work;
  const LONG width = rc.right - rc.left, height = rc.bottom - rc.top;
  LONG x = owner.left + ((owner.right - owner.left) - width) / 2;
  LONG y = owner.top + ((owner.bottom - owner.top) - height) / 2;
  x = std::max(work.left, std::min(work.right - width, x));
  y = std::max(work.top, std::min(work.bottom - height, y));
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CWnd::Default() { return DefWindowProc(m_current.msg, m_current.wp, m_current.lp); }

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (m_pfnSuper) return CallWindowProcA(m_pfnSuper, m_hWnd, msg, wp, lp);
  return ::DefWindowProcA(m_hWnd, msg, wp, lp);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  const HWND hwnd = m_hWnd;
  CurrentMsg saved = m_current;
  m_current = {msg, wp, lp};
  LRESULT result = 0;
  if (!OnWndMsg(msg, wp, lp, &result)) result = DefWindowProc(msg, wp, lp);
  // The handler may have destroyed the window and deleted this object with
  // it (a frame closing itself, a control let go by its owner): only an
  // object still hooked to its window is written to again.
  if (FromHandlePermanent(hwnd) == this) m_current = saved;
  return result;
}

BOOL CWnd::OnWndMsg(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  if (msg == WM_COMMAND) {
    if (!OnCommand(wp, lp)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (msg == WM_NOTIFY) return OnNotify(wp, lp, result);
  if (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) {
    // A control that answers its own colour request comes first.
    CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lp));
    if (child && child != this && child->OnChildNotify(msg, wp, lp, result)) return TRUE;
  }
  if (msg == WM_DRAWITEM && wp) {
    // An owner-drawn control draws its own items.
    CWnd* child = FromHandlePermanent(reinterpret_cast<DRAWITEMSTRUCT*>(lp)->hwndItem);
    if (child && child != this && child->OnChildNotify(msg, wp, lp, result)) return TRUE;
  }
  if (msg == WM_PRINTCLIENT) {
    // The paint handler draws into the given DC (WM_PRINT reaches here
    // through DefWindowProc).
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_PAINT, 0, 0);
    if (!e) return FALSE;
    e->pfn(this, 0, 0, nullptr);
    *result = 0;
    return TRUE;
  }
  if (const AFX_MSGMAP_ENTRY* e = FindEntry(msg, 0, 0)) {
    *result = e->pfn(this, wp, lp, nullptr);
    return TRUE;
  }
  if ((msg == WM_MEASUREITEM || msg == WM_DRAWITEM) && !wp && CMenu::OnOwnerDraw(msg, lp)) {
    *result = TRUE;
    return TRUE;
  }
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wp, LPARAM lp) {
  UINT id = LOWORD(wp);
  int code = HIWORD(wp);
  HWND ctrl = reinterpret_cast<HWND>(lp);
  if (ctrl) {
    LRESULT ignored = 0;
    CWnd* child = FromHandlePermanent(ctrl);
    if (child && child != this && child->OnChildNotify(WM_COMMAND, wp, lp, &ignored)) return TRUE;
  } else {
    code = CN_COMMAND;  // menus and accelerators
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lp, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  CWnd* child = FromHandlePermanent(hdr->hwndFrom);
  if (child && child != this && child->OnChildNotify(WM_NOTIFY, 0, lp, result)) return TRUE;
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_NOTIFY, hdr->code, UINT(hdr->idFrom));
  if (!e) return FALSE;
  *result = 0;
  e->pfn(this, 0, lp, result);
  return TRUE;
}

BOOL CWnd::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  if (msg == WM_COMMAND) {
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wp), 0);
    if (!e) return FALSE;
    e->pfn(this, wp, lp, nullptr);
    return TRUE;
  }
  if (msg == WM_NOTIFY) {
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<NMHDR*>(lp)->code, 0);
    if (!e) return FALSE;
    *result = 0;
    // A plain entry answers true; an _EX entry answers whether the parent is done.
    return BOOL(e->pfn(this, 0, lp, result));
  }
  return FALSE;
}

int CWnd::OnCreate(LPCREATESTRUCTA) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSetFocus(HWND) { Default(); }

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  CWnd* w = CWnd::FromHandlePermanent(hwnd);
  if (!w) return DefWindowProcA(hwnd, msg, wp, lp);
  LRESULT result = 0;
  try {
    result = w->WindowProc(msg, wp, lp);
  } catch (const std::exception& e) {
    ReportException(e.what());
  } catch (...) {
    ReportException("unknown exception");
  }
  if (msg == WM_NCDESTROY) {
    // The window is gone: forget it before the object may delete itself.
    w->Unhook();
    w->PostNcDestroy();
  }
  return result;
}

const char* AfxRegisterWndClass(UINT class_style, HCURSOR cursor, HBRUSH background, HICON icon) {
  static thread_local char name[96];
  wsprintfA(name, "ZQAfx:%x:%p:%p:%p", class_style, cursor, background, icon);
  WNDCLASSA wc{};
  if (GetClassInfoA(AfxGetInstanceHandle(), name, &wc)) return name;
  wc.style = class_style;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hCursor = cursor ? cursor : LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.hIcon = icon;
  wc.lpszClassName = name;
  RegisterClassA(&wc);
  return name;
}
