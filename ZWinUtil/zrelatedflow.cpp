// The finder's workflow steps: the menus an active link's actions set on
// fields, the guides workflow calls (with the active links and filters in
// them that run on the caller's forms), and the distributed transfers a
// filter starts.
#include <cstring>

#include "mbutil.h"
#include "zcontowners.h"
#include "zfcactn.h"
#include "zfccontainer.h"
#include "zfcdistmap.h"
#include "zfcmenu.h"
#include "zfcserver.h"
#include "zrelatedsearch.h"

namespace {

const char kTransferPrefix[] = "Distributed-Transfer";
// A guide called on the caller's own server.
const char kSameServer[] = "@";

bool SharesForm(CZQNameList& forms, CZQNameList& callerForms) {
  for (int i = 0; i < forms.GetCount(); ++i)
    if (callerForms.Contains(forms.GetItem(i)->GetName(), true)) return true;
  return false;
}

// The actions of both branches, if-actions first.
template <class Visit>
bool ForEachAction(WorkflowStructREL& rec, Visit visit) {
  for (CZQActionList* list : {&rec.ifs, &rec.elses})
    for (int i = 0; i < list->GetCount(); ++i)
      if (!visit(*list->GetActionAt(i))) return false;
  return true;
}

}  // namespace

bool CRelatedSearch::ActiveLinkScope(const char* name) {
  ActiveLinkStructREL rec;
  if (!LoadActiveLinkREL(m_server, name, rec, m_list.m_lastError)) return SetError(m_list.m_lastError), true;
  return SetCharacteristicsMenus(rec) && GuidesCalled(rec);
}

bool CRelatedSearch::FilterScope(const char* name) {
  FilterStructREL rec;
  if (!LoadFilterREL(m_server, name, rec, m_list.m_lastError)) return SetError(m_list.m_lastError), true;
  return GuidesCalled(rec) && DistributedTransfers(rec);
}

bool CRelatedSearch::SetCharacteristicsMenus(WorkflowStructREL& rec) {
  return ForEachAction(rec, [&](CZQActionStruct& action) {
    if (action.GetType() != CZQActionStruct::kCharacteristics) return true;
    CZQInternalId field;
    CZQNameType menuName;
    CZQPropList props;
    int32_t focus = 0;
    uint32_t access = 0, option = 0;
    action.GetFieldCharacteristics(field, menuName, props, focus, access, option);
    if (menuName.IsEmpty()) return true;
    CZQMenu menu{CGNString(menuName.GetName())};
    CZQStatusList status;
    // A menu that does not load is left out.
    return !menu.LoadFromServer(m_server, status) || Add(menuName.GetName(), CServerUtil::OBJ_MENU);
  });
}

bool CRelatedSearch::GuidesCalled(WorkflowStructREL& rec) {
  return ForEachAction(rec, [&](CZQActionStruct& action) {
    CZQCallGuideStruct* call = action.GetType() == CZQActionStruct::kCallGuide ? action.GetCallGuide() : nullptr;
    if (!call || !*call->GetGuideName()) return true;
    bool filterGuide = action.IsFilterForm();
    const char* server = call->GetServerName();
    bool here = strcmp(server, kSameServer) == 0 ||
                (filterGuide && mbstricmp(server, m_server.GetHostName()) == 0);
    if (!here) return true;
    OBJECT_TYPE type = filterGuide ? CServerUtil::OBJ_FILTER_GUIDE : CServerUtil::OBJ_AL_GUIDE;
    CRelatedItem item;
    item.Set(call->GetGuideName(), type);
    if (m_list.Find(item) >= 0) return true;
    CZQContainer guide;
    CZQStatusList status;
    if (!guide.LoadFromServer(m_server, call->GetGuideName(), status) || guide.GetOwnerKind() != zcont::kOwnedByForms)
      return true;
    CZQNameList owners;
    guide.GetOwnerNames(owners);
    // A guide of other forms is not the caller's.
    if (!SharesForm(owners, rec.forms)) return true;
    if (!Add(call->GetGuideName(), type)) return false;
    TakeGuideMembers(guide, &rec);
    return true;
  });
}

bool CRelatedSearch::TakeWorkflow(const char* name, OBJECT_TYPE type, WorkflowStructREL* caller) {
  if (caller && strcmp(name, caller->name) == 0) return true;
  CRelatedItem item;
  item.Set(name, type);
  if (m_list.Find(item) >= 0) return true;
  WorkflowStructREL rec;
  bool loaded = type == CServerUtil::OBJ_ACTIVE_LINK ? LoadActiveLinkREL(m_server, name, rec, m_list.m_lastError)
                                                     : LoadFilterREL(m_server, name, rec, m_list.m_lastError);
  if (!loaded) return SetError(m_list.m_lastError), true;
  if (caller && !SharesForm(rec.forms, caller->forms)) return true;
  if (!Add(name, type)) return false;
  if (m_list.m_contentOnly) return true;
  if (type == CServerUtil::OBJ_ACTIVE_LINK) return SetCharacteristicsMenus(rec) && GuidesCalled(rec);
  return GuidesCalled(rec) && DistributedTransfers(rec);
}

bool CRelatedSearch::DistributedTransfers(WorkflowStructREL& rec) {
  return ForEachAction(rec, [&](CZQActionStruct& action) {
    // Other processes are skipped; the transfers after them still count.
    if (action.GetType() != CZQActionStruct::kProcess) return true;
    const CGNString& command = action.GetCommand();
    if (strncmp(command, kTransferPrefix, sizeof(kTransferPrefix) - 1) != 0) return true;
    if (!m_list.m_dsoCallback || !*MappingForm()) return true;
    CGNString text(command);
    CGNString mapping = m_list.m_dsoCallback(text);
    if (mapping.IsEmpty()) return true;
    CZQDistMap map(&m_server, MappingForm());
    ZQStatusList status{};
    if (!map.LoadByName(mapping, status)) return SetApiStatusError(status), true;
    FreeZQStatusList(&status, FALSE);
    return Add(mapping, CServerUtil::OBJ_DIST_MAP);
  });
}
