// Late-bound automation clients: COleDispatchDriver holds an IDispatch of
// an automation object and calls its members by dispatch id. A failed call
// throws COleDispatchException when the object raised an automation error
// (DISP_E_EXCEPTION, with its description) and COleException for any other
// failure code.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "afxapi.h"
#include "afxstr.h"

// Automation texts and the program's (ANSI) texts; a null BSTR is an
// empty text. The BSTR is the caller's to free.
AFX_API CString AfxTextFromBstr(BSTR text);
AFX_API BSTR AfxTextToBstr(const char* text);

class AFX_API COleException {
 public:
  explicit COleException(SCODE sc = S_OK) : m_sc(sc) {}
  SCODE m_sc;
};

class AFX_API COleDispatchException {
 public:
  explicit COleDispatchException(const EXCEPINFO& info);
  WORD m_wCode = 0;
  SCODE m_scError = S_OK;
  CString m_strSource;
  CString m_strDescription;
  DWORD m_dwHelpContext = 0;
};

// Parameter and result kinds of InvokeHelper: each parameter a VARTYPE in
// the zero-ended list `params`, taken from the variable arguments as
//   VT_I4            long
//   VT_BSTR          const char*
//   VT_BSTR|VT_BYREF CString* (in and out)
// and the result `vtRet` into `pvRet`: VT_EMPTY (none), VT_I4 (long*),
// VT_BSTR (CString*).
class AFX_API COleDispatchDriver {
 public:
  COleDispatchDriver() = default;
  ~COleDispatchDriver() { ReleaseDispatch(); }
  COleDispatchDriver(const COleDispatchDriver&) = delete;
  COleDispatchDriver& operator=(const COleDispatchDriver&) = delete;

  // A new object of the class, started by COM as it is registered; on
  // failure the code goes to `error`.
  BOOL CreateDispatch(REFCLSID clsid, COleException* error = nullptr);
  // Takes over a reference; released by ReleaseDispatch when `autoRelease`.
  void AttachDispatch(IDispatch* dispatch, BOOL autoRelease = TRUE);
  IDispatch* DetachDispatch();
  void ReleaseDispatch();

  // Throws COleDispatchException or COleException when the call fails.
  void InvokeHelper(DISPID id, WORD flags, VARTYPE vtRet, void* pvRet, const VARTYPE* params, ...);

  IDispatch* m_lpDispatch = nullptr;
  BOOL m_bAutoRelease = TRUE;
};

// Binds the driver to the running object of the class that the Running
// Object Table holds; FALSE (the driver untouched) when none runs.
AFX_API BOOL AfxBindRunningObject(COleDispatchDriver& driver, REFCLSID clsid);
