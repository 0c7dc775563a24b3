// The form's operations on entries: which field values travel to the
// server on create and modify and how they are brought to the server's
// form first, what a loaded entry leaves in the field instances, the table
// refreshes after a load, and the field ids in the server's messages shown
// as the fields' labels.
#include <cstdlib>
#include <cstring>
#include <string>

#include "csentryops.h"
#include "csadapter.h"
#include "csschema.h"
#include "csvalue.h"
#include "zfcentlst.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zfcserver.h"

namespace {

// Display properties: a date-time field's display style, a table's
// refresh on its own.
// The fields of a user record.
constexpr ZQInternalId kLoginNameField = 101;
constexpr ZQInternalId kPasswordField = 102;
constexpr ZQInternalId kGroupListField = 104;

int TypeOf(const CCSFieldInstance& field) { return field.GetField() ? field.GetField()->GetFieldType() : 0; }

void AddValue(CZQFieldValueList& values, ZQInternalId id, const CZQValueStruct& value)
{
  CZQFieldValueStruct item;
  item.SetFieldId(id);
  item.GetValue() = value;
  values.Add(item);
}

// The field's value as the server takes it, set back into the field first.
void AddServerValue(CZQFieldValueList& values, CCSFieldInstance& field)
{
  CGNString text;
  field.GetTextForServer(text);
  field.SetValueFromText(text, 1);
  CZQValueStruct value;
  field.GetValueForServer(value);
  AddValue(values, field.GetFieldId(), value);
}

bool IsDigits(const char* p)
{
  if (!*p)
    return false;
  for (; *p; ++p)
    if (*p < '0' || *p > '9')
      return false;
  return true;
}

}  // namespace

bool CCSSchema::ReplaceFieldIdInText(const char* pszText, CGNString& replaced) const
{
  if (!pszText)
    return false;
  const char* pszColon = strrchr(pszText, ':');
  const char* pszPart = pszColon ? pszColon + 1 : pszText;
  while (*pszPart == ' ' || *pszPart == '\t')
    ++pszPart;
  if (!IsDigits(pszPart) || strlen(pszPart) > 10)
    return false;
  const unsigned long long id = strtoull(pszPart, nullptr, 10);
  CCSFieldInstance* pField = id <= 0xffffffffULL ? FindFieldInstance(ZQInternalId(id)) : nullptr;
  if (!pField || !pField->GetField())
    return false;
  CGNString label;
  if (!pField->ReadViewLabel(label) || label.IsEmpty())
    label = pField->GetField()->GetName();
  replaced = std::string(pszText, size_t(pszPart - pszText)).c_str();
  replaced += " ";
  replaced += label;
  return true;
}

void CCSSchema::ReplaceFieldIdsInStatus(CZQStatusList& status)
{
  for (int i = 0; i < status.GetCount(); ++i) {
    CZQStatusStruct* pEntry = status.GetItem(i);
    if (!pEntry || pEntry->GetMessageType() == 0)
      continue;
    CGNString text;
    if (ReplaceFieldIdInText(pEntry->GetMessageText(), text))
      pEntry->SetMessageText(text);
    if (ReplaceFieldIdInText(pEntry->GetAppendedText(), text))
      pEntry->SetAppendedText(text);
  }
}

bool CCSSchema::CreateEntry(CZQServer& server, CZQEntryId& id, CZQStatusList& status)
{
  if (!m_pSchema)
    return false;
  CZQFieldValueList values;
  for (int i = 0; i < m_fields.GetCount(); ++i) {
    CCSFieldInstance* pField = m_fields.GetItem(i);
    if (!pField || !pField->GetField())
      continue;
    CCSValue* pValue = pField->GetValue();
    if (TypeOf(*pField) == kFieldTypeAttach) {
      if (pValue && !pValue->IsNull() && !pValue->GetAttachmentPath().IsEmpty())
        AddValue(values, pField->GetFieldId(), *pValue);
      continue;
    }
    CZQDataField* pData = pField->GetField()->AsDataField();
    if (!pData || pData->GetOption() == CZQDataField::kOptionSystem || pField->IsPreset() || !pValue)
      continue;
    const CZQValueStruct* pServerDefault = pData->GetDefinitionDefault();
    if (!pValue->IsNull() && !(pServerDefault && pValue->IsEqual(*pServerDefault))) {
      AddServerValue(values, *pField);
      continue;
    }
    // "$NULL$" typed over a default: the server is to store no value.
    const CZQValueStruct* pDefault = pData->GetDefaultValue();
    if (pValue->IsExplicitNull() && pDefault && !pDefault->IsNull()) {
      CZQValueStruct value;
      pField->GetValueForServer(value);
      AddValue(values, pField->GetFieldId(), value);
    }
  }
  const bool bOk = server.CreateEntry(GetSchemaName(), values, id, status);
  ReplaceFieldIdsInStatus(status);
  return bOk;
}

