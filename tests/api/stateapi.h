// What the tests of the exported calls against the stateful test server
// share: a status list that frees itself, a fixture that starts the server
// on a fixture and opens a session on it, and what reached the server (the
// argument bytes of a procedure's last call, a request name's bytes, the
// control words of its calls).
#pragma once

#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "statescript.h"
#include "apistatus.h"
#include "zqapi.h"

// The log line of the last call of a procedure: program, version,
// procedure and the arguments as hex; empty when there was none.
inline std::string LastCall(const TestServer &server, unsigned proc) {
  std::string log = server.CallLog(), last;
  size_t at = 0;
  while (at < log.size()) {
    size_t end = log.find('\n', at);
    std::string line = log.substr(at, end - at);
    unsigned prog, vers, p;
    char hex[2];
    if (sscanf(line.c_str(), "%u %u %u %1s", &prog, &vers, &p, hex) >= 3 && p == proc) last = line;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return last;
}

// A request's name as it travels: its length, the bytes and padding.
inline std::string NameHex(const std::string &name) {
  char b[16];
  snprintf(b, sizeof b, "%08zx", name.size());
  std::string s = b;
  for (unsigned char c : name) {
    snprintf(b, sizeof b, "%02x", c);
    s += b;
  }
  while (s.size() % 8) s += "00";
  return s;
}

// The words of a protocol-11 control part at the head of a request's bytes
// (as hex), read by walking its members as they lie on the wire.
struct ControlWords {
  uint32_t cacheId = 0, timeout = 0, partSize = 0, continuation = 0, lastPart = 0;
};

class Words {
 public:
  explicit Words(const std::string &hex) : hex_(hex) {}
  uint32_t Next() {
    uint32_t w = static_cast<uint32_t>(std::stoul(hex_.substr(at_, 8), nullptr, 16));
    at_ += 8;
    return w;
  }
  void Skip(size_t bytes) { at_ += 2 * ((bytes + 3) / 4 * 4); }

 private:
  std::string hex_;
  size_t at_ = 0;
};

inline ControlWords ReadControl(const std::string &hex) {
  Words w(hex);
  ControlWords c;
  c.cacheId = w.Next();
  w.Next();                       // operation time
  w.Skip(31);                     // user
  w.Skip(31);                     // password
  w.Next();                       // client identity: type,
  w.Skip(4 * size_t(w.Next()));   // one unit per byte
  w.Skip(31);                     // reserved name
  for (int i = 0; i < 6; i++) w.Skip(w.Next());  // localization texts
  for (int i = 0; i < 3; i++) w.Next();          // log mask, variable 8, client type
  c.timeout = w.Next();
  w.Next();                       // reserved list (empty)
  for (int i = 0; i < 4; i++) w.Next();          // reserved time and words, options
  c.partSize = w.Next();
  c.continuation = w.Next();
  c.lastPart = w.Next();
  return c;
}

// The control words of a protocol-11 server's calls of a procedure, in order.
inline std::vector<ControlWords> ControlsOfCalls(const TestServer &server, unsigned procedure) {
  std::vector<ControlWords> out;
  std::string log = server.CallLog(), key = " 11 " + std::to_string(procedure) + " ";
  for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
    out.push_back(ReadControl(log.substr(at + key.size(), log.find('\n', at) - at - key.size())));
  return out;
}

// A stateful server of protocol_ (11 unless a test sets it) on the fixture
// and a session of user Demo on it; a response size, when given, is the
// session's chunk size.
class StateApiTest : public ::testing::Test {
 protected:
  void Start(const std::string &fixture, const char *responseSize = nullptr,
             const std::string &script = SessionScript()) {
    ASSERT_TRUE(server_.StartWithState(protocol_, fixture, script)) << server_.error();
    if (responseSize) SetEnvironmentVariableA("ZQRPC_RESPONSE_SIZE", responseSize);
    int initialized = ZQInitialization(&control_, &status_);
    if (responseSize) SetEnvironmentVariableA("ZQRPC_RESPONSE_SIZE", nullptr);
    ASSERT_EQ(initialized, 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    strcpy(control_.password, "pw");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }
  std::string LastCall(unsigned proc) const { return ::LastCall(server_, proc); }

  unsigned protocol_ = 11;
  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};
