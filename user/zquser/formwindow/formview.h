// CMDIFormView: the view of a form window on the view base. It keeps the
// window mode and reports the mode's names, kind and titles; the document
// runs its two open steps when a form opens.
//
// The banner strip in the view's non-client area is the search banner in
// search mode and the details banner in the other modes, where the form's
// views allow banners (formviewbanner.cpp). The enabling of the window's
// commands, the New Request caption and the Save state of the action-button
// fields are in formviewcmds.cpp, the rules themselves as plain functions in
// formviewrules.cpp; the fields' access per mode in formviewmodes.cpp; the
// search submenus of the main menu and the context menus in
// formviewmenus.cpp, running, loading and saving the listed searches in
// formviewsaved.cpp; the field-label notice in formviewlabel.cpp.
//
// The panes arranged for a search's results and the match position are in
// formviewresults.cpp.
//
// What the document's refresh and the results pane ask of the view (asking
// before changed values are left, display mode without a request, showing
// a result) is in formviewswitch.cpp.
//
// Saving in each mode is in formviewsave.cpp, searching, Modify All and
// Delete in formviewsearch.cpp, Next and Previous in formviewstep.cpp, the
// field texts the flows carry in formviewpairs.cpp; the chunk commands and
// the banner's buttons in formviewchunks.cpp.
#pragma once

#include <memory>

#include "schemaview.h"

class CDetailsBanner;
class CGNStringList;
class CMenu;
class CPaneButtonBanner;
class CQueryLineBar;
class CResultsView;
class CUserPreferences;
class CZQEntryIdList;
class CSearchBanner;
class SymbolBase;

// What the enabling of the form window's commands looks at: the mode, the
// document's command flags and state, the frame's panes and the counts of
// the search's lists.
struct FormCommandFacts {
  int mode = 1;
  // The document's menu flags 400-418 by id - 400; all set by default.
  bool flags[19] = {true, true, true, true, true, true, true, true, true, true,
                    true, true, true, true, true, true, true, true, true};
  bool modified = false;
  bool multiServer = false;
  bool selectionSet = false;
  int resultCount = 0;    // entries of the result ids
  int selectedCount = 0;  // entries of the selected ids
  int pickedCount = 0;    // entries of the picked ids
  int listRows = -1;      // rows the results list shows; -1 without a list
  bool detailsVisible = true;
  bool resultsVisible = false;
  bool chunked = false;
  int chunkStart = 0, chunkSize = 0, totalMatches = 0;
  int formType = 1;     // the form definition's type
  int serverMajor = 0;  // the form server's major version

  bool Flag(int id) const { return id >= 400 && id <= 418 && flags[id - 400]; }
};

// Whether the counts let the banner's Next and Previous buttons show: the
// results list's while it shows the selection, else the selected ids'.
bool NavigationCountsHold(const FormCommandFacts& facts);
// Whether a command of the form view is enabled; false for ids it does
// not rule.
bool IsFormCommandEnabled(UINT id, const FormCommandFacts& facts);
// The document label of the window's title (904 in display mode) and of
// the banner's title (902 in display mode); 0 for a mode outside 1-5.
int GetDocumentTitleLabel(int nMode);
int GetBannerTitleLabel(int nMode);
// The banner's two texts from its title, the view labels A and B, the form
// name and the request's text X (empty: none).
void ComposeBannerText(const char* pszTitle, const char* pszA, const char* pszB, const char* pszForm,
                       const char* pszRequest, CGNString& main, CGNString& second);
