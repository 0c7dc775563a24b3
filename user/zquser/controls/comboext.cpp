// The drop-down list with a "(clear)" item (see comboext.h).
#include "comboext.h"

LRESULT CComboBoxExt::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_KEYDOWN && wp == VK_DOWN && GetCurSel() < 0 && GetCount() > 1) {
    SetCurSel(1);
    ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELCHANGE), LPARAM(m_hWnd));
    return 0;
  }
  return CComboBox::WindowProc(msg, wp, lp);
}