bool CCSSchema::LoadEntry(CZQServer& server, const CZQEntryId& id, CZQStatusList& status,
                          CCSTableRefresh* pReceiver, bool bRefresh, bool bAlwaysRefresh)
{
  CZQInternalIdList all;
  CZQFieldValueList values;
  if (!server.GetEntry(GetSchemaName(), id, all, values, status))
    return false;
  for (int i = 0; i < values.GetCount(); ++i) {
    CZQFieldValueStruct* pItem = values.GetItem(i);
    CCSFieldInstance* pField = pItem ? FindFieldInstance(pItem->GetFieldId()) : nullptr;
    CCSValue* pValue = pField ? pField->GetValue() : nullptr;
    if (!pValue)
      continue;
    pValue->Assign(pItem->GetValue(), this, pField);
    const int type = TypeOf(*pField);
    if (type == kFieldTypeTime || type == kFieldTypeDate || type == kFieldTypeTimeOfDay) {
      // The baseline is what the field gives back, so that an unchanged
      // time does not count as a change.
      CGNString text;
      pField->GetTextForServer(text);
      pField->SetValueFromText(text, 1);
      CZQValueStruct loaded;
      pField->GetValueForServer(loaded);
      pField->SetLoadedValue(loaded);
    } else {
      pField->SetLoadedValue(pItem->GetValue());
    }
    pValue = pField->GetValue();
    if (type == kFieldTypeAttach || (type == kFieldTypeDiary && !pValue->GetDiaryHistory().IsEmpty()))
      pField->SetStateBits(CCSFieldInstance::kContentsLoaded, true);
    ApplyDateTimeStyle(pValue, *pField);
    if (!pValue->IsNull())
      pField->SetStateBits(CCSFieldInstance::kChanged, true);
  }
  RefreshTables(pReceiver, bRefresh, bAlwaysRefresh);
  SetCurrentEntry(id);
  return true;
}

bool CCSSchema::RefreshTables(CCSTableRefresh* pReceiver, bool bRefresh, bool bAlwaysRefresh)
{
  if (!bRefresh && !bAlwaysRefresh)
    return true;
  for (int i = 0; i < m_fields.GetCount(); ++i) {
    CCSFieldInstance* pField = m_fields.GetItem(i);
    if (!pField || TypeOf(*pField) != kFieldTypeTable)
      continue;
    uint32_t onItsOwn = 0;
    if (pField->GetField()->GetDisplayPropInt(pField->GetVui(), ZQProp::kTableRefresh, onItsOwn) != 0)
      onItsOwn = 0;
    if ((onItsOwn || bAlwaysRefresh) && pReceiver)
      pReceiver->RefreshTable(pField->GetFieldId(), !(onItsOwn && bRefresh));
  }
  return true;
}

bool CCSSchema::IsOwnUserRecord() const
{
  if (!FindFieldInstance(kLoginNameField) || !FindFieldInstance(kPasswordField))
    return false;
  for (int i = 0; i < m_fields.GetCount(); ++i) {
    const ZQInternalId id = m_fields.GetItem(i) ? m_fields.GetItem(i)->GetFieldId() : 0;
    if (id == kGroupListField || (id >= 2000 && id <= 2199))
      return true;
  }
  return false;
}

