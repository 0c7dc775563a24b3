// SymbolBase: construction, the tree, visibility, access mode, focus and
// activation, mouse state and the window-wide questions passed to the root.
#include "symbase.h"

#include <string.h>

#include "mbutil.h"
#include "osres.h"
#include "symfonts.h"
#include "symlist.h"

namespace {

// The input-method open state saved when a symbol with IME mode 2 gives way.
int g_savedImeState = 0;

// Copies a label into the fixed member, cut at a character boundary.
void CopyLabel(char (&dest)[SymbolBase::kLabelMax], const char* text) {
  memset(dest, 0, sizeof dest);
  if (text) mbstrncpy(dest, text, sizeof dest - 1);
}

}  // namespace

SymbolBase::SymbolBase(SymbolList* parent, const char* label, const RECT& bounds, const RECT& labelRect,
                       const RECT& dataRect, const RECT& thirdRect, const RECT& fourthRect)
    : m_pParent(parent),
      m_bounds(bounds),
      m_labelRect(labelRect),
      m_dataRect(dataRect),
      m_thirdRect(thirdRect),
      m_fourthRect(fourthRect) {
  CopyLabel(m_label, label);
  BuildFullName();
  const ColorScheme* scheme = GetSession()->GetDrawScheme(GetWindowKind());
  m_labelColor = scheme->current[m_accessMode == 0 || m_hidden ? kColorGrayText : kColorText];
}

SymbolBase::SymbolBase(SymbolList* parent) : m_pParent(parent), m_markerStyle(1) { BuildFullName(); }

SymbolBase::SymbolBase(const SymbolBase& o)
    : m_word1(o.m_word1), m_soleSelection(o.m_soleSelection), m_pParent(o.m_pParent), m_index(o.m_index),
      m_marked(o.m_marked), m_primary(o.m_primary), m_layoutWidth(o.m_layoutWidth),
      m_layoutHeight(o.m_layoutHeight), m_bounds(o.m_bounds), m_labelRect(o.m_labelRect),
      m_dataRect(o.m_dataRect), m_thirdRect(o.m_thirdRect), m_fourthRect(o.m_fourthRect),
      m_labelColor(o.m_labelColor), m_fullName(o.m_fullName), m_labelLeft(o.m_labelLeft),
      m_horzAlign(o.m_horzAlign), m_vertAlign(o.m_vertAlign), m_mouseState(o.m_mouseState),
      m_readOnly(o.m_readOnly), m_focus(o.m_focus), m_accessMode(o.m_accessMode), m_hidden(o.m_hidden),
      m_extra1(o.m_extra1), m_suppressMouseRepaint(o.m_suppressMouseRepaint), m_labelStyle(o.m_labelStyle),
      m_handleMask(o.m_handleMask), m_orientation(o.m_orientation), m_zOrder(o.m_zOrder),
      m_extra2(o.m_extra2), m_wordWrap(o.m_wordWrap), m_extra3(o.m_extra3),
      m_labelFontClass(o.m_labelFontClass), m_valueFontClass(o.m_valueFontClass) {
  memcpy(m_label, o.m_label, sizeof m_label);
}

SymbolBase::~SymbolBase() {
  // The shared high-contrast brush follows the system colour; dropping it
  // here makes the next request pick up a changed colour.
  ReleaseSystemWindowBrush();
}

void SymbolBase::BuildFullName() {
  if (m_pParent) {
    m_fullName = m_pParent->GetFormName();
    m_fullName += " -- ";
    m_fullName += m_label;
  } else {
    m_fullName = m_label;
  }
}

SymbolList* SymbolBase::GetRootOwner() const {
  const SymbolBase* s = this;
  while (s->m_pParent) s = s->m_pParent;
  return const_cast<SymbolBase*>(s)->AsSymbolList();
}

SymbolSession* SymbolBase::GetSession() const {
  SymbolList* root = GetRootOwner();
  return root ? root->GetListSession() : nullptr;
}

