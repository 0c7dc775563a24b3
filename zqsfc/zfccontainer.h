// CZQContainer: a server container (a list of references to server objects
// and of external values, with owners, permissions and object properties)
// loaded from and saved to a server in several depths, filled from values
// another call fetched, and read from definition text; its label,
// description and help text in the user's language come from the server.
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
  // Without permissions, sub-administrator groups, help text and change
  // record.
  bool LoadSummary(CZQServer& server, const char* pszName, CZQStatusList& status,
                   const ZQReferenceTypeList* pFilter = nullptr);
  // Label and description, handed out in the user's language where the
  // server has them; the time stamps of those localized values go to the
  // optional outputs.
  bool LoadTexts(CZQServer& server, const char* pszName, CGNString& label, CGNString& description,
                 uint32_t& timestamp, CZQStatusList& status, const ZQReferenceTypeList* pFilter = nullptr,
                 ZQTimestamp* pLabelStamp = nullptr, ZQTimestamp* pDescriptionStamp = nullptr);
  // Owner, last change, diary and properties only.
  bool LoadChangeInfo(CZQServer& server, const char* pszName, CZQStatusList& status,
                      const ZQReferenceTypeList* pFilter = nullptr);
  // Values another call fetched (the caller keeps them); null lists count
  // as empty. Complete unless message 53 comes first; nothing is removed.
  bool SetFromServerValues(const char* pszName, uint32_t type, const char* pszLabel, const char* pszDescription,
                           const char* pszHelp, const ZQPropList* pProps, const ZQContainerOwnerObjList* pOwners,
                           const ZQPermissionList* pPermissions, const ZQInternalIdList* pSubAdmins,
                           const ZQReferenceList* pReferences, const char* pszOwner, const char* pszDiary,
                           uint32_t timestamp, const char* pszLastChanged, CZQStatusList& status);
  // Appends the container's one reference of the type; false, nothing
  // added, unless exactly one comes back.
  bool LoadReference(CZQServer& server, uint32_t refType);
  bool SaveToServer(CZQServer& server, CZQStatusList& status, bool bCreate);
  // Every reference is permitted to the container's own groups, as a save
  // of an application or packing list sends them.
  void PermitReferencesToGroups();
  bool DeleteFromServer(CZQServer& server, const char* pszName, uint32_t deleteOption,
                        CZQStatusList& status);
  // The text to show: the server's localized one when it has a character
  // value for the name, else the container's own.
  const CGNString& GetLocalizedLabel(const char* pszName, CZQServer& server, ZQTimestamp& stamp,
                                     CZQStatusList& status);
  const CGNString& GetLocalizedDescription(const char* pszName, CZQServer& server, ZQTimestamp& stamp,
                                           CZQStatusList& status);
  // Without a localized one the help text is fetched from the container.
  const CGNString& GetLocalizedHelpText(const char* pszName, CZQServer& server, CZQStatusList& status);

  // Reads a "begin container" section; false for a malformed one.
  bool ParseContainerDefinition(const char** ppszCursor);

  void SetOwnerName(const char* pszName, int i);
  void SetOwnerNames(const CZQNameList& names);
  void SetOwnerNames(const ZQNameList& names);
  // Copies of the owner names, in order.
  void GetOwnerNames(CZQNameList& names) const;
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
  const CGNString& GetLocalizedLabel() const { return m_localizedLabel; }
  void SetLocalizedLabel(const char* psz) { m_localizedLabel = psz ? psz : ""; }
  const CGNString& GetLocalizedDescription() const { return m_localizedDescription; }
  void SetLocalizedDescription(const char* psz) { m_localizedDescription = psz ? psz : ""; }
  const CGNString& GetLocalizedHelpText() const { return m_localizedHelp; }
  void SetLocalizedHelpText(const char* psz) { m_localizedHelp = psz ? psz : ""; }
  uint32_t GetTimestamp() const { return m_timestamp; }
  void SetTimestamp(uint32_t t) { m_timestamp = t; }
  uint32_t GetProp90003() const { return m_prop90003; }
  void SetProp90003(uint32_t n) { m_prop90003 = n; }
  const CGNString& GetProp60020() const { return m_prop60020; }
  void SetProp60020(const char* psz) { m_prop60020 = psz ? psz : ""; }
  const CGNString& GetProp60020Second() const { return m_prop60020Second; }
  void SetProp60020Second(const char* psz) { m_prop60020Second = psz ? psz : ""; }
  const CGNString& GetProp90002() const { return m_prop90002; }
  void SetProp90002(const char* psz) { m_prop90002 = psz ? psz : ""; }
  // Kept for the callers, which give them their meaning; copies keep them.
  bool GetFirstFlag() const { return m_bFirstFlag; }
  void SetFirstFlag(bool b) { m_bFirstFlag = b; }
  bool GetSecondFlag() const { return m_bSecondFlag; }
  void SetSecondFlag(bool b) { m_bSecondFlag = b; }
  bool IsLoaded() const { return m_bLoaded; }
  bool IsComplete() const { return m_bComplete; }

protected:
  // The parts one get or a caller hands over; null ones were not asked for.
  struct Values {
    const ZQPropList* pProps = nullptr;
    const ZQContainerOwnerObjList* pOwners = nullptr;
    const char* const* ppszLabel = nullptr;
    const char* const* ppszDescription = nullptr;
    const uint32_t* pType = nullptr;
    const char* const* ppszHelp = nullptr;
    const ZQPermissionList* pPermissions = nullptr;
    const ZQInternalIdList* pSubAdmins = nullptr;
    const ZQReferenceList* pReferences = nullptr;
    // The change record's owner, diary and last changer.
    const char* const* ppszDiary = nullptr;
    const char* pszOwner = nullptr;
    const char* pszLastChanged = nullptr;
    uint32_t timestamp = 0;
  };
  bool LoadParts(CZQServer& server, const char* pszName, CZQStatusList& status,
                 const ZQReferenceTypeList* pFilter, bool bSummary);
  // Takes the values as a full load does, the complete flag aside.
  bool TakeValues(const char* pszName, const Values& v);
  void TakeProps(const ZQPropList& props, uint32_t timestamp, bool bTexts);
  bool TakeReferences(const ZQReferenceList& references);
  void FreeOwners();
  bool TakeOwners(const ZQContainerOwnerObjList& owners);
  // A fresh array of n empty slots (the count starts at 0).
  bool MakeOwnerSlots(int n);
  bool ParseOwners(const char* pszValue);
  bool ParseReference(const char** ppszCursor);
  void CopyFrom(const CZQContainer& src);

  CZQPermissionList m_permissions;
  CZQInternalIdList m_subAdmins;
  bool m_bComplete = false;
  bool m_bFirstFlag = false;
  bool m_bSecondFlag = false;
  bool m_bLoaded = false;
  CGNString m_label;
  CGNString m_localizedLabel;
  CGNString m_description;
  CGNString m_localizedDescription;
  CGNString m_localizedHelp;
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
