// The enciphered form a server writes for a definition value, made with
// the suite's scrambler: the readers' tests feed it back to them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "zqcrypt.h"

// 29 characters per scrambled block of 30; a body of hexadecimal pairs
// when bHex.
inline std::string MakeEnvelope(const std::string& plain, uint32_t keyNumber, bool bHex)
{
  std::string body;
  size_t nBlocks = 0;
  for (size_t at = 0; at < plain.size(); at += 29, ++nBlocks) {
    char block[40] = {};
    std::string part = plain.substr(at, 29);
    memcpy(block, part.data(), part.size());
    ScrambleSecret(keyNumber, block);
    body.append(block, 30);
  }
  size_t nDrop = 29 * nBlocks - plain.size();
  if (bHex) {
    std::string hex;
    char pair[3];
    for (unsigned char ch : body) {
      snprintf(pair, sizeof pair, "%02x", ch);
      hex += pair;
    }
    body = hex;
  }
  return std::to_string(body.size()) + "\\" + std::to_string(nDrop) + "\\" + (bHex ? "01" : "00") + "\\" + body;
}
