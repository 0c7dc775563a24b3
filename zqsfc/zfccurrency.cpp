// Currencies of a connection: the server keeps them as entries of a form
// that the client finds by its field ids (code 1521, precision 1522, state
// 1525), and their display names per locale in a second form (1521, 1522,
// 8, locale 1523, name 1524). The list is loaded once a definite answer
// came; a call that failed is made again on the next use.
#include <cstring>

#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zfcsort.h"
#include "zfcvalue.h"

namespace {

constexpr ZQInternalId kCodeField = 1521, kPrecisionField = 1522, kLocaleField = 1523,
                       kLocalNameField = 1524, kStateField = 1525, kShortDescField = 8;
constexpr uint32_t kAllEntries = 2147483647;
// Every kind of form, hidden ones too.
constexpr uint32_t kEveryFormKind = 1024;

// field = value
void FieldEquals(CZQQualifier& qualifier, ZQInternalId field, const CZQValueStruct& value)
{
  CZQFieldValueOrArith left, right;
  left.SetField(field);
  right.SetValue(value);
  CZQRelOp op;
  op.SetEqual(left, right);
  qualifier.SetRelOp(op);
}

CZQEntryListFieldList Columns(std::initializer_list<ZQInternalId> ids)
{
  CZQEntryListFieldList columns;
  for (ZQInternalId id : ids) {
    CZQEntryListFieldStruct column;
    column.SetFieldId(id);
    columns.Add(column);
  }
  return columns;
}

const ZQValueStruct* ValueOf(const ZQEntryListFieldValueStruct& entry, ZQInternalId field)
{
  for (uint32_t i = 0; entry.entryValues && i < entry.entryValues->numItems; ++i)
    if (entry.entryValues->items[i].fieldId == field)
      return &entry.entryValues->items[i].value;
  return nullptr;
}

const char* CharOf(const ZQValueStruct* p)
{
  return p && p->dataType == ZQDATA_TYPE_CHAR ? (p->u.charVal ? p->u.charVal : "") : nullptr;
}

}  // namespace

bool CZQServer::FindFormByFieldIds(const ZQInternalIdList& ids, CGNString& form)
{
  form.Empty();
  if (ids.numItems == 0)
    return false;
  ZQNameList names{};
  ZQStatusList status{};
  int rc = ZQGetListSchema(&m_control, 0, kEveryFormKind, nullptr,
                           const_cast<ZQInternalIdList*>(&ids), nullptr, &names, &status);
  FreeZQStatusList(&status, FALSE);
  if (rc <= ZQRETURN_WARNING && names.numItems > 0 && names.items)
    form = names.items[0];
  FreeZQNameList(&names, FALSE);
  return rc <= ZQRETURN_WARNING;
}

CZQCurrencyDetailList& CZQServer::GetCurrencyList()
{
  if (!m_bCurrencyListLoaded)
    LoadCurrencyList(m_currencies);
  return m_currencies;
}

