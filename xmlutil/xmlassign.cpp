// Assignments in documents (see xmlassign.h).
#include "xmlassign.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "xmlobjects.h"
#include "xmlqual.h"
#include "xmlvalues.h"
#include "zqxmlutil.h"

namespace {

// Deeper than any assignment a person or a program writes, and within the
// nesting the parser allows (each level is two elements).
constexpr int kMaxAssignDepth = 100;

// The most assign elements on one path down from node, node included.
int Depth(const XmlNode &node) {
  int deepest = 0;
  for (const auto &c : node.children) deepest = std::max(deepest, Depth(*c));
  return deepest + (node.name == "assign");
}

// Assignments listed under node (its assign children) into room for them.
bool ReadAssigns(const XmlNode &node, uint32_t *count, ZQAssignStruct **items, ZQStatusList *status);

bool WriteAssigns(XmlWriter &w, uint32_t count, const ZQAssignStruct *items, ZQStatusList *status) {
  for (uint32_t i = 0; i < count; i++)
    if (!WriteAssign(w, items[i], status)) return false;
  return true;
}

// Reads an assignment whose depth was checked.
bool ReadAssignAt(const XmlNode &n, ZQAssignStruct *a, ZQStatusList *status) {
  *a = {};
  if (n.name != "assign") return Fail(status, ZQXMLERR_NO_OBJECT, "assign");
  const std::string *typeText = n.Attribute("type");
  if (!typeText) return Fail(status, ZQXMLERR_NO_OBJECT, "assign type");
  char *end = nullptr;
  uint32_t type = static_cast<uint32_t>(strtoul(typeText->c_str(), &end, 10));
  if (*end || typeText->empty()) return Fail(status, ZQXMLERR_DATA_TYPE, "assign type");
  auto member = [&](const char *name) { return Required(n, name, status); };
  switch (type) {
    case ZQASSIGN_TYPE_NONE:
      return true;
    case ZQASSIGN_TYPE_VALUE: {
      const XmlNode *value = member("value");
      if (!value) return false;
      a->assignType = type;
      return ReadValue(*value, &a->u.value, status);
    }
    case ZQASSIGN_TYPE_FIELD: {
      const XmlNode *field = member("assignField");
      if (!field) return false;
      a->assignType = type;
      return New(&a->u.field, status) && ReadAssignField(*field, a->u.field, status);
    }
    case ZQASSIGN_TYPE_PROCESS:
      if (!member("process")) return false;
      a->assignType = type;
      return ReadOwnedText(n, "process", &a->u.process, status);
    case ZQASSIGN_TYPE_ARITH: {
      const XmlNode *arith = member("arithOp");
      if (!arith) return false;
      if (arith->children.size() != 2) return Fail(status, ZQXMLERR_NO_OBJECT, "arithOp");
      a->assignType = type;
      if (!New(&a->u.arithOp, status)) return false;
      ZQArithOpAssignStruct &op = *a->u.arithOp;
      const std::string *operation = arith->Attribute("op");
      op.operation = operation ? static_cast<uint32_t>(strtoul(operation->c_str(), nullptr, 10)) : 0;
      return ReadAssignAt(*arith->children[0], &op.operandLeft, status) &&
             ReadAssignAt(*arith->children[1], &op.operandRight, status);
    }
    case ZQASSIGN_TYPE_FUNCTION: {
      const XmlNode *function = member("function");
      if (!function) return false;
      a->assignType = type;
      if (!New(&a->u.function, status)) return false;
      const std::string *code = function->Attribute("code");
      a->u.function->functionCode = code ? static_cast<uint32_t>(strtoul(code->c_str(), nullptr, 10)) : 0;
      return ReadAssigns(*function, &a->u.function->numItems, &a->u.function->parameterList, status);
    }
    case ZQASSIGN_TYPE_DDE: {
      const XmlNode *dde = member("dde");
      if (!dde) return false;
      a->assignType = type;
      return New(&a->u.dde, status) && ReadDde(*dde, a->u.dde, status);
    }
    case ZQASSIGN_TYPE_SQL: {
      const XmlNode *sql = member("sql");
      if (!sql) return false;
      a->assignType = type;
      if (!New(&a->u.sql, status)) return false;
      ZQAssignSQLStruct &q = *a->u.sql;
      return ReadName(*sql, "server", q.server, sizeof q.server, status) &&
             ReadOwnedText(*sql, "sqlCommand", &q.sqlCommand, status) &&
             ReadNumber(*sql, "valueIndex", &q.valueIndex, status) &&
             ReadNumber(*sql, "noMatch", &q.noMatchOption, status) &&
             ReadNumber(*sql, "multiMatch", &q.multiMatchOption, status);
    }
    case ZQASSIGN_TYPE_FILTER_API: {
      const XmlNode *api = member("filterApi");
      if (!api) return false;
      a->assignType = type;
      if (!New(&a->u.filterApi, status)) return false;
      ZQAssignFilterApiStruct &f = *a->u.filterApi;
      if (!ReadName(*api, "serviceName", f.serviceName, sizeof f.serviceName, status) ||
          !ReadNumber(*api, "valueIndex", &f.valueIndex, status))
        return false;
      const XmlNode *inputs = api->Child("inputs");
      return !inputs || ReadAssigns(*inputs, &f.numItems, &f.inputValues, status);
    }
    default:
      return Fail(status, ZQXMLERR_DATA_TYPE, "assign type " + *typeText);
  }
}

bool ReadAssigns(const XmlNode &node, uint32_t *count, ZQAssignStruct **items, ZQStatusList *status) {
  size_t n = 0;
  for (const auto &c : node.children) n += c->name == "assign";
  if (!Items(n, items, status)) return false;
  for (const auto &c : node.children)
    // Counted at once: the Free releases the list's room only when it counts items.
    if (c->name == "assign" && !ReadAssignAt(*c, &(*items)[(*count)++], status)) return false;
  return true;
}

}  // namespace

