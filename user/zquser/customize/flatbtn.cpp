// Flat buttons: state, bitmaps recoloured for the banner, size and drawing.
#include "flatbtn.h"

#include <algorithm>

#include "afxmod.h"
#include "ctlbarres.h"
#include "panebanner.h"

CFlatButton* g_pHotFlatButton = nullptr;

namespace {

constexpr COLORREF kDisabledText = RGB(0xC0, 0xC0, 0xC0);

// Recolours `bmp` pixel by pixel on a memory DC compatible with `wnd`'s.
void Recolour(HBITMAP bmp, HWND wnd, COLORREF transparent, COLORREF back, bool disabled) {
  BITMAP bm{};
  if (!bmp || !GetObjectA(bmp, sizeof bm, &bm)) return;
  HDC wdc = GetDC(wnd);
  HDC mem = CreateCompatibleDC(wdc);
  ReleaseDC(wnd, wdc);
  HGDIOBJ old = SelectObject(mem, bmp);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (int y = 0; y < bm.bmHeight; ++y)
    for (int x = 0; x < bm.bmWidth; ++x) {
      const COLORREF c = GetPixel(mem, x, y);
      if (c == transparent)
        SetPixel(mem, x, y, back);
      else if (disabled)
        SetPixel(mem, x, y, c == RGB(0, 0, 0) ? RGB(255, 255, 255) : face);
    }
  SelectObject(mem, old);
  DeleteDC(mem);
}

// Icon `id` through the resource chain.
HICON LoadChainIcon(UINT id) {
  HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_GROUP_ICON);
  return inst ? LoadIconA(inst, MAKEINTRESOURCEA(id)) : nullptr;
}

}  // namespace

CFlatButton::CFlatButton(CWnd* owner, CPaneBanner* banner) : m_pOwnerWnd(owner), m_pBanner(banner) {
  m_crText = GetSysColor(COLOR_BTNTEXT);
  OnSysColorChange();
}

CFlatButton::~CFlatButton() {
  if (g_pHotFlatButton == this) g_pHotFlatButton = nullptr;
}

BOOL CFlatButton::Create(const char* text, DWORD, const RECT& rc, CWnd* owner, UINT id) {
  m_nCommandId = id;
  m_rect = rc;
  if (text) m_strText = text;
  m_pOwnerWnd = owner;
  return TRUE;
}

void CFlatButton::LoadBitmaps() {
  const HWND wnd = m_pOwnerWnd ? m_pOwnerWnd->m_hWnd : nullptr;
  m_bmpNormal.DeleteObject();
  m_nImageWidth = m_nImageHeight = 0;
  if (m_bmpNormal.LoadBitmap(m_nBitmapId)) {
    BITMAP bm{};
    m_bmpNormal.GetBitmap(&bm);
    m_nImageWidth = bm.bmWidth;
    m_nImageHeight = bm.bmHeight;
    Recolour(m_bmpNormal, wnd, m_crTransparent, m_crBack, false);
  }
  m_bmpDisabled.DeleteObject();
  if (m_bmpDisabled.LoadBitmap(m_nBitmapId)) Recolour(m_bmpDisabled, wnd, m_crTransparent, m_crBack, true);
}

void CFlatButton::SetBitmap(UINT id, COLORREF transparent) {
  if (!id || (id == m_nBitmapId && transparent == m_crTransparent)) return;
  m_crTransparent = transparent;
  m_nBitmapId = id;
  LoadBitmaps();
  Invalidate();
}

void CFlatButton::SetIcon(HICON icon) {
  m_hIcon = icon;
  m_nImageWidth = m_nImageHeight = 32;
  Invalidate();
}

void CFlatButton::SetIcon(UINT id) { SetIcon(LoadChainIcon(id)); }

void CFlatButton::SetText(const char* text) {
  m_strText = text ? text : "";
  Invalidate();
}

void CFlatButton::SetText(UINT id) {
  CString text;
  if (id) text.LoadString(id);
  SetText(text);
}

BOOL CFlatButton::SetHot(BOOL hot) {
  hot = hot ? TRUE : FALSE;
  if (m_bHot == hot) return FALSE;
  m_bHot = hot;
  return TRUE;
}

BOOL CFlatButton::SetPressed(BOOL pressed) {
  pressed = pressed ? TRUE : FALSE;
  if (m_bPressed == pressed) return FALSE;
  m_bPressed = pressed;
  return TRUE;
}

void CFlatButton::SetEnabled(BOOL enabled) { m_bEnabled = enabled ? TRUE : FALSE; }

void CFlatButton::OnSysColorChange() {
  const COLORREF back = m_pBanner ? m_pBanner->GetBannerColor() : GetSysColor(COLOR_BTNFACE);
  m_crText = GetSysColor(COLOR_BTNTEXT);
  if (back == m_crBack) return;
  m_crBack = back;
  if (m_nBitmapId) LoadBitmaps();
}

HFONT CFlatButton::GetFont() { return m_pBanner ? m_pBanner->GetTextFont() : nullptr; }

void CFlatButton::Invalidate() {
  if (m_pOwnerWnd && IsWindow(m_pOwnerWnd->m_hWnd))
    RedrawWindow(m_pOwnerWnd->m_hWnd, &m_rect, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN | RDW_NOINTERNALPAINT);
}

