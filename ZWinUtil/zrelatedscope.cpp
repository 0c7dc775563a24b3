// The scopes of forms and containers: what belongs with a form (join
// members, archive forms, its workflow, the menus its fields and searches
// use, the mappings that move it, the guides and web services it owns), the
// members of guides, applications and packing lists.
#include <cstring>
#include <memory>

#include "mbutil.h"
#include "zcontowners.h"
#include "zfccontainer.h"
#include "zfccontlist.h"
#include "zfcdistmap.h"
#include "zfcform.h"
#include "zfcmenu.h"
#include "zfcpack.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zobjres.h"
#include "zrelatedsearch.h"

namespace {

const uint32_t kDataFields = 1;
// The summary attributes of a form's container lists.
const uint32_t kOwnedAttributes = 1024;

}  // namespace

bool CRelatedSearch::FormScope(const char* form) {
  Status(IDS_ZWUTL_REL_FORM, form);
  // A join's members belong with it whatever the depth asked.
  CZQSchema schema;
  schema.m_name.SetName(form);
  CZQStatusList status;
  if (!schema.LoadFromServer(m_server, status)) {
    CGNString text;
    status.ToText(text);
    SetError(text);
  } else if (schema.IsJoinForm()) {
    CGNString members[2];
    schema.GetJoinMembers(members[0], members[1]);
    for (const CGNString& member : members) {
      bool added = false;
      if (member.IsEmpty()) continue;
      if (!Add(member, CServerUtil::OBJ_FORM, &added)) return false;
      if (added && !FormScope(member)) return false;
    }
  }
  return ArchiveFormsOf(form) && FormWorkflow(form) && FormMenus(form) && FormMappings(form) &&
         FormContainers(form);
}

bool CRelatedSearch::FormWorkflow(const char* form) {
  const struct {
    UINT kind;
    OBJECT_TYPE type;
    bool (CZQServer::*list)(CZQNameList&, const char*, ZQTimestamp, bool);
  } kLists[] = {
      {IDS_ZWUTL_REL_FILTERS, CServerUtil::OBJ_FILTER, &CZQServer::GetListFilter},
      {IDS_ZWUTL_REL_ESCALATIONS, CServerUtil::OBJ_ESCALATION, &CZQServer::GetListEscalation},
      {IDS_ZWUTL_REL_ACTIVELINKS, CServerUtil::OBJ_ACTIVE_LINK, &CZQServer::GetListActiveLink},
  };
  for (const auto& l : kLists) {
    Searching(l.kind, form);
    CZQNameList names;
    if (!(m_server.*l.list)(names, form, 0, true)) {
      SetServerStatusError();
      continue;
    }
    for (int i = 0; i < names.GetCount(); ++i)
      if (!Add(names.GetItem(i)->GetName(), l.type)) return false;
    if (l.type != CServerUtil::OBJ_ACTIVE_LINK) continue;
    // The menus the form's active links put on its fields.
    for (int i = 0; i < names.GetCount(); ++i) {
      ActiveLinkStructREL rec;
      if (!LoadActiveLinkREL(m_server, names.GetItem(i)->GetName(), rec, m_list.m_lastError)) {
        SetError(m_list.m_lastError);
        return false;
      }
      if (!SetCharacteristicsMenus(rec)) return false;
    }
  }
  return true;
}

bool CRelatedSearch::FormMenus(const char* form) {
  Searching(IDS_ZWUTL_REL_MENUS, form);
  CZQInternalIdList ids;
  if (m_server.GetListField(CZQNameType(form), ids, kDataFields, 0)) {
    for (int i = 0; i < ids.GetCount(); ++i) {
      CZQStatusList status;
      std::unique_ptr<CZQBaseField> field(
          GetFieldFromServer(form, ids.GetItem(i)->GetId(), m_server, status, nullptr, false, false, false));
      if (!field) {
        CGNString text;
        status.ToText(text);
        SetError(text);
        continue;
      }
      CGNString menuName;
      CZQDataField* data = field->AsDataField();
      if (field->GetDataType() != ZQDATA_TYPE_CHAR || !data || !data->GetCharMenuName(menuName) ||
          menuName.IsEmpty())
        continue;
      CZQMenu menu(menuName);
      CZQStatusList menuStatus;
      if (menu.LoadFromServer(m_server, menuStatus) && !Add(menuName, CServerUtil::OBJ_MENU)) return false;
    }
  }
  // Search menus that list the form's entries.
  CZQNameList menus;
  if (!m_server.GetListCharMenu(menus, nullptr, nullptr, 0, true)) return SetServerStatusError(), false;
  for (int i = 0; i < menus.GetCount(); ++i) {
    CZQMenu menu{CGNString(menus.GetItem(i)->GetName())};
    CZQStatusList status;
    if (!menu.LoadFromServer(m_server, status)) {
      CGNString text;
      status.ToText(text);
      SetError(text);
      continue;
    }
    CZQNameType queried;
    if (menu.GetQueryFormName(queried) && strcmp(queried.GetName(), form) == 0 &&
        !Add(menu.GetName(), CServerUtil::OBJ_MENU))
      return false;
  }
  return true;
}

