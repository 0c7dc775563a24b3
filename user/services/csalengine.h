// CActiveLinkEngine: the workflow engine of one cached form definition,
// shared by every window that shows the form through that definition. It
// owns the form's active links in run order and runs them when a window
// reports an event: the run loop selects the links of the event (and of
// its field), checks each run-if qualification against the window's values
// and performs the if- or else-actions through the action dispatcher. It
// also counts down the "On Interval" links of each window, performs the
// built-in commands of the reserved control fields and writes the "<ACTL> "
// trace blocks. Per-window state (values, interval countdowns) stays with
// the window's CCSSchema; everything here runs on the user-interface
// thread.
//
// Handlers of the action types are registered in the dispatcher's table
// (csaldispatch.cpp) as they exist; guides, Set Fields, Run Process,
// macros, Push Fields, Direct SQL, DDE, automation and Open Dialog come
// with their own files.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "csautoobj.h"
#include "genstr.h"
#include "zfcactlink.h"

class CCSFieldInstanceList;
class CSchemaAdapter;
class CZQActionList;
class CZQActionStruct;
class CZQCallGuideStruct;
class CZQQualifier;
class CZQServer;
class CZQStatusList;

class CActiveLinkEngine {
public:
  // Events beyond the last run nothing; a run-if check without an event
  // (guides, entry points) passes kNoEvent.
  enum { kEventCount = CZQActiveLink::kEventCount, kNoEvent = -1 };
  // How often one run may go back to the same or an earlier execution
  // order (Goto actions) before it ends with IDS_RESTART_LIMIT.
  enum { kDefaultRestartLimit = 1000 };

  CActiveLinkEngine();
  CActiveLinkEngine(const CActiveLinkEngine&) = delete;
  CActiveLinkEngine& operator=(const CActiveLinkEngine&) = delete;
  // The lists delete their links; the automation entries go without a
  // release (every action list that was not stopped released its own).
  ~CActiveLinkEngine() = default;

  CZQActiveLinkList& GetActiveLinkList() { return m_links; }
  const CZQNameType& GetFormName() const { return m_form; }

  // Replaces the links with the form's on the server, each read in full,
  // in run order. On a failure the list is left empty and status holds the
  // server's reason (message 154 when a link object cannot be made).
  bool LoadActiveLinks(CZQServer& server, const char* pszForm, CZQStatusList& status);

