// The screen side of the view base: the form's extent and scroll sizes,
// drawing through the main symbol list, the background, bringing a symbol
// into view and printing the form scaled onto one page.
#include "afxids.h"
#include "afxprint.h"
#include "afxmod.h"
#include "afxpreview.h"
#include "formdoc.h"
#include "printdelegate.h"
#include "schemaview.h"
#include "symmain.h"
#include "usrpreviewview.h"

namespace {

const int kExtentMargin = 3;

}  // namespace

int GetOverhangStep(int nLead, int nTrail)
{
  if (nLead < 0)
    return nLead;
  if (nTrail < 0)
    return nLead + nTrail < 0 ? nLead : -nTrail;
  return 0;
}

RECT CMDISchemaView::GetContentExtent(POINT* pTopLeft) const
{
  RECT extent{};
  POINT topLeft{0, 0};
  if (m_pSymbolList)
    m_pSymbolList->GetContentBounds(&topLeft, &extent, FALSE);
  if (pTopLeft)
    *pTopLeft = topLeft;
  return extent;
}

void CMDISchemaView::UpdateScrollSizes()
{
  if (!m_bBuilt || !m_pSymbolList || !m_hWnd)
    return;
  const RECT extent = GetContentExtent(nullptr);
  SetScrollSizes(MM_TEXT, SIZE{extent.right - extent.left + kExtentMargin, extent.bottom - extent.top + kExtentMargin});
}

POINT CMDISchemaView::GetLineSize() const
{
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  return POINT{client.right / 10 > 0 ? client.right / 10 : 1, client.bottom / 10 > 0 ? client.bottom / 10 : 1};
}

void CMDISchemaView::ScrollWithinArea(POINT pos)
{
  RECT client{};
  GetClientRect(&client);
  const int maxX = m_total.cx - client.right > 0 ? m_total.cx - client.right : 0;
  const int maxY = m_total.cy - client.bottom > 0 ? m_total.cy - client.bottom : 0;
  pos.x = pos.x < 0 ? 0 : pos.x > maxX ? maxX : pos.x;
  pos.y = pos.y < 0 ? 0 : pos.y > maxY ? maxY : pos.y;
  const POINT now = GetScrollPosition();
  if (pos.x != now.x || pos.y != now.y)
    ScrollToPosition(pos);
}

void CMDISchemaView::ScrollByCode(UINT code)
{
  RECT client{};
  GetClientRect(&client);
  const POINT line = GetLineSize();
  POINT pos = GetScrollPosition();
  auto step = [](UINT part, int current, int lineSize, int page, int last) {
    switch (part) {
    case SB_TOP: return 0;
    case SB_BOTTOM: return last;
    case SB_LINEUP: return current - lineSize;
    case SB_LINEDOWN: return current + lineSize;
    case SB_PAGEUP: return current - page;
    case SB_PAGEDOWN: return current + page;
    default: return current;
    }
  };
  pos.x = step(LOBYTE(code), pos.x, line.x, client.right, m_total.cx);
  pos.y = step(HIBYTE(code), pos.y, line.y, client.bottom, m_total.cy);
  ScrollWithinArea(pos);
}

LRESULT CMDISchemaView::OnScrollBar(int bar, WPARAM wp, LPARAM lp)
{
  // A scroll bar control among the fields keeps its own messages.
  if (lp)
    return Default();
  const UINT code = LOWORD(wp);
  if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    ::GetScrollInfo(m_hWnd, bar, &info);
    POINT pos = GetScrollPosition();
    (bar == SB_HORZ ? pos.x : pos.y) = info.nTrackPos;
    ScrollWithinArea(pos);
  } else if (code <= SB_BOTTOM) {
    ScrollByCode(bar == SB_HORZ ? MAKEWORD(code, kNoScroll) : MAKEWORD(kNoScroll, code));
  }
  return 0;
}

