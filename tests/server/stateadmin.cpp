// What a stateful server answers of the people and commands of a server:
// the group list (33) and user list (46) from the fixture's "group" and
// "user" statements, which users and groups created and deleted (90 to 93)
// change; SQL statements (59) with the fixture's "sqlrow" rows, processes
// (61) with its "process" result; server settings (44, kept with the
// "info" items, passwords recovered from their protected forms),
// statistics (57) from "stat" and full-text settings (53, 54) from and
// into "fulltext" (see statefixture.cpp).
//
// Each request leaves one line on the server's standard output:
//   33 user <name> password <text> encrypted|scrambled <0|1>
//                               the password as the server reads it: from
//                               protocol 10 an encrypted one decrypted with
//                               the library's key block ("encrypted 1"),
//                               below a 30-character one unscrambled with
//                               the operation time ("scrambled 1"); "-"
//                               without a password
//   46 type <list type> since <word>
//   59 max <n> count <0|1> <statement>
//   61 wait <0|1> <command>
//   signed <59|61> <ok|bad> <command>
//                               after the line above, for a command that
//                               starts with "+": whether the 30 characters
//                               after it are the session's password
//                               scrambled with the byte sum of the command
//                               that follows (30 blanks without one)
//   90 host <h> first <t> user <u> second <n> text <t> word <n> words <a>,<b>,<c>,<d> groups <id>,...
//      [last <t>|<n>|<t>]      the last three from protocol 10 ("(null)"
//                               for a null text)
//   91 host <h> first <t> user <u>
//   92 host <h> first <t> group <g> id <n> type <n> [category <n> text <t>]
//   93 host <h> first <t> group <g>
//   44 <tag> <value text>|protected <0|1> ...
//                               a password item's value is never written:
//                               1 when it arrived in a protected form and
//                               was recovered, 0 when it came in clear
//   57 items <code>...
//   53 <type> <value text>[|<value text>...] ...
//   54 items <type>...
#include <cstdio>
#include <cstring>
#include <sstream>

#include "cryptsecrets.h"
#include "state.h"
#include "zqcrypt.h"
#include "zqxdrnames.h"
#include "zqxdrserver.h"
#include "zqxdrtext.h"
#include "zqxdruser.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {

struct AccessName {
  ZQAccessNameType name;
};
static_assert(sizeof(AccessName) == sizeof(ZQAccessNameType), "a name list's item");
bool_t CodeAccessName(XDR *xdrs, AccessName *n) { return xdr_ZQAccessNameType(xdrs, n->name); }

}  // namespace

// An encrypted password is 120 characters of Base64; false when text is
// not one.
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

namespace {

// A signed command: "+", the session's password scrambled with the byte
// sum of the command as seed, then the command.
void LogSignature(uint32_t proc, const ZQControlPart &c, const char *text) {
  if (!text || text[0] != '+' || strlen(text) < 1 + ZQCRYPT_SCRAMBLED_LENGTH) return;
  const char *command = text + 1 + ZQCRYPT_SCRAMBLED_LENGTH;
  uint32_t seed = 0;
  for (const char *p = command; *p; ++p) seed += static_cast<unsigned char>(*p);
  char block[ZQCRYPT_SCRAMBLED_LENGTH + 1] = {};
  memcpy(block, c.password, strnlen(c.password, ZQCRYPT_SCRAMBLED_LENGTH));
  UnscrambleSecret(static_cast<uint32_t>(c.operationTime), block);
  if (block[0]) ScrambleSecret(seed, block);
  else memset(block, ' ', ZQCRYPT_SCRAMBLED_LENGTH);
  bool ok = memcmp(block, text + 1, ZQCRYPT_SCRAMBLED_LENGTH) == 0;
  Log("signed " + std::to_string(proc) + (ok ? " ok " : " bad ") + command);
}

// Tags whose whole value is a password, and tags of "part:password"
// entries separated by ";" ("part:part:password" for 163).
bool IsPasswordTag(uint32_t tag) { return tag == 151 || tag == 153 || tag == 154 || tag == 161 || tag == 164; }
bool IsPasswordListTag(uint32_t tag) { return tag == 152 || tag == 163 || tag == 165; }
// Travels as the caller gives it, but is a password all the same: never
// written to the log.
constexpr uint32_t kDatabasePasswordTag = 10;

// A password in the form the protocol played sends it: encrypted from 10,
// scrambled under the server-information seed before; false when it is
// in neither (the text is then as it came).
bool RecoverPassword(std::string *text) {
  if (Protocol() >= 10) return DecryptPassword(text);
  if (text->size() != ZQCRYPT_SCRAMBLED_LENGTH) return false;
  std::vector<char> buffer(text->begin(), text->end());
  buffer.push_back('\0');
  UnscrambleSecret(GetCryptSeed(ZQSECRET_API_SERVER_INFO_SEED), buffer.data());
  *text = buffer.data();
  return true;
}

// Each entry's password part recovered; false when one is not protected.
bool RecoverPasswordList(std::string *text, bool twoLeadingParts) {
  std::string out, entry;
  std::istringstream entries(*text);
  bool all = true;
  while (std::getline(entries, entry, ';')) {
    size_t at = entry.find(':');
    if (at != std::string::npos && twoLeadingParts) at = entry.find(':', at + 1);
    std::string password = at == std::string::npos ? "" : entry.substr(at + 1);
    all = RecoverPassword(&password) && all;
    out += (out.empty() ? "" : ";") + entry.substr(0, at + 1) + password;
  }
  *text = out;
  return all;
}

// A value's text for the log, the values of a list "|"-separated.
std::string ValuesText(const std::vector<Value> &values) {
  std::string text;
  for (const Value &v : values) text += (text.empty() ? "" : "|") + ValueText(v.get());
  return text;
}

// The items of a request list that the kept ones have, in request order.
template <typename List, typename Kept, typename Make>
std::string AnswerItems(const char *proc, const List &asked, const Kept &kept, Make make) {
  std::string line = std::string(proc) + " items";
  for (uint32_t i = 0; i < asked.numItems; i++) {
    line += " " + std::to_string(asked.items[i]);
    auto it = kept.find(asked.items[i]);
    if (it != kept.end()) make(it->first, it->second);
  }
  return line;
}

}  // namespace

