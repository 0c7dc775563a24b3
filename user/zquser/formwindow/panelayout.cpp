// The form window's pane layouts: four arrangements of the results pane and
// the details pane in the frame's splitter, each pane shown or hidden by
// the size of its splitter row (stacked) or column (side by side), the
// splitter rebuilt when the layout changes, the layout a form brings along
// and the user's layout preference, and fitting the window to the form.
//
// The form view's banner height does not count yet when the window is
// fitted, and the form's scale is 1.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "childframe.h"
#include "cspref.h"
#include "formdoc.h"
#include "formview.h"
#include "symlist.h"
#include "symsession.h"
#include "zquserres.h"

namespace {

constexpr int kSideBySide = 1;
// A hidden pane shows again at least this size.
constexpr int kDefaultPaneSize = 150;

// The prompt bar's side from a saved record's side number.
DWORD PromptStyleOfSide(int nSide)
{
  switch (nSide) {
  case 0:
    return CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
  case 1:
    return CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
  case 2:
    return CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
  default:
    return CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
  }
}

// The layout id of a form's or the user's layout number; 0 keeps the
// current one.
int LayoutOfNumber(int v)
{
  switch (v) {
  case 1:
  case 5:
    return ID_PANE_LAYOUT_1;
  case 2:
  case 6:
    return ID_PANE_LAYOUT_2;
  case 3:
  case 7:
    return ID_PANE_LAYOUT_3;
  case 4:
  case 8:
    return ID_PANE_LAYOUT_4;
  default:
    return 0;
  }
}

}  // namespace

void CUserChildFrame::InitLayoutTables()
{
  static const LayoutDescriptor kLayouts[4] = {
      {ID_PANE_LAYOUT_1, 1, 2}, {ID_PANE_LAYOUT_2, 1, 2}, {ID_PANE_LAYOUT_3, 2, 1}, {ID_PANE_LAYOUT_4, 2, 1}};
  // Layout, pane, direction, row, column and default fractions; every
  // record starts visible at 150 by 150.
  static const struct {
    int nLayout, nPane, nDirection, nRow, nCol;
    double dWidth, dHeight;
  } kPanes[8] = {
      {ID_PANE_LAYOUT_1, kResultsPane, 1, 0, 0, 0.3, 1.0}, {ID_PANE_LAYOUT_1, kDetailsPane, 1, 0, 1, 0.7, 1.0},
      {ID_PANE_LAYOUT_2, kResultsPane, 1, 0, 1, 0.3, 1.0}, {ID_PANE_LAYOUT_2, kDetailsPane, 1, 0, 0, 0.7, 1.0},
      {ID_PANE_LAYOUT_3, kResultsPane, 0, 0, 0, 1.0, 0.3}, {ID_PANE_LAYOUT_3, kDetailsPane, 0, 1, 0, 1.0, 0.7},
      {ID_PANE_LAYOUT_4, kResultsPane, 0, 1, 0, 1.0, 0.3}, {ID_PANE_LAYOUT_4, kDetailsPane, 0, 0, 0, 1.0, 0.7},
  };
  for (int i = 0; i < 4; ++i)
    m_layouts[i] = kLayouts[i];
  for (int i = 0; i < 8; ++i) {
    const auto& p = kPanes[i];
    m_panes[i] = PaneRecord{p.nLayout, p.nPane, 1, 150, 150, 150, 150, p.nDirection, p.nRow, p.nCol, p.dWidth, p.dHeight};
  }
}

const CUserChildFrame::PaneRecord* CUserChildFrame::FindPaneRecord(int nLayout, int nPane) const
{
  for (const PaneRecord& rec : m_panes)
    if (rec.nLayout == nLayout && rec.nPane == nPane)
      return &rec;
  return nullptr;
}

CUserChildFrame::PaneRecord* CUserChildFrame::Record(int nLayout, int nPane)
{
  return const_cast<PaneRecord*>(FindPaneRecord(nLayout, nPane));
}

