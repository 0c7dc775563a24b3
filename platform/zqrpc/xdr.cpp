// XDR primitives: integers, characters, doubles, opaque data, byte buffers,
// strings, arrays, vectors and optional data, on any stream. Decoding bounds
// every count by its maximum and by the bytes the stream has left before it
// allocates; what it allocates is zero-filled, taken from the process's
// decoding allocator and released with it.
#include "rpc_internal.h"

#include <stdlib.h>
#include <string.h>

#include <atomic>

namespace {

const char kZeros[BYTES_PER_XDR_UNIT] = {0, 0, 0, 0};

// An item of count bytes (or elements of at least min_unit bytes each) can
// only be in the stream when that many bytes are left; checking first keeps
// a forged count from allocating what the reply cannot hold.
bool Fits(XDR *xdrs, u_int count, u_int min_unit) {
  u_int left = zqrpc::BytesLeft(xdrs);
  return min_unit == 0 || count <= left / min_unit;
}

// Items of one unit on the wire can stand for records of hundreds of bytes
// in memory (an empty union arm), so a count that fits the bytes left can
// still ask for far more memory than the message justifies. An array may
// take up to kArrayFloor bytes, or kArrayFactor times the message's size
// when that is more.
constexpr uint64_t kArrayFloor = 64u << 20;
constexpr uint64_t kArrayFactor = 16;

bool ArrayFits(XDR *xdrs, u_int count, u_int elsize) {
  u_int message = zqrpc::BytesInMessage(xdrs);
  if (message == LASTUNSIGNED) return true;
  uint64_t cap = uint64_t(message) * kArrayFactor;
  if (cap < kArrayFloor) cap = kArrayFloor;
  return uint64_t(count) * elsize <= cap;
}

// The decoding allocator; a library that hands decoded records to its
// callers sets its own heap here, so that its Free calls own every block.
std::atomic<rpc_alloc_t> g_alloc{malloc};
std::atomic<rpc_release_t> g_release{free};

void *AllocZeroed(size_t count, size_t size) {
  size_t bytes = count * size;
  void *block = g_alloc.load(std::memory_order_relaxed)(bytes ? bytes : 1);
  if (block) memset(block, 0, bytes);
  return block;
}

void Release(void *block) {
  if (block) g_release.load(std::memory_order_relaxed)(block);
}

}  // namespace

