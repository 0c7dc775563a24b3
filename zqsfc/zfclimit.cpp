// Field limits and currency details. Owned parts of the limits live on the
// API's heap so that FreeZQFieldLimitStruct releases them; copies go through
// the API's deep copy, which covers every kind of limits.
#include "zfclimit.h"

#include <cstring>

#include "gncurncy.h"
#include "mbutil.h"
#include "zqcopy.h"
#include "oskeepawake.h"
#include "zfcvalue.h"
#include "zfcvalueimpl.h"

using zfcvalue::ApiStrDup;
using zfcvalue::CopyCode;

namespace {

// A copy on the API's heap; null stays null.
char* ApiCopy(const char* pszText) { return pszText ? ApiStrDup(pszText) : nullptr; }

void ReplaceText(char*& pszOwned, const char* pszText)
{
  ZQFree(pszOwned);
  pszOwned = ApiCopy(pszText);
}

// The list's details as an API array; count 0 and null for an empty list
// or when memory runs out.
void ExportDetails(const CZQCurrencyDetailList& list, ZQCurrencyDetailList& out)
{
  ZQFree(out.items);
  out = ZQCurrencyDetailList{};
  list.Export(out);
}

void AppendDetails(const ZQCurrencyDetailList& src, CZQCurrencyDetailList& list)
{
  for (uint32_t i = 0; src.items && i < src.numItems; ++i)
    list.Add(src.items[i]);
}

void DetailAt(const ZQCurrencyDetailList& src, int i, CZQCurrencyDetail& detail)
{
  if (src.items && i >= 0 && uint32_t(i) < src.numItems)
    detail.Assign(src.items[i]);
}

void PrecisionOf(const ZQCurrencyDetailList& src, const char* pszCode, int& precision)
{
  for (uint32_t i = 0; pszCode && src.items && i < src.numItems; ++i) {
    if (strcmp(src.items[i].currencyCode, pszCode) == 0) {
      precision = src.items[i].precision;
      return;
    }
  }
}

bool CopyDetailArray(const ZQCurrencyDetailList& src, ZQCurrencyDetailList& out)
{
  out = ZQCurrencyDetailList{};
  return CopyZQCurrencyDetailList(&out, &src) == ZQCOPY_OK;
}

// Not below low and not above high; a bound that is no number bounds nothing.
bool InBounds(const CGNString& amount, const char* pszLow, const char* pszHigh)
{
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_DECIMAL;
  v.u.decimalVal = const_cast<char*>(static_cast<const char*>(amount));
  if (ValidateDecimalValue(v) != 0)
    return false;
  return CompareDecimalValues(amount, CGNString(pszLow ? pszLow : "")) >= 0 &&
         CompareDecimalValues(amount, CGNString(pszHigh ? pszHigh : "")) <= 0;
}

bool BothSetAndDiffer(const char* pszLow, const char* pszHigh)
{
  return pszLow && pszHigh && strcmp(pszLow, pszHigh) != 0;
}

}  // namespace

// ---- currency details ----

void CZQCurrencyDetail::Assign(const ZQCurrencyDetailStruct& src)
{
  CopyCode(m_code, src.currencyCode);
  m_precision = src.precision;
}

void CZQCurrencyDetail::SetCurrencyCode(const char* pszCode) { CopyCode(m_code, pszCode); }

void CZQCurrencyDetail::Export(ZQCurrencyDetailStruct& out) const
{
  memcpy(out.currencyCode, m_code, sizeof out.currencyCode);
  out.precision = m_precision;
}

bool CZQCurrencyDetailList::Assign(const ZQCurrencyDetailList& list)
{
  Free();
  bool bComplete = true;
  for (uint32_t i = 0; list.items && i < list.numItems; ++i)
    bComplete = Add(list.items[i]) && bComplete;
  return bComplete;
}

bool CZQCurrencyDetailList::FindByCode(const char* pszCode, CZQCurrencyDetail& detail) const
{
  for (int i = 0; pszCode && i < GetCount(); ++i) {
    if (strcmp(GetItem(i)->GetCurrencyCode(), pszCode) == 0) {
      detail = *GetItem(i);
      return true;
    }
  }
  return false;
}

