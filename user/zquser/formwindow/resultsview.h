// CResultsView: the results pane of a form window. It shows the requests
// the form document's last search returned, one row per request (the row's
// item data is the request's index in the document's entry list) and one
// column per result column, and decides which requests the form view
// below shows. It keeps the selection and sort across a refresh, the chunk
// position of a chunked search, and the status texts the frame shows.
//
// Its menus (context, alert and header) are in resultslistmenu.cpp.
//
// The commands that open other windows from the rows (Open and Enter,
// Display, Modify Individual, a double click, Open Results, Modify All
// Matching) are in resultsviewopen.cpp.
//
// Not yet here: the report window and the frame's pane sizes after a
// restore.
#pragma once

#include <ctime>
#include <memory>
#include <vector>

#include "afxformview.h"
#include "resultslist.h"
#include "resultspane.h"
#include "zfcentry.h"

class CMDIFormDoc;
class CMenu;
class CResultsBanner;
class CResultsListPrinter;
class CUserChildFrame;
class CZQServer;
class CZQStatusList;

class CResultsView : public CFormView, public CSearchResultsPane {
  DECLARE_DYNCREATE(CResultsView)

public:
  CResultsView();
  ~CResultsView() override;

  CMDIFormDoc* GetDocument() const;
  CQueryResultsList& GetList() { return m_wndList; }
  CDragableHeader& GetHeader() { return m_wndHeader; }

  // Columns and rows from the document.
  void RebuildColumns();
  void ResetColumnWidths();
  void FillFromDocument(bool bAutoSelect);
  void RefillRows();
  bool RebuildAll();
  void ClearResults();
  // The computed width of a column of n characters: (w + 1) x max(1, n) +
  // 10 with w the width of "6" in the list's font; n x 6 without a DC.
  static int ComputeColumnWidth(HDC dc, int nChars);

  // The banner's two texts for count (0: no matches).
  void GetBannerTexts(int nCount, CGNString& first, CGNString& second) const;
  // The banner (null where the form hides it) and its texts for count
  // (callers without a count pass 2).
  CResultsBanner* GetBanner() const { return m_pBanner.get(); }
  void UpdateBannerTexts(int nCount);
  // The indicator's time (the frame's one-second timer) and its picture
  // (the frame switching auto refresh).
  void UpdateTimerText();
  void UpdateRefreshIcon(bool bAlsoText);
  // "h:mm" of the seconds, "99.59" past 99 hours.
  static CGNString FormatTimerText(long seconds);
  // The seconds the timer shows: with auto refresh the time until the
  // next refresh, rounded up to a whole minute; else the time since the
  // rows were loaded.
  static long TimerSeconds(bool bAutoRefresh, int nMinutes, time_t searchTime, time_t loaded, time_t now);

  // Selection and the form view.
  void LoadDetails();
  // Around the user's own search: the list shows its rows before the form
  // view loads the first of them, which takes a server call and a paint of
  // the whole form. Meanwhile a details load sets the selection and the
  // focus row alone; the form view's part runs once the list has painted.
  void SetPaintListFirst(bool bOn);
  // A details load still waiting goes: the form view moved on.
  void DropWaitingDetails();
  void SelectEntry(int nEntry);
  int NextEntryIndex(int nEntry);
  int PreviousEntryIndex(int nEntry);
  void MarkEntryChanged(int nEntry);
  void SetFocusEntry(int nEntry, bool bSelect);
  int GetFocusEntry() const { return m_wndList.GetFocusEntry(); }
  void SelectOnlyRow(int nRow);
  void CollectEntryIds(CZQEntryIdList& ids, bool bSelectedOnly) const;
  void AutoSelect();
  void CheckEmptySelection();
  // Gives the document the selected ids in row order.
  void PublishSelection();
  bool CanLeaveCurrentRequest();
  // A mode switch of the form view starts from a plain selection.
  void ClearIgnoreFocus() { m_bIgnoreFocus = 0; }
  // The frame's status texts follow the selection.
  void UpdateFrameStatus();

