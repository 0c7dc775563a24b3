// The results pane's list control and its header. CQueryResultsList is an
// owner-drawn report list whose rows carry only the entry index of their
// request in the form document: a cell's text is cut out of the entry's
// description line whenever the list asks for it. The list is virtual (the
// control holds the row count, the selection and the focus; the rows'
// entry indexes are kept here), so showing n rows costs no insertion per
// row and a sort reorders the indexes alone. It draws changed
// requests in italics and rows in their own text colours, sorts locally by
// typed values (or asks a chunked search to sort on the server), and keeps
// the pane's focus entry. CDragableHeader lets the user move a column by
// dragging it, keeps the column widths and draws the sort mark.
//
// Group lists show the groups' names. A right click (or the context-menu
// key) opens the pane's context menu, a right click on the header its
// header menu (resultslistmenu.cpp).
//
// In the alert list a click on a row's first column toggles the alert's
// read mark.
#pragma once

#include <set>
#include <vector>

#include "afxgdi.h"
#include "genstr.h"
#include "afxlist.h"

class CResultsView;
class CQueryResultsList;
class CZQEntryListFieldValueList;
class CZQValueStruct;

// The text colour of a row, by entry index; rows without one draw in the
// window text colour.
struct CResultsRowColor {
  int bHasColor = 0;
  COLORREF color = 0;
};

// Where a column draws: its index, width and alignment, in display order.
struct CResultsColumnPlace {
  int nColumn = 0;
  int width = 0;
  int format = LVCFMT_LEFT;
};

// What every row of one paint shares: read once a paint, not once a row.
struct CResultsRowsLook {
  std::vector<CResultsColumnPlace> columns;
  // The list has the focus, or shows its selection without it.
  bool bFocus = false;
};

class CExSelListCtrl : public CListCtrl {
public:
  // The row the last double click hit; -1 none.
  int GetDoubleClickedRow() const { return m_nDblClkRow; }

protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  int m_nDblClkRow = -1;
};

class CDragableHeader : public CWnd {
public:
  explicit CDragableHeader(CQueryResultsList* pList = nullptr) : m_pList(pList) {}
  void SetList(CQueryResultsList* pList) { m_pList = pList; }
  int GetWidths(std::vector<WORD>& widths) const
  {
    widths = m_widths;
    return int(widths.size());
  }
  void SetWidths(const std::vector<WORD>& widths) { m_widths = widths; }
  void SetColumnCount(int n) { m_nColumns = n; }
  int GetColumnCount() const { return m_nColumns; }
  int GetMenuColumn() const { return m_nMenuColumn; }
  void SetMenuColumn(int n) { m_nMenuColumn = n; }
  // The column whose right edge lies right of x (header coordinates); -1.
  int ColumnAt(int x) const;

protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  void OnButtonDown(POINT pt);
  void OnButtonUp(POINT pt);
  void DrawSortMark();

  CQueryResultsList* m_pList;
  bool m_bDragging = false;
  int m_nDragColumn = -1;
  int m_nColumns = 0;
  int m_nMenuColumn = -1;
  std::vector<WORD> m_widths;
};

class CQueryResultsList : public CExSelListCtrl {
public:
  explicit CQueryResultsList(CResultsView* pView = nullptr) : m_pView(pView) {}
  ~CQueryResultsList() override;
  void SetView(CResultsView* pView) { m_pView = pView; }
  CResultsView* GetView() const { return m_pView; }

  void SetFocusEntry(int nEntry, bool bMakeCurrent);
  int GetFocusEntry() const { return m_nFocusEntry; }
  int GetSortColumn() const { return m_nSortColumn; }
  // The header draws the sort mark: a change repaints it.
  void SetSortColumn(int n);
  int IsDescending() const { return m_bDescending; }
  void SetDescending(int b);
  void SetAccessible(int b) { m_bAccessible = b; }

