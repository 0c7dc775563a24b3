// Field definitions of a form in one call (one call per field on servers
// before 4.5), group look-ups in the connection's group information, the
// character-menu names with their cache, and support files.
//
// A result of 2 or more fails the many-field read with the server's
// status; the one-by-one read adds each call's status and fails on an
// error, so a fault never passes as an empty success.
#include <cstdlib>
#include <cstring>

#include "oskeepawake.h"
#include "zfcschma.h"
#include "zfcserver.h"

namespace zfcsrvlookup {

// What a field read asks for, by the caller's bits.
enum { kWantNames = 1, kWantDefaults = 2, kWantLimits = 4 };

// A group's first name, "" when it has none.
const char* FirstName(const ZQGroupInfoStruct& g)
{
  return g.groupName.numItems && g.groupName.items ? g.groupName.items[0] : "";
}

// The names of a list as an API name list; empty for null or empty.
struct ApiNames {
  explicit ApiNames(CZQNameList* pList)
  {
    if (pList && pList->GetCount())
      pList->Export(&list);
  }
  ZQNameList list{0, nullptr};
};

}  // namespace zfcsrvlookup

// ---- fields ----

bool CZQServer::GetMultipleFields(const CZQNameType& form, CZQInternalIdList* pIds, int nWhat,
                                  CZQBaseFieldList& fields, CZQStatusList& status)
{
  fields.Free();
  status.RemoveAll(true);
  int nMajor = 0, nMinor = 0;
  GetVersion(nMajor, nMinor);
  if (nMajor < 4 || (nMajor == 4 && nMinor <= 4)) {
    if (!pIds)
      return false;
    ZQInternalIdList ids{};
    pIds->Export(&ids);
    return GetFieldsOneByOne(form, ids, nWhat, fields, status);
  }
  ZQInternalIdList ids{};
  if (pIds)
    pIds->Export(&ids);
  ZQBooleanList exist{};
  ZQInternalIdList idsOut{};
  ZQNameList names{};
  ZQUnsignedIntList types{};
  ZQValueList defaults{};
  ZQFieldLimitList limits{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetMultipleFields(&m_control, form.GetName(), &ids, &exist, &idsOut,
                             nWhat & zfcsrvlookup::kWantNames ? &names : nullptr, nullptr, &types, nullptr,
                             nullptr, nWhat & zfcsrvlookup::kWantDefaults ? &defaults : nullptr, nullptr,
                             nWhat & zfcsrvlookup::kWantLimits ? &limits : nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, &apiStatus);
  }
  bool bOk = rc < ZQRETURN_ERROR;
  if (!bOk)
    status.Assign(apiStatus);
  FreeZQStatusList(&apiStatus, false);
  // Only positions every list has: a short list from the server ends the
  // walk instead of reading past it.
  uint32_t n = idsOut.items ? idsOut.numItems : 0;
  for (uint32_t i = 0; bOk && i < n; ++i) {
    if (!exist.items || i >= exist.numItems || !exist.items[i])
      continue;
    if (!types.items || i >= types.numItems)
      break;
    const char* pszName = names.items && i < names.numItems ? names.items[i] : nullptr;
    const ZQValueStruct* pDefault = defaults.items && i < defaults.numItems ? &defaults.items[i] : nullptr;
    const ZQFieldLimitStruct* pLimit = limits.items && i < limits.numItems ? &limits.items[i] : nullptr;
    CZQBaseField* pField = CreateFieldFromApi(types.items[i], idsOut.items[i], pszName, pLimit, pDefault);
    bOk = pField && fields.AddClone(*pField);
    delete pField;
  }
  FreeZQBooleanList(&exist, false);
  FreeZQInternalIdList(&idsOut, false);
  FreeZQNameList(&names, false);
  FreeZQUnsignedIntList(&types, false);
  FreeZQValueList(&defaults, false);
  FreeZQFieldLimitList(&limits, false);
  if (!bOk)
    fields.Free();
  return bOk;
}

