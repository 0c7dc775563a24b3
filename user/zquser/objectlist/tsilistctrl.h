// CTSIListCtrl: the report list of the object list pages. It draws its rows
// itself with the highlight across the whole row, shows the full text of a
// cut cell in a title tip, gives each header item a tooltip and replaces
// its header by one that shows images. Cells are addressed by display
// position (header order), so moved columns keep working. Clicks and keys
// are told to the parent with WM_NOTIFY code kTSINotify. Only Alt+click
// renames a row.
#pragma once

#include "afxctrl.h"
#include "afxlist.h"
#include "tsiheaderctrl.h"
#include "tsititletip.h"

class CTSIListCtrl : public CListCtrl {
  DECLARE_DYNCREATE(CTSIListCtrl)
 public:
  enum { kTSINotify = 4096 };

  CTSIListCtrl();
  ~CTSIListCtrl() override;

  // True when the owner-draw style changed.
  bool SetFullRowSel(bool on);
  bool GetFullRowSel() const { return m_bFullRowSel; }
  // The tooltip over header item `column`; its own heading when no text is
  // given.
  bool AddHeaderToolTip(int column, const char* text = nullptr);
  bool HitTestEx(POINT pt, int* row, int* column) const;
  RECT GetCellRect(int row, int position) const;
  CString GetCellText(int row, int position) const;
  // The width of the column at display position `position`; 0 when none.
  int GetColumnWidth(int position) const;
  void ShowTitleTip(POINT pt);
  void HideTitleTip() { m_titleTip.Hide(); }
  void NotifyParent();
  void RepaintSelectedItems();
  CTSIHeaderCtrl& GetTSIHeader() { return m_header; }
  CTSITitleTip& GetTitleTip() { return m_titleTip; }

  void DrawItem(DRAWITEMSTRUCT* dis) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

 protected:
  void PreSubclassWindow() override;
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  // The header item at display position `position`; -1 when none.
  int ColumnAt(int position) const;
  void OnPaintList();
  void MoveHeaderTools(int fromColumn);
  RECT HeaderToolRect(int column) const;

  bool m_bFullRowSel = false;
  // Set by an Alt+click until the list asks to begin that label edit: the
  // list's own edit on a click on the selected row is refused.
  bool m_bLabelEditAsked = false;
  bool m_bClientWidthSel = true;
  CToolTipCtrl m_headerTips;
  CTSITitleTip m_titleTip;
  CTSIHeaderCtrl m_header;
  COLORREF m_textColour;
  COLORREF m_textBkColour;
  COLORREF m_bkColour;
  HBRUSH m_bkBrush = nullptr;
};
