// Preference sets on a server form: the definitions, reads and writes of
// values, and the load and save against the preference server. Section
// texts are in zfcprefsect.cpp.
#include "zfcpref.h"

#include <cstdlib>
#include <cstring>

#include "zfcqual.h"
#include "zfcserver.h"

namespace {

// Every kind of form, hidden ones too.
constexpr uint32_t kPrefEveryFormKind = 1024;
constexpr uint32_t kPrefDataFields = 1;

bool PrefSucceeded(int rc) { return rc <= ZQRETURN_WARNING; }

// Empties an API status list the caller owns before a call refills it.
void ClearPrefStatus(ZQStatusList& status)
{
  FreeZQStatusList(&status, FALSE);
  status = ZQStatusList{};
}

}  // namespace

void SetPreferenceValueFromText(CZQValueStruct& value, int32_t dataType, const char* pszText)
{
  value.SetNull();
  if (!pszText)
    return;
  switch (dataType) {
  case ZQDATA_TYPE_INTEGER:
    value.SetInteger(int32_t(atol(pszText)));
    break;
  case ZQDATA_TYPE_CHAR:
    value.SetChar(pszText);
    break;
  case ZQDATA_TYPE_ENUM:
    value.SetEnum(uint32_t(strtoul(pszText, nullptr, 10)));
    break;
  default:
    break;
  }
}

void SetUserQualifier(CZQQualifier& qualifier, ZQInternalId userField, const char* pszUser)
{
  CZQFieldValueOrArith field, user;
  field.SetField(userField);
  CZQValueStruct name;
  name.SetChar(pszUser, false);
  user.SetValue(name);
  CZQRelOp op;
  op.SetEqual(field, user);
  qualifier.SetRelOp(op);
}

// ---- definitions ----

CZQPreferenceDef::CZQPreferenceDef(const PreferenceDefEntry& row)
    : CZQInternalId(row.fieldId), m_name(row.name ? row.name : "")
{
  SetPreferenceValueFromText(m_default, row.dataType, row.defaultText);
}

CZQPreferenceDefList::CZQPreferenceDefList(const PreferenceDefEntry* pRows, int nRows)
{
  for (int i = 0; pRows && i < nRows; ++i)
    AddCopy(CZQPreferenceDef(pRows[i]));
}

ZQInternalId CZQPreferenceDefList::FindId(const char* pszName, bool bExact) const
{
  if (!pszName)
    return 0;
  for (int i = 0; i < GetCount(); ++i) {
    const char* pszDef = GetItem(i)->GetName();
    if ((bExact ? strcmp(pszDef, pszName) : strcoll(pszDef, pszName)) == 0)
      return GetItem(i)->GetId();
  }
  return 0;
}

const CZQPreferenceDef* CZQPreferenceDefList::FindDef(ZQInternalId fieldId) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i)->GetId() == fieldId)
      return GetItem(i);
  return nullptr;
}

CZQValueStruct CZQPreferenceDefList::GetDefault(ZQInternalId fieldId) const
{
  const CZQPreferenceDef* pDef = FindDef(fieldId);
  return pDef ? pDef->GetDefault() : CZQValueStruct();
}

CZQValueStruct CZQPreferenceDefList::GetDefaultByName(const char* pszName, bool bExact) const
{
  return GetDefault(FindId(pszName, bExact));
}

// ---- the set ----

CZQPreferenceSet::CZQPreferenceSet(ZQInternalId formFieldId, const PreferenceDefEntry* pRows,
                                   int nRows, ZQInternalId userFieldId)
    : m_formFieldId(formFieldId), m_userFieldId(userFieldId), m_defs(pRows, nRows)
{
  m_preferenceType = ServerPreferences;
}

CZQPreferenceSet::~CZQPreferenceSet() = default;

void CZQPreferenceSet::ReplaceLastStatus(ZQStatusList& api)
{
  m_lastStatus.Assign(api);
}

CZQValueStruct* CZQPreferenceSet::FindPending(ZQInternalId fieldId)
{
  for (int i = 0; i < m_pending.GetCount(); ++i)
    if (m_pending.GetItem(i)->GetFieldId() == fieldId)
      return &m_pending.GetItem(i)->GetValue();
  return nullptr;
}

CZQValueStruct* CZQPreferenceSet::FindLoaded(ZQInternalId fieldId)
{
  for (int i = 0; i < m_loaded.GetCount(); ++i)
    if (m_loaded.GetItem(i)->GetFieldId() == fieldId)
      return &m_loaded.GetItem(i)->GetValue();
  return nullptr;
}