// The access states (0 read-only, 1 read/write, 2 disabled; -1 kept) that
// the Save command's state gives the action-button fields 1001 and 1003.
void GetSaveActionAccess(int nMode, bool bSaveEnabled, int& n1001, int& n1003);
// A search submenu item: "&<n> <name>" with n 1-based and every "&" of the
// name doubled.
void FormatSearchMenuItem(int nIndex, const char* pszName, CGNString& text);
// The main menu's popup of searches: the top-level menu holding it and the
// popup's position there; false when no popup starts with item 7359 or
// 27392.
bool FindSearchMenu(HMENU menu, HMENU& topLevel, int& nPosition);
// Replaces the popup at the position with one item per name, ids from the
// base; for an empty list a greyed popup of the placeholder item (whose
// string is its text).
void ReplaceSearchSubmenu(HMENU menu, int nPosition, UINT nBase, UINT nPlaceholder, const CGNStringList& names);
// The most searches of each list the menus hold (their ids end where the
// next list's begin); a nineteenth saved search cannot be saved.
constexpr int kMaxDefinedSearches = 18;
constexpr int kMaxSavedSearches = 18;
constexpr int kMaxRecentSearches = 9;

// Whether the field is a data field of the definition option
// (CZQDataField::kOption...).
bool IsFieldOfOption(CCSFieldInstance& field, int nOption);
// A macro step's text of a field's text: a keyword reference in its number
// form "$-<n>$", a selection as its value's display text, else as typed.
void GetRecordedText(CCSFieldInstance& field, const CGNString& text, CGNString& recorded);

class CMDIFormView : public CMDISchemaView {
  DECLARE_DYNCREATE(CMDIFormView)

public:
  void GetOperationName(CGNString& text) override { text = GetFormModeInfo(m_nMode).operation; }
  int GetWindowMode() override { return m_nMode; }
  // For 2 the search banner replaces the details banner, for the other
  // modes a details banner of the mode replaces the search banner.
  void SetWindowMode(int nMode) override;
  int GetWindowKind() override { return GetFormModeInfo(m_nMode).kind; }
  void GetColorWindowType(CGNString& text) override { text = GetFormModeInfo(m_nMode).colourType; }
  // The document's label of the mode: 900-904, 904 in display mode.
  void GetDocumentTitle(CGNString& text) override;
  bool GetBannerText(CGNString& text) override;
  bool HasStatusHistory() override { return true; }
  void GetCurrentEntryIdText(CGNString& text) override;

  // The open steps of search and submit mode (two flags each: whether the
  // opener asked for the step, and its second flag).
  virtual void RunSearchOpenStep(bool bUseArgs, bool bDefaults) { ApplySearchOpenPreference(bUseArgs, bDefaults); }
  virtual void RunSubmitOpenStep(bool bUseArgs, bool bDefaults) { ApplySubmitOpenPreference(bUseArgs, bDefaults); }

  CMDIFormView();
  ~CMDIFormView() override;
  void BuildForm(bool bForce, bool bFollowUp) override;

  // Banners (formviewbanner.cpp). Nothing before the view has its window
  // or where the form's views turn banners off (VUI property 203).
  void CreateDetailsBanner(int nMode);
  void CreateSearchBanner();
  // Drops both banners when the views turn them off; else the texts, and
  // the search banner's Advanced button by item 418 of property 213.
  void UpdateBanner();
  void UpdateBannerText();
  // The banner of the mode, or null.
  CPaneButtonBanner* GetBanner() const;
  int GetBannerHeight() const;
  CSearchBanner* GetSearchBanner() const { return m_pSearchBanner.get(); }
  CDetailsBanner* GetDetailsBanner() const { return m_pDetailsBanner.get(); }
  void SetCurrentMatch(int nMatch);
  // The details banner's Next and Previous buttons (modes 3 and 4), its
  // chunk buttons (a chunked search), and its Save button (flag 406 and a
  // modified document).
  void UpdateNavigationButtons();
  void UpdateChunkButtons();
  void EnableSaveButton(int nModified);
  // The text of the document's title field (view property 215) for the
  // request shown: a data field other than field 1 with a text; else empty.
  void GetTitleFieldText(CGNString& text);

  // The symbol build of the mode (formviewmodes.cpp): the base build, then
  // the mode's access rules (system fields read-only in modes 1, 4 and 5,
  // read/write in search mode; in display mode every field but trim,
  // control fields and pages read-only).
  bool CreateFieldSymbols(bool bRebuild, bool bFieldStates) override;
  void ApplyModeAccess();
  // In search mode the advanced search bar is emptied too.
  void SetToDefaults(bool bClearFirst) override;
  void ClearAll() override;
  void OnInitialUpdate() override;

