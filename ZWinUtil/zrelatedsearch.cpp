// The finder's searches: the two walks over the list, the forms each kind
// of object runs on or names, adding objects once, and the texts sent to
// the caller. The scopes of the kinds are in zrelatedscope.cpp, the
// workflow steps in zrelatedflow.cpp.
#include <cstring>

#include "mbutil.h"
#include "oskeepawake.h"
#include "zcontowners.h"
#include "zfccontainer.h"
#include "zfcdistmap.h"
#include "zfcserver.h"
#include "zobjres.h"
#include "zrelatedsearch.h"
#include "zresource.h"

namespace {

// Archive settings: the archive goes to a form.
const uint32_t kArchiveToForm = 1;

}  // namespace

// ---- the list's searches ----

int CRelatedObjects::GetRelatedItems(CZQServer* server, int mappings, CString* error) {
  if (!server) return 0;
  // The all-related search always goes deep, whatever a contents search
  // left behind.
  m_contentOnly = 0;
  CRelatedSearch::Begin(*this, server, mappings, error);
  return CRelatedSearch(*this).WalkAll() ? 1 : 0;
}

int CRelatedObjects::GetScopeRelatedItems(CZQServer* server, int mappings, CString* error, int contentOnly) {
  if (!server) return 0;
  m_contentOnly = contentOnly;
  CRelatedSearch::Begin(*this, server, mappings, error);
  return CRelatedSearch(*this).WalkScopes() ? 1 : 0;
}

int CRelatedObjects::GetScopeRelatedInfo(CRelatedItem& item) {
  if (!m_server) return 0;
  int i = Find(item);
  if (i < 0) return 0;
  return CRelatedSearch(*this).Scope(*GetItem(i)) ? 1 : 0;
}

// ---- the walks ----

CRelatedSearch::CRelatedSearch(CRelatedObjects& list) : m_list(list), m_server(*list.m_server) {}

void CRelatedSearch::Begin(CRelatedObjects& list, CZQServer* server, int mappings, CString* error) {
  list.m_server = server;
  list.m_mappings = mappings;
  list.m_error = error;
  if (error) *error = CString();
  list.m_lastError.Empty();
  if (!list.m_statusCallback) return;
  CString text = ZResource(nullptr, FALSE).LoadString(IDS_ZWUTL_REL_GETTING);
  list.m_statusCallback(text);
}

bool CRelatedSearch::WalkAll() {
  OSKeepAwake awake(1);
  // What each kind gets: its status text, the forms it names and its scope.
  static const struct {
    unsigned long type;
    UINT status;
    bool scope;
  } kSteps[] = {
      {CServerUtil::OBJ_ACTIVE_LINK, IDS_ZWUTL_REL_ACTIVELINK, true},
      {CServerUtil::OBJ_FILTER, IDS_ZWUTL_REL_FILTER, true},
      {CServerUtil::OBJ_ESCALATION, IDS_ZWUTL_REL_ESCALATION, false},
      {CServerUtil::OBJ_AL_GUIDE, IDS_ZWUTL_REL_ALGUIDE, true},
      {CServerUtil::OBJ_FILTER_GUIDE, IDS_ZWUTL_REL_FILTERGUIDE, true},
      {CServerUtil::OBJ_APPLICATION, IDS_ZWUTL_REL_APPLICATION, false},
      {CServerUtil::OBJ_DIST_MAP, IDS_ZWUTL_REL_DISTMAP, false},
      {CServerUtil::OBJ_WEB_SERVICE, IDS_ZWUTL_REL_WEBSERVICE, false},
  };
  bool ok = true;
  // Objects added on the way are walked too.
  for (int i = 0; ok && i < m_list.GetCount(); ++i) {
    const CRelatedItem item = *m_list.GetItem(i);
    const char* name = item.GetName();
    if (item.GetType() == CServerUtil::OBJ_FORM) {
      ok = FormScope(name);
      continue;
    }
    if (item.GetType() == CServerUtil::OBJ_PACKING_LIST) {
      Status(IDS_ZWUTL_REL_PACKINGLIST, name);
      ok = PackingListMembers(name, false);
      continue;
    }
    if (item.GetType() == CServerUtil::OBJ_DIST_MAP && !m_list.m_mappings) continue;
    for (const auto& step : kSteps) {
      if (step.type != item.GetType()) continue;
      Status(step.status, name);
      ok = FormsOf(item) && (!step.scope || Scope(item));
    }
  }
  ClearStatus();
  return ok;
}

