// What a stateful server answers of an application's roles (126), its
// currency ratio sets (123) and its entry points (125), from the fixture's
// "role", "ratioset" and "entrypoint" statements (statefixture.cpp).
//
// Each request leaves one line on the server's standard output:
//   126 app <name or -> user <name or -> password <text or -> encrypted <0|1>
//                               the password as the server reads it: an
//                               encrypted one decrypted with the library's
//                               key block
//   123 times <count> [<time>]...
//   125 wanted <mask> since <time> apps <count> types <count> tag <name or ->
//       <word> <word>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "state.h"
#include "zqxdrcontainer.h"
#include "zqxdrnames.h"
#include "zqxdruser.h"

namespace testserver {

namespace {

// A list of counted texts, each with its terminator.
Bytes TextList(const std::vector<std::string> &texts) {
  Bytes b = Word(uint32_t(texts.size()));
  for (const std::string &t : texts) Append(&b, Counted(reinterpret_cast<const uint8_t *>(t.c_str()), t.size() + 1));
  return b;
}

// A list of count empty lists (permissions, owners, references, properties).
Bytes EmptyLists(uint32_t count) {
  Bytes b = Word(count);
  for (uint32_t i = 0; i < count; i++) Append(&b, Word(0));
  return b;
}

}  // namespace

bool State::IsRoleStatement(const std::string &word) {
  for (const char *w : {"role", "ratioset", "entrypoint"})
    if (word == w) return true;
  return false;
}

bool State::LoadRoleStatement(const std::string &word, std::istream &in, std::string *why) {
  if (word == "role") {
    Role r;
    if (!(in >> r.application >> r.id >> r.type >> r.name)) return *why = "no application, id, type or name", false;
    roles_.push_back(r);
  } else if (word == "ratioset") {
    std::string text;
    std::getline(in >> std::ws, text);
    ratioSets_.push_back(text);
  } else if (word == "entrypoint") {
    EntryPoint e;
    if (!(in >> e.name >> e.type >> e.application)) return *why = "no name, type or application", false;
    std::getline(in >> std::ws, e.label);
    e.name = Unescape(e.name);
    // "-" is no application; "<name>=<label>" gives the application's label.
    const size_t equals = e.application.find('=');
    if (e.application == "-") {
      e.application.clear();
    } else if (equals != std::string::npos) {
      e.applicationLabel = e.application.substr(equals + 1);
      e.application.erase(equals);
    } else {
      e.applicationLabel = e.application + " label";
    }
    entryPoints_.push_back(e);
  }
  return true;
}

bool State::GetListRole(Request &r, const ZQControlPart &, Answer *a) {
  char *application = r.Name();
  char *user = application ? r.AccessName() : nullptr;
  char **text = user ? r.Text() : nullptr;
  if (!text) return false;
  std::string password = OrDash(*text);
  bool encrypted = *text && DecryptPassword(&password);
  Log("126 app " + OrDash(application) + " user " + OrDash(user) + " password " + password + " encrypted " +
      (encrypted ? "1" : "0"));
  std::vector<ZQRoleInfoStruct> items;
  for (const Role &role : roles_) {
    if (*application && role.application != application) continue;
    ZQRoleInfoStruct s{};
    s.roleId = role.id;
    s.roleType = role.type;
    snprintf(s.roleName, sizeof s.roleName, "%s", role.name.c_str());
    items.push_back(s);
  }
  ZQRoleInfoList list{uint32_t(items.size()), items.empty() ? nullptr : items.data()};
  Bytes part = Code(xdr_ZQRoleInfoList, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

// The n-th time asked gets the fixture's n-th set (an empty text past the
// last).
bool State::GetMultipleCurrencyRatioSets(Request &r, const ZQControlPart &, Answer *a) {
  ZQTimestampList *times = r.Take(xdr_ZQTimestampList);
  if (!times) return false;
  std::string line = "123 times " + std::to_string(times->numItems);
  std::vector<std::string> sets;
  for (uint32_t i = 0; i < times->numItems; i++) {
    line += " " + std::to_string(times->items[i]);
    sets.push_back(i < ratioSets_.size() ? ratioSets_[i] : "");
  }
  Log(line);
  Bytes part = TextList(sets);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

// Every entry point of the applications asked (all without a list); each
// optional list is sent full when its bit is asked for, else empty.
bool State::GetMultipleEntryPoints(Request &r, const ZQControlPart &, Answer *a) {
  uint32_t wanted = 0, word1 = 0, word2 = 0;
  int32_t since = 0;
  if (!r.Unsigned(&wanted) || !r.Int(&since)) return false;
  ZQNameList *apps = r.Take(xdr_ZQNameList);
  ZQReferenceTypeList *types = apps ? r.Take(xdr_ZQReferenceTypeList) : nullptr;
  char *tag = types ? r.Name() : nullptr;
  if (!tag || !r.Unsigned(&word1) || !r.Unsigned(&word2)) return false;
  Log("125 wanted " + std::to_string(wanted) + " since " + std::to_string(since) + " apps " +
      std::to_string(apps->numItems) + " types " + std::to_string(types->numItems) + " tag " + OrDash(tag) + " " +
      std::to_string(word1) + " " + std::to_string(word2));
  std::vector<const EntryPoint *> chosen;
  for (const EntryPoint &e : entryPoints_) {
    bool asked = apps->numItems == 0;
    for (uint32_t i = 0; i < apps->numItems; i++) asked = asked || e.application == apps->items[i];
    if (asked) chosen.push_back(&e);
  }
  uint32_t n = uint32_t(chosen.size());
  std::vector<std::string> names, labels, applications, applicationLabels, descriptions, helpTexts;
  Bytes typeWords = Word(n), times = Word(n);
  for (const EntryPoint *e : chosen) {
    names.push_back(e->name);
    Append(&typeWords, Word(e->type));
    labels.push_back(e->label);
    applications.push_back(e->application);
    applicationLabels.push_back(e->applicationLabel);
    descriptions.push_back(e->name + " description");
    helpTexts.push_back(e->name + " help");
    Append(&times, Word(uint32_t(since) + 1));
  }
  auto pick = [wanted](uint32_t bit, const Bytes &full) { return wanted & bit ? full : Word(0); };
  auto texts = [&](uint32_t bit, const std::vector<std::string> &t) { return wanted & bit ? TextList(t) : Word(0); };
  std::vector<ZQNameType> nameItems(n), appItems(n);
  for (uint32_t i = 0; i < n; i++) {
    snprintf(nameItems[i], sizeof(ZQNameType), "%s", names[i].c_str());
    snprintf(appItems[i], sizeof(ZQNameType), "%s", applications[i].c_str());
  }
  ZQNameList nameList{n, n ? nameItems.data() : nullptr}, appList{n, n ? appItems.data() : nullptr};
  Bytes part = Code(xdr_ZQNameList, nameList);
  Append(&part, typeWords);
  Append(&part, texts(1, labels));
  Append(&part, pick(2, Code(xdr_ZQNameList, appList)));
  Append(&part, texts(4, applicationLabels));
  Append(&part, pick(8, EmptyLists(n)));
  Append(&part, pick(16, EmptyLists(n)));
  Append(&part, texts(32, descriptions));
  // The references of a container of the entry point's name (a guide's).
  Bytes references = Word(n);
  for (const EntryPoint *e : chosen) {
    auto it = containers_.find(e->name);
    Append(&references, Word(it == containers_.end() ? 0 : uint32_t(it->second.references.size())));
    if (it != containers_.end())
      for (const auto &reference : it->second.references) Append(&references, reference.second);
  }
  Append(&part, pick(64, references));
  Append(&part, texts(128, helpTexts));
  Append(&part, pick(256, times));
  Append(&part, pick(512, EmptyLists(n)));
  Append(&part, StatusBytes({}));
  a->lists = 12;
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace testserver
