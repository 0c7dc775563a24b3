// The consent gate of workflow that reaches beyond the client. A workflow
// step that starts a program, opens a URL, talks to a DDE server, creates
// an automation object, or reads or writes a file that workflow names asks
// the gate first, naming exactly what it would reach.
//
// The gate answers in this order: a reach whose client capability is off
// is not supported (the step takes its own "not supported" path); then
// the user's setting for the window's server and the reach decides:
// "never" refuses (traced), "always" allows, "ask" (the default) shows the
// program's prompt: allow once, always for this server (saved), or refuse.
// Without a prompt or an interactive session nobody can be asked, and the
// gate refuses.
//
// The settings live in the user's local profile, section "WorkflowConsent",
// one key "<server>|<reach>" each with the value "never", "always" or
// "ask". No preference number maps to that section, so no workflow
// preference command can change them; the preference server never holds
// them.
#pragma once

#include "genstr.h"

class CAppAdapter;

enum class WorkflowReach { kProgram, kURL, kDDE, kAutomation, kFile };
enum class ConsentSetting { kNever, kAlways, kAsk };
enum class ConsentAnswer { kRefuse, kAllowOnce, kAlwaysForServer };
enum class ConsentResult { kNotSupported, kRefused, kAllowed };

struct WorkflowConsentRequest {
  WorkflowReach reach = WorkflowReach::kProgram;
  CGNString server;      // the server of the window whose workflow asks
  CGNString activeLink;  // the running active link; empty outside one
  CGNString target;      // the exact command, URL, DDE service, class id or path
  CGNString topic;       // DDE: the topic and item or command
  CGNString program;     // DDE: the program started when the service is not running
};

// What the program shows when the gate asks; registered at start-up.
class CWorkflowConsentPrompt {
public:
  virtual ConsentAnswer AskWorkflowConsent(const WorkflowConsentRequest& request) = 0;

protected:
  ~CWorkflowConsentPrompt() = default;
};

// Not owned; null removes the prompt (the gate then refuses where it would ask).
void SetWorkflowConsentPrompt(CWorkflowConsentPrompt* pPrompt);

// The client capability bit a reach needs; 0 for a reach without one.
unsigned long WorkflowReachCapability(WorkflowReach reach);
// The reach's name in texts shown to the user.
CGNString WorkflowReachName(WorkflowReach reach);

// The setting in the profile file; anything unreadable is kAsk.
ConsentSetting ReadConsentSetting(const CGNString& profile, const char* pszServer, WorkflowReach reach);
// False when the file did not take it or the server name cannot be a key.
bool WriteConsentSetting(const CGNString& profile, const char* pszServer, WorkflowReach reach,
                         ConsentSetting setting);

// The gate. The request's active link is the running one when empty.
ConsentResult CheckWorkflowConsent(CAppAdapter* pApp, WorkflowConsentRequest request);

// The active link whose actions run now, for the requests of its steps;
// the dispatcher holds one scope per action.
class WorkflowLinkScope {
public:
  explicit WorkflowLinkScope(const char* pszLink);
  ~WorkflowLinkScope();
  WorkflowLinkScope(const WorkflowLinkScope&) = delete;
  WorkflowLinkScope& operator=(const WorkflowLinkScope&) = delete;

private:
  const char* m_pszPrevious;
};
const char* GetRunningActiveLinkName();
