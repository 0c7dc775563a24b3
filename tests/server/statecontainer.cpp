// The state's containers, kept by name with their parts as the wire codes
// them (protocols 8 to 11, whose container records differ only in the
// delete option and the list request's property list from 10 on; changes
// and creations of protocol 7, with their one owner). Get
// answers the parts whose wanted bit is set and, as a server may, the owner
// objects whatever the mask says; references are those of the asked
// reference types (all when none are asked). Set replaces the parts whose
// change bit is set; list answers the containers of the asked types and
// owners changed at or after the time asked; get several answers one
// element per asked name (every container when none is asked) in the
// lists the wanted mask asks for. The selector and the remove flag are
// taken and not used. Every change stamps the time and the caller's user
// and appends the diary text it brings.
// Output (for the tests):
//   74 reftypes <name> <type>...  the reference types a get asked, in
//                                 request order
//   74 wanted <name> <mask>       the parts a get asked for (1 permissions,
//                                 2 sub-administrators, 4 owners, 8 label,
//                                 16 description, 32 type, 64 references,
//                                 128 help, 256 diary, 512 properties)
#include <cstdlib>
#include <functional>
#include <utility>

#include "state.h"
#include "statedefparts.h"
#include "zqxdrcontainer.h"
#include "zqxdrdef.h"
#include "zqxdrnames.h"

