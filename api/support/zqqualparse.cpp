// The precedence parser of qualification texts. Conditions and operands
// are read level by level; as each AND, OR or arithmetic operator arrives,
// the node it applies to is moved down as its left operand, so that AND
// binds tighter than OR, times tighter than plus, and each groups from the
// left. Every node is linked into the tree as soon as it is made, so the
// caller frees a tree left unfinished by an error like a finished one.
#include <string.h>

#include "zqqualimpl.h"
#include "../records/zqheap.h"

namespace {

// The nesting of the parse's own recursion, one level per guard.
class Nested {
 public:
  explicit Nested(QualParser &parser) : parser_(parser), ok_(parser.Enter()) {}
  ~Nested() { parser_.Leave(); }
  bool ok() const { return ok_; }

 private:
  QualParser &parser_;
  bool ok_;
};

// The arithmetic read so far at one operand level: the slot that holds its
// top node, and whether a parenthesis closed it as a whole.
struct Chain {
  ZQArithOpStruct **slot = nullptr;
  bool closed = false;
};

ZQQualifierStruct *NewNode() { return static_cast<ZQQualifierStruct *>(ZQCalloc(1, sizeof(ZQQualifierStruct))); }

bool IsMultiplicative(uint32_t op) {
  return op == ZQARITH_OP_MULTIPLY || op == ZQARITH_OP_DIVIDE || op == ZQARITH_OP_MODULO ||
         op == ZQARITH_OP_NEGATE;
}

int ParseArithOperand(QualParser &p, bool rightSide, ZQFieldValueOrArithStruct *operand, Chain *chain,
                      QualToken *given) {
  Nested nested(p);
  if (!nested.ok()) {
    if (given) given->Release();
    return kQualTooDeep;
  }
  Chain own;
  if (!chain) chain = &own;
  QualToken t;
  int r = 0;
  if (given) {
    t = *given;
    *given = QualToken();
  } else if ((r = p.Read(&t))) {
    return r;
  }
  bool pendingMinus = false;
  switch (t.kind) {
    case kTokOpen:
      if (p.depth == p.MaxParentheses()) return kQualTooDeep;
      p.parens[p.depth++] = 0;
      if ((r = ParseArithOperand(p, rightSide, operand, nullptr, nullptr))) return r;
      break;
    case kTokMinus:
      // An empty operand: the minus is read below as a NEGATE.
      *operand = {};
      pendingMinus = true;
      break;
    case kTokNull: case kTokNumber: case kTokQuoted: case kTokWord: case kTokFieldRef: case kTokKeywordValue:
      if ((r = ResolveQualOperand(p, &t, operand))) return r;
      break;
    case kTokError:
      return kQualOpenQuote;
    default:
      t.Release();
      return kQualNoOperand;
  }
  for (;;) {
    if (pendingMinus) {
      t.kind = kTokMinus;
      pendingMinus = false;
    } else if ((r = p.Read(&t))) {
      return r;
    }
    if (t.kind == kTokClose && p.depth > 0) {
      if (p.parens[p.depth - 1] == 1 && rightSide) {
        p.cursor = p.tokenStart;  // the condition level closes it
        return 0;
      }
      if (p.parens[--p.depth] == 0) return 0;
      // A condition-level parenthesis closed what this level read so far.
      if (chain->slot) chain->closed = true;
      continue;
    }
    uint32_t op = 0;
    switch (t.kind) {
      case kTokPlus: op = ZQARITH_OP_ADD; break;
      case kTokMinus: op = operand->tag == 0 ? ZQARITH_OP_NEGATE : ZQARITH_OP_SUBTRACT; break;
      case kTokTimes: op = ZQARITH_OP_MULTIPLY; break;
      case kTokDivide: op = ZQARITH_OP_DIVIDE; break;
      case kTokModulo: op = ZQARITH_OP_MODULO; break;
      default:
        t.Release();
        p.cursor = p.tokenStart;
        return 0;
    }
    auto *node = static_cast<ZQArithOpStruct *>(ZQCalloc(1, sizeof(ZQArithOpStruct)));
    if (!node) return ZQERR_NO_MEMORY;
    node->operation = op;
    if (op == ZQARITH_OP_NEGATE || !chain->slot) {
      node->operandLeft = *operand;
      *operand = {};
      operand->tag = ZQARITH;
      operand->u.arithOp = node;
      if (!chain->slot) *chain = Chain{&operand->u.arithOp, false};
    } else if (chain->closed || op == ZQARITH_OP_ADD || op == ZQARITH_OP_SUBTRACT ||
               IsMultiplicative((*chain->slot)->operation)) {
      node->operandLeft.tag = ZQARITH;
      node->operandLeft.u.arithOp = *chain->slot;
      *chain->slot = node;
      chain->closed = false;
    } else {
      // Times after a sum: the term that ends with this operand moves down.
      ZQArithOpStruct *top = *chain->slot;
      node->operandLeft = top->operandRight;
      top->operandRight = {};
      top->operandRight.tag = ZQARITH;
      top->operandRight.u.arithOp = node;
    }
    node->operandRight.tag = ZQFIELD;
    return ParseArithOperand(p, rightSide, &node->operandRight, chain, nullptr);
  }
}

bool OperandParenthesisOpen(const QualParser &p) { return p.depth > 0 && p.parens[p.depth - 1] == 0; }

int ParseRelation(QualParser &p, ZQRelOpStruct *relation, QualToken *first) {
  relation->operandLeft.tag = relation->operandRight.tag = ZQFIELD;
  p.selectionField = nullptr;
  p.dateTimeMark = p.dateMark = p.timeMark = false;
  int r = ParseArithOperand(p, false, &relation->operandLeft, nullptr, first);
  if (r) return r;
  if (OperandParenthesisOpen(p)) return kQualUnclosed;
    QualToken t;
  if ((r = p.Read(&t))) return r;
  static const struct {
    QualTokenKind kind;
    uint32_t op;
  } kOps[] = {{kTokEqual, ZQREL_OP_EQUAL},         {kTokGreater, ZQREL_OP_GREATER},
              {kTokGreaterEqual, ZQREL_OP_GREATER_EQUAL}, {kTokLess, ZQREL_OP_LESS},
              {kTokLessEqual, ZQREL_OP_LESS_EQUAL}, {kTokNotEqual, ZQREL_OP_NOT_EQUAL},
              {kTokLike, ZQREL_OP_LIKE}};
  for (const auto &o : kOps)
    if (o.kind == t.kind) relation->operation = o.op;
  if (!relation->operation) {
    bool openQuote = t.kind == kTokError;
    t.Release();
    if (openQuote) return kQualOpenQuote;
    p.cursor = p.tokenStart;
    return kQualNoRelation;
  }
  if ((r = ParseArithOperand(p, true, &relation->operandRight, nullptr, nullptr))) return r;
  return OperandParenthesisOpen(p) ? kQualUnclosed : 0;
}

int ParseCondition(QualParser &p, ZQQualifierStruct *node, ZQQualifierStruct *parent, ZQQualifierStruct *top) {
  Nested nested(p);
  if (!nested.ok()) return kQualTooDeep;
  node->operation = ZQCOND_NONE;
  const int entryDepth = p.depth;
  QualToken t;
  int r = p.Read(&t);
  if (r) return r;
  switch (t.kind) {
    case kTokEnd:
      return 0;
    case kTokError:
      return kQualOpenQuote;
    case kTokOpen:
      if (p.depth == p.MaxParentheses()) return kQualTooDeep;
      p.parens[p.depth++] = 1;
      if ((r = ParseCondition(p, node, nullptr, nullptr))) return r;
      break;
    case kTokNot: {
      ZQQualifierStruct *operand = NewNode();
      if (!operand) return ZQERR_NO_MEMORY;
      node->operation = ZQCOND_NOT;
      node->u.notQual = operand;
      if ((r = ParseCondition(p, operand, node, top ? top : node))) return r;
      break;
    }
    default: {
      auto *relation = static_cast<ZQRelOpStruct *>(ZQCalloc(1, sizeof(ZQRelOpStruct)));
      if (!relation) {
        t.Release();
        return ZQERR_NO_MEMORY;
      }
      node->operation = ZQCOND_REL_OP;
      node->u.relOp = relation;
      if ((r = ParseRelation(p, relation, &t)) || (r = ConvertRelationValues(p, relation))) return r;
    }
  }
    if ((r = p.Read(&t))) return r;
  switch (t.kind) {
    case kTokEnd:
      return 0;
    case kTokClose:
      if (p.depth == 0) {
        p.cursor = p.tokenStart;
        return kQualUnexpectedToken;
      }
      return p.parens[--p.depth] == 1 ? 0 : kQualTextRemains;
    case kTokAnd:
    case kTokOr: {
      const bool isOr = t.kind == kTokOr;
      ZQQualifierStruct *target = node;
      if (isOr && top) {
        target = top;
      } else if (!isOr && parent &&
                 (parent->operation == ZQCOND_AND || parent->operation == ZQCOND_NOT ||
                  (parent->operation == ZQCOND_OR && p.depth < entryDepth))) {
        // Joins at the NOT or AND above, or at an OR whose group closed
        // inside this relation's left operand.
        target = parent;
      } else if (!parent) {
        parent = top = node;
      }
      ZQQualifierStruct *moved = NewNode(), *right = NewNode();
      if (!moved || !right) {
        ZQFree(moved);
        ZQFree(right);
        return ZQERR_NO_MEMORY;
      }
      *moved = *target;
      target->operation = isOr ? ZQCOND_OR : ZQCOND_AND;
      target->u.andor.operandLeft = moved;
      target->u.andor.operandRight = right;
      return ParseCondition(p, right, parent, top);
    }
    case kTokError:
      return kQualOpenQuote;
    default:
      t.Release();
      p.cursor = p.tokenStart;
      return kQualUnexpectedToken;
  }
}

}  // namespace

