// Fields on a server: loading one field or many, making a field from what
// a connection fetched, the lazy help text, the timestamp and diary, and
// saving (create or modify), saving display instances alone and deleting.
// Every operation runs under a keep-awake guard with its calls timed
// (except the many-field load); success is an API result below 2.
//
// A failed load hands the server's status to the caller, so that the
// reason is not lost, and a field whose data type has no kind ends a load
// with a message that names it (the fields made so far are freed).
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "mbutil.h"
#include "oskeepawake.h"
#include "zfcatt.h"
#include "zfcform.h"
#include "zfcmsg.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"
#include "zfcvalue.h"
#include "zfcview.h"

using zfcserver::HandOver;

namespace zfcsrvfields {

// Kind of localized value that holds a field's help text.
constexpr uint32_t kLocalizedFieldHelp = 5;
// Fields 7 and 15 share their permissions.
constexpr ZQInternalId kStatusField = 7;
constexpr ZQInternalId kStatusHistoryField = 15;
constexpr uint32_t kOwnerBytes = 30;

// One field as the server describes it; pointers are views into the
// API's records, which their caller frees.
struct ApiField {
  ZQInternalId id = 0;
  const char* pszName = nullptr;
  uint32_t dataType = 0, option = 0, createMode = 0;
  const ZQValueStruct* pDefault = nullptr;
  const ZQFieldLimitStruct* pLimits = nullptr;
  const ZQPermissionList* pPermissions = nullptr;  // null when not asked for
  const ZQDisplayInstanceList* pDisplay = nullptr;
  ZQTimestamp timestamp = 0;
  const char* pszOwner = nullptr;
  const char* pszLastChanged = nullptr;
  const char* pszHelp = nullptr;
  bool bHelp = false;
  const char* pszDiary = nullptr;
  bool bDiary = false;
};

void ClientText(const char* psz, CGNString& out)
{
  out = psz ? psz : "";
  out.ClientFormat();
}

// The field of a description; null (reported in status) for a data type
// without a kind.
CZQBaseField* MakeField(const ApiField& api, CZQServer& server, CZQStatusList& status)
{
  int fieldType = FieldTypeFromDataType(api.dataType);
  std::unique_ptr<CZQBaseField> pField(CreateFieldByDataType(fieldType));
  if (!pField) {
    char sz[sizeof(ZQNameType) + 48];
    snprintf(sz, sizeof sz, "%s (%lu, data type %lu)", api.pszName ? api.pszName : "",
             static_cast<unsigned long>(api.id), static_cast<unsigned long>(api.dataType));
    status.RemoveAll(true);
    status.AddMessageWithDetails(kMsgBadDataType, sz, ZQRETURN_ERROR);
    return nullptr;
  }
  CZQBaseField& f = *pField;
  f.SetServer(&server);
  f.SetServerName(server.GetServerName());
  f.SetTimestamp(api.timestamp);
  if (api.pszName)
    f.SetName(CGNString(api.pszName));
  f.SetFieldId(api.id);
  f.SetFieldType(FieldTypeForFieldId(api.id, fieldType));
  f.SetCreateModeFlag(api.createMode == 2 ? 1 : 0);
  if (api.pLimits)
    f.SetLimits(fieldType, api.id, *api.pLimits);
  if (CZQDataField* pData = f.AsDataField()) {
    if (api.pDefault)
      pData->SetDefinitionDefaultValue(*api.pDefault);
    pData->SetOption(CZQDataField::StoredOption(int(api.option)));
  } else if (CZQAttachField* pAttach = f.AsAttachField()) {
    pAttach->SetOption(api.option == 4 ? 3 : 1);
  }
  if (api.pPermissions)
    f.SetPermissions(*api.pPermissions);
  f.SetOwner(api.pszOwner);
  f.SetLastChangedBy(api.pszLastChanged);
  f.SetExistsOnServer(true);
  f.SetModified(false);
  if (api.pDisplay)
    f.SetDisplayInstances(*api.pDisplay);
  CGNString text;
  if (api.bHelp) {
    ClientText(api.pszHelp, text);
    f.SetHelpText(text);
  }
  if (api.bDiary) {
    ClientText(api.pszDiary, text);
    f.SetChangeDiary(text);
  }
  f.GetNewDiaryEntry().Empty();
  return pField.release();
}

// Every list ZQGetMultipleFields fills, freed together.
struct FieldLists {
  ZQBooleanList exists{};
  ZQInternalIdList ids{};
  ZQNameList names{};
  ZQUnsignedIntList dataTypes{}, options{}, createModes{};
  ZQValueList defaults{};
  ZQPermissionListList permissions{};
  ZQFieldLimitList limits{};
  ZQDisplayInstanceListList display{};
  ZQTextStringList helpTexts{}, diaries{};
  ZQTimestampList timestamps{};
  ZQAccessNameList owners{}, lastChanged{};

