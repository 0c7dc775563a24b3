// What a stateful server answers of the calls a connection makes when it
// logs in and looks up texts: server information (36) from the fixture's
// "info" items, the user check (32) with the fixture's flags, localized
// values (99, 114), and the fixture's "fail", "warn" and "hold" answers of
// any procedure the state serves (see statefixture.cpp for the statements).
//
// Each of these requests leaves one line on the server's standard output,
// so that a test reads what reached the server:
//   36 items <item>...          the items asked, in request order
//   32 locale <locale>          the control part's locale ("-" when empty)
//   32 localization <t>|...     its six localization texts, locale first
//   99 <type> <name>            the localized request (answered with
//                               the value's time, 0 without one)
//   114 <type> <name>[ ...]     each request of the list, "|"-separated
//   hold <proc>                 a held call of the procedure has arrived
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "state.h"
#include "zqxdradmin.h"
#include "zqxdrnames.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {

constexpr int32_t kUnknownItem = 123;
constexpr uint32_t kServerTime = 116;

std::string LocalizedKey(uint32_t type, const char *name) { return std::to_string(type) + " " + name; }

}  // namespace

bool State::LoadServerStatement(const std::string &word, std::istream &in, std::string *why) {
  if (word == "info") {
    uint32_t item = 0;
    std::string type, text;
    if (!(in >> item >> type)) return *why = "no item or type", false;
    if (in.get() == ' ') std::getline(in, text);
    Value v;
    if (!FixtureValue(type, text, &v)) return *why = "bad value", false;
    info_[item] = std::move(v);
  } else if (word == "clock") {
    if (!(in >> clockBehind_)) return *why = "no seconds", false;
    clockSet_ = true;
  } else if (word == "infolimit") {
    if (!(in >> infoLimit_)) return *why = "no number", false;
  } else if (word == "verifyuser") {
    unsigned a = 0, s = 0, c = 0;
    if (!(in >> a >> s >> c)) return *why = "three flags wanted", false;
    verifyFlags_[0] = static_cast<unsigned char>(a);
    verifyFlags_[1] = static_cast<unsigned char>(s);
    verifyFlags_[2] = static_cast<unsigned char>(c);
  } else if (word == "localized") {
    uint32_t type = 0;
    std::string name, text;
    if (!(in >> type >> name)) return *why = "no type or name", false;
    if (in.get() == ' ') std::getline(in, text);
    // "@<time>" first: the time the multiple request (114) answers.
    if (!text.empty() && text[0] == '@') {
      size_t end = text.find(' ');
      localizedTimes_[LocalizedKey(type, name.c_str())] = atoi(text.substr(1, end).c_str());
      text = end == std::string::npos ? "" : text.substr(end + 1);
    }
    // "bytes:<hex>": a byte list (data type 9) in place of a text.
    if (text.compare(0, 6, "bytes:") == 0) {
      std::string bytes;
      for (size_t i = 6; i + 1 < text.size(); i += 2) bytes += char(strtoul(text.substr(i, 2).c_str(), nullptr, 16));
      localizedBytes_[LocalizedKey(type, name.c_str())] = bytes;
    } else {
      localized_[LocalizedKey(type, name.c_str())] = text;
    }
  } else if (word == "fail") {
    Failure f;
    if (!(in >> f.proc >> f.number)) return *why = "no procedure or number", false;
    std::vector<uint32_t> calls;
    std::string token;
    while (in >> token) {
      if (token == "also") {
        if (!(in >> f.second)) return *why = "no second number", false;
      } else {
        char *end = nullptr;
        calls.push_back(uint32_t(strtoul(token.c_str(), &end, 10)));
        if (*end) return *why = "bad call number", false;
      }
    }
    if (calls.size() > 2) return *why = "too many call numbers", false;
    f.first = calls.empty() ? 1 : calls[0];
    f.last = calls.size() == 2 ? calls[1] : calls.empty() ? 0 : calls[0];
    failures_.push_back(f);
  } else if (word == "warn") {
    uint32_t proc = 0;
    int32_t number = 0;
    if (!(in >> proc >> number)) return *why = "no procedure or number", false;
    warnings_[proc] = number;
  } else if (word == "hold") {
    uint32_t proc = 0, ms = 0;
    if (!(in >> proc >> ms)) return *why = "no procedure or time", false;
    holds_[proc] = ms;
  }
  return true;
}

bool State::IsServerStatement(const std::string &word) {
  for (const char *w : {"info", "clock", "infolimit", "verifyuser", "localized", "fail", "warn", "hold"})
    if (word == w) return true;
  return false;
}

bool State::Failing(uint32_t proc, Messages *m) {
  uint32_t n = ++callCounts_[proc];
  for (const Failure &f : failures_)
    if (f.proc == proc && n >= f.first && (f.last == 0 || n <= f.last)) {
      m->push_back({2, f.number, "Refused by the fixture", ""});
      if (f.second) m->push_back({2, f.second, "Second status of the fixture", "more"});
      return true;
    }
  return false;
}

void State::Hold(uint32_t proc) {
  auto h = holds_.find(proc);
  if (h == holds_.end()) return;
  Log("hold " + std::to_string(proc));
  std::this_thread::sleep_for(std::chrono::milliseconds(h->second));
}

