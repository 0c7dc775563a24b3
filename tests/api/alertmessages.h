// Alert messages as a server sends them, for the tests that read them: the
// text form, and the same behind the "2059" header, compressed or not.
#pragma once

#include <stdint.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "utlcomp.h"

// The text form: the total length (itself included), the version, the
// numbers and the texts, each field ended by "\".
inline std::string TextForm(int version, const std::string &rest) {
  std::string body = "\\" + std::to_string(version) + "\\" + rest;
  size_t n = body.size();
  for (;;) {
    std::string full = std::to_string(n) + body;
    if (full.size() == n) return full;
    n = full.size();
  }
}

// Texts as the text form carries them: each its length and itself.
inline std::string Texts(std::initializer_list<std::string> texts) {
  std::string out;
  for (const std::string &t : texts) out += std::to_string(t.size()) + "\\" + t + "\\";
  return out;
}

inline std::string BigEndian(uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }

inline std::string Headed(const std::string &payload) { return "2059" + BigEndian(payload.size() + 8) + payload; }

inline std::string Compressed(const std::string &text) {
  char *out = nullptr;
  unsigned int n = 0;
  EXPECT_EQ(UtlCompressBuffer(6, text.data(), int(text.size()), &out, &n), 0);
  std::string c(out, n);
  free(out);
  return Headed(c);
}