  FieldLists() = default;
  FieldLists(const FieldLists&) = delete;
  FieldLists& operator=(const FieldLists&) = delete;
  ~FieldLists()
  {
    FreeZQBooleanList(&exists, FALSE);
    FreeZQInternalIdList(&ids, FALSE);
    FreeZQNameList(&names, FALSE);
    FreeZQUnsignedIntList(&dataTypes, FALSE);
    FreeZQUnsignedIntList(&options, FALSE);
    FreeZQUnsignedIntList(&createModes, FALSE);
    FreeZQValueList(&defaults, FALSE);
    FreeZQPermissionListList(&permissions, FALSE);
    FreeZQFieldLimitList(&limits, FALSE);
    FreeZQDisplayInstanceListList(&display, FALSE);
    FreeZQTextStringList(&helpTexts, FALSE);
    FreeZQTextStringList(&diaries, FALSE);
    FreeZQTimestampList(&timestamps, FALSE);
    FreeZQAccessNameList(&owners, FALSE);
    FreeZQAccessNameList(&lastChanged, FALSE);
  }

  // Item i of a list, or null when the server sent fewer.
  template <class TList>
  static auto At(const TList& list, uint32_t i) -> decltype(&list.items[0])
  {
    return i < list.numItems ? &list.items[i] : nullptr;
  }
};

// The option a save sends, or -1 for none, and the limits of kinds that
// keep none of their own.
struct SaveShape {
  int option = -1;
  ZQFieldLimitStruct ownLimits{};
  const ZQFieldLimitStruct* pLimits = nullptr;
};

SaveShape ShapeOf(CZQBaseField& f, bool bCreate)
{
  SaveShape s;
  s.pLimits = &s.ownLimits;
  if (f.AsTrimField() || f.AsControlField()) {
    s.option = bCreate ? 4 : -1;
  } else if (f.AsDisplayField()) {
    s.option = 4;
    s.ownLimits.dataType = ZQDATA_TYPE_DISPLAY;
  } else if (f.AsViewField()) {
    s.option = 4;
    s.ownLimits.dataType = ZQDATA_TYPE_VIEW;
  } else if (CZQDataField* pData = f.AsDataField()) {
    int stored = pData->GetOption();
    // A display-only field keeps its option when modified.
    s.option = !bCreate && stored == 2 ? -1 : stored + 1;
    s.pLimits = &pData->GetFieldLimit().GetLimitStruct();
  } else if (CZQAttachField* pAttach = f.AsAttachField()) {
    s.option = pAttach->GetOption() == 1 ? 2 : 4;
    s.ownLimits = pAttach->GetFieldLimit().GetLimitStruct();
    s.ownLimits.dataType = ZQDATA_TYPE_ATTACH;
  } else {
    s.option = 4;
  }
  return s;
}

bool IsPlainDataKind(CZQBaseField& f)
{
  return f.AsDataField() && !f.AsViewField();
}

}  // namespace zfcsrvfields

void CZQDataField::SetDefinitionDefaultValue(const ZQValueStruct& value)
{
  CZQValueStruct* p = nullptr;
  if (value.dataType != ZQDATA_TYPE_NULL) {
    p = new (std::nothrow) CZQValueStruct();
    if (p && !p->Assign(&value)) {
      delete p;
      p = nullptr;
    }
  }
  SetDefinitionDefault(p);
}