bool WriteAssign(XmlWriter &w, const ZQAssignStruct &a, ZQStatusList *status) {
  std::string type = std::to_string(a.assignType);
  if (a.assignType == ZQASSIGN_TYPE_NONE) {
    w.Element("assign", "", {{"type", type}});
    return true;
  }
  w.Open("assign", {{"type", type}});
  switch (a.assignType) {
    case ZQASSIGN_TYPE_VALUE:
      if (!WriteValue(w, a.u.value, status)) return false;
      break;
    case ZQASSIGN_TYPE_FIELD:
      if (!a.u.field) return Fail(status, ZQXMLERR_DATA_TYPE, "assignField");
      if (!WriteAssignField(w, *a.u.field, status)) return false;
      break;
    case ZQASSIGN_TYPE_PROCESS:
      // An absent command is written empty: the type needs its member.
      if (!WriteName(w, "process", a.u.process ? a.u.process : "", status)) return false;
      break;
    case ZQASSIGN_TYPE_ARITH:
      if (!a.u.arithOp) return Fail(status, ZQXMLERR_DATA_TYPE, "arithOp");
      w.Open("arithOp", {{"op", std::to_string(a.u.arithOp->operation)}});
      if (!WriteAssign(w, a.u.arithOp->operandLeft, status) || !WriteAssign(w, a.u.arithOp->operandRight, status))
        return false;
      w.Close("arithOp");
      break;
    case ZQASSIGN_TYPE_FUNCTION:
      if (!a.u.function) return Fail(status, ZQXMLERR_DATA_TYPE, "function");
      w.Open("function", {{"code", std::to_string(a.u.function->functionCode)}});
      if (!WriteAssigns(w, a.u.function->numItems, a.u.function->parameterList, status)) return false;
      w.Close("function");
      break;
    case ZQASSIGN_TYPE_DDE:
      if (!a.u.dde) return Fail(status, ZQXMLERR_DATA_TYPE, "dde");
      if (!WriteDde(w, *a.u.dde, status)) return false;
      break;
    case ZQASSIGN_TYPE_SQL: {
      if (!a.u.sql) return Fail(status, ZQXMLERR_DATA_TYPE, "sql");
      const ZQAssignSQLStruct &q = *a.u.sql;
      w.Open("sql");
      if (!WriteName(w, "server", q.server, status) || !WriteName(w, "sqlCommand", q.sqlCommand, status)) return false;
      w.Number("valueIndex", q.valueIndex);
      w.Number("noMatch", q.noMatchOption);
      w.Number("multiMatch", q.multiMatchOption);
      w.Close("sql");
      break;
    }
    case ZQASSIGN_TYPE_FILTER_API: {
      if (!a.u.filterApi) return Fail(status, ZQXMLERR_DATA_TYPE, "filterApi");
      const ZQAssignFilterApiStruct &f = *a.u.filterApi;
      w.Open("filterApi");
      if (!WriteName(w, "serviceName", f.serviceName, status)) return false;
      w.Open("inputs");
      if (!WriteAssigns(w, f.numItems, f.inputValues, status)) return false;
      w.Close("inputs");
      w.Number("valueIndex", f.valueIndex);
      w.Close("filterApi");
      break;
    }
    default:
      return Fail(status, ZQXMLERR_DATA_TYPE, "assign type " + type);
  }
  w.Close("assign");
  return true;
}

