// The members of qualification operands: status-history references,
// currency-field parts, queries on another form and arithmetic operations,
// with their copies and API forms.
#include <cstring>
#include <new>

#include "zfcqual.h"
#include "zfcqualimpl.h"
#include "zfcutil.h"

// ---- CZQStatHistoryRef, CZQCurrencyPartRef ----

bool CZQStatHistoryRef::ExportTo(ZQStatHistoryValue* pDest) const
{
  if (pDest) {
    pDest->enumVal = m_enum;
    pDest->userOrTime = m_userOrTime;
  }
  return true;
}

CZQCurrencyPartRef::CZQCurrencyPartRef(ZQInternalId fieldId, uint32_t partTag, const char* pszCode)
  : m_fieldId(fieldId), m_partTag(partTag)
{
  SetCurrencyCode(pszCode);
}

bool CZQCurrencyPartRef::SetCurrencyCode(const char* pszCode)
{
  if (pszCode && strlen(pszCode) >= sizeof m_code)
    return false;
  memset(m_code, 0, sizeof m_code);
  if (pszCode)
    memcpy(m_code, pszCode, strlen(pszCode));
  return true;
}

bool CZQCurrencyPartRef::ExportTo(ZQCurrencyPartStruct* pDest) const
{
  if (pDest) {
    pDest->fieldId = m_fieldId;
    pDest->partTag = m_partTag;
    memcpy(pDest->currencyCode, m_code, sizeof m_code);
  }
  return true;
}

// ---- CZQQueryOperand ----

CZQQueryOperand::CZQQueryOperand() = default;

CZQQueryOperand::CZQQueryOperand(const CZQQueryOperand& src) { *this = src; }

CZQQueryOperand::~CZQQueryOperand() { delete m_pQualifier; }

CZQQueryOperand& CZQQueryOperand::operator=(const CZQQueryOperand& src)
{
  if (this == &src)
    return *this;
  m_schema = src.m_schema;
  m_server = src.m_server;
  SetQualifier(src.m_pQualifier);
  m_valueField = src.m_valueField;
  m_nMultiMatch = src.m_nMultiMatch;
  return *this;
}

void CZQQueryOperand::SetQualifier(const CZQQualifier* pQualifier)
{
  CZQQualifier* pCopy = pQualifier ? new (std::nothrow) CZQQualifier(*pQualifier) : nullptr;
  delete m_pQualifier;
  m_pQualifier = pCopy;
}

void CZQQueryOperand::Assign(const ZQQueryValueStruct& src)
{
  char sz[sizeof src.schema + 1] = {};
  memcpy(sz, src.schema, sizeof src.schema);
  m_schema.SetName(sz);
  char szServer[sizeof src.server + 1] = {};
  memcpy(szServer, src.server, sizeof src.server);
  m_server.SetName(szServer);
  delete m_pQualifier;
  m_pQualifier = nullptr;
  if (src.qualifier && (m_pQualifier = new (std::nothrow) CZQQualifier()) != nullptr)
    m_pQualifier->Assign(*src.qualifier);
  m_valueField = src.valueField;
  uint32_t n = src.multiMatchCode;
  m_nMultiMatch = n >= ZQQUERY_VALUE_MULTI_ERROR && n <= ZQQUERY_VALUE_MULTI_SET ? int(n) - 1 : kMatchError;
}

bool CZQQueryOperand::ExportTo(ZQQueryValueStruct* pDest)
{
  if (!pDest)
    return false;
  m_schema.Export(pDest->schema);
  m_server.Export(pDest->server);
  pDest->qualifier = m_pQualifier ? m_pQualifier->GetZQQualifierStruct() : nullptr;
  pDest->valueField = m_valueField;
  if (m_nMultiMatch < kMatchError || m_nMultiMatch > kMatchSet) {
    ZFC_REPORT(zfcqual::kSource);
    return false;
  }
  pDest->multiMatchCode = uint32_t(m_nMultiMatch + 1);
  return true;
}

// ---- CZQArithOp ----

CZQArithOp::CZQArithOp(const CZQArithOp& src) { *this = src; }

CZQArithOp& CZQArithOp::operator=(const CZQArithOp& src)
{
  if (this == &src)
    return *this;
  m_nOperation = src.m_nOperation;
  if (m_nOperation == kNegate)
    m_left.SetEmptyValue();
  else
    m_left = src.m_left;
  m_right = src.m_right;
  return *this;
}

uint32_t CZQArithOp::ApiCode() const
{
  return m_nOperation >= kAdd && m_nOperation <= kNegate ? uint32_t(m_nOperation + 1) : ZQARITH_OP_ADD;
}

void CZQArithOp::Assign(const ZQArithOpStruct& src)
{
  m_left.Assign(src.operandLeft);
  m_right.Assign(src.operandRight);
  m_nOperation = src.operation >= ZQARITH_OP_ADD && src.operation <= ZQARITH_OP_NEGATE
                     ? int(src.operation) - 1
                     : kAdd;
}

bool CZQArithOp::ExportTo(ZQArithOpStruct* pDest)
{
  if (!pDest)
    return true;
  pDest->operation = ApiCode();
  m_left.ExportTo(&pDest->operandLeft);
  m_right.ExportTo(&pDest->operandRight);
  return true;
}

bool CZQArithOp::IsEqual(const CZQArithOp& other) const
{
  return m_nOperation == other.m_nOperation && m_left.IsEqual(other.m_left) &&
         m_right.IsEqual(other.m_right);
}
