// CWindowAdapter, CSchemaAdapter and CPromptPaneAdapter: how the client
// services see a form-type window and its prompt pane. Workflow actions,
// macros and reports call these; the host's window classes implement them.
// The slots keep their order: the workflow's client commands and the
// reserved control fields count on positions. A host without a window
// answers as the defaults here do.
#pragma once

#include <cstdint>
#include <ctime>

#include "genstr.h"

class CActiveLinkEngine;
class CAppAdapter;
class CCSFieldInstance;
class CCSSchema;
class CFieldIdTextList;
class CPromptPaneAdapter;
class CZQValueStruct;

class CWindowAdapter {
public:
  CWindowAdapter(CAppAdapter* pApp, uint32_t number) : m_number(number), m_pApp(pApp) {}
  CWindowAdapter(const CWindowAdapter&) = delete;
  CWindowAdapter& operator=(const CWindowAdapter&) = delete;
  // Slot 0 of both adapters.
  virtual ~CWindowAdapter() = default;

  CAppAdapter* GetAppAdapter() const { return m_pApp; }
  uint32_t GetNumber() const { return m_number; }

private:
  uint32_t m_number;  // the session's window counter at creation; 0 for a prompt pane
  CAppAdapter* m_pApp;
};

class CSchemaAdapter : public CWindowAdapter {
public:
  CSchemaAdapter(CAppAdapter* pApp, uint32_t number) : CWindowAdapter(pApp, number), m_created(time(nullptr)) {}
  time_t GetCreationTime() const { return m_created; }

