// The operands of qualifications (CZQFieldValueOrArith): their deep
// copies, both API forms, equality and the field ids they refer to.
#include <cstring>
#include <new>

#include "zfcqual.h"
#include "zfcqualimpl.h"
#include "zfcutil.h"
#include "zqfree.h"

namespace zfcqualop {

template <class T>
T* CopyOf(const T* p)
{
  return p ? new T(*p) : nullptr;
}


// The API's structure of T, zeroed, made on the API heap the first time.

const struct {
  int kind;
  uint32_t tag;
} kKindTags[] = {
    {CZQFieldValueOrArith::kField, ZQFIELD},
    {CZQFieldValueOrArith::kValue, ZQVALUE},
    {CZQFieldValueOrArith::kArith, ZQARITH},
    {CZQFieldValueOrArith::kStatHistory, ZQSTAT_HISTORY},
    {CZQFieldValueOrArith::kValueSet, ZQVALUE_SET},
    {CZQFieldValueOrArith::kFieldTransaction, ZQFIELD_TRAN},
    {CZQFieldValueOrArith::kFieldDatabase, ZQFIELD_DB},
    {CZQFieldValueOrArith::kLocalVariable, ZQLOCAL_VARIABLE},
    {CZQFieldValueOrArith::kQuery, ZQQUERY},
    {CZQFieldValueOrArith::kFieldCurrentScreen, ZQFIELD_CURRENT},
    {CZQFieldValueOrArith::kCurrencyField, ZQCURRENCY_FLD},
    {CZQFieldValueOrArith::kCurrencyFieldCurrentScreen, ZQCURRENCY_FLD_CURRENT},
    {CZQFieldValueOrArith::kCurrencyFieldTransaction, ZQCURRENCY_FLD_TRAN},
    {CZQFieldValueOrArith::kCurrencyFieldDatabase, ZQCURRENCY_FLD_DB},
};

}  // namespace zfcqualop

// ---- CZQFieldValueOrArith ----

CZQFieldValueOrArith::CZQFieldValueOrArith() { m_u.pValue = new CZQValueStruct(); }

CZQFieldValueOrArith::CZQFieldValueOrArith(const CZQFieldValueOrArith& src) { *this = src; }

CZQFieldValueOrArith::~CZQFieldValueOrArith()
{
  Clear();
  ReleaseCachedContents();
  ZQFree(m_pCached);
  ZQFree(m_pCachedArith);
  ZQFree(m_pCurrency);
  ZQFree(m_pExportArith);
  ZQFree(m_pExportValues);
  ZQFree(m_pQuery);
}

// The value copy or value-set copies of the cached export belong to it;
// the structures it points to are the operand's own.
void CZQFieldValueOrArith::ReleaseCachedContents()
{
  if (!m_pCached)
    return;
  if (m_pCached->tag == ZQVALUE)
    FreeZQValueStruct(&m_pCached->u.value, 0);
  else if (m_pCached->tag == ZQVALUE_SET)
    FreeZQValueList(&m_pCached->u.valueSet, 0);
  memset(m_pCached, 0, sizeof *m_pCached);
}

void CZQFieldValueOrArith::Clear()
{
  switch (m_nKind) {
  case kField:
  case kFieldTransaction:
  case kFieldDatabase:
  case kFieldCurrentScreen:
    delete m_u.pField;
    break;
  case kValue: delete m_u.pValue; break;
  case kArith: delete m_u.pArith; break;
  case kStatHistory: delete m_u.pStatHistory; break;
  case kValueSet: delete m_u.pValueSet; break;
  case kQuery: delete m_u.pQuery; break;
  case kCurrencyField:
  case kCurrencyFieldCurrentScreen:
  case kCurrencyFieldTransaction:
  case kCurrencyFieldDatabase:
    delete m_u.pCurrency;
    break;
  default: break;
  }
  m_u = {};
}