bool CZQCurrencyDetailList::Export(ZQCurrencyDetailList& out) const
{
  out = ZQCurrencyDetailList{};
  if (GetCount() == 0)
    return true;
  auto* p = static_cast<ZQCurrencyDetailStruct*>(
      ZQCalloc(size_t(GetCount()), sizeof(ZQCurrencyDetailStruct)));
  if (!p)
    return false;
  for (int i = 0; i < GetCount(); ++i)
    GetItem(i)->Export(p[i]);
  out.numItems = uint32_t(GetCount());
  out.items = p;
  return true;
}

// ---- construction and copies ----

CZQFieldLimit::CZQFieldLimit() { memset(&m_limit, 0, sizeof m_limit); }

CZQFieldLimit::CZQFieldLimit(const ZQFieldLimitStruct& src) : CZQFieldLimit() { Assign(src); }

CZQFieldLimit::CZQFieldLimit(const CZQFieldLimit& src) : CZQFieldLimit() { Assign(src.m_limit); }

CZQFieldLimit& CZQFieldLimit::operator=(const CZQFieldLimit& src)
{
  if (this != &src)
    Assign(src.m_limit);
  return *this;
}

CZQFieldLimit::~CZQFieldLimit()
{
  OSKeepAwake awake(1);
  FreeZQFieldLimitStruct(&m_limit, FALSE);
}

bool CZQFieldLimit::Assign(const ZQFieldLimitStruct& src)
{
  if (&src == &m_limit)
    return true;
  Free();
  return CopyZQFieldLimitStruct(&m_limit, &src) == ZQCOPY_OK;
}

void CZQFieldLimit::Free()
{
  FreeZQFieldLimitStruct(&m_limit, FALSE);
  memset(&m_limit, 0, sizeof m_limit);
}

bool CZQFieldLimit::MakeKind(uint32_t dataType)
{
  if (m_limit.dataType == dataType)
    return false;
  Free();
  m_limit.dataType = dataType;
  switch (dataType) {
    case ZQDATA_TYPE_CHAR:
      m_limit.u.charLimits.menuStyle = 1;
      m_limit.u.charLimits.qbeMatchOperation = 1;
      break;
    case ZQDATA_TYPE_CURRENCY:
      m_limit.u.currencyLimits.precision = 10;
      break;
    case ZQDATA_TYPE_ENUM:
      m_limit.u.enumLimits.listStyle = 1;
      break;
    default:
      break;
  }
  return true;
}

const ZQCurrencyLimitsStruct* CZQFieldLimit::Currency() const
{
  return m_limit.dataType == ZQDATA_TYPE_CURRENCY ? &m_limit.u.currencyLimits : nullptr;
}

// ---- character ----

void CZQFieldLimit::SetCharDefaults()
{
  Free();
  MakeKind(ZQDATA_TYPE_CHAR);
}

void CZQFieldLimit::SetMaxLength(uint32_t maxLength)
{
  MakeKind(ZQDATA_TYPE_CHAR);
  m_limit.u.charLimits.maxLength = maxLength;
}

void CZQFieldLimit::SetCharMenu(const char* pszMenu)
{
  MakeKind(ZQDATA_TYPE_CHAR);
  ZQNameType& menu = m_limit.u.charLimits.charMenu;
  memset(menu, 0, sizeof menu);
  mbstrncpy(menu, pszMenu ? pszMenu : "", sizeof menu - 1);
}

void CZQFieldLimit::SetMenuStyle(uint32_t style)
{
  MakeKind(ZQDATA_TYPE_CHAR);
  m_limit.u.charLimits.menuStyle = style == 2 ? 2 : 1;
}

void CZQFieldLimit::SetQbeMatch(int nIndex)
{
  MakeKind(ZQDATA_TYPE_CHAR);
  m_limit.u.charLimits.qbeMatchOperation = nIndex == 0 ? 1 : nIndex == 1 ? 2 : 3;
}

void CZQFieldLimit::SetPattern(const char* pszPattern)
{
  MakeKind(ZQDATA_TYPE_CHAR);
  if (pszPattern)
    ReplaceText(m_limit.u.charLimits.pattern, pszPattern);
}

