// The state's character menus, views (VUIs), support files and server
// files, and the fixture statements that load them. Menus and view parts
// are kept as the wire codes them, as forms are (statedef.cpp): at 8 and 9
// a query menu without its sample names. A query menu expands into one
// value item per entry its qualification selects.
// Support files arrive in chunks joined by continuation and are sent in
// parts of the request's part size; so are server files.
#include <algorithm>
#include <cstring>
#include <functional>
#include <istream>
#include <iterator>

#include "state.h"
#include "statedefparts.h"
#include "zqxdrdef.h"
#include "zqxdrmenu.h"
#include "zqxdrnames.h"
#include "zqxdrtext.h"

namespace testserver {

namespace {

using FileKey = std::tuple<uint32_t, std::string, uint32_t, uint32_t>;

Bytes Unescaped(const std::string &s) {
  Bytes out;
  for (size_t i = 0; i < s.size(); i++) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out.push_back(static_cast<uint8_t>(s[i]));
      continue;
    }
    char c = s[++i];
    if (c == 'n') out.push_back('\n');
    else if (c == 'x' && i + 2 < s.size()) {
      out.push_back(static_cast<uint8_t>(strtoul(s.substr(i + 1, 2).c_str(), nullptr, 16)));
      i += 2;
    } else out.push_back(static_cast<uint8_t>(c));
  }
  return out;
}

Bytes StringBytes(const std::string &text, u_int bound) {
  std::string cut = text.substr(0, bound - 1);
  char *p = const_cast<char *>(cut.c_str());
  return Code([&](XDR *x) { return xdr_StringPointer(x, &p, bound); });
}

// A list menu of the items' bytes.
Bytes ListMenu(const std::vector<Bytes> &items) {
  Bytes b = Word(ZQCHAR_MENU_LIST);
  Append(&b, Word(static_cast<uint32_t>(items.size())));
  for (const Bytes &item : items) Append(&b, item);
  return b;
}

Bytes Names(const std::vector<std::string> &names) {
  Bytes b = Word(static_cast<uint32_t>(names.size()));
  for (const auto &n : names) Append(&b, Counted(reinterpret_cast<const uint8_t *>(n.c_str()), n.size() + 1));
  return b;
}

Bytes Ids(const std::vector<uint32_t> &ids) {
  Bytes b = Word(static_cast<uint32_t>(ids.size()));
  for (uint32_t id : ids) Append(&b, Word(id));
  return b;
}

// A failed call whose reply keeps its members' empty forms.
void FailWith(State::Answer *a, const Bytes &empty, int32_t number, const std::string &text,
              const std::string &appended) {
  Bytes b = empty;
  Append(&b, StatusBytes({{2, number, text, appended}}));
  a->parts.push_back(b);
}

Bytes EmptyMenuReply() {
  Bytes b = Word(0);           // refresh code
  Append(&b, Word(0));         // menu type 0
  Append(&b, Word(0));         // help
  Append(&b, Word(0));         // time
  Append(&b, Name("", sizeof(ZQAccessNameType)));
  Append(&b, Name("", sizeof(ZQAccessNameType)));
  Append(&b, Word(0));         // diary
  Append(&b, EmptyList());     // properties
  return b;
}

// A view's name, locale and type in a get's reply: protocol 7 has a name of
// 31 bytes alone.
Bytes VuiNaming(const std::string &name, const std::string &locale, uint32_t type) {
  if (Protocol() < 8) return Name(name, sizeof(ZQAccessNameType));
  Bytes b = Name(name, sizeof(ZQNameType));
  Append(&b, Name(locale, sizeof(ZQLocaleType)));
  Append(&b, Word(type));
  return b;
}

Bytes EmptyVuiReply() {
  Bytes b = VuiNaming("", "", 0);
  Append(&b, EmptyList());
  Append(&b, Word(0));
  Append(&b, Word(0));
  Append(&b, Name("", sizeof(ZQAccessNameType)));
  Append(&b, Name("", sizeof(ZQAccessNameType)));
  Append(&b, Word(0));
  return b;
}

// A value item's text: the entry id for field 1, else the value's text.
std::string FieldText(const Entry &e, uint32_t id) {
  if (id == 1) return e.id;
  auto it = e.values.find(id);
  return it == e.values.end() ? "" : ValueText(it->second.get());
}

}  // namespace

