// Containers: copies, the reset, owners, the save (the server's warning
// 8840 is not passed on) and the delete.
#include "zfccontainer.h"

#include <cstring>
#include <new>

#include "oskeepawake.h"
#include "zfcmsg.h"
#include "zfcpropid.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"

// The server headers bring the Windows one that renames the property
// list's RemoveProp; this file uses no window properties.
#undef RemoveProp

namespace zfccontainer {

constexpr int kMsgContainerSaveNote = 8840;
constexpr uint32_t kOwnerNamed = 2;

}  // namespace zfccontainer

CZQContainer::CZQContainer() = default;

CZQContainer::CZQContainer(const CZQContainer& src) : CZQNamedObject(src.GetName(), src.GetStoredName())
{
  CopyFrom(src);
}

CZQContainer& CZQContainer::operator=(const CZQContainer& src)
{
  if (this != &src) {
    SetName(src.GetName());
    SetStoredName(src.GetStoredName());
    CopyFrom(src);
  }
  return *this;
}

CZQContainer::~CZQContainer() { FreeOwners(); }

void CZQContainer::CopyFrom(const CZQContainer& src)
{
  m_permissions = src.m_permissions;
  m_bLoaded = src.m_bLoaded;
  m_bComplete = src.m_bComplete;
  m_bFirstFlag = src.m_bFirstFlag;
  m_bSecondFlag = src.m_bSecondFlag;
  m_label = src.m_label;
  m_localizedLabel = src.m_localizedLabel;
  m_description = src.m_description;
  m_type = src.m_type;
  m_ownerKind = src.m_ownerKind;
  m_props = src.m_props;
  m_timestamp = src.m_timestamp;
  m_prop90003 = src.m_prop90003;
  m_helpText = src.m_helpText;
  FreeOwners();
  if (MakeOwnerSlots(src.m_nOwners))
    for (int i = 0; i < src.m_nOwners; ++i)
      m_pOwners[m_nOwners++] = src.m_pOwners[i];
  m_references = src.m_references;
}

bool CZQContainer::Refresh()
{
  m_permissions.RemoveAll(true);
  m_subAdmins.RemoveAll(true);
  m_references.Free();
  m_props.RemoveAll(true);
  FreeOwners();
  m_label.Empty();
  m_localizedLabel.Empty();
  m_description.Empty();
  m_helpText.Empty();
  m_type = 65535;
  m_ownerKind = 0;
  m_timestamp = 0;
  m_prop90003 = 0;
  m_bLoaded = false;
  m_bComplete = false;
  return true;
}

void CZQContainer::FreeOwners()
{
  delete[] m_pOwners;
  m_pOwners = nullptr;
  m_nOwners = 0;
  m_nOwnerSlots = 0;
}

bool CZQContainer::MakeOwnerSlots(int n)
{
  FreeOwners();
  if (n <= 0)
    return true;
  m_pOwners = new (std::nothrow) CZQNameType[size_t(n)];
  if (!m_pOwners)
    return false;
  m_nOwnerSlots = n;
  return true;
}

const char* CZQContainer::GetOwnerName(int i) const
{
  return i >= 0 && i < m_nOwners ? m_pOwners[i].GetName() : nullptr;
}

void CZQContainer::SetOwnerName(const char* pszName, int i)
{
  if (!pszName || !m_pOwners || i < 0 || i >= m_nOwners)
    return;
  m_pOwners[i].SetName(pszName);
  m_ownerKind = zfccontainer::kOwnerNamed;
}

void CZQContainer::SetOwnerNames(const CZQNameList& names)
{
  CZQNameList& list = const_cast<CZQNameList&>(names);
  if (list.GetCount() == 0 || !MakeOwnerSlots(list.GetCount()))
    return;
  for (int i = 0; i < list.GetCount(); ++i)
    m_pOwners[m_nOwners++].SetName(list.GetItem(i)->GetName());
  m_ownerKind = zfccontainer::kOwnerNamed;
}

void CZQContainer::SetOwnerNames(const ZQNameList& names)
{
  if (names.numItems == 0 || !names.items || names.numItems > uint32_t(INT32_MAX) ||
      !MakeOwnerSlots(int(names.numItems)))
    return;
  for (uint32_t i = 0; i < names.numItems; ++i) {
    // A name may fill its slot without a terminating zero.
    char name[sizeof(ZQNameType)] = {};
    memcpy(name, names.items[i], sizeof(ZQNameType) - 1);
    m_pOwners[m_nOwners++].SetName(name);
  }
  m_ownerKind = zfccontainer::kOwnerNamed;
}

