// The local automation server side of a program: the lock count that keeps
// a program started by COM alive while a client holds one of its objects,
// the class object COM asks for new objects, and the registry entries under
// HKEY_CLASSES_ROOT by which COM finds and starts the program.
//
// One apartment (the user-interface thread) serves every object; nothing
// here is thread-safe beyond the interlocked count.
#pragma once

#include <windows.h>
#include <objbase.h>

#include "afxapi.h"

// Every live object of a client and every LockServer(TRUE) holds one lock.
// While one is held the program may not end: closing the main window then
// hides it and marks the program closing, and its objects refuse further
// work. When the count falls to 0 and the user has no control of the
// program (started by COM and never handed over, or closed while held),
// the main window is closed, which ends the program.
AFX_API void AfxOleLockApp();
AFX_API void AfxOleUnlockApp();
AFX_API LONG AfxOleGetLockCount();
AFX_API BOOL AfxOleCanExitApp();
// Whether the user controls the program (TRUE unless set otherwise).
AFX_API void AfxOleSetUserCtrl(BOOL bUserCtrl);
AFX_API BOOL AfxOleGetUserCtrl();
// The main window was closed (or the program is ending) while clients
// still held objects.
AFX_API void AfxOleSetAppClosing();
AFX_API BOOL AfxOleIsAppClosing();

// A new object of the class with one reference, or null.
using AfxCreateObjectProc = IUnknown* (*)();

// The class object of one class. Registered as multiple-use, so every
// client of the running program gets its objects from this one process.
class AFX_API COleObjectFactory : public IClassFactory {
 public:
  COleObjectFactory(REFCLSID clsid, AfxCreateObjectProc pfnCreate) : m_clsid(clsid), m_pfnCreate(pfnCreate) {}
  COleObjectFactory(const COleObjectFactory&) = delete;
  COleObjectFactory& operator=(const COleObjectFactory&) = delete;
  ~COleObjectFactory() { Revoke(); }

  // Hands the class object to COM for other processes; false on failure,
  // COM's result kept for GetRegisterResult.
  BOOL Register();
  void Revoke();
  BOOL IsRegistered() const { return m_dwCookie != 0; }
  HRESULT GetRegisterResult() const { return m_hrRegister; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }  // lives as long as the program
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pOuter, REFIID iid, void** ppv) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL bLock) override;

 private:
  CLSID m_clsid;
  AfxCreateObjectProc m_pfnCreate;
  DWORD m_dwCookie = 0;
  HRESULT m_hrRegister = S_OK;
};

// The class as a local server of the program at the path: under
// HKEY_CLASSES_ROOT, "CLSID\{clsid}" with the description, its
// "LocalServer32" (the path in double quotes, so that a path with blanks
// cannot be read as another program followed by arguments) and "ProgID"
// (the first identifier), and each program identifier with the
// description and its "CLSID". False when a key cannot be written; what
// was written stays for the caller's unregister.
AFX_API BOOL AfxOleRegisterServerClass(REFCLSID clsid, const char* pszDescription, const char* const* ppszProgIds,
                                       int nProgIds, const char* pszModulePath);
// Removes the class key and the program identifiers' keys; missing keys
// are no failure.
AFX_API BOOL AfxOleUnregisterServerClass(REFCLSID clsid, const char* const* ppszProgIds, int nProgIds);
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" of the class.
AFX_API void AfxOleClassText(REFCLSID clsid, char (&text)[40]);
