// The OLE message filter of the user-interface thread: while an outgoing
// COM call waits, messages that arrive are left waiting for the pending
// delay, then handled the default way. It is registered with COM when a
// delay is first set, so a program that sets none keeps COM's own
// behaviour.
#pragma once

#include <objbase.h>

#include "afxapi.h"

class AFX_API COleMessageFilter : public IMessageFilter {
 public:
  // Registers the filter (once) and sets the delay in milliseconds.
  BOOL SetMessagePendingDelay(DWORD ms);
  DWORD GetMessagePendingDelay() const { return m_nDelay; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }  // static lifetime
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
    return SERVERCALL_ISHANDLED;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override { return DWORD(-1); }
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD elapsed, DWORD) override {
    return elapsed < m_nDelay ? PENDINGMSG_WAITNOPROCESS : PENDINGMSG_WAITDEFPROCESS;
  }

 private:
  DWORD m_nDelay = 0;
  bool m_bRegistered = false;
};

// The calling thread's message filter.
AFX_API COleMessageFilter* AfxOleGetMessageFilter();
