// The field pairs of a guide call (see csguide.h): input pairs set fields
// of the guide's window from values of the calling window before the guide
// runs; output pairs set fields of the calling window from the guide's
// window after it completed. A pair that cannot be evaluated or converted
// shows its statuses for the calling window and skips the rest of its
// list; the guide runs (or ends) all the same.
#include "csguide.h"

#include "csadapter.h"
#include "csalengine.h"
#include "csassignlocal.h"
#include "csfldinst.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "zfcassign.h"
#include "zfcschma.h"

namespace {

bool ShowPairFailure(CSchemaAdapter& caller, CZQStatusList& status)
{
  if (CAppAdapter* pApp = caller.GetAppAdapter())
    pApp->ShowStatusList(status, &caller);
  return false;
}

}  // namespace

bool CGuideContext::ApplyInputPairs(CZQFieldAssignList& pairs, CZQServer& server, CSchemaAdapter& caller)
{
  CCSSchema* pCallerForm = caller.GetSchema();
  CActiveLinkEngine* pEngine = GetEngine();
  if (!pCallerForm || pairs.GetCount() == 0)
    return true;
  caller.RefreshFields(0);
  const CZQEntryId entry = pCallerForm->GetCurrentEntry();
  for (int i = 0; i < pairs.GetCount(); ++i) {
    CZQFieldAssignStruct* pPair = pairs.GetFieldAssignAt(i);
    if (!pPair)
      continue;
    CZQStatusList status;
    CZQValueStruct value;
    if (!EvaluateAssignmentLocal(value, pCallerForm->GetFieldInstances(), pPair->GetAssign(), caller, nullptr,
                                 status))
      return ShowPairFailure(caller, status);
    CCSFieldInstance* pTarget = m_pForm ? m_pForm->FindFieldInstance(pPair->GetFieldId()) : nullptr;
    if (!pTarget || !pEngine)
      continue;
    if (!ConvertAssignedValue(*pEngine, caller, *pTarget, pPair->GetFieldId(), &server, pPair->GetAssign(), entry,
                              value, status))
      return ShowPairFailure(caller, status);
    m_pWindow->SetFieldValue(pPair->GetFieldId(), value);
  }
  return true;
}

bool CGuideContext::ApplyOutputPairs(CZQFieldAssignList& pairs, CZQServer& server, CSchemaAdapter& caller)
{
  CCSSchema* pCallerForm = caller.GetSchema();
  CActiveLinkEngine* pEngine = pCallerForm ? pCallerForm->GetActiveLinkEngine() : nullptr;
  CCSFieldInstanceList* pFields = GetFields();
  if (!pEngine || !pFields)
    return true;
  return ReturnAssignedValues(*pEngine, pairs, *pFields, *m_pWindow, caller, &server);
}