bool State::IsAdminStatement(const std::string &word) {
  for (const char *w : {"group", "user", "sqlrow", "sqlfor", "sqlcount", "process", "processfor", "stat",
                        "fulltext"})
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
  } else if (word == "sqlfor") {
    // The rows below answer this statement alone; none: every statement.
    std::getline(in >> std::ws, sqlFor_);
    if (!sqlFor_.empty()) sqlAnswers_[sqlFor_];
  } else if (word == "sqlcount") {
    if (!(in >> sqlCount_)) return *why = "no count", false;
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
    (sqlFor_.empty() ? sqlRows_ : sqlAnswers_[sqlFor_]).push_back(std::move(row));
  } else if (word == "processfor") {
    // The process lines below answer this command alone; none: every one.
    std::getline(in >> std::ws, processFor_);
  } else if (word == "process") {
    int32_t status = 0;
    std::string output;
    if (!(in >> status)) return *why = "no status", false;
    std::getline(in >> std::ws, output);
    if (processFor_.empty()) processStatus_ = status, processOutput_ = output;
    else processAnswers_[processFor_] = {status, output};
  } else if (word == "stat" || word == "fulltext") {
    uint32_t code = 0;
    std::string type, text;
    if (!(in >> code >> type)) return *why = "no code or type", false;
    if (in.get() == ' ') std::getline(in, text);
    Value v;
    if (!FixtureValue(type, text, &v)) return *why = "bad value", false;
    if (word == "stat") statistics_[code] = std::move(v);
    else if (code == ZQFULLTEXT_INFO_STOPWORD) fullText_[code].push_back(std::move(v));
    else fullText_[code] = {std::move(v)};
  }
  return true;
}

