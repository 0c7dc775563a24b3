// Containers from a server: the full load with its reference filter
// (message 53 first means the user sees only part of the container), the
// lighter loads that ask for fewer parts, the single reference fetch, the
// fill from values another call fetched, and the texts in the user's
// language.
#include <cstring>
#include <new>
#include <string>

#include "oskeepawake.h"
#include "zfccontainer.h"
#include "zfcpropid.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"

// The server headers bring the Windows one that renames the property
// list's RemoveProp; this file uses no window properties.
#undef RemoveProp

namespace zfccontainerload {

constexpr int kMsgPartialContainer = 53;
constexpr uint32_t kContainerApplication = 2;
constexpr uint32_t kLocalizedDescription = 6;
constexpr uint32_t kLocalizedLabel = 9;
constexpr uint32_t kLocalizedHelp = 10;
constexpr int32_t kRefTypeHelpOnly = 6;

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
  // Owner and last changer may fill their fields without a terminating zero.
  std::string Owner() const { return std::string(owner, strnlen(owner, sizeof owner)); }
  std::string LastChanged() const { return std::string(lastChanged, strnlen(lastChanged, sizeof lastChanged)); }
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

// Which parts a get asks for; what is not asked gets no output.
enum : uint32_t {
  kPermissions = 1, kSubAdmins = 2, kOwners = 4, kTexts = 8, kType = 16, kReferences = 32, kHelp = 64,
  kChangeRecord = 128, kProps = 256,
  kAll = 511,
};

// One get of the named container; its status replaces the caller's.
int GetContainer(CZQServer& server, const char* pszName, const ZQReferenceTypeList* pFilter, uint32_t w,
                 ContainerReply& r, CZQStatusList& status)
{
  ZQReferenceTypeList all{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetContainer(server.GetControl(), pszName, const_cast<ZQReferenceTypeList*>(pFilter ? pFilter : &all),
                        (w & kPermissions) ? &r.permissions : nullptr, (w & kSubAdmins) ? &r.subAdmins : nullptr,
                        (w & kOwners) ? &r.owners : nullptr, (w & kTexts) ? &r.label : nullptr,
                        (w & kTexts) ? &r.description : nullptr, (w & kType) ? &r.type : nullptr,
                        (w & kReferences) ? &r.references : nullptr, (w & kHelp) ? &r.help : nullptr,
                        (w & kChangeRecord) ? r.owner : nullptr, &r.timestamp,
                        (w & kChangeRecord) ? r.lastChanged : nullptr, (w & kChangeRecord) ? &r.diary : nullptr,
                        (w & kProps) ? &r.props : nullptr, &apiStatus);
  }
  zfcserver::HandOver(apiStatus, status);
  return rc;
}

bool FirstIs(CZQStatusList& status, int nMessage)
{
  return status.GetCount() > 0 && status.GetItem(0)->GetMessageNum() == nMessage;
}

// Message 53 first (the user may see only part of the container) is
// removed, twice at most; complete only without it.
bool TakePartialNotice(CZQStatusList& status)
{
  if (!FirstIs(status, kMsgPartialContainer))
    return true;
  status.RemoveAt(0);
  if (FirstIs(status, kMsgPartialContainer))
    status.RemoveAt(0);
  return false;
}

// The name is cut to what the API's name field holds.
CZQNameType NameOf(const char* pszName) { return CZQNameType(pszName); }

}  // namespace zfccontainerload

void CZQContainer::TakeProps(const ZQPropList& props, uint32_t timestamp, bool bTexts)
{
  m_props.Assign(props);
  m_timestamp = timestamp;
  if (bTexts) {
    char* pszText = nullptr;
    if (m_props.GetPropTextPtr(ZQProp::kObjectLabel, &pszText) == 0 && pszText)
      m_prop60020 = m_prop60020Second = pszText;
    delete[] pszText;
    pszText = nullptr;
    if (m_props.GetPropTextPtr(ZQProp::kApplicationName, &pszText) == 0 && pszText)
      m_prop90002 = pszText;
    delete[] pszText;
  }
  uint32_t n = 0;
  m_prop90003 = m_props.GetPropUnsigned(ZQProp::kObjectNumber, n) == 0 ? n : 0;
}

