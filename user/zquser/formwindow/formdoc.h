// CMDIFormDoc: the document of one form window. It holds what the window
// shows but does not draw: the form on its server (the services' CCSSchema
// with its field instances), the window's labels and options read from the
// current view, the enable flags of the form-controlled commands and the
// indexes of the form's search lists in the user's workspace. Its views are
// the form view (on the view base CMDISchemaView) and the results list.
//
// The search side (formdocsearch*.cpp, formdoccolumns.cpp, formdocrows.cpp,
// formdocsort.cpp) runs the form's searches, keeps the result rows and their
// columns, and hands them to the results pane through CSearchResultsPane.
//
// Loading and stepping through requests and the ids an action applies to
// are in formdocentries.cpp, the checks before the window closes in
// formdocclose.cpp.
//
// A dialog-type window's open values (its input and output assignments) are
// its own document's, CDlgSchemaDoc.
#pragma once

#include <ctime>
#include <memory>
#include <vector>

#include "afxdoc.h"
#include "alertforms.h"
#include "formhost.h"
#include "csschema.h"
#include "zfcentlst.h"
#include "genstr.h"
#include "receivedrows.h"
#include "resultspane.h"
#include "zfcentlst.h"
#include "zfcentry.h"
#include "zfcqual.h"
#include "zfcopenwnd.h"
#include "zfcsort.h"

class CAppAdapter;
class CFieldIdTextList;
class CGNStringList;
class CZQBaseField;
class CZQCallGuideStruct;
class CZQServer;
class CUserWorkspace;
class CMDIFormView;
class CMDISchemaView;
class CWorkerThread;
class SymbolBase;


// A stored column order or width list: "1|count|item|...|". Parsing fails
// for an empty text, a version other than 1, or fewer than count + 2 items.
bool ParseColumnPreference(const char* pszValue, std::vector<uint32_t>& items);
CGNString FormatColumnPreference(const std::vector<uint32_t>& items);

class CMDIFormDoc : public CDocument {
  DECLARE_DYNCREATE(CMDIFormDoc)

public:
  // The form-controlled commands, in the order their flags are kept.
  static constexpr int kMenuFlagCount = 16;
  static const int kMenuFlagIds[kMenuFlagCount];
  // Update hints sent to the views.
  enum {
    kHintRepaint = 0,
    kHintLoaded = 257,
    kHintResults = 258,
    kHintColumnMoved = 259,
    kHintOpened = 262,
    kHintSearchFailed = 263,
    kHintResultsKept = 264,
  };

  CMDIFormDoc();
  ~CMDIFormDoc() override;

  // Titles are set only through CDocument::SetTitle by the title
  // operations below; the framework's own updates are ignored.
  void SetTitle(const char*) override {}
  // Also tells the form view; clearing clears its changed marker too.
  void SetModifiedFlag(BOOL bModified = TRUE) override;
  void Serialize(CArchive&) override {}

  // Opens the form into the window, in the order the window's workflow
  // expects (see formdoc.cpp). report: 1 shows the error dialog when the
  // open fails; non-zero shows the warnings of a successful open. An
  // empty or null view opens the default view. bAllViews, bUseCache,
  // bFreshCopy, nPropMode, bValidate and locale go to the form object's
  // open as they are (skipOpenAction asks it for the view extension).
  // focusSymbol (in/out, may be null) receives the focused symbol before
  // the open steps.
  bool OpenForm(const char* pszForm, const char* pszServer, CZQStatusList& status, int report, const char* pszView,
                bool bAllViews, bool bUseCache, bool bFreshCopy, bool bOpenAction, bool bOpenActionFlag,
                int nPropMode, bool bRunOnLoaded, bool bSkipOpenAction, bool bCheckEntryPoint, bool bKeepFocus,
                SymbolBase** ppFocusSymbol, bool bValidate, CGNString locale);

