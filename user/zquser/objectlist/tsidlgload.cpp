// The sheet's loading: forms with their aliases, entry points, guides and
// applications from every connected server, with the per-user cache of
// container labels and descriptions.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "afxapp.h"
#include "appsessions.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "objlistfiles.h"
#include "objlistres.h"
#include "osconfig.h"
#include "tsidlg.h"
#include "tsipages.h"
#include "tsisettings.h"
#include "appcache.h"
#include "zfccontainer.h"
#include "zfccontlist.h"
#include "zfcserver.h"
#include "zfcvalue.h"
#include "zqfree.h"

namespace {

// Sheet list type to server form-list type, kind, join flag and list-6 flag.
struct FormListKind {
  int listType, serverType, kind, join, formList6;
};
const FormListKind kFormListKinds[] = {
    {0, 1, kObjForm, 0, 0}, {5, 6, kObjForm, 0, 1}, {1, 2, kObjJoinForm, 1, 0},
    {3, 3, kObjForm, 0, 0}, {2, 8, kObjForm, 0, 0},
};

CString FormatText(UINT id, const char* value) {
  CString text;
  text.Format(ObjListText(id), value);
  return text;
}

CUserWorkspace* Workspace() {
  CAppSessions* app = GetAppSessions();
  CAppAdapter* session = app ? app->GetDefaultSession() : nullptr;
  return session ? session->GetWorkspace() : nullptr;
}

bool ShowHidden(CZQServer& server) {
  return (server.IsAdministrator() || server.IsSubAdministrator()) &&
         TSIReadSetting("Admin-ShowHiddenSchemas", "1", "Desktop") == "1";
}

CString ViewLabel() { return TSIReadSetting("DefSchemaView", "", "Move").Left(255); }

// The container label cache: an ini file of one section per server, its
// keys the container names with a suffix. Labels and descriptions are the
// servers' texts and read back whole through the ini layer.
class ContainerCache {
 public:
  ContainerCache() { BuildUserFilePath(m_path, "tsi", ".dat"); }
  CString Read(const char* server, const char* key, const char* defaultValue) const {
    CGNString value;
    OSGetConfig(value, CGNString(defaultValue), CGNString(server), CGNString(key), CGNString(m_path));
    return static_cast<const char*>(value);
  }
  void Write(const char* server, const char* key, const char* value) const {
    OSSetConfig(CGNString(value), CGNString(server), CGNString(key), CGNString(m_path));
  }
  CString Key(const char* name, const char* suffix) const { return CString(name) + suffix; }

 private:
  CString m_path;
};

void AddName(CZQNameList& list, const char* name) {
  CZQNameType item(name);
  list.Add(&item);
}

CString Number(unsigned value) {
  CString text;
  text.Format("%u", value);
  return text;
}

}  // namespace

int CTSIDlg::FormListSlot(int listType) {
  for (int i = 0; i < kFormLists; ++i)
    if (kFormListKinds[i].listType == listType) return i;
  return -1;
}

int CTSIDlg::GetObjectList(CObjectListItem*& items) {
  CWaitCursor wait;
  if (m_bLoadDue) {
    if (!m_items.empty()) {
      SetPagesRefill(-1);
      m_items.clear();
    }
    m_servers.Free();
    if (CUserWorkspace* workspace = Workspace()) {
      CZQServerList& connections = workspace->GetServerList();
      for (int i = 0; i < connections.GetCount(); ++i)
        m_servers.AddUnique(connections.GetItem(i)->GetServerName(), true);
    }
  }
  if (m_items.empty()) {
    if (m_nOptions & kTSIApplicationMode) {
      LoadApplicationForms(ZQAppCache::Get().GetStartupObjects(), ZQAppCache::Get().GetStartupObjectCount());
    } else if (m_nOptions & kTSIEntryPointMode) {
      FetchEntryPoints();
      AddEntryPointItems();
    } else {
      for (const FormListKind& k : kFormListKinds)
        if (CZQSchemaList* forms = GetFormList(k.listType, true))
          AddFormItems(*forms, m_aliasLists[FormListSlot(k.listType)], k.kind, k.join, k.formList6);
      FetchEntryPoints();
      AddEntryPointItems();
      ApplyObjectAliases(GetItems(), GetItemCount());
      LoadContainers(kObjGuide, 1, "");
      LoadContainers(kObjApplication, 1, "");
    }
    LoadFavorites();
    SetPagesRefill(-1);
    m_bLoadDue = false;
  }
  items = GetItems();
  return GetItemCount();
}

