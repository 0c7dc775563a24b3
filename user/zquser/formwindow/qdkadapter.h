// CQDKSchemaAdapter and CQDKPromptPaneAdapter: the user client's side of
// the window adapters through which the client services reach a form-type
// window and its prompt pane. Each form-type view makes one of each when
// it joins its session and deletes them with itself; the adapters keep no
// state of the window and read the view at every call. An adapter whose
// view is gone (or never set) answers as the interface's table says for a
// host without a window: nothing, false, 0, null, the empty text, and 2
// for the attachment operations.
//
// Table operations act only on a table field's symbol; until form views
// make table symbols they answer as for a missing table.
#pragma once

#include <windows.h>

#include "cswinadapter.h"

class CMDIFormDoc;
class CMDIFormView;
class CMDISchemaView;
class CPromptBar;
class CResultsView;
class CUserChildFrame;
class CZQEntryId;
class CZQServer;
class CZQStatusList;

// Service modes (0 search, 1 submit, 2 display, 3 modify, other: none) to
// window modes and back; a dialog view reports 5.
int WindowModeOfServiceMode(int nServiceMode);
int ServiceModeOfWindowMode(int nWindowMode);
// The row limit of a reload from row: the count text when it is a number
// of 0 or more ending in a digit (0: the client's maximum, nMaxInQuery
// when queries are limited, else 2147483647); otherwise the own chunk size.
int ResultsRowLimit(const char* pszCount, int nOwnChunk, bool bLimited, int nMaxInQuery);

class CQDKSchemaAdapter : public CSchemaAdapter {
public:
  CQDKSchemaAdapter(CAppAdapter* pApp, uint32_t number) : CSchemaAdapter(pApp, number) {}

  void SetView(CMDISchemaView* pView) { m_pView = pView; }
  CMDISchemaView* GetView() const { return m_pView; }
  // The view's document, form view and frame; null for any missing link.
  CMDIFormDoc* GetDocument() const;
  CMDIFormView* GetFormView() const;
  CUserChildFrame* GetChildFrame() const;
  // A dialog form's view (window kind 13).
  bool IsDialogView() const;

  // 1 to 5.
  CGNString GetFormName() override;
  CGNString GetServerName() override;
  CCSSchema* GetSchema() override;
  CActiveLinkEngine* GetActiveLinkEngine() override;
  bool ReopenForm() override;
  // 6 to 17.
  void SetFieldValue(uint32_t fieldId, const CZQValueStruct& value) override;
  void SetFieldText(uint32_t fieldId, const CGNString& text) override;
  void CopyFieldValue(uint32_t targetId, uint32_t sourceId) override;
  void ShowField(uint32_t fieldId) override;
  void HideField(uint32_t fieldId) override;
  void SetFieldAccess1(uint32_t fieldId) override;
  void SetFieldAccess0(uint32_t fieldId) override;
  void SetFieldAccess2(uint32_t fieldId) override;
  void SetFocusToField(uint32_t fieldId) override;
  void RefreshTableField(uint32_t fieldId, int nFlag) override;
  void SetFieldMenu(int nValue, const CGNString& menu, CCSFieldInstance* pField) override;
  void SetFieldAppearance(uint32_t fieldId, uint32_t value) override;
  // 18 to 21.
  bool IsSymbolSessionFlagSet() override;
  bool IsWindowTextMarked() override;
  // The frame's left and top in its MDI client, its width and height.
  bool GetWindowPosition(int& x, int& y, int& width, int& height) override;
  void SetWindowPosition(int, int, int, int) override {}
  // 22 to 29.
  int ApplyFieldTexts(CFieldIdTextList& texts) override;
  void SetWindowMode(int nMode) override;
  int GetWindowMode() override;
  void RefreshFields(int nValue) override;
  void SetFieldsToDefaults() override;
  void SaveFormView() override;
  bool ApplyChanges() override;
  void SetModifiedFlag(bool bModified) override;
  // 30 to 39.
  void PreviousResult() override;
  void NextResult() override;
  void NextResultsChunk() override;
  void PreviousResultsChunk() override;
  int GetResultsChunkSize() override;
  int GetResultsChunkStart() override;
  void LoadResultsFromRow(CGNString start, CGNString count) override;
  void BeginUpdate() override {}
  void EndUpdate(int) override {}
  bool CommitView() override;
  // 40 to 45.
  bool SetSymbolListFlag(void* pWindow, int nFlag) override;
  CPromptPaneAdapter* GetPromptPaneAdapter() override;
  void RefreshFieldStates() override;
  CPromptPaneAdapter* TogglePromptBar() override;
  void ShowFieldHelp(CCSFieldInstance* pField) override;
  // 46 to 49.
  int AddAttachment(uint32_t fieldId, const CGNString& file) override;
  int DeleteAttachment(uint32_t fieldId) override;
  int OpenAttachment(uint32_t fieldId) override;
  int SaveAttachment(uint32_t fieldId, const CGNString& file) override;
  // 50 to 56.
  void GetSearchCriteria(CGNString& text) override;
  void SetSearchCriteria(const CGNString& text, bool bFocus, bool bKeep) override;
  void SetFieldLabel(CCSFieldInstance* pField, const CGNString& text) override;
  void SetFieldFont(CCSFieldInstance* pField, const CGNString& font) override;
  void GetFieldLabel(CCSFieldInstance* pField, CGNString& text) override;
  void GetFieldFont(CCSFieldInstance* pField, CGNString& font) override;
  void GetFieldColor(CCSFieldInstance* pField, CGNString& text) override;
  // 57 to 64: table fields.
  bool GetTableInfo(CCSFieldInstance* pTable, int& value) override;
  bool SelectTableRow(CCSFieldInstance* pTable, int nRow) override;
  bool ClearTableSelection(CCSFieldInstance* pTable) override;
  int GetTableRowOfEntry(CCSFieldInstance* pTable, const char* pszEntry) override;
  int GetTableEntryOfRow(CCSFieldInstance* pField, int nRow) override;
  int FindNextSelectedRow(CCSFieldInstance* pTable, int nRow, int& position) override;
  void SetFieldsFlags(int nFlag1, int nFlag2, int nFlag3) override;
  void GetTableText(CCSFieldInstance* pTable, CGNString& text) override;
  // 65 to 70.
  void ClearAllFields() override;
  void SearchOrRefresh() override;
  void RunSearchOrShowResult() override;
  void RecalcView(int nValue, bool bFlag) override;
  int GetCurrentMenuValue() override;
  void RedrawView(bool bErase) override;
  // 71 and 72.
  bool IsAccessibleMode() override { return IsSymbolSessionFlagSet(); }
  // The view's status history dialog; false without a view.
  bool ShowStatusHistory() override;
  // 75: guide mode goes with the view's symbol list; false before the view
  // has its field symbols.
  bool SetGuideMode(bool bOn) override { return SetSymbolListFlag(nullptr, bOn); }