bool CZQServer::GetFieldsOneByOne(const CZQNameType& form, const ZQInternalIdList& ids, int nWhat,
                                  CZQBaseFieldList& fields, CZQStatusList& status)
{
  status.RemoveAll(true);
  bool bOk = true;
  for (uint32_t i = 0; bOk && ids.items && i < ids.numItems; ++i) {
    ZQNameType name = {};
    uint32_t type = 0;
    ZQValueStruct def{};
    ZQFieldLimitStruct limit{};
    ZQStatusList apiStatus{};
    int rc;
    {
      CZQCallTimer timer;
      rc = ZQGetField(&m_control, form.GetName(), ids.items[i], name, nullptr, &type, nullptr,
                      nullptr, nWhat & zfcsrvlookup::kWantDefaults ? &def : nullptr, nullptr,
                      nWhat & zfcsrvlookup::kWantLimits ? &limit : nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, &apiStatus);
    }
    CZQStatusList one;
    one.Assign(apiStatus);
    status.Append(one);
    FreeZQStatusList(&apiStatus, false);
    if (rc >= ZQRETURN_ERROR)
      bOk = false;
    else if (rc == ZQRETURN_OK) {
      CZQBaseField* pField =
          CreateFieldFromApi(type, ids.items[i], nWhat & zfcsrvlookup::kWantNames ? name : nullptr,
                             nWhat & zfcsrvlookup::kWantLimits ? &limit : nullptr,
                             nWhat & zfcsrvlookup::kWantDefaults ? &def : nullptr);
      bOk = pField && fields.AddClone(*pField);
      delete pField;
    }
    FreeZQValueStruct(&def, false);
    FreeZQFieldLimitStruct(&limit, false);
  }
  if (!bOk)
    fields.Free();
  return bOk;
}

// ---- groups ----

bool CZQServer::IsGroupId(ZQInternalId id)
{
  ZQGroupInfoList* pGroups = nullptr;
  if (!LoadGroups(pGroups, false) || !pGroups)
    return false;
  for (uint32_t i = 0; pGroups->items && i < pGroups->numItems; ++i)
    if (pGroups->items[i].groupId == id)
      return true;
  return false;
}

bool CZQServer::IsGroupName(const char* pszText)
{
  if (!pszText)
    return false;
  ZQGroupInfoList* pGroups = nullptr;
  if (!LoadGroups(pGroups, false) || !pGroups)
    return false;
  for (uint32_t i = 0; pGroups->items && i < pGroups->numItems; ++i)
    if (strcmp(zfcsrvlookup::FirstName(pGroups->items[i]), pszText) == 0)
      return true;
  return *pszText >= '0' && *pszText <= '9' && IsGroupId(ZQInternalId(strtoul(pszText, nullptr, 10)));
}

bool CZQServer::FindGroupId(const char* pszText, ZQInternalId& id, bool bRefresh)
{
  id = 0;
  ZQGroupInfoList* pGroups = nullptr;
  if (!pszText || !LoadGroups(pGroups, bRefresh) || !pGroups)
    return false;
  for (uint32_t i = 0; pGroups->items && i < pGroups->numItems; ++i) {
    const ZQAccessNameList& names = pGroups->items[i].groupName;
    for (uint32_t j = 0; names.items && j < names.numItems; ++j)
      if (strcmp(names.items[j], pszText) == 0) {
        id = pGroups->items[i].groupId;
        return true;
      }
  }
  if (pszText[0] >= '0' && pszText[0] <= '9' && pszText[1] == 0) {
    id = ZQInternalId(pszText[0] - '0');
    return true;
  }
  return false;
}

