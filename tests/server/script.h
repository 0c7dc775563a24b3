// The canned-reply script of the test server: per procedure a sequence of
// answers (reply bytes, an echo of the arguments, an RPC fault, silence, a
// disconnect, raw bytes on the connection), each optionally after a delay.
// A procedure's answers are used in order and the last one stays; "*"
// answers every procedure that has no line of its own.
//
// Script lines ("#" starts a comment):
//   <proc|*> [prog=<n>] [delay=<ms>] <action> [arguments]
// Actions:
//   reply <hex bytes>        the results, e.g. "00000003 61626300"
//   echo                     the call's argument bytes as the results
//   prog_unavail | proc_unavail | garbage_args | system_err
//   prog_mismatch [low high] the versions offered (default: the one spoken)
//   auth_error <why>         authentication refused with that reason
//   silence                  no answer at all
//   disconnect               the connection is closed
//   raw <hex bytes>          the bytes written to the connection as they are
//   state                    the stateful mode answers (so that the lines
//                            before cover only a procedure's first calls)
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testserver {

enum class Action {
  kReply, kEcho, kProgUnavail, kProcUnavail, kGarbageArgs, kSystemErr,
  kProgMismatch, kAuthError, kSilence, kDisconnect, kRaw, kState
};

struct Answer {
  Action action = Action::kProcUnavail;
  uint32_t prog = 0;  // 0: any program
  unsigned delay_ms = 0;
  std::vector<uint8_t> bytes;
  uint32_t low = 0, high = 0, why = 0;
};

class Script {
 public:
  // Parses text; false with a message in *error on a bad line.
  bool Parse(const std::string &text, std::string *error);
  // The next answer for a call of proc in prog, or null when none fits.
  const Answer *Next(uint32_t prog, uint32_t proc);
  // True when the script has a line for proc itself (not only "*").
  bool HasOwnLine(uint32_t proc) const { return seqs_.count(std::to_string(proc)) != 0; }

 private:
  struct Sequence {
    std::vector<Answer> answers;
    size_t next = 0;
  };
  std::map<std::string, Sequence> seqs_;  // key: "proc" or "*"
  const Answer *Take(const std::string &key, uint32_t prog);
};

}  // namespace testserver
