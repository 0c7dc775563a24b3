// The WHERE condition as a client-API qualification (see sqlqualify.h).
// Columns are looked up in the query table by name (field id 0 when none
// has it, or when there is no table); a text compared with a selection
// column travels as the selection's index, and a numeric literal compared
// with a decimal column as a decimal text with the literal's scale.
#include "sqlqualify.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

#include <new>
#include <vector>

#include "isamstatus.h"
#include "isamtable.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "odbcqualcodec.h"
#include "zqalloc.h"
#include "zqdate.h"

namespace {

constexpr uint32_t kStatusHistoryField = 15;

struct Step {
  SDWORD node;
  ZQQualifierStruct *qualifier;
  ZQFieldValueOrArithStruct *operand;
};

class Builder {
 public:
  Builder(ParseNode *tree, const IsamTable *table) : tree_(tree), table_(table) {}

  unsigned short Run(SDWORD node, ZQQualifierStruct *out) {
    stack_.push_back({node, out, nullptr});
    while (!stack_.empty()) {
      Step step = stack_.back();
      stack_.pop_back();
      bool ok = step.qualifier ? Condition(step.node, step.qualifier) : Operand(step.node, step.operand);
      if (!ok) return kOdbcMemory;
    }
    return 0;
  }

 private:
  const ParseNode &N(SDWORD i) const { return tree_[i]; }

  template <typename T>
  T *New() {
    return static_cast<T *>(ZQCalloc(1, sizeof(T)));
  }

  const IsamColumn *ColumnOf(SDWORD node, uint32_t *fieldId) const {
    int column = -1;
    *fieldId = 0;
    const char *name = TreeString(tree_, N(node).node.column.name);
    if (table_ && name) ISAMFindColumnIdByName(table_, name, fieldId, &column);
    return column >= 0 ? &table_->columns[size_t(column)] : nullptr;
  }

  bool Field(SDWORD node, ZQFieldValueOrArithStruct *o) {
    uint32_t fieldId;
    const IsamColumn *col = ColumnOf(node, &fieldId);
    if (col && col->statusHistory && fieldId == kStatusHistoryField) {
      o->tag = ZQSTAT_HISTORY;
      o->u.statHistory = {col->statusIndex, col->statusPart};
    } else if (col && col->currency) {
      auto *part = New<ZQCurrencyPartStruct>();
      if (!part) return false;
      part->fieldId = fieldId;
      part->partTag = col->currencyPart;
      if (col->currencyPart == 4) memcpy(part->currencyCode, col->currencyCode, sizeof part->currencyCode);
      o->tag = ZQCURRENCY_FLD;
      o->u.currencyField = part;
    } else {
      o->tag = ZQFIELD;
      o->u.fieldId = col ? fieldId : 0;
    }
    return true;
  }

  static bool Text(ZQValueStruct *v, uint32_t type, const char *text) {
    size_t n = strlen(text);
    char *copy = static_cast<char *>(ZQMalloc(n + 1));
    if (!copy) return false;
    memcpy(copy, text, n + 1);
    v->dataType = type;
    v->u.charVal = copy;
    return true;
  }

  // A plain value of the tree; anything else is a null value.
  bool Value(SDWORD node, ZQValueStruct *v) {
    const ParseNode &n = N(node);
    memset(v, 0, sizeof *v);
    switch (n.kind) {
      case NODE_STRING: return Text(v, ZQDATA_TYPE_CHAR, TreeString(tree_, n.node.string.text));
      case NODE_NUMERIC:
        v->dataType = ZQDATA_TYPE_REAL;
        v->u.realVal = n.node.numeric.value;
        return true;
      case NODE_DATE: {
        ZQDateStruct date{n.node.date.year, n.node.date.month, n.node.date.day};
        Status status;
        int day = 0;
        ZQDateToJulianDate(nullptr, &date, &day, &status);
        v->dataType = ZQDATA_TYPE_DATE;
        v->u.dateVal = day;
        return true;
      }
      case NODE_TIME: {
        time_t seconds = 0;
        UtilConvertTIMEToCTime(&n.node.time, &seconds);
        v->dataType = ZQDATA_TYPE_TIME_OF_DAY;
        v->u.intVal = int32_t(seconds);
        return true;
      }
      case NODE_TIMESTAMP: {
        time_t seconds = 0;
        UtilConvertTIMESTAMPToCTime(&n.node.timestamp, &seconds);
        v->dataType = ZQDATA_TYPE_TIME;
        v->u.intVal = int32_t(seconds);
        return true;
      }
      default: return true;
    }
  }

