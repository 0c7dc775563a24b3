// The button banner: layout of its right-hand and left-hand flat buttons
// with their separators, the short title, painting and the mouse.
#include <algorithm>

#include "flatbtn.h"
#include "panebanner.h"

namespace {

constexpr COLORREF kSeparatorColour = RGB(0xC0, 0xC0, 0xC0);

bool Usable(const CFlatButton* b) {
  return b && b->IsVisible() && !(b->GetStyleFlags() & kFlatPassive) && const_cast<CFlatButton*>(b)->IsEnabled();
}

void Repaint(CWnd* host, CFlatButton* b) {
  if (!host || !IsWindow(host->m_hWnd) || !b->IsVisible()) return;
  CWindowDC dc(host->m_hWnd);
  b->Paint(&dc);
}

}  // namespace

void CPaneButtonBanner::SetButtons(CFlatButton* const* buttons, int count) {
  m_nButtons = std::clamp(count, 0, 10);
  for (int i = 0; i < 10; ++i) m_buttons[i] = i < m_nButtons ? buttons[i] : nullptr;
}

void CPaneButtonBanner::Layout() {
  CPaneBanner::Layout();
  CRect banner;
  GetBannerRect(&banner, FALSE);
  const int width = banner.Width();
  int x = width - m_nMargin;
  m_nSeparators = 0;
  bool afterFlag1 = true, anyRight = false;
  for (int i = m_nButtons - 1; i >= 0; --i) {
    CFlatButton* b = m_buttons[i];
    if (!b || (b->GetStyleFlags() & kFlatLeft)) continue;
    const bool flag1 = b->GetStyleFlags() & kFlatNoSeparator;
    if (!(flag1 && afterFlag1)) {
      if (m_nSeparators < 11) m_separators[m_nSeparators++] = x - 3;
      x -= 6;
    }
    afterFlag1 = flag1;
    PlaceButton(b, x, true);
    x = b->GetRect().left;
    anyRight = true;
  }
  if (anyRight) {
    if (m_nSeparators < 11) m_separators[m_nSeparators++] = x - 3;
    x -= 3;
  }
  m_rcRightArea = CRect(x, 0, width, m_nHeight);
  const int leftStart = m_nTitleRight + 6;
  int leftEnd = leftStart;
  for (int i = 0; i < m_nButtons; ++i) {
    CFlatButton* b = m_buttons[i];
    if (!b || !(b->GetStyleFlags() & kFlatLeft)) continue;
    if (leftEnd != leftStart) leftEnd += 6;
    leftEnd += PlaceButton(b, leftEnd, false);
  }
  m_rcLeftArea = CRect(std::min(leftStart, int(m_rcRightArea.left)), 0, std::min(leftEnd, int(m_rcRightArea.left)), m_nHeight);
  m_bShortTitle = m_rcLeftArea.left <= m_nTitleRight;
  m_rcTitleArea = CRect(0, 0, m_bShortTitle ? m_rcLeftArea.left - 10 : m_nTitleRight, m_nHeight);
  m_rcLastLayout = banner;
}

void CPaneButtonBanner::UpdateTitle() {
  m_pShownTitle = &m_strTitle;
  Layout();
  if (m_bShortTitle && !m_strShortTitle.IsEmpty()) {
    m_pShownTitle = &m_strShortTitle;
    Layout();
  }
}

void CPaneButtonBanner::Draw(CDC* dc, const CRect& windowRect) {
  CRect banner;
  GetBannerRect(&banner, FALSE);
  // A resized host lays out again, the full title first.
  if (!(banner == m_rcLastLayout)) UpdateTitle();
  CPaneBanner::Draw(dc, windowRect);
  if (!m_bShown || windowRect.IsRectEmpty()) return;
  HPEN pen = CreatePen(PS_SOLID, 1, kSeparatorColour);
  HGDIOBJ old = dc->SelectObject(pen);
  const int off = m_rcNonClientOffset.top;
  for (int i = 0; i < m_nSeparators; ++i) {
    dc->MoveTo(m_separators[i], m_nMargin + off + 2);
    dc->LineTo(m_separators[i], m_nHeight + off - m_nMargin - 2);
  }
  dc->SelectObject(old);
  DeleteObject(pen);
  for (int i = 0; i < m_nButtons; ++i)
    if (m_buttons[i] && m_buttons[i]->IsVisible()) m_buttons[i]->Paint(dc);
}

