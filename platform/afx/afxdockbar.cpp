// Docking of control bars at the frame's sides, rows of bars side by side,
// and the bars' tool tips and fly-by status texts.
#include "afxapp.h"
#include "afxbars.h"
#include "afxframe.h"
#include "afxids.h"

#include <algorithm>
#include <map>

namespace {

struct DockSide {
  UINT id;
  DWORD align;
  bool horz;
};

// In the order in which a side is taken when the caller names none, which
// is also the layout order: the top and bottom rows span the whole width.
constexpr DockSide kDockSides[] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP, true},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM, true},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT, false},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT, false},
};

RECT ClientRectOf(HWND wnd, HWND frame) {
  RECT rc;
  ::GetWindowRect(wnd, &rc);
  ::MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// The tool tip part of a command's string: after its first newline.
CString TipText(UINT id) {
  CString s;
  if (!id || !s.LoadString(id)) return CString();
  int nl = s.Find('\n');
  return nl < 0 ? CString() : s.Mid(nl + 1);
}

}  // namespace

BOOL CFrameWnd::DockControlBar(CControlBar* bar, UINT dock_bar_id, const RECT* rect) {
  DWORD allowed = m_dwDockStyle & bar->GetDockStyle();
  const DockSide* side = nullptr;
  for (const DockSide& s : kDockSides)
    if ((allowed & s.align) && (!dock_bar_id || dock_bar_id == s.id)) {
      side = &s;
      break;
    }
  if (!side || !bar->m_hWnd) return FALSE;
  if (std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end()) AddControlBar(bar);
  // The frame places the bar itself from now on.
  ::SetWindowLongA(bar->m_hWnd, GWL_STYLE,
                   ::GetWindowLongA(bar->m_hWnd, GWL_STYLE) | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER);
  bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | side->align);
  bar->m_nDockSide = side->id;
  bar->SetOrientation(side->horz);
  int row = -1, last_row = -1, pos = 0;
  POINT at{0, 0};
  if (rect) {
    at = {rect->left, rect->top};
    ::ScreenToClient(m_hWnd, &at);
    pos = side->horz ? at.x : at.y;
  }
  for (CControlBar* other : m_bars) {
    if (other == bar || other->m_nDockSide != side->id || !other->m_hWnd) continue;
    last_row = std::max(last_row, other->m_nDockRow);
    if (!rect || !other->IsVisible()) continue;
    RECT rc = ClientRectOf(other->m_hWnd, m_hWnd);
    bool inside = side->horz ? at.y >= rc.top && at.y < rc.bottom : at.x >= rc.left && at.x < rc.right;
    if (inside) row = other->m_nDockRow;
  }
  bar->m_nDockRow = row >= 0 ? row : last_row + 1;
  bar->m_nDockPos = pos;
  RecalcLayout();
  return TRUE;
}

void CFrameWnd::LayoutDockedBars(RECT& rc) {
  for (const DockSide& side : kDockSides) {
    std::map<int, std::vector<CControlBar*>> rows;
    for (CControlBar* bar : m_bars)
      if (bar->m_hWnd && bar->m_nDockSide == side.id && bar->IsVisible())
        rows[bar->m_nDockRow].push_back(bar);
    for (auto& [row, bars] : rows) {
      std::stable_sort(bars.begin(), bars.end(),
                       [](const CControlBar* a, const CControlBar* b) { return a->m_nDockPos < b->m_nDockPos; });
      int thickness = 0;
      for (CControlBar* bar : bars) {
        CSize size = bar->CalcFixedLayout(side.horz);
        thickness = std::max(thickness, int(side.horz ? size.cy : size.cx));
      }
      // Each bar at its wished place, or right after the bar before it.
      int along = side.horz ? rc.left : rc.top;
      for (CControlBar* bar : bars) {
        CSize size = bar->CalcFixedLayout(side.horz);
        along = std::max(along, bar->m_nDockPos);
        int length = side.horz ? size.cx : size.cy;
        int x = 0, y = 0;
        if (side.id == AFX_IDW_DOCKBAR_TOP) y = rc.top;
        else if (side.id == AFX_IDW_DOCKBAR_BOTTOM) y = rc.bottom - thickness;
        else if (side.id == AFX_IDW_DOCKBAR_LEFT) x = rc.left;
        else x = rc.right - thickness;
        if (side.horz) x = along;
        else y = along;
        ::SetWindowPos(bar->m_hWnd, nullptr, x, y, side.horz ? length : thickness, side.horz ? thickness : length,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        bar->Relayout();
        along += length;
      }
      if (side.id == AFX_IDW_DOCKBAR_TOP) rc.top += thickness;
      else if (side.id == AFX_IDW_DOCKBAR_BOTTOM) rc.bottom -= thickness;
      else if (side.id == AFX_IDW_DOCKBAR_LEFT) rc.left += thickness;
      else rc.right -= thickness;
    }
  }
}

BOOL CFrameWnd::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  if (hdr->code == TTN_GETDISPINFOA || hdr->code == TTN_GETDISPINFOW) {
    UINT id = UINT(hdr->idFrom);
    auto* tipA = reinterpret_cast<NMTTDISPINFOA*>(lp);
    if (tipA->uFlags & TTF_IDISHWND) id = UINT(::GetDlgCtrlID(reinterpret_cast<HWND>(hdr->idFrom)));
    CString tip = TipText(id);
    // A control that keeps its own tips gets its own answer.
    if (tip.IsEmpty()) return CWnd::OnNotify(wp, lp, result);
    if (hdr->code == TTN_GETDISPINFOA) {
      lstrcpynA(tipA->szText, tip, int(sizeof tipA->szText));
    } else {
      auto* tipW = reinterpret_cast<NMTTDISPINFOW*>(lp);
      MultiByteToWideChar(CP_ACP, 0, tip, -1, tipW->szText, int(sizeof tipW->szText / sizeof(WCHAR)));
      tipW->szText[sizeof tipW->szText / sizeof(WCHAR) - 1] = 0;
    }
    *result = 0;
    return TRUE;
  }
  if (hdr->code == TBN_HOTITEMCHANGE) {
    CWnd* from = FromHandlePermanent(hdr->hwndFrom);
    auto* bar = from && from->IsKindOf(RUNTIME_CLASS(CControlBar)) ? static_cast<CControlBar*>(from) : nullptr;
    if (bar && (bar->GetBarStyle() & CBRS_FLYBY)) {
      auto* hot = reinterpret_cast<NMTBHOTITEM*>(lp);
      if (hot->dwFlags & HICF_LEAVING) {
        m_nIDTracking = 0;
        SetMessageText(AFX_IDS_IDLEMESSAGE);
      } else {
        m_nIDTracking = UINT(hot->idNew);
        SetMessageText(m_nIDTracking);
      }
    }
  }
  return CWnd::OnNotify(wp, lp, result);
}
