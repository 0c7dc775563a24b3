// Qualifications, sorting and statistics of the stateful mode.
//
// Operands: a field (tags 1, 12 to 26, 50, 51, 99), a value (2), arithmetic
// on numbers (3; a null operand gives null, division by zero fails), and a
// value set (5, for IN). Status histories, currency parts, queries and
// local variables are refused with message 8806. Comparisons: null equals
// only null and is neither greater nor less than anything; numbers compare
// as numbers, texts by bytes; LIKE matches "%" (any run) and "_" (any one
// byte). The NULL keyword is a null value.
//
// Statistics: 1 count (an integer: the entries, or those whose target is
// not null), 2 sum, 3 average (reals), 4 minimum, 5 maximum (the target's
// value as it is). Groups come in the order of their group-by values.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "state.h"

namespace testserver {

namespace {

struct Eval {
  const Form &form;
  const Entry &entry;
  EvalError *err;

  bool Fail(int32_t number, const std::string &text) {
    *err = {number, text};
    return false;
  }

  bool Operand(const ZQFieldValueOrArithStruct &o, Scalar *out) {
    switch (o.tag) {
      case 0: *out = Scalar{}; return true;
      case ZQFIELD: case ZQFIELD_TRAN: case ZQFIELD_DB: case ZQFIELD_CURRENT:
        *out = form.FieldScalar(entry, o.u.fieldId);
        return true;
      case ZQVALUE: *out = ToScalar(o.u.value); return true;
      case ZQARITH: return o.u.arithOp && Arith(*o.u.arithOp, out);
      default:
        if (o.tag >= 12 && o.tag <= 26) {
          *out = form.FieldScalar(entry, o.u.fieldId);
          return true;
        }
        return Fail(kUnsupported, "Operand not supported: tag " + std::to_string(o.tag));
    }
  }

  bool Arith(const ZQArithOpStruct &a, Scalar *out) {
    Scalar l, r;
    if ((a.operation != ZQARITH_OP_NEGATE && !Operand(a.operandLeft, &l)) || !Operand(a.operandRight, &r))
      return false;
    *out = Scalar{};
    if (r.null || (a.operation != ZQARITH_OP_NEGATE && l.null)) return true;
    double x = l.number, y = r.number;
    if ((!l.numeric && a.operation != ZQARITH_OP_NEGATE) || !r.numeric)
      return Fail(kUnsupported, "Arithmetic on a text");
    out->null = false;
    out->numeric = true;
    switch (a.operation) {
      case ZQARITH_OP_ADD: out->number = x + y; break;
      case ZQARITH_OP_SUBTRACT: out->number = x - y; break;
      case ZQARITH_OP_MULTIPLY: out->number = x * y; break;
      case ZQARITH_OP_DIVIDE:
      case ZQARITH_OP_MODULO:
        if (y == 0) return Fail(kBadArgument, "Division by zero");
        out->number = a.operation == ZQARITH_OP_DIVIDE ? x / y : std::fmod(x, y);
        break;
      case ZQARITH_OP_NEGATE: out->number = -y; break;
      default: return Fail(kUnsupported, "Unknown arithmetic operation");
    }
    return true;
  }

  static bool Like(const char *t, const char *p) {
    for (; *p; p++, t++) {
      if (*p == '%') {
        for (const char *s = t;; s++) {
          if (Like(s, p + 1)) return true;
          if (!*s) return false;
        }
      }
      if (!*t || (*p != '_' && *p != *t)) return false;
    }
    return !*t;
  }