bool CZQContainer::TakeReferences(const ZQReferenceList& references)
{
  m_references.Free();
  for (uint32_t i = 0; i < references.numItems; ++i) {
    CZQReferenceStruct* p = new (std::nothrow) CZQReferenceStruct(references.items[i]);
    if (!m_references.AddNoCopy(p)) {
      delete p;
      return false;
    }
  }
  return true;
}

bool CZQContainer::TakeValues(const char* pszName, const Values& v)
{
  static const ZQPropList kNoProps{};
  TakeProps(v.pProps ? *v.pProps : kNoProps, v.timestamp, true);
  if (v.pOwners && !TakeOwners(*v.pOwners))
    return false;
  if (v.pType && *v.pType == zfccontainerload::kContainerApplication)
    m_ownerKind = 0;
  if (v.ppszHelp)
    SetHelpText(*v.ppszHelp);
  SetName(pszName);
  SetStoredName(pszName);
  if (v.ppszLabel) {
    m_label = *v.ppszLabel ? *v.ppszLabel : "";
    m_localizedLabel = m_label;
  }
  if (v.ppszDescription)
    m_description = *v.ppszDescription ? *v.ppszDescription : "";
  if (v.pType)
    m_type = *v.pType;
  if (v.ppszDiary) {
    m_changeRecord.SetChangeDiary(*v.ppszDiary);
    m_changeRecord.SetLastUpdateTime(v.timestamp);
    m_changeRecord.SetLastChangedBy(v.pszLastChanged ? v.pszLastChanged : "");
    if (v.pszOwner && *v.pszOwner)
      m_changeRecord.SetOwner(v.pszOwner);
  }
  if (v.pPermissions) {
    m_permissions.RemoveAll(true);
    m_permissions.Assign(*v.pPermissions);
  }
  if (v.pSubAdmins) {
    m_subAdmins.RemoveAll(true);
    m_subAdmins.Assign(*v.pSubAdmins);
  }
  return !v.pReferences || TakeReferences(*v.pReferences);
}

// The full load and the summary: what was asked is taken alike.
bool CZQContainer::LoadParts(CZQServer& server, const char* pszName, CZQStatusList& status,
                             const ZQReferenceTypeList* pFilter, bool bSummary)
{
  OSKeepAwake awake(1);
  m_bComplete = false;
  CZQNameType name = zfccontainerload::NameOf(pszName);
  zfccontainerload::ContainerReply r;
  if (zfccontainerload::GetContainer(server, name.GetName(), pFilter, bSummary ? zfccontainerload::kOwners | zfccontainerload::kTexts | zfccontainerload::kType | zfccontainerload::kReferences | zfccontainerload::kProps : zfccontainerload::kAll,
                   r, status) >= ZQRETURN_ERROR)
    return false;
  std::string owner = r.Owner(), lastChanged = r.LastChanged();
  Values v;
  v.pProps = &r.props;
  v.pOwners = &r.owners;
  v.ppszLabel = &r.label;
  v.ppszDescription = &r.description;
  v.pType = &r.type;
  v.pReferences = &r.references;
  v.timestamp = uint32_t(r.timestamp);
  if (!bSummary) {
    v.ppszHelp = &r.help;
    v.pPermissions = &r.permissions;
    v.pSubAdmins = &r.subAdmins;
    v.ppszDiary = &r.diary;
    v.pszOwner = owner.c_str();
    v.pszLastChanged = lastChanged.c_str();
  }
  m_bComplete = zfccontainerload::TakePartialNotice(status);
  if (!TakeValues(name.GetName(), v))
    return false;
  m_bLoaded = true;
  return true;
}

bool CZQContainer::LoadFromServer(CZQServer& server, const char* pszName, CZQStatusList& status,
                                  const ZQReferenceTypeList* pFilter)
{
  return LoadParts(server, pszName, status, pFilter, false);
}

