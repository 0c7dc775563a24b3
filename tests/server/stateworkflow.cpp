// The state's workflow objects: filters, active links and escalations, each
// kept by name with its parts as the wire codes them (protocols 7 to 11,
// actions, attached forms and qualification in the form of the protocol
// played). Get answers the parts whose wanted bit is set (the empty part
// otherwise) and always the order, attachment, masks, fields, enable and
// time; set replaces the parts whose change bit is set; list answers the
// names of the objects attached to a form (all for an empty form name)
// changed at or after the time asked (any for 0); get several answers one
// element per asked name (every object when none is asked) in the lists the
// wanted mask asks for. Every change stamps the time and the caller's user
// and appends the diary text it brings.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

#include <sstream>

#include "state.h"
#include "zqxdraction.h"
#include "zqxdrdef.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"

namespace testserver {

namespace {

Bytes Name(const std::string &text, size_t n) {
  std::vector<char> name(n, 0);
  snprintf(name.data(), n, "%s", text.c_str());
  return Code([&](XDR *x) { return xdr_BoundedString(x, name.data(), static_cast<u_int>(n)); });
}

Bytes Counted(const std::string &text) {
  if (text.empty()) return Word(0);
  return testserver::Counted(reinterpret_cast<const uint8_t *>(text.c_str()), text.size() + 1);
}

Bytes Part(bool wanted, const Bytes &kept) { return wanted && !kept.empty() ? kept : Word(0); }

// Bits of the change masks by kind.
struct ChangeBits {
  uint32_t order, time, connect, groups, opSet, execute, control, focus, enable, query, ifs, elses, help, owner,
      diary, props;
};
constexpr ChangeBits kFilterChange{2, 0, 4, 0, 8, 0, 0, 0, 16, 32, 64, 128, 256, 512, 1024, 2048};
constexpr ChangeBits kLinkChange{2, 0, 4, 8, 0, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384};
constexpr ChangeBits kEscalationChange{0, 2, 4, 0, 0, 0, 0, 0, 8, 16, 32, 64, 128, 256, 512, 1024};

const ChangeBits &ChangeBitsOf(WorkflowKind kind) {
  return kind == WorkflowKind::kFilter ? kFilterChange
         : kind == WorkflowKind::kActiveLink ? kLinkChange
                                             : kEscalationChange;
}

// Actions in the form of the protocol played; they are kept and answered
// in that form.
bool_t FilterActions(XDR *x, ZQFilterActionList *l) {
  return Protocol() >= 10  ? xdr_ZQFilterActionList(x, l)
         : Protocol() == 9 ? xdr_ZQFilterActionListV9(x, l)
         : Protocol() == 8 ? xdr_ZQFilterActionListV8(x, l)
                           : xdr_ZQFilterActionListV7(x, l);
}
bool_t LinkActions(XDR *x, ZQActiveLinkActionList *l) {
  return Protocol() >= 10  ? xdr_ZQActiveLinkActionList(x, l)
         : Protocol() >= 8 ? xdr_ZQActiveLinkActionListV8(x, l)
                           : xdr_ZQActiveLinkActionListV7(x, l);
}
// Protocol 7 names the attached forms in 31 bytes and has the older
// qualification.
bool_t Connect(XDR *x, ZQWorkflowConnectStruct *c) {
  return Protocol() >= 8 ? xdr_ZQWorkflowConnectStruct(x, c) : xdr_ZQWorkflowConnectStructV7(x, c);
}
bool_t Query(XDR *x, ZQQualifierStruct *q) {
  return Protocol() >= 8 ? xdr_ZQQualifierStruct(x, q) : xdr_ZQQualifierStructV7(x, q);
}

// The attachment and actions a fixture gave (kept parts win), coded in the
// protocol played.
Bytes ConnectOf(const WorkflowObject &o) {
  if (!o.connect.empty() || o.forms.empty()) return o.connect;
  ZQWorkflowConnectStruct c{};
  c.type = ZQWORKFLOW_CONN_SCHEMA_LIST;
  std::vector<ZQCountedText> texts;
  std::vector<ZQAccessNameType> older(o.forms.size());
  for (size_t i = 0; i < o.forms.size(); i++) {
    texts.push_back({static_cast<uint32_t>(o.forms[i].size() + 1), const_cast<char *>(o.forms[i].c_str())});
    snprintf(older[i], sizeof(ZQAccessNameType), "%s", o.forms[i].c_str());
  }
  ZQCountedTextList counted{static_cast<uint32_t>(texts.size()), texts.data()};
  ZQAccessNameList names{static_cast<uint32_t>(older.size()), older.data()};
  c.u.schemaList = Protocol() >= 8 ? reinterpret_cast<ZQNameList *>(&counted) : reinterpret_cast<ZQNameList *>(&names);
  return Code(Connect, c);
}

// An action of either kind from the fixture's: the kind's codes of run
// process and call guide.
template <class Action>
void FromFixture(const FixtureAction &f, uint32_t process, uint32_t callGuide, Action *a) {
  if (f.kind == 3) a->action = process, a->u.process = const_cast<char *>(f.first.c_str());
  if (f.kind == 16) {
    a->action = callGuide;
    snprintf(a->u.callGuide.serverName, sizeof(ZQServerNameType), "%s", f.first.c_str());
    snprintf(a->u.callGuide.guideName, sizeof(ZQNameType), "%s", f.second.c_str());
  }
}

// Open Dialog values as assignments from fields of the current window ("@"),
// kept in items and sources until the actions are coded.
ZQFieldAssignList FieldPairs(const std::vector<std::pair<uint32_t, uint32_t>> &given,
                             std::vector<ZQFieldAssignStruct> *items, std::vector<ZQAssignFieldStruct> *sources) {
  items->resize(given.size());
  sources->resize(given.size());
  for (size_t i = 0; i < given.size(); i++) {
    ZQAssignFieldStruct &source = (*sources)[i];
    snprintf(source.server, sizeof(ZQServerNameType), "@");
    snprintf(source.schema, sizeof(ZQNameType), "@");
    source.tag = ZQFIELD;
    source.u.fieldId = given[i].second;
    source.noMatchOption = source.multiMatchOption = 1;
    (*items)[i].fieldId = given[i].first;
    (*items)[i].assignment.assignType = ZQASSIGN_TYPE_FIELD;
    (*items)[i].assignment.u.field = &source;
  }
  return ZQFieldAssignList{static_cast<uint32_t>(items->size()), items->data()};
}

Bytes ActionsOf(const WorkflowObject &o, WorkflowKind kind, bool elses) {
  const Bytes &kept = elses ? o.elses : o.ifs;
  const std::vector<FixtureAction> &given = elses ? o.fixtureElses : o.fixtureIfs;
  if (!kept.empty() || given.empty()) return kept;
  if (kind == WorkflowKind::kActiveLink) {
    std::vector<ZQActiveLinkActionStruct> actions(given.size());
    // The set-fields items live until the actions are coded.
    std::vector<ZQFieldAssignStruct> assigned(given.size());
    std::vector<std::vector<ZQMacroParmStruct>> parms(given.size());
    // And an Open Dialog's values in and out.
    std::vector<std::pair<std::vector<ZQFieldAssignStruct>, std::vector<ZQFieldAssignStruct>>> pairs(given.size());
    std::vector<std::pair<std::vector<ZQAssignFieldStruct>, std::vector<ZQAssignFieldStruct>>> sources(given.size());
    char empty[] = "";
    for (size_t i = 0; i < given.size(); i++) {
      const FixtureAction &f = given[i];
      ZQActiveLinkActionStruct &a = actions[i];
      FromFixture(f, ZQACTIVE_LINK_ACTION_PROCESS, ZQACTIVE_LINK_ACTION_CALLGUIDE, &a);
      if (f.kind == 4) {
        a.action = ZQACTIVE_LINK_ACTION_SET_CHAR;
        a.u.characteristics.fieldId = 536870913;
        a.u.characteristics.charMenu = const_cast<char *>(f.first.c_str());
      } else if (f.kind == 2) {
        a.action = ZQACTIVE_LINK_ACTION_FIELDS;
        assigned[i].fieldId = f.number;
        assigned[i].assignment.assignType = ZQASSIGN_TYPE_PROCESS;
        assigned[i].assignment.u.process = const_cast<char *>(f.first.c_str());
        a.u.setFields.fieldList = {1, &assigned[i]};
      } else if (f.kind == 8) {
        a.action = ZQACTIVE_LINK_ACTION_SQL;
        snprintf(a.u.sqlCommand.server, sizeof(ZQServerNameType), "%s", f.first.c_str());
        a.u.sqlCommand.command = const_cast<char *>(f.second.c_str());
      } else if (f.kind == 7) {
        ZQActiveLinkMacroStruct &m = a.u.macro;
        a.action = ZQACTIVE_LINK_ACTION_MACRO;
        snprintf(m.macroName, sizeof(ZQNameType), "%s", f.first.c_str());
        m.macroText = const_cast<char *>(f.second.c_str());
        for (const auto &[name, value] : f.parms) {
          ZQMacroParmStruct p{};
          snprintf(p.name, sizeof(ZQNameType), "%s", name.c_str());
          p.value = const_cast<char *>(value.c_str());
          parms[i].push_back(p);
        }
        m.macroParms = ZQMacroParmList{static_cast<uint32_t>(parms[i].size()), parms[i].data()};
      } else if (f.kind == 11) {
        // A window of the given mode (0: a dialog) with a close box and its
        // values in and out as fields of the current window; no
        // qualification (every request) for a search.
        ZQOpenDlgStruct &o = a.u.openDlg;
        a.action = ZQACTIVE_LINK_ACTION_OPENDLG;
        o.windowMode = int32_t(f.number);
        snprintf(o.serverName, sizeof(ZQServerNameType), "%s", f.first.c_str());
        snprintf(o.schemaName, sizeof(ZQNameType), "%s", f.second.c_str());
        o.closeBox = 1;
        o.targetLocation = o.msg.messageText = o.reportString = empty;
        o.inputValueFieldPairs = FieldPairs(f.valuesIn, &pairs[i].first, &sources[i].first);
        o.outputValueFieldPairs = FieldPairs(f.valuesOut, &pairs[i].second, &sources[i].second);
      } else if (f.kind == 5) {
        a.action = ZQACTIVE_LINK_ACTION_MESSAGE;
        a.u.message = {f.number, int32_t(strtol(f.third.c_str(), nullptr, 10)), const_cast<char *>(f.first.c_str()), 0};
      } else if (f.kind == 12) {
        a.action = ZQACTIVE_LINK_ACTION_COMMITC;
      } else if (f.kind == 13) {
        a.action = ZQACTIVE_LINK_ACTION_CLOSEWND;
        a.u.closeWnd.closeAll = 0;
      } else if (f.kind == 17) {
        a.action = ZQACTIVE_LINK_ACTION_WAIT;
        a.u.waitAction.continueButtonTitle = const_cast<char *>(f.first.c_str());
      } else if (f.kind == 6) {
        a.action = ZQACTIVE_LINK_ACTION_DDE;
        a.u.dde = {const_cast<char *>(f.first.c_str()), const_cast<char *>(f.second.c_str()),
                   const_cast<char *>(f.third.c_str()), f.number, nullptr, const_cast<char *>(f.fourth.c_str())};
      }
    }
    ZQActiveLinkActionList l{static_cast<uint32_t>(actions.size()), actions.data()};
    return Code(LinkActions, l);
  }
  std::vector<ZQFilterActionStruct> actions(given.size());
  for (size_t i = 0; i < given.size(); i++)
    FromFixture(given[i], ZQFILTER_ACTION_PROCESS, ZQFILTER_ACTION_CALLGUIDE, &actions[i]);
  ZQFilterActionList l{static_cast<uint32_t>(actions.size()), actions.data()};
  return Code(FilterActions, l);
}

// The members of set and create after the names, decoded in wire order and
// kept as their bytes.
struct Body {
  uint32_t order = 0, opSet = 0, executeMask = 0, controlField = 0, focusField = 0, enable = 0;
  Bytes time, connect, groups, query, ifs, elses, props;
  std::vector<std::string> forms;
  std::string help, owner, diary;
};

template <typename T>
bool Keep(Request &r, bool_t (*routine)(XDR *, T *), Bytes *out, T **item = nullptr) {
  T *t = r.Take(routine);
  if (!t) return false;
  *out = Code(routine, *t);
  if (item) *item = t;
  return true;
}

bool TakeText(Request &r, std::string *out) {
  char **t = r.Text();
  if (!t) return false;
  *out = *t ? *t : "";
  return true;
}

bool TakeBody(Request &r, WorkflowKind kind, Body *b) {
  ZQWorkflowConnectStruct *connect = nullptr;
  bool ok = kind == WorkflowKind::kEscalation ? Keep(r, xdr_ZQEscalationTimeStruct, &b->time)
                                               : r.Unsigned(&b->order);
  ok = ok && Keep(r, Connect, &b->connect, &connect);
  if (kind == WorkflowKind::kFilter) ok = ok && r.Unsigned(&b->opSet);
  if (kind == WorkflowKind::kActiveLink)
    ok = ok && Keep(r, xdr_ZQInternalIdList, &b->groups) && r.Unsigned(&b->executeMask) &&
         r.Unsigned(&b->controlField) && r.Unsigned(&b->focusField);
  ok = ok && r.Unsigned(&b->enable) && Keep(r, Query, &b->query);
  if (kind == WorkflowKind::kActiveLink)
    ok = ok && Keep(r, LinkActions, &b->ifs) && Keep(r, LinkActions, &b->elses);
  else
    ok = ok && Keep(r, FilterActions, &b->ifs) && Keep(r, FilterActions, &b->elses);
  ok = ok && TakeText(r, &b->help) && TakeText(r, &b->owner) && TakeText(r, &b->diary) &&
       Keep(r, xdr_ZQPropList, &b->props);
  if (ok && connect->type == ZQWORKFLOW_CONN_SCHEMA_LIST && connect->u.schemaList && Protocol() < 8) {
    auto *names = reinterpret_cast<ZQAccessNameList *>(connect->u.schemaList);
    for (uint32_t i = 0; i < names->numItems; i++) b->forms.push_back(names->items[i]);
  } else if (ok && connect->type == ZQWORKFLOW_CONN_SCHEMA_LIST && connect->u.schemaList) {
    auto *names = reinterpret_cast<ZQCountedTextList *>(connect->u.schemaList);
    for (uint32_t i = 0; i < names->numItems; i++) b->forms.push_back(names->items[i].text ? names->items[i].text : "");
  }
  return ok;
}

void Store(const Body &b, WorkflowKind kind, uint32_t mask, WorkflowObject *o) {
  const ChangeBits &bit = ChangeBitsOf(kind);
  if (mask & bit.order) o->order = b.order;
  if (mask & bit.time) o->time = b.time;
  if (mask & bit.connect) o->connect = b.connect, o->forms = b.forms;
  if (mask & bit.groups) o->groups = b.groups;
  if (mask & bit.opSet) o->opSet = b.opSet;
  if (mask & bit.execute) o->executeMask = b.executeMask;
  if (mask & bit.control) o->controlField = b.controlField;
  if (mask & bit.focus) o->focusField = b.focusField;
  if (mask & bit.enable) o->enable = b.enable;
  if (mask & bit.query) o->query = b.query;
  if (mask & bit.ifs) o->ifs = b.ifs;
  if (mask & bit.elses) o->elses = b.elses;
  if (mask & bit.help) o->help = b.help;
  if (mask & bit.owner) o->owner = b.owner;
  if (mask & bit.props) o->props = b.props;
}

void Stamp(WorkflowObject *o, const ZQControlPart &c, const std::string &diary) {
  o->timestamp = static_cast<int32_t>(time(nullptr));
  o->lastChanged = c.user;
  if (!diary.empty()) o->diary += (o->diary.empty() ? "" : "\n") + diary;
}

// The wanted bits of the get requests by kind: query, if, else, help,
// diary, properties, and groups for active links.
struct WantedBits {
  uint32_t groups, query, ifs, elses, help, diary, props;
};
constexpr WantedBits kFilterWanted{0, 1, 2, 4, 8, 16, 32};
constexpr WantedBits kLinkWanted{1, 2, 4, 8, 16, 32, 64};

Bytes GetReply(const WorkflowObject &o, WorkflowKind kind, uint32_t wanted) {
  const WantedBits &bit = kind == WorkflowKind::kActiveLink ? kLinkWanted : kFilterWanted;
  Bytes b = kind == WorkflowKind::kEscalation ? Part(true, o.time) : Word(o.order);
  Append(&b, Part(true, ConnectOf(o)));
  if (kind == WorkflowKind::kFilter) Append(&b, Word(o.opSet));
  if (kind == WorkflowKind::kActiveLink) {
    Append(&b, Part(wanted & bit.groups, o.groups));
    Append(&b, Word(o.executeMask));
    Append(&b, Word(o.controlField));
    Append(&b, Word(o.focusField));
  }
  Append(&b, Word(o.enable));
  Append(&b, Part(wanted & bit.query, o.query));
  Append(&b, Part(wanted & bit.ifs, ActionsOf(o, kind, false)));
  Append(&b, Part(wanted & bit.elses, ActionsOf(o, kind, true)));
  Append(&b, wanted & bit.help ? Counted(o.help) : Word(0));
  Append(&b, Word(static_cast<uint32_t>(o.timestamp)));
  Append(&b, Name(o.owner, sizeof(ZQAccessNameType)));
  Append(&b, Name(o.lastChanged, sizeof(ZQAccessNameType)));
  Append(&b, wanted & bit.diary ? Counted(o.diary) : Word(0));
  Append(&b, Part(wanted & bit.props, o.props));
  return b;
}

// What a create (40) or set (39) of an active link brought, for tests to
// read on the server's output: "<proc> <name> [to <new name> mask <change
// mask>] forms <n>[ <form>]..." (forms: those the request attaches).
void LogLinkChange(const char *proc, const std::string &name, const std::string *set, uint32_t mask,
                   const Body &b) {
  std::string line = std::string(proc) + " " + name;
  if (set) line += " to " + OrDash(set->c_str()) + " mask " + std::to_string(mask);
  line += " forms " + std::to_string(b.forms.size());
  for (const std::string &f : b.forms) line += " " + f;
  Log(line);
}

void NoObject(State::Answer *a, const char *name) {
  a->Fail(kNoSuchObject, "The workflow object does not exist", name ? name : "");
}

}  // namespace

std::map<std::string, WorkflowObject> &State::Objects(WorkflowKind kind) {
  return kind == WorkflowKind::kFilter ? filters_ : kind == WorkflowKind::kActiveLink ? activeLinks_ : escalations_;
}

bool State::GetWorkflow(WorkflowKind kind, Request &r, Answer *a) {
  char **name = r.FormName();
  uint32_t wanted = 0;
  if (!name || !r.Unsigned(&wanted)) return false;
  auto &objects = Objects(kind);
  auto it = objects.find(*name);
  // A missing object gets every member empty, then the error.
  static const WorkflowObject kNone;
  Bytes b = GetReply(it == objects.end() ? kNone : it->second, kind, wanted);
  Messages error;
  if (it == objects.end()) error.push_back({2, kNoSuchObject, "The workflow object does not exist", *name});
  Append(&b, StatusBytes(error));
  a->parts.push_back(b);
  return true;
}

bool State::SetWorkflow(WorkflowKind kind, Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  uint32_t mask = 0;
  char **newName = name && r.Unsigned(&mask) ? r.FormName() : nullptr;
  Body body;
  if (!newName || !TakeBody(r, kind, &body)) return false;
  if (kind == WorkflowKind::kActiveLink) {
    std::string to = *newName;
    LogLinkChange("39", *name, &to, mask, body);
  }
  auto &objects = Objects(kind);
  auto it = objects.find(*name);
  if (it == objects.end()) return NoObject(a, *name), true;
  if ((mask & 1) && objects.count(*newName)) return a->Fail(kBadArgument, "The new name is taken", *newName), true;
  Store(body, kind, mask, &it->second);
  Stamp(&it->second, c, mask & ChangeBitsOf(kind).diary ? body.diary : "");
  if (mask & 1) {
    WorkflowObject moved = std::move(it->second);
    objects.erase(it);
    moved.name = *newName;
    objects[moved.name] = std::move(moved);
  }
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::CreateWorkflow(WorkflowKind kind, Request &r, const ZQControlPart &c, Answer *a) {
  char **name = r.FormName();
  Body body;
  if (!name || !TakeBody(r, kind, &body)) return false;
  if (kind == WorkflowKind::kActiveLink) LogLinkChange("40", *name, nullptr, 0, body);
  auto &objects = Objects(kind);
  if (!**name || objects.count(*name)) return a->Fail(kBadArgument, "The object exists", *name), true;
  WorkflowObject &o = objects[*name];
  o.name = *name;
  Store(body, kind, ~1u, &o);
  Stamp(&o, c, body.diary);
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::DeleteWorkflow(WorkflowKind kind, Request &r, Answer *a) {
  char **name = r.FormName();
  uint32_t option = 0;
  // The delete option and the list's properties came with protocol 10.
  if (!name || (Protocol() >= 10 && !r.Unsigned(&option))) return false;
  if (!Objects(kind).erase(*name)) return NoObject(a, *name), true;
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::GetListWorkflow(WorkflowKind kind, Request &r, Answer *a) {
  char **form = r.FormName();
  int32_t since = 0;
  if (!form || !r.Int(&since) || (Protocol() >= 10 && !r.Take(xdr_ZQPropList))) return false;
  std::vector<std::string> names;
  for (const auto &[n, o] : Objects(kind)) {
    bool attached = !**form;
    for (const std::string &f : o.forms) attached = attached || f == *form;
    if (attached && o.timestamp >= since) names.push_back(n);
  }
  // Protocol 7 lists names of 31 bytes.
  Bytes b = Word(static_cast<uint32_t>(names.size()));
  for (const auto &n : names) Append(&b, Protocol() < 8 ? Name(n, sizeof(ZQAccessNameType)) : Counted(n));
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::GetMultipleWorkflow(WorkflowKind kind, Request &r, Answer *a) {
  ZQNameList *asked = r.Take(xdr_ZQNameList);
  uint32_t wanted = 0;
  int32_t since = 0;
  if (!asked || !r.Unsigned(&wanted) || !r.Int(&since)) return false;
  auto &objects = Objects(kind);
  std::vector<const WorkflowObject *> found;
  for (uint32_t i = 0; i < asked->numItems; i++) {
    auto it = objects.find(asked->items[i]);
    found.push_back(it == objects.end() ? nullptr : &it->second);
  }
  if (!asked->numItems)
    for (const auto &[n, o] : objects)
      if (o.timestamp >= since) found.push_back(&o);
  static const WorkflowObject kNone;
  uint32_t bit = 1;
  Bytes b;
  // Each member in reply order takes the next bit.
  auto list = [&](const std::function<Bytes(const WorkflowObject &)> &item) {
    ++a->lists;
    bool want = wanted & bit;
    bit <<= 1;
    if (!want) return Append(&b, Word(0));
    Append(&b, Word(static_cast<uint32_t>(found.size())));
    for (const WorkflowObject *o : found) Append(&b, item(o ? *o : kNone));
  };
  auto orEmpty = [](const Bytes &kept) { return kept.empty() ? Word(0) : kept; };
  list([](const WorkflowObject &o) { return Word(o.name.empty() ? 0 : 1); });
  list([](const WorkflowObject &o) { return Name(o.name, sizeof(ZQNameType)); });
  if (kind == WorkflowKind::kEscalation)
    list([&](const WorkflowObject &o) { return orEmpty(o.time); });
  else
    list([](const WorkflowObject &o) { return Word(o.order); });
  list([&](const WorkflowObject &o) { return orEmpty(ConnectOf(o)); });
  if (kind == WorkflowKind::kFilter) list([](const WorkflowObject &o) { return Word(o.opSet); });
  if (kind == WorkflowKind::kActiveLink) {
    list([&](const WorkflowObject &o) { return orEmpty(o.groups); });
    list([](const WorkflowObject &o) { return Word(o.executeMask); });
    list([](const WorkflowObject &o) { return Word(o.controlField); });
    list([](const WorkflowObject &o) { return Word(o.focusField); });
  }
  list([](const WorkflowObject &o) { return Word(o.enable); });
  list([&](const WorkflowObject &o) { return orEmpty(o.query); });
  list([&](const WorkflowObject &o) { return orEmpty(ActionsOf(o, kind, false)); });
  list([&](const WorkflowObject &o) { return orEmpty(ActionsOf(o, kind, true)); });
  list([](const WorkflowObject &o) { return Counted(o.help); });
  list([](const WorkflowObject &o) { return Word(static_cast<uint32_t>(o.timestamp)); });
  list([](const WorkflowObject &o) { return Name(o.owner, sizeof(ZQAccessNameType)); });
  list([](const WorkflowObject &o) { return Name(o.lastChanged, sizeof(ZQAccessNameType)); });
  list([](const WorkflowObject &o) { return Counted(o.diary); });
  list([&](const WorkflowObject &o) { return orEmpty(o.props); });
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::GetFilter(Request &r, const ZQControlPart &, Answer *a) { return GetWorkflow(WorkflowKind::kFilter, r, a); }
bool State::SetFilter(Request &r, const ZQControlPart &c, Answer *a) {
  return SetWorkflow(WorkflowKind::kFilter, r, c, a);
}
bool State::CreateFilter(Request &r, const ZQControlPart &c, Answer *a) {
  return CreateWorkflow(WorkflowKind::kFilter, r, c, a);
}
bool State::DeleteFilter(Request &r, const ZQControlPart &, Answer *a) {
  return DeleteWorkflow(WorkflowKind::kFilter, r, a);
}
bool State::GetListFilter(Request &r, const ZQControlPart &, Answer *a) {
  return GetListWorkflow(WorkflowKind::kFilter, r, a);
}
bool State::GetMultipleFilters(Request &r, const ZQControlPart &, Answer *a) {
  return GetMultipleWorkflow(WorkflowKind::kFilter, r, a);
}
bool State::GetActiveLink(Request &r, const ZQControlPart &, Answer *a) {
  return GetWorkflow(WorkflowKind::kActiveLink, r, a);
}
bool State::SetActiveLink(Request &r, const ZQControlPart &c, Answer *a) {
  return SetWorkflow(WorkflowKind::kActiveLink, r, c, a);
}
bool State::CreateActiveLink(Request &r, const ZQControlPart &c, Answer *a) {
  return CreateWorkflow(WorkflowKind::kActiveLink, r, c, a);
}
bool State::DeleteActiveLink(Request &r, const ZQControlPart &, Answer *a) {
  return DeleteWorkflow(WorkflowKind::kActiveLink, r, a);
}
bool State::GetListActiveLink(Request &r, const ZQControlPart &, Answer *a) {
  return GetListWorkflow(WorkflowKind::kActiveLink, r, a);
}
bool State::GetMultipleActiveLinks(Request &r, const ZQControlPart &, Answer *a) {
  return GetMultipleWorkflow(WorkflowKind::kActiveLink, r, a);
}
bool State::GetEscalation(Request &r, const ZQControlPart &, Answer *a) {
  return GetWorkflow(WorkflowKind::kEscalation, r, a);
}
bool State::SetEscalation(Request &r, const ZQControlPart &c, Answer *a) {
  return SetWorkflow(WorkflowKind::kEscalation, r, c, a);
}
bool State::CreateEscalation(Request &r, const ZQControlPart &c, Answer *a) {
  return CreateWorkflow(WorkflowKind::kEscalation, r, c, a);
}
bool State::DeleteEscalation(Request &r, const ZQControlPart &, Answer *a) {
  return DeleteWorkflow(WorkflowKind::kEscalation, r, a);
}
bool State::GetListEscalation(Request &r, const ZQControlPart &, Answer *a) {
  return GetListWorkflow(WorkflowKind::kEscalation, r, a);
}
bool State::GetMultipleEscalations(Request &r, const ZQControlPart &, Answer *a) {
  return GetMultipleWorkflow(WorkflowKind::kEscalation, r, a);
}

bool State::IsWorkflowStatement(const std::string &word) {
  return word == "activelink" || word == "filter" || word == "escalation" || word == "action" ||
         word == "elseaction";
}

bool State::LoadWorkflowStatement(const std::string &word, std::istream &in, std::string *why) {
  if (word == "action" || word == "elseaction") {
    auto it = Objects(lastWorkflowKind_).find(lastWorkflow_);
    if (it == Objects(lastWorkflowKind_).end() || lastWorkflowKind_ == WorkflowKind::kEscalation)
      return *why = "no active link or filter before it", false;
    FixtureAction a;
    std::string what;
    in >> what;
    const bool link = lastWorkflowKind_ == WorkflowKind::kActiveLink;
    if (what == "process") a.kind = 3, std::getline(in >> std::ws, a.first);
    else if (what == "macro" && link) {
      // <name>[|<parameter>=<value>]... <text>
      std::string head, text;
      in >> head;
      std::getline(in >> std::ws, text);
      std::istringstream parts(head);
      std::getline(parts, a.first, '|');
      for (std::string p; std::getline(parts, p, '|');) {
        const size_t eq = p.find('=');
        if (eq == std::string::npos) return *why = "a macro parameter without '='", false;
        a.parms.emplace_back(p.substr(0, eq), p.substr(eq + 1));
      }
      a.kind = 7, a.second = Unescape(text);
      if (a.second.empty()) return *why = "a macro without text", false;
    } else if (what == "menu" && link) a.kind = 4, in >> a.first;
    else if (what == "guide") a.kind = 16, in >> a.first >> a.second;
    else if (what == "setprocess" && link) a.kind = 2, in >> a.number, std::getline(in >> std::ws, a.first);
    else if (what == "sql" && link) a.kind = 8, in >> a.first, std::getline(in >> std::ws, a.second);
    else if (what == "opendialog" && link) {
      a.kind = 11, in >> a.first >> a.second;
      if (!(in >> a.number)) a.number = 0, in.clear();
      // in=<dialog field>:<opener field>, out=<opener field>:<dialog field>
      for (std::string w; in >> w;) {
        const bool valueIn = w.rfind("in=", 0) == 0;
        if (!valueIn && w.rfind("out=", 0) != 0) return *why = "a bad opendialog value " + w, false;
        const char *pair = w.c_str() + (valueIn ? 3 : 4);
        char *colon = nullptr, *end = nullptr;
        const unsigned long target = strtoul(pair, &colon, 10);
        if (colon == pair || *colon != ':') return *why = "a bad opendialog value " + w, false;
        const unsigned long source = strtoul(colon + 1, &end, 10);
        if (end == colon + 1 || *end) return *why = "a bad opendialog value " + w, false;
        (valueIn ? a.valuesIn : a.valuesOut).emplace_back(uint32_t(target), uint32_t(source));
      }
    }
    else if (what == "message" && link) {
      // <type> <number> <text>: the number kept as its text
      a.kind = 5, in >> a.number >> a.third, std::getline(in >> std::ws, a.first);
      char *end = nullptr;
      strtol(a.third.c_str(), &end, 10);
      if (a.third.empty() || *end) return *why = "a bad message number", false;
    }
    else if (what == "commit" && link) a.kind = 12;
    else if (what == "close" && link) a.kind = 13;
    else if (what == "wait" && link) a.kind = 17, std::getline(in >> std::ws, a.first);
    else if (what == "dde" && link)
      a.kind = 6, in >> a.first >> a.second >> a.number >> a.third, std::getline(in >> std::ws, a.fourth);
    // Wait, Commit Changes and Close Window need no text.
    const bool textless = a.kind == 17 || a.kind == 12 || a.kind == 13;
    if (!a.kind || (a.first.empty() && !textless) || ((a.kind == 16 || a.kind == 11) && a.second.empty()) ||
        ((a.kind == 2 || a.kind == 6) && !in) || (a.kind == 8 && a.second.empty()))
      return *why = "a bad action", false;
    (word == "action" ? it->second.fixtureIfs : it->second.fixtureElses).push_back(a);
    return true;
  }
  WorkflowKind kind = word == "activelink" ? WorkflowKind::kActiveLink
                      : word == "filter"   ? WorkflowKind::kFilter
                                           : WorkflowKind::kEscalation;
  WorkflowObject o;
  if (!(in >> o.name)) return *why = "no name", false;
  std::string rest;
  std::getline(in, rest);
  size_t help = rest.find("help=");
  if (help != std::string::npos) o.help = rest.substr(help + 5), rest.erase(help);
  // Numbers given as <key>=<n>; every other word names a form.
  const std::pair<const char *, uint32_t *> numbers[] = {
      {"order=", &o.order},  {"execute=", &o.executeMask}, {"field=", &o.focusField},
      {"enable=", &o.enable}, {"interval=", &o.interval}, {"control=", &o.controlField}};
  std::istringstream words(rest);
  for (std::string w; words >> w;) {
    uint32_t *target = nullptr;
    size_t keyLength = 0;
    for (const auto &[key, member] : numbers)
      if (w.rfind(key, 0) == 0) target = member, keyLength = strlen(key);
    if (!target) {
      o.forms.push_back(w);
      continue;
    }
    char *end = nullptr;
    *target = uint32_t(strtoul(w.c_str() + keyLength, &end, 10));
    if (end == w.c_str() + keyLength || *end) return *why = "a bad " + w.substr(0, keyLength - 1), false;
  }
  Objects(kind)[o.name] = o;
  lastWorkflowKind_ = kind;
  lastWorkflow_ = o.name;
  return true;
}

}  // namespace testserver