CZQBaseField* GetFieldFromServer(const char* pszForm, ZQInternalId id, CZQServer& server,
                                 CZQStatusList& status, ZQFieldMappingStruct* pMapping,
                                 bool bPermissions, bool bHelpText, bool bDiary)
{
  OSKeepAwake awake(1);
  ZQNameType name{};
  uint32_t dataType = 0, option = 0, createMode = 0;
  ZQValueStruct defaultValue{};
  ZQPermissionList permissions{};
  ZQFieldLimitStruct limits{};
  ZQDisplayInstanceList display{};
  char* pszHelp = nullptr;
  char* pszDiary = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner{}, lastChanged{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetField(server.GetControl(), pszForm, id, name, pMapping, &dataType, &option, &createMode,
                    &defaultValue, bPermissions ? &permissions : nullptr, &limits, &display,
                    bHelpText ? &pszHelp : nullptr, &timestamp, owner, lastChanged,
                    bDiary ? &pszDiary : nullptr, &apiStatus);
  }
  CZQBaseField* pField = nullptr;
  if (rc < ZQRETURN_ERROR) {
    zfcsrvfields::ApiField api;
    api.id = id;
    api.pszName = name;
    api.dataType = dataType;
    api.option = option;
    api.createMode = createMode;
    api.pDefault = &defaultValue;
    api.pLimits = &limits;
    api.pPermissions = bPermissions ? &permissions : nullptr;
    api.pDisplay = &display;
    api.timestamp = timestamp;
    api.pszOwner = owner;
    api.pszLastChanged = lastChanged;
    api.pszHelp = pszHelp;
    api.bHelp = bHelpText;
    api.pszDiary = pszDiary;
    api.bDiary = bDiary;
    CZQStatusList reason;
    pField = zfcsrvfields::MakeField(api, server, reason);
    if (pField) {
      HandOver(apiStatus, status);
    } else {
      FreeZQStatusList(&apiStatus, FALSE);
      status = reason;
    }
  } else {
    HandOver(apiStatus, status);
  }
  FreeZQValueStruct(&defaultValue, FALSE);
  FreeZQPermissionList(&permissions, FALSE);
  FreeZQFieldLimitStruct(&limits, FALSE);
  FreeZQDisplayInstanceList(&display, FALSE);
  ZQFree(pszHelp);
  ZQFree(pszDiary);
  return pField;
}

CZQBaseFieldList* CZQSchema::LoadFields(CZQServer& server, const char* pszForm, CZQStatusList& status,
                                        ZQFieldMappingList* pMappings, ZQInternalIdList* pIds,
                                        bool bPermissions, bool bHelpTexts, bool bDiaries)
{
  OSKeepAwake awake(1);
  zfcsrvfields::FieldLists l;
  ZQStatusList apiStatus{};
  int rc = ZQGetMultipleFields(server.GetControl(), pszForm, pIds, &l.exists, &l.ids, &l.names, pMappings,
                               &l.dataTypes, &l.options, &l.createModes, &l.defaults,
                               bPermissions ? &l.permissions : nullptr, &l.limits, &l.display,
                               bHelpTexts ? &l.helpTexts : nullptr, &l.timestamps, &l.owners,
                               &l.lastChanged, bDiaries ? &l.diaries : nullptr, &apiStatus);
  if (rc >= ZQRETURN_ERROR) {
    HandOver(apiStatus, status);
    return nullptr;
  }
  std::unique_ptr<CZQBaseFieldList> pList(new (std::nothrow) CZQBaseFieldList());
  if (!pList) {
    FreeZQStatusList(&apiStatus, FALSE);
    status.RemoveAll(true);
    status.AddMessage(kMsgNoMemory, ZQRETURN_ERROR);
    return nullptr;
  }
  for (uint32_t i = 0; i < l.exists.numItems; ++i) {
    if (!l.exists.items[i])
      continue;
    const ZQInternalId* pId = zfcsrvfields::FieldLists::At(l.ids, i);
    const uint32_t* pType = zfcsrvfields::FieldLists::At(l.dataTypes, i);
    const uint32_t* pOption = zfcsrvfields::FieldLists::At(l.options, i);
    const uint32_t* pMode = zfcsrvfields::FieldLists::At(l.createModes, i);
    const ZQTimestamp* pTime = zfcsrvfields::FieldLists::At(l.timestamps, i);
    const ZQNameType* pName = zfcsrvfields::FieldLists::At(l.names, i);
    const ZQAccessNameType* pOwner = zfcsrvfields::FieldLists::At(l.owners, i);
    const ZQAccessNameType* pChanger = zfcsrvfields::FieldLists::At(l.lastChanged, i);
    char* const* ppHelp = zfcsrvfields::FieldLists::At(l.helpTexts, i);
    char* const* ppDiary = zfcsrvfields::FieldLists::At(l.diaries, i);
    zfcsrvfields::ApiField api;
    api.id = pId ? *pId : 0;
    api.pszName = pName ? *pName : nullptr;
    api.dataType = pType ? *pType : 0;
    api.option = pOption ? *pOption : 0;
    api.createMode = pMode ? *pMode : 0;
    api.pDefault = zfcsrvfields::FieldLists::At(l.defaults, i);
    api.pLimits = zfcsrvfields::FieldLists::At(l.limits, i);
    api.pPermissions = bPermissions ? zfcsrvfields::FieldLists::At(l.permissions, i) : nullptr;
    api.pDisplay = zfcsrvfields::FieldLists::At(l.display, i);
    api.timestamp = pTime ? *pTime : 0;
    api.pszOwner = pOwner ? *pOwner : nullptr;
    api.pszLastChanged = pChanger ? *pChanger : nullptr;
    api.pszHelp = ppHelp ? *ppHelp : nullptr;
    api.bHelp = bHelpTexts;
    api.pszDiary = ppDiary ? *ppDiary : nullptr;
    api.bDiary = bDiaries;
    std::unique_ptr<CZQBaseField> pField(zfcsrvfields::MakeField(api, server, status));
    if (!pField) {
      FreeZQStatusList(&apiStatus, FALSE);
      return nullptr;
    }
    if (!pList->AddClone(*pField)) {
      FreeZQStatusList(&apiStatus, FALSE);
      status.RemoveAll(true);
      status.AddMessage(kMsgNoMemory, ZQRETURN_ERROR);
      return nullptr;
    }
  }
  HandOver(apiStatus, status);
  return pList.release();
}

