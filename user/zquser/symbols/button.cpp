// Button: sizes, drawing, the press and release of a click, Space and
// Enter, the focus (with its focus-carrying push button) and the tooltip
// of an image button. Points are in the parent list's coordinates.
#include "button.h"

#include <algorithm>

#include "afxwnd.h"
#include "buttonbmp.h"
#include "picwin.h"
#include "symdraw.h"
#include "symfonts.h"
#include "symlist.h"

// --- CWindowsButton ---

BEGIN_MESSAGE_MAP(CWindowsButton, CButton)
  ON_MESSAGE(WM_CHAR, &CWindowsButton::OnChar)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CWindowsButton::~CWindowsButton() {
  if (m_hWnd) DestroyWindow();
}

BOOL CWindowsButton::Create(SymbolBase* owner, CWnd* parent, const char* caption, const RECT& bounds) {
  m_pOwner = owner;
  m_caption = caption;
  m_parent = parent ? parent->m_hWnd : nullptr;
  RECT r{bounds.left, bounds.top, bounds.left + 1, bounds.top + 1};
  return CreateEx(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE, r, parent, kFocusButtonId);
}

std::unique_ptr<CWindowsButton> CWindowsButton::CreateFor(SymbolBase* owner, const char* caption) {
  SymbolList* root = owner->GetRootOwner();
  CWnd* form = root ? CWnd::FromHandlePermanent(root->GetFormWindow()) : nullptr;
  if (!form) return nullptr;
  RECT r = owner->GetRectInRoot();
  const POINT scroll = root->GetScrollPosition();
  OffsetRect(&r, -scroll.x, -scroll.y);
  auto button = std::make_unique<CWindowsButton>();
  if (!button->Create(owner, form, caption, r)) return nullptr;
  return button;
}

void CWindowsButton::GiveFocus(SymbolBase* owner, CWindowsButton* button) {
  if (button && button->m_hWnd)
    ::SetFocus(button->m_hWnd);
  else if (HWND host = owner->GetHostWindow())
    ::SetFocus(host);
}

LRESULT CWindowsButton::OnChar(WPARAM ch, LPARAM flags) {
  if (m_parent) ::SendMessageA(m_parent, WM_SYMBOL_BUTTON_KEY, WPARAM(HIWORD(flags)), MAKELPARAM(ch, LOWORD(flags)));
  return 0;
}

// --- Button ---

Button::Button(SymbolList* parent, const char* label, const RECT& bounds, std::unique_ptr<ZQDibImage> image,
               int kind, BOOL flat, BOOL stretch, BOOL keepAspect)
    : SymbolBase(parent, label, bounds, RECT{}, RECT{0, 0, 1, 1}, RECT{}, RECT{}), m_flat(flat) {
  const ColorScheme* scheme = GetSession()->GetDrawScheme(GetWindowKind());
  m_textColor = scheme->current[m_accessMode == 0 || m_hidden ? kColorGrayText : kColorButtonText];
  m_suppressMouseRepaint = TRUE;
  if (image) CreateImageButton(label, bounds, std::move(image), kind, flat, stretch, keepAspect);
}

Button::~Button() = default;

BOOL Button::CreateImageButton(const char* caption, const RECT& bounds, std::unique_ptr<ZQDibImage> image, int kind,
                               BOOL flat, BOOL stretch, BOOL keepAspect) {
  auto button = std::make_unique<CBmpButton>();
  button->SetOwner(this);
  if (!button->Create(caption, kind, std::move(image), bounds, flat, stretch, keepAspect)) return FALSE;
  m_pImageButton = std::move(button);
  m_hasImage = TRUE;
  if (m_pParent) m_pParent->ApplyZOrder(FALSE);
  return TRUE;
}

HFONT Button::GetButtonFont() const { return GetFontTable()->GetFont(m_labelFontClass < 1 ? 2 : m_labelFontClass); }

int Button::GetMinLabelWidth() {
  if (m_pImageButton && m_pImageButton->GetKind() == CBmpButton::kNoCaption) return 0;
  return SymbolBase::GetMinLabelWidth();
}

int Button::GetMinLabelHeight() {
  if (m_pImageButton && m_pImageButton->GetKind() == CBmpButton::kNoCaption) return 0;
  return SymbolBase::GetMinLabelHeight();
}

SIZE Button::NaturalSize(HDC dc) {
  HGDIOBJ old = SelectObject(dc, GetButtonFont());
  const SIZE caption = GetTextSize(dc, m_label, lstrlenA(m_label));
  const SIZE blank = GetTextSize(dc, " ", 1);
  SelectObject(dc, old);
  return SIZE{caption.cx + 4 * blank.cx, 3 * blank.cy / 2};
}

RECT Button::AutoSize(BOOL) {
  SetRectEmpty(&m_labelRect);
  SetRectEmpty(&m_thirdRect);
  SetRectEmpty(&m_fourthRect);
  HDC dc = ::GetDC(nullptr);
  const SIZE natural = NaturalSize(dc);
  ::ReleaseDC(nullptr, dc);
  RECT b = m_bounds;
  b.right = std::max(int(b.right), int(b.left + natural.cx));
  if (b.bottom == b.top) b.bottom = b.top + natural.cy;
  SetBounds(b, FALSE);
  return m_bounds;
}

BOOL Button::MatchSize(int part, int size, BOOL apply) {
  if (part != 1) return TRUE;
  const int width = std::max(size, GetMinWidth());
  BOOL ok = CanPlace(0, m_bounds.left, m_bounds.top, width, Height());
  if (ok && apply) {
    RECT b = m_bounds;
    b.right = b.left + width;
    SetBounds(b, FALSE);
  }
  return ok;
}