SymbolFontTable* SymbolBase::GetFontTable() const { return GetSession()->GetFontTable(); }

RECT SymbolBase::GetRectInRoot() const {
  RECT r = m_bounds;
  for (const SymbolBase* p = m_pParent; p; p = p->m_pParent) OffsetRect(&r, p->m_bounds.left, p->m_bounds.top);
  return r;
}

RECT SymbolBase::GetBoundsInHostWindow() const {
  RECT r = m_bounds;
  if (m_pParent) {
    POINT scroll = m_pParent->GetScrollPosition();
    OffsetRect(&r, -scroll.x, -scroll.y);
  }
  return r;
}

void SymbolBase::PointToParent(int& x, int& y) const {
  HWND own = const_cast<SymbolBase*>(this)->GetWindow();
  SymbolList* root = GetRootOwner();
  if (own && root) {
    POINT p{x, y};
    MapWindowPoints(own, root->GetHostWindow(), &p, 1);
    POINT scroll = root->GetScrollPosition();
    x = p.x + scroll.x, y = p.y + scroll.y;
  } else {
    x += m_bounds.left, y += m_bounds.top;
  }
}

BOOL SymbolBase::Contains(const SymbolBase* symbol) const {
  for (const SymbolBase* s = symbol; s; s = s->m_pParent)
    if (s == this) return TRUE;
  return FALSE;
}

void SymbolBase::SetParent(SymbolList* list) {
  if (!CanAttach(list)) return;
  m_pParent = list;
  OnAttached(list);
}

BOOL SymbolBase::CanAttach(SymbolList* list) {
  if (Contains(list)) return FALSE;
  if (list && list->IsRedrawOn()) SetHideBit(kHideAttaching, TRUE);
  return TRUE;
}

void SymbolBase::OnAttached(SymbolList* list) {
  HWND own = GetWindow();
  HWND listWindow = list ? list->GetWindow() : nullptr;
  if (own && listWindow) ::SetParent(own, listWindow);
  if (list && list->IsRedrawOn()) SetHideBit(kHideAttaching, FALSE);
}

void SymbolBase::SetHideBit(int bit, BOOL set) {
  if (set) {
    BOOL wasShown = m_hideBits == 0;
    if (wasShown) OnShowChanging(TRUE);
    m_hideBits |= bit;
    if (wasShown && m_hideBits) OnShowChanged(FALSE);
    return;
  }
  BOOL wasShown = m_hideBits == 0;
  m_hideBits &= ~bit;
  if (wasShown || m_hideBits) return;
  m_hideBits |= bit;
  OnShowChanging(FALSE);
  m_hideBits = 0;
  OnShowChanged(TRUE);
}

void SymbolBase::OnShowChanging(BOOL flag) {
  if (flag && m_pParent) Repaint(TRUE);
}

BOOL SymbolBase::OnShowChanged(BOOL shown) {
  if (HWND own = GetWindow(); own && GetDesignMode() != 1) EnableWindow(own, shown && m_accessMode != 0);
  if (!shown) Repaint(TRUE);
  return m_pParent ? m_pParent->OnChildShown(this, shown) : FALSE;
}

void SymbolBase::SetVisible(BOOL show) {
  m_hidden = !show;
  if (GetDesignMode())
    Repaint(TRUE);
  else
    SetHideBit(kHideShown, m_hidden);
  NotifyHidden(!show);
}

void SymbolBase::NotifyHidden(BOOL hidden) {
  if (m_pParent) m_pParent->OnChildHidden(this, hidden);
}

BOOL SymbolBase::IsVisible(BOOL ignorePage) const {
  int bits = ignorePage ? (m_hideBits & ~kHideOffPage) : m_hideBits;
  if (bits) return FALSE;
  if (!m_pParent) return TRUE;
  if (!m_pParent->IsVisible(ignorePage)) return FALSE;
  SymbolList* holder = m_pParent->AsPageHolder();
  return !(holder && holder->GetWindow()) || holder->HasCurrentPage();
}

