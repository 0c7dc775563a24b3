// What a stateful server answers of the people and commands of a server:
// the group list (33) and user list (46) from the fixture's "group" and
// "user" statements, SQL statements (59) with the fixture's "sqlrow" rows
// and processes (61) with its "process" result (see statefixture.cpp).
//
// Each request leaves one line on the server's standard output:
//   33 user <name> password <text> encrypted <0|1>
//                               the password as the server reads it: an
//                               encrypted one decrypted with the library's
//                               key block ("-" without a password)
//   46 type <list type> since <word>
//   59 max <n> count <0|1> <statement>
//   61 wait <0|1> <command>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "cryptsecrets.h"
#include "state.h"
#include "zqcrypt.h"
#include "zqxdrnames.h"
#include "zqxdrtext.h"
#include "zqxdruser.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {

void Log(const std::string &line) {
  printf("%s\n", line.c_str());
  fflush(stdout);
}

struct AccessName {
  ZQAccessNameType name;
};
static_assert(sizeof(AccessName) == sizeof(ZQAccessNameType), "a name list's item");
bool_t CodeAccessName(XDR *xdrs, AccessName *n) { return xdr_ZQAccessNameType(xdrs, n->name); }

}  // namespace

bool DecryptPassword(std::string *text) {
  if (text->size() != ZQCRYPT_ENCRYPTED_LENGTH) return false;
  unsigned char key[ZQCRYPT_PASSWORD_KEY_LENGTH] = {};
  ZQCryptBuffer blob{uint32_t(GetCryptSecret(ZQSECRET_API_KEY_BLOCK, key, sizeof key)), key};
  std::vector<char> buffer(text->begin(), text->end());
  buffer.push_back('\0');
  if (DecryptText(&blob, buffer.data()) != 0) return false;
  *text = buffer.data();
  return true;
}

bool State::IsAdminStatement(const std::string &word) {
  for (const char *w : {"group", "user", "sqlrow", "process"})
    if (word == w) return true;
  return false;
}

bool State::LoadAdminStatement(const std::string &word, std::istream &in, std::string *why) {
  if (word == "group") {
    Group g;
    if (!(in >> g.id >> g.type >> g.category)) return *why = "no id, type or category", false;
    std::string name;
    while (in >> name) g.names.push_back(name);
    if (g.names.empty()) return *why = "no name", false;
    groups_.push_back(g);
  } else if (word == "user") {
    User u;
    if (!(in >> u.name >> u.notify)) return *why = "no name or notify mechanism", false;
    in >> u.email;
    users_.push_back(u);
  } else if (word == "sqlrow") {
    // Cells "<type> <text>" separated by "|".
    std::string rest, cell;
    std::getline(in >> std::ws, rest);
    std::istringstream cells(rest);
    std::vector<Value> row;
    while (std::getline(cells, cell, '|')) {
      std::istringstream c(cell);
      std::string type, text;
      c >> type;
      std::getline(c >> std::ws, text);
      Value v;
      if (!FixtureValue(type, text, &v)) return *why = "bad cell " + cell, false;
      row.push_back(std::move(v));
    }
    sqlRows_.push_back(std::move(row));
  } else if (word == "process") {
    if (!(in >> processStatus_)) return *why = "no status", false;
    std::getline(in >> std::ws, processOutput_);
  }
  return true;
}

// Below protocol 10 a group has no category.
bool State::GetListGroup(Request &r, const ZQControlPart &, Answer *a) {
  AccessName *user = r.Take(CodeAccessName);
  if (!user) return false;
  std::string password = "-";
  bool encrypted = false;
  if (Protocol() >= 8) {
    char **text = r.Text();
    if (!text) return false;
    password = *text ? *text : "";
    encrypted = DecryptPassword(&password);
  }
  Log("33 user " + std::string(user->name) + " password " + password + " encrypted " + (encrypted ? "1" : "0"));
  std::vector<std::vector<AccessName>> names(groups_.size());
  std::vector<ZQGroupInfoStruct> items;
  for (size_t i = 0; i < groups_.size(); i++) {
    const Group &g = groups_[i];
    for (const std::string &n : g.names) {
      names[i].push_back({});
      snprintf(names[i].back().name, sizeof(ZQAccessNameType), "%s", n.c_str());
    }
    auto *first = reinterpret_cast<ZQAccessNameType *>(names[i].data());
    items.push_back({g.id, g.type, {uint32_t(names[i].size()), first}, g.category});
  }
  ZQGroupInfoList list{uint32_t(items.size()), items.empty() ? nullptr : items.data()};
  Bytes part = Code(Protocol() >= 10 ? xdr_ZQGroupInfoList : xdr_ZQGroupInfoListV7, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::GetListUser(Request &r, const ZQControlPart &, Answer *a) {
  uint32_t type = 0;
  int32_t since = 0;
  if (!r.Unsigned(&type) || (Protocol() >= 8 && !r.Int(&since))) return false;
  Log("46 type " + std::to_string(type) + " since " + std::to_string(since));
  std::vector<ZQUserInfoStruct> items;
  for (User &u : users_) {
    ZQUserInfoStruct s{};
    snprintf(s.userName, sizeof s.userName, "%s", u.name.c_str());
    s.defaultNotifyMech = u.notify;
    s.emailAddr = u.email.data();
    items.push_back(s);
  }
  ZQUserInfoList list{uint32_t(items.size()), items.empty() ? nullptr : items.data()};
  Bytes part = Code(xdr_ZQUserInfoList, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::GetListSQL(Request &r, const ZQControlPart &, Answer *a) {
  char **sql = r.Text();
  uint32_t max = 0, count = 0;
  if (!sql || !r.Unsigned(&max) || !r.Unsigned(&count)) return false;
  Log("59 max " + std::to_string(max) + " count " + std::to_string(count) + " " + (*sql ? *sql : ""));
  size_t n = max && max < sqlRows_.size() ? max : sqlRows_.size();
  std::vector<std::vector<ZQValueStruct>> cells(n);
  std::vector<ZQValueList> rows;
  for (size_t i = 0; i < n; i++) {
    for (const Value &v : sqlRows_[i]) cells[i].push_back(v.get());
    rows.push_back({uint32_t(cells[i].size()), cells[i].empty() ? nullptr : cells[i].data()});
  }
  ZQValueListList list{uint32_t(rows.size()), rows.empty() ? nullptr : rows.data()};
  Bytes part = Code(xdr_ZQValueListList, list);
  Append(&part, Word(count ? uint32_t(sqlRows_.size()) : 0));
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::ExecuteProcess(Request &r, const ZQControlPart &, Answer *a) {
  char **command = r.Text();
  uint32_t wait = 0;
  if (!command || !r.Unsigned(&wait)) return false;
  Log("61 wait " + std::to_string(wait) + " " + (*command ? *command : ""));
  ZQCountedText output{};
  std::string text = wait ? processOutput_ : "";
  if (!text.empty()) output = {uint32_t(text.size() + 1), text.data()};
  Bytes part = Word(wait ? uint32_t(processStatus_) : 0);
  Append(&part, Code(xdr_ZQCountedText, output));
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace testserver