void Button::OnBoundsChanged(const RECT& bounds) {
  SymbolBase::OnBoundsChanged(bounds);
  if (m_pImageButton) m_pImageButton->SetBounds(bounds);
}

void Button::SetLabelTextStr(const char* text) {
  SymbolBase::SetLabelTextStr(text);
  if (m_pImageButton) m_pImageButton->SetCaption(m_label);
}

void Button::Draw(CDC* cdc) {
  if (!IsVisible(FALSE)) return;
  HWND host = GetHostWindow();
  if (!(host && IsWindowVisible(host)) && !IsRenderingToDC()) return;
  HDC dc = cdc->m_hDC;
  if (Width() == 0 || Height() == 0) {
    const SIZE natural = NaturalSize(dc);
    if (Width() == 0) m_bounds.right = m_bounds.left + natural.cx;
    if (Height() == 0) m_bounds.bottom = m_bounds.top + natural.cy;
  }
  if (IsRectEmpty(&m_bounds)) return;
  DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  RECT face = m_bounds;
  if (m_flat) {
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  } else {
    UINT state = DFCS_BUTTONPUSH;
    if (!m_up) state |= DFCS_PUSHED;
    if (SymbolSession::GetFlatLook()) state |= DFCS_FLAT;
    if (m_accessMode == 0) state |= DFCS_INACTIVE;
    DrawFrameControl(dc, &face, DFC_BUTTON, state);
  }
  SymbolSession* session = GetSession();
  const ColorScheme* scheme = session->GetDrawScheme(GetWindowKind());
  const BOOL greyed = m_accessMode == 0 || m_hidden;
  COLORREF colour = greyed ? scheme->current[kColorGrayText]
                    : session->GetAccessibleMode() ? scheme->current[kColorText]
                                                   : m_textColor;
  // A caption of the face's own colour would vanish: it is drawn darker.
  if (!greyed && colour == scheme->current[kColorButtonFace])
    colour = RGB(GetRValue(colour) / 2, GetGValue(colour) / 2, GetBValue(colour) / 2);
  const COLORREF oldColour = SetTextColor(dc, colour);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, GetButtonFont());
  if (m_pImageButton) {
    const int shift = m_up || m_flat ? 0 : 2;
    m_pImageButton->Draw(dc, POINT{shift, shift});
  } else {
    RECT r = m_bounds;
    if (!m_up) OffsetRect(&r, 1, 1);
    DrawTextA(dc, m_label, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  if (m_focus) {
    RECT r = m_bounds;
    InflateRect(&r, -4, -4);
    if (m_flat) r.left = m_bounds.left;
    DrawFocusRect(dc, &r);
  }
  DrawSizeHandles(cdc);
}

BOOL Button::OnLButtonDown(HWND window, UINT, int, int) {
  if (m_accessMode == 0 || m_hidden || !IsVisible(FALSE)) return FALSE;
  m_captured = TRUE;
  m_up = FALSE;
  SetCaptureSymbol(this);
  if (window) ::SetCapture(window);
  Repaint(FALSE);
  return TRUE;
}

void Button::OnMouseMove(HWND, UINT, int x, int y) {
  if (!m_captured) return;
  const BOOL over = PtInSymbol(x, y);
  if (over != m_up) return;
  m_up = !over;
  Repaint(FALSE);
}

BOOL Button::OnLButtonUp(HWND window, UINT, int x, int y) {
  m_up = TRUE;
  // A refused focus change still ends the press: the form must not keep
  // holding the mouse for a button that will never see its release.
  if (PtInSymbol(x, y) && m_captured && CanActivate(window)) {
    if (GetActiveSymbol() != this && Activate(window, FALSE)) SetFocus(window);
    PostMessageA(GetFormWindow(), WM_SYMBOL_CONTROL, 0, LPARAM(this));
  }
  EndPress(window);
  return TRUE;
}

void Button::EndPress(HWND window) {
  Repaint(FALSE);
  m_captured = FALSE;
  SetCaptureSymbol(nullptr);
  if (window && GetCapture() == window) ReleaseCapture();
  CWindowsButton::GiveFocus(this, m_pFocusButton.get());
}

void Button::OnKeyDown(HWND window, UINT key, UINT, UINT down) {
  if ((key != VK_SPACE && key != VK_RETURN) || !down) return;
  const int x = m_bounds.left + 1, y = m_bounds.top + 1;
  if (OnLButtonDown(window, 0, x, y)) OnLButtonUp(window, 0, x, y);
}

BOOL Button::SetFocus(HWND window) {
  SymbolBase::SetFocus(window);
  Repaint(FALSE);
  if (m_focusButtonMode) CreateFocusButton(m_label);
  CWindowsButton::GiveFocus(this, m_pFocusButton.get());
  return TRUE;
}

void Button::KillFocus(HWND window) {
  SymbolBase::KillFocus(window);
  Repaint(FALSE);
  DestroyFocusButton();
}

BOOL Button::CreateFocusButton(const char* caption) {
  DestroyFocusButton();
  m_pFocusButton = CWindowsButton::CreateFor(this, caption);
  return m_pFocusButton != nullptr;
}

const char* Button::GetTextAt(int x, int y) {
  m_tipText = "";
  if (m_pImageButton && GetDesignMode() != 1 && PtInRect(&m_bounds, POINT{x, y})) m_tipText = m_label;
  return m_tipText;
}