LRESULT CMDISchemaView::OnMouseWheelMessage(WPARAM wp, LPARAM)
{
  // The user's lines a notch, each a scroll line of the view; a form that
  // fits its height turns the wheel into sideways scrolling.
  UINT lines = 3;
  ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  RECT client{};
  GetClientRect(&client);
  const bool bSideways = m_total.cy <= client.bottom;
  const POINT line = GetLineSize();
  const int page = bSideways ? client.right : client.bottom;
  int distance = lines == WHEEL_PAGESCROLL ? page : int(lines) * (bSideways ? line.x : line.y);
  if (distance > page)
    distance = page;
  const int notches = -short(HIWORD(wp));
  const int delta = ::MulDiv(notches, distance, WHEEL_DELTA);
  POINT pos = GetScrollPosition();
  (bSideways ? pos.x : pos.y) += delta;
  ScrollWithinArea(pos);
  return 0;
}

void CMDISchemaView::OnPrepareDC(CDC* pDC)
{
  if (m_pSymbolList && m_pSymbolList->m_rendering)
    return;
  CScrollView::OnPrepareDC(pDC);
}

void CMDISchemaView::OnDraw(CDC* pDC)
{
  if (!m_bBuilt || !m_pSymbolList)
    return;
  RECT clip{};
  if (::GetClipBox(pDC->m_hDC, &clip) == ERROR || IsRectEmpty(&clip))
    return;
  m_pSymbolList->ResetZOrderCursor();
  m_pSymbolList->m_visibleRect = m_pSymbolList->m_rendering ? GetContentExtent(nullptr) : clip;
  m_pSymbolList->Paint(m_hWnd, pDC->m_hDC, nullptr, TRUE, TRUE);
  SetRectEmpty(&m_pSymbolList->m_visibleRect);
}

LRESULT CMDISchemaView::OnEraseBkgnd(WPARAM wp, LPARAM)
{
  HDC hdc = HDC(wp);
  m_crBackground = m_pSymbolList ? m_pSymbolList->GetBackgroundColor() : ::GetSysColor(COLOR_WINDOW);
  if (m_hBackgroundBrush)
    DeleteObject(m_hBackgroundBrush);
  m_hBackgroundBrush = CreateSolidBrush(m_crBackground);
  RECT clip{};
  if (::GetClipBox(hdc, &clip) == NULLREGION || IsRectEmpty(&clip))
    GetClientRect(&clip);
  InflateRect(&clip, 1, 1);
  ::FillRect(hdc, &clip, m_hBackgroundBrush);
  PaintBackgroundPicture(hdc, clip);
  return TRUE;
}

void CMDISchemaView::OnSize(UINT type, int cx, int cy)
{
  CScrollView::OnSize(type, cx, cy);
  if (!m_bBuilt || !m_pSymbolList)
    return;
  UpdateScrollSizes();
  if (!m_hToolTip)
    return;
  TOOLINFOA tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = m_hWnd;
  tool.uId = 1;
  if (!::SendMessageA(m_hToolTip, TTM_GETTOOLINFOA, 0, LPARAM(&tool)))
    return;
  ::SendMessageA(m_hToolTip, TTM_DELTOOLA, 0, LPARAM(&tool));
  tool.lpszText = LPSTR_TEXTCALLBACKA;
  GetClientRect(&tool.rect);
  ::SendMessageA(m_hToolTip, TTM_ADDTOOLA, 0, LPARAM(&tool));
  ::SendMessageA(m_hToolTip, TTM_ACTIVATE, TRUE, 0);
}

LRESULT CMDISchemaView::OnCtlColorEdit(WPARAM wp, LPARAM)
{
  SymbolBase* pFocus = m_pSymbolList ? m_pSymbolList->GetActiveSymbol() : nullptr;
  if (pFocus && (pFocus->GetKind() == 12 || pFocus->IsReadOnly()) &&
      (pFocus->GetAccessMode() != 2 || pFocus->IsReadOnly()) && m_hBackgroundBrush) {
    ::SetBkMode(HDC(wp), OPAQUE);
    ::SetBkColor(HDC(wp), m_crBackground);
    return LRESULT(m_hBackgroundBrush);
  }
  return Default();
}

