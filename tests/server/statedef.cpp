// The state's form and field definitions: get, set, create and delete a
// form or a field, list forms and field ids, get several forms or fields,
// and the
// name list of procedure 60 (the form names that start with the name).
// Parts are kept as the wire codes them: a get sends a kept part only when
// its wanted bit is set (the empty part otherwise), a set replaces only the
// parts whose change bit is set. Every change stamps the time and the
// caller's user and appends the diary text it brings. Parts are kept in
// the protocol-10 form; below protocol 10 requests and replies take the
// protocol-8 forms: no related forms, archive settings or trailing word,
// indexes without names, table limits without sample names, no property
// list in the list request. Protocol 7 has its own forms besides: form
// kinds, mappings and limits of that protocol (a part it cannot carry goes
// empty), names of 31 bytes in replies, no default view, no field ids in
// the form list request, no time in the request for several fields.
#include <cstdio>
#include <ctime>
#include <functional>

#include "state.h"
#include "statedefparts.h"
#include "zqxdrdef.h"
#include "zqxdrentlist.h"
#include "zqxdrnames.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {

bool Older() { return Protocol() < 10; }
bool Seventh() { return Protocol() < 8; }

// A kept part in the form of the protocol played (its coder played); empty
// when that form cannot carry it.
template <class T>
Bytes InForm(const Bytes &kept, bool_t (*newest)(XDR *, T *), bool_t (*played)(XDR *, T *)) {
  if (played == newest || kept.empty()) return kept;
  T item{};
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(const_cast<uint8_t *>(kept.data())), static_cast<u_int>(kept.size()),
                XDR_DECODE);
  bool ok = newest(&x, &item);
  xdr_destroy(&x);
  ok = ok && xdr_sizeof(reinterpret_cast<xdrproc_t>(played), &item) > 0;
  Bytes b = ok ? Code(played, item) : Bytes{};
  xdr_free(reinterpret_cast<xdrproc_t>(newest), reinterpret_cast<char *>(&item));
  return b;
}
auto KindCoding() { return Seventh() ? xdr_ZQCompoundSchemaV7 : xdr_ZQCompoundSchema; }
auto MappingCoding() {
  return Seventh() ? xdr_ZQFieldMappingStructV7 : Older() ? xdr_ZQFieldMappingStructV8 : xdr_ZQFieldMappingStruct;
}
auto LimitCoding() {
  return Seventh() ? xdr_ZQFieldLimitStructV7 : Older() ? xdr_ZQFieldLimitStructV8 : xdr_ZQFieldLimitStruct;
}
Bytes Kind(const Bytes &kept) { return InForm(kept, xdr_ZQCompoundSchema, KindCoding()); }
Bytes Indexes(const Bytes &kept) {
  return InForm(kept, xdr_ZQIndexList, Older() ? xdr_ZQIndexListV7 : xdr_ZQIndexList);
}
Bytes Mapping(const Bytes &kept) { return InForm(kept, xdr_ZQFieldMappingStruct, MappingCoding()); }
Bytes Limit(const Bytes &kept) { return InForm(kept, xdr_ZQFieldLimitStruct, LimitCoding()); }
// The bytes of a form or field name in a reply.
size_t NameBytes() { return Seventh() ? sizeof(ZQAccessNameType) : sizeof(ZQNameType); }

Bytes EmptyArchive() {
  ZQArchiveInfoWire a{};
  return Code(xdr_ZQArchiveInfoStruct, a);
}

Bytes EmptyDisplay() {
  Bytes b = Word(0);
  Append(&b, Word(0));
  return b;
}

void NoForm(State::Answer *a, const char *name) { a->Fail(kNoSuchForm, "The form does not exist", name ? name : ""); }
void NoField(State::Answer *a, uint32_t id) {
  a->Fail(kNoSuchField, "The field does not exist", std::to_string(id));
}

// The members of set and create after the names, decoded in wire order.
struct SchemaParts {
  ZQCompoundSchema *kind = nullptr;
  ZQPermissionList *permissions = nullptr;
  ZQInternalIdList *subAdmins = nullptr;
  ZQEntryListFieldList *listFields = nullptr;
  ZQSortList *sortList = nullptr;
  ZQIndexList *indexes = nullptr;
  ZQArchiveInfoWire *archive = nullptr;
  char **defaultVui = nullptr, **help = nullptr, **owner = nullptr, **diary = nullptr;
  ZQPropList *props = nullptr;
};