  void MarkChanged(int nEntry);
  void ClearChanged() { m_changedEntries.clear(); }
  bool IsChanged(int nEntry) const { return m_changedEntries.count(nEntry) != 0; }
  void SetRowColor(int nEntry, COLORREF color);
  void ClearRowColors() { m_rowColors.clear(); }
  // n rows showing entries 0 to n - 1 in order, none selected or focused,
  // shown from the top; 0 empties the list. Only the rows repaint. The
  // first rows of the control are measured at once: a caller that hides
  // the list or stops its redrawing meanwhile keeps the scroll bars from
  // being drawn until the list shows.
  void SetRows(int n);
  // The entry a row shows; -1 past the rows.
  int EntryOfRow(int nRow) const
  {
    return nRow >= 0 && size_t(nRow) < m_rowEntries.size() ? m_rowEntries[size_t(nRow)] : -1;
  }
  // True while the list itself moves the rows' states along with their
  // entries (a sort) or clears them (new rows).
  bool IsReordering() const { return m_bReordering; }
  // A linear search of the rows; -1 when no row shows the entry.
  int RowOfEntry(int nEntry) const;

  // The local sort by the sort column and order.
  void SortRows();
  // A click on column nColumn's header: toggles or starts the sort.
  void OnHeaderClick(int nColumn);
  void CreateItalicFont(bool bRecreate);
  void RefreshBackground();
  // The background colour: the "BackgroundColor" preference, else the
  // window colour.
  COLORREF GetBackgroundColor() const;
  // The list font (the symbol fonts' class 7); null draws with the DC's.
  HFONT GetListFont() const;

  void DrawItem(DRAWITEMSTRUCT* dis) override;
  virtual int MeasureItem() const { return 30; }
  // Enter is the pane's Open command.
  BOOL PreTranslateMessage(MSG* msg) override;

  // The paint-time test hook (resultslisthook.cpp): new rows await their
  // first whole paint; each paint of the list or of its header notes when
  // it ended, if it was that one.
  static void EnableTestHook(bool on);
  void NoteRowsChanged();
  void NotePainted();

protected:
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  // The context menu of the selected rows, at the list's centre (keys).
  void ShowContextMenuAtCentre();
  void OnGetDispInfo(NMLVDISPINFOA* info);
  // The area below the header repaints.
  void InvalidateRows();
  // The row measuring and scroll bar layout of the control's first paint
  // with rows, done at once and drawing nothing (SetRows says why).
  void MeasureRows();
  // Up to this many selected rows change state one by one; more at once,
  // which takes the control a step per row.
  static constexpr int kFewRows = 64;
  void InvalidateHeader();
  // A cell's text as shown, cut to nBytes with its terminator.
  void GetCellText(int nRow, int nColumn, char* pszText, size_t nBytes) const;
  void ReadRowsLook(CResultsRowsLook& look);
  void OnLeftButtonDown(UINT flags, POINT pt, LRESULT& result);
  HBRUSH BackgroundBrush();
  // Puts the rows in the order `sort` gives the vector of their entries;
  // the selected entries and the focused one stay selected and focused.
  template <typename Sort>
  void ReorderRows(Sort sort);

  CResultsView* m_pView;
  int m_nSortColumn = -1;
  CBrush m_brBackground;
  int m_bDescending = 0;
  std::set<int> m_changedEntries;
  std::vector<CResultsRowColor> m_rowColors;
  int m_nFocusEntry = -1;
  CFont* m_pItalicFont = nullptr;
  int m_bAccessible = 0;
  std::vector<int> m_rowEntries;
  bool m_bReordering = false;
  bool m_bRowsPaintAwaited = false;
  bool m_bRowsMeasured = false;
  CResultsRowsLook m_paintLook;
  bool m_bPainting = false;
};

// "R G B" of the background preference; a missing green or blue is 255.
// False for an empty text.
bool ParseResultsBackground(const char* pszValue, COLORREF& color);

// Sorts `rows` (indexes into texts) by their texts as mbstrcoll orders
// them, ascending for nSign 1 and descending for -1; a null text is a null
// value, before every text. Rows that compare equal keep their order.
void SortByCollation(std::vector<int>& rows, const std::vector<const char*>& texts, int nSign);

// The typed comparison of two result values (below 0, 0, above 0); a null
// value sorts first. currencyCodes: the server's currency codes, sorted.
int CompareResultValues(CZQValueStruct& a, CZQValueStruct& b, const std::vector<CGNString>& currencyCodes);