  // Commands (formviewcmds.cpp). The facts of the window now.
  virtual void GetCommandFacts(FormCommandFacts& facts);
  // "Ne&w <label 206>\tF2", the form name for an empty label.
  void GetNewRequestCaption(CGNString& text);
  // Gives the action-button fields 1001 and 1003 the access that the Save
  // command's state asks, and the banner's Save button that state.
  void ApplySaveState(bool bEnabled);

  // Search submenus (formviewmenus.cpp): the defined, saved and recent
  // searches of the form into the main menu's six popups; nothing while
  // the view is hidden unless forced, or when all three lists are empty.
  void RebuildSearchMenus(bool bForce);
  // The form's three search name lists; false without a workspace.
  bool GetSearchNames(CGNStringList& defined, CGNStringList& saved, CGNStringList& recent);
  // Whether any of the three lists holds a search.
  bool HasSearches();
  // Rebuilds the three popups from the position for the run or the view
  // ids; empty lists greyed.
  void FillSearchSubmenus(HMENU menu, int nFirst, bool bRun);
  // Context menus: the field menu (5044), or the form menu (5043) with its
  // view-search lists while the view shows; false when it cannot load.
  bool LoadContextMenu(bool bField, CMenu& menu);
  // The search banner's menu (5041) of the run lists; false while the view
  // is hidden or every list is empty.
  bool LoadSearchPopupMenu(CMenu& menu);
  // Tracks it at the screen point, commands to the child frame.
  void ShowSearchPopup(POINT screen);

  // Saved and recent searches (formviewsaved.cpp). The Run operations take
  // the menus' run ids and make the window an empty search window first;
  // with nRun they run the search, else they load it (saved and recent:
  // their pairs into the fields) and text is the search's advanced text.
  // The View operations take the view ids: the search loaded, its text in
  // the shown advanced search bar, the window modified.
  void RunDefinedSearch(int nId, CGNString& text, int nRun);
  void RunSavedSearch(int nId, CGNString& text, int nRun);
  void RunRecentSearch(int nId, CGNString& text, int nRun);
  void ViewDefinedSearch(int nId);
  void ViewSavedSearch(int nId);
  void ViewRecentSearch(int nId);
  // Save Search (7358): the window's search in search mode, the search
  // that found the request in modes 4 and 5, under the dialog's name.
  void OnSaveSearch();
  // My Searches (7331): the manager of the saved searches.
  void OnManageSearches();
  // After a saved search was deleted: the menus rebuilt, or, with no
  // search left in any list, the two saved-search popups emptied.
  void UpdateSavedSearchMenus();
  // A search of the window succeeded: the recent list takes it.
  void NoteRecentSearch(const CFieldIdTextList& pairs, const CGNString& text);

  // The window's query-by-example pairs and the advanced search bar's text
  // (empty without the bar).
  void GetSearchCriteria(CFieldIdTextList& pairs, CGNString& text);
  void GetQueryBarText(CGNString& text);
  // The frame's advanced search bar (control bar 0xE804), or null; and
  // whether a pane of the frame shows (0 results, 1 details).
  CQueryLineBar* GetQueryBar() const;
  bool IsQueryBarVisible() const;
  bool IsFramePaneVisible(int nPane) const;

