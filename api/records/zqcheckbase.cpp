// The basic argument checks (control record, names, entry ids, values and
// value lists) and the checks of qualifications and their operands.
#include <string.h>

#include <set>

#include "mbutil.h"
#include "zqcheckimpl.h"
#include "zqsession.h"

namespace zqcheckbase {

// Name limits of the fixed-width name types.
int CheckSized(const char *text, size_t limit, bool allowEmpty, ZQStatusList *status) {
  if (zqcheck::Empty(text)) return allowEmpty ? 0 : zqcheck::Fail(status, 102);
  return ServerTextLength(text) > limit ? zqcheck::Fail(status, 103) : 0;
}

// Length of a fixed-width text that may fill its array without a NUL.
template <size_t N>
size_t FixedTextLength(const char (&text)[N]) {
  char copy[N + 1];
  size_t n = strnlen(text, N);
  memcpy(copy, text, n);
  copy[n] = '\0';
  return ServerTextLength(copy);
}

}  // namespace zqcheckbase

size_t ServerTextLength(const char *text) {
  SessionPin pin(nullptr, nullptr);
  ApiSession *session = pin.get();
  if (!text || !session) return 0;
  size_t length = strlen(text);
  if (session->ansiCodeSet == session->serverCodeSet) return length;
  char *converted = static_cast<char *>(ZQMalloc(2 * length + 1));
  if (!converted) return (3 * length + 1) / 2;
  convertStrExt(text, session->ansiCodeSet, converted, session->serverCodeSet);
  size_t convertedLength = strlen(converted);
  ZQFree(converted);
  return convertedLength > length ? convertedLength : length;
}

int CheckControl(const ZQControlStruct *control, ZQStatusList *status) {
  if (!control || !control->user[0]) return zqcheck::Fail(status, 149);
  if (zqcheckbase::FixedTextLength(control->user) > ZQ_MAX_ACCESS_NAME_SIZE ||
      zqcheckbase::FixedTextLength(control->password) > ZQ_MAX_ACCESS_NAME_SIZE)
    return zqcheck::Fail(status, 103);
  if (!control->server[0]) return zqcheck::Fail(status, 150);
  return 0;
}

int CheckName(const char *name, bool allowEmpty, ZQStatusList *status) {
  return zqcheckbase::CheckSized(name, ZQ_MAX_NAME_SIZE, allowEmpty, status);
}

int CheckAccessName(const char *name, bool allowEmpty, ZQStatusList *status) {
  return zqcheckbase::CheckSized(name, ZQ_MAX_ACCESS_NAME_SIZE, allowEmpty, status);
}

int CheckServerName(const char *server, bool allowEmpty, ZQStatusList *status) {
  return zqcheckbase::CheckSized(server, ZQ_MAX_SERVER_SIZE, allowEmpty, status);
}

int CheckEntryIdText(const char *entryId, bool allowEmpty) {
  if (!entryId || (!*entryId && !allowEmpty)) return 100;
  return ServerTextLength(entryId) > ZQ_MAX_ENTRYID_SIZE ? 101 : 0;
}

int CheckControlAndName(const ZQControlStruct *control, const char *name, bool allowEmpty, ZQStatusList *status) {
  ZQ_CHECK(CheckControl(control, status));
  return CheckName(name, allowEmpty, status);
}

int CheckControlAndUser(const ZQControlStruct *control, const char *user, bool allowEmpty, ZQStatusList *status) {
  ZQ_CHECK(CheckControl(control, status));
  return CheckAccessName(user, allowEmpty, status);
}

int CheckControlAndRename(const ZQControlStruct *control, const char *name, const char *newName,
                          ZQStatusList *status) {
  ZQ_CHECK(CheckControl(control, status));
  ZQ_CHECK(CheckName(name, false, status));
  return CheckName(newName, true, status);
}

int CheckControlForList(const ZQControlStruct *control, const char *name, bool outputMissing, ZQStatusList *status) {
  ZQ_CHECK(CheckControl(control, status));
  ZQ_CHECK(CheckName(name, true, status));
  return outputMissing ? zqcheck::Fail(status, 105) : 0;
}

int CheckControlForGroupList(const ZQControlStruct *control, const char *name, bool outputMissing,
                             ZQStatusList *status) {
  ZQ_CHECK(CheckControl(control, status));
  ZQ_CHECK(CheckAccessName(name, true, status));
  return outputMissing ? zqcheck::Fail(status, 105) : 0;
}