CZQValueStruct* CZQPreferenceSet::FindValue(ZQInternalId fieldId)
{
  CZQValueStruct* pValue = FindPending(fieldId);
  return pValue ? pValue : FindLoaded(fieldId);
}

bool CZQPreferenceSet::MayAddPending(ZQInternalId fieldId)
{
  return m_loaded.GetCount() == 0 || FindLoaded(fieldId) != nullptr;
}

bool CZQPreferenceSet::AddPending(ZQInternalId fieldId, const CZQValueStruct& value)
{
  CZQFieldValueStruct item;
  item.SetFieldId(fieldId);
  item.GetValue() = value;
  return m_pending.Add(item);
}

long CZQPreferenceSet::GetPreferenceValue(const char* key, CGNString& value, const char*,
                                          const char* section, const char*)
{
  value.Empty();
  if (ZQInternalId id = m_defs.FindId(key, true)) {
    if (CZQValueStruct* pValue = FindValue(id)) {
      pValue->FormatForDisplay(value);
      return 1;
    }
    CZQValueStruct def = m_defs.GetDefault(id);
    def.FormatForDisplay(value);
    return value.IsEmpty() ? 0 : 1;
  }
  if (m_defs.FindId(section, true))
    return GetSectionValue(key, value, section);
  return 0;
}

long CZQPreferenceSet::SetPreferenceValue(const char* key, const CGNString& value,
                                          const char* section, const char*)
{
  ZQInternalId id = m_defs.FindId(key, true);
  if (id == 0)
    return m_defs.FindId(section, true) ? SetSectionValue(key, value, section) : 0;
  if (m_knownIds.Find(id) < 0)
    return 0;
  if (CZQValueStruct* pPending = FindPending(id)) {
    int32_t type = pPending->IsNull() ? ZQDATA_TYPE_CHAR : int32_t(pPending->GetDataType());
    SetPreferenceValueFromText(*pPending, type, value);
    return 1;
  }
  // A loaded entry without the field cannot take it: nothing is stored.
  if (!MayAddPending(id))
    return 0;
  CZQValueStruct def = m_defs.GetDefault(id);
  CZQValueStruct typed;
  SetPreferenceValueFromText(typed, def.IsNull() ? ZQDATA_TYPE_CHAR : int32_t(def.GetDataType()),
                             value);
  return AddPending(id, typed) ? 1 : 0;
}

bool CZQPreferenceSet::GetValue(const char* pszName, CZQValueStruct& value)
{
  ZQInternalId id = m_defs.FindId(pszName, true);
  if (id == 0)
    return false;
  if (CZQValueStruct* pValue = FindValue(id))
    value = *pValue;
  return true;
}

bool CZQPreferenceSet::SetValue(const char* pszName, const CZQValueStruct& value)
{
  ZQInternalId id = m_defs.FindId(pszName, true);
  if (id == 0 || m_knownIds.Find(id) < 0)
    return false;
  if (CZQValueStruct* pPending = FindPending(id)) {
    *pPending = value;
    return true;
  }
  return MayAddPending(id) && AddPending(id, value);
}

// ---- server ----

void CZQPreferenceSet::FindFormName(ZQControlStruct* pControl, ZQInternalId fieldId,
                                    CGNString& name)
{
  m_bFormMissing = true;
  name.Empty();
  if (fieldId == 0 || !pControl)
    return;
  ZQInternalIdList ids{1, &fieldId};
  ZQNameList names{};
  ZQStatusList status{};
  int rc = ZQGetListSchema(pControl, 0, kPrefEveryFormKind, nullptr, &ids, nullptr, &names, &status);
  ReplaceLastStatus(status);
  FreeZQStatusList(&status, FALSE);
  if (PrefSucceeded(rc) && names.numItems > 0 && names.items) {
    m_bFormMissing = false;
    name = names.items[0];
  }
  FreeZQNameList(&names, FALSE);
}

int CZQPreferenceSet::FindUserEntry(ZQControlStruct* pControl, const CGNString& form,
                                    ZQStatusList& status)
{
  if (m_bHasEntry)
    return 0;
  CZQQualifier qualifier;
  SetUserQualifier(qualifier, m_userFieldId.GetId(), pControl->user);

  CZQNameType formName(form);
  ZQEntryListList entries{};
  ClearPrefStatus(status);
  int rc = ZQGetListEntry(pControl, formName.GetName(), qualifier.GetZQQualifierStruct(), nullptr,
                          nullptr, 0, 1, 0, &entries, nullptr, &status);
  ReplaceLastStatus(status);
  if (PrefSucceeded(rc) && entries.numItems > 0 && entries.items) {
    m_bHasEntry = true;
    m_entryId.Assign(entries.items[0].entryId);
  }
  FreeZQEntryListList(&entries, FALSE);
  return rc;
}