CZQFieldValueOrArith& CZQFieldValueOrArith::operator=(const CZQFieldValueOrArith& src)
{
  if (this == &src)
    return *this;
  Clear();
  m_nKind = src.m_nKind;
  switch (m_nKind) {
  case kField:
  case kFieldTransaction:
  case kFieldDatabase:
  case kFieldCurrentScreen:
    m_u.pField = new CZQInternalId(src.GetFieldId());
    break;
  case kValue: m_u.pValue = zfcqualop::CopyOf(src.m_u.pValue); break;
  case kArith:
    m_u.pArith = zfcqualop::CopyOf(src.m_u.pArith);
    break;
  case kStatHistory: m_u.pStatHistory = zfcqualop::CopyOf(src.m_u.pStatHistory); break;
  case kValueSet: m_u.pValueSet = zfcqualop::CopyOf(src.m_u.pValueSet); break;
  case kLocalVariable: m_u.nVariable = src.m_u.nVariable; break;
  case kQuery: m_u.pQuery = zfcqualop::CopyOf(src.m_u.pQuery); break;
  case kCurrencyField:
  case kCurrencyFieldCurrentScreen:
  case kCurrencyFieldTransaction:
  case kCurrencyFieldDatabase:
    m_u.pCurrency = zfcqualop::CopyOf(src.m_u.pCurrency);
    break;
  default: ZFC_REPORT(zfcqual::kSource); break;
  }
  return *this;
}

bool CZQFieldValueOrArith::IsFieldKind() const
{
  return m_nKind == kField || m_nKind == kFieldTransaction || m_nKind == kFieldDatabase ||
         m_nKind == kFieldCurrentScreen;
}

void CZQFieldValueOrArith::SetFieldOfKind(int nKind, ZQInternalId id)
{
  Clear();
  m_nKind = nKind;
  m_u.pField = new CZQInternalId(id);
}

CZQValueStruct* CZQFieldValueOrArith::SetValue(const CZQValueStruct& value)
{
  CZQValueStruct* p = new CZQValueStruct(value);
  Clear();
  m_nKind = kValue;
  return m_u.pValue = p;
}

CZQValueStruct* CZQFieldValueOrArith::SetEmptyValue() { return SetValue(CZQValueStruct()); }

CZQArithOp* CZQFieldValueOrArith::SetArithOp(const CZQArithOp& op)
{
  CZQArithOp* p = new CZQArithOp(op);
  Clear();
  m_nKind = kArith;
  return m_u.pArith = p;
}

void CZQFieldValueOrArith::SetStatHistory(uint32_t enumIndex, uint32_t userOrTime)
{
  Clear();
  m_nKind = kStatHistory;
  m_u.pStatHistory = new CZQStatHistoryRef(enumIndex, userOrTime);
}

void CZQFieldValueOrArith::SetCurrencyField(ZQInternalId id, uint32_t partTag, const char* pszCode)
{
  Clear();
  m_nKind = kCurrencyField;
  m_u.pCurrency = new CZQCurrencyPartRef(id, partTag, pszCode);
}

void CZQFieldValueOrArith::SetCurrencyFieldCurrentScreen(ZQInternalId id, uint32_t partTag,
                                                         const char* pszCode)
{
  SetCurrencyField(id, partTag, pszCode);
  m_nKind = kCurrencyFieldCurrentScreen;
}

void CZQFieldValueOrArith::SetValueSet(const CZQValueList& values)
{
  CZQValueList* p = new CZQValueList(values);
  Clear();
  m_nKind = kValueSet;
  m_u.pValueSet = p;
}

void CZQFieldValueOrArith::SetLocalVariable(uint32_t n)
{
  Clear();
  m_nKind = kLocalVariable;
  m_u.nVariable = n;
}

void CZQFieldValueOrArith::SetQuery(const CZQQueryOperand& query)
{
  CZQQueryOperand* p = new CZQQueryOperand(query);
  Clear();
  m_nKind = kQuery;
  m_u.pQuery = p;
}

ZQInternalId CZQFieldValueOrArith::GetFieldId() const
{
  return IsFieldKind() && m_u.pField ? m_u.pField->GetId() : 0;
}