  // ---- events (csalrun.cpp) ----
  // The entry points: false when an active link failed, and the caller
  // then stops its own operation.
  bool OnReturn(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnTableReturn(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields)
  {
    return OnReturn(fieldId, window, fields);
  }
  bool OnMenuChoice(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnLoseFocus(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnGainFocus(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields);
  // With bSuppressBuiltIn false a reserved control id's command follows.
  bool OnControl(ZQInternalId fieldId, CSchemaAdapter& window, CCSFieldInstanceList& fields,
                 bool bSuppressBuiltIn);
  bool OnSubmit(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnAfterSubmit(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnWindowOpen(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnWindowClose(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnSetDefault(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnModify(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnAfterModify(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnQuery(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnDisplay(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnUnDisplay(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnCopyToNew(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnLoaded(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  bool OnEvent(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  // One second of the window's interval timer: counts the window's
  // countdowns down and runs "On Interval" once when any reached 0; true
  // when none did.
  bool OnIntervalTick(CSchemaAdapter& window, CCSFieldInstanceList& fields);
  // The run loop behind every entry point.
  bool RunActiveLinks(uint32_t event, CSchemaAdapter& window, CCSFieldInstanceList& fields, ZQInternalId fieldId,
                      bool bSuppressBuiltIn);
  // Whether any link has the event's mask bit, enabled or not.
  bool HasActiveLinksForEvent(uint32_t event) const;
  // The event's name from the string table ("Unknown" past the last).
  static void GetEventName(uint32_t event, CGNString& name);

  // The start active links of entry points, cached by name (copies).
  CZQActiveLink* FindEntryPointLink(const char* pszName);
  void AddEntryPointLink(const CZQActiveLink& link);

  // ---- trace blocks (csaltrace.cpp) ----
  void TraceStart(const CGNString& label, ZQInternalId fieldId, CSchemaAdapter& window,
                  CCSFieldInstanceList& fields);
  void TraceStop(const CGNString& label);
  // One "<ACTL> " line when tracing is on.
  void Trace(const char* pszText, int nIndent, bool bFlush = false) const;
  // The string's text formatted with the arguments, traced when on.
  void TraceMessage(int nString, int nIndent, bool bFlush, ...) const;

  // ---- run-if checks and action lists (csalcheck.cpp) ----
  // True for a disabled link, a list run to its end or nothing to perform;
  // false when the qualification cannot be evaluated or a list stopped on
  // an error. nEvent is the event number or kNoEvent.
  bool CheckActiveLinkCondition(CZQActiveLink* pLink, CSchemaAdapter& window, CCSFieldInstanceList& fields,
                                CZQCallGuideStruct* pGuideCall, int nEvent);
  bool PerformActionList(CZQActiveLink& link, CZQActionList& actions, CSchemaAdapter& window,
                         CCSFieldInstanceList& fields, int nStart, bool bIfList, CZQCallGuideStruct* pGuideCall,
                         bool bHookSaved);
  // False when the qualification cannot be evaluated; result holds its value.
  bool EvaluateRunIf(CZQQualifier& qualifier, bool& bResult, CZQStatusList& status);
  // Shows the list; true when it holds nothing of type 2 or above.
  bool ReportActionStatus(CZQStatusList& status, const char* pszLink, int nAction, CSchemaAdapter& window);
  void ReleaseAutomationObjects();
  // Whether the user administers (or sub-administers) the window's server.
  static bool IsAdministratorOfWindow(CSchemaAdapter& window);
  CAutomationObjectList& GetAutomationObjects() { return m_automation; }

  // ---- the dispatcher (csaldispatch.cpp) and its handlers ----
  // nNumber counts from 1 within its list. A missing action gives false.
  bool PerformAction(CZQActiveLink& link, int nNumber, CZQActionStruct* pAction, CSchemaAdapter& window,
                     CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  // Every handler has the dispatcher's arguments; each reads what it needs.
  bool PerformMessageAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                            CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  bool PerformSetCharacteristicsAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action,
                                       CSchemaAdapter& window, CCSFieldInstanceList& fields, CZQStatusList& status,
                                       CZQCallGuideStruct* pGuideCall);
  bool PerformCommitChangesAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                                  CCSFieldInstanceList& fields, CZQStatusList& status,
                                  CZQCallGuideStruct* pGuideCall);
  bool PerformCloseWindowAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                                CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  bool PerformGotoAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                         CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  // Guides (csalguide.cpp): Call Guide, Wait, Exit Guide and Goto Guide
  // Label hand their work to the window's guide context.
  bool PerformCallGuideAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                              CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  bool PerformWaitAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                         CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  bool PerformExitGuideAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                              CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  bool PerformGotoGuideLabelAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action,
                                   CSchemaAdapter& window, CCSFieldInstanceList& fields, CZQStatusList& status,
                                   CZQCallGuideStruct* pGuideCall);
  // What the window's running guide (in guide mode, not paused) performs,
  // so that a Wait resumes at the next action.
  static void RecordGuideActionList(CZQActiveLink& link, CZQActionList& actions, CSchemaAdapter& window,
                                    bool bIfList);
  static void RecordGuideActionIndex(CSchemaAdapter& window, int nIndex);
  // Set Fields (cssetfields.cpp).
  bool PerformSetFieldsAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                              CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  // Push Fields (cspushfields.cpp).
  bool PerformPushFieldsAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                               CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);

  // Run Process (csalprocess.cpp): type 3 and, on a named server, type 8.
  bool PerformRunProcessAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                               CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  bool PerformServerProcessAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action,
                                  CSchemaAdapter& window, CCSFieldInstanceList& fields, CZQStatusList& status,
                                  CZQCallGuideStruct* pGuideCall);
  // Open Dialog (csalopenwin.cpp): a dialog form over the window; the
  // other window modes are not in this client yet and are skipped with
  // the warning below.
  bool PerformOpenWindowAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                               CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  // Macro (csalmacro.cpp): the macro the action carries, played in the
  // window through the host's macro player.
  bool PerformMacroAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                          CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  // Direct SQL, DDE and automation (csalsql.cpp, csaldde.cpp, csalauto.cpp).
  bool PerformDirectSQLAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                              CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  bool PerformDDEAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                        CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);
  bool PerformAutomationAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action, CSchemaAdapter& window,
                               CCSFieldInstanceList& fields, CZQStatusList& status, CZQCallGuideStruct* pGuideCall);

  // ---- flags ----
  bool IsStopped() const { return m_bStop; }
  void SetStop(bool bStop) { m_bStop = bStop; }
  bool IsRestartRequested() const { return m_bRestart; }
  void SetRestart(bool bRestart) { m_bRestart = bRestart; }
  uint32_t GetRestartOrder() const { return m_restartOrder; }
  void SetRestartOrder(uint32_t order) { m_restartOrder = order; }
  int GetRestartLimit() const { return m_restartLimit; }
  void SetRestartLimit(int nLimit) { m_restartLimit = nLimit; }
  int GetTraceDepth() const { return m_traceDepth; }
  bool IsTraceOn() const { return m_bTraceOn; }
  // Trace on from the workflow log's switch, as every run starts.
  void RefreshTraceOn();
  uint32_t GetColor() const { return m_color; }
  void SetColor(uint32_t color) { m_color = color & 0xFFFFFF; }
  // The focus that a Set Characteristics action moved; the symbol list
  // clears the flag before "On Lose Focus" and reads both after it.
  bool IsFocusSetByWorkflow() const { return m_focusSet != 0; }
  void SetFocusSetByWorkflow(bool bSet) { m_focusSet = bSet ? 1 : 0; }
  // A Set Characteristics action moved the focus to the field.
  void SetWorkflowFocus(ZQInternalId fieldId)
  {
    m_focusSet = 1;
    m_focusField = fieldId;
  }
  ZQInternalId GetFocusFieldId() const { return m_focusField.GetId(); }

  // While it lives, a modal loop that workflow opened (a dialog form)
  // runs workflow of its own: a run inside it is outermost there, so a
  // window it closes closes when that run returns, not when the run that
  // opened the loop does. The runs and closes outside wait for it.
  class CNestedRunScope {
  public:
    CNestedRunScope();
    ~CNestedRunScope();
    CNestedRunScope(const CNestedRunScope&) = delete;
    CNestedRunScope& operator=(const CNestedRunScope&) = delete;
  };

private:
  bool RunLoop(uint32_t event, CSchemaAdapter& window, CCSFieldInstanceList& fields, ZQInternalId fieldId,
               bool bSuppressBuiltIn);
  // Workflow runs nest across engines. Windows that Close Window actions
  // ask to close stay open until the outermost run returns, so that no run
  // is left holding a freed window, form or field list; LeaveRun then
  // closes them and gives false when one refused (csalwindow.cpp).
  static void EnterRun();
  static bool LeaveRun(bool bResult);
  static bool IsInRun();
  static void DeferClose(CSchemaAdapter& window, bool bAll);
  // Inside a run the close is deferred (true); outside one the window (or
  // every window) closes now, false when that was refused.
  static bool RequestClose(CSchemaAdapter& window, bool bAll);
  // The list in the session's message box; nSeverity -1 takes the list's.
  static void ShowStatus(CSchemaAdapter& window, CZQStatusList& status, int nSeverity);
  // The note naming the link and the action (number from 1).
  static void AddActionNote(CZQStatusList& status, const char* pszLink, int nAction);
  // The block's trailer when this run wrote its header; a paused guide
  // of the window writes it when it is continued or left.
  void CloseTraceBlock(bool bHeader, const CGNString& label, CSchemaAdapter& window);
  void PerformBuiltInCommand(ZQInternalId fieldId, CSchemaAdapter& window);
  // The index of the first link at or above the restart order, or the
  // list's count.
  int FindRestartIndex() const;
  // The ids a matching assignment copies from one source form; false when
  // a server or a field list cannot be had (cssetfields.cpp).
  bool GetMatchingIds(CSchemaAdapter& window, const char* pszServer, const char* pszForm,
                      std::vector<ZQInternalId>& ids);

  uint32_t m_focusSet = 0;
  CZQInternalId m_focusField;
  CZQNameType m_form;
  CZQActiveLinkList m_links;
  CZQActiveLinkList m_entryPointLinks;
  int m_traceDepth = 0;
  bool m_bTraceOn = false;
  uint32_t m_color = 0xFFFFFF;
  CAutomationObjectList m_automation;
  bool m_bStop = false;
  bool m_bRestart = false;
  uint32_t m_restartOrder = 0;
  int m_restartLimit = kDefaultRestartLimit;
  // The fields a matching assignment copies, kept apart from the cached
  // action per window server, source server and source form (each as
  // expanded) so that one action can copy from the form a reference names
  // at each run; the field lists are read once per key.
  std::map<std::string, std::vector<ZQInternalId>> m_matchingIds;
};