  // The refresh cycle.
  void SaveSort() override;
  void RestoreSort() override;
  void SaveSelection() override;
  void RestoreSelection(bool bAutoSelect) override;

  // Chunked searches and modes.
  int IsChunked() const override { return GetChunkSize() != 0; }
  int GetChunkSize() const override;
  int GetAutoSelectMode() const;
  int GetChunkStart() const override { return m_nChunkStart; }
  void SetChunkStart(int n) override { m_nChunkStart = n; }
  uint32_t* GetTotalMatches() override { return m_pTotalMatches.get(); }
  int GetHeaderSortColumn() const override { return m_wndList.GetSortColumn(); }
  bool IsHeaderSortDescending() const override { return m_wndList.IsDescending() != 0; }
  void ResetChunk();
  // A header click on a chunked list: the list is not sorted here (it
  // holds one chunk of the server's order); the next search starts from
  // the first chunk and asks the server to sort by the list's sort column.
  void RepeatSortedSearch();
  int IsAlertList() const override { return m_bAlertList; }
  void SetAlertList(int b) override;

  // The connection to the document's server; null without one.
  CZQServer* GetServer() const;
  // kind 1: the position text; 0: the selection text.
  void GetStatusText(int nKind, CString& text) const;

  // A column's title: "FTS Weight" for the search weight, else the
  // field's label in the current view, else the column's name.
  void GetColumnTitle(int nColumn, CGNString& title) const;

  // Menus (resultslistmenu.cpp). The context menu of the selected rows
  // (none without a selected row): the alert list's in the alert list,
  // else the results list's, whose "&Sort" popup gets an ascending and a
  // descending item per column with a width; the header menu of the
  // header's menu column. Both are tracked at the screen point and their
  // command carried out.
  bool BuildContextMenu(CMenu& menu);
  bool BuildHeaderMenu(CMenu& menu);
  void ShowContextMenu(POINT screen);
  void ShowHeaderMenu(POINT screen);
  // A command of the pane's menus: the per-column sorts (62977 +
  // 2 x column, one more for descending), the header's two sorts by its
  // menu column, Reset, Delete, Hide Results; others go to the frame.
  void RunPaneCommand(UINT id);
  // Sorts locally by the column, which becomes the header's menu column.
  void SortByColumn(int nColumn, bool bDescending);

  // Rows another window's results list handed over (the document holds
  // them): the columns and rows again, and the entry's row alone selected
  // and shown; the automatic selection when the entry has no row.
  void ShowResultsAt(int nEntry);
  // Only the rows of the ids selected, the document told.
  void SelectEntries(const CZQEntryIdList& ids);

  // Commands that open windows (resultsviewopen.cpp). Open and Enter:
  // Display in a display window, else Modify Individual.
  void OnOpen();
  void OnDisplay();
  void OnModifyIndividual();
  void OnDoubleClick();
  void OnOpenResults();
  void OnModifyAllMatching();
  // Reporting (resultsviewreport.cpp): a report window on the selected
  // rows, with the search that found them (none found: the search form's
  // criteria); enabled by menu flag 408 in a search window or, outside the
  // alert list, while the list holds requests.
  void OpenReportWindow();
  void UpdateReporting(CCmdUI* pUI);

