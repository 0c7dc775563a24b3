// Value arithmetic of the client (see csvalarith.h).
#include "csvalarith.h"

#include <cstdio>
#include <cstdlib>

#include "zfclist.h"
#include "zfcqual.h"

namespace {

const int kMaxDepth = 64;

bool IsText(const CZQValueStruct& v) { return v.IsCharOrDiary(); }

bool IsWholeNumber(const CZQValueStruct& v)
{
  return v.GetDataType() == ZQDATA_TYPE_ENUM || v.GetDataType() == ZQDATA_TYPE_INTEGER;
}

// A text operand's number, or a number's display text read as one.
double NumberOf(CZQValueStruct& v)
{
  if (IsText(v))
    return strtod(v.GetCharValue(), nullptr);
  CGNString text;
  v.FormatForDisplay(text);
  return strtod(text, nullptr);
}

bool Compute(const CZQFieldValueOrArith& operand, CZQValueStruct& value, CZQStatusList& status,
             int nDepth);

bool ComputeOperation(const CZQArithOp& op, CZQValueStruct& result, CZQStatusList& status, int nDepth)
{
  if (nDepth >= kMaxDepth) {
    status.AddMessage(kMsgArithTypes, ZQRETURN_ERROR);
    return false;
  }
  CZQValueStruct left, right;
  if (op.GetOperation() != CZQArithOp::kNegate &&
      !Compute(op.GetLeftOperand(), left, status, nDepth + 1))
    return false;
  if (!Compute(op.GetRightOperand(), right, status, nDepth + 1))
    return false;
  return ComputeValueArithmetic(result, op.GetOperation(), left, right, status);
}

bool Compute(const CZQFieldValueOrArith& operand, CZQValueStruct& value, CZQStatusList& status,
             int nDepth)
{
  if (CZQValueStruct* p = operand.GetValue()) {
    value = *p;
    return true;
  }
  if (CZQArithOp* p = operand.GetArithOp())
    return ComputeOperation(*p, value, status, nDepth);
  status.AddMessage(kMsgArithTypes, ZQRETURN_ERROR);
  return false;
}

}  // namespace

bool ComputeValueArithmetic(CZQValueStruct& result, int nOperation, CZQValueStruct& left,
                            CZQValueStruct& right, CZQStatusList& status)
{
  int nCode = 5;
  if (nOperation == CZQArithOp::kNegate)
    nCode = right.Negate(result);
  else if (nOperation >= CZQArithOp::kAdd && nOperation < CZQArithOp::kNegate)
    // zqsfc counts the operations from 1.
    nCode = left.Calculate(nOperation + 1, right, result);
  else
    result.SetNull();
  switch (nCode) {
  case 0:
    return true;
  case 1:
    status.AddMessage(kMsgDivisionByZero, ZQRETURN_ERROR);
    return false;
  case 4:
    status.AddMessage(ZQERR_NO_MEMORY, ZQRETURN_ERROR);
    return false;
  default:
    status.AddMessage(kMsgArithTypes, ZQRETURN_ERROR);
    return false;
  }
}

bool ComputeArithmeticOperation(const CZQArithOp& op, CZQValueStruct& result, CZQStatusList& status)
{
  return ComputeOperation(op, result, status, 0);
}

bool AddValues(CZQValueStruct& sum, CZQValueStruct& running, CZQValueStruct& value,
               CZQStatusList& status)
{
  bool bOk = true;
  if (running.IsNull()) {
    sum = value;
  } else if (value.IsNull()) {
    sum = running;
  } else if (IsText(running) || IsText(value)) {
    char sz[512];
    snprintf(sz, sizeof sz, "%f", NumberOf(running) + NumberOf(value));
    sum.SetChar(sz);
  } else if (IsWholeNumber(running) && IsWholeNumber(value) &&
             (running.GetDataType() == ZQDATA_TYPE_ENUM || value.GetDataType() == ZQDATA_TYPE_ENUM)) {
    sum.SetInteger(int32_t(uint32_t(running.GetInteger()) + uint32_t(value.GetInteger())));
  } else {
    bOk = ComputeValueArithmetic(sum, CZQArithOp::kAdd, running, value, status);
  }
  switch (sum.GetDataType()) {
  case ZQDATA_TYPE_NULL:
  case ZQDATA_TYPE_KEYWORD:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_ATTACH:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
    sum.SetNull();
    return false;
  default:
    return bOk;
  }
}