void SymbolBase::SetAccessMode(HWND, int mode) {
  if (HWND own = GetWindow(); own && GetDesignMode() != 1) EnableWindow(own, m_hideBits == 0 && mode != 0);
  m_accessMode = mode;
  SetReadOnly(mode == 1);
}

void SymbolBase::SetReadOnly(BOOL readOnly) {
  m_readOnly = readOnly;
  if (m_pParent && m_pParent->IsRedrawOn()) Repaint(TRUE);
}

void SymbolBase::SetLabelTextStr(const char* text) {
  char copy[kLabelMax];
  CopyLabel(copy, text);
  if (strcmp(copy, m_label) == 0) return;
  memcpy(m_label, copy, sizeof m_label);
  BuildFullName();
}

void SymbolBase::GetName(char* out, size_t size) const {
  if (size) mbstrncpy(out, m_label, size - 1), out[size - 1] = '\0';
}

void SymbolBase::SetLabelPosition(int position, BOOL relayout) {
  BOOL changed = position != m_labelLeft;
  m_labelLeft = position;
  if (changed && relayout) {
    SetRectEmpty(&m_labelRect);
    RECT r;
    CalcLabelRect(r);
  }
}

BOOL SymbolBase::CanTabTo(int, BOOL evenHidden) {
  if (GetDesignMode() == 1) return TRUE;
  if (m_accessMode == 0) return FALSE;
  return evenHidden || IsVisible(FALSE);
}

void SymbolBase::TabToNext(BOOL backward) {
  if (m_pParent) m_pParent->FocusNextSymbol(this, GetHostWindow(), backward);
}

// Window-wide questions: the parent answers, and in the end the root.
const char* SymbolBase::GetFormName() { return m_pParent ? m_pParent->GetFormName() : ""; }
int SymbolBase::GetDesignMode() { return m_pParent ? m_pParent->GetDesignMode() : 0; }
int SymbolBase::GetWindowKind() { return m_pParent ? m_pParent->GetWindowKind() : 0; }
BOOL SymbolBase::IsRenderingToDC() { return m_pParent ? m_pParent->IsRenderingToDC() : FALSE; }
void SymbolBase::ShowFocusFrame(BOOL show) {
  if (m_pParent) m_pParent->ShowFocusFrame(show);
}
BOOL SymbolBase::IsFocusFrameShown() { return m_pParent ? m_pParent->IsFocusFrameShown() : FALSE; }
void SymbolBase::SetCaptureSymbol(SymbolBase* s) {
  if (m_pParent) m_pParent->SetCaptureSymbol(s);
}
SymbolBase* SymbolBase::GetCaptureSymbol() { return m_pParent ? m_pParent->GetCaptureSymbol() : nullptr; }
COLORREF SymbolBase::GetBackgroundColor() { return m_pParent ? m_pParent->GetBackgroundColor() : 0; }
HBRUSH SymbolBase::GetBackgroundBrush() { return m_pParent ? m_pParent->GetBackgroundBrush() : nullptr; }
BOOL SymbolBase::IsSingleSelection() { return m_pParent ? m_pParent->IsSingleSelection() : FALSE; }
BOOL SymbolBase::HasSelection() { return m_pParent ? m_pParent->HasSelection() : FALSE; }
BOOL SymbolBase::ActivateSymbol(HWND w, SymbolBase* s) { return m_pParent ? m_pParent->ActivateSymbol(w, s) : FALSE; }
SymbolBase* SymbolBase::GetActiveSymbol() { return m_pParent ? m_pParent->GetActiveSymbol() : nullptr; }
COLORREF SymbolBase::GetLabelBackColor() { return m_pParent ? m_pParent->GetLabelBackColor() : 0; }
HBRUSH SymbolBase::GetLabelBackBrush() { return m_pParent ? m_pParent->GetLabelBackBrush() : nullptr; }
SymbolNode* SymbolBase::GetNextSymbol(SymbolNode* node, SymbolBase** symbol) {
  return m_pParent ? m_pParent->GetNextSymbol(node, symbol) : nullptr;
}
HWND SymbolBase::GetFormWindow() { return m_pParent ? m_pParent->GetFormWindow() : nullptr; }
HWND SymbolBase::GetHostWindow() {
  if (HWND own = GetWindow()) return own;
  return m_pParent ? m_pParent->GetHostWindow() : nullptr;
}
HDC SymbolBase::GetDC() { return m_pParent ? m_pParent->GetDC() : nullptr; }

