// zqxdrcode.h: the shared pieces every wire routine is built from: 32-bit
// members in memory coded as XDR int and unsigned int on every platform, and
// the one way every list record (a count, then a pointer to its items) is
// coded: the run time's array coding without a maximum, with the item size
// and the item's routine.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

#include "zqxdrtext.h"

inline bool_t CodeUnsigned(XDR *xdrs, uint32_t *u) {
  static_assert(sizeof(uint32_t) == sizeof(u_int), "32-bit members");
  return xdr_u_int(xdrs, reinterpret_cast<u_int *>(u));
}

inline bool_t CodeInt(XDR *xdrs, int32_t *i) { return xdr_int(xdrs, reinterpret_cast<int *>(i)); }

template <typename List, typename Item>
bool_t CodeList(XDR *xdrs, List *list, bool_t (*item)(XDR *, Item *)) {
  return xdr_array(xdrs, reinterpret_cast<char **>(&list->items),
                   reinterpret_cast<u_int *>(&list->numItems), ZQ_XDR_UNBOUNDED,
                   sizeof(*list->items), reinterpret_cast<xdrproc_t>(item));
}
