// The form-cache check (94) answered from the held definitions, and the
// fixture's timestamps of definitions, set at the start or changed once a
// call was answered (a definition changed between two calls of a client).
//
// 94 answers the form's timestamp, the number of active links attached to
// it and how many of them changed since the first time, the names of the
// character menus changed since the second, the group-change time (item
// 52 when it is an integer, else 0), the user-change time ("usercache") and
// the names of the containers changed since the third. "Changed since" is
// "later than", except for active links on a server whose version (item 4)
// is below 6, where it is "not earlier than". Each request logs
//   94 <form> <time 1> <time 2> <time 3>
// (time 3 is 0 at protocol 7, which lacks it and the container names).
#include <cstdlib>
#include <cstring>

#include "state.h"
#include "zqxdrnames.h"

namespace testserver {

namespace {

bool IsKind(const std::string &kind) {
  return kind == "form" || kind == "activelink" || kind == "menu" || kind == "guide";
}

// "gone" deletes the definition; anything else is its new timestamp.
bool ReadTime(std::istream &in, bool *gone, int32_t *time) {
  std::string word;
  if (!(in >> word)) return false;
  *gone = word == "gone";
  if (*gone) return true;
  char *end = nullptr;
  *time = static_cast<int32_t>(strtol(word.c_str(), &end, 10));
  return end != word.c_str() && *end == 0;
}

}  // namespace

bool State::IsCacheCheckStatement(const std::string &word) {
  return word == "usercache" || word == "stamp" || word == "change";
}

bool State::LoadCacheCheckStatement(const std::string &word, std::istream &in, std::string *why) {
  if (word == "usercache") {
    if (!(in >> userCacheTime_)) return *why = "no time", false;
    return true;
  }
  DefinitionChange change;
  if (word == "change" && !(in >> change.proc >> change.call)) return *why = "no procedure or call", false;
  if (!(in >> change.kind >> change.name) || !IsKind(change.kind)) return *why = "no kind or name", false;
  if (!ReadTime(in, &change.gone, &change.time)) return *why = "no timestamp", false;
  if (word == "change") {
    changes_.push_back(change);
    return true;
  }
  if (!ChangeDefinition(change)) return *why = "no such definition", false;
  return true;
}

bool State::ChangeDefinition(const DefinitionChange &c) {
  auto apply = [&](auto &held) {
    auto it = held.find(c.name);
    if (it == held.end()) return false;
    if (c.gone) held.erase(it);
    else it->second.timestamp = c.time;
    return true;
  };
  if (c.kind == "form") {
    auto it = forms_.find(c.name);
    if (it == forms_.end()) return false;
    if (c.gone) forms_.erase(it);
    else it->second.def.timestamp = c.time;
    return true;
  }
  if (c.kind == "activelink") return apply(activeLinks_);
  if (c.kind == "menu") return apply(menus_);
  // A guide the server lacks is made.
  if (!c.gone && !containers_.count(c.name)) containers_[c.name].type = 1;
  return apply(containers_);
}

void State::ApplyDefinitionChanges(uint32_t proc) {
  for (const DefinitionChange &c : changes_)
    if (c.proc == proc && callCounts_[proc] == c.call) ChangeDefinition(c);
}

bool State::ValidateFormCache(Request &r, const ZQControlPart &, Answer *a) {
  char **form = r.FormName();
  int32_t since[3] = {0, 0, 0};
  if (!form || !r.Int(&since[0]) || !r.Int(&since[1]) || (Protocol() >= 8 && !r.Int(&since[2]))) return false;
  Log("94 " + OrDash(*form) + " " + std::to_string(since[0]) + " " + std::to_string(since[1]) + " " +
      std::to_string(since[2]));
  Form *f = FindForm(*form);
  if (!f) {
    a->Fail(kNoSuchForm, "No such form", OrDash(*form));
    return true;
  }
  auto version = info_.find(4);
  const bool older = version != info_.end() && version->second.type() == ZQDATA_TYPE_CHAR &&
                     atoi(version->second.get().u.charVal) < 6;
  int32_t links = 0, changedLinks = 0;
  for (const auto &[name, al] : activeLinks_)
    for (const std::string &attached : al.forms)
      if (attached == f->name) {
        links++;
        if (older ? al.timestamp >= since[0] : al.timestamp > since[0]) changedLinks++;
      }
  std::vector<std::string> menus, guides;
  for (const auto &[name, m] : menus_)
    if (m.timestamp > since[1]) menus.push_back(name);
  for (const auto &[name, k] : containers_)
    if (k.timestamp > since[2]) guides.push_back(name);
  auto texts = [](const std::vector<std::string> &names) {
    std::vector<ZQCountedText> items;
    for (const std::string &n : names)
      items.push_back({static_cast<uint32_t>(n.size() + 1), const_cast<char *>(n.c_str())});
    ZQCountedTextList list{static_cast<uint32_t>(items.size()), items.empty() ? nullptr : items.data()};
    return Code(xdr_ZQCountedTextList, list);
  };
  auto accessNames = [](const std::vector<std::string> &names) {
    std::vector<ZQAccessNameType> items(names.size());
    for (size_t i = 0; i < names.size(); i++) snprintf(items[i], sizeof items[i], "%s", names[i].c_str());
    ZQAccessNameList list{static_cast<uint32_t>(items.size()), items.empty() ? nullptr : items.data()};
    return Code(xdr_ZQAccessNameList, list);
  };
  auto group = info_.find(52);
  const int32_t groupTime =
      group != info_.end() && group->second.type() == ZQDATA_TYPE_INTEGER ? group->second.get().u.intVal : 0;
  Bytes part = Word(static_cast<uint32_t>(f->def.timestamp));
  Append(&part, Word(static_cast<uint32_t>(links)));
  Append(&part, Word(static_cast<uint32_t>(changedLinks)));
  Append(&part, Protocol() >= 8 ? texts(menus) : accessNames(menus));
  Append(&part, Word(static_cast<uint32_t>(groupTime)));
  Append(&part, Word(static_cast<uint32_t>(userCacheTime_)));
  if (Protocol() >= 8) Append(&part, texts(guides));
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace testserver