bool ReadAssign(const XmlNode &node, ZQAssignStruct *assign, ZQStatusList *status) {
  *assign = {};
  // Refused before anything is allocated.
  if (Depth(node) > kMaxAssignDepth) return Fail(status, ZQXMLERR_NO_OBJECT, "assign too deep");
  return ReadAssignAt(node, assign, status);
}

bool WriteAssignField(XmlWriter &w, const ZQAssignFieldStruct &f, ZQStatusList *status) {
  w.Open("assignField", {{"tag", std::to_string(f.tag)}});
  if (!WriteName(w, "server", f.server, status) || !WriteName(w, "form", f.schema, status) ||
      !WriteQualifier(w, &f.qualifier, status))
    return false;
  switch (f.tag) {
    case ZQASSIGN_FIELD_TAG_STAT_HISTORY:
      w.Element("statHistory", "", {{"enum", std::to_string(f.u.statHistory.enumVal)},
                                    {"userOrTime", std::to_string(f.u.statHistory.userOrTime)}});
      break;
    case ZQASSIGN_FIELD_TAG_CURRENCY: {
      const ZQCurrencyPartStruct *c = f.u.currencyField;
      std::string code;
      if (!c || !AnsiToUtf8(c->currencyCode, &code)) return Fail(status, ZQXMLERR_DATA_TYPE, "currencyField");
      w.Element("currencyField", code, {{"id", std::to_string(c->fieldId)}, {"part", std::to_string(c->partTag)}});
      break;
    }
    default:
      w.Number("fieldId", f.u.fieldId);
  }
  w.Number("noMatch", f.noMatchOption);
  w.Number("multiMatch", f.multiMatchOption);
  w.Close("assignField");
  return true;
}

bool ReadAssignField(const XmlNode &n, ZQAssignFieldStruct *f, ZQStatusList *status) {
  const std::string *tag = n.Attribute("tag");
  f->tag = tag ? static_cast<uint32_t>(strtoul(tag->c_str(), nullptr, 10)) : 0;
  if (!ReadName(n, "server", f->server, sizeof f->server, status) ||
      !ReadName(n, "form", f->schema, sizeof f->schema, status) ||
      !ReadNumber(n, "noMatch", &f->noMatchOption, status) ||
      !ReadNumber(n, "multiMatch", &f->multiMatchOption, status))
    return false;
  if (f->tag == ZQASSIGN_FIELD_TAG_STAT_HISTORY) {
    const XmlNode *s = Required(n, "statHistory", status);
    if (!s) return false;
    const std::string *e = s->Attribute("enum"), *u = s->Attribute("userOrTime");
    f->u.statHistory = {e ? static_cast<uint32_t>(strtoul(e->c_str(), nullptr, 10)) : 0,
                        u ? static_cast<uint32_t>(strtoul(u->c_str(), nullptr, 10)) : 0};
  } else if (f->tag == ZQASSIGN_FIELD_TAG_CURRENCY) {
    const XmlNode *c = Required(n, "currencyField", status);
    if (!c || !New(&f->u.currencyField, status)) return false;
    ZQCurrencyPartStruct &part = *f->u.currencyField;
    const std::string *id = c->Attribute("id"), *partTag = c->Attribute("part");
    part.fieldId = id ? static_cast<ZQInternalId>(strtoul(id->c_str(), nullptr, 10)) : 0;
    part.partTag = partTag ? static_cast<uint32_t>(strtoul(partTag->c_str(), nullptr, 10)) : 0;
    std::string code;
    if (!Utf8ToAnsi(c->text, &code) || code.size() >= sizeof part.currencyCode)
      return Fail(status, ZQXMLERR_DATA_TYPE, "currency code");
    memcpy(part.currencyCode, code.c_str(), code.size() + 1);
  } else if (!ReadNumber(n, "fieldId", &f->u.fieldId, status)) {
    return false;
  }
  return ReadQualifier(n.Child("qualifier"), &f->qualifier, status);
}