int CZQFieldLimit::GetMaxLength() const
{
  return m_limit.dataType == ZQDATA_TYPE_CHAR ? int(m_limit.u.charLimits.maxLength) : -1;
}

bool CZQFieldLimit::GetCharMenuName(CGNString& name) const
{
  if (m_limit.dataType != ZQDATA_TYPE_CHAR)
    return false;
  name = m_limit.u.charLimits.charMenu;
  return true;
}

bool CZQFieldLimit::GetCharLimits(ZQCharLimitsStruct& out) const
{
  if (m_limit.dataType != ZQDATA_TYPE_CHAR)
    return false;
  out = m_limit.u.charLimits;
  out.pattern = nullptr;
  return true;
}

int CZQFieldLimit::GetMenuStyle() const
{
  return m_limit.dataType == ZQDATA_TYPE_CHAR && m_limit.u.charLimits.menuStyle == 2 ? 2 : 1;
}

int CZQFieldLimit::GetQbeMatchIndex() const
{
  if (m_limit.dataType != ZQDATA_TYPE_CHAR)
    return 2;
  uint32_t match = m_limit.u.charLimits.qbeMatchOperation;
  return match == 1 ? 0 : match == 2 ? 1 : 2;
}

// ---- numbers ----

void CZQFieldLimit::SetIntegerLimits(int32_t low, int32_t high)
{
  MakeKind(ZQDATA_TYPE_INTEGER);
  m_limit.u.intLimits.rangeLow = low;
  m_limit.u.intLimits.rangeHigh = high;
}

void CZQFieldLimit::SetIntegerLow(int32_t low)
{
  MakeKind(ZQDATA_TYPE_INTEGER);
  m_limit.u.intLimits.rangeLow = low;
}

void CZQFieldLimit::SetIntegerHigh(int32_t high)
{
  MakeKind(ZQDATA_TYPE_INTEGER);
  m_limit.u.intLimits.rangeHigh = high;
}

void CZQFieldLimit::SetRealLimits(int32_t precision, double low, double high)
{
  MakeKind(ZQDATA_TYPE_REAL);
  m_limit.u.realLimits.precision = precision;
  m_limit.u.realLimits.rangeLow = low;
  m_limit.u.realLimits.rangeHigh = high;
}

void CZQFieldLimit::SetRealLow(double low)
{
  MakeKind(ZQDATA_TYPE_REAL);
  m_limit.u.realLimits.rangeLow = low;
}

void CZQFieldLimit::SetRealHigh(double high)
{
  MakeKind(ZQDATA_TYPE_REAL);
  m_limit.u.realLimits.rangeHigh = high;
}

void CZQFieldLimit::SetRealPrecision(int32_t precision)
{
  MakeKind(ZQDATA_TYPE_REAL);
  m_limit.u.realLimits.precision = precision;
}

void CZQFieldLimit::SetDecimalLimits(int32_t precision, const char* pszLow, const char* pszHigh)
{
  MakeKind(ZQDATA_TYPE_DECIMAL);
  m_limit.u.decimalLimits.precision = precision;
  ReplaceText(m_limit.u.decimalLimits.rangeLow, pszLow);
  ReplaceText(m_limit.u.decimalLimits.rangeHigh, pszHigh);
}

void CZQFieldLimit::SetDecimalLow(const char* pszLow)
{
  MakeKind(ZQDATA_TYPE_DECIMAL);
  ReplaceText(m_limit.u.decimalLimits.rangeLow, pszLow);
}

void CZQFieldLimit::SetDecimalHigh(const char* pszHigh)
{
  MakeKind(ZQDATA_TYPE_DECIMAL);
  ReplaceText(m_limit.u.decimalLimits.rangeHigh, pszHigh);
}

void CZQFieldLimit::SetDecimalPrecision(int32_t precision)
{
  MakeKind(ZQDATA_TYPE_DECIMAL);
  m_limit.u.decimalLimits.precision = precision;
}

