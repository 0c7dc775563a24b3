// The type rules of the SQL engine's operators: what an operator makes of
// its operands' types, typing a parameter or NULL from the other operand,
// and a text compared with a timestamp read as a timestamp literal.
#pragma once

#include "sqlstatement.h"
#include "sqltree.h"

struct SqlType {
  SWORD valueType, sqlType;
  SDWORD precision;
  SWORD scale;
};

// 0 with the result type, or 9019, 9022, 9023 (the operator's text as the
// argument) or 9003. right is -1 for a negation.
unsigned short TypeCheck(StatementRecord &statement, ParseNode *tree, SDWORD left, SDWORD right, SWORD op,
                         SqlType *result);
// The operator's text for a message; empty for an unknown one.
void ErrorOpCode(StatementRecord &statement, SWORD op);