bool CCSSchema::ModifyEntry(CZQServer& server, const CZQEntryId& id, ZQTimestamp lastModified, CZQStatusList& status,
                            bool bNullBaseline, bool* pbPasswordRefused)
{
  if (pbPasswordRefused)
    *pbPasswordRefused = false;
  if (!m_pSchema)
    return false;
  CZQFieldValueList values;
  for (int i = 0; i < m_fields.GetCount(); ++i) {
    CCSFieldInstance* pField = m_fields.GetItem(i);
    if (!pField || !pField->GetField())
      continue;
    const bool bAttachment = TypeOf(*pField) == kFieldTypeAttach;
    CZQDataField* pData = pField->GetField()->AsDataField();
    if (!bAttachment && !pData)
      continue;
    if (pData && pData->GetOption() == CZQDataField::kOptionDisplayOnly) {
      CZQValueStruct value;
      pField->GetValueForServer(value);
      if (!value.IsNull())
        AddValue(values, pField->GetFieldId(), value);
      continue;
    }
    if (!pField->IsModified())
      continue;
    if (pField->IsUnchanged(bNullBaseline) && !pField->IsAttachmentPair()) {
      pField->SetModified(false);
      pField->SetStateBits(CCSFieldInstance::kChanged, false);
      if (bAttachment || TypeOf(*pField) == kFieldTypeDiary)
        pField->SetStateBits(CCSFieldInstance::kContentsLoaded, false);
      continue;
    }
    if (bAttachment) {
      if (CCSValue* pValue = pField->GetValue())
        AddValue(values, pField->GetFieldId(), *pValue);
    } else if (pData->GetOption() != CZQDataField::kOptionSystem) {
      AddServerValue(values, *pField);
    }
  }
  const bool bOk = server.SetEntry(GetSchemaName(), id, values, lastModified, status);
  if (bOk) {
    SetCurrentEntry(id);
    CCSFieldInstance* pLogin = FindFieldInstance(kLoginNameField);
    CCSFieldInstance* pPassword = FindFieldInstance(kPasswordField);
    if (IsOwnUserRecord() && pPassword->IsModified() && m_pSession) {
      CZQValueStruct login, password;
      pLogin->GetValueForServer(login);
      pPassword->GetValueForServer(password);
      if (login.IsCharOrDiary() && strcmp(login.GetCharValue(), m_user.GetName()) == 0 &&
          !m_pSession->UseChangedPassword(CGNString(password.IsNull() ? "" : password.GetCharValue())) &&
          pbPasswordRefused)
        *pbPasswordRefused = true;
    }
  }
  ReplaceFieldIdsInStatus(status);
  return bOk;
}

bool CCSSchema::DeleteEntry(CZQServer& server, const CZQEntryId& id, CZQStatusList& status)
{
  const bool bOk = server.DeleteEntry(GetSchemaName(), id, status);
  ReplaceFieldIdsInStatus(status);
  return bOk;
}

bool CCSSchema::GetListEntry(CZQServer& server, CZQQualifier& qualifier, CZQEntryListList& entries,
                             CZQStatusList& status, ZQSortList* pSort, uint32_t maximum,
                             CZQEntryListFieldList* pFields, uint32_t* pMatches, uint32_t first, uint8_t useLocale)
{
  const bool bOk = server.GetListEntry(GetSchemaName(), qualifier, entries, status, pSort, maximum, pFields, pMatches,
                                       first, useLocale);
  ReplaceFieldIdsInStatus(status);
  return bOk;
}

bool CCSSchema::GetListEntryWithFields(CZQServer& server, CZQQualifier& qualifier, uint32_t& matches,
                                       ZQEntryListFieldValueList& entries, CZQSortList& sort, CZQStatusList& status,
                                       CZQEntryListFieldList* pFields, uint32_t maximum, uint8_t useLocale)
{
  const bool bOk = server.GetListEntryWithFields(GetSchemaName(), qualifier, matches, entries, sort, status, pFields,
                                                 maximum, useLocale);
  ReplaceFieldIdsInStatus(status);
  return bOk;
}

bool CCSSchema::GetListEntryChunk(CZQServer& server, CZQQualifier& qualifier, uint32_t& matches,
                                  ZQEntryListFieldValueList& entries, CZQSortList& sort, CZQStatusList& status,
                                  uint32_t first, CZQEntryListFieldList* pFields, uint32_t maximum)
{
  const bool bOk =
      server.GetListEntryChunk(GetSchemaName(), qualifier, matches, entries, sort, status, first, pFields, maximum);
  ReplaceFieldIdsInStatus(status);
  return bOk;
}

bool GetAttachmentBlob(const char* pszForm, CZQServer& server, const CZQEntryId& id, CZQStatusList& status,
                       const ZQLocStruct& location, ZQInternalId fieldId)
{
  ZQLocStruct into = location;
  return server.GetEntryBlob(CZQNameType(pszForm), id, into, status, CZQInternalId(fieldId));
}