const CUserChildFrame::LayoutDescriptor* CUserChildFrame::FindLayout(int nLayout) const
{
  for (const LayoutDescriptor& layout : m_layouts)
    if (layout.nLayout == nLayout)
      return &layout;
  return nullptr;
}

CSize CUserChildFrame::PaneArea() const
{
  RECT rc{0, 0, 0, 0};
  if (m_hWnd)
    GetClientRect(&rc);
  return CSize(rc.right, rc.bottom - PromptBarHeight());
}

void CUserChildFrame::ComputeDefaultPaneSizes(const RECT& rc)
{
  const int w = rc.right - rc.left;
  const int h = rc.bottom - rc.top - PromptBarHeight();
  const CSize bar = m_pSplitter->GetSplitterBarSize();
  for (PaneRecord& rec : m_panes) {
    const int width = rec.nDirection == kSideBySide ? w - bar.cx : w;
    const int height = rec.nDirection == kSideBySide ? h : h - bar.cy;
    rec.cx = std::max(0, int(width * rec.dWidth));
    rec.cy = std::max(0, int(height * rec.dHeight));
  }
}

bool CUserChildFrame::IsPaneVisible(int nPane)
{
  PaneRecord* rec = Record(m_nPaneLayout, nPane);
  if (!rec || !m_pSplitter->m_hWnd)
    return false;
  int cur = 0, min = 0;
  if (rec->nDirection == kSideBySide) {
    if (rec->nCol >= m_pSplitter->GetColumnCount())
      return false;
    m_pSplitter->GetColumnInfo(rec->nCol, cur, min);
  } else {
    if (rec->nRow >= m_pSplitter->GetRowCount())
      return false;
    m_pSplitter->GetRowInfo(rec->nRow, cur, min);
  }
  rec->nVisible = cur >= 1 ? 1 : 0;
  return cur >= 1;
}

void CUserChildFrame::SetPaneState(int nPane, int nMode)
{
  PaneRecord* rec = Record(m_nPaneLayout, nPane);
  if (!rec || !m_pSplitter->m_hWnd)
    return;
  const bool bShow = nMode == kShow || (nMode == kToggle && !rec->nVisible);
  if (bShow) {
    if (!rec->cxRemembered)
      rec->cxRemembered = rec->cx ? rec->cx : kDefaultPaneSize;
    if (!rec->cyRemembered)
      rec->cyRemembered = rec->cy ? rec->cy : kDefaultPaneSize;
    rec->nVisible = 1;
  } else {
    rec->cxRemembered = rec->cyRemembered = 0;
    rec->nVisible = 0;
  }
  const int cx = bShow ? rec->cxRemembered : 0;
  const int cy = bShow ? rec->cyRemembered : 0;
  const CSize area = PaneArea();
  const CSize bar = m_pSplitter->GetSplitterBarSize();
  const int w = int(area.cx), h = int(area.cy), barW = int(bar.cx), barH = int(bar.cy);
  if (rec->nDirection == kSideBySide) {
    m_pSplitter->SetColumnInfo(rec->nCol, std::max(0, cx), 0);
    if (rec->nCol != 0)
      m_pSplitter->SetColumnInfo(0, std::max(0, bShow ? w - cx - barW - (barW + 1) / 2 : w), 0);
  } else {
    m_pSplitter->SetRowInfo(rec->nRow, std::max(0, cy), 0);
    if (rec->nRow != 0)
      m_pSplitter->SetRowInfo(0, std::max(0, bShow ? h - cy - barH - (barH + 1) / 2 : h), 0);
  }
  m_pSplitter->SetTrackingAllowed(bShow);
  if (CMDIFormDoc* pDoc = GetFormDocument()) {
    // A hidden form loads no requests and runs no workflow.
    if (nPane == kDetailsPane)
      pDoc->SetHold(!bShow);
    m_pSplitter->RecalcLayout();
  }
}

