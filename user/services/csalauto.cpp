// The Automation action (type 14): a COM automation object, made once per
// class id within an action list (the engine keeps it) or again after a
// failed call, gets a chain of method calls with parameters taken from the
// window; the last method's return value and by-reference parameters that
// name fields come back into the window. The consent gate decides before
// an object is made. While the chain runs, a server that rejects or delays
// calls is tried again for at most the profile's "OLE" "CallTimeout".
// A failure stops the action list: every user reads a short error in the
// status list, administrators of the window's server also the details.
#include <objbase.h>

#include "csadapter.h"
#include "csalengine.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "csvalue.h"
#include "cswfconsent.h"
#include "cswfkeyword.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "osoleauto.h"
#include "zfcactn.h"
#include "zfcautomation.h"
#include "zfclist.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"

namespace {

// The OLE message filter of the chain's calls: a call the server rejects
// or keeps busy is tried again until the time-out has passed, then
// cancelled. Registered on the calling thread for the chain only.
class CallTimeoutFilter : public IMessageFilter {
public:
  explicit CallTimeoutFilter(DWORD timeoutMs) : m_timeout(timeoutMs)
  {
    if (FAILED(CoRegisterMessageFilter(this, &m_pPrevious)))
      m_pPrevious = nullptr, m_bRegistered = false;
  }
  ~CallTimeoutFilter()
  {
    if (!m_bRegistered)
      return;
    IMessageFilter* pMine = nullptr;
    CoRegisterMessageFilter(m_pPrevious, &pMine);
  }
  CallTimeoutFilter(const CallTimeoutFilter&) = delete;
  CallTimeoutFilter& operator=(const CallTimeoutFilter&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override
  {
    if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
      *ppv = static_cast<IMessageFilter*>(this);
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override
  {
    return SERVERCALL_ISHANDLED;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD elapsed, DWORD) override
  {
    return elapsed < m_timeout ? 100 : DWORD(-1);
  }
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override { return PENDINGMSG_WAITDEFPROCESS; }

private:
  DWORD m_timeout;
  IMessageFilter* m_pPrevious = nullptr;
  bool m_bRegistered = true;
};

// A by-reference parameter's new value into its field; one that does not
// convert is skipped.
void SetAutomationOutputParameter(void* pRecord)
{
  auto* pContext = static_cast<POINTERPARAMCONTEXT*>(pRecord);
  auto* pWindow = static_cast<CSchemaAdapter*>(pContext->callerObject);
  CZQValueStruct value;
  if (pWindow && ConvertAutomationResult(pContext->value, pContext->valueType, value))
    pWindow->SetFieldValue(uint32_t(pContext->fieldId), value);
}

// Every field and keyword parameter of the chain gets its text from the
// window; a field the window lacks goes as "???".
void FillAutomationParameters(CSchemaAdapter& window, const CZQAutomationStruct& item, COSOLEAutomation& invoker)
{
  CCSSchema* pForm = window.GetSchema();
  for (uint32_t m = 0; m < item.GetMethodCount(); ++m) {
    for (uint32_t p = 0; p < item.GetParmCount(m); ++p) {
      int kind = 0;
      if (!item.GetParmKind(m, p, kind))
        continue;
      CGNString text;
      if (kind == 0) {
        const ZQInternalId id = item.GetParmWord(m, p);
        CCSFieldInstance* pField = pForm ? pForm->FindFieldInstance(id) : nullptr;
        CCSValue* pValue = pField ? pField->GetValue() : nullptr;
        if (!pValue)
          text = "???";
        else
          // The group-list fields name their groups.
          pValue->ToText(text, FieldTypeForFieldId(id, 0) == kFieldTypeReservedChar && pField->GetField() ? pForm
                                                                                                     : nullptr);
      } else {
        GetKeywordText(int(item.GetParmKeyword(m, p)), text, pForm, true, nullptr);
      }
      invoker.SetParamValueText(m, p, text);
    }
  }
}

}  // namespace

bool CActiveLinkEngine::PerformAutomationAction(CZQActiveLink& link, int, CZQActionStruct& action,
                                                CSchemaAdapter& window, CCSFieldInstanceList&, CZQStatusList& status,
                                                CZQCallGuideStruct*)
{
  COSOLEAutomation invoker;
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  if (!invoker.IsAutomationSupported() || !pWorkspace ||
      !pWorkspace->GetCapabilities().Test(WorkflowReachCapability(WorkflowReach::kAutomation))) {
    TraceMessage(IDS_AUTOMATION_NOT_SUPPORTED, 12, false);
    return true;
  }
  CZQAutomationStruct* pItem = action.GetAutomation();
  OSZQAutomationStruct definition{};
  if (!pItem || !pItem->ExportForInvocation(&definition))
    return false;
  invoker.SetOSZQAutoStruct(definition);
  const CGNString clsid = invoker.GetClsID() ? invoker.GetClsID() : "";
  WorkflowConsentRequest request;
  request.reach = WorkflowReach::kAutomation;
  request.server = window.GetServerName();
  request.target = clsid;
  if (CheckWorkflowConsent(pApp, request) != ConsentResult::kAllowed)
    return true;
  FillAutomationParameters(window, *pItem, invoker);
  invoker.FillParamCallBackInfo(&window, &action, SetAutomationOutputParameter);

  const bool bAdmin = IsAdministratorOfWindow(window);
  CGNString title;
  invoker.GetTitle(title);
  auto fail = [&](const CGNString& problem, const CGNString& hint, const CGNString& details) {
    if (bAdmin)
      pApp->ShowErrorWithDetails(title, problem, hint, details, 2);
    CGNString text;
    text.sprintf(GetMessageText(IDS_AUTOMATION_FAILED_BRIEF), link.GetName(), static_cast<const char*>(clsid));
    status.AddEntryWithText(IDS_AUTOMATION_FAILED_BRIEF, ZQRETURN_ERROR, text);
    return false;
  };
  CGNString problem, details, hint;
  IUnknown* pObject = FindAutomationObject(m_automation, clsid);
  if (!pObject) {
    if (!invoker.CreateUnknownPointer(clsid, pObject, problem, details, hint)) {
      TraceMessage(IDS_AUTOMATION_CREATE_FAILED, 11, false, static_cast<const char*>(problem));
      return fail(problem, hint, details);
    }
    AddAutomationObject(m_automation, clsid, pObject);
  }
  CGNString result;
  int resultType = 0;
  bool bInvoked;
  {
    CallTimeoutFilter filter(COSOLEAutomation::GetCallTimeout(pWorkspace->GetUserIniPath()));
    bInvoked = invoker.Invoke(pObject, result, resultType, problem, details, hint) != 0;
  }
  if (!bInvoked) {
    TraceMessage(IDS_AUTOMATION_INVOKE_FAILED, 11, false, static_cast<const char*>(problem));
    ReleaseAutomationObjects();
    return fail(problem, hint, details);
  }
  const ZQInternalId target = pItem->GetResultFieldId();
  if (target == 0)
    return true;
  CZQValueStruct value;
  if (!ConvertAutomationResult(result, resultType, value))
    return fail(GetMessageText(IDS_AUTOMATION_CONVERT_FAILED), GetMessageText(IDS_AUTOMATION_HINT),
                GetMessageText(IDS_AUTOMATION_TYPE_NOT_MAPPED));
  window.SetFieldValue(target, value);
  return true;
}