uint32_t CZQFieldValueOrArith::GetStatHistoryEnum() const
{
  return m_nKind == kStatHistory && m_u.pStatHistory ? m_u.pStatHistory->GetEnum() : 0;
}

uint32_t CZQFieldValueOrArith::GetStatHistoryUserOrTime() const
{
  return m_nKind == kStatHistory && m_u.pStatHistory ? m_u.pStatHistory->GetUserOrTime() : 0;
}

ZQInternalId CZQFieldValueOrArith::GetCurrencyFieldId() const
{
  return CurrencyPart() ? CurrencyPart()->GetFieldId() : 0;
}

uint32_t CZQFieldValueOrArith::GetCurrencyPartTag() const
{
  return CurrencyPart() ? CurrencyPart()->GetPartTag() : 0;
}

const char* CZQFieldValueOrArith::GetCurrencyCode() const
{
  return CurrencyPart() ? CurrencyPart()->GetCurrencyCode() : "";
}

int CZQFieldValueOrArith::KindOfTag(uint32_t tag)
{
  for (const auto& k : zfcqualop::kKindTags)
    if (k.tag == tag)
      return k.kind;
  return 0;
}

uint32_t CZQFieldValueOrArith::ApiTag() const
{
  for (const auto& k : zfcqualop::kKindTags)
    if (k.kind == m_nKind)
      return k.tag;
  return 0;
}

void CZQFieldValueOrArith::Assign(const ZQFieldValueOrArithStruct& src)
{
  Clear();
  int nKind = KindOfTag(src.tag);
  if (!nKind) {
    // Nothing to read: an empty value keeps the operand usable.
    if (src.tag != 0)
      ZFC_REPORT(zfcqual::kSource);
    SetEmptyValue();
    return;
  }
  m_nKind = nKind;
  switch (nKind) {
  case kField:
  case kFieldTransaction:
  case kFieldDatabase:
  case kFieldCurrentScreen:
    m_u.pField = new CZQInternalId(src.u.fieldId);
    break;
  case kValue:
    m_u.pValue = new CZQValueStruct();
    m_u.pValue->Assign(&src.u.value);
    break;
  case kArith:
    m_u.pArith = new CZQArithOp();
    if (src.u.arithOp)
      m_u.pArith->Assign(*src.u.arithOp);
    break;
  case kStatHistory:
    m_u.pStatHistory = new CZQStatHistoryRef(src.u.statHistory.enumVal, src.u.statHistory.userOrTime);
    break;
  case kValueSet:
    m_u.pValueSet = new CZQValueList();
    m_u.pValueSet->Assign(src.u.valueSet);
    break;
  case kLocalVariable: m_u.nVariable = src.u.variable; break;
  case kQuery:
    m_u.pQuery = new CZQQueryOperand();
    if (src.u.queryValue)
      m_u.pQuery->Assign(*src.u.queryValue);
    break;
  default: {
    const ZQCurrencyPartStruct* p = src.u.currencyField;
    m_u.pCurrency = new CZQCurrencyPartRef();
    if (p) {
      char code[sizeof p->currencyCode + 1] = {};
      memcpy(code, p->currencyCode, sizeof p->currencyCode);
      *m_u.pCurrency = CZQCurrencyPartRef(p->fieldId, p->partTag, nullptr);
      m_u.pCurrency->SetCurrencyCode(code);
    }
    break;
  }
  }
}

ZQCurrencyPartStruct* CZQFieldValueOrArith::ExportCurrency()
{
  ZQCurrencyPartStruct* p = zfcqual::Zeroed(m_pCurrency);
  if (p && CurrencyPart())
    CurrencyPart()->ExportTo(p);
  return p;
}

ZQQueryValueStruct* CZQFieldValueOrArith::ExportQuery()
{
  ZQQueryValueStruct* p = zfcqual::Zeroed(m_pQuery);
  if (p && m_u.pQuery)
    m_u.pQuery->ExportTo(p);
  return p;
}