void CUserChildFrame::UpdatePaneToggle(CCmdUI* pUI, int nPane, bool bCheck)
{
  const bool bVisible = IsPaneVisible(nPane);
  const bool bOther = IsPaneVisible(1 - nPane);
  if (bCheck)
    pUI->SetCheck(bVisible);
  // The last pane shown cannot be hidden.
  pUI->Enable(!bVisible || bOther);
}

void CUserChildFrame::CapturePaneSizes()
{
  if (!m_pResultsView || !m_pFormView)
    return;
  RECT rc;
  if (PaneRecord* rec = Record(m_nPaneLayout, kResultsPane); rec && IsPaneVisible(kResultsPane)) {
    m_pResultsView->GetWindowRect(&rc);
    rec->cx = rec->cxRemembered = rc.right - rc.left;
    rec->cy = rec->cyRemembered = rc.bottom - rc.top;
  }
  if (PaneRecord* rec = Record(m_nPaneLayout, kDetailsPane); rec && IsPaneVisible(kDetailsPane)) {
    m_pFormView->GetWindowRect(&rc);
    rec->cx = rc.right - rc.left;
    rec->cy = rc.bottom - rc.top;
    if (rec->cx)
      rec->cxRemembered = rec->cx;
    if (rec->cy)
      rec->cyRemembered = rec->cy;
  }
}

bool CUserChildFrame::SwitchLayout(int nLayout, bool bRestore)
{
  if (nLayout == m_nPaneLayout)
    return true;
  const bool bResults = IsPaneVisible(kResultsPane);
  const bool bDetails = IsPaneVisible(kDetailsPane);
  if (!RebuildSplitter(nLayout))
    return false;
  if (bRestore)
    RestorePanes(bResults, bDetails);
  return true;
}

void CUserChildFrame::CopyPaneSizes(int nLayout)
{
  const PaneRecord* from = FindPaneRecord(m_nPaneLayout, kDetailsPane);
  const PaneRecord* to = FindPaneRecord(nLayout, kDetailsPane);
  // Sizes of one direction mean nothing in the other.
  if (!from || !to || from->nDirection != to->nDirection)
    return;
  for (int nPane : {kResultsPane, kDetailsPane}) {
    const PaneRecord* src = FindPaneRecord(m_nPaneLayout, nPane);
    PaneRecord* dst = Record(nLayout, nPane);
    dst->cx = src->cx;
    dst->cy = src->cy;
    dst->cxRemembered = src->cxRemembered;
    dst->cyRemembered = src->cyRemembered;
  }
}

bool CUserChildFrame::RebuildSplitter(int nLayout)
{
  const LayoutDescriptor* layout = FindLayout(nLayout);
  if (!layout)
    return false;
  CapturePaneSizes();
  if (!m_pResultsView || !m_pFormView)
    return false;
  // The views wait in the frame while their splitter is replaced.
  CView* views[2] = {m_pResultsView, m_pFormView};
  for (CView* pView : views)
    ::SetParent(pView->m_hWnd, m_hWnd);
  if (m_pSplitter->m_hWnd)
    m_pSplitter->DestroyWindow();
  delete m_pSplitter;
  m_pSplitter = new CBanSplitterWnd;
  if (!m_pSplitter->CreateStatic(this, layout->nRows, layout->nCols, WS_CHILD | WS_VISIBLE, kSplitterId))
    return false;
  CopyPaneSizes(nLayout);
  // The first pane is the one at row 0, column 0.
  const PaneRecord* recs[2] = {FindPaneRecord(nLayout, kResultsPane), FindPaneRecord(nLayout, kDetailsPane)};
  if (recs[0]->nRow != 0 || recs[0]->nCol != 0)
    std::swap(recs[0], recs[1]);
  for (int i = 0; i < 2; ++i) {
    const PaneRecord& rec = *recs[i];
    // The placeholder gives the cell its row and column sizes.
    if (!m_pSplitter->CreateView(rec.nRow, rec.nCol, RUNTIME_CLASS(CDummyView), CSize(rec.cx, rec.cy), nullptr))
      return false;
    m_pPlaceholders[i] = static_cast<CDummyView*>(m_pSplitter->GetPane(rec.nRow, rec.nCol));
    m_pPlaceholders[i]->ShowWindow(SW_HIDE);
    ::SetParent(m_pPlaceholders[i]->m_hWnd, nullptr);
  }
  for (int i = 0; i < 2; ++i) {
    const PaneRecord& rec = *recs[i];
    HWND hView = views[rec.nPane]->m_hWnd;
    ::SetParent(hView, m_pSplitter->m_hWnd);
    ::SetWindowLongPtrA(hView, GWLP_ID, LONG_PTR(m_pSplitter->IdFromRowCol(rec.nRow, rec.nCol)));
  }
  for (CDummyView*& pPlaceholder : m_pPlaceholders) {
    pPlaceholder->DestroyWindow();
    pPlaceholder = nullptr;
  }
  m_nPaneLayout = nLayout;
  // A size change lays the frame, its splitter and the panes out again.
  RECT rc;
  GetWindowRect(&rc);
  SizeFrame(rc.right - rc.left, rc.bottom - rc.top + 1);
  SizeFrame(rc.right - rc.left, rc.bottom - rc.top);
  return true;
}

