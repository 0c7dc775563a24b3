// NumField drawing and mouse: the label, the sunken box with the number and
// the two arrows of the spin control; a press on the text part gives the
// field the focus with the caret at the click, a press on an arrow steps
// the number at once and every 400 ms while the button is held, and the
// form hears of the change when the button is released.
#include <algorithm>

#include "afxwnd.h"
#include "editfield.h"
#include "numfield.h"
#include "osres.h"
#include "symfonts.h"
#include "symlist.h"

namespace {

DWORD SystemNow() { return GetTickCount(); }
BOOL SystemHeld(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }
void SystemIdle() { Sleep(10); }

const NumField::SpinClock kSystemSpinClock{SystemNow, SystemHeld, SystemIdle};

}  // namespace

const NumField::SpinClock* NumField::s_pClock = &kSystemSpinClock;

void NumField::SetSpinClock(const SpinClock* clock) { s_pClock = clock ? clock : &kSystemSpinClock; }

void NumField::Draw(CDC* cdc) {
  HWND host = GetHostWindow();
  if (!IsVisible(FALSE) || (!IsWindowVisible(host) && !IsRenderingToDC())) return;
  HDC dc = cdc->m_hDC;
  const ColorScheme* scheme = GetSession()->GetDrawScheme(GetWindowKind());
  COLORREF textColour = scheme->current[m_accessMode == 0 || m_hidden ? kColorGrayText : kColorText];
  if (Width() == 0 && Height() == 0) AutoSize(FALSE);
  if (GetDesignMode() == 1) DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);

  RECT labelArea = m_labelRect;
  OffsetRect(&labelArea, m_bounds.left, m_bounds.top);
  DrawLabelText(cdc, labelArea, 0, m_label, nullptr, TRUE, FALSE);

  HPEN pen = CreatePen(PS_SOLID, 1, scheme->current[kColorFrame]);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  RECT box = GetDataArea();
  BOOL flat = SymbolSession::GetFlatLook();
  HBRUSH brush = m_readOnly ? GetBackBrush() : nullptr;
  FillRect(dc, &box, brush ? brush : GetSystemWindowBrush());
  DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST | (flat ? BF_FLAT : 0));

  int half = (box.bottom - box.top) / 2;
  Rectangle(dc, box.right - kSpinWidth, box.top, box.right, box.bottom);
  RECT up{box.right - kSpinWidth, box.top, box.right, box.bottom - half};
  RECT down{box.right - kSpinWidth, box.bottom - half, box.right, box.bottom};
  UINT look = flat ? DFCS_FLAT : 0;
  DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP | look | (m_upUp ? 0 : DFCS_PUSHED));
  DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN | look | (m_downUp ? 0 : DFCS_PUSHED));
  SelectObject(dc, oldPen);
  DeleteObject(pen);

  InflateRect(&box, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
  box.left += GetFontTable()->GetTextIndent(FALSE);
  box.right -= kSpinWidth;
  HGDIOBJ oldFont = SelectObject(dc, GetDataFont());
  COLORREF oldColour = SetTextColor(dc, textColour);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, m_value, -1, &box, DT_SINGLELINE | DT_NOPREFIX);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldFont);

  if (s_pOwner == this && s_pEditor && s_pEditor->m_hWnd) ::InvalidateRect(s_pEditor->m_hWnd, nullptr, FALSE);
  DrawSizeHandles(cdc);
  if (IsFocusFrameShown() && HasFocus()) DrawFocusFrame(host, cdc, TRUE);
}

void NumField::DrawFrame(CDC* cdc, BOOL output) {
  if (IsRectEmpty(&m_bounds) || !IsVisible(FALSE)) return;
  if (!output || GetOptions().markerOnOutput) DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  HDC dc = cdc->m_hDC;
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.bottom);
  SelectObject(dc, oldBrush);
  RECT data = GetDataArea();
  for (LONG x : {data.left, data.right}) {
    MoveToEx(dc, x, m_bounds.top, nullptr);
    LineTo(dc, x, m_bounds.bottom);
  }
}

void NumField::PressArrow(HWND window, int y, BOOL redrawEditor) {
  RECT data = GetDataArea();
  BOOL up = y < data.top + (data.bottom - data.top) / 2;
  (up ? m_upPressed : m_downPressed) = TRUE;
  (up ? m_upUp : m_downUp) = FALSE;
  RepaintField(window, TRUE);
  int key = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  DWORD due = s_pClock->now();
  while (s_pClock->held(key)) {
    if (s_pClock->now() >= due) {
      Step(up ? 1 : -1);
      RepaintField(window, TRUE);
      if (HWND editor = redrawEditor ? GetEditorHandle() : nullptr)
        RedrawWindow(editor, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      due = s_pClock->now() + kRepeatMs;
    }
    s_pClock->idle();
  }
}

BOOL NumField::OnLButtonDown(HWND window, UINT, int x, int y) {
  if (!IsActive()) return FALSE;
  RECT text = GetDataArea();
  text.right -= kSpinWidth;
  if (PtInRect(&text, POINT{x, y})) {
    if (!CanActivate(window)) return FALSE;
    m_focusByClick = TRUE;
    CreateNumEditor();
    m_focusByClick = FALSE;
    if (HWND editor = GetEditorHandle()) {
      POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
      POINT p{x - scroll.x, y - scroll.y};
      MapWindowPoints(window, editor, &p, 1);
      SendMessageA(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
    return Activate(window, FALSE);
  }
  BOOL onSpin = HitTestButtons(x, y);
  if (!onSpin || m_readOnly) return onSpin;
  if (!CanActivate(window)) return FALSE;
  Activate(window, FALSE);
  SetCaptureSymbol(this);
  PressArrow(window, y, TRUE);
  Notify(WM_FIELD_TEXT_CHANGED);
  Notify(WM_FIELD_RETURN);
  return TRUE;
}

BOOL NumField::OnLButtonDblClk(HWND window, int x, int y) {
  if (!IsActive()) return FALSE;
  OSIMEOpenClose(intptr_t(window), 0);
  if (!HitTestButtons(x, y)) return FALSE;
  if (m_readOnly) return TRUE;
  SetCaptureSymbol(this);
  PressArrow(window, y, FALSE);
  return TRUE;
}

void NumField::OnMouseMove(HWND window, UINT, int x, int y) {
  RECT data = GetDataArea();
  BOOL onSpin = HitTestButtons(x, y), upper = y < data.top + (data.bottom - data.top) / 2;
  BOOL repaint = FALSE;
  if (m_upPressed && (!onSpin || !upper)) {
    m_upPressed = FALSE;
    repaint |= !m_upUp;
    m_upUp = TRUE;
  }
  if (m_downPressed && (!onSpin || upper)) {
    m_downPressed = FALSE;
    repaint |= !m_downUp;
    m_downUp = TRUE;
  }
  if (repaint) RepaintField(window, FALSE);
}

BOOL NumField::OnLButtonUp(HWND window, UINT, int, int) {
  m_upUp = m_downUp = TRUE;
  RepaintField(window, FALSE);
  m_upPressed = m_downPressed = FALSE;
  SetCaptureSymbol(nullptr);
  return TRUE;
}
