// Functional amounts of currency values, and their exchange with the
// currency structure of a typed value (texts there live on the API's heap).
#include "zfcfunccur.h"

#include <cstring>

#include "zfcutil.h"
#include "zfcvalue.h"
#include "zfcvalueimpl.h"

void CZQFuncCurrencyStruct::SetValue(const char* pszValue)
{
  delete[] m_pszValue;
  m_pszValue = nullptr;
  if (pszValue && *pszValue) {
    m_pszValue = zfc::DupText(pszValue);
    if (!m_pszValue)
      ZFC_REPORT("zfccurr");
  }
}

void CZQFuncCurrencyStruct::SetCurrencyCode(const char* pszCode)
{
  if (pszCode)
    zfcvalue::CopyCode(m_code, pszCode);
}

void CZQFuncCurrencyStruct::Assign(const CZQFuncCurrencyStruct& src)
{
  if (this == &src)
    return;
  SetValue(src.m_pszValue);
  zfcvalue::CopyCode(m_code, src.m_code);
}

void CZQFuncCurrencyStruct::Assign(const ZQFuncCurrencyStruct& src)
{
  SetValue(src.value);
  zfcvalue::CopyCode(m_code, src.currencyCode);
}

bool CZQFuncCurrencyList::Assign(const ZQFuncCurrencyList& list)
{
  Free();
  bool bComplete = true;
  for (uint32_t i = 0; list.items && i < list.numItems; ++i)
    bComplete = Add(CZQFuncCurrencyStruct(list.items[i])) && bComplete;
  return bComplete;
}

CGNString CZQFuncCurrencyList::FindValueByCode(const char* pszCode) const
{
  for (int i = 0; pszCode && i < GetCount(); ++i) {
    const CZQFuncCurrencyStruct* p = GetItem(i);
    if (strcmp(p->GetCurrencyCode(), pszCode) == 0)
      return CGNString(p->GetValue() ? p->GetValue() : "");
  }
  return CGNString("");
}

void CZQValueStruct::SetFunctionalCurrencies(const CZQFuncCurrencyList& list)
{
  if (m_api.dataType != ZQDATA_TYPE_CURRENCY || !m_api.u.currencyVal)
    return;
  ZQFuncCurrencyList& func = m_api.u.currencyVal->funcList;
  for (uint32_t i = 0; func.items && i < func.numItems; ++i)
    ZQFree(func.items[i].value);
  ZQFree(func.items);
  func = ZQFuncCurrencyList{};
  if (list.GetCount() == 0)
    return;
  auto* items = static_cast<ZQFuncCurrencyStruct*>(
      ZQCalloc(size_t(list.GetCount()), sizeof(ZQFuncCurrencyStruct)));
  if (!items) {
    ZFC_REPORT("zfcvalue");
    return;
  }
  for (int i = 0; i < list.GetCount(); ++i) {
    const CZQFuncCurrencyStruct* p = list.GetItem(i);
    items[i].value = p->GetValue() ? zfcvalue::ApiStrDup(p->GetValue()) : nullptr;
    zfcvalue::CopyCode(items[i].currencyCode, p->GetCurrencyCode());
  }
  func.items = items;
  func.numItems = uint32_t(list.GetCount());
}

void CZQValueStruct::GetFunctionalCurrencies(CZQFuncCurrencyList& list) const
{
  const ZQCurrencyStruct* p = GetCurrency();
  if (p)
    list.Assign(p->funcList);
  else
    list.Free();
}
