// Result log printers of qualification trees and their operands. Deep
// trees start again at the left margin once the prefix reaches 40.
#include <stdio.h>

#include "zqreslog.h"
#include "zqresprint.h"

namespace zqresqual {

constexpr size_t kLimit = 40;

const char *OperationWord(uint32_t operation, const char *const *words, uint32_t count) {
  return operation >= 1 && operation <= count ? words[operation - 1] : nullptr;
}

void PrintFieldId(const char *prefix, ZQInternalId field) {
  char label[80];
  snprintf(label, sizeof label, "%s   Field Id:", prefix);
  PrintUnsignedLong(label, field);
}

void PrintCurrencyPart(const char *prefix, const ZQCurrencyPartStruct *part) {
  if (!part) return;
  PrintFieldId(prefix, part->fieldId);
  char label[80];
  snprintf(label, sizeof label, "%s   Currency part tag:", prefix);
  PrintInteger(label, static_cast<int32_t>(part->partTag));
  if (part->partTag == 4) PrintToResultLog("%s   Currency Code: %s\n", prefix, part->currencyCode);
}

void PrintQuery(const char *prefix, const ZQQueryValueStruct *query) {
  if (!query) return;
  char label[80];
  snprintf(label, sizeof label, "%s   Schema:", prefix);
  PrintText(label, query->schema);
  snprintf(label, sizeof label, "%s   Server:", prefix);
  PrintText(label, query->server);
  if (query->qualifier) PrintZQQualifierStruct(NestedPrefix(prefix, kLimit), query->qualifier);
  snprintf(label, sizeof label, "%s   Value Field Id:", prefix);
  PrintLong(label, static_cast<int32_t>(query->valueField));
  static const char *const kCodes[] = {"ERROR", "FIRST", "SET"};
  if (const char *word = OperationWord(query->multiMatchCode, kCodes, 3))
    PrintToResultLog("%s   Multi Value Code: %s\n", prefix, word);
  else
    PrintToResultLog("%s   Multi Value Code: <undefined multi-match value = %u>\n", prefix, query->multiMatchCode);
}

}  // namespace zqresqual

void PrintZQQualifierStruct(const char *prefix, const ZQQualifierStruct *qualifier) {
  PrintToResultLog("%sQualifier Struct:\n", prefix);
  uint32_t operation = qualifier ? qualifier->operation : 0;
  NestedPrefix nested(prefix, zqresqual::kLimit);
  switch (operation) {
    case ZQCOND_NONE: PrintToResultLog("%s   Operation: <none>\n", prefix); break;
    case ZQCOND_AND:
    case ZQCOND_OR:
      PrintToResultLog("%s   Operation: %s\n", prefix, operation == ZQCOND_AND ? "AND" : "OR");
      PrintZQQualifierStruct(nested, qualifier->u.andor.operandLeft);
      PrintZQQualifierStruct(nested, qualifier->u.andor.operandRight);
      break;
    case ZQCOND_NOT:
      PrintToResultLog("%s   Operation: NOT\n", prefix);
      PrintZQQualifierStruct(nested, qualifier->u.notQual);
      break;
    case ZQCOND_REL_OP:
      PrintToResultLog("%s   Operation: RELATIONAL OPERATION\n", prefix);
      if (qualifier->u.relOp) PrintZQRelOpStruct(nested, qualifier->u.relOp);
      break;
    default: PrintToResultLog("%s   Operation: <undefined operation = %u>\n", prefix, operation); break;
  }
}

void PrintZQRelOpStruct(const char *prefix, const ZQRelOpStruct *operation) {
  static const char *const kWords[] = {"EQUAL", "GREATER", "GREATER_EQUAL", "LESS",
                                       "LESS_EQUAL", "NOT_EQUAL", "LIKE", "IN"};
  PrintToResultLog("%sRelational Operation:\n", prefix);
  if (const char *word = zqresqual::OperationWord(operation->operation, kWords, 8))
    PrintToResultLog("%s   Operation: %s\n", prefix, word);
  else
    PrintToResultLog("%s   Operation: <undefined operation = %u>\n", prefix, operation->operation);
  NestedPrefix nested(prefix, zqresqual::kLimit);
  PrintZQFieldValueOrArithStruct(nested, &operation->operandLeft);
  PrintZQFieldValueOrArithStruct(nested, &operation->operandRight);
}

