// The form view's search banner: made and dropped with search mode, its
// room reserved, drawn and clicked in the view's non-client area, and its
// Advanced command passed to the frame.
#include "formview.h"

#include "ctlbarres.h"
#include "flatbtn.h"
#include "formdoc.h"
#include "searchbanner.h"
#include "zquserres.h"

namespace {

constexpr int kSearchMode = 2;
constexpr int kAdvancedItem = 418;

}  // namespace

CMDIFormView::CMDIFormView() = default;
CMDIFormView::~CMDIFormView() = default;

void CMDIFormView::BuildForm(bool bForce, bool bFollowUp)
{
  CMDISchemaView::BuildForm(bForce, bFollowUp);
  UpdateSearchBanner();
}

void CMDIFormView::UpdateSearchBanner()
{
  if (!m_hWnd)
    return;
  CMDIFormDoc* pDoc = GetDocument();
  const bool bWanted = m_nMode == kSearchMode && (!pDoc || pDoc->GetProp203() != 0);
  if (bWanted && !m_pSearchBanner) {
    m_pSearchBanner = std::make_unique<CSearchBanner>(this);
    m_pSearchBanner->SetIconButton(IDB_SEARCH_BANNER_ICON, RGB(255, 0, 255));
    m_pSearchBanner->CreateButtons();
  } else if (!bWanted && m_pSearchBanner) {
    m_pSearchBanner.reset();
  } else if (!bWanted) {
    return;
  }
  if (m_pSearchBanner)
    m_pSearchBanner->EnableAdvancedButton(!pDoc || pDoc->IsMenuFlagSet(kAdvancedItem));
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

BOOL CMDIFormView::OnCommand(WPARAM wp, LPARAM lp)
{
  if (m_pSearchBanner && m_nMode == kSearchMode && LOWORD(wp) == CSearchBanner::kAdvancedCommand) {
    if (CWnd* pFrame = GetParentFrame())
      pFrame->SendMessage(WM_COMMAND, ID_TOGGLE_QUERY_BAR);
    return TRUE;
  }
  return CMDISchemaView::OnCommand(wp, lp);
}

LRESULT CMDIFormView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  CSearchBanner* pBanner = m_pSearchBanner.get();
  if (!pBanner)
    return CMDISchemaView::WindowProc(msg, wp, lp);
  const int x = short(LOWORD(lp)), y = short(HIWORD(lp));
  switch (msg) {
  case WM_NCCALCSIZE: {
    const RECT window = *reinterpret_cast<RECT*>(lp);
    const LRESULT r = CMDISchemaView::WindowProc(msg, wp, lp);
    pBanner->ReserveSpace(BOOL(wp), reinterpret_cast<RECT*>(lp), window);
    return r;
  }
  case WM_NCPAINT: {
    const LRESULT r = CMDISchemaView::WindowProc(msg, wp, lp);
    RECT window;
    GetWindowRect(&window);
    CWindowDC dc(m_hWnd);
    pBanner->Draw(&dc, CRect(window));
    return r;
  }
  case WM_NCHITTEST: {
    const LRESULT r = CMDISchemaView::WindowProc(msg, wp, lp);
    CRect strip;
    pBanner->GetBannerScreenRect(&strip, TRUE);
    const POINT pt{x, y};
    return PtInRect(&strip, pt) && r == HTNOWHERE ? HTCLIENT : r;
  }
  // Over the banner (above the client area) the mouse is the banner's.
  case WM_LBUTTONDOWN:
    if (y < 0)
      return pBanner->OnLButtonDown(x, y), 0;
    break;
  case WM_LBUTTONUP:
    if (y < 0 || GetCapture() == m_hWnd) {
      pBanner->OnLButtonUp(x, y);
      if (y < 0)
        return 0;
    }
    break;
  case WM_MOUSEMOVE:
    pBanner->OnMouseMove(UINT(wp), x, y);
    if (y < 0)
      return 0;
    break;
  default:
    break;
  }
  return CMDISchemaView::WindowProc(msg, wp, lp);
}