  bool Rel(const ZQRelOpStruct &r, bool *result) {
    Scalar l;
    if (!Operand(r.operandLeft, &l)) return false;
    if (r.operation == ZQREL_OP_IN) {
      if (r.operandRight.tag != ZQVALUE_SET) return Fail(kUnsupported, "IN needs a value set");
      *result = false;
      const ZQValueList &set = r.operandRight.u.valueSet;
      for (uint32_t i = 0; i < set.numItems && !*result; i++)
        *result = CompareScalars(l, ToScalar(set.items[i])) == 0;
      return true;
    }
    Scalar rt;
    if (!Operand(r.operandRight, &rt)) return false;
    if (r.operation == ZQREL_OP_LIKE) {
      *result = !l.null && !rt.null && Like(l.text.c_str(), rt.text.c_str());
      return true;
    }
    int c = CompareScalars(l, rt);
    bool ordered = !l.null && !rt.null;
    switch (r.operation) {
      case ZQREL_OP_EQUAL: *result = c == 0; break;
      case ZQREL_OP_NOT_EQUAL: *result = c != 0; break;
      case ZQREL_OP_GREATER: *result = ordered && c > 0; break;
      case ZQREL_OP_GREATER_EQUAL: *result = ordered && c >= 0; break;
      case ZQREL_OP_LESS: *result = ordered && c < 0; break;
      case ZQREL_OP_LESS_EQUAL: *result = ordered && c <= 0; break;
      default: return Fail(kUnsupported, "Unknown relational operation");
    }
    return true;
  }