  // The document's and the results pane's steps (formviewswitch.cpp).
  // 1 goes on: the document is not modified, the window searches, or the
  // user answered the confirm box (Yes saves first, No drops the changes).
  bool ConfirmDiscardChanges();
  // Display mode without a request; the fields are emptied.
  void ShowNoRequest();
  bool IsNoRequest() const { return m_bNoRequest != 0; }
  // The result at index (of the document's result ids) in mode 3, 4 or 5;
  // an unmodified window that shows it already, unforced, stays as it is.
  // The callers' selected ids are not read.
  void SwitchToEntryMode(int nMode, const CZQEntryIdList& entries, int nIndex, int bForce);
  // A window opened on a request of its own (a task file, automation)
  // takes mode 3, 4 or 5 before the request loads: its banner, title,
  // toolbar, field access and colours are the mode's.
  void EnterRequestMode(int nMode);
  // An empty submit (1) or search (2) window; bClear empties a search
  // window whatever "QueryOnOpen" says.
  void NewRequestOrSearch(int nMode, int bClear);
  // New Search: the results pane also starts again from its first chunk.
  void OnNewSearch();
  // Copy to New (formviewcopy.cpp): a submit window of the form holding
  // this window's field texts, modified; its "On Copy To New" and "On
  // Loaded" run with this window's engine. The new window or null.
  CMDIFormDoc* CopyToNew();
  void OnCopyToNew() { CopyToNew(); }
  // Set by the document while its refresh searches again: the panes stay.
  void SetRefreshing(bool b) { m_bRefreshing = b ? 1 : 0; }
  bool IsRefreshing() const { return m_bRefreshing != 0; }
  // The frame's results pane, or null.
  CResultsView* GetResultsPaneView() const;

  // Field texts as (id, text) pairs (formviewpairs.cpp): of the data
  // fields with a symbol (or every one with bValueText, a field without a
  // symbol giving its value's text); system-option fields only with
  // bSystem, global ones only with bGlobal. Applying puts each pair's text
  // into its field's symbol, or without one (bDefault) into its value.
  void CollectFieldTexts(CFieldIdTextList& pairs, bool bSystem, bool bGlobal, bool bValueText);
  void ApplyFieldTexts(CFieldIdTextList& pairs, bool bDefault);
  // The pairs of a recorded macro step: the non-empty texts, recorded;
  // with bValueText a field without a symbol gives its value's text (a new
  // request sends every value, shown or not).
  void CollectRecordedPairs(CFieldIdTextList& pairs, bool bValueText);
  // Every field's modify-all mark cleared.
  void ClearModifyAllFlags();
  // The system-option fields with a symbol emptied (value null, unchanged).
  void ClearSystemFields();

  // Saving (formviewsave.cpp). By mode: submit, search, modify or modify
  // all; 1 when the window's contents were saved (a search counts).
  int Save();
  bool CommitChanges() override { return Save() == 1; }
  // 1 when a request was created (newId its id); none while recording.
  int Submit(CZQStatusList& status, CGNString& newId);
  int Modify(CZQStatusList& status);
  int ModifyAll();
  // Text waiting in popup editors: box 5506; false on Cancel.
  bool CheckPopupEdits();
  // The symbols' texts into the fields, then the fields' check; false
  // (reported while the view shows) when one fails.
  bool CommitAndValidate(CZQStatusList& status);
  bool ValidateFields(CZQStatusList& status);

  // Searching (formviewsearch.cpp). Search runs only in search mode; the
  // follow-up goes to the document's search (4 show for modifying, 5 for
  // modify all, 2 no results hint).
  void OnSearch();
  // The document's search worker started once the window idles (a timer
  // comes after the window's paint), so that the first search does not
  // wait for a thread's start.
  void StartSearchWorkerWhenIdle();
  void OnTimer(UINT_PTR nId) override;
  void Search(int report, int followUp);
  void RunSearch(CFieldIdTextList* pPresetPairs, const CGNString& text, int report, int followUp);
  void OnModifyAll();
  void OnDelete();
  void OnSave() { Save(); }
  // Save and Next: the next request once this one is saved.
  void OnSaveAndNext();
  void OnNewRequest() { NewRequestOrSearch(1, 0); }
  // Filling a new window by "QueryOnOpen" and "SubmitOnOpen"
  // (formviewswitch.cpp); with bUseArgs by bDefaults alone.
  void ApplySearchOpenPreference(bool bUseArgs, bool bDefaults);
  void ApplySubmitOpenPreference(bool bUseArgs, bool bDefaults);
  // The action-button fields and the banner's Save by the Save command's
  // state.
  void UpdateActionFields();
  // Leaving a submit or search window keeps its values for the next one
  // when "SubmitOnOpen" or "QueryOnOpen" is "2".
  void RememberLeftValues(int nNewMode);
  // Next and Previous (formviewstep.cpp): the neighbouring request,
  // wrapping at the ends.
  void OnNext() { StepRequest(true); }
  void OnPrevious() { StepRequest(false); }
  void StepRequest(bool bNext);
  // Next and Previous Chunk (formviewchunks.cpp), in display and modify
  // mode: the last search again one chunk further on or back.
  void OnNextChunk() { StepChunk(true); }
  void OnPreviousChunk() { StepChunk(false); }
  void StepChunk(bool bNext);
  // A click on a banner button (600-609): Search in search mode, Save,
  // Previous, Next and the chunks in the other modes.
  void OnBannerButton(UINT id);

