// Qualification trees: building and copying nodes and relational
// operations, reading the API form, the cached export for the search calls
// and the export into a caller's structure, equality, evaluation on values
// and the request-id conditions.
#include <cstring>
#include <new>
#include <vector>

#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcqualimpl.h"
#include "zfcutil.h"
#include "zqfree.h"

namespace zfcqual {



template <class T>
void Replace(T*& p, const T* pSource)
{
  T* pCopy = pSource ? new T(*pSource) : nullptr;
  delete p;
  p = pCopy;
}

}  // namespace zfcqual

// ---- CZQRelOp ----

CZQRelOp::CZQRelOp(const CZQRelOp& src)
  : m_nOperator(src.m_nOperator), m_left(src.m_left), m_right(src.m_right) {}

CZQRelOp::~CZQRelOp() { ZQFree(m_pExport); }

CZQRelOp& CZQRelOp::operator=(const CZQRelOp& src)
{
  if (this != &src) {
    m_nOperator = src.m_nOperator;
    m_left = src.m_left;
    m_right = src.m_right;
  }
  return *this;
}

void CZQRelOp::Set(int nOperator, const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b)
{
  m_nOperator = nOperator;
  m_left = a;
  m_right = b;
}

void CZQRelOp::Assign(const ZQRelOpStruct& src)
{
  CZQFieldValueOrArith left, right;
  left.Assign(src.operandLeft);
  right.Assign(src.operandRight);
  if (src.operation >= ZQREL_OP_EQUAL && src.operation <= ZQREL_OP_IN)
    Set(int(src.operation), left, right);
}

ZQRelOpStruct* CZQRelOp::GetZQRelOpStruct()
{
  ZQRelOpStruct* p = zfcqual::Zeroed(m_pExport);
  if (!p)
    return nullptr;
  m_left.GetZQFieldValueOrArithStruct(&p->operandLeft);
  m_right.GetZQFieldValueOrArithStruct(&p->operandRight);
  if (m_nOperator >= ZQREL_OP_EQUAL && m_nOperator <= ZQREL_OP_IN)
    p->operation = uint32_t(m_nOperator);
  else
    ZFC_REPORT(zfcqual::kSource);
  return p;
}

bool CZQRelOp::ExportTo(ZQRelOpStruct* pDest)
{
  if (!pDest)
    return true;
  if (m_nOperator >= ZQREL_OP_EQUAL && m_nOperator <= ZQREL_OP_IN)
    pDest->operation = uint32_t(m_nOperator);
  else
    ZFC_REPORT(zfcqual::kSource);
  m_left.ExportTo(&pDest->operandLeft);
  m_right.ExportTo(&pDest->operandRight);
  return true;
}

bool CZQRelOp::IsEqual(const CZQRelOp& other) const
{
  return this == &other ||
         (m_nOperator == other.m_nOperator && m_left.IsEqual(other.m_left) && m_right.IsEqual(other.m_right));
}

bool CZQRelOp::EvaluateLike() const
{
  const CZQValueStruct* a = m_left.GetValue();
  const CZQValueStruct* b = m_right.GetValue();
  if (!a || !b || !a->IsCharOrDiary() || !b->IsCharOrDiary())
    return false;
  CGNString text(a->GetCharValue()), pattern(b->GetCharValue());
  return MatchLikePattern(text, pattern);
}

bool CZQRelOp::Evaluate() const
{
  switch (m_nOperator) {
  case ZQREL_OP_EQUAL: return m_left.IsEqual(m_right);
  case ZQREL_OP_GREATER: return m_left.IsGreater(m_right);
  case ZQREL_OP_GREATER_EQUAL: return m_left.IsGreaterOrEqual(m_right);
  case ZQREL_OP_LESS: return m_left.IsLess(m_right);
  case ZQREL_OP_LESS_EQUAL: return m_left.IsLessOrEqual(m_right);
  case ZQREL_OP_NOT_EQUAL: return m_left.IsNotEqual(m_right);
  case ZQREL_OP_LIKE: return EvaluateLike();
  case ZQREL_OP_IN: ZFC_REPORT(zfcqual::kSource); return false;
  default: return false;
  }
}

// ---- CZQQualifier: building ----

CZQQualifier::CZQQualifier(const CZQQualifier& src) { *this = src; }

CZQQualifier::~CZQQualifier()
{
  ReleaseParts();
  ZQFree(m_pExport);
  ZQFree(m_pExportLeft);
  ZQFree(m_pExportRight);
  ZQFree(m_pExportNot);
  ZQFree(m_pExportRelOp);
}

void CZQQualifier::ReleaseParts()
{
  delete m_pLeft;
  delete m_pRight;
  delete m_pNot;
  delete m_pRelOp;
  m_pLeft = m_pRight = m_pNot = nullptr;
  m_pRelOp = nullptr;
}