void State::AddWarning(uint32_t proc, Bytes *part) {
  auto w = warnings_.find(proc);
  // Only a reply that ends with an empty status list takes the warning.
  if (w == warnings_.end() || part->size() < 4 || Bytes(part->end() - 4, part->end()) != Word(0)) return;
  part->resize(part->size() - 4);
  Append(part, StatusBytes({{1, w->second, "Warning of the fixture", ""}}));
}

// Items the fixture does not give are left out of the reply; item 55 is
// the charset text "en_US.ISO8859-1" unless the fixture says otherwise.
bool State::GetServerInfo(Request &r, const ZQControlPart &, Answer *a) {
  ZQUnsignedIntList *asked = r.Take(xdr_ZQUnsignedIntList);
  if (!asked) return false;
  std::string line = "36 items";
  for (uint32_t i = 0; i < asked->numItems; i++) line += " " + std::to_string(asked->items[i]);
  Log(line);
  if (infoLimit_ && asked->numItems > infoLimit_) {
    a->Fail(kUnknownItem, "Unknown server information item");
    return true;
  }
  ZQValueStruct charset{};
  charset.dataType = ZQDATA_TYPE_CHAR;
  charset.u.charVal = const_cast<char *>("en_US.ISO8859-1");
  // A clock moves: a client comparing it with its own sees the same lag
  // however long ago the fixture was written.
  ZQValueStruct now{};
  now.dataType = ZQDATA_TYPE_INTEGER;
  now.u.intVal = static_cast<int32_t>(time(nullptr) - clockBehind_);
  std::vector<ZQFieldValueStruct> items;
  for (uint32_t i = 0; i < asked->numItems; i++) {
    uint32_t item = asked->items[i];
    auto it = info_.find(item);
    if (item == kServerTime && clockSet_) items.push_back({item, now});
    else if (it != info_.end()) items.push_back({item, it->second.get()});
    else if (item == 55) items.push_back({item, charset});
  }
  // A server information item has the layout of a field value.
  ZQFieldValueList list{static_cast<uint32_t>(items.size()), items.empty() ? nullptr : items.data()};
  Bytes part = Code(xdr_ZQFieldValueList, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::VerifyUser(Request &, const ZQControlPart &c, Answer *a) {
  if (RefuseLogin(c, a)) return true;
  Log("32 locale " + OrDash(c.localization[0]));
  std::string texts = "32 localization ";
  for (int i = 0; i < ZQ_LOCALIZATION_TEXTS; i++) texts += (i ? "|" : "") + OrDash(c.localization[i]);
  Log(texts);
  Bytes part;
  for (unsigned char flag : verifyFlags_) Append(&part, Word(flag));
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

// A request the fixture has no text for gets a null value.
ZQValueStruct State::LocalizedValue(const ZQLocalizedRequestStruct &q) const {
  ZQValueStruct v{};
  auto it = localized_.find(LocalizedKey(q.messageType, q.name));
  if (it != localized_.end()) {
    v.dataType = ZQDATA_TYPE_CHAR;
    v.u.charVal = const_cast<char *>(it->second.c_str());
  }
  auto bytes = localizedBytes_.find(LocalizedKey(q.messageType, q.name));
  if (bytes != localizedBytes_.end()) {
    localizedList_ = {0, static_cast<uint32_t>(bytes->second.size()),
                      reinterpret_cast<unsigned char *>(const_cast<char *>(bytes->second.data()))};
    v.dataType = ZQDATA_TYPE_BYTES;
    v.u.byteListVal = &localizedList_;
  }
  return v;
}

bool State::GetLocalizedValue(Request &r, const ZQControlPart &, Answer *a) {
  ZQLocalizedRequestStruct *q = r.Take(xdr_ZQLocalizedRequestStruct);
  uint32_t wanted = 0;
  if (!q || !r.Unsigned(&wanted)) return false;
  Log("99 " + LocalizedKey(q->messageType, q->name));
  ZQValueStruct v = LocalizedValue(*q);
  auto time = localizedTimes_.find(LocalizedKey(q->messageType, q->name));
  const int32_t stamp = time != localizedTimes_.end() && v.dataType != ZQDATA_TYPE_NULL ? time->second : 0;
  Bytes part = Code(xdr_ZQValueStruct, v);
  Append(&part, Word(static_cast<uint32_t>(stamp)));
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::GetMultipleLocalizedValues(Request &r, const ZQControlPart &, Answer *a) {
  ZQLocalizedRequestList *list = r.Take(xdr_ZQLocalizedRequestList);
  uint32_t wanted = 0;
  if (!list || !r.Unsigned(&wanted)) return false;
  std::string line = "114";
  std::vector<ZQValueStruct> values;
  std::vector<ZQTimestamp> times(list->numItems, 0);
  for (uint32_t i = 0; i < list->numItems; i++) {
    line += (i ? " | " : " ") + LocalizedKey(list->items[i].messageType, list->items[i].name);
    values.push_back(LocalizedValue(list->items[i]));
    auto time = localizedTimes_.find(LocalizedKey(list->items[i].messageType, list->items[i].name));
    if (time != localizedTimes_.end() && values.back().dataType == ZQDATA_TYPE_CHAR) times[i] = time->second;
  }
  Log(line);
  ZQValueList vl{static_cast<uint32_t>(values.size()), values.empty() ? nullptr : values.data()};
  ZQTimestampList tl{static_cast<uint32_t>(times.size()), times.empty() ? nullptr : times.data()};
  Bytes part = Code(xdr_ZQValueList, vl);
  Append(&part, Code(xdr_ZQTimestampList, tl));
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace testserver
