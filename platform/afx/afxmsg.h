// Message maps and command targets. A message map is a table per class of
// message, command, update-UI, notification and reflected-notification
// entries; lookups walk the table of the object's class, then its base
// class's, and so on. Each entry holds a thunk instantiated from the
// handler's member pointer, so a handler's signature is checked where the
// entry is written.
//
// Command routing: CCmdTarget::OnCmdMsg looks in the object's own map;
// frames, views and documents override it to pass a command on (view, then
// document; frame: active view, itself, then the application).
#pragma once

#include <windows.h>

#include "afxapi.h"
#include "afxobj.h"

class CCmdTarget;
class CCmdUI;
struct CPoint;
class CDC;
class CWnd;

// Command codes of OnCmdMsg besides the controls' notification codes.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
// The layer's private window messages (the block Windows sets aside for it).
constexpr UINT WM_INITIALUPDATE = WM_AFXFIRST + 0;
constexpr UINT WM_IDLEUPDATECMDUI = WM_AFXFIRST + 1;
// Reflected notifications arrive at the control as this base plus the
// parent's message (WM_COMMAND or WM_NOTIFY).
constexpr UINT WM_REFLECT_BASE = 0xBC00;

using AfxThunk = LRESULT (*)(CCmdTarget* target, WPARAM wp, LPARAM lp, void* extra);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // 0 ends the table
  UINT nCode;     // command or notification code
  UINT nID;       // first command or control id
  UINT nLastID;
  AfxThunk pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Given to OnCmdMsg to ask whether a handler exists without running it.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
};

class AFX_API CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  // Runs (or, with `info`, only finds) the handler of command `id` with
  // `code` (CN_COMMAND, CN_UPDATE_COMMAND_UI with a CCmdUI* in `extra`, or a
  // control's notification code). True when handled.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info);

  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }

 protected:
  // The first entry of the map chain for `message` with `code` and an id
  // range holding `id` (id and code are ignored where the entry has 0).
  const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code, UINT id) const;
};

// The state of one user-interface element (menu item, toolbar button,
// status-bar pane) for an update-UI handler.
class AFX_API CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  HMENU m_pMenu = nullptr;  // set for menu items
  CWnd* m_pOther = nullptr;  // the bar for toolbar buttons and panes
  BOOL m_bEnableChanged = FALSE;

  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);
  virtual void SetText(const char* text);
  // A menu item made a popup holding `popup` (the menu owns it from then
  // on) or a command of another id, both titled `text`; bar elements stay.
  virtual void SetPopup(HMENU popup, const char* text);
  virtual void SetCommand(UINT id, const char* text);
  // Asks `target` for the state; without a handler the element is enabled
  // exactly when a command handler exists (if `disable_if_no_handler`).
  BOOL DoUpdate(CCmdTarget* target, BOOL disable_if_no_handler);
};

namespace afx_internal {

template <class T>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
  using type = C;
};
template <auto F>
auto* Self(CCmdTarget* t) {
  return static_cast<typename MemberOf<decltype(F)>::type*>(t);
}