  // The session, the form and the views; a listed document joins the
  // session's documents (a dialog's does not).
  void AttachSession(CAppAdapter* pSession, int nOpenFlag, CMDISchemaView* pFormView, bool bListed = true);
  CAppAdapter* GetSession() const { return m_pSession; }
  CCSSchema* GetSchema() { return m_pSchema.get(); }
  const CZQServerNameType& GetServerName() const { return m_server; }
  CMDISchemaView* GetView() const;
  CMDIFormView* GetFormView() const;
  // The engine of the form's active links while the window runs workflow;
  // withheld while the hold flag is set unless forced.
  CActiveLinkEngine* GetActiveLinkEngine(bool bForce = false) const;
  bool IsOpened() const { return m_bOpened; }
  // The guide the opener asks the window to run, not owned (the opener's
  // call outlives the opening); null for none.
  void SetGuide(CZQCallGuideStruct* pGuide) { m_pGuide = pGuide; }
  CZQCallGuideStruct* GetGuide() const { return m_pGuide; }
  // Once the window has run its window-open workflow and its view is
  // active: a guide the form already holds goes on, and the guide to run
  // starts in the form's guide context (made for the view when there is
  // none). The guide to run is then forgotten; a guide that could not load
  // is reported and the window stays.
  void StartGuides();
  void SetHold(bool bHold) { m_bHold = bHold; }
  bool IsHold() const { return m_bHold; }
  bool IsInCloseEvent() const { return m_bInCloseEvent; }
  // The active links of the event through the program's runner; true
  // (nothing ran) without an engine or a runner.
  bool RunEvent(FormEvent event);
  // Before the shown request is left: the form's edited texts go into the
  // field values and the "On Un-Display" links run; false when one failed.
  // True, nothing done, without an engine.
  bool RunUnDisplay();

  // Titles: "label (mode caption)", the form name for an empty label.
  void SetFormTitle(CMDISchemaView* pView, const char* pszForm);
  void UpdateTitle(const char* pszExtra);
  // Labels 206-209, 900-906, 5026 and 5027; other ids leave out alone.
  void GetViewLabel(int nId, CGNString& out) const;
  void LoadViewLabels();
  void LoadLayoutProperties();
  void LoadWindowProperties();
  void LoadMenuFlags();
  void LoadDefinedSearches(CUserWorkspace& workspace);
  bool IsMenuFlagSet(int nCommandId) const;
  int GetLayout() const { return m_nLayout; }
  int GetFormWidth() const { return m_nFormWidth; }
  int GetFormHeight() const { return m_nFormHeight; }
  int GetProp203() const { return m_nProp203; }
  int GetProp205() const { return m_nProp205; }
  int GetProp215() const { return m_nProp215; }
  int GetDefinedSearchesIndex() const { return m_nDefinedSearches; }
  int GetSavedSearchesIndex() const { return m_nSavedSearches; }
  int GetRecentSearchesIndex() const { return m_nRecentSearches; }
  // The search lists (formdocsearchlists.cpp). The defined search's
  // qualification (empty when missing); a saved or recent search's
  // advanced text and pairs (false when missing).
  const CGNString& GetDefinedSearchText(int i) const;
  bool GetSavedSearch(int i, CGNString& text, CFieldIdTextList& pairs) const;
  bool GetRecentSearch(int i, CGNString& text, CFieldIdTextList& pairs) const;
  // A saved search of the name takes the pairs and text, else one is added.
  bool SaveSearch(const CGNString& name, const CFieldIdTextList& pairs, const CGNString& text);
  // The pairs as the recent list shows them: "<field name>=<text>" joined
  // by ",", keyword references by name.
  void FormatSearchPairs(const CFieldIdTextList& pairs, CGNString& text);
  // Adds the search at the front of the recent list unless the list holds
  // it (the same pairs text and advanced text); true when added.
  bool AddRecentSearch(const CFieldIdTextList& pairs, const CGNString& text);
  int GetSavedSearchCount() const;
  int GetRecentSearchCount() const;
  bool GetDefinedSearchNames(CGNStringList& names) const;
  bool GetSavedSearchNames(CGNStringList& names) const;
  bool GetRecentSearchNames(CGNStringList& names) const;
  // Deletes the saved search at the index; the search menus follow.
  bool DeleteSavedSearch(int i);
  // Where the last search came from (1 a defined search, 2 a saved one, 3
  // a recent one or one typed in the window) and its name (empty for a
  // typed one), which the results list reads.
  void SetSearchSource(int nSource, const CGNString& name) { m_nSearchSource = nSource, m_searchName = name; }
  int GetSearchSource() const { return m_nSearchSource; }
  const CGNString& GetSearchName() const { return m_searchName; }