void CPaneButtonBanner::OnMouseMove(UINT flags, int x, int y) {
  CPaneBanner::OnMouseMove(flags, x, y);
  const CPoint pt(x, y + m_nHeight + m_rcNonClientOffset.top);
  for (int i = 0; i < m_nButtons; ++i) {
    CFlatButton* b = m_buttons[i];
    if (!Usable(b)) continue;
    const BOOL under = b->HitTest(pt);
    if (!b->IsHot() && !b->IsPressed() && !under) continue;
    b->SetHot(under);
    if (under) g_pHotFlatButton = b;
    Repaint(m_pHost, b);
  }
}

BOOL CPaneButtonBanner::OnButtonDown(int x, int y) {
  if (!m_bShown || y >= 0) return FALSE;
  const CPoint pt(x, y + m_nHeight + m_rcNonClientOffset.top);
  for (int i = 0; i < m_nButtons; ++i) {
    CFlatButton* b = m_buttons[i];
    if (!Usable(b) || !b->HitTest(pt)) continue;
    if (m_pHost) SetCapture(m_pHost->m_hWnd);
    m_bTracking = 1;
    b->SetPressed(TRUE);
    if (m_pHost) m_pHost->SendMessage(WM_NCPAINT, 1);
    break;
  }
  return TRUE;
}

void CPaneButtonBanner::OnLButtonUp(int x, int y) {
  if (m_bTracking) {
    ReleaseCapture();
    m_bTracking = 0;
  }
  const CPoint pt(x, y + m_nHeight + m_rcNonClientOffset.top);
  for (int i = 0; i < m_nButtons; ++i) {
    CFlatButton* b = m_buttons[i];
    if (!Usable(b)) continue;
    if (!b->HitTest(pt)) {
      if (b->IsPressed()) {
        b->SetPressed(FALSE);
        Repaint(m_pHost, b);
      }
      continue;
    }
    // Only a button the press went down on is clicked.
    if (b->SetPressed(FALSE)) {
      Repaint(m_pHost, b);
      m_ptAnchor = CPoint(b->GetRect().left, 0);
      if (m_pHost) m_pHost->SendMessage(WM_COMMAND, b->GetCommandId(), LPARAM(m_pHost->m_hWnd));
    }
    break;
  }
}

void CPaneButtonBanner::OnCancelHot() {
  for (int i = 0; i < m_nButtons; ++i) {
    CFlatButton* b = m_buttons[i];
    if (b && b->IsVisible() && b->SetHot(FALSE)) Repaint(m_pHost, b);
  }
}

void CPaneButtonBanner::OnSysColorChange() {
  CPaneBanner::OnSysColorChange();
  for (int i = 0; i < m_nButtons; ++i)
    if (m_buttons[i]) m_buttons[i]->OnSysColorChange();
}

void CPaneButtonBanner::SetButtonEnabled(UINT id, BOOL enabled) {
  for (int i = 0; i < m_nButtons; ++i) {
    CFlatButton* b = m_buttons[i];
    if (!b || b->GetCommandId() != id) continue;
    if (!b->IsEnabled() != !enabled) {
      b->SetEnabled(enabled);
      Repaint(m_pHost, b);
    }
    return;
  }
}

void CPaneButtonBanner::GetButtonsBounds(CRect* rc) {
  *rc = CRect();
  for (int i = 0; i < m_nButtons; ++i)
    if (m_buttons[i]) UnionRect(rc, rc, &m_buttons[i]->GetRect());
}
