// The action dispatcher (see csalengine.h): one row per action type with
// its trace name and its handler. Types 0, 6 and those past 19 do nothing.
#include "csalengine.h"

#include "csmsg.h"
#include "cswfconsent.h"
#include "zfcactn.h"
#include "zfclist.h"
#include "zfcmsgcat.h"

namespace {

using Handler = bool (CActiveLinkEngine::*)(CZQActiveLink&, int, CZQActionStruct&, CSchemaAdapter&,
                                            CCSFieldInstanceList&, CZQStatusList&, CZQCallGuideStruct*);

struct ActionRow {
  uint32_t type;
  int name;
  Handler handler;
};

const ActionRow kActions[] = {
    {CZQActionStruct::kMessage, IDS_ACTION_MESSAGE, &CActiveLinkEngine::PerformMessageAction},
    {CZQActionStruct::kSetFields, IDS_ACTION_SET_FIELDS, &CActiveLinkEngine::PerformSetFieldsAction},
    {CZQActionStruct::kProcess, IDS_ACTION_RUN_PROCESS, &CActiveLinkEngine::PerformRunProcessAction},
    {CZQActionStruct::kCharacteristics, IDS_ACTION_SET_CHARACTERISTICS,
     &CActiveLinkEngine::PerformSetCharacteristicsAction},
    {CZQActionStruct::kDDE, IDS_ACTION_DDE, &CActiveLinkEngine::PerformDDEAction},
    {CZQActionStruct::kMacro, IDS_ACTION_MACRO, &CActiveLinkEngine::PerformMacroAction},
    {CZQActionStruct::kServerProcess, IDS_ACTION_RUN_PROCESS,
     &CActiveLinkEngine::PerformServerProcessAction},
    {CZQActionStruct::kPushFields, IDS_ACTION_PUSH_FIELDS, &CActiveLinkEngine::PerformPushFieldsAction},
    {CZQActionStruct::kSQL, IDS_ACTION_DIRECT_SQL, &CActiveLinkEngine::PerformDirectSQLAction},
    {CZQActionStruct::kOpenDialog, IDS_ACTION_OPEN_DIALOG, &CActiveLinkEngine::PerformOpenWindowAction},
    {CZQActionStruct::kCommitChanges, IDS_ACTION_COMMIT_CHANGES, &CActiveLinkEngine::PerformCommitChangesAction},
    {CZQActionStruct::kCloseWindow, IDS_ACTION_CLOSE_WINDOW, &CActiveLinkEngine::PerformCloseWindowAction},
    {CZQActionStruct::kAutomation, IDS_ACTION_AUTOMATION, &CActiveLinkEngine::PerformAutomationAction},
    {CZQActionStruct::kGotoGuideLabel, IDS_ACTION_GOTO_GUIDE_LABEL,
     &CActiveLinkEngine::PerformGotoGuideLabelAction},
    {CZQActionStruct::kCallGuide, IDS_ACTION_CALL_GUIDE, &CActiveLinkEngine::PerformCallGuideAction},
    {CZQActionStruct::kWait, IDS_ACTION_WAIT, &CActiveLinkEngine::PerformWaitAction},
    {CZQActionStruct::kExitGuide, IDS_ACTION_EXIT_GUIDE, &CActiveLinkEngine::PerformExitGuideAction},
    {CZQActionStruct::kGoto, IDS_ACTION_GOTO, &CActiveLinkEngine::PerformGotoAction},
};

const ActionRow* FindRow(uint32_t type)
{
  for (const ActionRow& row : kActions)
    if (row.type == type)
      return &row;
  return nullptr;
}

}  // namespace

bool CActiveLinkEngine::PerformAction(CZQActiveLink& link, int nNumber, CZQActionStruct* pAction,
                                      CSchemaAdapter& window, CCSFieldInstanceList& fields, CZQStatusList& status,
                                      CZQCallGuideStruct* pGuideCall)
{
  if (!pAction)
    return false;
  const ActionRow* pRow = FindRow(pAction->GetType());
  if (!pRow)
    return true;
  CGNString name;
  GetMessageTextByNumber(GetMessageCatalog(), name, pRow->name);
  if (IsTraceOn()) {
    CGNString line;
    line.sprintf("%2d: %s\n", nNumber - 1, static_cast<const char*>(name));
    Trace(line, 8);
  }
  // Steps that reach beyond the client name this link when they ask.
  WorkflowLinkScope scope(link.GetName());
  return (this->*pRow->handler)(link, nNumber, *pAction, window, fields, status, pGuideCall);
}