void PrintZQArithOpStruct(const char *prefix, const ZQArithOpStruct *operation) {
  static const char *const kWords[] = {"ADD", "SUBTRACT", "MULTIPLY", "DIVIDE", "MODULO", "NEGATE (unary minus)"};
  PrintToResultLog("%sArithmetic Operation:\n", prefix);
  if (const char *word = zqresqual::OperationWord(operation->operation, kWords, 6))
    PrintToResultLog("%s   Operation: %s\n", prefix, word);
  else
    PrintToResultLog("%s   Operation: <undefined operation = %u>\n", prefix, operation->operation);
  NestedPrefix nested(prefix, zqresqual::kLimit);
  if (operation->operation != ZQARITH_OP_NEGATE) PrintZQFieldValueOrArithStruct(nested, &operation->operandLeft);
  PrintZQFieldValueOrArithStruct(nested, &operation->operandRight);
}

void PrintZQFieldValueOrArithStruct(const char *prefix, const ZQFieldValueOrArithStruct *operand) {
  PrintToResultLog("%sField, Value, or Arithmetic Struct:\n", prefix);
  NestedPrefix nested(prefix, zqresqual::kLimit);
  const auto &u = operand->u;
  auto tag = [prefix](const char *word) { PrintToResultLog("%s   Tag: %s\n", prefix, word); };
  char label[80];
  switch (operand->tag) {
    case ZQFIELD:
      tag("FIELD");
      return zqresqual::PrintFieldId(prefix, u.fieldId);
    case ZQFIELD_TRAN:
      tag("FIELD TRAN");
      return zqresqual::PrintFieldId(prefix, u.fieldId);
    case ZQFIELD_DB:
      tag("FIELD DB");
      return zqresqual::PrintFieldId(prefix, u.fieldId);
    case ZQFIELD_CURRENT:
      tag("FIELD (current screen)");
      return zqresqual::PrintFieldId(prefix, u.fieldId);
    case ZQVALUE: tag("VALUE"); return PrintZQValueStruct(nested, &u.value);
    case ZQARITH:
      tag("ARITHMETIC");
      if (u.arithOp) PrintZQArithOpStruct(nested, u.arithOp);
      return;
    case ZQSTAT_HISTORY:
      tag("STAT HISTORY");
      snprintf(label, sizeof label, "%s   Enumerated value index:", prefix);
      PrintInteger(label, static_cast<int32_t>(u.statHistory.enumVal));
      if (u.statHistory.userOrTime == ZQSTAT_HISTORY_USER) PrintToResultLog("%s   User or Time: USER\n", prefix);
      else if (u.statHistory.userOrTime == ZQSTAT_HISTORY_TIME) PrintToResultLog("%s   User or Time: TIME\n", prefix);
      else
        PrintToResultLog("%s   User or Time: %s%u>\n", prefix, "<undefined value = ", u.statHistory.userOrTime);
      return;
    case ZQVALUE_SET: tag("VALUE SET"); return PrintZQValueList(nested, &u.valueSet);
    case ZQCURRENCY_FLD:
      tag("CURRENCY FIELD");
      return zqresqual::PrintCurrencyPart(prefix, u.currencyField);
    case ZQCURRENCY_FLD_TRAN:
      tag("CURRENCY FIELD TRAN");
      return zqresqual::PrintCurrencyPart(prefix, u.currencyField);
    case ZQCURRENCY_FLD_DB:
      tag("CURRENCY FIELD DB");
      return zqresqual::PrintCurrencyPart(prefix, u.currencyField);
    case ZQCURRENCY_FLD_CURRENT:
      tag("CURRENCY FIELD (current screen)");
      return zqresqual::PrintCurrencyPart(prefix, u.currencyField);
    case ZQLOCAL_VARIABLE:
      tag("LOCAL VARIABLE");
      snprintf(label, sizeof label, "%s   Local Variable number:", prefix);
      return PrintInteger(label, static_cast<int32_t>(u.variable));
    case ZQQUERY:
      tag("QUERY");
      return zqresqual::PrintQuery(prefix, u.queryValue);
    default: PrintToResultLog("%s   Tag: <undefined tag value = %u>\n", prefix, operand->tag); return;
  }
}
