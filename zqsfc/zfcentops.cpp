// Entry operations of the connection: listing, reading, creating, changing
// and deleting entries, and reading a listing and its values through two
// calls. Character and diary values travel with LF line ends and are kept
// with CR LF in the client (see CZQFieldValueList).
#include <cstring>

#include "zfcentlst.h"
#include "zfcentry.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zfcsort.h"
#include "zfcsrvimpl.h"

using zfcserver::AppendTo;
using zfcserver::HandOver;

namespace {

struct FormName {
  explicit FormName(const CZQNameType& form) { form.Export(name); }
  ZQNameType name;
};

// Moves the two answers into one list: each entry's ids with its values.
// False when memory runs out; what was moved is then freed by the caller's
// release of out.
bool JoinEntries(ZQEntryListList& ids, ZQFieldValueListList& values,
                 ZQEntryListFieldValueList& out)
{
  out = ZQEntryListFieldValueList{};
  if (ids.numItems == 0)
    return true;
  auto* items = static_cast<ZQEntryListFieldValueStruct*>(
      ZQCalloc(ids.numItems, sizeof(ZQEntryListFieldValueStruct)));
  if (!items)
    return false;
  out.items = items;
  out.numItems = ids.numItems;
  for (uint32_t i = 0; i < ids.numItems; ++i) {
    items[i].entryId = ids.items[i].entryId;
    ids.items[i].entryId = ZQEntryIdList{};
    auto* v = static_cast<ZQFieldValueList*>(ZQCalloc(1, sizeof(ZQFieldValueList)));
    if (!v)
      return false;
    *v = values.items[i];
    values.items[i] = ZQFieldValueList{};
    items[i].entryValues = v;
  }
  return true;
}

}  // namespace

