// Lists of containers: CZQContainerList owns container objects (an
// application among them) and deletes them with itself; CZQContainerInfoList
// holds the container summaries one list request of a server gives,
// sorted by name, and remembers the request it was made for.
#pragma once

#include <cstdint>
#include <vector>

#include "zfccontainer.h"
#include "zfclist.h"

class CZQServer;

class CZQContainerList : public CZQOwningList<CZQContainer> {
public:
  CZQContainerList() = default;

  // The list takes the container over; on false (a null pointer or no
  // room) the caller still owns it.
  bool AddItem(CZQContainer* p) { return p && CGNList::AddItem(reinterpret_cast<intptr_t>(p)); }
  // At 0 to count; otherwise false, the caller still owning it.
  bool InsertItem(int i, CZQContainer* p)
  {
    return p && i >= 0 && i <= GetCount() && CGNList::InsertItem(i, reinterpret_cast<intptr_t>(p));
  }
};

// One container summary.
class CZQContainerInfo {
public:
  CZQContainerInfo() = default;
  // The first owning object's name, or none.
  explicit CZQContainerInfo(const ZQContainerInfo& info);

  const char* GetName() const { return m_name.GetName(); }
  void SetName(const char* psz) { m_name.SetName(psz); }
  const char* GetOwnerName() const { return m_owner.GetName(); }
  void SetOwnerName(const char* psz) { m_owner.SetName(psz); }
  uint32_t GetType() const { return m_type; }
  void SetType(uint32_t type) { m_type = m_secondType = type; }
  uint32_t GetSecondType() const { return m_secondType; }

private:
  CZQNameType m_name;
  CZQNameType m_owner;
  uint32_t m_type = 0;
  uint32_t m_secondType = 0;
};

class CZQContainerInfoList : public CZQOwningList<CZQContainerInfo> {
public:
  CZQContainerInfoList() = default;
  // The owner filter stays the caller's and must outlive the list's loads.
  CZQContainerInfoList(CZQServer* pServer, uint32_t type, uint32_t attributes,
                       const ZQContainerOwnerObjList* pOwners);
  CZQContainerInfoList(CZQServer* pServer, const ZQContainerTypeList& types, uint32_t attributes,
                       const ZQContainerOwnerObjList* pOwners);
  CZQContainerInfoList(const CZQContainerInfoList& src) : CZQOwningList() { *this = src; }
  CZQContainerInfoList& operator=(const CZQContainerInfoList& src);

  // Deletes the items and asks anew next time.
  void Reset(CZQServer* pServer, uint32_t type, uint32_t attributes, const ZQContainerOwnerObjList* pOwners);
  void Reset(CZQServer* pServer, const ZQContainerTypeList& types, uint32_t attributes,
             const ZQContainerOwnerObjList* pOwners);

  // A loaded list is kept unless bForce. The status of the request goes to
  // the server connection's own list.
  virtual bool Load(ZQTimestamp changedSince, bool bForce, const ZQPropList* pPropFilter = nullptr);

  bool Add(const CZQContainerInfo& item) { return AddCopy(item); }
  // bExact: byte-exact; otherwise equal in the locale's collation. -1 when
  // none.
  int Find(const char* pszName, bool bExact) const;
  // Whether the list was made for this request: at most one type, and the
  // same server name, type, attributes and owner filter object.
  bool IsQuery(const char* pszServer, uint32_t type, uint32_t attributes,
               const ZQContainerOwnerObjList* pOwners) const;
  bool IsLoaded() const { return m_bLoaded; }
  CZQServer* GetServer() const { return m_pServer; }
  // The request's types, valid while the list is unchanged.
  ZQContainerTypeList GetTypeList() { return {uint32_t(m_types.size()), m_types.data()}; }
  uint32_t GetAttributes() const { return m_attributes; }

private:
  CZQServer* m_pServer = nullptr;
  std::vector<int32_t> m_types{0};
  uint32_t m_attributes = 0;
  const ZQContainerOwnerObjList* m_pOwners = nullptr;
  bool m_bLoaded = false;
};