  // Results (formviewresults.cpp). With requests found: outside search mode
  // the advanced search bar hides; the preference "SplitResultsView" "1"
  // hides the details pane, else both panes show.
  void ArrangePanesForResults();
  // Pane 0: "Number <current + 1> of <results>" while the document shows
  // one of its results; else, and for pane 1, empty.
  void GetMatchPositionText(int nPane, CGNString& text);

protected:
  // The banner's commands: Advanced (601) in search mode shows or hides the
  // frame's advanced search bar.
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  // The banner's room, drawing and mouse in the non-client area.
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void OnUpdate(CView* pSender, LPARAM hint, CObject* pHint) override;
  // After a restored size the banner's texts are fitted again.
  void OnSize(UINT type, int cx, int cy) override;

  // Access state 0 read-only, 1 read/write, 2 disabled (the field
  // instance's numbering), through the view base; unchanged states stay.
  void SetFieldAccessState(CCSFieldInstance& field, int nState);
  void OnUpdateFormCommand(CCmdUI* pCmdUI);
  // A field symbol's label was clicked (formviewlabel.cpp): its quoted
  // label into the visible search bar, or the display-only notice.
  LRESULT OnFieldLabelClick(WPARAM wp, LPARAM lp);
  // The context menu of the symbol under the point (formviewmenus.cpp);
  // Shift+F10 and the context-menu key: that of the focused field.
  LRESULT OnRButtonDown(WPARAM wp, LPARAM lp);
  LRESULT OnContextMenu(WPARAM wp, LPARAM lp);
  // The field's menu (none, trim or a page: the form's) at the point.
  void ShowContextMenu(SymbolBase* pSymbol, POINT screen);
  // The search lists' menu commands and Save Search's enabling.
  void OnSearchListCommand(UINT id);
  void OnUpdateSearchListCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
  void OnUpdateSaveSearch(CCmdUI* pCmdUI);
  void OnUpdateManageSearches(CCmdUI* pCmdUI);
  // Runs (nRun) or loads the search at the index of the list (0 defined,
  // 1 saved, 2 recent); the View form takes the item's run id.
  void RunListedSearch(int nList, int nIndex, CGNString& text, int nRun);
  void ViewListedSearch(int nList, int nRunId);
  // WM_USER+200: ArrangePanesForResults.
  LRESULT OnArrangePanes(WPARAM, LPARAM);
  // Hints 258 and 264: a search brought its results.
  void OnResults();

  // The frame redrawn; measured again first when a banner came or went.
  void RedrawFrame();
  // The new mode's banners and an empty prompt bar; then the main toolbar
  // and the form's operation of it.
  void EnterMode(int nMode);
  void AnnounceMode();
  // The fields and the advanced search bar emptied.
  void ClearWindow(bool bSkipTables);
  // The preferences of the document's session; null without one.
  CUserPreferences* GetPreferences() const;

  int m_nMode = 1;
  std::unique_ptr<CDetailsBanner> m_pDetailsBanner;
  std::unique_ptr<CSearchBanner> m_pSearchBanner;
  // The non-client area holds room for the banner there is now.
  bool m_bFrameMeasured = false;
  int m_nCurrentMatch = -1;
  int m_bSaveOnSwitch = 0;
  int m_bRefreshing = 0;
  int m_bNoRequest = 0;
  bool m_bConfirming = false;

  DECLARE_MESSAGE_MAP()
};
