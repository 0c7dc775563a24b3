// Set Fields arithmetic (see cssetarith.h).
#include "cssetarith.h"

#include "cssetfields.h"
#include "csschema.h"
#include "csvalarith.h"
#include "csvalconv.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "cswinadapter.h"
#include "zfcassignsrc.h"
#include "zfclist.h"
#include "zfcqual.h"
#include "zfcschma.h"

namespace {

bool IsTextType(uint32_t type)
{
  return type == ZQDATA_TYPE_CHAR || type == ZQDATA_TYPE_DIARY || type == ZQDATA_TYPE_VIEW ||
         type == ZQDATA_TYPE_DISPLAY;
}
bool IsNumberType(uint32_t type)
{
  return type == ZQDATA_TYPE_NULL || type == ZQDATA_TYPE_INTEGER || type == ZQDATA_TYPE_REAL ||
         type == ZQDATA_TYPE_DECIMAL || type == ZQDATA_TYPE_CURRENCY;
}
bool IsDateOrTimeOperand(uint32_t type)
{
  return type == ZQDATA_TYPE_TIME || type == ZQDATA_TYPE_DATE || type == ZQDATA_TYPE_TIME_OF_DAY;
}
bool IsWholeOrNull(uint32_t type) { return type == ZQDATA_TYPE_INTEGER || type == ZQDATA_TYPE_NULL; }

bool OperandsFit(uint32_t op, uint32_t x, uint32_t y)
{
  switch (x) {
  case ZQDATA_TYPE_NULL:
    return true;
  case ZQDATA_TYPE_INTEGER:
    return IsNumberType(y) || (IsDateOrTimeOperand(y) && op == CZQArithOp::kAdd);
  case ZQDATA_TYPE_REAL:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_CURRENCY:
    return op != CZQArithOp::kModulo && (IsNumberType(y) || (IsDateOrTimeOperand(y) && op == CZQArithOp::kAdd));
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
    return op == CZQArithOp::kAdd && (y == ZQDATA_TYPE_NULL || IsTextType(y));
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
    return (op == CZQArithOp::kAdd || op == CZQArithOp::kSubtract) &&
           ((IsNumberType(y) && y != ZQDATA_TYPE_NULL) || (IsDateOrTimeOperand(y) && op == CZQArithOp::kSubtract));
  default:
    return false;
  }
}

// Conversion is left out where the arithmetic itself takes the operands
// as they are: whole-number modulo, a currency divided by a number.
bool SkipsConversion(uint32_t op, uint32_t left, uint32_t right)
{
  if (op == CZQArithOp::kModulo)
    return IsWholeOrNull(left) && IsWholeOrNull(right);
  return op == CZQArithOp::kDivide && left == ZQDATA_TYPE_CURRENCY &&
         (right == ZQDATA_TYPE_INTEGER || right == ZQDATA_TYPE_REAL || right == ZQDATA_TYPE_DECIMAL);
}

}  // namespace

bool CheckArithmeticOperands(uint32_t operation, const CZQValueStruct& left, const CZQValueStruct& right,
                             CZQStatusList& status)
{
  uint32_t x = left.GetDataType(), y = right.GetDataType();
  if (x == ZQDATA_TYPE_NULL) {
    x = y;
    y = ZQDATA_TYPE_NULL;
  }
  if (OperandsFit(operation, x, y))
    return true;
  status.AddMessage(kMsgArithTypes, ZQRETURN_ERROR);
  return false;
}

void SetZeroOfType(CZQValueStruct& value, uint32_t dataType)
{
  switch (dataType) {
  case ZQDATA_TYPE_NULL:
    break;
  case ZQDATA_TYPE_INTEGER:
    value.SetInteger(0);
    break;
  case ZQDATA_TYPE_REAL:
    value.SetReal(0.0);
    break;
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
    value.SetChar("", false);
    break;
  case ZQDATA_TYPE_DECIMAL:
    value.SetDecimalFromText("0");
    break;
  case ZQDATA_TYPE_CURRENCY:
    value.SetCurrencyFromText("0");
    break;
  default:
    value.SetNull();
    break;
  }
}

void NormaliseDecimalValue(CZQValueStruct& value)
{
  CCSDecimalValue decimal;
  decimal.Assign(value);
  CGNString text;
  decimal.ToText(text);
  value.SetDecimalFromText(text);
}

void NormaliseCurrencyValue(CZQValueStruct& value)
{
  CGNString amount, code;
  int32_t date = 0;
  value.GetCurrencyParts(amount, code, date);
  CCSCurrencyValue currency;
  currency.Assign(value);
  CGNString text;
  currency.ToText(text);
  value.SetCurrencyFromText(text, date, date != 0);
}

bool EvaluateArithmetic(CSetFieldsContext& context, ZQInternalId targetId, CCSFieldInstanceList& fields,
                        int nTargetKind, CZQValueStruct& result, CZQArithOpAssignStruct& arithmetic,
                        CSchemaAdapter& window, CZQStatusList& status, bool& bAvailable)
{
  CZQValueStruct left, right;
  if (!EvaluateAssignmentValue(context, targetId, window, nTargetKind, left, arithmetic.GetLeft(), fields, status,
                               bAvailable) ||
      !bAvailable ||
      !EvaluateAssignmentValue(context, targetId, window, nTargetKind, right, arithmetic.GetRight(), fields, status,
                               bAvailable) ||
      !bAvailable)
    return false;
  if (!ReportValueError(left, status) || !ReportValueError(right, status))
    return false;

  // Keywords are numbers unless the other operand is text; a number beside
  // text is read again as text.
  CCSSchema* pForm = window.GetSchema();
  const CZQValueStruct leftBefore = left;
  ResolveKeywordValue(left, pForm, !right.IsCharOrDiary(), nullptr);
  ResolveKeywordValue(right, pForm, !left.IsCharOrDiary(), nullptr);
  if (!left.IsCharOrDiary() && right.IsCharOrDiary()) {
    left = leftBefore;
    ResolveKeywordValue(left, pForm, false, nullptr);
  }

  const uint32_t op = arithmetic.GetOperation();
  const uint32_t resultType = DataTypeFromFieldType(nTargetKind);
  if (!SkipsConversion(op, left.GetDataType(), right.GetDataType()) &&
      (!ConvertValueToDataType(resultType, true, left, status) ||
       !ConvertValueToDataType(resultType, true, right, status)))
    return false;

  // A NULL operand makes a misfit pair good: it becomes the other's zero.
  CZQStatusList check;
  if (!CheckArithmeticOperands(op, left, right, check) && !left.IsNull() && !right.IsNull()) {
    status.Append(check);
    return false;
  }
  if (left.IsNull() != right.IsNull()) {
    if (left.IsNull())
      SetZeroOfType(left, right.GetDataType());
    else
      SetZeroOfType(right, left.GetDataType());
  }
  for (CZQValueStruct* p : {&left, &right}) {
    if (p->GetDataType() == ZQDATA_TYPE_DECIMAL)
      NormaliseDecimalValue(*p);
    else if (p->GetDataType() == ZQDATA_TYPE_CURRENCY)
      NormaliseCurrencyValue(*p);
  }
  return ComputeValueArithmetic(result, int(op), left, right, status);
}