CZQBaseField* CreateFieldFromApi(uint32_t dataType, ZQInternalId id, const char* pszName,
                                 const ZQFieldLimitStruct* pLimits, const ZQValueStruct* pDefault)
{
  int fieldType = FieldTypeForFieldId(id, FieldTypeFromDataType(dataType));
  CZQBaseField* pField = CreateFieldByDataType(fieldType);
  if (!pField)
    return nullptr;
  pField->SetFieldId(id);
  if (pszName)
    pField->SetName(CGNString(pszName));
  if (pLimits)
    pField->SetLimits(fieldType, id, *pLimits);
  if (pDefault)
    if (CZQDataField* pData = pField->AsDataField())
      pData->SetDefinitionDefaultValue(*pDefault);
  return pField;
}

bool CZQBaseField::GetHelpText(const char* pszForm, CZQServer& server, CGNString& text,
                               CZQStatusList& status, bool bLoad)
{
  OSKeepAwake awake(1);
  if (zfc::GetLocalizedHelpText(server, pszForm, zfcsrvfields::kLocalizedFieldHelp, int32_t(m_fieldId), text))
    return true;
  if (!m_bHelpTextLoaded && bLoad) {
    char* pszHelp = nullptr;
    ZQStatusList apiStatus{};
    int rc;
    {
      CZQCallTimer timer;
      rc = ZQGetField(server.GetControl(), pszForm, m_fieldId, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, &pszHelp, nullptr, nullptr, nullptr,
                      nullptr, &apiStatus);
    }
    // An empty help text is fetched once too: the server sends none for it.
    if (rc < ZQRETURN_ERROR) {
      CGNString help;
      zfcsrvfields::ClientText(pszHelp, help);
      SetHelpText(help);
    }
    ZQFree(pszHelp);
    HandOver(apiStatus, status);
    if (rc >= ZQRETURN_ERROR)
      return false;
  }
  text = m_helpText;
  return true;
}

bool CZQBaseField::LoadTimestampAndDiary(const char* pszForm, CZQServer& server, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  char* pszDiary = nullptr;
  ZQTimestamp timestamp = 0;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetField(server.GetControl(), pszForm, m_fieldId, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, &timestamp, nullptr, nullptr, &pszDiary,
                    &apiStatus);
  }
  if (rc < ZQRETURN_ERROR) {
    m_timestamp = timestamp;
    zfcsrvfields::ClientText(pszDiary, m_changeDiary);
  }
  ZQFree(pszDiary);
  HandOver(apiStatus, status);
  return rc < ZQRETURN_ERROR;
}

