// What the step kinds share: the reader the parse table calls (an empty
// step of the kind reads the line), the context ToWorkflowAction reads and
// Set-schema fills, the trace line of a play, and the "[MACRO] " line of
// the global trace.
#pragma once

#include <cstring>

#include "csmacplay.h"
#include "zfcqual.h"
#include "zfcstrct.h"

// The form and server of the steps before a step; for Delete also the
// qualification of the search and whether the command names the server,
// for Modify-bulk the same qualification as a tree (none: every request).
struct CMacroWorkflowContext {
  CZQNameType form;
  CZQServerNameType server;
  CGNString qualification;
  bool bLeaveOutServer = false;
  const CZQQualifier* pQuery = nullptr;
};

template <class Step>
CCSMacroAction* ReadMacroStep(const char* pszLine)
{
  auto* pStep = new Step;
  if (pStep->Read(pszLine))
    return pStep;
  delete pStep;
  return nullptr;
}

// The reader of the step kind of a row of the keyword table; null for a
// row without one.
MacroStepReader GetMacroStepKind(int nRow);

// The text after the keyword the line begins with.
inline const char* AfterMacroKeyword(const char* pszLine, const char* pszKeyword)
{
  return pszLine + strlen(pszKeyword);
}

// When the player traces: the format with the step's data, at indent 12
// (15 for a detail line).
template <class... Args>
void TraceMacroStep(const CCSMacroPlayer& player, int nIndent, const char* pszFormat, Args... args)
{
  if (!player.IsTracing())
    return;
  CGNString line;
  if constexpr (sizeof...(args) == 0)
    line = pszFormat;
  else
    line.sprintf(pszFormat, args...);
  player.Trace(line, nIndent, true);
}

// The same with a text of the program's string table as the format.
template <class... Args>
void TraceMacroMessage(const CCSMacroPlayer& player, int nIndent, long nId, Args... args)
{
  if (!player.IsTracing())
    return;
  CGNString format;
  format.LoadStringResource(nId);
  TraceMacroStep(player, nIndent, format, args...);
}

// A "[MACRO] " line of the global trace with a text of the string table
// (formatted with the argument when one is given): what a step that may
// not do its work does instead.
void WriteMacroGlobalTrace(int nLine, const char* pszFile, long nId, const char* pszArgument = nullptr);

// An Open Window action on the context's form and server in the window
// mode, with a target ("Current") and polling interval when given; false
// without a context form and server.
bool MacroOpenWindowAction(CZQActionStruct& action, void* pContext, int nWindowMode, const char* pszTarget = nullptr,
                           int nInterval = 0);
