// Fixture statements that give a form's fields and views what labels and
// selection names need: a field's label per view (or common to all), its
// selection names, a view's label and the default view; and of the form
// itself a warning its gets carry, the member forms of a join and the
// default view name. The parts stay
// in wire form; each statement decodes the part, adds to it and codes it
// again.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "state.h"
#include "zqxdrdef.h"

namespace testserver {

namespace {

constexpr uint32_t kPropLabel = 20;
constexpr uint32_t kPropDefaultView = 161;

// Adds a property (its value allocated as decoding allocates) to a list.
void AddProp(ZQPropList *props, uint32_t prop, const ZQValueStruct &value) {
  props->items = static_cast<ZQPropStruct *>(realloc(props->items, (props->numItems + 1) * sizeof(ZQPropStruct)));
  props->items[props->numItems++] = ZQPropStruct{prop, value};
}

ZQValueStruct CharValue(const std::string &text) {
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_CHAR;
  v.u.charVal = strdup(text.c_str());
  return v;
}

// "int:<n>" an integer, any other text a text.
ZQValueStruct ViewPropValue(const std::string &text) {
  if (text.rfind("int:", 0) != 0) return CharValue(text);
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_INTEGER;
  v.u.intVal = static_cast<int32_t>(strtol(text.c_str() + 4, nullptr, 10));
  return v;
}

// Decodes a kept part (empty: the empty record), lets change add to it and
// codes it again.
template <class T>
bool Rewrite(Bytes *kept, bool_t (*routine)(XDR *, T *), const std::function<void(T *)> &change) {
  Bytes empty;
  if (kept->empty()) {
    T none{};
    empty = Code(routine, none);
  }
  Request r(kept->empty() ? empty : *kept);
  T *item = r.Take(routine);
  if (!item) return false;
  change(item);
  *kept = Code(routine, *item);
  return true;
}

std::vector<std::string> Split(const std::string &s, char bar) {
  std::vector<std::string> parts;
  std::istringstream in(s);
  for (std::string part; std::getline(in, part, bar);) parts.push_back(part);
  return parts;
}

}  // namespace

bool State::IsFormStatement(const std::string &word) {
  static const char *const kWords[] = {"label",      "names",   "vuilabel", "vuidefault", "vuiprop",
                                       "formwarn",   "joinforms", "defaultvui", "archive",  "hidden",
                                       "formprop",   "alias"};
  return std::any_of(std::begin(kWords), std::end(kWords), [&](const char *w) { return word == w; });
}

bool State::LoadFormStatement(const std::string &word, std::istream &in, Form *form, Field *field,
                              std::string *why) {
  auto fail = [&](const char *text) { return *why = text, false; };
  uint32_t id = 0;
  std::string rest;
  if (word == "formwarn") return in >> form->def.getWarning ? true : fail("no number");
  if (word == "defaultvui") {
    std::getline(in >> std::ws, form->def.defaultVui);
    return !form->def.defaultVui.empty() || fail("no name");
  }
  if (word == "hidden") return form->def.hidden = true;
  if (word == "formprop") {
    // A number is an integer property, any other text a text one.
    uint32_t prop = 0;
    std::string text;
    if (!(in >> prop)) return fail("no property");
    std::getline(in >> std::ws, text);
    char *end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    ZQValueStruct value = CharValue(text);
    if (!text.empty() && *end == 0) {
      value = ZQValueStruct{};
      value.dataType = ZQDATA_TYPE_INTEGER;
      value.u.intVal = static_cast<int32_t>(n);
    }
    return Rewrite<ZQPropList>(&form->def.props, xdr_ZQPropList, [&](ZQPropList *props) { AddProp(props, prop, value); }) ||
           fail("bad property list");
  }
  if (word == "alias") {
    std::getline(in >> std::ws, form->def.alias);
    if (form->def.alias.empty()) return fail("no alias");
    if (form->def.alias == "-") form->def.alias.clear();
    return form->def.hasAlias = true;
  }
  if (word == "archive") {
    ZQArchiveInfoWire archive{};
    std::string to, from;
    if (!(in >> archive.archiveType >> to)) return fail("no archive type or form");
    archive.enable = 1;
    if (to != "-") snprintf(archive.u.formName, sizeof(ZQNameType), "%s", to.c_str());
    if (in >> from) snprintf(archive.archiveFrom, sizeof(ZQNameType), "%s", from.c_str());
    form->def.archive = Code(xdr_ZQArchiveInfoStruct, archive);
    return true;
  }
  if (word == "joinforms") {
    ZQCompoundSchema join{};
    join.schemaType = ZQSCHEMA_JOIN;
    std::string a, b;
    if (!(in >> a >> b)) return fail("no member forms");
    snprintf(join.u.join.memberA, sizeof(ZQNameType), "%s", a.c_str());
    snprintf(join.u.join.memberB, sizeof(ZQNameType), "%s", b.c_str());
    form->def.kind = Code(xdr_ZQCompoundSchema, join);
    return true;
  }
  if (word != "names" && !(in >> id)) return fail("no id");
  std::getline(in >> std::ws, rest);
  if (word == "label") {
    if (!field) return fail("no field");
    bool ok = Rewrite<ZQDisplayInstanceList>(&field->display, xdr_ZQDisplayInstanceList, [&](ZQDisplayInstanceList *d) {
      if (id == 0) return AddProp(&d->commonProps, kPropLabel, CharValue(rest));
      ZQDisplayInstanceStruct *inst = nullptr;
      for (uint32_t i = 0; i < d->numItems; ++i)
        if (d->items[i].vui == id) inst = &d->items[i];
      if (!inst) {
        d->items = static_cast<ZQDisplayInstanceStruct *>(
            realloc(d->items, (d->numItems + 1) * sizeof(ZQDisplayInstanceStruct)));
        inst = &d->items[d->numItems++];
        *inst = ZQDisplayInstanceStruct{id, {}};
      }
      AddProp(&inst->props, kPropLabel, CharValue(rest));
    });
    return ok || fail("bad display part");
  }
  if (word == "names") {
    if (!field || field->type != ZQDATA_TYPE_ENUM || rest.empty()) return fail("no selection field or names");
    std::vector<std::string> names = Split(rest, '|');
    bool numbered = names[0].find('=') != std::string::npos;
    ZQFieldLimitStruct limit{};
    limit.dataType = ZQDATA_TYPE_ENUM;
    ZQEnumLimitsStruct &e = limit.u.enumLimits;
    e.listStyle = numbered ? ZQENUM_STYLE_CUSTOM : ZQENUM_STYLE_REGULAR;
    std::vector<ZQNameType> regular(names.size());
    std::vector<ZQEnumItemStruct> custom(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      size_t eq = names[i].find('=');
      if (numbered != (eq != std::string::npos)) return fail("numbered and plain names mixed");
      snprintf(regular[i], sizeof(ZQNameType), "%s", names[i].c_str());
      if (numbered) {
        custom[i].itemNumber = static_cast<uint32_t>(strtoul(names[i].c_str(), nullptr, 10));
        snprintf(custom[i].itemName, sizeof(ZQNameType), "%s", names[i].substr(eq + 1).c_str());
      }
    }
    if (numbered) e.u.customList = ZQEnumItemList{static_cast<uint32_t>(custom.size()), custom.data()};
    else e.u.regularList = ZQNameList{static_cast<uint32_t>(regular.size()), regular.data()};
    field->limit = Code(xdr_ZQFieldLimitStruct, limit);
    return true;
  }
  uint32_t prop = 0;
  if (word == "vuiprop") {
    std::istringstream words(rest);
    if (!(words >> prop)) return fail("no property");
    std::getline(words >> std::ws, rest);
  }
  auto v = vuis_.find({form->name, id});
  if (v == vuis_.end()) return fail("no such view");
  bool ok = Rewrite<ZQPropList>(&v->second.props, xdr_ZQPropList, [&](ZQPropList *props) {
    if (word == "vuilabel") return AddProp(props, kPropLabel, CharValue(rest));
    if (word == "vuiprop") return AddProp(props, prop, ViewPropValue(rest));
    ZQValueStruct flag{};
    flag.dataType = ZQDATA_TYPE_ENUM;
    flag.u.enumVal = rest.empty() ? 1 : static_cast<uint32_t>(strtoul(rest.c_str(), nullptr, 10));
    AddProp(props, kPropDefaultView, flag);
  });
  return ok || fail("bad property list");
}

}  // namespace testserver