bool State::IsMenuStatement(const std::string &word) {
  static const char *const kWords[] = {"menu",       "item",        "submenu",  "end",       "querymenu",
                                       "serverfile", "supportfile", "vui",      "failchunk", "emptyfirstpart"};
  return std::any_of(std::begin(kWords), std::end(kWords), [&](const char *w) { return word == w; });
}

bool State::LoadMenuStatement(const std::string &word, std::istream &in, Form *form, std::string *why) {
  auto fail = [&](const char *text) { return *why = text, false; };
  std::string rest;
  if (word == "menu") {
    std::string name;
    std::getline(in >> std::ws, name);
    if (name.empty() || menus_.count(name)) return fail("no name or a second menu of the name");
    building_ = &menus_[name];
    openLists_.assign(1, {});
    openLabels_.clear();
    building_->menu = ListMenu({});
    return true;
  }
  if (word == "item" || word == "submenu" || word == "end") {
    if (!building_ || openLists_.empty()) return fail("outside a menu");
    std::getline(in >> std::ws, rest);
    if (word == "item") {
      size_t eq = rest.find('=');
      if (eq == std::string::npos) return fail("no label=value");
      Bytes item = Name(rest.substr(0, eq), sizeof(ZQNameType));
      Append(&item, Word(ZQMENU_TYPE_VALUE));
      Append(&item, StringBytes(rest.substr(eq + 1), 256));
      openLists_.back().push_back(item);
    } else if (word == "submenu") {
      openLabels_.push_back(rest);
      openLists_.emplace_back();
    } else {
      if (openLists_.size() < 2) return fail("no open submenu");
      Bytes item = Name(openLabels_.back(), sizeof(ZQNameType));
      Append(&item, Word(ZQMENU_TYPE_MENU));
      Append(&item, Word(1));  // present
      Append(&item, ListMenu(openLists_.back()));
      openLists_.pop_back();
      openLabels_.pop_back();
      openLists_.back().push_back(item);
    }
    if (openLists_.size() == 1) building_->menu = ListMenu(openLists_[0]);
    return true;
  }
  if (word == "querymenu") {
    std::string name, schema;
    ZQCharMenuQueryStruct q{};
    if (!(in >> name >> schema >> q.labelField[0] >> q.valueField) || menus_.count(name))
      return fail("bad query menu");
    snprintf(q.schema, sizeof q.schema, "%s", schema.c_str());
    strcpy(q.server, "@");  // the server asked
    Bytes b = Word(ZQCHAR_MENU_QUERY);
    Append(&b, Code(xdr_ZQCharMenuQueryStruct, q));
    menus_[name].menu = b;
    building_ = nullptr;
    return true;
  }
  if (word == "serverfile") {
    std::string name;
    if (!(in >> name)) return fail("no name");
    if (in.get() == ' ') std::getline(in, rest);
    serverFiles_[name] = Unescaped(rest);
    return true;
  }
  if (word == "supportfile") {
    uint32_t type = 0, id2 = 0, fileId = 0;
    std::string object;
    if (!(in >> type >> object >> id2 >> fileId)) return fail("bad support file");
    if (in.get() == ' ') std::getline(in, rest);
    supportFiles_[FileKey{type, object, id2, fileId}] = {Unescaped(rest), 1700000000};
    return true;
  }
  if (word == "vui") {
    uint32_t id = 0;
    if (!form || !(in >> id)) return fail("no form or id");
    Vui &v = vuis_[{form->name, id}];
    std::getline(in >> std::ws, v.name);
    v.timestamp = 1700000000;
    return true;
  }
  if (word == "failchunk") return in >> failChunk_ ? true : fail("no number");
  emptyFirstPart_ = true;
  return true;
}

std::vector<Bytes> State::FileParts(const Bytes &data, uint32_t partSize) const {
  std::vector<Bytes> parts;
  if (emptyFirstPart_) parts.push_back({});
  size_t step = partSize ? partSize : data.size() + 1;
  for (size_t at = 0; at < data.size(); at += step)
    parts.emplace_back(data.begin() + at, data.begin() + std::min(data.size(), at + step));
  if (parts.empty() || (emptyFirstPart_ && parts.size() == 1)) parts.push_back({});
  return parts;
}

