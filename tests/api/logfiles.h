// What the recording tests share: reading a log file byte for byte and the
// on-disk form of an expected text (text mode stores every line end as
// CR LF).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string Crlf(const std::string &text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

inline std::string ReadAll(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
