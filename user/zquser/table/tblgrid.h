// CTblGridWnd: the grid of a table field. It knows nothing of forms or
// servers: it keeps its columns by key (the column field's id), maps grid
// rows to row keys (kept in each row's header cell, so sorting never
// changes them), keeps the user's selection by the table's rules, fits the
// columns to the window, sorts locally by typed keys, paints the empty
// table's hint, and asks its owner (the table field symbol, which derives
// it) for everything else through the virtual operations below.
#pragma once

#include <windows.h>

#include <vector>

#include "afxstr.h"
#include "afxtypes.h"
#include "genlist.h"
#include "gxwnd.h"

class CTblGridWnd : public CGXGridWnd {
 public:
  enum Kind {
    kText = 1,
    kDropDown = 2,
    kRadio = 3,
    kInteger = 4,
    kReal = 5,
    kDecimal = 6,
    kDate = 7,
    kTime = 8,
    kDateTime = 9,
    kCurrency = 10,
    kCheckBox = 11,
  };
  enum Label { kRefreshLabel, kReportLabel, kSelectAllLabel, kDeselectAllLabel, kNextChunkLabel,
               kPrevChunkLabel, kChunkStatusLabel, kLabelCount };
  enum { kMaxColumns = 128, kMaxSortKeys = 128, kMinColumnWidth = 10 };

  CTblGridWnd();
  ~CTblGridWnd() override;

  // The grid as a child of `parent`, initialised and empty.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // Columns: appended after the last; 0 beyond 128 columns.
  int AddTextColumn(long key, int isStatic, int wrap);
  int AddSelectionColumn(long key, int isStatic, int wrap, const char* choices, int kind);
  int AddIntegerColumn(long key, int isStatic, int wrap);
  int AddRealColumn(long key, int isStatic, int wrap, int precision);
  int AddDecimalColumn(long key, int isStatic, int wrap, int precision);
  int AddDateColumn(long key, int isStatic, int wrap, long dateMode);
  int AddTimeColumn(long key, int isStatic, int wrap);
  int AddDateTimeColumn(long key, int isStatic, int wrap, long dateMode);
  int AddCurrencyColumn(long key, int isStatic, int wrap);
  int RemoveColumn(long key);
  int SetColumnWidth(long key, int width);
  // -1 when the column is hidden or absent.
  int GetColumnWidth(long key);
  int SetColumnHeader(long key, const char* text);
  int SetColumnTip(long key, const char* text);
  int SetColumnVisible(long key, int show, int redraw);
  // Index in the column table (grid column - 1), or -1.
  int FindColumn(long key) const;
  long GetColumnKey(int index) const { return m_columns[size_t(index)].key; }
  int GetColumnKind(int index) const { return m_columns[size_t(index)].kind; }
  int GetColumnWrap(int index) const { return m_columns[size_t(index)].wrap; }
  int GetColumnCount() const { return int(m_columns.size()); }

  // Rows, by row key.
  long AppendRow(unsigned long rowKey);
  long FindGridRow(unsigned long rowKey) const;
  unsigned long GetTableRow(long gridRow) const;
  int SetCellText(unsigned long rowKey, long colKey, const char* text, int addRow);
  int SetCellNumber(unsigned long rowKey, long colKey, long number, int addRow);
  int GetCellText(unsigned long rowKey, long colKey, CString& text);
  int SelectTableRow(unsigned long rowKey, int updateSelection);
  int CollectSelectedRows(CGNList& rows);
  void RebuildSelection() { CollectSelectedRows(m_selection); }
  void ReselectRows();
  void RemoveAllRows();
  int IsGridRowSelected(long gridRow) const;
  long NextSelectedGridRow(long gridRow, int& position) const;
  void SetUnloaded(int on);
  int IsUnloaded() const { return m_unloaded; }
  int SetRowColor(unsigned long rowKey, COLORREF colour);
  void FitRadioRowHeight(long gridRow, long gridCol);
  void SetFonts(const LOGFONTA& header, const LOGFONTA& cell);
  void FitColumnsToWidth();
  unsigned long GetCurrentRow() const { return m_currentRow; }
  const CGNList& GetSelectionList() const { return m_selection; }

  // Sorting.
  int AddSortKey(long key, int ascending);
  int SetPrimarySortKey(long key, int toggle, int ascending);
  int GetSortDirection(long key) const;
  int HasSortKey(long key) const;
  void ClearSortKeys() { m_sortKeys.clear(); }
  int GetSortKeyCount() const { return int(m_sortKeys.size()); }
  long GetSortKeyAt(int i) const { return m_sortKeys[size_t(i)].key; }
  int SortRows(int restoreSelection);
  int SortByColumn(long key, int toggle, int ascending);

  // Interaction.
  void ShowTableMenu(CPoint at);
  void SelectAllRows(int select);
  void ClearTable();

  // Options and texts set by the owner.
  void SetFitColumns(int on) { m_fitColumns = on; }
  void SetInteractive(int on);
  void SetSelectionNone(int on) { m_selectionNone = on; }
  void SetSingleSelection(int on) { m_singleSelection = on; }
  void SetOpenAllowed(int on) { m_openAllowed = on; }
  void SetRefreshDisabled(int on) { m_refreshDisabled = on; }
  void SetRefreshOnClick(int on) { m_refreshOnClick = on; }
  void SetTrackSelection(int on) { m_trackSelection = on; }
  void SetChunking(int on) { m_chunking = on; }
  void SetPrintAllowed(int on) { m_printAllowed = on; }
  void SetOldServer(int on) { m_oldServer = on; }
  void SetHintText(const char* text) { m_hint = text; }
  const CString& GetHintText() const { return m_hint; }
  void SetLabel(Label which, const char* text, int useDefault);
  void SetAccessibleMarker(char marker, int on);
  int IsInteractive() const { return m_interactive; }
  int IsSelectionNone() const { return m_selectionNone; }
  // A cell text without its screen-reader decoration: the text between
  // the first marker and the last character.
  CString Undecorate(const CString& text) const;
  const CString& GetLabelText(Label which) const { return m_labels[which]; }

