// The state's side of the wire: decoding a request member by member with
// the API's coding routines (everything decoded is released with the
// request), coding reply members into bytes, status lists and the reply's
// control part. Replies are built as bytes so that the parts of a transfer
// can be cut by size and kept until their requests come.
#pragma once

#include <rpc/rpc.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zqtypes.h"
#include "zqxdrctrl.h"

namespace testserver {

using Bytes = std::vector<uint8_t>;

// The bytes that coder writes.
Bytes Code(const std::function<bool_t(XDR *)> &coder);
template <class T>
Bytes Code(bool_t (*routine)(XDR *, T *), const T &item) {
  return Code([&](XDR *x) { return routine(x, const_cast<T *>(&item)); });
}
Bytes Word(uint32_t w);
// Counted bytes with their padding (the wire form of a counted text).
Bytes Counted(const uint8_t *data, size_t n);
void Append(Bytes *to, const Bytes &more);

struct Message {
  uint32_t type;  // 0 note, 1 warning, 2 error, 3 fatal
  int32_t number;
  std::string text, appended;
};
using Messages = std::vector<Message>;
Bytes StatusBytes(const Messages &m);

// The protocol version the server plays, 7 to 11: requests and replies
// carry the control part of its form (48 words at 11, 36 below).
void SetProtocol(int version);
int Protocol();

// The reply's control part in the form of the protocol played: the cache
// id, the continuation and the last-part byte; the operation time is now;
// the rest empty.
Bytes ControlBytes(int32_t cacheId, int32_t continuation, bool lastPart);
// The bytes a part may give its data when the reply's other members take
// fixed bytes: the part size less the control part and those, at least 1;
// unbounded for part size 0.
size_t PartRoom(uint32_t partSize, size_t fixed);

// One request's members, decoded in wire order.
class Request {
 public:
  explicit Request(const Bytes &args);
  ~Request();
  Request(const Request &) = delete;
  Request &operator=(const Request &) = delete;

  // The next member, decoded into storage the request owns; null when it
  // does not decode.
  template <class T>
  T *Take(bool_t (*routine)(XDR *, T *)) {
    auto *item = new T{};
    frees_.push_back([routine, item] {
      xdr_free(reinterpret_cast<xdrproc_t>(routine), reinterpret_cast<char *>(item));
      delete item;
    });
    return routine(&x_, item) ? item : nullptr;
  }
  // The control part in the form of the protocol played, as protocol 11
  // lays it out (what older forms lack stays empty); null when it does not
  // decode.
  ZQControlPart *Control();
  // A form name, string(255); null when it does not decode.
  char **FormName();
  // An unbounded string.
  char **Text();
  // A fixed name field of 256 (ZQNameType) or 31 bytes (ZQAccessNameType).
  char *Name();
  char *AccessName();
  // A field value list; null when it does not decode or holds a data type
  // the protocol played lacks (12 to 14 below 9; 37, 42 and 43 at 7), for
  // which that protocol's coding has no arm.
  ZQFieldValueList *Values();
  bool Unsigned(uint32_t *w) { return xdr_u_int(&x_, w); }
  bool Int(int32_t *w) { return xdr_int(&x_, w); }
  bool Byte(unsigned char *b) { return xdr_u_char(&x_, b); }
  // Where decoding stands, in bytes, and the request's size.
  size_t Position() { return xdr_getpos(&x_); }
  size_t Size() const { return args_.size(); }

 private:
  Bytes args_;
  XDR x_;
  std::vector<std::function<void()>> frees_;
};

}  // namespace testserver
