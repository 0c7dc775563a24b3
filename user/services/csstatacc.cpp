// Report statistics (see csstatacc.h).
#include "csstatacc.h"

#include "csvalarith.h"
#include "zfclist.h"
#include "zfcqual.h"

void CStatAccumulator::Reset()
{
  m_minimum.SetNull();
  m_maximum.SetNull();
  m_sum.SetNull();
  m_nCount = 0;
  m_bMetNull = false;
}

void CStatAccumulator::Add(const CZQValueStruct& value, bool bHasExpression)
{
  if (bHasExpression && value.IsNull()) {
    m_bMetNull = true;
    return;
  }
  // Only what the operation reports is kept: a report adds every request
  // to every statistic, and a count's sum of nulls would fail (and make its
  // message) at each of them.
  const bool bFirst = ++m_nCount == 1;
  switch (m_nOperation) {
  case kMinimum:
    if (bFirst || !m_minimum.IsLess(value))
      m_minimum = value;
    break;
  case kMaximum:
    if (bFirst || !m_maximum.IsGreater(value))
      m_maximum = value;
    break;
  case kAverage:
  case kSum:
    if (bFirst) {
      m_sum = value;
    } else {
      // A sum that cannot take the value keeps what it had.
      CZQValueStruct operand(value), sum;
      CZQStatusList ignored;
      if (ComputeValueArithmetic(sum, CZQArithOp::kAdd, m_sum, operand, ignored))
        m_sum = sum;
    }
    break;
  default:
    break;
  }
}

void CStatAccumulator::GetResult(CZQValueStruct& result) const
{
  switch (m_nOperation) {
  case kMinimum:
    result = m_minimum;
    break;
  case kMaximum:
    result = m_maximum;
    break;
  case kCount:
    result.SetInteger(m_nCount);
    break;
  case kAverage: {
    result.SetNull();
    if (m_nCount == 0)
      break;
    CZQValueStruct sum(m_sum), count;
    count.SetInteger(m_nCount);
    CZQStatusList ignored;
    if (!ComputeValueArithmetic(result, CZQArithOp::kDivide, sum, count, ignored))
      result.SetNull();
    break;
  }
  case kSum:
    result = m_sum;
    break;
  default:
    result.SetNull();
    break;
  }
}
