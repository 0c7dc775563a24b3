// CServerListCtrl: the accounts dialog's list of servers, owner-drawn, one
// row per ZServerInfo record (the row's item data; texts and images come
// from the record). A click on the image column or Space turns a server on
// or off; a cell is edited in place by a floating CServerListEdit and
// checked when the edit ends. CServerListHeader takes no mouse input, so
// the columns keep the widths the dialog gives them (a width of 0 hides a
// column and makes it uneditable).
//
// The list relies on its parent being the accounts dialog: it sends it
// WM_USER+100 after changes and asks it for the preference server's name.
#pragma once

#include "afxctrl.h"
#include "afxlist.h"
#include "zservertitletip.h"
#include "zwutlapi.h"

class ZResource;
class CServerListCtrl;

// The list's message to its parent after a change, and the dialog's
// Modify request sent as WM_LBUTTONDBLCLK's wParam.
constexpr UINT WM_SERVERLIST_CHANGED = WM_USER + 100;

// The message that refuses `text` in server-list column `column` (2 TCP
// port, 3 RPC number), or 0 when it is taken. Empty clears the value;
// otherwise only digits are taken.
ZWUTL_API UINT ZServerCellError(int column, const char* text);

class ZWUTL_API CServerListEdit : public CEdit {
 public:
  CServerListEdit(CServerListCtrl* list, int item, int column, const CString& initial);
  ~CServerListEdit() override;

  BOOL PreTranslateMessage(MSG* msg) override;
  int Item() const { return item_; }
  int Column() const { return column_; }

 protected:
  LRESULT OnChar(WPARAM wp, LPARAM lp);
  LRESULT OnKillFocus(WPARAM wp, LPARAM lp);
  LRESULT OnMouseActivate(WPARAM wp, LPARAM lp);
  LRESULT OnGetDlgCode(WPARAM wp, LPARAM lp);
  void PostNcDestroy() override;

  CServerListCtrl* list_;
  int item_;
  int column_;
  CString initial_;
  BOOL cancelled_ = 0;
  DECLARE_MESSAGE_MAP()
};

class ZWUTL_API CServerListHeader : public CHeaderCtrl {
 public:
  ~CServerListHeader() override;

 protected:
  LRESULT OnSetCursor(WPARAM wp, LPARAM lp);
  LRESULT OnIgnore(WPARAM wp, LPARAM lp);
  LRESULT OnNcHitTest(WPARAM wp, LPARAM lp);
  DECLARE_MESSAGE_MAP()
};

class ZWUTL_API CServerListCtrl : public CListCtrl {
 public:
  CServerListCtrl();
  ~CServerListCtrl() override;

  void SetResource(ZResource* resource) { resource_ = resource; }
  void SetNewRow(BOOL on) { newRow_ = on; }
  void SetInHelp(BOOL on) { inHelp_ = on; }
  BOOL IsInHelp() const { return inHelp_; }
  BOOL IsEditing() const { return editCount_ > 0; }
  CServerListEdit* GetEdit() const { return edit_; }
  CServerListTitleTip& TitleTip() { return titleTip_; }

  // The row under `pt` (client coordinates) or -1; `column` the column.
  int HitTestEx(POINT pt, int* column) const;
  // Opens an editor on a cell; null when the cell cannot be edited.
  CServerListEdit* EditSubItem(int item, int column);

  void DrawItem(DRAWITEMSTRUCT* dis) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void PreSubclassWindow() override;

 protected:
  friend class CServerListEdit;
  void OnGetDispInfo(NMHDR* hdr, LRESULT* result);
  void OnEndLabelEdit(NMHDR* hdr, LRESULT* result);
  void OnPaint() override;
  LRESULT OnScroll(WPARAM wp, LPARAM lp);
  LRESULT OnLButtonDown(WPARAM wp, LPARAM lp);
  LRESULT OnLButtonDblClk(WPARAM wp, LPARAM lp);
  LRESULT OnKeyDown(WPARAM wp, LPARAM lp);
  LRESULT OnMouseMove(WPARAM wp, LPARAM lp);
  // Removes a row and frees its record.
  void RemoveRow(int item);
  void ToggleRow(int item);
  void EditorClosed(CServerListEdit* edit);
  CString Text(UINT id) const;

  CServerListHeader header_;
  CServerListTitleTip titleTip_;
  int currentItem_ = -1;
  int currentColumn_ = 1;
  int editCount_ = 0;
  BOOL newRow_ = 0;
  BOOL editRefused_ = 0;
  CServerListEdit* edit_ = nullptr;
  ZResource* resource_ = nullptr;
  BOOL inHelp_ = 0;
  CBrush tipBrush_;
  DECLARE_MESSAGE_MAP()
};
