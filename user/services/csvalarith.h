// The client's value arithmetic as workflow, tables and reports use it:
// zqsfc's computation with type promotion (CZQValueStruct::Calculate), its
// result codes turned into messages, the arithmetic of a qualification's
// operation tree, and the running sums of table and report statistics.
#pragma once

#include "zfcvalue.h"

class CZQArithOp;
class CZQStatusList;

// Messages of the value arithmetic (errors); memory running out is the
// API's ZQERR_NO_MEMORY.
constexpr int kMsgDivisionByZero = 350;
constexpr int kMsgArithTypes = 312;

// The arithmetic of two values into result with the operation codes of
// CZQArithOp: 0 add, 1 subtract, 2 multiply, 3 divide, 4 modulo, 5 negate
// (the right operand alone). A null beside a number counts as its zero.
// False with a message added: 350 for a division by zero, 154 when memory
// runs out, 312 for operands the operation does not take (and any code
// outside 0 to 5).
bool ComputeValueArithmetic(CZQValueStruct& result, int nOperation, CZQValueStruct& left,
                            CZQValueStruct& right, CZQStatusList& status);

// The value of an operation tree whose operands are values or further
// operations (nested operations first, at most 64 deep); a field or other
// operand not yet replaced by its value gives 312.
bool ComputeArithmeticOperation(const CZQArithOp& op, CZQValueStruct& result, CZQStatusList& status);

// The running sum of statistics: a null operand gives the other; character
// or diary values add as numbers into a character "%f" text; selections
// add as integers; anything else through ComputeValueArithmetic. A sum of
// data type 0, 1, 7, 11, 13 or 14 is null and false.
bool AddValues(CZQValueStruct& sum, CZQValueStruct& running, CZQValueStruct& value,
               CZQStatusList& status);