template <auto F> LRESULT Command(CCmdTarget* t, WPARAM, LPARAM, void*) { (Self<F>(t)->*F)(); return 1; }
template <auto F> LRESULT CommandRange(CCmdTarget* t, WPARAM id, LPARAM, void*) { (Self<F>(t)->*F)(UINT(id)); return 1; }
template <auto F> LRESULT UpdateUI(CCmdTarget* t, WPARAM, LPARAM, void* ui) { (Self<F>(t)->*F)(static_cast<CCmdUI*>(ui)); return 1; }
template <auto F> LRESULT Notify(CCmdTarget* t, WPARAM, LPARAM hdr, void* result) {
  (Self<F>(t)->*F)(reinterpret_cast<NMHDR*>(hdr), static_cast<LRESULT*>(result));
  return 1;
}
template <auto F> LRESULT Message(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) { return (Self<F>(t)->*F)(wp, lp); }
template <auto F> LRESULT ThreadMessage(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) { (Self<F>(t)->*F)(wp, lp); return 1; }
template <auto F> LRESULT NotifyEx(CCmdTarget* t, WPARAM, LPARAM hdr, void* result) {
  return (Self<F>(t)->*F)(reinterpret_cast<NMHDR*>(hdr), static_cast<LRESULT*>(result));
}
template <auto F> LRESULT Void(CCmdTarget* t, WPARAM, LPARAM, void*) { (Self<F>(t)->*F)(); return 0; }
// Mouse buttons and moves: the MK_* flags and the client point.
template <auto F, class P = CPoint> LRESULT Mouse(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) {
  (Self<F>(t)->*F)(UINT(wp), P(lp));
  return 0;
}
template <auto F, class P = CPoint> LRESULT MouseWheel(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) {
  return (Self<F>(t)->*F)(UINT(LOWORD(wp)), short(HIWORD(wp)), P(lp));
}
template <auto F> LRESULT Key(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) {
  (Self<F>(t)->*F)(UINT(wp), UINT(LOWORD(lp)), UINT(HIWORD(lp)));
  return 0;
}
template <auto F> LRESULT Scroll(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) {
  (Self<F>(t)->*F)(UINT(LOWORD(wp)), UINT(HIWORD(wp)), reinterpret_cast<HWND>(lp));
  return 0;
}
template <auto F> LRESULT DropFiles(CCmdTarget* t, WPARAM wp, LPARAM, void*) {
  (Self<F>(t)->*F)(reinterpret_cast<HDROP>(wp));
  return 0;
}
template <auto F> LRESULT Create(CCmdTarget* t, WPARAM, LPARAM lp, void*) {
  return (Self<F>(t)->*F)(reinterpret_cast<LPCREATESTRUCTA>(lp));
}
template <auto F> LRESULT Size(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) {
  (Self<F>(t)->*F)(UINT(wp), short(LOWORD(lp)), short(HIWORD(lp)));
  return 0;
}
template <auto F> LRESULT Timer(CCmdTarget* t, WPARAM wp, LPARAM, void*) { (Self<F>(t)->*F)(UINT_PTR(wp)); return 0; }
template <auto F> LRESULT Focus(CCmdTarget* t, WPARAM wp, LPARAM, void*) { (Self<F>(t)->*F)(reinterpret_cast<HWND>(wp)); return 0; }
template <auto F> LRESULT InitMenuPopup(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) {
  (Self<F>(t)->*F)(reinterpret_cast<HMENU>(wp), UINT(LOWORD(lp)), BOOL(HIWORD(lp)));
  return 0;
}
template <auto F> LRESULT MenuSelect(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) {
  (Self<F>(t)->*F)(UINT(LOWORD(wp)), UINT(HIWORD(wp)), reinterpret_cast<HMENU>(lp));
  return 0;
}
template <auto F> LRESULT MDIActivate(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) {
  auto* self = Self<F>(t);
  HWND me = self->m_hWnd;
  (self->*F)(reinterpret_cast<HWND>(lp) == me, reinterpret_cast<HWND>(lp), reinterpret_cast<HWND>(wp));
  return 0;
}

// WM_CTLCOLOR*: the kind (CTLCOLOR_EDIT, _STATIC, ...) by entry; the
// control's object when the layer knows one, else null. (DC and W are
// parameters so that the types need only be complete where a map is.)
template <auto F, UINT K, class DC = CDC, class W = CWnd>
LRESULT CtlColor(CCmdTarget* t, WPARAM wp, LPARAM lp, void*) {
  DC dc(reinterpret_cast<HDC>(wp));
  W* ctrl = W::FromHandlePermanent(reinterpret_cast<HWND>(lp));
  return reinterpret_cast<LRESULT>((Self<F>(t)->*F)(&dc, ctrl, K));
}

}  // namespace afx_internal

#define DECLARE_MESSAGE_MAP()                    \
 protected:                                      \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

#define BEGIN_MESSAGE_MAP(cls, base)                    \
  const AFX_MSGMAP* cls::GetThisMessageMap() {          \
    using ThisClass = cls;                              \
    using TheBaseClass = base;                          \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                  \
  {0, 0, 0, 0, nullptr}};                                                  \
  (void)sizeof(ThisClass);                                                 \
  static const AFX_MSGMAP map{&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                             \
  }

// Commands and update-UI (void F(); void F(UINT id); void F(CCmdUI*)).
#define ON_COMMAND(id, f) {WM_COMMAND, UINT(CN_COMMAND), UINT(id), UINT(id), &afx_internal::Command<f>},
#define ON_COMMAND_RANGE(first, last, f) \
  {WM_COMMAND, UINT(CN_COMMAND), UINT(first), UINT(last), &afx_internal::CommandRange<f>},
#define ON_UPDATE_COMMAND_UI(id, f) \
  {WM_COMMAND, UINT(CN_UPDATE_COMMAND_UI), UINT(id), UINT(id), &afx_internal::UpdateUI<f>},
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, f) \
  {WM_COMMAND, UINT(CN_UPDATE_COMMAND_UI), UINT(first), UINT(last), &afx_internal::UpdateUI<f>},