bool CRelatedSearch::WalkScopes() {
  OSKeepAwake awake(1);
  static const struct {
    unsigned long type;
    UINT status;
  } kSent[] = {
      {CServerUtil::OBJ_ACTIVE_LINK, IDS_ZWUTL_REL_ACTIVELINK},
      {CServerUtil::OBJ_FILTER, IDS_ZWUTL_REL_FILTER},
      {CServerUtil::OBJ_ESCALATION, IDS_ZWUTL_REL_ESCALATION},
      {CServerUtil::OBJ_AL_GUIDE, IDS_ZWUTL_REL_ALGUIDE},
      {CServerUtil::OBJ_FILTER_GUIDE, IDS_ZWUTL_REL_FILTERGUIDE},
      {CServerUtil::OBJ_APPLICATION, IDS_ZWUTL_REL_APPLICATION},
      {CServerUtil::OBJ_PACKING_LIST, IDS_ZWUTL_REL_PACKINGLIST},
  };
  bool ok = true;
  // Only the entries there at the start.
  const int count = m_list.GetCount();
  for (int i = 0; ok && i < count; ++i) {
    const CRelatedItem item = *m_list.GetItem(i);
    for (const auto& s : kSent)
      if (s.type == item.GetType()) Status(s.status, item.GetName());
    ok = Scope(item);
  }
  ClearStatus();
  return ok;
}

bool CRelatedSearch::Scope(const CRelatedItem& item) {
  const char* name = item.GetName();
  switch (item.GetType()) {
    case CServerUtil::OBJ_FORM:
      return FormScope(name);
    case CServerUtil::OBJ_ACTIVE_LINK:
      return ActiveLinkScope(name);
    case CServerUtil::OBJ_FILTER:
      return FilterScope(name);
    case CServerUtil::OBJ_AL_GUIDE:
    case CServerUtil::OBJ_FILTER_GUIDE:
      return GuideScope(name);
    case CServerUtil::OBJ_APPLICATION:
      return ApplicationForms(name, true);
    case CServerUtil::OBJ_PACKING_LIST:
      return PackingListMembers(name, true);
    default:
      return true;
  }
}

// ---- adding ----

bool CRelatedSearch::Add(const char* name, unsigned long type, bool* added) {
  if (added) *added = false;
  CRelatedItem item;
  item.Set(name, type);
  if (m_list.Find(item) >= 0) return true;
  if (!m_list.AddItem(item)) {
    SetError(CGNString(ZResource(nullptr, FALSE).LoadString(IDS_ZWUTL_REL_INTERNAL)));
    return false;
  }
  if (added) *added = true;
  return true;
}

bool CRelatedSearch::AddAndRecurse(const char* name, unsigned long type) {
  bool added = false;
  if (!Add(name, type, &added)) return false;
  if (!added || m_list.m_contentOnly) return true;
  CRelatedItem item;
  item.Set(name, type);
  return Scope(item);
}

// ---- the forms of an object ----

bool CRelatedSearch::FormsOf(const CRelatedItem& item) {
  const char* name = item.GetName();
  switch (item.GetType()) {
    case CServerUtil::OBJ_FORM:
      return ArchiveFormsOf(name);
    case CServerUtil::OBJ_ACTIVE_LINK:
    case CServerUtil::OBJ_FILTER: {
      WorkflowStructREL rec;
      bool loaded = item.GetType() == CServerUtil::OBJ_ACTIVE_LINK
                        ? LoadActiveLinkREL(m_server, name, rec, m_list.m_lastError)
                        : LoadFilterREL(m_server, name, rec, m_list.m_lastError);
      if (!loaded) return SetError(m_list.m_lastError), true;
      for (int i = 0; i < rec.forms.GetCount(); ++i)
        if (!Add(rec.forms.GetItem(i)->GetName(), CServerUtil::OBJ_FORM)) return false;
      return true;
    }
    case CServerUtil::OBJ_ESCALATION: {
      EscalationStructREL rec;
      if (!LoadEscalationREL(m_server, name, rec, m_list.m_lastError)) return SetError(m_list.m_lastError), true;
      for (int i = 0; i < rec.forms.GetCount(); ++i)
        if (!Add(rec.forms.GetItem(i)->GetName(), CServerUtil::OBJ_FORM)) return false;
      return true;
    }
    case CServerUtil::OBJ_AL_GUIDE:
    case CServerUtil::OBJ_FILTER_GUIDE:
    case CServerUtil::OBJ_WEB_SERVICE: {
      CZQContainer container;
      CZQStatusList status;
      if (!container.LoadFromServer(m_server, name, status)) return true;
      const char* owner = container.GetOwnerCount() > 0 ? container.GetOwnerName(0) : nullptr;
      if (container.GetOwnerKind() == zcont::kOwnedByForms && owner && *owner) return Add(owner, CServerUtil::OBJ_FORM);
      return true;
    }
    case CServerUtil::OBJ_APPLICATION:
      return ApplicationForms(name, false);
    case CServerUtil::OBJ_DIST_MAP:
      return MappingForms(name);
    default:
      return true;
  }
}