int CheckNameList(const ZQNameList *list, bool allowEmpty, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return allowEmpty ? 0 : zqcheck::Fail(status, 113);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) ZQ_CHECK_OR(CheckName(list->items[i], false, status), status, 114);
  return 0;
}

// An empty or missing id list always fails; the flag only picks the
// message.
int CheckEntryIdList(const ZQEntryIdList *list, bool allowEmpty, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, allowEmpty ? 100 : 106);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  bool any = false;
  for (uint32_t i = 0; i < list->numItems; ++i) {
    if (!list->items[i][0]) continue;
    if (zqcheckbase::FixedTextLength(list->items[i]) > ZQ_MAX_ENTRYID_SIZE) return zqcheck::Fail(status, 121);
    any = true;
  }
  return any ? 0 : zqcheck::Fail(status, 100);
}

int CheckEntryIdListList(const ZQEntryIdListList *list, bool allowEmpty, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return allowEmpty ? 0 : zqcheck::Fail(status, 106);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) ZQ_CHECK(CheckEntryIdList(&list->items[i], false, status));
  return 0;
}

int CheckValue(ZQValueStruct *value, ZQStatusList *status) {
  if (value->dataType >= 44) return zqcheck::Fail(status, 110);
  if (value->dataType == ZQDATA_TYPE_KEYWORD && static_cast<int32_t>(value->u.keyNum) > 41)
    return zqcheck::Fail(status, 197);
  bool pointerMissing = false;
  switch (value->dataType) {
    case ZQDATA_TYPE_CHAR:
    case ZQDATA_TYPE_DIARY:
    case ZQDATA_TYPE_BYTES:
    case ZQDATA_TYPE_DECIMAL:
    case ZQDATA_TYPE_ATTACH:
    case ZQDATA_TYPE_COORDS:
    case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      pointerMissing = !value->u.charVal;
      break;
    case ZQDATA_TYPE_CURRENCY:
      pointerMissing = !value->u.currencyVal || !value->u.currencyVal->value;
      break;
    default:
      break;
  }
  // Sent as the null value rather than refused.
  if (pointerMissing) memset(value, 0, sizeof *value);
  return 0;
}

int CheckFieldValueList(ZQFieldValueList *list, bool allowEmpty, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return allowEmpty ? 0 : zqcheck::Fail(status, 104);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) ZQ_CHECK_OR(CheckValue(&list->items[i].value, status), status, 124);
  return 0;
}

int CheckValueSet(ZQValueList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, 203);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) ZQ_CHECK(CheckValue(&list->items[i], status));
  return 0;
}

int CheckPropList(ZQPropList *list, bool allowEmpty, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return allowEmpty ? 0 : zqcheck::Fail(status, 212);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) ZQ_CHECK(CheckValue(&list->items[i].value, status));
  return 0;
}

int CheckDisplayInstanceList(ZQDisplayInstanceList *list, bool allowEmpty, ZQStatusList *status) {
  if (!list) return allowEmpty ? 0 : zqcheck::Fail(status, 212);
  ZQ_CHECK(CheckPropList(&list->commonProps, true, status));
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  std::set<ZQInternalId> views;
  for (uint32_t i = 0; i < list->numItems; ++i) {
    ZQ_CHECK(CheckPropList(&list->items[i].props, true, status));
    if (!views.insert(list->items[i].vui).second) return zqcheck::Fail(status, 257);
  }
  return 0;
}

int CheckSignalList(const ZQSignalList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, 122);
  return zqcheck::NoArray(list) ? zqcheck::Fail(status, 165) : 0;
}

int CheckEmptyArray(uint32_t count, const void *items, ZQStatusList *status) {
  return count > 0 && !items ? zqcheck::Fail(status, 165) : 0;
}

int CheckLinkList(uint32_t count, const void *items, ZQStatusList *status) {
  return CheckEmptyArray(count, items, status);
}

// ---- qualifications ----