int ParseQualificationText(ZQControlStruct *control, QualParseContext *context, const char *text,
                           ZQQualifierStruct *qualifier, int *position, int *keywordError) {
  *position = 0;
  qualifier->operation = ZQCOND_NONE;
  if (!text) return 0;
  QualParser p{control, context, text, text, text, keywordError, {}};
  int r = ParseCondition(p, qualifier, nullptr, nullptr);
  if (r == 0) {
        QualToken t;
    if ((r = p.Read(&t)) == 0 && t.kind != kTokEnd) {
      t.Release();
      p.cursor = p.tokenStart;
      r = kQualTextRemains;
    } else if (r == 0 && p.depth > 0) {
      r = kQualUnclosed;
    }
  }
  *position = static_cast<int>(p.cursor - text);
  return r;
}

int ParseArithmeticText(ZQControlStruct *control, QualParseContext *context, const char *text,
                        ZQFieldValueOrArithStruct *operand, int *position, int *keywordError, unsigned *marks) {
  *position = 0;
  *marks = 0;
  *operand = {};
  if (!text) return 0;
  QualParser p{control, context, text, text, text, keywordError, {}};
  operand->tag = ZQFIELD;
  int r = ParseArithOperand(p, false, operand, nullptr, nullptr);
  if (r == 0) {
    QualToken t;
    if ((r = p.Read(&t)) == 0 && t.kind != kTokEnd) {
      bool openQuote = t.kind == kTokError;
      t.Release();
      p.cursor = p.tokenStart;
      r = openQuote ? kQualOpenQuote : kQualTextRemains;
    } else if (r == 0 && p.depth > 0) {
      r = kQualUnclosed;
    }
  }
  *position = static_cast<int>(p.cursor - text);
  *marks = p.marks;
  return r;
}