  // The test hook answers only in a process that turned it on.
  static void EnableTestHook(BOOL on);

  // Owner interface, in slot order.
  virtual void SaveSelection() {}
  virtual void RestoreSelection(int afterSort) { (void)afterSort; }
  virtual void OpenSelected(long colKey, unsigned long rowKey, int several) = 0;
  virtual void OnColumnHeaderClick(const long* key) = 0;
  virtual void ForwardMouseMove(CWnd*, UINT, CPoint) {}
  virtual int Refresh(int clear, int all, int firstLoad);
  virtual int IsColumnFromDisplayingForm(long) { return 0; }
  virtual int Report() { return 1; }
  virtual void NextChunk() {}
  virtual void PrevChunk() {}
  virtual long GetChunkStart() { return 1; }
  virtual void SetChunkStart(long) {}
  virtual long GetChunkSize() { return 1; }
  virtual long GetTotalCount() { return 1; }
  virtual void SetServerSort(long, int) {}
  virtual int TabToNextField(int) { return 0; }
  virtual void ForwardLButtonUp(CWnd*, UINT, CPoint) {}
  virtual void ForwardLButtonDown(CWnd*, UINT, CPoint) {}
  virtual void ForwardLButtonDblClk(CWnd*, UINT, CPoint) {}
  virtual void PrintTable() {}
  virtual int MakeDateTimeSortKey(long, const char*, CString&) { return 1; }
  virtual int MakeDecimalSortKey(const char*, CString&) { return 1; }
  virtual int MakeCurrencySortKey(const char*, CString&) { return 1; }
  virtual int MakeTimeSortKey(const char*, CString&) { return 1; }
  virtual int MakeDateSortKey(const char*, CString&) { return 1; }
  virtual void SaveColumnWidths(int) {}
  virtual void ClearPendingRowChange();
  virtual long OnRowChoice(unsigned long, unsigned long, int, int) { return 1; }

 protected:
  // The user's interface language (fonts and header height depend on it).
  virtual LANGID UserLanguage() const { return GetUserDefaultUILanguage(); }

  // Grid hooks.
  void OnGridInitialUpdate() override;
  void GetSortKey(ROWCOL row, ROWCOL col, const CGXSortInfo& info, CString& key) override;
  void OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;
  void OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;
  BOOL ProcessKeys(UINT msg, UINT key, UINT flags) override;
  BOOL CanChangeSelection(const CGXRange& rows, BOOL select) override;
  void OnChangedSelection(const CGXRange& rows, BOOL select) override;
  BOOL OnTrackColWidth(ROWCOL col) override;
  BOOL OnTrackColWidthMove(ROWCOL col, int width) override;
  void OnTrackColWidthEnd(ROWCOL col, int width) override;
  void ComposeStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle* style) const override;
  int GetColWidth(ROWCOL col) const override;
  void OnGridDrawn(HDC dc) override;

  // Messages.
  void OnLButtonDown(UINT flags, CPoint pt);
  void OnLButtonUp(UINT flags, CPoint pt);
  LRESULT OnLButtonDblClk(WPARAM flags, LPARAM pt);
  void OnMouseMove(UINT flags, CPoint pt);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  LRESULT OnKeyUp(WPARAM key, LPARAM flags);
  LRESULT OnRButtonUp(WPARAM flags, LPARAM pt);
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT OnTestHook(WPARAM cell, LPARAM);
  void OnOpenSelected();
  void OnPrintTable();
  void OnRefresh();
  void OnRefreshAll();
  void OnSelectAll();
  void OnDeselectAll();
  void OnReportTable();
  void OnNextChunk();
  void OnPrevChunk();
  void OnSortCommand(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  struct Column {
    long key;
    int kind;
    int flag;
    long format;
    int wrap;
    CString choices;
    int isStatic;
  };
  struct SortKey {
    long key;
    int kind;
    int ascending;
  };
  int AddColumn(long key, int kind, int isStatic, int wrap, long format, const char* choices);
  CString LabelText(Label which, UINT defaultText) const;
  void RedrawRestore(BOOL oldLock);

  std::vector<Column> m_columns;
  std::vector<SortKey> m_sortKeys;
  CGNList m_selection;
  int m_unloaded = 0;
  int m_refreshDisabled = 0, m_selectionNone = 0, m_singleSelection = 0, m_openAllowed = 1;
  int m_fitColumns = 1, m_trackSelection = 1, m_interactive = 1, m_refreshOnClick = 0;
  unsigned long m_currentRow = 0;
  long m_clickedColumn = 0;
  int m_multipleSeen = 0;
  unsigned long m_pendingOld = 0, m_pendingNew = 0;
  int m_pending = 0;
  int m_rowHeight = 10;
  int m_clientWidth = 0;
  int m_oldServer = 0, m_chunking = 0, m_printAllowed = 0;
  CString m_hint;
  CString m_labels[kLabelCount];
  int m_labelDefault[kLabelCount];
  char m_marker = '0';
  int m_markerOn = 0;
  LOGFONTA m_headerFont{};
  LOGFONTA m_cellFont{};
};
