// What a stateful server answers of the application states and the id
// look-ups by name: the state names (127) from the fixture's "appstates"
// statement, each application's current state (128) from its "appstate"
// statements, changed by 129 to one of the state names (any name when the
// fixture gives none); procedures 132 and 133 answer the ids of the entries
// of the form the name names, in id order (statefixture.cpp).
//
// Each request leaves one line on the server's standard output:
//   127 states <n>
//   128 <application>
//   129 <application> <state>
//   132 <name>, 133 <name>
#include <algorithm>
#include <cstdio>

#include "state.h"
#include "zqxdrnames.h"

namespace testserver {

namespace {

// Names and entry ids travel in fixed fields: decoded and coded with the
// API's routines of those fields.
struct Name {
  ZQNameType text;
};
bool_t CodeName(XDR *xdrs, Name *n) { return xdr_ZQNameType(xdrs, n->text); }

template <typename List, typename Item>
Bytes FixedList(bool_t (*coder)(XDR *, List *), const std::vector<std::string> &texts) {
  std::vector<Item> items(texts.size());
  for (size_t i = 0; i < texts.size(); i++) snprintf(items[i], sizeof items[i], "%s", texts[i].c_str());
  List list{static_cast<uint32_t>(items.size()), items.empty() ? nullptr : items.data()};
  return Code(coder, list);
}

}  // namespace

bool State::IsAppStateStatement(const std::string &word) { return word == "appstates" || word == "appstate"; }

bool State::LoadAppStateStatement(const std::string &word, std::istream &in, std::string *why) {
  if (word == "appstates") {
    std::string name;
    while (in >> name) stateNames_.push_back(name);
    if (stateNames_.empty()) return *why = "no state name", false;
  } else {
    std::string application, state;
    if (!(in >> application >> state)) return *why = "no application or state", false;
    appStates_[application] = state;
  }
  return true;
}

bool State::GetListApplicationState(Request &, const ZQControlPart &, Answer *a) {
  Log("127 states " + std::to_string(stateNames_.size()));
  Bytes part = FixedList<ZQNameList, ZQNameType>(xdr_ZQNameList, stateNames_);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::GetApplicationState(Request &r, const ZQControlPart &, Answer *a) {
  Name *application = r.Take(CodeName);
  if (!application) return false;
  std::string name = application->text;
  Log("128 " + name);
  auto it = appStates_.find(name);
  if (it == appStates_.end()) {
    a->Fail(kNoSuchObject, "No such application", name);
    return true;
  }
  Name state{};
  snprintf(state.text, sizeof state.text, "%s", it->second.c_str());
  Bytes part = Code(CodeName, state);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::SetApplicationState(Request &r, const ZQControlPart &, Answer *a) {
  Name *application = r.Take(CodeName);
  Name *state = application ? r.Take(CodeName) : nullptr;
  if (!state) return false;
  std::string name = application->text, to = state->text;
  Log("129 " + name + " " + to);
  if (!stateNames_.empty() && std::find(stateNames_.begin(), stateNames_.end(), to) == stateNames_.end()) {
    a->Fail(kBadArgument, "No such state", to);
    return true;
  }
  appStates_[name] = to;
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::EntryIdsForName(uint32_t proc, Request &r, Answer *a) {
  Name *name = r.Take(CodeName);
  if (!name) return false;
  Log(std::to_string(proc) + " " + name->text);
  Form *form = FindForm(name->text);
  if (!form) {
    a->Fail(kNoSuchForm, "No such form", name->text);
    return true;
  }
  std::vector<std::string> ids;
  for (const auto &[id, e] : form->entries) ids.push_back(id);
  Bytes part = FixedList<ZQEntryIdList, ZQEntryIdType>(xdr_ZQEntryIdList, ids);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::EntryIdsForName132(Request &r, const ZQControlPart &, Answer *a) { return EntryIdsForName(132, r, a); }

bool State::EntryIdsForName133(Request &r, const ZQControlPart &, Answer *a) { return EntryIdsForName(133, r, a); }

}  // namespace testserver
