// XDR streams over memory: the classic fixed-size memory stream, a growing
// stream for encoding calls of any size, and the counting stream behind
// xdr_sizeof.
#include "rpc_internal.h"

#include <string.h>

namespace {

uint32_t ToNet(long v) { return htonl(static_cast<uint32_t>(v)); }

bool_t MemGetLong(XDR *xdrs, long *lp) {
  if (xdrs->x_handy < 4) return FALSE;
  uint32_t v;
  memcpy(&v, xdrs->x_private, 4);
  *lp = static_cast<long>(static_cast<int32_t>(ntohl(v)));
  xdrs->x_private = static_cast<char *>(xdrs->x_private) + 4;
  xdrs->x_handy -= 4;
  return TRUE;
}

bool_t MemPutLong(XDR *xdrs, const long *lp) {
  if (xdrs->x_handy < 4) return FALSE;
  uint32_t v = ToNet(*lp);
  memcpy(xdrs->x_private, &v, 4);
  xdrs->x_private = static_cast<char *>(xdrs->x_private) + 4;
  xdrs->x_handy -= 4;
  return TRUE;
}

bool_t MemGetBytes(XDR *xdrs, char *addr, u_int len) {
  if (xdrs->x_handy < len) return FALSE;
  memcpy(addr, xdrs->x_private, len);
  xdrs->x_private = static_cast<char *>(xdrs->x_private) + len;
  xdrs->x_handy -= len;
  return TRUE;
}

bool_t MemPutBytes(XDR *xdrs, const char *addr, u_int len) {
  if (xdrs->x_handy < len) return FALSE;
  memcpy(xdrs->x_private, addr, len);
  xdrs->x_private = static_cast<char *>(xdrs->x_private) + len;
  xdrs->x_handy -= len;
  return TRUE;
}

u_int MemGetPos(XDR *xdrs) {
  return static_cast<u_int>(static_cast<char *>(xdrs->x_private) - xdrs->x_base);
}

bool_t MemSetPos(XDR *xdrs, u_int pos) {
  u_int end = MemGetPos(xdrs) + xdrs->x_handy;
  if (pos > end) return FALSE;
  xdrs->x_private = xdrs->x_base + pos;
  xdrs->x_handy = end - pos;
  return TRUE;
}

int32_t *MemInline(XDR *xdrs, u_int len) {
  if (xdrs->x_handy < len) return nullptr;
  int32_t *buf = reinterpret_cast<int32_t *>(xdrs->x_private);
  xdrs->x_private = static_cast<char *>(xdrs->x_private) + len;
  xdrs->x_handy -= len;
  return buf;
}

void MemDestroy(XDR *) {}

const xdr_ops kMemOps = {MemGetLong, MemPutLong, MemGetBytes, MemPutBytes,
                         MemGetPos,  MemSetPos,  MemInline,   MemDestroy};

// Growing stream: x_public points at the std::vector, x_handy is the length.
std::vector<char> &Vec(XDR *xdrs) { return *reinterpret_cast<std::vector<char> *>(xdrs->x_public); }

bool_t GrowPutBytes(XDR *xdrs, const char *addr, u_int len) {
  std::vector<char> &v = Vec(xdrs);
  try {
    v.insert(v.end(), addr, addr + len);
  } catch (...) {
    return FALSE;
  }
  return TRUE;
}

bool_t GrowPutLong(XDR *xdrs, const long *lp) {
  uint32_t v = ToNet(*lp);
  return GrowPutBytes(xdrs, reinterpret_cast<const char *>(&v), 4);
}

bool_t NoGetLong(XDR *, long *) { return FALSE; }
bool_t NoGetBytes(XDR *, char *, u_int) { return FALSE; }
u_int GrowGetPos(XDR *xdrs) { return static_cast<u_int>(Vec(xdrs).size()); }
bool_t NoSetPos(XDR *, u_int) { return FALSE; }
int32_t *NoInline(XDR *, u_int) { return nullptr; }

const xdr_ops kGrowOps = {NoGetLong, GrowPutLong, NoGetBytes, GrowPutBytes,
                          GrowGetPos, NoSetPos,   NoInline,   MemDestroy};

// Counting stream: x_handy is the count so far.
bool_t CountPutLong(XDR *xdrs, const long *) {
  xdrs->x_handy += 4;
  return TRUE;
}
bool_t CountPutBytes(XDR *xdrs, const char *, u_int len) {
  if (len > UINT32_MAX - xdrs->x_handy) return FALSE;
  xdrs->x_handy += len;
  return TRUE;
}
u_int CountGetPos(XDR *xdrs) { return xdrs->x_handy; }

const xdr_ops kCountOps = {NoGetLong,   CountPutLong, NoGetBytes, CountPutBytes,
                           CountGetPos, NoSetPos,     NoInline,   MemDestroy};

}  // namespace

namespace zqrpc {

u_int BytesLeft(XDR *xdrs) { return xdrs->x_ops == &kMemOps ? xdrs->x_handy : LASTUNSIGNED; }
u_int BytesInMessage(XDR *xdrs) {
  return xdrs->x_ops == &kMemOps ? MemGetPos(xdrs) + xdrs->x_handy : LASTUNSIGNED;
}

void CreateGrowingStream(XDR *xdrs, std::vector<char> *buffer) {
  xdrs->x_op = XDR_ENCODE;
  xdrs->x_ops = &kGrowOps;
  xdrs->x_public = reinterpret_cast<char *>(buffer);
  xdrs->x_private = nullptr;
  xdrs->x_base = nullptr;
  xdrs->x_handy = 0;
}

}  // namespace zqrpc

extern "C" {

void xdrmem_create(XDR *xdrs, char *addr, u_int size, enum xdr_op op) {
  xdrs->x_op = op;
  xdrs->x_ops = &kMemOps;
  xdrs->x_public = nullptr;
  xdrs->x_private = xdrs->x_base = addr;
  xdrs->x_handy = size;
}

u_long xdr_sizeof(xdrproc_t proc, void *objp) {
  XDR x;
  x.x_op = XDR_ENCODE;
  x.x_ops = &kCountOps;
  x.x_public = nullptr;
  x.x_private = x.x_base = nullptr;
  x.x_handy = 0;
  return (*proc)(&x, objp, LASTUNSIGNED) ? x.x_handy : 0;
}

}  // extern "C"
