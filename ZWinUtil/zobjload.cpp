// CServerUtil::LoadObjects: the name lists of the selected kinds from one
// server, through the connection's listings, in a fixed order that stops at
// the first failing list; and the text a picker shows for its error code.
#include "zcontowners.h"
#include "zfccontlist.h"
#include "zfcserver.h"
#include "zobjtypes.h"
#include "zresource.h"

namespace {

enum LoadError {
  kFormsFailed = 1000,
  kActiveLinksFailed = 1002,
  kFiltersFailed = 1003,
  kEscalationsFailed = 1004,
  kMenusFailed = 1005,
  kGroupsFailed = 1006,
  kMappingsFailed = 1007,
  kActiveLinkGuidesFailed = 1008,
  kFilterGuidesFailed = 1009,
  kApplicationsFailed = 1010,
  kPackingListsFailed = 1011,
  kPoolsFailed = 1012,
  kWebServicesFailed = 1013,
};

// Every form kind the server's version has.
const int kAllFormKinds = 6;
// The summary attributes of the container lists.
const uint32_t kListAttributes = 1;

bool AppendContainers(CZQServer& server, uint32_t kind, bool bRefresh, const ZQContainerOwnerObjList& owners,
                      CZQNameList& names) {
  CZQContainerInfoList found;
  if (!server.GetListContainerCached(found, kind, kListAttributes, &owners, 0, bRefresh)) return false;
  for (int i = 0; i < found.GetCount(); ++i) {
    CZQNameType name(found.GetItem(i)->GetName());
    names.Add(&name);
  }
  return true;
}

}  // namespace

int CServerUtil::LoadObjects(CZQServer* server, unsigned mask) {
  m_loaded = 0;
  for (CZQNameList& list : m_lists) list.RemoveAll(true);
  FreeExtensionLists();
  if (!server) return kFormsFailed;
  CZQServer& srv = *server;
  bool bSubAdmin = srv.IsSubAdministrator();

  if (IsSelected(mask, OBJ_FORM)) {
    CZQError error;
    if (!srv.GetListSchema(m_lists[OBJ_FORM], kAllFormKinds, error, true, bSubAdmin, bSubAdmin, 0, true))
      return kFormsFailed;
    SetLoaded(OBJ_FORM);
  }
  if (IsSelected(mask, OBJ_FORM_DATA) && srv.GetMajorVersion() > 5) SetLoaded(OBJ_FORM_DATA);
  if (IsSelected(mask, OBJ_ACTIVE_LINK)) {
    bool bOk = bSubAdmin ? srv.GetListActiveLinkForForms(m_lists[OBJ_ACTIVE_LINK], m_lists[OBJ_FORM], 0, false)
                         : srv.GetListActiveLink(m_lists[OBJ_ACTIVE_LINK], nullptr, 0, false);
    if (!bOk) return kActiveLinksFailed;
    SetLoaded(OBJ_ACTIVE_LINK);
  }
  if (IsSelected(mask, OBJ_FILTER)) {
    if (!srv.GetListFilter(m_lists[OBJ_FILTER], nullptr, 0, false)) return kFiltersFailed;
    SetLoaded(OBJ_FILTER);
  }
  if (IsSelected(mask, OBJ_ESCALATION)) {
    if (!srv.GetListEscalation(m_lists[OBJ_ESCALATION], nullptr, 0, false)) return kEscalationsFailed;
    SetLoaded(OBJ_ESCALATION);
  }
  if (IsSelected(mask, OBJ_MENU)) {
    if (!srv.GetListCharMenu(m_lists[OBJ_MENU], nullptr, nullptr, 0, false)) return kMenusFailed;
    SetLoaded(OBJ_MENU);
  }
  if (IsSelected(mask, OBJ_GROUP)) {
    CGNStringList* pNames = nullptr;
    // The special groups stay; the administrator groups 1 and 5 do not.
    if (!srv.GetGroupNames(pNames, true, false, true, false, false, false) || !pNames) return kGroupsFailed;
    const CGNString customize("Customize");
    for (int i = 0; i < pNames->GetCount(); ++i) {
      const CGNString& name = *pNames->GetItem(i);
      if (name.Collate(customize) == 0) continue;
      CZQNameType item(name);
      m_lists[OBJ_GROUP].Add(&item);
    }
    SetLoaded(OBJ_GROUP);
  }
  const char* mappingForm = nullptr;
  bool bMappingForm = (IsSelected(mask, OBJ_DIST_MAP) || IsSelected(mask, OBJ_DIST_POOL)) &&
                      (mappingForm = srv.GetDistributedMappingFormName()) != nullptr && *mappingForm;
  if (IsSelected(mask, OBJ_DIST_MAP) && bMappingForm) {
    // A sub-administrator may not read the mapping form: no mappings then.
    if (!srv.GetDistributedMappingNames(m_lists[OBJ_DIST_MAP], false) && !bSubAdmin) return kMappingsFailed;
    SetLoaded(OBJ_DIST_MAP);
  }
  if (IsSelected(mask, OBJ_DIST_POOL) && bMappingForm && srv.IsDistributedPoolAvailable()) {
    if (!srv.GetDistributedPoolNames(m_lists[OBJ_DIST_POOL], false) && !bSubAdmin) return kPoolsFailed;
    SetLoaded(OBJ_DIST_POOL);
  }
  if (srv.GetMajorVersion() > 3) return LoadContainers(srv, mask);
  return 0;
}