void CUserChildFrame::RestorePanes(bool bResults, bool bDetails)
{
  if (!bResults && bDetails) {
    SetPaneState(kResultsPane, kHide);
  } else if (bResults && !bDetails) {
    SetPaneState(kDetailsPane, kHide);
  } else if (bResults && bDetails) {
    for (int nPane : {kResultsPane, kDetailsPane}) {
      PaneRecord* rec = Record(m_nPaneLayout, nPane);
      rec->cxRemembered = rec->cx;
      rec->cyRemembered = rec->cy;
      rec->nVisible = 1;
      SetPaneState(nPane, kShow);
    }
  }
}

void CUserChildFrame::SizeFrame(int cx, int cy)
{
  SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUserChildFrame::SetResultsPaneVisible(bool bShow)
{
  if (bShow)
    SetPaneState(kResultsPane, kShow);
  else if (IsPaneVisible(kResultsPane))
    SetPaneState(kResultsPane, kHide);
}

void CUserChildFrame::ResetPanes()
{
  SetPaneState(kResultsPane, kShow);
  if (IsPaneVisible(kDetailsPane))
    return;
  RECT rc;
  GetClientRect(&rc);
  ComputeDefaultPaneSizes(rc);
  RestorePanes(true, true);
  FitWindowToForm(false, true);
}

void CUserChildFrame::ApplyFormLayout()
{
  LoadFormLayout();
  ShowBarsAndFit();
}

void CUserChildFrame::LoadFormLayout()
{
  CMDIFormDoc* pDoc = GetFormDocument();
  if (!pDoc)
    return;
  int v = pDoc->GetLayout();
  CGNString preference;
  if (v < 0) {
    // The form fixes its layout: the user's choice does not count.
    m_bLayoutChange = 0;
    v = -v;
  } else {
    m_bLayoutChange = 1;
    if (CUserPreferences* pPrefs = Preferences())
      preference = pPrefs->PaneLayout;
  }
  const bool bTop = v >= 1 && v <= 4;
  // The user's layout wins over the form's; "0" leaves the form's choice.
  if (const int nPreferred = preference.IsEmpty() ? 0 : atoi(preference))
    v = nPreferred;
  m_nPromptSide = bTop ? ID_PROMPT_TOP : ID_PROMPT_BOTTOM;
  SetPromptBarSide(bTop ? CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM : CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP);
  if (const int nLayout = LayoutOfNumber(v))
    SwitchLayout(nLayout, false);

  const int w = pDoc->GetFormWidth(), h = pDoc->GetFormHeight();
  if (w == -1 && h == -1) {
    m_bNoFormSize = 1;
  } else if (SymbolMainList* pList = m_pFormView->GetSymbolList()) {
    if (SymbolSession* pSession = pList->GetListSession()) {
      const POINT pt = pSession->ScalePoint(w, h, 9, 13);
      m_sizeDetails = CSize(int16_t(pt.x), int16_t(pt.y));
      m_bNoFormSize = 0;
    }
  }
}

void CUserChildFrame::RestoreFrameInfo(const RestoreInfo& info)
{
  SwitchLayout(info.nLayout, false);
  m_bResultsShown = info.panes[kResultsPane].shown;
  m_sizeResults = CSize(info.panes[kResultsPane].cx, info.panes[kResultsPane].cy);
  m_bDetailsShown = info.panes[kDetailsPane].shown;
  m_sizeDetails = CSize(info.panes[kDetailsPane].cx, info.panes[kDetailsPane].cy);
  m_bPromptBarVisible = info.nPromptVisible;
  // Bars of this frame never float: a visible bar takes its docked side.
  if (m_bPromptBarVisible)
    SetPromptBarSide(PromptStyleOfSide(info.nPromptSide));
}

void CUserChildFrame::ShowBarsAndFit()
{
  const int nMode = m_pFormView ? m_pFormView->GetWindowMode() : 0;
  const bool bSearchOrSubmit = nMode == 1 || nMode == 2;
  const RestoreInfo* pInfo = GetRestoreInfo();
  bool bHideResults = false;
  if (pInfo) {
    RestoreFrameInfo(*pInfo);
    bHideResults = bSearchOrSubmit && m_bDetailsShown && !m_bResultsShown;
  }
  ShowQueryBar(m_bQueryBarWanted && nMode == 2);
  ShowPromptBar(m_bPromptBarVisible != 0);
  // A new search or submit window shows only its form.
  if (!pInfo && bSearchOrSubmit && m_bDetailsShown)
    bHideResults = true;
  FitWindowToForm(bHideResults, !IsZoomed(m_hWnd));
  CUserPreferences* pPrefs = Preferences();
  if (IsWindowVisible() && pPrefs && CGNString(pPrefs->MaximizeWindowOnOpen) == "1")
    if (CMDIFrameWnd* pMain = GetMDIFrame())
      ::SendMessageA(pMain->m_hWndMDIClient, WM_MDIMAXIMIZE, WPARAM(m_hWnd), 0);
}

void CUserChildFrame::FitWindowToForm(bool bHideResults, bool bResize)
{
  PaneRecord* d = Record(m_nPaneLayout, kDetailsPane);
  PaneRecord* r = Record(m_nPaneLayout, kResultsPane);
  const bool bStacked = d->nDirection != kSideBySide;
  const bool bFormSize = !m_bNoFormSize;
  // Without a resize the results record keeps the client extent across.
  const CSize area = PaneArea();
  int totalWidth = area.cx, totalHeight = area.cy;
  if (bResize) {
    const CSize bar = m_pSplitter->m_hWnd ? m_pSplitter->GetSplitterBarSize() : CSize(0, 0);
    const int p = m_bPromptBarVisible ? PromptBarHeight() : 0;
    int width = 0, height = 0;
    if (bStacked) {
      height = bar.cy + p;
      if (bFormSize) {
        if (bHideResults && m_bDetailsShown)
          height = 0;
        else if (m_bResultsShown)
          height += m_sizeResults.cy;
      }
      height += m_sizeDetails.cy;
      width = m_sizeDetails.cx;
    } else {
      width = bar.cx;
      height = p;
      if (bFormSize) {
        if (bHideResults && m_bDetailsShown)
          width = 0;
        else
          width += m_sizeResults.cx;
      }
      width += m_sizeDetails.cx;
      height += m_sizeDetails.cy;
    }
    totalWidth = width;
    totalHeight = height;
    if (!IsZoomed(m_hWnd) && !IsIconic(m_hWnd)) {
      width += 2 * GetSystemMetrics(SM_CXFRAME);
      height += GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);
    }
    if (SymbolMainList* pList = m_pFormView ? m_pFormView->GetSymbolList() : nullptr) {
      POINT topLeft;
      RECT b;
      pList->GetContentBounds(&topLeft, &b, FALSE);
      int bw = b.right - b.left, bh = b.bottom - b.top;
      if (bw > 3 && bh > 3) {
        bw += 3;
        bh += 3;
      }
      if (width < bw) {
        width += GetSystemMetrics(SM_CXHSCROLL);
        height += GetSystemMetrics(SM_CYHSCROLL);
      }
      if (height < bh) {
        width += GetSystemMetrics(SM_CXVSCROLL);
        height += GetSystemMetrics(SM_CYVSCROLL);
      }
    }
    SizeFrame(width, height);
  }
  if (bFormSize) {
    d->cx = m_sizeDetails.cx;
    d->cy = m_sizeDetails.cy;
  }
  if (m_bDetailsShown) {
    d->cxRemembered = d->cx;
    d->cyRemembered = d->cy;
    d->nVisible = 1;
    SetPaneState(kDetailsPane, kShow);
  } else {
    d->cxRemembered = d->cyRemembered = 0;
    d->nVisible = 0;
    SetPaneState(kDetailsPane, kHide);
  }
  if (bStacked) {
    r->cx = totalWidth;
    r->cy = m_sizeResults.cy;
  } else {
    r->cx = m_sizeResults.cx;
    r->cy = totalHeight;
  }
  if (bHideResults || !m_bResultsShown) {
    r->cxRemembered = r->cyRemembered = 0;
    r->nVisible = 0;
    SetPaneState(kResultsPane, kHide);
  } else {
    r->cxRemembered = r->cx;
    r->cyRemembered = r->cy;
    r->nVisible = 1;
    SetPaneState(kResultsPane, kShow);
  }
}

