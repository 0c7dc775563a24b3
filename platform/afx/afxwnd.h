// CWnd: a window and its message map. A CWnd that created or subclassed its
// window receives the window's messages through the layer's one window
// procedure, which finds the object from a window property set at creation
// and cleared at WM_NCDESTROY, and catches every exception a handler throws.
// A CWnd that only attached a handle views it and receives nothing.
//
// Unhandled messages go to DefWindowProc: the window procedure that was in
// place before the layer subclassed the window (the class's own for controls,
// DefWindowProc for the layer's classes; frames and MDI children override it).
#pragma once

#include <windows.h>

#include "afxapi.h"
#include "afxmsg.h"
#include "afxstr.h"

// The framework's command-help message: help on a command (wParam 0
// while a menu is tracked, else the command's help id); nonzero when
// handled.
constexpr UINT WM_COMMANDHELP = 0x0365;

class CFrameWnd;

// Flags of CWnd::RunModalLoop: no WM_ENTERIDLE to the parent, no
// WM_KICKIDLE to the window, show the window when the queue first empties.
constexpr DWORD MLF_NOIDLEMSG = 0x0001;
constexpr DWORD MLF_NOKICKIDLE = 0x0002;
constexpr DWORD MLF_SHOWONIDLE = 0x0004;
// Sent to a window in a modal loop while the queue is empty (wParam
// MSGF_DIALOGBOX, lParam the idle count); nonzero asks for more.
constexpr UINT WM_KICKIDLE = 0x036A;

// A device context the caller does not own (painting and drawing steps).
class AFX_API CDC {
 public:
  HDC m_hDC = nullptr;
  explicit CDC(HDC dc = nullptr) : m_hDC(dc) {}
  HDC GetSafeHdc() const { return m_hDC; }

  int SaveDC() { return ::SaveDC(m_hDC); }
  BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
  HGDIOBJ SelectObject(HGDIOBJ obj) { return ::SelectObject(m_hDC, obj); }
  COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
  COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  void FillSolidRect(const RECT& rc, COLORREF c) {
    COLORREF old = ::SetBkColor(m_hDC, c);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
  }
  int DrawText(const char* text, RECT* rc, UINT format) { return ::DrawTextA(m_hDC, text, -1, rc, format); }
  SIZE GetTextExtent(const char* text) const {
    SIZE size{};
    ::GetTextExtentPoint32A(m_hDC, text, lstrlenA(text), &size);
    return size;
  }
  int IntersectClipRect(const RECT& rc) { return ::IntersectClipRect(m_hDC, rc.left, rc.top, rc.right, rc.bottom); }
  BOOL DrawFocusRect(const RECT& rc) { return ::DrawFocusRect(m_hDC, &rc); }
  BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
  int SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
  BOOL MoveTo(int x, int y) { return ::MoveToEx(m_hDC, x, y, nullptr); }
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
  BOOL Rectangle(const RECT& rc) { return ::Rectangle(m_hDC, rc.left, rc.top, rc.right, rc.bottom); }
  int FillRect(const RECT& rc, HBRUSH brush) { return ::FillRect(m_hDC, &rc, brush); }
  BOOL BitBlt(int x, int y, int cx, int cy, HDC src, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, cx, cy, src, sx, sy, rop);
  }
  BOOL TextOut(int x, int y, const char* text, int count) { return ::TextOutA(m_hDC, x, y, text, count); }
  // Tabs expanded to the given stops (none: every eight average character
  // widths); the width and height of the line drawn.
  SIZE TabbedTextOut(int x, int y, const char* text, int count, int tab_count, const int* tabs, int origin) {
    const LONG extent =
        ::TabbedTextOutA(m_hDC, x, y, text, count, tab_count, const_cast<int*>(tabs), origin);
    return SIZE{LOWORD(extent), HIWORD(extent)};
  }
  BOOL GetTextMetrics(TEXTMETRICA* tm) const { return ::GetTextMetricsA(m_hDC, tm); }
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
  POINT SetWindowOrg(int x, int y) {
    POINT old{};
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return old;
  }

  // A printer's context: the object takes a handle it owns (Attach) and
  // gives it up (Detach) or deletes it (DeleteDC). The document runs from
  // StartDoc to EndDoc, or to AbortDoc; the abort procedure is asked
  // between pages whether to go on.
  BOOL CreateDC(const char* driver, const char* device, const char* output, const DEVMODEA* mode) {
    return Attach(::CreateDCA(driver, device, output, mode));
  }
  BOOL Attach(HDC dc) {
    m_hDC = dc;
    return dc != nullptr;
  }
  HDC Detach() {
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
  }
  BOOL DeleteDC() {
    HDC dc = Detach();
    return dc && ::DeleteDC(dc);
  }
  int StartDoc(const char* name) {
    DOCINFOA info{};
    info.cbSize = sizeof info;
    info.lpszDocName = name;
    return ::StartDocA(m_hDC, &info);
  }
  int StartDoc(DOCINFOA* info) { return ::StartDocA(m_hDC, info); }
  int StartPage() { return ::StartPage(m_hDC); }
  int EndPage() { return ::EndPage(m_hDC); }
  int EndDoc() { return ::EndDoc(m_hDC); }
  int AbortDoc() { return ::AbortDoc(m_hDC); }
  int SetAbortProc(BOOL(CALLBACK* proc)(HDC, int)) { return ::SetAbortProc(m_hDC, proc); }

  // The top and left edges in one colour, the bottom and right in the other.
  void Draw3dRect(const RECT& rc, COLORREF top_left, COLORREF bottom_right);
  // Inverts a frame `size` thick with the half-tone pattern: the rectangle
  // `last` (when given) is inverted back first, which erases it.
  void DrawDragRect(const RECT& rc, SIZE size, const RECT* last, SIZE last_size);
};

