// The text forms of qualification trees. The encoded text writes each
// element as a number or a value's definition text with "\" between
// elements; readers move a cursor past the "\" after each element, so the
// texts of further elements and of a caller's fields can follow. The
// display text puts each relational operation in parentheses and joins
// nodes with AND, OR and NOT.
//
// From-field nodes are written as empty qualifications; value sets, local
// variables and queries have no encoded form. Readers give up beyond
// CZQQualifier::kMaxDepth levels of nesting.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mbutil.h"
#include "zfcqual.h"
#include "zfcqualimpl.h"
#include "zfcutil.h"

namespace zfcqualtext {

void AppendNumber(CGNString& text, const char* pszFormat, unsigned long n)
{
  char sz[32];
  snprintf(sz, sizeof sz, pszFormat, n);
  text += sz;
}

// The cursor past the next "\", or at the end of the text when there is
// none.
const char* PastSeparatorOrEnd(const char* p)
{
  const char* q = zfc::PastSeparator(p);
  return q ? q : p + strlen(p);
}

// Two numbers with "\\" between them, each read up to its first
// non-digit (so "2l\\1" reads as "2\\1"); the cursor past the "\\" after the
// second, or at the end of the text. Null without a "\\" after the first.
const char* ReadTwoNumbers(const char* p, unsigned long& first, unsigned long& second)
{
  first = strtoul(p, nullptr, 10);
  p = zfc::PastSeparator(p);
  if (!p)
    return nullptr;
  second = strtoul(p, nullptr, 10);
  return PastSeparatorOrEnd(p);
}

}  // namespace zfcqualtext

// ---- writers ----

bool CZQStatHistoryRef::ToText(CGNString& text) const
{
  char sz[48];
  snprintf(sz, sizeof sz, "%ul\\%u", unsigned(m_enum), unsigned(m_userOrTime));
  text = sz;
  return true;
}

bool CZQCurrencyPartRef::ToText(CGNString& text) const
{
  char sz[64];
  if (m_partTag == 4)
    snprintf(sz, sizeof sz, "%ul\\%ui\\%s", unsigned(m_fieldId), unsigned(m_partTag), m_code);
  else
    snprintf(sz, sizeof sz, "%ul\\%ui", unsigned(m_fieldId), unsigned(m_partTag));
  text = sz;
  return true;
}

bool CZQFieldValueOrArith::ToText(CGNString& text)
{
  text.Empty();
  zfcqualtext::AppendNumber(text, "%lu\\", ApiTag());
  CGNString body;
  bool bOk = true;
  switch (m_nKind) {
  case kField:
  case kFieldTransaction:
  case kFieldDatabase:
  case kFieldCurrentScreen:
    zfcqualtext::AppendNumber(body, "%lu", GetFieldId());
    break;
  case kValue: bOk = m_u.pValue && m_u.pValue->ToDefinitionText(body); break;
  case kArith: bOk = m_u.pArith && m_u.pArith->ToText(body); break;
  case kStatHistory: bOk = m_u.pStatHistory && m_u.pStatHistory->ToText(body); break;
  case kCurrencyField:
  case kCurrencyFieldCurrentScreen:
  case kCurrencyFieldTransaction:
  case kCurrencyFieldDatabase:
    bOk = m_u.pCurrency && m_u.pCurrency->ToText(body);
    break;
  default: ZFC_REPORT(zfcqual::kSource); return false;
  }
  text += body;
  return bOk;
}

bool CZQArithOp::ToText(CGNString& text)
{
  text.Empty();
  zfcqualtext::AppendNumber(text, "%lu\\", ApiCode());
  CGNString part;
  if (m_nOperation != kNegate) {
    if (!m_left.ToText(part))
      return false;
    text += part;
    text += "\\";
  }
  bool bOk = m_right.ToText(part);
  text += part;
  return bOk;
}

bool CZQRelOp::ToText(CGNString& text)
{
  text.Empty();
  bool bKnown = m_nOperator >= ZQREL_OP_GREATER && m_nOperator <= ZQREL_OP_IN;
  zfcqualtext::AppendNumber(text, "%lu\\", bKnown ? unsigned(m_nOperator) : unsigned(ZQREL_OP_EQUAL));
  CGNString part;
  if (!m_left.ToText(part))
    return false;
  text += part;
  text += "\\";
  bool bOk = m_right.ToText(part);
  text += part;
  return bOk;
}