int CheckQualifier(ZQQualifierStruct *qualifier, bool allowEmpty, ZQStatusList *status) {
  uint32_t operation = qualifier ? qualifier->operation : ZQCOND_NONE;
  switch (operation) {
    case ZQCOND_NONE:
      return allowEmpty ? 0 : zqcheck::Fail(status, 141);
    case ZQCOND_AND:
    case ZQCOND_OR:
      if (!qualifier->u.andor.operandLeft || !qualifier->u.andor.operandRight) return zqcheck::Fail(status, 141);
      ZQ_CHECK(CheckQualifier(qualifier->u.andor.operandLeft, false, status));
      return CheckQualifier(qualifier->u.andor.operandRight, false, status);
    case ZQCOND_NOT:
      if (!qualifier->u.notQual) return zqcheck::Fail(status, 141);
      return CheckQualifier(qualifier->u.notQual, false, status);
    case ZQCOND_REL_OP:
      return CheckRelOp(qualifier->u.relOp, status);
    case ZQCOND_FROM_FIELD:
      return 0;
    default:
      return zqcheck::Fail(status, 142);
  }
}

int CheckRelOp(ZQRelOpStruct *relOp, ZQStatusList *status) {
  if (!relOp) return zqcheck::Fail(status, 143);
  if (relOp->operation < ZQREL_OP_EQUAL || relOp->operation > ZQREL_OP_IN) return zqcheck::Fail(status, 144);
  ZQ_CHECK(CheckOperand(&relOp->operandLeft, status));
  return CheckOperand(&relOp->operandRight, status);
}

int CheckArith(ZQArithOpStruct *arith, ZQStatusList *status) {
  if (!arith) return zqcheck::Fail(status, 145);
  if (arith->operation == ZQARITH_OP_NEGATE) {
    // The unused left side travels as a plain field operand.
    arith->operandLeft.tag = ZQFIELD;
    return CheckOperand(&arith->operandRight, status);
  }
  if (arith->operation < ZQARITH_OP_ADD || arith->operation > ZQARITH_OP_MODULO) return zqcheck::Fail(status, 146);
  ZQ_CHECK(CheckOperand(&arith->operandLeft, status));
  return CheckOperand(&arith->operandRight, status);
}

int CheckOperand(ZQFieldValueOrArithStruct *operand, ZQStatusList *status) {
  if (!operand) return zqcheck::Fail(status, 147);
  switch (operand->tag) {
    case ZQFIELD:
    case ZQFIELD_TRAN:
    case ZQFIELD_DB:
    case ZQFIELD_CURRENT:
      return 0;
    case ZQVALUE:
      return CheckValue(&operand->u.value, status);
    case ZQARITH:
      return CheckArith(operand->u.arithOp, status);
    case ZQSTAT_HISTORY: {
      uint32_t userOrTime = operand->u.statHistory.userOrTime;
      return userOrTime == ZQSTAT_HISTORY_USER || userOrTime == ZQSTAT_HISTORY_TIME ? 0 : zqcheck::Fail(status, 170);
    }
    case ZQVALUE_SET:
      return CheckValueSet(&operand->u.valueSet, status);
    case ZQCURRENCY_FLD:
    case ZQCURRENCY_FLD_TRAN:
    case ZQCURRENCY_FLD_DB:
    case ZQCURRENCY_FLD_CURRENT: {
      const ZQCurrencyPartStruct *part = operand->u.currencyField;
      if (!part || part->partTag > 4) return zqcheck::Fail(status, 8733);
      if (part->partTag == 4 && strlen(part->currencyCode) != ZQ_MAX_CURRENCY_CODE_SIZE)
        return zqcheck::Fail(status, 8734);
      return 0;
    }
    case ZQLOCAL_VARIABLE:
      return operand->u.variable > 10 ? zqcheck::Fail(status, 220) : 0;
    case ZQQUERY:
      return CheckQueryOperand(operand->u.queryValue, status);
    default:
      return zqcheck::Fail(status, 148);
  }
}

int CheckQueryOperand(ZQQueryValueStruct *query, ZQStatusList *status) {
  if (!query) return zqcheck::Fail(status, 221);
  ZQ_CHECK_OR(CheckName(query->schema, false, status), status, 222);
  if (!query->server[0] || ServerTextLength(query->server) > ZQ_MAX_SERVER_SIZE) return zqcheck::Fail(status, 222);
  ZQ_CHECK_OR(CheckQualifier(query->qualifier, true, status), status, 222);
  if (query->valueField == 0) return zqcheck::Fail(status, 222);
  if (query->multiMatchCode < ZQQUERY_VALUE_MULTI_ERROR || query->multiMatchCode > ZQQUERY_VALUE_MULTI_SET)
    return zqcheck::Fail(status, 223);
  return 0;
}
