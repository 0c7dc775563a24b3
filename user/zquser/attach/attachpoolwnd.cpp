// AttachPoolSymbol's window: keys, mouse, the context menu, drops from the
// shell and the row drag. In design mode the pool takes no files and
// ignores the attachment keys and menus.
#include <shellapi.h>

#include "attachpool.h"
#include "symlist.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(AttachPoolSymbol, CAttachSlotList)
  ON_WM_CREATE()                                        // int (LPCREATESTRUCTA)
  ON_WM_DROPFILES()                                     // void (HDROP)
  ON_MESSAGE(WM_CHAR, &AttachPoolSymbol::OnCharMsg)     // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KEYUP, &AttachPoolSymbol::OnKeyUpMsg)
  ON_MESSAGE(WM_LBUTTONDOWN, &AttachPoolSymbol::OnLButtonDownMsg)
  ON_MESSAGE(WM_LBUTTONUP, &AttachPoolSymbol::OnLButtonUpMsg)
  ON_MESSAGE(WM_MOUSEMOVE, &AttachPoolSymbol::OnMouseMoveMsg)
  ON_NOTIFY_REFLECT(LVN_BEGINDRAG, &AttachPoolSymbol::OnBeginDrag)  // void (NMHDR*, LRESULT*)
  ON_NOTIFY_REFLECT(NM_DBLCLK, &AttachPoolSymbol::OnDblClk)
END_MESSAGE_MAP()

void AttachPoolSymbol::OnDropFiles(HDROP drop) {
  if (GetDesignMode() == 1) {
    DragFinish(drop);
    return;
  }
  POINT at{};
  DragQueryPoint(drop, &at);
  // Every file of the drop targets the row under the drop point.
  int target = CListCtrl::HitTest(at);
  AddDroppedFiles(drop, [this, target](const char* path) { return AddFileToSlot(path, target, TRUE) == 0; });
}

LRESULT AttachPoolSymbol::OnCharMsg(WPARAM key, LPARAM) {
  if (key == VK_TAB && GetDesignMode() != 1) {
    TabToNext(GetKeyState(VK_SHIFT) < 0);
    return 0;
  }
  return Default();
}

LRESULT AttachPoolSymbol::OnKeyUpMsg(WPARAM key, LPARAM) {
  if (GetDesignMode() == 1) return Default();
  if (key == VK_INSERT && !m_addLabel.IsEmpty())
    AddAttachment(GetSelectedRow());
  else if (key == VK_DELETE && !m_deleteLabel.IsEmpty())
    DeleteSelectedAttachment();
  else if (key == VK_APPS)
    AskForContextMenu();
  return Default();
}

LRESULT AttachPoolSymbol::OnLButtonDownMsg(WPARAM wp, LPARAM lp) {
  UINT flags = UINT(wp);
  POINT point{short(LOWORD(lp)), short(HIWORD(lp))};
  if (GetDesignMode() == 1) {
    int row = CListCtrl::HitTest(point);
    if (row >= 0) {
      SetCursor(LoadCursor(nullptr, IDC_ARROW));
      SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      return 0;
    }
    POINT p = point;
    MapWindowPoints(m_hWnd, GetHostWindow(), &p, 1);
    POINT scroll = m_pParent->GetScrollPosition();
    m_pParent->OnLButtonDownReflect(GetHostWindow(), flags, p.x + scroll.x, p.y + scroll.y);
    return 0;
  }
  // The field being left may keep the focus ("On Lose Focus"): the click
  // is then dropped.
  SymbolList* root = GetRootOwner();
  if (root && root->GetActiveSymbol() != this && !root->ActivateSymbol(GetHostWindow(), this)) return 0;
  return Default();
}

LRESULT AttachPoolSymbol::OnLButtonUpMsg(WPARAM flags, LPARAM point) {
  LRESULT result = Default();
  EndRowDrag();
  ::SendMessageA(GetHostWindow(), WM_LBUTTONUP, flags, point);
  return result;
}

LRESULT AttachPoolSymbol::OnMouseMoveMsg(WPARAM, LPARAM) {
  if (m_dragging) MoveRowDrag();
  return Default();
}

void AttachPoolSymbol::OnBeginDrag(NMHDR* hdr, LRESULT*) {
  if (GetDesignMode() == 1 || GetKeyState(VK_LBUTTON) >= 0) return;
  auto* view = reinterpret_cast<NMLISTVIEW*>(hdr);
  BeginRowDrag(view->iItem, view->ptAction);
}

void AttachPoolSymbol::OnDblClk(NMHDR*, LRESULT*) {
  if (GetDesignMode() != 1 && !m_openLabel.IsEmpty()) OpenSelectedAttachment();
}

BOOL AttachPoolSymbol::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  // A header click activates the pool; the columns do not sort.
  if (hdr->code == HDN_ITEMCLICKA || hdr->code == HDN_ITEMCLICKW) {
    if (SymbolList* root = GetRootOwner(); root && root->GetActiveSymbol() != this)
      root->ActivateSymbol(GetHostWindow(), this);
    *result = 0;
    return TRUE;
  }
  return CListCtrl::OnNotify(wp, lp, result);
}