ZQInternalId CZQServer::GetGroupId(const char* pszText)
{
  ZQGroupInfoList* pGroups = nullptr;
  if (!pszText || !LoadGroups(pGroups, false) || !pGroups)
    return 0;
  for (uint32_t i = 0; pGroups->items && i < pGroups->numItems; ++i)
    if (strcmp(zfcsrvlookup::FirstName(pGroups->items[i]), pszText) == 0)
      return pGroups->items[i].groupId;
  return *pszText >= '0' && *pszText <= '9' ? ZQInternalId(strtoul(pszText, nullptr, 10)) : 0;
}

void CZQServer::GetGroupName(ZQInternalId id, CGNString& text)
{
  text.sprintf("%ld", long(id));
  ZQGroupInfoList* pGroups = nullptr;
  if (!LoadGroups(pGroups, false) || !pGroups)
    return;
  for (uint32_t i = 0; pGroups->items && i < pGroups->numItems; ++i)
    if (pGroups->items[i].groupId == id && pGroups->items[i].groupName.numItems) {
      text = zfcsrvlookup::FirstName(pGroups->items[i]);
      return;
    }
}

// ---- character menus ----

bool CZQServer::GetListCharMenu(CZQNameList& names, CZQNameList* pForms, CZQNameList* pSecond,
                                ZQTimestamp changedSince, bool bRefresh)
{
  if (!HasLogin())
    return false;
  if (!bRefresh && m_charMenuNames.bLoaded) {
    names.Assign(m_charMenuNames.names);
    return true;
  }
  OSKeepAwake awake(1);
  zfcsrvlookup::ApiNames forms(pForms), second(pSecond);
  ZQNameList api{};
  ZQStatusList status{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListCharMenu(&m_control, changedSince, &forms.list, &second.list, nullptr, &api,
                           &status);
  }
  ResetStatus(&status);
  if (rc > ZQRETURN_WARNING) {
    FreeZQNameList(&api, false);
    return false;
  }
  TakeSortedNames(names, api);
  names.Sort();
  m_charMenuNames.names.Assign(names);
  m_charMenuNames.bLoaded = true;
  return true;
}

// ---- support files ----

bool CZQServer::SetSupportFile(uint32_t fileType, const CZQNameType& name, ZQInternalId id2,
                               ZQInternalId fileId, FILE* pFile, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQSetSupportFile(&m_control, fileType, name.GetName(), id2, fileId, pFile, &apiStatus);
  }
  status.Assign(apiStatus);
  FreeZQStatusList(&apiStatus, false);
  return rc < ZQRETURN_ERROR;
}

bool CZQServer::GetSupportFile(uint32_t fileType, const CZQNameType& name, ZQInternalId id2,
                               ZQInternalId fileId, FILE* pFile, ZQTimestamp& timestamp,
                               CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetSupportFile(&m_control, fileType, name.GetName(), id2, fileId, pFile, &timestamp,
                          &apiStatus);
  }
  status.Assign(apiStatus);
  FreeZQStatusList(&apiStatus, false);
  return rc < ZQRETURN_ERROR;
}

bool CZQServer::DeleteSupportFile(uint32_t fileType, const CZQNameType& name, ZQInternalId id2,
                                  ZQInternalId fileId, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQDeleteSupportFile(&m_control, fileType, name.GetName(), id2, fileId, &apiStatus);
  }
  status.Assign(apiStatus);
  FreeZQStatusList(&apiStatus, false);
  return rc < ZQRETURN_ERROR;
}

bool CZQServer::GetListSupportFile(uint32_t fileType, const CZQNameType& name, ZQInternalId id2,
                                   const ZQTimestamp* pChangedSince, CZQInternalIdList& ids,
                                   CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQInternalIdList api{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListSupportFile(&m_control, fileType, name.GetName(), id2,
                              pChangedSince ? *pChangedSince : 0, &api, &apiStatus);
  }
  status.Assign(apiStatus);
  FreeZQStatusList(&apiStatus, false);
  ids.Assign(api);
  FreeZQInternalIdList(&api, false);
  return rc < ZQRETURN_ERROR;
}