CSize CUserChildFrame::GetResultsPaneSize() const
{
  const PaneRecord* rec = FindPaneRecord(m_nPaneLayout, kResultsPane);
  return rec ? CSize(rec->cx, rec->cy) : CSize(0, 0);
}

CSize CUserChildFrame::GetDetailsPaneSize() const
{
  const PaneRecord* rec = FindPaneRecord(m_nPaneLayout, kDetailsPane);
  return rec ? CSize(rec->cx, rec->cy) : CSize(0, 0);
}

void CUserChildFrame::GetPane(int nPane, int& shown, int& cx, int& cy) const
{
  const PaneRecord* rec = FindPaneRecord(m_nPaneLayout, nPane ? kDetailsPane : kResultsPane);
  shown = rec ? rec->nVisible : 0;
  cx = rec ? rec->cx : 0;
  cy = rec ? rec->cy : 0;
}

void CUserChildFrame::OnSize(UINT type, int cx, int cy)
{
  CMDIChildWnd::OnSize(type, cx, cy);
  if (type != SIZE_MAXIMIZED)
    return;
  if (CMDIFormDoc* pDoc = GetFormDocument(); pDoc && pDoc->IsHold())
    SetPaneState(kDetailsPane, kHide);
  CMDIFrameWnd* pMain = GetMDIFrame();
  const PaneRecord* d = FindPaneRecord(m_nPaneLayout, kDetailsPane);
  if (m_bMaximizedDetailsOnly && pMain && d && d->nRow == 0 && d->nCol == 0 && m_pSplitter->m_hWnd) {
    RECT rc;
    pMain->GetClientRect(&rc);
    m_pSplitter->SetRowInfo(0, rc.bottom, 0);
    m_pSplitter->SetColumnInfo(0, rc.right, 0);
    m_pSplitter->RecalcLayout();
  }
}

LRESULT CUserChildFrame::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  if (msg == WM_SYSCOMMAND) {
    const UINT command = UINT(wp) & 0xFFF0;
    if (command == SC_MAXIMIZE)
      m_bMaximizedDetailsOnly = !IsPaneVisible(kResultsPane) && IsPaneVisible(kDetailsPane);
    else if (command == SC_RESTORE)
      m_bMaximizedDetailsOnly = 0;
  }
  return CMDIChildWnd::WindowProc(msg, wp, lp);
}
