// CCSMacroAction and CCSMacroActionList: one macro step and the owned list
// of steps a macro holds. Every step kind writes its own macro-file line,
// reads it back with a reader of its own, plays itself against the player
// and clones itself; the slots keep their order for every kind. The kinds
// themselves live with the macro player; the recorder keeps steps of this
// base. Also the two helpers the kinds share: StripReservedFieldIds and
// ParameterTextToExpression.
#pragma once

#include "genlist.h"
#include "genstr.h"

class CCSMacroPlayer;
class CFieldIdTextList;
class CReportDefinition;
class CReportSort;
class CReportStatisticList;
class CZQActionStruct;
class CZQNameType;
class CZQServerNameType;
class CZQStatusList;

class CCSMacroAction {
public:
  CCSMacroAction() = default;
  CCSMacroAction(const CCSMacroAction& src) : m_text(src.m_text), m_nWindow(src.m_nWindow) {}
  CCSMacroAction& operator=(const CCSMacroAction&) = delete;

  virtual CCSMacroAction* Clone() const = 0;
  virtual ~CCSMacroAction() = default;
  // True when the later step of the same code adds nothing to this one.
  virtual bool Absorbs(CCSMacroAction& later);
  // False stops the macro.
  virtual bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) = 0;
  virtual void Describe(CGNString& text) = 0;
  virtual int GetStepCode() { return 100; }
  virtual int GetWorkflowKind() = 0;
  virtual bool ToWorkflowAction(CZQActionStruct& action, void* pContext) = 0;
  // The step's data, for the recorder's merging and the report lookups;
  // null where the kind has none.
  virtual CFieldIdTextList* GetFieldValues() { return nullptr; }
  virtual const CGNString* GetSearchText() { return nullptr; }
  virtual const CZQNameType* GetFormName() { return nullptr; }
  virtual const CZQServerNameType* GetServerName() { return nullptr; }
  virtual CReportDefinition* GetReportDefinition() { return nullptr; }
  virtual CReportSort* GetReportSort() { return nullptr; }
  virtual CReportStatisticList* GetReportStatistics() { return nullptr; }
  virtual bool NeedsOpenForm() { return false; }
  // Composes the step's line (newline included) in the line text; the
  // pointer stays valid until the next Write or the step's end.
  virtual const char* Write() = 0;

  // 0: no window; else the 1-based number of the recorded window.
  void SetWindowNumber(int nWindow) { m_nWindow = nWindow; }
  int GetWindowNumber() const { return m_nWindow; }

protected:
  CGNString m_text;

private:
  int m_nWindow = 0;
};

// Owned steps in playing order; every step added is a clone.
class CCSMacroActionList : public CGNList {
public:
  CCSMacroActionList() = default;
  CCSMacroActionList(const CCSMacroActionList&) = delete;
  CCSMacroActionList& operator=(const CCSMacroActionList&) = delete;
  ~CCSMacroActionList() override;

  void Free() override;
  // A clone of the step goes in; false (the clone deleted) when the list
  // cannot grow.
  bool Add(const CCSMacroAction& step);
  bool InsertAt(int nIndex, const CCSMacroAction& step);
  void RemoveAt(int nIndex);
  CCSMacroAction* GetAt(int nIndex) const { return reinterpret_cast<CCSMacroAction*>(GetItem(nIndex)); }
  // The lines of all steps joined in order.
  const CGNString& GetText();

private:
  CGNString m_text;
};

// Removes the pairs whose field ids are reserved for the client's own
// fields (1000000..1999999 and 3000000..3999999), keeping the others' order.
void StripReservedFieldIds(CFieldIdTextList& values);

// A text that mixes literals and $name$ parameter references as a workflow
// expression: literals quoted, references kept, joined by "+"; bParens
// wraps it. A text without "$", or one reference alone, stays as it is.
bool ParameterTextToExpression(CGNString& text, bool bParens);