CZQQualifier& CZQQualifier::operator=(const CZQQualifier& src)
{
  if (this == &src)
    return *this;
  ReleaseParts();
  m_nOperation = src.m_nOperation;
  if (src.m_pLeft)
    m_pLeft = new CZQQualifier(*src.m_pLeft);
  if (src.m_pRight)
    m_pRight = new CZQQualifier(*src.m_pRight);
  if (src.m_pNot)
    m_pNot = new CZQQualifier(*src.m_pNot);
  if (src.m_pRelOp)
    m_pRelOp = new CZQRelOp(*src.m_pRelOp);
  m_fieldId = src.m_fieldId;
  return *this;
}

void CZQQualifier::Clear()
{
  ReleaseParts();
  m_nOperation = ZQCOND_NONE;
  m_fieldId = 0;
}

void CZQQualifier::SetAndOr(int nOperation, const CZQQualifier& a, const CZQQualifier& b)
{
  // Copies first: a or b may be a part of this node.
  CZQQualifier* pLeft = new CZQQualifier(a);
  CZQQualifier* pRight = new CZQQualifier(b);
  ReleaseParts();
  m_nOperation = nOperation;
  m_pLeft = pLeft;
  m_pRight = pRight;
  m_fieldId = 0;
}

void CZQQualifier::SetNot(const CZQQualifier& a)
{
  CZQQualifier* pNot = new CZQQualifier(a);
  ReleaseParts();
  m_nOperation = ZQCOND_NOT;
  m_pNot = pNot;
  m_fieldId = 0;
}

void CZQQualifier::SetRelOp(const CZQRelOp& op)
{
  CZQRelOp* pRelOp = new CZQRelOp(op);
  ReleaseParts();
  m_nOperation = ZQCOND_REL_OP;
  m_pRelOp = pRelOp;
  m_fieldId = 0;
}

void CZQQualifier::SetFromField(ZQInternalId id)
{
  ReleaseParts();
  m_nOperation = ZQCOND_FROM_FIELD;
  m_fieldId = id;
}

void CZQQualifier::SetLeft(const CZQQualifier& a) { zfcqual::Replace(m_pLeft, &a); }

void CZQQualifier::SetRight(const CZQQualifier& a) { zfcqual::Replace(m_pRight, &a); }

void CZQQualifier::SetOperation(int nOperation)
{
  m_nOperation = nOperation;
  if (nOperation == ZQCOND_AND || nOperation == ZQCOND_OR) {
    if (!m_pLeft)
      m_pLeft = new CZQQualifier();
    if (!m_pRight)
      m_pRight = new CZQQualifier();
  } else if (nOperation == ZQCOND_NOT && !m_pNot) {
    m_pNot = new CZQQualifier();
  } else if (nOperation == ZQCOND_REL_OP && !m_pRelOp) {
    m_pRelOp = new CZQRelOp();
  }
}

CZQQualifier* CZQQualifier::MakeOr(CZQQualifier* a, CZQQualifier* b)
{
  CZQQualifier* p = new (std::nothrow) CZQQualifier();
  if (p) {
    p->m_nOperation = ZQCOND_OR;
    p->m_pLeft = a;
    p->m_pRight = b;
  }
  return p;
}

// ---- request ids ----

void CZQQualifier::SetRequestIdEquals(const CZQEntryListItem& entry)
{
  CZQFieldValueOrArith field, value;
  field.SetField(1);
  CGNString text;
  entry.GetEntryId().ToText(text);
  value.SetEmptyValue()->SetFromDefinitionText(ZQDATA_TYPE_CHAR, text);
  SetOperation(ZQCOND_REL_OP);
  m_pRelOp->SetEqual(field, value);
}

int CZQQualifier::SetRequestIdEqualsAny(const CZQEntryListList& entries)
{
  Clear();
  int n = entries.GetCount() < kMaxRequestIds ? entries.GetCount() : kMaxRequestIds;
  if (n == 0)
    return 0;
  if (n == 1) {
    SetRequestIdEquals(*entries.GetItem(0));
    return 1;
  }
  std::vector<CZQQualifier*> nodes(size_t(n), nullptr);
  for (int i = 0; i < n; ++i) {
    nodes[size_t(i)] = new CZQQualifier();
    nodes[size_t(i)]->SetRequestIdEquals(*entries.GetItem(i));
  }
  int p = 1;
  while (p * 2 <= n)
    p *= 2;
  // Pairs from 2p - n on, so that p nodes remain.
  for (int i = 2 * p - n, j = 2 * p - n; j < n; ++i, j += 2)
    nodes[size_t(i)] = MakeOr(nodes[size_t(j)], nodes[size_t(j + 1)]);
  for (int count = p; count > 2; count /= 2)
    for (int i = 0; i < count / 2; ++i)
      nodes[size_t(i)] = MakeOr(nodes[size_t(2 * i)], nodes[size_t(2 * i + 1)]);
  m_nOperation = ZQCOND_OR;
  m_pLeft = nodes[0];
  m_pRight = nodes[1];
  return n;
}

// ---- API form ----