void CMDISchemaView::ScrollSymbolIntoView(SymbolBase* pSymbol)
{
  if (!pSymbol || !m_hWnd)
    return;
  const POINT at = pSymbol->GetPackedPosition();
  const SIZE size = pSymbol->GetPackedSize();
  RECT r{at.x, at.y, at.x + size.cx, at.y + size.cy};
  RECT client{};
  GetClientRect(&client);
  if (pSymbol->GetParent() == m_pSymbolList.get()) {
    const POINT scroll = GetScrollPosition();
    OffsetRect(&client, scroll.x, scroll.y);
  } else {
    r = pSymbol->GetBoundsInHostWindow();
  }
  const int dx = GetOverhangStep(r.left - client.left, client.right - r.right);
  const int dy = GetOverhangStep(r.top - client.top, client.bottom - r.bottom);
  if (dx == 0 && dy == 0)
    return;
  const POINT scroll = GetScrollPosition();
  ScrollToPosition(POINT{scroll.x + dx, scroll.y + dy});
}

CUsrPrintDelegate* GetPrintDelegate(SymbolMainList* pList)
{
  return pList ? dynamic_cast<CUsrPrintDelegate*>(pList->m_pPrintDelegate) : nullptr;
}

BOOL CMDISchemaView::OnPreparePrinting(CPrintInfo* pInfo)
{
  if (CUsrPrintDelegate* pDelegate = GetPrintDelegate(m_pSymbolList.get())) {
    // A cancelled job gives the form its own printing back.
    if (pDelegate->PreparePrinting(pInfo) && DoPreparePrinting(pInfo))
      return TRUE;
    m_pSymbolList->m_pPrintDelegate = nullptr;
    return FALSE;
  }
  pInfo->m_nMaxPage = 1;
  return DoPreparePrinting(pInfo);
}

void CMDISchemaView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
  if (!m_pSymbolList)
    return;
  if (CUsrPrintDelegate* pDelegate = GetPrintDelegate(m_pSymbolList.get())) {
    // The delegate's job begins with the first page and ends after its
    // last one; the form prints itself again from then on.
    if (pInfo->m_nCurPage == 1)
      pDelegate->BeginPrintJob(pDC, pInfo);
    pDelegate->PreparePrintDC(pDC, pInfo);
    pDelegate->PrintPage(pDC, pInfo);
    if (!pInfo->m_bContinuePrinting || pInfo->m_nCurPage >= pInfo->m_nMaxPage) {
      pDelegate->EndPrintJob(pDC, pInfo);
      m_pSymbolList->m_pPrintDelegate = nullptr;
    }
    return;
  }
  m_pSymbolList->m_pPrintInfo = pInfo;
  m_pSymbolList->m_printerDC = pDC->m_hDC;
  const int oldMode = ::SetMapMode(pDC->m_hDC, MM_ISOTROPIC);
  POINT topLeft{};
  RECT extent = GetContentExtent(&topLeft);
  if (m_pSymbolList->GetChildCount() > 0) {
    extent.right += topLeft.x;
    extent.bottom += topLeft.y;
  }
  if (extent.right - extent.left < 1 || extent.bottom - extent.top < 1)
    GetClientRect(&extent);
  const RECT& page = pInfo->m_rectDraw;
  ::SetWindowExtEx(pDC->m_hDC, extent.right - extent.left, -(extent.bottom - extent.top), nullptr);
  ::SetViewportExtEx(pDC->m_hDC, page.right - page.left, -(page.bottom - page.top), nullptr);
  m_pSymbolList->m_rendering = TRUE;
  OnDraw(pDC);
  ::SetMapMode(pDC->m_hDC, oldMode);
  m_pSymbolList->m_rendering = FALSE;
}

void CMDISchemaView::OnFilePrintPreviewCommand()
{
  auto* pState = new CPrintPreviewState;
  if (!DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CUsrPreviewView), pState)) {
    AfxMessageBox(AFX_IDP_NO_PREVIEW);
    delete pState;
  }
}