  // A text value compared with a selection column becomes its index.
  void MapSelection(const IsamColumn *col, ZQValueStruct *v) const {
    if (!col || !table_ || v->dataType != ZQDATA_TYPE_CHAR) return;
    const std::vector<std::string> &names = SelectionLabels(*table_, *col);
    if (names.empty()) return;
    SDWORD index = UtilMapStringToEnumValue(v->u.charVal, names);
    ZQFree(v->u.charVal);
    v->dataType = ZQDATA_TYPE_ENUM;
    v->u.enumVal = uint32_t(index);
  }

  bool Comparison(SDWORD node, ZQQualifierStruct *q) {
    const auto &c = N(node).node.comparison;
    static const uint32_t kRelOps[] = {0, ZQREL_OP_EQUAL, ZQREL_OP_NOT_EQUAL, ZQREL_OP_LESS_EQUAL, ZQREL_OP_LESS,
                                       ZQREL_OP_GREATER_EQUAL, ZQREL_OP_GREATER, ZQREL_OP_IN, ZQREL_OP_IN,
                                       ZQREL_OP_LIKE, ZQREL_OP_LIKE};
    if (c.op == OP_NOTIN || c.op == OP_NOTLIKE) {
      auto *inner = New<ZQQualifierStruct>();
      if (!inner) return false;
      q->operation = ZQCOND_NOT;
      q->u.notQual = inner;
      q = inner;
    }
    auto *rel = New<ZQRelOpStruct>();
    if (!rel) return false;
    q->operation = ZQCOND_REL_OP;
    q->u.relOp = rel;
    rel->operation = kRelOps[c.op];
    SWORD leftKind = N(c.left).kind, rightKind = c.right >= 0 ? N(c.right).kind : SWORD(NODE_NULL);
    if (c.op == OP_IN || c.op == OP_NOTIN) {
      uint32_t fieldId;
      const IsamColumn *col = leftKind == NODE_COLUMN ? ColumnOf(c.left, &fieldId) : nullptr;
      size_t count = 0;
      for (SDWORD i = c.right; i >= 0; i = N(i).node.values.next) count++;
      rel->operandRight.tag = ZQVALUE_SET;
      auto *items = static_cast<ZQValueStruct *>(ZQCalloc(count, sizeof(ZQValueStruct)));
      if (!items) return false;
      rel->operandRight.u.valueSet = {uint32_t(count), items};
      size_t at = 0;
      for (SDWORD i = c.right; i >= 0; i = N(i).node.values.next, at++) {
        if (!Value(N(i).node.values.value, &items[at])) return false;
        MapSelection(col, &items[at]);
      }
      stack_.push_back({c.left, nullptr, &rel->operandLeft});
      return true;
    }
    bool ordered = c.op >= OP_EQUAL && c.op <= OP_GREATER;
    if (ordered && (leftKind == NODE_COLUMN) != (rightKind == NODE_COLUMN) &&
        (leftKind == NODE_STRING || rightKind == NODE_STRING)) {
      bool columnLeft = leftKind == NODE_COLUMN;
      uint32_t fieldId;
      const IsamColumn *col = ColumnOf(columnLeft ? c.left : c.right, &fieldId);
      ZQFieldValueOrArithStruct &field = columnLeft ? rel->operandLeft : rel->operandRight;
      ZQFieldValueOrArithStruct &text = columnLeft ? rel->operandRight : rel->operandLeft;
      if (!Field(columnLeft ? c.left : c.right, &field)) return false;
      text.tag = ZQVALUE;
      if (!Value(columnLeft ? c.right : c.left, &text.u.value)) return false;
      MapSelection(col, &text.u.value);
      return true;
    }
    if (ordered && leftKind == NODE_COLUMN && rightKind == NODE_NUMERIC) {
      uint32_t fieldId;
      const IsamColumn *col = ColumnOf(c.left, &fieldId);
      if (col && col->sqlType == SQL_DECIMAL) {
        if (!Field(c.left, &rel->operandLeft)) return false;
        // Written with "." whatever the numeric locale: the server reads it.
        const ParseNode &literal = N(c.right);
        char text[400];
        snprintf(text, sizeof text, "%.*f", literal.scale < 0 ? 0 : literal.scale, literal.node.numeric.value);
        if (char *comma = strchr(text, ',')) *comma = '.';
        rel->operandRight.tag = ZQVALUE;
        return Text(&rel->operandRight.u.value, ZQDATA_TYPE_DECIMAL, text);
      }
    }
    stack_.push_back({c.right, nullptr, &rel->operandRight});
    stack_.push_back({c.left, nullptr, &rel->operandLeft});
    return true;
  }

