// The workflow records the finder reads: one get per object asking only for
// the forms it runs on and, for active links and filters, its actions. The
// connection has no wrapper that reads this little, so the API is called
// directly; everything returned is freed here.
#include <cstring>
#include <new>

#include "mbutil.h"
#include "zfcactn.h"
#include "zfcserver.h"
#include "zrelatedsearch.h"

namespace {

void ResetRecord(WorkflowStructREL& rec, const char* name) {
  memset(rec.name, 0, sizeof(rec.name));
  mbstrncpy(rec.name, name ? name : "", sizeof(rec.name) - 1);
  rec.forms.RemoveAll(true);
  rec.ifs.Free();
  rec.elses.Free();
}

void TakeForms(const ZQWorkflowConnectStruct& connect, CZQNameList& forms) {
  if (connect.type == ZQWORKFLOW_CONN_SCHEMA_LIST && connect.u.schemaList) forms.Assign(*connect.u.schemaList);
}

// The status as text when the call failed (a result above a warning).
bool CallFailed(int rc, ZQStatusList& status, CGNString& lastError) {
  CZQStatusList list;
  list.Assign(status);
  FreeZQStatusList(&status, FALSE);
  if (rc <= ZQRETURN_WARNING) return false;
  list.ToText(lastError);
  return true;
}

bool TakeFilterActions(const ZQFilterActionList& api, CZQActionList& actions) {
  for (uint32_t i = 0; api.items && i < api.numItems; ++i) {
    auto* action = new (std::nothrow) CZQActionStruct(&api.items[i], true);
    if (!action || !actions.AddNoCopy(action)) {
      delete action;
      return false;
    }
  }
  return true;
}

}  // namespace

bool LoadActiveLinkREL(CZQServer& server, const char* name, ActiveLinkStructREL& rec, CGNString& lastError) {
  ResetRecord(rec, name);
  ZQWorkflowConnectStruct connect{};
  ZQActiveLinkActionList ifs{}, elses{};
  ZQStatusList status{};
  int rc = ZQGetActiveLink(server.GetControl(), rec.name, nullptr, &connect, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, &ifs, &elses, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           &status);
  bool ok = !CallFailed(rc, status, lastError);
  if (ok) {
    TakeForms(connect, rec.forms);
    rec.ifs.Assign(ifs);
    rec.elses.Assign(elses);
  }
  FreeZQWorkflowConnectStruct(&connect, FALSE);
  FreeZQActiveLinkActionList(&ifs, FALSE);
  FreeZQActiveLinkActionList(&elses, FALSE);
  return ok;
}

bool LoadFilterREL(CZQServer& server, const char* name, FilterStructREL& rec, CGNString& lastError) {
  ResetRecord(rec, name);
  ZQWorkflowConnectStruct connect{};
  ZQFilterActionList ifs{}, elses{};
  ZQStatusList status{};
  int rc = ZQGetFilter(server.GetControl(), rec.name, nullptr, &connect, nullptr, nullptr, nullptr, &ifs, &elses,
                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  bool ok = !CallFailed(rc, status, lastError);
  if (ok) {
    TakeForms(connect, rec.forms);
    TakeFilterActions(ifs, rec.ifs);
    TakeFilterActions(elses, rec.elses);
  }
  FreeZQWorkflowConnectStruct(&connect, FALSE);
  FreeZQFilterActionList(&ifs, FALSE);
  FreeZQFilterActionList(&elses, FALSE);
  return ok;
}

bool LoadEscalationREL(CZQServer& server, const char* name, EscalationStructREL& rec, CGNString& lastError) {
  memset(rec.name, 0, sizeof(rec.name));
  mbstrncpy(rec.name, name ? name : "", sizeof(rec.name) - 1);
  rec.forms.RemoveAll(true);
  ZQWorkflowConnectStruct connect{};
  ZQStatusList status{};
  int rc = ZQGetEscalation(server.GetControl(), rec.name, nullptr, &connect, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  bool ok = !CallFailed(rc, status, lastError);
  if (ok) TakeForms(connect, rec.forms);
  FreeZQWorkflowConnectStruct(&connect, FALSE);
  return ok;
}
