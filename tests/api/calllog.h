// Reading what reached the test server: the argument bytes of a
// procedure's last call, and a request name's bytes as they travel.
#pragma once

#include <cstdio>
#include <string>

#include "../server/test_server.h"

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
