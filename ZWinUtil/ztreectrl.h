// ZTreeCtrl: a tree control in which several items are selected at once
// with Ctrl and Shift, as in a list control. The multiple selection lives in
// the items' TVIS_SELECTED bits; the control's own selected item is only the
// caret. The control draws nothing itself, and it tells its parent about
// selection changes and drags with the tree control's own notifications.
#pragma once

#include "afxtree.h"
#include "afxtypes.h"
#include "zwutlapi.h"

class ZWUTL_API ZTreeCtrl : public CTreeCtrl {
  DECLARE_DYNAMIC(ZTreeCtrl)
 public:
  ZTreeCtrl() = default;
  ~ZTreeCtrl() override;

  int Create(DWORD style, DWORD exStyle, const RECT& rect, CWnd* parent, UINT id);

  // Counts the selected items among the visible ones.
  UINT GetSelectedCount() const;
  using CTreeCtrl::GetNextItem;
  // Depth first over the whole tree, collapsed branches included.
  HTREEITEM GetNextItem(HTREEITEM item) const;
  HTREEITEM GetFirstSelectedItem() const;
  // After `item` in GetNextItem order (collapsed children included).
  HTREEITEM GetNextSelectedItem(HTREEITEM item) const;
  // The nearest selected visible item before `item`.
  HTREEITEM GetPrevSelectedItem(HTREEITEM item) const;
  // Makes `item` the caret and the anchor, keeping the old caret selected.
  // On the caret itself: 0 with `keep`, else the caret is cleared.
  int SelectItemEx(HTREEITEM item, int keep);
  // Selects the visible items from `from` to `to`, both included, group
  // nodes with visible children left out; `to` becomes the caret.
  int SelectItems(HTREEITEM from, HTREEITEM to);
  void ClearSelection(int keepCaret = FALSE);
  HTREEITEM ItemFromData(DWORD_PTR data, HTREEITEM start = nullptr) const;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  void OnVScroll(UINT code, UINT pos, HWND bar);
  void OnItemExpanding(NMHDR* hdr, LRESULT* result);
  BOOL OnSetFocusReflect(NMHDR* hdr, LRESULT* result);
  BOOL OnKillFocusReflect(NMHDR* hdr, LRESULT* result);

 private:
  // Applies a click on `item` with the mouse flags and tells the parent.
  void SelectMultiple(HTREEITEM item, UINT flags);
  bool IsSelected(HTREEITEM item) const { return (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) != 0; }
  void SetSelected(HTREEITEM item, bool on) { SetItemState(item, on ? TVIS_SELECTED : 0, TVIS_SELECTED); }
  void SendNotify(NMHDR& hdr, UINT code);

  int m_bSelectPending = 0;
  CPoint m_ptClick;
  HTREEITEM m_hClickedItem = nullptr;
  HTREEITEM m_hFirstSelectedItem = nullptr;  // the anchor of range selections

  DECLARE_MESSAGE_MAP()
};