  // The automation objects' field operations; 0, false or null without a
  // view.
  CCSFieldInstance* FindFieldByName(const char* pszName);
  CCSFieldInstance* FindField(uint32_t fieldId);
  // Makes the frame the active MDI child, then sets the field from the
  // text; false for table and column fields.
  bool SetFieldTextOfInstance(CCSFieldInstance* pField, const CGNString& text);
  bool IsFieldHidden(uint32_t fieldId);
  bool IsFieldVisible(uint32_t fieldId);
  bool HasFieldFocus(uint32_t fieldId);
  // Posts message 2056 with the value to the view's window.
  bool PostWindowCommand(WPARAM value);

  // The session's connection to the window's server; null when none.
  CZQServer* GetServerConnection();
  // The window's fields (symbols' texts first) as a new request on the
  // server, the window then unmodified; false with the server's messages
  // in status.
  bool SubmitEntry(CZQStatusList& status);
  // The window's changed fields into the request it shows, the window
  // then unmodified; false with the server's messages in status.
  bool SaveShownEntry(CZQStatusList& status);
  // Loads the request into the window's fields and symbols.
  bool LoadEntry(const CZQEntryId& id, CZQStatusList& status);
  // The window's search: its query pairs and search bar text, or the
  // given text; false when no search ran or it failed (the document
  // reports nothing: the caller's status stays as it was).
  bool RunSearch(CZQStatusList& status);
  bool RunSearchText(const CGNString& text, CZQStatusList& status);

private:
  // Sends WM_MDIACTIVATE for the frame to its MDI client.
  void ActivateFrame();
  // The document's results list; null without one.
  CResultsView* GetResultsView() const;
  // Loads the document's result entry into the form and makes it the
  // shown one; false when it did not load.
  bool ShowResultEntry(int nEntry);
  void StepResult(bool bNext);
  // Moves the chunk start by whole chunks (not below 0) and searches again.
  void MoveResultsChunk(int nChunks);

  CMDISchemaView* m_pView = nullptr;
};

// The user client's adapter behind a services' window; null for another
// host's.
inline CQDKSchemaAdapter* AsQdkAdapter(CSchemaAdapter* pWindow) { return dynamic_cast<CQDKSchemaAdapter*>(pWindow); }

class CQDKPromptPaneAdapter : public CPromptPaneAdapter {
public:
  explicit CQDKPromptPaneAdapter(CAppAdapter* pApp) : CPromptPaneAdapter(pApp) {}

  void SetPromptPane(CPromptBar* pPane) { m_pPane = pPane; }
  CPromptBar* GetPromptPane() const { return m_pPane; }

  void AddExitPrompt(const CGNString& text) override;
  void AddContinuePrompt(const CGNString& text) override;
  void RemovePrompt(const CGNString& text) override;
  void ClearPrompts() override;
  // Character 1 becomes "\r\n".
  void ShowMessageText(const CGNString& text, int nValue, bool bFlag) override;
  void SetPaneFlag(bool bFlag) override;

private:
  CPromptBar* m_pPane = nullptr;
};