bool_t OptionalIds(XDR *xdrs, ZQInternalIdList **ids) {
  return xdr_pointer(xdrs, reinterpret_cast<char **>(ids), sizeof(ZQInternalIdList),
                     reinterpret_cast<xdrproc_t>(xdr_ZQInternalIdList));
}

bool TakeSchemaParts(Request &r, SchemaParts *p) {
  bool older = Older();
  return (p->kind = r.Take(KindCoding())) &&
         (older || r.Take(xdr_ZQRelatedSchemaList)) && (p->permissions = r.Take(xdr_ZQPermissionList)) &&
         (p->subAdmins = r.Take(xdr_ZQInternalIdList)) && (p->listFields = r.Take(xdr_ZQEntryListFieldList)) &&
         (p->sortList = r.Take(xdr_ZQSortList)) &&
         (p->indexes = r.Take(older ? xdr_ZQIndexListV7 : xdr_ZQIndexList)) &&
         (older || (p->archive = r.Take(xdr_ZQArchiveInfoStruct))) && (Seventh() || (p->defaultVui = r.FormName())) &&
         (p->help = r.Text()) && (p->owner = r.Text()) && (p->diary = r.Text()) &&
         (p->props = r.Take(xdr_ZQPropList));
}

// Stores the parts whose bit is set; create sets every bit.
void StoreSchemaParts(const SchemaParts &p, uint32_t mask, SchemaDef *d) {
  if (mask & 2) d->kind = Code(xdr_ZQCompoundSchema, *p.kind);
  if (mask & 4) d->permissions = Code(xdr_ZQPermissionList, *p.permissions);
  if (mask & 8) d->subAdmins = Code(xdr_ZQInternalIdList, *p.subAdmins);
  if (mask & 16) d->listFields = Code(xdr_ZQEntryListFieldList, *p.listFields);
  if (mask & 32) d->sortList = Code(xdr_ZQSortList, *p.sortList);
  if (mask & 64) d->indexes = Code(xdr_ZQIndexList, *p.indexes);
  if (mask & 128) d->help = *p.help ? *p.help : "";
  if (mask & 256) d->owner = *p.owner ? *p.owner : "";
  if (mask & 1024) d->props = Code(xdr_ZQPropList, *p.props);
  if ((mask & 2048) && p.defaultVui) d->defaultVui = *p.defaultVui ? *p.defaultVui : "";
  if ((mask & 4096) && p.archive) d->archive = Code(xdr_ZQArchiveInfoStruct, *p.archive);
}

struct FieldParts {
  ZQFieldMappingStruct *mapping = nullptr;
  uint32_t option = 0, createMode = 0;
  ZQValueStruct *defaultValue = nullptr;
  ZQPermissionList *permissions = nullptr;
  ZQFieldLimitStruct *limit = nullptr;
  ZQDisplayInstanceList *display = nullptr;
  char **help = nullptr, **owner = nullptr, **diary = nullptr;
};

// From the option on; the mapping comes before it.
bool TakeFieldParts(Request &r, FieldParts *p) {
  return r.Unsigned(&p->option) && r.Unsigned(&p->createMode) && (p->defaultValue = r.Take(xdr_ZQValueStruct)) &&
         (p->permissions = r.Take(xdr_ZQPermissionList)) &&
         (p->limit = r.Take(LimitCoding())) &&
         (p->display = r.Take(xdr_ZQDisplayInstanceList)) && (p->help = r.Text()) && (p->owner = r.Text()) &&
         (p->diary = r.Text());
}

void StoreFieldParts(const FieldParts &p, uint32_t mask, Field *f) {
  if (mask & 2) f->option = p.option;
  if (mask & 4) f->createMode = p.createMode;
  if (mask & 8) f->defaultValue = Code(xdr_ZQValueStruct, *p.defaultValue);
  if (mask & 16) f->permissions = Code(xdr_ZQPermissionList, *p.permissions);
  if (mask & 32) f->limit = Code(xdr_ZQFieldLimitStruct, *p.limit);
  if (mask & 64) f->display = Code(xdr_ZQDisplayInstanceList, *p.display);
  if (mask & 128) f->help = *p.help ? *p.help : "";
  if (mask & 256) f->owner = *p.owner ? *p.owner : "";
  if ((mask & 1024) && p.mapping) f->mapping = Code(xdr_ZQFieldMappingStruct, *p.mapping);
}

