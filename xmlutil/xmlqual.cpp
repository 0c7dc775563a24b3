// Qualifications in documents (see xmlqual.h). Trees read from a document
// are bounded in depth, so that a hostile document cannot exhaust the
// stack; every node is hung into the tree as soon as it is allocated, so
// that one Free of the root releases a tree read halfway.
#include "xmlqual.h"

#include <cstdlib>
#include <cstring>

#include "xmlvalues.h"
#include "zqxmlutil.h"

namespace {

// Deeper than any qualification a person or a program writes.
constexpr int kMaxQualifierDepth = 200;

bool CarriesFieldId(uint32_t tag) {
  return tag == ZQFIELD || (tag >= 12 && tag <= 26) || tag == ZQFIELD_TRAN || tag == ZQFIELD_DB ||
         tag == ZQFIELD_CURRENT;
}

bool IsCurrencyField(uint32_t tag) {
  return tag == ZQCURRENCY_FLD || tag == ZQCURRENCY_FLD_TRAN || tag == ZQCURRENCY_FLD_DB ||
         tag == ZQCURRENCY_FLD_CURRENT;
}

uint32_t Number(const std::string *text) {
  return text ? static_cast<uint32_t>(strtoul(text->c_str(), nullptr, 10)) : 0;
}

bool WriteOperand(XmlWriter &w, const ZQFieldValueOrArithStruct &o, ZQStatusList *status);

bool WriteArith(XmlWriter &w, const ZQArithOpStruct &a, ZQStatusList *status) {
  w.Open("arithOp", {{"op", std::to_string(a.operation)}});
  // Negation has a right operand only: its left one is written empty.
  if (a.operation == ZQARITH_OP_NEGATE)
    w.Element("operand", "", {{"tag", "0"}});
  else if (!WriteOperand(w, a.operandLeft, status))
    return false;
  if (!WriteOperand(w, a.operandRight, status)) return false;
  w.Close("arithOp");
  return true;
}

bool WriteOperand(XmlWriter &w, const ZQFieldValueOrArithStruct &o, ZQStatusList *status) {
  std::string tag = std::to_string(o.tag);
  if (o.tag == 0) {
    w.Element("operand", "", {{"tag", tag}});
    return true;
  }
  if (CarriesFieldId(o.tag)) {
    w.Element("operand", std::to_string(o.u.fieldId), {{"tag", tag}});
    return true;
  }
  if (o.tag == ZQLOCAL_VARIABLE) {
    w.Element("operand", std::to_string(o.u.variable), {{"tag", tag}});
    return true;
  }
  if (o.tag == ZQSTAT_HISTORY) {
    w.Element("operand", "", {{"tag", tag}, {"enum", std::to_string(o.u.statHistory.enumVal)},
                              {"userOrTime", std::to_string(o.u.statHistory.userOrTime)}});
    return true;
  }
  w.Open("operand", {{"tag", tag}});
  switch (o.tag) {
    case ZQVALUE:
      if (!WriteValue(w, o.u.value, status)) return false;
      break;
    case ZQARITH:
      if (!o.u.arithOp) return Fail(status, ZQXMLERR_DATA_TYPE, "arithOp");
      if (!WriteArith(w, *o.u.arithOp, status)) return false;
      break;
    case ZQVALUE_SET:
      w.Open("values");
      for (uint32_t i = 0; i < o.u.valueSet.numItems; i++)
        if (!WriteValue(w, o.u.valueSet.items[i], status)) return false;
      w.Close("values");
      break;
    case ZQQUERY: {
      const ZQQueryValueStruct *q = o.u.queryValue;
      if (!q) return Fail(status, ZQXMLERR_DATA_TYPE, "query");
      w.Open("query", {{"valueField", std::to_string(q->valueField)},
                       {"multiMatch", std::to_string(q->multiMatchCode)}});
      if (!WriteName(w, "form", q->schema, status) || !WriteName(w, "server", q->server, status) ||
          !WriteQualifier(w, q->qualifier, status))
        return false;
      w.Close("query");
      break;
    }
    default: {
      const ZQCurrencyPartStruct *c = IsCurrencyField(o.tag) ? o.u.currencyField : nullptr;
      if (!c) return Fail(status, ZQXMLERR_DATA_TYPE, "operand " + tag);
      std::string code;
      if (!AnsiToUtf8(c->currencyCode, &code)) return Fail(status, ZQXMLERR_DATA_TYPE, "currency code");
      w.Element("currencyField", code, {{"id", std::to_string(c->fieldId)}, {"part", std::to_string(c->partTag)}});
    }
  }
  w.Close("operand");
  return true;
}

bool ReadQualifierAt(const XmlNode &n, ZQQualifierStruct *q, int depth, ZQStatusList *status);

// Fills o, whose tag is set first so that a Free of the tree finds what
// was hung from it.
bool ReadOperand(const XmlNode &n, ZQFieldValueOrArithStruct *o, int depth, ZQStatusList *status) {
  if (n.name != "operand") return Fail(status, ZQXMLERR_NO_OBJECT, "operand");
  if (depth > kMaxQualifierDepth) return Fail(status, ZQXMLERR_DATA_TYPE, "qualifier too deep");
  uint32_t tag = Number(n.Attribute("tag"));
  if (CarriesFieldId(tag) || tag == ZQLOCAL_VARIABLE) {
    o->tag = tag;
    o->u.fieldId = static_cast<uint32_t>(strtoul(n.text.c_str(), nullptr, 10));
    return true;
  }
  switch (tag) {
    case 0:
      return true;
    case ZQSTAT_HISTORY:
      o->tag = tag;
      o->u.statHistory = {Number(n.Attribute("enum")), Number(n.Attribute("userOrTime"))};
      return true;
    case ZQVALUE: {
      const XmlNode *value = n.Child("value");
      if (!value) return Fail(status, ZQXMLERR_NO_OBJECT, "value");
      o->tag = tag;
      return ReadValue(*value, &o->u.value, status);
    }
    case ZQARITH: {
      const XmlNode *a = n.Child("arithOp");
      if (!a || a->children.size() != 2) return Fail(status, ZQXMLERR_NO_OBJECT, "arithOp");
      o->tag = tag;
      if (!New(&o->u.arithOp, status)) return false;
      ZQArithOpStruct &op = *o->u.arithOp;
      op.operation = Number(a->Attribute("op"));
      return (op.operation == ZQARITH_OP_NEGATE || ReadOperand(*a->children[0], &op.operandLeft, depth + 1, status)) &&
             ReadOperand(*a->children[1], &op.operandRight, depth + 1, status);
    }
    case ZQVALUE_SET: {
      const XmlNode *values = n.Child("values");
      o->tag = tag;
      if (!values) return true;
      ZQValueList &set = o->u.valueSet;
      if (!Items(values->children.size(), &set.items, status)) return false;
      for (const auto &c : values->children) {
        // Counted at once: the Free releases the set's room only when it counts values.
        if (!ReadValue(*c, &set.items[set.numItems++], status)) return false;
      }
      return true;
    }
    case ZQQUERY: {
      const XmlNode *query = n.Child("query");
      if (!query) return Fail(status, ZQXMLERR_NO_OBJECT, "query");
      o->tag = tag;
      if (!New(&o->u.queryValue, status)) return false;
      ZQQueryValueStruct &q = *o->u.queryValue;
      q.valueField = Number(query->Attribute("valueField"));
      q.multiMatchCode = Number(query->Attribute("multiMatch"));
      if (!ReadName(*query, "form", q.schema, sizeof q.schema, status) ||
          !ReadName(*query, "server", q.server, sizeof q.server, status))
        return false;
      const XmlNode *qualifier = query->Child("qualifier");
      if (!qualifier) return true;
      return New(&q.qualifier, status) && ReadQualifierAt(*qualifier, q.qualifier, depth + 1, status);
    }
    default: {
      const XmlNode *c = n.Child("currencyField");
      if (!IsCurrencyField(tag)) return Fail(status, ZQXMLERR_DATA_TYPE, "operand " + std::to_string(tag));
      if (!c) return Fail(status, ZQXMLERR_NO_OBJECT, "currencyField");
      o->tag = tag;
      if (!New(&o->u.currencyField, status)) return false;
      ZQCurrencyPartStruct &part = *o->u.currencyField;
      part.fieldId = Number(c->Attribute("id"));
      part.partTag = Number(c->Attribute("part"));
      std::string code;
      if (!Utf8ToAnsi(c->text, &code) || code.size() >= sizeof part.currencyCode)
        return Fail(status, ZQXMLERR_DATA_TYPE, "currency code");
      memcpy(part.currencyCode, code.c_str(), code.size() + 1);
      return true;
    }
  }
}

bool ReadQualifierAt(const XmlNode &n, ZQQualifierStruct *q, int depth, ZQStatusList *status) {
  if (n.name != "qualifier") return Fail(status, ZQXMLERR_NO_OBJECT, "qualifier");
  if (depth > kMaxQualifierDepth) return Fail(status, ZQXMLERR_DATA_TYPE, "qualifier too deep");
  uint32_t op = Number(n.Attribute("op"));
  switch (op) {
    case ZQCOND_NONE:
      return true;
    case ZQCOND_AND:
    case ZQCOND_OR:
      if (n.children.size() != 2) return Fail(status, ZQXMLERR_NO_OBJECT, "qualifier");
      q->operation = op;
      return New(&q->u.andor.operandLeft, status) &&
             ReadQualifierAt(*n.children[0], q->u.andor.operandLeft, depth + 1, status) &&
             New(&q->u.andor.operandRight, status) &&
             ReadQualifierAt(*n.children[1], q->u.andor.operandRight, depth + 1, status);
    case ZQCOND_NOT:
      if (n.children.size() != 1) return Fail(status, ZQXMLERR_NO_OBJECT, "qualifier");
      q->operation = op;
      return New(&q->u.notQual, status) && ReadQualifierAt(*n.children[0], q->u.notQual, depth + 1, status);
    case ZQCOND_REL_OP: {
      const XmlNode *r = n.Child("relOp");
      if (!r || r->children.size() != 2) return Fail(status, ZQXMLERR_NO_OBJECT, "relOp");
      q->operation = op;
      if (!New(&q->u.relOp, status)) return false;
      q->u.relOp->operation = Number(r->Attribute("op"));
      return ReadOperand(*r->children[0], &q->u.relOp->operandLeft, depth + 1, status) &&
             ReadOperand(*r->children[1], &q->u.relOp->operandRight, depth + 1, status);
    }
    case ZQCOND_FROM_FIELD:
      q->operation = op;
      q->u.fieldId = static_cast<ZQInternalId>(strtoul(n.text.c_str(), nullptr, 10));
      return true;
    default:
      return Fail(status, ZQXMLERR_DATA_TYPE, "qualifier " + std::to_string(op));
  }
}

}  // namespace