bool CZQBaseField::SaveToServer(const char* pszForm, CZQServer& server, CZQStatusList& status,
                                ZQFieldMappingStruct* pMapping, bool bSendPermissions, uint32_t createFlag,
                                bool bSendLimits)
{
  OSKeepAwake awake(1);
  bool bModify = m_bModified && m_fieldId != 0 && m_bExistsOnServer;
  bool bCreate = !m_bExistsOnServer || m_fieldId == 0;
  if (!bModify && !bCreate) {
    status.RemoveAll(true);
    return true;
  }
  ZQPermissionList permissions{};
  bool bPermissions = bCreate || bSendPermissions;
  ZQDisplayInstanceList display{};
  if ((bPermissions && !m_permissions.Export(&permissions)) || !m_dispInsts.Export(&display))
    return false;
  ZQAccessNameType owner{};
  mbstrncpy(owner, m_owner.GetName(), zfcsrvfields::kOwnerBytes);
  zfcsrvfields::SaveShape shape = zfcsrvfields::ShapeOf(*this, bCreate);
  ZQValueStruct defaultValue{};
  ZQValueStruct* pDefault = nullptr;
  if (zfcsrvfields::IsPlainDataKind(*this)) {
    if (CZQValueStruct* p = const_cast<CZQValueStruct*>(AsDataField()->GetDefinitionDefault()))
      p->ExportTo(&defaultValue);
    pDefault = &defaultValue;
  }
  uint32_t createMode = m_createMode ? 2 : 1;
  const char* pszOwnHelp = m_helpText;
  const char* pszHelp = nullptr;
  if (m_bHelpTextLoaded || !m_helpText.IsEmpty())
    pszHelp = pszOwnHelp ? pszOwnHelp : "";
  const char* pszDiary = m_newDiaryEntry.IsEmpty() ? nullptr : static_cast<const char*>(m_newDiaryEntry);
  ZQFieldLimitStruct* pLimits = const_cast<ZQFieldLimitStruct*>(shape.pLimits);
  ZQStatusList apiStatus{};
  int rc;
  if (bModify) {
    uint32_t option = uint32_t(shape.option);
    bool bName = m_name.GetLength() > 0;
    {
      CZQCallTimer timer;
      rc = ZQSetField(server.GetControl(), pszForm, m_fieldId, bName ? m_name.GetName() : nullptr,
                      bName ? pMapping : nullptr, shape.option >= 0 ? &option : nullptr, &createMode,
                      pDefault, bPermissions ? &permissions : nullptr, bSendLimits ? pLimits : nullptr,
                      &display, pszHelp, owner, pszDiary, &apiStatus);
    }
    if (rc >= ZQRETURN_ERROR) {
      HandOver(apiStatus, status);
      return false;
    }
    // The status history follows the status field's permissions.
    if (m_fieldId == zfcsrvfields::kStatusField && bPermissions) {
      ZQStatusList ignored{};
      CZQCallTimer timer;
      ZQSetField(server.GetControl(), pszForm, zfcsrvfields::kStatusHistoryField, nullptr, nullptr, nullptr, &createMode,
                 nullptr, &permissions, nullptr, nullptr, nullptr, nullptr, nullptr, &ignored);
      FreeZQStatusList(&ignored, FALSE);
    }
  } else {
    ZQInternalId id = m_fieldId;
    {
      CZQCallTimer timer;
      rc = ZQCreateField(server.GetControl(), pszForm, &id, createFlag, m_name.GetName(), pMapping,
                         GetDataType(), uint32_t(shape.option), createMode, pDefault, &permissions,
                         pLimits, &display, pszHelp, owner, pszDiary, &apiStatus);
    }
    if (rc >= ZQRETURN_ERROR) {
      HandOver(apiStatus, status);
      return false;
    }
    m_fieldId = id;
  }
  m_bExistsOnServer = true;
  m_bModified = false;
  m_newDiaryEntry.Empty();
  HandOver(apiStatus, status);
  return true;
}

bool CZQBaseField::SaveDisplayInstances(const char* pszForm, CZQServer& server, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQDisplayInstanceList display{};
  if (!m_dispInsts.Export(&display))
    return false;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQSetField(server.GetControl(), pszForm, m_fieldId, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, &display, nullptr, nullptr, nullptr, &apiStatus);
  }
  HandOver(apiStatus, status);
  return rc < ZQRETURN_ERROR;
}

bool CZQBaseField::DeleteFromServer(const char* pszForm, CZQServer& server, uint32_t deleteOption,
                                    CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQDeleteField(server.GetControl(), pszForm, m_fieldId, deleteOption, &apiStatus);
  }
  HandOver(apiStatus, status);
  return rc < ZQRETURN_ERROR;
}