// GetWindowDC/ReleaseDC (the whole window, frame included) for the lifetime
// of the object.
class AFX_API CWindowDC : public CDC {
 public:
  explicit CWindowDC(HWND wnd) : CDC(::GetWindowDC(wnd)), hwnd_(wnd) {}
  ~CWindowDC() { ::ReleaseDC(hwnd_, m_hDC); }
  CWindowDC(const CWindowDC&) = delete;
  CWindowDC& operator=(const CWindowDC&) = delete;

 private:
  HWND hwnd_;
};

// GetDC/ReleaseDC of a window for the lifetime of the object.
class AFX_API CClientDC : public CDC {
 public:
  explicit CClientDC(HWND wnd) : CDC(::GetDC(wnd)), hwnd_(wnd) {}
  ~CClientDC() { ::ReleaseDC(hwnd_, m_hDC); }
  CClientDC(const CClientDC&) = delete;
  CClientDC& operator=(const CClientDC&) = delete;

 private:
  HWND hwnd_;
};

// BeginPaint/EndPaint for the lifetime of the object.
class AFX_API CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  PAINTSTRUCT m_ps;

 private:
  HWND hwnd_;  // null while printing into a given DC
};

class AFX_API CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  HWND m_hWnd = nullptr;

  CWnd() = default;
  // Destroys a window that this object still owns (created or subclassed).
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }
  // While the window answers WM_PRINTCLIENT: the DC its paint handler draws
  // into (CPaintDC takes it in place of BeginPaint); null otherwise.
  HDC GetPrintDC() const { return m_current.msg == WM_PRINTCLIENT ? reinterpret_cast<HDC>(m_current.wp) : nullptr; }
  // The object that receives the window's messages, or null.
  static CWnd* FromHandlePermanent(HWND hwnd);

  BOOL CreateEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style,
                const RECT& rect, CWnd* parent, UINT id, void* param = nullptr);
  virtual BOOL Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, void* context = nullptr);
  virtual BOOL DestroyWindow();
  // Routes an existing window's messages through this object.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();
  // Views a window without receiving its messages.
  void Attach(HWND hwnd) { m_hWnd = hwnd; }
  HWND Detach() { HWND h = m_hWnd; m_hWnd = nullptr; return h; }

  virtual LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp);
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
  // After SubclassWindow has routed an existing window here (a control of
  // a dialog template binding its children).
  virtual void PreSubclassWindow() {}
  // The message being handled, sent on to DefWindowProc.
  LRESULT Default();

  // Thin Win32 calls.
  LRESULT SendMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const { return ::SendMessageA(m_hWnd, msg, wp, lp); }
  BOOL PostMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const { return ::PostMessageA(m_hWnd, msg, wp, lp); }
  HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
  CString GetWindowText() const;
  void SetDlgItemText(int id, const char* text) { ::SetDlgItemTextA(m_hWnd, id, text); }
  CString GetDlgItemText(int id) const;
  BOOL ShowWindow(int cmd) { return ::ShowWindow(m_hWnd, cmd); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL EnableWindow(BOOL on = TRUE) { return ::EnableWindow(m_hWnd, on); }
  void MoveWindow(const RECT& rc, BOOL repaint = TRUE) {
    ::MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, repaint);
  }
  BOOL SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
  }
  void GetClientRect(RECT* rc) const { ::GetClientRect(m_hWnd, rc); }
  void GetWindowRect(RECT* rc) const { ::GetWindowRect(m_hWnd, rc); }
  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  HWND SetFocus() { return ::SetFocus(m_hWnd); }
  // Files dropped from the shell arrive as WM_DROPFILES (ON_WM_DROPFILES).
  void DragAcceptFiles(BOOL accept = TRUE) { ::DragAcceptFiles(m_hWnd, accept); }
  UINT_PTR SetTimer(UINT_PTR id, UINT ms) { return ::SetTimer(m_hWnd, id, ms, nullptr); }
  BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
  DWORD GetStyle() const { return DWORD(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
  CWnd* GetParent() const { return FromHandlePermanent(::GetParent(m_hWnd)); }
  // The nearest frame window among the ancestors.
  CFrameWnd* GetParentFrame() const;
  // The outermost frame around the window (the main window for a view of
  // an MDI child), whose status bar shows messages.
  CFrameWnd* GetTopLevelFrame() const;
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
  void CenterWindow();

  // A window that is not a dialog run as one (afxmodal.cpp): the thread's
  // messages are pumped until EndModalLoop, whose result is returned; -1
  // when WM_QUIT arrived (it is posted again for the outer loop). The
  // caller disables the owner.
  int RunModalLoop(DWORD flags = 0);
  // Asked after every message of the loop; false ends it.
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int result);
  // The top-level window that should own a modal window opened for
  // `parent` (the main window when null): the top-level ancestor, or its
  // last active popup when no parent was given. With `top`, the outermost
  // top-level window above it is disabled and returned there when it was
  // enabled and is not the owner (null otherwise): the caller enables it
  // again.
  static HWND GetSafeOwner(HWND parent = nullptr, HWND* top = nullptr);

  // Message handlers with the window's default behaviour; overrides in
  // derived classes call them to keep it.
  virtual int OnCreate(LPCREATESTRUCTA cs);
  virtual void OnDestroy();
  virtual void OnClose();
  virtual void OnPaint();
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnSetFocus(HWND old);

 protected:
  // Message-map dispatch of one message; false when no entry handled it.
  virtual BOOL OnWndMsg(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT msg, WPARAM wp, LPARAM lp);
  // WM_COMMAND from a menu, an accelerator or a control; control
  // notifications are offered to the control's reflected entries first.
  virtual BOOL OnCommand(WPARAM wp, LPARAM lp);
  virtual BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result);
  // A notification this window sent to its parent, offered back to it.
  virtual BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);
  // After the window is gone (objects that own themselves delete here).
  virtual void PostNcDestroy() {}

  WNDPROC m_pfnSuper = nullptr;

 private:
  friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
  friend struct AfxHookAccess;
  void Hook(HWND hwnd);
  void Unhook();

  struct CurrentMsg {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
  } m_current{};
};

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

namespace afx_internal {
// The next window created on this thread (frames, MDI children, dialogs)
// is subclassed for `wnd` before its first message.
AFX_API void HookWindowCreate(CWnd* wnd);
// True when a window was created for it meanwhile.
AFX_API bool UnhookWindowCreate();
}  // namespace afx_internal

// Registers (once) and returns the name of a window class of the layer whose
// procedure is DefWindowProc; the layer subclasses each window at creation.
AFX_API const char* AfxRegisterWndClass(UINT class_style, HCURSOR cursor = nullptr,
                                        HBRUSH background = nullptr, HICON icon = nullptr);