CRect CFlatButton::CalcSize() {
  CRect size;
  if (m_hIcon || m_bmpNormal.GetSafeHandle()) {
    size.right += m_nImageWidth;
    size.bottom += m_nImageHeight;
  }
  if (!m_strText.IsEmpty()) {
    const HWND wnd = m_pOwnerWnd ? m_pOwnerWnd->m_hWnd : nullptr;
    HDC dc = GetDC(wnd);
    HFONT font = GetFont();
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    RECT text{0, 0, 0, 0};
    DrawTextA(dc, m_strText, -1, &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (old) SelectObject(dc, old);
    ReleaseDC(wnd, dc);
    size.right += text.right - text.left + 1;
    size.bottom = std::max<LONG>(size.bottom, text.bottom - text.top);
  }
  if (!(m_nStyle & kFlatNoMargin)) size.right += 8;
  return size;
}

void CFlatButton::Paint(CDC* dc) {
  DRAWITEMSTRUCT dis{};
  dis.rcItem = m_rect;
  dis.hDC = dc->m_hDC;
  dis.CtlID = m_nCommandId;
  dis.itemAction = ODA_DRAWENTIRE;
  if (m_bEnabled && IsVisible()) {
    if (m_bPressed) dis.itemAction |= ODA_SELECT;
    if (m_bHot) {
      dis.itemAction |= ODA_FOCUS;
      dis.itemState |= ODS_FOCUS;
    }
  }
  Draw(&dis);
}

int CFlatButton::DrawImage(HDC dc, const RECT& item, int x) {
  if (m_hIcon) {
    DrawIcon(dc, item.left + 4, item.top, m_hIcon);
    return m_nImageWidth;
  }
  HBITMAP bmp = m_bEnabled ? HBITMAP(m_bmpNormal) : HBITMAP(m_bmpDisabled);
  if (!bmp) return 0;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(dc, x, item.top + (item.bottom - item.top + 1 - m_nImageHeight) / 2, m_nImageWidth, m_nImageHeight, mem, 0, 0,
         SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
  return m_nImageWidth;
}

void CFlatButton::DrawFrame(HDC dc, const DRAWITEMSTRUCT* dis) {
  CRect r = dis->rcItem;
  r.top += 1;
  r.bottom -= 1;
  CDC cdc(dc);
  if (dis->itemAction & ODA_SELECT)
    cdc.Draw3dRect(r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  else if ((dis->itemAction & ODA_FOCUS) || m_bHot)
    cdc.Draw3dRect(r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
}

void CFlatButton::Draw(DRAWITEMSTRUCT* dis) {
  CDC dc(dis->hDC);
  const CRect r = dis->rcItem;
  CRect t = r;
  if (dis->itemAction & ODA_DRAWENTIRE) dc.FillSolidRect(r, m_crBack);
  if (!(m_nStyle & kFlatNoMargin)) t.left += 4;
  if (dis->itemAction & ODA_DRAWENTIRE) {
    t.left += DrawImage(dc.m_hDC, r, t.left);
    if (!m_strText.IsEmpty()) {
      HFONT font = GetFont();
      HGDIOBJ old = font ? dc.SelectObject(font) : nullptr;
      const int mode = dc.SetBkMode(TRANSPARENT);
      const COLORREF colour = dc.SetTextColor(m_bEnabled ? m_crText : kDisabledText);
      dc.DrawText(m_strText, &t, DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER);
      dc.SetTextColor(colour);
      dc.SetBkMode(mode);
      if (old) dc.SelectObject(old);
    }
  }
  DrawFrame(dc.m_hDC, dis);
}

void CFlatDropDown::OnSysColorChange() {
  CFlatButton::OnSysColorChange();
  m_crText = GetSysColor(COLOR_CAPTIONTEXT);
}

HFONT CFlatDropDown::GetFont() { return m_pBanner ? m_pBanner->GetTitleFont() : nullptr; }

void CFlatDropDown::Draw(DRAWITEMSTRUCT* dis) {
  CDC dc(dis->hDC);
  const CRect r = dis->rcItem;
  HFONT font = GetFont();
  HGDIOBJ old = font ? dc.SelectObject(font) : nullptr;
  if (dis->itemAction & ODA_DRAWENTIRE) {
    dc.FillSolidRect(r, m_crBack);
    if (!m_strText.IsEmpty()) {
      CRect t = r;
      t.left += 4;
      const int mode = dc.SetBkMode(TRANSPARENT);
      const COLORREF colour = dc.SetTextColor(m_bEnabled ? m_crText : kDisabledText);
      dc.DrawText(m_strText, &t, DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER);
      dc.SetTextColor(colour);
      dc.SetBkMode(mode);
    }
    if (m_hIcon)
      DrawIcon(dc.m_hDC, r.right - m_nImageWidth - 4, r.top, m_hIcon);
    else
      DrawImage(dc.m_hDC, r, r.right - m_nImageWidth - 4);
  }
  if (old) dc.SelectObject(old);
  DrawFrame(dc.m_hDC, dis);
}

void CNavigatorButton::Draw(DRAWITEMSTRUCT* dis) {
  CDC dc(dis->hDC);
  dc.FillSolidRect(dis->rcItem, m_crBack);
  const UINT icon = m_nState == 1 ? IDI_NAVIGATOR_STATE1 : m_nState == 2 ? IDI_NAVIGATOR_STATE2 : IDI_NAVIGATOR;
  if (HICON h = LoadChainIcon(icon)) dc.DrawIcon(dis->rcItem.left, dis->rcItem.top, h);
}

void CNavigatorButton::OnClick(int x, int) {
  if (!m_pOwnerWnd) return;
  const int centre = m_rect.right - m_rect.Width() / 2;
  m_pOwnerWnd->SendMessage(WM_COMMAND, x < centre ? ID_NAVIGATE_PREV : ID_NAVIGATE_NEXT,
                           LPARAM(m_pOwnerWnd->m_hWnd));
}
