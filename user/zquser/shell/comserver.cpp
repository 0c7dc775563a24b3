// Registration, start-up and exit of the automation server.
#include "comserver.h"

#include <oleauto.h>

#include <vector>

#include "afxapp.h"
#include "afxcomsrv.h"
#include "afxmod.h"
#include "afxstr.h"
#include "comappobj.h"
#include "comres.h"

const CLSID CLSID_CCOMAppObj = {0x85f0ee5b, 0x7422, 0x483a, {0x90, 0xe7, 0x54, 0xf1, 0xfb, 0xe7, 0xcf, 0x8c}};
const char* const kComProgIds[2] = {"VUZevavo.Vida", "Zorvic.User"};

namespace {

constexpr char kComDescription[] = "CCOMAppObj Class";

IUnknown* NewClientAppObj() { return static_cast<IDispatch*>(new CCOMAppObj(true)); }

COleObjectFactory g_appFactory(CLSID_CCOMAppObj, &NewClientAppObj);
CCOMAppObj* g_pRunningObject = nullptr;
DWORD g_dwRunningCookie = 0;

bool IsSwitch(const CString& arg, const char* pszName)
{
  return arg.GetLength() > 1 && (arg[0] == '-' || arg[0] == '/') &&
         lstrcmpiA(static_cast<const char*>(arg) + 1, pszName) == 0;
}

void Say(UINT nText, bool bSilent, UINT nIcon)
{
  if (bSilent)
    return;
  CString text;
  text.LoadString(nText);
  AfxMessageBox(text, MB_OK | nIcon);
}

}  // namespace

ComRegistrationSwitch ParseComRegistrationSwitch(const char* pszCommandLine)
{
  ComRegistrationSwitch result;
  const std::vector<CString> args = AfxSplitCommandLine(pszCommandLine);
  for (size_t i = 0; i < args.size(); ++i) {
    if (IsSwitch(args[i], "RegServer"))
      result.action = ComRegistrationSwitch::kRegister;
    else if (IsSwitch(args[i], "UnRegServer"))
      result.action = ComRegistrationSwitch::kUnregister;
    else
      continue;
    if (i + 1 < args.size()) {
      const CString& next = args[i + 1];
      result.bSilent = lstrcmpiA(next, "s") == 0 || IsSwitch(next, "s");
    }
    break;
  }
  return result;
}

bool RegisterComServer(const char* pszModulePath, bool bSilent)
{
  const bool ok = AfxOleRegisterServerClass(CLSID_CCOMAppObj, kComDescription, kComProgIds, 2, pszModulePath) != FALSE;
  Say(ok ? IDS_COM_REGISTERED : IDS_COM_REGISTER_FAILED, bSilent, ok ? MB_ICONINFORMATION : MB_ICONERROR);
  return ok;
}

bool UnregisterComServer(bool bSilent)
{
  const bool ok = AfxOleUnregisterServerClass(CLSID_CCOMAppObj, kComProgIds, 2) != FALSE;
  Say(ok ? IDS_COM_UNREGISTERED : IDS_COM_REGISTER_FAILED, bSilent, ok ? MB_ICONINFORMATION : MB_ICONERROR);
  return ok;
}

bool StartComServer(bool bAutomation)
{
  if (bAutomation)
    AfxOleSetUserCtrl(FALSE);
  return g_appFactory.Register() != FALSE;
}

bool RegisterRunningAppObject()
{
  if (g_pRunningObject)
    return true;
  // The program's own object holds no lock: it must not keep the program
  // alive.
  g_pRunningObject = new CCOMAppObj(false);
  if (FAILED(RegisterActiveObject(static_cast<IDispatch*>(g_pRunningObject), CLSID_CCOMAppObj, ACTIVEOBJECT_WEAK,
                                  &g_dwRunningCookie))) {
    g_dwRunningCookie = 0;
    return false;
  }
  return true;
}

void StopComServer()
{
  AfxOleSetAppClosing();
  if (g_dwRunningCookie) {
    RevokeActiveObject(g_dwRunningCookie, nullptr);
    g_dwRunningCookie = 0;
  }
  if (g_pRunningObject) {
    g_pRunningObject->Release();
    g_pRunningObject = nullptr;
  }
  g_appFactory.Revoke();
}
