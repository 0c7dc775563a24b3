// CZQFieldLimit: what values a field accepts, one API field-limit structure
// owned by the object. Copies are deep for every kind of limits (selection
// lists of every style, bitmask names, table qualifications included), so
// each owner frees only what it owns. Setters of one kind turn limits of
// another kind into that kind with its defaults first.
//
// CZQCurrencyDetailList: (code, precision) pairs, the server's currencies
// and the functional and allowable currencies of currency limits.
#pragma once

#include <cstdint>

#include "zfclist.h"
#include "zqapi.h"

class CGNString;

class CZQCurrencyDetail {
public:
  CZQCurrencyDetail() = default;
  explicit CZQCurrencyDetail(const ZQCurrencyDetailStruct& src) { Assign(src); }
  // At most three characters of the code are kept.
  void Assign(const ZQCurrencyDetailStruct& src);
  const char* GetCurrencyCode() const { return m_code; }
  int32_t GetPrecision() const { return m_precision; }
  void SetCurrencyCode(const char* pszCode);
  void SetPrecision(int32_t precision) { m_precision = precision; }
  void Export(ZQCurrencyDetailStruct& out) const;

private:
  ZQCurrencyCodeType m_code = {};
  int32_t m_precision = 0;
};

class CZQCurrencyDetailList : public CZQOwningList<CZQCurrencyDetail> {
public:
  CZQCurrencyDetailList() = default;
  CZQCurrencyDetailList(const CZQCurrencyDetailList& src) : CZQOwningList() { Assign(src); }
  explicit CZQCurrencyDetailList(const ZQCurrencyDetailList& src) { Assign(src); }
  CZQCurrencyDetailList& operator=(const CZQCurrencyDetailList& src)
  {
    Assign(src);
    return *this;
  }

  bool Assign(const CZQCurrencyDetailList& other) { return CopyItemsOf(other); }
  bool Assign(const ZQCurrencyDetailList& list);
  bool Add(const ZQCurrencyDetailStruct& detail) { return AddCopy(CZQCurrencyDetail(detail)); }
  bool InsertAt(int i, const ZQCurrencyDetailStruct& detail)
  {
    return CZQOwningList::InsertAt(i, CZQCurrencyDetail(detail));
  }
  // Copies the first item of exactly that code; false, detail unchanged, when none.
  bool FindByCode(const char* pszCode, CZQCurrencyDetail& detail) const;
  // An array on the API's heap (null for an empty list); false when memory runs out.
  bool Export(ZQCurrencyDetailList& out) const;
};

class CZQFieldLimit {
public:
  CZQFieldLimit();
  explicit CZQFieldLimit(const ZQFieldLimitStruct& src);
  CZQFieldLimit(const CZQFieldLimit& src);
  CZQFieldLimit& operator=(const CZQFieldLimit& src);
  ~CZQFieldLimit();

  // Frees the contents, then copies src deeply. A part that cannot be
  // copied is left out (null, count 0) and false comes back.
  bool Assign(const ZQFieldLimitStruct& src);
  ZQFieldLimitStruct& GetLimitStruct() { return m_limit; }
  const ZQFieldLimitStruct& GetLimitStruct() const { return m_limit; }
  uint32_t GetDataType() const { return m_limit.dataType; }
  bool IsNoFieldLimit() const { return m_limit.dataType == ZQDATA_TYPE_NULL; }

  // ---- character ----
  void SetCharDefaults();
  void SetMaxLength(uint32_t maxLength);
  void SetCharMenu(const char* pszMenu);
  void SetMenuStyle(uint32_t style);
  void SetQbeMatch(int nIndex);
  void SetPattern(const char* pszPattern);
  int GetMaxLength() const;
  bool GetCharMenuName(CGNString& name) const;
  // The record's pattern is null; the caller owns nothing.
  bool GetCharLimits(ZQCharLimitsStruct& out) const;
  int GetMenuStyle() const;
  int GetQbeMatchIndex() const;

  // ---- numbers ----
  void SetIntegerLimits(int32_t low, int32_t high);
  void SetIntegerLow(int32_t low);
  void SetIntegerHigh(int32_t high);
  void SetRealLimits(int32_t precision, double low, double high);
  void SetRealLow(double low);
  void SetRealHigh(double high);
  void SetRealPrecision(int32_t precision);
  void SetDecimalLimits(int32_t precision, const char* pszLow, const char* pszHigh);
  void SetDecimalLow(const char* pszLow);
  void SetDecimalHigh(const char* pszHigh);
  void SetDecimalPrecision(int32_t precision);
  // Texts on the API's heap, freed by the caller (ZQFree).
  bool CopyDecimalLimits(ZQDecimalLimitsStruct& out) const;

  // ---- attachment ----
  void SetAttachLimits(uint32_t maxSize, uint32_t attachType);
  void SetAttachMaxSize(uint32_t maxSize);
  void SetAttachType(uint32_t attachType);

  // ---- currency ----
  void SetCurrencyLimits(const char* pszLow, const char* pszHigh);
  void SetCurrencyLow(const char* pszLow);
  void SetCurrencyHigh(const char* pszHigh);
  void SetFunctionalCurrencies(const CZQCurrencyDetailList& list);
  void SetAllowedCurrencies(const CZQCurrencyDetailList& list);
  // Texts and arrays on the API's heap, freed by the caller
  // (FreeZQFieldLimitStruct of a structure holding them does).
  bool CopyCurrencyLimits(ZQCurrencyLimitsStruct& out) const;
  void GetFunctionalCurrencies(CZQCurrencyDetailList& list) const;
  void GetAllowedCurrencies(CZQCurrencyDetailList& list) const;
  void GetFunctionalCurrency(int i, CZQCurrencyDetail& detail) const;
  void GetAllowedCurrency(int i, CZQCurrencyDetail& detail) const;
  void GetFunctionalCurrencyPrecision(const char* pszCode, int& precision) const;
  void GetAllowedCurrencyPrecision(const char* pszCode, int& precision) const;
  bool IsAllowedCurrency(const char* pszCode) const;

  // ---- selection ----
  void SetEnumNames(CZQNameList& names);
  void GetEnumNames(CZQNameList& names) const;

  // ---- ranges ----
  bool HasRange() const;
  bool IsInDecimalRange(const CGNString& text) const;
  bool IsInCurrencyRange(const CGNString& text) const;
  // character 1, diary 2, integer 3, real 4, selection 5, decimal 6,
  // attachment 7, currency 8, any other 0.
  int GetLimitKindIndex() const;

private:
  void Free();
  // Limits of that kind: unchanged when they are, else emptied and typed.
  bool MakeKind(uint32_t dataType);
  const ZQCurrencyLimitsStruct* Currency() const;

  ZQFieldLimitStruct m_limit;
};