Bytes FieldReply(const Field &f, uint32_t wanted) {
  Bytes b = Name(f.name, NameBytes());
  Append(&b, Part(wanted & 1, Mapping(f.mapping), Word(1)));
  Append(&b, Word(f.type));
  Append(&b, Word(f.option));
  Append(&b, Word(f.createMode));
  Append(&b, Part(wanted & 2, f.defaultValue, Word(0)));
  Append(&b, Part(wanted & 4, f.permissions, EmptyList()));
  Append(&b, Part(wanted & 8, Limit(f.limit), Word(0)));
  Append(&b, Part(wanted & 16, f.display, EmptyDisplay()));
  Append(&b, Text(f.help, wanted & 32));
  Append(&b, Word(static_cast<uint32_t>(f.timestamp)));
  Append(&b, Name(f.owner, sizeof(ZQAccessNameType)));
  Append(&b, Name(f.lastChanged, sizeof(ZQAccessNameType)));
  Append(&b, Text(f.diary, wanted & 64));
  return b;
}

}  // namespace

bool State::GetSchema(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  uint32_t wanted = 0;
  if (!name || !r.Unsigned(&wanted)) return false;
  Form *f = FindForm(*name);
  // A missing form still gets every member, empty, before its error.
  static const SchemaDef kNone;
  const SchemaDef &d = f ? f->def : kNone;
  Bytes b = Part(wanted & 1, Kind(d.kind), Word(1));
  if (!Older()) Append(&b, EmptyList());  // related forms
  Append(&b, Part(wanted & 2, d.permissions, EmptyList()));
  Append(&b, Part(wanted & 4, d.subAdmins, EmptyList()));
  Append(&b, Part(wanted & 8, d.listFields, EmptyList()));
  Append(&b, Part(wanted & 16, d.sortList, EmptyList()));
  Append(&b, Part(wanted & 32, Indexes(d.indexes), EmptyList()));
  if (!Older()) Append(&b, Part(wanted & 512, d.archive, EmptyArchive()));
  if (!Seventh()) Append(&b, Name(d.defaultVui, sizeof(ZQNameType)));
  Append(&b, Text(d.help, wanted & 64));
  Append(&b, Word(static_cast<uint32_t>(d.timestamp)));
  Append(&b, Name(d.owner, sizeof(ZQAccessNameType)));
  Append(&b, Name(d.lastChanged, sizeof(ZQAccessNameType)));
  Append(&b, Text(d.diary, wanted & 128));
  Append(&b, Part(wanted & 256, d.props, EmptyList()));
  if (!f) Append(&b, StatusBytes({{2, kNoSuchForm, "The form does not exist", *name}}));
  else if (d.getWarning) Append(&b, StatusBytes({{1, d.getWarning, "Warning of the form", ""}}));
  else Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::SetSchema(Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  uint32_t mask = 0, further = 0;
  char **newName = name && r.Unsigned(&mask) ? r.FormName() : nullptr;
  SchemaParts p;
  if (!newName || !TakeSchemaParts(r, &p) || !(Older() || r.Unsigned(&further))) return false;
  auto it = forms_.find(*name);
  if (it == forms_.end()) return NoForm(a, *name), true;
  if ((mask & 1) && forms_.count(*newName)) return a->Fail(kBadArgument, "The new name is taken", *newName), true;
  StoreSchemaParts(p, mask, &it->second.def);
  Stamp(&it->second.def.timestamp, &it->second.def.lastChanged, &it->second.def.diary, c,
        mask & 512 ? *p.diary : nullptr);
  if (mask & 1) {
    Form moved = std::move(it->second);
    forms_.erase(it);
    moved.name = *newName;
    forms_[moved.name] = std::move(moved);
  }
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::CreateSchema(Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  SchemaParts p;
  if (!name || !TakeSchemaParts(r, &p)) return false;
  if (!**name || forms_.count(*name)) return a->Fail(kBadArgument, "The form exists", *name), true;
  Form &f = forms_[*name];
  f.name = *name;
  StoreSchemaParts(p, ~1u, &f.def);
  Stamp(&f.def.timestamp, &f.def.lastChanged, &f.def.diary, c, *p.diary);
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::DeleteSchema(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  uint32_t option = 0;
  if (!name || !r.Unsigned(&option)) return false;
  if (!forms_.erase(*name)) return NoForm(a, *name), true;
  a->parts.push_back(StatusBytes({}));
  return true;
}

uint32_t FormKind(const SchemaDef &def) {
  return def.kind.size() >= 4 ? (uint32_t(def.kind[0]) << 24 | uint32_t(def.kind[1]) << 16 |
                                 uint32_t(def.kind[2]) << 8 | def.kind[3])
                              : 1;
}

bool FormOfListType(const SchemaDef &def, uint32_t type) {
  uint32_t kind = type & ~1024u;
  return (!kind || FormKind(def) == kind) && (!def.hidden || (type & 1024));
}

bool State::GetListSchema(Request &r, const ZQControlPart &, Answer *a) {
  int32_t since = 0;
  uint32_t type = 0;
  char **name = r.Int(&since) ? r.FormName() : nullptr;
  // Protocol 7 asks no field ids.
  static ZQInternalIdList kNoIds{};
  ZQInternalIdList *ids = &kNoIds;
  if (!name || !r.Unsigned(&type) || !(Seventh() || (ids = r.Take(xdr_ZQInternalIdList))) ||
      !(Older() || r.Take(xdr_ZQPropList)))
    return false;
  // Field ids asked: only the forms that hold every one of them.
  auto holdsAll = [ids](const Form &f) {
    for (uint32_t i = 0; i < ids->numItems; i++)
      if (!f.fields.count(ids->items[i])) return false;
    return true;
  };
  Log("11 type " + std::to_string(type));
  std::vector<std::string> names;
  for (const auto &[n, f] : forms_)
    if (holdsAll(f) && FormOfListType(f.def, type)) names.push_back(n);
  // Protocol 7 answers names of 31 bytes, later ones counted texts.
  Bytes b = Word(static_cast<uint32_t>(names.size()));
  for (const std::string &n : names)
    Append(&b, Seventh() ? Name(n, sizeof(ZQAccessNameType))
                         : Counted(reinterpret_cast<const uint8_t *>(n.c_str()), n.size() + 1));
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

// One entry per asked form (every form when none is asked), as for fields.
bool State::GetMultipleSchemas(Request &r, const ZQControlPart &, Answer *a) {
  ZQNameList *asked = r.Take(xdr_ZQNameList);
  uint32_t wanted = 0;
  int32_t since = 0;
  if (!asked || !r.Unsigned(&wanted) || !r.Int(&since) || !r.Take(xdr_ZQUnsignedIntList) || !r.Take(OptionalIds))
    return false;
  std::vector<const Form *> forms;
  std::vector<std::string> names;
  for (uint32_t i = 0; i < asked->numItems; i++) {
    names.push_back(asked->items[i]);
    forms.push_back(FindForm(asked->items[i]));
  }
  if (names.empty())
    for (const auto &[n, f] : forms_) names.push_back(n), forms.push_back(&f);
  uint32_t n = static_cast<uint32_t>(forms.size());
  static const Form kNone;
  auto list = [&](uint32_t bit, const std::function<Bytes(const Form &)> &item) {
    ++a->lists;
    if (bit && !(wanted & bit)) return Word(0);
    Bytes b = Word(n);
    for (const Form *fp : forms) Append(&b, item(fp ? *fp : kNone));
    return b;
  };
  Bytes b = list(1, [](const Form &f) { return Word(f.name.empty() ? 0 : 1); });
  Append(&b, list(2, [](const Form &f) { return Name(f.name, sizeof(ZQNameType)); }));
  Append(&b, list(4, [](const Form &f) { return f.def.kind.empty() ? Word(1) : f.def.kind; }));
  if (!Older()) Append(&b, list(0, [](const Form &) { return EmptyList(); }));  // related forms
  Append(&b, list(8, [](const Form &f) { return f.def.permissions.empty() ? EmptyList() : f.def.permissions; }));
  Append(&b, list(16, [](const Form &f) { return f.def.subAdmins.empty() ? EmptyList() : f.def.subAdmins; }));
  Append(&b, list(32, [](const Form &f) { return f.def.listFields.empty() ? EmptyList() : f.def.listFields; }));
  Append(&b, list(64, [](const Form &f) { return f.def.sortList.empty() ? EmptyList() : f.def.sortList; }));
  Append(&b, list(128, [](const Form &f) { return f.def.indexes.empty() ? EmptyList() : Indexes(f.def.indexes); }));
  if (!Older())
    Append(&b, list(32768, [](const Form &f) { return f.def.archive.empty() ? EmptyArchive() : f.def.archive; }));
  Append(&b, list(256, [](const Form &f) { return Name(f.def.defaultVui, sizeof(ZQNameType)); }));
  Append(&b, list(512, [](const Form &f) { return Text(f.def.help, true); }));
  Append(&b, list(1024, [](const Form &f) { return Word(static_cast<uint32_t>(f.def.timestamp)); }));
  Append(&b, list(2048, [](const Form &f) { return Name(f.def.owner, sizeof(ZQAccessNameType)); }));
  Append(&b, list(4096, [](const Form &f) { return Name(f.def.lastChanged, sizeof(ZQAccessNameType)); }));
  Append(&b, list(8192, [](const Form &f) { return Text(f.def.diary, true); }));
  Append(&b, list(16384, [](const Form &f) { return f.def.props.empty() ? EmptyList() : f.def.props; }));
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::GetField(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  uint32_t id = 0, wanted = 0;
  if (!name || !r.Unsigned(&id) || !r.Unsigned(&wanted)) return false;
  Form *f = FindForm(*name);
  auto it = f ? f->fields.find(id) : std::map<uint32_t, Field>::iterator();
  // A missing form or field still gets every member, empty, before its error.
  static const Field kNone;
  bool found = f && it != f->fields.end();
  Bytes b = FieldReply(found ? it->second : kNone, found ? wanted : 0);
  if (!f) Append(&b, StatusBytes({{2, kNoSuchForm, "The form does not exist", *name}}));
  else if (!found) Append(&b, StatusBytes({{2, kNoSuchField, "The field does not exist", std::to_string(id)}}));
  else Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::SetField(Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  uint32_t id = 0, mask = 0;
  char **newName = name && r.Unsigned(&id) ? r.FormName() : nullptr;
  FieldParts p;
  // Protocol 7 changes no mapping.
  if (!newName || !r.Unsigned(&mask) || !(Seventh() || (p.mapping = r.Take(MappingCoding()))) ||
      !TakeFieldParts(r, &p))
    return false;
  Form *f = FindForm(*name);
  if (!f) return NoForm(a, *name), true;
  auto it = f->fields.find(id);
  if (it == f->fields.end()) return NoField(a, id), true;
  StoreFieldParts(p, mask, &it->second);
  if (mask & 1) it->second.name = *newName;
  Stamp(&it->second.timestamp, &it->second.lastChanged, &it->second.diary, c, mask & 512 ? *p.diary : nullptr);
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::CreateField(Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  uint32_t id = 0, type = 0;
  unsigned char flag = 0;
  char **fieldName = name && r.Unsigned(&id) && r.Byte(&flag) ? r.FormName() : nullptr;
  FieldParts p;
  if (!fieldName || !(p.mapping = r.Take(MappingCoding())) || !r.Unsigned(&type) ||
      !TakeFieldParts(r, &p))
    return false;
  Form *f = FindForm(*name);
  if (!f) return NoForm(a, *name), true;
  if (id == 0) id = f->fields.empty() ? 536870913 : std::max(536870913u, f->fields.rbegin()->first + 1);
  if (f->fields.count(id)) return a->Fail(kBadArgument, "The field id is taken", std::to_string(id)), true;
  Field &field = f->fields[id];
  field.id = id;
  field.type = type;
  field.name = *fieldName ? *fieldName : "";
  StoreFieldParts(p, ~1u, &field);
  Stamp(&field.timestamp, &field.lastChanged, &field.diary, c, *p.diary);
  Bytes b = Word(id);
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::DeleteField(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  uint32_t id = 0, option = 0;
  if (!name || !r.Unsigned(&id) || !r.Unsigned(&option)) return false;
  Form *f = FindForm(*name);
  if (!f) return NoForm(a, *name), true;
  if (!f->fields.erase(id)) return NoField(a, id), true;
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::DeleteMultipleFields(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  ZQInternalIdList *ids = name ? r.Take(xdr_ZQInternalIdList) : nullptr;
  uint32_t option = 0;
  if (!ids || !r.Unsigned(&option)) return false;
  Form *f = FindForm(*name);
  if (!f) return NoForm(a, *name), true;
  for (uint32_t i = 0; i < ids->numItems; i++)
    if (!f->fields.count(ids->items[i])) return NoField(a, ids->items[i]), true;
  for (uint32_t i = 0; i < ids->numItems; i++) f->fields.erase(ids->items[i]);
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::GetListField(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  uint32_t type = 0;
  int32_t since = 0;
  if (!name || !r.Unsigned(&type) || !r.Int(&since)) return false;
  Form *f = FindForm(*name);
  if (!f) return NoForm(a, *name), true;
  Bytes b = Word(static_cast<uint32_t>(f->fields.size()));
  for (const auto &[id, field] : f->fields) Append(&b, Word(id));
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

// Every list holds one entry per asked field (every field when none is
// asked), empty where the field does not exist or the part is not wanted.
bool State::GetMultipleFields(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  ZQInternalIdList *asked = name ? r.Take(xdr_ZQInternalIdList) : nullptr;
  uint32_t wanted = 0;
  int32_t since = 0;
  if (!asked || !r.Unsigned(&wanted) || !(Seventh() || r.Int(&since))) return false;
  // A missing form gets every list, empty, before its error.
  static Form kNoForm;
  Form *found = FindForm(*name);
  Form *f = found ? found : &kNoForm;
  std::vector<uint32_t> ids(asked->items, asked->items + asked->numItems);
  if (ids.empty())
    for (const auto &[id, field] : f->fields) ids.push_back(id);
  std::vector<const Field *> fields;
  for (uint32_t id : ids) {
    auto it = f->fields.find(id);
    fields.push_back(it == f->fields.end() ? nullptr : &it->second);
  }
  uint32_t n = static_cast<uint32_t>(fields.size());
  static const Field kNone;
  auto list = [&](uint32_t bit, const std::function<Bytes(const Field &)> &item) {
    ++a->lists;
    if (!(wanted & bit)) return Word(0);
    Bytes b = Word(n);
    for (const Field *fp : fields) Append(&b, item(fp ? *fp : kNone));
    return b;
  };
  a->lists = 1;
  Bytes b = Word(n);
  for (const Field *fp : fields) Append(&b, Word(fp ? 1 : 0));
  Append(&b, list(1, [](const Field &x) { return Word(x.id); }));
  Append(&b, list(2, [](const Field &x) { return Name(x.name, NameBytes()); }));
  Append(&b, list(4, [](const Field &x) { return Part(true, Mapping(x.mapping), Word(1)); }));
  Append(&b, list(8, [](const Field &x) { return Word(x.type); }));
  Append(&b, list(16, [](const Field &x) { return Word(x.option); }));
  Append(&b, list(32, [](const Field &x) { return Word(x.createMode); }));
  Append(&b, list(64, [](const Field &x) { return x.defaultValue.empty() ? Word(0) : x.defaultValue; }));
  Append(&b, list(128, [](const Field &x) { return x.permissions.empty() ? EmptyList() : x.permissions; }));
  Append(&b, list(256, [](const Field &x) { return Part(true, Limit(x.limit), Word(0)); }));
  Append(&b, list(512, [](const Field &x) { return x.display.empty() ? EmptyDisplay() : x.display; }));
  Append(&b, list(1024, [](const Field &x) { return Text(x.help, true); }));
  Append(&b, list(2048, [](const Field &x) { return Word(static_cast<uint32_t>(x.timestamp)); }));
  Append(&b, list(4096, [](const Field &x) { return Name(x.owner, sizeof(ZQAccessNameType)); }));
  Append(&b, list(8192, [](const Field &x) { return Name(x.lastChanged, sizeof(ZQAccessNameType)); }));
  Append(&b, list(16384, [](const Field &x) { return Text(x.diary, true); }));
  if (found) Append(&b, StatusBytes({}));
  else Append(&b, StatusBytes({{2, kNoSuchForm, "The form does not exist", *name}}));
  a->parts.push_back(b);
  return true;
}

bool State::GetNameListForName(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  if (!name) return false;
  std::string prefix = *name;
  std::vector<std::string> names;
  for (const auto &[n, f] : forms_)
    if (n.compare(0, prefix.size(), prefix) == 0) names.push_back(n);
  Bytes b = Word(static_cast<uint32_t>(names.size()));
  for (const auto &n : names) Append(&b, Name(n, NameBytes()));
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

}  // namespace testserver