bool CZQFieldLimit::CopyDecimalLimits(ZQDecimalLimitsStruct& out) const
{
  if (m_limit.dataType != ZQDATA_TYPE_DECIMAL)
    return false;
  const ZQDecimalLimitsStruct& d = m_limit.u.decimalLimits;
  out.rangeLow = ApiCopy(d.rangeLow);
  out.rangeHigh = ApiCopy(d.rangeHigh);
  out.precision = d.precision;
  return true;
}

// ---- attachment ----

void CZQFieldLimit::SetAttachLimits(uint32_t maxSize, uint32_t attachType)
{
  MakeKind(ZQDATA_TYPE_ATTACH);
  m_limit.u.attachLimits.maxSize = maxSize;
  m_limit.u.attachLimits.attachType = attachType;
}

void CZQFieldLimit::SetAttachMaxSize(uint32_t maxSize)
{
  MakeKind(ZQDATA_TYPE_ATTACH);
  m_limit.u.attachLimits.maxSize = maxSize;
}

void CZQFieldLimit::SetAttachType(uint32_t attachType)
{
  MakeKind(ZQDATA_TYPE_ATTACH);
  m_limit.u.attachLimits.attachType = attachType;
}

// ---- currency ----

void CZQFieldLimit::SetCurrencyLimits(const char* pszLow, const char* pszHigh)
{
  Free();
  MakeKind(ZQDATA_TYPE_CURRENCY);
  m_limit.u.currencyLimits.rangeLow = ApiCopy(pszLow);
  m_limit.u.currencyLimits.rangeHigh = ApiCopy(pszHigh);
}

void CZQFieldLimit::SetCurrencyLow(const char* pszLow)
{
  MakeKind(ZQDATA_TYPE_CURRENCY);
  ReplaceText(m_limit.u.currencyLimits.rangeLow, pszLow);
}

void CZQFieldLimit::SetCurrencyHigh(const char* pszHigh)
{
  MakeKind(ZQDATA_TYPE_CURRENCY);
  ReplaceText(m_limit.u.currencyLimits.rangeHigh, pszHigh);
}

void CZQFieldLimit::SetFunctionalCurrencies(const CZQCurrencyDetailList& list)
{
  MakeKind(ZQDATA_TYPE_CURRENCY);
  ExportDetails(list, m_limit.u.currencyLimits.functionalCurrencies);
}

void CZQFieldLimit::SetAllowedCurrencies(const CZQCurrencyDetailList& list)
{
  MakeKind(ZQDATA_TYPE_CURRENCY);
  ExportDetails(list, m_limit.u.currencyLimits.allowableCurrencies);
}

bool CZQFieldLimit::CopyCurrencyLimits(ZQCurrencyLimitsStruct& out) const
{
  const ZQCurrencyLimitsStruct* c = Currency();
  if (!c)
    return false;
  out.rangeLow = ApiCopy(c->rangeLow);
  out.rangeHigh = ApiCopy(c->rangeHigh);
  out.precision = c->precision;
  bool bFunc = CopyDetailArray(c->functionalCurrencies, out.functionalCurrencies);
  bool bAllowed = CopyDetailArray(c->allowableCurrencies, out.allowableCurrencies);
  return bFunc && bAllowed;
}

void CZQFieldLimit::GetFunctionalCurrencies(CZQCurrencyDetailList& list) const
{
  if (const ZQCurrencyLimitsStruct* c = Currency())
    AppendDetails(c->functionalCurrencies, list);
}

void CZQFieldLimit::GetAllowedCurrencies(CZQCurrencyDetailList& list) const
{
  if (const ZQCurrencyLimitsStruct* c = Currency())
    AppendDetails(c->allowableCurrencies, list);
}

void CZQFieldLimit::GetFunctionalCurrency(int i, CZQCurrencyDetail& detail) const
{
  if (const ZQCurrencyLimitsStruct* c = Currency())
    DetailAt(c->functionalCurrencies, i, detail);
}

void CZQFieldLimit::GetAllowedCurrency(int i, CZQCurrencyDetail& detail) const
{
  if (const ZQCurrencyLimitsStruct* c = Currency())
    DetailAt(c->allowableCurrencies, i, detail);
}

