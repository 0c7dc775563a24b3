// The functional amounts of a currency value: the same amount expressed in
// each of the server's functional currencies. CZQFuncCurrencyStruct is one
// amount with its code, CZQFuncCurrencyList the owned list the typed values
// and the currency fields exchange (CZQValueStruct::SetFunctionalCurrencies
// and GetFunctionalCurrencies).
#pragma once

#include "genstr.h"
#include "zfclist.h"
#include "zqapi.h"

class CZQFuncCurrencyStruct {
public:
  CZQFuncCurrencyStruct() = default;
  CZQFuncCurrencyStruct(const CZQFuncCurrencyStruct& src) { Assign(src); }
  explicit CZQFuncCurrencyStruct(const ZQFuncCurrencyStruct& src) { Assign(src); }
  CZQFuncCurrencyStruct& operator=(const CZQFuncCurrencyStruct& src)
  {
    Assign(src);
    return *this;
  }
  virtual ~CZQFuncCurrencyStruct() { delete[] m_pszValue; }

  // An empty or null text leaves no amount.
  void SetValue(const char* pszValue);
  // Null changes nothing; at most three characters are kept.
  void SetCurrencyCode(const char* pszCode);
  void Assign(const CZQFuncCurrencyStruct& src);
  void Assign(const ZQFuncCurrencyStruct& src);
  // The amount, or null when there is none.
  const char* GetValue() const { return m_pszValue; }
  const char* GetCurrencyCode() const { return m_code; }

private:
  char* m_pszValue = nullptr;
  ZQCurrencyCodeType m_code = {};
};

class CZQFuncCurrencyList : public CZQOwningList<CZQFuncCurrencyStruct> {
public:
  CZQFuncCurrencyList() = default;
  CZQFuncCurrencyList(const CZQFuncCurrencyList& src) : CZQOwningList() { Assign(src); }
  CZQFuncCurrencyList& operator=(const CZQFuncCurrencyList& src)
  {
    Assign(src);
    return *this;
  }

  // Free, then copies; false when an item could not be copied.
  bool Assign(const ZQFuncCurrencyList& list);
  bool Assign(const CZQFuncCurrencyList& other) { return CopyItemsOf(other); }
  bool Add(const CZQFuncCurrencyStruct& item) { return AddCopy(item); }
  // The amount of the first item of exactly that code; empty when none.
  CGNString FindValueByCode(const char* pszCode) const;
};
