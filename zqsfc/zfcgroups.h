// Groups of a server as the client shows them: which groups are implicit
// or administrators, and the filter that the group-name list and the group
// map of a connection apply to all groups (one entry per name of a kept
// group). The connection fetches and keeps the groups (zfcserver.h).
#pragma once

#include <cstring>
#include <map>

#include "genlist.h"
#include "genstr.h"
#include "zqapi.h"

// 0, 3, 4, 7 and 60000 to 60999.
bool IsImplicitGroupId(ZQInternalId id);
// 1 and 5.
bool IsAdministratorGroupId(ZQInternalId id);

namespace zfcgroups {

struct GroupFilter {
  bool bIncludeImplicit = false;
  bool bIncludeAdministrator = false;
  bool bIncludePublic = false;
  bool bSkipCategory2 = false;
  bool bKeepCategory2 = false;

  bool Keeps(const ZQGroupInfoStruct& group) const;
};

struct NameLess {
  bool operator()(const CGNString& a, const CGNString& b) const { return strcmp(a, b) < 0; }
};
using GroupMap = std::map<CGNString, ZQInternalId, NameLess>;

// Empties the output, then adds every name of every kept group in order;
// a name already in the map keeps its first id.
void FilterGroupNames(const ZQGroupInfoList& groups, const GroupFilter& filter,
                      CGNStringList& names);
void FilterGroupMap(const ZQGroupInfoList& groups, const GroupFilter& filter, GroupMap& map);

}  // namespace zfcgroups
