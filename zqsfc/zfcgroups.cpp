// The group filter of the connection's group lists, and the connection's
// fetching and keeping of all groups and of the user's groups.
#include "zfcgroups.h"

#include "zfclist.h"
#include "zfcserver.h"

bool IsImplicitGroupId(ZQInternalId id)
{
  return id == 0 || id == 3 || id == 4 || id == 7 || (id >= 60000 && id <= 60999);
}

bool IsAdministratorGroupId(ZQInternalId id) { return id == 1 || id == 5; }

namespace zfcgroups {

bool GroupFilter::Keeps(const ZQGroupInfoStruct& group) const
{
  bool bCategory = !bSkipCategory2 || bKeepCategory2 || group.groupCategory != 2;
  bool bImplicit = bIncludeImplicit || !IsImplicitGroupId(group.groupId) ||
                   (bIncludePublic && group.groupId == 0);
  bool bAdministrator = bIncludeAdministrator || !IsAdministratorGroupId(group.groupId);
  return bCategory && bImplicit && bAdministrator;
}

namespace {

template <class Take>
void ForEachKeptName(const ZQGroupInfoList& groups, const GroupFilter& filter, Take take)
{
  for (uint32_t i = 0; groups.items && i < groups.numItems; ++i) {
    const ZQGroupInfoStruct& g = groups.items[i];
    if (!filter.Keeps(g))
      continue;
    for (uint32_t n = 0; g.groupName.items && n < g.groupName.numItems; ++n)
      take(g.groupName.items[n], g.groupId);
  }
}

}  // namespace

void FilterGroupNames(const ZQGroupInfoList& groups, const GroupFilter& filter,
                      CGNStringList& names)
{
  names.Free();
  ForEachKeptName(groups, filter, [&](const char* pszName, ZQInternalId) {
    names.AddItem(pszName);
  });
}

void FilterGroupMap(const ZQGroupInfoList& groups, const GroupFilter& filter, GroupMap& map)
{
  map.clear();
  ForEachKeptName(groups, filter, [&](const char* pszName, ZQInternalId id) {
    map.emplace(CGNString(pszName), id);
  });
}

}  // namespace zfcgroups

// ---- the connection's groups ----

void CZQServer::OwnedGroups::Free()
{
  FreeZQGroupInfoList(&list, FALSE);
  list = ZQGroupInfoList{0, nullptr};
}

bool CZQServer::LoadGroups(ZQGroupInfoList*& pGroups, bool bRefresh)
{
  if (!HasLogin())
    return false;
  pGroups = &m_allGroups.list;
  if (m_allGroups.bLoaded && !bRefresh)
    return true;
  OSKeepAwake awake(1);
  m_allGroups.Free();
  m_allGroups.bLoaded = false;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListGroup(&m_control, nullptr, nullptr, &m_allGroups.list, &apiStatus);
  }
  AddStatus(&apiStatus);
  m_allGroups.bLoaded = rc <= ZQRETURN_WARNING;
  return m_allGroups.bLoaded;
}

namespace {

zfcgroups::GroupFilter Filter(bool bIncludeImplicit, bool bIncludeAdministrator,
                              bool bIncludePublic, bool bSkipCategory2, bool bKeepCategory2)
{
  zfcgroups::GroupFilter f;
  f.bIncludeImplicit = bIncludeImplicit;
  f.bIncludeAdministrator = bIncludeAdministrator;
  f.bIncludePublic = bIncludePublic;
  f.bSkipCategory2 = bSkipCategory2;
  f.bKeepCategory2 = bKeepCategory2;
  return f;
}

}  // namespace

// A list built from all groups by the filter: rebuilt when not built yet
// or on refresh, which fetches all groups again.
template <class Build>
bool CZQServer::BuildFromGroups(bool& bBuilt, bool bRefresh, Build build)
{
  if (bBuilt && !bRefresh)
    return true;
  ZQGroupInfoList* pGroups = nullptr;
  if (!LoadGroups(pGroups, bRefresh))
    return false;
  build(*pGroups);
  bBuilt = true;
  return true;
}

bool CZQServer::GetGroupNames(CGNStringList*& pNames, bool bIncludeImplicit,
                              bool bIncludeAdministrator, bool bRefresh, bool bIncludePublic,
                              bool bSkipCategory2, bool bKeepCategory2)
{
  auto filter = Filter(bIncludeImplicit, bIncludeAdministrator, bIncludePublic, bSkipCategory2,
                       bKeepCategory2);
  if (!BuildFromGroups(m_bGroupNamesBuilt, bRefresh, [&](const ZQGroupInfoList& groups) {
        zfcgroups::FilterGroupNames(groups, filter, m_groupNames);
      }))
    return false;
  pNames = &m_groupNames;
  return true;
}

bool CZQServer::GetGroupMap(zfcgroups::GroupMap*& pMap, bool bIncludeImplicit,
                            bool bIncludeAdministrator, bool bRefresh, bool bIncludePublic,
                            bool bSkipCategory2, bool bKeepCategory2)
{
  auto filter = Filter(bIncludeImplicit, bIncludeAdministrator, bIncludePublic, bSkipCategory2,
                       bKeepCategory2);
  if (!BuildFromGroups(m_bGroupMapBuilt, bRefresh, [&](const ZQGroupInfoList& groups) {
        zfcgroups::FilterGroupMap(groups, filter, m_groupMap);
      }))
    return false;
  pMap = &m_groupMap;
  return true;
}

bool CZQServer::LoadUserGroups()
{
  if (m_userGroups.bLoaded)
    return true;
  OSKeepAwake awake(1);
  m_userGroups.Free();
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListGroup(&m_control, m_control.user, m_control.password, &m_userGroups.list,
                        &apiStatus);
  }
  AddStatus(&apiStatus);
  m_userGroups.bLoaded = rc <= ZQRETURN_WARNING;
  return m_userGroups.bLoaded;
}

bool CZQServer::GetUserGroupNames(CGNStringList& names)
{
  if (!HasLogin())
    return false;
  bool bOk = LoadUserGroups();
  names.Free();
  const ZQGroupInfoList& groups = m_userGroups.list;
  for (uint32_t i = 0; groups.items && i < groups.numItems; ++i)
    if (groups.items[i].groupName.numItems > 0 && groups.items[i].groupName.items)
      names.AddItem(groups.items[i].groupName.items[0]);
  return bOk;
}

bool CZQServer::GetListGroup(CZQInternalIdList& ids)
{
  if (!HasLogin())
    return false;
  bool bOk = LoadUserGroups();
  ids.RemoveAll(true);
  const ZQGroupInfoList& groups = m_userGroups.list;
  for (uint32_t i = 0; groups.items && i < groups.numItems; ++i) {
    CZQInternalId id(groups.items[i].groupId);
    ids.Add(&id);
  }
  return bOk;
}

int CZQServer::GetListGroupForUser(ZQGroupInfoList& groups, ZQStatusList& status)
{
  OSKeepAwake awake(1);
  CZQCallTimer timer;
  return ZQGetListGroup(&m_control, m_control.user, m_control.password, &groups, &status);
}
