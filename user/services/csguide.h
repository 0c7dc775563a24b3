// CGuideContext: the guides of one window. A guide is a server container
// of type 1 whose references name active links (and labels) in order;
// running it performs those links one after another in the window, as if
// each were the only link of an event. The context keeps a stack of
// running guides (CCSGuideState frames, the top one current), pauses at a
// Wait until the user continues, steps into called guides, loops a guide
// over the rows of a table field, runs entry points (one start link) and
// runs guides of other forms in windows of their own. It owns the guide
// buttons of the window's prompt pane. The window's CCSSchema holds it.
//
// Stepping and the prompt pane are in csguide.cpp; table loops, entry
// points and new windows in csguideloop.cpp; the field pairs that carry
// values into and out of a guide in csguidepairs.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "genstr.h"
#include "zfcactlink.h"
#include "zfccontainer.h"
#include "zfcstrct.h"

class CActiveLinkEngine;
class CCSFieldInstance;
class CCSFieldInstanceList;
class CCSSchema;
class CSchemaAdapter;
class CZQActionList;
class CZQCallGuideStruct;
class CZQFieldAssignList;
class CZQServer;
class CZQStatusList;
class CZQWaitStruct;

// One running guide.
struct CCSGuideState {
  CZQContainer* pGuide = nullptr;  // the definition cache's copy
  CGNString continueCaption;
  CGNString name;
  int referenceIndex = 0;
  bool running = false;
  bool paused = false;
  // The action about to run in the recorded list; -1 for none.
  int actionIndex = -1;
  CZQActiveLink* pLink = nullptr;   // not owned
  CZQActionList* pActions = nullptr;  // the link's if- or else-list
  bool ifList = true;
  bool recordingLocked = false;
  bool resumeInsideLoop = false;
  bool tableLoop = false;
  ZQInternalId tableFieldId = 0;
  int savedCurrentRow = 0;
  int currentRow = 1;
  int selectionCursor = 1;
  bool wasPaused = false;
};

class CGuideContext {
public:
  // Outcomes of a start or a resume.
  enum { kCompleted = 0, kPaused = 1, kFailed = 2 };
  // Setting a table field to -(row + kRowBase) makes that row current.
  enum { kRowBase = 100000000 };
  // Reference types of a guide: an active link by name; skipped; a value
  // above 0 makes the guide an entry point; a marker, whose next reference
  // stepping skips (after a null marker: the entry point's start link).
  enum : uint32_t { kRefActiveLink = 5, kRefSkipped = 32774, kRefEntryPoint = 32829, kRefMarker = 32830 };

  CGuideContext(CSchemaAdapter* pWindow, CCSSchema* pForm) : m_pWindow(pWindow), m_pForm(pForm) {}
  CGuideContext(const CGuideContext&) = delete;
  CGuideContext& operator=(const CGuideContext&) = delete;
  // Deletes every frame; the guides stay with the definition cache.
  ~CGuideContext() = default;

  CSchemaAdapter* GetWindow() const { return m_pWindow; }

  // Starts the guide of the call. bMayOpen lets a guide of another form
  // open that form in a window of its own; bCallerTraced says that the
  // caller wrote the start trace (and allows an entry point). False when
  // the guide calls itself or one already on the stack, cannot be loaded,
  // has no forms to open, or failed.
  bool RunGuide(CZQCallGuideStruct& call, CZQStatusList& status, CSchemaAdapter& caller, bool bMayOpen,
                bool bCallerTraced);
  // Starts a guide pushed before the window could enter guide mode.
  void StartPending();
  // The continue button: resumes the paused guide.
  void ContinueGuide();
  // The "Stop Guide" button, the frame's navigation, a confirmed focus
  // change: leaves the current guide.
  void ExitGuide();
  // The trailer of an event block that a paused guide deferred; the
  // continue button writes it after ContinueGuide.
  void WritePendingTrailer();

