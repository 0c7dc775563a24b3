// The thread's OLE message filter and its registration.
#include "afxole.h"

BOOL COleMessageFilter::SetMessagePendingDelay(DWORD ms) {
  m_nDelay = ms;
  if (!m_bRegistered) {
    IMessageFilter* old = nullptr;
    m_bRegistered = SUCCEEDED(CoRegisterMessageFilter(this, &old));
    if (old) old->Release();
  }
  return m_bRegistered;
}

HRESULT COleMessageFilter::QueryInterface(REFIID iid, void** out) {
  if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
    *out = static_cast<IMessageFilter*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

COleMessageFilter* AfxOleGetMessageFilter() {
  static thread_local COleMessageFilter filter;
  return &filter;
}
