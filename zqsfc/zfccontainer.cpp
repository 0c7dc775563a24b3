// Containers against a server: the load with its reference filter (message
// 53 first means the user sees only part of the container), the single
// reference fetch, the save (the server's warning 8840 is not passed on)
// and the delete; owners, copies and the reset.
#include "zfccontainer.h"

#include <cstring>
#include <new>

#include "oskeepawake.h"
#include "zfcmsg.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"

// The server headers bring the Windows one that renames the property
// list's RemoveProp; this file uses no window properties.
#undef RemoveProp

namespace {

constexpr int kMsgPartialContainer = 53;
constexpr int kMsgContainerSaveNote = 8840;
constexpr uint32_t kOwnerNamed = 2;
constexpr uint32_t kContainerApplication = 2;
constexpr uint32_t kPropLabel = 60020;
constexpr uint32_t kPropSecondText = 90002;
constexpr uint32_t kPropNumber = 90003;

// What one get hands back; freed once, whatever the outcome.
struct ContainerReply {
  ZQPermissionList permissions{};
  ZQInternalIdList subAdmins{};
  ZQContainerOwnerObjList owners{};
  char* label = nullptr;
  char* description = nullptr;
  uint32_t type = 0;
  ZQReferenceList references{};
  char* help = nullptr;
  ZQAccessNameType owner{};
  ZQTimestamp timestamp = 0;
  ZQAccessNameType lastChanged{};
  char* diary = nullptr;
  ZQPropList props{};
  ~ContainerReply()
  {
    FreeZQPermissionList(&permissions, FALSE);
    FreeZQInternalIdList(&subAdmins, FALSE);
    FreeZQContainerOwnerObjList(&owners, FALSE);
    FreeZQReferenceList(&references, FALSE);
    FreeZQPropList(&props, FALSE);
    ZQFree(label);
    ZQFree(description);
    ZQFree(help);
    ZQFree(diary);
  }
};

bool FirstIs(CZQStatusList& status, int nMessage)
{
  return status.GetCount() > 0 && status.GetItem(0)->GetMessageNum() == nMessage;
}

}  // namespace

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
  m_ownerKind = kOwnerNamed;
}

void CZQContainer::SetOwnerNames(const CZQNameList& names)
{
  CZQNameList& list = const_cast<CZQNameList&>(names);
  if (list.GetCount() == 0 || !MakeOwnerSlots(list.GetCount()))
    return;
  for (int i = 0; i < list.GetCount(); ++i)
    m_pOwners[m_nOwners++].SetName(list.GetItem(i)->GetName());
  m_ownerKind = kOwnerNamed;
}

bool CZQContainer::TakeOwners(const ZQContainerOwnerObjList& owners)
{
  if (owners.numItems == 0 || owners.items[0].type != kOwnerNamed) {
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
  m_ownerKind = kOwnerNamed;
  return true;
}

bool CZQContainer::LoadFromServer(CZQServer& server, const char* pszName, CZQStatusList& status,
                                  const ZQReferenceTypeList* pFilter)
{
  OSKeepAwake awake(1);
  m_bComplete = false;
  CZQNameType name(pszName);
  ZQReferenceTypeList all{};
  ContainerReply r;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetContainer(server.GetControl(), name.GetName(),
                        const_cast<ZQReferenceTypeList*>(pFilter ? pFilter : &all), &r.permissions,
                        &r.subAdmins, &r.owners, &r.label, &r.description, &r.type, &r.references, &r.help,
                        r.owner, &r.timestamp, r.lastChanged, &r.diary, &r.props, &apiStatus);
  }
  zfcserver::HandOver(apiStatus, status);
  if (rc >= ZQRETURN_ERROR)
    return false;

  m_props.Assign(r.props);
  m_timestamp = uint32_t(r.timestamp);
  if (!TakeOwners(r.owners))
    return false;
  if (r.type == kContainerApplication)
    m_ownerKind = 0;
  SetHelpText(r.help);
  SetName(name.GetName());
  SetStoredName(name.GetName());
  m_label = r.label ? r.label : "";
  m_localizedLabel = m_label;
  m_description = r.description ? r.description : "";
  m_type = r.type;
  char* pszText = nullptr;
  if (m_props.GetPropTextPtr(kPropLabel, &pszText) == 0 && pszText)
    m_prop60020 = m_prop60020Second = pszText;
  delete[] pszText;
  pszText = nullptr;
  if (m_props.GetPropTextPtr(kPropSecondText, &pszText) == 0 && pszText)
    m_prop90002 = pszText;
  delete[] pszText;
  uint32_t n = 0;
  m_prop90003 = m_props.GetPropUnsigned(kPropNumber, n) == 0 ? n : 0;

  m_changeRecord.SetChangeDiary(r.diary);
  m_changeRecord.SetLastUpdateTime(uint32_t(r.timestamp));
  m_changeRecord.SetLastChangedBy(r.lastChanged);
  if (r.owner[0])
    m_changeRecord.SetOwner(r.owner);

  // Message 53 first: the user may see only part of the container.
  if (FirstIs(status, kMsgPartialContainer)) {
    status.RemoveAt(0);
    if (FirstIs(status, kMsgPartialContainer))
      status.RemoveAt(0);
  } else {
    m_bComplete = true;
  }

  m_permissions.RemoveAll(true);
  m_permissions.Assign(r.permissions);
  m_subAdmins.RemoveAll(true);
  m_subAdmins.Assign(r.subAdmins);
  m_references.Free();
  for (uint32_t i = 0; i < r.references.numItems; ++i) {
    CZQReferenceStruct* p = new (std::nothrow) CZQReferenceStruct(r.references.items[i]);
    if (!m_references.AddNoCopy(p)) {
      delete p;
      return false;
    }
  }
  m_bLoaded = true;
  return true;
}

bool CZQContainer::LoadWithReferenceType(CZQServer& server, const char* pszName, uint32_t refType,
                                         CZQStatusList& status)
{
  int32_t type = int32_t(refType);
  ZQReferenceTypeList filter{1, &type};
  return LoadFromServer(server, pszName, status, &filter);
}

bool CZQContainer::LoadReference(CZQServer& server, uint32_t refType)
{
  OSKeepAwake awake(1);
  int32_t type = int32_t(refType);
  ZQReferenceTypeList filter{1, &type};
  ZQReferenceList references{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetContainer(server.GetControl(), GetName(), &filter, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, &references, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &apiStatus);
  }
  FreeZQStatusList(&apiStatus, FALSE);
  bool bTaken = false;
  if (rc < ZQRETURN_ERROR && references.numItems == 1) {
    CZQReferenceStruct* p = new (std::nothrow) CZQReferenceStruct(references.items[0]);
    bTaken = m_references.AddNoCopy(p);
    if (!bTaken)
      delete p;
    else
      m_bLoaded = true;
  }
  FreeZQReferenceList(&references, FALSE);
  return bTaken;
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
  m_props.SetPropText(kPropLabel, m_prop60020);
  m_props.RemoveProp(kPropNumber);
  m_props.RemoveProp(kPropSecondText);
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
  status.RemoveMessage(kMsgContainerSaveNote);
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
