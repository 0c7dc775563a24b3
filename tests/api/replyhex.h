// The reply bytes of a record as a test-server script's hex, coded by the
// client's own routines under a protocol-11 wire state of one code set, and
// the argument bytes the server logged decoded the same way.
#pragma once

#include <rpc/rpc.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../api/wire/zqwirestate.h"

template <typename Record>
std::string Hex(bool_t (*coder)(XDR *, Record *), Record *record) {
  ZQWireState state{};
  state.protocolVersion = 11;
  ZQWireState *saved = CurrentWireState();
  SetCurrentWireState(&state);
  std::vector<char> buffer(1 << 16);
  XDR xdrs;
  xdrmem_create(&xdrs, buffer.data(), static_cast<u_int>(buffer.size()), XDR_ENCODE);
  EXPECT_TRUE(coder(&xdrs, record));
  u_int size = xdr_getpos(&xdrs);
  xdr_destroy(&xdrs);
  SetCurrentWireState(saved);
  std::string hex;
  char two[3];
  for (u_int i = 0; i < size; i++) {
    snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(buffer[i]));
    hex += two;
  }
  return hex;
}

// Hex decoded into a record; false when it fails or, unless prefix is set
// (a record at the head of longer bytes), leaves bytes unread.
template <typename Record>
bool DecodeHex(const std::string &hex, bool_t (*coder)(XDR *, Record *), Record *record,
               bool prefix = false) {
  std::vector<char> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  ZQWireState state{};
  state.protocolVersion = 11;
  ZQWireState *saved = CurrentWireState();
  SetCurrentWireState(&state);
  XDR xdrs;
  xdrmem_create(&xdrs, bytes.data(), static_cast<u_int>(bytes.size()), XDR_DECODE);
  bool ok = coder(&xdrs, record) && (prefix || xdr_getpos(&xdrs) == bytes.size());
  xdr_destroy(&xdrs);
  SetCurrentWireState(saved);
  return ok;
}
