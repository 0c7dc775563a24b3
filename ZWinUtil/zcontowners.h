// Container kinds, owner kinds and reference types as the object types and
// the finder read them, and the owner filter of a container listing: one
// owner entry of a kind with its name, freed with the API's free function.
#pragma once

#include <cstdlib>

#include "mbutil.h"
#include "zqapi.h"

namespace zcont {
// Owner kinds: every container (a listing's filter), owned by forms.
constexpr uint32_t kOwnerAll = 1, kOwnedByForms = 2;
constexpr uint32_t kGuideKind = 1, kApplicationKind = 2, kPackingListKind = 3, kFilterGuideKind = 4,
                   kWebServiceKind = 5;
constexpr uint32_t kReferenceForm = 2, kReferenceFilter = 3, kReferenceActiveLink = 5;
}  // namespace zcont

struct ZContainerOwnerFilter {
  ZContainerOwnerFilter(uint32_t kind, const char* name) {
    list.items = static_cast<ZQContainerOwnerObj*>(calloc(1, sizeof(ZQContainerOwnerObj)));
    if (!list.items) return;
    list.numItems = 1;
    list.items[0].type = kind;
    if (name) mbstrncpy(list.items[0].ownerName, name, sizeof(ZQNameType) - 1);
  }
  ~ZContainerOwnerFilter() { FreeZQContainerOwnerObjList(&list, FALSE); }
  ZContainerOwnerFilter(const ZContainerOwnerFilter&) = delete;
  ZContainerOwnerFilter& operator=(const ZContainerOwnerFilter&) = delete;

  ZQContainerOwnerObjList list{0, nullptr};
};