// Control notifications to the parent (void F()) and WM_NOTIFY (void F(NMHDR*, LRESULT*)).
#define ON_CONTROL(code, id, f) {WM_COMMAND, UINT(code), UINT(id), UINT(id), &afx_internal::Command<f>},
#define ON_BN_CLICKED(id, f) ON_CONTROL(BN_CLICKED, id, f)
#define ON_CBN_SELCHANGE(id, f) ON_CONTROL(CBN_SELCHANGE, id, f)
#define ON_EN_CHANGE(id, f) ON_CONTROL(EN_CHANGE, id, f)
#define ON_NOTIFY(code, id, f) {WM_NOTIFY, UINT(code), UINT(id), UINT(id), &afx_internal::Notify<f>},
// Notifications reflected back to the control that sent them.
#define ON_CONTROL_REFLECT(code, f) {WM_REFLECT_BASE + WM_COMMAND, UINT(code), 0, 0, &afx_internal::Command<f>},
#define ON_NOTIFY_REFLECT(code, f) {WM_REFLECT_BASE + WM_NOTIFY, UINT(code), 0, 0, &afx_internal::Notify<f>},
// BOOL F(NMHDR*, LRESULT*): false lets the parent handle the notification too.
#define ON_NOTIFY_REFLECT_EX(code, f) {WM_REFLECT_BASE + WM_NOTIFY, UINT(code), 0, 0, &afx_internal::NotifyEx<f>},
// Any message: LRESULT F(WPARAM, LPARAM).
#define ON_MESSAGE(msg, f) {UINT(msg), 0, 0, 0, &afx_internal::Message<f>},
// Thread messages (posted to a CWinThread, no window): void F(WPARAM, LPARAM).
constexpr UINT CN_THREAD_MESSAGE = UINT(-2);
#define ON_THREAD_MESSAGE(msg, f) {UINT(msg), CN_THREAD_MESSAGE, 0, 0, &afx_internal::ThreadMessage<f>},
// Window messages with their usual handler names and signatures.
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, &afx_internal::Create<&ThisClass::OnCreate>},        // int (LPCREATESTRUCTA)
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &afx_internal::Void<&ThisClass::OnDestroy>},      // void ()
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, &afx_internal::Void<&ThisClass::OnClose>},            // void ()
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &afx_internal::Void<&ThisClass::OnPaint>},            // void ()
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &afx_internal::Size<&ThisClass::OnSize>},              // void (UINT, int, int)
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &afx_internal::Timer<&ThisClass::OnTimer>},           // void (UINT_PTR)
#define ON_WM_SETFOCUS() {WM_SETFOCUS, 0, 0, 0, &afx_internal::Focus<&ThisClass::OnSetFocus>},  // void (HWND)
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, &afx_internal::Mouse<&ThisClass::OnLButtonDown>},  // void (UINT, CPoint)
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, &afx_internal::Mouse<&ThisClass::OnLButtonUp>},      // void (UINT, CPoint)
#define ON_WM_RBUTTONDOWN() {WM_RBUTTONDOWN, 0, 0, 0, &afx_internal::Mouse<&ThisClass::OnRButtonDown>},  // void (UINT, CPoint)
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, &afx_internal::Mouse<&ThisClass::OnMouseMove>},      // void (UINT, CPoint)
#define ON_WM_MOUSEWHEEL() \
  {WM_MOUSEWHEEL, 0, 0, 0, &afx_internal::MouseWheel<&ThisClass::OnMouseWheel>},  // BOOL (UINT, short, CPoint)
#define ON_WM_KEYDOWN() {WM_KEYDOWN, 0, 0, 0, &afx_internal::Key<&ThisClass::OnKeyDown>},  // void (UINT, UINT, UINT)
#define ON_WM_DROPFILES() {WM_DROPFILES, 0, 0, 0, &afx_internal::DropFiles<&ThisClass::OnDropFiles>},  // void (HDROP)
#define ON_WM_VSCROLL() {WM_VSCROLL, 0, 0, 0, &afx_internal::Scroll<&ThisClass::OnVScroll>},  // void (UINT, UINT, HWND)
#define ON_WM_HSCROLL() {WM_HSCROLL, 0, 0, 0, &afx_internal::Scroll<&ThisClass::OnHScroll>},  // void (UINT, UINT, HWND)
#define ON_WM_INITMENUPOPUP() \
  {WM_INITMENUPOPUP, 0, 0, 0, &afx_internal::InitMenuPopup<&ThisClass::OnInitMenuPopup>},  // void (HMENU, UINT, BOOL)
#define ON_WM_MENUSELECT() \
  {WM_MENUSELECT, 0, 0, 0, &afx_internal::MenuSelect<&ThisClass::OnMenuSelect>},  // void (UINT, UINT, HMENU)
#define ON_WM_MDIACTIVATE() \
  {WM_MDIACTIVATE, 0, 0, 0, &afx_internal::MDIActivate<&ThisClass::OnMDIActivate>},  // void (BOOL, HWND, HWND)
// HBRUSH (CDC*, CWnd*, UINT kind), for every kind of control colour.
#define ON_WM_CTLCOLOR_ONE(msg) \
  {UINT(msg), 0, 0, 0, &afx_internal::CtlColor<&ThisClass::OnCtlColor, UINT(msg - WM_CTLCOLORMSGBOX)>},
#define ON_WM_CTLCOLOR()                                                                                      \
  ON_WM_CTLCOLOR_ONE(WM_CTLCOLOREDIT) ON_WM_CTLCOLOR_ONE(WM_CTLCOLORLISTBOX) ON_WM_CTLCOLOR_ONE(WM_CTLCOLORBTN) \
  ON_WM_CTLCOLOR_ONE(WM_CTLCOLORDLG) ON_WM_CTLCOLOR_ONE(WM_CTLCOLORSCROLLBAR) ON_WM_CTLCOLOR_ONE(WM_CTLCOLORSTATIC)