CZQSchemaList* CTSIDlg::GetFormList(int listType, bool refresh) {
  int slot = FormListSlot(listType);
  if (slot < 0) return nullptr;
  if (refresh || m_formLists[slot].GetCount() == 0) FetchFormList(listType);
  return &m_formLists[slot];
}

void CTSIDlg::FetchFormList(int listType) {
  int slot = FormListSlot(listType);
  CZQSchemaList& forms = m_formLists[slot];
  CZQNameList& aliases = m_aliasLists[slot];
  forms.Free();
  aliases.RemoveAll(true);
  CUserWorkspace* workspace = Workspace();
  if (!workspace || !workspace->GetPreferences()) return;
  CString view = ViewLabel();
  for (int i = 0; i < m_servers.GetCount();) {
    CString serverName = m_servers.GetItem(i)->GetName();
    CZQServer* server = workspace->GetServer(serverName);
    if (!server || !server->IsConnected() || ((m_nOptions & kTSICustomizeView) && !server->CanCustomize())) {
      ++i;
      continue;
    }
    m_pStatusSink->GetStatus().RemoveAll(true);
    CZQNameList names, serverAliases;
    if (!server->GetListSchemaOfKind(uint32_t(kFormListKinds[slot].serverType), names, *m_pStatusSink,
                                     ShowHidden(*server), false, false, 0, true, view, &serverAliases)) {
      // A server that cannot list its forms takes no further part in this load.
      m_servers.RemoveAt(i);
      continue;
    }
    for (int n = 0; n < names.GetCount(); ++n) {
      forms.Add(CZQSchemaListItem(names.GetItem(n)->GetName(), serverName));
      CZQNameType* alias = serverAliases.GetItem(n);
      AddName(aliases, alias ? alias->GetName() : "");
    }
    ++i;
  }
}

void CTSIDlg::AddFormItems(CZQSchemaList& forms, CZQNameList& aliases, int kind, int join, int formList6) {
  m_items.reserve(m_items.size() + size_t(forms.GetCount()));
  for (int i = 0; i < forms.GetCount(); ++i) {
    CZQSchemaListItem* form = forms.GetItem(i);
    CObjectListItem item;
    item.m_name = form->GetName();
    item.m_server = form->GetServer();
    item.m_searchStrings = {item.m_name, item.m_server};
    CZQNameType* aliasName = aliases.GetItem(i);
    CString alias = aliasName ? aliasName->GetName() : "";
    if (!alias.IsEmpty() && alias != item.m_name) {
      item.m_searchStrings.insert(item.m_searchStrings.begin(), alias);
      item.m_label = alias;
    } else {
      item.m_label = item.m_name;
    }
    item.m_join = join;
    item.m_formList6 = formList6;
    item.m_kind = kind;
    if (m_nOptions & kTSICustomizeDefaults)
      item.m_description = FormatText(IDS_TSI_CUSTOMIZE_DEFAULTS_FORMAT, item.m_name);
    else if (m_nOptions & kTSICustomizeView)
      item.m_description = FormatText(IDS_TSI_CUSTOMIZE_VIEW_FORMAT, item.m_name);
    else
      item.m_description = FormatText(IDS_OPEN_FORMAT, item.m_label);
    item.m_searchStrings.push_back(ObjListText(join ? IDS_TYPE_JOIN_FORM : IDS_TYPE_FORM));
    m_items.push_back(item);
  }
}