void CZQFieldValueOrArith::GetZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct* pDest)
{
  if (pDest)
    memset(pDest, 0, sizeof *pDest);
  if (!m_pCached && !(m_pCached = static_cast<ZQFieldValueOrArithStruct*>(
                          ZQCalloc(1, sizeof(ZQFieldValueOrArithStruct)))))
    return;
  ReleaseCachedContents();
  ZQFieldValueOrArithStruct& s = *m_pCached;
  switch (m_nKind) {
  case kField:
  case kFieldTransaction:
  case kFieldDatabase:
  case kFieldCurrentScreen:
    s.tag = ApiTag();
    s.u.fieldId = GetFieldId();
    break;
  case kValue:
    s.tag = ZQVALUE;
    if (m_u.pValue)
      m_u.pValue->ExportCopy(&s.u.value);
    break;
  case kArith: {
    ZQArithOpStruct* p = zfcqual::Zeroed(m_pCachedArith);
    if (!p)
      break;
    s.tag = ZQARITH;
    s.u.arithOp = p;
    if (m_u.pArith) {
      p->operation = m_u.pArith->ApiCode();
      m_u.pArith->m_left.GetZQFieldValueOrArithStruct(&p->operandLeft);
      m_u.pArith->m_right.GetZQFieldValueOrArithStruct(&p->operandRight);
    }
    break;
  }
  case kStatHistory:
    s.tag = ZQSTAT_HISTORY;
    if (m_u.pStatHistory)
      m_u.pStatHistory->ExportTo(&s.u.statHistory);
    break;
  case kValueSet: {
    // Value sets travel as copies, so that IN searches work.
    s.tag = ZQVALUE_SET;
    if (!m_u.pValueSet || m_u.pValueSet->GetCount() == 0)
      break;
    CZQValueList& values = *m_u.pValueSet;
    s.u.valueSet.items =
        static_cast<ZQValueStruct*>(ZQCalloc(size_t(values.GetCount()), sizeof(ZQValueStruct)));
    if (!s.u.valueSet.items)
      break;
    s.u.valueSet.numItems = uint32_t(values.GetCount());
    for (int i = 0; i < values.GetCount(); ++i)
      if (!values.GetItem(i) || !values.GetItem(i)->ExportCopy(&s.u.valueSet.items[i]))
        ZFC_REPORT(zfcqual::kSource);
    break;
  }
  case kLocalVariable:
    s.tag = ZQLOCAL_VARIABLE;
    s.u.variable = m_u.nVariable;
    break;
  case kQuery:
    s.tag = ZQQUERY;
    s.u.queryValue = ExportQuery();
    break;
  case kCurrencyField:
  case kCurrencyFieldCurrentScreen:
  case kCurrencyFieldTransaction:
  case kCurrencyFieldDatabase:
    s.tag = ApiTag();
    s.u.currencyField = ExportCurrency();
    break;
  default: ZFC_REPORT(zfcqual::kSource); break;
  }
  if (pDest)
    *pDest = s;
}