  // Closes the window without the unsaved-changes question.
  void CloseAfterFailedOpen();
  bool IsNoConfirm() const { return m_bNoConfirm; }
  bool IsCloseConfirmed() const { return m_bCloseConfirmed; }
  // The application's save-all step sets both before it closes the window.
  void SetAppExit(bool b) { m_bAppExit = b; }
  bool IsAppExit() const { return m_bAppExit; }
  void SetCloseConfirmed(bool b) { m_bCloseConfirmed = b; }

  // Query-by-example pairs and advanced text of the last search.
  CFieldIdTextList& GetQbe() { return m_qbe; }
  const CGNString& GetSearchText() const { return m_searchText; }
  // When the results were last searched (the refresh queue's clock).
  time_t GetSearchTime() const { return m_searchTime; }
  void SetSearchTime(time_t when) { m_searchTime = when; }
  void SetSearchText(const CGNString& text) { m_searchText = text; }

  // The results of the last search (formdoccolumns.cpp): the requests,
  // their result columns in the user's order, and the values of the result
  // rows when the search returned values. A search keeps its rows as they
  // were received: GetValues makes value objects of them at its first call
  // (formdocrows.cpp), and the rows' texts and the sort read them in place.
  // A row's entry and its text are made when the row is first read:
  // GetEntries makes every row still waiting, GetEntryRow and GetEntryIdOf
  // the one row (the results list asks only for the rows it draws and
  // selects).
  CZQEntryListList& GetEntries()
  {
    FormatAllRowTexts();
    return m_entries;
  }
  int GetEntryCount() const { return m_waitingRows.empty() ? m_entries.GetCount() : int(m_waitingRows.size()); }
  const CZQEntryId* GetEntryIdOf(int nEntry)
  {
    const CZQEntryListItem* pEntry = EntryAt(nEntry);
    return pEntry ? &pEntry->GetEntryId() : nullptr;
  }
  // Entry nEntry with its text; null past the entries.
  CZQEntryListItem* GetEntryRow(int nEntry);
  CZQEntryListFieldList& GetColumns() { return m_columns; }
  CZQEntryListFieldValueList& GetValues();
  // The rows that have values, received or made.
  int GetValueRowCount() const { return m_received.GetCount() ? m_received.GetCount() : m_values.GetCount(); }
  // For the sort: each row's value of the field at position nPosition of
  // its pairs, null for a row with another field or none there; values
  // of received rows are made in `made`. nPosition is the field's position
  // among the first row's pairs; -1 when it has none.
  int FindValuePosition(ZQInternalId id);
  void GetColumnValues(ZQInternalId id, int nPosition, std::vector<CZQValueStruct*>& values,
                       std::vector<CZQValueStruct>& made);
  // The same for a text column, without copies: each row's text, null for
  // a null value; false when a row has none of the field or a value that
  // is not text.
  bool GetColumnTexts(ZQInternalId id, int nPosition, std::vector<const char*>& texts);
  // The requests selected in the results list (sets m_bSelectionSet) and
  // the one the form view shows: -1 none, -2 several.
  void SetSelectedIds(const CZQEntryIdList& ids);
  const CZQEntryIdList& GetSelectedIds() const { return m_selectedIds; }
  bool IsSelectionSet() const { return m_bSelectionSet; }
  void SetShownIndex(int n) { m_nShownIndex = n; }
  int GetShownIndex() const { return m_nShownIndex; }
  // The alert list searches one form on every server.
  void SetMultiServer(bool b) { m_bMultiServer = b; }
  bool IsMultiServer() const { return m_bMultiServer; }
  // A number property of the current view; false when it is missing.
  bool GetViewNumber(uint32_t prop, int32_t& n) const { return ReadViewNumber(prop, n); }