bool CRelatedSearch::FormMappings(const char* form) {
  if (!m_list.m_mappings || !*MappingForm()) return true;
  Searching(IDS_ZWUTL_REL_DISTMAPS, form);
  CZQNameList names;
  if (!m_server.GetDistributedMappingNames(names, true)) return SetServerStatusError(), false;
  for (int i = 0; i < names.GetCount(); ++i) {
    CGNString name;
    CGNString(names.GetItem(i)->GetName()).RightTrim(name);
    CZQDistMap map(&m_server, MappingForm());
    ZQStatusList status{};
    if (!map.LoadByName(name, status)) {
      SetApiStatusError(status);
      continue;
    }
    FreeZQStatusList(&status, FALSE);
    bool source = mbstricmp(form, map.GetFromSchema()) == 0 && IsSearchedServer(map.GetFromServer());
    bool target = mbstricmp(form, map.GetToSchema()) == 0 && IsSearchedServer(map.GetToServer());
    if ((source || target) && !Add(name, CServerUtil::OBJ_DIST_MAP)) return false;
  }
  return true;
}

bool CRelatedSearch::FormContainers(const char* form) {
  if (m_server.GetMajorVersion() <= 3) return true;
  // Each guide kind is listed by its own container kind, so an active link
  // guide is never taken for a filter guide.
  const struct {
    UINT kind;
    uint32_t containerKind;
    OBJECT_TYPE type;
  } kKinds[] = {
      {IDS_ZWUTL_REL_ALGUIDES, zcont::kGuideKind, CServerUtil::OBJ_AL_GUIDE},
      {IDS_ZWUTL_REL_FILTERGUIDES, zcont::kFilterGuideKind, CServerUtil::OBJ_FILTER_GUIDE},
      {IDS_ZWUTL_REL_WEBSERVICES, zcont::kWebServiceKind, CServerUtil::OBJ_WEB_SERVICE},
  };
  ZContainerOwnerFilter owners(zcont::kOwnedByForms, form);
  for (const auto& k : kKinds) {
    if (k.type == CServerUtil::OBJ_WEB_SERVICE && !m_server.IsAtLeastVersion51()) continue;
    Searching(k.kind, form);
    CZQContainerInfoList found;
    // A failed list adds nothing and is no error.
    if (!m_server.GetListContainerCached(found, k.containerKind, kOwnedAttributes, &owners.list, 0, true)) continue;
    for (int i = 0; i < found.GetCount(); ++i)
      if (!Add(found.GetItem(i)->GetName(), k.type)) return false;
  }
  return true;
}

bool CRelatedSearch::GuideScope(const char* name) {
  CZQContainer guide;
  CZQStatusList status;
  if (guide.LoadFromServer(m_server, name, status)) TakeGuideMembers(guide, nullptr);
  return true;
}

bool CRelatedSearch::ApplicationForms(const char* name, bool recurse) {
  CZQContainer application;
  CZQStatusList status;
  if (!application.LoadFromServer(m_server, name, status)) return true;
  CZQReferenceList& refs = application.GetReferenceList();
  for (int i = 0; i < refs.GetCount(); ++i) {
    if (refs.GetItem(i)->GetType() != zcont::kReferenceForm) continue;
    const char* form = refs.GetItem(i)->GetObjectName();
    if (!(recurse ? AddAndRecurse(form, CServerUtil::OBJ_FORM) : Add(form, CServerUtil::OBJ_FORM))) return false;
  }
  return true;
}

bool CRelatedSearch::PackingListMembers(const char* name, bool recurse) {
  if (m_server.GetMajorVersion() <= 3) return true;
  CZQPackingList packingList;
  CZQStatusList status;
  if (!packingList.Load(m_server, name, status)) {
    CGNString text;
    status.ToText(text);
    SetError(text);
    return true;
  }
  CZQNameList members[CZQPackingList::kContentLists];
  packingList.GetContents(members);
  for (int type = 0; type < CZQPackingList::kContentLists; ++type)
    for (int i = 0; i < members[type].GetCount(); ++i) {
      const char* member = members[type].GetItem(i)->GetName();
      if (!(recurse ? AddAndRecurse(member, type) : Add(member, type))) return false;
    }
  return true;
}

void CRelatedSearch::TakeGuideMembers(CZQContainer& guide, WorkflowStructREL* caller) {
  CZQReferenceList& refs = guide.GetReferenceList();
  for (int i = 0; i < refs.GetCount(); ++i) {
    uint32_t type = refs.GetItem(i)->GetType();
    OBJECT_TYPE taken = type == zcont::kReferenceActiveLink ? CServerUtil::OBJ_ACTIVE_LINK
                        : type == zcont::kReferenceFilter   ? CServerUtil::OBJ_FILTER
                                                     : CServerUtil::OBJ_UNKNOWN;
    // A failure ends the walk over the members, not the search.
    if (taken != CServerUtil::OBJ_UNKNOWN && !TakeWorkflow(refs.GetItem(i)->GetObjectName(), taken, caller)) return;
  }
}
