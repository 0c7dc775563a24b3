// CStatAccumulator: the running result of one report statistic over the
// entries of a group or of the whole report.
#pragma once

#include "zfcvalue.h"

class CStatAccumulator {
public:
  enum Operation { kMinimum = 0, kMaximum = 1, kCount = 2, kAverage = 3, kSum = 4 };

  CStatAccumulator() = default;
  // Copies keep the operation, the count, the values and the flag.
  CStatAccumulator(const CStatAccumulator&) = default;
  CStatAccumulator& operator=(const CStatAccumulator&) = default;

  int GetOperation() const { return m_nOperation; }
  void SetOperation(int nOperation) { m_nOperation = nOperation; }
  int GetCount() const { return m_nCount; }
  // Whether a null value of a statistic with an expression was met.
  bool HasMetNull() const { return m_bMetNull; }

  // Minimum, maximum and sum null, count 0, the flag cleared.
  void Reset();
  // A null value of a statistic with an expression only sets the flag;
  // every other value is counted and goes to what the operation reports:
  // the first is the minimum, maximum or sum, later ones replace the
  // minimum unless it is less, the maximum unless it is greater, or are
  // added to the sum (type promotion throughout).
  void Add(const CZQValueStruct& value, bool bHasExpression);
  // Minimum, maximum, the count as an integer, the sum divided by the count
  // (null for no values or a failed division), the sum; null for any other
  // operation.
  void GetResult(CZQValueStruct& result) const;

private:
  int m_nOperation = kCount;
  int m_nCount = 0;
  CZQValueStruct m_minimum;
  CZQValueStruct m_maximum;
  CZQValueStruct m_sum;
  bool m_bMetNull = false;
};