  // The user's column order and widths of this form on this server
  // ("ColumnOrder", "ColumnWidth"): "1|count|item|...|".
  CString GetColumnKey() const;
  bool LoadColumnOrder(std::vector<uint32_t>& ids);
  bool SaveColumnOrder(const std::vector<uint32_t>& ids);
  bool LoadColumnWidths(std::vector<WORD>& widths);
  bool SaveColumnWidths(const std::vector<WORD>& widths);
  // Moves the stored order's columns to the front, in stored order.
  void ApplyColumnOrder();
  // Moves result column from to position to, re-cuts the rows, stores the
  // order and tells the views (hint 259, (to << 16) | from).
  void MoveColumn(int nFrom, int nTo);

  // The form's name (the open form object's, empty before it opens).
  const char* GetFormName() const;

  // The sort of the next search (formdocsort.cpp). nKind: 1 stored
  // criteria, 2 the window's own sort, 3 the server's own order.
  bool LoadSortList(const char* pszForm, const char* pszServer, CZQSortList& sort, int& nKind);
  // Kind 2 only: the window's sort for the next search.
  void SetSortList(const CZQSortList& sort, int nKind);
  // Puts the header's column first (2 descending, else 1); other columns
  // leave the sort alone.
  void ApplyHeaderSort(CZQSortList& sort, bool bDescending, int nColumn) const;
  int GetSortKind() const { return m_nSortKind; }

  // Searches (formdocsearch.cpp). Runs one search of the form on the
  // server and keeps its rows; a ready-made result (entries, or values with
  // their status) or qualification skips the server's part. report shows
  // messages; resultMode 2 sends no hint, 5 hint 264, else 258. A sort
  // list given replaces the user's saved sort of the form.
  bool Search(CZQServer& server, const CZQNameType& form, const CFieldIdTextList& qbe, const CGNString& text,
              const CZQEntryListList* pEntries, int report, int resultMode, const CZQEntryListFieldValueList* pValues,
              CZQStatusList* pValuesStatus, const CZQQualifier* pQualifier, const CZQSortList* pSort = nullptr);
  // The server's list call on the worker thread while the window waits
  // with the stop dialog; false after a failure or a stop.
  bool RunSearchWorker(CZQServer& server, const CZQQualifier& qualifier, const CZQSortList& sort,
                       const CZQEntryListFieldList& fields, int report, CZQStatusList& status);
  // The worker that runs the window's next search, started when there is
  // none; false when no thread could start. A search window starts it while
  // it idles: a thread's start costs a search about a millisecond.
  bool StartSearchWorker();
  // The worker waiting for the next search, or null.
  const CWorkerThread* GetIdleSearchWorker() const { return m_pIdleWorker; }
  // The alert list: the alert form on every server of alertForms, one entry per
  // server.
  bool QueryAlerts(const std::vector<CAlertForm>& alertForms, const CFieldIdTextList& qbe, const CGNString& text,
                   int report);
  // The last search again; dropSort false keeps the list's sort.
  bool Refresh(bool bDropSort);
  void SetReportNoMatch(bool b) { m_bReportNoMatch = b; }
  // The process-wide mark of a running search.
  static void SetSearchActive(bool bActive);
  static bool IsSearchActive();
  // The connection of server nIndex: 0 outside the alert list, else the
  // alert list's servers in order.
  CZQServer* GetServer(int nIndex);
  CSearchResultsPane* GetResultsPane() const;

  // The form's own result columns again, computed widths, and a refresh.
  void ResetColumns();
  void EnsureDefaultColumns(CZQEntryListFieldList& columns);
  void AddColorField(CZQEntryListFieldList& fields);

  // Row texts (formdocrows.cpp).
  void BuildResultRows(const CZQEntryListFieldList& columns);
  // The texts of the waiting rows from nFirst to nLast.
  void FormatRowTexts(int nFirst, int nLast);
  // Every row's entry and text.
  void FormatAllRowTexts()
  {
    MakeEntries();
    FormatRowTexts(0, m_entries.GetCount() - 1);
  }
  // The entries were replaced: no row waits.
  void DropWaitingRowTexts()
  {
    m_rowTextPending.clear();
    m_nRowTextsPending = 0;
    m_waitingRows.clear();
  }
  void FormatEntryRow(const CZQEntryListFieldList& columns, CZQFieldValueList& values, CGNString& text,
                      std::vector<int>& widths);
  void FormatValue(CZQBaseField* pField, const CZQValueStruct& value, CGNString& text);
  void RealignColumns(const CZQEntryListFieldList& columns);

