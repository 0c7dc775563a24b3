// The API's wire routines leave lists, byte blocks and texts unbounded: the
// client's own run time refuses a count that the bytes left cannot hold
// before it allocates, but libtirpc allocates the count first. The native
// builds over libtirpc (the test server, the fuzzing harnesses) link this in
// by wrapping the three primitives, so that a lying count is refused there
// as well instead of taking the process down.
#include <rpc/rpc.h>

#include <algorithm>

namespace {
// Far above anything a test sends, far below what would hurt the machine.
constexpr u_int kLargestDecoded = 1u << 24;

// A memory stream's x_handy is the number of bytes left in it. libtirpc
// gives memory streams over aligned and unaligned buffers different ops.
const XDR::xdr_ops *MemoryOps(size_t offset) {
  alignas(8) static char bytes[16];
  XDR probe;
  xdrmem_create(&probe, bytes + offset, 8, XDR_DECODE);
  return probe.x_ops;
}

bool IsMemoryStream(XDR *xdrs) {
  static const XDR::xdr_ops *const aligned = MemoryOps(0), *const unaligned = MemoryOps(1);
  return xdrs->x_ops == aligned || xdrs->x_ops == unaligned;
}

// The largest count a decoding may take: every element takes at least
// minUnit bytes of what is left after the count itself.
u_int Bounded(XDR *xdrs, u_int maxsize, u_int elsize, u_int minUnit) {
  if (xdrs->x_op != XDR_DECODE) return maxsize;
  u_int bound = kLargestDecoded / std::max(elsize, 1u);
  if (IsMemoryStream(xdrs)) bound = std::min(bound, (xdrs->x_handy > 4 ? xdrs->x_handy - 4 : 0) / minUnit);
  return std::min(maxsize, bound);
}
}  // namespace

extern "C" {
bool_t __real_xdr_array(XDR *, char **, u_int *, u_int, u_int, xdrproc_t);
bool_t __real_xdr_bytes(XDR *, char **, u_int *, u_int);
bool_t __real_xdr_string(XDR *, char **, u_int);

bool_t __wrap_xdr_array(XDR *xdrs, char **addrp, u_int *sizep, u_int maxsize, u_int elsize, xdrproc_t elproc) {
  return __real_xdr_array(xdrs, addrp, sizep, Bounded(xdrs, maxsize, elsize, 4), elsize, elproc);
}
bool_t __wrap_xdr_bytes(XDR *xdrs, char **cpp, u_int *sizep, u_int maxsize) {
  return __real_xdr_bytes(xdrs, cpp, sizep, Bounded(xdrs, maxsize, 1, 1));
}
bool_t __wrap_xdr_string(XDR *xdrs, char **cpp, u_int maxsize) {
  return __real_xdr_string(xdrs, cpp, Bounded(xdrs, maxsize, 1, 1));
}
}
