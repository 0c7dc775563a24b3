// The bound on the launcher's wait for the user client. The task runs on a
// thread of its own while the program's thread waits for it; when one
// automation call has taken longer than the bound (the user client holds
// it, for instance with a box nobody answers), the launcher says so and
// ends. The user client keeps its box and goes on once the user answers;
// the launcher's own boxes are not bounded.
//
// The bound is the launcher's setting "CallWait" (seconds, a text value)
// under HKEY_CURRENT_USER\Software\Local AppWizard-Generated
// Applications\ZQTask\Settings, kDefaultCallWait when missing or below 1.
#pragma once

#include <windows.h>

constexpr UINT kDefaultCallWait = 600;

// Marks an automation call of the task's thread for as long as it runs;
// the caption is the task's, for the launcher's report.
class CTaskCall {
public:
  explicit CTaskCall(const char* pszCaption);
  ~CTaskCall();
  CTaskCall(const CTaskCall&) = delete;
  CTaskCall& operator=(const CTaskCall&) = delete;
};

// Runs the task file (CTask::Run) on a thread of its own and waits for it,
// handling the thread's messages meanwhile. A call that outlasts the bound
// is reported once; when the report has been answered the launcher ends if
// that call is still held, else it waits for the task to finish. False
// when a call was reported.
bool RunTaskWithinBound(const char* pszPath, UINT nSeconds);