bool CZQPreferenceSet::LoadFieldIds(ZQControlStruct* pControl)
{
  if (m_formName.IsEmpty()) {
    FindFormName(pControl, m_formFieldId.GetId(), m_formName);
    if (m_formName.IsEmpty())
      return false;
  }
  CZQNameType formName(m_formName);
  ZQInternalIdList ids{};
  ZQStatusList status{};
  int rc = ZQGetListField(pControl, formName.GetName(), kPrefDataFields, 0, &ids, &status);
  if (PrefSucceeded(rc))
    m_knownIds.Assign(ids);
  FreeZQInternalIdList(&ids, FALSE);
  FreeZQStatusList(&status, FALSE);
  return PrefSucceeded(rc);
}

ZQControlStruct* CZQPreferenceSet::LookUpForm(void* context)
{
  CZQServer* pServer = static_cast<CZQServer*>(context);
  if (!pServer)
    return nullptr;
  ZQControlStruct* pControl = pServer->GetControl();
  CGNString form;
  FindFormName(pControl, m_formFieldId.GetId(), form);
  if (form.IsEmpty())
    return nullptr;
  m_formName = form;
  return pControl;
}

long CZQPreferenceSet::LoadPreferenceValues(void* context, ZQStatusList& status)
{
  status = ZQStatusList{};
  ZQControlStruct* pControl = LookUpForm(context);
  if (!pControl)
    return 0;
  m_serverName = pControl->server;

  int rc = FindUserEntry(pControl, m_formName, status);
  if (m_bHasEntry) {
    CZQNameType formName(m_formName);
    ZQFieldValueList values{};
    ClearPrefStatus(status);
    rc = ZQGetEntry(pControl, formName.GetName(), &m_entryId.GetIds(), nullptr, &values, &status);
    ReplaceLastStatus(status);
    if (PrefSucceeded(rc)) {
      m_loaded.Assign(values);
      for (uint32_t i = 0; i < values.numItems && values.items; ++i)
        m_knownIds.AddUnique(CZQInternalId(values.items[i].fieldId));
    }
    FreeZQFieldValueList(&values, FALSE);
    return PrefSucceeded(rc) ? 1 : 0;
  }
  if (m_knownIds.GetCount() == 0 && !LoadFieldIds(pControl))
    return 0;
  return PrefSucceeded(rc) ? 1 : 0;
}

long CZQPreferenceSet::SavePreferenceValues(void* context, ZQStatusList& status)
{
  status = ZQStatusList{};
  // Nothing is called before a load or lookup has found the form.
  ZQControlStruct* pControl = m_bFormMissing ? nullptr : LookUpForm(context);
  if (!pControl)
    return 0;

  for (int i = m_pending.GetCount() - 1; i >= 0; --i)
    if (m_knownIds.Find(m_pending.GetItem(i)->GetFieldId()) < 0)
      m_pending.RemoveAt(i);
  ZQFieldValueList* pValues = m_pending.GetZQFieldValueList();
  m_serverName = pControl->server;
  CZQNameType formName(m_formName);

  int rc;
  if (m_bHasEntry) {
    rc = ZQSetEntry(pControl, formName.GetName(), &m_entryId.GetIds(), pValues, 0, 0, &status);
  } else {
    ZQEntryIdType newId = {};
    rc = ZQCreateEntry(pControl, formName.GetName(), pValues, newId, &status);
    if (PrefSucceeded(rc)) {
      m_bHasEntry = true;
      m_entryId.Assign(ZQEntryIdList{1, &newId});
    }
  }
  if (PrefSucceeded(rc)) {
    m_pending.Free();
    ClearPrefStatus(status);
    Reload(context, 0, status);
  }
  ReplaceLastStatus(status);
  return PrefSucceeded(rc) ? 1 : 0;
}

long CZQPreferenceSet::Reload(void* context, unsigned char bSaveFirst, ZQStatusList& status)
{
  if (!context)
    return 0;
  if (m_pending.GetCount() > 0) {
    if (bSaveFirst) {
      ZQStatusList discarded{};
      SavePreferenceValues(context, discarded);
      FreeZQStatusList(&discarded, FALSE);
    } else {
      m_pending.Free();
    }
  }
  return LoadPreferenceValues(context, status);
}

void CZQPreferenceSet::TakeEntry(const CZQEntryId& id, const CZQFieldValueList& values,
                                 const CGNString& server)
{
  m_bHasEntry = true;
  m_entryId = id;
  m_loaded = values;
  m_serverName = server;
}
