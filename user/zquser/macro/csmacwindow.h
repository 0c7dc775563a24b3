// The steps that open, place and leave the form windows a macro works in:
// Query-display / Submit-display, window-position, Form-open, Form-final,
// and Execute-stored, which runs another stored macro by name.
#pragma once

#include "csmacact.h"
#include "genstr.h"
#include "zfcopenwnd.h"
#include "zfcstrct.h"

// "Query-display: " (a search window) and "Submit-display: " (a
// new-request window) on a form, with values, or with the form's default
// values (the defaults flag, an at sign on the line).
class CCSMacroQuerySubmitAction : public CCSMacroAction {
public:
  CCSMacroQuerySubmitAction() = default;
  // bFilter drops the client's reserved field ids from the values.
  CCSMacroQuerySubmitAction(bool bQuery, const char* pszForm, const char* pszServer, const CFieldIdTextList& values,
                            bool bFilter);
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroQuerySubmitAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetWorkflowKind() override { return 1; }
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  CFieldIdTextList* GetFieldValues() override { return &m_values; }
  // The defaults flag is written as "|@\x01", which reads back as the
  // flag and no values.
  const char* Write() override;

private:
  const char* Keyword() const { return m_bQuery ? "Query-display: " : "Submit-display: "; }
  bool m_bQuery = true;
  CZQNameType m_form;
  CZQServerNameType m_server;
  CFieldIdTextList m_values;
  bool m_bDefaults = false;
};

// "window-position: <x> <y> <width> <height>", each at least four digits.
class CCSMacroWindowPositionAction : public CCSMacroAction {
public:
  CCSMacroWindowPositionAction() = default;
  CCSMacroWindowPositionAction(int x, int y, int nWidth, int nHeight) : m_x(x), m_y(y), m_nWidth(nWidth), m_nHeight(nHeight) {}
  // Three blanks between the four numbers are required.
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroWindowPositionAction(*this); }
  // Only a form window of the macro moves; any other current window, or
  // none, is left alone and the macro goes on.
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return true; }
  const char* Write() override;

private:
  int m_x = 0, m_y = 0, m_nWidth = 0, m_nHeight = 0;
};

// "Form-open: ": the next window-opening step opens a new window.
class CCSMacroFormOpenAction : public CCSMacroAction {
public:
  bool Read(const char*) { return m_bMarker = true; }
  CCSMacroAction* Clone() const override;
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "Form-open: "; }
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return true; }
  const char* Write() override;
  bool HasMarker() const { return m_bMarker; }

private:
  bool m_bMarker = false;
};

// "Form-final: <mode word>\x01<values or @>": the mode and values the
// current window is left in (modes -1 none, 0 find, 1 new, 2 display,
// 3 modify).
class CCSMacroFormFinalAction : public CCSMacroAction {
public:
  CCSMacroFormFinalAction() = default;
  // The mode and values a recorded window was left in.
  CCSMacroFormFinalAction(int nMode, const CFieldIdTextList& values) : m_nMode(nMode), m_values(values) {}
  // Without <1> only the mode is set, whatever the word; with <1> an
  // unknown word refuses the line.
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override;
  // A window whose search found requests is left in Modify with its
  // fields as they are; one without in Find.
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "Form-final: "; }
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  CFieldIdTextList* GetFieldValues() override { return &m_values; }
  const char* Write() override;

private:
  int m_nMode = -1;
  CFieldIdTextList m_values;
  bool m_bModeOnly = false;
  bool m_bDefaults = false;
};

// "Execute-stored: <folder>\x01<name>": plays the first macro of that name
// in the user's macro list that reads. Macros run inside each other at
// most 16 deep, so a macro that runs itself ends.
class CCSMacroExecuteStoredAction : public CCSMacroAction {
public:
  CCSMacroExecuteStoredAction() = default;
  CCSMacroExecuteStoredAction(const char* pszFolder, const char* pszName) : m_folder(pszFolder), m_name(pszName) {}
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroExecuteStoredAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetWorkflowKind() override { return 9; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return false; }
  const char* Write() override;

private:
  CGNString m_folder, m_name;
};
