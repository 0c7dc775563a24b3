// The references of a container: each names a server object (data type 0)
// or holds an external value with the groups permitted to see it (data type
// 1). The list exports itself as the API's reference list, with the
// container's permitted groups for references that name none of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "genstr.h"
#include "zfclist.h"
#include "zfcvalue.h"

class CZQReferenceStruct {
public:
  CZQReferenceStruct() = default;
  CZQReferenceStruct(const CZQReferenceStruct& src) = default;
  CZQReferenceStruct& operator=(const CZQReferenceStruct& src) = default;
  // A copy of an API reference.
  explicit CZQReferenceStruct(const ZQReferenceStruct& src);

  uint32_t GetType() const { return m_type; }
  void SetType(uint32_t type) { m_type = type; }
  uint32_t GetDataType() const { return m_dataType; }
  void SetDataType(uint32_t type) { m_dataType = type; }
  const CGNString& GetLabel() const { return m_label; }
  void SetLabel(const char* psz) { m_label = psz ? psz : ""; }
  const CGNString& GetDescription() const { return m_description; }
  void SetDescription(const char* psz) { m_description = psz ? psz : ""; }
  const char* GetObjectName() const { return m_object.GetName(); }
  void SetObjectName(const char* psz) { m_object.SetName(psz); }
  CZQInternalIdList& GetPermittedGroups() { return m_groups; }
  CZQValueStruct& GetValue() { return m_value; }
  const CZQValueStruct& GetValue() const { return m_value; }

private:
  uint32_t m_type = 0;
  uint32_t m_dataType = 0;
  CGNString m_label;
  CGNString m_description;
  CZQNameType m_object;
  CZQInternalIdList m_groups;
  CZQValueStruct m_value;
};

class CZQReferenceList : public CZQOwningList<CZQReferenceStruct> {
public:
  CZQReferenceList() = default;
  CZQReferenceList(const CZQReferenceList& src) : CZQOwningList() { CopyItemsOf(src); }
  CZQReferenceList& operator=(const CZQReferenceList& src)
  {
    CopyItemsOf(src);
    return *this;
  }

  bool Add(const CZQReferenceStruct& item) { return AddCopy(item); }
  // Takes the reference over; on false the caller still owns it.
  bool AddNoCopy(CZQReferenceStruct* p) { return p && AddItem(reinterpret_cast<intptr_t>(p)); }
  // The first reference of the type at or after nFrom, or -1.
  int FindType(uint32_t type, int nFrom = 0) const;

  // Builds the API list that stays valid until the next export or change.
  // References of external values without groups of their own get the
  // groups of the permission list.
  bool Export(CZQPermissionList& permissions, ZQReferenceList* pList);

private:
  std::vector<ZQReferenceStruct> m_export;
  std::vector<std::string> m_texts;
  CZQInternalIdList m_defaultGroups;
};
