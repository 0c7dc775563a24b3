// Container summaries of one type with the connection's cache: a request
// whose owner list begins with an owner of type 1 fills it, and the next
// request of the same server, type, attributes and owner list is answered
// from it; any other request always asks the server. The full definitions
// of several containers, and the labels of a summary list's containers.
#include <new>

#include "zfccontlist.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"

namespace zfcsrvcont {

constexpr uint32_t kCachedOwnerType = 1;

}  // namespace zfcsrvcont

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
      pOwners->items[0].type == zfcsrvcont::kCachedOwnerType) {
    if (!m_pContainerCache)
      m_pContainerCache = {new CZQContainerInfoList(),
                           [](CZQContainerInfoList* p) { delete p; }};
    *m_pContainerCache = list;
    m_bContainerCacheLoaded = true;
  }
  return true;
}

// ---- full definitions and labels ----

using zfcserver::ItemAt;

namespace zfcsrvcont {

// What a full container get hands back besides the caller's timestamps;
// freed once, whatever the outcome.
struct MultipleContainersReply {
  ZQBooleanList exists{};
  ZQNameList names{};
  ZQPermissionListList permissions{};
  ZQInternalIdListList subAdmins{};
  ZQContainerOwnerObjListList ownerObjects{};
  ZQTextStringList labels{};
  ZQTextStringList descriptions{};
  ZQUnsignedIntList types{};
  ZQReferenceListList references{};
  ZQTextStringList helps{};
  ZQAccessNameList owners{};
  ZQAccessNameList lastChanged{};
  ZQTextStringList diaries{};
  ZQPropListList props{};
  ~MultipleContainersReply()
  {
    FreeZQBooleanList(&exists, FALSE);
    FreeZQNameList(&names, FALSE);
    FreeZQPermissionListList(&permissions, FALSE);
    FreeZQInternalIdListList(&subAdmins, FALSE);
    FreeZQContainerOwnerObjListList(&ownerObjects, FALSE);
    FreeZQTextStringList(&labels, FALSE);
    FreeZQTextStringList(&descriptions, FALSE);
    FreeZQUnsignedIntList(&types, FALSE);
    FreeZQReferenceListList(&references, FALSE);
    FreeZQTextStringList(&helps, FALSE);
    FreeZQAccessNameList(&owners, FALSE);
    FreeZQAccessNameList(&lastChanged, FALSE);
    FreeZQTextStringList(&diaries, FALSE);
    FreeZQPropListList(&props, FALSE);
  }
};

// A text of an API text list, or null.
const char* ContainerTextAt(const ZQTextStringList& list, uint32_t i)
{
  char* const* pp = ItemAt(list, i);
  return pp ? *pp : nullptr;
}

// A name of an API access-name list, or null.
const char* AccessNameAt(const ZQAccessNameList& list, uint32_t i)
{
  const ZQAccessNameType* p = ItemAt(list, i);
  return p ? *p : nullptr;
}

}  // namespace zfcsrvcont

bool CZQServer::GetMultipleContainers(CZQNameList& names, ZQContainerTypeList* pTypes,
                                      uint32_t attributes, ZQReferenceTypeList* pReferenceTypes,
                                      CZQContainerList& containers, ZQTimestampList& timestamps,
                                      CZQStatusList& status)
{
  ZQNameList asked{};
  if (names.GetCount())
    names.Export(&asked);
  zfcsrvcont::MultipleContainersReply r;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetMultipleContainers(&m_control, 0, &asked, pTypes, attributes, nullptr, pReferenceTypes,
                                 &r.exists, &r.names, &r.permissions, &r.subAdmins, &r.ownerObjects,
                                 &r.labels, &r.descriptions, &r.types, &r.references, &r.helps, &r.owners,
                                 &timestamps, &r.lastChanged, &r.diaries, &r.props, &apiStatus);
  }
  zfcserver::HandOver(apiStatus, status);

  // Whatever came back is taken, even from a failed call.
  for (uint32_t j = 0; r.names.items && j < r.names.numItems; ++j) {
    auto* p = new (std::nothrow) CZQContainer();
    const uint32_t* pType = ItemAt(r.types, j);
    const ZQTimestamp* pStamp = ItemAt(timestamps, j);
    if (!p || !p->SetFromServerValues(r.names.items[j], pType ? *pType : 0, zfcsrvcont::ContainerTextAt(r.labels, j),
                                      zfcsrvcont::ContainerTextAt(r.descriptions, j), zfcsrvcont::ContainerTextAt(r.helps, j),
                                      ItemAt(r.props, j), ItemAt(r.ownerObjects, j),
                                      ItemAt(r.permissions, j), ItemAt(r.subAdmins, j),
                                      ItemAt(r.references, j), zfcsrvcont::AccessNameAt(r.owners, j),
                                      zfcsrvcont::ContainerTextAt(r.diaries, j), pStamp ? uint32_t(*pStamp) : 0,
                                      zfcsrvcont::AccessNameAt(r.lastChanged, j), status) ||
        !containers.AddItem(p)) {
      delete p;
      return false;
    }
  }
  return rc < ZQRETURN_ERROR;
}

bool CZQServer::GetContainerLabels(CZQContainerInfoList& summaries, ZQTextStringList& labels,
                                   ZQTextStringList& descriptions, ZQTimestampList& timestamps,
                                   CZQStatusList& status)
{
  CZQNameList names;
  for (int i = 0; i < summaries.GetCount(); ++i) {
    CZQNameType name(summaries.GetItem(i)->GetName());
    names.Add(&name);
  }
  ZQNameList asked{};
  if (names.GetCount())
    names.Export(&asked);
  ZQContainerTypeList types = summaries.GetTypeList();
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetMultipleContainers(&m_control, 0, &asked, &types, summaries.GetAttributes(), nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, &labels, &descriptions,
                                 nullptr, nullptr, nullptr, nullptr, &timestamps, nullptr, nullptr,
                                 nullptr, &apiStatus);
  }
  zfcserver::HandOver(apiStatus, status);
  return rc < ZQRETURN_ERROR;
}
