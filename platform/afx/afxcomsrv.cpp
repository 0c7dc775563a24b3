// The lock count, the class object and the server's registry entries.
#include "afxcomsrv.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "afxapp.h"
#include "afxwnd.h"
#include "winhandle.h"

namespace {

LONG g_locks = 0;
BOOL g_bUserCtrl = TRUE;
BOOL g_bClosing = FALSE;

bool SetKeyText(const std::string& key, const char* pszValue)
{
  zq::UniqueHandle<zq::RegKeyTraits> hKey;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, hKey.put(), nullptr) !=
      ERROR_SUCCESS)
    return false;
  return RegSetValueExA(hKey.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(pszValue),
                        DWORD(strlen(pszValue) + 1)) == ERROR_SUCCESS;
}

bool DeleteKeyTree(const std::string& key)
{
  // The tree goes with its key (some systems leave the emptied key).
  const LSTATUS status = RegDeleteTreeA(HKEY_CLASSES_ROOT, key.c_str());
  if (status != ERROR_SUCCESS)
    return status == ERROR_FILE_NOT_FOUND;
  const LSTATUS left = RegDeleteKeyA(HKEY_CLASSES_ROOT, key.c_str());
  return left == ERROR_SUCCESS || left == ERROR_FILE_NOT_FOUND;
}

}  // namespace

void AfxOleLockApp() { InterlockedIncrement(&g_locks); }

void AfxOleUnlockApp()
{
  if (InterlockedDecrement(&g_locks) != 0 || g_bUserCtrl)
    return;
  CWinApp* pApp = AfxGetApp();
  CWnd* pMain = pApp ? pApp->m_pMainWnd : nullptr;
  // Posted: the last release may come in the middle of a call.
  if (pMain && pMain->m_hWnd)
    ::PostMessageA(pMain->m_hWnd, WM_CLOSE, 0, 0);
}

LONG AfxOleGetLockCount() { return g_locks; }
BOOL AfxOleCanExitApp() { return g_locks == 0; }
void AfxOleSetUserCtrl(BOOL bUserCtrl) { g_bUserCtrl = bUserCtrl; }
BOOL AfxOleGetUserCtrl() { return g_bUserCtrl; }
void AfxOleSetAppClosing() { g_bClosing = TRUE; }
BOOL AfxOleIsAppClosing() { return g_bClosing; }

BOOL COleObjectFactory::Register()
{
  if (m_dwCookie)
    return TRUE;
  m_hrRegister = CoRegisterClassObject(m_clsid, this, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &m_dwCookie);
  if (FAILED(m_hrRegister))
    m_dwCookie = 0;
  return SUCCEEDED(m_hrRegister);
}

void COleObjectFactory::Revoke()
{
  if (!m_dwCookie)
    return;
  CoRevokeClassObject(m_dwCookie);
  m_dwCookie = 0;
}

HRESULT COleObjectFactory::QueryInterface(REFIID iid, void** ppv)
{
  if (!ppv)
    return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *ppv = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

HRESULT COleObjectFactory::CreateInstance(IUnknown* pOuter, REFIID iid, void** ppv)
{
  if (!ppv)
    return E_POINTER;
  *ppv = nullptr;
  if (pOuter)
    return CLASS_E_NOAGGREGATION;
  IUnknown* pObject = m_pfnCreate ? m_pfnCreate() : nullptr;
  if (!pObject)
    return E_OUTOFMEMORY;
  const HRESULT hr = pObject->QueryInterface(iid, ppv);
  pObject->Release();
  return hr;
}

HRESULT COleObjectFactory::LockServer(BOOL bLock)
{
  if (bLock)
    AfxOleLockApp();
  else
    AfxOleUnlockApp();
  return S_OK;
}

void AfxOleClassText(REFCLSID clsid, char (&text)[40])
{
  snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", static_cast<unsigned long>(clsid.Data1),
           clsid.Data2, clsid.Data3, clsid.Data4[0], clsid.Data4[1], clsid.Data4[2], clsid.Data4[3], clsid.Data4[4],
           clsid.Data4[5], clsid.Data4[6], clsid.Data4[7]);
}

BOOL AfxOleRegisterServerClass(REFCLSID clsid, const char* pszDescription, const char* const* ppszProgIds,
                               int nProgIds, const char* pszModulePath)
{
  char id[40];
  AfxOleClassText(clsid, id);
  const std::string classKey = std::string("CLSID\\") + id;
  const std::string server = std::string("\"") + pszModulePath + "\"";
  bool ok = SetKeyText(classKey, pszDescription) && SetKeyText(classKey + "\\LocalServer32", server.c_str());
  if (ok && nProgIds > 0)
    ok = SetKeyText(classKey + "\\ProgID", ppszProgIds[0]);
  for (int i = 0; ok && i < nProgIds; ++i)
    ok = SetKeyText(ppszProgIds[i], pszDescription) && SetKeyText(std::string(ppszProgIds[i]) + "\\CLSID", id);
  return ok;
}

BOOL AfxOleUnregisterServerClass(REFCLSID clsid, const char* const* ppszProgIds, int nProgIds)
{
  char id[40];
  AfxOleClassText(clsid, id);
  bool ok = DeleteKeyTree(std::string("CLSID\\") + id);
  for (int i = 0; i < nProgIds; ++i)
    ok = DeleteKeyTree(ppszProgIds[i]) && ok;
  return ok;
}
