// Window adapters for tests: a schema adapter and a prompt-pane adapter
// that record every call ("<operation> <arguments>") in order and answer
// from fields the test sets; the five slots with defaults are left alone.
#pragma once

#include <string>
#include <vector>

#include "cswinadapter.h"

class RecordingSchemaAdapter : public CSchemaAdapter {
public:
  explicit RecordingSchemaAdapter(CAppAdapter* pApp, uint32_t number = 1) : CSchemaAdapter(pApp, number) {}

  std::vector<std::string> calls;
  int mode = 0;  // GetWindowMode's answer
  bool accessible = false;
  CGNString searchText;

  void Log(const std::string& s) { calls.push_back(s); }
  static std::string Id(uint32_t id) { return std::to_string(id); }

  CGNString GetFormName() override { return CGNString(); }
  CGNString GetServerName() override { return CGNString(); }
  CCSSchema* GetSchema() override { return nullptr; }
  CActiveLinkEngine* GetActiveLinkEngine() override { return nullptr; }
  bool ReopenForm() override { return false; }
  void SetFieldValue(uint32_t id, const CZQValueStruct&) override { Log("SetFieldValue " + Id(id)); }
  void SetFieldText(uint32_t id, const CGNString& text) override
  {
    Log("SetFieldText " + Id(id) + " " + static_cast<const char*>(text));
  }
  void CopyFieldValue(uint32_t to, uint32_t from) override { Log("CopyFieldValue " + Id(to) + " " + Id(from)); }
  void ShowField(uint32_t id) override { Log("ShowField " + Id(id)); }
  void HideField(uint32_t id) override { Log("HideField " + Id(id)); }
  void SetFieldAccess1(uint32_t id) override { Log("SetFieldAccess1 " + Id(id)); }
  void SetFieldAccess0(uint32_t id) override { Log("SetFieldAccess0 " + Id(id)); }
  void SetFieldAccess2(uint32_t id) override { Log("SetFieldAccess2 " + Id(id)); }
  void SetFocusToField(uint32_t id) override { Log("SetFocusToField " + Id(id)); }
  void RefreshTableField(uint32_t id, int) override { Log("RefreshTableField " + Id(id)); }
  void SetFieldMenu(int, const CGNString&, CCSFieldInstance*) override { Log("SetFieldMenu"); }
  void SetFieldAppearance(uint32_t id, uint32_t value) override
  {
    Log("SetFieldAppearance " + Id(id) + " " + std::to_string(value));
  }
  bool IsSymbolSessionFlagSet() override { return false; }
  bool IsWindowTextMarked() override { return false; }
  bool GetWindowPosition(int&, int&, int&, int&) override { return false; }
  void SetWindowPosition(int, int, int, int) override {}
  int ApplyFieldTexts(CFieldIdTextList&) override { return 0; }
  void SetWindowMode(int n) override { Log("SetWindowMode " + std::to_string(n)); }
  int GetWindowMode() override { return mode; }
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
  void GetSearchCriteria(CGNString& text) override { text = searchText; }
  void SetSearchCriteria(const CGNString& text, bool, bool bKeep) override
  {
    Log(std::string("SetSearchCriteria ") + static_cast<const char*>(text) + (bKeep ? " keep" : ""));
  }
  void SetFieldLabel(CCSFieldInstance*, const CGNString& text) override
  {
    Log(std::string("SetFieldLabel ") + static_cast<const char*>(text));
  }
  void SetFieldFont(CCSFieldInstance*, const CGNString& font) override
  {
    Log(std::string("SetFieldFont ") + static_cast<const char*>(font));
  }
  void GetFieldLabel(CCSFieldInstance*, CGNString&) override {}
  void GetFieldFont(CCSFieldInstance*, CGNString&) override {}
  void GetFieldColor(CCSFieldInstance*, CGNString&) override {}
  bool GetTableInfo(CCSFieldInstance*, int&) override { return false; }
  bool SelectTableRow(CCSFieldInstance*, int) override { return false; }
  bool ClearTableSelection(CCSFieldInstance*) override { return false; }
  int GetTableRowOfEntry(CCSFieldInstance*, const char*) override { return 0; }
  int GetTableEntryOfRow(CCSFieldInstance*, int) override { return 0; }
  int FindNextSelectedRow(CCSFieldInstance*, int, int&) override { return 0; }
  void SetFieldsFlags(int, int, int) override {}
  void GetTableText(CCSFieldInstance*, CGNString&) override {}
  void ClearAllFields() override {}
  void SearchOrRefresh() override {}
  void RunSearchOrShowResult() override {}
  void RecalcView(int, bool) override {}
  int GetCurrentMenuValue() override { return 0; }
  void RedrawView(bool) override {}
  bool IsAccessibleMode() override { return accessible; }
  bool ShowStatusHistory() override { return Log("ShowStatusHistory"), true; }
};

class RecordingPromptPaneAdapter : public CPromptPaneAdapter {
public:
  using CPromptPaneAdapter::CPromptPaneAdapter;
  std::vector<std::string> calls;

  void AddExitPrompt(const CGNString& t) override { calls.push_back(std::string("AddExitPrompt ") + (const char*)t); }
  void AddContinuePrompt(const CGNString& t) override
  {
    calls.push_back(std::string("AddContinuePrompt ") + (const char*)t);
  }
  void RemovePrompt(const CGNString& t) override { calls.push_back(std::string("RemovePrompt ") + (const char*)t); }
  void ClearPrompts() override { calls.push_back("ClearPrompts"); }
  void ShowMessageText(const CGNString& t, int n, bool b) override
  {
    calls.push_back(std::string("ShowMessageText ") + (const char*)t + " " + std::to_string(n) + (b ? " hold" : ""));
  }
  void SetPaneFlag(bool b) override { calls.push_back(b ? "SetPaneFlag 1" : "SetPaneFlag 0"); }
};