  // 1 to 5: the form behind the window.
  virtual CGNString GetFormName() = 0;
  virtual CGNString GetServerName() = 0;
  virtual CCSSchema* GetSchema() = 0;
  virtual CActiveLinkEngine* GetActiveLinkEngine() = 0;
  virtual bool ReopenForm() = 0;
  // 6 to 17: fields.
  virtual void SetFieldValue(uint32_t fieldId, const CZQValueStruct& value) = 0;
  virtual void SetFieldText(uint32_t fieldId, const CGNString& text) = 0;
  virtual void CopyFieldValue(uint32_t targetId, uint32_t sourceId) = 0;
  virtual void ShowField(uint32_t fieldId) = 0;
  virtual void HideField(uint32_t fieldId) = 0;
  // Access requests 1, 0 and 2 leave the field's access 0, 2 and 1.
  virtual void SetFieldAccess1(uint32_t fieldId) = 0;
  virtual void SetFieldAccess0(uint32_t fieldId) = 0;
  virtual void SetFieldAccess2(uint32_t fieldId) = 0;
  virtual void SetFocusToField(uint32_t fieldId) = 0;
  virtual void RefreshTableField(uint32_t fieldId, int nFlag) = 0;
  virtual void SetFieldMenu(int nValue, const CGNString& menu, CCSFieldInstance* pField) = 0;
  virtual void SetFieldAppearance(uint32_t fieldId, uint32_t value) = 0;
  // 18 to 21: the window.
  virtual bool IsSymbolSessionFlagSet() = 0;
  virtual bool IsWindowTextMarked() = 0;
  virtual bool GetWindowPosition(int& x, int& y, int& width, int& height) = 0;
  virtual void SetWindowPosition(int x, int y, int width, int height) = 0;
  // 22 to 29: the pair count.
  virtual int ApplyFieldTexts(CFieldIdTextList& texts) = 0;
  // Service modes: 0 search, 1 submit, 2 display, 3 modify, 5 dialog.
  virtual void SetWindowMode(int nMode) = 0;
  virtual int GetWindowMode() = 0;
  virtual void RefreshFields(int nValue) = 0;
  virtual void SetFieldsToDefaults() = 0;
  virtual void SaveFormView() = 0;
  virtual bool ApplyChanges() { return false; }
  virtual void SetModifiedFlag(bool bModified) = 0;
  // 30 to 39: results.
  virtual void PreviousResult() = 0;
  virtual void NextResult() = 0;
  virtual void NextResultsChunk() = 0;
  virtual void PreviousResultsChunk() = 0;
  virtual int GetResultsChunkSize() = 0;
  virtual int GetResultsChunkStart() = 0;
  virtual void LoadResultsFromRow(CGNString start, CGNString count) = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate(int nValue) = 0;
  virtual bool CommitView() = 0;
  // 40 to 44.
  virtual bool SetSymbolListFlag(void* pWindow, int nFlag)
  {
    (void)pWindow;
    (void)nFlag;
    return false;
  }
  virtual CPromptPaneAdapter* GetPromptPaneAdapter() { return nullptr; }
  virtual void RefreshFieldStates() {}
  virtual CPromptPaneAdapter* TogglePromptBar() = 0;
  virtual void* GetExternalWindow() { return nullptr; }
  // 45 to 49: help and attachments; the attachment operations answer 2
  // when there is nothing to act on.
  virtual void ShowFieldHelp(CCSFieldInstance* pField) = 0;
  virtual int AddAttachment(uint32_t fieldId, const CGNString& file) = 0;
  virtual int DeleteAttachment(uint32_t fieldId) = 0;
  virtual int OpenAttachment(uint32_t fieldId) = 0;
  virtual int SaveAttachment(uint32_t fieldId, const CGNString& file) = 0;
  // 50 and 51: the advanced search bar.
  virtual void GetSearchCriteria(CGNString& text) = 0;
  virtual void SetSearchCriteria(const CGNString& text, bool bFocus, bool bKeep) = 0;
  // 52 to 56: a field's look.
  virtual void SetFieldLabel(CCSFieldInstance* pField, const CGNString& text) = 0;
  virtual void SetFieldFont(CCSFieldInstance* pField, const CGNString& font) = 0;
  virtual void GetFieldLabel(CCSFieldInstance* pField, CGNString& text) = 0;
  virtual void GetFieldFont(CCSFieldInstance* pField, CGNString& font) = 0;
  virtual void GetFieldColor(CCSFieldInstance* pField, CGNString& text) = 0;
  // 57 to 62: table fields.
  virtual bool GetTableInfo(CCSFieldInstance* pTable, int& value) = 0;
  virtual bool SelectTableRow(CCSFieldInstance* pTable, int nRow) = 0;
  virtual bool ClearTableSelection(CCSFieldInstance* pTable) = 0;
  virtual int GetTableRowOfEntry(CCSFieldInstance* pTable, const char* pszEntry) = 0;
  virtual int GetTableEntryOfRow(CCSFieldInstance* pField, int nRow) = 0;
  virtual int FindNextSelectedRow(CCSFieldInstance* pTable, int nRow, int& position) = 0;
  // 63 to 70.
  virtual void SetFieldsFlags(int nFlag1, int nFlag2, int nFlag3) = 0;
  virtual void GetTableText(CCSFieldInstance* pTable, CGNString& text) = 0;
  virtual void ClearAllFields() = 0;
  virtual void SearchOrRefresh() = 0;
  virtual void RunSearchOrShowResult() = 0;
  virtual void RecalcView(int nValue, bool bFlag) = 0;
  virtual int GetCurrentMenuValue() = 0;
  virtual void RedrawView(bool bErase) = 0;
  // 71 and 72: whether the window shows system colours for low-vision
  // users (labels keep their colour), and its status history dialog for
  // the current request (false when it cannot show one).
  virtual bool IsAccessibleMode() = 0;
  virtual bool ShowStatusHistory() = 0;
  // 73 and 74: Set Fields. A global field's new value goes on to the other
  // windows that show it; the text a display field shows (false: the
  // value's own display text stands).
  virtual void PropagateGlobalField(uint32_t) {}
  virtual bool GetDisplayFieldText(uint32_t, CGNString&) { return false; }
  // 75: guide mode on or off; false while the window has no field symbols
  // yet (a guide then waits for the window to start it).
  virtual bool SetGuideMode(bool bOn)
  {
    (void)bOn;
    return false;
  }

private:
  time_t m_created;
};

class CPromptPaneAdapter : public CWindowAdapter {
public:
  explicit CPromptPaneAdapter(CAppAdapter* pApp) : CWindowAdapter(pApp, 0) {}

  // 1 to 6. The exit button leaves the window's current guide; the
  // continue button continues its paused guide, then writes a pending
  // trailer (CGuideContext::WritePendingTrailer). RemovePrompt takes the
  // button of that caption away, ClearPrompts every button.
  virtual void AddExitPrompt(const CGNString& text) = 0;
  virtual void AddContinuePrompt(const CGNString& text) = 0;
  virtual void RemovePrompt(const CGNString& text) = 0;
  virtual void ClearPrompts() = 0;
  // Character 1 in the text is a line break; nValue is the message type
  // (5 a prompt), bFlag the hold mark.
  virtual void ShowMessageText(const CGNString& text, int nValue, bool bFlag) = 0;
  // The pane's guide flag.
  virtual void SetPaneFlag(bool bFlag) = 0;
};
