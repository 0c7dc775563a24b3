// CWinThread's own threads: start, the thread object of the calling thread,
// and the end of a thread.
#include <process.h>

#include "afxapp.h"

namespace {

thread_local CWinThread* t_thread = nullptr;

struct StartInfo {
  CWinThread* thread;
  HANDLE ready;
};

unsigned __stdcall ThreadEntry(void* param) {
  auto* start = static_cast<StartInfo*>(param);
  CWinThread* thread = start->thread;
  t_thread = thread;
  // The queue exists before the creator goes on: a message it posts at
  // once is kept.
  MSG msg;
  PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  SetEvent(start->ready);  // `start` lives on the creator's stack: not touched again
  int code = thread->InitInstance() ? thread->Run() : thread->ExitInstance();
  AfxEndThread(UINT(code), thread->m_bAutoDelete);
}

}  // namespace

CWinThread::~CWinThread() {
  if (m_hThread) CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD flags, UINT stack_size, LPSECURITY_ATTRIBUTES security) {
  StartInfo start{this, CreateEventA(nullptr, TRUE, FALSE, nullptr)};
  if (!start.ready) return FALSE;
  unsigned id = 0;
  // Threads start at once: the start-up hand-shake needs a running thread.
  flags &= ~DWORD(CREATE_SUSPENDED);
  auto handle = reinterpret_cast<HANDLE>(_beginthreadex(security, stack_size, &ThreadEntry, &start, flags, &id));
  if (!handle) {
    CloseHandle(start.ready);
    return FALSE;
  }
  m_hThread = handle;
  m_nThreadID = id;
  WaitForSingleObject(start.ready, INFINITE);
  CloseHandle(start.ready);
  return TRUE;
}

CWinThread* AfxBeginThread(const CRuntimeClass* thread_class, UINT stack_size, DWORD flags,
                           LPSECURITY_ATTRIBUTES security) {
  CObject* object = thread_class ? thread_class->CreateObject() : nullptr;
  auto* thread = dynamic_cast<CWinThread*>(object);
  if (!thread) {
    delete object;
    return nullptr;
  }
  if (!thread->CreateThread(flags, stack_size, security)) {
    delete thread;
    return nullptr;
  }
  return thread;
}

CWinThread* AfxGetThread() { return t_thread ? t_thread : AfxGetApp(); }

void AfxEndThread(UINT code, BOOL delete_thread) {
  CWinThread* thread = t_thread;
  t_thread = nullptr;
  if (thread && delete_thread) delete thread;
  _endthreadex(code);
  __builtin_unreachable();
}
