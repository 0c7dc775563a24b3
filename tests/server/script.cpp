// Parsing and playing the canned-reply script (see script.h).
#include "script.h"

#include <cstdio>
#include <sstream>

namespace testserver {

namespace {

bool ParseHex(std::istringstream &in, std::vector<uint8_t> *out) {
  std::string word, digits;
  while (in >> word) digits += word;
  if (digits.size() % 2) return false;
  for (size_t i = 0; i < digits.size(); i += 2) {
    unsigned v;
    if (sscanf(digits.c_str() + i, "%2x", &v) != 1) return false;
    out->push_back(static_cast<uint8_t>(v));
  }
  return true;
}

}  // namespace

bool Script::Parse(const std::string &text, std::string *error) {
  std::istringstream lines(text);
  std::string line;
  for (int n = 1; std::getline(lines, line); n++) {
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::string key, word;
    if (!(in >> key)) continue;
    Answer a;
    bool ok = true;
    while (ok && in >> word) {
      if (word.rfind("prog=", 0) == 0) { a.prog = std::stoul(word.substr(5)); continue; }
      if (word.rfind("delay=", 0) == 0) { a.delay_ms = std::stoul(word.substr(6)); continue; }
      if (word == "reply") { a.action = Action::kReply; ok = ParseHex(in, &a.bytes); }
      else if (word == "raw") { a.action = Action::kRaw; ok = ParseHex(in, &a.bytes); }
      else if (word == "echo") a.action = Action::kEcho;
      else if (word == "state") a.action = Action::kState;
      else if (word == "prog_unavail") a.action = Action::kProgUnavail;
      else if (word == "proc_unavail") a.action = Action::kProcUnavail;
      else if (word == "garbage_args") a.action = Action::kGarbageArgs;
      else if (word == "system_err") a.action = Action::kSystemErr;
      else if (word == "silence") a.action = Action::kSilence;
      else if (word == "disconnect") a.action = Action::kDisconnect;
      else if (word == "prog_mismatch") { a.action = Action::kProgMismatch; in >> a.low >> a.high; }
      else if (word == "auth_error") { a.action = Action::kAuthError; ok = static_cast<bool>(in >> a.why); }
      else ok = false;
      break;
    }
    if (!ok || (key != "*" && key.find_first_not_of("0123456789") != std::string::npos)) {
      *error = "script line " + std::to_string(n) + ": " + line;
      return false;
    }
    seqs_[key].answers.push_back(a);
  }
  return true;
}

const Answer *Script::Take(const std::string &key, uint32_t prog) {
  auto it = seqs_.find(key);
  if (it == seqs_.end()) return nullptr;
  Sequence &s = it->second;
  // Answers bound to another program are passed over, not used up.
  for (size_t i = s.next; i < s.answers.size(); i++) {
    const Answer &a = s.answers[i];
    if (a.prog && a.prog != prog) continue;
    if (i + 1 < s.answers.size()) s.next = i + 1;
    else s.next = i;
    return &a;
  }
  return nullptr;
}

const Answer *Script::Next(uint32_t prog, uint32_t proc) {
  const Answer *a = Take(std::to_string(proc), prog);
  return a ? a : Take("*", prog);
}

}  // namespace testserver
