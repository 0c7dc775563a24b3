// CCSMacroSchemaAdapter: the window the form's workflow sees while a macro
// searches or submits without opening a form window. It stands for the
// player's working form object; field operations act on the form's field
// instances, and every operation that needs a real window (moving,
// closing, stepping through results, the change flag) does nothing, so
// workflow that runs inside a macro search cannot move or close windows
// through it. One adapter lives on the stack for one operation.
#pragma once

#include "cswinadapter.h"
#include "zfcstrct.h"

class CCSMacroSchemaAdapter : public CSchemaAdapter {
public:
  CCSMacroSchemaAdapter(CAppAdapter* pSession, const char* pszForm, const char* pszServer);

  void SetSchema(CCSSchema* pForm) { m_pForm = pForm; }

  // The names of the form object's form and server, not those given at
  // construction.
  CGNString GetFormName() override;
  CGNString GetServerName() override;
  CCSSchema* GetSchema() override { return m_pForm; }
  CActiveLinkEngine* GetActiveLinkEngine() override;
  bool ReopenForm() override { return false; }
  void SetFieldValue(uint32_t fieldId, const CZQValueStruct& value) override;
  void SetFieldText(uint32_t fieldId, const CGNString& text) override;
  void CopyFieldValue(uint32_t, uint32_t) override {}
  void ShowField(uint32_t) override {}
  void HideField(uint32_t) override {}
  void SetFieldAccess1(uint32_t) override {}
  void SetFieldAccess0(uint32_t) override {}
  void SetFieldAccess2(uint32_t) override {}
  void SetFocusToField(uint32_t) override {}
  void RefreshTableField(uint32_t, int) override {}
  void SetFieldMenu(int, const CGNString&, CCSFieldInstance*) override {}
  void SetFieldAppearance(uint32_t, uint32_t) override {}
  bool IsSymbolSessionFlagSet() override { return false; }
  bool IsWindowTextMarked() override { return false; }
  bool GetWindowPosition(int&, int&, int&, int&) override { return false; }
  void SetWindowPosition(int, int, int, int) override {}
  int ApplyFieldTexts(CFieldIdTextList& texts) override;
  void SetWindowMode(int) override {}
  // Search: the form is searched.
  int GetWindowMode() override { return 0; }
  void RefreshFields(int) override {}
  void SetFieldsToDefaults() override {}
  void SaveFormView() override {}
  void SetModifiedFlag(bool) override {}
  void PreviousResult() override {}
  void NextResult() override {}
  void NextResultsChunk() override {}
  void PreviousResultsChunk() override {}
  int GetResultsChunkSize() override { return 0; }
  int GetResultsChunkStart() override { return 0; }
  void LoadResultsFromRow(CGNString, CGNString) override {}
  void BeginUpdate() override {}
  void EndUpdate(int) override {}
  bool CommitView() override { return false; }
  CPromptPaneAdapter* TogglePromptBar() override { return nullptr; }
  void ShowFieldHelp(CCSFieldInstance*) override {}
  int AddAttachment(uint32_t, const CGNString&) override { return 2; }
  int DeleteAttachment(uint32_t) override { return 2; }
  int OpenAttachment(uint32_t) override { return 2; }
  int SaveAttachment(uint32_t, const CGNString&) override { return 2; }
  void GetSearchCriteria(CGNString& text) override { text.Empty(); }
  void SetSearchCriteria(const CGNString&, bool, bool) override {}
  void SetFieldLabel(CCSFieldInstance*, const CGNString&) override {}
  void SetFieldFont(CCSFieldInstance*, const CGNString&) override {}
  void GetFieldLabel(CCSFieldInstance*, CGNString& text) override { text.Empty(); }
  void GetFieldFont(CCSFieldInstance*, CGNString& font) override { font.Empty(); }
  void GetFieldColor(CCSFieldInstance*, CGNString& text) override { text.Empty(); }
  bool GetTableInfo(CCSFieldInstance*, int&) override { return false; }
  bool SelectTableRow(CCSFieldInstance*, int) override { return false; }
  bool ClearTableSelection(CCSFieldInstance*) override { return false; }
  int GetTableRowOfEntry(CCSFieldInstance*, const char*) override { return 0; }
  int GetTableEntryOfRow(CCSFieldInstance*, int) override { return 0; }
  int FindNextSelectedRow(CCSFieldInstance*, int, int&) override { return 0; }
  void SetFieldsFlags(int, int, int) override {}
  void GetTableText(CCSFieldInstance*, CGNString& text) override { text.Empty(); }
  void ClearAllFields() override {}
  void SearchOrRefresh() override {}
  void RunSearchOrShowResult() override {}
  void RecalcView(int, bool) override {}
  int GetCurrentMenuValue() override { return 0; }
  void RedrawView(bool) override {}
  bool IsAccessibleMode() override { return false; }
  // Nothing to show, and nothing failed.
  bool ShowStatusHistory() override { return true; }

private:
  // The names the adapter was made for; the form object answers for itself.
  CZQNameType m_form;
  CZQServerNameType m_server;
  CCSSchema* m_pForm = nullptr;
};
