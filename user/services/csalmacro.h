// The Macro action of workflow (type 7): a macro that the active link
// carries in its definition, played in the window where the link runs. The
// engine's handler is CActiveLinkEngine::PerformMacroAction (csalmacro.cpp);
// the macro player lives above the services, so the handler reaches it
// through this interface, which the program's session makes for each run
// (CAppAdapter::CreateWorkflowMacroPlayer).
#pragma once

#include <vector>

#include "genlist.h"
#include "genstr.h"

class CSchemaAdapter;
class CCSSchema;
class CZQMacroParmList;
class CZQStatusList;

class CWorkflowMacroPlayer {
public:
  virtual ~CWorkflowMacroPlayer() = default;

  // The names the macro text uses between dollar signs, each once, in the
  // order of their first use; keyword references are no names.
  virtual void CollectParameterNames(const CGNString& text, CGNStringList& names) = 0;
  // Every $name$ of the text replaced by its value; with bTrace the macro
  // log gets the names and values. False, with the reason in status, when
  // a value holds a control character: it would move or add step lines.
  virtual bool SubstituteParameters(CGNString& text, const CGNStringList& names, const CGNStringList& values,
                                    bool bTrace, CZQStatusList& status) = 0;
  // The whole macro, name line first; false when a step line is refused.
  virtual bool ParseMacroText(const CGNString& text) = 0;
  // Plays the steps in the window; false when one failed. Windows that
  // the steps close stay open: the caller closes them (ClosesWindows).
  virtual bool PlayMacro(CZQStatusList& status, CSchemaAdapter& window) = 0;
  // After the play: whether the macro asked to raise its errors to the
  // active link, and whether it closed a window.
  virtual bool RaisesErrors() const = 0;
  virtual bool ClosedWindow() const = 0;
  // The windows the macro's close steps asked to close, in order; bAll
  // when a step asked to close every window.
  virtual void GetWindowsToClose(std::vector<CSchemaAdapter*>& windows, bool& bAll) = 0;
};

// Fills the macro's parameters from the action's list and puts them into
// the text (changed in place): each parameter value is expanded against
// the window's form (a field reference gives the field's display text),
// and a parameter the macro does not use is ignored; a macro parameter
// without a value becomes empty. False when the player refused a value.
bool SubstituteMacroActionParameters(CWorkflowMacroPlayer& player, CZQMacroParmList& parameters, CGNString& text,
                                     CCSSchema* pForm, bool bTrace, CZQStatusList& status);
