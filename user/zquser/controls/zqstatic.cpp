// The read-only text box.
#include "zqstatic.h"

IMPLEMENT_DYNCREATE(ZQStaticControl, CWnd)

ZQStaticControl::ZQStaticControl() : m_crText(GetSysColor(COLOR_WINDOWTEXT)), m_crBack(GetSysColor(COLOR_WINDOW)) {
  m_brush.m_hObject = GetSysColorBrush(COLOR_WINDOW);
}

ZQStaticControl::~ZQStaticControl() {
  if (m_bSysBrush) m_brush.Detach();
}

void ZQStaticControl::SetSysColors(int textIndex, int backIndex) {
  m_crText = GetSysColor(textIndex);
  Redraw();
  SetBkSysColor(backIndex);
}

void ZQStaticControl::SetBkSysColor(int index) {
  m_crBack = GetSysColor(index);
  if (m_bSysBrush)
    m_brush.Detach();
  else
    m_brush.DeleteObject();
  m_brush.m_hObject = GetSysColorBrush(index);
  m_bSysBrush = true;
  Redraw();
}

void ZQStaticControl::SetFont(const LOGFONTA* lf) {
  if (m_font.GetSafeHandle()) {
    if (m_hWnd) SendMessage(WM_SETFONT, WPARAM(GetStockObject(ANSI_VAR_FONT)), FALSE);
    m_font.DeleteObject();
  }
  if (lf && m_font.CreateFontIndirect(lf) && m_hWnd) SendMessage(WM_SETFONT, WPARAM(HFONT(m_font)), TRUE);
  Redraw();
}

void ZQStaticControl::SetText(const char* text) {
  SetWindowText(text);
  Redraw();
}

BOOL ZQStaticControl::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  if (msg < WM_CTLCOLORMSGBOX || msg > WM_CTLCOLORSTATIC) return CEdit::OnChildNotify(msg, wp, lp, result);
  if (msg == WM_CTLCOLORSTATIC) {
    HDC dc = reinterpret_cast<HDC>(wp);
    ::SetTextColor(dc, m_crText);
    ::SetBkColor(dc, m_crBack);
  }
  *result = reinterpret_cast<LRESULT>(m_brush.GetSafeHandle());
  return TRUE;
}