bool CZQServer::LoadCurrencyList(CZQCurrencyDetailList& list)
{
  ZQInternalId formIds[] = {kCodeField, kPrecisionField, kStateField};
  CGNString form;
  if (!FindFormByFieldIds(ZQInternalIdList{3, formIds}, form))
    return false;  // no answer: asked again next time
  // Only the connection's own list counts as loaded; a caller's list is
  // filled for the caller.
  bool bOwnList = &list == &m_currencies;
  if (form.IsEmpty()) {
    m_bCurrencyListLoaded = m_bCurrencyListLoaded || bOwnList;  // no currency form
    return false;
  }
  CZQValueStruct active;
  active.SetEnum(0);
  CZQQualifier qualifier;
  FieldEquals(qualifier, kStateField, active);
  CZQEntryListFieldList columns = Columns({kCodeField, kPrecisionField, kShortDescField});
  CZQSortList sort;
  CZQSortStruct byCode(kCodeField, ZQSORT_ASCENDING);
  sort.Add(&byCode);
  uint32_t matches = 0;
  ZQEntryListFieldValueList entries{};
  CZQStatusList status;
  bool bOk = GetListEntryWithFields(CZQNameType(form), qualifier, matches, entries, sort, status,
                                    &columns, kAllEntries, 0);
  if (bOk) {
    m_currencyNames.clear();
    for (uint32_t i = 0; entries.items && i < entries.numItems; ++i) {
      const ZQValueStruct* code = ValueOf(entries.items[i], kCodeField);
      const ZQValueStruct* precision = ValueOf(entries.items[i], kPrecisionField);
      ZQCurrencyDetailStruct detail{};
      if (const char* pszCode = CharOf(code))
        strncpy(detail.currencyCode, pszCode, ZQ_MAX_CURRENCY_CODE_SIZE);
      if (precision && precision->dataType == ZQDATA_TYPE_INTEGER)
        detail.precision = precision->u.intVal;
      list.Add(detail);
      CurrencyName name;
      name.code = CharOf(code);
      name.name = CharOf(ValueOf(entries.items[i], kShortDescField));
      m_currencyNames.push_back(name);
    }
    m_bCurrencyListLoaded = m_bCurrencyListLoaded || bOwnList;
    m_bCurrencyNamesPending = true;  // a new table has the default names
  }
  FreeZQEntryListFieldValueList(&entries, FALSE);
  return bOk;
}

bool CZQServer::LocalizeCurrencyNames(const CGNString& locale)
{
  if (m_currencyNameForm.IsEmpty()) {
    ZQInternalId ids[] = {kCodeField, kPrecisionField, kShortDescField, kLocaleField,
                          kLocalNameField};
    FindFormByFieldIds(ZQInternalIdList{5, ids}, m_currencyNameForm);
  }
  m_bCurrencyNamesPending = false;
  if (m_currencyNameForm.IsEmpty())
    return false;
  CZQValueStruct value;
  value.SetChar(locale, false);
  CZQQualifier qualifier;
  FieldEquals(qualifier, kLocaleField, value);
  CZQEntryListFieldList columns = Columns({kCodeField, kLocalNameField});
  CZQSortList unsorted;
  uint32_t matches = 0;
  ZQEntryListFieldValueList entries{};
  CZQStatusList status;
  GetListEntryWithFields(CZQNameType(m_currencyNameForm), qualifier, matches, entries, unsorted,
                         status, &columns, kAllEntries, 0);
  for (uint32_t i = 0; entries.items && i < entries.numItems; ++i) {
    const char* pszCode = CharOf(ValueOf(entries.items[i], kCodeField));
    const char* pszName = CharOf(ValueOf(entries.items[i], kLocalNameField));
    for (CurrencyName& n : m_currencyNames)
      if (pszCode && n.code.IsSet() && strcmp(n.code.text, pszCode) == 0)
        n.name = pszName;
  }
  bool bFound = entries.numItems > 0;
  FreeZQEntryListFieldValueList(&entries, FALSE);
  return bFound;
}

void CZQServer::GetCurrencyName(const CGNString& code, CGNString& name)
{
  if (m_bCurrencyNamesPending) {
    CGNString locale(m_control.locale);
    if (!LocalizeCurrencyNames(locale)) {
      CGNString language;
      locale.LeftStringInBytes(language, 2);
      language.ToLower();
      LocalizeCurrencyNames(language);
    }
  }
  if (code.IsEmpty())
    return;
  for (const CurrencyName& n : m_currencyNames) {
    if (n.code.IsSet() && strcmp(n.code.text, code) == 0) {
      name = n.name.IsSet() ? n.name.text : CGNString("");
      return;
    }
  }
}

int CZQServer::GetCurrencyPrecision(const CGNString& code) const
{
  for (int i = 0; i < m_currencies.GetCount(); ++i)
    if (strcmp(m_currencies.GetItem(i)->GetCurrencyCode(), code) == 0)
      return m_currencies.GetItem(i)->GetPrecision();
  return -1;
}