bool CZQServer::GetListEntry(const CZQNameType& form, CZQQualifier& qualifier,
                             CZQEntryListList& entries, CZQStatusList& status, ZQSortList* pSort,
                             uint32_t maximum, CZQEntryListFieldList* pFields,
                             uint32_t* pMatches, uint32_t first, uint8_t useLocale)
{
  OSKeepAwake awake(1);
  FormName name(form);
  ZQEntryListList api{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListEntry(&m_control, name.name, qualifier.GetZQQualifierStruct(),
                        pFields ? pFields->GetZQEntryListFieldList() : nullptr, pSort, first,
                        maximum, useLocale, &api, pMatches, &apiStatus);
  }
  HandOver(apiStatus, status);
  entries.Assign(api);
  FreeZQEntryListList(&api, FALSE);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::GetListEntryWithFields(const CZQNameType& form, CZQQualifier& qualifier,
                                       uint32_t& matches, ZQEntryListFieldValueList& entries,
                                       CZQSortList& sort, CZQStatusList& status,
                                       CZQEntryListFieldList* pFields, uint32_t maximum,
                                       uint8_t useLocale)
{
  return ListWithFields(form, qualifier, matches, entries, sort, status, 0, pFields, maximum,
                        useLocale);
}

bool CZQServer::GetEntriesWithFields(const CZQNameType& form, CZQQualifier& qualifier,
                                     uint32_t& matches, ZQEntryListFieldValueList& entries,
                                     CZQSortList& sort, CZQStatusList& status,
                                     CZQEntryListFieldList* pFields, uint32_t maximum)
{
  OSKeepAwake awake(1);
  FormName name(form);
  ZQSortList apiSort{};
  sort.Export(&apiSort);
  ZQEntryListList ids{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListEntry(&m_control, name.name, qualifier.GetZQQualifierStruct(), nullptr,
                        &apiSort, 0, maximum, 0, &ids, &matches, &apiStatus);
  }
  HandOver(apiStatus, status);
  if (rc > ZQRETURN_WARNING || ids.numItems == 0) {
    FreeZQEntryListList(&ids, FALSE);
    return rc <= ZQRETURN_WARNING;
  }

  CZQEntryIdList asked;
  for (uint32_t i = 0; i < ids.numItems; ++i)
    asked.Add(ids.items[i].entryId, 0);
  CZQInternalIdList fieldIds;
  for (int i = 0; pFields && i < pFields->GetCount(); ++i) {
    CZQInternalId id(pFields->GetItem(i)->GetFieldId());
    fieldIds.Add(&id);
  }
  ZQInternalIdList apiIds{};
  fieldIds.Export(&apiIds);
  ZQBooleanList exists{};
  ZQFieldValueListList values{};
  {
    CZQCallTimer timer;
    rc = ZQGetMultipleEntries(&m_control, name.name, asked.GetZQEntryIdListList(),
                              pFields ? &apiIds : nullptr, &exists, &values, &apiStatus);
  }
  HandOver(apiStatus, status);

  // An entry that vanished between the two calls fails the whole read.
  bool bOk = rc <= ZQRETURN_WARNING && exists.numItems == ids.numItems &&
             values.numItems == ids.numItems;
  for (uint32_t i = 0; bOk && i < exists.numItems; ++i)
    bOk = exists.items[i] != 0;
  if (bOk && !JoinEntries(ids, values, entries)) {
    FreeZQEntryListFieldValueList(&entries, FALSE);
    entries = ZQEntryListFieldValueList{};
    bOk = false;
  }
  FreeZQBooleanList(&exists, FALSE);
  FreeZQFieldValueListList(&values, FALSE);
  FreeZQEntryListList(&ids, FALSE);
  return bOk;
}

bool CZQServer::GetEntry(const CZQNameType& form, const CZQEntryId& id, CZQInternalIdList& fieldIds,
                         CZQFieldValueList& values, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  FormName name(form);
  ZQInternalIdList apiIds{};
  bool bSome = fieldIds.GetCount() > 0 && fieldIds.Export(&apiIds);
  ZQFieldValueList api{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetEntry(&m_control, name.name, &id.GetIds(), bSome ? &apiIds : nullptr, &api,
                    &apiStatus);
  }
  HandOver(apiStatus, status);
  values.Free();
  values.Assign(api);
  FreeZQFieldValueList(&api, FALSE);
  values.ToClientFormat();
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::GetEntryBlob(const CZQNameType& form, const CZQEntryId& id, ZQLocStruct& location,
                             CZQStatusList& status, const CZQInternalId& fieldId)
{
  OSKeepAwake awake(1);
  FormName name(form);
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetEntryBLOB(&m_control, name.name, &id.GetIds(), fieldId.GetId(), &location,
                        &apiStatus);
  }
  HandOver(apiStatus, status);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::CreateEntry(const CZQNameType& form, CZQFieldValueList& values, CZQEntryId& id,
                            CZQStatusList& status)
{
  OSKeepAwake awake(1);
  FormName name(form);
  values.ToServerFormat();
  ZQEntryIdType newId = {};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQCreateEntry(&m_control, name.name, values.GetZQFieldValueList(), newId, &apiStatus);
  }
  HandOver(apiStatus, status);
  if (rc > ZQRETURN_WARNING)
    return false;
  ZQEntryIdList one{1, &newId};
  id.Assign(one);
  return true;
}

bool CZQServer::SetEntry(const CZQNameType& form, const CZQEntryId& id, CZQFieldValueList& values,
                         ZQTimestamp lastRead, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  FormName name(form);
  values.ToServerFormat();
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQSetEntry(&m_control, name.name, &id.GetIds(), values.GetZQFieldValueList(), lastRead, 1,
                    &apiStatus);
  }
  AppendTo(apiStatus, status);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::DeleteEntry(const CZQNameType& form, const CZQEntryId& id, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  FormName name(form);
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQDeleteEntry(&m_control, name.name, &id.GetIds(), 0, &apiStatus);
  }
  HandOver(apiStatus, status);
  return rc <= ZQRETURN_WARNING;
}