int CServerUtil::LoadContainers(CZQServer& srv, unsigned mask) {
  // Every container: the request the connection keeps an answer to.
  ZContainerOwnerFilter owners(zcont::kOwnerAll, nullptr);
  const struct {
    OBJECT_TYPE type;
    uint32_t kind;
    bool bRefresh;
    int error;
  } kKinds[] = {
      {OBJ_AL_GUIDE, zcont::kGuideKind, false, kActiveLinkGuidesFailed},
      {OBJ_FILTER_GUIDE, zcont::kFilterGuideKind, false, kFilterGuidesFailed},
      {OBJ_APPLICATION, zcont::kApplicationKind, false, kApplicationsFailed},
      {OBJ_PACKING_LIST, zcont::kPackingListKind, true, kPackingListsFailed},
      {OBJ_WEB_SERVICE, zcont::kWebServiceKind, true, kWebServicesFailed},
  };
  for (const auto& k : kKinds) {
    if (!IsSelected(mask, k.type)) continue;
    if (k.type == OBJ_PACKING_LIST && !srv.IsAtLeastVersion45()) continue;
    if (k.type == OBJ_WEB_SERVICE && !srv.IsAtLeastVersion51()) continue;
    if (!AppendContainers(srv, k.kind, k.bRefresh, owners.list, m_lists[k.type])) return k.error;
    SetLoaded(k.type);
  }
  if (!IsSelected(mask, OBJ_EXTENSION)) return 0;
  int count = int(m_extCodes.GetCount());
  if (m_owner && count > 0) {
    m_extLists = new CZQNameList[size_t(count)];
    m_extListCount = count;
    int i = 0;
    for (POSITION pos = m_extCodes.GetHeadPosition(); pos; ++i) {
      unsigned long code = m_extCodes.GetNext(pos);
      m_owner->GetServerObjectNameList(srv.GetServerName(), code, m_extLists[i]);
    }
  }
  SetLoaded(OBJ_EXTENSION);
  return 0;
}

CString CServerUtil::FormatLoadError(CZQServer& server, int code) {
  CString text;
  if (server.GetStatusList().GetCount() > 0) {
    CGNString status;
    server.GetStatusList().ToText(status);
    status.ServerFormat();
    text = static_cast<const char*>(status);
  }
  UINT id = GetLoadErrorMessageId(code);
  CString message = id ? ZResource(nullptr, FALSE).LoadString(id) : CString();
  if (!message.IsEmpty()) text += message + static_cast<const char*>(server.GetHostName()) + ".";
  return text;
}