bool CZQContainer::LoadWithReferenceType(CZQServer& server, const char* pszName, uint32_t refType,
                                         CZQStatusList& status)
{
  int32_t type = int32_t(refType);
  ZQReferenceTypeList filter{1, &type};
  return LoadFromServer(server, pszName, status, &filter);
}

bool CZQContainer::LoadSummary(CZQServer& server, const char* pszName, CZQStatusList& status,
                               const ZQReferenceTypeList* pFilter)
{
  return LoadParts(server, pszName, status, pFilter, true);
}

bool CZQContainer::LoadTexts(CZQServer& server, const char* pszName, CGNString& label, CGNString& description,
                             uint32_t& timestamp, CZQStatusList& status, const ZQReferenceTypeList* pFilter,
                             ZQTimestamp* pLabelStamp, ZQTimestamp* pDescriptionStamp)
{
  OSKeepAwake awake(1);
  CZQNameType name = zfccontainerload::NameOf(pszName);
  zfccontainerload::ContainerReply r;
  if (zfccontainerload::GetContainer(server, name.GetName(), pFilter, zfccontainerload::kTexts | zfccontainerload::kProps, r, status) >= ZQRETURN_ERROR)
    return false;
  TakeProps(r.props, uint32_t(r.timestamp), false);
  timestamp = m_timestamp;
  SetName(name.GetName());
  SetStoredName(name.GetName());
  m_label = r.label ? r.label : "";
  m_localizedLabel = m_label;
  m_description = r.description ? r.description : "";
  label = m_label;
  description = m_description;
  // The look-ups keep their status to themselves: the caller's list holds
  // the get's.
  ZQTimestamp labelStamp = 0, descriptionStamp = 0;
  CZQStatusList lookupStatus;
  const CGNString& localLabel = GetLocalizedLabel(name.GetName(), server, labelStamp, lookupStatus);
  if (!localLabel.IsEmpty())
    label = localLabel;
  const CGNString& localDescription =
      GetLocalizedDescription(name.GetName(), server, descriptionStamp, lookupStatus);
  if (!localDescription.IsEmpty())
    description = localDescription;
  if (pLabelStamp)
    *pLabelStamp = labelStamp;
  if (pDescriptionStamp)
    *pDescriptionStamp = descriptionStamp;
  return true;
}

bool CZQContainer::LoadChangeInfo(CZQServer& server, const char* pszName, CZQStatusList& status,
                                  const ZQReferenceTypeList* pFilter)
{
  OSKeepAwake awake(1);
  CZQNameType name = zfccontainerload::NameOf(pszName);
  zfccontainerload::ContainerReply r;
  if (zfccontainerload::GetContainer(server, name.GetName(), pFilter, zfccontainerload::kChangeRecord | zfccontainerload::kProps, r,
                   status) >= ZQRETURN_ERROR)
    return false;
  TakeProps(r.props, uint32_t(r.timestamp), false);
  m_changeRecord.SetChangeDiary(r.diary);
  m_changeRecord.SetLastUpdateTime(m_timestamp);
  m_changeRecord.SetLastChangedBy(r.LastChanged().c_str());
  if (r.owner[0])
    m_changeRecord.SetOwner(r.Owner().c_str());
  return true;
}

bool CZQContainer::SetFromServerValues(const char* pszName, uint32_t type, const char* pszLabel,
                                       const char* pszDescription, const char* pszHelp, const ZQPropList* pProps,
                                       const ZQContainerOwnerObjList* pOwners, const ZQPermissionList* pPermissions,
                                       const ZQInternalIdList* pSubAdmins, const ZQReferenceList* pReferences,
                                       const char* pszOwner, const char* pszDiary, uint32_t timestamp,
                                       const char* pszLastChanged, CZQStatusList& status)
{
  static const ZQContainerOwnerObjList kNoOwners{};
  static const ZQPermissionList kNoPermissions{};
  static const ZQInternalIdList kNoIds{};
  static const ZQReferenceList kNoReferences{};
  CZQNameType name = zfccontainerload::NameOf(pszName);
  CZQNameType owner(pszOwner), lastChanged(pszLastChanged);
  Values v;
  v.pProps = pProps;
  v.pOwners = pOwners ? pOwners : &kNoOwners;
  v.ppszLabel = &pszLabel;
  v.ppszDescription = &pszDescription;
  v.pType = &type;
  v.ppszHelp = &pszHelp;
  v.pPermissions = pPermissions ? pPermissions : &kNoPermissions;
  v.pSubAdmins = pSubAdmins ? pSubAdmins : &kNoIds;
  v.pReferences = pReferences ? pReferences : &kNoReferences;
  v.ppszDiary = &pszDiary;
  v.pszOwner = owner.GetName();
  v.pszLastChanged = lastChanged.GetName();
  v.timestamp = timestamp;
  m_bComplete = !zfccontainerload::FirstIs(status, zfccontainerload::kMsgPartialContainer);
  if (!TakeValues(name.GetName(), v))
    return false;
  m_bLoaded = true;
  return true;
}