bool CZQQualifier::ToText(CGNString& text)
{
  int nCode = m_nOperation >= ZQCOND_AND && m_nOperation <= ZQCOND_REL_OP ? m_nOperation : 0;
  text.Empty();
  zfcqualtext::AppendNumber(text, "%lu", unsigned(nCode));
  if (nCode == 0)
    return true;
  text += "\\";
  CGNString part;
  bool bOk = false;
  switch (nCode) {
  case ZQCOND_AND:
  case ZQCOND_OR:
    if (!m_pLeft || !m_pRight || !m_pLeft->ToText(part))
      return false;
    text += part;
    text += "\\";
    bOk = m_pRight->ToText(part);
    break;
  case ZQCOND_NOT: bOk = m_pNot && m_pNot->ToText(part); break;
  default: bOk = m_pRelOp && m_pRelOp->ToText(part); break;
  }
  text += part;
  return bOk;
}

// ---- readers ----

bool CZQStatHistoryRef::ParseText(const char** ppszCursor, CZQStatusList*)
{
  unsigned long index = 0, userOrTime = 0;
  const char* p = ppszCursor && *ppszCursor ? zfcqualtext::ReadTwoNumbers(*ppszCursor, index, userOrTime) : nullptr;
  if (!p)
    return false;
  m_enum = uint32_t(index);
  m_userOrTime = uint32_t(userOrTime);
  *ppszCursor = p;
  return true;
}

bool CZQCurrencyPartRef::ParseText(const char** ppszCursor, CZQStatusList*)
{
  unsigned long fieldId = 0, partTag = 0;
  const char* p = ppszCursor && *ppszCursor ? zfcqualtext::ReadTwoNumbers(*ppszCursor, fieldId, partTag) : nullptr;
  if (!p)
    return false;
  m_fieldId = ZQInternalId(fieldId);
  m_partTag = uint32_t(partTag);
  memset(m_code, 0, sizeof m_code);
  if (m_partTag == 4) {
    if (!*p)
      return *ppszCursor = p, false;
    CGNString code;
    code.CopyUntil(p, '\\');
    // The code holds three characters at most: a longer one is no code.
    if (!SetCurrencyCode(code))
      return *ppszCursor = p, false;
    p = zfcqualtext::PastSeparatorOrEnd(p);
  }
  *ppszCursor = p;
  return true;
}

bool CZQFieldValueOrArith::Parse(const char** ppszCursor, CZQStatusList* pStatus, int nDepth)
{
  Clear();
  if (!ppszCursor || !*ppszCursor)
    return false;
  uint32_t tag = uint32_t(atoi(*ppszCursor));
  int nKind = KindOfTag(tag) ? KindOfTag(tag) : int(kField);
  const char* p = zfc::PastSeparator(*ppszCursor);
  if (!p) {
    SetEmptyValue();
    return false;
  }
  *ppszCursor = p;
  m_nKind = nKind;
  switch (nKind) {
  case kValue:
    m_u.pValue = new CZQValueStruct();
    return m_u.pValue->ParseDefinitionText(ppszCursor, pStatus);
  case kArith:
    m_u.pArith = new CZQArithOp();
    return nDepth < CZQQualifier::kMaxDepth && m_u.pArith->Parse(ppszCursor, pStatus, nDepth + 1);
  case kStatHistory:
    m_u.pStatHistory = new CZQStatHistoryRef();
    return m_u.pStatHistory->ParseText(ppszCursor, pStatus);
  case kCurrencyField:
  case kCurrencyFieldCurrentScreen:
  case kCurrencyFieldTransaction:
  case kCurrencyFieldDatabase:
    m_u.pCurrency = new CZQCurrencyPartRef();
    return m_u.pCurrency->ParseText(ppszCursor, pStatus);
  case kValueSet:
  case kLocalVariable:
  case kQuery:
    // No text form: an empty value stands in for what cannot be read.
    ZFC_REPORT(zfcqual::kSource);
    SetEmptyValue();
    return false;
  default:
    m_u.pField = new CZQInternalId(ZQInternalId(strtoul(p, nullptr, 10)));
    *ppszCursor = zfcqualtext::PastSeparatorOrEnd(p);
    return true;
  }
}

bool CZQArithOp::Parse(const char** ppszCursor, CZQStatusList* pStatus, int nDepth)
{
  if (!ppszCursor || !*ppszCursor)
    return false;
  int nCode = atoi(*ppszCursor);
  m_nOperation = nCode >= ZQARITH_OP_ADD && nCode <= ZQARITH_OP_NEGATE ? nCode - 1 : kAdd;
  const char* p = zfc::PastSeparator(*ppszCursor);
  if (!p)
    return false;
  *ppszCursor = p;
  if (m_nOperation == kNegate)
    m_left.SetEmptyValue();
  else if (!m_left.Parse(ppszCursor, pStatus, nDepth))
    return false;
  return m_right.Parse(ppszCursor, pStatus, nDepth);
}