  void DeleteSelected();
  // The form window's Modify All outside search mode: the selected rows,
  // or every row when none is selected, in the form view's modify-all mode;
  // enabled by menu flag 401 while the pane shows and, once the list
  // exists, while it has a row to act on.
  void ModifyAllSelected();
  void UpdateModifyAll(CCmdUI* pUI);
  // The form window's Sort Options: the dialog for this pane's document.
  void OpenSortOptions();
  // The alert list (resultsviewalerts.cpp). Marks an alert read (1),
  // unread (0) or toggles it (-1) on its server; entry -1: every selected
  // alert. The mark changes here only once the server took it; a refusal
  // shows 5512.
  void MarkRead(int nEntry, int nState);
  // Opens the request (or the dashboard) an alert points to and marks it
  // read; false when nothing opened.
  bool OpenAlert(int nEntry);
  // Some selected alert names one of its server's two alert sources.
  bool CanOpenSelectedAlert() const;
  // Deletes the alert on its server ("*ZorvicDeleteAlert"); false with the
  // server's messages in status.
  bool DeleteAlert(int nEntry, CZQStatusList& status);
  // The stored "AlertSort" ("%d|%d": column, 1 descending) sorts the rows;
  // false, nothing read, for a text of another form.
  static bool ParseAlertSort(const char* pszValue, int& nColumn, bool& bDescending);
  void ApplyStoredAlertSort();
  // The alert created last (its create date, field 3), which the list
  // selects first: a user opens the list for the alert just received; -1
  // when no alert has a date.
  int NewestAlertEntry() const;
  // The alert list's own commands: Details, Open (each selected alert
  // opened), the read marks, Open Results (the application's alert list);
  // false for other commands.
  bool OnAlertCommand(UINT id);
  // The entries of the selected rows, in row order.
  void GetSelectedEntries(std::vector<int>& entries) const;
  // Printing (resultsviewprint.cpp): a CResultsListPrinter per job; the
  // print dialog offers the selection.
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
  // The printed title: the first banner text for n rows, then " (server)".
  void GetPrintTitle(int n, CGNString& title) const;
  void OnResetColumns();
  void OnFontsChanged();

  // The list's left-click bookkeeping.
  void OnFocusRowClick(int nRow);
  void BeginRowClick(int nRow);
  bool ItemChangedSinceClick() const { return m_bItemChanged != 0; }
  void EndRowClick() { m_nClickedItem = -1; }

  // Update hints the view acts on.
  enum { kHintColumnMoved = 259, kHintSearchFailed = 263, kHintModifyAll = 264 };
  enum { kDetailsTimer = 1 };

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  LRESULT PaneWindowProc(UINT msg, WPARAM wp, LPARAM lp);
  // A timer is the queue's last message, after every paint: the waiting
  // details load runs when the list is on the screen.
  void LoadDetailsAfterPaint();
  CUserChildFrame* GetChildFrame() const;
  // Hide Results needs the details pane; the alert list has no Reset.
  void ApplyPaneMenuStates(HMENU menu);
  void TrackPaneMenu(CMenu& menu, POINT screen);
  void OnFormOpened();
  // Rows were loaded: the indicator shows and counts from now.
  void RestartTimer();
  // The frame's auto refresh and its interval; off outside a form frame.
  bool IsAutoRefreshOn(int& nMinutes) const;
  void BuildColumns(bool bComputedWidths);
  // The document's columns' titles and widths: the header's kept widths,
  // else the stored ones, else (and with bComputedWidths) computed. False
  // when there are none to show.
  bool ColumnsOf(bool bComputedWidths, std::vector<CGNString>& titles, std::vector<WORD>& widths);
  // The list shows exactly these columns, left aligned, in their order.
  bool HasColumns(const std::vector<CGNString>& titles, const std::vector<WORD>& widths);
  // Columns and rows of the document's new results.
  void ShowNewResults(bool bAutoSelect);
  void InsertRows();
  void LoadRowColors();
  void OnItemChanged(const NMLISTVIEW* change);
  int RowHeight();
  bool SelectSavedIds();

  CQueryResultsList m_wndList;
  int m_bItemChanged = 0;
  int m_bReloadRequested = 0;
  int m_bIgnoreFocus = 0;
  CDragableHeader m_wndHeader;
  std::unique_ptr<CResultsBanner> m_pBanner;
  CZQEntryIdList m_savedSelection;
  time_t m_timeLoaded = 0;
  int m_bRestorePending = 0;
  int m_nSavedFocus = -1;
  CZQEntryId m_savedFocusId;
  int m_nClickedItem = -1;
  int m_bFreshResults = 0;
  int m_bSelectingEntry = 0;
  int m_nSavedSortColumn = -1;
  int m_bSavedAscending = 1;
  int m_bAlertList = 0;
  int m_nChunkStart = 0;
  int m_bHoldDetails = 0;
  int m_bDetailsWaiting = 0;
  std::unique_ptr<uint32_t> m_pTotalMatches;
  std::unique_ptr<CResultsListPrinter> m_pPrinter;
};