  bool Condition(SDWORD node, ZQQualifierStruct *q) {
    const ParseNode &n = N(node);
    if (n.kind == NODE_COMPARISON) return Comparison(node, q);
    if (n.kind != NODE_BOOLEAN) return true;  // nothing the grammar makes
    if (n.node.boolean.op == OP_NOT) {
      auto *inner = New<ZQQualifierStruct>();
      if (!inner) return false;
      q->operation = ZQCOND_NOT;
      q->u.notQual = inner;
      stack_.push_back({n.node.boolean.left, inner, nullptr});
      return true;
    }
    auto *left = New<ZQQualifierStruct>();
    auto *right = left ? New<ZQQualifierStruct>() : nullptr;
    if (!right) {
      ZQFree(left);
      return false;
    }
    q->operation = n.node.boolean.op == OP_AND ? ZQCOND_AND : ZQCOND_OR;
    q->u.andor.operandLeft = left;
    q->u.andor.operandRight = right;
    stack_.push_back({n.node.boolean.right, right, nullptr});
    stack_.push_back({n.node.boolean.left, left, nullptr});
    return true;
  }

  bool Operand(SDWORD node, ZQFieldValueOrArithStruct *o) {
    const ParseNode &n = N(node);
    if (n.kind == NODE_COLUMN) return Field(node, o);
    if (n.kind != NODE_ALGEBRAIC) {
      o->tag = ZQVALUE;
      return Value(node, &o->u.value);
    }
    static const uint32_t kArith[] = {ZQARITH_OP_NEGATE, ZQARITH_OP_ADD, ZQARITH_OP_SUBTRACT, ZQARITH_OP_MULTIPLY,
                                      ZQARITH_OP_DIVIDE};
    auto *a = New<ZQArithOpStruct>();
    if (!a) return false;
    o->tag = ZQARITH;
    o->u.arithOp = a;
    a->operation = kArith[n.node.algebraic.op - OP_NEGATE];
    if (a->operation == ZQARITH_OP_NEGATE) {
      // The first operand of a negation is a null value.
      a->operandLeft.tag = ZQVALUE;
      stack_.push_back({n.node.algebraic.left, nullptr, &a->operandRight});
      return true;
    }
    stack_.push_back({n.node.algebraic.right, nullptr, &a->operandRight});
    stack_.push_back({n.node.algebraic.left, nullptr, &a->operandLeft});
    return true;
  }

  ParseNode *tree_;
  const IsamTable *table_;
  std::vector<Step> stack_;
};

}  // namespace

unsigned short BuildQualifier(ParseNode *tree, SDWORD node, const IsamTable *table, ZQQualifierStruct *out) {
  memset(out, 0, sizeof *out);
  unsigned short rc;
  try {
    rc = Builder(tree, table).Run(node, out);
  } catch (const std::bad_alloc &) {
    rc = kOdbcMemory;
  }
  if (rc) FreeQualifierTree(out, false);
  return rc;
}