bool WriteQualifier(XmlWriter &w, const ZQQualifierStruct *q, ZQStatusList *status) {
  if (!q) return true;
  std::string op = std::to_string(q->operation);
  switch (q->operation) {
    case ZQCOND_NONE:
      w.Element("qualifier", "", {{"op", op}});
      return true;
    case ZQCOND_FROM_FIELD:
      w.Element("qualifier", std::to_string(q->u.fieldId), {{"op", op}});
      return true;
    case ZQCOND_AND:
    case ZQCOND_OR:
      w.Open("qualifier", {{"op", op}});
      if (!q->u.andor.operandLeft || !q->u.andor.operandRight) return Fail(status, ZQXMLERR_DATA_TYPE, "qualifier");
      if (!WriteQualifier(w, q->u.andor.operandLeft, status) || !WriteQualifier(w, q->u.andor.operandRight, status))
        return false;
      break;
    case ZQCOND_NOT:
      w.Open("qualifier", {{"op", op}});
      if (!q->u.notQual) return Fail(status, ZQXMLERR_DATA_TYPE, "qualifier");
      if (!WriteQualifier(w, q->u.notQual, status)) return false;
      break;
    case ZQCOND_REL_OP:
      w.Open("qualifier", {{"op", op}});
      if (!q->u.relOp) return Fail(status, ZQXMLERR_DATA_TYPE, "relOp");
      w.Open("relOp", {{"op", std::to_string(q->u.relOp->operation)}});
      if (!WriteOperand(w, q->u.relOp->operandLeft, status) || !WriteOperand(w, q->u.relOp->operandRight, status))
        return false;
      w.Close("relOp");
      break;
    default:
      return Fail(status, ZQXMLERR_DATA_TYPE, "qualifier " + op);
  }
  w.Close("qualifier");
  return true;
}

bool ReadQualifier(const XmlNode *node, ZQQualifierStruct *qualifier, ZQStatusList *status) {
  if (!qualifier) return true;
  *qualifier = {};
  if (!node || ReadQualifierAt(*node, qualifier, 0, status)) return true;
  FreeZQQualifierStruct(qualifier, FALSE);
  *qualifier = {};
  return false;
}