void CZQContainer::GetOwnerNames(CZQNameList& names) const
{
  names.RemoveAll(true);
  for (int i = 0; i < m_nOwners; ++i)
    names.Add(&m_pOwners[i]);
}

bool CZQContainer::TakeOwners(const ZQContainerOwnerObjList& owners)
{
  if (owners.numItems == 0 || owners.items[0].type != zfccontainer::kOwnerNamed) {
    m_ownerKind = 0;
    return true;
  }
  if (!MakeOwnerSlots(int(owners.numItems)))
    return false;
  for (uint32_t i = 0; i < owners.numItems; ++i) {
    char name[sizeof(ZQNameType)] = {};
    memcpy(name, owners.items[i].ownerName, sizeof(ZQNameType) - 1);
    m_pOwners[m_nOwners++].SetName(name);
  }
  m_ownerKind = zfccontainer::kOwnerNamed;
  return true;
}

void CZQContainer::PermitReferencesToGroups()
{
  CZQInternalIdList ids;
  ids.AssignGroupIds(m_permissions);
  for (int i = 0; i < m_references.GetCount(); ++i) {
    CZQInternalIdList& groups = m_references.GetItem(i)->GetPermittedGroups();
    groups.RemoveAll(true);
    groups = ids;
  }
}

bool CZQContainer::SaveToServer(CZQServer& server, CZQStatusList& status, bool bCreate)
{
  OSKeepAwake awake(1);
  ZQContainerOwnerObjList owners{};
  if (m_ownerKind != 0 && m_nOwners > 0) {
    owners.items = new (std::nothrow) ZQContainerOwnerObj[size_t(m_nOwners)]();
    if (!owners.items)
      return false;
    owners.numItems = uint32_t(m_nOwners);
    for (int i = 0; i < m_nOwners; ++i) {
      owners.items[i].type = m_ownerKind;
      m_pOwners[i].Export(owners.items[i].ownerName);
    }
  }
  ZQReferenceList references{};
  m_references.Export(m_permissions, &references);
  ZQPermissionList permissions{};
  m_permissions.Export(&permissions);
  ZQInternalIdList subAdmins{};
  m_subAdmins.Export(&subAdmins);
  m_props.SetPropText(ZQProp::kObjectLabel, m_prop60020);
  m_props.RemoveProp(ZQProp::kObjectNumber);
  m_props.RemoveProp(ZQProp::kApplicationName);
  ZQPropList props{};
  m_props.Export(&props);
  char owner[ZQ_MAX_ACCESS_NAME_SIZE + 1] = {};
  memcpy(owner, m_changeRecord.GetOwner(), strnlen(m_changeRecord.GetOwner(), ZQ_MAX_ACCESS_NAME_SIZE));
  const char* pszHelp = m_helpText;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    if (bCreate)
      rc = ZQCreateContainer(server.GetControl(), GetName(), &permissions, &subAdmins, &owners, m_label,
                             m_description, m_type, &references, 0, pszHelp, owner,
                             m_changeRecord.GetDiaryEntry(), &props, &apiStatus);
    else
      rc = ZQSetContainer(server.GetControl(), GetStoredName(), GetName(), &permissions, &subAdmins, &owners,
                          m_label, m_description, &m_type, &references, 0, pszHelp, owner,
                          m_changeRecord.GetDiaryEntry(), &props, &apiStatus);
  }
  zfcserver::HandOver(apiStatus, status);
  delete[] owners.items;
  status.RemoveMessage(zfccontainer::kMsgContainerSaveNote);
  if (rc >= ZQRETURN_ERROR)
    return false;
  SetStoredName(GetName());
  return true;
}

bool CZQContainer::DeleteFromServer(CZQServer& server, const char* pszName, uint32_t deleteOption,
                                    CZQStatusList& status)
{
  OSKeepAwake awake(1);
  CZQNameType name(pszName);
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQDeleteContainer(server.GetControl(), name.GetName(), deleteOption, &apiStatus);
  }
  zfcserver::HandOver(apiStatus, status);
  return rc < ZQRETURN_ERROR;
}