BOOL SymbolBase::HasValue(const char*) { return FALSE; }

void SymbolBase::SetMouseState(HWND window, int state) {
  m_mouseState = state;
  if (window && !m_suppressMouseRepaint) InvalidateRect(window, nullptr);
}

BOOL SymbolBase::OnLButtonDown(HWND window, UINT, int, int) {
  SetMouseState(window, 1);
  return TRUE;
}

BOOL SymbolBase::OnLButtonUp(HWND window, UINT, int, int) {
  SetMouseState(window, 2);
  return TRUE;
}

BOOL SymbolBase::OnRButtonDown(HWND window, int, int) {
  SetMouseState(window, 1);
  return TRUE;
}

BOOL SymbolBase::OnRButtonUp(HWND window, int, int) {
  SetMouseState(window, 2);
  return TRUE;
}

BOOL SymbolBase::OnLButtonDblClk(HWND window, int, int) {
  if (window) SendMessageA(window, WM_SYMBOL_OPEN, WPARAM(GetKind()), LPARAM(this));
  return TRUE;
}

void SymbolBase::NotifyActivated() {
  if (HWND form = GetFormWindow()) SendMessageA(form, WM_SYMBOL_OPEN, WPARAM(GetKind()), LPARAM(this));
}

BOOL SymbolBase::SetFocusState(BOOL on) {
  m_focus = on;
  if (m_pParent && m_pParent->AsPageHolder()) return on;
  if (IsFocusFrameShown()) {
    if (HWND host = GetHostWindow()) DrawFocusFrame(host, nullptr, FALSE);
  }
  return on;
}

BOOL SymbolBase::SetFocus(HWND) {
  SetFocusState(TRUE);
  if (SymbolList* root = GetRootOwner()) root->SetActiveSymbol(this);
  if (HWND own = GetWindow()) ::SetFocus(own);
  return TRUE;
}

void SymbolBase::KillFocus(HWND) {
  SetFocusState(FALSE);
  if (SymbolList* root = GetRootOwner()) root->SetActiveSymbol(nullptr);
}

BOOL SymbolBase::CanActivate(HWND window) {
  SymbolList* root = GetRootOwner();
  SymbolBase* active = root ? root->GetActiveSymbol() : nullptr;
  if (active && active->m_imeMode == 2) g_savedImeState = OSIMEGetState(intptr_t(window));
  if (active && active != this) {
    if (!root->CanFocusLeave(active, this)) {
      root->NoteLeaveRefused();
      return FALSE;
    }
    active->KillFocus(window);
  }
  return TRUE;
}

BOOL SymbolBase::Activate(HWND window, BOOL backward) {
  OSIMEOpenClose(intptr_t(window), m_imeMode == 2 ? g_savedImeState : m_imeMode);
  SymbolList* root = GetRootOwner();
  if (root && root->GetActiveSymbol() == this) return TRUE;
  SetFocusState(TRUE);
  if (root) root->SetActiveSymbol(this);
  if (!m_hidden) {
    BOOL result = root ? root->OnSymbolFocused(this) : TRUE;
    if (!m_hidden) return result;
  }
  TabToNext(backward);
  return FALSE;
}

int CopyFieldText(char* buffer, int size, const char* text) {
  int length = text ? int(strlen(text)) : 0;
  if (buffer && size > 0) buffer[mbstrncpyi(buffer, text ? text : "", size_t(size - 1))] = '\0';
  return length;
}