void CZQFieldLimit::GetFunctionalCurrencyPrecision(const char* pszCode, int& precision) const
{
  precision = -1;
  if (const ZQCurrencyLimitsStruct* c = Currency())
    PrecisionOf(c->functionalCurrencies, pszCode, precision);
}

void CZQFieldLimit::GetAllowedCurrencyPrecision(const char* pszCode, int& precision) const
{
  precision = -1;
  if (const ZQCurrencyLimitsStruct* c = Currency())
    PrecisionOf(c->allowableCurrencies, pszCode, precision);
}

bool CZQFieldLimit::IsAllowedCurrency(const char* pszCode) const
{
  const ZQCurrencyLimitsStruct* c = Currency();
  if (!c || !pszCode || !*pszCode)
    return false;
  CGNString upper(pszCode);
  upper.ToUpper();
  const ZQCurrencyDetailList& allowed = c->allowableCurrencies;
  for (uint32_t i = 0; allowed.items && i < allowed.numItems; ++i) {
    if (strcmp(allowed.items[i].currencyCode, upper) == 0)
      return true;
  }
  return false;
}

// ---- selection ----

void CZQFieldLimit::SetEnumNames(CZQNameList& names)
{
  Free();
  MakeKind(ZQDATA_TYPE_ENUM);
  ZQNameList& out = m_limit.u.enumLimits.u.regularList;
  if (names.GetCount() == 0)
    return;
  auto* p = static_cast<ZQNameType*>(ZQCalloc(size_t(names.GetCount()), sizeof(ZQNameType)));
  if (!p)
    return;
  for (int i = 0; i < names.GetCount(); ++i)
    mbstrncpy(p[i], names.GetItem(i)->GetName(), sizeof(ZQNameType) - 1);
  out.items = p;
  out.numItems = uint32_t(names.GetCount());
}

void CZQFieldLimit::GetEnumNames(CZQNameList& names) const
{
  if (m_limit.dataType == ZQDATA_TYPE_ENUM && m_limit.u.enumLimits.listStyle == 1)
    names.Assign(m_limit.u.enumLimits.u.regularList);
}

// ---- ranges ----

bool CZQFieldLimit::HasRange() const
{
  switch (m_limit.dataType) {
    case ZQDATA_TYPE_INTEGER:
      return m_limit.u.intLimits.rangeLow != m_limit.u.intLimits.rangeHigh;
    case ZQDATA_TYPE_REAL:
      return m_limit.u.realLimits.rangeLow != m_limit.u.realLimits.rangeHigh;
    case ZQDATA_TYPE_DECIMAL:
      return BothSetAndDiffer(m_limit.u.decimalLimits.rangeLow, m_limit.u.decimalLimits.rangeHigh);
    case ZQDATA_TYPE_CURRENCY:
      return BothSetAndDiffer(m_limit.u.currencyLimits.rangeLow,
                              m_limit.u.currencyLimits.rangeHigh);
    default:
      return false;
  }
}

bool CZQFieldLimit::IsInDecimalRange(const CGNString& text) const
{
  if (text.IsEmpty() || m_limit.dataType != ZQDATA_TYPE_DECIMAL)
    return true;
  return InBounds(text, m_limit.u.decimalLimits.rangeLow, m_limit.u.decimalLimits.rangeHigh);
}

bool CZQFieldLimit::IsInCurrencyRange(const CGNString& text) const
{
  const ZQCurrencyLimitsStruct* c = Currency();
  if (text.IsEmpty() || !c)
    return true;
  CGNCurrency currency(text);
  return InBounds(currency.GetDecimalPortion(), c->rangeLow, c->rangeHigh);
}

int CZQFieldLimit::GetLimitKindIndex() const
{
  switch (m_limit.dataType) {
    case ZQDATA_TYPE_CHAR: return 1;
    case ZQDATA_TYPE_DIARY: return 2;
    case ZQDATA_TYPE_INTEGER: return 3;
    case ZQDATA_TYPE_REAL: return 4;
    case ZQDATA_TYPE_ENUM: return 5;
    case ZQDATA_TYPE_DECIMAL: return 6;
    case ZQDATA_TYPE_ATTACH: return 7;
    case ZQDATA_TYPE_CURRENCY: return 8;
    default: return 0;
  }
}