bool CRelatedSearch::ArchiveFormsOf(const char* form) {
  ZQArchiveInfoStruct archive{};
  ZQStatusList status{};
  int rc = ZQGetSchema(m_server.GetControl(), form, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       &archive, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  FreeZQStatusList(&status, FALSE);
  bool ok = true;
  // A form without archive settings, or one the user cannot read, has none.
  if (rc <= ZQRETURN_WARNING) {
    if ((archive.archiveType & kArchiveToForm) && archive.u.formName[0])
      ok = Add(archive.u.formName, CServerUtil::OBJ_FORM);
    if (ok && archive.archiveFrom[0]) ok = Add(archive.archiveFrom, CServerUtil::OBJ_FORM);
  }
  FreeZQArchiveInfoStruct(&archive, FALSE);
  return ok;
}

bool CRelatedSearch::MappingForms(const char* mapping) {
  const char* form = MappingForm();
  if (!*form) return true;
  CZQDistMap map(&m_server, form);
  ZQStatusList status{};
  if (!map.LoadByName(mapping, status)) return SetApiStatusError(status), true;
  FreeZQStatusList(&status, FALSE);
  if (IsSearchedServer(map.GetFromServer()) && !Add(map.GetFromSchema(), CServerUtil::OBJ_FORM)) return false;
  if (IsSearchedServer(map.GetToServer()) && !Add(map.GetToSchema(), CServerUtil::OBJ_FORM)) return false;
  return true;
}

// ---- server names and texts ----

bool CRelatedSearch::IsSearchedServer(const char* name) const {
  if (!name || !*name) return false;
  for (const char* own : {m_server.GetServerName(), static_cast<const char*>(m_server.GetHostName()),
                          static_cast<const char*>(m_server.GetReportedServerName())})
    if (own && *own && mbstricmp(name, own) == 0) return true;
  return false;
}

const char* CRelatedSearch::MappingForm() {
  // Asked of the server once per search, when a mapping step needs it.
  if (!m_bMappingFormKnown) {
    const char* form = m_server.GetDistributedMappingFormName();
    m_mappingForm = form ? form : "";
    m_bMappingFormKnown = true;
  }
  return m_mappingForm;
}

void CRelatedSearch::Status(UINT id, const char* name) {
  if (!m_list.m_statusCallback) return;
  CString text = ZResource(nullptr, FALSE).Format(id, name);
  m_list.m_statusCallback(text);
}

void CRelatedSearch::Searching(UINT kindId, const char* form) {
  if (!m_list.m_statusCallback) return;
  ZResource res(nullptr, FALSE);
  CString kind = res.LoadString(kindId);
  CString text = res.Format(IDS_ZWUTL_REL_SEARCHING, static_cast<const char*>(kind), form);
  m_list.m_statusCallback(text);
}

void CRelatedSearch::ClearStatus() {
  if (!m_list.m_statusCallback) return;
  CString empty;
  m_list.m_statusCallback(empty);
}

void CRelatedSearch::SetError(const CGNString& text) {
  if (!m_list.m_error) return;
  CGNString shown(text);
  shown.ServerFormat();
  *m_list.m_error = static_cast<const char*>(shown);
}

void CRelatedSearch::SetServerStatusError() {
  CGNString text;
  m_server.GetStatusList().ToText(text);
  SetError(text);
}

void CRelatedSearch::SetApiStatusError(ZQStatusList& status) {
  CZQStatusList list;
  list.Assign(status);
  FreeZQStatusList(&status, FALSE);
  CGNString text;
  list.ToText(text);
  SetError(text);
}
