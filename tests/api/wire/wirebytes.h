// Helpers of the wire tests: coding a record into hex and back under a
// chosen wire state.
#pragma once

#include <rpc/rpc.h>

#include <functional>
#include <string>
#include <vector>

#include "zqwirestate.h"

namespace wiretest {

// Makes a wire state current for the life of the object.
class WireState {
 public:
  explicit WireState(int client = 0, int server = 0, int protocol = 11) {
    state_ = {client, server, false, false, protocol};
    SetCurrentWireState(&state_);
  }
  ~WireState() { SetCurrentWireState(nullptr); }
  ZQWireState &operator*() { return state_; }
  ZQWireState *operator->() { return &state_; }

 private:
  ZQWireState state_;
};

inline std::string Hex(const std::vector<unsigned char> &bytes) {
  std::string s;
  char b[3];
  for (size_t i = 0; i < bytes.size(); i++) {
    snprintf(b, sizeof b, "%02x", bytes[i]);
    s += b;
    if (i % 4 == 3 && i + 1 < bytes.size()) s += ' ';
  }
  return s;
}

// The bytes that code writes, as hex in 4-byte groups; "FAIL" when it fails.
inline std::string Encode(const std::function<bool_t(XDR *)> &code) {
  std::vector<unsigned char> buf(1 << 16);
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(buf.data()), static_cast<u_int>(buf.size()), XDR_ENCODE);
  if (!code(&x)) return "FAIL";
  buf.resize(xdr_getpos(&x));
  return Hex(buf);
}

inline std::vector<unsigned char> Bytes(const std::string &hex) {
  std::vector<unsigned char> out;
  std::string digits;
  for (char c : hex)
    if (c != ' ') digits += c;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) out.push_back(static_cast<unsigned char>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return out;
}

// Decodes hex with code; false when it fails or leaves bytes unread.
inline bool Decode(const std::string &hex, const std::function<bool_t(XDR *)> &code) {
  std::vector<unsigned char> buf = Bytes(hex);
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(buf.data()), static_cast<u_int>(buf.size()), XDR_DECODE);
  return code(&x) && xdr_getpos(&x) == buf.size();
}

template <typename T>
void Free(bool_t (*code)(XDR *, T *), T *item) {
  xdr_free(reinterpret_cast<xdrproc_t>(code), item);
}

// A name field's bytes: the text, then zeros up to n and the XDR padding.
inline std::string Name(const std::string &text, size_t n) {
  std::vector<unsigned char> b(text.begin(), text.end());
  b.resize((n + 3) / 4 * 4, 0);
  return Hex(b);
}

}  // namespace wiretest
