// The object list's title tip.
#include "tsititletip.h"

IMPLEMENT_DYNCREATE(CTSITitleTip, CServerListTitleTip)

BOOL CTSITitleTip::Create(CWnd* parent) { return CServerListTitleTip::Create(parent); }

void CTSITitleTip::Show(RECT cell, const char* text, int xOffset) {
  // A tip over an inactive application would keep the mouse from it.
  if (!::GetFocus()) return;
  CServerListTitleTip::Show(cell, text, xOffset);
}

BOOL CTSITitleTip::PreTranslateMessage(MSG* msg) {
  if (msg->hwnd != m_hWnd || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
    return CServerListTitleTip::PreTranslateMessage(msg);
  Hide();
  if (parent_) parent_->PostMessage(msg->message, msg->wParam, msg->lParam);
  return TRUE;
}
