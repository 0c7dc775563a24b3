// The arithmetic assignment of a Set Fields action: both operands
// evaluated, their keywords resolved, converted to the data type of the
// target field, checked against the operation, a NULL operand made the
// other's zero, decimals and currencies normalised, then the value
// arithmetic. Operation codes are CZQArithOp's: 0 add, 1 subtract,
// 2 multiply, 3 divide, 4 modulo, 5 negate (the right operand alone).
#pragma once

#include <cstdint>

#include "zfcstrct.h"

class CCSFieldInstanceList;
class CSchemaAdapter;
class CSetFieldsContext;
class CZQArithOpAssignStruct;
class CZQStatusList;
class CZQValueStruct;

// The result for a target of the field type code nTargetKind; false with
// the reason in status. bAvailable is cleared (true) when an operand is a
// source this client cannot evaluate.
bool EvaluateArithmetic(CSetFieldsContext& context, ZQInternalId targetId, CCSFieldInstanceList& fields,
                        int nTargetKind, CZQValueStruct& result, CZQArithOpAssignStruct& arithmetic,
                        CSchemaAdapter& window, CZQStatusList& status, bool& bAvailable);
// Whether the operation takes operands of these data types; message 312
// when it does not. A NULL left operand counts as the right one's type
// beside a NULL.
bool CheckArithmeticOperands(uint32_t operation, const CZQValueStruct& left, const CZQValueStruct& right,
                             CZQStatusList& status);
// The zero of the data type: integer 0, real 0.0, the empty character
// value for character and diary, decimal and currency "0"; nothing for
// NULL, NULL for any other type.
void SetZeroOfType(CZQValueStruct& value, uint32_t dataType);
// A decimal or currency value rewritten through its value class: the
// neutral text the class keeps.
void NormaliseDecimalValue(CZQValueStruct& value);
void NormaliseCurrencyValue(CZQValueStruct& value);