void CTSIDlg::FetchEntryPoints() {
  m_entryNames.RemoveAll(true);
  m_entryServers.RemoveAll(true);
  m_entryLabels.RemoveAll(true);
  m_entryTypes.clear();
  CUserWorkspace* workspace = Workspace();
  if (!workspace || !workspace->GetPreferences()) return;
  CZQNameType view(ViewLabel());
  for (int i = 0; i < m_servers.GetCount(); ++i) {
    CString serverName = m_servers.GetItem(i)->GetName();
    CZQServer* server = workspace->GetServer(serverName);
    if (!server || !server->IsConnected() || server->GetMajorVersion() <= 5) continue;
    int32_t refType = 1;
    ZQReferenceTypeList refTypes{1, &refType};
    CZQNameList applications, names, ownerApplications;
    CGNStringList labels, ownerLabels;
    ZQUnsignedIntList types{};
    CZQNameListList owners;
    CZQContainerList entryPoints;
    CZQStatusList status;
    if (server->GetMultipleEntryPoints(applications, &refTypes, view, ShowHidden(*server), names, labels, types,
                                       owners, ownerApplications, ownerLabels, entryPoints, status)) {
      for (int n = 0; n < names.GetCount(); ++n) {
        AddName(m_entryNames, names.GetItem(n)->GetName());
        AddName(m_entryServers, serverName);
        AddName(m_entryLabels, n < labels.GetCount() ? static_cast<const char*>(*labels.GetItem(n)) : "");
        m_entryTypes.push_back(uint32_t(n) < types.numItems ? types.items[n] : 0);
      }
    }
    FreeZQUnsignedIntList(&types, false);
  }
}

void CTSIDlg::AddEntryPointItems() {
  CString entryPoint = ObjListText(IDS_TYPE_ENTRY_POINT);
  for (int i = 0; i < m_entryNames.GetCount(); ++i) {
    CObjectListItem item;
    item.m_name = m_entryNames.GetItem(i)->GetName();
    item.m_server = m_entryServers.GetItem(i)->GetName();
    CString label = m_entryLabels.GetItem(i)->GetName();
    uint32_t type = m_entryTypes[size_t(i)];
    item.m_kind = type == 1 ? kObjEntryPoint1 : type == 3 ? kObjEntryPoint3 : type == 2 ? kObjEntryPoint2 : 0;
    if (type == 1) {
      item.m_label = label.IsEmpty() ? item.m_name : label;
      item.m_searchStrings = {item.m_label, item.m_server, entryPoint};
    } else if (!label.IsEmpty() && label != item.m_name) {
      item.m_label = label;
      item.m_searchStrings = {label, item.m_name, item.m_server, entryPoint};
    } else {
      item.m_label = item.m_name;
      item.m_searchStrings = {item.m_name, item.m_server, entryPoint};
    }
    item.m_description = FormatText(IDS_OPEN_FORMAT, item.m_label);
    m_items.push_back(item);
  }
}

void CTSIDlg::LoadApplicationForms(const CObjectListItem* objects, int count) {
  m_items.clear();
  for (int i = 0; i < count; ++i) {
    CObjectListItem item = objects[i];
    item.m_kind = kObjForm;
    if (item.m_description.IsEmpty()) item.m_description = FormatText(IDS_OPEN_FORMAT, item.m_name);
    item.m_searchStrings = {item.m_name, item.m_server};
    m_items.push_back(item);
  }
  for (int i = 0; i < count; ++i) LoadContainers(kObjGuide, 2, CString(objects[i].m_name));
}

bool CTSIDlg::HasItemOfKind12(const char* name, const char* server) const {
  for (const CObjectListItem& item : m_items)
    if (item.m_kind == kObjEntryPoint1 && item.m_name == name && item.m_server == server) return true;
  return false;
}

void CTSIDlg::LoadContainers(int kind, uint32_t ownerType, const char* ownerName) {
  uint32_t containerType = kind == kObjApplication ? 2 : kind == kObjGuide ? 1 : 0;
  if (!containerType) return;
  CUserWorkspace* workspace = Workspace();
  if (!workspace) return;
  ZQContainerOwnerObj owner{};
  owner.type = ownerType;
  snprintf(owner.ownerName, sizeof owner.ownerName, "%s", ownerName ? ownerName : "");
  ZQContainerOwnerObjList owners{1, &owner};
  ContainerCache cache;
  for (int i = 0; i < m_servers.GetCount(); ++i) {
    CString serverName = m_servers.GetItem(i)->GetName();
    CZQServer* server = workspace->GetServer(serverName);
    if (!server || !server->IsConnected() || ((m_nOptions & kTSICustomize) && !server->CanCustomize())) continue;
    bool hidden = kind == kObjApplication && ShowHidden(*server);
    CString stampKey;
    stampKey.Format("Timestamp%u", unsigned(kind));
    ZQTimestamp since = ZQTimestamp(strtoul(cache.Read(serverName, stampKey, "0"), nullptr, 10));
    CZQContainerInfoList changed;
    if (!server->GetListContainerCached(changed, containerType, hidden ? 1 : 0, &owners, since + 1, true)) continue;
    if (changed.GetCount() > 0) CacheChangedContainers(*server, changed, kind);
    AddContainerItems(*server, changed, kind);
  }
}

