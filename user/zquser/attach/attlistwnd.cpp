// CAttListCtrl's window: keys, mouse, the context menu, drops from the
// shell and the row drag. The owning attachment field symbol answers for
// the design mode and gets the mouse after the list.
#include <shellapi.h>

#include "attlistctrl.h"
#include "symbase.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CAttListCtrl, CAttachSlotList)
  ON_WM_CREATE()                                    // int (LPCREATESTRUCTA)
  ON_WM_DROPFILES()                                 // void (HDROP)
  ON_MESSAGE(WM_CHAR, &CAttListCtrl::OnCharMsg)     // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KEYDOWN, &CAttListCtrl::OnKeyDownMsg)
  ON_MESSAGE(WM_KEYUP, &CAttListCtrl::OnKeyUpMsg)
  ON_NOTIFY_REFLECT(LVN_BEGINDRAG, &CAttListCtrl::OnBeginDrag)  // void (NMHDR*, LRESULT*)
  ON_NOTIFY_REFLECT(NM_DBLCLK, &CAttListCtrl::OnDblClk)
END_MESSAGE_MAP()

int CAttListCtrl::GetDesignMode() const { return m_pOwner ? m_pOwner->GetDesignMode() : 0; }

void CAttListCtrl::OnDropFiles(HDROP drop) {
  // The drop point plays no part: the smallest free slot that fits wins.
  AddDroppedFiles(drop, [this](const char* path) { return AddFileToSlot(path) != 0; });
}

LRESULT CAttListCtrl::OnCharMsg(WPARAM key, LPARAM) {
  if (key == VK_TAB && m_pOwner) {
    m_pOwner->TabToNext(GetKeyState(VK_SHIFT) < 0);
    return 0;
  }
  return Default();
}

LRESULT CAttListCtrl::OnKeyDownMsg(WPARAM key, LPARAM flags) {
  if (GetDesignMode() == 1) return ::SendMessageA(m_parent, WM_KEYDOWN, key, flags);
  return Default();
}

LRESULT CAttListCtrl::OnKeyUpMsg(WPARAM key, LPARAM) {
  if (GetDesignMode() != 1) {
    if (key == VK_INSERT)
      AddAttachment();
    else if (key == VK_DELETE)
      DeleteSelectedAttachment();
    else if (key == VK_APPS)
      AskForContextMenu();
  }
  return Default();
}

// The mouse: the list first, then the owning symbol (the button's release
// goes to the form view instead).
LRESULT CAttListCtrl::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg < WM_MOUSEFIRST || msg > WM_RBUTTONDBLCLK) return CAttachSlotList::WindowProc(msg, wp, lp);
  LRESULT result = CAttachSlotList::WindowProc(msg, wp, lp);
  if (msg == WM_MOUSEMOVE && m_dragging) MoveRowDrag();
  if (msg == WM_LBUTTONUP) {
    EndRowDrag();
    ::SendMessageA(m_parent, WM_LBUTTONUP, wp, lp);
    return result;
  }
  if (!m_pOwner || !::IsWindow(m_parent)) return result;
  int x = short(LOWORD(lp)), y = short(HIWORD(lp));
  switch (msg) {
    case WM_LBUTTONDOWN: m_pOwner->OnLButtonDown(m_parent, UINT(wp), x, y); break;
    case WM_LBUTTONDBLCLK: m_pOwner->OnLButtonDblClk(m_parent, x, y); break;
    case WM_RBUTTONDOWN: m_pOwner->OnRButtonDown(m_parent, x, y); break;
    case WM_RBUTTONUP: m_pOwner->OnRButtonUp(m_parent, x, y); break;
    case WM_MOUSEMOVE: m_pOwner->OnMouseMove(m_parent, UINT(wp), x, y); break;
    default: break;
  }
  return result;
}

void CAttListCtrl::OnBeginDrag(NMHDR* hdr, LRESULT*) {
  auto* view = reinterpret_cast<NMLISTVIEW*>(hdr);
  BeginRowDrag(view->iItem, view->ptAction);
}

void CAttListCtrl::OnDblClk(NMHDR*, LRESULT*) {
  if (GetDesignMode() != 1) OpenSelectedAttachment();
}
