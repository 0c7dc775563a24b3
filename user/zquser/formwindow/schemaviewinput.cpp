// Mouse, keyboard and tooltips of the view base: every input goes to the
// main symbol list in logical (scrolled) coordinates; after mouse input the
// frame's prompt bar shows the help of the field under the point.
#include "childframe.h"
#include "csguide.h"
#include "formdoc.h"
#include "guideme.h"
#include "schemaview.h"

void CMDISchemaView::DispatchMouse(UINT msg, UINT flags, POINT device)
{
  const POINT scroll = GetScrollPosition();
  const int x = device.x + scroll.x, y = device.y + scroll.y;
  switch (msg) {
  case WM_LBUTTONDOWN: m_pSymbolList->OnLButtonDownReflect(m_hWnd, flags, x, y); break;
  case WM_LBUTTONUP: m_pSymbolList->OnLButtonUpReflect(m_hWnd, flags, x, y); break;
  case WM_LBUTTONDBLCLK: m_pSymbolList->OnLButtonDblClkReflect(m_hWnd, flags, x, y); break;
  default: m_pSymbolList->OnMouseMoveReflect(m_hWnd, flags, x, y); break;
  }
  if (msg != WM_MOUSEMOVE)
    return;
  // A tip shows only at the second move over the same symbol.
  SymbolBase* pUnder = m_pSymbolList->FindSymbolAt(x, y, nullptr, FALSE);
  if (pUnder && !*pUnder->GetTextAt(x, y))
    pUnder = nullptr;
  const bool bOn = pUnder && pUnder == m_pToolTipSymbol;
  if (m_hToolTip) {
    ::SendMessageA(m_hToolTip, TTM_ACTIVATE, bOn, 0);
    // The tooltip starts its wait only as the mouse comes into its tool,
    // and the whole view is one tool: a tip switched on over a symbol
    // starts as though the mouse had just come in at this point.
    if (bOn && !m_bToolTipOn) {
      MSG outside{m_hWnd, WM_MOUSEMOVE, flags, MAKELPARAM(-1, -1), DWORD(::GetMessageTime()), {}};
      MSG here{m_hWnd, WM_MOUSEMOVE, flags, MAKELPARAM(device.x, device.y), DWORD(::GetMessageTime()), {}};
      ::GetCursorPos(&here.pt);
      outside.pt = here.pt;
      ::SendMessageA(m_hToolTip, TTM_RELAYEVENT, 0, LPARAM(&outside));
      ::SendMessageA(m_hToolTip, TTM_RELAYEVENT, 0, LPARAM(&here));
    }
  }
  m_bToolTipOn = bOn;
  m_pToolTipSymbol = pUnder;
}

LRESULT CMDISchemaView::OnMouse(UINT msg, WPARAM wp, LPARAM lp)
{
  if (!m_pSymbolList && msg != WM_MOUSEMOVE)
    return Default();
  const POINT device{short(LOWORD(lp)), short(HIWORD(lp))};
  if (m_pSymbolList)
    DispatchMouse(msg, UINT(wp), device);
  const POINT scroll = GetScrollPosition();
  const POINT at{device.x + scroll.x, device.y + scroll.y};
  CHintMouseMove hint(m_pSymbolList.get(), &at);
  if (CMDIFormDoc* pDoc = GetDocument())
    pDoc->UpdateAllViews(this, kHintMouseMove, &hint);
  // A release always brings the field's help; other input only while the
  // bar shows.
  if (auto* pFrame = m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr)
    if (msg == WM_LBUTTONUP || pFrame->IsPromptBarVisible())
      pFrame->ShowFieldPrompt(hint);
  return msg == WM_MOUSEMOVE ? Default() : 0;
}

LRESULT CMDISchemaView::OnChar(WPARAM wp, LPARAM lp)
{
  if (!m_pSymbolList)
    return Default();
  if (wp == VK_TAB) {
    m_pSymbolList->FocusNextSymbol(m_pSymbolList->GetActiveSymbol(), m_hWnd, ::GetKeyState(VK_SHIFT) < 0);
    return 0;
  }
  if (wp == VK_RETURN || wp == VK_SPACE) {
    m_pSymbolList->ForwardKeyToActive(m_hWnd, UINT(wp), LOWORD(lp), 1);
    return 0;
  }
  return Default();
}

LRESULT CMDISchemaView::OnKeyDownMessage(WPARAM wp, LPARAM lp)
{
  // Esc first ends a guide that waits for the user.
  if (wp == VK_ESCAPE && IsGuideWaitingForUser(GetGuide())) {
    GetGuide()->ExitGuide();
    return 0;
  }
  if (m_pSymbolList) {
    const bool bCtrlShift = ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_SHIFT) < 0;
    switch (wp) {
    case VK_LEFT:
    case VK_RIGHT:
      m_pSymbolList->ForwardKeyToActive(m_hWnd, UINT(wp), LOWORD(lp), 1);
      break;
    case VK_HOME:
    case VK_END:
      if (bCtrlShift) {
        const bool bEnd = wp == VK_END;
        ScrollByCode(MAKEWORD(SB_TOP, SB_LINEUP));
        ScrollByCode(MAKEWORD(SB_LINEUP, bEnd ? SB_BOTTOM : SB_TOP));
        SymbolBase* pTarget = bEnd ? m_pSymbolList->GetLastTabSymbol(FALSE) : m_pSymbolList->GetFirstTabSymbol(FALSE);
        if (pTarget)
          pTarget->Activate(m_hWnd, bEnd);
      }
      break;
    case VK_PRIOR:
      ScrollByCode(MAKEWORD(SB_LINEUP, SB_PAGEUP));
      break;
    case VK_NEXT:
      ScrollByCode(MAKEWORD(SB_LINEUP, SB_PAGEDOWN));
      break;
    default:
      break;
    }
  }
  return Default();
}

void CMDISchemaView::OnToolTipText(NMHDR* pHeader, LRESULT* pResult)
{
  *pResult = 0;
  SymbolBase* pSymbol = m_pToolTipSymbol;
  if (m_pSymbolList)
    m_pSymbolList->GetToolTipText(m_hWnd, reinterpret_cast<NMTTDISPINFOA*>(pHeader), &pSymbol);
}

LRESULT CMDISchemaView::OnHelpHitTest(WPARAM, LPARAM lp)
{
  if (!m_pSymbolList)
    return 0;
  const int old = m_pSymbolList->m_mode;
  m_pSymbolList->m_mode = 2;
  DispatchMouse(WM_LBUTTONDOWN, 0, POINT{short(LOWORD(lp)), short(HIWORD(lp))});
  m_pSymbolList->m_mode = old;
  return 99999;
}

BOOL CMDISchemaView::PreTranslateMessage(MSG* pMsg)
{
  if (m_hToolTip && pMsg->hwnd == m_hWnd && pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MBUTTONDBLCLK &&
      pMsg->message != WM_LBUTTONDBLCLK && pMsg->message != WM_RBUTTONDBLCLK)
    ::SendMessageA(m_hToolTip, TTM_RELAYEVENT, 0, LPARAM(pMsg));
  return CScrollView::PreTranslateMessage(pMsg);
}