extern "C" {

void xdr_set_allocator(rpc_alloc_t alloc, rpc_release_t release) {
  g_alloc.store(alloc ? alloc : malloc);
  g_release.store(release ? release : free);
}

bool_t xdr_void(void) { return TRUE; }

bool_t xdr_long(XDR *xdrs, long *lp) {
  switch (xdrs->x_op) {
    case XDR_ENCODE: return XDR_PUTLONG(xdrs, lp);
    case XDR_DECODE: return XDR_GETLONG(xdrs, lp);
    case XDR_FREE: return TRUE;
  }
  return FALSE;
}

bool_t xdr_u_long(XDR *xdrs, u_long *ulp) {
  return xdr_long(xdrs, reinterpret_cast<long *>(ulp));
}

// Through a long of their own: the stream's unit is a long, which is wider
// than an int where long has 64 bits (the run time's native build). Only a
// decode writes the item: an encoded one may be read-only.
bool_t xdr_int(XDR *xdrs, int *ip) {
  long l = xdrs->x_op == XDR_ENCODE ? *ip : 0;
  if (!xdr_long(xdrs, &l)) return FALSE;
  if (xdrs->x_op == XDR_DECODE) *ip = static_cast<int>(l);
  return TRUE;
}

bool_t xdr_u_int(XDR *xdrs, u_int *up) {
  long l = xdrs->x_op == XDR_ENCODE ? static_cast<long>(static_cast<int32_t>(*up)) : 0;
  if (!xdr_long(xdrs, &l)) return FALSE;
  if (xdrs->x_op == XDR_DECODE) *up = static_cast<u_int>(l);
  return TRUE;
}

bool_t xdr_bool(XDR *xdrs, bool_t *bp) {
  long l = *bp ? 1 : 0;
  switch (xdrs->x_op) {
    case XDR_ENCODE: return XDR_PUTLONG(xdrs, &l);
    case XDR_DECODE:
      if (!XDR_GETLONG(xdrs, &l)) return FALSE;
      *bp = l ? TRUE : FALSE;
      return TRUE;
    case XDR_FREE: return TRUE;
  }
  return FALSE;
}

bool_t xdr_enum(XDR *xdrs, enum_t *ep) { return xdr_int(xdrs, ep); }

bool_t xdr_char(XDR *xdrs, char *cp) {
  int i = *cp;
  if (!xdr_int(xdrs, &i)) return FALSE;
  *cp = static_cast<char>(i);
  return TRUE;
}

bool_t xdr_u_char(XDR *xdrs, u_char *ucp) {
  u_int u = *ucp;
  if (!xdr_u_int(xdrs, &u)) return FALSE;
  *ucp = static_cast<u_char>(u);
  return TRUE;
}

bool_t xdr_double(XDR *xdrs, double *dp) {
  uint64_t bits;
  long hi, lo;
  switch (xdrs->x_op) {
    case XDR_ENCODE:
      memcpy(&bits, dp, sizeof bits);
      hi = static_cast<long>(bits >> 32);
      lo = static_cast<long>(bits & 0xffffffffu);
      return XDR_PUTLONG(xdrs, &hi) && XDR_PUTLONG(xdrs, &lo);
    case XDR_DECODE:
      if (!XDR_GETLONG(xdrs, &hi) || !XDR_GETLONG(xdrs, &lo)) return FALSE;
      bits = (uint64_t(uint32_t(hi)) << 32) | uint32_t(lo);
      memcpy(dp, &bits, sizeof bits);
      return TRUE;
    case XDR_FREE: return TRUE;
  }
  return FALSE;
}

bool_t xdr_opaque(XDR *xdrs, char *cp, u_int cnt) {
  if (cnt == 0) return TRUE;
  u_int pad = (BYTES_PER_XDR_UNIT - cnt % BYTES_PER_XDR_UNIT) % BYTES_PER_XDR_UNIT;
  switch (xdrs->x_op) {
    case XDR_DECODE: {
      if (!XDR_GETBYTES(xdrs, cp, cnt)) return FALSE;
      char crud[BYTES_PER_XDR_UNIT];
      return pad == 0 || XDR_GETBYTES(xdrs, crud, pad);
    }
    case XDR_ENCODE:
      if (!XDR_PUTBYTES(xdrs, cp, cnt)) return FALSE;
      return pad == 0 || XDR_PUTBYTES(xdrs, kZeros, pad);
    case XDR_FREE: return TRUE;
  }
  return FALSE;
}

bool_t xdr_bytes(XDR *xdrs, char **cpp, u_int *sizep, u_int maxsize) {
  char *sp = *cpp;
  if (!xdr_u_int(xdrs, sizep)) return FALSE;
  u_int nodesize = *sizep;
  if (nodesize > maxsize && xdrs->x_op != XDR_FREE) return FALSE;
  switch (xdrs->x_op) {
    case XDR_DECODE:
      if (nodesize == 0) return TRUE;
      if (!Fits(xdrs, nodesize, 1)) return FALSE;
      if (sp == nullptr) {
        *cpp = sp = static_cast<char *>(AllocZeroed(1, nodesize));
        if (sp == nullptr) return FALSE;
      }
      return xdr_opaque(xdrs, sp, nodesize);
    case XDR_ENCODE:
      return xdr_opaque(xdrs, sp, nodesize);
    case XDR_FREE:
      Release(sp);
      *cpp = nullptr;
      return TRUE;
  }
  return FALSE;
}

// A null text is sent as the empty string: callers leave optional texts null.
bool_t xdr_string(XDR *xdrs, char **cpp, u_int maxsize) {
  char *sp = *cpp;
  u_int size = 0;
  switch (xdrs->x_op) {
    case XDR_FREE:
      Release(sp);
      *cpp = nullptr;
      return TRUE;
    case XDR_ENCODE: {
      size_t len = sp ? strlen(sp) : 0;
      if (len > maxsize) return FALSE;
      size = static_cast<u_int>(len);
      return xdr_u_int(xdrs, &size) && xdr_opaque(xdrs, sp, size);
    }
    case XDR_DECODE:
      if (!xdr_u_int(xdrs, &size)) return FALSE;
      if (size > maxsize || size == LASTUNSIGNED || !Fits(xdrs, size, 1)) return FALSE;
      if (sp == nullptr) {
        *cpp = sp = static_cast<char *>(AllocZeroed(1, size + 1));
        if (sp == nullptr) return FALSE;
      }
      sp[size] = 0;
      return xdr_opaque(xdrs, sp, size);
  }
  return FALSE;
}

bool_t xdr_wrapstring(XDR *xdrs, char **cpp) { return xdr_string(xdrs, cpp, LASTUNSIGNED); }

bool_t xdr_array(XDR *xdrs, char **addrp, u_int *sizep, u_int maxsize, u_int elsize,
                 xdrproc_t elproc) {
  char *target = *addrp;
  if (!xdr_u_int(xdrs, sizep)) return FALSE;
  u_int c = *sizep;
  if (xdrs->x_op != XDR_FREE && (c > maxsize || (elsize && c > UINT32_MAX / elsize)))
    return FALSE;
  if (xdrs->x_op == XDR_DECODE && c > 0 && target == nullptr) {
    // Every element of the protocol takes at least one unit on the wire.
    if (!Fits(xdrs, c, BYTES_PER_XDR_UNIT) || !ArrayFits(xdrs, c, elsize)) return FALSE;
    *addrp = target = static_cast<char *>(AllocZeroed(c, elsize));
    if (target == nullptr) return FALSE;
  }
  if (target == nullptr) return TRUE;
  bool_t stat = TRUE;
  for (u_int i = 0; i < c && stat; i++) stat = (*elproc)(xdrs, target + size_t(i) * elsize, LASTUNSIGNED);
  if (xdrs->x_op == XDR_FREE) {
    Release(*addrp);
    *addrp = nullptr;
  }
  return stat;
}

bool_t xdr_vector(XDR *xdrs, char *basep, u_int nelem, u_int elemsize, xdrproc_t xdr_elem) {
  for (u_int i = 0; i < nelem; i++)
    if (!(*xdr_elem)(xdrs, basep + size_t(i) * elemsize, LASTUNSIGNED)) return FALSE;
  return TRUE;
}

bool_t xdr_reference(XDR *xdrs, char **pp, u_int size, xdrproc_t proc) {
  char *loc = *pp;
  if (loc == nullptr) {
    switch (xdrs->x_op) {
      case XDR_FREE: return TRUE;
      case XDR_DECODE:
        *pp = loc = static_cast<char *>(AllocZeroed(1, size));
        if (loc == nullptr) return FALSE;
        break;
      case XDR_ENCODE: return FALSE;
    }
  }
  bool_t stat = (*proc)(xdrs, loc, LASTUNSIGNED);
  if (xdrs->x_op == XDR_FREE) {
    Release(loc);
    *pp = nullptr;
  }
  return stat;
}

bool_t xdr_pointer(XDR *xdrs, char **objpp, u_int obj_size, xdrproc_t xdr_obj) {
  bool_t more = *objpp != nullptr;
  if (!xdr_bool(xdrs, &more)) return FALSE;
  if (!more) {
    // Decoding an absent object into a reused record must not leave the old pointer.
    if (xdrs->x_op == XDR_DECODE) *objpp = nullptr;
    return TRUE;
  }
  return xdr_reference(xdrs, objpp, obj_size, xdr_obj);
}

void xdr_free(xdrproc_t proc, void *objp) {
  XDR x;
  x.x_op = XDR_FREE;
  x.x_ops = nullptr;
  (*proc)(&x, objp, LASTUNSIGNED);
}

}  // extern "C"