void CTSIDlg::CacheChangedContainers(CZQServer& server, CZQContainerInfoList& changed, int kind) {
  ContainerCache cache;
  const char* serverName = server.GetServerName();
  cache.Write("LOCALE", "locale", TSIReadSetting("DisplayLocale", "", "Desktop"));
  ZQTextStringList labels{}, descriptions{};
  ZQTimestampList stamps{};
  bool batch = false;
  if (server.GetMajorVersion() > 5) {
    CZQStatusList status;
    batch = server.GetContainerLabels(changed, labels, descriptions, stamps, status);
  }
  unsigned newest = 0;
  for (int i = 0; i < changed.GetCount(); ++i) {
    const char* name = changed.GetItem(i)->GetName();
    if (HasItemOfKind12(name, serverName)) continue;
    CString label, description;
    unsigned stamp = 0;
    if (batch) {
      if (uint32_t(i) < labels.numItems && labels.items[i]) label = labels.items[i];
      if (uint32_t(i) < descriptions.numItems && descriptions.items[i]) description = descriptions.items[i];
      if (uint32_t(i) < stamps.numItems) stamp = unsigned(stamps.items[i]);
    } else {
      CZQContainer container;
      CZQStatusList status;
      if (container.LoadSummary(server, name, status)) {
        label = static_cast<const char*>(container.GetLabel());
        description = static_cast<const char*>(container.GetDescription());
        stamp = unsigned(container.GetTimestamp());
      }
    }
    cache.Write(serverName, cache.Key(name, "L"), label);
    cache.Write(serverName, cache.Key(name, "LT"), "0");
    cache.Write(serverName, cache.Key(name, "D"), description);
    cache.Write(serverName, cache.Key(name, "DT"), "0");
    if (stamp > newest) newest = stamp;
  }
  CString stampKey;
  stampKey.Format("Timestamp%u", unsigned(kind));
  cache.Write(serverName, stampKey, Number(newest));
  FreeZQTextStringList(&labels, false);
  FreeZQTextStringList(&descriptions, false);
  FreeZQTimestampList(&stamps, false);
}

