// The option steps: how the player treats searches without matches and
// errors (No-match-error, No-empty-list, Error-to-active-link), the sort
// order of a form's searches (Sort-options), and the user preferences a
// macro sets (Default-View, Show-Hidden-Schemas, Query-Show-Palette and the
// twelve value steps of CCSMacroPreferenceAction). Only Sort-options is
// ever recorded.
#pragma once

#include "csmacact.h"
#include "genstr.h"
#include "zfclist.h"
#include "zfcsort.h"
#include "zfcstrct.h"

class CPreferenceItem;
class CUserPreferences;
class CZQActionStruct;

// The preference number of a macro keyword in the client's preference
// table ("%ld" into text); false for a keyword without one.
bool FindPreferenceNumber(const char* pszKeyword, CGNString& text);

// Common to the option steps: they are never recorded with a window and
// convert to the preference command or the open-window settings.
class CCSMacroOptionAction : public CCSMacroAction {
public:
  int GetWorkflowKind() override { return 5; }
  // "PERFORM-ACTION-SET-PREFERENCE <number> <value>".
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;

protected:
  // The keyword whose preference number the command carries, and the value.
  virtual const char* GetPreferenceKeyword() = 0;
  virtual CGNString GetPreferenceValue() = 0;
};

class CCSMacroDefaultViewAction : public CCSMacroOptionAction {
public:
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroDefaultViewAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  const char* Write() override;

protected:
  const char* GetPreferenceKeyword() override { return "Default-View:"; }
  CGNString GetPreferenceValue() override { return CGNString(m_view.GetName()); }

private:
  CZQNameType m_view;
};

// "Show-Hidden-Schemas:" and "Query-Show-Palette:": a flag preference.
class CCSMacroFlagPreferenceAction : public CCSMacroOptionAction {
public:
  bool Read(const char* pszLine);
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  const char* Write() override;

protected:
  CGNString GetPreferenceValue() override { return CGNString(m_flag ? "1" : "0"); }
  // The trace's string, and the preference the flag goes to.
  virtual long GetTraceId() = 0;
  virtual CPreferenceItem& GetItem(CUserPreferences& prefs) = 0;
  unsigned char m_flag = 0;
};

class CCSMacroShowHiddenSchemasAction : public CCSMacroFlagPreferenceAction {
public:
  CCSMacroAction* Clone() const override { return new CCSMacroShowHiddenSchemasAction(*this); }
  void Describe(CGNString& text) override;

protected:
  const char* GetPreferenceKeyword() override { return "Show-Hidden-Schemas:"; }
  long GetTraceId() override;
  CPreferenceItem& GetItem(CUserPreferences& prefs) override;
};

class CCSMacroQueryShowPaletteAction : public CCSMacroFlagPreferenceAction {
public:
  CCSMacroAction* Clone() const override { return new CCSMacroQueryShowPaletteAction(*this); }
  void Describe(CGNString& text) override;

protected:
  const char* GetPreferenceKeyword() override { return "Query-Show-Palette:"; }
  long GetTraceId() override;
  CPreferenceItem& GetItem(CUserPreferences& prefs) override;
};

// One of the twelve value preferences, chosen by the keyword the line
// begins with.
class CCSMacroPreferenceAction : public CCSMacroOptionAction {
public:
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroPreferenceAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = Write(); }
  // The value as its decimal number, but for the two file-name steps.
  const char* Write() override;

protected:
  const char* GetPreferenceKeyword() override;
  CGNString GetPreferenceValue() override;

private:
  int m_nRow = 0;
  CGNString m_value;
};

// "No-match-error:<number>;<type>;<text>": what a search without matches
// reports; mode 2 (an error) also fails the search.
class CCSMacroNoMatchErrorAction : public CCSMacroAction {
public:
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroNoMatchErrorAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = Write(); }
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return true; }
  const char* Write() override;

private:
  long m_nNumber = 0;
  int m_nType = 0;
  CGNString m_message;
  int m_nMode = 0;
};

// "No-empty-list:<-1 or 0>": whether a search without matches opens an
// empty results list.
class CCSMacroNoEmptyListAction : public CCSMacroAction {
public:
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroNoEmptyListAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = Write(); }
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return true; }
  const char* Write() override;

private:
  bool m_bShow = true;
};

// "Error-to-active-link:": a failing macro fails the active link that runs
// it.
class CCSMacroErrorToActiveLinkAction : public CCSMacroAction {
public:
  bool Read(const char*) { return true; }
  CCSMacroAction* Clone() const override { return new CCSMacroErrorToActiveLinkAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = Write(); }
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return true; }
  const char* Write() override;
};

// "Sort-options: <form>\x01<server>|<mode>|<count>|<id>\<direction>...":
// the sort of the form's searches; mode 1 is also saved in the user's
// preferences, mode 2 serves the next search only.
class CCSMacroSortOptionsAction : public CCSMacroOptionAction {
public:
  CCSMacroSortOptionsAction() = default;
  CCSMacroSortOptionsAction(const char* pszForm, const char* pszServer, const CZQSortList& sort, int nMode)
      : m_form(pszForm), m_server(pszServer), m_sort(sort), m_nMode(nMode) {}
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroSortOptionsAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = Write(); }
  // "PERFORM-ACTION-SET-PREFERENCE <number>-<server><<form>> <sort>".
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  const char* Write() override;

protected:
  const char* GetPreferenceKeyword() override { return "Sort-options: "; }
  CGNString GetPreferenceValue() override { return FormatSort(); }

private:
  // "<mode>|<count>" and "|<id>\<direction>" per item.
  CGNString FormatSort();
  CZQNameType m_form;
  CZQServerNameType m_server;
  CZQSortList m_sort;
  int m_nMode = 3;
};