  bool IsGuideRunning() const;
  bool IsWaiting() const;
  // A Wait that the window has not reached yet.
  bool IsWaitPending() const { return m_bWaitPending; }
  CGNString GetCurrentGuideName() const;
  // The current guide's help text, the server's localized one first; empty
  // without a running guide or its server.
  CGNString GetCurrentGuideHelp();
  // While the current guide loops over a table field: true with bChanged
  // telling whether a cell of the loop's current row was edited.
  bool GetLoopRowChanged(bool& bChanged) const;
  bool IsGuideMode() const { return m_bGuideMode; }
  bool IsExitRequested() const { return m_bExitRequested; }
  bool IsContinueAfterList() const { return m_bContinueAfterList; }
  void SetContinueAfterList(bool b) { m_bContinueAfterList = b; }
  // The event trailer waits for the guide (the run loop's block close).
  void SetTrailerPending(const CGNString& label);

  // ---- the guide actions ----
  // False (the action list stops) when a guide pauses.
  bool Wait(const CZQWaitStruct& wait);
  bool ExitGuideAction(bool bExitAll);
  // False when the label was found: the list stops, stepping goes there.
  bool GotoLabel(const CGNString& label);
  void RecordActionList(CZQActiveLink& link, CZQActionList& actions, bool bIfList);
  void RecordActionIndex(int nIndex);
  void LockRecording();
  void UnlockRecording();
  void ShowPrompt(const CGNString& text);

  // No current frame; exit requests and the pending wait cleared.
  void Reset();
  // The exit requests and the pending wait cleared; the frames stay.
  void ClearRequests();

private:
  CCSGuideState* Current() const { return m_frames.empty() ? nullptr : m_frames.back().get(); }
  bool IsOnStack(const CCSGuideState* pFrame) const;
  bool IsOnStack(const CGNString& name) const;
  void PopFrame();
  CActiveLinkEngine* GetEngine() const;
  CCSFieldInstanceList* GetFields() const;
  CZQServer* GetServer() const;
  void Trace(int nString, const char* pszArgument, bool bFlush) const;

  // False with the server's reason in the status list.
  bool LoadGuide(CZQServer& server, CCSGuideState& frame, CZQStatusList& status);
  int StepGuide(int nRow);
  // Resumes the current frame: its table loop, or stepping.
  int Resume();
  void EndGuide();
  void ResumeParent(bool bExitAll, bool bChildPaused);
  void ShowPaused();
  void AddStopButton();

  // ---- csguideloop.cpp ----
  int RunTableLoop();
  void RestoreTableRow();
  int RunEntryPoint(CZQServer& server, CZQCallGuideStruct& call);
  void RunGuideInNewWindow(CZQCallGuideStruct& call, const CGNString& form, const CGNString& server,
                           CZQStatusList& status, CSchemaAdapter& caller, bool bMayOpen, bool bCallerTraced);
  // The current frame's table field when it is one of the window's.
  bool FindLoopTable(CCSFieldInstance*& pTable) const;

  // ---- csguidepairs.cpp ----
  bool ApplyInputPairs(CZQFieldAssignList& pairs, CZQServer& server, CSchemaAdapter& caller);
  bool ApplyOutputPairs(CZQFieldAssignList& pairs, CZQServer& server, CSchemaAdapter& caller);

  CSchemaAdapter* m_pWindow;
  CCSSchema* m_pForm;
  std::vector<std::unique_ptr<CCSGuideState>> m_frames;  // the current one last
  bool m_bExitRequested = false;
  bool m_bExitAll = false;
  bool m_bGuideMode = false;
  bool m_bLabelJumpPending = false;
  bool m_bPromptBarShown = false;
  bool m_bContinueAfterList = false;
  bool m_bWaitPending = false;
  bool m_bStopButtonShown = false;
  uint32_t m_loopMode = 0;
  bool m_bTrailerPending = false;
  CGNString m_trailerLabel;
  // Guides of servers that keep no definition cache entry for the form.
  std::vector<std::unique_ptr<CZQContainer>> m_ownGuides;
  // The start link of the last entry point, "@" servers replaced.
  std::unique_ptr<CZQActiveLink> m_pEntryLink;
};
