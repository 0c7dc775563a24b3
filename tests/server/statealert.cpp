// What a stateful server answers of the alert calls: registrations (102)
// kept by client address and port, taken back by deregistration (103), the
// users registered (104) and the number of alert events that meet a
// qualification (115): the entries of the alert events form, the form the
// fixture's server information item 139 names. Alert events themselves are
// created as entries of that form (3). The fixture's "alertuser"
// statements are registrations made before the test (statefixture.cpp).
//
// A registration is followed by the first contact with the client
// (statealertsend.cpp).
//
// Each request leaves one line on the server's standard output:
//   102 user <user> client <address> port <n> flags <n> server <address> language <text>
//   103 user <user> client <address> port <n> flags <n> server <address> language <text>
//                               the control part's user and second
//                               localization text; "-" for an empty text
//   104 users <n>               the number of users answered
//   115 form <name> count <n>   the alert events form and the count answered
#include <cstdio>
#include <set>

#include "state.h"
#include "zqalert.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"

namespace testserver {

namespace {

struct AccessName {
  ZQAccessNameType name;
};
static_assert(sizeof(AccessName) == sizeof(ZQAccessNameType), "a name list's item");

}  // namespace

bool State::IsAlertStatement(const std::string &word) { return word == "alertuser" || word == "alertsend"; }

bool State::LoadAlertStatement(const std::string &word, std::istream &in, std::string *why) {
  if (word == "alertsend") return LoadAlertSendStatement(in, why);
  AlertRegistration g;
  if (!(in >> g.user >> g.client >> g.port)) return *why = "no user, client address or port", false;
  registrations_[{g.client, g.port}] = g;
  return true;
}

bool State::Registration(Request &r, const ZQControlPart &c, bool registering, Answer *a) {
  char **client = r.Text();
  AlertRegistration g;
  char **server = client && r.Unsigned(&g.port) && r.Unsigned(&g.flags) ? r.Text() : nullptr;
  if (!server) return false;
  g.user = c.user;
  g.client = *client ? *client : "";
  g.server = *server ? *server : "";
  g.language = c.localization[1] ? c.localization[1] : "";
  Log(std::string(registering ? "102" : "103") + " user " + OrDash(c.user) + " client " + OrDash(*client) +
      " port " + std::to_string(g.port) + " flags " + std::to_string(g.flags) + " server " + OrDash(*server) +
      " language " + OrDash(c.localization[1]));
  auto key = std::make_pair(g.client, g.port);
  if (registering) {
    registrations_[key] = g;
    SendAlert(g, ZQALERT_SOURCE_FIRST_CONTACT, 0, "", "", "", "");
  } else if (!registrations_.erase(key)) {
    a->Fail(kNoSuchObject, "No registration for this address and port", g.client + " " + std::to_string(g.port));
    return true;
  }
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::RegisterForAlerts(Request &r, const ZQControlPart &c, Answer *a) { return Registration(r, c, true, a); }

bool State::DeregisterForAlerts(Request &r, const ZQControlPart &c, Answer *a) {
  return Registration(r, c, false, a);
}

// Each user once, in name order.
bool State::GetListAlertUser(Request &, const ZQControlPart &, Answer *a) {
  std::set<std::string> users;
  for (const auto &[key, g] : registrations_) users.insert(g.user);
  std::vector<AccessName> names(users.size());
  size_t i = 0;
  for (const std::string &u : users) snprintf(names[i++].name, sizeof names[0].name, "%s", u.c_str());
  Log("104 users " + std::to_string(users.size()));
  ZQAccessNameList list{static_cast<uint32_t>(names.size()),
                        names.empty() ? nullptr : reinterpret_cast<ZQAccessNameType *>(names.data())};
  Bytes part = Code(xdr_ZQAccessNameList, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::GetAlertCount(Request &r, const ZQControlPart &, Answer *a) {
  ZQQualifierStruct *q = r.Take(xdr_ZQQualifierStructV7);
  if (!q) return false;
  auto item = info_.find(ZQSERVER_INFO_ALERT_SCHEMA);
  std::string name = item == info_.end() ? "" : ValueText(item->second.get());
  Form *form = FindForm(name.c_str());
  if (!form) {
    Log("115 form " + OrDash(name.c_str()) + " count -");
    a->Fail(kNoSuchForm, "No alert events form", name);
    return true;
  }
  uint32_t count = 0;
  EvalError err{};
  for (const auto &[id, e] : form->entries) {
    if (Matches(*form, e, q, &err)) count++;
    if (err.number) {
      a->Fail(err.number, err.text);
      return true;
    }
  }
  Log("115 form " + name + " count " + std::to_string(count));
  Bytes part = Word(count);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace testserver
