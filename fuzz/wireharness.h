// The shape every wire harness shares: decode the fuzzer's bytes into a
// record under a wire state, and when that succeeds, encode, decode the
// encoding and encode again: the two encodings must be equal. The record is
// released with the routine's Free whether the decoding succeeded or not.
#pragma once

#include <rpc/rpc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "zqtypes.h"
#include "zqwirestate.h"

namespace fuzzwire {

// The client's and the server's code sets and the two conversion switches
// of a session.
struct CodeSets {
  int client = 0, server = 0;
  bool noStringConversion = false, noTextConversion = false;
};

// A wire state for one input's life: with equal code sets (Western) unless
// given, so nothing converts.
class State {
 public:
  explicit State(int protocol, CodeSets sets = {}) {
    state_ = {sets.client, sets.server, sets.noStringConversion, sets.noTextConversion, protocol};
    SetCurrentWireState(&state_);
  }
  ~State() { SetCurrentWireState(nullptr); }

 private:
  ZQWireState state_;
};

// The protocol 7 to 11 that a byte selects.
inline int Protocol(uint8_t b) { return 7 + b % 5; }

template <class T>
bool Encode(bool_t (*code)(XDR *, T *), T *item, std::vector<char> *out, size_t room) {
  out->assign(room, 0);
  XDR x;
  xdrmem_create(&x, out->data(), static_cast<u_int>(room), XDR_ENCODE);
  bool ok = code(&x, item);
  out->resize(ok ? xdr_getpos(&x) : 0);
  xdr_destroy(&x);
  return ok;
}

template <class T>
bool Decode(bool_t (*code)(XDR *, T *), const char *data, size_t size, T *item) {
  XDR x;
  xdrmem_create(&x, const_cast<char *>(data), static_cast<u_int>(size), XDR_DECODE);
  bool ok = code(&x, item);
  xdr_destroy(&x);
  return ok;
}

template <class T>
void Release(bool_t (*code)(XDR *, T *), T *item) {
  xdr_free(reinterpret_cast<xdrproc_t>(code), reinterpret_cast<char *>(item));
}

// Decodes, then checks that what decoded encodes to bytes that decode and
// encode to the same bytes again. Between different code sets only the
// decoding of the encoding must succeed: the converters copy what they
// cannot map byte for byte, which the other code set may read otherwise.
// What decoded is released with the caller's Free when one is given (a
// failed decoding with the routine).
template <class T>
void RoundTrip(bool_t (*code)(XDR *, T *), const uint8_t *data, size_t size,
               void (*callerFree)(T *, ZQBoolean) = nullptr) {
  const ZQWireState *state = CurrentWireState();
  const bool repeats = !state || state->clientCodeSet == state->serverCodeSet;
  T first{};
  if (Decode(code, reinterpret_cast<const char *>(data), size, &first)) {
    // An encoding can grow: a protocol-7 attachment takes a unit per byte.
    const size_t room = 8 * size + 4096;
    std::vector<char> once, twice;
    if (Encode(code, &first, &once, room)) {
      T second{};
      if (!Decode(code, once.data(), once.size(), &second)) abort();
      const bool again = Encode(code, &second, &twice, room);
      if (repeats && (!again || once != twice)) abort();
      Release(code, &second);
    }
    if (callerFree) {
      callerFree(&first, 0);
      return;
    }
  }
  Release(code, &first);
}

}  // namespace fuzzwire
