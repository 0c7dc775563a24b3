// Currency fields and currency values (see zfccurr.h).
#include "zfccurr.h"

#include <cstring>
#include <new>

#include "zfcdeftext.h"
#include "zfcmsg.h"
#include "zfcserver.h"
#include "zfcutil.h"
#include "zfcvalueimpl.h"

using zfcvalue::CopyCode;

namespace zfccurr {

const char kSource[] = "zfccurr";
const char kKeyAllowCodes[] = "   allow-codes    : ";
const char kKeyFuncCodes[] = "   func-codes     : ";

}  // namespace zfccurr

// ---- CZQCurrencyField ----

CZQBaseField* CZQCurrencyField::Clone() const
{
  CZQCurrencyField* pCurrency = CloneBaseAs(&CZQBaseField::AsCurrencyField, zfccurr::kSource);
  if (!pCurrency)
    return nullptr;
  pCurrency->CopyValueMembers(*this);
  pCurrency->SetDefaultValue(GetDefaultValue());
  return pCurrency;
}

bool CZQCurrencyField::ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  const char* line = *ppszCursor;
  bool bAllowed = MatchDefinitionKey(line, zfccurr::kKeyAllowCodes);
  if (!bAllowed && !MatchDefinitionKey(line, zfccurr::kKeyFuncCodes))
    return CZQDataField::ParseDefinition(ppszCursor, pStatus);
  CGNString text;
  ReadContinuedDefinitionValue(ppszCursor, bAllowed ? zfccurr::kKeyAllowCodes : zfccurr::kKeyFuncCodes, text);
  if (*ppszCursor == line)
    NextDefinitionLine(ppszCursor);
  CZQCurrencyDetailList list;
  if (!ParseCurrencyCodes(text, list) && pStatus)
    pStatus->AddMessage(kMsgMalformedText, CZQError::kWarning);
  if (list.GetCount() == 0 && GetServer())
    list = GetServer()->GetCurrencyList();
  if (bAllowed)
    GetFieldLimit().SetAllowedCurrencies(list);
  else
    GetFieldLimit().SetFunctionalCurrencies(list);
  return true;
}

void CZQCurrencyField::GetFirstFunctionalCode(CGNString& code) const
{
  CZQCurrencyDetail detail;
  GetFieldLimit().GetFunctionalCurrency(0, detail);
  code = detail.GetCurrencyCode();
}

void CZQCurrencyField::GetFirstAllowedCode(CGNString& code) const
{
  CZQCurrencyDetail detail;
  GetFieldLimit().GetAllowedCurrency(0, detail);
  code = detail.GetCurrencyCode();
}

// ---- CZQCurrencyStruct ----

CZQCurrencyStruct::~CZQCurrencyStruct()
{
  delete[] m_pszValue;
  FreeFunctional();
}

void CZQCurrencyStruct::FreeFunctional()
{
  for (uint32_t i = 0; i < m_funcCount; ++i)
    delete[] m_pFunc[i].value;
  delete[] m_pFunc;
  m_pFunc = nullptr;
  m_funcCount = 0;
}

void CZQCurrencyStruct::SetValue(const char* pszValue)
{
  delete[] m_pszValue;
  m_pszValue = nullptr;
  if (!pszValue || !*pszValue)
    return;
  m_pszValue = zfc::DupText(pszValue);
  if (!m_pszValue)
    ZFC_REPORT(zfccurr::kSource);
}

void CZQCurrencyStruct::SetCurrencyCode(const char* pszCode)
{
  if (pszCode)
    CopyCode(m_code, pszCode);
}

void CZQCurrencyStruct::Assign(const CZQCurrencyStruct& src)
{
  if (this == &src)
    return;
  SetValue(src.m_pszValue);
  memcpy(m_code, src.m_code, sizeof m_code);
  m_date = src.m_date;
  SetFunctionalArray(src.m_funcCount, src.m_pFunc);
}

void CZQCurrencyStruct::Assign(const ZQCurrencyStruct& src)
{
  SetValue(src.value);
  CopyCode(m_code, src.currencyCode);
  m_date = src.conversionDate;
  SetFunctionalArray(src.funcList.numItems, src.funcList.items);
}

bool CZQCurrencyStruct::SetFunctionalArray(uint32_t count, const ZQFuncCurrencyStruct* pItems)
{
  // The source may be this value's own array.
  ZQFuncCurrencyStruct* pCopy = nullptr;
  if (count > 0 && pItems) {
    pCopy = new (std::nothrow) ZQFuncCurrencyStruct[count]();
    bool bComplete = pCopy != nullptr;
    for (uint32_t i = 0; bComplete && i < count; ++i) {
      memcpy(pCopy[i].currencyCode, pItems[i].currencyCode, sizeof pCopy[i].currencyCode);
      pCopy[i].value = pItems[i].value ? zfc::DupText(pItems[i].value) : nullptr;
      bComplete = pCopy[i].value || !pItems[i].value;
    }
    if (!bComplete) {
      for (uint32_t i = 0; pCopy && i < count; ++i)
        delete[] pCopy[i].value;
      delete[] pCopy;
      FreeFunctional();
      ZFC_REPORT(zfccurr::kSource);
      return false;
    }
  }
  FreeFunctional();
  m_pFunc = pCopy;
  m_funcCount = pCopy ? count : 0;
  return true;
}

bool CZQCurrencyStruct::SetFunctionalList(const CZQFuncCurrencyList& list)
{
  uint32_t count = uint32_t(list.GetCount());
  ZQFuncCurrencyStruct* pView = count ? new (std::nothrow) ZQFuncCurrencyStruct[count]() : nullptr;
  if (count && !pView) {
    ZFC_REPORT(zfccurr::kSource);
    FreeFunctional();
    return false;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const CZQFuncCurrencyStruct* pItem = list.GetItem(int(i));
    pView[i].value = const_cast<char*>(pItem->GetValue());
    CopyCode(pView[i].currencyCode, pItem->GetCurrencyCode());
  }
  bool bOk = SetFunctionalArray(count, pView);
  delete[] pView;
  return bOk;
}

CZQFuncCurrencyList* CZQCurrencyStruct::GetFunctionalList() const
{
  auto* pList = new (std::nothrow) CZQFuncCurrencyList;
  if (!pList)
    return nullptr;
  ZQFuncCurrencyList view = {m_funcCount, m_pFunc};
  if (!pList->Assign(view)) {
    delete pList;
    return nullptr;
  }
  return pList;
}

bool CZQCurrencyStruct::ReplaceFunctional(int nIndex, const char* pszValue, const char* pszCode)
{
  CZQFuncCurrencyList* pList = GetFunctionalList();
  if (!pList || nIndex < 0 || nIndex >= pList->GetCount()) {
    delete pList;
    return false;
  }
  CZQFuncCurrencyStruct item;
  item.SetValue(pszValue);
  item.SetCurrencyCode(pszCode);
  pList->RemoveAt(nIndex);
  bool bInserted = pList->InsertAt(nIndex, item);
  bool bRebuilt = SetFunctionalList(*pList);
  delete pList;
  return bInserted && bRebuilt;
}