void CTSIDlg::AddContainerItems(CZQServer& server, CZQContainerInfoList& containers, int kind) {
  ContainerCache cache;
  const char* serverName = server.GetServerName();
  CZQContainerInfoList all;
  all = containers;
  all.Load(0, true);
  std::vector<int> shown;
  for (int i = 0; i < all.GetCount(); ++i)
    if (!HasItemOfKind12(all.GetItem(i)->GetName(), serverName)) shown.push_back(i);
  // Two localized requests per container: its label (9), its description (6).
  std::vector<ZQLocalizedRequestStruct> requests;
  for (int i : shown) {
    ZQLocalizedRequestStruct label{};
    snprintf(label.name, sizeof label.name, "%s", all.GetItem(i)->GetName());
    label.messageType = 9;
    ZQLocalizedRequestStruct description = label;
    description.messageType = 6;
    requests.push_back(label);
    requests.push_back(description);
  }
  ZQLocalizedRequestList requestList{uint32_t(requests.size()), requests.data()};
  CZQValueList values;
  ZQTimestampList stamps{};
  CZQStatusList status;
  bool localized = !requests.empty() && server.GetMultipleLocalizedValues(requestList, values, stamps, status, true);
  // The containers' own texts, asked for once and only when some localized text is gone.
  ZQTextStringList ownLabels{}, ownDescriptions{};
  ZQTimestampList ownStamps{};
  bool ownLoaded = false, ownBatch = false;
  auto ownTexts = [&](int index, CString& label, CString& description) {
    if (server.GetMajorVersion() > 5) {
      if (!ownLoaded) {
        CZQStatusList own;
        ownBatch = server.GetContainerLabels(all, ownLabels, ownDescriptions, ownStamps, own);
        ownLoaded = true;
      }
      if (ownBatch && uint32_t(index) < ownLabels.numItems) {
        label = ownLabels.items[index] ? ownLabels.items[index] : "";
        description = ownDescriptions.items[index] ? ownDescriptions.items[index] : "";
      }
      return;
    }
    CZQContainer container;
    CZQStatusList own;
    if (container.LoadSummary(server, all.GetItem(index)->GetName(), own)) {
      label = static_cast<const char*>(container.GetLabel());
      description = static_cast<const char*>(container.GetDescription());
    }
  };
  CString typeText = ObjListText(kind == kObjApplication ? IDS_TYPE_APPLICATION : IDS_TYPE_GUIDE);
  for (size_t n = 0; n < shown.size(); ++n) {
    int index = shown[n];
    const char* name = all.GetItem(index)->GetName();
    CString label = cache.Read(serverName, cache.Key(name, "L"), "");
    if (label.IsEmpty()) label = name;
    unsigned labelTime = unsigned(strtoul(cache.Read(serverName, cache.Key(name, "LT"), "0"), nullptr, 10));
    CString description = cache.Read(serverName, cache.Key(name, "D"), "");
    unsigned descriptionTime = unsigned(strtoul(cache.Read(serverName, cache.Key(name, "DT"), "0"), nullptr, 10));
    CString localLabel, localDescription;
    unsigned localLabelTime = 0, localDescriptionTime = 0;
    if (localized) {
      CZQValueStruct* l = values.GetItem(int(2 * n));
      CZQValueStruct* d = values.GetItem(int(2 * n + 1));
      if (l && l->IsCharOrDiary()) localLabel = l->GetCharValue();
      if (d && d->IsCharOrDiary()) localDescription = d->GetCharValue();
      if (2 * n < stamps.numItems) localLabelTime = unsigned(stamps.items[2 * n]);
      if (2 * n + 1 < stamps.numItems) localDescriptionTime = unsigned(stamps.items[2 * n + 1]);
    }
    CString ownLabel, ownDescription;
    bool ownRead = false;
    if (!localLabel.IsEmpty() && localLabelTime > labelTime) {
      label = localLabel;
      cache.Write(serverName, cache.Key(name, "L"), label);
      cache.Write(serverName, cache.Key(name, "LT"), Number(localLabelTime));
    } else if (labelTime != 0 && localLabel.IsEmpty()) {
      ownTexts(index, ownLabel, ownDescription);
      ownRead = true;
      label = ownLabel.IsEmpty() ? CString(name) : ownLabel;
      cache.Write(serverName, cache.Key(name, "L"), ownLabel);
      cache.Write(serverName, cache.Key(name, "LT"), "0");
    }
    if (!localDescription.IsEmpty() && localDescriptionTime > descriptionTime) {
      description = localDescription;
      cache.Write(serverName, cache.Key(name, "D"), description);
      cache.Write(serverName, cache.Key(name, "DT"), Number(localDescriptionTime));
    } else if (descriptionTime != 0 && localDescription.IsEmpty()) {
      if (!ownRead) ownTexts(index, ownLabel, ownDescription);
      description = ownDescription;
      cache.Write(serverName, cache.Key(name, "D"), description);
      cache.Write(serverName, cache.Key(name, "DT"), "0");
    }
    if (description.IsEmpty()) description = FormatText(IDS_OPEN_FORMAT, label);
    CObjectListItem item;
    item.m_name = name;
    item.m_label = label;
    item.m_server = serverName;
    item.m_description = description;
    item.m_kind = kind;
    item.m_searchStrings = {label, item.m_server, typeText};
    m_items.push_back(item);
  }
  FreeZQTimestampList(&stamps, false);
  FreeZQTextStringList(&ownLabels, false);
  FreeZQTextStringList(&ownDescriptions, false);
  FreeZQTimestampList(&ownStamps, false);
}