// Below protocol 10 a group has no category, and a password is read
// scrambled with the call's operation time.
bool State::GetListGroup(Request &r, const ZQControlPart &c, Answer *a) {
  AccessName *user = r.Take(CodeAccessName);
  if (!user) return false;
  std::string password = "-";
  bool recovered = false;
  if (Protocol() >= 8) {
    char **text = r.Text();
    if (!text) return false;
    password = *text ? *text : "";
    if (Protocol() >= 10) {
      recovered = DecryptPassword(&password);
    } else if (password.size() == ZQCRYPT_SCRAMBLED_LENGTH) {
      std::vector<char> buffer(password.begin(), password.end());
      buffer.push_back('\0');
      UnscrambleSecret(static_cast<uint32_t>(c.operationTime), buffer.data());
      password = buffer.data();
      recovered = true;
    }
  }
  Log("33 user " + std::string(user->name) + " password " + password +
      (Protocol() >= 10 ? " encrypted " : " scrambled ") + (recovered ? "1" : "0"));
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

bool State::GetListSQL(Request &r, const ZQControlPart &c, Answer *a) {
  char **sql = r.Text();
  uint32_t max = 0, count = 0;
  if (!sql || !r.Unsigned(&max) || !r.Unsigned(&count)) return false;
  Log("59 max " + std::to_string(max) + " count " + std::to_string(count) + " " + (*sql ? *sql : ""));
  LogSignature(59, c, *sql);
  // A statement's own rows, whatever signature precedes it.
  const std::string text = *sql ? *sql : "";
  const std::vector<std::vector<Value>> *own = nullptr;
  for (const auto &answer : sqlAnswers_)
    if (text.size() >= answer.first.size() &&
        text.compare(text.size() - answer.first.size(), answer.first.size(), answer.first) == 0)
      own = &answer.second;
  const std::vector<std::vector<Value>> &source = own ? *own : sqlRows_;
  size_t n = max && max < source.size() ? max : source.size();
  std::vector<std::vector<ZQValueStruct>> cells(n);
  std::vector<ZQValueList> rows;
  for (size_t i = 0; i < n; i++) {
    for (const Value &v : source[i]) cells[i].push_back(v.get());
    rows.push_back({uint32_t(cells[i].size()), cells[i].empty() ? nullptr : cells[i].data()});
  }
  ZQValueListList list{uint32_t(rows.size()), rows.empty() ? nullptr : rows.data()};
  Bytes part = Code(xdr_ZQValueListList, list);
  Append(&part, Word(count ? (sqlCount_ >= 0 ? uint32_t(sqlCount_) : uint32_t(source.size())) : 0));
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::ExecuteProcess(Request &r, const ZQControlPart &c, Answer *a) {
  char **command = r.Text();
  uint32_t wait = 0;
  if (!command || !r.Unsigned(&wait)) return false;
  Log("61 wait " + std::to_string(wait) + " " + (*command ? *command : ""));
  LogSignature(61, c, *command);
  // A command's own answer, whatever signature precedes it.
  const std::string received = *command ? *command : "";
  int32_t status = processStatus_;
  std::string text = processOutput_;
  for (const auto &answer : processAnswers_)
    if (received.size() >= answer.first.size() &&
        received.compare(received.size() - answer.first.size(), answer.first.size(), answer.first) == 0)
      status = answer.second.first, text = answer.second.second;
  if (!wait) text.clear();
  ZQCountedText output{};
  if (!text.empty()) output = {uint32_t(text.size() + 1), text.data()};
  Bytes part = Word(wait ? uint32_t(status) : 0);
  Append(&part, Code(xdr_ZQCountedText, output));
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

// Passwords are kept in clear, so that ZQGetServerInfo shows what the
// server recovered; the log never shows them.
bool State::SetServerInfo(Request &r, const ZQControlPart &, Answer *a) {
  ZQFieldValueList *list = r.Take(xdr_ZQFieldValueList);
  if (!list) return false;
  std::string line = "44";
  for (uint32_t i = 0; i < list->numItems; i++) {
    ZQFieldValueStruct &item = list->items[i];
    bool list = IsPasswordListTag(item.fieldId);
    bool secret = list || IsPasswordTag(item.fieldId) || item.fieldId == kDatabasePasswordTag;
    if (secret && item.value.dataType == ZQDATA_TYPE_CHAR && item.value.u.charVal) {
      std::string text = item.value.u.charVal;
      bool recovered = list ? RecoverPasswordList(&text, item.fieldId == 163) : RecoverPassword(&text);
      line += " " + std::to_string(item.fieldId) + " protected " + (recovered ? "1" : "0");
      ZQValueStruct v{ZQDATA_TYPE_CHAR, {}};
      v.u.charVal = static_cast<char *>(malloc(text.size() + 1));
      memcpy(v.u.charVal, text.c_str(), text.size() + 1);
      info_[item.fieldId] = Value(&v);
    } else {
      line += " " + std::to_string(item.fieldId) + " " + ValueText(item.value);
      info_[item.fieldId] = Value(&item.value);
    }
  }
  Log(line);
  a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::GetServerStatistics(Request &r, const ZQControlPart &, Answer *a) {
  ZQUnsignedIntList *asked = r.Take(xdr_ZQUnsignedIntList);
  if (!asked) return false;
  std::vector<ZQFieldValueStruct> items;
  Log(AnswerItems("57", *asked, statistics_,
                  [&](uint32_t code, const Value &v) { items.push_back({code, v.get()}); }));
  ZQFieldValueList list{uint32_t(items.size()), items.empty() ? nullptr : items.data()};
  Bytes part = Code(xdr_ZQFieldValueList, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::GetFullTextInfo(Request &r, const ZQControlPart &, Answer *a) {
  ZQFullTextInfoRequestList *asked = r.Take(xdr_ZQFullTextInfoRequestList);
  if (!asked) return false;
  std::vector<std::vector<ZQValueStruct>> lists;
  std::vector<ZQFullTextInfoStruct> items;
  lists.reserve(asked->numItems);
  Log(AnswerItems("54", *asked, fullText_, [&](uint32_t type, const std::vector<Value> &values) {
    ZQFullTextInfoStruct item{};
    item.infoType = type;
    if (type == ZQFULLTEXT_INFO_STOPWORD) {
      lists.emplace_back();
      for (const Value &v : values) lists.back().push_back(v.get());
      item.u.valueList = {uint32_t(lists.back().size()), lists.back().empty() ? nullptr : lists.back().data()};
    } else if (!values.empty()) {
      item.u.value = values[0].get();
    }
    items.push_back(item);
  }));
  ZQFullTextInfoList list{uint32_t(items.size()), items.empty() ? nullptr : items.data()};
  Bytes part = Code(xdr_ZQFullTextInfoList, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::SetFullTextInfo(Request &r, const ZQControlPart &, Answer *a) {
  ZQFullTextInfoList *list = r.Take(xdr_ZQFullTextInfoList);
  if (!list) return false;
  std::string line = "53";
  for (uint32_t i = 0; i < list->numItems; i++) {
    ZQFullTextInfoStruct &item = list->items[i];
    std::vector<Value> values;
    if (item.infoType == ZQFULLTEXT_INFO_STOPWORD) {
      for (uint32_t j = 0; j < item.u.valueList.numItems; j++) values.emplace_back(&item.u.valueList.items[j]);
    } else if (item.infoType != 0) {
      values.emplace_back(&item.u.value);
    }
    line += " " + std::to_string(item.infoType) + " " + ValuesText(values);
    fullText_[item.infoType] = std::move(values);
  }
  Log(line);
  a->parts.push_back(StatusBytes({}));
  return true;
}

namespace {

std::string Shown(const char *text) { return text ? text : "(null)"; }

std::string IdsText(const ZQInternalIdList &ids) {
  std::string text;
  for (uint32_t i = 0; i < ids.numItems; i++) text += (i ? "," : "") + std::to_string(ids.items[i]);
  return text.empty() ? "-" : text;
}

}  // namespace

// A user or group made twice is refused (8807), one deleted that is not
// there too (8810).
bool State::Administer(uint32_t proc, Request &r, Bytes *reply) {
  bool newer = Protocol() >= 10;
  Messages error;
  std::string line = std::to_string(proc) + " host ";
  auto opening = [&](const char *host, const char *first) { line += Shown(host) + " first " + Shown(first); };
  auto userAt = [&](const char *name) {
    for (size_t i = 0; i < users_.size(); i++)
      if (users_[i].name == Shown(name)) return i;
    return users_.size();
  };
  auto groupAt = [&](const char *name) {
    for (size_t i = 0; i < groups_.size(); i++)
      if (!groups_[i].names.empty() && groups_[i].names[0] == Shown(name)) return i;
    return groups_.size();
  };
  if (proc == 90) {
    ZQCreateUserRequest *q = r.Take(newer ? xdr_CreateUserRequest : xdr_CreateUserRequestV7);
    if (!q) return false;
    opening(q->host, q->firstText);
    line += " user " + Shown(q->user) + " second " + Shown(q->secondName) + " text " + Shown(q->text) + " word " +
            std::to_string(q->word) + " words ";
    for (int i = 0; i < 4; i++) line += (i ? "," : "") + std::to_string(q->words.words[i]);
    line += " groups " + IdsText(q->groups);
    if (newer) line += " last " + Shown(q->lastText1) + "|" + Shown(q->lastName) + "|" + Shown(q->lastText2);
    if (userAt(q->user) < users_.size()) error.push_back({2, kDuplicateEntry, "The user exists", Shown(q->user)});
    else users_.push_back({Shown(q->user), q->word, ""});
  } else if (proc == 92) {
    ZQCreateGroupRequest *q = r.Take(newer ? xdr_CreateGroupRequest : xdr_CreateGroupRequestV7);
    if (!q) return false;
    opening(q->host, q->firstText);
    line += " group " + Shown(q->group) + " id " + std::to_string(q->groupId) + " type " +
            std::to_string(q->groupType);
    if (newer) line += " category " + std::to_string(q->groupCategory) + " text " + Shown(q->text);
    if (groupAt(q->group) < groups_.size()) error.push_back({2, kDuplicateEntry, "The group exists", Shown(q->group)});
    else groups_.push_back({q->groupId, q->groupType, newer ? q->groupCategory : 0, {Shown(q->group)}});
  } else {
    ZQDeleteNameRequest *q = r.Take(xdr_DeleteNameRequest);
    if (!q) return false;
    opening(q->host, q->firstText);
    line += (proc == 91 ? " user " : " group ") + Shown(q->name);
    if (proc == 91 && userAt(q->name) < users_.size()) users_.erase(users_.begin() + long(userAt(q->name)));
    else if (proc == 93 && groupAt(q->name) < groups_.size()) groups_.erase(groups_.begin() + long(groupAt(q->name)));
    else error.push_back({2, kNoSuchObject, "No such user or group", Shown(q->name)});
  }
  Log(line);
  Messages refused;
  if (Failing(proc, &refused)) error = refused;
  *reply = StatusBytes(error);
  return true;
}

}  // namespace testserver
