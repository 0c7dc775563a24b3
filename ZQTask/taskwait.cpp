// The bounded wait for the task's automation calls (see taskwait.h).
#include "taskwait.h"

#include <objbase.h>

#include <mutex>

#include "resource.h"
#include "task.h"

namespace {

// The call under way: its start and the task's caption. The task's thread
// writes, the program's thread reads.
std::mutex g_lock;
bool g_bInCall = false;
DWORD g_callStart = 0;
CString g_caption;

// How long the call under way has run, in milliseconds; 0 without one.
DWORD CallRunning(CString& caption)
{
  std::lock_guard<std::mutex> hold(g_lock);
  if (!g_bInCall)
    return 0;
  caption = g_caption;
  return GetTickCount() - g_callStart;
}

struct TaskThreadData {
  CString path;
};

DWORD WINAPI RunTaskThread(void* pParam)
{
  auto* pData = static_cast<TaskThreadData*>(pParam);
  // A thread of its own in an apartment of its own: its calls block it, not
  // the program's thread that watches them.
  const bool bCom = SUCCEEDED(OleInitialize(nullptr));
  {
    CTask task;
    task.Run(pData->path);
  }
  if (bCom)
    OleUninitialize();
  return 0;
}

}  // namespace

CTaskCall::CTaskCall(const char* pszCaption)
{
  std::lock_guard<std::mutex> hold(g_lock);
  g_caption = pszCaption;
  g_callStart = GetTickCount();
  g_bInCall = true;
}

CTaskCall::~CTaskCall()
{
  std::lock_guard<std::mutex> hold(g_lock);
  g_bInCall = false;
}

bool RunTaskWithinBound(const char* pszPath, UINT nSeconds)
{
  // The thread's data outlives a thread left in its call at the end.
  auto* pData = new TaskThreadData{pszPath ? pszPath : ""};
  HANDLE thread = CreateThread(nullptr, 0, RunTaskThread, pData, 0, nullptr);
  if (!thread) {
    RunTaskThread(pData);
    delete pData;
    return true;
  }
  const DWORD bound = DWORD(nSeconds) * 1000;
  // Once reported, a call still held ends the launcher; one the user has
  // let go of meanwhile lets the task finish (its references go with it).
  bool bReported = false;
  for (;;) {
    const DWORD result = MsgWaitForMultipleObjects(1, &thread, FALSE, 250, QS_ALLINPUT);
    if (result == WAIT_OBJECT_0)
      break;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    CString caption;
    if (CallRunning(caption) <= bound)
      continue;
    if (bReported) {
      // The thread stays in its call until the program ends.
      CloseHandle(thread);
      return false;
    }
    CString format, text;
    format.LoadString(IDS_TASK_NO_ANSWER);
    text.Format(format, nSeconds);
    ShowTaskMessage(caption, text);
    bReported = true;
  }
  CloseHandle(thread);
  delete pData;
  return !bReported;
}
