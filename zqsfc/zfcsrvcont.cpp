// Container summaries of one type with the connection's cache: a request
// whose owner list begins with an owner of type 1 fills it, and the next
// request of the same server, type, attributes and owner list is answered
// from it; any other request always asks the server.
#include "zfccontlist.h"
#include "zfcserver.h"

namespace {

constexpr uint32_t kCachedOwnerType = 1;

}  // namespace

bool CZQServer::GetListContainerCached(CZQContainerInfoList& list, uint32_t type,
                                       uint32_t attributes, const ZQContainerOwnerObjList* pOwners,
                                       ZQTimestamp changedSince, bool bRefresh)
{
  if (!bRefresh && m_bContainerCacheLoaded && m_pContainerCache &&
      m_pContainerCache->IsQuery(GetServerName(), type, attributes, pOwners)) {
    list = *m_pContainerCache;
    return true;
  }
  list.Reset(this, type, attributes, pOwners);
  if (!list.Load(changedSince, bRefresh, nullptr))
    return false;
  if (pOwners && pOwners->numItems > 0 && pOwners->items &&
      pOwners->items[0].type == kCachedOwnerType) {
    if (!m_pContainerCache)
      m_pContainerCache = {new CZQContainerInfoList(),
                           [](CZQContainerInfoList* p) { delete p; }};
    *m_pContainerCache = list;
    m_bContainerCacheLoaded = true;
  }
  return true;
}
