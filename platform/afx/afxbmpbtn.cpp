// The bitmap button (see afxbmpbtn.h).
#include "afxbmpbtn.h"

#include "afxmod.h"

namespace {

HBITMAP LoadStateBitmap(UINT id) {
  if (!id) return nullptr;
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_BITMAP);
  return LoadBitmapA(module, MAKEINTRESOURCEA(id));
}

}  // namespace

CBitmapButton::~CBitmapButton() { FreeBitmaps(); }

void CBitmapButton::FreeBitmaps() {
  for (HBITMAP* b : {&m_up, &m_down, &m_focus, &m_disabled}) {
    if (*b) DeleteObject(*b);
    *b = nullptr;
  }
}

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
  FreeBitmaps();
  m_up = LoadStateBitmap(up);
  m_down = LoadStateBitmap(down);
  m_focus = LoadStateBitmap(focus);
  m_disabled = LoadStateBitmap(disabled);
  return m_up != nullptr;
}

void CBitmapButton::SizeToContent() {
  BITMAP bm{};
  if (!m_up || !GetObjectA(m_up, sizeof bm, &bm)) return;
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, bm.bmWidth, bm.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(DRAWITEMSTRUCT* dis) {
  HBITMAP bitmap = m_up;
  if ((dis->itemState & ODS_SELECTED) && m_down)
    bitmap = m_down;
  else if ((dis->itemState & ODS_FOCUS) && m_focus)
    bitmap = m_focus;
  else if ((dis->itemState & ODS_DISABLED) && m_disabled)
    bitmap = m_disabled;
  if (!bitmap) return;
  HDC mem = CreateCompatibleDC(dis->hDC);
  HGDIOBJ old = SelectObject(mem, bitmap);
  const RECT& rc = dis->rcItem;
  BitBlt(dis->hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
}

BOOL CBitmapButton::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  if (msg != WM_DRAWITEM) return CButton::OnChildNotify(msg, wp, lp, result);
  DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
  *result = TRUE;
  return TRUE;
}