// ---- menus ----

bool State::GetCharMenu(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  uint32_t wanted = 0;
  if (!name || !r.Unsigned(&wanted)) return false;
  auto it = menus_.find(*name);
  if (it == menus_.end()) return FailWith(a, EmptyMenuReply(), kBadArgument, "No such menu", *name), true;
  const CharMenu &m = it->second;
  Bytes b = Word(m.refreshCode);
  Append(&b, Part(wanted & 1, m.menu, Word(0)));
  Append(&b, Text(m.help, wanted & 2));
  Append(&b, Word(static_cast<uint32_t>(m.timestamp)));
  Append(&b, Name(m.owner, sizeof(ZQAccessNameType)));
  Append(&b, Name(m.lastChanged, sizeof(ZQAccessNameType)));
  Append(&b, Text(m.diary, wanted & 4));
  Append(&b, Part(wanted & 8, m.props, EmptyList()));
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

namespace {

struct MenuParts {
  uint32_t refreshCode = 0;
  ZQCharMenuStruct *menu = nullptr;
  char **help = nullptr, **owner = nullptr, **diary = nullptr;
  ZQPropList *props = nullptr;
};

// Protocol 7 has the older menu, protocols 8 and 9 send query menus without
// their sample names; a kept menu stays in the form the server plays.
bool_t MenuCoding(XDR *x, ZQCharMenuStruct *m) {
  if (Protocol() < 8) return xdr_ZQCharMenuStructV7(x, m);
  return Protocol() < 10 ? xdr_ZQCharMenuStructV8(x, m) : xdr_ZQCharMenuStruct(x, m);
}

bool TakeMenuParts(Request &r, MenuParts *p) {
  return r.Unsigned(&p->refreshCode) && (p->menu = r.Take(MenuCoding)) && (p->help = r.Text()) &&
         (p->owner = r.Text()) && (p->diary = r.Text()) && (p->props = r.Take(xdr_ZQPropList));
}

void StoreMenuParts(const MenuParts &p, uint32_t mask, const ZQControlPart &c, CharMenu *m) {
  if (mask & 2) m->refreshCode = p.refreshCode;
  if (mask & 4) m->menu = Code(MenuCoding, *p.menu);
  if (mask & 8) m->help = *p.help ? *p.help : "";
  if (mask & 16) m->owner = *p.owner ? *p.owner : "";
  if (mask & 64) m->props = Code(xdr_ZQPropList, *p.props);
  Stamp(&m->timestamp, &m->lastChanged, &m->diary, c, mask & 32 ? *p.diary : nullptr);
}

}  // namespace

bool State::SetCharMenu(Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  uint32_t mask = 0;
  char **newName = name && r.Unsigned(&mask) ? r.FormName() : nullptr;
  MenuParts p;
  if (!newName || !TakeMenuParts(r, &p)) return false;
  auto it = menus_.find(*name);
  if (it == menus_.end()) return a->Fail(kBadArgument, "No such menu", *name), true;
  if ((mask & 1) && menus_.count(*newName)) return a->Fail(kBadArgument, "The new name is taken", *newName), true;
  StoreMenuParts(p, mask, c, &it->second);
  if (mask & 1) {
    CharMenu moved = std::move(it->second);
    menus_.erase(it);
    menus_[*newName] = std::move(moved);
  }
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::CreateCharMenu(Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  MenuParts p;
  if (!name || !TakeMenuParts(r, &p)) return false;
  if (!**name || menus_.count(*name)) return a->Fail(kBadArgument, "The menu exists", *name), true;
  StoreMenuParts(p, ~1u, c, &menus_[*name]);
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::DeleteCharMenu(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  uint32_t option = 0;
  // The delete option and the list's name lists and properties came with
  // protocol 10.
  if (!name || (Protocol() >= 10 && !r.Unsigned(&option))) return false;
  if (!menus_.erase(*name)) return a->Fail(kBadArgument, "No such menu", *name), true;
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::GetListCharMenu(Request &r, const ZQControlPart &, Answer *a) {
  int32_t since = 0;
  if (!r.Int(&since) ||
      (Protocol() >= 10 && (!r.Take(xdr_ZQNameList) || !r.Take(xdr_ZQNameList) || !r.Take(xdr_ZQPropList))))
    return false;
  std::vector<std::string> names;
  for (const auto &[n, m] : menus_) names.push_back(n);
  Bytes b = Names(names);
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

// One value item per selected entry: the label fields' texts joined by a
// blank, the value field's text as the value. Each request is logged as
// "55 query <form> <server>" with the server the query names.
bool State::ExpandQueryMenu(Request &r, const ZQControlPart &, Answer *a) {
  // Sample names travel from protocol 10 on.
  ZQCharMenuQueryStruct *q = r.Take(Protocol() >= 10  ? xdr_ZQCharMenuQueryStruct
                                    : Protocol() >= 8 ? xdr_ZQCharMenuQueryStructV8
                                                      : xdr_ZQCharMenuQueryStructV7);
  if (!q) return false;
  Log("55 query " + std::string(q->schema) + " " + q->server);
  Form *f = FindForm(q->schema);
  if (!f) return FailWith(a, Word(0), kNoSuchForm, "The form does not exist", q->schema), true;
  std::vector<const Entry *> entries;
  EvalError err{};
  if (!Select(*f, q->qualifier, ZQSortList{}, &entries, &err))
    return FailWith(a, Word(0), err.number, err.text, ""), true;
  std::vector<Bytes> items;
  for (const Entry *e : entries) {
    std::string label;
    for (uint32_t id : q->labelField)
      if (id) label += (label.empty() ? "" : " ") + FieldText(*e, id);
    Bytes item = Name(label, sizeof(ZQNameType));
    Append(&item, Word(ZQMENU_TYPE_VALUE));
    Append(&item, StringBytes(FieldText(*e, q->valueField), 256));
    items.push_back(item);
  }
  Bytes b = ListMenu(items);
  b.erase(b.begin(), b.begin() + 4);  // the items without the menu type
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::GetMultipleCharMenus(Request &r, const ZQControlPart &, Answer *a) {
  ZQNameList *asked = r.Take(xdr_ZQNameList);
  uint32_t wanted = 0;
  int32_t since = 0;
  if (!asked || !r.Unsigned(&wanted) || !r.Int(&since)) return false;
  std::vector<std::string> names;
  for (uint32_t i = 0; i < asked->numItems; i++) names.push_back(asked->items[i]);
  if (names.empty())
    for (const auto &[n, m] : menus_) names.push_back(n);
  std::vector<const CharMenu *> menus;
  for (const auto &n : names) {
    auto it = menus_.find(n);
    menus.push_back(it == menus_.end() ? nullptr : &it->second);
  }
  static const CharMenu kNone;
  auto list = [&](uint32_t bit, const std::function<Bytes(size_t, const CharMenu &)> &item) {
    ++a->lists;
    if (!(wanted & bit)) return Word(0);
    Bytes b = Word(static_cast<uint32_t>(menus.size()));
    for (size_t i = 0; i < menus.size(); i++) Append(&b, item(i, menus[i] ? *menus[i] : kNone));
    return b;
  };
  Bytes b = list(1, [&](size_t i, const CharMenu &) { return Word(menus[i] ? 1 : 0); });
  Append(&b, list(2, [&](size_t i, const CharMenu &) { return Name(menus[i] ? names[i] : "", sizeof(ZQNameType)); }));
  Append(&b, list(4, [](size_t, const CharMenu &m) { return Word(m.refreshCode); }));
  Append(&b, list(8, [](size_t, const CharMenu &m) { return m.menu.empty() ? Word(0) : m.menu; }));
  Append(&b, list(16, [](size_t, const CharMenu &m) { return Text(m.help, true); }));
  Append(&b, list(32, [](size_t, const CharMenu &m) { return Word(static_cast<uint32_t>(m.timestamp)); }));
  Append(&b, list(64, [](size_t, const CharMenu &m) { return Name(m.owner, sizeof(ZQAccessNameType)); }));
  Append(&b, list(128, [](size_t, const CharMenu &m) { return Name(m.lastChanged, sizeof(ZQAccessNameType)); }));
  Append(&b, list(256, [](size_t, const CharMenu &m) { return Text(m.diary, true); }));
  Append(&b, list(512, [](size_t, const CharMenu &m) { return m.props.empty() ? EmptyList() : m.props; }));
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::GetServerFile(Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.Text();
  if (!name) return false;
  auto it = serverFiles_.find(*name ? *name : "");
  if (it == serverFiles_.end()) return FailWith(a, Word(0), kBadArgument, "No such file", *name), true;
  for (const Bytes &part : FileParts(it->second, c.partSize)) {
    Bytes b = Counted(part.data(), part.size());
    Append(&b, StatusBytes({}));
    a->parts.push_back(b);
  }
  return true;
}

// ---- views ----

bool State::GetVUI(Request &r, const ZQControlPart &, Answer *a) {
  char **schema = r.FormName();
  uint32_t id = 0, wanted = 0;
  if (!schema || !r.Unsigned(&id) || !r.Unsigned(&wanted)) return false;
  auto it = vuis_.find({*schema, id});
  if (it == vuis_.end()) return FailWith(a, EmptyVuiReply(), kBadArgument, "No such view", *schema), true;
  const Vui &v = it->second;
  Bytes b = VuiNaming(v.name, v.locale, v.type);
  Append(&b, Part(wanted & 1, v.props, EmptyList()));
  Append(&b, Text(v.help, wanted & 2));
  Append(&b, Word(static_cast<uint32_t>(v.timestamp)));
  Append(&b, Name(v.owner, sizeof(ZQAccessNameType)));
  Append(&b, Name(v.lastChanged, sizeof(ZQAccessNameType)));
  Append(&b, Text(v.diary, wanted & 4));
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

namespace {

struct VuiParts {
  char **name = nullptr, **locale = nullptr;
  uint32_t type = 0;
  ZQPropList *props = nullptr;
  char **help = nullptr, **owner = nullptr, **diary = nullptr;
};

// The name, locale and type; protocol 7 sends the name alone.
bool TakeVuiNaming(Request &r, VuiParts *p) {
  static char *const kNone = nullptr;
  if (!(p->name = r.FormName())) return false;
  if (Protocol() < 8) {
    p->locale = const_cast<char **>(&kNone);
    return true;
  }
  return (p->locale = r.Text()) && r.Unsigned(&p->type);
}

// The members after the change mask (set) or the type (create).
bool TakeVuiTail(Request &r, VuiParts *p) {
  return (p->props = r.Take(xdr_ZQPropList)) && (p->help = r.Text()) && (p->owner = r.Text()) &&
         (p->diary = r.Text());
}

void StoreVuiParts(const VuiParts &p, uint32_t mask, const ZQControlPart &c, Vui *v) {
  if (mask & 1) v->name = *p.name ? *p.name : "";
  if (mask & 2) v->props = Code(xdr_ZQPropList, *p.props);
  if (mask & 4) v->help = *p.help ? *p.help : "";
  if (mask & 8) v->owner = *p.owner ? *p.owner : "";
  if (mask & 32) v->locale = *p.locale ? *p.locale : "";
  if (mask & 64) v->type = p.type;
  Stamp(&v->timestamp, &v->lastChanged, &v->diary, c, mask & 16 ? *p.diary : nullptr);
}

}  // namespace

bool State::SetVUI(Request &r, const ZQControlPart &c, Answer *a) {
  char **schema = r.FormName();
  uint32_t id = 0, mask = 0;
  VuiParts p;
  if (!schema || !r.Unsigned(&id) || !TakeVuiNaming(r, &p) || !r.Unsigned(&mask) || !TakeVuiTail(r, &p))
    return false;
  auto it = vuis_.find({*schema, id});
  // The server's own message for a view it does not have, so that clients
  // can fall back to creating it.
  if (it == vuis_.end()) return a->Fail(kNoSuchView, "No such view", *schema), true;
  StoreVuiParts(p, mask, c, &it->second);
  a->parts.push_back(StatusBytes({}));
  return true;
}

// Id 0 asks for the next free id of the form.
bool State::CreateVUI(Request &r, const ZQControlPart &c, Answer *a) {
  char **schema = r.FormName();
  uint32_t id = 0;
  VuiParts p;
  if (!schema || !r.Unsigned(&id) || !TakeVuiNaming(r, &p) || !TakeVuiTail(r, &p))
    return false;
  if (!FindForm(*schema)) return FailWith(a, Word(0), kNoSuchForm, "The form does not exist", *schema), true;
  if (id == 0)
    for (id = 536870913; vuis_.count({*schema, id}); id++) {
    }
  if (vuis_.count({*schema, id})) return FailWith(a, Word(0), kBadArgument, "The view exists", *schema), true;
  StoreVuiParts(p, ~0u, c, &vuis_[{*schema, id}]);
  Bytes b = Word(id);
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::DeleteVUI(Request &r, const ZQControlPart &, Answer *a) {
  char **schema = r.FormName();
  uint32_t id = 0;
  if (!schema || !r.Unsigned(&id)) return false;
  if (!vuis_.erase({*schema, id})) return a->Fail(kBadArgument, "No such view", *schema), true;
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::GetListVUI(Request &r, const ZQControlPart &, Answer *a) {
  char **schema = r.FormName();
  int32_t since = 0;
  if (!schema || !r.Int(&since)) return false;
  std::vector<uint32_t> ids;
  for (const auto &[key, v] : vuis_)
    if (!**schema || key.first == *schema) ids.push_back(key.second);
  Bytes b = Ids(ids);
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

// One entry per asked id (every view of the form when none is asked).
// Below protocol 10 the request names forms alone: every view of each.
bool State::GetMultipleVUIs(Request &r, const ZQControlPart &, Answer *a) {
  std::vector<std::pair<std::string, uint32_t>> keys;
  uint32_t wanted = 0;
  int32_t since = 0;
  if (Protocol() < 10) {
    ZQNameList *forms = r.Take(xdr_ZQNameList);
    if (!forms || !r.Unsigned(&wanted) || !r.Int(&since)) return false;
    for (uint32_t i = 0; i < forms->numItems; i++)
      for (const auto &[key, v] : vuis_)
        if (key.first == forms->items[i]) keys.push_back(key);
  } else {
    char **schema = r.FormName();
    ZQInternalIdList *asked = schema ? r.Take(xdr_ZQInternalIdList) : nullptr;
    if (!asked || !r.Unsigned(&wanted) || !r.Int(&since)) return false;
    for (uint32_t i = 0; i < asked->numItems; i++) keys.push_back({*schema, asked->items[i]});
    if (keys.empty())
      for (const auto &[key, v] : vuis_)
        if (key.first == *schema) keys.push_back(key);
  }
  std::vector<uint32_t> ids;
  std::vector<const Vui *> vuis;
  for (const auto &key : keys) {
    auto it = vuis_.find(key);
    ids.push_back(key.second);
    vuis.push_back(it == vuis_.end() ? nullptr : &it->second);
  }
  static const Vui kNone;
  auto list = [&](uint32_t bit, const std::function<Bytes(size_t, const Vui &)> &item) {
    ++a->lists;
    if (!(wanted & bit)) return Word(0);
    Bytes b = Word(static_cast<uint32_t>(vuis.size()));
    for (size_t i = 0; i < vuis.size(); i++) Append(&b, item(i, vuis[i] ? *vuis[i] : kNone));
    return b;
  };
  Bytes b = list(1024, [&](size_t i, const Vui &) { return Word(vuis[i] ? 1 : 0); });
  Append(&b, list(1, [&](size_t i, const Vui &) { return Word(ids[i]); }));
  Append(&b, list(2, [](size_t, const Vui &v) { return Name(v.name, sizeof(ZQNameType)); }));
  Append(&b, list(4, [](size_t, const Vui &v) { return Name(v.locale, sizeof(ZQLocaleType)); }));
  Append(&b, list(8, [](size_t, const Vui &v) { return Word(v.type); }));
  Append(&b, list(16, [](size_t, const Vui &v) { return v.props.empty() ? EmptyList() : v.props; }));
  Append(&b, list(32, [](size_t, const Vui &v) { return Text(v.help, true); }));
  Append(&b, list(64, [](size_t, const Vui &v) { return Word(static_cast<uint32_t>(v.timestamp)); }));
  Append(&b, list(128, [](size_t, const Vui &v) { return Name(v.owner, sizeof(ZQAccessNameType)); }));
  Append(&b, list(256, [](size_t, const Vui &v) { return Name(v.lastChanged, sizeof(ZQAccessNameType)); }));
  Append(&b, list(512, [](size_t, const Vui &v) { return Text(v.diary, true); }));
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

// ---- support files ----

namespace {

bool TakeFileKey(Request &r, FileKey *key, bool withFileId) {
  uint32_t type = 0, id2 = 0, fileId = 0;
  char **name = r.Unsigned(&type) ? r.FormName() : nullptr;
  if (!name || !r.Unsigned(&id2) || (withFileId && !r.Unsigned(&fileId))) return false;
  *key = {type, *name ? *name : "", id2, fileId};
  return true;
}

}  // namespace

// Without contents wanted, one part with the time alone.
bool State::GetSupportFile(Request &r, const ZQControlPart &c, Answer *a) {
  FileKey key;
  uint32_t contentsWanted = 0;
  if (!TakeFileKey(r, &key, true) || !r.Unsigned(&contentsWanted)) return false;
  Log("68 " + std::to_string(std::get<0>(key)) + " " + std::get<1>(key) + " " + std::to_string(std::get<3>(key)) +
      (contentsWanted ? " contents" : " time"));
  auto it = supportFiles_.find(key);
  if (it == supportFiles_.end()) {
    Bytes empty = Word(0);
    Append(&empty, Word(0));
    return FailWith(a, empty, kBadArgument, "No such support file", std::get<1>(key)), true;
  }
  std::vector<Bytes> parts = contentsWanted ? FileParts(it->second.data, c.partSize) : std::vector<Bytes>{{}};
  for (const Bytes &part : parts) {
    Bytes b = Word(static_cast<uint32_t>(it->second.timestamp));
    Append(&b, Counted(part.data(), part.size()));
    Append(&b, StatusBytes({}));
    a->parts.push_back(b);
  }
  return true;
}

// Chunks are joined by the continuation each reply hands out; the file is
// kept, with the time, when the last chunk arrives. The chunk failchunk
// names is refused, the upload going on.
bool State::SetSupportFile(Request &r, const ZQControlPart &c, Answer *a) {
  FileKey key;
  ZQCountedText *chunk = TakeFileKey(r, &key, true) ? r.Take(xdr_ZQCountedText) : nullptr;
  if (!chunk) return false;
  Upload up{key, {}, 0};
  if (c.continuation) {
    auto it = uploads_.find(c.continuation);
    if (it == uploads_.end() || c.cacheId != cacheId_)
      return a->Fail(kBadContinuation, "No upload under way with this continuation", std::to_string(c.continuation)),
             true;
    up = std::move(it->second);
    uploads_.erase(it);
  }
  if (chunk->text) up.data.insert(up.data.end(), chunk->text, chunk->text + chunk->length);
  up.chunks++;
  Messages m;
  if (up.chunks == failChunk_) m.push_back({2, kBadArgument, "The chunk is refused", std::to_string(up.chunks)});
  if (c.lastPart) {
    supportFiles_[up.key] = {up.data, static_cast<int32_t>(time(nullptr))};
  } else {
    a->continuation = ++lastContinuation_;
    uploads_[a->continuation] = std::move(up);
  }
  a->parts.push_back(StatusBytes(m));
  return true;
}

bool State::DeleteSupportFile(Request &r, const ZQControlPart &, Answer *a) {
  FileKey key;
  if (!TakeFileKey(r, &key, true)) return false;
  if (!supportFiles_.erase(key)) return a->Fail(kBadArgument, "No such support file", std::get<1>(key)), true;
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::GetListSupportFile(Request &r, const ZQControlPart &, Answer *a) {
  FileKey key;
  int32_t since = 0;
  if (!TakeFileKey(r, &key, false) || !r.Int(&since)) return false;
  std::vector<uint32_t> ids;
  for (const auto &[k, f] : supportFiles_)
    if (std::get<0>(k) == std::get<0>(key) && std::get<1>(k) == std::get<1>(key) && std::get<2>(k) == std::get<2>(key))
      ids.push_back(std::get<3>(k));
  Bytes b = Ids(ids);
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

}  // namespace testserver
