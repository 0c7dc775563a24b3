// What a stateful server checks of a user check (32): the user's password
// and a user logged in elsewhere. A login warning is the fixture's
// "warn 32 <number>".
//
// Each user check leaves one line on the server's standard output:
//   32 user <user> options <n>  the control part's user and option bits
//                               (bit 0: take over the user's connection);
//                               never the password
#include <cstring>

#include "state.h"
#include "zqcrypt.h"

namespace testserver {

namespace {

constexpr int32_t kConnectedElsewhere = 9093;

// The control part's password: scrambled with the operation time as seed.
std::string ClearPassword(const ZQControlPart &c) {
  char block[ZQCRYPT_SCRAMBLED_LENGTH + 1] = {};
  memcpy(block, c.password, strnlen(c.password, ZQCRYPT_SCRAMBLED_LENGTH));
  UnscrambleSecret(static_cast<uint32_t>(c.operationTime), block);
  return block;
}

}  // namespace

bool State::IsLoginStatement(const std::string &word) {
  return word == "password" || word == "loginerror" || word == "connected";
}

bool State::LoadLoginStatement(const std::string &word, std::istream &in, std::string *why) {
  std::string user;
  if (word == "loginerror") {
    if (!(in >> loginError_.number)) return *why = "no number", false;
    std::getline(in >> std::ws, loginError_.text);
    return true;
  }
  if (!(in >> user)) return *why = "no user", false;
  if (word == "connected") {
    connectedElsewhere_.insert(user);
    return true;
  }
  std::string password;
  std::getline(in >> std::ws, password);
  passwords_[user] = password;
  return true;
}

bool State::RefuseLogin(const ZQControlPart &c, Answer *a) {
  std::string user = c.user;
  Log("32 user " + OrDash(c.user) + " options " + std::to_string(c.options));
  auto pw = passwords_.find(user);
  if (pw != passwords_.end() && pw->second != ClearPassword(c)) {
    a->Fail(loginError_.number, loginError_.text);
    return true;
  }
  if (connectedElsewhere_.count(user)) {
    if (!(c.options & 1)) {
      a->Fail(kConnectedElsewhere, "User is currently connected from another machine");
      return true;
    }
    connectedElsewhere_.erase(user);
  }
  return false;
}

}  // namespace testserver
