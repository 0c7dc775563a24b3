// The container summaries of one list request, sorted by name in the
// locale's collation.
#include "zfccontlist.h"

#include <algorithm>
#include <cstring>

#include "mbutil.h"
#include "zfcserver.h"

CZQContainerInfo::CZQContainerInfo(const ZQContainerInfo& info)
{
  // Names may fill their fields without a terminating zero.
  char name[sizeof(ZQNameType)] = {};
  memcpy(name, info.name, sizeof name - 1);
  m_name.SetName(name);
  if (info.ownerList.numItems > 0 && info.ownerList.items) {
    memcpy(name, info.ownerList.items[0].ownerName, sizeof name - 1);
    m_owner.SetName(name);
  }
  SetType(info.type);
}

CZQContainerInfoList::CZQContainerInfoList(CZQServer* pServer, uint32_t type, uint32_t attributes,
                                           const ZQContainerOwnerObjList* pOwners)
{
  Reset(pServer, type, attributes, pOwners);
}

CZQContainerInfoList::CZQContainerInfoList(CZQServer* pServer, const ZQContainerTypeList& types,
                                           uint32_t attributes, const ZQContainerOwnerObjList* pOwners)
{
  Reset(pServer, types, attributes, pOwners);
}

CZQContainerInfoList& CZQContainerInfoList::operator=(const CZQContainerInfoList& src)
{
  if (this != &src) {
    m_pServer = src.m_pServer;
    m_types = src.m_types;
    m_attributes = src.m_attributes;
    m_pOwners = src.m_pOwners;
    m_bLoaded = src.m_bLoaded;
    CopyItemsOf(src);
  }
  return *this;
}

void CZQContainerInfoList::Reset(CZQServer* pServer, uint32_t type, uint32_t attributes,
                                 const ZQContainerOwnerObjList* pOwners)
{
  int32_t one = int32_t(type);
  Reset(pServer, ZQContainerTypeList{1, &one}, attributes, pOwners);
}

void CZQContainerInfoList::Reset(CZQServer* pServer, const ZQContainerTypeList& types, uint32_t attributes,
                                 const ZQContainerOwnerObjList* pOwners)
{
  Free();
  m_pServer = pServer;
  m_types.assign(types.items, types.items + (types.items ? types.numItems : 0));
  m_attributes = attributes;
  m_pOwners = pOwners;
  m_bLoaded = false;
}

bool CZQContainerInfoList::Load(ZQTimestamp changedSince, bool bForce, const ZQPropList* pPropFilter)
{
  if (m_bLoaded && !bForce)
    return true;
  if (!m_pServer || !*m_pServer->GetServerName() || !*m_pServer->GetUserName())
    return false;
  ZQContainerTypeList types{uint32_t(m_types.size()), m_types.data()};
  ZQContainerInfoList found{};
  ZQStatusList status{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListContainer(m_pServer->GetControl(), changedSince, &types, m_attributes,
                            const_cast<ZQContainerOwnerObjList*>(m_pOwners), const_cast<ZQPropList*>(pPropFilter),
                            &found, &status);
  }
  m_pServer->ResetStatus(&status);
  if (rc >= ZQRETURN_ERROR) {
    FreeZQContainerInfoList(&found, FALSE);
    return false;
  }
  std::vector<const ZQContainerInfo*> sorted;
  for (uint32_t i = 0; i < found.numItems; ++i)
    sorted.push_back(&found.items[i]);
  std::stable_sort(sorted.begin(), sorted.end(), [](const ZQContainerInfo* a, const ZQContainerInfo* b) {
    return mbstrcoll(a->name, b->name) < 0;
  });
  Free();
  bool bComplete = true;
  for (const ZQContainerInfo* p : sorted)
    bComplete = Add(CZQContainerInfo(*p)) && bComplete;
  FreeZQContainerInfoList(&found, FALSE);
  m_bLoaded = bComplete;
  return bComplete;
}

int CZQContainerInfoList::Find(const char* pszName, bool bExact) const
{
  if (!pszName)
    return -1;
  for (int i = 0; i < GetCount(); ++i) {
    const char* pszItem = GetItem(i)->GetName();
    if (bExact ? strcmp(pszItem, pszName) == 0 : mbstrcoll(pszItem, pszName) == 0)
      return i;
  }
  return -1;
}

bool CZQContainerInfoList::IsQuery(const char* pszServer, uint32_t type, uint32_t attributes,
                                   const ZQContainerOwnerObjList* pOwners) const
{
  return m_types.size() <= 1 && m_pServer && pszServer && strcmp(m_pServer->GetServerName(), pszServer) == 0 &&
         (m_types.empty() ? type == 0 : uint32_t(m_types[0]) == type) && m_attributes == attributes &&
         m_pOwners == pOwners;
}