bool CZQContainer::LoadReference(CZQServer& server, uint32_t refType)
{
  OSKeepAwake awake(1);
  int32_t type = int32_t(refType);
  ZQReferenceTypeList filter{1, &type};
  zfccontainerload::ContainerReply r;
  CZQStatusList status;
  bool bTaken = false;
  if (zfccontainerload::GetContainer(server, GetName(), &filter, zfccontainerload::kReferences, r, status) <
          ZQRETURN_ERROR &&
      r.references.numItems == 1) {
    CZQReferenceStruct* p = new (std::nothrow) CZQReferenceStruct(r.references.items[0]);
    bTaken = m_references.AddNoCopy(p);
    if (!bTaken)
      delete p;
    else
      m_bLoaded = true;
  }
  return bTaken;
}

// ---- texts in the user's language ----

namespace zfccontainerload {

// A character value the server keeps for the name in the user's language.
bool LocalizedText(CZQServer& server, const char* pszName, uint32_t kind, CGNString& text, ZQTimestamp& stamp,
                   CZQStatusList& status)
{
  ZQLocalizedRequestStruct request{};
  memcpy(request.name, pszName, strnlen(pszName, sizeof request.name - 1));
  request.messageType = kind;
  CZQValueStruct value;
  if (!server.GetLocalizedValue(request, value, stamp, status, true) || value.GetDataType() != ZQDATA_TYPE_CHAR)
    return false;
  text = value.GetCharString();
  return true;
}

}  // namespace zfccontainerload

const CGNString& CZQContainer::GetLocalizedLabel(const char* pszName, CZQServer& server, ZQTimestamp& stamp,
                                                 CZQStatusList& status)
{
  CZQNameType name = zfccontainerload::NameOf(pszName);
  return zfccontainerload::LocalizedText(server, name.GetName(), zfccontainerload::kLocalizedLabel, m_localizedLabel, stamp, status) ? m_localizedLabel
                                                                                                   : m_label;
}

const CGNString& CZQContainer::GetLocalizedDescription(const char* pszName, CZQServer& server, ZQTimestamp& stamp,
                                                       CZQStatusList& status)
{
  CZQNameType name = zfccontainerload::NameOf(pszName);
  return zfccontainerload::LocalizedText(server, name.GetName(), zfccontainerload::kLocalizedDescription, m_localizedDescription, stamp, status)
             ? m_localizedDescription
             : m_description;
}

const CGNString& CZQContainer::GetLocalizedHelpText(const char* pszName, CZQServer& server, CZQStatusList& status)
{
  CZQNameType name = zfccontainerload::NameOf(pszName);
  ZQTimestamp stamp = 0;
  if (zfccontainerload::LocalizedText(server, name.GetName(), zfccontainerload::kLocalizedHelp, m_localizedHelp, stamp, status))
    return m_localizedHelp;
  // The reference filter holds one type so that no reference comes along.
  int32_t type = zfccontainerload::kRefTypeHelpOnly;
  ZQReferenceTypeList filter{1, &type};
  zfccontainerload::ContainerReply r;
  if (zfccontainerload::GetContainer(server, name.GetName(), &filter, zfccontainerload::kHelp, r,
                   status) < ZQRETURN_ERROR)
    SetHelpText(r.help);
  return m_helpText;
}
