// The macro player of the workflow's Macro action: CWorkflowMacroPlayer
// (csalmacro.h) over CCSMacroPlayer. The session makes one per action;
// it plays as started by workflow, so its close steps leave the windows to
// the workflow run.
#pragma once

#include <memory>

#include "csalmacro.h"

class CAppAdapter;

std::unique_ptr<CWorkflowMacroPlayer> MakeWorkflowMacroPlayer(CAppAdapter* pSession, bool bTrace,
                                                              const CGNString& server, const CGNString& origin);