  // The alert list's rows by server (formdocalerts.cpp).
  void FreeServerResults();
  void MergeServerResults();
  // (server index, position in its list) of a merged position; -1 outside
  // the alert list or past the end.
  int MapAlertIndex(int nIndex, int& nPosition) const;
  // The alert list's servers as searched, and the rows and values of
  // server nServer (null past the servers).
  const std::vector<CAlertForm>& GetAlertForms() const { return m_alertForms; }
  CZQEntryListList* GetServerEntries(int nServer)
  {
    return nServer >= 0 && size_t(nServer) < m_perServerEntries.size() ? &m_perServerEntries[size_t(nServer)] : nullptr;
  }
  CZQEntryListFieldValueList* GetServerValues(int nServer)
  {
    return nServer >= 0 && size_t(nServer) < m_perServerValues.size() ? &m_perServerValues[size_t(nServer)] : nullptr;
  }

  CZQEntryIdList& GetResultIds() { return m_resultIds; }
  // Requests (formdocentries.cpp). Loads the request into the form (hint
  // 257) from the connection of the server index and keeps the server's
  // time of the load; interactive runs "On Display" too. False while held
  // or when the load failed (its messages shown with report 1).
  bool LoadEntry(const CZQEntryId& id, CZQStatusList& status, int report, bool bInteractive, int nServer);
  // The result at index, which becomes the current one; false while held,
  // for an index outside the results, or when the load failed.
  bool DisplayEntryAt(int nIndex, CZQStatusList& status, int report, bool bInteractive = true);
  // The server's time of the last load: a modify sends it so that the
  // server refuses when another user changed the request since.
  ZQTimestamp GetLoadTime() const { return m_loadTime; }
  int GetCurrentIndex() const { return m_nCurrent; }
  // The neighbours of the current result, wrapping at the ends.
  int GetNextIndex() const;
  int GetPreviousIndex() const;
  // The first position of the id among the results; -1 when absent.
  int FindEntryIndex(const CZQEntryId& id) const;
  // The id and server index at the result position; false past the end.
  bool GetEntryIdAt(int nIndex, CZQEntryId& id, int& nServer) const;
  // Stepping inside the picked requests (the selected ones when none is
  // picked) from the result at index: the result index of the next or
  // previous one, wrapping; -1 when the result is not among them.
  int GetNextPicked(int nIndex);
  int GetPreviousPicked(int nIndex);
  void SetPickedIds(const CZQEntryIdList& ids) { m_pickedIds = ids; }
  CZQEntryIdList& GetPickedIds() { return m_pickedIds; }
  // The ids an action applies to: the selection while several requests
  // are selected, else the shown one (none while none is shown).
  CZQEntryIdList* GetActionRowIds();
  CZQEntryIdList* GetTargetIds();
  // What a new search or submit window of this document takes over when
  // "QueryOnOpen" or "SubmitOnOpen" is "2" (formviewswitch.cpp).
  CFieldIdTextList& GetKeptSearchPairs() { return m_keptSearch; }
  CFieldIdTextList& GetKeptSubmitPairs() { return m_keptSubmit; }
  CGNString& GetKeptSearchText() { return m_keptSearchText; }
  bool& KeptSearchBarShown() { return m_bKeptSearchBar; }