  bool Qual(const ZQQualifierStruct *q, bool *result) {
    if (!q || q->operation == ZQCOND_NONE) {
      *result = true;
      return true;
    }
    bool l = false, r = false;
    switch (q->operation) {
      case ZQCOND_AND:
        if (!Qual(q->u.andor.operandLeft, &l)) return false;
        if (!l) return *result = false, true;
        return Qual(q->u.andor.operandRight, result);
      case ZQCOND_OR:
        if (!Qual(q->u.andor.operandLeft, &l)) return false;
        if (l) return *result = true, true;
        return Qual(q->u.andor.operandRight, result);
      case ZQCOND_NOT:
        if (!Qual(q->u.notQual, &r)) return false;
        return *result = !r, true;
      case ZQCOND_REL_OP:
        if (!q->u.relOp) return Fail(kBadArgument, "A relational node without its operation");
        return Rel(*q->u.relOp, result);
      default: return Fail(kUnsupported, "Qualification operation not supported");
    }
  }
};

}  // namespace

bool Matches(const Form &f, const Entry &e, const ZQQualifierStruct *q, EvalError *err) {
  bool result = false;
  Eval ev{f, e, err};
  err->number = 0;
  return ev.Qual(q, &result) && result;
}

namespace {

std::string OperandText(const ZQFieldValueOrArithStruct &o) {
  if (o.tag == ZQFIELD || (o.tag >= 12 && o.tag <= 26)) return "'" + std::to_string(o.u.fieldId) + "'";
  if (o.tag != ZQVALUE) return "tag" + std::to_string(o.tag);
  Scalar v = ToScalar(o.u.value);
  if (v.null) return "NULL";
  return v.numeric ? v.text : "\"" + v.text + "\"";
}

}  // namespace

std::string QualificationText(const ZQQualifierStruct *q) {
  static const char *const kRel[] = {"?", "=", ">", ">=", "<", "<=", "!=", "LIKE", "IN"};
  if (!q || q->operation == ZQCOND_NONE) return "-";
  switch (q->operation) {
    case ZQCOND_AND:
    case ZQCOND_OR:
      return "(" + QualificationText(q->u.andor.operandLeft) + (q->operation == ZQCOND_AND ? " AND " : " OR ") +
             QualificationText(q->u.andor.operandRight) + ")";
    case ZQCOND_NOT: return "NOT " + QualificationText(q->u.notQual);
    case ZQCOND_REL_OP: {
      if (!q->u.relOp) return "?";
      const ZQRelOpStruct &r = *q->u.relOp;
      return OperandText(r.operandLeft) + " " + (r.operation <= ZQREL_OP_IN ? kRel[r.operation] : "?") + " " +
             OperandText(r.operandRight);
    }
    default: return "op" + std::to_string(q->operation);
  }
}

bool Select(const Form &f, const ZQQualifierStruct &q, const ZQSortList &sort, std::vector<const Entry *> *out,
            EvalError *err) {
  out->clear();
  for (const auto &[id, e] : f.entries) {
    if (Matches(f, e, &q, err)) out->push_back(&e);
    else if (err->number) return false;
  }
  for (uint32_t i = 0; i < sort.numItems; i++)
    if (sort.items[i].fieldId != 1 && !f.fields.count(sort.items[i].fieldId)) {
      *err = {kNoSuchField, "Sort field " + std::to_string(sort.items[i].fieldId) + " does not exist"};
      return false;
    }
  std::stable_sort(out->begin(), out->end(), [&](const Entry *a, const Entry *b) {
    for (uint32_t i = 0; i < sort.numItems; i++) {
      int c = CompareScalars(f.FieldScalar(*a, sort.items[i].fieldId), f.FieldScalar(*b, sort.items[i].fieldId));
      if (c) return sort.items[i].sortOrder == 2 ? c > 0 : c < 0;
    }
    return false;
  });
  return true;
}

bool Statistics(const Form &f, const std::vector<const Entry *> &entries, const ZQFieldValueOrArithStruct &target,
                uint32_t statistic, const ZQInternalIdList &groupBy,
                std::vector<std::pair<std::vector<Value>, Value>> *out, EvalError *err) {
  if (statistic < 1 || statistic > 5) {
    *err = {kBadArgument, "Unknown statistic " + std::to_string(statistic)};
    return false;
  }
  struct Group {
    std::vector<const Entry *> members;
  };
  std::vector<Group> groups;
  auto key = [&](const Entry *e, uint32_t i) { return f.FieldScalar(*e, groupBy.items[i]); };
  for (const Entry *e : entries) {
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Group &g) {
      for (uint32_t i = 0; i < groupBy.numItems; i++)
        if (CompareScalars(key(g.members[0], i), key(e, i)) != 0) return false;
      return true;
    });
    if (g == groups.end()) groups.push_back({{e}});
    else g->members.push_back(e);
  }
  std::stable_sort(groups.begin(), groups.end(), [&](const Group &a, const Group &b) {
    for (uint32_t i = 0; i < groupBy.numItems; i++) {
      int c = CompareScalars(key(a.members[0], i), key(b.members[0], i));
      if (c) return c < 0;
    }
    return false;
  });
  out->clear();
  for (const Group &g : groups) {
    std::vector<Value> groupValues;
    for (uint32_t i = 0; i < groupBy.numItems; i++) {
      auto it = g.members[0]->values.find(groupBy.items[i]);
      groupValues.push_back(it == g.members[0]->values.end() ? Value() : it->second);
    }
    double count = 0, sum = 0;
    const Entry *best = nullptr;
    Scalar bestScalar;
    for (const Entry *e : g.members) {
      Scalar s;
      Eval ev{f, *e, err};
      if (target.tag == 0) s.null = false;
      else if (!ev.Operand(target, &s)) return false;
      if (s.null) continue;
      count++;
      if (statistic == 2 || statistic == 3) {
        if (!s.numeric) {
          *err = {kUnsupported, "Sum of a text"};
          return false;
        }
        sum += s.number;
      }
      int c = best ? CompareScalars(s, bestScalar) : 0;
      if (!best || (statistic == 4 && c < 0) || (statistic == 5 && c > 0)) best = e, bestScalar = s;
    }
    ZQValueStruct v{};
    if (statistic == 1) {
      v.dataType = ZQDATA_TYPE_INTEGER;
      v.u.intVal = static_cast<int32_t>(count);
    } else if (statistic <= 3) {
      if (count > 0) {
        v.dataType = ZQDATA_TYPE_REAL;
        v.u.realVal = statistic == 2 ? sum : sum / count;
      }
    } else if (best && target.tag == ZQFIELD && target.u.fieldId != 1) {
      out->emplace_back(std::move(groupValues), best->values.at(target.u.fieldId));
      continue;
    } else if (best && bestScalar.numeric) {
      v.dataType = ZQDATA_TYPE_REAL;
      v.u.realVal = bestScalar.number;
    } else if (best) {
      v.dataType = ZQDATA_TYPE_CHAR;
      v.u.charVal = strdup(bestScalar.text.c_str());
    }
    out->emplace_back(std::move(groupValues), Value(&v));
  }
  return true;
}

}  // namespace testserver