bool WriteDde(XmlWriter &w, const ZQDDEStruct &d, ZQStatusList *status) {
  w.Open("dde");
  if (!WriteName(w, "serviceName", d.serviceName, status) || !WriteName(w, "topic", d.topic, status) ||
      !WriteName(w, "item", d.item, status))
    return false;
  w.Number("action", d.action);
  if (!WriteName(w, "path", d.pathToProgram, status) || !WriteName(w, "command", d.command, status)) return false;
  w.Close("dde");
  return true;
}

bool ReadDde(const XmlNode &n, ZQDDEStruct *d, ZQStatusList *status) {
  return ReadOwnedText(n, "serviceName", &d->serviceName, status) && ReadOwnedText(n, "topic", &d->topic, status) &&
         ReadOwnedText(n, "item", &d->item, status) && ReadNumber(n, "action", &d->action, status) &&
         ReadOwnedText(n, "path", &d->pathToProgram, status) && ReadOwnedText(n, "command", &d->command, status);
}

bool WriteFieldAssigns(XmlWriter &w, const char *name, const ZQFieldAssignList &list, ZQStatusList *status) {
  w.Open(name);
  for (uint32_t i = 0; i < list.numItems; i++) {
    w.Open("fieldAssign", {{"id", std::to_string(list.items[i].fieldId)}});
    if (!WriteAssign(w, list.items[i].assignment, status)) return false;
    w.Close("fieldAssign");
  }
  w.Close(name);
  return true;
}

bool ReadFieldAssigns(const XmlNode *node, ZQFieldAssignList *list, ZQStatusList *status) {
  if (!node || !Items(node->children.size(), &list->items, status)) return !node;
  for (const auto &c : node->children) {
    // Counted at once: the Free releases the list's room only when it counts items.
    ZQFieldAssignStruct &item = list->items[list->numItems++];
    const std::string *id = c->Attribute("id");
    const XmlNode *assign = c->Child("assign");
    if (!id || !assign) return Fail(status, ZQXMLERR_NO_OBJECT, "fieldAssign");
    item.fieldId = static_cast<ZQInternalId>(strtoul(id->c_str(), nullptr, 10));
    if (!ReadAssign(*assign, &item.assignment, status)) return false;
  }
  return true;
}

bool WritePushFields(XmlWriter &w, const ZQPushFieldsList &list, ZQStatusList *status) {
  w.Open("pushFields");
  for (uint32_t i = 0; i < list.numItems; i++) {
    w.Open("pushField");
    if (!WriteAssignField(w, list.items[i].field, status) || !WriteAssign(w, list.items[i].assign, status))
      return false;
    w.Close("pushField");
  }
  w.Close("pushFields");
  return true;
}

bool ReadPushFields(const XmlNode *node, ZQPushFieldsList *list, ZQStatusList *status) {
  if (!node || !Items(node->children.size(), &list->items, status)) return !node;
  for (const auto &c : node->children) {
    ZQPushFieldsStruct &item = list->items[list->numItems++];
    const XmlNode *field = c->Child("assignField"), *assign = c->Child("assign");
    if (!field || !assign) return Fail(status, ZQXMLERR_NO_OBJECT, field ? "assign" : "assignField");
    if (!ReadAssignField(*field, &item.field, status) || !ReadAssign(*assign, &item.assign, status)) return false;
  }
  return true;
}