bool CZQFieldValueOrArith::ExportTo(ZQFieldValueOrArithStruct* pDest)
{
  if (!pDest)
    return true;
  if (m_nKind < kField || m_nKind > kCurrencyFieldDatabase) {
    ZFC_REPORT(zfcqual::kSource);
    return true;
  }
  memset(pDest, 0, sizeof *pDest);
  pDest->tag = ApiTag();
  switch (m_nKind) {
  case kValue:
    if (m_u.pValue)
      m_u.pValue->ExportTo(&pDest->u.value);
    break;
  case kArith: {
    ZQArithOpStruct* p = zfcqual::Zeroed(m_pExportArith);
    pDest->u.arithOp = p;
    if (p && m_u.pArith)
      m_u.pArith->ExportTo(p);
    break;
  }
  case kStatHistory:
    if (m_u.pStatHistory)
      m_u.pStatHistory->ExportTo(&pDest->u.statHistory);
    break;
  case kValueSet: {
    static const CZQValueList kNone;
    const CZQValueList& values = m_u.pValueSet ? *m_u.pValueSet : kNone;
    ZQFree(m_pExportValues);
    m_pExportValues = values.GetCount() ? static_cast<ZQValueStruct*>(ZQCalloc(
                                              size_t(values.GetCount()), sizeof(ZQValueStruct)))
                                        : nullptr;
    if (!m_pExportValues)
      break;
    pDest->u.valueSet.numItems = uint32_t(values.GetCount());
    pDest->u.valueSet.items = m_pExportValues;
    for (int i = 0; i < values.GetCount(); ++i)
      if (!values.GetItem(i) || !values.GetItem(i)->ExportTo(&m_pExportValues[i]))
        ZFC_REPORT(zfcqual::kSource);
    break;
  }
  case kLocalVariable: pDest->u.variable = m_u.nVariable; break;
  case kQuery: pDest->u.queryValue = ExportQuery(); break;
  default:
    if (IsCurrencyKind())
      pDest->u.currencyField = ExportCurrency();
    else
      pDest->u.fieldId = GetFieldId();
    break;
  }
  return true;
}

bool CZQFieldValueOrArith::IsEqual(const CZQFieldValueOrArith& other) const
{
  if (m_nKind != other.m_nKind)
    return false;
  switch (m_nKind) {
  case kField:
  case kFieldTransaction:
  case kFieldDatabase:
  case kFieldCurrentScreen: return GetFieldId() == other.GetFieldId();
  case kLocalVariable: return GetLocalVariable() == other.GetLocalVariable();
  case kValue: return m_u.pValue && other.m_u.pValue && m_u.pValue->IsEqual(*other.m_u.pValue);
  case kArith:
    return m_u.pArith && other.m_u.pArith ? m_u.pArith->IsEqual(*other.m_u.pArith)
                                          : !m_u.pArith && !other.m_u.pArith;
  case kStatHistory:
    return m_u.pStatHistory && other.m_u.pStatHistory && m_u.pStatHistory->IsEqual(*other.m_u.pStatHistory);
  case kCurrencyField:
  case kCurrencyFieldCurrentScreen:
  case kCurrencyFieldTransaction:
  case kCurrencyFieldDatabase: return GetCurrencyFieldId() == other.GetCurrencyFieldId();
  default: ZFC_REPORT(zfcqual::kSource); return false;
  }
}

bool CZQFieldValueOrArith::IsGreater(const CZQFieldValueOrArith& other) const
{
  return GetValue() && other.GetValue() && GetValue()->IsGreater(*other.GetValue());
}

bool CZQFieldValueOrArith::IsGreaterOrEqual(const CZQFieldValueOrArith& other) const
{
  return IsEqual(other) || IsGreater(other);
}

bool CZQFieldValueOrArith::IsLess(const CZQFieldValueOrArith& other) const
{
  return GetValue() && other.GetValue() && GetValue()->IsLess(*other.GetValue());
}

bool CZQFieldValueOrArith::IsLessOrEqual(const CZQFieldValueOrArith& other) const
{
  return IsEqual(other) || IsLess(other);
}

void CZQFieldValueOrArith::CollectFieldIds(CZQInternalIdList& ids) const
{
  ids.RemoveAll(true);
  switch (m_nKind) {
  case kField: ids.AddUnique(CZQInternalId(GetFieldId())); break;
  case kStatHistory: ids.AddUnique(CZQInternalId(15)); break;
  case kCurrencyField: ids.AddUnique(CZQInternalId(GetCurrencyFieldId())); break;
  case kArith: {
    if (!m_u.pArith)
      break;
    m_u.pArith->m_right.CollectFieldIds(ids);
    if (m_u.pArith->m_nOperation == CZQArithOp::kNegate)
      break;
    CZQInternalIdList left;
    m_u.pArith->m_left.CollectFieldIds(left);
    for (int i = 0; i < left.GetCount(); ++i)
      ids.AddUnique(*left.GetItem(i));
    break;
  }
  default: ZFC_REPORT(zfcqual::kSource); break;
  }
}