bool CZQRelOp::Parse(const char** ppszCursor, CZQStatusList* pStatus, int nDepth)
{
  if (!ppszCursor || !*ppszCursor)
    return false;
  int nOperator = atoi(*ppszCursor);
  m_nOperator = nOperator >= ZQREL_OP_GREATER && nOperator <= ZQREL_OP_IN ? nOperator : ZQREL_OP_EQUAL;
  const char* p = zfc::PastSeparator(*ppszCursor);
  if (!p)
    return false;
  *ppszCursor = p;
  return m_left.Parse(ppszCursor, pStatus, nDepth) && m_right.Parse(ppszCursor, pStatus, nDepth);
}

bool CZQQualifier::Parse(const char** ppszCursor, CZQStatusList* pStatus, int nDepth)
{
  if (!ppszCursor || !*ppszCursor || nDepth > kMaxDepth)
    return false;
  const char* p = *ppszCursor;
  int nOperation = atoi(p);
  if (nOperation < ZQCOND_AND || nOperation > ZQCOND_FROM_FIELD)
    nOperation = ZQCOND_NONE;
  if (strncmp(p, "(null)", 6) == 0) {
    Clear();
    return true;
  }
  p = zfc::PastSeparator(p);
  if (!p)
    return false;
  *ppszCursor = p;
  switch (nOperation) {
  case ZQCOND_NONE:
    Clear();
    return true;
  case ZQCOND_NOT:
    Clear();
    m_nOperation = ZQCOND_NOT;
    m_pNot = new CZQQualifier();
    return m_pNot->Parse(ppszCursor, pStatus, nDepth + 1);
  case ZQCOND_AND:
  case ZQCOND_OR:
    Clear();
    m_nOperation = nOperation;
    m_pLeft = new CZQQualifier();
    m_pRight = new CZQQualifier();
    return m_pLeft->Parse(ppszCursor, pStatus, nDepth + 1) &&
           m_pRight->Parse(ppszCursor, pStatus, nDepth + 1);
  case ZQCOND_REL_OP:
    Clear();
    m_nOperation = ZQCOND_REL_OP;
    m_pRelOp = new CZQRelOp();
    return m_pRelOp->Parse(ppszCursor, pStatus, nDepth + 1);
  default:
    SetFromField(ZQInternalId(atoi(p)));
    *ppszCursor = zfcqualtext::PastSeparatorOrEnd(p);
    return true;
  }
}

// ---- display text ----

void CZQFieldValueOrArith::GetDisplayText(CGNString& text) const
{
  text.Empty();
  if (m_nKind == kField) {
    char sz[24];
    snprintf(sz, sizeof sz, "%ld", long(GetFieldId()));
    text = sz;
  } else if (GetValue()) {
    GetValue()->ToQualifierText(text);
  } else {
    ZFC_REPORT(zfcqual::kSource);
  }
}

void CZQRelOp::GetDisplayText(CGNString& text) const
{
  static const char* const kOperators[] = {"",       " = ",  " > ",    " >= ",
                                           " < ",    " <= ", " != ",   " LIKE ",
                                           " IN "};
  CGNString left, right;
  m_left.GetDisplayText(left);
  m_right.GetDisplayText(right);
  text = "(";
  text += left;
  if (m_nOperator >= ZQREL_OP_EQUAL && m_nOperator <= ZQREL_OP_IN)
    text += kOperators[m_nOperator];
  text += right;
  text += ")";
}

void CZQQualifier::AppendDisplayText(CGNString& text) const
{
  CGNString part;
  switch (m_nOperation) {
  case ZQCOND_AND:
  case ZQCOND_OR:
    if (m_pLeft)
      m_pLeft->AppendDisplayText(text);
    text += m_nOperation == ZQCOND_AND ? " AND " : " OR ";
    if (m_pRight)
      m_pRight->AppendDisplayText(text);
    text += " ";
    break;
  case ZQCOND_NOT:
    text += " NOT ";
    if (m_pNot)
      m_pNot->AppendDisplayText(text);
    text += " ";
    break;
  case ZQCOND_REL_OP:
    if (m_pRelOp)
      m_pRelOp->GetDisplayText(part);
    text += part;
    text += " ";
    break;
  default: break;
  }
}

void CZQQualifier::GetDisplayText(CGNString& text) const
{
  text.Empty();
  AppendDisplayText(text);
}
