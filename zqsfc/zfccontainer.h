// CZQContainer: a server container (a list of references to server objects
// and of external values, with owners, permissions and object properties)
// loaded from and saved to a server, and read from definition text. Not
// here yet: the summary, text and change-information loads, the localized
// texts, the fill from values another call fetched, and the container
// summary list.
#pragma once

#include <cstdint>

#include "zfcobject.h"
#include "zfcprop.h"
#include "zfcref.h"

class CZQServer;

class CZQContainer : public CZQNamedObject {
public:
  CZQContainer();
  CZQContainer(const CZQContainer& src);
  CZQContainer& operator=(const CZQContainer& src);
  ~CZQContainer() override;

  // Empties the contents; the container is then neither loaded nor complete.
  bool Refresh() override;

  // A null filter asks for references of every type.
  bool LoadFromServer(CZQServer& server, const char* pszName, CZQStatusList& status,
                      const ZQReferenceTypeList* pFilter = nullptr);
  bool LoadWithReferenceType(CZQServer& server, const char* pszName, uint32_t refType,
                             CZQStatusList& status);
  // Appends the container's one reference of the type; false, nothing
  // added, unless exactly one comes back.
  bool LoadReference(CZQServer& server, uint32_t refType);
  bool SaveToServer(CZQServer& server, CZQStatusList& status, bool bCreate);
  bool DeleteFromServer(CZQServer& server, const char* pszName, uint32_t deleteOption,
                        CZQStatusList& status);
  // Reads a "begin container" section; false for a malformed one.
  bool ParseContainerDefinition(const char** ppszCursor);

  void SetOwnerName(const char* pszName, int i);
  void SetOwnerNames(const CZQNameList& names);
  const char* GetOwnerName(int i) const;
  int GetOwnerCount() const { return m_nOwners; }
  uint32_t GetOwnerKind() const { return m_ownerKind; }
  void SetOwnerKind(uint32_t kind) { m_ownerKind = kind; }

  CZQReferenceList& GetReferenceList() { return m_references; }
  CZQPermissionList& GetPermissionList() { return m_permissions; }
  CZQInternalIdList& GetSubAdminGroups() { return m_subAdmins; }
  CZQPropList& GetObjProps() { return m_props; }
  const CGNString& GetLabel() const { return m_label; }
  void SetLabel(const char* psz) { m_label = psz ? psz : ""; }
  const CGNString& GetDescription() const { return m_description; }
  void SetDescription(const char* psz) { m_description = psz ? psz : ""; }
  uint32_t GetContainerType() const { return m_type; }
  void SetContainerType(uint32_t type) { m_type = type; }
  uint32_t GetTimestamp() const { return m_timestamp; }
  uint32_t GetProp90003() const { return m_prop90003; }
  const CGNString& GetProp60020() const { return m_prop60020; }
  bool IsLoaded() const { return m_bLoaded; }
  bool IsComplete() const { return m_bComplete; }

protected:
  void FreeOwners();
  bool TakeOwners(const ZQContainerOwnerObjList& owners);
  // A fresh array of n empty slots (the count starts at 0).
  bool MakeOwnerSlots(int n);
  bool ParseOwners(const char* pszValue);
  bool ParseReference(const char** ppszCursor);
  void CopyFrom(const CZQContainer& src);

  CZQPermissionList m_permissions;
  CZQInternalIdList m_subAdmins;
  bool m_bLoaded = false;
  bool m_bComplete = false;
  CGNString m_label;
  CGNString m_localizedLabel;
  CGNString m_description;
  uint32_t m_type = 0;
  uint32_t m_ownerKind = 0;
  int m_nOwners = 0;
  int m_nOwnerSlots = 0;
  CZQNameType* m_pOwners = nullptr;
  CZQReferenceList m_references;
  CZQPropList m_props;
  uint32_t m_timestamp = 0;
  uint32_t m_prop90003 = 0;
  CGNString m_prop60020;
  CGNString m_prop60020Second;
  CGNString m_prop90002;
};
