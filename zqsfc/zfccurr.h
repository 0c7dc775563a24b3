// Currency fields and currency values. A currency field reads its
// allowable and functional currencies from definition text and takes the
// server's currency list for a list that comes out empty. CZQCurrencyStruct
// is one currency value (amount, code, conversion date and the functional
// amounts, whose texts it owns); CZQCurrencyList owns such values. The
// functional amounts as a list of their own are CZQFuncCurrencyList
// (zfcfunccur.h).
#pragma once

#include <cstdint>

#include "zfcfunccur.h"
#include "zfclist.h"
#include "zfcschma.h"

class CZQCurrencyField : public CZQDataField {
public:
  explicit CZQCurrencyField(int fieldType = kFieldTypeCurrency) : CZQDataField(fieldType) {}

  // The field's effective default becomes the clone's user default.
  CZQBaseField* Clone() const override;
  CZQCurrencyField* AsCurrencyField() override { return this; }
  // "allow-codes" and "func-codes", each possibly continued over lines; a
  // malformed list keeps what was read and adds warning kMsgMalformedText.
  bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus) override;

  // A count, then code and precision per currency, each followed by "\"
  // (the last one may be missing). An empty text or a count of 0 or less
  // adds nothing; false for a list that ends early, keeping what was read.
  static bool ParseCurrencyCodes(const char* pszText, CZQCurrencyDetailList& list);
  // Empty when there is none.
  void GetFirstFunctionalCode(CGNString& code) const;
  void GetFirstAllowedCode(CGNString& code) const;
};

class CZQCurrencyStruct {
public:
  CZQCurrencyStruct() = default;
  CZQCurrencyStruct(const CZQCurrencyStruct& src) { Assign(src); }
  explicit CZQCurrencyStruct(const ZQCurrencyStruct& src) { Assign(src); }
  CZQCurrencyStruct& operator=(const CZQCurrencyStruct& src)
  {
    Assign(src);
    return *this;
  }
  virtual ~CZQCurrencyStruct();

  // An empty or null text leaves no amount.
  void SetValue(const char* pszValue);
  // Null changes nothing; at most three characters are kept.
  void SetCurrencyCode(const char* pszCode);
  void SetConversionDate(int32_t date) { m_date = date; }
  void Assign(const CZQCurrencyStruct& src);
  void Assign(const ZQCurrencyStruct& src);
  // Copies of the amounts and codes; false (no amounts) when memory runs out.
  bool SetFunctionalArray(uint32_t count, const ZQFuncCurrencyStruct* pItems);
  bool SetFunctionalList(const CZQFuncCurrencyList& list);
  // A new list of the functional amounts; the caller owns it (null when
  // memory runs out).
  CZQFuncCurrencyList* GetFunctionalList() const;
  // Replaces the functional amount at the index; false for an index out of
  // range or when memory runs out.
  bool ReplaceFunctional(int nIndex, const char* pszValue, const char* pszCode);

  const char* GetValue() const { return m_pszValue; }
  const char* GetCurrencyCode() const { return m_code; }
  int32_t GetConversionDate() const { return m_date; }
  uint32_t GetFunctionalCount() const { return m_funcCount; }
  const ZQFuncCurrencyStruct* GetFunctionalArray() const { return m_pFunc; }

private:
  void FreeFunctional();

  char* m_pszValue = nullptr;  // owned
  ZQCurrencyCodeType m_code = {};
  int32_t m_date = 0;
  uint32_t m_funcCount = 0;
  ZQFuncCurrencyStruct* m_pFunc = nullptr;  // owned, with its amount texts
};

class CZQCurrencyList : public CZQOwningList<CZQCurrencyStruct> {
public:
  CZQCurrencyList() = default;
  CZQCurrencyList(const CZQCurrencyList& src) : CZQOwningList() { Assign(src); }
  CZQCurrencyList& operator=(const CZQCurrencyList& src)
  {
    Assign(src);
    return *this;
  }

  // Free, then copies; false when an item could not be copied.
  bool Assign(const CZQCurrencyList& other) { return CopyItemsOf(other); }
  bool Add(const CZQCurrencyStruct& item) { return AddCopy(item); }
};