void CZQQualifier::Assign(const ZQQualifierStruct& src)
{
  switch (src.operation) {
  case ZQCOND_NONE: Clear(); break;
  case ZQCOND_AND:
  case ZQCOND_OR: {
    CZQQualifier left, right;
    if (src.u.andor.operandLeft)
      left.Assign(*src.u.andor.operandLeft);
    if (src.u.andor.operandRight)
      right.Assign(*src.u.andor.operandRight);
    SetAndOr(int(src.operation), left, right);
    break;
  }
  case ZQCOND_NOT: {
    CZQQualifier node;
    if (src.u.notQual)
      node.Assign(*src.u.notQual);
    SetNot(node);
    break;
  }
  case ZQCOND_REL_OP: {
    CZQRelOp op;
    if (src.u.relOp)
      op.Assign(*src.u.relOp);
    SetRelOp(op);
    break;
  }
  case ZQCOND_FROM_FIELD: SetFromField(src.u.fieldId); break;
  default: ZFC_REPORT(zfcqual::kSource); break;
  }
}

ZQQualifierStruct* CZQQualifier::GetZQQualifierStruct()
{
  ZQQualifierStruct* p = zfcqual::Zeroed(m_pExport);
  if (!p)
    return nullptr;
  switch (m_nOperation) {
  case ZQCOND_AND:
  case ZQCOND_OR:
    p->operation = uint32_t(m_nOperation);
    p->u.andor.operandLeft = m_pLeft ? m_pLeft->GetZQQualifierStruct() : nullptr;
    p->u.andor.operandRight = m_pRight ? m_pRight->GetZQQualifierStruct() : nullptr;
    break;
  case ZQCOND_NOT:
    p->operation = ZQCOND_NOT;
    p->u.notQual = m_pNot ? m_pNot->GetZQQualifierStruct() : nullptr;
    break;
  case ZQCOND_REL_OP:
    p->operation = ZQCOND_REL_OP;
    p->u.relOp = m_pRelOp ? m_pRelOp->GetZQRelOpStruct() : nullptr;
    break;
  case ZQCOND_FROM_FIELD:
    p->operation = ZQCOND_FROM_FIELD;
    p->u.fieldId = m_fieldId;
    break;
  default: break;
  }
  return p;
}

bool CZQQualifier::ExportTo(ZQQualifierStruct* pDest)
{
  if (!pDest)
    return true;
  switch (m_nOperation) {
  case ZQCOND_NONE: pDest->operation = ZQCOND_NONE; break;
  case ZQCOND_AND:
  case ZQCOND_OR:
    pDest->operation = uint32_t(m_nOperation);
    pDest->u.andor.operandLeft = zfcqual::Zeroed(m_pExportLeft);
    pDest->u.andor.operandRight = zfcqual::Zeroed(m_pExportRight);
    if (m_pLeft)
      m_pLeft->ExportTo(m_pExportLeft);
    if (m_pRight)
      m_pRight->ExportTo(m_pExportRight);
    break;
  case ZQCOND_NOT:
    pDest->operation = ZQCOND_NOT;
    pDest->u.notQual = zfcqual::Zeroed(m_pExportNot);
    if (m_pNot)
      m_pNot->ExportTo(m_pExportNot);
    break;
  case ZQCOND_REL_OP:
    pDest->operation = ZQCOND_REL_OP;
    pDest->u.relOp = zfcqual::Zeroed(m_pExportRelOp);
    if (m_pRelOp)
      m_pRelOp->ExportTo(m_pExportRelOp);
    break;
  default: ZFC_REPORT(zfcqual::kSource); break;
  }
  return true;
}

bool CZQQualifier::IsEqual(const CZQQualifier& other) const
{
  if (this == &other)
    return true;
  if (m_nOperation != other.m_nOperation)
    return false;
  auto same = [](const CZQQualifier* a, const CZQQualifier* b) {
    return a && b ? a->IsEqual(*b) : !a && !b;
  };
  switch (m_nOperation) {
  case ZQCOND_NONE: return true;
  case ZQCOND_AND:
  case ZQCOND_OR: return same(m_pLeft, other.m_pLeft) && same(m_pRight, other.m_pRight);
  case ZQCOND_NOT: return same(m_pNot, other.m_pNot);
  case ZQCOND_REL_OP:
    return m_pRelOp && other.m_pRelOp ? m_pRelOp->IsEqual(*other.m_pRelOp) : !m_pRelOp && !other.m_pRelOp;
  case ZQCOND_FROM_FIELD: return m_fieldId == other.m_fieldId;
  default: ZFC_REPORT(zfcqual::kSource); return false;
  }
}

bool CZQQualifier::Evaluate() const
{
  switch (m_nOperation) {
  case ZQCOND_NONE: return true;
  case ZQCOND_AND: return m_pLeft && m_pLeft->Evaluate() && m_pRight && m_pRight->Evaluate();
  case ZQCOND_OR: return (m_pLeft && m_pLeft->Evaluate()) || (m_pRight && m_pRight->Evaluate());
  case ZQCOND_NOT: return m_pNot && !m_pNot->Evaluate();
  case ZQCOND_REL_OP: return m_pRelOp && m_pRelOp->Evaluate();
  default: return false;
  }
}
