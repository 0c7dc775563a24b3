// The group filter of the connection's group lists.
#include "zfcgroups.h"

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