  // Closing (formdocclose.cpp). "On Window Close" once per close: 1 when
  // it passed (or ran before), 0 when the window stays open.
  int RunWindowClose();
  BOOL SaveModified() override;
  void OnCloseDocument() override;
  // Empties the selection (also the results pane's) and the results.
  void ClearResults();
  const CZQQualifier& GetQualifier() const { return m_qualifier; }
  void SetKeepQualifier(bool b) { m_bKeepQualifier = b; }

private:
  // The title, set (and so shown in the frames' captions) when it changed.
  void ShowTitle(const char* pszTitle);
  // Entry nEntry, made from its row when it waits; null past the entries.
  CZQEntryListItem* EntryAt(int nEntry);
  // The entries of the rows that wait, in their places.
  void MakeEntries();
  // Row nRow's request id, from its entry or, while it waits, its row.
  const ZQEntryIdList& RowIdOf(int nRow);
  CUserWorkspace* GetSearchWorkspace() const;
  bool LoadColumnPreference(const char* pszSection, std::vector<uint32_t>& items);
  bool SaveColumnPreference(const char* pszSection, const std::vector<uint32_t>& items);
  // A label's slot by property id; -1 for other ids.
  static int LabelSlot(int nId);
  // The current view's text property into out; false when missing.
  bool ReadViewText(uint32_t prop, CGNString& out) const;
  bool ReadViewNumber(uint32_t prop, int32_t& n) const;
  void ReportOpenWarnings(CZQStatusList& status, const char* pszForm);
  bool IsEntryPoint(int nMode);

  CAppAdapter* m_pSession = nullptr;
  CZQCallGuideStruct* m_pGuide = nullptr;
  int m_nOpenFlag = 1;
  bool m_bHold = false;
  bool m_bAppExit = false;
  std::unique_ptr<CCSSchema> m_pSchema;
  int m_menuFlags[kMenuFlagCount];
  CFieldIdTextList m_qbe;
  CGNString m_searchText;
  time_t m_searchTime = 0;
  CZQServerNameType m_server;
  bool m_bOpened = false;
  CGNString m_labels[13];
  int m_nProp215 = 1;
  int m_nLayout = 0;
  int m_nFormWidth = 0, m_nFormHeight = 0;
  bool m_bInCloseEvent = false;
  int m_nProp203 = 1, m_nProp205 = 1;
  int m_nDefinedSearches = -1, m_nSavedSearches = -1, m_nRecentSearches = -1;
  int m_nSearchSource = 0;
  CGNString m_searchName;
  bool m_bNoConfirm = false;
  bool m_bCloseConfirmed = false;
  CZQEntryListList m_entries;
  CZQEntryListFieldList m_columns;
  CZQEntryListFieldValueList m_values;
  // Rows of the last search not yet made into m_values; while it holds
  // rows, m_values is empty.
  CReceivedRows m_received;
  // While the rows of a search wait for their entries, one place per row
  // (m_entries is empty then): the entries made so far, each on its first
  // read.
  std::vector<std::unique_ptr<CZQEntryListItem>> m_waitingRows;
  // The rows whose texts wait, by entry (empty when none waits), and the
  // columns they are formatted with.
  std::vector<bool> m_rowTextPending;
  int m_nRowTextsPending = 0;
  CZQEntryListFieldList m_rowTextColumns;
  CZQEntryIdList m_selectedIds;
  bool m_bSelectionSet = false;
  int m_nShownIndex = -1;
  bool m_bMultiServer = false;
  CZQSortList m_sort;
  int m_nSortKind = 1;
  CZQEntryIdList m_resultIds;
  CZQQualifier m_qualifier;
  CZQNameType m_lastForm;
  bool m_bReportNoMatch = true;
  bool m_bKeepQualifier = false;
  bool m_bRefreshOnEmptyChunk = true;
  std::vector<CZQEntryListList> m_perServerEntries;
  std::vector<CZQEntryListFieldValueList> m_perServerValues;
  std::vector<CAlertForm> m_alertForms;
  // Threads of stopped searches still in their server call; the form they
  // read lives until they end.
  std::vector<HANDLE> m_stoppedWorkers;
  // The worker of the last search that ended, waiting for the next one,
  // and a handle of its thread; null when there is none.
  CWorkerThread* m_pIdleWorker = nullptr;
  HANDLE m_hIdleWorker = nullptr;
  ZQTimestamp m_loadTime = 0;
  int m_nCurrent = -1;
  int m_nLastPicked = -1;
  bool m_bLoading = false;
  CZQEntryIdList m_pickedIds;
  CZQEntryIdList m_currentIds;
  CFieldIdTextList m_keptSearch, m_keptSubmit;
  CGNString m_keptSearchText;
  bool m_bKeptSearchBar = false;
};
