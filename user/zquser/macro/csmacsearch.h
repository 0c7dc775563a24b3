// The steps that choose the working form, search it and show what the
// search found: Set-schema, Query, Entry-list, Form-entry-list,
// Form-modify-individual, Display / Modify-individual and status-history.
// The recorder makes Set-schema and Query steps too, with data.
#pragma once

#include "csmacact.h"
#include "genstr.h"
#include "zfcopenwnd.h"
#include "zfcstrct.h"

// "Set-schema: <form>\x01<server>": the form and server the next steps
// work on.
class CCSMacroSetSchemaAction : public CCSMacroAction {
public:
  CCSMacroSetSchemaAction() = default;
  CCSMacroSetSchemaAction(const char* pszForm, const char* pszServer) : m_form(pszForm), m_server(pszServer) {}
  // The <1> after the form is required; the server may be empty.
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override;
  // A later Set-schema of the same form and server.
  bool Absorbs(CCSMacroAction& later) override;
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetStepCode() override { return 160; }
  int GetWorkflowKind() override { return 0; }
  // Fills the context (a CMacroWorkflowContext) for the steps after it.
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  const CZQNameType* GetFormName() override { return &m_form; }
  const CZQServerNameType* GetServerName() override { return &m_server; }
  const char* Write() override;

private:
  CZQNameType m_form;
  CZQServerNameType m_server;
};

// "Query: <values>\x02<search text>": the search the next steps act on.
class CCSMacroQueryAction : public CCSMacroAction {
public:
  CCSMacroQueryAction() = default;
  // bFilter drops the client's reserved field ids from the values.
  CCSMacroQueryAction(const CFieldIdTextList& values, const char* pszSearch, bool bFilter);
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override;
  // A later Query of the same values and search text.
  bool Absorbs(CCSMacroAction& later) override;
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetStepCode() override { return 105; }
  int GetWorkflowKind() override { return 2; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return true; }
  CFieldIdTextList* GetFieldValues() override { return &m_values; }
  const CGNString* GetSearchText() override { return &m_search; }
  // Keyword references of the search text are written, and kept from
  // then on, in their number form.
  const char* Write() override;

private:
  CFieldIdTextList m_values;
  CGNString m_search;
};

// "Entry-list: ": the matches in a new results window. The polling
// interval is read, never written.
class CCSMacroEntryListAction : public CCSMacroAction {
public:
  explicit CCSMacroEntryListAction(int nInterval = 0) : m_nInterval(nInterval) {}
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override;
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetWorkflowKind() override { return 1; }
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  const char* Write() override;

private:
  int m_nInterval;
};

// "Form-entry-list: <interval>": the matches in the current form window's
// results pane.
class CCSMacroFormEntryListAction : public CCSMacroAction {
public:
  explicit CCSMacroFormEntryListAction(unsigned nInterval = 0) : m_nInterval(nInterval) {}
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override;
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetWorkflowKind() override { return 1; }
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  bool NeedsOpenForm() override { return true; }
  const char* Write() override;

private:
  unsigned m_nInterval;
};

// "Form-modify-individual: ": the matches in the current form window, for
// modify.
class CCSMacroFormModifyIndividualAction : public CCSMacroAction {
public:
  bool Read(const char*) { return true; }
  CCSMacroAction* Clone() const override;
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetWorkflowKind() override { return 1; }
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  bool NeedsOpenForm() override { return true; }
  const char* Write() override;
};

// "Display: " (mode 0) and "Modify-individual: " (mode 1): the matches in
// a new display or modify window.
class CCSMacroDisplayModifyAction : public CCSMacroAction {
public:
  explicit CCSMacroDisplayModifyAction(int nMode = 0) : m_nMode(nMode) {}
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override;
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetWorkflowKind() override { return 1; }
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  const char* Write() override;

private:
  const char* Keyword() const { return m_nMode == 1 ? "Modify-individual: " : "Display: "; }
  int m_nMode;
};

// "status-history: ": the current window's status history.
class CCSMacroStatusHistoryDlgAction : public CCSMacroAction {
public:
  bool Read(const char*) { return true; }
  CCSMacroAction* Clone() const override;
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "status-history: "; }
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return true; }
  const char* Write() override;
};
