// The results pane's banner and its auto-refresh indicator.
#include "resultsbanner.h"

#include <new>

#include "flatbtn.h"
#include "zquserres.h"

namespace {

constexpr COLORREF kIndicatorTransparent = RGB(255, 0, 255);

}  // namespace

// The base owns no button; the indicator is this banner's.
CResultsBanner::~CResultsBanner() { delete m_pIndicator; }

void CResultsBanner::Draw(CDC* dc, const CRect& windowRect) { CPaneButtonBanner::Draw(dc, windowRect); }

void CResultsBanner::OnMouseMove(UINT flags, int x, int y) { CPaneButtonBanner::OnMouseMove(flags, x, y); }

void CResultsBanner::OnLButtonUp(int x, int y) { CPaneButtonBanner::OnLButtonUp(x, y); }

BOOL CResultsBanner::OnButtonDown(int x, int y) { return CPaneButtonBanner::OnButtonDown(x, y); }

void CResultsBanner::ShowIndicator(bool bShow)
{
  if (bShow && !m_pIndicator) {
    m_pIndicator = new (std::nothrow) CFlatButton(m_pHost, this);
    if (m_pIndicator) {
      m_pIndicator->SetBitmap(IDB_AUTO_REFRESH, kIndicatorTransparent);
      m_pIndicator->Create("", WS_VISIBLE, m_pIndicator->CalcSize(), m_pHost, 0);
      m_pIndicator->SetStyleFlags(m_pIndicator->GetStyleFlags() | kFlatPassive);
      // A full row keeps its buttons; the indicator then only exists.
      if (m_nButtons < 10)
        m_buttons[m_nButtons++] = m_pIndicator;
    }
  } else if (!bShow && m_pIndicator) {
    for (int i = 0; i < m_nButtons; ++i) {
      if (m_buttons[i] != m_pIndicator)
        continue;
      for (int j = i; j + 1 < m_nButtons; ++j)
        m_buttons[j] = m_buttons[j + 1];
      m_buttons[--m_nButtons] = nullptr;
      break;
    }
    delete m_pIndicator;
    m_pIndicator = nullptr;
  }
  if (m_pHost && ::IsWindow(m_pHost->m_hWnd)) {
    Layout();
    RedrawHost();
  }
}

void CResultsBanner::SetIndicatorText(const char* pszText)
{
  if (m_pIndicator)
    m_pIndicator->SetText(pszText);
}

void CResultsBanner::GetIndicatorText(CString& text) const
{
  text = m_pIndicator ? m_pIndicator->GetText() : CString();
}

void CResultsBanner::SetIndicatorBitmap(UINT nBitmapId)
{
  if (m_pIndicator)
    m_pIndicator->SetBitmap(nBitmapId, kIndicatorTransparent);
}