namespace testserver {

namespace {

// The members of set and create after the names.
struct ContainerBody {
  ZQPermissionList *permissions = nullptr;
  ZQInternalIdList *subAdmins = nullptr;
  ZQContainerOwnerObjList *owners = nullptr;
  char **label = nullptr, **description = nullptr;
  uint32_t type = 0;
  ZQReferenceList *references = nullptr;
  unsigned char flag = 0;
  char **help = nullptr, **owner = nullptr, **diary = nullptr;
  ZQPropList *props = nullptr;
};

// Protocol 7 sends one owner where later ones send a list: taken as a list
// of one.
bool_t OneOwner(XDR *x, ZQContainerOwnerObjList *l) {
  if (x->x_op == XDR_FREE) {
    free(l->items);
    *l = {};
    return TRUE;
  }
  if (x->x_op == XDR_DECODE) {
    l->items = static_cast<ZQContainerOwnerObj *>(calloc(1, sizeof(ZQContainerOwnerObj)));
    l->numItems = l->items ? 1 : 0;
  }
  return l->items && xdr_ZQContainerOwnerObjV7(x, l->items);
}

bool TakeContainerBody(Request &r, ContainerBody *b) {
  bool older = Protocol() < 8;
  return (b->permissions = r.Take(xdr_ZQPermissionList)) && (b->subAdmins = r.Take(xdr_ZQInternalIdList)) &&
         (b->owners = r.Take(older ? OneOwner : xdr_ZQContainerOwnerObjList)) && (b->label = r.Text()) &&
         (b->description = r.Text()) && r.Unsigned(&b->type) &&
         (b->references = r.Take(older ? xdr_ZQReferenceListV7 : xdr_ZQReferenceList)) &&
         r.Byte(&b->flag) && (b->help = r.Text()) && (b->owner = r.Text()) && (b->diary = r.Text()) &&
         (b->props = r.Take(xdr_ZQPropList));
}

std::string TextOf(char **t) { return *t ? *t : ""; }

void StoreContainer(const ContainerBody &b, uint32_t mask, const ZQControlPart &c, Container *k) {
  if (mask & 2) k->permissions = Code(xdr_ZQPermissionList, *b.permissions);
  if (mask & 4) k->subAdmins = Code(xdr_ZQInternalIdList, *b.subAdmins);
  if (mask & 8) k->owners.assign(b.owners->items, b.owners->items + b.owners->numItems);
  if (mask & 16) k->type = b.type;
  if (mask & 32) {
    k->references.clear();
    for (uint32_t i = 0; i < b.references->numItems; i++)
      k->references.emplace_back(b.references->items[i].type,
                                 Code(xdr_ZQReferenceStruct, b.references->items[i]));
  }
  if (mask & 64) k->label = TextOf(b.label);
  if (mask & 128) k->description = TextOf(b.description);
  if (mask & 256) k->help = TextOf(b.help);
  if (mask & 512) k->owner = TextOf(b.owner);
  if (mask & 2048) k->props = Code(xdr_ZQPropList, *b.props);
  Stamp(&k->timestamp, &k->lastChanged, &k->diary, c, mask & 1024 ? *b.diary : nullptr);
}

Bytes OwnerBytes(const Container &k) {
  ZQContainerOwnerObjList l{static_cast<uint32_t>(k.owners.size()), const_cast<ZQContainerOwnerObj *>(k.owners.data())};
  return Code(xdr_ZQContainerOwnerObjList, l);
}

bool Listed(int32_t type, const ZQReferenceTypeList &types) {
  if (!types.numItems) return true;
  for (uint32_t i = 0; i < types.numItems; i++)
    if (types.items[i] == type) return true;
  return false;
}

Bytes ReferenceBytes(const Container &k, const ZQReferenceTypeList &types) {
  Bytes items;
  uint32_t n = 0;
  for (const auto &[type, bytes] : k.references)
    if (Listed(static_cast<int32_t>(type), types)) Append(&items, bytes), n++;
  Bytes b = Word(n);
  Append(&b, items);
  return b;
}

// An owner entry of this kind asks for every container.
constexpr uint32_t kAnyOwner = 1;

// Of the asked types (any when none) and with one of the asked owners (any
// when none, or when one of them is of kind 1).
bool Selected(const Container &k, int32_t since, const ZQContainerTypeList &types,
              const ZQContainerOwnerObjList &owners) {
  if (k.timestamp < since) return false;
  if (!Listed(static_cast<int32_t>(k.type), ZQReferenceTypeList{types.numItems, types.items})) return false;
  if (!owners.numItems) return true;
  for (uint32_t i = 0; i < owners.numItems; i++)
    if (owners.items[i].type == kAnyOwner) return true;
  for (const auto &o : k.owners)
    for (uint32_t i = 0; i < owners.numItems; i++)
      if (o.type == owners.items[i].type && std::string(o.ownerName) == owners.items[i].ownerName) return true;
  return false;
}

void NoContainer(State::Answer *a, const char *name) {
  a->Fail(kNoSuchObject, "The container does not exist", name ? name : "");
}

}  // namespace

bool State::GetContainer(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  uint32_t wanted = 0;
  ZQReferenceTypeList *types = name && r.Unsigned(&wanted) ? r.Take(xdr_ZQReferenceTypeList) : nullptr;
  if (!types) return false;
  std::string asked = "74 reftypes " + std::string(*name);
  for (uint32_t i = 0; i < types->numItems; i++) asked += " " + std::to_string(types->items[i]);
  Log(asked);
  Log("74 wanted " + std::string(*name) + " " + std::to_string(wanted));
  auto it = containers_.find(*name);
  // A missing container gets every member empty, then the error.
  static const Container kNone;
  const Container &k = it == containers_.end() ? kNone : it->second;
  Bytes b = Part(wanted & 1, k.permissions, EmptyList());
  Append(&b, Part(wanted & 2, k.subAdmins, EmptyList()));
  Append(&b, OwnerBytes(k));
  Append(&b, Text(k.label, wanted & 8));
  Append(&b, Text(k.description, wanted & 16));
  Append(&b, Word(k.type));
  Append(&b, wanted & 64 ? ReferenceBytes(k, *types) : EmptyList());
  Append(&b, Text(k.help, wanted & 128));
  Append(&b, Word(static_cast<uint32_t>(k.timestamp)));
  Append(&b, Name(k.owner, sizeof(ZQAccessNameType)));
  Append(&b, Name(k.lastChanged, sizeof(ZQAccessNameType)));
  Append(&b, Text(k.diary, wanted & 256));
  Append(&b, Part(wanted & 512, k.props, EmptyList()));
  Messages error;
  if (it == containers_.end()) error.push_back({2, kNoSuchObject, "The container does not exist", *name});
  Append(&b, StatusBytes(error));
  a->parts.push_back(b);
  return true;
}

bool State::SetContainer(Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  uint32_t mask = 0;
  char **newName = name && r.Unsigned(&mask) ? r.FormName() : nullptr;
  ContainerBody body;
  if (!newName || !TakeContainerBody(r, &body)) return false;
  auto it = containers_.find(*name);
  if (it == containers_.end()) return NoContainer(a, *name), true;
  if ((mask & 1) && containers_.count(*newName)) return a->Fail(kBadArgument, "The new name is taken", *newName), true;
  StoreContainer(body, mask, c, &it->second);
  if (mask & 1) {
    Container moved = std::move(it->second);
    containers_.erase(it);
    containers_[*newName] = std::move(moved);
  }
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::CreateContainer(Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  uint32_t further = 0;
  ContainerBody body;
  if (!name || !r.Unsigned(&further) || !TakeContainerBody(r, &body)) return false;
  if (!**name || containers_.count(*name)) return a->Fail(kBadArgument, "The container exists", *name), true;
  StoreContainer(body, ~1u, c, &containers_[*name]);
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::DeleteContainer(Request &r, const ZQControlPart &, Answer *a) {
  char **name = r.FormName();
  uint32_t option = 0;
  if (!name || (Protocol() >= 10 && !r.Unsigned(&option))) return false;
  if (!containers_.erase(*name)) return NoContainer(a, *name), true;
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::GetListContainer(Request &r, const ZQControlPart &, Answer *a) {
  int32_t since = 0;
  uint32_t selector = 0;
  ZQContainerTypeList *types = r.Int(&since) ? r.Take(xdr_ZQContainerTypeList) : nullptr;
  ZQContainerOwnerObjList *owners = types && r.Unsigned(&selector) ? r.Take(xdr_ZQContainerOwnerObjList) : nullptr;
  if (!owners || (Protocol() >= 10 && !r.Take(xdr_ZQPropList))) return false;
  std::vector<ZQContainerInfo> infos;
  for (const auto &[n, k] : containers_) {
    if (!Selected(k, since, *types, *owners)) continue;
    ZQContainerInfo info{};
    snprintf(info.name, sizeof info.name, "%s", n.c_str());
    info.type = k.type;
    info.ownerList = {static_cast<uint32_t>(k.owners.size()), const_cast<ZQContainerOwnerObj *>(k.owners.data())};
    infos.push_back(info);
  }
  ZQContainerInfoList list{static_cast<uint32_t>(infos.size()), infos.data()};
  Bytes b = Code(xdr_ZQContainerInfoList, list);
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::GetMultipleContainers(Request &r, const ZQControlPart &, Answer *a) {
  ZQNameList *asked = r.Take(xdr_ZQNameList);
  uint32_t wanted = 0, selector = 0;
  int32_t since = 0;
  ZQContainerTypeList *types = asked && r.Unsigned(&wanted) && r.Int(&since) ? r.Take(xdr_ZQContainerTypeList)
                                                                               : nullptr;
  ZQContainerOwnerObjList *owners = types && r.Unsigned(&selector) ? r.Take(xdr_ZQContainerOwnerObjList) : nullptr;
  ZQReferenceTypeList *refTypes = owners ? r.Take(xdr_ZQReferenceTypeList) : nullptr;
  if (!refTypes) return false;
  std::vector<std::pair<std::string, const Container *>> found;
  for (uint32_t i = 0; i < asked->numItems; i++) {
    auto it = containers_.find(asked->items[i]);
    found.emplace_back(asked->items[i], it == containers_.end() ? nullptr : &it->second);
  }
  if (!asked->numItems)
    for (const auto &[n, k] : containers_)
      if (Selected(k, since, *types, *owners)) found.emplace_back(n, &k);
  static const Container kNone;
  uint32_t bit = 1;
  Bytes b;
  // Each member in reply order takes the next bit.
  auto list = [&](const std::function<Bytes(const std::string &, const Container &)> &item) {
    ++a->lists;
    bool want = wanted & bit;
    bit <<= 1;
    if (!want) return Append(&b, EmptyList());
    Append(&b, Word(static_cast<uint32_t>(found.size())));
    for (const auto &[n, k] : found) Append(&b, item(n, k ? *k : kNone));
  };
  auto orEmpty = [](const Bytes &kept) { return kept.empty() ? EmptyList() : kept; };
  list([&](const std::string &n, const Container &) { return Word(containers_.count(n) ? 1 : 0); });
  list([](const std::string &n, const Container &) { return Name(n, sizeof(ZQNameType)); });
  list([&](const std::string &, const Container &k) { return orEmpty(k.permissions); });
  list([&](const std::string &, const Container &k) { return orEmpty(k.subAdmins); });
  list([](const std::string &, const Container &k) { return OwnerBytes(k); });
  list([](const std::string &, const Container &k) { return Text(k.label, true); });
  list([](const std::string &, const Container &k) { return Text(k.description, true); });
  list([](const std::string &, const Container &k) { return Word(k.type); });
  list([&](const std::string &, const Container &k) { return ReferenceBytes(k, *refTypes); });
  list([](const std::string &, const Container &k) { return Text(k.help, true); });
  list([](const std::string &, const Container &k) { return Word(static_cast<uint32_t>(k.timestamp)); });
  list([](const std::string &, const Container &k) { return Name(k.owner, sizeof(ZQAccessNameType)); });
  list([](const std::string &, const Container &k) { return Name(k.lastChanged, sizeof(ZQAccessNameType)); });
  list([](const std::string &, const Container &k) { return Text(k.diary, true); });
  list([&](const std::string &, const Container &k) { return orEmpty(k.props); });
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::IsContainerStatement(const std::string &word) { return word == "container"; }

bool State::LoadContainerStatement(std::istream &in, std::string *why) {
  std::string name;
  Container k;
  if (!(in >> name >> k.type)) return *why = "no name or type", false;
  for (std::string w; in >> w;) {
    size_t eq = w.find('='), colon = w.find(':');
    std::string key = w.substr(0, eq == std::string::npos ? 0 : eq);
    std::string value = eq == std::string::npos ? "" : w.substr(eq + 1);
    std::string text = colon == std::string::npos ? "" : w.substr(colon + 1);
    uint32_t number = static_cast<uint32_t>(strtoul(value.c_str(), nullptr, 10));
    if (key == "owner") {
      ZQContainerOwnerObj o{};
      o.type = number;
      snprintf(o.ownerName, sizeof o.ownerName, "%s", text.c_str());
      k.owners.push_back(o);
    } else if (key == "time") {
      k.timestamp = static_cast<int32_t>(number);
    } else if (key == "label") {
      k.label = Unescape(value);
    } else if (key == "help") {
      k.help = Unescape(value);
    } else if (key == "description") {
      k.description = Unescape(value);
    } else if ((key == "ref" || key == "val") && !text.empty()) {
      // "@<label>" after the name or value labels the reference.
      size_t at = text.find('@');
      std::string label = at == std::string::npos ? "" : text.substr(at + 1);
      text = text.substr(0, at);
      ZQReferenceStruct ref{};
      ref.label = const_cast<char *>(label.c_str());
      ref.description = const_cast<char *>("");
      ref.type = number;
      if (key == "ref") {
        ref.dataType = ZQREF_DATA_SERVER_OBJECT;
        snprintf(ref.u.name, sizeof ref.u.name, "%s", text.c_str());
      } else {
        ref.dataType = ZQREF_DATA_EXTERNAL;
        ref.u.extRef.value.dataType = ZQDATA_TYPE_INTEGER;
        ref.u.extRef.value.u.intVal = static_cast<int32_t>(strtol(text.c_str(), nullptr, 10));
      }
      k.references.emplace_back(number, Code(xdr_ZQReferenceStruct, ref));
    } else {
      return *why =
                 "none of owner=<kind>[:<name>], ref=<type>:<name>[@<label>], val=<type>:<integer>[@<label>], "
                 "time=<n>, label=<text>, help=<text>, description=<text>",
             false;
    }
  }
  containers_[name] = k;
  return true;
}

}  // namespace testserver
